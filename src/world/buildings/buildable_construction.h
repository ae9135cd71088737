#pragma once

#include "foundation/prelude.h"
#include "world/buildings/lockable.h"
#include "world/things/thing_fwd.h"

namespace game {

class SoundEventConfig;
class ThingsPattern;

/// Watches a building's construction site, and swaps it for the finished building once it is full.
class BuildableConstruction : public Component, public ILockable {
public:
    static void Describe(Schema<BuildableConstruction>& schema);

    Ref<game::ThingsPattern> ThingsPattern() const { return thingsPattern; }
    const ThingSet& RequiredThings() const;
    bool BuiltByDefault() const { return builtByDefault; }
    /// Whether it needs nothing more. It turns built a moment later.
    bool IsCompleted() const;
    bool IsBuilt() const { return isBuilt; }
    /// Turns it built, once.
    void Activate(bool playSound);

    bool IsLocked() const override { return isLocked; }
    void SetIsLocked(bool value) override;
    bool IsHideaded() const override { return isHideaded; }
    void SetIsHideaded(bool value) override;

    Event<> OnBuilt;

private:
    void OnStart() override;

    Routine ActivateWhenFull();
    void Celebrate() const;
    void RefreshLockVisuals() const;
    void RefreshSiteWidget() const;

    Ref<game::ThingsPattern> thingsPattern;
    bool builtByDefault = false;
    std::vector<Ref<SceneObject>> forActivation;
    std::vector<Ref<SceneObject>> forDeactivation;
    const SoundEventConfig* buildedConfig = nullptr;
    const Template* builtEffect = nullptr;  ///< Shown with the sound.
    Ref<SceneObject> lockSprite;
    std::vector<Ref<SceneObject>> hidableObjects;

    bool isBuilt = false;
    bool isLocked = false;
    bool isHideaded = false;
};

}  // namespace game
