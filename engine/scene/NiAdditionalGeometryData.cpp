/*
 * Keeps typed per-vertex streams as descriptions that point, by block index and offset, into byte
 * blocks the object owns. The two halves are set separately: SetDataStreamCount makes the
 * descriptions, SetDataStream fills one, SetDataBlock supplies the bytes, and GetDataStream joins
 * them and checks that the elements fit. Removing a stream or a block empties its slot, so the
 * other indices stay valid. Saving gathers the streams of a block into groups by offset and writes
 * the bytes group by group; loading reads the vertex count and the streams first, then rebuilds
 * each block from its groups.
 */
#include "engine/scene/NiAdditionalGeometryData.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiMemcpy.h"

NiImplementTypeRecord(NiAdditionalGeometryData, NiObject);

namespace {

// The keep bit and the consistency value share one byte, so each setter masks out its own bits and
// leaves the other's. Flags of 0x5, for example, mean keep set and (0x5 & 0x6) >> 1 = 2, volatile.
constexpr uint8_t KEEP_FLAG = 0x1;
constexpr uint8_t CONSISTENCY_SHIFT = 1;
constexpr uint8_t CONSISTENCY_BITS = 0x6;
constexpr uint8_t CONSISTENCY_MUTABLE = 1;
constexpr uint8_t CONSISTENCY_VOLATILE = 2;
constexpr uint8_t CONSISTENCY_STATIC = 3;
// A stream description in a file: six 32-bit fields and the flags.
constexpr uint32_t STREAM_BYTES = 25;

// Indexed by the type value in AddDebugStrings, so the order must follow the Types enumeration
// entry for entry.
const char* const g_apcTypeNames[] = {
    "AGD_NITYPE_INVALID", "AGD_NITYPE_FLOAT1", "AGD_NITYPE_FLOAT2", "AGD_NITYPE_FLOAT3", "AGD_NITYPE_FLOAT4",
    "AGD_NITYPE_LONG1",   "AGD_NITYPE_LONG2",  "AGD_NITYPE_LONG3",  "AGD_NITYPE_LONG4",  "AGD_NITYPE_ULONG1",
    "AGD_NITYPE_ULONG2",  "AGD_NITYPE_ULONG3", "AGD_NITYPE_ULONG4", "AGD_NITYPE_SHORT1", "AGD_NITYPE_SHORT2",
    "AGD_NITYPE_SHORT3",  "AGD_NITYPE_SHORT4", "AGD_NITYPE_USHORT1", "AGD_NITYPE_USHORT2", "AGD_NITYPE_USHORT3",
    "AGD_NITYPE_USHORT4", "AGD_NITYPE_BYTE1",  "AGD_NITYPE_BYTE2",  "AGD_NITYPE_BYTE3",  "AGD_NITYPE_BYTE4",
    "AGD_NITYPE_UBYTE1",  "AGD_NITYPE_UBYTE2", "AGD_NITYPE_UBYTE3", "AGD_NITYPE_UBYTE4", "AGD_NITYPE_BLEND1",
    "AGD_NITYPE_BLEND2",  "AGD_NITYPE_BLEND3", "AGD_NITYPE_BLEND4", "AGD_NITYPE_COUNT"};

// Compares the descriptions field by field, flags included; two streams that reach equal bytes
// through different offsets count as different.
bool SameStreams(const NiAdditionalGeometryData::DataStream& kA, const NiAdditionalGeometryData::DataStream& kB) {
  return kA.m_ucFlags == kB.m_ucFlags && kA.m_uiType == kB.m_uiType && kA.m_uiUnitSize == kB.m_uiUnitSize &&
         kA.m_uiTotalSize == kB.m_uiTotalSize && kA.m_uiStride == kB.m_uiStride &&
         kA.m_uiBlockIndex == kB.m_uiBlockIndex && kA.m_uiBlockOffset == kB.m_uiBlockOffset;
}

bool SameBlocks(const NiAdditionalGeometryData::DataBlock* pkA, const NiAdditionalGeometryData::DataBlock* pkB) {
  // Two empty slots are equal, an empty and a filled one are not. The same rule holds for the byte
  // arrays below, which keeps null pointers away from memcmp.
  if (!pkA || !pkB) return pkA == pkB;
  if (pkA->m_uiDataBlockSize != pkB->m_uiDataBlockSize) return false;
  if (!pkA->m_pucDataBlock || !pkB->m_pucDataBlock) return pkA->m_pucDataBlock == pkB->m_pucDataBlock;
  return std::memcmp(pkA->m_pucDataBlock, pkB->m_pucDataBlock, pkA->m_uiDataBlockSize) == 0;
}

// Accepts null because slots of the block array may be empty. The bytes are released with
// delete[], which is why an array handed over to SetDataBlock has to come from new[].
void FreeBlock(NiAdditionalGeometryData::DataBlock* pkBlock) {
  if (!pkBlock) return;
  delete[] pkBlock->m_pucDataBlock;
  delete pkBlock;
}

// A count of at most N, then that many values.
template <uint32_t N>
bool ReadCountedValues(NiNIFStream& kStream, uint32_t& uiCount, uint32_t (&auiValues)[N]) {
  if (!kStream.ReadValue(uiCount)) return false;
  // The count is tested before the values are read because the array has room for N of them; with
  // N at 25, a count of 26 would write past its end.
  if (uiCount > N) {
    kStream.SetDamaged("Too many groups or components in additional geometry data.");
    return false;
  }
  return kStream.ReadValues(auiValues, uiCount);
}

// Streams saved together: one run of the block's bytes from the offset, with
// the sizes of its elements' components.
struct SaveGroup {
  uint32_t uiOffset;
  // Taken from the first stream of the group and not moved when further streams join.
  uint32_t uiEnd;
  // One entry for each component, not for each stream: a FLOAT3 stream adds 4, 4, 4.
  std::vector<uint32_t> kSizes;
};

}  // namespace

