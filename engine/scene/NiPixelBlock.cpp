/*
 * Stores an image's pixels and its level tables in one allocation and moves both to and from scene
 * streams. A new image starts in BuildChain, which works out the tables on the stack; Allocate
 * then gets the memory and CopyTables fills in the tables. Loading calls ReadHead first and hands
 * its checked tables to ReadPixels, so no memory is taken for tables that do not fit their format.
 * Failures after allocation go through Free, which leaves an empty block rather than a half-filled
 * one.
 */
#include "engine/scene/NiPixelBlock.h"

#include <algorithm>
#include <cstring>

#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMemcpy.h"
#include "engine/system/NiMemory.h"

namespace {

// Wraps to 0 for values above UINT32_MAX - 3, so Allocate rejects those before calling it.
uint32_t RoundUpTo4(uint32_t uiValue) { return (uiValue + 3) & ~3u; }

}  // namespace

// Offsets are the running sum of the level sizes. A 4x2 image of 4-byte pixels with 3 levels has
// sizes 32, 8 and 4, giving offsets 0, 32, 40 and the face size 44.
bool NiPixelBlock::BuildChain(uint32_t uiWidth, uint32_t uiHeight, const NiPixelFormatDesc& kFormat,
                              uint32_t uiLevels, LevelTables& kTables) {
  if (uiWidth > MAX_SIDE || uiHeight > MAX_SIDE) return false;
  if (uiLevels == 0) uiLevels = ComputeMipmapLevels(uiWidth, uiHeight);
  if (uiLevels > MAX_LEVELS) return false;
  kTables.m_uiLevels = uiLevels;
  uint64_t uiOffset = 0;
  for (uint32_t i = 0; i < uiLevels; ++i) {
    // The shorter side halves to 0 before the longer one reaches 1, so it is held at 1 from there
    // on.
    kTables.m_auiWidth[i] = uiWidth ? uiWidth : 1;
    kTables.m_auiHeight[i] = uiHeight ? uiHeight : 1;
    kTables.m_auiOffset[i] = static_cast<uint32_t>(uiOffset);
    uiOffset += ComputeLevelSize(kTables.m_auiWidth[i], kTables.m_auiHeight[i], kFormat);
    // Tested after every level, so the narrowing casts of the offset never lose bits.
    if (uiOffset > UINT32_MAX) return false;
    uiWidth /= 2;
    uiHeight /= 2;
  }
  kTables.m_auiOffset[uiLevels] = static_cast<uint32_t>(uiOffset);
  return true;
}

bool NiPixelBlock::AllocateChain(uint32_t uiWidth, uint32_t uiHeight, const NiPixelFormatDesc& kFormat,
                                 uint32_t uiLevels, uint32_t uiFaces) {
  LevelTables kTables;
  // The tables are worked out before the block is touched: a request refused here keeps the
  // current image, while one that reaches Allocate drops it first.
  return uiFaces != 0 && BuildChain(uiWidth, uiHeight, kFormat, uiLevels, kTables) && AllocateTables(kTables, uiFaces);
}

bool NiPixelBlock::AllocateTables(const LevelTables& kTables, uint32_t uiFaces) {
  uint32_t uiLevels = kTables.m_uiLevels;
  if (!Allocate(uiLevels, uiFaces, kTables.m_auiOffset[uiLevels])) return false;
  if (CopyTables(kTables.m_auiWidth, kTables.m_auiHeight, kTables.m_auiOffset)) return true;
  Free();
  return false;
}

// Takes its lengths from m_uiLevels, so Allocate must have run for the same level count.
bool NiPixelBlock::CopyTables(const uint32_t* puiWidth, const uint32_t* puiHeight, const uint32_t* puiOffset) {
  const size_t stLevels = m_uiLevels * sizeof(uint32_t);
  return NiMemcpy(m_puiWidth, stLevels, puiWidth, stLevels) == 0 &&
         NiMemcpy(m_puiHeight, stLevels, puiHeight, stLevels) == 0 &&
         NiMemcpy(m_puiOffset, stLevels + sizeof(uint32_t), puiOffset, stLevels + sizeof(uint32_t)) == 0;
}

