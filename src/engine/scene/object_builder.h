#pragma once

#include <span>

#include "engine/scene/object_recipe.h"

namespace engine {

/// Builds objects from recipes outside the world, so that a scene can grow while the old one runs and broken content
/// leaves nothing behind. First every object is made, then the fields are read, then `OnLoaded` is called.
class ObjectBuilder {
public:
    enum class Purpose {
        Play,
        CheckScene,     ///< Also calls `Validate`.
        CheckTemplate,  ///< The same, but a required field may be left for whoever uses the template.
    };

    explicit ObjectBuilder(std::span<const ObjectRecipe> roots, Purpose purpose = Purpose::Play);

    /// Does about `effort` objects' worth of work, and says whether all is done. Throws `ContentError`.
    bool Work(size_t effort = SIZE_MAX);
    float Progress() const;

    /// The first root, once `Work` is done.
    SceneObject& Root() const { return *objects.front(); }
    /// Hands the finished objects to the world, the roots under `parent`.
    void Deliver(SceneObject* parent = nullptr);

private:
    enum Pass { kMake, kReadFields, kFinish, kPassCount };

    struct Item {
        const ObjectRecipe* recipe;
        size_t parent;  ///< An index into the items, or `kNoParent`.
    };
    static constexpr size_t kNoParent = SIZE_MAX;

    void List(std::span<const ObjectRecipe> recipes, size_t parent);
    void Make(const Item& item);
    void ReadFields(const ComponentRecipe& recipe, Component& component);
    void Finish(Component& component) const;

    Purpose purpose;
    std::vector<Item> items;  ///< In hierarchy order.
    SceneObject stage;
    std::vector<std::unique_ptr<SceneObject>> objects;
    size_t stepsDone = 0;
    bool isIncomplete = false;  ///< A required field was left out.
};

}  // namespace engine
