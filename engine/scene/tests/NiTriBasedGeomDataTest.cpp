// Triangle lists, dynamic triangle lists and triangle strips: their blocks,
// triangle lookup, strip form, shared normals and vertex normals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/NiBlockGroup.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiTriShapeDynamicData.h"
#include "engine/scene/NiTriStripsData.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/StreamSteps.h"
#include "engine/scene/tests/StreamTestSupport.h"
#include "engine/scene/tests/FileVersions.h"

namespace {

using scenetest::PutF32;

// Points along the x axis: (0,0,0), (1,0,0), (2,0,0) and so on. Triangles made from them have no
// area, which does not matter where only counts and indices are compared.
std::vector<NiPoint3> TriangleRow(uint16_t usCount) {
  std::vector<NiPoint3> kPoints;
  for (uint16_t i = 0; i < usCount; ++i) kPoints.emplace_back(i, 0.0f, 0.0f);
  return kPoints;
}

// Gives a new array each time, because the data object it is passed to takes the array over; one
// array must not go to two objects.
NiPoint3* Copy(const std::vector<NiPoint3>& kPoints) {
  auto* pkPoints = new NiPoint3[kPoints.size()];
  std::copy(kPoints.begin(), kPoints.end(), pkPoints);
  return pkPoints;
}

// Index and length lists are handed over in the same way as the points of Copy.
uint16_t* Shorts(std::initializer_list<uint16_t> kValues) {
  auto* pusValues = new uint16_t[kValues.size()];
  std::copy(kValues.begin(), kValues.end(), pusValues);
  return pusValues;
}

// The geometry data fields that precede the triangle fields: the vertices
// given, no other arrays, a zero bound, mutable, no additional data.
vtest::Bytes GeometryFields(uint32_t uiVersion, const std::vector<NiPoint3>& kVertices) {
  vtest::Bytes kBytes = scenetest::BaseFields(uiVersion);
  if (uiVersion >= 0x0A010072) vtest::PutU32(kBytes, 0);  // no group
  vtest::PutU16(kBytes, static_cast<uint16_t>(kVertices.size()));
  kBytes.insert(kBytes.end(), {0, 0});  // keep and compress flags
  kBytes.push_back(1);                  // vertices
  for (const NiPoint3& kPoint : kVertices) {
    for (float f : {kPoint.x, kPoint.y, kPoint.z}) PutF32(kBytes, f);
  }
  vtest::PutU16(kBytes, 0);                            // data flags
  kBytes.push_back(0);                                 // no normals
  for (int i = 0; i < 4; ++i) PutF32(kBytes, 0.0f);  // bound
  kBytes.push_back(0);                                 // no colours
  vtest::PutU16(kBytes, 0);                            // mutable
  if (uiVersion >= 0x0A030007) vtest::PutU32(kBytes, 0xFFFFFFFF);
  return kBytes;
}

// Takes the first part by value, so a shared fixture or base block is not changed by the append.
vtest::Bytes JoinedTriangles(vtest::Bytes kFirst, const vtest::Bytes& kSecond) {
  scenetest::Append(kFirst, kSecond);
  return kFirst;
}

// A loaded object's fields equal a hand-made block; saving gives the block
// back and a whole file brings back an equal object.
template <class T>
NiPointer<T> LoadedFrom(const vtest::Bytes& kBlock, uint32_t uiVersion = scenetest::CURRENT) {
  NiPointer<T> spData = new T;
  // Starts as true so that the check below passes only if loading really reports success.
  bool bFailed = true;
  // The number of bytes read must equal the block's size: a reader that stops early or leaves a
  // field unread is caught even if it reports no failure.
  EXPECT_EQ(scenetest::LoadSteps(*spData, uiVersion, kBlock, &bFailed), kBlock.size());
  EXPECT_FALSE(bFailed);
  return spData;
}

template <class T>
bool Refused(const vtest::Bytes& kBlock, uint32_t uiVersion = scenetest::CURRENT) {
  NiPointer<T> spData = new T;
  // Starts as false, the opposite of LoadedFrom, so that only a failure that loading reports
  // counts as a refusal.
  bool bFailed = false;
  scenetest::LoadSteps(*spData, uiVersion, kBlock, &bFailed);
  return bFailed;
}

// Bytes written over the class's own fields at an offset from their start.
struct Patch {
  const char* pcWhat;
  size_t stAt;
  std::vector<uint8_t> kBytes;
};

template <class T>
void ExpectEachRefused(const vtest::Bytes& kBaseFields, const vtest::Bytes& kOwnFields,
                       std::initializer_list<Patch> kPatches) {
  for (const Patch& kPatch : kPatches) {
    // The block is built anew for each patch, so one fault is tested at a time.
    vtest::Bytes kBlock = JoinedTriangles(kBaseFields, kOwnFields);
    // Overwrites bytes without inserting any, so the block keeps its length. Offset plus patch
    // size must stay within the block, as the copy does not check it.
    std::copy(kPatch.kBytes.begin(), kPatch.kBytes.end(), kBlock.begin() + kBaseFields.size() + kPatch.stAt);
    EXPECT_TRUE(Refused<T>(kBlock)) << kPatch.pcWhat;
  }
}

// A failed lookup gives an empty list, which no real triangle can equal.
std::vector<uint16_t> TriangleIndices(const NiTriBasedGeomData& kData, uint16_t usTriangle) {
  uint16_t usA = 0, usB = 0, usC = 0;
  if (!kData.GetTriangleIndices(usTriangle, usA, usB, usC)) return {};
  return {usA, usB, usC};
}

// What GetStripData answers; the starting values show fields left unset.
struct StripData {
  uint16_t usTriangles = 0xFFFF;
  uint16_t usStrips = 0xFFFF;
  // Any address that is not null will do: a null answer then shows that the call wrote the field.
  // It is compared but never read through.
  const uint16_t* pusLengths = reinterpret_cast<const uint16_t*>(&usStrips);
  const uint16_t* pusIndices = nullptr;
  uint32_t uiIndices = 0xFFFFFFFF;
};

StripData StripsOf(const NiTriBasedGeomData& kData) {
  StripData kStrips;
  kData.GetStripData(kStrips.usTriangles, kStrips.usStrips, kStrips.pusLengths, kStrips.pusIndices, kStrips.uiIndices);
  return kStrips;
}

// The other vertices that share a normal with this one; the vertex itself is not in its own list.
// The data must already have lists.
std::vector<uint16_t> Shared(const NiTriShapeData& kData, uint16_t usVertex) {
  const NiTriShapeData::SharedNormalList& kList = kData.GetSharedNormalLists()[usVertex];
  return std::vector<uint16_t>(kList.pusIndices, kList.pusIndices + kList.usCount);
}

void ExpectNormal(const NiGeometryData& kData, uint16_t usVertex, const NiPoint3& kExpected) {
  const NiPoint3& kNormal = kData.GetNormals()[usVertex];
  EXPECT_NEAR(kNormal.x, kExpected.x, 1e-6f) << usVertex;
  EXPECT_NEAR(kNormal.y, kExpected.y, 1e-6f) << usVertex;
  EXPECT_NEAR(kNormal.z, kExpected.z, 1e-6f) << usVertex;
}

// Read once and kept, since several tests build blocks from the same fields.
const vtest::Bytes& ShapeFields() {
  static const vtest::Bytes kFields = vtest::Fixture("engine/scene/tests/data/tri_shape_data_20.2.0.8.hex");
  return kFields;
}

const vtest::Bytes& StripFields() {
  static const vtest::Bytes kFields = vtest::Fixture("engine/scene/tests/data/tri_strips_data_20.2.0.8.hex");
  return kFields;
}

TEST(NiTriShapeDataStream, ReadsSavesAndRoundTripsTheBlock) {
  vtest::Bytes kBlock = JoinedTriangles(GeometryFields(scenetest::CURRENT, TriangleRow(4)), ShapeFields());
  NiPointer<NiTriShapeData> spData = LoadedFrom<NiTriShapeData>(kBlock);
  EXPECT_EQ(spData->GetTriangleCount(), 2u);
  EXPECT_EQ(spData->GetActiveTriangleCount(), 2u);
  EXPECT_EQ(spData->GetTriListLength(), 6u);
  EXPECT_EQ(TriangleIndices(*spData, 1), (std::vector<uint16_t>{2, 1, 3}));
  ASSERT_EQ(spData->GetSharedNormalListCount(), 4u);
  EXPECT_EQ(Shared(*spData, 0), std::vector<uint16_t>{});
  // Vertices 1 and 3 share a normal, so each names the other.
  EXPECT_EQ(Shared(*spData, 1), std::vector<uint16_t>{3});
  EXPECT_EQ(Shared(*spData, 3), std::vector<uint16_t>{1});
  // The bytes must come back unchanged, which covers fields that have no check of their own above.
  EXPECT_EQ(scenetest::SaveStep(*spData), kBlock);

  NiPointer<NiObject> spLoaded = scenetest::RoundTrip(spData);
  ASSERT_NE(spLoaded, nullptr);
  EXPECT_TRUE(spLoaded->IsEqual(spData));
  EXPECT_EQ(scenetest::SaveStep(*spLoaded), kBlock);
}

TEST(NiTriShapeDataStream, TheListFlagCameWith10_0_1_17) {
  // 10.0.1.16: the list follows its count at once.
  vtest::Bytes kOld = GeometryFields(V10_0_1_16, TriangleRow(3));
  // One triangle, a list length of 3 in four bytes, the indices 0, 2, 1, then a shared-normal
  // count of zero.
  kOld.insert(kOld.end(), {1, 0, 3, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 0});
  NiPointer<NiTriShapeData> spOld = LoadedFrom<NiTriShapeData>(kOld, V10_0_1_16);
  EXPECT_EQ(TriangleIndices(*spOld, 0), (std::vector<uint16_t>{0, 2, 1}));
  EXPECT_EQ(spOld->GetSharedNormalLists(), nullptr);

  // 10.0.1.17 with the flag 0: no indices, the shared-normal count follows.
  vtest::Bytes kNoList = GeometryFields(V10_0_1_17, TriangleRow(3));
  // The fourth value group is the single flag byte 0; the two bytes after it are the shared-normal
  // count, not an index.
  kNoList.insert(kNoList.end(), {1, 0, 3, 0, 0, 0, 0, 0, 0});
  NiPointer<NiTriShapeData> spNoList = LoadedFrom<NiTriShapeData>(kNoList, V10_0_1_17);
  EXPECT_EQ(spNoList->GetTriList(), nullptr);
  // The length is kept although there is no list, so a length above zero does not prove that there
  // are indices to read.
  EXPECT_EQ(spNoList->GetTriListLength(), 3u);
  EXPECT_EQ(TriangleIndices(*spNoList, 0), std::vector<uint16_t>{});
}

TEST(NiTriShapeDataStream, MalformedBlocksAreRefused) {
  // Offsets into the own fields: triangle count at 0, list length at 2, flag at 6, six indices
  // from 7, list count at 19, then the lists. 7 + 10 is thus the last index, 21 the length of the
  // first list and 25 the one vertex of the second. With four vertices, 4 is the smallest index
  // out of range.
  ExpectEachRefused<NiTriShapeData>(GeometryFields(scenetest::CURRENT, TriangleRow(4)), ShapeFields(),
                                    {
                                        {"an index past the vertices", 7 + 10, {4, 0}},
                                        {"fewer indices than the triangles need", 2, {5, 0, 0, 0}},
                                        {"more indices than the file holds", 2, {0xFF, 0xFF, 0xFF, 0x0F}},
                                        {"a shared vertex past the vertices", 25, {4, 0}},
                                        {"more shared-normal lists than bytes", 19, {0xFF, 0xFF}},
                                        {"a shared-normal list longer than the file", 21, {0xFF, 0x7F}},
                                    });
  vtest::Bytes kShort = JoinedTriangles(GeometryFields(scenetest::CURRENT, TriangleRow(4)), ShapeFields());
  // One missing byte is enough, even at the very end of the last shared-normal list.
  kShort.pop_back();
  EXPECT_TRUE(Refused<NiTriShapeData>(kShort));
}

TEST(NiTriShapeData, EqualityLooksAtEveryIndex) {
  // Each call makes a new object with its own arrays, so equality cannot come from shared
  // pointers.
  auto kMake = [](uint16_t usLast) {
    return NiPointer<NiTriShapeData>(
        new NiTriShapeData(4, Copy(TriangleRow(4)), nullptr, nullptr, nullptr, 0, 0, 2, Shorts({0, 1, 2, 2, 1, usLast})));
  };
  EXPECT_TRUE(kMake(3)->IsEqual(kMake(3)));
  EXPECT_FALSE(kMake(3)->IsEqual(kMake(0)));
  NiPointer<NiTriShapeData> spNoList = new NiTriShapeData(4, Copy(TriangleRow(4)), nullptr, nullptr, nullptr, 0, 0, 2, nullptr);
  // Compared from both sides, as either object may be the one without a list while the lengths
  // agree.
  EXPECT_FALSE(kMake(3)->IsEqual(spNoList));
  EXPECT_FALSE(spNoList->IsEqual(kMake(3)));

  auto kLines = scenetest::DebugLines(*kMake(3));
  // Found by its heading, so lines added to the base classes' output do not shift the ones checked
  // here.
  auto kHeader = std::find(kLines.begin(), kLines.end(), "--- NiTriBasedGeomData ---");
  ASSERT_NE(kHeader, kLines.end());
  EXPECT_EQ(kHeader[1], "m_usTriangles = 2");
  EXPECT_EQ(kHeader[2], "m_usActiveTriangles = 2");
  EXPECT_EQ(kHeader[3], "--- NiTriShapeData ---");
  EXPECT_EQ(kHeader[4], "m_uiTriListLength = 6");
}

TEST(NiTriShapeData, ReplacingTrianglesTakesTheNewList) {
  NiPointer<NiTriShapeData> spData =
      new NiTriShapeData(4, Copy(TriangleRow(4)), nullptr, nullptr, nullptr, 0, 0, 1, Shorts({0, 1, 2}));
  spData->ReplaceTriangles(2, Shorts({3, 2, 1, 1, 2, 0}));
  EXPECT_EQ(spData->GetTriangleCount(), 2u);
  // The active count of a plain triangle list follows the full count; only the dynamic class keeps
  // the two apart.
  EXPECT_EQ(spData->GetActiveTriangleCount(), 2u);
  EXPECT_EQ(spData->GetTriListLength(), 6u);
  EXPECT_EQ(TriangleIndices(*spData, 1), (std::vector<uint16_t>{1, 2, 0}));
  // Setting keeps the old list the caller's.
  uint16_t ausKept[3] = {0, 2, 3};
  // Keeps hold of the object's own list, because SetTriangleData drops the pointer without freeing
  // the array.
  uint16_t* pusOwned = const_cast<uint16_t*>(spData->GetTriList());
  spData->SetTriangleData(1, ausKept);
  EXPECT_EQ(TriangleIndices(*spData, 0), (std::vector<uint16_t>{0, 2, 3}));
  // Puts the heap list back before the object goes. Otherwise the object would end up releasing an
  // array on the stack, and the heap list would leak.
  spData->SetTriangleData(2, pusOwned);

  StripData kStrips = StripsOf(*spData);
  EXPECT_EQ(kStrips.usTriangles, 2u);
  // No strips and no lengths mark the answer as a plain triangle list of 2 x 3 = 6 indices.
  EXPECT_EQ(kStrips.usStrips, 0u);
  EXPECT_EQ(kStrips.pusLengths, nullptr);
  EXPECT_EQ(kStrips.pusIndices, pusOwned);
  EXPECT_EQ(kStrips.uiIndices, 6u);
}

TEST(NiTriShapeData, SharedNormalPairsJoinWholeGroups) {
  NiPointer<NiTriShapeData> spData = new NiTriShapeData(5, Copy(TriangleRow(5)), nullptr, nullptr, nullptr, 0, 0, 0, nullptr);
  // A vertex paired with itself changes nothing, and no lists are made for it.
  spData->AddSharedNormalPair(1, 1);
  EXPECT_EQ(spData->GetSharedNormalLists(), nullptr);
  spData->AddSharedNormalPair(1, 2);
  // The first real pair makes a list for each of the five vertices, most of them still empty.
  ASSERT_EQ(spData->GetSharedNormalListCount(), 5u);
  // Vertex 2 already belongs with 1, so 3 has to join both of them.
  spData->AddSharedNormalPair(2, 3);
  EXPECT_EQ(Shared(*spData, 1), (std::vector<uint16_t>{2, 3}));
  EXPECT_EQ(Shared(*spData, 2), (std::vector<uint16_t>{1, 3}));
  EXPECT_EQ(Shared(*spData, 3), (std::vector<uint16_t>{1, 2}));
  // The two are already joined through 2, so the lists must not gain duplicates.
  spData->AddSharedNormalPair(1, 3);
  EXPECT_EQ(Shared(*spData, 1), (std::vector<uint16_t>{2, 3}));
  EXPECT_EQ(Shared(*spData, 3), (std::vector<uint16_t>{1, 2}));
  // An index at the vertex count joins nothing.
  spData->AddSharedNormalPair(0, 5);
  EXPECT_EQ(Shared(*spData, 0), std::vector<uint16_t>{});
  // Groups outgrow the first block of slots: the pool takes more.
  spData->AddSharedNormalPair(0, 4);
  // Joins the group {0, 4} to the group {1, 2, 3}. Afterwards each member's list names the other
  // four, and the checks fix their order as well.
  spData->AddSharedNormalPair(4, 1);
  EXPECT_EQ(Shared(*spData, 0), (std::vector<uint16_t>{2, 3, 4, 1}));
  EXPECT_EQ(Shared(*spData, 2), (std::vector<uint16_t>{0, 3, 4, 1}));
  EXPECT_EQ(Shared(*spData, 1), (std::vector<uint16_t>{0, 2, 3, 4}));

  // A new vertex count starts the lists afresh.
  spData->SetVertexCount(3);
  spData->AddSharedNormalPair(0, 1);
  // Three lists for three vertices. The old group of five is gone, so vertex 2 is alone and 1
  // knows only 0.
  ASSERT_EQ(spData->GetSharedNormalListCount(), 3u);
  EXPECT_EQ(Shared(*spData, 2), std::vector<uint16_t>{});
  EXPECT_EQ(Shared(*spData, 1), std::vector<uint16_t>{0});
}

TEST(NiTriShapeDataStream, ALongSharedListFromAFileGetsRoomOfItsOwn) {
  // One list of five vertices: more than the first block (one slot) and
  // more than twice it.
  vtest::Bytes kBlock = GeometryFields(scenetest::CURRENT, TriangleRow(6));
  kBlock.insert(kBlock.end(), {0, 0, 0, 0, 0, 0, 0});   // no triangles, an empty list
  // A list count of 1, a length of 5, then the vertices 1 to 5. The file gives fewer lists than
  // there are vertices, and saving must keep it so.
  kBlock.insert(kBlock.end(), {1, 0, 5, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0});
  NiPointer<NiTriShapeData> spData = LoadedFrom<NiTriShapeData>(kBlock);
  EXPECT_EQ(Shared(*spData, 0), (std::vector<uint16_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(scenetest::SaveStep(*spData), kBlock);
}

TEST(NiTriShapeData, NormalsAreTheSumOfUnitFaceNormals) {
  // A flat quad: every vertex gets the same normal, whatever the triangles'
  // areas.
  std::vector<NiPoint3> kQuad = {{0, 0, 0}, {4, 0, 0}, {0, 1, 0}, {4, 1, 0}};
  NiPointer<NiTriShapeData> spQuad =
      new NiTriShapeData(4, Copy(kQuad), nullptr, nullptr, nullptr, 0, 0, 2, Shorts({0, 1, 2, 2, 1, 3}));
  spQuad->CalculateNormals();
  for (uint16_t i = 0; i < 4; ++i) ExpectNormal(*spQuad, i, NiPoint3(0, 0, 1));
  // Callers learn from the dirty flags that the normals have changed, so computing them has to set
  // the bits.
  EXPECT_NE(spQuad->GetDirtyFlags() & NiGeometryData::NORMAL_MASK, 0);

  // Two faces at right angles meeting at coincident vertices 2 and 3, which
  // share their normal: both take the sum of the two faces.
  std::vector<NiPoint3> kFold = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}};
  NiPointer<NiTriShapeData> spFold =
      new NiTriShapeData(6, Copy(kFold), nullptr, nullptr, nullptr, 0, 0, 2, Shorts({0, 1, 2, 3, 4, 5}));
  // Without a shared pair, coincident vertices keep apart: 2 takes the +z face and 3 the +x face.
  spFold->CalculateNormals();
  ExpectNormal(*spFold, 2, NiPoint3(0, 0, 1));
  ExpectNormal(*spFold, 3, NiPoint3(1, 0, 0));
  spFold->AddSharedNormalPair(2, 3);
  spFold->CalculateNormals();
  // (0,0,1) + (1,0,0) has the length sqrt(2), so each part becomes 1 / sqrt(2), which is
  // sqrt(0.5).
  float fHalf = std::sqrt(0.5f);
  ExpectNormal(*spFold, 2, NiPoint3(fHalf, 0, fHalf));
  ExpectNormal(*spFold, 3, NiPoint3(fHalf, 0, fHalf));
  // Vertex 0 belongs to the first face and shares with nobody, so it keeps that face's normal.
  ExpectNormal(*spFold, 0, NiPoint3(0, 0, 1));

  // A face without area adds nothing.
  NiPointer<NiTriShapeData> spFlat =
      new NiTriShapeData(3, Copy(TriangleRow(3)), nullptr, nullptr, nullptr, 0, 0, 1, Shorts({0, 1, 2}));
  spFlat->CalculateNormals();
  // The sum stays zero and has no direction, so it must be left at zero and not divided by its
  // length.
  ExpectNormal(*spFlat, 1, NiPoint3::ZERO);
}

TEST(NiTriShapeDynamicData, ActiveCountsFollowTheListBlock) {
  vtest::Bytes kBlock = JoinedTriangles(GeometryFields(scenetest::CURRENT, TriangleRow(4)), ShapeFields());
  // The dynamic class adds its two counts after the whole triangle-list block.
  kBlock.insert(kBlock.end(), {3, 0, 1, 0});  // active vertices 3, active triangles 1
  NiPointer<NiTriShapeDynamicData> spData = LoadedFrom<NiTriShapeDynamicData>(kBlock);
  // The allocated counts stay at 4 and 2; the active ones say how much of the arrays is in use.
  EXPECT_EQ(spData->GetVertexCount(), 4u);
  EXPECT_EQ(spData->GetActiveVertexCount(), 3u);
  EXPECT_EQ(spData->GetTriangleCount(), 2u);
  EXPECT_EQ(spData->GetActiveTriangleCount(), 1u);
  EXPECT_EQ(scenetest::SaveStep(*spData), kBlock);
  NiPointer<NiObject> spLoaded = scenetest::RoundTrip(spData);
  ASSERT_NE(spLoaded, nullptr);
  EXPECT_TRUE(spLoaded->IsEqual(spData));

  StripData kStrips = StripsOf(*spData);
  EXPECT_EQ(kStrips.usTriangles, 1u);
  EXPECT_EQ(kStrips.usStrips, 0u);
  EXPECT_EQ(kStrips.pusIndices, spData->GetTriList());
  // One active triangle gives 1 x 3 indices, although the list itself holds six.
  EXPECT_EQ(kStrips.uiIndices, 3u);

  // Counts in use beyond those allocated are refused.
  for (auto kActive : {std::vector<uint8_t>{5, 0, 1, 0}, std::vector<uint8_t>{3, 0, 3, 0}}) {
    // Writes over the last four bytes: first 5 active vertices of 4, then 3 active triangles of 2.
    std::copy(kActive.begin(), kActive.end(), kBlock.end() - 4);
    EXPECT_TRUE(Refused<NiTriShapeDynamicData>(kBlock));
  }
}

TEST(NiTriShapeDynamicData, CountsAreSetOneByOne) {
  NiPointer<NiTriShapeDynamicData> spData = new NiTriShapeDynamicData(
      4, Copy(TriangleRow(4)), nullptr, nullptr, nullptr, 0, 0, 2, Shorts({0, 1, 2, 2, 1, 3}), 3, 1);
  EXPECT_EQ(spData->GetActiveVertexCount(), 3u);
  // Unlike in the plain class, these setters leave the active counts alone, so the active vertex
  // count stays 3 after the full count drops to 2.
  spData->SetVertexCount(2);
  spData->SetTriangleCount(1);
  EXPECT_EQ(spData->GetVertexCount(), 2u);
  EXPECT_EQ(spData->GetActiveVertexCount(), 3u);
  EXPECT_EQ(spData->GetTriangleCount(), 1u);
  EXPECT_EQ(spData->GetActiveTriangleCount(), 1u);
  spData->SetActiveTriangleCount(0);
  EXPECT_EQ(spData->GetTriangleCount(), 1u);
  NiPointer<NiTriShapeDynamicData> spFresh = new NiTriShapeDynamicData(
      4, Copy(TriangleRow(4)), nullptr, nullptr, nullptr, 0, 0, 2, Shorts({0, 1, 2, 2, 1, 3}), 3, 1);
  // Both began with the same data, so the difference comes from the counts set above.
  EXPECT_FALSE(spData->IsEqual(spFresh));
  auto kLines = scenetest::DebugLines(*spData);
  EXPECT_EQ(kLines.back(), "--- NiTriShapeDynamicData ---");
}

TEST(NiTriShapeDynamicData, NormalsComeFromTheActiveTrianglesOnly) {
  // Triangle 1 is not in use: vertex 3 keeps no normal.
  std::vector<NiPoint3> kPoints = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  // All four vertices are active but just one triangle is, which separates the two counts: the
  // normals must follow the triangles.
  NiPointer<NiTriShapeDynamicData> spData = new NiTriShapeDynamicData(
      4, Copy(kPoints), nullptr, nullptr, nullptr, 0, 0, 2, Shorts({0, 1, 2, 2, 1, 3}), 4, 1);
  spData->CalculateNormals();
  ExpectNormal(*spData, 2, NiPoint3(0, 0, 1));
  ExpectNormal(*spData, 3, NiPoint3::ZERO);
}

// The strip fixture's vertices: every face of both strips faces +z.
std::vector<NiPoint3> StripVertices() {
  return {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 2, 0}, {2, 1, 0}, {2, 2, 0}};
}

