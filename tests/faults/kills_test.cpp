#include <csignal>
#include <deque>
#include <set>
#include <sstream>

#include "bridge_race/screen/bridge_race_ui_controller.h"
#include "characters/upgrades/character_upgrades_controller.h"
#include "characters/upgrades/user_unit.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "faults/life.h"
#include "faults/trial.h"
#include "faults/write_watch.h"
#include "foundation/levels/in_game_controller.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/player/player_data.h"
#include "foundation/player/player_money_controller.h"
#include "foundation/saves/saves_controller.h"
#include "interface/ads/rewarded_tickets_controller.h"
#include "interface/finish/base_rewarded_finish_panel.h"
#include "interface/finish/bridge_game_rewards_controller.h"
#include "interface/hud/game_ui_controller.h"
#include "interface/store/premium_controller.h"
#include "quests/kinds/create_factory_quest.h"
#include "quests/kinds/put_resources_on_main_building_quest.h"
#include "quests/quests_controller.h"
#include "quests/world_map/build_panel.h"
#include "quests/world_map/income/map_biom_income_controller.h"
#include "services/local/local_analytics.h"
#include "services/local/sheet.h"
#include "world/buildings/buildable_construction.h"
#include "world/buildings/building.h"
#include "world/patterns/things_pattern.h"
#include "world/patterns/things_pattern_zone_builder.h"
#include "world/things/back_pack_controller.h"

namespace faults {
namespace {

/// Named amounts. One that is missing is 0.
using Amounts = OrderedMap<std::string, int>;

constexpr int kGemsBought = 500;

int LevelIndex() {
    return Game::PlayerData().CurrentLevelIndex();
}

bool IsLevel(GameState state) {
    const auto level = FindComponent<InGameControllerBase>();
    return level && level->GameState() == state;
}

/// What only ever rises. Money counts together with what it has bought, and with what the store still owes.
Amounts Possessions() {
    Amounts amounts;
    int worth = Game::PlayerMoneyController().MoneyCount() + kGemsBought * Prefs::HasKey("services.pending.gems_small");
    const CharacterUpgradesController& upgrades = Game::CharacterUpgradesController();
    for (const UpgradeCharacteristicsInfo& table : upgrades.Config().Upgrades()) {
        const int reached = upgrades.GetUpgrade(table.UpgradeType)->Level();
        amounts[std::string(EnumName(table.UpgradeType))] = reached;
        for (int level = 0; level < reached; ++level) worth += table.GetUpgradeCost(level);
    }
    amounts["worth"] = worth;
    amounts["index"] = LevelIndex();
    amounts["tickets"] = Game::RewardedTicketsController().TicketsCount();
    amounts["premium"] = Game::PremiumController().IsPremium() || Prefs::HasKey("services.pending.no_ads");
    return amounts;
}

/// The blocks in each construction and in the backpack.
Amounts World() {
    Amounts amounts;
    if (!FindComponent<InGameController>()) return amounts;
    for (const Ref<ThingsPattern>& site : FindComponents<ThingsPattern>(Inactive::Include)) {
        int& blocks = amounts[site->GetSaveName()];
        for (const ThingConfig* thing : site->AllThingTypes()) blocks += site->GetCountOfThings(thing);
    }
    amounts["backpack"] = FindComponent<UserUnit>()->GetComponent<BackPackController>()->Count();
    return amounts;
}

/// Writes down, after every frame, the least that the next start must find.
class Witness {
public:
    explicit Witness(std::filesystem::path file) : file(std::move(file)) {}

    void Look() {
        // Five slots, each of which waits for the end of a frame.
        constexpr float kCycle = 5 * (SavesController::AUTO_SAVE_DELAY + Life::kFrameSeconds);
        if (IsLevel(GameState::InGame)) {
            recent.push_back({Time::Now(), World()});
            while (recent.front().time < Time::Now() - kCycle) recent.pop_front();
        }

        Json least(Json::Kind::Object);
        for (const auto& [name, amount] : Possessions()) least.Set(name, Json(amount));
        if (!recent.empty() && LevelIndex() == index) {
            for (auto [name, amount] : recent.back().world) {
                for (const Moment& moment : recent) amount = std::min(amount, moment.world.ValueOr(name, 0));
                // A finish empties the backpack for the next level.
                if (name != "backpack" || IsLevel(GameState::InGame)) least.Set(name, Json(amount));
            }
        }
        if (std::string text = least.Dump(); text != written) {
            WriteFile(file.string() + ".new", written = std::move(text));
            std::filesystem::rename(file.string() + ".new", file);
        }
    }

private:
    struct Moment {
        float time;
        Amounts world;
    };