NiAdditionalGeometryData::NiAdditionalGeometryData(uint16_t usVertexCount)
    : m_usVertexCount(usVertexCount), m_aDataBlocks(0, 1) {}

NiAdditionalGeometryData::~NiAdditionalGeometryData() {
  // The blocks go before the descriptions, since RemoveDataBlock with clearing still walks
  // m_pkDataStreams.
  for (uint32_t i = 0; i < m_aDataBlocks.GetSize(); ++i) RemoveDataBlock(i, true);
  delete[] m_pkDataStreams;
}

uint32_t NiAdditionalGeometryData::GetComponentCount(uint32_t uiType) {
  if (uiType == AGD_NITYPE_INVALID || uiType >= AGD_NITYPE_COUNT) return 0;
  // Types run in fours from FLOAT1 = 1, so the place within the four gives the count: SHORT2 is
  // 14, and (14 - 1) % 4 + 1 = 2.
  return (uiType - 1) % 4 + 1;
}

uint32_t NiAdditionalGeometryData::GetComponentSize(uint32_t uiType) {
  if (uiType == AGD_NITYPE_INVALID || uiType >= AGD_NITYPE_COUNT) return 0;
  // The range tests rely on the order of the enumeration: 32-bit types come first, up to ULONG4,
  // then the 16-bit ones up to USHORT4. Byte and blend types are what remains.
  if (uiType <= AGD_NITYPE_ULONG4) return 4;
  if (uiType <= AGD_NITYPE_USHORT4) return 2;
  return 1;
}

// The pointer leads into the description array and goes stale with the next SetDataStreamCount,
// which replaces that array.
NiAdditionalGeometryData::DataStream* NiAdditionalGeometryData::FindStream(uint32_t uiStream) const {
  return m_pkDataStreams && uiStream < m_uiDataStreamCount ? &m_pkDataStreams[uiStream] : nullptr;
}

