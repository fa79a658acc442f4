#include <gtest/gtest.h>

#include "engine/render/Material.h"

using namespace engine;

namespace {

// One id may carry a value of each kind; each getter reads only its own kind and falls back to the kind's
// default, while HasProperty sees any of them (the renderer picks its defaults from it).
TEST(MaterialTest, EachKindOfAnIdIsItsOwnValueWithItsOwnDefault) {
    Material m("Plain");
    const int id = Material::PropertyId("_MaterialTestShared");
    EXPECT_FALSE(m.HasProperty(id));
    EXPECT_EQ(m.GetFloat(id), 0.0f);
    EXPECT_EQ(m.GetColor(id), Color::white());

    m.SetFloat(id, 2.5f);
    EXPECT_TRUE(m.HasProperty(id));
    EXPECT_EQ(m.GetColor(id), Color::white()) << "a float is not a colour";
    EXPECT_EQ(m.GetVector(id).x, 0.0f);
    EXPECT_EQ(m.GetTextureOffset(id).x, 0.0f);

    m.SetColor(id, Color(0.1f, 0.2f, 0.3f, 0.4f));
    m.SetVector(id, {1, 2, 3, 4});
    m.SetTextureOffset(id, {5, 6});
    m.SetFloat(id, 7.0f);  // overwrites only the float
    EXPECT_EQ(m.GetFloat(id), 7.0f);
    EXPECT_EQ(m.GetColor(id), Color(0.1f, 0.2f, 0.3f, 0.4f));
    const Vector4 v = m.GetVector(id);
    EXPECT_EQ(v.x + v.y + v.z + v.w, 10.0f);
    EXPECT_EQ(m.GetTextureOffset(id).y, 6.0f);
    EXPECT_EQ(m.color(), Color::white()) << "a new material is white";
}

TEST(MaterialTest, ACloneTakesEveryPropertyAndThenGoesItsOwnWay) {
    Material m("Belt");
    m.SetName("belt");
    m.SetColor(Color::red());
    m.SetMainTextureOffset({0.0f, 0.5f});
    const auto clone = m.Clone();
    EXPECT_EQ(clone->shader(), "Belt");
    EXPECT_EQ(clone->name(), "belt");
    EXPECT_EQ(clone->color(), Color::red());
    EXPECT_EQ(clone->mainTextureOffset().y, 0.5f);

    // More properties than the clone had room made for, then changes on both sides.
    for (int i = 0; i < 20; ++i)
        clone->SetFloat(Material::PropertyId("_MaterialTest" + std::to_string(i)), static_cast<float>(i));
    clone->SetColor(Color::blue());
    m.SetMainTextureOffset({0.0f, 0.75f});
    EXPECT_EQ(clone->GetFloat(Material::PropertyId("_MaterialTest19")), 19.0f);
    EXPECT_FALSE(m.HasProperty(Material::PropertyId("_MaterialTest0")));
    EXPECT_EQ(m.color(), Color::red());
    EXPECT_EQ(clone->mainTextureOffset().y, 0.5f);
}

}  // namespace
