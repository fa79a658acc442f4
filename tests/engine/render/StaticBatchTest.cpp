/*
 * Checks the baking of motionless looks below a level into one mesh on a target object. Each test
 * builds a small hierarchy of one-triangle looks, calls BakeStillMeshes once and then inspects
 * both sides: the merged mesh on the target, and what is left on the source objects. Material
 * colours move into vertex colours, so looks of different colours can share one plain material. A
 * look baked whole loses its renderer, and one baked in part keeps it with the baked slots
 * emptied.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatch.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class StaticBatchTest : public testing_support::WorldTest {
  protected:
    // One triangle, in the xz plane, facing up.
    static std::shared_ptr<Mesh> Triangle() {
        auto mesh = std::make_shared<Mesh>();
        // The order sets the facing: (0, 0, 1) cross (1, 0, 0) is (0, 1, 0), so the front is up,
        // in line with the normals below.
        mesh->vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
        mesh->normals = {Vector3::up(), Vector3::up(), Vector3::up()};
        mesh->uv = {{0, 0}, {0, 1}, {1, 0}};
        mesh->indices = {0, 1, 2};
        mesh->MarkChanged();
        return mesh;
    }
    // Adds a child with a mesh and a material of its own, placed relative to the parent. With the
    // default arguments and an alpha of 1 the look meets the conditions for baking, so each test
    // changes just the one property that should rule it out.
    MeshRenderer* Look(GameObject* parent, const std::string& name, Vector3 at, Color color,
                       const std::string& shader = "Plain", bool still = true) {
        GameObject* go = GameObject::Create(name, parent->transform());
        go->transform()->SetLocalPosition(at);
        go->AddComponent<MeshFilter>()->SetSharedMesh(Triangle());
        auto material = std::make_shared<Material>(shader);
        material->SetColor(color);
        auto* renderer = go->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(material);
        renderer->SetStill(still);
        return renderer;
    }
};

TEST_F(StaticBatchTest, StillPlainOpaqueLooksBecomeOneMeshInTheTargetsSpaceWithTheirColoursBakedIn) {
    // The level is inactive as a whole and its looks are baked all the same; it is a switch set
    // below the level, as on Off, that leaves a look out. Its x of 100 must not show up in the
    // result, because the target sits in the level's own space.
    GameObject* level = GameObject::CreateInactive("Level");
    level->transform()->SetPosition({100, 0, 0});
    Look(level, "Red", {1, 0, 0}, Color(1, 0, 0, 1));
    GameObject* turned = GameObject::Create("Turned", level->transform());
    turned->transform()->SetLocalEulerAngles({0, 90, 0});
    turned->transform()->SetLocalScale({2, 2, 2});
    Look(turned, "Blue", {0, 0, 0}, Color(0, 0, 1, 1));
    // Left as they are: not still, see-through, another shader, casting a shadow, posed by an Animator
    // above, switched off.
    Look(level, "Moving", {}, Color::white(), "Plain", false);
    Look(level, "Glass", {}, Color(1, 1, 1, 0.5f));
    Look(level, "Fill", {}, Color::white(), "NoodleFill");
    Look(level, "Shadowed", {}, Color::white())->SetCastsBlobShadow(true);
    GameObject* posed = GameObject::Create("Posed", level->transform());
    // The Animator is on the parent and the look is its child, so the search for one has to go up
    // the hierarchy.
    posed->AddComponent<Animator>();
    Look(posed, "Animated", {}, Color::white());
    Look(level, "Off", {}, Color::white())->gameObject()->SetActive(false);
    GameObject* into = GameObject::Create("StillLooks", level->transform());

    // Of the eight looks, Red and Blue qualify; with 3 vertices each they give the 6 below.
    EXPECT_EQ(BakeStillMeshes(*level, *into), 2);

    const auto& mesh = into->GetComponent<MeshFilter>()->sharedMesh();
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->vertexCount(), 6);
    ASSERT_EQ(mesh->colors.size(), 6u);
    EXPECT_EQ(mesh->subMeshCount(), 1);
    // Red's corner at (1, 0, 1) in the level; Blue's far corner, turned a quarter and doubled, at (2, 0, 0).
    EXPECT_EQ(mesh->vertices[1], Vector3(1, 0, 1));
    EXPECT_EQ(mesh->colors[0], Color(1, 0, 0, 1));
    // Blue's vertices start at 3, so 4 is its corner (0, 0, 1): doubled to (0, 0, 2), then turned
    // a quarter about y to (2, 0, 0). The tolerance allows for rounding in the rotation.
    EXPECT_NEAR(mesh->vertices[4].x, 2.0f, 1e-5f);
    EXPECT_NEAR(mesh->vertices[4].z, 0.0f, 1e-5f);
    EXPECT_NEAR(mesh->normals[4].y, 1.0f, 1e-5f);
    EXPECT_EQ(mesh->colors[3], Color(0, 0, 1, 1));
    EXPECT_EQ(into->GetComponent<MeshRenderer>()->sharedMaterial()->shader(), "Plain");

    // The object has to stay, since other code may still find it or hang children on it.
    EXPECT_EQ(level->transform()->Find("Red")->gameObject()->GetComponent<MeshRenderer>(), nullptr)
        << "a baked look keeps its object, not its renderer";
    for (const char* kept : {"Moving", "Glass", "Fill", "Shadowed", "Posed/Animated", "Off"})
        EXPECT_NE(level->transform()->Find(kept)->gameObject()->GetComponent<MeshRenderer>(), nullptr)
            << kept;
}

TEST_F(StaticBatchTest, ALookBakedInPartKeepsItsSlotsAndDrawsOnlyWhatWasNotBaked) {
    GameObject* level = GameObject::Create("Level");
    auto two = std::make_shared<Mesh>();
    two->Append(*Triangle(), Matrix4x4::identity());
    // The second triangle is lifted to y = 1 and starts a submesh of its own, so its vertices can
    // be told from those of the first.
    two->Append(*Triangle(), Matrix4x4::TRS({0, 1, 0}, Quaternion::identity(), Vector3::one()),
                Color::white(), true);
    auto fill = std::make_shared<Material>("NoodleFill");
    auto collar = std::make_shared<Material>("Plain");
    collar->SetColor(Color(0, 1, 0, 1));
    std::vector<MeshRenderer*> tubes;
    // Both objects have the same name, so the renderers are kept by pointer instead of being
    // looked up. Slot 0 has a shader that is not baked and slot 1 a plain one that is.
    for (float x : {0.0f, 5.0f}) {
        MeshRenderer* tube = Look(level, "Tube", {x, 0, 0}, Color::white());
        tube->gameObject()->GetComponent<MeshFilter>()->SetSharedMesh(two);
        tube->SetSharedMaterials({fill, collar});
        tubes.push_back(tube);
    }
    MeshRenderer* tube = tubes[0];
    GameObject* into = GameObject::Create("StillLooks", level->transform());

    // One collar from each tube is baked, which makes two triangles and 6 vertices; the fills stay
    // behind.
    EXPECT_EQ(BakeStillMeshes(*level, *into), 2);

    const auto& baked = into->GetComponent<MeshFilter>()->sharedMesh();
    ASSERT_EQ(baked->vertexCount(), 6);
    EXPECT_EQ(baked->vertices[0], Vector3(0, 1, 0)) << "the second submesh";
    EXPECT_EQ(baked->colors[0], Color(0, 1, 0, 1));
    ASSERT_EQ(tube->gameObject()->GetComponent<MeshRenderer>(), tube);
    EXPECT_EQ(tube->sharedMaterials().size(), 2u);
    const auto& own = tube->gameObject()->GetComponent<MeshFilter>()->sharedMesh();
    EXPECT_NE(own, two) << "a copy: the shared mesh stays whole for its other users";
    EXPECT_EQ(tubes[1]->gameObject()->GetComponent<MeshFilter>()->sharedMesh(), own)
        << "one copy for the looks that baked the same slots of one mesh, so they still draw instanced";
    // The baked submesh is emptied, not removed. Taking it out would shift the slot numbers and
    // part the remaining submeshes from their materials.
    EXPECT_EQ(own->GetSubMesh(0).indexCount, 3u);
    EXPECT_EQ(own->GetSubMesh(1).indexCount, 0u);
    EXPECT_EQ(two->GetSubMesh(1).indexCount, 3u);
}

// With nothing to bake the result is 0 and the target gets no renderer, so no empty mesh is drawn.
TEST_F(StaticBatchTest, NothingStillLeavesTheTargetWithoutARenderer) {
    GameObject* level = GameObject::Create("Level");
    Look(level, "Moving", {}, Color::white(), "Plain", false);
    GameObject* into = GameObject::Create("StillLooks", level->transform());
    EXPECT_EQ(BakeStillMeshes(*level, *into), 0);
    EXPECT_EQ(into->GetComponent<MeshRenderer>(), nullptr);
}

}  // namespace
