#pragma once
// Helpers for the image tests: scene files laid out byte by byte, stream
// round trips, and pixel data filled from byte lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/NiImageFileReader.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiObject.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/tests/StreamTestSupport.h"
#include "engine/system/NiPointer.h"
#include "testing/Fixture.h"
#include "engine/scene/tests/FileVersions.h"

namespace pixeltest {

// Every predefined pixel format.
const std::vector<const NiPixelFormatDesc*>& AllFormats();

struct NifBlock {
  std::string m_kClassName;
  vtest::Bytes m_kBytes;
};

using scenetest::ScopedLoader;

// A whole scene file of the given version, with the tables its version has
// (no strings, no groups), the blocks in order and the given top-level
// links. Blocks of 5.0.0.6 to 10.1.0.113 start with their group id.
vtest::Bytes NifFile(uint32_t uiVersion, const std::vector<NifBlock>& kBlocks, const std::vector<uint32_t>& kTop);
vtest::Bytes SceneFixture(const std::string& kName);
// The pixel format block of files from 10.3.0.3 on.
vtest::Bytes FormatBlock(const NiPixelFormatDesc& kFormat);

// The top-level object of a file that holds exactly one, or null.
NiPointer<NiObject> LoadSingle(const vtest::Bytes& kBytes, NiNIFStream& kStream);
NiPointer<NiObject> LoadSingle(const vtest::Bytes& kBytes);
// A whole file with the given top-level objects.
vtest::Bytes SaveObjects(const std::vector<NiObject*>& kObjects);
inline vtest::Bytes SaveSingle(NiObject* pkObject) { return SaveObjects({pkObject}); }

// Saves, loads, saves again: the reloaded object equals the original and
// the second file equals the first.
template <class T>
NiPointer<T> RoundTrip(T* pkObject) {
  vtest::Bytes kFirst = SaveSingle(pkObject);
  NiPointer<NiObject> spLoaded = LoadSingle(kFirst);
  T* pkLoaded = NiDynamicCast<T>(static_cast<NiObject*>(spLoaded));
  EXPECT_NE(pkLoaded, nullptr);
  if (pkLoaded == nullptr) return nullptr;
  EXPECT_TRUE(pkObject->IsEqual(pkLoaded));
  EXPECT_EQ(SaveSingle(pkLoaded), kFirst);
  return pkLoaded;
}

// Level bytes of a face.
vtest::Bytes LevelBytes(const NiPixelData& kData, uint32_t uiLevel = 0, uint32_t uiFace = 0);
void SetLevelBytes(NiPixelData& kData, const vtest::Bytes& kBytes, uint32_t uiLevel = 0, uint32_t uiFace = 0);
// A one-level image of the given bytes.
NiPointer<NiPixelData> MakeImage(uint32_t uiWidth, uint32_t uiHeight, const NiPixelFormatDesc& kFormat,
                                 const vtest::Bytes& kBytes);

// An image file read from memory.
NiPointer<NiPixelData> ReadImage(NiImageFileReader& kReader, const vtest::Bytes& kFile,
                                 NiPixelData* pkReuse = nullptr);
struct ImageInfo {
  uint32_t m_uiWidth = 0;
  uint32_t m_uiHeight = 0;
  NiPixelFormatDesc m_kFormat;
  bool m_bMipmaps = false;
  uint32_t m_uiFaces = 0;
};
bool ReadImageInfo(NiImageFileReader& kReader, const vtest::Bytes& kFile, ImageInfo& kInfo);
void PutBE16(vtest::Bytes& kOut, uint16_t usValue);
void PutBE32(vtest::Bytes& kOut, uint32_t uiValue);

}  // namespace pixeltest
