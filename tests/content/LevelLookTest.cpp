// A level's "look": what a good one reads as, bad ones rejected with the place and the reason, and the
// scenery, sky and sun built from it.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "content/JsonReader.h"
#include "content/LevelFile.h"
#include "content/LevelLookReader.h"
#include "content/MachineBuilder.h"
#include "content/SceneryBuilder.h"
#include "content/SceneryMeshes.h"
#include "content/TrackBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/Spline.h"
#include "support/TestWorld.h"

namespace {

using content::SceneryKind;
using content::ScenerySide;
using engine::Color;
using engine::Vector3;

// 100 m straight along +z, ending at a finish.
content::LevelLayout Read(const std::string& look) {
    // The look is pasted in as raw JSON, so callers pass a complete value, braces included. Paths
    // in errors therefore start at $.look.
    const std::string text = R"({"name": "Level9", "version": 1,
        "track": { "points": [[0, 0, 0], [0, 0, 50], [0, 0, 100]] },
        "items": [{ "kind": "finish", "percent": 0.9 }], "look": )" +
                             look + "}";
    // The file name is only a label for errors here; the text is parsed from memory.
    return content::ReadLevelLayout(content::JsonDocument::Parse(text, "Level9.json"), "Level9");
}

TEST(LevelLookTest, AGoodLookReadsAndAMissingOneIsTheMeadow) {
    // The first scenery row sets every key that the checks below look at, and the second leaves
    // out all but the required ones, so one level shows both the values read and the defaults.
    const content::LevelLayout level = Read(R"({ "sky": "#2B2D5B", "ground": "#3e5a47",
        "track": ["#E8D8B0", "#B79A6A"], "sun": "#B8C4FF",
        "scenery": [{ "kind": "lantern", "color": "#FFB347", "every": 9, "near": 7.5, "far": 9,
                      "size": [0.9, 1.1], "side": "left", "from": 0.2, "to": 0.6 },
                    { "kind": "rock", "every": 20, "near": 8, "far": 30 }] })");
    const content::LevelLook& look = level.look;
    EXPECT_EQ(look.sky, Color::Hex(0x2B2D5B));
    EXPECT_EQ(look.ground, Color::Hex(0x3E5A47)) << "either case";
    EXPECT_EQ(look.track, Color::Hex(0xE8D8B0));
    EXPECT_EQ(look.trackEdge, Color::Hex(0xB79A6A));
    // The sun is optional, and a look without one leaves it empty instead of holding a default
    // colour.
    ASSERT_TRUE(look.sun.has_value());
    EXPECT_EQ(*look.sun, Color::Hex(0xB8C4FF));
    ASSERT_EQ(look.scenery.size(), 2u);
    const content::SceneryRow& lanterns = look.scenery[0];
    EXPECT_EQ(lanterns.kind, SceneryKind::Lantern);
    EXPECT_EQ(lanterns.color, Color::Hex(0xFFB347));
    EXPECT_EQ(lanterns.side, ScenerySide::Left);
    EXPECT_FLOAT_EQ(lanterns.sizeMax, 1.1f);
    EXPECT_DOUBLE_EQ(lanterns.to, 0.6);
    // The short row left out colour, side, size and stretch. It gets white, both sides, a size of
    // 1 and the whole track from 0 to 1.
    const content::SceneryRow& rocks = look.scenery[1];
    EXPECT_EQ(rocks.color, Color::white()) << "as the model is";
    EXPECT_EQ(rocks.side, ScenerySide::Both);
    EXPECT_EQ(rocks.sizeMin, 1.0f);
    EXPECT_DOUBLE_EQ(rocks.from, 0.0);
    EXPECT_DOUBLE_EQ(rocks.to, 1.0);

    // An empty look must equal a default-constructed one, so the reader and the struct have to
    // agree on the defaults.
    const content::LevelLook meadow = Read("{}").look;
    const content::LevelLook defaults;
    EXPECT_EQ(meadow.sky, defaults.sky);
    EXPECT_EQ(meadow.ground, content::palette::kLawn);
    EXPECT_EQ(meadow.track, content::palette::kTrack);
    EXPECT_FALSE(meadow.sun.has_value());
    EXPECT_TRUE(meadow.scenery.empty());
}