bool NiPixelBlock::CopyFrom(const NiPixelBlock& kOther) {
  // Without this test Allocate would free the very pixels that are about to be copied.
  if (&kOther == this) return true;
  if (kOther.m_pucPixels == nullptr) {
    Free();
    return true;
  }
  if (!Allocate(kOther.m_uiLevels, kOther.m_uiFaces, kOther.GetFaceSize())) return false;
  if (CopyTables(kOther.m_puiWidth, kOther.m_puiHeight, kOther.m_puiOffset) &&
      NiMemcpy(m_pucPixels, GetTotalSize(), kOther.m_pucPixels, kOther.GetTotalSize()) == 0)
    return true;
  Free();
  return false;
}

bool NiPixelBlock::Allocate(uint32_t uiLevels, uint32_t uiFaces, uint32_t uiFaceSize) {
  Free();
  // The first test keeps RoundUpTo4 from wrapping; the second keeps GetTotalSize, a 32-bit
  // product, correct for every block that exists.
  if (uiFaceSize > UINT32_MAX - 3 || static_cast<uint64_t>(uiFaceSize) * uiFaces > UINT32_MAX) return false;
  // Faces are packed at the unrounded face size; rounding only reserves enough room to start the
  // tables on a multiple of 4. Six faces of 5 bytes use 30 bytes, and the tables begin at byte 48.
  uint64_t uiPixelBytes = static_cast<uint64_t>(RoundUpTo4(uiFaceSize)) * uiFaces;
  uint64_t uiTableBytes = (3 * static_cast<uint64_t>(uiLevels) + 1) * sizeof(uint32_t);
  if (uiPixelBytes + uiTableBytes > UINT32_MAX) return false;
  auto* pucBlock = static_cast<uint8_t*>(NiMemAlloc(static_cast<size_t>(uiPixelBytes + uiTableBytes)));
  if (pucBlock == nullptr) return false;
  m_pucPixels = pucBlock;
  m_puiWidth = reinterpret_cast<uint32_t*>(pucBlock + uiPixelBytes);
  m_puiHeight = m_puiWidth + uiLevels;
  m_puiOffset = m_puiHeight + uiLevels;
  // This entry alone is set here, so GetFaceSize works at once; the other table entries wait for
  // CopyTables.
  m_puiOffset[uiLevels] = uiFaceSize;
  m_uiLevels = uiLevels;
  m_uiFaces = uiFaces;
  return true;
}

// The three tables lie inside the pixel allocation, so one release covers them and their pointers
// must be cleared with it.
void NiPixelBlock::Free() {
  NiMemFree(m_pucPixels);
  m_pucPixels = nullptr;
  m_puiWidth = m_puiHeight = m_puiOffset = nullptr;
  m_uiLevels = 0;
  m_uiFaces = 0;
}

// The extra last offset lets the final level be measured like the others, as the gap to the next
// entry.
uint32_t NiPixelBlock::GetSizeInBytes(uint32_t uiLevel) const {
  return uiLevel < m_uiLevels ? m_puiOffset[uiLevel + 1] - m_puiOffset[uiLevel] : 0;
}

uint8_t* NiPixelBlock::GetPixels(uint32_t uiLevel, uint32_t uiFace) {
  if (uiLevel >= m_uiLevels || uiFace >= m_uiFaces) return nullptr;
  // With a face size of 44 and level 1 at offset 32, level 1 of face 2 starts at 2 x 44 + 32 =
  // 120.
  return m_pucPixels + static_cast<size_t>(uiFace) * GetFaceSize() + m_puiOffset[uiLevel];
}

const uint8_t* NiPixelBlock::GetPixels(uint32_t uiLevel, uint32_t uiFace) const {
  return const_cast<NiPixelBlock*>(this)->GetPixels(uiLevel, uiFace);
}

