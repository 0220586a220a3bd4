#pragma once
// The pixels of every face and mipmap level of an image in one engine block,
// followed by the per-level width, height and offset tables: faces x (face
// size rounded up to 4) bytes of pixels, then the widths, the heights and
// the offsets (one more than the levels; the last is the face size). Face f
// starts at f x face size. Pixel data and persistent texture data keep their
// images this way and stream the tables in the same form.
#include <cstdint>

#include "engine/scene/NiPixelFormatDesc.h"

class NiNIFStream;
class NiObject;

class NiPixelBlock {
 public:
  static constexpr uint32_t MAX_LEVELS = 15;
  static constexpr uint32_t MAX_SIDE = 32767;

  // The level tables of a block as a file gives them; the last offset is
  // the face size.
  struct LevelTables {
    uint32_t m_uiLevels = 0;
    uint32_t m_auiWidth[MAX_LEVELS];
    uint32_t m_auiHeight[MAX_LEVELS];
    uint32_t m_auiOffset[MAX_LEVELS + 1];
  };

  NiPixelBlock() = default;
  ~NiPixelBlock() { Free(); }
  NiPixelBlock(const NiPixelBlock&) = delete;
  NiPixelBlock& operator=(const NiPixelBlock&) = delete;

  // A halving chain from the given size (a level count of 0 asks for the
  // full chain); false, with nothing allocated, outside the supported range.
  bool AllocateChain(uint32_t uiWidth, uint32_t uiHeight, const NiPixelFormatDesc& kFormat, uint32_t uiLevels,
                     uint32_t uiFaces);
  // The same layout and bytes as another block.
  bool CopyFrom(const NiPixelBlock& kOther);
  // False (nothing allocated) when the block cannot be had.
  bool Allocate(uint32_t uiLevels, uint32_t uiFaces, uint32_t uiFaceSize);
  void Free();

  uint32_t GetLevels() const { return m_uiLevels; }
  uint32_t GetFaces() const { return m_uiFaces; }
  uint32_t GetWidth(uint32_t uiLevel) const { return uiLevel < m_uiLevels ? m_puiWidth[uiLevel] : 0; }
  uint32_t GetHeight(uint32_t uiLevel) const { return uiLevel < m_uiLevels ? m_puiHeight[uiLevel] : 0; }
  uint32_t GetOffset(uint32_t uiLevel) const { return uiLevel < m_uiLevels ? m_puiOffset[uiLevel] : 0; }
  uint32_t GetSizeInBytes(uint32_t uiLevel) const;
  uint32_t GetFaceSize() const { return m_puiOffset ? m_puiOffset[m_uiLevels] : 0; }
  uint32_t GetTotalSize() const { return GetFaceSize() * m_uiFaces; }
  uint8_t* GetPixels() { return m_pucPixels; }
  const uint8_t* GetPixels() const { return m_pucPixels; }
  // Null when the level or face does not exist.
  uint8_t* GetPixels(uint32_t uiLevel, uint32_t uiFace);
  const uint8_t* GetPixels(uint32_t uiLevel, uint32_t uiFace) const;

  // Same tables and the same bytes in every face.
  bool HasSameContent(const NiPixelBlock& kOther) const;

  // Reads what every image block starts with: the pixel format, the palette
  // link id, the level count, the stride, the per-level tables and the face
  // size; the tables are checked against the halving chain of level 0 and
  // the format, and a damaged file fails the load (false).
  static bool ReadHead(NiNIFStream& kStream, NiPixelFormatDesc& kFormat, uint32_t& uiStride, LevelTables& kTables);
  // Writes the same, with the palette's link id.
  void WriteHead(NiNIFStream& kStream, const NiPixelFormatDesc& kFormat, const NiObject* pkPalette,
                 uint32_t uiStride) const;
  // Allocates for the tables and the face count and reads the pixels of
  // every face; tables of no levels read nothing. False when the file is
  // damaged.
  bool ReadPixels(NiNIFStream& kStream, const LevelTables& kTables, uint32_t uiFaces);
  void WritePixels(NiNIFStream& kStream) const;

  // 0 when either side is 0, else the levels of the full chain.
  static uint32_t ComputeMipmapLevels(uint32_t uiWidth, uint32_t uiHeight);
  static uint64_t ComputeLevelSize(uint32_t uiWidth, uint32_t uiHeight, const NiPixelFormatDesc& kFormat);
  // UINT64_MAX outside the supported range.
  static uint64_t ComputeFaceSize(uint32_t uiWidth, uint32_t uiHeight, const NiPixelFormatDesc& kFormat,
                                  uint32_t uiLevels);

 private:
  static bool BuildChain(uint32_t uiWidth, uint32_t uiHeight, const NiPixelFormatDesc& kFormat, uint32_t uiLevels,
                         LevelTables& kTables);
  static bool TablesFit(const LevelTables& kRead, const NiPixelFormatDesc& kFormat, uint32_t uiStride);
  bool AllocateTables(const LevelTables& kTables, uint32_t uiFaces);
  // Fills the allocated tables (levels wide; offsets one more).
  bool CopyTables(const uint32_t* puiWidth, const uint32_t* puiHeight, const uint32_t* puiOffset);

  uint8_t* m_pucPixels = nullptr;
  uint32_t* m_puiWidth = nullptr;
  uint32_t* m_puiHeight = nullptr;
  uint32_t* m_puiOffset = nullptr;
  uint32_t m_uiLevels = 0;
  uint32_t m_uiFaces = 0;
};
