/*
 * Ties a pixel format, a stride and an optional palette to the block that holds the image, and
 * streams them as one scene object. Storage, table checks and pixel reading are left to
 * NiPixelBlock; this class adds the face count and the palette link. Loading takes two steps:
 * LoadFromStream reads the data and LinkFromStream later fills in the palette pointer.
 */
#include "engine/scene/NiPixelData.h"

#include <algorithm>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiFileVersions.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPixelData, NiObject);

namespace {

// Reverses whole elements only; leftover bytes at the end, fewer than one element, stay as they
// are.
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
  // The stride stays 0 when the block cannot be had, though the requested format is kept.
  if (m_kBlock.AllocateChain(uiWidth, uiHeight, kFormat, uiLevels, uiFaces)) m_uiPixelStride = kFormat.GetPixelStride();
}

// The revision ID is not copied; the new image starts again at 1.
NiPixelData::NiPixelData(const NiPixelData& kOther)
    : NiObject(), m_kFormat(kOther.m_kFormat), m_uiPixelStride(kOther.m_uiPixelStride) {
  if (kOther.m_spPalette) m_spPalette = new NiPalette(*kOther.m_spPalette);
  m_kBlock.CopyFrom(kOther.m_kBlock);
}

NiPixelData::~NiPixelData() = default;

uint8_t* NiPixelData::GetPixels(uint32_t uiColumn, uint32_t uiRow, uint32_t uiLevel, uint32_t uiFace) {
  // Compressed pixels are stored as blocks, so a single one has no address of its own.
  if (m_kFormat.IsCompressed()) return nullptr;
  uint8_t* pucLevel = GetPixels(uiLevel, uiFace);
  if (pucLevel == nullptr || uiColumn >= GetWidth(uiLevel) || uiRow >= GetHeight(uiLevel)) return nullptr;
  // Rows follow each other without padding. At width 4 and stride 4, column 1 of row 2 is at byte
  // (2 x 4 + 1) x 4 = 36.
  return pucLevel + (static_cast<size_t>(uiRow) * GetWidth(uiLevel) + uiColumn) * m_uiPixelStride;
}

bool NiPixelData::SwapByteOrder() {
  uint32_t uiElementBits = 0;
  for (uint32_t i = 0; i < NiPixelFormatDesc::SLOT_COUNT; ++i) {
    const NiPixelFormatDesc::Slot& kSlot = m_kFormat.GetSlot(i);
    if (kSlot.m_eChannel == NiPixelFormatDesc::CHAN_EMPTY) continue;
    if (uiElementBits != 0 && uiElementBits != kSlot.m_ucBits) {
      // Marks channels of differing sizes; the value fails the size test below unless the pixel is
      // 16 bits wide.
      uiElementBits = UINT32_MAX;
      break;
    }
    uiElementBits = kSlot.m_ucBits;
  }
  // A 16-bit pixel is swapped as one unit whatever its channels, so 5-6-5 works although its
  // channel sizes differ.
  if (m_kFormat.GetBitsPerPixel() == 16) uiElementBits = 16;
  // The last exit before any byte is changed, so a refusal leaves pixels and format as they were.
  if (uiElementBits != 16 && uiElementBits != 32 && uiElementBits != 64) return false;
  for (uint32_t uiFace = 0; uiFace < GetNumFaces(); ++uiFace) {
    for (uint32_t uiLevel = 0; uiLevel < GetNumMipmapLevels(); ++uiLevel) {
      SwapElements(GetPixels(uiLevel, uiFace), GetSizeInBytes(uiLevel), uiElementBits / 8);
    }
  }
  // Flipping the bit keeps the format true to the bytes, and a second call restores both.
  m_kFormat.SetFlags(m_kFormat.GetFlags() ^ NiPixelFormatDesc::FLAG_LITTLE_ENDIAN);
  return true;
}

void NiPixelData::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  NiPixelBlock::LevelTables kTables;
  if (!NiPixelBlock::ReadHead(kStream, m_kFormat, m_uiPixelStride, kTables)) return;
  // Files older than V10_3_0_6 carry no face count and are read as a single face.
  uint32_t uiFaces = 1;
  if (kStream.GetFileVersion() >= V10_3_0_6) kStream.ReadValue(uiFaces);
  if (!kStream.LoadFailed()) m_kBlock.ReadPixels(kStream, kTables, uiFaces);
}

void NiPixelData::LinkFromStream(NiNIFStream& kStream) {
  NiObject::LinkFromStream(kStream);
  m_spPalette = kStream.ResolveLinkIDAs<NiPalette>();
}

bool NiPixelData::RegisterForSave(NiNIFStream& kStream) {
  if (!NiObject::RegisterForSave(kStream)) return false;
  // The palette has to be registered too, as SaveToStream writes a link id that refers to it.
  if (m_spPalette) m_spPalette->RegisterForSave(kStream);
  return true;
}

void NiPixelData::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  m_kBlock.WriteHead(kStream, m_kFormat, m_spPalette, m_uiPixelStride);
  // The face count sits between the head and the pixels, where LoadFromStream expects it.
  kStream.WriteValue(GetNumFaces());
  m_kBlock.WritePixels(kStream);
}

bool NiPixelData::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  // The cast needs an object of this class, so the base comparison must come first. Revision IDs
  // take no part in equality.
  const auto* pkData = static_cast<const NiPixelData*>(pkOther);
  if (m_kFormat != pkData->m_kFormat) return false;
  if (m_spPalette && (!pkData->m_spPalette || !m_spPalette->IsEqual(pkData->m_spPalette))) return false;
  return m_uiPixelStride == pkData->m_uiPixelStride && m_kBlock.HasSameContent(pkData->m_kBlock);
}

void NiPixelData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("Width", GetWidth()));
  kLines.Add(NiMakeDebugString("Height", GetHeight()));
  kLines.Add(NiMakeDebugString("m_uiMipmapLevels", GetNumMipmapLevels()));
  kLines.Add(NiMakeDebugString("m_uiFaces", GetNumFaces()));
  kLines.Add(NiMakeDebugString("TotalSizeInBytes", GetTotalSizeInBytes()));
  kLines.Add(NiMakeDebugString("FaceSizeInBytes", GetFaceSizeInBytes()));
}
