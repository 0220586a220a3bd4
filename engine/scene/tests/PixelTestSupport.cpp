/*
 * Turns byte lists into engine objects and back, so that a test can state its input and expected
 * output as plain bytes. NifFile joins ready-made blocks, with FormatBlock supplying the pixel
 * format part of one, and LoadSingle parses the result; SaveObjects goes the other way. MakeImage
 * and LevelBytes fill and read pixel storage directly, while ReadImage and ReadImageInfo run an
 * image reader over a file held in memory. The engine's memory and loader registry must be up
 * before the calls that load, save or create objects.
 */
#include "PixelTestSupport.h"

#include <algorithm>
#include <cstring>

#include "engine/scene/NiPalette.h"
#include "engine/system/NiMemory.h"
#include "engine/system/NiMemoryStream.h"

namespace pixeltest {

namespace {

// The length counts the characters alone and no terminator follows, so a name of 6 letters takes 4
// + 6 bytes.
void PutSized(vtest::Bytes& kOut, const std::string& kText) {
  vtest::PutU32(kOut, static_cast<uint32_t>(kText.size()));
  kOut.insert(kOut.end(), kText.begin(), kText.end());
}

}  // namespace

// The list is kept by hand: a format missing here is skipped by every test that loops over it. It
// holds addresses and reads no format while being built, so it does not depend on the constants
// being initialised first.
const std::vector<const NiPixelFormatDesc*>& AllFormats() {
  static const std::vector<const NiPixelFormatDesc*> s_kFormats = {
      &NiPixelFormatDesc::FMT_P4,
      &NiPixelFormatDesc::FMT_P4_ALPHA,
      &NiPixelFormatDesc::FMT_P8,
      &NiPixelFormatDesc::FMT_P8_ALPHA,
      &NiPixelFormatDesc::FMT_B8G8R8,
      &NiPixelFormatDesc::FMT_A8B8G8R8,
      &NiPixelFormatDesc::FMT_V8U8,
      &NiPixelFormatDesc::FMT_X8L8V8U8,
      &NiPixelFormatDesc::FMT_A1B5G5R5,
      &NiPixelFormatDesc::FMT_A1R5G5B5,
      &NiPixelFormatDesc::FMT_DXT1,
      &NiPixelFormatDesc::FMT_DXT3,
      &NiPixelFormatDesc::FMT_DXT5,
      &NiPixelFormatDesc::FMT_R16F,
      &NiPixelFormatDesc::FMT_R32F,
      &NiPixelFormatDesc::FMT_G16R16F,
      &NiPixelFormatDesc::FMT_G32R32F,
      &NiPixelFormatDesc::FMT_A16B16G16R16F,
      &NiPixelFormatDesc::FMT_A32B32G32R32F,
      &NiPixelFormatDesc::FMT_R16F_BE,
      &NiPixelFormatDesc::FMT_R32F_BE,
      &NiPixelFormatDesc::FMT_G16R16F_BE,
      &NiPixelFormatDesc::FMT_G32R32F_BE,
      &NiPixelFormatDesc::FMT_A16B16G16R16F_BE,
      &NiPixelFormatDesc::FMT_A32B32G32R32F_BE,
      &NiPixelFormatDesc::FMT_A1B5G5R5_BE,
      &NiPixelFormatDesc::FMT_A1R5G5B5_BE,
      &NiPixelFormatDesc::FMT_A4R4G4B4_BE,
      &NiPixelFormatDesc::FMT_R5G6B5_BE,
      &NiPixelFormatDesc::FMT_V8,
      &NiPixelFormatDesc::FMT_A8,
      &NiPixelFormatDesc::FMT_R3G3B2,
      &NiPixelFormatDesc::FMT_A8R3G3B2,
      &NiPixelFormatDesc::FMT_X1B5G5R5,
      &NiPixelFormatDesc::FMT_X1R5G5B5,
      &NiPixelFormatDesc::FMT_R5G6B5,
      &NiPixelFormatDesc::FMT_A4R4G4B4,
      &NiPixelFormatDesc::FMT_X4R4G4B4,
      &NiPixelFormatDesc::FMT_A2B10G10R10,
      &NiPixelFormatDesc::FMT_A2R10G10B10,
      &NiPixelFormatDesc::FMT_A2B10G10R10F,
      &NiPixelFormatDesc::FMT_G16R16,
      &NiPixelFormatDesc::FMT_R8G8B8,
      &NiPixelFormatDesc::FMT_A8R8G8B8,
      &NiPixelFormatDesc::FMT_X8R8G8B8,
      &NiPixelFormatDesc::FMT_X8B8G8R8,
      &NiPixelFormatDesc::FMT_B8G8R8A8,
      &NiPixelFormatDesc::FMT_L6V5U5,
      &NiPixelFormatDesc::FMT_A8P8,
      &NiPixelFormatDesc::FMT_L8,
      &NiPixelFormatDesc::FMT_L16,
      &NiPixelFormatDesc::FMT_A8L8,
      &NiPixelFormatDesc::FMT_A4L4,
      &NiPixelFormatDesc::FMT_Q8W8V8U8,
      &NiPixelFormatDesc::FMT_V16U16,
      &NiPixelFormatDesc::FMT_A2W10V10U10,
      &NiPixelFormatDesc::FMT_A2W10V10U10_SIGNED,
      &NiPixelFormatDesc::FMT_DEVICE_OTHER,
      &NiPixelFormatDesc::FMT_OPAQUE16,
      &NiPixelFormatDesc::FMT_OPAQUE32,
      &NiPixelFormatDesc::FMT_OPAQUE64,
      &NiPixelFormatDesc::FMT_D16,
      &NiPixelFormatDesc::FMT_D32,
      &NiPixelFormatDesc::FMT_D15S1,
      &NiPixelFormatDesc::FMT_D24S8,
      &NiPixelFormatDesc::FMT_D24FS8,
      &NiPixelFormatDesc::FMT_D24X8,
      &NiPixelFormatDesc::FMT_D24X4S4};
  return s_kFormats;
}

vtest::Bytes NifFile(uint32_t uiVersion, const std::vector<NifBlock>& kBlocks, const std::vector<uint32_t>& kTop) {
  vtest::Bytes kOut;
  // One byte of the version per number, highest first: 0x14020007 gives 20.2.0.7. The line ends at
  // the newline, without a terminating zero, and the binary version follows at once.
  std::string kHeader = "Deduduru File Format, Version " + std::to_string(uiVersion >> 24) + "." +
                        std::to_string((uiVersion >> 16) & 0xFF) + "." + std::to_string((uiVersion >> 8) & 0xFF) +
                        "." + std::to_string(uiVersion & 0xFF) + "\n";
  kOut.insert(kOut.end(), kHeader.begin(), kHeader.end());
  vtest::PutU32(kOut, uiVersion);
  if (uiVersion >= 0x14000003) kOut.push_back(1);
  if (uiVersion >= 0x0A000108) vtest::PutU32(kOut, 0);
  vtest::PutU32(kOut, static_cast<uint32_t>(kBlocks.size()));
  const bool bClassTable = uiVersion >= 0x05000001;
  if (bClassTable) {
    // Each class named once, in the order first met, as a save writes it.
    std::vector<std::string> kClasses;
    // Parallel to kBlocks: blocks of classes A, B, A give the names A, B and the indices 0, 1, 0.
    std::vector<uint16_t> kClassOfBlock;
    for (const NifBlock& kBlock : kBlocks) {
      auto kIt = std::find(kClasses.begin(), kClasses.end(), kBlock.m_kClassName);
      // For a new name kIt is the end, so the difference is the current size, which is the index
      // the name gets when it is appended. The index has to be taken first, as push_back can
      // invalidate kIt.
      kClassOfBlock.push_back(static_cast<uint16_t>(kIt - kClasses.begin()));
      if (kIt == kClasses.end()) kClasses.push_back(kBlock.m_kClassName);
    }
    vtest::PutU16(kOut, static_cast<uint16_t>(kClasses.size()));
    for (const std::string& kClass : kClasses) PutSized(kOut, kClass);
    for (uint16_t usClass : kClassOfBlock) vtest::PutU16(kOut, usClass);
  }
  // Sizes come from the bytes as given, so a block that is cut short or too long still has a
  // matching entry here.
  if (uiVersion >= 0x14020005) {
    for (const NifBlock& kBlock : kBlocks) vtest::PutU32(kOut, static_cast<uint32_t>(kBlock.m_kBytes.size()));
  }
  // The empty string table takes two zero words; the empty group table after it takes one.
  if (uiVersion >= 0x14010001) {
    vtest::PutU32(kOut, 0);
    vtest::PutU32(kOut, 0);
  }
  if (uiVersion >= 0x05000006) vtest::PutU32(kOut, 0);
  for (const NifBlock& kBlock : kBlocks) {
    // Without a class table each block carries its own name, directly before its bytes.
    if (!bClassTable) PutSized(kOut, kBlock.m_kClassName);
    kOut.insert(kOut.end(), kBlock.m_kBytes.begin(), kBlock.m_kBytes.end());
  }
  // Links are written unchecked against the block count, so a test can also write one that points
  // at no block.
  vtest::PutU32(kOut, static_cast<uint32_t>(kTop.size()));
  for (uint32_t uiLink : kTop) vtest::PutU32(kOut, uiLink);
  return kOut;
}

// Writes 18 bytes of general fields and then 10 for each slot. Slots that hold no channel are
// written too, since the block has a fixed number of them.
vtest::Bytes FormatBlock(const NiPixelFormatDesc& kFormat) {
  vtest::Bytes kOut;
  vtest::PutU32(kOut, kFormat.GetKind());
  kOut.push_back(kFormat.GetBitsPerPixel());
  vtest::PutU32(kOut, kFormat.GetRendererFormat());
  vtest::PutU32(kOut, kFormat.GetRendererExtra());
  kOut.push_back(kFormat.GetFlags());
  vtest::PutU32(kOut, kFormat.GetLayout());
  for (uint32_t i = 0; i < NiPixelFormatDesc::SLOT_COUNT; ++i) {
    vtest::PutU32(kOut, kFormat.GetSlot(i).m_eChannel);
    vtest::PutU32(kOut, kFormat.GetSlot(i).m_eRepresentation);
    kOut.push_back(kFormat.GetSlot(i).m_ucBits);
    kOut.push_back(kFormat.GetSlot(i).m_ucFlag);
  }
  return kOut;
}

vtest::Bytes SceneFixture(const std::string& kName) { return vtest::Fixture("engine/scene/tests/data/" + kName); }

// A failed load and a wrong object count both give null. The caller owns the stream and can still
// examine it afterwards to tell the two apart.
NiPointer<NiObject> LoadSingle(const vtest::Bytes& kBytes, NiNIFStream& kStream) {
  if (!kStream.Load(kBytes.data(), static_cast<uint32_t>(kBytes.size())) || kStream.GetObjectCount() != 1) {
    return nullptr;
  }
  return kStream.GetObjectAt(0);
}

// The returned pointer takes its reference before kStream is destroyed, which keeps the object
// alive without its stream.
NiPointer<NiObject> LoadSingle(const vtest::Bytes& kBytes) {
  NiNIFStream kStream;
  return LoadSingle(kBytes, kStream);
}

vtest::Bytes SaveObjects(const std::vector<NiObject*>& kObjects) {
  NiNIFStream kStream;
  for (NiObject* pkObject : kObjects) kStream.InsertObject(pkObject);
  char* pcBuffer = nullptr;
  uint32_t uiSize = 0;
  // A non-fatal check, because the ASSERT macros only work in functions returning void. Starting
  // from null and 0 makes the result empty if Save fails without setting them.
  EXPECT_TRUE(kStream.Save(pcBuffer, uiSize));
  vtest::Bytes kBytes(pcBuffer, pcBuffer + uiSize);
  // Save hands over a block of engine memory, so it goes back through NiMemFree, after the copy is
  // made.
  NiMemFree(pcBuffer);
  return kBytes;
}

// A level or face without pixels gives an empty list. The size depends on the level alone, being
// the same for each face.
vtest::Bytes LevelBytes(const NiPixelData& kData, uint32_t uiLevel, uint32_t uiFace) {
  const uint8_t* pucLevel = kData.GetPixels(uiLevel, uiFace);
  if (pucLevel == nullptr) return {};
  return vtest::Bytes(pucLevel, pucLevel + kData.GetSizeInBytes(uiLevel));
}

void SetLevelBytes(NiPixelData& kData, const vtest::Bytes& kBytes, uint32_t uiLevel, uint32_t uiFace) {
  // A mismatch ends this function only: the test is marked as failed, but MakeImage still returns
  // its image, with the bytes not copied.
  ASSERT_EQ(kBytes.size(), kData.GetSizeInBytes(uiLevel));
  std::memcpy(kData.GetPixels(uiLevel, uiFace), kBytes.data(), kBytes.size());
}

NiPointer<NiPixelData> MakeImage(uint32_t uiWidth, uint32_t uiHeight, const NiPixelFormatDesc& kFormat,
                                 const vtest::Bytes& kBytes) {
  NiPointer<NiPixelData> spData = new NiPixelData(uiWidth, uiHeight, kFormat);
  SetLevelBytes(*spData, kBytes);
  return spData;
}

// Both streams are made anew for each call, so reading the header first with ReadImageInfo does
// not move the position this read starts from.
NiPointer<NiPixelData> ReadImage(NiImageFileReader& kReader, const vtest::Bytes& kFile, NiPixelData* pkReuse) {
  NiMemoryStream kMemory(kFile.data(), static_cast<uint32_t>(kFile.size()));
  ImageFileStream kStream(kMemory, static_cast<uint32_t>(kFile.size()));
  return kReader.ReadFile(kStream, pkReuse);
}

bool ReadImageInfo(NiImageFileReader& kReader, const vtest::Bytes& kFile, ImageInfo& kInfo) {
  NiMemoryStream kMemory(kFile.data(), static_cast<uint32_t>(kFile.size()));
  ImageFileStream kStream(kMemory, static_cast<uint32_t>(kFile.size()));
  return kReader.ReadHeader(kStream, kInfo.m_uiWidth, kInfo.m_uiHeight, kInfo.m_kFormat, kInfo.m_bMipmaps,
                            kInfo.m_uiFaces);
}

// Shifts rather than a memory copy keep the order independent of the host: 0x1234 becomes 0x12,
// 0x34.
void PutBE16(vtest::Bytes& kOut, uint16_t usValue) {
  kOut.push_back(static_cast<uint8_t>(usValue >> 8));
  kOut.push_back(static_cast<uint8_t>(usValue));
}

// The high half goes first, so 0x11223344 becomes 0x11, 0x22, 0x33, 0x44.
void PutBE32(vtest::Bytes& kOut, uint32_t uiValue) {
  PutBE16(kOut, static_cast<uint16_t>(uiValue >> 16));
  PutBE16(kOut, static_cast<uint16_t>(uiValue));
}

}  // namespace pixeltest