// Null stands both for an index past the end and for an empty slot; callers that must tell them
// apart have to check the count.
NiAdditionalGeometryData::DataBlock* NiAdditionalGeometryData::FindBlock(uint32_t uiIndex) const {
  return uiIndex < m_aDataBlocks.GetSize() ? m_aDataBlocks.GetAt(uiIndex) : nullptr;
}

void NiAdditionalGeometryData::ClearStream(DataStream& kStream) {
  // The flags are carried over the reset, so keep and consistency outlive the stream's contents
  // and apply to whatever is described there next.
  uint8_t ucFlags = kStream.m_ucFlags;
  kStream = DataStream();
  kStream.m_ucFlags = ucFlags;
}

void NiAdditionalGeometryData::SetDataStreamCount(uint32_t uiCount) {
  DataStream* pkStreams = uiCount ? new DataStream[uiCount] : nullptr;
  // Copies before the old array is deleted, and no more than the smaller count: going from 2 to 5
  // keeps streams 0 and 1 and leaves 2 to 4 at their defaults, going from 5 to 2 drops the last
  // three.
  if (m_pkDataStreams) std::copy(m_pkDataStreams, m_pkDataStreams + std::min(uiCount, m_uiDataStreamCount), pkStreams);
  delete[] m_pkDataStreams;
  m_pkDataStreams = pkStreams;
  m_uiDataStreamCount = uiCount;
}

bool NiAdditionalGeometryData::SetDataStream(uint32_t uiStream, uint32_t uiBlockIndex, uint32_t uiBlockOffset,
                                             uint32_t uiType, uint16_t usVertexCount, uint32_t uiUnitSize,
                                             uint32_t uiStride) {
  DataStream* pkStream = FindStream(uiStream);
  // The vertex count is checked against the object's, not stored. A block index equal to the block
  // count passes, so a stream can be described before SetDataBlock fills that slot; until then
  // GetDataStream returns false for it.
  if (!pkStream || usVertexCount != m_usVertexCount || uiBlockIndex > GetDataBlockCount()) return false;
  pkStream->m_uiType = uiType;
  pkStream->m_uiUnitSize = uiUnitSize;
  // The span from the first element over all strides: 10 vertices at a stride of 20 give 200, even
  // if the element itself has 8 bytes. SaveBlock uses it to find which streams lie together.
  pkStream->m_uiTotalSize = uiStride * usVertexCount;
  pkStream->m_uiStride = uiStride;
  pkStream->m_uiBlockIndex = uiBlockIndex;
  pkStream->m_uiBlockOffset = uiBlockOffset;
  return true;
}

bool NiAdditionalGeometryData::GetDataStream(uint32_t uiStream, uint8_t*& pucData, uint32_t& uiType,
                                             uint16_t& usVertexCount, uint32_t& uiTotalSize, uint32_t& uiUnitSize,
                                             uint32_t& uiStride) const {
  const DataStream* pkStream = FindStream(uiStream);
  if (!pkStream) return false;
  uiType = pkStream->m_uiType;
  if (uiType == AGD_NITYPE_INVALID) return false;
  usVertexCount = m_usVertexCount;
  uiTotalSize = pkStream->m_uiTotalSize;
  uiUnitSize = pkStream->m_uiUnitSize;
  uiStride = pkStream->m_uiStride;
  const DataBlock* pkBlock = FindBlock(pkStream->m_uiBlockIndex);
  if (!pkBlock || !pkBlock->m_pucDataBlock) return false;
  // Readers take unit-size bytes at every stride from the offset: the last
  // element must end inside the block.
  uint64_t ulEnd = pkStream->m_uiBlockOffset;
  // The last element counts with its unit size, not a full stride. With 10 vertices, stride 20,
  // unit size 8 and offset 12 the end is 12 + 9 * 20 + 8 = 200, which fits a block of 200 bytes; a
  // tenth stride would give 212 and refuse a valid interleaved stream. The sum is 64 bits wide so
  // large values cannot wrap, and without vertices the count minus one is not formed at all.
  if (m_usVertexCount) ulEnd += static_cast<uint64_t>(m_usVertexCount - 1u) * uiStride + uiUnitSize;
  if (ulEnd > pkBlock->m_uiDataBlockSize) return false;
  pucData = pkBlock->m_pucDataBlock + pkStream->m_uiBlockOffset;
  return true;
}

