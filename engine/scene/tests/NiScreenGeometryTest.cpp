// Screen geometry and its data of screen elements, as scene files carry
// them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/NiScreenGeometry.h"
#include "engine/scene/NiScreenGeometryData.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/StreamSteps.h"
#include "engine/scene/tests/StreamTestSupport.h"

namespace {

using scenetest::PutF32;
using Element = NiScreenGeometryData::ScreenElement;

// One byte per version part. The loader picks the layout by this number, so it must stay a version
// that has the triangle fields OldScreenBlock writes.
constexpr uint32_t OLD_VERSION = 0x0A000100;  // 10.0.1.0

// The elements part: four slots, a triangle with positions and one texture
// set, an empty slot, a single vertex with a colour and two texture sets,
// and a last empty slot.
vtest::Bytes ElementsPart() {
  // A slot starts with a 16-bit vertex count, and a count of 0 ends it at once. Otherwise a
  // position flag, a colour flag and a count of texture sets follow, each with its floats. The
  // parts take 4 + 54 + 2 + 38 + 2 = 100 bytes; the equality test finds its bytes by counting back
  // from the end, so a change here moves them.
  vtest::Bytes kBytes;
  vtest::PutU32(kBytes, 4);
  vtest::PutU16(kBytes, 3);
  kBytes.push_back(1);
  for (float f : {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f}) PutF32(kBytes, f);
  kBytes.push_back(0);
  vtest::PutU16(kBytes, 1);
  for (float f : {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f}) PutF32(kBytes, f);
  vtest::PutU16(kBytes, 0);
  vtest::PutU16(kBytes, 1);
  kBytes.push_back(0);
  kBytes.push_back(1);
  for (float f : {1.0f, 0.5f, 0.25f, 1.0f}) PutF32(kBytes, f);
  vtest::PutU16(kBytes, 2);
  for (float f : {0.1f, 0.2f, 0.3f, 0.4f}) PutF32(kBytes, f);
  vtest::PutU16(kBytes, 0);
  return kBytes;
}

// A current block over data whose triangle-list part holds its defaults.
vtest::Bytes CurrentScreenBlock() {
  NiPointer<NiScreenGeometryData> spEmpty = new NiScreenGeometryData;
  // The call names NiTriShapeData, which bypasses the override and writes only the inherited part.
  // The usual call would add this class's own fields, and those appended below would then come
  // twice.
  vtest::Bytes kBlock =
      scenetest::Written([&](NiNIFStream& kStream) { spEmpty->NiTriShapeData::SaveToStream(kStream); });
  kBlock.push_back(1);  // pixel accurate
  scenetest::Append(kBlock, ElementsPart());
  return kBlock;
}

// A 10.0.1.0 block: the geometry data of three vertices, then the old
// triangle fields with the given index list, then no elements.
vtest::Bytes OldScreenBlock(uint16_t usTriangles, const std::vector<uint16_t>& kIndices) {
  vtest::Bytes kBlock = scenetest::BaseFields(OLD_VERSION);
  vtest::PutU16(kBlock, 3);  // vertices
  kBlock.push_back(1);
  for (float f : {0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f}) PutF32(kBlock, f);
  vtest::PutU16(kBlock, 0);  // data flags: no texture sets
  kBlock.push_back(0);       // no normals
  for (float f : {0.5f, 0.5f, 0.0f, 1.0f}) PutF32(kBlock, f);
  kBlock.push_back(0);       // no colours
  vtest::PutU16(kBlock, 0);  // consistency
  kBlock.push_back(0);       // not pixel accurate
  vtest::PutU16(kBlock, 3);
  vtest::PutU16(kBlock, usTriangles);
  vtest::PutU16(kBlock, static_cast<uint16_t>(kIndices.size()));
  for (uint16_t usIndex : kIndices) vtest::PutU16(kBlock, usIndex);
  vtest::PutU32(kBlock, 0);
  return kBlock;
}

// Loads a block into fresh data and expects the reader to stop exactly at its end, which catches a
// field read too short or too long. Blocks meant to fail go to LoadSteps directly, since their
// load may stop early.
NiPointer<NiScreenGeometryData> LoadedScreenGeometry(const vtest::Bytes& kBlock, uint32_t uiVersion, bool* pbFailed) {
  NiPointer<NiScreenGeometryData> spData = new NiScreenGeometryData;
  EXPECT_EQ(scenetest::LoadSteps(*spData, uiVersion, kBlock, pbFailed), kBlock.size());
  return spData;
}

TEST(NiScreenGeometryDataStream, ElementsAndEmptySlotsOfACurrentBlock) {
  vtest::Bytes kBlock = CurrentScreenBlock();
  bool bFailed = true;
  NiPointer<NiScreenGeometryData> spData = LoadedScreenGeometry(kBlock, scenetest::CURRENT, &bFailed);
  EXPECT_FALSE(bFailed);
  EXPECT_TRUE(spData->GetPixelAccurate());
  EXPECT_EQ(spData->GetElementSlots(), 4u);
  EXPECT_EQ(spData->GetElementCount(), 2u);
  const Element* pkTriangle = spData->GetElement(0);
  ASSERT_NE(pkTriangle, nullptr);
  EXPECT_EQ(pkTriangle->m_usVertices, 3u);
  EXPECT_EQ(pkTriangle->m_pkVertex[1], NiPoint2(1, 0));
  EXPECT_EQ(pkTriangle->m_pkColor, nullptr);
  EXPECT_EQ(pkTriangle->m_usTextureSets, 1u);
  EXPECT_EQ(pkTriangle->m_pkTexture[2], NiPoint2(0, 1));
  EXPECT_EQ(spData->GetElement(1), nullptr);
  const Element* pkPoint = spData->GetElement(2);
  ASSERT_NE(pkPoint, nullptr);
  EXPECT_EQ(pkPoint->m_pkVertex, nullptr);
  EXPECT_EQ(pkPoint->m_pkColor[0], NiColorA(1, 0.5f, 0.25f, 1));
  EXPECT_EQ(pkPoint->m_usTextureSets, 2u);
  // With one vertex per set, entry 1 already belongs to the second set.
  EXPECT_EQ(pkPoint->m_pkTexture[1], NiPoint2(0.3f, 0.4f));
  EXPECT_EQ(spData->GetElement(3), nullptr);
  // Saving must give the same bytes back, which needs the empty slots 1 and 3 to be written as
  // zero counts and not dropped.
  EXPECT_EQ(scenetest::SaveStep(*spData), kBlock);

  std::vector<std::string> kLines = scenetest::DebugLines(*spData);
  // Only the last three lines belong to this class. The count there is 2, the filled elements, and
  // not the 4 slots.
  EXPECT_EQ(std::vector<std::string>(kLines.end() - 3, kLines.end()),
            (std::vector<std::string>{"--- NiScreenGeometryData ---", "m_bPixelAccurate = true", "Num Elements = 2"}));
}

TEST(NiScreenGeometryDataStream, AShapeAndItsDataSurviveAFileWithTheirEmptySlots) {
  bool bFailed = true;
  NiPointer<NiScreenGeometryData> spData = LoadedScreenGeometry(CurrentScreenBlock(), scenetest::CURRENT, &bFailed);
  NiPointer<NiScreenGeometry> spGeometry = new NiScreenGeometry(spData);
  NiPointer<NiObject> spLoaded = scenetest::RoundTrip(spGeometry);
  auto* pkGeometry = NiDynamicCast<NiScreenGeometry>(static_cast<NiObject*>(spLoaded));
  ASSERT_NE(pkGeometry, nullptr);
  EXPECT_TRUE(pkGeometry->IsEqual(spGeometry));
  auto* pkData = NiDynamicCast<NiScreenGeometryData>(pkGeometry->GetModelData());
  ASSERT_NE(pkData, nullptr);
  EXPECT_TRUE(pkData->IsEqual(spData));
  EXPECT_EQ(pkData->GetElementSlots(), 4u);
}

TEST(NiScreenGeometryDataStream, EqualityLooksIntoEveryElement) {
  bool bFailed = true;
  NiPointer<NiScreenGeometryData> spData = LoadedScreenGeometry(CurrentScreenBlock(), scenetest::CURRENT, &bFailed);
  vtest::Bytes kOther = CurrentScreenBlock();
  // The last two bytes are the closing empty slot, so the third from the end is the top byte of
  // the final float. Flipping its low bit turns 0.4 (0x3ECCCCCD) into 1.6 (0x3FCCCCCD).
  kOther[kOther.size() - 3] ^= 0x01;  // the last texture coordinate
  EXPECT_FALSE(LoadedScreenGeometry(kOther, scenetest::CURRENT, &bFailed)->IsEqual(spData));
  vtest::Bytes kFewerSlots = CurrentScreenBlock();
  kFewerSlots.resize(kFewerSlots.size() - 2);
  // Cutting two bytes removed the last empty slot, so the count must drop from 4 to 3 to match.
  // The part was 100 bytes and 98 remain, which puts the low byte of the count at size - 100 + 2.
  // The elements are the same, so only the slot count differs.
  kFewerSlots[kFewerSlots.size() - ElementsPart().size() + 2] = 3;
  EXPECT_FALSE(LoadedScreenGeometry(kFewerSlots, scenetest::CURRENT, &bFailed)->IsEqual(spData));
  EXPECT_FALSE(bFailed);
}

TEST(NiScreenGeometryDataStream, OldBlocksCarryTheTrianglesThemselves) {
  bool bFailed = true;
  NiPointer<NiScreenGeometryData> spData = LoadedScreenGeometry(OldScreenBlock(1, {2, 1, 0}), OLD_VERSION, &bFailed);
  EXPECT_FALSE(bFailed);
  EXPECT_EQ(spData->GetVertexCount(), 3u);
  EXPECT_EQ(spData->GetVertices()[2], NiPoint3(0, 1, 0));
  EXPECT_EQ(spData->GetTriangleCount(), 1u);
  ASSERT_EQ(spData->GetTriListLength(), 3u);
  EXPECT_EQ(std::vector<uint16_t>(spData->GetTriList(), spData->GetTriList() + 3), (std::vector<uint16_t>{2, 1, 0}));
  EXPECT_EQ(spData->GetElementSlots(), 0u);

  // Three vertices allow the indices 0 to 2, so the 3 in the first block must be refused. In the
  // second, two triangles need six indices and only three are there.
  NiPointer<NiScreenGeometryData> spBad = new NiScreenGeometryData;
  scenetest::LoadSteps(*spBad, OLD_VERSION, OldScreenBlock(1, {0, 1, 3}), &bFailed);
  EXPECT_TRUE(bFailed) << "an index past the vertices";
  spBad = new NiScreenGeometryData;
  scenetest::LoadSteps(*spBad, OLD_VERSION, OldScreenBlock(2, {0, 1, 2}), &bFailed);
  EXPECT_TRUE(bFailed) << "fewer indices than the triangles need";
}

TEST(NiScreenGeometryDataStream, DamagedElementCountsFailTheLoad) {
  NiPointer<NiScreenGeometryData> spEmpty = new NiScreenGeometryData;
  vtest::Bytes kBase =
      scenetest::Written([&](NiNIFStream& kStream) { spEmpty->NiTriShapeData::SaveToStream(kStream); });
  kBase.push_back(0);
  // 65536 is one more than 16 bits can hold. 4096 fits, but even empty slots take two bytes each,
  // so it needs 8192 bytes where two follow.
  for (uint32_t uiCount : {0x10000u, 0x1000u}) {
    vtest::Bytes kBlock = kBase;
    vtest::PutU32(kBlock, uiCount);
    vtest::PutU16(kBlock, 0);
    NiPointer<NiScreenGeometryData> spData = new NiScreenGeometryData;
    bool bFailed = false;
    scenetest::LoadSteps(*spData, scenetest::CURRENT, kBlock, &bFailed);
    EXPECT_TRUE(bFailed) << uiCount;
  }
  vtest::Bytes kBlock = kBase;
  // One slot of two vertices, without positions or colours, that claims 65535 texture sets. At 8
  // bytes a coordinate pair that is 1048560 bytes, and the block ends at the claim.
  vtest::PutU32(kBlock, 1);
  vtest::PutU16(kBlock, 2);
  kBlock.push_back(0);
  kBlock.push_back(0);
  vtest::PutU16(kBlock, 0xFFFF);  // 2 x 65535 coordinates in a few bytes
  NiPointer<NiScreenGeometryData> spData = new NiScreenGeometryData;
  bool bFailed = false;
  scenetest::LoadSteps(*spData, scenetest::CURRENT, kBlock, &bFailed);
  EXPECT_TRUE(bFailed);
}

TEST(NiScreenGeometryData, ElementRecordsGoBackToTheFreeList) {
  bool bFailed = true;
  NiPointer<NiScreenGeometryData> spData = LoadedScreenGeometry(CurrentScreenBlock(), scenetest::CURRENT, &bFailed);
  // Kept only to compare addresses; the record is released by the next statement and must not be
  // read through this pointer.
  const Element* pkLast = spData->GetElement(2);
  spData = nullptr;
  // The record given back last is the first one taken again, empty until it
  // is read into.
  spData = LoadedScreenGeometry(CurrentScreenBlock(), scenetest::CURRENT, &bFailed);
  EXPECT_EQ(spData->GetElement(0), pkLast);
  EXPECT_EQ(spData->GetElement(0)->m_usVertices, 3u);
  // The record held a colour while it served slot 2, so a null here shows that its old fields were
  // cleared before reuse.
  EXPECT_EQ(spData->GetElement(0)->m_pkColor, nullptr);
}

TEST(NiScreenGeometry, IsATriangleShapeOverScreenData) {
  NiPointer<NiScreenGeometryData> spData = new NiScreenGeometryData;
  NiPointer<NiScreenGeometry> spGeometry = new NiScreenGeometry(spData);
  NiPointer<NiObject> spClone = spGeometry->Clone();
  auto* pkClone = NiDynamicCast<NiScreenGeometry>(static_cast<NiObject*>(spClone));
  ASSERT_NE(pkClone, nullptr);
  // Cloning the shape shares the data object instead of copying it.
  EXPECT_EQ(pkClone->GetModelData(), spData);
  EXPECT_EQ(scenetest::DebugLines(*spGeometry).back(), "--- NiScreenGeometry ---");
}

}  // namespace
