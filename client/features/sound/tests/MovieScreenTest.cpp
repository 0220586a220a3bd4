// The movie pictures on the screen: stretched from the window's part onto
// the back buffer with the rest black, then presented.
#include <gtest/gtest.h>

#include <cstring>

#include "client/features/sound/QdMovieScreen.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "platform/d3d9/D3D9RecordingBackend.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "platform/dshow/DShowMachine.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"

namespace {

class MovieScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win32::WindowManager::Get().Reset();
    win32::WNDCLASSEXW kClass;
    kClass.lpszClassName = L"Plain";
    kClass.lpfnWndProc = &win32::DefWindowProcW;
    win32::RegisterClassExW(kClass);
    // A window twice the back buffer's size: its pixels count half.
    m_hWindow = win32::CreateWindowExW(0, L"Plain", L"Main", 0, 0, 0, 128, 64, nullptr, 0, nullptr, nullptr);
    m_spRenderer = rendertest::CreateRenderer(64, 32, 1);
    ASSERT_NE(m_spRenderer, nullptr);
    m_pkDevice = m_spRenderer->GetD3DDevice();
    // A 2 x 2 picture: white on the diagonal, red and green beside it.
    m_kPicture.iWidth = m_kPicture.iHeight = 2;
    m_kPicture.kPixels = {kWhite, kRed, kGreen, kWhite};
  }
  void TearDown() override {
    m_spRenderer = nullptr;
    NiDX9Renderer::ShutdownDirect3D();
    D3D9Machine::Get().Reset();
    DShowMachine::Get().Reset();
    win32::WindowManager::Get().Reset();
  }
  uint32_t BackPixel(uint32_t x, uint32_t y) const {
    const IDirect3DSurface9* pkBack = m_pkDevice->BackBufferRaw();
    uint32_t uiPixel = 0;
    std::memcpy(&uiPixel, pkBack->Bits() + y * pkBack->Pitch() + x * 4, 4);
    return uiPixel;
  }
  D3D9RecordingBackend& Log() { return static_cast<D3D9RecordingBackend&>(m_pkDevice->Backend()); }
  static win32::RECT Rect(int32_t iLeft, int32_t iTop, int32_t iRight, int32_t iBottom) {
    win32::RECT kRect;
    kRect.left = iLeft;
    kRect.top = iTop;
    kRect.right = iRight;
    kRect.bottom = iBottom;
    return kRect;
  }

  static constexpr uint32_t kWhite = 0xFFFFFFFFu, kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlack = 0xFF000000u;
  HWND m_hWindow = nullptr;
  NiPointer<NiDX9Renderer> m_spRenderer;
  IDirect3DDevice9* m_pkDevice = nullptr;
  DShowMovieFile::Picture m_kPicture;
};

// The window's left half (64 x 64 of 128 x 64) is the back buffer's left
// 32 x 32: each picture pixel covers 16 x 16 back-buffer pixels.
TEST_F(MovieScreenTest, ThePictureCoversTheWindowsPartOfTheBackBufferAndTheRestIsBlack) {
  m_pkDevice->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF0000FFu, 1.0f, 0);
  Log().Forget();
  QdMovieScreen::Draw(m_spRenderer, m_hWindow, m_kPicture, Rect(0, 0, 2, 2), Rect(0, 0, 64, 64));
  EXPECT_EQ(Log().Presents(), 1u);
  const struct {
    uint32_t x, y, uiColour;
  } akCases[] = {
      {0, 0, kWhite},  {15, 15, kWhite}, {16, 0, kRed},    {31, 15, kRed},   {0, 16, kGreen},
      {15, 31, kGreen}, {16, 16, kWhite}, {31, 31, kWhite}, {32, 0, kBlack}, {63, 31, kBlack},
  };
  for (const auto& kCase : akCases) EXPECT_EQ(BackPixel(kCase.x, kCase.y), kCase.uiColour) << kCase.x << "," << kCase.y;
}

// The picture's right column alone over the whole window.
TEST_F(MovieScreenTest, ThePicturesPartIsStretchedAndPartsOutsideAreCut) {
  QdMovieScreen::Draw(m_spRenderer, m_hWindow, m_kPicture, Rect(1, 0, 5, 2), Rect(0, 0, 128, 64));
  EXPECT_EQ(BackPixel(0, 0), kRed);
  EXPECT_EQ(BackPixel(63, 15), kRed);
  EXPECT_EQ(BackPixel(0, 16), kWhite);
  EXPECT_EQ(BackPixel(63, 31), kWhite);
  Log().Forget();
  QdMovieScreen::Draw(m_spRenderer, m_hWindow, m_kPicture, Rect(2, 0, 2, 2), Rect(0, 0, 128, 64));
  QdMovieScreen::Draw(m_spRenderer, m_hWindow, m_kPicture, Rect(0, 0, 2, 2), Rect(200, 0, 300, 64));
  QdMovieScreen::Draw(nullptr, m_hWindow, m_kPicture, Rect(0, 0, 2, 2), Rect(0, 0, 128, 64));
  DShowMovieFile::Picture kShort = m_kPicture;
  kShort.kPixels.pop_back();
  QdMovieScreen::Draw(m_spRenderer, m_hWindow, kShort, Rect(0, 0, 2, 2), Rect(0, 0, 128, 64));
  EXPECT_EQ(Log().Presents(), 0u) << "empty parts, no renderer or a short picture draw nothing";
}

// The program's movie layer draws through the application's renderer.
TEST_F(MovieScreenTest, InstallingGivesTheMovieLayerItsOutput) {
  DShowMachine::Get().Reset();
  QdMovieScreen::Install();
  ASSERT_TRUE(DShowMachine::Get().m_kVideoOutput);
  Log().Forget();
  DShowMachine::Get().m_kVideoOutput(m_hWindow, m_kPicture, Rect(0, 0, 2, 2), Rect(0, 0, 128, 64));
  EXPECT_EQ(Log().Presents(), 0u) << "no application, no renderer";
}

}  // namespace
