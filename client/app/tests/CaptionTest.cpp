/*
 * Checks how the client builds its window caption and picks its game title. The fixture registers
 * a window class, then makes a QdOskavel with its main window, and the tests read the caption back
 * from that window. Patch.ID and Config.ini are written above the working folder, where the
 * application looks for them. The title test needs no window and sets a service region for each
 * case.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/files/PackScramble.h"
#include "client/app/GameTitle.h"
#include "client/app/NiAppCommandLine.h"
#include "client/app/QdOskavel.h"
#include "client/app/tests/AppTestSupport.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"
#include "testing/ServiceRegionScope.h"

namespace {

class CaptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win32::WindowManager::Get().Reset();
    win32::WNDCLASSEXW kClass;
    kClass.lpszClassName = L"Deduduru Application";
    win32::RegisterClassExW(kClass);
    m_spApp = std::make_unique<QdOskavel>();
    m_spApp->GetAppWindow()->CreateMainWindow(0, nullptr);
  }
  void TearDown() override {
    m_spApp.reset();
    win32::WindowManager::Get().Reset();
  }
  void WritePatch(const std::string& kText) {
    std::vector<uint8_t> kBytes(kText.begin(), kText.end());
    Kt::ScrambleBytes(kBytes, kBytes);
    vtest::WriteFile(m_kFolder.Above("Patch.ID"), std::string(kBytes.begin(), kBytes.end()));
  }

  apptest::WorkingFolder m_kFolder;
  std::unique_ptr<QdOskavel> m_spApp;
};

TEST_F(CaptionTest, ThePatchIdentifierHoldsThreeNumbers) {
  // The numbers are packed as first << 48 | second << 32 | third, so 1.2.3 reads as
  // 0x0001000200000003. An empty field between two dots is skipped, while two or four numbers give
  // 0. 70000 fits because the third number has the low 32 bits.
  const struct {
    const char* pcText;
    uint64_t ulId;
  } akCases[] = {{"1.2.3", 0x0001000200000003ull},
                 {"1..2.3", 0x0001000200000003ull},
                 {"1.2", 0},
                 {"1.2.3.4", 0},
                 {"40000.1.70000", (40000ull << 48) | (1ull << 32) | 70000}};
  for (const auto& kCase : akCases) {
    WritePatch(kCase.pcText);
    EXPECT_EQ(m_spApp->ReadPatchID(), kCase.ulId) << kCase.pcText;
  }
  std::remove(m_kFolder.Above("Patch.ID").c_str());
  EXPECT_EQ(m_spApp->ReadPatchID(), 0u);
}

TEST_F(CaptionTest, TheCaptionIsThePartsInOrder) {
  // 40000 is above the signed 16-bit maximum of 32767, so the caption shows 40000 - 65536 =
  // -25536.
  m_spApp->SetPatchID((40000ull << 48) | (2ull << 32) | 3);
  vtest::WriteFile(m_kFolder.Above("Config.ini"), "[SERVER]\nIP=1.2.3.4\nPORT=7000\n");
  m_spApp->SetCaptionPart(L"Title", 0);
  m_spApp->UpdateCaptionInfo();
  EXPECT_EQ(win32::GetWindowTextW(m_spApp->GetWindowReference()),
            L"Title 1.2.3.4:7000 ; PacketVer(10.02.28.2/10.04.06.1) (Client Ver :  -25536.2.3) ");
  // Part 8 leaves the caption alone, and in full screen part 0 keeps its earlier text.
  m_spApp->SetCaptionPart(L"ignored", 8);
  m_spApp->SetFullscreen(true);
  m_spApp->SetCaptionPart(L"Full", 0);
  EXPECT_EQ(m_spApp->GetCaptionPart(0), L"Title");
  EXPECT_EQ(win32::GetWindowTextW(m_spApp->GetWindowReference()).rfind(L"Title", 0), 0u);
}

TEST(GameTitleTest, TheTitleFollowsTheServiceRegion) {
  const struct {
    const char* pcRegion;
    const char* pcTitle;
  } akCases[] = {{"KOREA", "Thessarik"}, {"AMERICA", "Thessarik"}, {"SINGAPORE", "Thessarik"},
                 {"FRANCE", "Vaelorn"},  {"", "Vaelorn"}};
  for (const auto& kCase : akCases) {
    vtest::ServiceRegionScope kRegion(kCase.pcRegion);
    EXPECT_STREQ(GetGameTitle(), kCase.pcTitle) << kCase.pcRegion;
  }
  EXPECT_STREQ(GetInternalTitle(), "Vaelorn (INTERNAL ver 3.3.10.1)");
  EXPECT_EQ(std::wstring(GetGameTitleW()), L"Vaelorn");
}

}  // namespace