bool NiAdditionalGeometryData::RemoveDataStream(uint32_t uiStream) {
  DataStream* pkStream = FindStream(uiStream);
  if (!pkStream) return false;
  // The description stays in the array, so the count and the indices of later streams do not
  // change.
  ClearStream(*pkStream);
  return true;
}

bool NiAdditionalGeometryData::GetKeep(uint32_t uiStream, bool& bKeep) const {
  const DataStream* pkStream = FindStream(uiStream);
  if (!pkStream) return false;
  bKeep = (pkStream->m_ucFlags & KEEP_FLAG) != 0;
  return true;
}

bool NiAdditionalGeometryData::SetKeep(uint32_t uiStream, bool bKeep) {
  DataStream* pkStream = FindStream(uiStream);
  if (!pkStream) return false;
  pkStream->m_ucFlags = static_cast<uint8_t>((pkStream->m_ucFlags & ~KEEP_FLAG) | (bKeep ? KEEP_FLAG : 0));
  return true;
}

bool NiAdditionalGeometryData::GetConsistency(uint32_t uiStream, NiGeometryData::Consistency& eConsistency) const {
  const DataStream* pkStream = FindStream(uiStream);
  if (!pkStream) return false;
  // The values 0 and 3 both read as static. The default flags of 2 give (2 & 6) >> 1 = 1, mutable.
  uint8_t ucValue = (pkStream->m_ucFlags & CONSISTENCY_BITS) >> CONSISTENCY_SHIFT;
  if (ucValue == CONSISTENCY_MUTABLE) eConsistency = NiGeometryData::MUTABLE;
  else if (ucValue == CONSISTENCY_VOLATILE) eConsistency = NiGeometryData::VOLATILE;
  else eConsistency = NiGeometryData::STATIC;
  return true;
}

bool NiAdditionalGeometryData::SetConsistency(uint32_t uiStream, NiGeometryData::Consistency eConsistency) {
  DataStream* pkStream = FindStream(uiStream);
  if (!pkStream) return false;
  uint8_t ucValue = CONSISTENCY_STATIC;
  if (eConsistency == NiGeometryData::MUTABLE) ucValue = CONSISTENCY_MUTABLE;
  else if (eConsistency == NiGeometryData::VOLATILE) ucValue = CONSISTENCY_VOLATILE;
  // Setting volatile on flags 0x3 clears the middle bits to 0x1 and adds 2 << 1, giving 0x5 with
  // the keep bit intact.
  pkStream->m_ucFlags =
      static_cast<uint8_t>((pkStream->m_ucFlags & ~CONSISTENCY_BITS) | (ucValue << CONSISTENCY_SHIFT));
  return true;
}

bool NiAdditionalGeometryData::SetDataBlockCount(uint32_t uiCount) {
  // Tested before anything is freed, so a refused count leaves the blocks as they were.
  if (uiCount > NiTPrimitiveArray<DataBlock*>::MAX_CAPACITY) return false;
  // The array holds plain pointers, so the blocks past the new count must be freed while they can
  // still be reached. Streams that name them keep their index, and GetDataStream fails for those.
  for (uint32_t i = uiCount; i < m_aDataBlocks.GetSize(); ++i) FreeBlock(m_aDataBlocks.GetAt(i));
  return m_aDataBlocks.SetAllocatedSize(uiCount);
}

uint8_t* NiAdditionalGeometryData::GetDataBlock(uint32_t uiIndex, uint32_t& uiSize) const {
  const DataBlock* pkBlock = FindBlock(uiIndex);
  uiSize = pkBlock ? pkBlock->m_uiDataBlockSize : 0;
  return pkBlock ? pkBlock->m_pucDataBlock : nullptr;
}