    std::filesystem::path file;
    int index = LevelIndex();
    std::deque<Moment> recent;
    std::string written;
};

/// SIGKILL comes after so much more work, wherever the process is then.
void KillAfter(int microseconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    timer_create(CLOCK_PROCESS_CPUTIME_ID, &event, &timer);
    const itimerspec once{.it_value = {.tv_nsec = microseconds * 1000L}};
    timer_settime(timer, 0, &once, nullptr);
}

class Kills : public Trial {
protected:
    /// Plays and shops until it is killed: at that time, or else around the level's finish.
    void LiveUntilKilled(std::optional<int> firstIndex, float seconds, uint64_t seed) {
        Life life(data, firstIndex, seed);
        Witness witness(testimony);
        RandomGenerator chance(seed);
        std::optional<WriteWatch> watch;
        bool isDoomed = false;
        const auto doom = [&] {
            if (std::exchange(isDoomed, true)) return;
            if (chance.Range(0, 2) == 0) return KillAfter(chance.Range(1, 30'000));
            watch.emplace([writes = chance.Range(0, 30)]() mutable {
                if (--writes < 0) std::raise(SIGKILL);
            });
        };

        float nextPurchase = chance.Range(5.0f, 60.0f);
        life.afterFrame = [&] {
            if (Time::RealNow() > nextPurchase && !services::Sheet::Current()) {
                nextPurchase += chance.Range(5.0f, 120.0f);
                Life::Buy(chance.Range(0, 6) == 0 && !Game::PremiumController().IsPremium() ? "no_ads" : "gems_small");
            }
            witness.Look();
            if (Time::RealNow() > seconds || IsLevel(GameState::Finished)) doom();
        };
        witness.Look();
        ASSERT_TRUE(life.Finish());
        doom();
        while (true) life.Finish();
    }

    void ExpectNothingLostAndFinish(const std::filesystem::path& folder) {
        const Json least = Json::Parse(*ReadFile(testimony), "testimony");
        Life life(folder);
        Amounts found = Possessions();
        const bool isSameLevel = LevelIndex() == least.At("index").Integer();
        life.afterFrame = [&] {
            for (const auto& [name, amount] : World()) found[name] = std::max(found[name], amount);
            if (Time::Frame() > 1 && IsLevel(GameState::InGame) && !std::exchange(isCompared, true)) {
                Compare(least, found, isSameLevel);
            }
        };
        EXPECT_TRUE(life.Finish());
        if (!isCompared) Compare(least, found, isSameLevel);
        EXPECT_EQ(life.LoggedErrors(), 0);
    }

    static void Compare(const Json& least, const Amounts& found, bool isSameLevel) {
        const Amounts possessions = Possessions();
        for (const auto& [name, amount] : least.Members()) {
            if (!isSameLevel && !possessions.contains(name)) continue;
            EXPECT_GE(found.ValueOr(name, 0), amount.Integer()) << name << " is behind " << least.Dump();
        }
    }

    const std::filesystem::path testimony = scratch / "testimony.json";
    bool isCompared = false;
};

TEST_P(Kills, LoseNoMoreThanOneAutosaveCycle) {
    constexpr int kKills = 4;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(fmt::format("kill {} from entry {}", kill, AnyEntry()));
        // The last life reaches its level's finish.
        const float seconds = kill == kKills - 1 ? 1e6f : random.Range(0.0f, 120.0f);
        const uint64_t seed = random.Range(0, INT_MAX);
        const std::optional<int> firstIndex = kill == 0 ? std::optional(AnyEntry()) : std::nullopt;
        InProcess([&] { LiveUntilKilled(firstIndex, seconds, seed); }, SIGKILL);
        if (HasFailure()) return;

        // On a copy, so that the next life starts from the kill too.
        CopyFolder(data, scratch / "copy");
        InProcess([&] { ExpectNothingLostAndFinish(scratch / "copy"); });
    }
}

INSTANTIATE_TEST_SUITE_P(Round, Kills, Rounds(2, 50));

/// Kills at random hardly ever fall between two writes of one frame, so these try every such moment of a deal.
class Deals : public Trial {
protected:
    /// What a kill would leave at each write of the deal must show the whole deal or none of it.
    void ExpectAllOrNothing(const std::function<void(Life&)>& prepare, const std::function<void(Life&)>& deal,
                            const std::function<std::string(Life&)>& observe, int index) {
        EXPECT_THAT(StatesAtEachWrite(prepare, deal, observe, index), testing::SizeIs(2));
    }

