#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The ears: a source with a range is heard by its distance from here. Without a listener every source is near.
class AudioListener : public Component {
private:
    void OnEnable() override;
};

}  // namespace engine
