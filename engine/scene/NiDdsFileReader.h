#pragma once
// Reads DirectDraw surfaces (".dds"): DXT1, DXT3 and DXT5 blocks and the six
// floating-point formats are kept as stored; 16-, 24- and 32-bit RGB(A)
// surfaces become RGB or RGBA bytes. Cube maps give six faces, mipmapped
// surfaces their level chain; volume textures are refused.
#include "engine/scene/NiImageFileReader.h"

class NiDdsFileReader : public NiImageFileReader {
 public:
  bool CanReadFile(const char* pcExtension) const override { return IsOneOf(pcExtension, {".dds"}); }

 protected:
  NiPixelData* DoReadFile(ImageFileStream& kStream, NiPixelData* pkReuse) override;
  bool DoReadHeader(ImageFileStream& kStream, Header& kHeader) override {
    return Describe(&ReadFileHeader, kStream, kHeader);
  }

 private:
  struct FileHeader {
    Header m_kImage;
    NiPixelFormatDesc m_kFileFormat;
    uint32_t m_auiMasks[4] = {};  // red, green, blue, alpha
  };

  static bool ReadFileHeader(ImageFileStream& kStream, FileHeader& kFile);
  static bool ReadPixelFormat(ImageFileStream& kStream, FileHeader& kFile);
  // One level converted from the file's packed pixels.
  static bool ReadPackedLevel(ImageFileStream& kStream, const FileHeader& kFile, uint8_t* pucOut, uint32_t uiPixels);
};
