#pragma once

#include "engine/ui/image.h"
#include "foundation/prelude.h"

namespace game {

class IHasProgress;

/// How far a factory's cycle has come.
class FactoryProgressbar : public Component {
public:
    static void Describe(Schema<FactoryProgressbar>& schema);

    void Init(IHasProgress& newTarget);

private:
    void OnLateUpdate() override;

    Ref<Image> progressImage;

    Ref<IHasProgress> target;
};

}  // namespace game
