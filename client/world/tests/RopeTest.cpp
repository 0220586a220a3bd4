/*
 * Checks the tube mesh a rope builds between two points: its axes, vertices, triangles and texture
 * coordinates, and the cases that build nothing. The fixture swaps the world's texture loader for
 * one that records the path asked for and hands out the test's own texture. A test that wants a
 * texture sets it before calling SetRope, then reads the mesh through Shape and Data.
 */
#include "client/world/QdRope.h"

#include <gtest/gtest.h>

#include "client/world/WorldSeams.h"
#include "engine/scene/NiTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"

namespace {

// A texture of a size and nothing else.
class SizedTexture : public NiTexture {
 public:
  SizedTexture(uint32_t width, uint32_t height) : m_uiWidth(width), m_uiHeight(height) {}
  uint32_t GetWidth() const override { return m_uiWidth; }
  uint32_t GetHeight() const override { return m_uiHeight; }

 private:
  uint32_t m_uiWidth;
  uint32_t m_uiHeight;
};

class RopeTest : public ::testing::Test {
 protected:
  RopeTest() : m_kSaved(WorldSeams::Get()) {
    // The lambda reads the member at each call, so a texture set later in the test still counts,
    // and null stands for a failed load. It captures this, so the destructor has to put the saved
    // seams back.
    WorldSeams::Get().texture = [this](const std::string& path) -> NiPointer<NiTexture> {
      requested.push_back(path);
      return texture;
    };
    rope = new QdRope;
  }
  ~RopeTest() override { WorldSeams::Get() = m_kSaved; }

  NiTriShape* Shape() const { return NiDynamicCast<NiTriShape>(rope->GetAt(0)); }
  // Dereferences Shape unchecked, so call it only once a rope has been built.
  NiTriShapeData* Data() const { return static_cast<NiTriShapeData*>(Shape()->GetModelData()); }

  NiPointer<NiTexture> texture;
  std::vector<std::string> requested;
  NiPointer<QdRope> rope;

 private:
  WorldSeams m_kSaved;
};

void ExpectPointNear(const NiPoint3& actual, const NiPoint3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST_F(RopeTest, ATenSidedTubeAlongTheX) {
  rope->SetRope(NiPoint3(0, 0, 0), NiPoint3(10, 0, 0), 1.0f);
  EXPECT_EQ(rope->GetDirection(), NiPoint3(1, 0, 0));
  ExpectPointNear(rope->GetSideAxis(), NiPoint3(0, -1, 0));
  ExpectPointNear(rope->GetUpAxis(), NiPoint3(0, 0, 1));
  ASSERT_NE(Shape(), nullptr);
  NiTriShapeData* data = Data();
  ASSERT_EQ(data->GetVertexCount(), 20);
  ExpectPointNear(data->GetVertices()[0], NiPoint3(0, 0, 1));
  ExpectPointNear(data->GetVertices()[10], NiPoint3(10, 0, 1));
  for (int k = 0; k < 10; ++k) {
    const NiPoint3 v = data->GetVertices()[k];
    EXPECT_NEAR(v.y * v.y + v.z * v.z, 1.0f, 1e-5f) << k;
  }
  // Two caps of 8 triangles and ten sides of 2 make 36 triangles, or 108 indices. The caps fill
  // the first 48, starting with one triangle of each end, wound opposite ways; the sides follow.
  ASSERT_EQ(data->GetTriListLength(), 108u);
  const uint16_t* indices = data->GetTriList();
  EXPECT_EQ((std::vector<uint16_t>(indices, indices + 6)), (std::vector<uint16_t>{2, 1, 0, 10, 11, 12}));
  EXPECT_EQ((std::vector<uint16_t>(indices + 48, indices + 54)), (std::vector<uint16_t>{1, 10, 0, 1, 11, 10}));
  EXPECT_EQ(data->GetTextureSets(), 0);  // no texture, no coordinates
  EXPECT_EQ(requested, std::vector<std::string>{"../Data/5_Effect/9_Tex/Rope_01.dds"});
}

TEST_F(RopeTest, TheTextureRepeatsAlongTheRope) {
  texture = new SizedTexture(256, 128);
  // The length is 8 pi and the circumference 2 pi. A picture twice as wide as high covers 4 pi of
  // length per repeat, so u at the far ring is 8 / 4 = 2.
  rope->SetRope(NiPoint3(0, 0, 0), NiPoint3(25.132736f, 0, 0), 1.0f, "rope_02.dds");
  NiTriShapeData* data = Data();
  ASSERT_EQ(data->GetTextureSets(), 1);
  EXPECT_EQ(data->GetTextures()[0].x, 0.0f);
  EXPECT_NEAR(data->GetTextures()[10].x, 2.0f, 1e-5f);
  EXPECT_NEAR(data->GetTextures()[19].y, 1.0f, 1e-6f);
  auto* texturing = static_cast<NiTexturingProperty*>(Shape()->FindProperty(NiProperty::TEXTURING));
  ASSERT_NE(texturing, nullptr);
  EXPECT_EQ(texturing->GetApplyMode(), NiTexturingProperty::APPLY_MODULATE);
  EXPECT_EQ(requested, std::vector<std::string>{"rope_02.dds"});
}

TEST_F(RopeTest, ATextureWithoutHeightGivesNoCoordinates) {
  texture = new SizedTexture(256, 0);
  rope->SetRope(NiPoint3(0, 0, 0), NiPoint3(10, 0, 0), 1.0f);
  EXPECT_EQ(Data()->GetTextureSets(), 0);
}

TEST_F(RopeTest, DegenerateRopesAndRepeatedValuesBuildNothing) {
  // Along z, of no length or of no radius: each is turned away before a texture is asked for.
  rope->SetRope(NiPoint3(0, 0, 0), NiPoint3(0, 0, 5), 1.0f);
  EXPECT_EQ(rope->GetArrayCount(), 0);
  rope->SetRope(NiPoint3(1, 1, 1), NiPoint3(1, 1, 1), 1.0f);
  rope->SetRope(NiPoint3(0, 0, 0), NiPoint3(5, 0, 0), 0.0f);
  EXPECT_EQ(rope->GetArrayCount(), 0);
  EXPECT_TRUE(requested.empty());

  rope->SetRope(NiPoint3(0, 0, 0), NiPoint3(5, 0, 0), 2.0f);
  NiTriShape* first = Shape();
  rope->SetRope(NiPoint3(0, 0, 0), NiPoint3(5, 0, 0), 2.0f);
  EXPECT_EQ(Shape(), first);
  EXPECT_EQ(requested.size(), 1u);
}

}  // namespace