    /// What a start on each image of the data folder observes, taken before each write of the deal and after it, with
    /// repeats left out.
    std::vector<std::string> StatesAtEachWrite(const std::function<void(Life&)>& prepare,
                                               const std::function<void(Life&)>& deal,
                                               const std::function<std::string(Life&)>& observe, int index) {
        std::vector<std::filesystem::path> images;
        const auto takeImage = [&] { CopyFolder(data, images.emplace_back(scratch / fmt::to_string(images.size()))); };
        {
            Life life(data, index);
            life.WaitForLoad();
            prepare(life);
            {
                const WriteWatch watch(takeImage);
                deal(life);
            }
            takeImage();
        }
        std::vector<std::string> states;
        for (const std::filesystem::path& image : images) {
            SCOPED_TRACE(fmt::format("a start on image {} of {}", image.filename().string(), images.size()));
            Life life(image);
            const std::string state = observe(life);
            if (states.empty() || states.back() != state) states.push_back(state);
        }
        return states;
    }

    /// From a building level's last block to the next level's start, a start on what a kill leaves finds the level
    /// either still to finish or finished, and goes on to the same next level with the same gems as a run that was
    /// never stopped: the finish reward paid once, and no quest paid again.
    void ExpectALevelToEndAtOneMoment(int index) {
        // Or finished before its quests were made, as a level whose construction is full already may be.
        const auto awaitQuests = [](Life& life) {
            FrameUntil(life, [] {
                const auto quests = FindComponent<QuestsController>();
                return IsLevel(GameState::Finished) ||
                       (IsLevel(GameState::InGame) && quests && !quests->AllQuests().empty());
            });
        };
        // Its quests done and paid, as they are by the time the last block is laid.
        const auto prepare = [&](Life& life) {
            awaitQuests(life);
            for (const Ref<BaseQuest>& quest : FindComponent<QuestsController>()->AllQuests()) {
                if (!quest->IsCompleted()) quest->FinishImmideatelly();
            }
            life.Wait(3.5f);  // the quests are stored every 3 s
        };
        const auto finishAndGoOn = [&](Life& life) {
            awaitQuests(life);
            if (IsLevel(GameState::InGame)) {
                const Ref<ThingsPatternZoneBuilder> main = FindComponent<InGameController>()->MainConstruction();
                main->Pattern()->ForceFill();
                main->Pattern()->UpdateSavableData();
            }
            const Ref<GameUIController> screen = GameUIController::Instance();
            FrameUntil(life, [&] { return screen->FinishPanel()->Object().IsActive(); });
            screen->FinishPanel()->LoadNextLevel();
            life.WaitForLoad();
            FrameUntil(life, [] { return IsLevel(GameState::InGame); });
            life.Wait(1);
        };
        std::string finishedLevel;
        std::string finishedSite;
        std::set<std::string> outcomes;
        const auto observe = [&](Life& life) {
            const std::string found = fmt::format("level {}, {} gems", LevelIndex(), Money());
            ExpectTheReportsToBeWhatIsStored();
            life.WaitForLoad();
            // Its construction may be full already, and the level finished by itself.
            if (Game::LevelsController().Current()->Name() == finishedLevel) finishAndGoOn(life);
            FrameUntil(life, [] { return IsLevel(GameState::InGame); });
            const bool stands =
                Game::SavesController().GetSpecificData(SaveMask::kPatterns)->Patterns.contains(finishedSite);
            outcomes.insert(fmt::format("{} gems, level {}, reward step {}{}", Money(), LevelIndex(),
                                        Game::BridgeGameRewardsController().ActiveRewardId(),
                                        stands ? ", the finished construction stands" : ""));
            ExpectTheReportsToBeWhatIsStored();
            return found;
        };
        const auto deal = [&](Life& life) {
            finishedLevel = Game::LevelsController().Current()->Name();
            finishedSite = FindComponent<InGameController>()->MainConstruction()->Pattern()->GetSaveName();
            finishAndGoOn(life);
        };
        EXPECT_THAT(StatesAtEachWrite(prepare, deal, observe, index), testing::SizeIs(2));
        EXPECT_THAT(outcomes, testing::SizeIs(1)) << testing::PrintToString(outcomes);
    }

    static int Money() { return Game::PlayerMoneyController().MoneyCount(); }