TEST(LevelLookTest, ErrorsNameThePlaceAndTheReason) {
    // The keys of a valid row without its braces. Cases append one bad key to it, so that key
    // alone can be the reason for the error.
    const std::string row = R"("kind": "tree", "every": 10, "near": 8, "far": 12)";
    std::string manyRows;
    // Rows at the closest spacing allowed, to run over the limit on props. On 100 m a row has 51
    // places a side, 102 in all, so seven rows make 714 and fit. The eighth brings 816, which is
    // why the error must name index 7.
    for (int i = 0; i < 8; ++i)
        manyRows += std::string(i ? "," : "") + R"({"kind": "bush", "every": 2, "near": 8, "far": 9})";
    const struct {
        std::string look, path, reason;
    } cases[] = {
        {R"({"sky": "#12345"})", "$.look.sky", "not of the form \"#RRGGBB\""},
        {R"({"ground": "green"})", "$.look.ground", "not of the form"},
        {R"({"sun": "#GG0000"})", "$.look.sun", "not of the form"},
        {R"({"sky": 3})", "$.look.sky", "expected a string"},
        {R"({"track": ["#FFFFFF"]})", "$.look.track", "expected 2 colours, found 1"},
        {R"({"scenery": {}})", "$.look.scenery", "expected an array"},
        {R"({"scenery": [{"kind": "castle", "every": 10, "near": 8, "far": 12}]})", "$.look.scenery[0].kind",
         "unknown scenery kind \"castle\""},
        {R"({"scenery": [{"kind": "tree", "near": 8, "far": 12}]})", "$.look.scenery[0]",
         "missing field \"every\""},
        {R"({"scenery": [{"kind": "tree", "every": 1, "near": 8, "far": 12}]})", "$.look.scenery[0].every",
         "out of range [2, 200]"},
        {R"({"scenery": [{"kind": "tree", "every": 10, "near": 3, "far": 12}]})", "$.look.scenery[0].near",
         "out of range [6.5, 80]"},
        {R"({"scenery": [{"kind": "tree", "every": 10, "near": 12, "far": 8}]})", "$.look.scenery[0].far",
         "nearer than \"near\""},
        {"{\"scenery\": [{" + row + R"(, "size": [2, 1]}]})", "$.look.scenery[0].size[1]",
         "below the smallest"},
        {"{\"scenery\": [{" + row + R"(, "size": [1, 9]}]})", "$.look.scenery[0].size[1]", "out of range"},
        {"{\"scenery\": [{" + row + R"(, "size": 1}]})", "$.look.scenery[0].size", "expected an array"},
        {"{\"scenery\": [{" + row + R"(, "side": "up"}]})", "$.look.scenery[0].side", "unknown side \"up\""},
        {"{\"scenery\": [{" + row + R"(, "color": "#FFFFFF", "from": 0.5, "to": 0.5}]})",
         "$.look.scenery[0].to", "must lie after \"from\""},
        {"{\"scenery\": [{" + row + R"(, "from": 1.5}]})", "$.look.scenery[0].from", "outside 0 to 1"},
        // 100 m of track: a row every 2 m on both sides places up to 102 props, eight rows 816.
        {"{\"scenery\": [" + manyRows + "]}", "$.look.scenery[7]",
         "up to 816 props; a level takes at most 800"},
    };
    // The path is compared whole and the reason by fragment; the trace prints the look, since many
    // cases share a path.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.look);
        try {
            Read(c.look);
            ADD_FAILURE() << "accepted";
        } catch (const content::DataError& e) {
            EXPECT_EQ(e.file(), "Level9.json");
            EXPECT_EQ(e.path(), c.path);
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
        }
    }
}

// Builds levels straight from layout structs, without JSON, so these tests exercise the builders
// and not the reader.
class SceneryTest : public testing_support::WorldTest {
  protected:
    // A level with a tight S, a machine on each side of its first straight and an end game at its end.
    content::LevelLayout Layout() {
        content::LevelLayout layout;
        layout.name = "Level9";
        // Straight along +z for 80 m, out to x = 14, across to x = -14, back to the middle and
        // straight again to z = 220. z grows from point to point, so the right-hand side of the
        // track stays towards +x even in the S.
        layout.track.points = {{0, 0, 0},    {0, 0, 40},  {0, 0, 80},    {9, 0, 90},
                               {14, 0, 100}, {0, 0, 110}, {-14, 0, 120}, {-9, 0, 130},
                               {0, 0, 140},  {0, 0, 180}, {0, 0, 220}};
        // One piece of ground 8 wide over the whole length, so its edge is 4 from the middle and
        // the nearest props, at 7, stand 3 beyond it.
        layout.track.pieces = {{content::TrackPiece::Kind::Ground, 0.0, 1.0, 8.0f, 0.0f}};
        // At 0.1 and 0.2 of roughly 240 m both machines stand within the first 80 m, where the
        // track runs straight. The clearance check in the first test depends on that.
        layout.trackObjects.machines = {{content::MachineSide::Left, 0.1, {}},
                                        {content::MachineSide::Right, 0.2, {}}};
        layout.endGame = content::EndGameLayout{0.98};
        layout.look.sky = Color::Hex(0x2B2D5B);
        layout.look.sun = Color::Hex(0xFFD1A8);
        content::SceneryRow trees;
        trees.kind = SceneryKind::Tree;
        trees.color = Color::Hex(0x5DBB63);
        trees.every = 2.5f;
        trees.near = 7.0f;
        trees.far = 12.0f;
        trees.sizeMin = 0.8f;
        trees.sizeMax = 1.4f;
        // Copies the tree row, so the flags keep its near, far and size limits and differ only in
        // what is set below.
        content::SceneryRow flags = trees;
        flags.kind = SceneryKind::Flag;
        flags.color = Color::Hex(0xFFD23F);
        flags.side = ScenerySide::Right;
        flags.every = 10.0f;
        layout.look.scenery = {trees, flags};
        return layout;
    }
    // Builds the track and the look under a level root, active.
    engine::GameObject* Build(const content::LevelLayout& layout) {
        // The root stays inactive while the track and the look are added, so the level comes to
        // life as a whole in SetActive.
        engine::GameObject* root = engine::GameObject::CreateInactive("Level9");
        const content::BuiltTrack track = content::BuildTrack(layout.track, root->transform(), layout.look);
        // Replaced by each Build, so it refers to the level built last. The look is placed along
        // this spline, which is why the track has to be built first.
        spline_ = track.spline;
        content::BuildLevelLook(layout, *track.spline, root->transform());
        root->SetActive(true);
        return root;
    }
    // Every prop: its mesh name and where it stands.
    std::vector<std::pair<std::string, Vector3>> Props() {
        // Picks out props by mesh name: rfind with position 0 matches only at the front, so it is
        // a starts-with test. The list keeps the order of FindComponents, and the repeatability
        // test compares two such lists entry by entry.
        std::vector<std::pair<std::string, Vector3>> out;
        for (engine::MeshFilter* f : world().FindComponents<engine::MeshFilter>())
            if (f->sharedMesh() && f->sharedMesh()->name().rfind("Scenery", 0) == 0)
                out.push_back({f->sharedMesh()->name(), f->transform()->position()});
        return out;
    }
    engine::Spline* spline_ = nullptr;
};

TEST_F(SceneryTest, PropsStandBesideTheTrackClearOfItsBendsItsMachinesAndTheEndGame) {
    const content::LevelLayout layout = Layout();
    Build(layout);
    const auto props = Props();
    int trees = 0, flags = 0;
    for (const auto& [name, at] : props) {
        SCOPED_TRACE(name + " at " + std::to_string(at.x) + ", " + std::to_string(at.z));
        // The comparison gives 0 or 1, so the sums count props of each kind.
        trees += name == content::SceneryMeshName(SceneryKind::Tree);
        flags += name == content::SceneryMeshName(SceneryKind::Flag);
        EXPECT_NEAR(at.y, -content::kLawnDrop, 1e-4f) << "on the lawn";
        // Finds the point of the track nearest to the prop, wherever along the track that is. In
        // the S this matters: a prop 7 m from one bend could stand much closer to the next. The
        // distance leaves out y, and the 0.02 allows for the projection not being exact.
        const Vector3 nearest = spline_->EvaluatePosition(spline_->Project(at));
        EXPECT_GE(Vector3(at.x - nearest.x, 0, at.z - nearest.z).magnitude(), 7.0f - 0.02f)
            << "as far from every part of the track as the row asks";
        for (const content::MachinePlacement& m : layout.trackObjects.machines) {
            // Left is towards -x. The offset is applied along the world's x axis, which is right
            // only because the machines stand where the track runs along +z.
            const float side = m.side == content::MachineSide::Left ? -1.0f : 1.0f;
            const Vector3 body =
                spline_->EvaluatePosition(m.percent) + Vector3{side * content::kMachineBodyX, 0, 0};
            EXPECT_GE(Vector3(at.x - body.x, 0, at.z - body.z).magnitude(),
                      content::kSceneryMachineClearance);
        }
        // The box kept free around the track's end reaches 10 m before and behind it in z and from
        // -12 to 6 in x, so it is wider on the left.
        const Vector3 end = spline_->EvaluatePosition(1.0);
        EXPECT_FALSE(std::fabs(at.z - end.z) < 10.0f && at.x > -12.0f && at.x < 6.0f)
            << "in the end game's set";
        if (name == content::SceneryMeshName(SceneryKind::Flag)) {
            EXPECT_GT(at.x - nearest.x, 0.0f) << "flags only on the right";
        }
    }
    // About one tree every 2.5 m a side along some 240 m, fewer where the S, the machines and the set keep
    // them out.
    EXPECT_GT(trees, 120);
    // Without gaps there would be 240 / 2.5 = 96 trees a side, 192 on both, so 200 bounds it from
    // above and 120 leaves room for the places kept free.
    EXPECT_LT(trees, 200);
    // The flags come one every 10 m on one side, about 24 before the gaps.
    EXPECT_GT(flags, 10);
}

TEST_F(SceneryTest, ARowSharesOneMeshAndOneMaterialSoTheRendererDrawsItInOneCall) {
    Build(Layout());
    // Collects the distinct mesh objects under each name. Sets drop repeats, so props with a copy
    // of their own would show as a set larger than one.
    std::map<std::string, std::set<const engine::Mesh*>> meshes;
    std::set<const void*> materials;
    for (engine::MeshRenderer* r : world().FindComponents<engine::MeshRenderer>()) {
        const auto& mesh = r->gameObject()->GetComponent<engine::MeshFilter>()->sharedMesh();
        if (mesh->name().rfind("Scenery", 0) != 0) continue;
        meshes[mesh->name()].insert(mesh.get());
        ASSERT_EQ(r->sharedMaterials().size(), 1u);
        materials.insert(r->sharedMaterials()[0].get());
        // The tree model has two submeshes, crown and trunk, and a row's mesh has to merge them
        // into one.
        EXPECT_EQ(mesh->subMeshCount(), 1) << "one call a row";
    }
    // One name for the trees and one for the flags.
    ASSERT_EQ(meshes.size(), 2u);
    for (const auto& [name, set] : meshes) EXPECT_EQ(set.size(), 1u) << name;
    EXPECT_EQ(materials.size(), 1u) << "one white material for every row";
    // With one material for all rows the colour cannot come from the material. It is white, and
    // the row colours sit in the vertices instead.
    EXPECT_EQ(static_cast<const engine::Material*>(*materials.begin())->color(), Color::white());

    // The tree's white crown takes the row's green; its trunk keeps its own colour.
    const auto kind = engine::Mesh::Named(content::SceneryMeshName(SceneryKind::Tree));
    // The outer dereference turns the set's stored pointer into the mesh; the set holds exactly
    // one, as checked above.
    const engine::Mesh& row = **meshes[content::SceneryMeshName(SceneryKind::Tree)].begin();
    // An equal vertex count lets an index taken from the model be used on the row's mesh, which is
    // what the colour checks below do.
    ASSERT_EQ(row.vertexCount(), kind->vertexCount());
    const engine::SubMesh crown = kind->GetSubMesh(0), trunk = kind->GetSubMesh(1);
    const Color green = Color::Hex(0x5DBB63);
    // The first index of each submesh gives one sample vertex of the crown and one of the trunk.
    const uint32_t c = kind->indices[crown.indexStart], t = kind->indices[trunk.indexStart];
    // A model without vertex colours counts as white, so the tint below then equals the row's
    // green.
    const Color crownWhite = kind->colors.empty() ? Color::white() : kind->colors[c];
    // The tint multiplies channel by channel and leaves alpha at 1. A white vertex times #5DBB63
    // gives 93/255, 187/255 and 99/255.
    EXPECT_EQ(row.colors[c],
              Color(crownWhite.r * green.r, crownWhite.g * green.g, crownWhite.b * green.b, 1.0f));
    EXPECT_EQ(row.colors[t], kind->colors[t]);
}

TEST_F(SceneryTest, TheSameLevelStandsItsPropsInTheSamePlacesWhateverTheWorldsRandomNumbers) {
    engine::GameObject* first = Build(Layout());
    const auto before = Props();
    // Destroyed at once and not at the end of a frame, so the second list holds only the second
    // level's props.
    engine::GameObject::DestroyImmediate(first);
    // A different seed between the builds: if the placing drew on the world's generator, the
    // positions would no longer match.
    world().random().Seed(12345);
    Build(Layout());
    const auto after = Props();
    ASSERT_EQ(after.size(), before.size());
    // Positions are compared exactly, without tolerance, because the same steps must give the same
    // numbers.
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i].second, before[i].second);
}

