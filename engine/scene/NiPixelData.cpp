#include "engine/scene/NiPixelData.h"

#include <algorithm>
#include <cstring>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiMemory.h"

NiImplementTypeRecord(NiPixelData, NiObject);

namespace {

constexpr uint32_t V10_3_0_6 = 0x0A030006;

uint32_t RoundUpTo4(uint32_t uiValue) { return (uiValue + 3) & ~3u; }

// The level sizes of a chain: widths and heights halve, a side of 0 being
// stored as 1. False when the request is outside the supported range.
bool BuildChain(uint32_t uiWidth, uint32_t uiHeight, const NiPixelFormatDesc& kFormat, uint32_t& uiLevels,
                uint32_t* puiWidths, uint32_t* puiHeights, uint32_t* puiOffsets) {
  if (uiWidth > NiPixelData::MAX_SIDE || uiHeight > NiPixelData::MAX_SIDE) return false;
  if (uiLevels == 0) uiLevels = NiPixelData::ComputeMipmapLevels(uiWidth, uiHeight);
  if (uiLevels > NiPixelData::MAX_LEVELS) return false;
  uint64_t uiOffset = 0;
  for (uint32_t i = 0; i < uiLevels; ++i) {
    puiWidths[i] = uiWidth ? uiWidth : 1;
    puiHeights[i] = uiHeight ? uiHeight : 1;
    puiOffsets[i] = static_cast<uint32_t>(uiOffset);
    uiOffset += NiPixelData::ComputeLevelSize(puiWidths[i], puiHeights[i], kFormat);
    if (uiOffset > UINT32_MAX) return false;
    uiWidth /= 2;
    uiHeight /= 2;
  }
  puiOffsets[uiLevels] = static_cast<uint32_t>(uiOffset);
  return true;
}

void SwapElements(uint8_t* pucBytes, uint32_t uiBytes, uint32_t uiElementBytes) {
  for (uint32_t i = 0; i + uiElementBytes <= uiBytes; i += uiElementBytes) {
    std::reverse(pucBytes + i, pucBytes + i + uiElementBytes);
  }
}

}  // namespace

NiPixelData::NiPixelData() = default;

NiPixelData::NiPixelData(uint32_t uiWidth, uint32_t uiHeight, const NiPixelFormatDesc& kFormat, uint32_t uiLevels,
                         uint32_t uiFaces)
    : m_kFormat(kFormat) {
  uint32_t auiWidths[MAX_LEVELS];
  uint32_t auiHeights[MAX_LEVELS];
  uint32_t auiOffsets[MAX_LEVELS + 1];
  if (uiFaces == 0 || !BuildChain(uiWidth, uiHeight, kFormat, uiLevels, auiWidths, auiHeights, auiOffsets)) return;
  if (static_cast<uint64_t>(auiOffsets[uiLevels]) * uiFaces > UINT32_MAX) return;
  if (!AllocateData(uiLevels, uiFaces, auiOffsets[uiLevels])) return;
  m_uiPixelStride = kFormat.GetPixelStride();
  std::memcpy(m_puiWidth, auiWidths, uiLevels * sizeof(uint32_t));
  std::memcpy(m_puiHeight, auiHeights, uiLevels * sizeof(uint32_t));
  std::memcpy(m_puiOffsetInBytes, auiOffsets, (uiLevels + 1) * sizeof(uint32_t));
}

NiPixelData::NiPixelData(const NiPixelData& kOther)
    : NiObject(), m_kFormat(kOther.m_kFormat), m_uiPixelStride(kOther.m_uiPixelStride) {
  if (kOther.m_spPalette) m_spPalette = new NiPalette(*kOther.m_spPalette);
  if (kOther.m_pucPixels == nullptr) return;
  if (!AllocateData(kOther.m_uiMipmapLevels, kOther.m_uiFaces, kOther.GetFaceSizeInBytes())) return;
  std::memcpy(m_puiWidth, kOther.m_puiWidth, m_uiMipmapLevels * sizeof(uint32_t));
  std::memcpy(m_puiHeight, kOther.m_puiHeight, m_uiMipmapLevels * sizeof(uint32_t));
  std::memcpy(m_puiOffsetInBytes, kOther.m_puiOffsetInBytes, (m_uiMipmapLevels + 1) * sizeof(uint32_t));
  std::memcpy(m_pucPixels, kOther.m_pucPixels, GetTotalSizeInBytes());
}