TEST(NiTriStripsDataStream, ReadsSavesAndRoundTripsTheBlock) {
  vtest::Bytes kBlock = JoinedTriangles(GeometryFields(scenetest::CURRENT, StripVertices()), StripFields());
  NiPointer<NiTriStripsData> spData = LoadedFrom<NiTriStripsData>(kBlock);
  // A strip of n indices gives n - 2 triangles, so lengths 4 and 5 give 2 + 3 = 5.
  EXPECT_EQ(spData->GetTriangleCount(), 5u);
  ASSERT_EQ(spData->GetStripCount(), 2u);
  EXPECT_EQ(spData->GetStripLengths()[1], 5u);
  // The strips lie end to end in one list of 4 + 5 = 9 indices, of which this is the last.
  EXPECT_EQ(spData->GetStripLists()[8], 6u);
  EXPECT_EQ(scenetest::SaveStep(*spData), kBlock);
  NiPointer<NiObject> spLoaded = scenetest::RoundTrip(spData);
  ASSERT_NE(spLoaded, nullptr);
  EXPECT_TRUE(spLoaded->IsEqual(spData));
}

TEST(NiTriStripsData, TrianglesOfTheStripsInOrder) {
  vtest::Bytes kBlock = JoinedTriangles(GeometryFields(scenetest::CURRENT, StripVertices()), StripFields());
  NiPointer<NiTriStripsData> spData = LoadedFrom<NiTriStripsData>(kBlock);
  // Odd triangles of a strip swap their first two indices; the repeated
  // index of the second strip gives a triangle without area, which still
  // takes its number.
  const std::vector<std::vector<uint16_t>> kExpected = {
      {0, 1, 2}, {2, 1, 3}, {3, 3, 4}, {4, 3, 5}, {4, 5, 6}, {}};
  // The second strip is 3, 3, 4, 5, 6. Its second triangle covers 3, 4, 5 and is swapped to 4, 3,
  // 5 to keep its facing; the count starts again with the strip, so triangle 2 overall is not
  // swapped. Triangle 5 is one past the end and finds nothing.
  for (uint16_t i = 0; i < kExpected.size(); ++i) EXPECT_EQ(TriangleIndices(*spData, i), kExpected[i]) << i;

  StripData kStrips = StripsOf(*spData);
  EXPECT_EQ(kStrips.usTriangles, 5u);
  EXPECT_EQ(kStrips.usStrips, 2u);
  EXPECT_EQ(kStrips.pusLengths, spData->GetStripLengths());
  EXPECT_EQ(kStrips.pusIndices, spData->GetStripLists());
  EXPECT_EQ(kStrips.uiIndices, 9u);

  // Faces without area count for nothing; the others all face +z.
  spData->CalculateNormals();
  // Vertices 3 and 4 are corners of the face without area and must still come out facing +z.
  for (uint16_t i = 0; i < 7; ++i) ExpectNormal(*spData, i, NiPoint3(0, 0, 1));
}