bool NiPixelBlock::HasSameContent(const NiPixelBlock& kOther) const {
  if (m_uiLevels != kOther.m_uiLevels || m_uiFaces != kOther.m_uiFaces) return false;
  if (m_pucPixels == nullptr || kOther.m_pucPixels == nullptr) return m_pucPixels == kOther.m_pucPixels;
  size_t stTableBytes = m_uiLevels * sizeof(uint32_t);
  // The order matters: equal offset tables prove equal face sizes, so the pixel comparison stays
  // inside both blocks.
  return std::memcmp(m_puiWidth, kOther.m_puiWidth, stTableBytes) == 0 &&
         std::memcmp(m_puiHeight, kOther.m_puiHeight, stTableBytes) == 0 &&
         std::memcmp(m_puiOffset, kOther.m_puiOffset, stTableBytes + sizeof(uint32_t)) == 0 &&
         std::memcmp(m_pucPixels, kOther.m_pucPixels, GetTotalSize()) == 0;
}

bool NiPixelBlock::TablesFit(const LevelTables& kRead, const NiPixelFormatDesc& kFormat, uint32_t uiStride) {
  // Every routine that walks the levels takes their sizes from the halving
  // chain of level 0 and trusts both the format and the stride.
  const uint32_t uiLevels = kRead.m_uiLevels;
  // An image without levels is accepted only with a face size of 0, which is how WriteHead writes
  // an empty block.
  if (uiLevels == 0) return kRead.m_auiOffset[0] == 0;
  LevelTables kChain;
  if (!BuildChain(kRead.m_auiWidth[0], kRead.m_auiHeight[0], kFormat, uiLevels, kChain)) return false;
  bool bWholeBytes = !kFormat.IsCompressed() && kFormat.GetBitsPerPixel() >= 8;
  // The larger of the stored stride and the format's own is used, so a level has room for
  // whichever a caller steps by.
  uiStride = std::max(uiStride, kFormat.GetPixelStride());
  for (uint32_t i = 0; i < uiLevels; ++i) {
    // BuildChain turns a side of 0 into 1, so a stored width or height of 0 fails here.
    if (kRead.m_auiWidth[i] != kChain.m_auiWidth[i] || kRead.m_auiHeight[i] != kChain.m_auiHeight[i]) return false;
    // Rising offsets keep each level within the face and make the subtraction below safe from
    // wrapping.
    if (kRead.m_auiOffset[i] > kRead.m_auiOffset[i + 1]) return false;
    uint64_t uiNeeded = bWholeBytes ? uint64_t{kRead.m_auiWidth[i]} * kRead.m_auiHeight[i] * uiStride
                                    : kChain.m_auiOffset[i + 1] - kChain.m_auiOffset[i];
    // A level may be larger than it needs to be, but not smaller.
    if (kRead.m_auiOffset[i + 1] - kRead.m_auiOffset[i] < uiNeeded) return false;
  }
  return true;
}

bool NiPixelBlock::ReadHead(NiNIFStream& kStream, NiPixelFormatDesc& kFormat, uint32_t& uiStride,
                            LevelTables& kTables) {
  kFormat.LoadFromStream(kStream);
  // Only the id is read here; NiPixelData resolves it to a palette in LinkFromStream.
  kStream.ReadLinkID();
  uint32_t uiLevels = 0;
  kStream.ReadValue(uiLevels);
  kStream.ReadValue(uiStride);
  // Must come before the loop, since the table arrays hold MAX_LEVELS entries.
  if (uiLevels > MAX_LEVELS) {
    kStream.SetDamaged("Pixel data with more mipmap levels than supported.");
    return false;
  }
  kTables.m_uiLevels = uiLevels;
  for (uint32_t i = 0; i < uiLevels; ++i) {
    kStream.ReadValue(kTables.m_auiWidth[i]);
    kStream.ReadValue(kTables.m_auiHeight[i]);
    kStream.ReadValue(kTables.m_auiOffset[i]);
  }
  kStream.ReadValue(kTables.m_auiOffset[uiLevels]);
  if (kStream.LoadFailed()) return false;
  if (!TablesFit(kTables, kFormat, uiStride)) {
    kStream.SetDamaged("Pixel data whose level sizes do not fit its format.");
    return false;
  }
  return true;
}

