/*
 * Runs one routine that waits, counts the active zombies and, if there is room, sends a wave by
 * calling Spawn at intervals. Spawn reuses a zombie that is switched off, or makes a new one when
 * there is none. The active flag of the object alone tells who is free: SetHome switches it on,
 * and the zombie switches it off when its life ends.
 */
#include "characters/creatures/zombie_spawner.h"

#include "characters/creatures/zombie_controller.h"
#include "characters/movement/player_movement.h"
#include "characters/upgrades/user_unit.h"
#include "engine/camera/virtual_camera.h"
#include "foundation/game.h"
#include "foundation/levels/in_game_controller_base.h"
#include "foundation/sound/sound_event_config.h"
#include "foundation/sound/sound_event_receiver.h"
#include "world/landscape/landscape_zone.h"

namespace game {
namespace {

bool IsAbout(const Ref<ZombieController>& zombie) {
    return zombie->Object().IsActive();
}

}  // namespace

REGISTER_TYPE(ZombieSpawner);

void ZombieSpawner::Describe(Schema<ZombieSpawner>& schema) {
    schema.Field("spawnedPositions", &ZombieSpawner::spawnedPositions);
    schema.Field("zombieTemplate", &ZombieSpawner::zombieTemplate).Required();
    schema.Field("maxZombiesCount", &ZombieSpawner::maxZombiesCount);
    schema.Field("maxZombiesInScreenCount", &ZombieSpawner::maxZombiesInScreenCount);
    schema.Field("virtualCamera", &ZombieSpawner::virtualCamera).Required();
    schema.Field("zombieConfig", &ZombieSpawner::zombieConfig);
    schema.Field("waveDelay", &ZombieSpawner::waveDelay);
    schema.Field("spawnDelay", &ZombieSpawner::spawnDelay);
    schema.Field("delayToFinishShowFirstZombie", &ZombieSpawner::delayToFinishShowFirstZombie);
}

void ZombieSpawner::Validate() const {
    if (spawnedPositions.empty()) throw std::invalid_argument("a zombie spawner needs a spawn point");
}

void ZombieSpawner::OnStart() {
    StartRoutine(SendWaves());
}

Routine ZombieSpawner::SendWaves() {
    const Ref<InGameControllerBase> level = FindComponent<InGameControllerBase>();
    for (;;) {
        co_await Seconds(waveDelay);
        if (level->GameState() == GameState::Finished) co_return;
        // The limit is tested once for a whole wave, not for each zombie. With the defaults, 3
        // active zombies still let a wave of 3 through, which can make 6.
        if (std::ranges::count_if(zombies, IsAbout) >= maxZombiesInScreenCount) continue;
        for (int i = 0; i < maxZombiesCount; ++i) {
            Spawn();
            co_await Seconds(spawnDelay);
        }
    }
}

void ZombieSpawner::Spawn() {
    const Vec3 position = spawnedPositions.at(lastZombieIndex);
    // The index names the point to use next and wraps round: three points are used as 0, 1, 2, 0.
    // Validate rules out an empty list, which would make this a division by zero.
    lastZombieIndex = (lastZombieIndex + 1) % spawnedPositions.size();

    const auto spare = std::ranges::find_if_not(zombies, IsAbout);
    const Ref<ZombieController> zombie =
        spare != zombies.end() ? *spare : Instantiate<ZombieController>(zombieTemplate, position, Quat());
    if (!zombie) return;
    if (spare == zombies.end()) zombies.push_back(zombie);
    // Has to come before SetHome, which takes the current position as home; a reused zombie is
    // still where its last life ended.
    zombie->Object().SetPosition(position);
    zombie->SetHome();
    // The flag is cleared even if the showing is then skipped, so there is no second try.
    if (std::exchange(isFirstZombie, false)) StartRoutine(ShowFirstZombie(zombie->Object()));
}

Routine ZombieSpawner::ShowFirstZombie(Ref<SceneObject> zombie) {
    const Ref<PlayerMovement> player = FindComponent<UserUnit>()->GetComponent<PlayerMovement>();
    // Leaves before the camera and the input are touched, so nothing has to be undone.
    if (player->OnBoat() || LandscapeZoneOf(player->Object())) co_return;

    virtualCamera->Object().SetPosition(zombie->Position());
    virtualCamera->SetLookAt(zombie);
    virtualCamera->SetFollow(zombie);
    virtualCamera->Object().SetActive(true);
    Game::GlobalSoundEventReceiver().Play(zombieConfig);
    player->SetDisableInput(true);
    co_await Seconds(delayToFinishShowFirstZombie);
    virtualCamera->Object().SetActive(false);
    player->SetDisableInput(false);
}

}  // namespace game
