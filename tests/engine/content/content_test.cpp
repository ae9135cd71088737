/*
 * Writes small JSON files and checks what the engine builds from them, or the exact complaint it
 * makes. The types declare their fields, bounds and operations in Describe, and are then filled
 * from scenes, templates, assets or remote text. A test writes its files first, then loads or
 * instantiates, then inspects the objects or takes the collected errors. Content errors are
 * reported by file and line while loading goes on, whereas ParseRecord throws a ContentError that
 * names the path inside the record.
 */
#include "engine/scene/bound_operation.h"
#include "engine/scene/scenes.h"
#include "support/engine/runtime_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Content writes these values by name, as in "depth": "Deep", and a wrong name is answered with
// the list of names.
enum class Depth { Shallow = 1, Deep = 10 };
DESCRIBE_ENUM(Depth, Shallow, Deep);

struct Winch {
    static void Describe(Schema<Winch>& schema) {
        // AtLeast admits its bound and Above does not: 0 turns would pass, but a speed of 0 is
        // refused.
        schema.Field("turns", &Winch::turns).AtLeast(0);
        schema.Field("speed", &Winch::speed).Above(0);
        schema.Field("labels", &Winch::labels);
    }

    int turns = 3;
    float speed = 1;
    std::vector<std::string> labels;
};

struct Crane {
    static void Describe(Schema<Crane>& schema) {
        schema.Field("winches", &Crane::winches);
        // The bound reaches the numbers inside nested lists, so in [[1, 2], [3, 0.5]] the 0.5 is
        // refused as loads[1][1].
        schema.Field("loads", &Crane::loads).AtLeast(1);
    }

    std::vector<Winch> winches;
    std::vector<std::vector<int>> loads;  ///< By hook.
};

class TestWater : public Asset {
public:
    static void Describe(Schema<TestWater>& schema) {
        // Required looks at what is written, not at the member's default: a water given as {} is
        // refused although depth starts as Shallow.
        schema.Field("depth", &TestWater::depth).Required();
        schema.Field("flowsInto", &TestWater::flowsInto);
    }

    Depth depth = Depth::Shallow;
    const TestWater* flowsInto = nullptr;
};
REGISTER_TYPE(TestWater);

class TestWell : public Component {
public:
    static void Describe(Schema<TestWell>& schema) {
        schema.Field("winch", &TestWell::winch);
        schema.Field("water", &TestWell::water);
        schema.Field("bucket", &TestWell::bucket);
        // The path must lead to an object that has a TestWell, while a bucket may be any object.
        schema.Field("neighbour", &TestWell::neighbour);
        schema.Field("sign", &TestWell::sign);
        schema.Field("onDry", &TestWell::onDry);
        schema.Field("buckets", &TestWell::buckets).Above(0);
        // Lets content call Wind by name. As Wind takes an argument, a binding without "with" is
        // an error.
        schema.Operation("Wind", &TestWell::Wind);
    }

    void Wind(int turns) { winch.turns += turns; }

    Winch winch;
    const TestWater* water = nullptr;
    Ref<SceneObject> bucket;
    Ref<TestWell> neighbour;
    TextKey sign;
    BoundOperation onDry;
    int buckets = 1;
};
REGISTER_TYPE(TestWell);

class ContentTest : public RuntimeTest {};

