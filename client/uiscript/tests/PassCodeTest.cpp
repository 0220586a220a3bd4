/*
 * Checks the pass code question, from making the code to showing it and knowing when it is
 * answered. Making is tested on its own with scripted or ordinary random draws. The window tests
 * feed packets through Receive into UIMacroCheck::ProcessPacket, or call CallPassCodeWnd directly,
 * and then look at the controls of FRM_CALL_ORDER, at the shared QdMacroCheck record and at the
 * player's flag in script_. Tests that expect a message box put a recording hook in place and
 * restore the old one before checking.
 */
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/ClockService.h"
#include "base/util/Random.h"
#include "client/ui/Qd2DString.h"
#include "client/uiscript/QdMacroCheck.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIMacroCheck.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "engine/system/NiMessageBox.h"
#include "rules/time/QdGameClock.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

using uiscripttest::UIScriptTest;

// Draws given in order (each taken modulo the range drawn from), 0 after.
class ScriptedDraws : public Kt::RandomSource {
 public:
  // Installing hands back the source used before, and the destructor puts it back, so the script
  // lasts as long as the object even when a test stops early. draws_ is declared first and is
  // therefore filled before the source goes in.
  explicit ScriptedDraws(std::deque<uint32_t> draws) : draws_(std::move(draws)), previous_(Kt::InstallRandomSource(this)) {}
  ~ScriptedDraws() override { Kt::InstallRandomSource(previous_); }
  uint32_t Next() override {
    if (draws_.empty()) return 0;
    const uint32_t next = draws_.front();
    draws_.pop_front();
    return next;
  }

 private:
  std::deque<uint32_t> draws_;
  Kt::RandomSource* previous_;
};

// The boxes shown, as "caption: text".
std::vector<std::string>& ShownPassCodeBoxes() {
  // The hook is a plain function and can carry no state, so the boxes are kept in a static list.
  // It outlives a test, which is why each user clears it first.
  static std::vector<std::string> shown;
  return shown;
}

int RecordPassCodeBox(const char* text, const char* caption, unsigned int) {
  ShownPassCodeBoxes().push_back(std::string(caption) + ": " + text);
  return 0;
}

// The characters of a code without its colour switches.
std::wstring PlainCode(const std::wstring& code) {
  // Each cell looks like "{C=ffffff00/}K": the character stands two places after the start of
  // "/}", and the next cell begins one further. Anything out of this form gives "?", which fails
  // the length and count checks of the callers.
  std::wstring plain;
  for (size_t at = 0; at < code.size();) {
    const size_t end = code.find(L"/}", at);
    if (code.compare(at, 3, L"{C=") != 0 || end == std::wstring::npos) return L"?";
    plain += code[end + 2];
    at = end + 3;
  }
  return plain;
}