// Face and vertex normals are scaled with the table square root: unit length
// only to its seven mantissa bits, never shorter.
TEST(NiTriBasedGeomData, NormalsAreUnitToTheTableSquareRootsPrecision) {
  struct Case {
    const char* pcName;
    std::vector<NiPoint3> kTriangle;
    // The cross product of the edges from the first point. For "large", (300,0,0) x (300,7,5) =
    // (0, -1500, 2100).
    NiPoint3 kCross;  // the face's unscaled normal
  };
  const Case akCases[] = {
      {"length just above a table step", {{0, 0, 0}, {1, 0, 0}, {1, 1.005f, 0}}, {0, 0, 1.005f}},
      {"tilted", {{0, 0, 0}, {1, 0, 0}, {0, 1, 1.3f}}, {0, -1.3f, 1}},
      {"large", {{0, 0, 0}, {300, 0, 0}, {300, 7, 5}}, {0, -1500, 2100}},
  };
  // One step of a seven-bit mantissa, about 0.0078.
  const float fPrecision = 1.0f / 128.0f;
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.pcName);
    // The reference normal, scaled with the full-precision square root.
    const NiPoint3 kExact = kCase.kCross * (1.0f / std::sqrt(kCase.kCross.SqrLength()));
    NiPointer<NiTriShapeData> spList =
        new NiTriShapeData(3, Copy(kCase.kTriangle), nullptr, nullptr, nullptr, 0, 0, 1, Shorts({0, 1, 2}));
    NiPointer<NiTriStripsData> spStrip = new NiTriStripsData(3, Copy(kCase.kTriangle), nullptr, nullptr, nullptr, 0,
                                                             0, 1, 1, Shorts({3}), Shorts({0, 1, 2}));
    // The same triangle as a list and as one strip of three, so both ways of computing normals are
    // held to the same precision.
    NiTriBasedGeomData* apkData[] = {spList, spStrip};
    for (NiTriBasedGeomData* pkData : apkData) {
      pkData->CalculateNormals();
      for (uint16_t i = 0; i < 3; ++i) {
        const NiPoint3& kNormal = pkData->GetNormals()[i];
        const float fLength = std::sqrt(kNormal.SqrLength());
        // A root that is cut short is at most the true one, so dividing by it can lengthen a
        // normal but not shorten it; the small allowance is for float rounding.
        EXPECT_GE(fLength, 1.0f - 1e-6f);
        EXPECT_LE(fLength, 1.0f + fPrecision);
        EXPECT_NEAR(kNormal.x, kExact.x, fPrecision);
        EXPECT_NEAR(kNormal.y, kExact.y, fPrecision);
        EXPECT_NEAR(kNormal.z, kExact.z, fPrecision);
      }
    }
  }
  // Where the table falls a step short, the difference shows.
  NiPointer<NiTriShapeData> spShort =
      new NiTriShapeData(3, Copy(akCases[0].kTriangle), nullptr, nullptr, nullptr, 0, 0, 1, Shorts({0, 1, 2}));
  spShort->CalculateNormals();
  // An exact square root would give 1 here and still pass the bounds above; this check makes sure
  // that the table is in use.
  EXPECT_GT(spShort->GetNormals()[0].z, 1.0f + 1e-4f);
}

