#pragma once
// Reads Targa images (".tga", ".targa"), plain or run-length coded: colour-
// mapped images with 4- or 8-bit indices become palette data with the colour
// map as palette, those with 15- or 16-bit indices are expanded through the
// colour map to RGB or RGBA bytes; true-colour and grey images become RGB
// bytes, or RGBA bytes at 32 bits per pixel.
#include <vector>

#include "engine/scene/NiImageFileReader.h"

class NiTgaFileReader : public NiImageFileReader {
 public:
  bool CanReadFile(const char* pcExtension) const override { return IsOneOf(pcExtension, {".tga", ".targa"}); }

 protected:
  NiPixelData* DoReadFile(ImageFileStream& kStream, NiPixelData* pkReuse) override;
  bool DoReadHeader(ImageFileStream& kStream, Header& kHeader) override {
    return Describe(&ReadFileHeader, kStream, kHeader);
  }

 private:
  struct FileHeader {
    Header m_kImage;
    uint8_t m_ucImageType = 0;
    bool m_bColourMapped = false;
    bool m_bRunLength = false;
    bool m_bBottomUp = true;
    uint32_t m_uiPixelDepth = 0;
    uint32_t m_uiFileBytesPerPixel = 0;  // 0 for half a byte
    uint32_t m_uiMapFirst = 0;
    uint32_t m_uiMapLength = 0;
    uint32_t m_uiMapEntrySize = 0;
    bool m_bHasMap = false;
  };
  // The run-length state, which carries across rows.
  struct RunState {
    uint32_t m_uiRemaining = 0;
    bool m_bRun = false;
    uint8_t m_aucPixel[4] = {};
  };

  static bool ReadFileHeader(ImageFileStream& kStream, FileHeader& kFile);
  static bool ReadColourMap(ImageFileStream& kStream, const FileHeader& kFile, std::vector<NiPalette::Entry>& kMap);
  static bool ReadRow(ImageFileStream& kStream, const FileHeader& kFile, RunState& kRun, uint8_t* pucRow);
  static void ConvertRow(const FileHeader& kFile, const std::vector<NiPalette::Entry>& kMap, const uint8_t* pucIn,
                         uint8_t* pucOut, uint32_t uiOutBytes);
};
