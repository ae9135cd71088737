#pragma once

#include "engine/scene/template.h"

namespace engine {

/// An authored component with its templates' overrides applied. The JSON is the content's, and outlives it.
struct ComponentRecipe {
    struct Value {
        const FieldInfo* field;
        const Json* json;
    };

    std::string key;  ///< The type's name, with its "#2" if it has one.
    const TypeInfo* type = nullptr;
    const Json* source = nullptr;  ///< Where it was last written.
    bool enabled = true;
    /// Read in order. A field appears again where an override changes only a part of a record.
    std::vector<Value> values;
};

/// An authored object with its templates' overrides applied, ready to be built.
struct ObjectRecipe {
    /// Lays an object's JSON over the recipe. Throws `ContentError`.
    void Apply(const Json& json);
    /// Adds the objects of a list as children.
    void AddChildren(const Json& list);

    std::string name;
    std::string tag;
    bool active = true;
    Vec3 position;
    Quat rotation;
    Vec3 scale = kOne;
    std::vector<ComponentRecipe> components;
    std::vector<ObjectRecipe> children;
};

/// A file of `content/scenes`.
class SceneFile : public Asset {
public:
    static constexpr std::array kFolders{"scenes"};

    const std::vector<ObjectRecipe>& Objects() const { return root.children; }

private:
    void Read(const Json& json, Reader& reader) override;

    ObjectRecipe root;
};

}  // namespace engine