bool NiAdditionalGeometryData::SetDataBlock(uint32_t uiIndex, uint8_t* pucData, uint32_t uiSize, bool bCopy) {
  DataBlock* pkBlock = FindBlock(uiIndex);
  if (!pkBlock) {
    pkBlock = new DataBlock;
    // The new block belongs to no slot if the array cannot grow, so it is deleted here; the caller
    // still owns pucData in that case.
    if (m_aDataBlocks.SetAtGrow(uiIndex, pkBlock) < 0) {
      delete pkBlock;
      return false;
    }
  }
  // The block's own bytes stay; they cannot change size in place.
  if (pucData && pucData == pkBlock->m_pucDataBlock) return uiSize == pkBlock->m_uiDataBlockSize;
  // The old bytes are gone before the copy is made, so pucData must not point into the middle of
  // them.
  delete[] pkBlock->m_pucDataBlock;
  pkBlock->m_pucDataBlock = nullptr;
  if (bCopy) {
    // The array starts as zeros, so a null pucData gives a zeroed block of the asked size;
    // LoadBlock depends on this.
    pkBlock->m_pucDataBlock = new uint8_t[uiSize]();
    if (pucData && NiMemcpy(pkBlock->m_pucDataBlock, uiSize, pucData, uiSize) != 0) {
      delete[] pkBlock->m_pucDataBlock;
      pkBlock->m_pucDataBlock = nullptr;
      // The slot keeps its block, now without bytes, and the size must drop to 0 to match.
      pkBlock->m_uiDataBlockSize = 0;
      return false;
    }
  } else {
    // From here on FreeBlock releases the array. A null one is accepted and leaves a block that
    // has a size but no bytes, which GetDataStream and SaveBlock both test for.
    pkBlock->m_pucDataBlock = pucData;
  }
  pkBlock->m_uiDataBlockSize = uiSize;
  return true;
}

bool NiAdditionalGeometryData::RemoveDataBlock(uint32_t uiIndex, bool bClearStreams) {
  DataBlock* pkBlock = FindBlock(uiIndex);
  if (!pkBlock) return false;
  FreeBlock(pkBlock);
  // The slot is emptied rather than taken out, since streams name blocks by index and later blocks
  // must not move.
  m_aDataBlocks.SetAt(uiIndex, nullptr);
  // Without clearing, the streams keep their description and will refer to the next block put into
  // this slot.
  for (uint32_t i = 0; bClearStreams && i < m_uiDataStreamCount; ++i) {
    if (m_pkDataStreams[i].m_uiBlockIndex == uiIndex) ClearStream(m_pkDataStreams[i]);
  }
  return true;
}

bool NiAdditionalGeometryData::LoadStreams(NiNIFStream& kStream) {
  uint32_t uiStreams = 0;
  // The count is checked against the bytes of one description before it sizes an allocation.
  if (!kStream.ReadValue(uiStreams) || !kStream.CheckArraySize(uiStreams, STREAM_BYTES)) return false;
  SetDataStreamCount(uiStreams);
  for (uint32_t i = 0; i < uiStreams; ++i) {
    DataStream& kData = m_pkDataStreams[i];
    uint32_t auiFields[6];
    if (!kStream.ReadValues(auiFields, 6) || !kStream.ReadValue(kData.m_ucFlags)) return false;
    // The fields are stored as read, in the order SaveToStream writes them; whether the elements
    // fit their block is tested in GetDataStream.
    kData.m_uiType = auiFields[0];
    kData.m_uiUnitSize = auiFields[1];
    kData.m_uiTotalSize = auiFields[2];
    kData.m_uiStride = auiFields[3];
    kData.m_uiBlockIndex = auiFields[4];
    kData.m_uiBlockOffset = auiFields[5];
  }
  return true;
}

