/*
 * Checks who owns the materials and meshes a renderer draws with. Reading through sharedMaterial
 * or sharedMesh hands out the assigned object, while material, materials and mesh first replace it
 * by a private copy, so a change through them stays with that one renderer. A copy is made once
 * and then kept until something else is assigned. The last test checks that bounds are worked out
 * from the current mesh and transform.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestWorld.h"

using namespace engine;

class RendererTest : public testing_support::WorldTest {};

TEST_F(RendererTest, MaterialClonesTheSharedOneOnceAndLeavesItAlone) {
    auto shared = std::make_shared<Material>("NoodleFill");
    shared->SetFloat("_Rope_Pos", 0.25f);
    auto* a = world().CreateGameObject("A")->AddComponent<MeshRenderer>();
    auto* b = world().CreateGameObject("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The first call makes the copy and puts it in the slot, so from here on sharedMaterial
    // returns the copy as well. B still holds the original, which keeps its 0.25.
    auto own = a->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->material(), own) << "the same instance on later calls";
    EXPECT_EQ(a->sharedMaterial(), own) << "the instance now sits in the slot";
    EXPECT_EQ(own->shader(), "NoodleFill");
    own->SetFloat("_Rope_Pos", 1.0f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Rope_Pos"), 0.25f);
    EXPECT_EQ(b->sharedMaterial(), shared);

    // Assigning the instance back (as the fill tweens do) keeps it: no further clone.
    a->SetMaterial(own);
    EXPECT_EQ(a->material(), own);
    // A new shared material is cloned again on the next call.
    a->SetSharedMaterial(shared);
    // The earlier copy is not reused: assigning the original again drops it from the slot.
    EXPECT_NE(a->material(), shared);
}

// SetMaterial accepts a material the renderer did not clone itself, so being assigned this way
// does not make it the renderer's own. IsOwnInstance tells the two apart, and the copy is made
// when the material is next asked for.
TEST_F(RendererTest, AnAssetAssignedAsTheMaterialIsStillClonedBeforeItChanges) {
    // Two gates take the same red asset as their material; fading one must leave the other alone.
    auto red = std::make_shared<Material>("Plain");
    red->SetColor(Color::red());
    auto* first = world().CreateGameObject("Gate1")->AddComponent<MeshRenderer>();
    auto* second = world().CreateGameObject("Gate2")->AddComponent<MeshRenderer>();
    first->SetMaterial(red);
    second->SetMaterial(red);
    // Asking for the materials clones them, so the alpha of 0 lands on the first gate's copy while
    // the asset and the second gate stay at 1.
    for (auto& m : first->materials()) m->SetColor(m->color().WithAlpha(0.0f));
    EXPECT_FLOAT_EQ(red->color().a, 1.0f);
    EXPECT_FLOAT_EQ(second->material()->color().a, 1.0f);
    EXPECT_FLOAT_EQ(first->material()->color().a, 0.0f);
    EXPECT_FALSE(first->IsOwnInstance(red));
    EXPECT_FALSE(second->IsOwnInstance(first->material())) << "one renderer's instance is not another's";
}

TEST_F(RendererTest, MaterialsClonesEverySlotAndAnEmptyRendererGetsAPlainOne) {
    auto frame = std::make_shared<Material>("Plain");
    auto belt = std::make_shared<Material>("Belt");
    auto* r = world().CreateGameObject("Lane")->AddComponent<MeshRenderer>();
    r->SetSharedMaterials({frame, belt});
    auto own = r->materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], frame);
    EXPECT_NE(own[1], belt);
    EXPECT_EQ(own[1]->shader(), "Belt");
    // Compares the pointers in both lists: a second call makes no new clones.
    EXPECT_EQ(r->materials(), own);

    auto* empty = world().CreateGameObject("Empty")->AddComponent<MeshRenderer>();
    EXPECT_EQ(empty->sharedMaterial(), nullptr);
    // The order matters here: materials leaves an empty renderer empty, while material creates a
    // Plain one and fills the first slot, which raises the count to 1.
    EXPECT_TRUE(empty->materials().empty());
    auto m = empty->material();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->shader(), "Plain");
    EXPECT_EQ(empty->materialCount(), 1);
}

TEST_F(RendererTest, MeshFilterCopiesOnlyWhenAskedForItsOwnMesh) {
    auto* f = world().CreateGameObject("F")->AddComponent<MeshFilter>();
    EXPECT_EQ(f->sharedMesh(), nullptr);
    auto cube = Mesh::Primitive(PrimitiveType::Cube);
    f->SetSharedMesh(cube);
    EXPECT_EQ(f->sharedMesh(), cube);
    // Asking for mesh makes a copy with the same vertices, so edits cannot reach the cube that
    // others share.
    auto own = f->mesh();
    EXPECT_NE(own, cube);
    EXPECT_EQ(own->vertexCount(), cube->vertexCount());
    EXPECT_EQ(f->mesh(), own);
    auto* skinned = world().CreateGameObject("Hand")->AddComponent<SkinnedMeshRenderer>();
    skinned->SetSharedMesh(Mesh::Named("Gun"));
    EXPECT_EQ(skinned->sharedMesh(), Mesh::Named("Gun"));
}

TEST_F(RendererTest, BoundsFollowTheDrawnMeshAndTheTransform) {
    GameObject* go = world().CreateGameObject("Crate");
    go->transform()->SetPosition({10, 0, 0});
    go->transform()->SetLocalScale({2, 4, 2});
    go->transform()->SetEulerAngles({0, 90, 0});
    auto* r = go->AddComponent<MeshRenderer>();
    // Without a mesh the bounds shrink to a point at the object's position.
    EXPECT_TRUE(Approximately(r->bounds().size(), Vector3::zero())) << "no mesh yet";
    EXPECT_TRUE(Approximately(r->bounds().center, {10, 0, 0}));
    go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Primitive(PrimitiveType::Cube));
    EXPECT_TRUE(Approximately(r->bounds().center, {10, 0, 0}, 1e-4f));
    // The unit cube takes on the scale as its size. The x and z scales are equal, so the quarter
    // turn about y leaves the box as it was.
    EXPECT_TRUE(Approximately(r->bounds().size(), {2, 4, 2}, 1e-4f));

    auto* hand = world().CreateGameObject("Hand")->AddComponent<SkinnedMeshRenderer>();
    // A skinned renderer holds its mesh itself and needs no MeshFilter for its bounds.
    hand->SetSharedMesh(Mesh::Named("NoodleStrand"));
    EXPECT_NEAR(hand->bounds().max().y, 1.0f, 1e-4f);
}
