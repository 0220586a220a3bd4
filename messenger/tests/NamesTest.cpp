#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/util/ClockService.h"
#include "messenger/log/ZRDebugLog.h"
#include "messenger/log/ZRDebugLogWindow.h"
#include "messenger/log/ZRNames.h"
#include "platform/win32/MessageBox.h"

namespace {

TEST(NamesTest, TablesGiveTheirTextsAndDefaults) {
  struct Case {
    std::u16string (*table)(int32_t);
    int32_t value;
    std::u16string text;
  };
  const Case cases[] = {
      {GetBoolName, 1, u"TRUE"},
      {GetBoolName, 2, u"FALSE"},
      {GetBoolName, 0, u"FALSE"},
      {GetResultName, 2, u"OK"},
      {GetResultName, 0, u"Failed"},
      {GetGenderName, 1, u"\uB0A8\uC790"},
      {GetGenderName, 2, u"\uC5EC\uC790"},
      {GetGenderName, 0, u"0"},
      {GetGenderName, -3, u"-3"},
      {GetConfirmName, 3, u"kConfirmLater"},
      {GetConfirmName, 4, u"kConfirmUnknown"},
      {GetLocaleIDName, 256, u"kLocaleID_JP"},
      {GetLocaleIDName, 512, u"kLocaleID_US"},
      {GetLocaleIDName, 0, u"kLocaleID_Unknown"},
      {GetRegionCodeName, 504, u"kRegionCode_JP6"},
      {GetRegionCodeName, 14, u"kRegionCode_CNC4"},
      {GetRegionCodeName, 0, u"kLocaleID_Unknown"},
      {GetRegionCodeName, 5, u"kLocaleID_Unknown"},
      {GetDataTypeName, 6, u"kType_GameList"},
      {GetDataTypeName, 0, u"kType_NULL"},
      {GetDataTypeName, 7, u"kType_NULL"},
      {GetGameCodeName, 16810502, u"kGameCode_Unknown"},
      {GetGameCodeName, 0x01008001, u"kGameCode_G01"},
      {GetGameCodeName, 0x01008005, u"kGameCode_G05"},
      {GetGameCodeName, 0x01008007, u"kGameCode_Unknown"},
      {GetGameCodeNameAll, 16810502, u"kGameCodeAll_Unknown"},
      {GetGameCodeNameAll, 0x01008001, u"kGameCode_G01"},
      {GetGameCodeNameAll, 0x01008007, u"kGameCode_G06"},
      {GetGameCodeNameAll, 0x0100802E, u"kGameCode_G45"},
      {GetGameCodeNameAll, 0x0100802F, u"kGameCodeAll_Unknown"},
      {GetLoginErrorText, 30003, u"\uBA54\uC2E0\uC800 \uBAA8\uB4C8 \uCD08\uAE30\uD654\uC5D0 "
                                 u"\uC2E4\uD328\uD588\uC2B5\uB2C8\uB2E4."},
      {GetLoginErrorText, 1, u"\uB85C\uADF8\uC778\uC5D0 \uC2E4\uD328\uD588\uC2B5\uB2C8\uB2E4."},
      {GetConnectionErrorText, 7, u"\uC11C\uBE44\uC2A4\uAC00 \uC911\uC9C0\uB418\uC5C8\uC2B5\uB2C8\uB2E4."},
      {GetMessengerResultText, 0, u"\uBA54\uC2E0\uC800\uC5D0 \uC811\uC18D\uD588\uC2B5\uB2C8\uB2E4"},
      {GetDisconnectText, 99, u"\uBA54\uC2E0\uC800\uC11C\uBC84\uC640 \uC5F0\uACB0\uC774 "
                              u"\uB04A\uC5B4\uC84C\uC2B5\uB2C8\uB2E4."},
  };
  for (const Case& c : cases) EXPECT_EQ(c.table(c.value), c.text) << c.value;
}

TEST(NamesTest, GameCodeTablesNameFiveAndFortyFiveProducts) {
  int shortRows = 0;
  int allRows = 0;
  for (int32_t code = 0x01000000; code < 0x01010000; ++code) {
    shortRows += GetGameCodeName(code) != u"kGameCode_Unknown";
    allRows += GetGameCodeNameAll(code) != u"kGameCodeAll_Unknown";
    if (GetGameCodeName(code) != u"kGameCode_Unknown") EXPECT_EQ(GetGameCodeName(code), GetGameCodeNameAll(code));
  }
  EXPECT_EQ(shortRows, 5);
  EXPECT_EQ(allRows, 45);
}

TEST(NamesTest, MessengerResultTextsShareTheUnreachableTextAndDifferInOneSyllable) {
  EXPECT_EQ(GetMessengerResultText(1), GetMessengerResultText(0));
  EXPECT_EQ(GetMessengerResultText(-1), GetMessengerResultText(-8));
  EXPECT_EQ(GetMessengerResultText(2), GetMessengerResultText(-8));
  EXPECT_EQ(GetMessengerResultText(-18), GetMessengerResultText(-8));
  const std::u16string four = GetMessengerResultText(-4);
  const std::u16string five = GetMessengerResultText(-5);
  ASSERT_EQ(four.size(), five.size());
  std::vector<size_t> differing;
  for (size_t i = 0; i < four.size(); ++i) {
    if (four[i] != five[i]) differing.push_back(i);
  }
  ASSERT_EQ(differing.size(), 1u);
  EXPECT_EQ(four[differing[0]], u'\uB9DE');
  EXPECT_EQ(five[differing[0]], u'\uB9CD');
}

TEST(NamesTest, MessageBoxShowsTheFormattedTextOrNothing) {
  win32::MessageBox::ClearShown();
  EXPECT_EQ(ShowMessageBox(L"Messenger", 0x30, L"code %d: %s", 20026, std::wstring(L"refused")), win32::IDOK);
  const std::vector<win32::ShownMessageBox> shown = win32::MessageBox::Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, L"code 20026: refused");
  EXPECT_EQ(shown[0].caption, L"Messenger");
  EXPECT_EQ(shown[0].style, 0x30u);
  // A text that does not format, or does not fit 1023 units, shows nothing.
  EXPECT_EQ(ShowMessageBox(L"Messenger", 0, L"%d", L"not a number"), -1);
  EXPECT_EQ(ShowMessageBox(L"Messenger", 0, L"%s", std::wstring(1024, L'a')), -1);
  EXPECT_EQ(ShowMessageBox(L"Messenger", 0, L"%s", std::wstring(1023, L'a')), win32::IDOK);
  EXPECT_EQ(win32::MessageBox::Shown().size(), 2u);
  win32::MessageBox::ClearShown();
}