bool NiAdditionalGeometryData::LoadBlock(NiNIFStream& kStream, uint32_t uiIndex) {
  uint32_t uiSize = 0;
  if (!kStream.ReadValue(uiSize) || !kStream.CheckArraySize(uiSize, 1)) return false;
  // Starts from zeros, so bytes that no group covers have a defined value. The slot itself was
  // made by SetDataBlockCount.
  SetDataBlock(uiIndex, nullptr, uiSize, true);
  uint8_t* pucBlock = m_aDataBlocks.GetAt(uiIndex)->m_pucDataBlock;
  uint32_t uiGroups = 0;
  uint32_t auiOffsets[MAX_GROUPS];
  if (!ReadCountedValues(kStream, uiGroups, auiOffsets)) return false;
  for (uint32_t uiGroup = 0; uiGroup < uiGroups; ++uiGroup) {
    uint32_t uiComponents = 0;
    uint32_t auiSizes[MAX_COMPONENTS];
    if (!ReadCountedValues(kStream, uiComponents, auiSizes)) return false;
    // The sum and the product are 64 bits wide: 25 sizes of up to 32 bits times a 16-bit vertex
    // count stay below 2^53, so the test below sees the true value.
    uint64_t ulElement = 0;
    for (uint32_t i = 0; i < uiComponents; ++i) ulElement += auiSizes[i];
    uint64_t ulBytes = ulElement * m_usVertexCount;
    // The offset is compared first so that the subtraction cannot wrap. In a block of 200 bytes, a
    // group at 120 with 8-byte elements and 10 vertices needs 80 bytes and just fits; 11 vertices
    // need 88 and do not. Passing also means the byte count fits the 32-bit cast below.
    if (auiOffsets[uiGroup] > uiSize || ulBytes > uiSize - auiOffsets[uiGroup]) {
      kStream.SetDamaged("Additional data group past its block.");
      return false;
    }
    if (!kStream.ReadPattern(pucBlock + auiOffsets[uiGroup], static_cast<uint32_t>(ulBytes), auiSizes, uiComponents)) {
      return false;
    }
  }
  return true;
}

void NiAdditionalGeometryData::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  // A slot the file marks as empty is skipped by the loop below, so old blocks have to be gone
  // beforehand. The streams need no clearing because LoadStreams replaces them.
  for (uint32_t i = 0; i < m_aDataBlocks.GetSize(); ++i) RemoveDataBlock(i, false);
  // Has to be known before the blocks, as LoadBlock multiplies by it to get the size of each
  // group.
  kStream.ReadValue(m_usVertexCount);
  if (!LoadStreams(kStream)) return;
  uint32_t uiBlocks = 0;
  if (!kStream.ReadValue(uiBlocks)) return;
  // Each slot holds at least its presence byte.
  if (!kStream.CheckArraySize(uiBlocks, 1)) return;
  if (!SetDataBlockCount(uiBlocks)) {
    kStream.SetDamaged("Too many additional data blocks.");
    return;
  }
  for (uint32_t i = 0; i < uiBlocks; ++i) {
    bool bHasBlock = false;
    if (!kStream.ReadBool(bHasBlock)) return;
    if (bHasBlock && !LoadBlock(kStream, i)) return;
  }
}