TEST_F(ContentTest, TemplatesNestAndTakeOverrides) {
    // The two waters flow into each other, so loading must cope with a reference back to an asset
    // that is still being loaded.
    WriteContent("assets/Waters.json", R"({"type": "TestWater", "assets": {
        "Spring": {"depth": "Shallow", "flowsInto": "Waters/Sea"},
        "Sea": {"depth": "Deep", "flowsInto": "Waters/Spring"}}})");
    // The bucket is named without its parent, although it sits two levels down under Rope.
    WriteContent("templates/Well.json", R"({ // Comments are allowed.
        "TestWell": {"winch": {"turns": 5}, "water": "Waters/Spring", "bucket": "Bucket"},
        "children": [{"name": "Rope", "children": [{"name": "Bucket"}]}, {"name": "Roof"}]})");
    // The first object changes single fields, moves a nested child and removes another with null.
    // The second has no name of its own and is placed twice by "at", where the last number of the
    // longer entry is the scale.
    WriteContent("scenes/Yard.json", R"({"objects": [
        {"template": "Well", "name": "Old", "position": [1, 0, 0],
         "TestWell": {"winch": {"speed": 2}, "neighbour": "Well", "onDry": {"call": "Well:Wind", "with": 2}},
         "overrides": {"Rope/Bucket": {"position": [0, -3, 0]}, "Roof": null}},
        {"template": "Well", "TestWell": {"water": {"depth": "Deep"}}, "at": [[5, 0, 0], [9, 0, 0, 90, 2]]}]})");
    LoadScene("Yard");

    const auto wells = FindComponents<TestWell>();
    // One object called Old and two copies from "at" make three.
    ASSERT_EQ(wells.size(), 3u);
    const TestWell& old = *wells[0];
    // The scene writes only the speed of this winch, so the 5 turns must come through from the
    // template: nested records are merged field by field.
    EXPECT_EQ(old.winch.turns, 5);
    EXPECT_EQ(old.winch.speed, 2);
    // Old stands at (1, 0, 0) and the override lowers the bucket by 3, which gives (1, -3, 0).
    EXPECT_EQ(old.bucket->Position(), Vec3(1, -3, 0));
    EXPECT_FALSE(old.Object().FindChild("Roof"));
    EXPECT_EQ(old.water->Name(), "Spring");
    EXPECT_EQ(old.water->flowsInto->flowsInto, old.water);

    // The bucket has no offset here, which shows that Old's override did not change the shared
    // template.
    EXPECT_EQ(wells[2]->bucket->Position(), Vec3(9, 0, 0));
    EXPECT_EQ(wells[2]->Object().LocalScale(), Vec3(2));
    EXPECT_EQ(wells[2]->water->depth, Depth::Deep);
    // A water written in place is one asset shared by the copies, not one for each of them.
    EXPECT_EQ(wells[2]->water, wells[1]->water);

    // The neighbour starts with the template's 5 turns and the bound call adds 2, hence 7.
    old.onDry.Invoke();
    EXPECT_EQ(old.neighbour->winch.turns, 7);
}

TEST_F(ContentTest, BrokenContentGivesOneErrorWithItsPlaceAndLeavesTheOldScene) {
    WriteContent("templates/Loop.json", R"({"children": [{"template": "Loop"}]})");
    // This file exists so that "Waters/Lake" fails for want of the entry, while "Missing" fails
    // for want of the file.
    WriteContent("assets/Waters.json", R"({"type": "TestWater", "assets": {"Spring": {"depth": "Shallow"}}})");
    // Each pair holds the inside of one scene object and a part of the complaint it must cause.
    const std::pair<std::string, std::string> cases[] = {
        {R"("TestWel": {})", "expected the name of a component type, found \"TestWel\""},
        {R"("TestWell": {"wench": 1})", "expected a field of TestWell (winch, water,"},
        {R"("TestWell": {"winch": {"turns": 1.5}})", "expected a whole number"},
        {R"("TestWell": {"winch": {"turns": -1}})", "expected a number of at least 0, found -1"},
        {R"("TestWell": {"winch": {"speed": 0}})", "expected a number above 0, found 0"},
        {R"("TestWell": {"buckets": 0})", "expected a number above 0, found 0"},
        {R"("TestWell": {"bucket": "Nowhere"})", "expected the path of an object"},
        {R"("TestWell": {"neighbour": "Hole"}, "children": [{"name": "Hole"}])", "an object with a TestWell"},
        {R"("TestWell": {"water": "Missing"})", "the file assets/Missing.json is missing"},
        {R"("TestWell": {"water": "Waters/Lake"})",
         "expected the path of a TestWater in assets/, found \"Waters/Lake\""},
        {R"("TestWell": {"water": ""})", "expected the path of a TestWater in assets/, found \"\""},
        {R"("TestWell": {"water": {}})", "TestWater needs the field \"depth\""},
        {R"("TestWell": {"water": {"depth": "Damp"}})", "expected one of Shallow, Deep"},
        {R"("TestWell": {"sign": "NO_SUCH_TEXT"})", "expected a key of the tables"},
        {R"("TestWell": {"onDry": "Wind"})", "Wind takes an argument"},
        {R"("position": [1, 2])", "expected a list of 3 numbers"},
        {R"("overrides": {"Roof": {}})", "expected the path of an inherited child"},
        {R"("name": "a", "name": "b")", "\"name\" is written twice"},
        {R"("name": "a" "tag")", "syntax error"},
    };
    // Stands in for the scene already running. It must still be the sole root object after every
    // failed load.
    const Ref<SceneObject> old = SceneObject::Create("Old");
    int number = 0;
    for (const auto& [fault, complaint] : cases) {
        const std::string name = fmt::format("Broken{}", ++number);
        WriteContent("scenes/" + name + ".json", "{\"objects\": [\n{" + fault + "}\n]}");
        LoadScene(name);
        // ElementsAre with one matcher also fails if a fault draws a second, follow-up error.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("scenes/" + name + ".json:2: "), HasSubstr(complaint))));
        EXPECT_THAT(RootObjects(), ElementsAre(old));
    }
    EXPECT_FALSE(Instantiate("Loop"));
    ExpectError("templates/Loop.json:1: expected a template that does not contain itself");

    // A scene that the program names has no place of its own, so its error names the file that is not there.
    LoadScene("Paddock");
    EXPECT_THAT(TakeErrors(), ElementsAre("the file scenes/Paddock.json is missing"));
    EXPECT_THAT(RootObjects(), ElementsAre(old));
}