NiPixelData::~NiPixelData() { FreeData(); }

bool NiPixelData::AllocateData(uint32_t uiLevels, uint32_t uiFaces, uint32_t uiFaceSize) {
  FreeData();
  uint64_t uiPixelBytes = static_cast<uint64_t>(RoundUpTo4(uiFaceSize)) * uiFaces;
  uint64_t uiTableBytes = (3 * static_cast<uint64_t>(uiLevels) + 1) * sizeof(uint32_t);
  if (uiFaceSize > UINT32_MAX - 3 || uiPixelBytes + uiTableBytes > UINT32_MAX) return false;
  auto* pucBlock = static_cast<uint8_t*>(NiMemAlloc(static_cast<size_t>(uiPixelBytes + uiTableBytes)));
  if (pucBlock == nullptr) return false;
  m_pucPixels = pucBlock;
  m_puiWidth = reinterpret_cast<uint32_t*>(pucBlock + uiPixelBytes);
  m_puiHeight = m_puiWidth + uiLevels;
  m_puiOffsetInBytes = m_puiHeight + uiLevels;
  m_uiMipmapLevels = uiLevels;
  m_uiFaces = uiFaces;
  return true;
}

void NiPixelData::FreeData() {
  NiMemFree(m_pucPixels);
  m_pucPixels = nullptr;
  m_puiWidth = m_puiHeight = m_puiOffsetInBytes = nullptr;
  m_uiMipmapLevels = 0;
  m_uiFaces = 0;
}

uint32_t NiPixelData::GetSizeInBytes(uint32_t uiLevel) const {
  if (uiLevel >= m_uiMipmapLevels) return 0;
  return m_puiOffsetInBytes[uiLevel + 1] - m_puiOffsetInBytes[uiLevel];
}

uint8_t* NiPixelData::GetPixels(uint32_t uiLevel, uint32_t uiFace) {
  if (uiLevel >= m_uiMipmapLevels || uiFace >= m_uiFaces) return nullptr;
  return m_pucPixels + static_cast<size_t>(uiFace) * GetFaceSizeInBytes() + m_puiOffsetInBytes[uiLevel];
}

const uint8_t* NiPixelData::GetPixels(uint32_t uiLevel, uint32_t uiFace) const {
  return const_cast<NiPixelData*>(this)->GetPixels(uiLevel, uiFace);
}

uint8_t* NiPixelData::GetPixels(uint32_t uiColumn, uint32_t uiRow, uint32_t uiLevel, uint32_t uiFace) {
  if (m_kFormat.IsCompressed()) return nullptr;
  uint8_t* pucLevel = GetPixels(uiLevel, uiFace);
  if (pucLevel == nullptr || uiColumn >= m_puiWidth[uiLevel] || uiRow >= m_puiHeight[uiLevel]) return nullptr;
  return pucLevel + (static_cast<size_t>(uiRow) * m_puiWidth[uiLevel] + uiColumn) * m_uiPixelStride;
}

bool NiPixelData::SwapByteOrder() {
  uint32_t uiElementBits = 0;
  for (uint32_t i = 0; i < NiPixelFormatDesc::SLOT_COUNT; ++i) {
    const NiPixelFormatDesc::Slot& kSlot = m_kFormat.GetSlot(i);
    if (kSlot.m_eChannel == NiPixelFormatDesc::CHAN_EMPTY) continue;
    if (uiElementBits != 0 && uiElementBits != kSlot.m_ucBits) {
      uiElementBits = UINT32_MAX;
      break;
    }
    uiElementBits = kSlot.m_ucBits;
  }
  if (m_kFormat.GetBitsPerPixel() == 16) uiElementBits = 16;
  if (uiElementBits != 16 && uiElementBits != 32 && uiElementBits != 64) return false;
  for (uint32_t uiFace = 0; uiFace < m_uiFaces; ++uiFace) {
    for (uint32_t uiLevel = 0; uiLevel < m_uiMipmapLevels; ++uiLevel) {
      SwapElements(GetPixels(uiLevel, uiFace), GetSizeInBytes(uiLevel), uiElementBits / 8);
    }
  }
  m_kFormat.SetFlags(m_kFormat.GetFlags() ^ NiPixelFormatDesc::FLAG_LITTLE_ENDIAN);
  return true;
}