TEST_F(SceneryTest, TheLevelsSkyAndSunHoldWhileItIsActive) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    // The tag marks this as the main camera, and it is in place before the level is built and
    // activated.
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
    // Kept to show later that the level gives back the colour it found.
    const Color before = camera->backgroundColor();
    engine::GameObject* level = Build(Layout());
    EXPECT_EQ(camera->backgroundColor(), Color::Hex(0x2B2D5B));
    const auto lights = world().FindComponents<engine::Light>();
    ASSERT_EQ(lights.size(), 1u);
    EXPECT_EQ(lights[0]->color(), Color::Hex(0xFFD1A8));
    // Switching the level off is enough to restore the colour; it does not have to be destroyed.
    level->SetActive(false);
    EXPECT_EQ(camera->backgroundColor(), before) << "the next level's own sky, or the default";

    // The meadow adds no light: the renderer's own sun shines.
    engine::GameObject::DestroyImmediate(level);
    content::LevelLayout meadow = Layout();
    // Resets sky, sun and scenery to their defaults while the track and machines stay, so only the
    // look differs from the level before.
    meadow.look = {};
    Build(meadow);
    EXPECT_TRUE(world().FindComponents<engine::Light>().empty());
    // The default look sets its own sky too; it does not leave the camera's colour as it was.
    EXPECT_EQ(camera->backgroundColor(), content::LevelLook{}.sky);
}

}  // namespace
