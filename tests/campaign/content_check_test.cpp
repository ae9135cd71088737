/*
 * Loads the content folders through the asset store and checks what comes out of them: logged
 * errors, types no content names, factory visuals, and whether building levels can be saved and
 * finished. The two tests that call LoadEverything rely on failures going to the error log, which
 * they then drain with TakeErrors. The other two work on live objects, so they start a scene or
 * level before looking up components. For a level, ObtainableThings turns the mines, sheep and
 * factories found in it into the set that the building sites are measured against.
 */
#include <set>

#include "characters/creatures/sheep_controller.h"
#include "characters/movement/player_movement.h"
#include "characters/upgrades/user_unit.h"
#include "engine/animation/animator_controller.h"
#include "engine/content/asset_store.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/object_builder.h"
#include "foundation/game.h"
#include "foundation/game_config.h"
#include "foundation/levels/in_game_controller.h"
#include "foundation/levels/level_info.h"
#include "foundation/levels/levels_controller.h"
#include "support/game/game_test.h"
#include "world/buildings/buildable_construction.h"
#include "world/buildings/building.h"
#include "world/merchants/recycler.h"
#include "world/mining/mining_zone.h"
#include "world/patterns/things_pattern.h"
#include "world/patterns/things_pattern_zone_builder.h"
#include "world/production/factories/factory_controller.h"
#include "world/production/factories/factory_visual.h"
#include "world/things/thing_config.h"