uint32_t NiPixelData::ComputeMipmapLevels(uint32_t uiWidth, uint32_t uiHeight) {
  if (uiWidth == 0 || uiHeight == 0) return 0;
  uint32_t uiLevels = 1;
  for (uint32_t uiSide = std::max(uiWidth, uiHeight); uiSide > 1; uiSide /= 2) ++uiLevels;
  return uiLevels;
}

uint64_t NiPixelData::ComputeLevelSize(uint32_t uiWidth, uint32_t uiHeight, const NiPixelFormatDesc& kFormat) {
  if (kFormat.IsCompressed()) {
    uint64_t uiBlocksWide = uiWidth ? (uiWidth + 3) / 4 : 1;
    uint64_t uiBlocksHigh = uiHeight ? (uiHeight + 3) / 4 : 1;
    return uiBlocksWide * uiBlocksHigh * (kFormat.GetKind() == NiPixelFormatDesc::PF_DXT1 ? 8 : 16);
  }
  uint64_t uiPixels = static_cast<uint64_t>(uiWidth) * uiHeight;
  if (kFormat.GetBitsPerPixel() < 8) return uiPixels / 2;
  return uiPixels * kFormat.GetPixelStride();
}

uint64_t NiPixelData::ComputeFaceSize(uint32_t uiWidth, uint32_t uiHeight, const NiPixelFormatDesc& kFormat,
                                      uint32_t uiLevels) {
  uint32_t auiWidths[MAX_LEVELS];
  uint32_t auiHeights[MAX_LEVELS];
  uint32_t auiOffsets[MAX_LEVELS + 1];
  if (!BuildChain(uiWidth, uiHeight, kFormat, uiLevels, auiWidths, auiHeights, auiOffsets)) return UINT64_MAX;
  return auiOffsets[uiLevels];
}

bool NiPixelData::LevelTablesFit(const uint32_t* puiWidths, const uint32_t* puiHeights, const uint32_t* puiOffsets,
                                 uint32_t uiLevels, uint32_t uiFaceSize) const {
  // Every routine that walks the levels takes their sizes from the halving
  // chain of level 0 and trusts both the format and the stride.
  uint32_t auiWidths[MAX_LEVELS];
  uint32_t auiHeights[MAX_LEVELS];
  uint32_t auiOffsets[MAX_LEVELS + 1];
  uint32_t uiChainLevels = uiLevels;
  if (!BuildChain(puiWidths[0], puiHeights[0], m_kFormat, uiChainLevels, auiWidths, auiHeights, auiOffsets)) {
    return false;
  }
  bool bWholeBytes = !m_kFormat.IsCompressed() && m_kFormat.GetBitsPerPixel() >= 8;
  uint32_t uiStride = std::max(m_uiPixelStride, m_kFormat.GetPixelStride());
  for (uint32_t i = 0; i < uiLevels; ++i) {
    if (puiWidths[i] != auiWidths[i] || puiHeights[i] != auiHeights[i]) return false;
    uint32_t uiEnd = i + 1 < uiLevels ? puiOffsets[i + 1] : uiFaceSize;
    if (puiOffsets[i] > uiEnd) return false;
    uint64_t uiNeeded = bWholeBytes ? static_cast<uint64_t>(puiWidths[i]) * puiHeights[i] * uiStride
                                    : auiOffsets[i + 1] - auiOffsets[i];
    if (uiEnd - puiOffsets[i] < uiNeeded) return false;
  }
  return true;
}

