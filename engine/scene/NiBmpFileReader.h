#pragma once
// Reads Windows bitmaps (".bmp"): 4- and 8-bit palette images become 8-bit
// palette data with a 256-entry palette, 24- and 32-bit images become RGB
// and RGBA bytes. Run-length coded bitmaps are refused.
#include "engine/scene/NiImageFileReader.h"

class NiBmpFileReader : public NiImageFileReader {
 public:
  bool CanReadFile(const char* pcExtension) const override { return IsOneOf(pcExtension, {".bmp"}); }

 protected:
  NiPixelData* DoReadFile(ImageFileStream& kStream, NiPixelData* pkReuse) override;
  bool DoReadHeader(ImageFileStream& kStream, Header& kHeader) override {
    return Describe(&ReadFileHeader, kStream, kHeader);
  }

 private:
  struct FileHeader {
    Header m_kImage;
    uint32_t m_uiBitCount = 0;
    uint32_t m_uiColours = 0;
    uint32_t m_uiPixelOffset = 0;
    uint32_t m_uiInfoSize = 0;
    bool m_bBottomUp = true;
  };

  static bool ReadFileHeader(ImageFileStream& kStream, FileHeader& kFile);
  static bool ReadRows(ImageFileStream& kStream, const FileHeader& kFile, NiPixelData& kImage);
};
