// The GDI bitmap holder: bitmaps from files, bytes and resources, checked
// before they are copied, and drawn whole, in part or by cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/gdi/CHBitmap.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

const char kBars[] = "base/gdi/tests/data/bars4x2.hex";

std::vector<uint8_t> BmpFixture(const char* pcName) { return vtest::Fixture(pcName); }

// A 24-bit bitmap of the size, all black: the headers and the padded rows.
std::vector<uint8_t> BlackBmp(int32_t iWidth, int32_t iHeight) {
  const uint32_t uiRow = (static_cast<uint32_t>(iWidth) * 3 + 3) / 4 * 4;
  const uint32_t uiPixels = uiRow * static_cast<uint32_t>(iHeight);
  std::vector<uint8_t> kBytes = {'B', 'M'};
  vtest::PutU32(kBytes, 54 + uiPixels);
  vtest::PutU32(kBytes, 0);
  vtest::PutU32(kBytes, 54);
  for (uint32_t uiField : {40u, static_cast<uint32_t>(iWidth), static_cast<uint32_t>(iHeight)})
    vtest::PutU32(kBytes, uiField);
  kBytes.insert(kBytes.end(), {1, 0, 24, 0});
  for (uint32_t uiField : {0u, uiPixels, 0u, 0u, 0u, 0u}) vtest::PutU32(kBytes, uiField);
  kBytes.resize(kBytes.size() + uiPixels, 0);
  return kBytes;
}

const win32::GdiBlit& LastBlit() { return win32::GdiBlits().back(); }

TEST(CHBitmapTest, EverySourceGivesTheSameBitmap) {
  const std::vector<uint8_t> kBytes = BmpFixture(kBars);
  vtest::TempDir kDir;
  vtest::WriteFile(kDir / "bars.bmp", std::string(kBytes.begin(), kBytes.end()));
  static const int s_iModule = 0;
  win32::SetBitmapResource(&s_iModule, 101, kBytes);
  CHBitmap kFromMemory, kFromFile, kFromImage, kFromResource;
  ASSERT_TRUE(kFromMemory.LoadFromMemory(kBytes, 2, 1));
  ASSERT_TRUE(kFromFile.LoadFromFile((kDir / "bars.bmp").c_str(), 2, 1));
  ASSERT_TRUE(kFromImage.LoadImageFile((kDir / "bars.bmp").c_str(), 2, 1));
  ASSERT_TRUE(kFromResource.LoadFromResource(&s_iModule, 101, 2, 1));
  EXPECT_FALSE(CHBitmap().LoadFromResource(&s_iModule, 102, 1, 1));
  EXPECT_FALSE(CHBitmap().LoadFromFile((kDir / "missing.bmp").c_str(), 1, 1));
  win32::SetBitmapResource(&s_iModule, 101, {});
  for (const CHBitmap* pkBitmap : {&kFromMemory, &kFromFile, &kFromImage, &kFromResource}) {
    EXPECT_EQ(pkBitmap->GetWidth(), 4);
    EXPECT_EQ(pkBitmap->GetHeight(), 2);
    win32::MemoryDC kDC(6, 3);
    pkBitmap->Draw(&kDC, 1, 1, win32::SRCCOPY);
    // The top row of the picture is the file's last row.
    EXPECT_EQ(kDC.GetPixel(1, 1), win32::RGB(0, 0, 0));
    EXPECT_EQ(kDC.GetPixel(2, 1), win32::RGB(0x80, 0x80, 0x80));
    EXPECT_EQ(kDC.GetPixel(3, 1), win32::RGB(255, 255, 0));
    EXPECT_EQ(kDC.GetPixel(4, 1), win32::RGB(255, 0, 255));
    EXPECT_EQ(kDC.GetPixel(1, 2), win32::RGB(255, 0, 0));
    EXPECT_EQ(kDC.GetPixel(4, 2), win32::RGB(255, 255, 255));
    EXPECT_EQ(kDC.GetPixel(0, 0), 0u);
    EXPECT_EQ(LastBlit().pkDest, &kDC);
    EXPECT_EQ(LastBlit().iWidth, 4);
    EXPECT_EQ(LastBlit().iHeight, 2);
    EXPECT_EQ(LastBlit().uiRop, win32::SRCCOPY);
    EXPECT_FALSE(LastBlit().bStretch);
  }
}

