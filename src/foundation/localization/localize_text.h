#pragma once

#include "foundation/prelude.h"

namespace game {

/// Gives the label on its object the text of a key, as soon as the services are ready.
class LocalizeText : public Component {
public:
    static void Describe(Schema<LocalizeText>& schema);

private:
    void OnCreate() override;
    void OnUpdate() override;

    TextKey key;
};

}  // namespace game