// Called for filled slots; the block is used without a null test.
void NiAdditionalGeometryData::SaveBlock(NiNIFStream& kStream, uint32_t uiIndex) const {
  const DataBlock* pkBlock = m_aDataBlocks.GetAt(uiIndex);
  kStream.WriteValue(pkBlock->m_uiDataBlockSize);
  std::vector<const DataStream*> kStreams;
  // Each group starts with one of these streams, so stopping at MAX_GROUPS streams keeps the group
  // count within what LoadBlock accepts.
  for (uint32_t i = 0; i < m_uiDataStreamCount && kStreams.size() < MAX_GROUPS; ++i) {
    if (m_pkDataStreams[i].m_uiBlockIndex == uiIndex) kStreams.push_back(&m_pkDataStreams[i]);
  }
  // The grouping below looks at the current group alone and needs rising offsets. Stable sorting
  // keeps streams with equal offsets in index order, so the output does not vary.
  std::stable_sort(kStreams.begin(), kStreams.end(), [](const DataStream* pkA, const DataStream* pkB) {
    return pkA->m_uiBlockOffset < pkB->m_uiBlockOffset;
  });
  // A stream starting past the first stream of the current group opens a
  // new group; one inside it (interleaved, or right behind it) joins.
  std::vector<SaveGroup> kGroups;
  for (const DataStream* pkStream : kStreams) {
    uint32_t uiOffset = pkStream->m_uiBlockOffset;
    // With 10 vertices, a FLOAT3 at offset 0 and stride 12 ends at 120. A stream at 120 is not
    // past that and joins; one at 200 opens a new group. Interleaved at stride 20, the end is 200
    // and a FLOAT2 at 12 joins, giving five sizes of 4.
    if (kGroups.empty() || uiOffset > kGroups.back().uiEnd) {
      // Added in 64 bits and capped, since a wrapped end would lie before the offset and split
      // streams that belong together.
      uint64_t ulEnd = static_cast<uint64_t>(uiOffset) + pkStream->m_uiTotalSize;
      kGroups.push_back({uiOffset, static_cast<uint32_t>(std::min<uint64_t>(ulEnd, UINT32_MAX)), {}});
    }
    uint32_t uiComponents = GetComponentCount(pkStream->m_uiType);
    kGroups.back().kSizes.insert(kGroups.back().kSizes.end(), uiComponents, GetComponentSize(pkStream->m_uiType));
  }
  kStream.WriteValue(static_cast<uint32_t>(kGroups.size()));
  // All offsets come before the first group's sizes and bytes, as LoadBlock reads them.
  for (const SaveGroup& kGroup : kGroups) kStream.WriteValue(kGroup.uiOffset);
  for (const SaveGroup& kGroup : kGroups) {
    kStream.WriteValue(static_cast<uint32_t>(kGroup.kSizes.size()));
    kStream.WriteValues(kGroup.kSizes.data(), static_cast<uint32_t>(kGroup.kSizes.size()));
    uint32_t uiElement = 0;
    for (uint32_t uiComponent : kGroup.kSizes) uiElement += uiComponent;
    // Not written to the file: LoadBlock works out the same product from the sizes and the vertex
    // count.
    uint32_t uiBytes = uiElement * m_usVertexCount;
    // Bytes a description claims past the block are written as zeros, so
    // the file keeps its layout.
    std::vector<uint8_t> kData(uiBytes, 0);
    // The offset test also keeps the subtraction below from wrapping. For a block of 200 bytes, an
    // offset of 120 and 100 bytes to write, 80 are copied and the last 20 stay zero.
    if (uiBytes && pkBlock->m_pucDataBlock && kGroup.uiOffset < pkBlock->m_uiDataBlockSize) {
      uint32_t uiHave = std::min(uiBytes, pkBlock->m_uiDataBlockSize - kGroup.uiOffset);
      // Bytes that cannot be copied go out as zeros too.
      if (NiMemcpy(kData.data(), kData.size(), pkBlock->m_pucDataBlock + kGroup.uiOffset, uiHave) != 0)
        std::fill(kData.begin(), kData.end(), 0);
    }
    kStream.WritePattern(kData.data(), uiBytes, kGroup.kSizes.data(), static_cast<uint32_t>(kGroup.kSizes.size()));
  }
}

void NiAdditionalGeometryData::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  kStream.WriteValue(m_usVertexCount);
  kStream.WriteValue(m_uiDataStreamCount);
  for (uint32_t i = 0; i < m_uiDataStreamCount; ++i) {
    const DataStream& kData = m_pkDataStreams[i];
    const uint32_t auiFields[] = {kData.m_uiType,   kData.m_uiUnitSize,   kData.m_uiTotalSize,
                                  kData.m_uiStride, kData.m_uiBlockIndex, kData.m_uiBlockOffset};
    kStream.WriteValues(auiFields, 6);
    kStream.WriteValue(kData.m_ucFlags);
  }
  uint32_t uiBlocks = m_aDataBlocks.GetSize();
  kStream.WriteValue(uiBlocks);
  for (uint32_t i = 0; i < uiBlocks; ++i) {
    // Empty slots are written too, as a false, so block indices in the stream descriptions still
    // match after loading.
    kStream.WriteBool(m_aDataBlocks.GetAt(i) != nullptr);
    if (m_aDataBlocks.GetAt(i)) SaveBlock(kStream, i);
  }
}

