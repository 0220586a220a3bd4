// Screen elements: polygons addressed by handles in growing arrays, their
// per-vertex access and their stream block.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/NiScreenElements.h"
#include "engine/scene/NiScreenElementsData.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/StreamSteps.h"
#include "engine/scene/tests/StreamTestSupport.h"

namespace {

using Data = NiScreenElementsData;

// Room for 8 polygons, 16 vertices and 8 triangles, growing by 4 each.
NiPointer<Data> MakeData(uint16_t usSets = 1, bool bNormals = true, bool bColors = true) {
  return new Data(bNormals, bColors, usSets, 8, 4, 16, 4, 8, 4);
}

std::vector<uint16_t> ElementIndices(const Data& kData) {
  return std::vector<uint16_t>(kData.GetTriList(), kData.GetTriList() + kData.GetTriListLength());
}

std::vector<uint16_t> PolygonIndices(const Data& kData, int32_t iPolygon) {
  const uint16_t* pusFirst = kData.GetIndices(iPolygon);
  return std::vector<uint16_t>(pusFirst, pusFirst + 3u * kData.GetNumTriangles(iPolygon));
}

// The vertex of the data where the polygon's vertices begin.
uint32_t FirstVertex(const Data& kData, int32_t iPolygon) {
  return static_cast<uint32_t>(kData.GetVertices(iPolygon) - kData.GetVertices());
}

TEST(NiScreenElementsData, AQuadIsAFanOfTwoTriangles) {
  NiPointer<Data> spData = MakeData();
  EXPECT_EQ(spData->Insert(2), Data::INVALID_POLYGON);
  EXPECT_EQ(spData->Insert(3, 1, nullptr), Data::INVALID_POLYGON);
  spData->ClearChanges();
  int32_t iQuad = spData->Insert(4);
  EXPECT_EQ(iQuad, 0);
  EXPECT_EQ(spData->GetVertexCount(), 4u);
  EXPECT_EQ(spData->GetActiveVertexCount(), 4u);
  EXPECT_EQ(spData->GetTriangleCount(), 2u);
  EXPECT_EQ(spData->GetActiveTriangleCount(), 2u);
  EXPECT_EQ(ElementIndices(*spData), (std::vector<uint16_t>{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(spData->GetNumVertices(iQuad), 4u);
  EXPECT_EQ(spData->GetNumTriangles(iQuad), 2u);
  EXPECT_EQ(spData->GetDirtyFlags(), NiGeometryData::VERTEX_MASK);
  EXPECT_EQ(spData->GetNumVertices(5), 0u);
  EXPECT_EQ(spData->GetNumTriangles(-1), 0u);
}

TEST(NiScreenElementsData, GivenTrianglesIndexThePolygonsOwnVertices) {
  NiPointer<Data> spData = MakeData();
  spData->Insert(3);
  const uint16_t ausTriangles[] = {0, 1, 3, 1, 2, 3};
  int32_t iPolygon = spData->Insert(4, 2, ausTriangles);
  EXPECT_EQ(PolygonIndices(*spData, iPolygon), (std::vector<uint16_t>{3, 4, 6, 4, 5, 6}));
  // An index past the polygon's vertices would reach another polygon's.
  const uint16_t ausOutside[] = {0, 1, 4};
  EXPECT_EQ(spData->Insert(4, 1, ausOutside), Data::INVALID_POLYGON);
  EXPECT_EQ(spData->GetNumPolygons(), 2u);
}

TEST(NiScreenElementsData, HandlesSurviveTheRemovalOfOthers) {
  NiPointer<Data> spData = MakeData();
  int32_t iFirst = spData->Insert(4);
  int32_t iSecond = spData->Insert(4);
  EXPECT_EQ(iSecond, 1);
  EXPECT_EQ(FirstVertex(*spData, iSecond), 4u);
  EXPECT_EQ(spData->GetIndices(iSecond) - spData->GetTriList(), 6);
  EXPECT_EQ(PolygonIndices(*spData, iSecond), (std::vector<uint16_t>{4, 5, 6, 4, 6, 7}));
  ASSERT_TRUE(spData->SetRectangle(iSecond, 0.5f, 0.25f, 0.25f, 0.5f));
  ASSERT_TRUE(spData->SetColors(iSecond, NiColorA(1, 0, 0, 1)));
  ASSERT_TRUE(spData->SetTextures(iSecond, 0, 0.0f, 0.0f, 1.0f, 1.0f));

  spData->ClearChanges();
  EXPECT_TRUE(spData->Remove(iFirst));
  EXPECT_FALSE(spData->IsValid(iFirst));
  EXPECT_FALSE(spData->Remove(iFirst));
  ASSERT_TRUE(spData->IsValid(iSecond));
  EXPECT_EQ(FirstVertex(*spData, iSecond), 0u);
  EXPECT_EQ(spData->GetIndices(iSecond), spData->GetTriList());
  EXPECT_EQ(ElementIndices(*spData), (std::vector<uint16_t>{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(spData->GetVertexCount(), 4u);
  EXPECT_EQ(spData->GetTriangleCount(), 2u);
  EXPECT_EQ(spData->GetDirtyFlags(), NiGeometryData::DIRTY_MASK);
  EXPECT_TRUE(spData->BoundNeedsUpdate());
  // Its vertices came along.
  float fLeft, fTop, fWidth, fHeight;
  ASSERT_TRUE(spData->GetRectangle(iSecond, fLeft, fTop, fWidth, fHeight));
  EXPECT_EQ(std::vector<float>({fLeft, fTop, fWidth, fHeight}), std::vector<float>({0.5f, 0.25f, 0.25f, 0.5f}));
  NiColorA kColor;
  ASSERT_TRUE(spData->GetColor(iSecond, 3, kColor));
  EXPECT_EQ(kColor, NiColorA(1, 0, 0, 1));
  NiPoint2 kUV;
  ASSERT_TRUE(spData->GetTexture(iSecond, 2, 0, kUV));
  EXPECT_EQ(kUV, NiPoint2(1, 1));

  // The freed handle is the first free one for the next polygon.
  EXPECT_EQ(spData->Insert(3), iFirst);
}

TEST(NiScreenElementsData, RemovingTheFirstOfThreeMovesTheOthersDown) {
  NiPointer<Data> spData = MakeData();
  int32_t iTriangle = spData->Insert(3);
  int32_t iPentagon = spData->Insert(5);
  int32_t iQuad = spData->Insert(4);
  EXPECT_EQ(ElementIndices(*spData), (std::vector<uint16_t>{0, 1, 2, 3, 4, 5, 3, 5, 6, 3, 6, 7, 8, 9, 10, 8, 10, 11}));
  ASSERT_TRUE(spData->Remove(iTriangle));
  EXPECT_EQ(FirstVertex(*spData, iPentagon), 0u);
  EXPECT_EQ(FirstVertex(*spData, iQuad), 5u);
  EXPECT_EQ(ElementIndices(*spData), (std::vector<uint16_t>{0, 1, 2, 0, 2, 3, 0, 3, 4, 5, 6, 7, 5, 7, 8}));
  EXPECT_EQ(spData->GetIndices(iQuad) - spData->GetTriList(), 9);
  // Removing the last polygon only shortens the arrays.
  ASSERT_TRUE(spData->Remove(iQuad));
  EXPECT_EQ(spData->GetVertexCount(), 5u);
  EXPECT_EQ(ElementIndices(*spData), (std::vector<uint16_t>{0, 1, 2, 0, 2, 3, 0, 3, 4}));
  ASSERT_TRUE(spData->Remove(iPentagon));
  EXPECT_EQ(spData->GetVertexCount(), 0u);
  EXPECT_EQ(spData->GetTriListLength(), 0u);
}

TEST(NiScreenElementsData, RemoveAllFreesEveryHandle) {
  NiPointer<Data> spData = MakeData();
  std::vector<int32_t> kHandles = {spData->Insert(3), spData->Insert(4), spData->Insert(6)};
  spData->RemoveAll();
  for (int32_t iHandle : kHandles) EXPECT_FALSE(spData->IsValid(iHandle));
  EXPECT_EQ(spData->GetNumPolygons(), 0u);
  EXPECT_EQ(spData->GetVertexCount(), 0u);
  EXPECT_EQ(spData->GetTriangleCount(), 0u);
  EXPECT_EQ(spData->Insert(4), 0);
}

TEST(NiScreenElementsData, ArraysGrowInStepsAndKeepTheirContents) {
  // Room for one polygon of four vertices and two triangles; steps of 2
  // polygons, 4 vertices and 1 triangle.
  NiPointer<Data> spData = new Data(true, true, 1, 1, 2, 4, 4, 2, 1);
  int32_t iFirst = spData->Insert(4);
  ASSERT_TRUE(spData->SetRectangle(iFirst, 0.0f, 0.0f, 0.5f, 0.5f));
  ASSERT_TRUE(spData->SetColors(iFirst, NiColorA(0, 1, 0, 1)));
  ASSERT_TRUE(spData->SetTextures(iFirst, 0, 0.25f, 0.0f, 0.75f, 1.0f));
  ASSERT_TRUE(spData->SetNormal(iFirst, 1, NiPoint3(0, 1, 0)));
  int32_t iSecond = spData->Insert(4);
  EXPECT_EQ(iSecond, 1);
  EXPECT_EQ(spData->GetMaxPQuantity(), 3u);
  // 4 + 4 x (trunc(4 / 4 + 0.5) + 1) vertices; 6 + 3 x (trunc(6 / 3 + 0.5) + 1)
  // indices.
  EXPECT_EQ(spData->GetMaxVQuantity(), 12u);
  EXPECT_EQ(spData->GetMaxIQuantity(), 15u);
  float fLeft, fTop, fWidth, fHeight;
  ASSERT_TRUE(spData->GetRectangle(iFirst, fLeft, fTop, fWidth, fHeight));
  EXPECT_EQ(fWidth, 0.5f);
  NiColorA akColors[4];
  ASSERT_TRUE(spData->GetColors(iSecond, akColors));
  EXPECT_EQ(akColors[0], NiColorA(0, 0, 0, 0));
  ASSERT_TRUE(spData->GetColors(iFirst, akColors));
  EXPECT_EQ(akColors[3], NiColorA(0, 1, 0, 1));
  NiPoint3 akNormals[4];
  ASSERT_TRUE(spData->GetNormals(iFirst, akNormals[0], akNormals[1], akNormals[2], akNormals[3]));
  EXPECT_EQ(akNormals[1], NiPoint3(0, 1, 0));
  EXPECT_EQ(akNormals[0], NiPoint3(0, 0, -1));
  ASSERT_TRUE(spData->GetNormals(iSecond, akNormals));
  EXPECT_EQ(akNormals[3], NiPoint3(0, 0, -1));
  NiPoint2 akUVs[4];
  ASSERT_TRUE(spData->GetTextures(iFirst, 0, akUVs[0], akUVs[1], akUVs[2], akUVs[3]));
  EXPECT_EQ(akUVs[2], NiPoint2(0.75f, 1.0f));
  EXPECT_EQ(ElementIndices(*spData), (std::vector<uint16_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
  // Normals are the caller's: asking for computed ones changes nothing.
  spData->CalculateNormals();
  EXPECT_EQ(spData->GetNormals()[1], NiPoint3(0, 1, 0));
}

TEST(NiScreenElementsData, TotalsBeyondSixteenBitsAreRefused) {
  NiPointer<Data> spData = new Data(false, false, 0, 1, 1, 1, 1, 1, 1);
  const uint16_t ausOne[] = {0, 1, 2};
  ASSERT_EQ(spData->Insert(40000, 1, ausOne), 0);
  EXPECT_EQ(spData->Insert(30000, 1, ausOne), Data::INVALID_POLYGON);
  EXPECT_EQ(spData->GetVertexCount(), 40000u);
  EXPECT_EQ(spData->GetNumPolygons(), 1u);
  // A fan of 30000 vertices needs more than 65535 indices.
  EXPECT_EQ(spData->Insert(25000), Data::INVALID_POLYGON);
  EXPECT_EQ(spData->Insert(25000, 1, ausOne), 1);
  // 40001 + 1 x (trunc(24999 / 1 + 0.5) + 1)
  EXPECT_EQ(spData->GetMaxVQuantity(), 65001u);
}

TEST(NiScreenElementsData, EveryTextureSetKeepsItsCoordinates) {
  NiPointer<Data> spData = MakeData(2);
  int32_t iTriangle = spData->Insert(3);
  int32_t iQuad = spData->Insert(4);
  const NiPoint2 akSet1[3] = {NiPoint2(1, 1), NiPoint2(2, 2), NiPoint2(3, 3)};
  ASSERT_TRUE(spData->SetTextures(iTriangle, 1, akSet1));
  ASSERT_TRUE(spData->SetTextures(iQuad, 1, 0.0f, 0.0f, 0.5f, 0.5f));
  int32_t iLast = spData->Insert(3);
  ASSERT_TRUE(spData->SetTexture(iLast, 2, 1, NiPoint2(9, 9)));
  // Set 1 starts after the vertex count's worth of set 0, as the renderer
  // reads it.
  const NiPoint2* pkSet1 = spData->GetTextureSet(1);
  EXPECT_EQ(pkSet1, spData->GetTextures() + spData->GetVertexCount());
  EXPECT_EQ(pkSet1[1], NiPoint2(2, 2));
  EXPECT_EQ(pkSet1[4], NiPoint2(0, 0.5f));
  EXPECT_EQ(pkSet1[9], NiPoint2(9, 9));
  ASSERT_TRUE(spData->Remove(iTriangle));
  pkSet1 = spData->GetTextureSet(1);
  EXPECT_EQ(pkSet1[3], NiPoint2(0.5f, 0));
  EXPECT_EQ(pkSet1[6], NiPoint2(9, 9));
  NiPoint2 kUV;
  ASSERT_TRUE(spData->GetTexture(iQuad, 3, 1, kUV));
  EXPECT_EQ(kUV, NiPoint2(0.5f, 0));
  EXPECT_FALSE(spData->SetTextures(iQuad, 2, 0.0f, 0.0f, 1.0f, 1.0f));
  EXPECT_EQ(spData->GetTextures(iQuad, 2), nullptr);
}

TEST(NiScreenElementsData, AccessFailsSoftly) {
  NiPointer<Data> spData = MakeData(1, false, true);
  int32_t iTriangle = spData->Insert(3);
  NiPoint2 kPoint;
  NiColorA kColor;
  NiPoint3 kNormal;
  NiColorA akFour[4];
  EXPECT_FALSE(spData->SetRectangle(iTriangle, 0, 0, 1, 1));
  EXPECT_FALSE(spData->GetColors(iTriangle, akFour[0], akFour[1], akFour[2], akFour[3]));
  EXPECT_FALSE(spData->SetVertex(iTriangle, 3, kPoint));
  EXPECT_FALSE(spData->GetVertex(7, 0, kPoint));
  EXPECT_FALSE(spData->GetColor(-1, 0, kColor));
  EXPECT_FALSE(spData->SetNormals(iTriangle, NiPoint3(0, 0, 1)));  // no normals
  EXPECT_FALSE(spData->GetNormal(iTriangle, 0, kNormal));
  EXPECT_EQ(spData->GetNormals(iTriangle), nullptr);
  EXPECT_EQ(spData->GetVertices(3), nullptr);
  EXPECT_EQ(spData->GetIndices(3), nullptr);
  EXPECT_FALSE(spData->SetColors(iTriangle, static_cast<const NiColorA*>(nullptr)));
  EXPECT_FALSE(spData->Remove(-1));
  EXPECT_FALSE(spData->Remove(8));
}

TEST(NiScreenElementsData, EditsRaiseTheirChangeBitsAndTheBound) {
  NiPointer<Data> spData = MakeData();
  int32_t iQuad = spData->Insert(4);
  spData->UpdateBound();
  spData->ClearChanges();
  const NiPoint2 akCorners[4] = {NiPoint2(0, 0), NiPoint2(0, 1), NiPoint2(1, 1), NiPoint2(1, 0)};
  ASSERT_TRUE(spData->SetVertices(iQuad, akCorners));
  EXPECT_EQ(spData->GetDirtyFlags(), NiGeometryData::VERTEX_MASK);
  EXPECT_TRUE(spData->BoundNeedsUpdate());
  EXPECT_EQ(spData->GetVertices()[2], NiPoint3(1, 1, 0));
  ASSERT_TRUE(spData->SetNormals(iQuad, NiPoint3(0, 0, 1)));
  ASSERT_TRUE(spData->SetColor(iQuad, 0, NiColorA(1, 1, 1, 1)));
  ASSERT_TRUE(spData->SetTexture(iQuad, 0, 0, NiPoint2(1, 0)));
  EXPECT_EQ(spData->GetDirtyFlags(), 0x000Fu);

  spData->UpdateBound();
  EXPECT_FALSE(spData->BoundNeedsUpdate());
  EXPECT_EQ(spData->GetBound().m_kCenter, NiPoint3(0.5f, 0.5f, 0));

  EXPECT_FALSE(spData->ScaleVertices(0.0f, 2.0f));
  ASSERT_TRUE(spData->ScaleVertices(2.0f, 0.5f));
  NiPoint2 akScaled[4];
  ASSERT_TRUE(spData->GetVertices(iQuad, akScaled));
  EXPECT_EQ(akScaled[2], NiPoint2(2, 0.5f));
  EXPECT_TRUE(spData->BoundNeedsUpdate());
}

TEST(NiScreenElementsData, RectanglesRunDownTheLeftThenUpTheRight) {
  NiPointer<Data> spData = MakeData();
  int32_t iQuad = spData->Insert(4);
  ASSERT_TRUE(spData->SetRectangle(iQuad, 0.25f, 0.5f, 0.5f, 0.25f));
  NiPoint2 akCorners[4];
  ASSERT_TRUE(spData->GetVertices(iQuad, akCorners));
  EXPECT_EQ(akCorners[0], NiPoint2(0.25f, 0.5f));
  EXPECT_EQ(akCorners[1], NiPoint2(0.25f, 0.75f));
  EXPECT_EQ(akCorners[2], NiPoint2(0.75f, 0.75f));
  EXPECT_EQ(akCorners[3], NiPoint2(0.75f, 0.5f));
  ASSERT_TRUE(spData->SetTextures(iQuad, 0, 0.1f, 0.2f, 0.3f, 0.4f));
  NiPoint2 akUVs[4];
  ASSERT_TRUE(spData->GetTextures(iQuad, 0, akUVs));
  EXPECT_EQ(akUVs[1], NiPoint2(0.1f, 0.4f));
  EXPECT_EQ(akUVs[3], NiPoint2(0.3f, 0.2f));
}

TEST(NiScreenElements, IsATriangleShapeOverItsData) {
  NiPointer<Data> spData = MakeData();
  spData->Insert(4);
  NiPointer<NiScreenElements> spElements = new NiScreenElements(spData);
  EXPECT_EQ(spElements->GetModelData(), spData);
  NiPoint3 *pkA, *pkB, *pkC;
  EXPECT_TRUE(spElements->GetTriangle(1, pkA, pkB, pkC));
  EXPECT_EQ(pkC, spData->GetVertices() + 3);
  NiPointer<NiObject> spClone = spElements->Clone();
  auto* pkClone = NiDynamicCast<NiScreenElements>(static_cast<NiObject*>(spClone));
  ASSERT_NE(pkClone, nullptr);
  EXPECT_EQ(pkClone->GetModelData(), spData);
  EXPECT_EQ(scenetest::DebugLines(*spElements).back(), "--- NiScreenElements ---");
}

// ---------------------------------------------------------------------------
// Stream

// The block's own part after the triangle-list data: capacity 2 with one
// quad under handle 1 (the second record still holds the quad from before
// the triangle ahead of it was removed), then the steps and capacities.
vtest::Bytes OwnPart(uint16_t usPQuantity = 1, uint16_t usHandle1 = 0, uint16_t usVOffset = 0) {
  vtest::Bytes kBytes;
  vtest::PutU16(kBytes, 2);
  for (uint16_t us : {4, static_cast<int>(usVOffset), 2, 0}) vtest::PutU16(kBytes, us);
  for (uint16_t us : {4, 3, 2, 3}) vtest::PutU16(kBytes, us);
  vtest::PutU16(kBytes, 0xFFFF);
  vtest::PutU16(kBytes, usHandle1);
  for (uint16_t us : {3, static_cast<int>(usPQuantity), 8, 5, 9, 6}) vtest::PutU16(kBytes, us);
  return kBytes;
}

// Data whose stream state matches OwnPart: a quad under handle 1.
NiPointer<Data> QuadUnderHandleOne() {
  NiPointer<Data> spData = new Data(false, true, 1, 2, 3, 8, 5, 3, 2);
  spData->Insert(3);
  int32_t iQuad = spData->Insert(4);
  spData->Remove(0);
  EXPECT_EQ(iQuad, 1);
  spData->SetRectangle(iQuad, 0.0f, 0.0f, 1.0f, 1.0f);
  spData->SetColors(iQuad, NiColorA(1, 1, 1, 1));
  spData->UpdateBound();
  return spData;
}

vtest::Bytes BasePart(Data& kData) {
  return scenetest::Written([&](NiNIFStream& kStream) { kData.NiTriShapeData::SaveToStream(kStream); });
}

TEST(NiScreenElementsDataStream, TheCountsAndPolygonsFollowTheTriangleList) {
  NiPointer<Data> spData = QuadUnderHandleOne();
  ASSERT_EQ(spData->GetMaxPQuantity(), 2u);
  ASSERT_EQ(spData->GetMaxVQuantity(), 8u);
  vtest::Bytes kBlock = BasePart(*spData);
  scenetest::Append(kBlock, OwnPart());
  EXPECT_EQ(scenetest::SaveStep(*spData), kBlock);

  NiPointer<Data> spLoaded = new Data;
  bool bFailed = true;
  EXPECT_EQ(scenetest::LoadSteps(*spLoaded, scenetest::CURRENT, kBlock, &bFailed), kBlock.size());
  EXPECT_FALSE(bFailed);
  EXPECT_TRUE(spLoaded->IsEqual(spData));
  EXPECT_TRUE(spLoaded->IsValid(1));
  EXPECT_FALSE(spLoaded->IsValid(0));
  EXPECT_EQ(spLoaded->GetMaxIQuantity(), 9u);
  // The loaded arrays have the room the block promises: a second quad fits
  // without growing, a third grows them.
  EXPECT_EQ(spLoaded->Insert(4), 0);
  EXPECT_EQ(spLoaded->GetMaxVQuantity(), 8u);
  // 9 + 6 x (trunc(3 / 6 + 0.5) + 1) indices.
  EXPECT_EQ(spLoaded->GetMaxIQuantity(), 21u);
  ASSERT_TRUE(spLoaded->SetRectangle(0, 0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(spLoaded->Insert(4), 2);
  // 8 + 5 x (trunc(4 / 5 + 0.5) + 1) vertices.
  EXPECT_EQ(spLoaded->GetMaxVQuantity(), 18u);
  EXPECT_TRUE(spLoaded->SetColors(2, NiColorA(0, 0, 1, 1)));
  NiColorA kColor;
  ASSERT_TRUE(spLoaded->GetColor(1, 2, kColor));
  EXPECT_EQ(kColor, NiColorA(1, 1, 1, 1));
}

TEST(NiScreenElementsDataStream, AShapeAndItsDataSurviveAFile) {
  NiPointer<Data> spData = QuadUnderHandleOne();
  NiPointer<NiScreenElements> spElements = new NiScreenElements(spData);
  NiPointer<NiObject> spLoaded = scenetest::RoundTrip(spElements);
  auto* pkElements = NiDynamicCast<NiScreenElements>(static_cast<NiObject*>(spLoaded));
  ASSERT_NE(pkElements, nullptr);
  EXPECT_TRUE(pkElements->IsEqual(spElements));
  auto* pkData = NiDynamicCast<NiScreenElementsData>(pkElements->GetModelData());
  ASSERT_NE(pkData, nullptr);
  EXPECT_TRUE(pkData->IsEqual(spData));
  EXPECT_EQ(pkData->Insert(5), 0);
}

TEST(NiScreenElementsDataStream, BlocksThatDisagreeWithTheirDataAreRefused) {
  NiPointer<Data> spData = QuadUnderHandleOne();
  struct BadCase {
    const char* pcName;
    vtest::Bytes kOwn;
  };
  vtest::Bytes kTooMany;
  vtest::PutU16(kTooMany, 0x4000);  // far more polygons than bytes
  std::vector<BadCase> kCases = {
      {"capacity past the file", kTooMany},
      {"more polygons than room", OwnPart(3)},
      {"a handle past the polygons", OwnPart(1, 1)},
      {"a polygon out of place", OwnPart(1, 0, 2)},
      {"polygons short of the vertices", OwnPart(0, 0xFFFF)},
  };
  vtest::Bytes kNoGrowth = OwnPart();
  kNoGrowth[kNoGrowth.size() - 6] = 0;  // vertex step 0
  kCases.push_back({"a growth step of 0", kNoGrowth});
  vtest::Bytes kSmall = OwnPart();
  kSmall[kSmall.size() - 8] = 3;  // room for 3 of the 4 vertices
  kCases.push_back({"fewer vertices of room than in use", kSmall});
  for (const BadCase& kCase : kCases) {
    SCOPED_TRACE(kCase.pcName);
    vtest::Bytes kBlock = BasePart(*spData);
    scenetest::Append(kBlock, kCase.kOwn);
    NiPointer<Data> spLoaded = new Data;
    bool bFailed = false;
    scenetest::LoadSteps(*spLoaded, scenetest::CURRENT, kBlock, &bFailed);
    EXPECT_TRUE(bFailed);
    EXPECT_EQ(spLoaded->Insert(4), Data::INVALID_POLYGON);
    EXPECT_FALSE(spLoaded->IsValid(1));
  }
}

TEST(NiScreenElementsDataStream, DebugLinesNameTheCounts) {
  NiPointer<Data> spData = QuadUnderHandleOne();
  std::vector<std::string> kLines = scenetest::DebugLines(*spData);
  ASSERT_GE(kLines.size(), 10u);
  std::vector<std::string> kTail(kLines.end() - 7, kLines.end());
  EXPECT_EQ(kTail, (std::vector<std::string>{"m_usMaxPQuantity = 2", "m_usPGrowBy = 3", "m_usPQuantity = 1",
                                             "m_usMaxVQuantity = 8", "m_usVGrowBy = 5", "m_usMaxIQuantity = 9",
                                             "m_usIGrowBy = 6"}));
  EXPECT_EQ(*(kLines.end() - 10), "--- NiScreenElementsData ---");
}

}  // namespace