    /// Analytics tells what the store holds, whenever the game stops: its money lines chain to the stored balance, each
    /// one giving the balance that the line before it left, and a level or quest reported complete is reported once, a
    /// level only once its completion is stored.
    static void ExpectTheReportsToBeWhatIsStored() {
        const std::string reports = DataFolder::Read(services::LocalAnalytics::kFileName).value_or("");
        std::optional<int64_t> balance;
        std::set<std::string> completions;
        std::istringstream lines(reports);
        for (std::string line; std::getline(lines, line);) {
            const Json report = Json::Parse(line, "analytics");
            const std::string& event = report.At("event").Text();
            if (event == "soft_income" || event == "soft_outcome") {
                const int64_t total = report.At("total").Integer();
                if (balance) {
                    EXPECT_EQ(total, *balance) << line << " does not follow the line before it";
                }
                balance = total + report.At("amount").Integer() * (event == "soft_income" ? 1 : -1);
            } else if (event == "stage_completed") {
                EXPECT_TRUE(completions.insert(report.At("text").Text()).second) << line << " is told twice";
                EXPECT_LE(report.At("value1").Integer(), LevelIndex()) << line << " is not stored";
            } else if (event == "level_completed") {
                EXPECT_TRUE(completions.insert(report.At("tag").Text()).second) << line << " is told twice";
            }
        }
        if (balance) {
            EXPECT_EQ(*balance, Money()) << "the money lines end elsewhere than the stored balance";
        }
    }

    static void FrameUntil(Life& life, const std::function<bool()>& done) {
        constexpr float kPatience = 120;  ///< Real seconds of the life.
        for (const float end = Time::RealNow() + kPatience; !done(); life.Frame(Life::kFrameSeconds)) {
            if (Time::RealNow() > end) throw std::runtime_error("what the trial waits for never came");
        }
    }
};

TEST_P(Deals, AnUpgradeIsNeverPaidForAndLost) {
    ExpectAllOrNothing(
        [](Life&) { Game::PlayerMoneyController().AddMoney(1000, ""); },
        [](Life&) { Game::CharacterUpgradesController().UpgradeCharacteristics(UpgradeType::Speed, true); },
        [](Life&) {
            ExpectTheReportsToBeWhatIsStored();
            return fmt::format("{} gems, speed {}", Money(), Possessions()["Speed"]);
        },
        1);
}

TEST_P(Deals, TheMapsIncomeIsNeverClaimedAndLost) {
    constexpr int kFirstMap = 4;
    ExpectAllOrNothing([](Life& life) { life.Frame(1000); },
                       [](Life&) {
                           for (const auto& biome : FindComponents<MapBiomIncomeController>()) {
                               if (biome->CurrentMoneyForAdd(1) > 0 && Money() == 0) biome->ClaimMoney(1);
                           }
                       },
                       [](Life&) {
                           ExpectTheReportsToBeWhatIsStored();
                           return fmt::format("{} gems, {}", Money(), Prefs::GetString("PP_bin"));
                       },
                       kFirstMap);
}

TEST_P(Deals, ABuildingLevelEndsAtOneMoment) {
    constexpr int kFirstLevel = 0;
    ExpectALevelToEndAtOneMoment(kFirstLevel);
}

TEST_P(Deals, AnEndgameLevelEndsAtOneMoment) {
    constexpr int kFirstEndgameLevel = 15;
    ExpectALevelToEndAtOneMoment(kFirstEndgameLevel);
}

TEST_P(Deals, ARaceIsNeverCompletedWithoutItsReward) {
    constexpr int kFirstRace = 2;
    // The race starts on a touch.
    const auto start = [](Life& life) {
        Input::PressFinger(0, Screen::Size() * 0.5f);
        while (!IsLevel(GameState::InGame)) life.Frame(Life::kFrameSeconds);
        Input::LiftFinger(0);
        life.Wait(1);
    };
    // From the winner's arrival to the finish panel, through the ceremony on the podium.
    const auto finish = [](Life& life) {
        FindComponent<InGameControllerBase>()->FinishLevel();
        const Ref<BaseRewardedFinishPanel> panel = FindComponent<BridgeRaceUIController>()->FinishPanel();
        while (!panel->Object().IsActive()) life.Frame(Life::kFrameSeconds);
        life.Wait(1.5f);
    };
    const auto finishAndGoOn = [&](Life& life) {
        finish(life);
        FindComponent<BridgeRaceUIController>()->FinishPanel()->LoadNextLevel();
        life.WaitForLoad();
    };
    const auto observe = [&](Life& life) {
        const std::string found = fmt::format("{} gems, level {}, reward step {}", Money(), LevelIndex(),
                                              Game::BridgeGameRewardsController().ActiveRewardId());
        ExpectTheReportsToBeWhatIsStored();
        life.WaitForLoad();
        if (LevelIndex() == kFirstRace) {
            start(life);
            finishAndGoOn(life);
        }
        ExpectTheReportsToBeWhatIsStored();
        return found;
    };
    ExpectAllOrNothing(start, finishAndGoOn, observe, kFirstRace);
}

TEST_P(Deals, AMapIsCompletedOnceWhenItsBuildingIsChosen) {
    constexpr int kFirstMap = 4;
    const auto goOn = [](Life& life) {
        FindComponent<BuildPanel>(Inactive::Include)->LoadNextLevel();
        life.WaitForLoad();
    };
    const auto observe = [&](Life& life) {
        const std::string found = fmt::format("level {}", LevelIndex());
        ExpectTheReportsToBeWhatIsStored();
        life.WaitForLoad();
        if (LevelIndex() == kFirstMap) goOn(life);
        ExpectTheReportsToBeWhatIsStored();
        return found;
    };
    ExpectAllOrNothing([](Life& life) { life.Wait(1); }, goOn, observe, kFirstMap);
}

INSTANTIATE_TEST_SUITE_P(Round, Deals, Rounds(1, 1));

/// Each quest of a level in turn, done as a player does it: the blocks that the main construction asks for are
/// carried there, a building is built, and any other quest is done at once.
class QuestDeals : public Deals {
protected:
    static constexpr int kLevel = 1;