class NamesWindow : public ZRDebugLogWindow {
 public:
  int AddLine(const std::wstring& line) override {
    lines.push_back(line);
    return refuse ? -1 : static_cast<int>(lines.size() - 1);
  }
  void SelectLine(int index) override { selected = index; }

  std::vector<std::wstring> lines;
  int selected = -1;
  bool refuse = false;
};

class DebugLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDebugLogWindow(&m_window);
    m_clock.SetLocalTime(2023, 3, 2, 9, 5, 3);
  }
  void TearDown() override {
    SetDebugLogWindow(nullptr);
  }

  NamesWindow m_window;
  Kt::ManualClock m_clock;
};

TEST_F(DebugLogTest, StampedEntryIsAnEmptyLineThenTheDatedLine) {
  DebugLogStamped(L"%s", std::wstring(L"x"));
  ASSERT_EQ(m_window.lines.size(), 2u);
  EXPECT_EQ(m_window.lines[0], L"");
  EXPECT_EQ(m_window.lines[1], L"2023/03/02 09:05:03, x");
  EXPECT_EQ(m_window.selected, 1);
  DebugLog(L"    Region Code: %d", 504);
  EXPECT_EQ(m_window.lines.back(), L"    Region Code: 504");
  EXPECT_EQ(m_window.selected, 2);
}

TEST_F(DebugLogTest, LinesThatDoNotFitOrFormatAreDroppedWhole) {
  DebugLog(L"%s", std::wstring(1023, L'a'));
  EXPECT_EQ(m_window.lines.size(), 1u);
  DebugLog(L"%s", std::wstring(1024, L'a'));
  DebugLogStamped(L"%s", std::wstring(1010, L'a'));  // the stamp pushes it past 1023
  DebugLog(L"%d", L"not a number");
  EXPECT_EQ(m_window.lines.size(), 1u);

  m_window.refuse = true;
  DebugLog(L"refused");
  EXPECT_EQ(m_window.selected, 0);

  SetDebugLogWindow(nullptr);
  DebugLog(L"%d", L"not a number");
  EXPECT_EQ(m_window.lines.size(), 2u);
  EXPECT_EQ(GetDebugLogWindow(), nullptr);
}

}  // namespace