TEST(CHBitmapTest, IndexedPixelsReadThroughTheColourTable) {
  CHBitmap kBitmap;
  ASSERT_TRUE(kBitmap.LoadFromMemory(BmpFixture("base/gdi/tests/data/indexed3x1.hex"), 1, 1));
  win32::MemoryDC kDC(3, 1);
  kBitmap.Draw(&kDC, 0, 0, win32::SRCCOPY);
  EXPECT_EQ(kDC.GetPixel(0, 0), win32::RGB(255, 255, 255));
  EXPECT_EQ(kDC.GetPixel(1, 0), win32::RGB(0, 0, 255));
  EXPECT_EQ(kDC.GetPixel(2, 0), win32::RGB(255, 255, 255));
}

TEST(CHBitmapTest, DamagedOrCraftedFilesAreRefused) {
  for (const char* pcName : {"oversized_image_size", "offset_below_headers", "no_signature", "truncated"}) {
    const std::vector<uint8_t> kBytes = BmpFixture(("base/gdi/tests/data/" + std::string(pcName) + ".hex").c_str());
    CHBitmap kBitmap;
    EXPECT_FALSE(kBitmap.LoadFromMemory(kBytes, 1, 1)) << pcName;
    EXPECT_EQ(kBitmap.GetBitmap(), nullptr) << pcName;
    vtest::TempDir kDir;
    vtest::WriteFile(kDir / "damaged.bmp", std::string(kBytes.begin(), kBytes.end()));
    EXPECT_FALSE(kBitmap.LoadFromFile((kDir / "damaged.bmp").c_str(), 1, 1)) << pcName;
    EXPECT_FALSE(kBitmap.LoadImageFile((kDir / "damaged.bmp").c_str(), 1, 1)) << pcName;
  }
  EXPECT_FALSE(CHBitmap().LoadFromMemory({}, 1, 1));
}

TEST(CHBitmapTest, CellsFractionsAndStretchesCopyTheirRectangles) {
  CHBitmap kSheet;
  ASSERT_TRUE(kSheet.LoadFromMemory(BlackBmp(128, 64), 4, 2));
  EXPECT_EQ(kSheet.GetCellWidth(), 32);
  EXPECT_EQ(kSheet.GetCellHeight(), 32);
  win32::MemoryDC kDC(8, 8);
  kSheet.DrawCell(&kDC, 3, 4, 5, win32::SRCPAINT);
  EXPECT_EQ(LastBlit().xSource, 32);
  EXPECT_EQ(LastBlit().ySource, 32);
  EXPECT_EQ(LastBlit().iWidth, 32);
  EXPECT_EQ(LastBlit().iHeight, 32);
  EXPECT_EQ(LastBlit().x, 3);
  EXPECT_EQ(LastBlit().uiRop, win32::SRCPAINT);
  kSheet.StretchDraw(&kDC, 0, 0, 8, 4, win32::SRCCOPY, true, 6);
  EXPECT_TRUE(LastBlit().bStretch);
  EXPECT_EQ(LastBlit().xSource, 64);
  EXPECT_EQ(LastBlit().ySource, 32);
  EXPECT_EQ(LastBlit().iSourceWidth, 32);
  EXPECT_EQ(LastBlit().iWidth, 8);
  kSheet.StretchDraw(&kDC, 0, 0, 8, 4, win32::SRCCOPY, false, 6);
  EXPECT_EQ(LastBlit().iSourceWidth, 128);
  EXPECT_EQ(LastBlit().iSourceHeight, 64);

  CHBitmap kWide;
  ASSERT_TRUE(kWide.LoadFromMemory(BlackBmp(101, 2), 0, 0));
  EXPECT_EQ(kWide.GetCellWidth(), 101) << "no columns counts as one";
  kWide.DrawFraction(&kDC, 0, 0, 0.5f, win32::SRCCOPY);
  EXPECT_EQ(LastBlit().iWidth, 50);
  CHBitmap kThin;
  ASSERT_TRUE(kThin.LoadFromMemory(BlackBmp(1, 8), 5, 1));
  EXPECT_EQ(kThin.GetCellWidth(), 1);
}

}  // namespace
