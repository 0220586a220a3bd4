#pragma once
// An image in memory: a chain of mipmap levels repeated for one or more
// faces (six for a cube map), in one pixel format, with an optional palette.
// The pixel bytes and the per-level width, height and offset tables live in
// one engine block. Requests outside the supported range (a side above
// 32767, more than 15 levels, more than 4 GB) give an empty image.
#include <cstdint>

#include "engine/scene/NiObject.h"
#include "engine/scene/NiPalette.h"
#include "engine/scene/NiPixelBlock.h"
#include "engine/scene/NiPixelFormatDesc.h"
#include "engine/system/NiPointer.h"

class NiPixelData : public NiObject {
  NiDeclareTypeRecord

 public:
  static constexpr uint32_t MAX_LEVELS = NiPixelBlock::MAX_LEVELS;
  static constexpr uint32_t MAX_SIDE = NiPixelBlock::MAX_SIDE;

  NiPixelData();
  // A level count of 0 asks for the full chain down to 1x1.
  NiPixelData(uint32_t uiWidth, uint32_t uiHeight, const NiPixelFormatDesc& kFormat, uint32_t uiLevels = 1,
              uint32_t uiFaces = 1);
  // Copies the pixels of every face and gives the copy its own palette.
  NiPixelData(const NiPixelData& kOther);
  ~NiPixelData() override;

  static NiObject* CreateObject() { return new NiPixelData; }

  const NiPixelFormatDesc& GetPixelFormat() const { return m_kFormat; }
  NiPalette* GetPalette() const { return m_spPalette; }
  void SetPalette(NiPalette* pkPalette) { m_spPalette = pkPalette; }

  uint32_t GetNumMipmapLevels() const { return m_kBlock.GetLevels(); }
  uint32_t GetNumFaces() const { return m_kBlock.GetFaces(); }
  uint32_t GetPixelStride() const { return m_uiPixelStride; }
  uint32_t GetRevisionID() const { return m_uiRevisionID; }
  // A new revision: the renderer copies the pixels again before the next
  // draw of a texture that is not static.
  void MarkAsChanged() { ++m_uiRevisionID; }
  // Level queries answer 0 for a level that does not exist.
  uint32_t GetWidth(uint32_t uiLevel = 0) const { return m_kBlock.GetWidth(uiLevel); }
  uint32_t GetHeight(uint32_t uiLevel = 0) const { return m_kBlock.GetHeight(uiLevel); }
  uint32_t GetOffset(uint32_t uiLevel) const { return m_kBlock.GetOffset(uiLevel); }
  uint32_t GetSizeInBytes(uint32_t uiLevel = 0) const { return m_kBlock.GetSizeInBytes(uiLevel); }
  uint32_t GetFaceSizeInBytes() const { return m_kBlock.GetFaceSize(); }
  uint32_t GetTotalSizeInBytes() const { return m_kBlock.GetTotalSize(); }

  // Every face, one after another; null for an empty image.
  uint8_t* GetPixels() { return m_kBlock.GetPixels(); }
  const uint8_t* GetPixels() const { return m_kBlock.GetPixels(); }
  // The first byte of a level of a face; null when either does not exist.
  uint8_t* GetPixels(uint32_t uiLevel, uint32_t uiFace) { return m_kBlock.GetPixels(uiLevel, uiFace); }
  const uint8_t* GetPixels(uint32_t uiLevel, uint32_t uiFace) const { return m_kBlock.GetPixels(uiLevel, uiFace); }
  // One pixel; null for block-compressed kinds and outside the image.
  uint8_t* GetPixels(uint32_t uiColumn, uint32_t uiRow, uint32_t uiLevel, uint32_t uiFace);

  // Reverses the bytes of every 16-, 32- or 64-bit element and flips the
  // format's byte order; false (nothing changed) when the channels differ
  // in size or have another size.
  bool SwapByteOrder();

  // 0 when either side is 0, else the levels of the full chain.
  static uint32_t ComputeMipmapLevels(uint32_t uiWidth, uint32_t uiHeight) {
    return NiPixelBlock::ComputeMipmapLevels(uiWidth, uiHeight);
  }

  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  NiPixelFormatDesc m_kFormat;
  NiPointer<NiPalette> m_spPalette;
  NiPixelBlock m_kBlock;
  uint32_t m_uiPixelStride = 0;
  uint32_t m_uiRevisionID = 1;
};
