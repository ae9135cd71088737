#pragma once

#include "foundation/prelude.h"

namespace engine {
class TextureImage;
}

namespace game {

/// Sets number parameters of its object's animator whenever it is enabled.
class AnimatorParametrSetter : public Component {
public:
    struct FloatParam {
        static void Describe(Schema<FloatParam>& schema);

        std::string ParamName;
        float Value = 0;
    };

    static void Describe(Schema<AnimatorParametrSetter>& schema);

private:
    void OnEnable() override;

    std::vector<FloatParam> floatParams;
};

/// Replaces the models on and below its object by one.
class MeshCombiner : public Component {
private:
    void OnStart() override;
};

/// Scrolls the texture of the interface image on its object, in real time.
class UVMaterialMover : public Component {
public:
    static void Describe(Schema<UVMaterialMover>& schema);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    Vec2 offsetSpeed{0.03f};  ///< Tiles a second.

    Ref<TextureImage> image;
};

/// A marker without behaviour.
class Tel : public Component {};

}  // namespace game
