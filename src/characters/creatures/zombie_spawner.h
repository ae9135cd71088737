#pragma once

#include "foundation/prelude.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class SoundEventConfig;
class ZombieController;

/// Sends zombies in waves until the level is finished, and shows the first one to the player.
class ZombieSpawner : public Component {
public:
    static void Describe(Schema<ZombieSpawner>& schema);

    /// In the world.
    const std::vector<Vec3>& SpawnedPositions() const { return spawnedPositions; }

private:
    void Validate() const override;
    void OnStart() override;

    Routine SendWaves();
    void Spawn();
    Routine ShowFirstZombie(Ref<SceneObject> zombie);

    std::vector<Vec3> spawnedPositions;
    const Template* zombieTemplate = nullptr;
    int maxZombiesCount = 3;          ///< In a wave.
    int maxZombiesInScreenCount = 4;  ///< With this many about, a wave is skipped.
    Ref<VirtualCamera> virtualCamera;
    const SoundEventConfig* zombieConfig = nullptr;  ///< Announces the first one.
    // Game seconds.
    float waveDelay = 60;
    float spawnDelay = 1;
    float delayToFinishShowFirstZombie = 4;

    std::vector<Ref<ZombieController>> zombies;  ///< All that it ever made; those that are off are used again.
    size_t lastZombieIndex = 0;
    bool isFirstZombie = true;
};

}  // namespace game