    static Ref<QuestsController> Quests() { return FindComponent<QuestsController>(); }

    static void AwaitQuests(Life& life) {
        FrameUntil(life, [] { return IsLevel(GameState::InGame) && Quests() && Quests()->AreRestored(); });
    }

    static bool IsOnMain(const BaseQuest& quest) {
        return dynamic_cast<const PutResourcesOnMainBuildingQuest*>(&quest) != nullptr;
    }

    static void Do(Life& life, BaseQuest& quest) {
        if (quest.IsRewardTaken()) return;
        SceneObject& player = FindComponent<UserUnit>()->Object();
        const Vec3 start = player.Position();
        if (IsOnMain(quest)) {
            player.GetComponent<BackPackController>()->AddDebugThing(quest.ThingConfig(),
                                                                     quest.DestinationValue() - quest.CurrentValue());
            player.SetPosition(FindComponent<InGameController>()->MainConstruction()->Object().Position());
        } else if (const auto* building = dynamic_cast<const CreateFactoryQuest*>(&quest)) {
            building->Building()->Construction()->ThingsPattern()->ForceFill();
        } else {
            quest.FinishImmideatelly();
        }
        FrameUntil(life, [&] { return quest.IsRewardTaken(); });
        player.SetPosition(start);
    }
};

TEST_P(QuestDeals, AQuestIsNeverPaidTwiceOrLost) {
    const int index = GetParam();
    bool isLast = false;
    const auto prepare = [&](Life& life) {
        AwaitQuests(life);
        const std::vector<Ref<BaseQuest>> quests = Quests()->AllQuests();
        if (index >= std::ssize(quests)) return;
        // The last quest of the main construction finishes the level, which another trial covers.
        isLast = IsOnMain(*quests[index]) && std::none_of(quests.begin() + index + 1, quests.end(),
                                                          [](const auto& quest) { return IsOnMain(*quest); });
        for (int i = 0; i < index && !isLast; ++i) Do(life, *quests[i]);
        life.Wait(3.5f);  // the quests are stored every 3 s
    };
    const auto deal = [&](Life& life) {
        if (index >= std::ssize(Quests()->AllQuests()) || isLast) return;
        Do(life, *Quests()->AllQuests()[index]);
        life.Wait(3.5f);
    };
    const auto observe = [&](Life& life) {
        ExpectTheReportsToBeWhatIsStored();
        life.WaitForLoad();
        AwaitQuests(life);
        const bool isPaid = index < std::ssize(Quests()->AllQuests()) && Quests()->AllQuests()[index]->IsRewardTaken();
        const std::string found =
            fmt::format("{} gems, level {}, quest {} {}", Money(), LevelIndex(),
                        Quests()->AllQuests()[index]->QuestName(), isPaid ? "paid" : "to be paid");
        if (index < std::ssize(Quests()->AllQuests()) && !isLast) Do(life, *Quests()->AllQuests()[index]);
        ExpectTheReportsToBeWhatIsStored();
        return found;
    };
    const std::vector<std::string> states = StatesAtEachWrite(prepare, deal, observe, kLevel);
    if (isLast || states.size() == 1) GTEST_SKIP() << "no quest to pay there";
    EXPECT_THAT(states, testing::SizeIs(2));
}

INSTANTIATE_TEST_SUITE_P(Quest, QuestDeals, testing::Range(0, 20));

}  // namespace
}  // namespace faults
