/*
 * Loads JSON object trees as templates and checks the prototype, its instances and the errors for
 * bad files. The fixture writes a plain gate and a file that nests it twice, and tests fetch them
 * through the shared AssetStore or load a rewritten file through a fresh one. Instantiate then
 * copies a prototype into the running scene, where references must point into the copy. The later
 * tests feed in malformed, oversized, too deep and damaged files, which have to end in a LoadError
 * naming the place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "engine/assets/JsonTemplate.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/TemplateReader.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/assets/TemplateTestSupport.h"
#include "tests/engine/scene/SceneTestSupport.h"
#include "tests/support/TestFifo.h"

namespace mm {
namespace {

using nlohmann::json;
using test::Waypoint;

// A gate: two posts whose waypoints point at each other and at the gate's centre.
const json kGate = R"({
  "name": "Gate",
  "components": [{"type": "Waypoint", "stops": ["Left", "Right"]}],
  "children": [
    {"name": "Left", "transform": {"position": [-1, 0, 0]},
     "components": [{"type": "Waypoint", "next": ".", "partner": "Right", "speed": 2}]},
    {"name": "Right", "transform": {"position": [1, 0, 0]},
     "components": [{"type": "Waypoint", "next": "Right/Lamp", "partner": "Left"}],
     "children": [{"name": "Lamp", "active": false}]}
  ]
})"_json;

class JsonTemplateTest : public ::testing::Test, protected test::TemplateFixture {
protected:
    // Double.json tells the path rules apart: its override writes "First/Right", which exists only
    // from Double's root, while the gate's own "Right" exists only from the gate's root.
    JsonTemplateTest() {
        WriteJson("Models/Gates/Gate.json", kGate);
        // Two gates; the second overrides its left post and points into itself.
        Write("Models/Gates/Double.json", R"({
          "components": [{"type": "Waypoint", "next": "Second/Right", "stops": ["First", "Second/Left"]}],
          "children": [
            {"name": "First", "template": "Models/Gates/Gate"},
            {"name": "Second", "template": "Models/Gates/Gate", "transform": {"position": [0, 0, 5]},
             "overrides": [{"path": "Left", "components": [{"type": "Waypoint", "speed": 7, "partner": "First/Right"}]}],
             "components": [{"type": "Marker"}]}
          ]
        })");
    }

    std::shared_ptr<const JsonTemplate> Get(const std::string& name) {
        return Assets.Get<JsonTemplate>(name);
    }
};

// An empty path means the root itself. The path must lead to an object that carries a Waypoint,
// since the result is dereferenced.
Waypoint& WaypointAt(SceneObject& root, const std::string& path) {
    Transform* found = path.empty() ? &root.GetTransform() : root.GetTransform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return *found->GetSceneObject().GetComponent<Waypoint>();
}

TEST_F(JsonTemplateTest, EveryReferenceOfANestedInstancePointsIntoTheNewTree) {
    auto doubleGate = Get("Models/Gates/Double");
    SceneObject& copy = Instantiate(*doubleGate, Vector3(0, 0, 10), Quaternion::identity());
    // The same checks run on the copy and on the prototype, so a copied reference that still
    // pointed into the prototype would fail on the first pass.
    for (SceneObject* tree : {&copy, &doubleGate->Prototype()}) {
        Waypoint& top = WaypointAt(*tree, "");
        EXPECT_EQ(top.Next.Get(), tree->GetTransform().Find("Second/Right"));
        ASSERT_EQ(top.Stops.size(), 2u);
        EXPECT_EQ(top.Stops[0].Get(), &tree->GetTransform().Find("First")->GetSceneObject());
        EXPECT_EQ(top.Stops[1].Get(), &tree->GetTransform().Find("Second/Left")->GetSceneObject());

        // Inside a nested gate, paths start at that gate's root.
        Waypoint& firstLeft = WaypointAt(*tree, "First/Left");
        EXPECT_EQ(firstLeft.Next.Get(), tree->GetTransform().Find("First"));
        EXPECT_EQ(firstLeft.Partner.Get(), &WaypointAt(*tree, "First/Right"));
        // The gate file gives this path as "Right/Lamp" although the waypoint sits on Right
        // itself, so paths count from the file's root and not from the object that holds them.
        EXPECT_EQ(WaypointAt(*tree, "Second/Right").Next.Get(),
                  tree->GetTransform().Find("Second/Right/Lamp"));

        // An override's paths start at the root of the file that wrote it.
        Waypoint& secondLeft = WaypointAt(*tree, "Second/Left");
        EXPECT_EQ(secondLeft.Speed, 7);
        EXPECT_EQ(secondLeft.Partner.Get(), &WaypointAt(*tree, "First/Right"));
        // The override belongs to Second alone; First keeps the speed 2 from the gate file.
        EXPECT_EQ(WaypointAt(*tree, "First/Left").Speed, 2);
    }
    EXPECT_NE(&WaypointAt(copy, ""), &WaypointAt(doubleGate->Prototype(), ""));
    EXPECT_NE(copy.GetTransform().Find("Second")->GetSceneObject().GetComponent<test::Marker>(),
              nullptr);
    // The instance is placed at z 10, Second adds 5 and Right adds 0.
    EXPECT_FLOAT_EQ(copy.GetTransform().Find("Second/Right")->Position().z, 15.0f);
}

TEST_F(JsonTemplateTest, InstancesAreLiveAndThePrototypeStaysOutOfEveryScene) {
    auto gate = Get("Models/Gates/Gate");
    SceneObject& prototype = gate->Prototype();
    // The prototype is a full tree with components, but it stays inactive and outside a scene, so
    // Awake does not run on it.
    EXPECT_FALSE(prototype.ActiveInHierarchy());
    EXPECT_EQ(prototype.GetScene(), nullptr);
    EXPECT_EQ(WaypointAt(prototype, "").Awakened, 0);
    // The count covers the gate, Left and Right, even though the prototype is inactive.
    EXPECT_EQ(prototype.GetComponentsInChildren<Waypoint>(true).size(), 3u);

    SceneObject& copy = Instantiate(*gate, Vector3(3, 0, 0), Quaternion::identity());
    EXPECT_TRUE(copy.ActiveInHierarchy());
    EXPECT_EQ(WaypointAt(copy, "Left").Awakened, 1);
    // Lamp is inactive in the file, and making the instance live must not switch it on.
    EXPECT_FALSE(copy.GetTransform().Find("Right/Lamp")->GetSceneObject().ActiveSelf());
    // The instance's x of 3 plus Left's local -1.
    EXPECT_FLOAT_EQ(copy.GetTransform().Find("Left")->Position().x, 2.0f);

    Object::Destroy(&copy);
    Runner.Step();
    // The prototype's links lead to its own objects, so destroying a copy must leave them intact.
    EXPECT_EQ(WaypointAt(prototype, "Left").Partner.Get(), &WaypointAt(prototype, "Right"));
}

TEST_F(JsonTemplateTest, ResourceFoldersAreQueriedByNameAndComponent) {
    Write("Models/Gates/Post.json", R"({"components": [{"type": "Marker"}]})");
    Write("Models/Gates/Broken.json", "{");
    test::LogCapture log;
    auto loaded = Folders.LoadFolder("Models/Gates");
    // Broken.json is left out and logged once. The other three come in name order: Double, Gate,
    // Post.
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[0]->Name(), "Double");
    EXPECT_EQ(log.Count(LogKind::Error), 1);
    EXPECT_EQ(Folders.Find("Post"), loaded[2]);
    EXPECT_EQ(Folders.Find("Broken"), nullptr);
    auto marked = Folders.FindWithComponent<test::Marker>();
    // Double also has a Marker, but on its child Second. Only Post has one on its root, so
    // components further down do not count.
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(marked[0]->Name(), "Post");
    // A missing folder and a path that leaves the assets root both give an empty list instead of
    // an error.
    EXPECT_TRUE(Folders.LoadFolder("Models/Nothing").empty());
    EXPECT_TRUE(Folders.LoadFolder("../outside").empty());
    // For content that cannot do without a file, the broken one's error is thrown.
    EXPECT_THROW(Folders.LoadFolder("Models/Gates", Resources::Broken::Thrown), LoadError);
}

// One row of the table below: the text of Bad.json and the three places the error must name. Empty
// strings mean that the error has no such part.
struct BadFile {
    std::string Text;
    std::string File;
    std::string ObjectPath;
    std::string Field;
};

TEST_F(JsonTemplateTest, EachKindOfBadFileNamesFilePathAndField) {
    // Text that is not a JSON object fails before there is an object, so path and field are empty.
    // From then on the unnamed root is called "Bad" after its file, and a child adds its name, as
    // in "Bad/A". A field inside a component's settings starts with the type name, while one about
    // the structure uses an index, as in components[0].type.
    const BadFile cases[] = {
        {"{\"name\": ", "Bad.json", "", ""},
        {"[1, 2]", "Bad.json", "", ""},
        {R"({"children": [{"name": "A", "colour": 1}]})", "Bad.json", "Bad/A", "colour"},
        {R"({"children": [{"active": true}]})", "Bad.json", "Bad", "children[0].name"},
        {R"({"transform": {"position": [1, 2]}})", "Bad.json", "Bad", "transform.position"},
        {R"({"transform": {"spin": 1}})", "Bad.json", "Bad", "transform.spin"},
        {R"({"components": [{"type": "Wheel"}]})", "Bad.json", "Bad", "components[0].type"},
        {R"({"components": [{"speed": 1}]})", "Bad.json", "Bad", "components[0].type"},
        {R"({"components": [{"type": "Waypoint", "sped": 1}]})", "Bad.json", "Bad",
         "Waypoint.sped"},
        {R"({"components": [{"type": "Waypoint", "speed": "fast"}]})", "Bad.json", "Bad",
         "Waypoint.speed"},
        {R"({"components": [{"type": "Waypoint", "enabled": 1}]})", "Bad.json", "Bad",
         "components[0].enabled"},
        {R"({"children": [{"name": "A", "components": [{"type": "Waypoint", "next": "B"}]}]})",
         "Bad.json", "Bad/A", "Waypoint.next"},
        {R"({"components": [{"type": "Waypoint", "partner": "A"}], "children": [{"name": "A"}]})",
         "Bad.json", "Bad", "Waypoint.partner"},
        {R"({"children": [{"name": "G", "template": "Models/Nowhere"}]})", "Bad.json", "Bad/G",
         "template"},
        {R"({"children": [{"name": "G", "template": "../Bad"}]})", "Bad.json", "Bad/G", "template"},
        {R"({"children": [{"name": "G", "template": "Bad"}]})", "Bad.json", "Bad/G", "template"},
        {R"({"children": [{"name": "G", "template": "Models/Gates/Gate",
             "overrides": [{"path": "Middle"}]}]})",
         "Bad.json", "Bad/G", "overrides[0].path"},
        {R"({"children": [{"name": "G", "template": "Models/Gates/Gate",
             "overrides": [{"path": "Left", "components": [{"type": "Marker"}]}]}]})",
         "Bad.json", "Bad/G", "overrides[0].components[0].type"},
        {R"({"overrides": []})", "Bad.json", "Bad", "overrides"},
    };
    // Later rows cover references and nesting: "next" names no object, "partner" finds A but A has
    // no Waypoint, and a template that names its own file is refused. An override must match an
    // object and a component the nested file already has, and overrides without a template are an
    // error.
    for (const auto& c : cases) {
        Write("Bad.json", c.Text);
        // Each row rewrites the same file name, so a new store makes sure that no earlier result
        // for "Bad" can answer. The loader is registered on it because some rows nest other
        // templates.
        AssetStore fresh(Directory.Path());
        JsonTemplate::RegisterLoader(fresh, Registry);
        try {
            (void)JsonTemplate::Load("Bad", Registry, fresh);
            ADD_FAILURE() << "no error for " << c.Text;
        } catch (const LoadError& e) {
            EXPECT_EQ(e.File(), c.File) << c.Text;
            EXPECT_EQ(e.ObjectPath(), c.ObjectPath) << c.Text << "\n" << e.what();
            EXPECT_EQ(e.Field(), c.Field) << c.Text << "\n" << e.what();
        }
    }
}

TEST_F(JsonTemplateTest, AFaultInANestedFileNamesThatFile) {
    Write("Models/Inner.json",
          R"({"children": [{"name": "X", "components": [{"type": "Waypoint", "speed": []}]}]})");
    // Outer.json itself is valid; the fault lies one file further in.
    Write("Outer.json", R"({"children": [{"name": "In", "template": "Models/Inner"}]})");
    try {
        (void)Assets.Get<JsonTemplate>("Outer");
        ADD_FAILURE() << "no error";
    } catch (const LoadError& e) {
        EXPECT_EQ(e.File(), "Models/Inner.json");
        // The path starts with the inner file's own name, not with "In", the name of the instance
        // in Outer.json.
        EXPECT_EQ(e.ObjectPath(), "Inner/X");
        EXPECT_EQ(e.Field(), "Waypoint.speed");
    }
}

// Refused at once with a LoadError naming the file: a FIFO would block the game for good.
TEST_F(JsonTemplateTest, WhatIsNotARegularFileOfASaneSizeIsRefused) {
    // Opening a FIFO for reading waits for a writer, so the kind of file has to be checked before
    // it is opened in the ordinary way.
    const test::TestFifo fifo(Directory.Path() / "Fifo.json");
    std::filesystem::create_directories(Directory.Path() / "Folder.json");
    // The link itself looks harmless, but its target has no end. The expected reason names a
    // device, so the check follows the link.
    std::filesystem::create_symlink("/dev/zero", Directory.Path() / "Zero.json");
    // With the two brackets the file is 2 bytes over the limit, and it is valid JSON, so the size
    // has to be what refuses it.
    Write("Huge.json", "[" + std::string(AssetStore::MaxFileBytes, ' ') + "]");
    for (const auto& [name, reason] :
         {std::pair("Fifo", "not a regular file but a FIFO"),
          std::pair("Folder", "not a regular file but a directory"),
          std::pair("Zero", "not a regular file but a device"), std::pair("Huge", "larger than")}) {
        try {
            (void)Assets.Get<JsonTemplate>(name);
            ADD_FAILURE() << name << " was read";
        } catch (const LoadError& e) {
            EXPECT_EQ(e.File(), std::string(name) + ".json");
            EXPECT_NE(e.Reason().find(reason), std::string::npos) << e.what();
        }
    }
}

TEST_F(JsonTemplateTest, TreesDeeperThanTheLimitAreRefused) {
    // The tree is built from the inside out: each pass wraps the previous node as the single child
    // of a new one, which leaves the leaf MaxDepth + 5 levels below the root.
    json node = {{"name", "Leaf"}};
    for (int i = 0; i < TemplateReader::MaxDepth + 5; ++i) {
        node = {{"name", "N"}, {"children", json::array({node})}};
    }
    WriteJson("Deep.json", node);
    EXPECT_THROW((void)Assets.Get<JsonTemplate>("Deep"), LoadError);
}

// Cut-off and bit-flipped copies of a good file: each is read or refused, never a crash.
TEST_F(JsonTemplateTest, DamagedFilesAreRefusedCleanly) {
    const std::string good = kGate.dump();
    for (std::size_t i = 0; i < good.size(); i += 3) {
        std::string damaged = good;
        // The XOR changes three low bits and keeps the top one, so ASCII stays ASCII: the opening
        // '{' (0x7B) becomes 'n' (0x6E). The damage therefore reaches the JSON syntax and names
        // instead of only breaking the text encoding.
        damaged[i] = static_cast<char>(damaged[i] ^ 0x15);
        // Two texts per position: the whole file with one changed byte, and the first i bytes
        // alone, which is an empty file when i is 0. Only LoadError is caught below, so another
        // kind of exception fails the test.
        for (const std::string& text : {damaged, good.substr(0, i)}) {
            Write("Damaged.json", text);
            AssetStore fresh(Directory.Path());
            try {
                (void)JsonTemplate::Load("Damaged", Registry, fresh);
            } catch (const LoadError&) {
            }
        }
    }
}

}  // namespace
}  // namespace mm