bool NiPixelBlock::ReadPixels(NiNIFStream& kStream, const LevelTables& kTables, uint32_t uiFaces) {
  Free();
  // Comes before the face test because an empty image is saved with 0 faces and must still load.
  if (kTables.m_uiLevels == 0) return true;
  const uint32_t uiFaceSize = kTables.m_auiOffset[kTables.m_uiLevels];
  if (uiFaces == 0) {
    kStream.SetDamaged("Pixel data without faces.");
    return false;
  }
  // Asked before allocating, so a size the stream refuses never costs memory.
  if (!kStream.CheckArraySize(uiFaces, uiFaceSize)) return false;
  if (!AllocateTables(kTables, uiFaces)) {
    kStream.SetDamaged("Pixel data too large.");
    return false;
  }
  if (kStream.ReadValues(m_pucPixels, GetTotalSize())) return true;
  Free();
  return false;
}

// The order of the fields must stay the same as in ReadHead, with the face size closing the offset
// table.
void NiPixelBlock::WriteHead(NiNIFStream& kStream, const NiPixelFormatDesc& kFormat, const NiObject* pkPalette,
                             uint32_t uiStride) const {
  kFormat.SaveToStream(kStream);
  kStream.SaveLinkID(pkPalette);
  kStream.WriteValue(m_uiLevels);
  kStream.WriteValue(uiStride);
  for (uint32_t i = 0; i < m_uiLevels; ++i) {
    kStream.WriteValue(m_puiWidth[i]);
    kStream.WriteValue(m_puiHeight[i]);
    kStream.WriteValue(m_puiOffset[i]);
  }
  kStream.WriteValue(GetFaceSize());
}

void NiPixelBlock::WritePixels(NiNIFStream& kStream) const { kStream.WriteValues(m_pucPixels, GetTotalSize()); }

// Counts halvings of the longer side: 256x64 gives 9 levels. The largest side, 32767, gives 15, so
// a full chain never exceeds MAX_LEVELS.
uint32_t NiPixelBlock::ComputeMipmapLevels(uint32_t uiWidth, uint32_t uiHeight) {
  if (uiWidth == 0 || uiHeight == 0) return 0;
  uint32_t uiLevels = 1;
  for (uint32_t uiSide = std::max(uiWidth, uiHeight); uiSide > 1; uiSide /= 2) ++uiLevels;
  return uiLevels;
}

uint64_t NiPixelBlock::ComputeLevelSize(uint32_t uiWidth, uint32_t uiHeight, const NiPixelFormatDesc& kFormat) {
  if (kFormat.IsCompressed()) {
    // Compressed sizes count whole 4x4 blocks, partial ones included: a 10x6 DXT1 level is 3 x 2
    // blocks of 8 bytes, 48 in all.
    uint64_t uiBlocksWide = uiWidth ? (uiWidth + 3) / 4 : 1;
    uint64_t uiBlocksHigh = uiHeight ? (uiHeight + 3) / 4 : 1;
    return uiBlocksWide * uiBlocksHigh * (kFormat.GetKind() == NiPixelFormatDesc::PF_DXT1 ? 8 : 16);
  }
  uint64_t uiPixels = static_cast<uint64_t>(uiWidth) * uiHeight;
  if (kFormat.GetBitsPerPixel() < 8) return uiPixels / 2;
  return uiPixels * kFormat.GetPixelStride();
}

uint64_t NiPixelBlock::ComputeFaceSize(uint32_t uiWidth, uint32_t uiHeight, const NiPixelFormatDesc& kFormat,
                                       uint32_t uiLevels) {
  LevelTables kTables;
  // A real face size fits in 32 bits, so UINT64_MAX cannot be mistaken for one.
  if (!BuildChain(uiWidth, uiHeight, kFormat, uiLevels, kTables)) return UINT64_MAX;
  return kTables.m_auiOffset[kTables.m_uiLevels];
}