bool NiAdditionalGeometryData::IsEqual(const NiObject* pkOther) const {
  // The base comparison has to come first, as the cast below needs an object of this class.
  if (!NiObject::IsEqual(pkOther)) return false;
  const auto* pkData = static_cast<const NiAdditionalGeometryData*>(pkOther);
  // With equal counts, one index is in range for both stream arrays; the block counts are compared
  // for the same reason further down.
  if (m_usVertexCount != pkData->m_usVertexCount || m_uiDataStreamCount != pkData->m_uiDataStreamCount) return false;
  for (uint32_t i = 0; i < m_uiDataStreamCount; ++i) {
    if (!SameStreams(m_pkDataStreams[i], pkData->m_pkDataStreams[i])) return false;
  }
  if (GetDataBlockCount() != pkData->GetDataBlockCount()) return false;
  for (uint32_t i = 0; i < GetDataBlockCount(); ++i) {
    if (!SameBlocks(m_aDataBlocks.GetAt(i), pkData->m_aDataBlocks.GetAt(i))) return false;
  }
  return true;
}

void NiAdditionalGeometryData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_usVertexCount", m_usVertexCount));
  kLines.Add(NiMakeDebugString("m_uiDataStreamCount", m_uiDataStreamCount));
  for (uint32_t i = 0; i < m_uiDataStreamCount; ++i) {
    const DataStream& kData = m_pkDataStreams[i];
    kLines.Add(NiMakeDebugString("    DataStream Index", i));
    kLines.Add(NiMakeDebugEnumString("        m_uiType", kData.m_uiType, g_apcTypeNames));
    kLines.Add(NiMakeDebugString("        m_uiUnitSize", kData.m_uiUnitSize));
    kLines.Add(NiMakeDebugString("        m_uiTotalSize", kData.m_uiTotalSize));
    kLines.Add(NiMakeDebugString("        m_uiStride", kData.m_uiStride));
    kLines.Add(NiMakeDebugString("        m_uiBlockIndex", kData.m_uiBlockIndex));
    kLines.Add(NiMakeDebugString("        m_uiBlockOffset", kData.m_uiBlockOffset));
    bool bKeep = false;
    // Cannot fail here, since i is below the stream count; the same goes for GetConsistency.
    GetKeep(i, bKeep);
    kLines.Add(NiMakeDebugString("        Keep", bKeep));
    NiGeometryData::Consistency eConsistency = NiGeometryData::STATIC;
    GetConsistency(i, eConsistency);
    const char* pcConsistency = eConsistency == NiGeometryData::MUTABLE    ? "MUTABLE"
                                : eConsistency == NiGeometryData::VOLATILE ? "VOLATILE"
                                                                           : "STATIC";
    kLines.Add(NiMakeDebugString("        Consistency", pcConsistency));
  }
  kLines.Add(NiMakeDebugString("m_aDataBlocks.GetSize()", static_cast<unsigned int>(GetDataBlockCount())));
  for (uint32_t i = 0; i < GetDataBlockCount(); ++i) {
    const DataBlock* pkBlock = m_aDataBlocks.GetAt(i);
    kLines.Add(NiMakeDebugString("    DataBlock Index", i));
    kLines.Add(NiMakeDebugString("        m_uiDataBlockSize", pkBlock ? pkBlock->m_uiDataBlockSize : 0u));
    // An empty slot is passed as a null string, a filled one as the address of its bytes, so the
    // two take different overloads.
    if (pkBlock) kLines.Add(NiMakeDebugString("        m_pucDataBlock", static_cast<const void*>(pkBlock->m_pucDataBlock)));
    else kLines.Add(NiMakeDebugString("        m_pucDataBlock", static_cast<const char*>(nullptr)));
  }
}
