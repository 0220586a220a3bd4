/*
 * Checks the pixel image class from construction through streaming to comparison. Images built in
 * memory pin the level table, the addressing, copying, equality and byte swapping. The streaming
 * tests assemble a block byte by byte with PixelBlock, wrap it in a one-block file and load it
 * through LoadBlock. BlockShape holds the counts for such a block, and its defaults form a block
 * that loads, so a damage case needs to change only the values it is about.
 */
#include "engine/scene/NiPixelData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "PixelTestSupport.h"
#include "SceneTestClasses.h"
#include "engine/scene/NiDebugStringArray.h"

namespace {

using F = NiPixelFormatDesc;
using pixeltest::FormatBlock;
using pixeltest::NifFile;

// One image request and the level table it must produce. kExpected holds three numbers per level,
// so its length also fixes the expected level count. kFormat is a reference, so the format record
// must outlive the case.
struct ChainCase {
  uint32_t uiWidth;
  uint32_t uiHeight;
  const F& kFormat;
  uint32_t uiLevels;
  std::vector<uint32_t> kExpected;  // width, height, size per level
};

TEST(NiPixelData, BuildsMipmapChains) {
  // A level count of 0 asks for the full chain down to 1x1. Sides halve rounding down but never
  // below 1: 5x3 at 4 bytes gives 60, then 2x1 gives 8, then 1x1 gives 4. Compressed sizes count
  // whole 4x4 blocks, so 2x6 in DXT5 is 1x2 blocks of 16 bytes, 32 in all. P4 rounds down: nine
  // 4-bit pixels are 36 bits, stored as 4 bytes. An explicit count may run past 1x1, which repeats
  // the last level, as the final row shows.
  const ChainCase akCases[] = {
      {1, 1, F::FMT_P8, 0, {1, 1, 1}},
      {8, 2, F::FMT_P8, 0, {8, 2, 16, 4, 1, 4, 2, 1, 2, 1, 1, 1}},
      {5, 3, F::FMT_A8B8G8R8, 0, {5, 3, 60, 2, 1, 8, 1, 1, 4}},
      {1, 1, F::FMT_DXT1, 1, {1, 1, 8}},
      {2, 6, F::FMT_DXT5, 1, {2, 6, 32}},
      {3, 3, F::FMT_P4, 1, {3, 3, 4}},
      {4, 4, F::FMT_B8G8R8, 4, {4, 4, 48, 2, 2, 12, 1, 1, 3, 1, 1, 3}},
  };
  for (const ChainCase& kCase : akCases) {
    NiPixelData kData(kCase.uiWidth, kCase.uiHeight, kCase.kFormat, kCase.uiLevels);
    // Must stop the test on a mismatch, because the loop below indexes kExpected by level.
    ASSERT_EQ(kData.GetNumMipmapLevels() * 3, kCase.kExpected.size()) << kCase.uiWidth << "x" << kCase.uiHeight;
    uint32_t uiOffset = 0;
    for (uint32_t i = 0; i < kData.GetNumMipmapLevels(); ++i) {
      EXPECT_EQ(kData.GetWidth(i), kCase.kExpected[3 * i]);
      EXPECT_EQ(kData.GetHeight(i), kCase.kExpected[3 * i + 1]);
      EXPECT_EQ(kData.GetSizeInBytes(i), kCase.kExpected[3 * i + 2]);
      // Levels are packed without padding, so each offset is the sum of the sizes before it. For
      // 5x3 the offsets are 0, 60 and 68.
      EXPECT_EQ(kData.GetOffset(i), uiOffset);
      uiOffset += kCase.kExpected[3 * i + 2];
    }
    EXPECT_EQ(kData.GetFaceSizeInBytes(), uiOffset);
    EXPECT_EQ(kData.GetRevisionID(), 1u);
  }
}

// A refused request still yields an object, but one with null pixels, so callers must test
// GetPixels() before use. The huge image stays within the side limit, yet 32767 * 32767 * 16 bytes
// is about 17 billion for a single face, far beyond what a 32-bit size can hold.
TEST(NiPixelData, RefusesRequestsOutsideTheSupportedRange) {
  NiPixelData kWide(40000, 1, F::FMT_P8);
  EXPECT_EQ(kWide.GetPixels(), nullptr);
  EXPECT_EQ(kWide.GetNumMipmapLevels(), 0u);
  NiPixelData kDeep(4, 4, F::FMT_P8, 16);
  EXPECT_EQ(kDeep.GetPixels(), nullptr);
  NiPixelData kHuge(32767, 32767, F::FMT_A32B32G32R32F, 1, 6);
  EXPECT_EQ(kHuge.GetPixels(), nullptr);
  NiPixelData kNoFaces(4, 4, F::FMT_P8, 1, 0);
  EXPECT_EQ(kNoFaces.GetPixels(), nullptr);
}

TEST(NiPixelData, AddressesPixelsByColumnRowLevelAndFace) {
  // Level 0 takes 4 * 2 * 4 = 32 bytes and level 1, at 2x1, takes 8, so one face is 40 bytes.
  NiPixelData kData(4, 2, F::FMT_A8B8G8R8, 2, 6);
  uint8_t* pucBase = kData.GetPixels();
  EXPECT_EQ(kData.GetPixels(3, 1, 0, 0), pucBase + (1 * 4 + 3) * 4);
  // Faces are the outer unit and levels lie inside them: 2 faces of 40, then 32 to skip level 0,
  // then one 4-byte pixel, which is byte 116.
  EXPECT_EQ(kData.GetPixels(1, 0, 1, 2), pucBase + 2 * kData.GetFaceSizeInBytes() + 32 + 4);
  // Column and face are zero based, so a value equal to the width or the face count is already
  // outside and gives null.
  EXPECT_EQ(kData.GetPixels(4, 0, 0, 0), nullptr);
  EXPECT_EQ(kData.GetPixels(0, 0, 0, 6), nullptr);
  // Block-compressed data has no address for a single pixel, so even pixel 0, 0 gives null.
  NiPixelData kCompressed(4, 4, F::FMT_DXT1);
  EXPECT_EQ(kCompressed.GetPixels(0, 0, 0, 0), nullptr);
  // A zero side means no levels at all. 5x3 gives three: 5x3, 2x1 and 1x1.
  EXPECT_EQ(NiPixelData::ComputeMipmapLevels(0, 5), 0u);
  EXPECT_EQ(NiPixelData::ComputeMipmapLevels(5, 3), 3u);
}

TEST(NiPixelData, ReadsTheHandMadeBlock) {
  vtest::Bytes kFile = pixeltest::SceneFixture("pixeldata.nif.hex");
  // This smart pointer must stay in scope, since pkData below is a raw pointer into the object it
  // holds.
  NiPointer<NiObject> spLoaded = pixeltest::LoadSingle(kFile);
  auto* pkData = NiDynamicCast<NiPixelData>(static_cast<NiObject*>(spLoaded));
  ASSERT_NE(pkData, nullptr);
  EXPECT_EQ(pkData->GetPixelFormat(), F::FMT_P8);
  ASSERT_EQ(pkData->GetNumMipmapLevels(), 2u);
  EXPECT_EQ(pkData->GetNumFaces(), 1u);
  EXPECT_EQ(pixeltest::LevelBytes(*pkData, 0), (vtest::Bytes{0, 1, 2, 3}));
  EXPECT_EQ(pixeltest::LevelBytes(*pkData, 1), (vtest::Bytes{2}));
  ASSERT_NE(pkData->GetPalette(), nullptr);
  EXPECT_EQ(pkData->GetPalette()->GetNumEntries(), 4u);
  EXPECT_EQ(pkData->GetPalette()->GetEntries()[2].m_ucBlue, 0xFF);
  // Saving must reproduce the file byte for byte, so the writer has to keep the same field order
  // and palette link as the hand-made data.
  EXPECT_EQ(pixeltest::SaveSingle(pkData), kFile);
}

TEST(NiPixelData, EveryPredefinedFormatRoundTripsWithLevelsAndFaces) {
  for (const F* pkFormat : pixeltest::AllFormats()) {
    // 8x4 halves through 4x2 and 2x1 to 1x1, which makes four levels for block-compressed and
    // plain formats alike.
    NiPointer<NiPixelData> spData = new NiPixelData(8, 4, *pkFormat, 0, 6);
    ASSERT_NE(spData->GetPixels(), nullptr);
    EXPECT_EQ(spData->GetNumMipmapLevels(), 4u);
    // Seven is odd, so the pattern repeats only after 256 bytes, and data shifted by fewer bytes
    // would not compare equal.
    for (uint32_t i = 0; i < spData->GetTotalSizeInBytes(); ++i) spData->GetPixels()[i] = static_cast<uint8_t>(i * 7);
    NiPointer<NiPixelData> spLoaded = pixeltest::RoundTrip<NiPixelData>(spData);
    ASSERT_NE(spLoaded, nullptr);
    EXPECT_EQ(spLoaded->GetPixelFormat(), *pkFormat);
  }
  // An image without pixels must survive the stream as well.
  NiPointer<NiPixelData> spEmpty = new NiPixelData;
  pixeltest::RoundTrip<NiPixelData>(spEmpty);
}

TEST(NiPixelData, CopiesEveryFaceAndItsOwnPalette) {
  NiPixelData kSource(2, 2, F::FMT_P8, 1, 6);
  for (uint32_t i = 0; i < kSource.GetTotalSizeInBytes(); ++i) kSource.GetPixels()[i] = static_cast<uint8_t>(i);
  const NiPalette::Entry akEntries[1] = {{1, 2, 3, 4}};
  // The palette is handed over straight from new, so kSource holds the only reference to it.
  kSource.SetPalette(new NiPalette(false, 1, akEntries));
  NiPointer<NiPixelData> spCopy = new NiPixelData(kSource);
  EXPECT_TRUE(kSource.IsEqual(spCopy));
  // The copy owns a separate palette object with equal contents, so changing one image's palette
  // leaves the other alone.
  EXPECT_NE(spCopy->GetPalette(), kSource.GetPalette());
  // A face is 2 * 2 = 4 bytes, so face 5 starts at byte 20. This shows that the copy reaches the
  // last face.
  EXPECT_EQ(pixeltest::LevelBytes(*spCopy, 0, 5), (vtest::Bytes{20, 21, 22, 23}));
  // Flips one bit in the last byte of the last face, so a comparison that stopped after the first
  // face would miss it.
  spCopy->GetPixels(0, 5)[3] ^= 1;
  EXPECT_FALSE(kSource.IsEqual(spCopy));
}

TEST(NiPixelData, EqualityLooksAtByteOrderAndPalette) {
  NiPixelData kLittle(2, 1, F::FMT_R16F);
  NiPixelData kBig(2, 1, F::FMT_R16F_BE);
  EXPECT_FALSE(kLittle.IsEqual(&kBig));
  NiPixelData kWithPalette(2, 1, F::FMT_P8);
  NiPixelData kWithout(2, 1, F::FMT_P8);
  // Both images get the same bytes, which leaves the palette as the only difference.
  std::memset(kWithPalette.GetPixels(), 0, 2);
  std::memset(kWithout.GetPixels(), 0, 2);
  kWithPalette.SetPalette(new NiPalette(false, 0));
  EXPECT_FALSE(kWithPalette.IsEqual(&kWithout));
  // The comparison is one-sided: the object it is called on decides whether palettes count.
  // Without a palette of its own, it ignores the one on the other image, so swapping the operands
  // can change the answer.
  EXPECT_TRUE(kWithout.IsEqual(&kWithPalette));
}

TEST(NiPixelData, SwapsByteOrderByElement) {
  NiPointer<NiPixelData> spHalf = pixeltest::MakeImage(2, 1, F::FMT_R16F, {1, 2, 3, 4});
  ASSERT_TRUE(spHalf->SwapByteOrder());
  // Each 16-bit element is reversed on its own, and the format changes to its big-endian twin so
  // that the record keeps describing the bytes.
  EXPECT_EQ(pixeltest::LevelBytes(*spHalf), (vtest::Bytes{2, 1, 4, 3}));
  EXPECT_EQ(spHalf->GetPixelFormat(), F::FMT_R16F_BE);
  // Mixed slot sizes at 16 bits per pixel still swap in 16-bit units.
  NiPointer<NiPixelData> spMixed = pixeltest::MakeImage(1, 1, F::FMT_R5G6B5, {1, 2});
  ASSERT_TRUE(spMixed->SwapByteOrder());
  EXPECT_EQ(pixeltest::LevelBytes(*spMixed), (vtest::Bytes{2, 1}));
  NiPointer<NiPixelData> spFloat = pixeltest::MakeImage(1, 1, F::FMT_G32R32F, {1, 2, 3, 4, 5, 6, 7, 8});
  ASSERT_TRUE(spFloat->SwapByteOrder());
  // The unit is the 32-bit element, not the 64-bit pixel: 1 2 3 4 becomes 4 3 2 1, and red and
  // green keep their places.
  EXPECT_EQ(pixeltest::LevelBytes(*spFloat), (vtest::Bytes{4, 3, 2, 1, 8, 7, 6, 5}));
  NiPointer<NiPixelData> spBytes = pixeltest::MakeImage(1, 1, F::FMT_B8G8R8, {1, 2, 3});
  // A three-byte pixel made of single-byte channels has nothing to swap. The call returns false
  // and must leave both bytes and format as they were.
  EXPECT_FALSE(spBytes->SwapByteOrder());
  EXPECT_EQ(pixeltest::LevelBytes(*spBytes), (vtest::Bytes{1, 2, 3}));
  EXPECT_EQ(spBytes->GetPixelFormat(), F::FMT_B8G8R8);
}

// A pixel-data block: format block, no palette, then the level tables.
struct BlockShape {
  // The defaults agree with each other for a 32-bit format: 2 * 2 pixels of 4 bytes fill the
  // 16-byte face, and exactly 16 pixel bytes follow.
  uint32_t uiLevels = 1;
  uint32_t uiStride = 4;
  std::vector<uint32_t> kLevels = {2, 2, 0};  // width, height, offset per level
  uint32_t uiFaceSize = 16;
  uint32_t uiFaces = 1;
  // How many pixel bytes are really written. It is separate from uiFaceSize, so a block can claim
  // more data than it carries.
  uint32_t uiPixelBytes = 16;
};

// Writes the fields in stream order and checks nothing, so inconsistent shapes come out as given.
// bFaces is false for the older versions, whose blocks have no face count; writing one there would
// shift the pixels by four bytes.
vtest::Bytes PixelBlock(const BlockShape& kShape, const vtest::Bytes& kFormatBlock, bool bFaces = true) {
  vtest::Bytes kOut = kFormatBlock;
  vtest::PutU32(kOut, 0xFFFFFFFF);
  vtest::PutU32(kOut, kShape.uiLevels);
  vtest::PutU32(kOut, kShape.uiStride);
  for (uint32_t uiValue : kShape.kLevels) vtest::PutU32(kOut, uiValue);
  vtest::PutU32(kOut, kShape.uiFaceSize);
  if (bFaces) vtest::PutU32(kOut, kShape.uiFaces);
  // Pixel byte i has the value i, so a read that starts at the wrong place shows up in the values.
  for (uint32_t i = 0; i < kShape.uiPixelBytes; ++i) kOut.push_back(static_cast<uint8_t>(i));
  return kOut;
}

// The returned smart pointer takes its reference before spLoaded goes out of scope, which keeps
// the image alive after the stream's objects are released.
NiPointer<NiPixelData> LoadBlock(const vtest::Bytes& kBlock, uint32_t uiVersion = V20_2_0_8) {
  NiPointer<NiObject> spLoaded = pixeltest::LoadSingle(NifFile(uiVersion, {{"NiPixelData", kBlock}}, {0}));
  return NiDynamicCast<NiPixelData>(static_cast<NiObject*>(spLoaded));
}

TEST(NiPixelData, ReadsTheLegacyFormatBlockAndOneFace) {
  vtest::Bytes kLegacy;
  // Nine words: the kind, four channel masks in red, green, blue, alpha order, the bits per pixel,
  // and three more. These 10-10-10-2 masks load as FMT_A8B8G8R8.
  for (uint32_t uiWord : {1u, 0x3FFu, 0xFFC00u, 0x3FF00000u, 0xC0000000u, 32u, 0u, 0u, 0u}) {
    vtest::PutU32(kLegacy, uiWord);
  }
  NiPointer<NiPixelData> spData = LoadBlock(PixelBlock(BlockShape(), kLegacy, false), V10_2_0_0);
  ASSERT_NE(spData, nullptr);
  EXPECT_EQ(spData->GetPixelFormat(), F::FMT_A8B8G8R8);
  EXPECT_EQ(spData->GetNumFaces(), 1u);
  // Byte 15 is the last of the 16, so the pixels were read from the right position.
  EXPECT_EQ(pixeltest::LevelBytes(*spData)[15], 15);

  // This version already uses the current format block but still has no face count, so the two
  // layout changes must be tested separately. One face is assumed here too.
  NiPointer<NiPixelData> spCurrent = LoadBlock(PixelBlock(BlockShape(), FormatBlock(F::FMT_A8R8G8B8), false),
                                               V10_3_0_3);
  ASSERT_NE(spCurrent, nullptr);
  EXPECT_EQ(spCurrent->GetPixelFormat(), F::FMT_A8R8G8B8);
}

TEST(NiPixelData, AnUnknownLegacyFormatLoadsAsInvalid) {
  vtest::Bytes kLegacy;
  // These are 5-5-5 masks with no alpha in 16 bits, a layout that has no predefined record.
  for (uint32_t uiWord : {0u, 0x7C00u, 0x03E0u, 0x001Fu, 0u, 16u, 0u, 0u, 0u}) vtest::PutU32(kLegacy, uiWord);
  BlockShape kShape;
  kShape.uiStride = 2;
  // 2 * 2 pixels of 2 bytes make 8, so the counts are consistent and only the format is unknown.
  kShape.uiFaceSize = kShape.uiPixelBytes = 8;
  // Has to exist before the load so that it catches the message. The load still succeeds, and only
  // the format is marked invalid.
  scenetest::ReportCapture kCapture;
  NiPointer<NiPixelData> spData = LoadBlock(PixelBlock(kShape, kLegacy, false), V10_2_0_0);
  ASSERT_NE(spData, nullptr);
  EXPECT_EQ(spData->GetPixelFormat().GetKind(), F::PF_INVALID);
  EXPECT_EQ(kCapture.Get(), std::vector<std::string>{"Invalid Pre-Deduduru 2.0 pixel format found!\nPlease re-export this asset.\n"});
}

struct DamageCase {
  const char* pcName;
  BlockShape kShape;
};

// Starts from the default shape and applies one change. The parameter is a plain function pointer,
// so the lambdas passed in cannot capture anything.
BlockShape BlockShapeWith(void (*pfnChange)(BlockShape&)) {
  BlockShape kShape;
  pfnChange(kShape);
  return kShape;
}

TEST(NiPixelData, RefusesBlocksWhoseCountsDoNotFit) {
  // A 4x4 level needs 64 bytes where the face has 16. The 40000-wide level has height 0 and so
  // needs no bytes, which means that only a limit on the side can catch it. 0x40000000 faces of 16
  // bytes come to 2^34, which wraps to 0 in 32 bits, so the size has to be checked without
  // wrapping.
  const DamageCase akCases[] = {
      {"sixteen levels", BlockShapeWith([](BlockShape& k) {
         // Sixteen levels need 48 table entries. Filling them all keeps the table complete, so the
         // fields after it stay aligned.
         k.uiLevels = 16;
         k.kLevels.assign(48, 1);
       })},
      {"level smaller than its pixels", BlockShapeWith([](BlockShape& k) { k.kLevels = {4, 4, 0}; })},
      {"stride larger than the level", BlockShapeWith([](BlockShape& k) { k.uiStride = 8; })},
      {"side above the limit", BlockShapeWith([](BlockShape& k) { k.kLevels = {40000, 0, 0}; })},
      {"offsets running backwards",
       BlockShapeWith([](BlockShape& k) {
         k.uiLevels = 2;
         // The second level claims offset 8, before the first level's 12.
         k.kLevels = {2, 2, 12, 1, 1, 8};
       })},
      {"second level off the halving chain",
       BlockShapeWith([](BlockShape& k) {
         k.uiLevels = 2;
         // The sizes and offsets fit the 32-byte face. Only the second level's sides are wrong, as
         // 2x2 must halve to 1x1.
         k.kLevels = {2, 2, 0, 2, 2, 16};
         k.uiFaceSize = k.uiPixelBytes = 32;
       })},
      {"face size beyond the file", BlockShapeWith([](BlockShape& k) { k.uiFaceSize = 0x10000000; })},
      {"faces beyond the file", BlockShapeWith([](BlockShape& k) { k.uiFaces = 0x40000000; })},
      {"no faces", BlockShapeWith([](BlockShape& k) { k.uiFaces = 0; })},
      {"no levels but pixels", BlockShapeWith([](BlockShape& k) {
         k.uiLevels = 0;
         k.kLevels.clear();
       })},
      {"pixels cut short", BlockShapeWith([](BlockShape& k) { k.uiPixelBytes = 10; })},
  };
  for (const DamageCase& kCase : akCases) {
    // A fresh stream per case, so no error code is left over from the case before.
    NiNIFStream kStream;
    vtest::Bytes kFile = NifFile(V20_2_0_8, {{"NiPixelData", PixelBlock(kCase.kShape, FormatBlock(F::FMT_A8B8G8R8))}},
                                 {0});
    EXPECT_FALSE(kStream.Load(kFile.data(), static_cast<uint32_t>(kFile.size()))) << kCase.pcName;
    EXPECT_EQ(kStream.GetLastError(), NiNIFStream::LOAD_DAMAGED) << kCase.pcName;
  }
  // The same block with sound counts loads.
  EXPECT_NE(LoadBlock(PixelBlock(BlockShape(), FormatBlock(F::FMT_A8B8G8R8))), nullptr);
}

TEST(NiPixelData, DebugStringsListTheImageSize) {
  NiPixelData kData(4, 2, F::FMT_A8B8G8R8, 0, 6);
  std::vector<std::string> kLines = scenetest::DebugLines(kData);
  // Compares only the last seven lines, as the base classes print theirs first. One face is 32 + 8
  // + 4 = 44 bytes, and six faces make 264.
  EXPECT_EQ(std::vector<std::string>(kLines.end() - 7, kLines.end()), (std::vector<std::string>{"--- NiPixelData ---", "Width = 4", "Height = 2", "m_uiMipmapLevels = 3",
                                             "m_uiFaces = 6", "TotalSizeInBytes = 264", "FaceSizeInBytes = 44"}));
}

}  // namespace