size_t Occurrences(const std::wstring& text, const std::wstring& part) {
  size_t count = 0;
  // The search goes on one place after the last hit, so overlapping hits count too: "aa" occurs
  // twice in "aaa".
  for (size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(PassCodeMakingTest, EveryDrawIsTakenInItsOrder) {
  // Seven fills from the alphabet without "K" (A to G), ten shuffle swaps
  // (the first with the last, then each with the first), ten colours (the
  // table's order, round again).
  ScriptedDraws draws({0, 1, 2, 3, 4, 5, 6, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  const std::pair<const wchar_t*, wchar_t> expected[] = {
      {L"ffffff00", L'K'}, {L"fff40101", L'G'}, {L"ff12ff00", L'K'}, {L"ff402100", L'K'}, {L"ffc60087", L'A'},
      {L"ff00ffff", L'B'}, {L"ff0042ff", L'C'}, {L"ffffffff", L'D'}, {L"ffffff00", L'E'}, {L"fff40101", L'F'}};
  std::wstring code;
  for (const auto& cell : expected) code += std::wstring(L"{C=") + cell.first + L"/}" + cell.second;
  EXPECT_EQ(UIMacroCheck::MakePassCode(u'K', 3), code);
}

TEST(PassCodeMakingTest, TheKeyStandsExactlyItsCountAndNoFillIsTheKey) {
  // 0 and 10 are the ends: a code made of fills alone and one made of the key alone. The twenty
  // rounds are there because the draws are random.
  for (int32_t count : {0, 3, 10}) {
    for (int round = 0; round < 20; ++round) {
      const std::wstring code = UIMacroCheck::MakePassCode(u'9', count);
      const std::wstring plain = PlainCode(code);
      ASSERT_EQ(plain.size(), 10u) << count;
      EXPECT_EQ(std::count(plain.begin(), plain.end(), L'9'), count);
      EXPECT_EQ(plain.find_first_of(L"01"), std::wstring::npos);
      EXPECT_EQ(Occurrences(code, L"{C="), 10u) << "one colour switch for every character";
    }
  }
}

TEST(PassCodeMakingTest, KeysOutsideTheAlphabetGiveError) {
  // The digits 0 and 1 are left out of the alphabet, and a lower-case letter does not count as its
  // capital.
  for (char16_t key : {u'0', u'1', u'a', u'?'}) EXPECT_EQ(UIMacroCheck::MakePassCode(key, 3), L"Error");
}

class PassCodeWindowTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    LoadLayout(R"(<XUI>
      <FORM ID="LINE" W="200" H="10" FONT="Font_Text"/>
      <FORM ID="FRM_CALL_ORDER" W="300" H="200">
        <LIST ID="LIST_TEXT" W="200" H="60" ELEMENT_ID="LINE"/>
        <FORM ID="FRM_PASSCODE" W="200" H="20"/>
        <FORM ID="FRM_TIME" W="200" H="20"/>
        <FORM ID="FRM_NFY_TEXT" W="200" H="20"/>
      </FORM>
    </XUI>)");
    // The value needs more than 32 bits, so a time that was cut short on the way to FRM_TIME would
    // show.
    script_.gameSeconds = 0x0102030405;
  }
  // Takes a packet as hex bytes. The first two are popped as the type, low byte first, so "75 40"
  // is 0x4075, and the handler gets a stream that starts at the fields.
  void Receive(const char* hex) {
    Kt::Stream packet;
    const vtest::Bytes bytes = vtest::HexBytes(hex);
    packet.Push(bytes.data(), bytes.size());
    uint16_t type = 0;
    packet.Pop(type);
    UIMacroCheck::ProcessPacket(type, packet);
  }
  XUI::CXUI_Wnd* Window() const { return XUI::CXUI_Manager::Instance().FindActive(L"FRM_CALL_ORDER"); }
};

TEST_F(PassCodeWindowTest, AStartPacketShowsTheCodeAndMarksThePlayer) {
  // After the type come the key 4B 00 ('K'), the count 3, the failures 1 as two bytes, and the
  // limit 3C 00 00 00, which is 60.
  Receive("75 40 4B 00 03 00 00 00 01 00 3C 00 00 00");
  XUI::CXUI_Wnd* window = Window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(script_.macroCheckFlag, 1);
  const std::wstring plain = PlainCode(window->GetControl(L"FRM_PASSCODE")->Text());
  EXPECT_EQ(std::count(plain.begin(), plain.end(), L'K'), 3);
  EXPECT_EQ(window->GetControl(L"FRM_NFY_TEXT")->Text(), L"Key K");
  auto* list = static_cast<XUI::CXUI_List*>(window->GetControl(L"LIST_TEXT"));
  ASSERT_NE(list->FirstItem(), nullptr);
  // The text number is 2404 plus the failures, so one failure shows 2405.
  EXPECT_EQ(list->FirstItem()->pWnd->Text(), L"T2405");
  std::vector<uint8_t> time;
  ASSERT_TRUE(window->GetControl(L"FRM_TIME")->GetCustomDataVector(time));
  EXPECT_EQ(time, vtest::HexBytes("05 04 03 02 01 00 00 00"));
  const QdMacroCheck& record = QdMacroCheck::Instance();
  EXPECT_EQ(record.GetKey(), 'K');
  EXPECT_EQ(record.GetAnswerCount(), 3);
  EXPECT_EQ(record.GetFailCount(), 1);
  EXPECT_EQ(record.GetTimeLimit(), 60);
  EXPECT_EQ(record.GetRemainTime(), 60);
  // The closing packet shuts the window but leaves the flag set, so the check is not complete
  // until the flag is cleared, which the test does by hand below.
  Receive("77 40");
  EXPECT_TRUE(window->IsClosed());
  EXPECT_EQ(script_.macroCheckFlag, 1) << "the server's player state clears the byte";
  EXPECT_FALSE(QdMacroCheck::IsComplete());
  script_.macroCheckFlag = 0;
  EXPECT_TRUE(QdMacroCheck::IsComplete());
  // A second question replaces every value and the time left starts again.
  QdMacroCheck::Instance().SetRemainTime(-5);
  // The time left was pushed to -5 just before, so finding 30 shows that it is set again from the
  // new limit.
  Receive("75 40 32 00 02 00 00 00 02 00 1E 00 00 00");
  EXPECT_EQ(record.GetKey(), '2');
  EXPECT_EQ(record.GetAnswerCount(), 2);
  EXPECT_EQ(record.GetFailCount(), 2);
  EXPECT_EQ(record.GetRemainTime(), 30);
}

TEST_F(PassCodeWindowTest, AMissingPlayerCompletesTheCheckWithABoxEachCall) {
  Receive("75 40 4B 00 03 00 00 00 01 00 3C 00 00 00");
  TakeLog();
  script_.player = nullptr;
  // The old hook is put back before the checks, so a failing check cannot leave the recorder in
  // place for later tests.
  const NiMessageBoxFunction previous = NiGetMessageBoxHook();
  NiSetMessageBoxHook(&RecordPassCodeBox);
  ShownPassCodeBoxes().clear();
  // Three calls must give three boxes and three log lines; reporting just the first time would
  // fail here.
  const bool complete[3] = {QdMacroCheck::IsComplete(), QdMacroCheck::IsComplete(), QdMacroCheck::IsComplete()};
  NiSetMessageBoxHook(previous);
  for (bool each : complete) EXPECT_TRUE(each);
  const std::string box = "QdMacroCheck::IsComplete(): Can't find Player";
  EXPECT_EQ(ShownPassCodeBoxes(), (std::vector<std::string>{box, box, box}));
  const std::string log = TakeLog();
  size_t lines = 0;
  for (size_t at = log.find("Can't find Player"); at != std::string::npos; at = log.find("Can't find Player", at + 1)) ++lines;
  EXPECT_EQ(lines, 3u);
}

TEST_F(PassCodeWindowTest, OversizedStartPacketsAreRefused) {
  // The counts are 1000 (E8 03 00 00) and one with every bit set. Neither opens a window nor sets
  // the flag.
  for (const char* packet : {"75 40 4B 00 E8 03 00 00 01 00 3C 00 00 00", "75 40 4B 00 FF FF FF FF 01 00 3C 00 00 00"}) {
    Receive(packet);
    EXPECT_EQ(Window(), nullptr) << packet;
    EXPECT_EQ(script_.macroCheckFlag, 0) << packet;
  }
  EXPECT_NE(TakeLog().find("key count 1000 refused"), std::string::npos);
}

// The fields a short packet lacks are 0.
TEST_F(PassCodeWindowTest, AShortStartPacketAsksWithItsMissingFieldsAtZero) {
  // The packet ends after the count, so the failures and the time limit are missing.
  Receive("75 40 4B 00 03 00 00 00");
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(script_.macroCheckFlag, 1);
  const QdMacroCheck& record = QdMacroCheck::Instance();
  EXPECT_EQ(record.GetKey(), 'K');
  EXPECT_EQ(record.GetAnswerCount(), 3);
  EXPECT_EQ(record.GetFailCount(), 0);
  EXPECT_EQ(record.GetTimeLimit(), 0);
}

TEST_F(PassCodeWindowTest, AnUnknownKeyShowsErrorAfterABox) {
  const NiMessageBoxFunction previous = NiGetMessageBoxHook();
  NiSetMessageBoxHook(&RecordPassCodeBox);
  ShownPassCodeBoxes().clear();
  script_.player = nullptr;
  // The key 30 00 is '0', which is not in the alphabet. The window opens all the same and shows
  // "Error" as its code.
  Receive("75 40 30 00 03 00 00 00 00 00 3C 00 00 00");
  NiSetMessageBoxHook(previous);
  ASSERT_NE(Window(), nullptr) << "shown without a player too";
  EXPECT_EQ(script_.macroCheckFlag, 0);
  EXPECT_EQ(Window()->GetControl(L"FRM_PASSCODE")->Text(), L"Error");
  EXPECT_EQ(ShownPassCodeBoxes(), std::vector<std::string>{"UIMacroCheck::MakePassCode: Undefined pass key!"});
  EXPECT_NE(TakeLog().find("Undefined pass key!"), std::string::npos);
}

// The window comes up at a random alignment; its failure row fills the list
// but 5 pixels and centres the failure text of the count.
TEST_F(PassCodeWindowTest, TheWindowIsAlignedAtRandomAndCentresTheFailureText) {
  for (int round = 0; round < 20; ++round) {
    UIMacroCheck::CallPassCodeWnd(u'K', 3, 2);
    XUI::CXUI_Wnd* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_GE(window->AlignX(), 0);
    EXPECT_LE(window->AlignX(), 100);
    EXPECT_GE(window->AlignY(), 0);
    EXPECT_LE(window->AlignY(), 25);
  }
  auto* list = static_cast<XUI::CXUI_List*>(Window()->GetControl(L"LIST_TEXT"));
  XUI::CXUI_Wnd* row = list->FirstItem()->pWnd;
  EXPECT_EQ(row->Text(), L"T2406");
  // The list is 200 by 60, so the row is 195 by 55.
  EXPECT_EQ(row->Width(), 195);
  EXPECT_EQ(row->Height(), 55);
  const int32_t textHeight = Qd2DString::CalcTextSize(row->StyleText(), -1, false).y;
  EXPECT_EQ(row->TextPos().y, (55 - textHeight) / 2);
}

// A failure text taller than the row grows the row: 10 pixels over the text
// the first time, 30 every later time.
TEST_F(PassCodeWindowTest, ATallFailureTextGrowsTheRow) {
  texts_.SetText(2404, L"a\nb\nc\nd\ne\nf\ng\nh\ni\nj");
  UIMacroCheck::CallPassCodeWnd(u'K', 3, 0);
  auto* list = static_cast<XUI::CXUI_List*>(Window()->GetControl(L"LIST_TEXT"));
  XUI::CXUI_Wnd* row = list->FirstItem()->pWnd;
  const POINT2 text = Qd2DString::CalcTextSize(row->StyleText(), -1, false);
  // Makes sure the ten lines really are taller than the row; otherwise the growth below would not
  // be tested.
  ASSERT_GT(text.y, 55);
  EXPECT_EQ(row->Height(), text.y + 10);
  EXPECT_EQ(row->Width(), text.x);
  // The second call reuses the row, so the pointer taken before still shows its new height.
  UIMacroCheck::CallPassCodeWnd(u'K', 3, 0);
  EXPECT_EQ(row->Height(), text.y + 30);
}

// The key's notice takes the key through the text's one text conversion; a
// text whose conversions do not match the key shows as it is written.
TEST_F(PassCodeWindowTest, TheKeyNoticeShowsAMismatchedTextAsWritten) {
  struct Case {
    const wchar_t* format;
    const wchar_t* shown;
  };
  // "%s" alone fits the one key. "%d" has the wrong kind, "%s and %s" asks for two values and "No
  // key" for none, so these stay as written.
  for (const Case& c : {Case{L"Key %s", L"Key K"}, Case{L"Key %d", L"Key %d"}, Case{L"%s and %s", L"%s and %s"},
                        Case{L"No key", L"No key"}}) {
    texts_.SetText(790200, c.format);
    UIMacroCheck::CallPassCodeWnd(u'K', 3, 0);
    EXPECT_EQ(Window()->GetControl(L"FRM_NFY_TEXT")->Text(), c.shown);
  }
}

// The check's start time is the synchronised game clock's seconds (counted
// from 1601), not the machine's own clock.
TEST(PassCodeClockTest, TheServicesSecondsAreTheGameClocks) {
  Kt::ManualClock clock;
  clock.SetTick(5000);
  const int64_t expected = Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(10000000);
  EXPECT_EQ(QdUIScriptServices().GameSeconds(), expected);
  // 11644473600 is the number of seconds from 1601 to 1970, so a value counted from 1970 would
  // fall far below it.
  EXPECT_GT(expected, int64_t{11644473600}) << "past 1970 on the clock's scale";
}

}  // namespace