TEST(NiTriStripsData, StripsFollowOneAnother) {
  NiPointer<NiTriStripsData> spData = new NiTriStripsData(7, Copy(TriangleRow(7)), nullptr, nullptr, nullptr, 0, 0, 3, 2,
                                                          Shorts({4, 3}), Shorts({0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(TriangleIndices(*spData, 0), (std::vector<uint16_t>{0, 1, 2}));
  EXPECT_EQ(TriangleIndices(*spData, 1), (std::vector<uint16_t>{2, 1, 3}));
  // The second strip starts at position 4 of the list, and no triangle spans the join between the
  // strips.
  EXPECT_EQ(TriangleIndices(*spData, 2), (std::vector<uint16_t>{4, 5, 6}));
  // 84 bytes for seven points of three floats, plus 18 bytes for two lengths and seven indices of
  // two bytes each.
  EXPECT_EQ(spData->GetBlockAllocationSize(), 7u * 12 + 2u * (2 + 7));
}

// A strip of fewer than three indices holds no triangle: the lookup passes
// over it rather than taking its length - 2 as a wrapped 16-bit count.
TEST(NiTriStripsData, ShortStripsHoldNoTriangle) {
  NiPointer<NiTriStripsData> spData = new NiTriStripsData(7, Copy(TriangleRow(7)), nullptr, nullptr, nullptr, 0, 0, 2, 3,
                                                          Shorts({1, 0, 4}), Shorts({6, 0, 1, 2, 3}));
  // The first strip has no triangle but still takes up one index, the 6, so the third strip must
  // start at position 1. In 16 bits its length less two, 1 - 2, would wrap to 65535.
  EXPECT_EQ(TriangleIndices(*spData, 0), (std::vector<uint16_t>{0, 1, 2}));
  EXPECT_EQ(TriangleIndices(*spData, 1), (std::vector<uint16_t>{2, 1, 3}));
  EXPECT_EQ(TriangleIndices(*spData, 2), (std::vector<uint16_t>{}));
}

TEST(NiTriStripsDataStream, OldAndEmptyLayouts) {
  // No strips: the block ends after the count.
  vtest::Bytes kEmpty = GeometryFields(scenetest::CURRENT, TriangleRow(3));
  // A triangle count and a strip count, both zero.
  kEmpty.insert(kEmpty.end(), {0, 0, 0, 0});
  NiPointer<NiTriStripsData> spEmpty = LoadedFrom<NiTriStripsData>(kEmpty);
  EXPECT_EQ(spEmpty->GetStripLengths(), nullptr);
  EXPECT_EQ(scenetest::SaveStep(*spEmpty), kEmpty);

  // Before 10.0.1.17 the indices follow the lengths without a flag.
  vtest::Bytes kOld = GeometryFields(V10_0_1_16, TriangleRow(3));
  // One triangle, one strip, its length 3, then the indices 2, 1, 0 at once.
  kOld.insert(kOld.end(), {1, 0, 1, 0, 3, 0, 2, 0, 1, 0, 0, 0});
  NiPointer<NiTriStripsData> spOld = LoadedFrom<NiTriStripsData>(kOld, V10_0_1_16);
  EXPECT_EQ(TriangleIndices(*spOld, 0), (std::vector<uint16_t>{2, 1, 0}));

  // From then on a flag of 0 leaves the indices out.
  vtest::Bytes kNoList = GeometryFields(V10_0_1_17, TriangleRow(3));
  kNoList.insert(kNoList.end(), {1, 0, 1, 0, 3, 0, 0});
  NiPointer<NiTriStripsData> spNoList = LoadedFrom<NiTriStripsData>(kNoList, V10_0_1_17);
  EXPECT_EQ(spNoList->GetStripLists(), nullptr);
  EXPECT_EQ(TriangleIndices(*spNoList, 0), std::vector<uint16_t>{});
}

TEST(NiTriStripsDataStream, MalformedBlocksAreRefused) {
  // Offsets into the own fields: triangle count at 0, strip count at 2, the two lengths at 4 and
  // 6, flag at 8, nine indices from 9. The counts have to agree: 5 triangles + 2 x 2 strips = 9
  // indices. Lengths 4 + 6 = 10 and 3 + 5 = 8 break that, and so does a huge triangle count. With
  // seven vertices, 7 is the smallest index out of range.
  ExpectEachRefused<NiTriStripsData>(GeometryFields(scenetest::CURRENT, StripVertices()), StripFields(),
                                     {
                                         {"an index past the vertices", 9 + 16, {7, 0}},
                                         {"lengths adding up to more than the indices", 6, {6, 0}},
                                         {"lengths adding up to fewer than the indices", 4, {3, 0}},
                                         {"a triangle count the lengths do not add up to", 0, {0xF0, 0xFF}},
                                         {"more strips than the file holds", 2, {0xFF, 0xFF}},
                                     });
}

TEST(NiTriStripsDataStream, StripArraysComeFromTheGroup) {
  vtest::Bytes kBlock = JoinedTriangles(GeometryFields(scenetest::CURRENT, StripVertices()), StripFields());
  // At this version the block starts with the group number, low byte first.
  kBlock[0] = 1;  // group 1
  // An ungrouped copy, used to learn how many bytes the arrays need and later as the object to
  // compare with.
  NiPointer<NiTriStripsData> spSizer = LoadedFrom<NiTriStripsData>(
      JoinedTriangles(GeometryFields(scenetest::CURRENT, StripVertices()), StripFields()));
  auto* pkGroup = new NiBlockGroup(spSizer->GetBlockAllocationSize());
  NiPointer<NiTriStripsData> spData = new NiTriStripsData;
  {
    // The inner scope ends the stream before the use count is checked, so that the arrays are the
    // only users left to count.
    scenetest::GroupStream kStream(pkGroup);
    kStream.SetFileVersion(scenetest::CURRENT);
    NiMemoryStream kIn(kBlock.data(), static_cast<unsigned int>(kBlock.size()));
    kStream.SetInputStream(&kIn);
    spData->LoadFromStream(kStream);
    // Linking comes after loading, and the failure check after both, so that a fault in either is
    // reported.
    spData->LinkFromStream(kStream);
    ASSERT_FALSE(kStream.LoadFailed()) << kStream.GetLastErrorMessage();
    // The input stream is declared later and so destroyed first; clearing the pointer keeps the
    // group stream from holding a dead one.
    kStream.SetInputStream(nullptr);
  }
  // Vertices, lengths and indices: the group is used up exactly.
  EXPECT_EQ(pkGroup->GetUseCount(), 3u);
  EXPECT_EQ(pkGroup->GetCursor(), pkGroup->GetBlock() + pkGroup->GetSize());
  EXPECT_TRUE(spData->IsEqual(spSizer));
  // New strips give the old arrays back to the group.
  spData->ReplaceStrips(1, Shorts({3}), Shorts({0, 1, 2}));
  // The lengths and the indices have gone back; the vertices are the one array still held in the
  // group.
  EXPECT_EQ(pkGroup->GetUseCount(), 1u);
  // The group's raw pointer must not be used after this.
  spData = nullptr;  // the last array takes the group with it
}

TEST(NiTriStripsDataStream, LoadingAgainGivesGroupArraysBackToTheirGroup) {
  const vtest::Bytes kPlain = JoinedTriangles(GeometryFields(scenetest::CURRENT, StripVertices()), StripFields());
  vtest::Bytes kGrouped = kPlain;
  kGrouped[0] = 1;  // group 1
  NiPointer<NiTriStripsData> spSizer = LoadedFrom<NiTriStripsData>(kPlain);
  NiPointer<NiTriStripsData> spData = new NiTriStripsData;
  {
    // The group is sized to fit exactly, and no pointer to it is kept here: once the stream is
    // gone, the arrays cut from it keep it alive.
    scenetest::GroupStream kStream(new NiBlockGroup(spSizer->GetBlockAllocationSize()));
    kStream.SetFileVersion(scenetest::CURRENT);
    NiMemoryStream kIn(kGrouped.data(), static_cast<unsigned int>(kGrouped.size()));
    kStream.SetInputStream(&kIn);
    spData->LoadFromStream(kStream);
    spData->LinkFromStream(kStream);
    ASSERT_FALSE(kStream.LoadFailed()) << kStream.GetLastErrorMessage();
    kStream.SetInputStream(nullptr);
  }
  // A second load into the same object, outside any group: the carved arrays
  // must go back to the group they came from, never to the heap.
  bool bFailed = true;
  EXPECT_EQ(scenetest::LoadSteps(*spData, scenetest::CURRENT, kPlain, &bFailed), kPlain.size());
  EXPECT_FALSE(bFailed);
  // The object must hold the newly loaded data in full, with nothing pointing into the old group.
  EXPECT_TRUE(spData->IsEqual(spSizer));
}

TEST(NiTriStripsData, UnkeptArraysAreReleasedLengthsStay) {
  NiPointer<NiTriStripsData> spData = new NiTriStripsData(7, Copy(TriangleRow(7)), nullptr, nullptr, nullptr, 0, 0, 3, 2,
                                                          Shorts({4, 3}), Shorts({0, 1, 2, 3, 4, 5, 6}));
  // Keeps the indices alone, so the release frees the vertices and leaves the strip list.
  spData->SetKeepFlags(NiGeometryData::KEEP_INDICES);
  spData->ReleaseUnkeptArrays();
  EXPECT_EQ(spData->GetVertices(), nullptr);
  EXPECT_NE(spData->GetStripLists(), nullptr);
  // Now the indices are no longer kept and go as well. The lengths have no keep flag that saves
  // them here; they stay whatever the flags say.
  spData->SetKeepFlags(NiGeometryData::KEEP_POSITIONS);
  spData->ReleaseUnkeptArrays();
  EXPECT_EQ(spData->GetStripLists(), nullptr);
  ASSERT_NE(spData->GetStripLengths(), nullptr);
  EXPECT_EQ(spData->GetStripLengths()[1], 3u);
  uint16_t usI0 = 0, usI1 = 0, usI2 = 0;
  // With the lengths still present the strip seems to hold triangles, so the lookup has to check
  // for the missing list itself.
  EXPECT_FALSE(spData->GetTriangleIndices(0, usI0, usI1, usI2));  // no list to read
}

}  // namespace
