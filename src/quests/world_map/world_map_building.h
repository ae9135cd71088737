#pragma once

#include "foundation/levels/level_info.h"

namespace engine {
class Animator;
class SequencePlayer;
}  // namespace engine

namespace game {

/// The miniature of one level's main construction on the world map.
class WorldMapBuilding : public Component {
public:
    static void Describe(Schema<WorldMapBuilding>& schema);

    const game::LevelInfo* LevelInfo() const { return levelInfo; }
    /// Whether it counts toward its biome's idle income.
    bool GenerateMoney() const { return generateMoney; }
    bool IsActive() const { return Object().IsActiveSelf(); }
    /// Whether it has a construction to show.
    bool IsExits() const { return levelInfo && levelInfo->MainPattern(); }
    Vec3 MiddlePosition() const { return middlePosition.value_or(itemAnchor->Position()); }

    /// Activates it and builds the miniature anew.
    void Rebuild();
    void Deactivate();
    void Show();
    void Hide();
    /// Attaches the items to their anchor again, last first.
    void RebuildCenter();
    /// Plays the sequence of a built site or that of an empty one, which stays in view while the building is inactive.
    void SetSequenceActive(bool active);

    Event<WorldMapBuilding&> OnChange;  ///< After a rebuild or a deactivation.

private:
    void OnLoaded() override;
    void OnCreate() override;

    const game::LevelInfo* levelInfo = nullptr;
    Ref<Animator> selfAnimator;
    Ref<SceneObject> itemAnchor;
    Ref<SceneObject> sequencesRoot;
    Ref<SequencePlayer> activeSequence;
    Ref<SequencePlayer> disabledSequence;
    bool generateMoney = true;

    Vec3 sequencesStartScale = kOne;
    std::optional<Vec3> middlePosition;
};

}  // namespace game
