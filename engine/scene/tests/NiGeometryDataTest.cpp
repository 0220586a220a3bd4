/*
 * Tests the vertex arrays of geometry data and the words that describe them: the dirty word with
 * its consistency bits, and the data flags with their set count and normal method. Most tests use
 * line data as the simplest concrete kind and hand it arrays made with new[], which it then owns.
 * Array tests create, append, sort and resize; stream tests read hand-made blocks in a current and
 * an old layout, reload over existing data and refuse damaged counts. A further test follows the
 * use count of a memory group that several arrays share. The last one covers triangle indices and
 * the normals worked out from them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/scene/NiBlockGroup.h"
#include "engine/scene/NiGeometryData.h"
#include "engine/scene/NiLinesData.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/StreamTestSupport.h"

namespace {

using scenetest::PutF32;

// Returns a new[] array that is meant to be handed to a data object; nothing in the tests deletes
// it afterwards.
NiPoint3* Points(std::initializer_list<NiPoint3> kPoints) {
  auto* pkPoints = new NiPoint3[kPoints.size()];
  std::copy(kPoints.begin(), kPoints.end(), pkPoints);
  return pkPoints;
}

// Vertex i lies at (i, 0, 0), so two calls with the same count give equal positions in separate
// arrays. No connection flags are passed, which leaves the data object to make its own.
NiPointer<NiLinesData> LinesData(uint16_t usVertices, bool bColors = false, uint16_t usSets = 0) {
  auto* pkVertices = new NiPoint3[usVertices];
  for (uint16_t i = 0; i < usVertices; ++i) pkVertices[i] = NiPoint3(i, 0, 0);
  NiColorA* pkColors = bColors ? new NiColorA[usVertices] : nullptr;
  // The sets lie one behind the other in a single array: 3 sets for 4 vertices take 12
  // coordinates, and set 1 starts at element 4.
  NiPoint2* pkTextures = usSets ? new NiPoint2[usSets * usVertices] : nullptr;
  return new NiLinesData(usVertices, pkVertices, pkColors, pkTextures, usSets, 0, nullptr);
}

TEST(NiGeometryData, TheDirtyWordKeepsChangesAndConsistencyApart) {
  NiPointer<NiLinesData> spData = LinesData(3);
  EXPECT_EQ(spData->GetDirtyFlags(), 0u);
  EXPECT_EQ(spData->GetConsistency(), NiGeometryData::MUTABLE);
  spData->MarkAsChanged(NiGeometryData::VERTEX_MASK | NiGeometryData::COLOR_MASK);
  spData->SetConsistency(NiGeometryData::STATIC);
  // The word is made of two parts: 0x0005 for the changed vertices and colours, and 0x4000 for
  // STATIC in the top bits.
  EXPECT_EQ(spData->GetDirtyFlags(), 0x4005u);
  // Changes never reach the consistency bits.
  spData->MarkAsChanged(0xF0F0);
  // Of 0xF0F0 only 0x00F0 gets through; the top four bits are masked off. 0x4005 with 0x00F0 gives
  // 0x40F5.
  EXPECT_EQ(spData->GetDirtyFlags(), 0x40F5u);
  spData->SetConsistency(NiGeometryData::VOLATILE);
  // The new consistency replaces the old one. Merely adding its bit would give 0xC0F5.
  EXPECT_EQ(spData->GetDirtyFlags(), 0x80F5u);
  spData->ClearChanges();
  EXPECT_EQ(spData->GetDirtyFlags(), 0x8000u);
  EXPECT_EQ(spData->GetConsistency(), NiGeometryData::VOLATILE);

  // Only the consistency is saved.
  spData->MarkAsChanged(NiGeometryData::NORMAL_MASK);
  // The qualified call runs the base class's save alone, so the block ends without the connection
  // flags of the line data. Its last six bytes are then the 16-bit consistency word and the 32-bit
  // link to additional data.
  vtest::Bytes kBytes =
      scenetest::Written([&](NiNIFStream& kStream) { spData->NiGeometryData::SaveToStream(kStream); });
  ASSERT_GE(kBytes.size(), 6u);
  EXPECT_EQ(kBytes[kBytes.size() - 6], 0x00);
  // Low byte first, 0x00 and 0x80 read as 0x8000: VOLATILE without the normal change marked just
  // before.
  EXPECT_EQ(kBytes[kBytes.size() - 5], 0x80);
}

TEST(NiGeometryData, IdsNeverRepeat) {
  NiPointer<NiLinesData> spFirst = new NiLinesData;
  uint32_t uiPrevious = spFirst->GetID();
  // More rounds than a 16-bit counter has values, so a counter of that width would wrap and fail
  // the comparison. Each object is destroyed before the next one is made, which also shows that a
  // freed ID is not handed out again.
  for (int i = 0; i < 70000; ++i) {
    NiPointer<NiLinesData> spNext = new NiLinesData;
    ASSERT_GT(spNext->GetID(), uiPrevious);
    uiPrevious = spNext->GetID();
  }
  EXPECT_GT(uiPrevious - spFirst->GetID(), 0xFFFFu);
}

TEST(NiGeometryData, TextureSetsAndVertexSemantics) {
  NiPointer<NiLinesData> spData = LinesData(4, true, 3);
  EXPECT_EQ(spData->GetTextureSets(), 3u);
  EXPECT_EQ(spData->GetTextureSet(1), spData->GetTextures() + 4);
  // There are three sets, so 3 is the first index past the end and yields null rather than an
  // address behind the array.
  EXPECT_EQ(spData->GetTextureSet(3), nullptr);
  struct Case {
    uint32_t uiSemantic;
    bool bContained;
  };
  // The expected answers hold for this object as built: colours and three texture sets, but no
  // normals. An unknown number such as 99 is answered with false.
  for (Case k : {Case{0, true}, Case{3, false}, Case{4, true}, Case{5, true}, Case{6, true}, Case{7, true},
                 Case{8, false}, Case{12, false}, Case{13, false}, Case{1, false}, Case{99, false}}) {
    EXPECT_EQ(spData->ContainsVertexData(k.uiSemantic), k.bContained) << k.uiSemantic;
  }
  // The renderer's data can say yes for what the arrays lack.
  struct Streams : NiGeometryData::RendererData {
    bool ContainsVertexData(uint32_t uiSemantic) const override { return uiSemantic == 3; }
  } kStreams;
  spData->SetRendererData(&kStreams);
  EXPECT_TRUE(spData->ContainsVertexData(3));
  // Takes the pointer back before the local object behind it goes out of scope. It also makes the
  // checks below depend on the arrays alone.
  spData->SetRendererData(nullptr);

  spData->CreateNormals(true);
  spData->SetNormalBinormalTangentMethod(1);
  EXPECT_TRUE(spData->ContainsVertexData(13));
  // The method is kept in the top bits of the same word, so setting it must leave the six bits of
  // the set count at 3.
  EXPECT_EQ(spData->GetDataFlags() & 0x3F, 3u);
}

TEST(NiGeometryData, ANormalMethodMakesRoomForBinormalsAndTangents) {
  NiPointer<NiLinesData> spData = LinesData(2);
  spData->CreateNormals(false);
  spData->GetNormals()[0] = NiPoint3(0, 0, 1);
  spData->GetNormals()[1] = NiPoint3(0, 1, 0);
  spData->SetNormalBinormalTangentMethod(2);
  EXPECT_EQ(spData->GetNormalBinormalTangentMethod(), 2u);
  // Method 2 appears in the top four bits as 0x2000.
  EXPECT_EQ(spData->GetDataFlags() & 0xF000, 0x2000u);
  EXPECT_EQ(spData->GetNormals()[0], NiPoint3(0, 0, 1));
  EXPECT_EQ(spData->GetNormals()[1], NiPoint3(0, 1, 0));
  // The normals array now has room for three vectors per vertex. Elements 0 and 1 keep the two
  // normals, and the added part starts zeroed at element 2.
  EXPECT_EQ(spData->GetNormals()[2], NiPoint3::ZERO);
  // Two positions of 12 bytes and two times three vectors of 12 bytes: 24 + 72 = 96.
  EXPECT_EQ(spData->GetBlockAllocationSize(), 2u * 12 + 2u * 36);
  // Back to method 0, the array shrinks to one vector per vertex. The normals must survive, and
  // the size falls to 24 + 24 = 48.
  spData->SetNormalBinormalTangentMethod(0);
  EXPECT_EQ(spData->GetNormals()[1], NiPoint3(0, 1, 0));
  EXPECT_EQ(spData->GetBlockAllocationSize(), 2u * 12 + 2u * 12);
}

TEST(NiGeometryData, ArraysAreMadeAndAppended) {
  // Two vertices are counted although no array is given; the arrays made below take their length
  // from that count.
  NiPointer<NiLinesData> spData = new NiLinesData(2, nullptr, nullptr, nullptr, 0, 0, nullptr);
  spData->CreateColors(true);
  // Initialised colours are opaque black: the alpha is 1, not 0.
  EXPECT_EQ(spData->GetColors()[1], NiColorA(0, 0, 0, 1));
  spData->CreateTextures(true, 2);
  EXPECT_EQ(spData->GetTextureSets(), 2u);
  const NiPoint2 akSet[2] = {NiPoint2(1, 2), NiPoint2(3, 4)};
  // The set is copied behind the existing ones, so the same local array can be appended again and
  // again below.
  ASSERT_TRUE(spData->AppendTextureSet(akSet));
  EXPECT_EQ(spData->GetTextureSets(), 3u);
  EXPECT_EQ(spData->GetTextureSet(2)[1], NiPoint2(3, 4));
  // Growing the array must leave the earlier sets as they were, here still at their initial value.
  EXPECT_EQ(spData->GetTextureSet(1)[1], NiPoint2());
  // The set count has six bits: a 64th set would spill into other flags.
  while (spData->GetTextureSets() < 63) ASSERT_TRUE(spData->AppendTextureSet(akSet));
  // Refused at 63, and the refusal must change nothing: a count of 64 would be 0x40 and set a bit
  // outside the six.
  EXPECT_FALSE(spData->AppendTextureSet(akSet));
  EXPECT_EQ(spData->GetDataFlags(), 63u);
}

TEST(NiGeometryData, AColourArrayOnOneSideMakesThemUnequal) {
  NiPointer<NiLinesData> spPlain = LinesData(3), spColored = LinesData(3, true);
  // The arrays are separate allocations with the same content, so equality has to look at the
  // values and not the addresses.
  EXPECT_TRUE(spPlain->IsEqual(LinesData(3)));
  EXPECT_FALSE(spPlain->IsEqual(spColored));
  EXPECT_FALSE(spColored->IsEqual(spPlain));
}

TEST(NiGeometryData, SortedIndexOrdersByTheChosenChannels) {
  NiPointer<NiLinesData> spData =
      new NiLinesData(3, Points({{2, 0, 0}, {1, 5, 0}, {1, 2, 0}}), nullptr, nullptr, 0, 0, nullptr);
  // The call allocates both arrays and the caller frees them with delete[].
  uint16_t* pusSorted = nullptr;
  uint16_t* pusPosition = nullptr;
  spData->BuildSortedIndex(NiGeometryData::SORT_POSITIONS, pusSorted, pusPosition);
  // Compared by x, then y: vertex 2 at (1,2) comes before vertex 1 at (1,5), and vertex 0 with x =
  // 2 comes last.
  EXPECT_EQ(std::vector<uint16_t>(pusSorted, pusSorted + 3), (std::vector<uint16_t>{2, 1, 0}));
  // The second array is the inverse of the first: it gives the place of each vertex in the sorted
  // order. In this small case the two happen to be the same.
  EXPECT_EQ(std::vector<uint16_t>(pusPosition, pusPosition + 3), (std::vector<uint16_t>{2, 1, 0}));
  delete[] pusSorted;
  delete[] pusPosition;

  // Many vertices with repeated values: every neighbour pair is in order.
  const uint16_t usCount = 500;
  auto* pkVertices = new NiPoint3[usCount];
  auto* pkColors = new NiColorA[usCount];
  // A fixed seed makes the run repeatable. There are 5 x 3 positions and 4 alphas, so at most 60
  // different keys for 500 vertices, and ties are certain.
  std::mt19937 kRandom(7);
  for (uint16_t i = 0; i < usCount; ++i) {
    pkVertices[i] = NiPoint3(static_cast<float>(kRandom() % 5), static_cast<float>(kRandom() % 3), 0);
    pkColors[i] = NiColorA(0, 0, 0, static_cast<float>(kRandom() % 4));
  }
  spData = new NiLinesData(usCount, pkVertices, pkColors, nullptr, 0, 0, nullptr);
  spData->BuildSortedIndex(NiGeometryData::SORT_POSITIONS | NiGeometryData::SORT_COLORS, pusSorted, pusPosition);
  // Positions outrank colours in the key. Red, green and blue are 0 throughout, so the alpha alone
  // stands for the colour. The raw pointers stay valid because spData now owns both arrays.
  auto kKey = [&](uint16_t i) {
    return std::make_tuple(pkVertices[i].x, pkVertices[i].y, pkVertices[i].z, pkColors[i].a);
  };
  for (uint16_t i = 0; i < usCount; ++i) {
    EXPECT_EQ(pusPosition[pusSorted[i]], i);
    if (i) {
      EXPECT_LE(kKey(pusSorted[i - 1]), kKey(pusSorted[i]));
    }
  }
  delete[] pusSorted;
  delete[] pusPosition;
}

TEST(NiGeometryData, SortingByTexturesCountedButAbsentComparesTheOtherChannels) {
  // Two sets are counted while the texture pointer is null, so the count alone must not decide
  // whether coordinates are read.
  NiPointer<NiLinesData> spData =
      new NiLinesData(3, Points({{3, 0, 0}, {1, 0, 0}, {1, 0, 0}}), nullptr, nullptr, 2, 0, nullptr);
  ASSERT_EQ(spData->GetTextureSets(), 2u);
  ASSERT_EQ(spData->GetTextures(), nullptr);
  uint16_t* pusSorted = nullptr;
  uint16_t* pusPosition = nullptr;
  spData->BuildSortedIndex(NiGeometryData::SORT_POSITIONS | NiGeometryData::SORT_TEXTURES, pusSorted, pusPosition);
  // Vertex 0 has the larger x and has to come last. Vertices 1 and 2 are equal in every channel,
  // so their order is left open and only the inverse relation is checked.
  EXPECT_EQ(pusSorted[2], 0u);
  for (uint16_t i = 0; i < 3; ++i) EXPECT_EQ(pusPosition[pusSorted[i]], i);
  delete[] pusSorted;
  delete[] pusPosition;
}

TEST(NiLinesData, WithoutFlagsTheVerticesPairUp) {
  NiPointer<NiLinesData> spData = LinesData(5);
  // The default alternates 1 and 0, joining vertex 0 to 1 and 2 to 3. The fifth vertex still gets
  // a 1 although no vertex follows it.
  EXPECT_EQ(std::vector<uint8_t>(spData->GetFlags(), spData->GetFlags() + 5), (std::vector<uint8_t>{1, 0, 1, 0, 1}));
  auto* pucFlags = new uint8_t[5]{1, 1, 1, 1, 0};
  spData->SetFlags(pucFlags);
  // The same address comes back: the data take over the caller's array without copying it, which
  // is why nothing here deletes it.
  EXPECT_EQ(spData->GetFlags(), pucFlags);
  EXPECT_FALSE(spData->IsEqual(LinesData(5)));
  auto kLines = scenetest::DebugLines(*spData);
  EXPECT_EQ(kLines[kLines.size() - 2], "--- NiLinesData ---");
  EXPECT_NE(std::find(kLines.begin(), kLines.end(), "m_usVertices = 5"), kLines.end());
  EXPECT_NE(std::find(kLines.begin(), kLines.end(), "m_spAdditionalGeomData = 0"), kLines.end());
}

// A line-data block of the current version: two vertices with colours and
// one texture set, static, with its two connection flags.
vtest::Bytes CurrentLinesBlock() {
  vtest::Bytes kBytes;
  vtest::PutU32(kBytes, 0);                   // no group
  kBytes.insert(kBytes.end(), {2, 0, 1, 2});  // vertex count, keep and compress flags
  kBytes.push_back(1);                        // vertices
  for (float f : {1.0f, 2.0f, 3.0f, -1.0f, -2.0f, -3.0f}) PutF32(kBytes, f);
  kBytes.insert(kBytes.end(), {0x01, 0x00});  // data flags: one texture set
  kBytes.push_back(0);                        // no normals
  // Centre and radius of the bound. The farthest vertex is the square root of 14, about 3.742,
  // from the centre, so reading back 3.75 shows that the bound is taken from the file and not
  // computed.
  for (float f : {0.0f, 0.0f, 0.0f, 3.75f}) PutF32(kBytes, f);
  kBytes.push_back(1);  // colours
  for (float f : {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.5f}) PutF32(kBytes, f);
  // No presence byte precedes the coordinates; their number follows from the set count in the data
  // flags, one set for two vertices.
  for (float f : {0.0f, 0.0f, 1.0f, 1.0f}) PutF32(kBytes, f);  // texture coordinates
  kBytes.insert(kBytes.end(), {0x00, 0x40});                   // static
  vtest::PutU32(kBytes, 0xFFFFFFFF);                           // no additional data
  kBytes.insert(kBytes.end(), {1, 0});                         // connection flags
  return kBytes;
}

TEST(NiLinesDataStream, ReadsAndWritesTheCurrentBlock) {
  NiPointer<NiLinesData> spData = new NiLinesData;
  vtest::Bytes kBlock = CurrentLinesBlock();
  ASSERT_TRUE(scenetest::ReadsWhole(kBlock, scenetest::CURRENT_VERSION,
                                    [&](NiNIFStream& kStream) { spData->LoadFromStream(kStream); }));
  EXPECT_EQ(spData->GetVertexCount(), 2u);
  EXPECT_EQ(spData->GetActiveVertexCount(), 2u);
  EXPECT_EQ(spData->GetKeepFlags(), 1u);
  EXPECT_EQ(spData->GetCompressFlags(), 2u);
  EXPECT_EQ(spData->GetVertices()[1], NiPoint3(-1, -2, -3));
  EXPECT_EQ(spData->GetNormals(), nullptr);
  EXPECT_EQ(spData->GetBound().m_fRadius, 3.75f);
  EXPECT_EQ(spData->GetColors()[1], NiColorA(0, 1, 0, 0.5f));
  EXPECT_EQ(spData->GetTextureSet(0)[1], NiPoint2(1, 1));
  EXPECT_EQ(spData->GetConsistency(), NiGeometryData::STATIC);
  EXPECT_EQ(spData->GetFlags()[0], 1u);
  EXPECT_EQ(spData->GetFlags()[1], 0u);
  // Byte for byte the same block again, so every field read above, the keep and compress flags
  // included, is also written.
  EXPECT_EQ(scenetest::Written([&](NiNIFStream& kStream) { spData->SaveToStream(kStream); }), kBlock);

  NiPointer<NiObject> spLoaded = scenetest::SavedAndLoaded(spData);
  ASSERT_NE(spLoaded, nullptr);
  EXPECT_TRUE(spLoaded->IsEqual(spData));
}

// The old layout differs from the current one in several ways: presence values take 32 bits, the
// texture set count stands after the colours as a number of its own, and there are no group, keep
// and compress flags, consistency or link to additional data.
vtest::Bytes OldLinesBlock() {
  vtest::Bytes kBlock;
  kBlock.insert(kBlock.end(), {1, 0});  // one vertex
  vtest::PutU32(kBlock, 1);             // vertices, as a 32-bit value
  for (float f : {4.0f, 5.0f, 6.0f}) PutF32(kBlock, f);
  vtest::PutU32(kBlock, 0);  // no normals
  for (float f : {4.0f, 5.0f, 6.0f, 0.0f}) PutF32(kBlock, f);
  vtest::PutU32(kBlock, 0);             // no colours
  kBlock.insert(kBlock.end(), {2, 0});  // two texture sets
  vtest::PutU32(kBlock, 1);             // with coordinates
  // One vertex in two sets: (0.25, 0.5) belongs to set 0 and (0.75, 1) to set 1.
  for (float f : {0.25f, 0.5f, 0.75f, 1.0f}) PutF32(kBlock, f);
  kBlock.push_back(1);  // connection flag
  return kBlock;
}

TEST(NiLinesDataStream, ReadsTheOldLayoutOf4_0_0_2) {
  const vtest::Bytes kBlock = OldLinesBlock();
  NiPointer<NiLinesData> spData = new NiLinesData;
  ASSERT_TRUE(
      scenetest::ReadsWhole(kBlock, 0x04000002, [&](NiNIFStream& kStream) { spData->LoadFromStream(kStream); }));
  EXPECT_EQ(spData->GetVertices()[0], NiPoint3(4, 5, 6));
  EXPECT_EQ(spData->GetTextureSets(), 2u);
  EXPECT_EQ(spData->GetTextureSet(1)[0], NiPoint2(0.75f, 1.0f));
  // The old block has no consistency word, so the data stay MUTABLE, whose value is 0, and loading
  // by itself marks nothing as changed.
  EXPECT_EQ(spData->GetDirtyFlags(), 0u);
}

// Data loaded into a second time hold the second block's arrays only, and
// give back the first block's (the sanitizer sees any left behind).
TEST(NiLinesDataStream, LoadingAgainReplacesEveryArray) {
  constexpr uint32_t OLD = 0x04000002;
  NiPointer<NiLinesData> spData = new NiLinesData;
  ASSERT_TRUE(scenetest::ReadsWhole(CurrentLinesBlock(), scenetest::CURRENT_VERSION,
                                    [&](NiNIFStream& kStream) { spData->LoadFromStream(kStream); }));
  // Makes sure there are colours to lose; without them the null check after the second load would
  // prove nothing.
  ASSERT_NE(spData->GetColors(), nullptr);
  ASSERT_TRUE(
      scenetest::ReadsWhole(OldLinesBlock(), OLD, [&](NiNIFStream& kStream) { spData->LoadFromStream(kStream); }));
  EXPECT_EQ(spData->GetVertexCount(), 1u);
  EXPECT_EQ(spData->GetVertices()[0], NiPoint3(4, 5, 6));
  EXPECT_EQ(spData->GetColors(), nullptr);
  EXPECT_EQ(spData->GetNormals(), nullptr);
  EXPECT_EQ(spData->GetTextureSet(1)[0], NiPoint2(0.75f, 1.0f));

  // Now the other way round, from one vertex without colours to two with them. Comparing with a
  // fresh object shows that nothing of the earlier loads is left.
  ASSERT_TRUE(scenetest::ReadsWhole(CurrentLinesBlock(), scenetest::CURRENT_VERSION,
                                    [&](NiNIFStream& kStream) { spData->LoadFromStream(kStream); }));
  NiPointer<NiLinesData> spFresh = new NiLinesData;
  ASSERT_TRUE(scenetest::ReadsWhole(CurrentLinesBlock(), scenetest::CURRENT_VERSION,
                                    [&](NiNIFStream& kStream) { spFresh->LoadFromStream(kStream); }));
  EXPECT_TRUE(spData->IsEqual(spFresh));
}

TEST(NiLinesDataStream, DamagedCountsFailTheLoad) {
  vtest::Bytes kShort = CurrentLinesBlock();
  // Byte 4 follows the 32-bit group number and is the low byte of the vertex count. It turns 2
  // into 255, whose positions alone would take 3060 bytes.
  kShort[4] = 0xFF;  // far more vertices than bytes
  NiPointer<NiLinesData> spData = new NiLinesData;
  EXPECT_FALSE(scenetest::ReadsWhole(kShort, scenetest::CURRENT_VERSION,
                                     [&](NiNIFStream& kStream) { spData->LoadFromStream(kStream); }));

  // Without vertices no array or connection flag follows, so the block is complete as it stands
  // and the set count is the one thing that can fail it.
  vtest::Bytes kOld;
  kOld.insert(kOld.end(), {0, 0});
  vtest::PutU32(kOld, 0);
  vtest::PutU32(kOld, 0);
  for (int i = 0; i < 4; ++i) PutF32(kOld, 0);
  vtest::PutU32(kOld, 0);
  kOld.insert(kOld.end(), {64, 0});  // 64 sets do not fit six bits
  vtest::PutU32(kOld, 0);
  spData = new NiLinesData;
  EXPECT_FALSE(scenetest::ReadsWhole(kOld, 0x04000002, [&](NiNIFStream& kStream) { spData->LoadFromStream(kStream); }));
}

TEST(NiGeometryDataGroups, AGroupLivesUntilItsLastArrayGoes) {
  // Two blocks of three vertices with colours, carved from one group.
  vtest::Bytes kBlock;
  vtest::PutU32(kBlock, 1);  // group 1
  kBlock.insert(kBlock.end(), {3, 0, 0, 0, 1});
  for (int i = 0; i < 9; ++i) PutF32(kBlock, static_cast<float>(i));
  kBlock.insert(kBlock.end(), {0, 0, 0});
  for (int i = 0; i < 4; ++i) PutF32(kBlock, 0);
  kBlock.push_back(1);
  for (int i = 0; i < 12; ++i) PutF32(kBlock, 1);
  kBlock.insert(kBlock.end(), {0, 0});
  vtest::PutU32(kBlock, 0xFFFFFFFF);
  kBlock.insert(kBlock.end(), {1, 0, 1});

  // Three positions take 36 bytes and three colours 48, for each of two objects: 168 in all. The
  // connection flags are not part of the group. The pointer is raw because the group goes away
  // with its last use.
  auto* pkGroup = new NiBlockGroup(2 * (36 + 48));
  NiPointer<NiLinesData> spA = new NiLinesData, spB = new NiLinesData;
  {
    scenetest::GroupStream kStream(pkGroup);
    kStream.SetFileVersion(scenetest::CURRENT_VERSION);
    for (NiLinesData* pkData : {static_cast<NiLinesData*>(spA), static_cast<NiLinesData*>(spB)}) {
      NiMemoryStream kIn(kBlock.data(), static_cast<unsigned int>(kBlock.size()));
      kStream.SetInputStream(&kIn);
      pkData->LoadFromStream(kStream);
      ASSERT_FALSE(kStream.LoadFailed());
      // kIn ends with this pass of the loop, so the stream must not keep pointing at it.
      kStream.SetInputStream(nullptr);
    }
  }
  EXPECT_EQ(spA->GetGroup(), pkGroup);
  // One use for each array carved out, not for each object: positions and colours, twice.
  EXPECT_EQ(pkGroup->GetUseCount(), 4u);
  EXPECT_EQ(spB->GetVertices()[2], NiPoint3(6, 7, 8));

  spA = nullptr;
  EXPECT_EQ(pkGroup->GetUseCount(), 2u);
  // Arrays made after loading are the object's own, not the group's.
  spB->CreateNormals(true);
  // The positions and normals are passed back in and stay, while the grouped colours give way to
  // an array of the object's own. That returns one use to the group and leaves the one for the
  // positions.
  spB->Replace(3, spB->GetVertices(), spB->GetNormals(), new NiColorA[3], nullptr, 0, 0);
  EXPECT_EQ(pkGroup->GetUseCount(), 1u);
  // pkGroup must not be touched after this, since the last use is given back here.
  spB = nullptr;  // frees the group; the sanitizer checks the rest
}

TEST(NiTriShapeData, TrianglesReadThreeIndicesEach) {
  // The data object owns this array, but the test keeps the pointer to change indices in place
  // later on.
  auto* pusList = new uint16_t[6]{0, 1, 2, 2, 1, 3};
  NiPointer<NiTriShapeData> spData = new NiTriShapeData(4, Points({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}),
                                                        nullptr, nullptr, nullptr, 0, 0, 2, pusList);
  EXPECT_EQ(spData->GetTriListLength(), 6u);
  uint16_t usA, usB, usC;
  // Triangle 1 covers elements 3 to 5 of the list, which are 2, 1 and 3.
  ASSERT_TRUE(spData->GetTriangleIndices(1, usA, usB, usC));
  EXPECT_EQ((std::vector<uint16_t>{usA, usB, usC}), (std::vector<uint16_t>{2, 1, 3}));
  // There are two triangles, so 2 is the first number past the end and the call reports failure.
  EXPECT_FALSE(spData->GetTriangleIndices(2, usA, usB, usC));
  pusList[5] = 4;  // past the vertices
  // The triangle exists, but its last index is 4 while the vertices end at 3. Each index is
  // checked against the vertex count, so a damaged list cannot lead outside the arrays.
  EXPECT_FALSE(spData->GetTriangleIndices(1, usA, usB, usC));

  // Put back in range before the normals are calculated, as that step uses the same indices to
  // look up positions.
  pusList[5] = 3;
  spData->CalculateNormals();
  // Vertex 3 belongs to the second triangle alone. Its corners (0,1,0), (1,0,0) and (1,1,0), taken
  // in that order, give edges (1,-1,0) and (1,0,0), whose cross product is (0,0,1).
  EXPECT_EQ(spData->GetNormals()[3], NiPoint3(0, 0, 1));
  // Calculating normals also marks them as changed, with no separate call to MarkAsChanged.
  EXPECT_EQ(spData->GetDirtyFlags() & NiGeometryData::NORMAL_MASK, NiGeometryData::NORMAL_MASK);
}

}  // namespace
