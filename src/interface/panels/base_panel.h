#pragma once

#include "foundation/prelude.h"

namespace game {

/// A part of the screen that is shown and hidden as a whole.
class BasePanel : public Component {
public:
    static void Describe(Schema<BasePanel>& schema);

    virtual void Show() = 0;
    virtual void Hide() = 0;
    // These two switch the panel's object at once.
    virtual void Activate();
    virtual void Deactivate();
};

}  // namespace game
