#pragma once
// Reads SGI images (".sgi", ".rgb", ".rgba", ".int", ".inta"), plain or
// run-length coded, with one to four channels of one or two bytes: one or
// three channels become RGB bytes, two or four RGBA bytes, grey copied into
// green and blue. The file's rows run bottom to top.
#include <vector>

#include "engine/scene/NiImageFileReader.h"

class NiSgiFileReader : public NiImageFileReader {
 public:
  bool CanReadFile(const char* pcExtension) const override {
    return IsOneOf(pcExtension, {".sgi", ".rgb", ".rgba", ".int", ".inta"});
  }

 protected:
  NiPixelData* DoReadFile(ImageFileStream& kStream, NiPixelData* pkReuse) override;
  bool DoReadHeader(ImageFileStream& kStream, Header& kHeader) override {
    return Describe(&ReadFileHeader, kStream, kHeader);
  }

 private:
  struct FileHeader {
    Header m_kImage;
    uint32_t m_uiChannels = 0;
    uint32_t m_uiBytesPerChannel = 0;
    bool m_bRunLength = false;
  };
  // Where channel c of a pixel goes in the output pixel.
  struct Placement {
    uint32_t m_uiStride;
    uint32_t m_auiByte[4];
  };

  static bool ReadFileHeader(ImageFileStream& kStream, FileHeader& kFile);
  static bool ReadPlain(ImageFileStream& kStream, const FileHeader& kFile, NiPixelData& kImage);
  static bool ReadRunLength(ImageFileStream& kStream, const FileHeader& kFile, NiPixelData& kImage);
  // Decodes one run-length row of one channel; stops at the row's end.
  static void DecodeRow(const uint8_t* pucRow, size_t stLength, const FileHeader& kFile, uint8_t* pucOut,
                        uint32_t uiOutStride);
  static Placement PlacementOf(const FileHeader& kFile);
  static void CopyGrey(const FileHeader& kFile, NiPixelData& kImage);
};
