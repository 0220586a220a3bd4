// The bitmap push button: sized to its bitmap, drawn only for its own
// control id, with the caption centred over the bitmap.
#include <gtest/gtest.h>

#include <vector>

#include "base/gdi/CCTButton.h"
#include "base/gdi/CHBitmap.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"
#include "testing/Fixture.h"

namespace {

class CCTButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win32::WindowManager::Get().Reset();
    win32::WNDCLASSEXW kClass;
    kClass.lpszClassName = L"Owner";
    kClass.lpfnWndProc = &win32::DefWindowProcW;
    win32::RegisterClassExW(kClass);
    m_hOwner = win32::CreateWindowExW(0, L"Owner", L"", win32::WS_POPUP, 100, 100, 300, 200, nullptr, 0, nullptr,
                                      nullptr);
    // Four columns (black, grey, yellow, magenta over red, ...), two rows.
    ASSERT_TRUE(m_kBitmap.LoadFromMemory(vtest::Fixture("base/gdi/tests/data/bars4x2.hex"), 1, 1));
    for (int32_t y = 0; y < 8; ++y)
      for (int32_t x = 0; x < 8; ++x) m_kDC.SetPixel(x, y, win32::RGB(255, 255, 255));
    win32::GdiBlits().clear();
    win32::GdiTexts().clear();
  }
  void TearDown() override { win32::WindowManager::Get().Reset(); }

  win32::DRAWITEMSTRUCT Request(uint32_t uiId, uint32_t uiState) {
    win32::DRAWITEMSTRUCT kItem;
    kItem.CtlType = win32::ODT_BUTTON;
    kItem.CtlID = uiId;
    kItem.itemState = uiState;
    kItem.hDC = &m_kDC;
    return kItem;
  }

  HWND m_hOwner = nullptr;
  CHBitmap m_kBitmap;
  win32::MemoryDC m_kDC{8, 8};
};

TEST_F(CCTButtonTest, TheButtonTakesTheBitmapsSizeAtItsPlace) {
  CCTButton kButton;
  kButton.Create(nullptr, m_hOwner, 7, 20, 30, L"OK", &m_kBitmap, win32::BS_OWNERDRAW);
  win32::RECT kRect;
  ASSERT_TRUE(win32::GetWindowRect(kButton.Window(), &kRect));
  EXPECT_EQ(kRect, (win32::RECT{120, 130, 124, 132}));
  const auto uiStyle = static_cast<uint32_t>(win32::GetWindowLongW(kButton.Window(), win32::GWL_STYLE));
  EXPECT_EQ(uiStyle, win32::BS_OWNERDRAW | win32::WS_CHILD | win32::WS_VISIBLE | win32::WS_CLIPCHILDREN);
  EXPECT_EQ(win32::GetWindowTextW(kButton.Window()), L"");
  EXPECT_EQ(win32::GetParent(kButton.Window()), m_hOwner);

  CCTButton kRadio;
  kRadio.CreateAutoRadio(nullptr, m_hOwner, 8, 0, 0, L"A", &m_kBitmap, 0);
  EXPECT_EQ(static_cast<uint32_t>(win32::GetWindowLongW(kRadio.Window(), win32::GWL_STYLE)) & 0xF,
            win32::BS_AUTORADIOBUTTON);
}

TEST_F(CCTButtonTest, ARequestForAnotherControlPaintsNothing) {
  CCTButton kButton;
  kButton.Create(nullptr, m_hOwner, 7, 0, 0, L"OK", &m_kBitmap, 0);
  kButton.Draw(Request(8, 0));
  EXPECT_TRUE(win32::GdiBlits().empty());
  EXPECT_TRUE(win32::GdiTexts().empty());
  EXPECT_EQ(m_kDC.GetPixel(1, 0), win32::RGB(255, 255, 255));
}

TEST_F(CCTButtonTest, TheBitmapIsCopiedWithTheCaptionCentredAndGreyWhilePressed) {
  CCTButton kButton;
  kButton.Create(nullptr, m_hOwner, 7, 0, 0, L"OK", &m_kBitmap, 0);
  struct Case {
    uint32_t uiState;
    win32::COLORREF uiText;
  } const akCases[] = {{0, 0x000000}, {win32::ODS_SELECTED, 0x7D7D7D}};
  for (const Case& kCase : akCases) {
    win32::GdiTexts().clear();
    kButton.Draw(Request(7, kCase.uiState));
    ASSERT_EQ(win32::GdiTexts().size(), 1u);
    const win32::GdiText& kText = win32::GdiTexts()[0];
    EXPECT_EQ(kText.kText, L"OK");
    EXPECT_EQ(kText.kRect, (win32::RECT{0, 3, 4, 2}));
    EXPECT_EQ(kText.uiFormat, win32::DT_CENTER | win32::DT_VCENTER | win32::DT_SINGLELINE);
    EXPECT_EQ(kText.uiColour, kCase.uiText);
    EXPECT_EQ(kText.iBackMode, win32::TRANSPARENT);
    EXPECT_EQ(kText.kFace, L"MS Shell Dlg");
    EXPECT_EQ(kText.iFontHeight, 12);
  }
  // The picture's top row, then nothing beyond the bitmap's size.
  EXPECT_EQ(m_kDC.GetPixel(0, 0), win32::RGB(0, 0, 0));
  EXPECT_EQ(m_kDC.GetPixel(1, 0), win32::RGB(0x80, 0x80, 0x80));
  EXPECT_EQ(m_kDC.GetPixel(2, 0), win32::RGB(255, 255, 0));
  EXPECT_EQ(m_kDC.GetPixel(3, 0), win32::RGB(255, 0, 255));
  EXPECT_EQ(m_kDC.GetPixel(0, 1), win32::RGB(255, 0, 0));
  EXPECT_EQ(m_kDC.GetPixel(4, 0), win32::RGB(255, 255, 255));
  EXPECT_EQ(m_kDC.GetPixel(0, 2), win32::RGB(255, 255, 255));
  const win32::GdiBlit& kLast = win32::GdiBlits().back();
  EXPECT_EQ(kLast.pkDest, &m_kDC);
  EXPECT_EQ(kLast.iWidth, 4);
  EXPECT_EQ(kLast.iHeight, 2);
  EXPECT_EQ(kLast.uiRop, win32::SRCCOPY);
}

}  // namespace