namespace game {
namespace {

/// The asset paths of a content folder: one for each file, or for each entry of a bundle.
std::vector<std::string> PathsIn(std::string_view folder) {
    std::vector<std::string> paths;
    for (const std::string& file : Assets::ListFiles(folder)) {
        // Cuts the folder with its slash and the extension. For "assets/Farms/ClayFarm.json" and
        // the folder "assets" that is 14 characters from position 7, "Farms/ClayFarm".
        const std::string path = file.substr(folder.size() + 1, file.rfind('.') - folder.size() - 1);
        // Other formats are not opened as documents. A bundle's own path is left out of the
        // result, so an empty bundle adds nothing.
        const Json* bundle = file.ends_with(".json") ? Assets::Document(file).Find("assets") : nullptr;
        if (!bundle) {
            paths.push_back(path);
            continue;
        }
        for (const Json::Member& entry : bundle->Members()) paths.push_back(path + "/" + entry.key);
    }
    return paths;
}

// The catch sits around a single build, so one bad template or scene leaves the caller's loop
// running on to the next. Exceptions of other types still pass through and end the test.
void Build(std::span<const ObjectRecipe> objects, ObjectBuilder::Purpose purpose) {
    try {
        ObjectBuilder(objects, purpose).Work();
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    }
}

/// Whatever is broken goes to the error log.
void LoadEverything() {
    for (const std::string& path : PathsIn("assets")) Assets::Load<Asset>(path);
    for (const std::string& path : PathsIn("models")) Assets::Load<Model>(path);
    for (const std::string& path : PathsIn("animations")) Assets::Load<AnimatorController>(path);
    for (const std::string& path : PathsIn("icons")) Assets::Load<Sprite>(path);
    for (const std::string& path : PathsIn("textures")) Assets::Load<Texture>(path);
    for (const std::string& path : PathsIn("templates")) {
        // A null result has nothing to build and is passed over. The one recipe of a template goes
        // to Build as a span of length 1.
        if (const auto* original = Assets::Load<Template>(path))
            Build({original->Recipe(), 1}, ObjectBuilder::Purpose::CheckTemplate);
    }
    for (const std::string& path : PathsIn("scenes")) {
        if (const auto* scene = Assets::Load<SceneFile>(path))
            Build(scene->Objects(), ObjectBuilder::Purpose::CheckScene);
    }
}

// Gathers more than types: the text of a "type" member, and the other keys cut at '#', so "Part#2"
// counts as "Part" and a key without '#' stays whole. Plain field names land in the set as well,
// which does no harm because it is only asked about registered type names.
void CollectTypeNames(const Json& json, std::set<std::string>& names) {
    if (json.IsList()) {
        for (const Json& item : json.Items()) CollectTypeNames(item, names);
    } else if (json.IsObject()) {
        for (const auto& [key, value] : json.Members()) {
            names.insert(key == "type" && value.IsText() ? value.Text() : key.substr(0, key.find('#')));
            CollectTypeNames(value, names);
        }
    }
}

/// What can be mined or shorn in the loaded level, and what the factories that it can build make of that.
ThingSet ObtainableThings() {
    ThingSet things;
    for (const auto& zone : FindComponents<IMiningZone>()) {
        for (const ThingConfig* thing : zone->AvailableThings()) things.insert(thing);
    }
    for (const auto& sheep : FindComponents<SheepController>()) things.insert(sheep->WoolConfig());

    // Repeats until a pass adds nothing, since the output of one factory may feed or pay for a
    // building already passed over. Starting with 2 things, known goes 0 to 2; if the pass adds
    // one, 2 differs from 3 and another pass runs; if that adds none, 3 equals 3 and the loop
    // ends.
    for (size_t known = 0; std::exchange(known, things.size()) != things.size();) {
        for (const auto& building : FindComponents<Building>()) {
            const auto isKnown = [&](const ThingConfig* thing) { return things.contains(thing); };
            // One unobtainable input rules the factory out for this pass. It gets another chance
            // in the next one.
            if (!building->Factory() || !std::ranges::all_of(building->ProductionIn(), isKnown, &ProductionInfo::Thing))
                continue;
            // A building that already stands costs nothing, so the things for its construction are
            // looked at only when it is unbuilt.
            if (!building->IsBuilt() && !std::ranges::all_of(building->Construction()->RequiredThings(), isKnown))
                continue;
            for (const ProductionInfo& output : building->ProductionOut()) things.insert(output.Thing);
        }
    }
    return things;
}

class ContentCheck : public GameTest {};

TEST_F(ContentCheck, EveryFileLoadsAndEveryReferenceResolves) {
    LoadEverything();
    // A broken template fails everything that holds it; once is enough.
    for (const std::string& error : [](auto all) { return std::set(all.begin(), all.end()); }(TakeErrors()))
        ADD_FAILURE() << error;
}

TEST_F(ContentCheck, EveryTypeThatContentMayNameIsUsed) {
    LoadEverything();
    // Load errors are the subject of the test above. Here they are taken and dropped, so that this
    // test speaks of unused types alone.
    TakeErrors();
    std::set<std::string> used;
    // The store's own record of loaded types joins the names written in the files. Models, icons
    // and textures are not scanned below and count through this record.
    for (std::string& name : PerRuntime<AssetStore>().LoadedTypes()) used.insert(std::move(name));
    for (const char* folder : {"scenes", "templates", "assets", "animations"}) {
        for (const std::string& file : Assets::ListFiles(folder)) CollectTypeNames(Assets::Document(file), used);
    }
    // A class is also used through a subclass.
    for (const TypeInfo* type : TypeRegistry::All()) {
        if (!used.contains(type->name)) continue;
        // Walks to the root of the chain for each used type, so the result does not depend on the
        // order in which the registry lists classes.
        for (const TypeInfo* base = type->base; base; base = base->base) used.insert(base->name);
    }
    std::vector<std::string> unused;
    for (const TypeInfo* type : TypeRegistry::All()) {
        if (!used.contains(type->name)) unused.push_back(type->name);
    }
    EXPECT_TRUE(unused.empty()) << fmt::format("{}", fmt::join(unused, ", "));
}

TEST_F(ContentCheck, EveryFactoryLooksBoostedOnceItIs) {
    PlayScene("{}");
    int factories = 0;
    for (const std::string& path : PathsIn("assets")) {
        // The cast gives null both for assets of another kind and for one that failed to load, and
        // the loop passes over either.
        const auto* config = dynamic_cast<const FactoryConfig*>(Assets::Load<Asset>(path));
        if (!config) continue;
        SCOPED_TRACE(path);
        ++factories;
        // The asserts guard pointers that are dereferenced further down, so a factory without them
        // ends the whole test. The expectations let the remaining factories be checked.
        ASSERT_TRUE(config->VisualEnchantedMaterial);
        const auto visual = Instantiate<FactoryVisual>(config->VisualTemplate);
        ASSERT_TRUE(visual && visual->EnchantedFX);
        // Without this the last check would prove nothing, as the effect could have been emitting
        // from the start.
        EXPECT_FALSE(visual->EnchantedFX->IsEmissionEnabled());

        visual->SetEnchantedMaterial(config->VisualEnchantedMaterial);
        const Material* shown = visual->GetComponent<MeshRenderer>()->Material();
        // Compared by name, so another material object with the same name passes. A renderer
        // without a material reads as "none" instead of dereferencing null.
        EXPECT_EQ(shown ? shown->Name() : "none", config->VisualEnchantedMaterial->Name());
        EXPECT_TRUE(visual->EnchantedFX->IsEmissionEnabled());
    }
    // Keeps the test from passing when the loop found no factory at all.
    EXPECT_GT(factories, 0);
}

TEST_F(ContentCheck, EveryBuildingLevelSavesUnambiguouslyAndYieldsWhatItsSitesNeed) {
    UseShippedRemoteConfig();
    StartServices();
    std::vector<BiomInfo> biomes = Game::LevelsController().GameBioms();
    // The endgame biome comes from a call of its own. It is added to the local list so that its
    // levels go through the same checks.
    biomes.push_back(Game::LevelsController().EndgameBiom());
    for (const BiomInfo& biome : biomes) {
        for (const LevelInfo* level : biome.Levels) {
            if (level->GameType != GameType::BuildingGame) continue;
            SCOPED_TRACE(level->Name());
            PlayLevel(level->Name());

            // A save entry is told apart by mask and name together: the same name under two masks
            // is allowed, the same pair twice is not. Objects that are switched off are included.
            std::set<std::pair<int, std::string>> saveNames;
            for (const auto& savable : FindComponents<SavableObjectBase>(Inactive::Include)) {
                // Of the walkers, only the player saves its backpack.
                if (savable->Object().GetComponent<PlayerMovement>() && !savable->GetComponent<UserUnit>()) continue;
                EXPECT_TRUE(saveNames.emplace(savable->GetMask(), savable->GetSaveName()).second)
                    << savable->Object().Path() << " shares the save name " << savable->GetSaveName();
            }

            const ThingSet obtainable = ObtainableThings();
            for (const auto& site : FindComponents<ThingsPattern>()) {
                for (const ThingConfig* thing : site->RequiredThings()) {
                    EXPECT_TRUE(obtainable.contains(thing)) << site->Object().Path() << " needs " << thing->Name();
                }
            }
            // Looking the name up must lead back to the very same config object. A thing absent
            // from the options fails, and so does one whose name finds another config first.
            for (const ThingConfig* thing : obtainable) {
                EXPECT_EQ(Game::GameConfig().ThingsOptions->FindByName(thing->Name()), thing)
                    << thing->Name() << " cannot be loaded from a save";
            }
            EXPECT_TRUE(FindComponent<Recycler>()) << "a backpack full of the wrong things cannot be emptied";
        }
    }
}

}  // namespace
}  // namespace game
