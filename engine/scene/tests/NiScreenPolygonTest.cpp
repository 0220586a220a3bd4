// Screen polygons and the screen-space camera that owns them.
#include <gtest/gtest.h>

#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiScreenPolygon.h"
#include "engine/scene/NiScreenSpaceCamera.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/StreamSteps.h"

namespace {

using scenetest::DebugLines;
using scenetest::PutF32;

const NiPoint3 g_akCorners[3] = {NiPoint3(0, 0, 0), NiPoint3(0.5f, 0, 0), NiPoint3(0, 0.5f, 0)};
const NiPoint2 g_akUVs[3] = {NiPoint2(0, 0), NiPoint2(1, 0), NiPoint2(0, 1)};

// Each call makes a new polygon with its own arrays, so comparing two results tests values and not
// identity. Pass nullptr to leave the coordinates out; the default gives them, without colours.
NiPointer<NiScreenPolygon> ScreenTriangle(const NiPoint2* pkUVs = g_akUVs, const NiColorA* pkColors = nullptr) {
  return new NiScreenPolygon(3, g_akCorners, pkUVs, pkColors);
}

// The polygon block from the vertices on: three corners, the coordinates
// when given, no colours, twelve null property links. Presence flags are
// bytes from 4.1.0.0 on and four bytes before.
vtest::Bytes PolygonBlock(uint32_t uiVersion, bool bWithUVs) {
  vtest::Bytes kBytes = scenetest::BaseFields(uiVersion);
  auto kPresence = [&](bool bPresent) {
    if (uiVersion >= 0x04010000) kBytes.push_back(bPresent ? 1 : 0);
    else vtest::PutU32(kBytes, bPresent ? 1 : 0);
  };
  vtest::PutU16(kBytes, 3);
  for (float f : {0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f}) PutF32(kBytes, f);
  kPresence(bWithUVs);
  if (bWithUVs) {
    for (float f : {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f}) PutF32(kBytes, f);
  }
  kPresence(false);
  // The count comes first, then the links; 0xFFFFFFFF stands for no object. The damaged-links test
  // cuts off exactly these 13 values of four bytes, so it must change with them.
  vtest::PutU32(kBytes, 12);
  for (int i = 0; i < 12; ++i) vtest::PutU32(kBytes, 0xFFFFFFFF);
  return kBytes;
}

TEST(NiScreenPolygon, CopiesWhatItIsGivenAndStartsWithTheDefaultProperties) {
  NiColorA akColors[3] = {NiColorA(1, 0, 0, 1), NiColorA(0, 1, 0, 1), NiColorA(0, 0, 1, 1)};
  NiPointer<NiScreenPolygon> spPolygon = ScreenTriangle(nullptr, akColors);
  // Changing the caller's array after construction shows that the polygon took a copy: its first
  // colour must still be red.
  akColors[0] = NiColorA(0, 0, 0, 0);
  ASSERT_EQ(spPolygon->GetVertexCount(), 3u);
  EXPECT_EQ(spPolygon->GetVertices()[2], NiPoint3(0, 0.5f, 0));
  EXPECT_EQ(spPolygon->GetTextures(), nullptr);
  EXPECT_EQ(spPolygon->GetColors()[0], NiColorA(1, 0, 0, 1));
  // A slot that nobody set holds the default property, not null.
  EXPECT_EQ(spPolygon->GetPropertyState()->GetProperty(NiProperty::ALPHA), NiProperty::GetDefault(NiProperty::ALPHA));
}

TEST(NiScreenPolygon, ClonesKeepTheVerticesAndGetTheirOwnPropertyState) {
  NiPointer<NiScreenPolygon> spPolygon = ScreenTriangle();
  NiPointer<NiAlphaProperty> spAlpha = new NiAlphaProperty;
  spPolygon->SetProperty(spAlpha);
  NiPointer<NiObject> spClone = spPolygon->Clone();
  auto* pkClone = NiDynamicCast<NiScreenPolygon>(static_cast<NiObject*>(spClone));
  ASSERT_NE(pkClone, nullptr);
  EXPECT_EQ(pkClone->GetVertexCount(), 3u);
  // Different addresses but equal content: the clone has its own arrays, so a change to one
  // polygon's vertices cannot reach the other.
  EXPECT_NE(pkClone->GetVertices(), spPolygon->GetVertices());
  EXPECT_TRUE(pkClone->IsEqual(spPolygon));
  EXPECT_NE(pkClone->GetPropertyState(), spPolygon->GetPropertyState());
  // The state is new but the property in it is shared, the very object set on the source.
  EXPECT_EQ(pkClone->GetPropertyState()->GetProperty(NiProperty::ALPHA), spAlpha);
  // Its state is its own: a new property there leaves the source alone.
  pkClone->SetProperty(new NiAlphaProperty);
  EXPECT_EQ(spPolygon->GetPropertyState()->GetProperty(NiProperty::ALPHA), spAlpha);
}

TEST(NiScreenPolygon, EqualityLooksAtArraysAndPropertyValues) {
  NiPointer<NiScreenPolygon> spPolygon = ScreenTriangle();
  EXPECT_TRUE(spPolygon->IsEqual(ScreenTriangle()));
  EXPECT_FALSE(spPolygon->IsEqual(ScreenTriangle(nullptr)));
  NiPoint3 akOther[3] = {g_akCorners[0], g_akCorners[1], NiPoint3(0, 0.25f, 0)};
  EXPECT_FALSE(spPolygon->IsEqual(NiPointer<NiScreenPolygon>(new NiScreenPolygon(3, akOther, g_akUVs, nullptr))));
  NiPointer<NiScreenPolygon> spBlended = ScreenTriangle();
  NiPointer<NiAlphaProperty> spAlpha = new NiAlphaProperty;
  spAlpha->SetAlphaBlending(true);
  spBlended->SetProperty(spAlpha);
  // The arrays match here; the blending flag of the alpha property alone makes the difference.
  EXPECT_FALSE(spPolygon->IsEqual(spBlended));

  std::vector<std::string> kLines = DebugLines(*spBlended);
  auto kHeader = std::find(kLines.begin(), kLines.end(), "--- NiScreenPolygon ---");
  ASSERT_NE(kHeader, kLines.end());
  EXPECT_EQ(*(kHeader + 1), "m_usVertices = 3");
  // rfind with position 0 tests for a prefix, so whatever is printed after the equals sign does
  // not matter.
  EXPECT_EQ((kHeader + 2)->rfind("m_pkVertex = ", 0), 0u);
  // The property lines begin five after the header and run to the end, one for each of the twelve
  // slots, with the alpha property first.
  EXPECT_EQ((kHeader + 5)->rfind("NiAlphaProperty = ", 0), 0u);
  EXPECT_EQ(kLines.end() - (kHeader + 5), 12);
}

TEST(NiScreenPolygonStream, ReadsAndWritesTheBlock) {
  vtest::Bytes kBlock = PolygonBlock(scenetest::CURRENT, true);
  NiPointer<NiScreenPolygon> spPolygon = new NiScreenPolygon;
  bool bFailed = true;
  EXPECT_EQ(scenetest::LoadSteps(*spPolygon, scenetest::CURRENT, kBlock, &bFailed), kBlock.size());
  EXPECT_FALSE(bFailed);
  EXPECT_TRUE(spPolygon->IsEqual(ScreenTriangle()));
  EXPECT_EQ(spPolygon->GetColors(), nullptr);
  EXPECT_EQ(scenetest::SaveStep(*spPolygon), kBlock);

  // Files before 4.1.0.0 give the presence flags four bytes.
  vtest::Bytes kOld = PolygonBlock(0x04000002, false);
  NiPointer<NiScreenPolygon> spOld = new NiScreenPolygon;
  EXPECT_EQ(scenetest::LoadSteps(*spOld, 0x04000002, kOld, &bFailed), kOld.size());
  EXPECT_FALSE(bFailed);
  EXPECT_TRUE(spOld->IsEqual(ScreenTriangle(nullptr)));
}

TEST(NiScreenPolygonStream, PropertiesGoIntoTheirSlotsThroughAFile) {
  NiPointer<NiScreenPolygon> spPolygon = ScreenTriangle();
  NiPointer<NiAlphaProperty> spAlpha = new NiAlphaProperty;
  spAlpha->SetAlphaBlending(true);
  spPolygon->SetProperty(spAlpha);
  NiPointer<NiObject> spLoaded = scenetest::RoundTrip(spPolygon);
  auto* pkLoaded = NiDynamicCast<NiScreenPolygon>(static_cast<NiObject*>(spLoaded));
  ASSERT_NE(pkLoaded, nullptr);
  EXPECT_TRUE(pkLoaded->IsEqual(spPolygon));
  auto* pkAlpha = NiDynamicCast<NiAlphaProperty>(pkLoaded->GetPropertyState()->GetProperty(NiProperty::ALPHA));
  ASSERT_NE(pkAlpha, nullptr);
  // The loaded property is a new object with the same setting, so the checks require another
  // address and compare the value.
  EXPECT_NE(pkAlpha, spAlpha);
  EXPECT_TRUE(pkAlpha->GetAlphaBlending());
}

TEST(NiScreenPolygonStream, DamagedCountsFailTheLoad) {
  vtest::Bytes kTooMany = PolygonBlock(scenetest::CURRENT, true);
  // Byte 0 is the low byte of the vertex count only while BaseFields writes nothing ahead of it
  // for this version. The positions of 255 vertices alone need 255 x 12 = 3060 bytes, where the
  // count and all fields after it take 116.
  kTooMany[0] = 0xFF;  // 255 vertices in a block of three
  NiPointer<NiScreenPolygon> spPolygon = new NiScreenPolygon;
  bool bFailed = false;
  scenetest::LoadSteps(*spPolygon, scenetest::CURRENT, kTooMany, &bFailed);
  EXPECT_TRUE(bFailed);

  vtest::Bytes kLinks = PolygonBlock(scenetest::CURRENT, true);
  // Drops the link count and the twelve links, 13 x 4 = 52 bytes, so that a new count can end the
  // block. At four bytes a link, 0x10000000 links would need 1 GiB.
  kLinks.resize(kLinks.size() - 13 * 4);
  vtest::PutU32(kLinks, 0x10000000);  // far more links than bytes
  // Reset, because the load above left it true and the next check would pass without a failure.
  bFailed = false;
  scenetest::LoadSteps(*spPolygon, scenetest::CURRENT, kLinks, &bFailed);
  EXPECT_TRUE(bFailed);
}

// ---------------------------------------------------------------------------
// Screen-space camera

// The camera block of a default screen-space camera in the current version.
vtest::Bytes CameraBlock() {
  vtest::Bytes kBytes = scenetest::AVObjectFields(scenetest::CURRENT);
  vtest::PutU16(kBytes, 0);
  for (float f : {-0.5f, 0.5f, 0.5f, -0.5f, 1.0f, 2.0f}) PutF32(kBytes, f);
  kBytes.push_back(1);  // orthographic
  for (float f : {0.0f, 1.0f, 1.0f, 0.0f, 1.0f}) PutF32(kBytes, f);
  vtest::PutU32(kBytes, 0xFFFFFFFF);
  vtest::PutU32(kBytes, 0);
  vtest::PutU32(kBytes, 0);
  return kBytes;
}

TEST(NiScreenSpaceCamera, IsOrthographicWithEmptyLists) {
  NiPointer<NiScreenSpaceCamera> spCamera = new NiScreenSpaceCamera;
  EXPECT_TRUE(spCamera->GetViewFrustum().m_bOrtho);
  EXPECT_EQ(spCamera->GetLocalTransform(), spCamera->GetWorldTransform());
  EXPECT_EQ(spCamera->GetScreenPolygons().GetSize(), 0u);
  EXPECT_EQ(spCamera->GetScreenPolygons().GetAllocatedSize(), 5u);
  EXPECT_EQ(spCamera->GetScreenTextures().GetGrowBy(), 5u);
  // The view follows the orthographic frustum: a point straight ahead lands
  // in the middle of the viewport.
  float fX = 0.0f;
  float fY = 0.0f;
  // The point lies on the x axis at 1.5, between the 1.0 and 2.0 that end the frustum floats in
  // CameraBlock. The frustum spans -0.5 to 0.5 both ways, so its centre maps to 0.5 in both
  // directions.
  EXPECT_TRUE(spCamera->ProjectWorldPoint(NiPoint3(1.5f, 0, 0), fX, fY));
  EXPECT_EQ(fX, 0.5f);
  EXPECT_EQ(fY, 0.5f);
  EXPECT_EQ(DebugLines(*spCamera).back(), "--- NiScreenSpaceCamera ---");
}

TEST(NiScreenSpaceCamera, ClonesCloneEveryPolygonAndTexture) {
  NiPointer<NiScreenSpaceCamera> spCamera = new NiScreenSpaceCamera;
  spCamera->GetScreenPolygons().SetAtGrow(0, ScreenTriangle());
  // Writing index 2 right after index 0 leaves slot 1 null and makes the size 3. The clone must
  // keep that gap, so the copying has to cope with a null entry.
  spCamera->GetScreenPolygons().SetAtGrow(2, ScreenTriangle(nullptr));
  // 3 differs from the default of 5, so finding it in the clone proves it was copied.
  spCamera->GetScreenTextures().SetGrowBy(3);
  NiPointer<NiScreenTexture> spTexture = new NiScreenTexture;
  spTexture->AddScreenRect(1, 2, 3, 4, 5, 6, NiColorA(1, 1, 1, 1));
  spCamera->GetScreenTextures().SetAtGrow(0, spTexture);

  NiPointer<NiObject> spClone = spCamera->Clone();
  auto* pkClone = NiDynamicCast<NiScreenSpaceCamera>(static_cast<NiObject*>(spClone));
  ASSERT_NE(pkClone, nullptr);
  const NiScreenSpaceCamera::PolygonArray& kPolygons = pkClone->GetScreenPolygons();
  ASSERT_EQ(kPolygons.GetSize(), 3u);
  EXPECT_EQ(kPolygons.GetAllocatedSize(), 5u);
  EXPECT_EQ(kPolygons.GetAt(1), nullptr);
  for (uint32_t i : {0u, 2u}) {
    ASSERT_NE(kPolygons.GetAt(i), nullptr);
    EXPECT_NE(kPolygons.GetAt(i), spCamera->GetScreenPolygons().GetAt(i));
    EXPECT_TRUE(kPolygons.GetAt(i)->IsEqual(spCamera->GetScreenPolygons().GetAt(i)));
  }
  const NiScreenSpaceCamera::TextureArray& kTextures = pkClone->GetScreenTextures();
  EXPECT_EQ(kTextures.GetGrowBy(), 3u);
  ASSERT_EQ(kTextures.GetSize(), 1u);
  EXPECT_NE(kTextures.GetAt(0), spTexture);
  EXPECT_EQ(kTextures.GetAt(0)->GetNumScreenRects(), 1u);
  EXPECT_TRUE(pkClone->IsEqual(spCamera));
}

TEST(NiScreenSpaceCameraStream, CarriesOnlyTheCameraBlock) {
  vtest::Bytes kBlock = CameraBlock();
  NiPointer<NiScreenSpaceCamera> spCamera = new NiScreenSpaceCamera;
  // A polygon put in beforehand shows that loading empties the list, since the block has no
  // polygons to replace it with.
  spCamera->GetScreenPolygons().SetAtGrow(0, ScreenTriangle());
  bool bFailed = true;
  EXPECT_EQ(scenetest::LoadSteps(*spCamera, scenetest::CURRENT, kBlock, &bFailed), kBlock.size());
  EXPECT_FALSE(bFailed);
  EXPECT_EQ(spCamera->GetScreenPolygons().GetSize(), 0u);
  EXPECT_EQ(scenetest::SaveStep(*spCamera), kBlock);

  spCamera->GetScreenPolygons().SetAtGrow(0, ScreenTriangle());
  NiPointer<NiObject> spLoaded = scenetest::RoundTrip(spCamera);
  auto* pkLoaded = NiDynamicCast<NiScreenSpaceCamera>(static_cast<NiObject*>(spLoaded));
  ASSERT_NE(pkLoaded, nullptr);
  // These are equal although only the source holds a polygon: comparing cameras does not take the
  // polygon list into account.
  EXPECT_TRUE(pkLoaded->IsEqual(spCamera));
  EXPECT_EQ(pkLoaded->GetScreenPolygons().GetSize(), 0u);

  // Cuts off the last 32-bit value and half of the one before it. bFailed is still false from the
  // first load, so true can only come from this one.
  kBlock.resize(kBlock.size() - 6);
  scenetest::LoadSteps(*spCamera, scenetest::CURRENT, kBlock, &bFailed);
  EXPECT_TRUE(bFailed);
}

}  // namespace
