// Additional per-vertex data: streams in blocks, their block in files, and
// the checks on both.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/scene/NiAdditionalGeometryData.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/StreamSteps.h"
#include "engine/scene/tests/StreamTestSupport.h"

namespace {

using AGD = NiAdditionalGeometryData;

// The file is read once and shared by reference. Callers that change bytes work on the copy that
// AdditionalDataFixture returns.
const vtest::Bytes& FixtureFields() {
  static const vtest::Bytes kFields =
      vtest::Fixture("engine/scene/tests/data/additional_geometry_data_20.2.0.8.hex");
  return kFields;
}

vtest::Bytes AdditionalDataFixture() {
  vtest::Bytes kBlock = scenetest::BaseFields(scenetest::CURRENT);
  scenetest::Append(kBlock, FixtureFields());
  return kBlock;
}

// A stream as GetDataStream answers it.
struct Stream {
  bool bFound = false;
  uint8_t* pucData = nullptr;
  // 99 is a marker no test expects back. GetDataStream writes the type even when it answers false,
  // so a removed or invalid stream shows 0 here and not 99.
  uint32_t uiType = 99;
  uint16_t usVertices = 0;
  uint32_t uiTotal = 0, uiUnit = 0, uiStride = 0;
};

// The fields are filled in through references whatever the result, so the type and total can be
// checked while bFound is false.
Stream StreamOf(const AGD& kData, uint32_t uiStream) {
  Stream kStream;
  kStream.bFound = kData.GetDataStream(uiStream, kStream.pucData, kStream.uiType, kStream.usVertices, kStream.uiTotal,
                                       kStream.uiUnit, kStream.uiStride);
  return kStream;
}

float FloatAt(const uint8_t* pucData) {
  float fValue;
  // Copied byte by byte because a stream may start at any offset, so the address need not be
  // aligned for a float.
  std::memcpy(&fValue, pucData, 4);
  return fValue;
}

NiGeometryData::Consistency ConsistencyOf(const AGD& kData, uint32_t uiStream) {
  NiGeometryData::Consistency eConsistency = NiGeometryData::MUTABLE;
  // A failed lookup is recorded as a test failure but does not stop the test; the default set
  // above is then returned.
  EXPECT_TRUE(kData.GetConsistency(uiStream, eConsistency));
  return eConsistency;
}

bool KeepOf(const AGD& kData, uint32_t uiStream) {
  bool bKeep = false;
  EXPECT_TRUE(kData.GetKeep(uiStream, bKeep));
  return bKeep;
}

TEST(NiAdditionalGeometryDataStream, ReadsSavesAndRoundTripsTheBlock) {
  vtest::Bytes kBlock = AdditionalDataFixture();
  NiPointer<AGD> spData = new AGD;
  // Starts as true so that the check below proves the load reported success. The returned count
  // must equal the block's size, which shows that no bytes were left unread.
  bool bFailed = true;
  ASSERT_EQ(scenetest::LoadSteps(*spData, scenetest::CURRENT, kBlock, &bFailed), kBlock.size());
  ASSERT_FALSE(bFailed);
  EXPECT_EQ(spData->GetVertexCount(), 2u);
  ASSERT_EQ(spData->GetDataStreamCount(), 3u);
  ASSERT_EQ(spData->GetDataBlockCount(), 3u);

  Stream kFirst = StreamOf(*spData, 0);
  ASSERT_TRUE(kFirst.bFound);
  EXPECT_EQ(kFirst.uiType, AGD::AGD_NITYPE_FLOAT3);
  EXPECT_EQ(kFirst.usVertices, 2u);
  // The total is stride times vertices: 24 * 2 = 48. It covers the whole interleaved span, not
  // just the 12 bytes per vertex that belong to this stream.
  EXPECT_EQ(kFirst.uiTotal, 48u);
  EXPECT_EQ(kFirst.uiUnit, 12u);
  EXPECT_EQ(kFirst.uiStride, 24u);
  // Byte 32 of the stream: 24 steps over vertex 0 and 8 skips x and y.
  EXPECT_EQ(FloatAt(kFirst.pucData + 24 + 8), 6.0f);  // vertex 1, z
  Stream kSecond = StreamOf(*spData, 1);
  ASSERT_TRUE(kSecond.bFound);
  // Both streams lie in one block. The second starts 12 bytes in, right after the first stream's
  // three floats, and shares its stride of 24.
  EXPECT_EQ(kSecond.pucData, kFirst.pucData + 12);
  EXPECT_EQ(FloatAt(kSecond.pucData + 24 + 4), -5.0f);  // vertex 1, y
  Stream kThird = StreamOf(*spData, 2);
  ASSERT_TRUE(kThird.bFound);
  uint32_t uiSize = 0;
  uint8_t* pucBlock = spData->GetDataBlock(2, uiSize);
  EXPECT_EQ(uiSize, 12u);
  EXPECT_EQ(kThird.pucData, pucBlock + 4);
  // The group starts at byte 4 and holds 4 bytes for each of 2 vertices, which ends exactly at 12.
  // The first four bytes belong to no group and read as zero.
  EXPECT_EQ(std::vector<uint8_t>(pucBlock, pucBlock + 12),
            (std::vector<uint8_t>{0, 0, 0, 0, 0x0A, 0x0B, 0x0C, 0x0D, 0x1A, 0x1B, 0x1C, 0x1D}));
  // Slot 1 is empty but still counts among the three slots. Asking for it gives null and resets
  // the size, which still held 12 from the call before.
  EXPECT_EQ(spData->GetDataBlock(1, uiSize), nullptr);
  EXPECT_EQ(uiSize, 0u);

  EXPECT_FALSE(KeepOf(*spData, 0));
  EXPECT_TRUE(KeepOf(*spData, 1));
  EXPECT_EQ(ConsistencyOf(*spData, 0), NiGeometryData::MUTABLE);
  EXPECT_EQ(ConsistencyOf(*spData, 1), NiGeometryData::STATIC);
  EXPECT_EQ(ConsistencyOf(*spData, 2), NiGeometryData::VOLATILE);

  // Saving must give back the same bytes that were loaded, including the empty slot.
  EXPECT_EQ(scenetest::SaveStep(*spData), kBlock);
  NiPointer<NiObject> spLoaded = scenetest::RoundTrip(spData);
  ASSERT_NE(spLoaded, nullptr);
  EXPECT_TRUE(spLoaded->IsEqual(spData));
  EXPECT_EQ(scenetest::SaveStep(*spLoaded), kBlock);

  auto kLines = scenetest::DebugLines(*spData);
  for (const char* pcLine : {"m_usVertexCount = 2", "        m_uiType = AGD_NITYPE_UBYTE4",
                             "        Consistency = VOLATILE", "        Keep = true", "m_aDataBlocks.GetSize() = 3",
                             "        m_pucDataBlock = NULL"}) {
    // Whole lines are compared, so the leading spaces of the nested entries matter too.
    EXPECT_NE(std::find(kLines.begin(), kLines.end(), pcLine), kLines.end()) << pcLine;
  }
}

TEST(NiAdditionalGeometryDataStream, MalformedBlocksAreRefused) {
  struct Case {
    const char* pcWhat;
    // Byte offset of the four bytes to overwrite, a little-endian number. The vertex count takes 2
    // bytes, the stream count 4 and each stream 25 (six numbers and a flag byte), so the slot
    // count is at 2 + 4 + 3 * 25 = 81. Slot 0 follows: its presence byte at 85, size at 86, group
    // count at 90, group offset at 94 and component count at 98. Any change to the fixture's
    // layout moves these offsets.
    size_t stAt;
    std::vector<uint8_t> kBytes;
  };
  // The two group cases differ in what overflows. Moving the 48-byte group of the first block to
  // offset 8 makes it end at 56, past 48. The last case patches the third block, whose size is 12,
  // so a group at 13 starts beyond its end.
  const Case akCases[] = {
      {"more streams than the file holds", 2, {0xFF, 0xFF, 0xFF, 0x0F}},
      {"more block slots than the file holds", 81, {0xFF, 0xFF, 0xFF, 0x0F}},
      {"a block larger than the file", 86, {0xFF, 0xFF, 0xFF, 0x7F}},
      {"26 groups", 90, {26, 0, 0, 0}},
      {"26 components", 98, {26, 0, 0, 0}},
      {"a group running past its block", 94, {8, 0, 0, 0}},
      {"a group starting past its block", 184, {13, 0, 0, 0}},
  };
  for (const Case& kCase : akCases) {
    vtest::Bytes kBlock = AdditionalDataFixture();
    // Each case patches a fresh copy, so exactly one number is wrong at a time.
    std::copy(kCase.kBytes.begin(), kCase.kBytes.end(), kBlock.begin() + kCase.stAt);
    NiPointer<AGD> spData = new AGD;
    bool bFailed = false;
    scenetest::LoadSteps(*spData, scenetest::CURRENT, kBlock, &bFailed);
    EXPECT_TRUE(bFailed) << kCase.pcWhat;
  }

  // More than 65535 slots, though the file has a byte for each.
  vtest::Bytes kMany;
  // A vertex count of 0 (two bytes) and a stream count of 0 (four bytes), so that the slot count
  // comes next.
  kMany.insert(kMany.end(), {0, 0, 0, 0, 0, 0});
  vtest::PutU32(kMany, 0x10000);
  // One zero byte per slot marks it empty. The file is therefore long enough, and only the limit
  // on the number of slots can refuse it.
  kMany.resize(kMany.size() + 0x10000, 0);
  NiPointer<AGD> spData = new AGD;
  bool bFailed = false;
  scenetest::LoadSteps(*spData, scenetest::CURRENT, kMany, &bFailed);
  EXPECT_TRUE(bFailed);

  vtest::Bytes kShort = AdditionalDataFixture();
  // All counts and sizes stay valid; only the last byte of the last block's data is gone.
  kShort.pop_back();
  spData = new AGD;
  scenetest::LoadSteps(*spData, scenetest::CURRENT, kShort, &bFailed);
  EXPECT_TRUE(bFailed);
}

TEST(NiAdditionalGeometryDataStream, StreamsSaveInGroupsByOffset) {
  // Two FLOAT3 streams one after the other (the second starts where the
  // first ends, so it joins its group) and a UBYTE2 stream further on.
  NiPointer<AGD> spData = new AGD(2);
  std::vector<uint8_t> kBytes(56);
  // Each byte holds its own index, so a byte saved or loaded at the wrong place shows up by its
  // value.
  for (size_t i = 0; i < kBytes.size(); ++i) kBytes[i] = static_cast<uint8_t>(i);
  ASSERT_TRUE(spData->SetDataBlock(0, kBytes.data(), 56, true));
  spData->SetDataStreamCount(3);
  // Set from last to first; the file must still list the streams by index. The block is used as
  // 0-24, 24-48 and 52-56, which leaves a gap of four bytes at 48.
  ASSERT_TRUE(spData->SetDataStream(2, 0, 52, AGD::AGD_NITYPE_UBYTE2, 2, 2, 2));
  ASSERT_TRUE(spData->SetDataStream(1, 0, 24, AGD::AGD_NITYPE_FLOAT3, 2, 12, 12));
  ASSERT_TRUE(spData->SetDataStream(0, 0, 0, AGD::AGD_NITYPE_FLOAT3, 2, 12, 12));

  vtest::Bytes kExpected = scenetest::BaseFields(scenetest::CURRENT);
  vtest::PutU16(kExpected, 2);
  vtest::PutU32(kExpected, 3);
  for (uint32_t uiStream = 0; uiStream < 3; ++uiStream) {
    bool bBytes = uiStream == 2;
    // Per stream: the type, the 12 or 2 bytes of unit size and stride around the total, then the
    // block and the offset in it. The totals are 12 * 2 = 24 and 2 * 2 = 4.
    for (uint32_t uiField : {bBytes ? 26u : 3u, bBytes ? 2u : 12u, bBytes ? 4u : 24u, bBytes ? 2u : 12u, 0u,
                             std::vector<uint32_t>{0, 24, 52}[uiStream]}) {
      vtest::PutU32(kExpected, uiField);
    }
    kExpected.push_back(2);  // mutable, not kept
  }
  vtest::PutU32(kExpected, 1);  // one slot
  // The slot's presence byte, followed by the size of the whole block, gap included.
  kExpected.push_back(1);
  vtest::PutU32(kExpected, 56);
  vtest::PutU32(kExpected, 2);  // two groups
  vtest::PutU32(kExpected, 0);
  vtest::PutU32(kExpected, 52);
  // The joined group counts the components of both FLOAT3 streams: 6 components of 4 bytes for 2
  // vertices make the 48 bytes that follow.
  vtest::PutU32(kExpected, 6);
  for (int i = 0; i < 6; ++i) vtest::PutU32(kExpected, 4);
  kExpected.insert(kExpected.end(), kBytes.begin(), kBytes.begin() + 48);
  // The second group has 2 components of 1 byte each, so 2 vertices take 4 bytes.
  vtest::PutU32(kExpected, 2);
  vtest::PutU32(kExpected, 1);
  vtest::PutU32(kExpected, 1);
  kExpected.insert(kExpected.end(), kBytes.begin() + 52, kBytes.end());
  EXPECT_EQ(scenetest::SaveStep(*spData), kExpected);

  // Bytes between the groups are not saved.
  NiPointer<NiObject> spLoaded = scenetest::RoundTrip(spData);
  ASSERT_NE(spLoaded, nullptr);
  uint32_t uiSize = 0;
  const uint8_t* pucLoaded = static_cast<AGD*>(static_cast<NiObject*>(spLoaded))->GetDataBlock(0, uiSize);
  // The block keeps its full size although only 48 + 4 bytes of it were stored.
  ASSERT_EQ(uiSize, 56u);
  EXPECT_TRUE(std::equal(pucLoaded, pucLoaded + 48, kBytes.begin()));
  // Byte 50 lies in the gap: it was 50 before saving and comes back as zero, while byte 53 in the
  // second group keeps its value.
  EXPECT_EQ(pucLoaded[50], 0u);
  EXPECT_EQ(pucLoaded[53], 53u);
}

TEST(NiAdditionalGeometryData, StreamsAnswerOnlyInsideTheirBlocks) {
  NiPointer<AGD> spData = new AGD(2);
  spData->SetDataStreamCount(1);
  EXPECT_FALSE(spData->SetDataStream(0, 0, 0, AGD::AGD_NITYPE_FLOAT3, 3, 12, 12));  // other vertex count
  EXPECT_FALSE(spData->SetDataStream(1, 0, 0, AGD::AGD_NITYPE_FLOAT3, 2, 12, 12));  // no such stream
  EXPECT_FALSE(spData->SetDataStream(0, 1, 0, AGD::AGD_NITYPE_FLOAT3, 2, 12, 12));  // block past the count
  // The block may follow the stream.
  ASSERT_TRUE(spData->SetDataStream(0, 0, 0, AGD::AGD_NITYPE_INVALID, 2, 12, 12));
  // A stream of the invalid type can be set but is never found, and its type reads as 0.
  EXPECT_FALSE(StreamOf(*spData, 0).bFound);
  EXPECT_EQ(StreamOf(*spData, 0).uiType, 0u);
  ASSERT_TRUE(spData->SetDataStream(0, 0, 0, AGD::AGD_NITYPE_FLOAT3, 2, 12, 12));
  EXPECT_FALSE(StreamOf(*spData, 0).bFound);  // no block yet
  // The total comes from the stream alone, 12 * 2, so it is known before there is a block.
  EXPECT_EQ(StreamOf(*spData, 0).uiTotal, 24u);

  // The last element must end inside the block.
  ASSERT_TRUE(spData->SetDataBlock(0, nullptr, 23, true));
  // Vertex 1 takes bytes 12 to 24, so a block of 23 is one byte short and 24 is just enough. A
  // null source with a size still makes a block.
  EXPECT_FALSE(StreamOf(*spData, 0).bFound);
  ASSERT_TRUE(spData->SetDataBlock(0, nullptr, 24, true));
  EXPECT_TRUE(StreamOf(*spData, 0).bFound);
  ASSERT_TRUE(spData->SetDataStream(0, 0, 12, AGD::AGD_NITYPE_FLOAT3, 2, 12, 12));
  // Shifted by 12, the last element would end at 12 + 12 + 12 = 36, past 24.
  EXPECT_FALSE(StreamOf(*spData, 0).bFound);
  // Interleaved: the stride runs past the block's end, the element does not.
  ASSERT_TRUE(spData->SetDataStream(0, 0, 4, AGD::AGD_NITYPE_FLOAT2, 2, 8, 12));
  // The last element starts at 4 + 12 = 16 and ends at 24, which fits. Checking offset plus total,
  // 4 + 24 = 28, would wrongly refuse interleaved streams.
  EXPECT_TRUE(StreamOf(*spData, 0).bFound);

  // Growing the count leaves the existing stream alone; the added one starts as mutable and not
  // kept.
  spData->SetDataStreamCount(2);
  EXPECT_EQ(StreamOf(*spData, 0).uiType, AGD::AGD_NITYPE_FLOAT2);
  EXPECT_TRUE(KeepOf(*spData, 1) == false && ConsistencyOf(*spData, 1) == NiGeometryData::MUTABLE);
  EXPECT_TRUE(spData->RemoveDataStream(0));
  EXPECT_FALSE(StreamOf(*spData, 0).bFound);
  EXPECT_FALSE(spData->RemoveDataStream(2));
}

TEST(NiAdditionalGeometryData, KeepAndConsistencyShareTheFlags) {
  NiPointer<AGD> spData = new AGD(1);
  spData->SetDataStreamCount(1);
  // Both settings live in one flags value, so each setter must change only its own bits. Keep is
  // set first to show that the consistency calls leave it alone.
  ASSERT_TRUE(spData->SetKeep(0, true));
  ASSERT_TRUE(spData->SetConsistency(0, NiGeometryData::STATIC));
  EXPECT_EQ(ConsistencyOf(*spData, 0), NiGeometryData::STATIC);
  EXPECT_TRUE(KeepOf(*spData, 0));
  ASSERT_TRUE(spData->SetConsistency(0, NiGeometryData::VOLATILE));
  // The new consistency must replace the old one; merely adding its bits would leave STATIC mixed
  // in.
  EXPECT_EQ(ConsistencyOf(*spData, 0), NiGeometryData::VOLATILE);
  ASSERT_TRUE(spData->SetKeep(0, false));
  EXPECT_EQ(ConsistencyOf(*spData, 0), NiGeometryData::VOLATILE);
  bool bKeep = true;
  NiGeometryData::Consistency eConsistency = NiGeometryData::STATIC;
  EXPECT_FALSE(spData->GetKeep(1, bKeep));
  EXPECT_FALSE(spData->SetConsistency(1, NiGeometryData::STATIC));
  EXPECT_FALSE(spData->GetConsistency(1, eConsistency));
}

TEST(NiAdditionalGeometryData, BlocksAreCopiedAdoptedAndRemoved) {
  NiPointer<AGD> spData = new AGD(2);
  uint8_t aucBytes[4] = {1, 2, 3, 4};
  // Setting slot 2 on an object without blocks grows the count to 3 and leaves slots 0 and 1
  // empty. The bytes are on the stack, so they have to be copied.
  ASSERT_TRUE(spData->SetDataBlock(2, aucBytes, 4, true));
  EXPECT_EQ(spData->GetDataBlockCount(), 3u);
  uint32_t uiSize = 0;
  uint8_t* pucCopy = spData->GetDataBlock(2, uiSize);
  EXPECT_NE(pucCopy, aucBytes);
  EXPECT_EQ(pucCopy[3], 4u);
  // New bytes of the same size replace the old ones.
  uint8_t aucOther[4] = {9, 8, 7, 6};
  ASSERT_TRUE(spData->SetDataBlock(2, aucOther, 4, true));
  EXPECT_EQ(spData->GetDataBlock(2, uiSize)[0], 9u);
  // Adopted bytes are the object's from then on.
  auto* pucOwned = new uint8_t[8]();
  // The size may change from 4 to 8 when the block is replaced. With false as the last argument
  // the array is taken over, not copied, so the test must not delete it.
  ASSERT_TRUE(spData->SetDataBlock(2, pucOwned, 8, false));
  EXPECT_EQ(spData->GetDataBlock(2, uiSize), pucOwned);
  EXPECT_EQ(uiSize, 8u);
  // Handing in the array the object already owns must not free it. The same size is accepted as no
  // change, another size is refused, and the block stays as it was either way.
  EXPECT_TRUE(spData->SetDataBlock(2, pucOwned, 8, false));
  EXPECT_FALSE(spData->SetDataBlock(2, pucOwned, 16, false));
  EXPECT_EQ(spData->GetDataBlock(2, uiSize), pucOwned);
  // Index 0xFFFF would need 0x10000 slots, one more than the limit that SetDataBlockCount enforces
  // below.
  EXPECT_FALSE(spData->SetDataBlock(0xFFFF, aucBytes, 4, true));

  spData->SetDataStreamCount(2);
  ASSERT_TRUE(spData->SetDataStream(0, 2, 0, AGD::AGD_NITYPE_UBYTE2, 2, 2, 2));
  ASSERT_TRUE(spData->SetDataStream(1, 0, 0, AGD::AGD_NITYPE_UBYTE2, 2, 2, 2));
  EXPECT_FALSE(spData->RemoveDataBlock(0, true));  // an empty slot
  // With true, the streams that use the block go with it: stream 0 pointed at block 2 and is
  // reset, while stream 1 uses block 0 and stays.
  ASSERT_TRUE(spData->RemoveDataBlock(2, true));
  EXPECT_EQ(spData->GetDataBlock(2, uiSize), nullptr);
  EXPECT_EQ(StreamOf(*spData, 0).uiType, 0u);
  EXPECT_EQ(StreamOf(*spData, 1).uiType, AGD::AGD_NITYPE_UBYTE2);

  ASSERT_TRUE(spData->SetDataBlock(1, aucBytes, 4, true));
  // Shrinking to one slot drops the block in slot 1, and asking for an index past the count gives
  // null.
  ASSERT_TRUE(spData->SetDataBlockCount(1));
  EXPECT_EQ(spData->GetDataBlock(1, uiSize), nullptr);
  EXPECT_FALSE(spData->SetDataBlockCount(0x10000));
}

TEST(NiAdditionalGeometryData, EqualityComparesStreamsAndBlockBytes) {
  // The stream covers all four bytes (2 vertices of 2 bytes), so ucLast is part of vertex 1.
  auto kMake = [](uint8_t ucLast) {
    NiPointer<AGD> spData = new AGD(2);
    uint8_t aucBytes[4] = {1, 2, 3, ucLast};
    spData->SetDataBlock(0, aucBytes, 4, true);
    spData->SetDataStreamCount(1);
    spData->SetDataStream(0, 0, 0, AGD::AGD_NITYPE_UBYTE2, 2, 2, 2);
    return spData;
  };
  EXPECT_TRUE(kMake(4)->IsEqual(kMake(4)));
  EXPECT_FALSE(kMake(4)->IsEqual(kMake(5)));
  NiPointer<AGD> spKept = kMake(4);
  spKept->SetKeep(0, true);
  EXPECT_FALSE(kMake(4)->IsEqual(spKept));
  NiPointer<AGD> spEmptySlot = kMake(4);
  // False leaves the stream in place, so the missing block is the only difference. It is compared
  // both ways round because the empty slot may be on either side.
  spEmptySlot->RemoveDataBlock(0, false);
  EXPECT_FALSE(kMake(4)->IsEqual(spEmptySlot));
  EXPECT_FALSE(spEmptySlot->IsEqual(kMake(4)));
}

TEST(NiAdditionalGeometryDataStream, TravelsWithItsGeometryData) {
  NiPointer<AGD> spExtra = new AGD;
  bool bFailed = true;
  scenetest::LoadSteps(*spExtra, scenetest::CURRENT, AdditionalDataFixture(), &bFailed);
  ASSERT_FALSE(bFailed);
  auto* pkVertices = new NiPoint3[2]{NiPoint3(0, 0, 0), NiPoint3(1, 0, 0)};
  NiPointer<NiTriShapeData> spData = new NiTriShapeData(2, pkVertices, nullptr, nullptr, nullptr, 0, 0, 0, nullptr);
  spData->SetAdditionalGeometryData(spExtra);
  NiPointer<NiObject> spLoaded = scenetest::RoundTrip(spData);
  ASSERT_NE(spLoaded, nullptr);
  EXPECT_TRUE(spLoaded->IsEqual(spData));
  const AGD* pkLoadedExtra = static_cast<NiTriShapeData*>(static_cast<NiObject*>(spLoaded))->GetAdditionalGeometryData();
  ASSERT_NE(pkLoadedExtra, nullptr);
  // The loaded data has its own copy of the extra data. Stream 2 being found below shows that its
  // block came along, not just the stream's description.
  EXPECT_NE(pkLoadedExtra, spExtra);
  EXPECT_TRUE(StreamOf(*pkLoadedExtra, 2).bFound);
}

TEST(NiAdditionalGeometryData, TheLoaderMakesAnEmptyObject) {
  // Going by name uses the loader registered for the class, so this fails if the class is not
  // registered.
  NiPointer<NiObject> spObject = NiNIFStream::CreateObjectByName("NiAdditionalGeometryData");
  ASSERT_NE(spObject, nullptr);
  auto* pkData = NiDynamicCast<AGD>(static_cast<NiObject*>(spObject));
  ASSERT_NE(pkData, nullptr);
  EXPECT_EQ(pkData->GetVertexCount(), 0u);
  EXPECT_EQ(pkData->GetDataStreamCount(), 0u);
  EXPECT_EQ(pkData->GetDataBlockCount(), 0u);
  EXPECT_EQ(AGD::GetComponentCount(AGD::AGD_NITYPE_BLEND3), 3u);
  EXPECT_EQ(AGD::GetComponentSize(AGD::AGD_NITYPE_USHORT1), 2u);
  // AGD_NITYPE_COUNT is not a real type, so its component size is 0.
  EXPECT_EQ(AGD::GetComponentSize(AGD::AGD_NITYPE_COUNT), 0u);
}

}  // namespace