TEST_F(ContentTest, ANumberBelowItsFieldsLowestIsToldWhereItIsWrittenNotWhereItIsUsed) {
    WriteContent("templates/Well.json", "{\"TestWell\": {\n\"buckets\": 0}}");
    // DeepWell inherits the 0 and writes no number itself, so the error has to point into
    // Well.json.
    WriteContent("templates/DeepWell.json", R"({"template": "Well", "name": "Deep"})");
    EXPECT_FALSE(Instantiate("DeepWell"));
    ExpectError("templates/Well.json:2: expected a number above 0, found 0");
}

TEST_F(ContentTest, ABrokenTemplateIsToldAtItsFirstCopyInARunAndLeftOutAfter) {
    // The text ends where a value is due on its second line, so that is the line to be told.
    WriteContent("assets/Bog.json", "{\"type\": \"TestWater\",\n\"depth\": ");
    WriteContent("templates/BogWell.json", R"({"TestWell": {"water": "Bog"}})");
    // Uses the same broken asset from a child, to show that a fault deep in a template stops the
    // whole copy.
    WriteContent("templates/BogPond.json", R"({"children": [{"TestWell": {"water": "Bog"}}]})");
    // Unlike the two above, this template is itself unreadable.
    WriteContent("templates/Rotten.json", R"({"TestWell": {}, )");
    WriteContent("templates/Well.json", R"({"TestWell": {}})");
    const auto copyEach = [] {
        // The template's own JSON is sound, so it loads. The broken water shows when it is copied.
        const auto* bogWell = Assets::Load<Template>("BogWell");
        // In a lambda this leaves just the lambda, which must return void for it to compile.
        ASSERT_TRUE(bogWell);
        for (int copy = 0; copy < 3; ++copy) {
            EXPECT_FALSE(Instantiate(bogWell));
            EXPECT_FALSE(Instantiate("BogWell"));
            EXPECT_FALSE(Instantiate("BogPond"));
            EXPECT_FALSE(Instantiate("Rotten"));
            EXPECT_TRUE(Instantiate("Well"));
        }
    };
    // Each run tells its own errors, and a broken asset once, however many templates use it.
    for (int run = 0; run < 2; ++run) {
        copyEach();
        // Nine copies in a run fail because of Bog, three rounds of three calls, yet the error is
        // counted once.
        EXPECT_EQ(ExpectError("assets/Bog.json:2: "), 1);
        EXPECT_EQ(ExpectError("templates/Rotten.json:1: "), 1);
        // Begins a new run with the same files, in which the errors must be told afresh.
        Restart();
    }
}

TEST_F(ContentTest, RemoteRecordsAreLenientAboutNamesButNotAboutShapes) {
    // The huge number is clamped to the largest int, null keeps the default speed of 1, the
    // unknown "new" is dropped, and the escaped quote survives the way back to JSON.
    const auto winch = ParseRecord<Winch>(R"({"turns": 1e30, "speed": null, "new": [1], "labels": ["a\"b"]})", "key");
    EXPECT_EQ(ToJson(*winch).Dump(), R"({"turns":2147483647,"speed":1,"labels":["a\"b"]})");
    // Empty text and null mean no record, which is a result without a value and not an exception.
    EXPECT_FALSE(ParseRecord<Winch>("", "key"));
    EXPECT_FALSE(ParseRecord<Winch>("null", "key"));
    // Here the whole message must match. It starts with the given key and goes on with the fields
    // and indices that lead to the fault.
    const std::pair<std::string, std::string> cases[] = {
        {"{", "key: syntax error while parsing object key - unexpected end of input; expected string literal"},
        {std::string(100'000, '['), "key: nested too deeply"},
        {R"([])", "key: expected an object, found []"},
        {R"({"winches": {"turns": 1}})", R"(key.winches: expected a list, found {"turns":1})"},
        {R"({"winches": [{}, {"turns": []}]})", "key.winches[1].turns: expected a number, found []"},
        {R"({"winches": [{"speed": 0}]})", "key.winches[0].speed: expected a number above 0, found 0"},
        {R"({"winches": [{"labels": ["a", 2]}]})", "key.winches[0].labels[1]: expected a text, found 2"},
        {R"({"loads": [[1, 2], [3, 0.5]]})", "key.loads[1][1]: expected a number of at least 1, found 0.5"},
    };
    for (const auto& [text, complaint] : cases) {
        try {
            ParseRecord<Crane>(text, "key");
            // Reached only if the text was accepted, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << text;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.what(), complaint);
        }
    }
}

}  // namespace
}  // namespace engine
