// The lucky-star event as the program installs it: the event's packets
// through the dispatcher queue the popups due, the script functions open,
// close and fill them, and the count-down reads in its unit texts.
#include "client/features/dungeon_events/LuckyStar.h"

#include <gtest/gtest.h>

#include "base/util/ClockService.h"

#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/dungeon_events/DungeonEventsInstall.h"
#include "client/features/dungeon_events/tests/ProgramRouting.h"
#include "client/features/party/tests/PartyTestSupport.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/lwUIWnd.h"
#include "testing/Fixture.h"

namespace {

using partytest::GuidHex;

// Both result popups share this body and differ only in their ID, so one display function can fill
// either.
std::string ResultXml(const char* id) {
  return std::string("<FORM ID=\"") + id +
         "\" W=\"100\" H=\"100\"><FORM ID=\"SFRM_COLORBOX\" W=\"90\" H=\"40\"><FORM ID=\"FRM_INFO_TEXT\" W=\"80\" "
         "H=\"10\"/><FORM ID=\"SFRM_LS_LUCKYUSER_NUM\" W=\"10\" H=\"10\"/><FORM ID=\"SFRM_LS_TOTALUSER_NUM\" W=\"10\" "
         "H=\"10\"/></FORM><FORM ID=\"SFRM_LINEBOX\" W=\"90\" H=\"40\"><IMG ID=\"FRM_I1\" W=\"10\" H=\"10\"/><IMG "
         "ID=\"FRM_I2\" W=\"10\" H=\"10\"/></FORM></FORM>";
}

// The custom popup holds SFRM_COLORBOX3 twice, under SFRM_COLORBOX2_1 for the bonus and
// SFRM_COLORBOX2_2 for the value. A lookup has to go through the parent to tell them apart.
std::string StarLayout() {
  return "<XUI><FORM ID=\"BTN_LUCKYSTAR_ICON\" W=\"10\" H=\"10\"/>"
         "<FORM ID=\"SFRM_LS_SELECTPOP\" W=\"100\" H=\"100\"><FORM ID=\"SFRM_LS_COSTMONEY\" W=\"10\" H=\"10\"/></FORM>"
         "<FORM ID=\"SFRM_LS_INFOPOP\" W=\"100\" H=\"100\"/>" +
         ResultXml("SFRM_LS_RESULT_1") + ResultXml("SFRM_LS_RESULT_2") +
         "<FORM ID=\"SFRM_LS_RESULT_CUSTOM\" W=\"100\" H=\"100\"><FORM ID=\"SFRM_COLORBOX\" W=\"90\" H=\"90\">"
         "<FORM ID=\"FRM_INFO_TEXT\" W=\"80\" H=\"10\"/><FORM ID=\"SFRM_COLORBOX2_1\" W=\"40\" H=\"20\"><FORM "
         "ID=\"SFRM_COLORBOX3\" W=\"30\" H=\"10\"/></FORM><FORM ID=\"SFRM_COLORBOX2_2\" W=\"40\" H=\"20\"><FORM "
         "ID=\"SFRM_COLORBOX3\" W=\"30\" H=\"10\"/></FORM></FORM></FORM></XUI>";
}

// 41 bytes: event 5C..., draw 3, reserved 0, wait 120000 ms, cost 500, an
// unkept value, bonus 7, the suppress byte.
std::string EventHex(const char* suppress) {
  // Numbers are little-endian: C0 D4 01 00 is 120000 and F4 01 00 00 is 500. The GUID's 16 bytes,
  // six 4-byte fields and the last byte make 41. A suppress byte of 00 lets the select popup open,
  // and 01 holds it back.
  return GuidHex("5C") + "03 00 00 00 00 00 00 00 C0 D4 01 00 F4 01 00 00 63 00 00 00 07 00 00 00 " + suppress;
}

// Draw 4, the second and the drawn star, 2 of 9 winners, no count-down.
std::string ResultHex(const char* second, const char* star) {
  // A second star of 00 leads to SFRM_LS_RESULT_1, and 01 to SFRM_LS_RESULT_2. Star 5 reads as
  // text 2363 and star 1 as text 2359, so consecutive stars have consecutive texts.
  return std::string("04 00 00 00 ") + second + " 00 00 00 " + star + " 00 00 00 02 00 00 00 09 00 00 00 00 00 00 00";
}

class LuckyStarTest : public partytest::PartyTest {
 protected:
  // The installation below changes the program's ports and registrations.
  ProgramInstallScope installed;
  void SetUp() override {
    PartyTest::SetUp();
    ASSERT_TRUE(Load(StarLayout()));
    ASSERT_TRUE(ProgramRouting());
    // Each of these texts spells its own number, so an expected "T2332" shows which entry was
    // chosen. The texts set below carry formats or names, because their arguments matter as well.
    for (int32_t number : {174, 175, 176, 177, 2340, 2332, 2356, 2371, 2372}) {
      texts.SetText(number, L"T" + std::to_wstring(number));
    }
    texts.SetText(2359, L"Aries");
    texts.SetText(2363, L"Leo");
    texts.SetText(2347, L"draw %d: %s");
    texts.SetText(2355, L"%s to %s");
    texts.SetText(2358, L"wait %d");
    texts.SetText(2375, L"line %d %s");
    texts.SetText(2352, L"info %d %s");
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    InstallDungeonEvents();
    ASSERT_TRUE(QdScripting::Init());
    ASSERT_EQ(Run("boxes = '' function CommonMsgBoxByTextTable(n, k) boxes = boxes .. n .. ',' .. k end "
                  "function LuckyStarUI_Visible() return true end function LuckyStarUI_IsOpenPopup() return false end "
                  "function LuckyStarUI_Animation() end function LuckyStarUI_Clear() end LuckyStarEventInit()"),
              "");
  }
  void TearDown() override {
    // This has to run before Terminate, while the script function can still be called.
    CallScript("LuckyStarEventInit");
    QdScripting::Terminate();
    PartyTest::TearDown();
  }
  static bool Dispatch(uint16_t type, const std::string& hex) {
    Kt::Stream packet = friendtest::Packet(hex);
    return QdPacketDispatcher::Instance().Handle(type, packet);
  }
  bool Open(const wchar_t* id) {
    XUI::CXUI_Wnd* window = manager->FindActive(id);
    // A closed window may still be listed until the frame ends, so being found is not enough.
    return window != nullptr && !window->IsClosed();
  }
  std::wstring NextTime() {
    // The lock is held until the returned string has been copied out of the script's result.
    QdScriptState::Lock guard(QdScriptState::Instance());
    return lua_tinker::call<lwWString>(guard.GetState(), "LuckyStarNextEventTime").GetWString();
  }
};

// The suppress byte is 00, so the popup opens at once. Its cost is stored as a 4-byte number in
// the control's custom data, not as text.
TEST_F(LuckyStarTest, AnEventNoticeOpensTheSelectPopupWithItsCost) {
  ASSERT_TRUE(Dispatch(19204, EventHex("00")));
  EXPECT_EQ(vtest::HexBytes(EventHex("00")).size(), 41u);
  ASSERT_TRUE(Open(L"SFRM_LS_SELECTPOP"));
  int32_t cost = 0;
  ASSERT_TRUE(manager->FindActive(L"SFRM_LS_SELECTPOP")->GetControl(L"SFRM_LS_COSTMONEY")->CopyCustomDataTo(&cost, 4));
  EXPECT_EQ(cost, 500);
  EXPECT_TRUE(Open(L"BTN_LUCKYSTAR_ICON"));
  EXPECT_EQ(Run("assert(IsLuckyStarAutoPopup())"), "");
}

TEST_F(LuckyStarTest, QueuedResultsOpenOneAfterAnother) {
  ASSERT_TRUE(Dispatch(19204, EventHex("01")));
  EXPECT_FALSE(Open(L"SFRM_LS_SELECTPOP")) << "suppressed";
  // The suppressed notice showed no window, so the close call gets a null one. The result
  // dispatched next then opens directly.
  CallScript("LuckyStarPopupClose", lwUIWnd(nullptr));
  ASSERT_TRUE(Dispatch(19213, ResultHex("00", "05")));
  ASSERT_TRUE(Open(L"SFRM_LS_RESULT_1"));
  // This result arrives while the first popup is still open. Its own popup is looked for once the
  // first has been closed through the script.
  ASSERT_TRUE(Dispatch(19213, ResultHex("01", "05")));
  XUI::CXUI_Wnd* first = manager->FindActive(L"SFRM_LS_RESULT_1");
  CallScript("LuckyStarResultDisplay", lwUIWnd(first));
  XUI::CXUI_Wnd* color = first->GetControl(L"SFRM_COLORBOX");
  EXPECT_EQ(color->GetControl(L"FRM_INFO_TEXT")->Text(), L"draw 4: Leo");
  EXPECT_EQ(color->GetControl(L"SFRM_LS_LUCKYUSER_NUM")->Text(), L"2");
  EXPECT_EQ(color->GetControl(L"SFRM_LS_TOTALUSER_NUM")->Text(), L"9");
  CallScript("LuckyStarPopupClose", lwUIWnd(first));
  EXPECT_TRUE(Open(L"SFRM_LS_RESULT_2")) << "the second result, of two stars, follows";
  const auto lines = Texts();
  ASSERT_GE(lines.size(), 2u);
  // Text 2375 takes the draw number and the star's name, and the line with 2 winners of 9 comes
  // after it.
  EXPECT_EQ(lines[lines.size() - 2], L"line 4 Leo");
  EXPECT_EQ(lines.back(), L"T2371 / T2372 : 2 / 9");
  CallScript("LuckyStarInfoDisplay", lwUIWnd(manager->FindActive(L"SFRM_LS_RESULT_2")));
  // The notice named draw 3 and both results draw 4, so the info already speaks of draw 5. The
  // name part is empty, which leaves the space at the end.
  EXPECT_EQ(manager->FindActive(L"SFRM_LS_RESULT_2")->GetControl(L"SFRM_COLORBOX")->GetControl(L"FRM_INFO_TEXT")->Text(),
            L"info 5 ") << "the draw number went up after the result; no star chosen";
}

// Texts 174 to 177 stand for days, hours, minutes and seconds. 90061900 ms splits into one of
// each, and the last 900 ms are dropped, not rounded up. Parts that are zero are left out: 3600900
// ms reads as one hour alone.
TEST_F(LuckyStarTest, TheCountDownReadsInItsLargestPartsFirst) {
  // The count-down runs on the tick: standing still, it reads as it came.
  Kt::ManualClock clock;
  const std::pair<const char*, std::wstring> cases[] = {
      {"4C 3C 5E 05", L"1T174 1T175 1T176 1T177 "},  // 1 d 1 h 1 min 1 s and 900 ms
      {"FC E9 00 00", L"59T177 "},                   // 59.9 s
      {"04 F2 36 00", L"1T175 "}};                   // 1 h and 900 ms
  for (const auto& c : cases) {
    ASSERT_TRUE(Dispatch(19212, GuidHex("5C") + "03 00 00 00 00 00 00 00 00 00 00 00 07 00 00 00 " + c.first +
                                    " 01 00 00 00 00 00 00 00"));
    EXPECT_EQ(NextTime(), c.second) << c.first;
  }
  EXPECT_EQ(Run("assert(GetLuckyStarEventGuid() ~= nil)"), "");
}

TEST_F(LuckyStarTest, AnswersAreCheckedAndTheStarChangeIsTold) {
  ASSERT_TRUE(Dispatch(19204, EventHex("01")));
  // The wait of 120000 ms comes from the event notice, so that packet has to arrive first. Divided
  // by 60000 it gives the 2 in the text.
  ASSERT_TRUE(Dispatch(19207, "09 00 00 00"));
  EXPECT_EQ(LastText(), L"wait 2") << "120000 ms in whole minutes";
  ASSERT_TRUE(Dispatch(19207, "03 00 00 00"));
  EXPECT_EQ(LastText(), L"T2332");
  // The whole string is compared, so this also shows that answer 9 before it opened no message
  // box.
  EXPECT_EQ(Run("assert(boxes == '2332,1', boxes)"), "");
  ASSERT_TRUE(Dispatch(19207, "00 00 00 00"));
  EXPECT_EQ(LastText(), L"T2356");
  // The first four bytes are the result and the next four the new star. Nothing was chosen before,
  // so the old name is empty and the text starts with a space.
  ASSERT_TRUE(Dispatch(19210, "00 00 00 00 05 00 00 00"));
  EXPECT_EQ(LastText(), L" to Leo") << "no star before";
  // A refusal carries no star, and the packet ends after its result. It still counts as handled,
  // and the next change starts from Leo, so star 5 was kept.
  ASSERT_TRUE(Dispatch(19210, "04 00 00 00"));
  ASSERT_TRUE(Dispatch(19210, "00 00 00 00 01 00 00 00"));
  EXPECT_EQ(LastText(), L"Leo to Aries") << "a refused change kept the star";
  ASSERT_TRUE(Dispatch(19215, GuidHex("5C") + "00 00 00 00"));
  EXPECT_EQ(LastText(), L"T2340");
}

TEST_F(LuckyStarTest, ACustomResultTellsTheBonusAndTheValue) {
  // These formats are set here because only this test reads them.
  texts.SetText(2376, L"custom %d");
  texts.SetText(2348, L"box %d");
  texts.SetText(2350, L"bonus");
  texts.SetText(2351, L"value");
  ASSERT_TRUE(Dispatch(19204, EventHex("01")));
  CallScript("LuckyStarPopupClose", lwUIWnd(nullptr));
  // After the first byte come two 4-byte numbers, 6 for the draw and 2A for the value 42. The
  // bonus of 7 is not in this packet but was kept from the event notice.
  ASSERT_TRUE(Dispatch(19214, "01 06 00 00 00 2A 00 00 00"));
  ASSERT_TRUE(Open(L"SFRM_LS_RESULT_CUSTOM"));
  const auto lines = Texts();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 3], L"custom 6");
  EXPECT_EQ(lines[lines.size() - 2], L"bonus : +7");
  EXPECT_EQ(lines.back(), L"value : 42");
  XUI::CXUI_Wnd* popup = manager->FindActive(L"SFRM_LS_RESULT_CUSTOM");
  // The chat lines came with the packet, while the popup's fields are filled by this script call.
  // Both have to show the same 6, +7 and 42.
  CallScript("LuckyStarResultCustomDisplay", lwUIWnd(popup));
  XUI::CXUI_Wnd* color = popup->GetControl(L"SFRM_COLORBOX");
  EXPECT_EQ(color->GetControl(L"FRM_INFO_TEXT")->Text(), L"box 6");
  EXPECT_EQ(color->GetControl(L"SFRM_COLORBOX2_1")->GetControl(L"SFRM_COLORBOX3")->Text(), L"+7");
  EXPECT_EQ(color->GetControl(L"SFRM_COLORBOX2_2")->GetControl(L"SFRM_COLORBOX3")->Text(), L"42");
}

}  // namespace