void NiPixelData::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  m_kFormat.LoadFromStream(kStream);
  kStream.ReadLinkID();
  uint32_t uiLevels = 0;
  kStream.ReadValue(uiLevels);
  kStream.ReadValue(m_uiPixelStride);
  if (uiLevels > MAX_LEVELS) {
    kStream.SetDamaged("Pixel data with more mipmap levels than supported.");
    return;
  }
  uint32_t auiWidths[MAX_LEVELS];
  uint32_t auiHeights[MAX_LEVELS];
  uint32_t auiOffsets[MAX_LEVELS];
  for (uint32_t i = 0; i < uiLevels; ++i) {
    kStream.ReadValue(auiWidths[i]);
    kStream.ReadValue(auiHeights[i]);
    kStream.ReadValue(auiOffsets[i]);
  }
  uint32_t uiFaceSize = 0;
  uint32_t uiFaces = 1;
  kStream.ReadValue(uiFaceSize);
  if (kStream.GetFileVersion() >= V10_3_0_6) kStream.ReadValue(uiFaces);
  if (kStream.LoadFailed()) return;
  bool bEmpty = uiLevels == 0 && uiFaceSize == 0;
  if (!bEmpty && (uiLevels == 0 || uiFaces == 0 || !LevelTablesFit(auiWidths, auiHeights, auiOffsets, uiLevels,
                                                                    uiFaceSize))) {
    kStream.SetDamaged("Pixel data whose level sizes do not fit its format.");
    return;
  }
  if (bEmpty || !kStream.CheckArraySize(uiFaces, uiFaceSize)) return;
  if (!AllocateData(uiLevels, uiFaces, uiFaceSize)) {
    kStream.SetDamaged("Pixel data too large.");
    return;
  }
  std::memcpy(m_puiWidth, auiWidths, uiLevels * sizeof(uint32_t));
  std::memcpy(m_puiHeight, auiHeights, uiLevels * sizeof(uint32_t));
  std::memcpy(m_puiOffsetInBytes, auiOffsets, uiLevels * sizeof(uint32_t));
  m_puiOffsetInBytes[uiLevels] = uiFaceSize;
  if (!kStream.ReadValues(m_pucPixels, uiFaceSize * uiFaces)) FreeData();
}

void NiPixelData::LinkFromStream(NiNIFStream& kStream) {
  NiObject::LinkFromStream(kStream);
  m_spPalette = kStream.ResolveLinkIDAs<NiPalette>();
}

bool NiPixelData::RegisterForSave(NiNIFStream& kStream) {
  if (!NiObject::RegisterForSave(kStream)) return false;
  if (m_spPalette) m_spPalette->RegisterForSave(kStream);
  return true;
}

void NiPixelData::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  m_kFormat.SaveToStream(kStream);
  kStream.SaveLinkID(m_spPalette);
  kStream.WriteValue(m_uiMipmapLevels);
  kStream.WriteValue(m_uiPixelStride);
  for (uint32_t i = 0; i < m_uiMipmapLevels; ++i) {
    kStream.WriteValue(m_puiWidth[i]);
    kStream.WriteValue(m_puiHeight[i]);
    kStream.WriteValue(m_puiOffsetInBytes[i]);
  }
  kStream.WriteValue(GetFaceSizeInBytes());
  kStream.WriteValue(m_uiFaces);
  kStream.WriteValues(m_pucPixels, GetTotalSizeInBytes());
}

bool NiPixelData::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  const auto* pkData = static_cast<const NiPixelData*>(pkOther);
  if (m_kFormat != pkData->m_kFormat) return false;
  if (m_spPalette && (!pkData->m_spPalette || !m_spPalette->IsEqual(pkData->m_spPalette))) return false;
  if (m_uiMipmapLevels != pkData->m_uiMipmapLevels || m_uiPixelStride != pkData->m_uiPixelStride ||
      m_uiFaces != pkData->m_uiFaces) {
    return false;
  }
  if (m_uiMipmapLevels == 0) return true;
  size_t stTableBytes = m_uiMipmapLevels * sizeof(uint32_t);
  return std::memcmp(m_puiWidth, pkData->m_puiWidth, stTableBytes) == 0 &&
         std::memcmp(m_puiHeight, pkData->m_puiHeight, stTableBytes) == 0 &&
         std::memcmp(m_puiOffsetInBytes, pkData->m_puiOffsetInBytes, stTableBytes + sizeof(uint32_t)) == 0 &&
         std::memcmp(m_pucPixels, pkData->m_pucPixels, GetTotalSizeInBytes()) == 0;
}

void NiPixelData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("Width", GetWidth()));
  kLines.Add(NiMakeDebugString("Height", GetHeight()));
  kLines.Add(NiMakeDebugString("m_uiMipmapLevels", m_uiMipmapLevels));
  kLines.Add(NiMakeDebugString("m_uiFaces", m_uiFaces));
  kLines.Add(NiMakeDebugString("TotalSizeInBytes", GetTotalSizeInBytes()));
  kLines.Add(NiMakeDebugString("FaceSizeInBytes", GetFaceSizeInBytes()));
}
