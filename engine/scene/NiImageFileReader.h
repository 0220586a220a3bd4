#pragma once
// Base of the readers that turn one kind of image file into pixel data. A
// reader serves one file at a time: every header or image read runs under
// its lock, so one instance may be shared by loading threads. A reader
// answers null or false for any file it cannot read and never reads past
// the end of the file.
#include <cstdint>
#include <initializer_list>

#include "engine/scene/ImageFileStream.h"
#include "engine/scene/NiPixelData.h"
#include "platform/win32/CriticalSection.h"

class NiImageFileReader {
 public:
  NiImageFileReader() = default;
  virtual ~NiImageFileReader() = default;
  NiImageFileReader(const NiImageFileReader&) = delete;
  NiImageFileReader& operator=(const NiImageFileReader&) = delete;

  // The extension with its dot, compared without regard to case.
  virtual bool CanReadFile(const char* pcExtension) const = 0;
  // The image, in the given pixel data when its size and format fit.
  NiPixelData* ReadFile(ImageFileStream& kStream, NiPixelData* pkReuse);
  // The image's description without its pixels.
  bool ReadHeader(ImageFileStream& kStream, uint32_t& uiWidth, uint32_t& uiHeight, NiPixelFormatDesc& kFormat,
                  bool& bMipmaps, uint32_t& uiFaces);

 protected:
  struct Header {
    uint32_t m_uiWidth = 0;
    uint32_t m_uiHeight = 0;
    NiPixelFormatDesc m_kFormat;
    bool m_bMipmaps = false;
    uint32_t m_uiLevels = 1;
    uint32_t m_uiFaces = 1;
  };

  virtual NiPixelData* DoReadFile(ImageFileStream& kStream, NiPixelData* pkReuse) = 0;
  virtual bool DoReadHeader(ImageFileStream& kStream, Header& kHeader) = 0;

  // A reader's own header record read, and its image part handed out.
  template <class FileHeader>
  static bool Describe(bool (*pfnRead)(ImageFileStream&, FileHeader&), ImageFileStream& kStream, Header& kHeader) {
    FileHeader kFile;
    if (!pfnRead(kStream, kFile)) return false;
    kHeader = kFile.m_kImage;
    return true;
  }
  // The reused pixel data when its first level and format (and, when asked,
  // its level and face counts) fit the header, else a new image; null when
  // the image cannot be had.
  static NiPixelData* PrepareImage(const Header& kHeader, NiPixelData* pkReuse, bool bMatchCounts = false);
  // Deletes an image the reader made (a reused one stays); gives null.
  static NiPixelData* Discard(NiPixelData* pkImage, NiPixelData* pkReuse);
  static bool IsOneOf(const char* pcExtension, std::initializer_list<const char*> kExtensions);
  // A side an image may have.
  static bool IsUsableSide(uint64_t uiSide) { return uiSide >= 1 && uiSide <= NiPixelData::MAX_SIDE; }

 private:
  win32::CriticalSection m_kLock;
  uint32_t m_uiReadsInProgress = 0;
};
