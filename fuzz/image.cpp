// Image files: the same bytes through the header read and the image read of
// every image reader (BMP, Targa, DDS, SGI and scene files holding pixel
// data), each from memory.
#include "engine/scene/NiBmpFileReader.h"
#include "engine/scene/NiDdsFileReader.h"
#include "engine/scene/NiNifFileReader.h"
#include "engine/scene/NiSgiFileReader.h"
#include "engine/scene/NiTgaFileReader.h"
#include "engine/system/NiMemoryStream.h"
#include "engine/system/NiPointer.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzTarget.h"

namespace {

void ReadWith(NiImageFileReader& kReader, const uint8_t* data, uint32_t uiSize) {
  {
    NiMemoryStream kMemory(data, uiSize);
    ImageFileStream kStream(kMemory, uiSize);
    uint32_t uiWidth = 0, uiHeight = 0, uiFaces = 0;
    NiPixelFormatDesc kFormat;
    bool bMipmaps = false;
    kReader.ReadHeader(kStream, uiWidth, uiHeight, kFormat, bMipmaps, uiFaces);
  }
  NiMemoryStream kMemory(data, uiSize);
  ImageFileStream kStream(kMemory, uiSize);
  NiPointer<NiPixelData> spImage = kReader.ReadFile(kStream, nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Made after the engine starts, so they go before it shuts down at exit.
  fuzz::StartEngine();
  static NiBmpFileReader s_kBmp;
  static NiTgaFileReader s_kTga;
  static NiDdsFileReader s_kDds;
  static NiSgiFileReader s_kSgi;
  static NiNifFileReader s_kNif;
  NiImageFileReader* const apkReaders[] = {&s_kBmp, &s_kTga, &s_kDds, &s_kSgi, &s_kNif};
  for (NiImageFileReader* pkReader : apkReaders) ReadWith(*pkReader, data, static_cast<uint32_t>(size));
  return 0;
}
