/*
 * Feeds lines and notices to one chat manager and reads back what the windows hold: which list a
 * line reaches, its exact markup, and where each notice stands. A line enters through
 * AddLogMessage or a sibling call, is sorted by the filters set up in the fixture, and is read
 * with ListTexts. Filters and notice colours are registered through static calls, while the chat
 * object is new for each test. A closed window stays findable until VDisplay has run, so tests
 * that need it gone call both.
 */
#include <gtest/gtest.h>

#include "client/features/chat/ChatTimeTexts.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/features/chat/tests/ChatTestSupport.h"

namespace {

using chattest::ChatTest;

// ChatOut and SysChatOut open, one filter list for every mode and one for
// party lines.
class ChatLogLinesTest : public ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    for (uint8_t mode = 0; mode < 32; ++mode) QdChatMgrUtil::ChatFilterAdd(1, mode, L"LST_ALL");
    // Mode 3 now has two filters, so a party line lands in LST_ALL and in LST_PARTY.
    QdChatMgrUtil::ChatFilterAdd(2, 3, L"LST_PARTY");
    // For level 0 the first colour is the notice's font and the second its outline.
    QdChatMgrUtil::NoticeLevelColor_Add(0, 0xFF112233, 0xFF445566, 1);
    Open(L"ChatOut");
    Open(L"SysChatOut");
  }
  // Hold key 0 lets the line through at once; any other key parks it until ReleaseHeldLines gets
  // the same key.
  void Log(uint8_t mode, const std::wstring& text, bool notice = false, uint32_t holdKey = 0) {
    SChatLog kLine(mode);
    kLine.SetHoldKey(holdKey);
    chat.AddLogMessage(kLine, text, notice, 0, 1, 0, 0);
  }
  // Builds the expected head of a list line: the mode's input colour, the name in brackets, then
  // the line's own colour. With %#x a colour of 0xFFFFFFFF gives {C=0xffffffff/}, but 0 gives
  // {C=0/} without the 0x.
  static std::wstring Label(uint8_t mode, uint32_t lineColor, const std::wstring& name) {
    wchar_t acInput[32];
    wchar_t acLine[32];
    swprintf(acInput, 32, L"{C=%#x/}", QdChatMgrClient::ChatInputColor(mode));
    swprintf(acLine, 32, L"{C=%#x/}", lineColor);
    return std::wstring(acInput) + L"[" + name + L"]" + acLine;
  }

  QdChatMgrClient chat;
};

TEST_F(ChatLogLinesTest, LineLosesLineFeedsWhileTheNoticeKeepsTheText) {
  Log(11, L"a\nb\rc", true);
  const auto lines = ListTexts(L"ChatOut", L"LST_ALL");
  ASSERT_EQ(lines.size(), 1u);
  // The line feed vanishes and the carriage return becomes a space, so a, b and c come out as "ab
  // c".
  EXPECT_EQ(lines[0], Label(11, 0xFFFFFFFF, L"M400161") + L"ab c");
  // Mode 11 is copied to the system output with identical markup; modes 2, 3 and 6 reach only
  // ChatOut in these tests.
  EXPECT_EQ(ListTexts(L"SysChatOut", L"LST_ALL"), lines);
  XUI::CXUI_Wnd* pkNotice = manager->FindActive(L"WarnOut_0");
  ASSERT_NE(pkNotice, nullptr);
  EXPECT_EQ(pkNotice->Text(), L"a\nb\rc");
  EXPECT_EQ(pkNotice->FontColor(), 0xFF112233u);
  EXPECT_EQ(pkNotice->OutlineColor(), 0xFF445566u);
}

// A lost session's lines leave both outputs, whether they are open at the
// clear or closed and kept for the next session's call.
TEST_F(ChatLogLinesTest, ClearEmptiesBothOutputsOpenOrKeptClosed) {
  for (const bool bClosed : {false, true}) {
    SCOPED_TRACE(bClosed ? "closed" : "open");
    Log(11, L"last session");
    Log(2, L"said");
    // Two lines against one: the mode 11 line is in both outputs, the mode 2 line in ChatOut
    // alone.
    ASSERT_EQ(ListTexts(L"ChatOut", L"LST_ALL").size(), 2u);
    ASSERT_EQ(ListTexts(L"SysChatOut", L"LST_ALL").size(), 1u);
    if (bClosed) {
      manager->Close(L"ChatOut");
      manager->Close(L"SysChatOut");
      manager->VDisplay();
      ASSERT_EQ(manager->FindActive(L"ChatOut"), nullptr);
      ASSERT_EQ(manager->FindActive(L"SysChatOut"), nullptr);
    }
    chat.Clear();
    Open(L"ChatOut");
    Open(L"SysChatOut");
    EXPECT_TRUE(ListTexts(L"ChatOut", L"LST_ALL").empty());
    EXPECT_TRUE(ListTexts(L"SysChatOut", L"LST_ALL").empty());
  }
}

TEST_F(ChatLogLinesTest, ModeColoursTheLineAndPartyLinesMarkTheirButton) {
  Log(6, L"guild");
  Log(3, L"party");
  const auto all = ListTexts(L"ChatOut", L"LST_ALL");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], Label(6, 0xFFFD90FE, L"M400106") + L"guild");
  // The party list holds the same text as the second line of LST_ALL, and the guild line stays out
  // of it.
  EXPECT_EQ(ListTexts(L"ChatOut", L"LST_PARTY"), std::vector<std::wstring>{all[1]});
  EXPECT_TRUE(ListTexts(L"SysChatOut", L"LST_ALL").empty());
  XUI::CXUI_Wnd* pkButton = manager->FindActive(L"ChatOut")->GetControl(L"BTN_CHATFILTER_PARTY");
  EXPECT_TRUE(pkButton->GetControl(L"FRM_NEW_CHATLOG")->VIsVisible());
}

TEST_F(ChatLogLinesTest, HeldLinesWaitForTheirKeyAndMakeNoNotice) {
  // A notice is asked for here, yet the hold key suppresses it, and the release below does not
  // make up for it.
  Log(11, L"held", true, 61);
  EXPECT_TRUE(ListTexts(L"ChatOut", L"LST_ALL").empty());
  EXPECT_EQ(manager->FindActive(L"WarnOut_0"), nullptr);
  EXPECT_EQ(chat.HeldLineCount(61), 1u);
  chat.ReleaseHeldLines(61);
  EXPECT_EQ(ListTexts(L"ChatOut", L"LST_ALL").size(), 1u);
  EXPECT_EQ(manager->FindActive(L"WarnOut_0"), nullptr);
  // The first release emptied the key, so a second one must not add the line again.
  chat.ReleaseHeldLines(61);
  EXPECT_EQ(ListTexts(L"ChatOut", L"LST_ALL").size(), 1u);
}

TEST_F(ChatLogLinesTest, WarningsStopOnceTheLogIsDisabled) {
  EXPECT_EQ(chat.AddWarnData(L"w", 0, 0), 0);
  EXPECT_EQ(ListTexts(L"ChatOut", L"LST_ALL").size(), 1u);
  ASSERT_NE(manager->FindActive(L"WarnOut_0"), nullptr);
  chat.SetLogEnabled(false);
  // The return value is 0 with the log enabled or disabled, so only the unchanged list size shows
  // that the warning was dropped.
  EXPECT_EQ(chat.AddWarnData(L"x", 0, 0), 0);
  EXPECT_EQ(ListTexts(L"ChatOut", L"LST_ALL").size(), 1u);
}

TEST_F(ChatLogLinesTest, EmptyBoxTextLogsNothing) {
  // Unlike AddLogMessageTT, which logs an empty line for a missing number, the message box path
  // logs nothing.
  chat.ShowMsgBoxLogTT(999);
  EXPECT_TRUE(ListTexts(L"ChatOut", L"LST_ALL").empty());
  chat.ShowMsgBoxLog(L"box");
  EXPECT_EQ(ListTexts(L"ChatOut", L"LST_ALL").size(), 1u);
}

// A numbered line whose number the table lacks logs an empty line; a
// number the table holds is logged and noticed.
TEST_F(ChatLogLinesTest, NumberedLineOfAMissingTextLogsAnEmptyLine) {
  SChatLog kMissing(11);
  chat.AddLogMessageTT(999, kMissing, false, 0, 1, 0);
  auto lines = ListTexts(L"ChatOut", L"LST_ALL");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], Label(11, 0xFFFFFFFF, L"M400161"));
  texts.SetText(998, L"known");
  SChatLog kKnown(11);
  chat.AddLogMessageTT(998, kKnown, true, 0, 1, 0);
  lines = ListTexts(L"ChatOut", L"LST_ALL");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], Label(11, 0xFFFFFFFF, L"M400161") + L"known");
  ASSERT_NE(manager->FindActive(L"WarnOut_0"), nullptr);
}

TEST_F(ChatLogLinesTest, NewerNoticesPushOlderOnesOneSlotOutward) {
  chat.AddNotice(L"first", 0, 1, 0);
  XUI::CXUI_Wnd* pkTop = manager->FindActive(L"WarnOut_0");
  ASSERT_NE(pkTop, nullptr);
  const int32_t height = pkTop->Height();
  // The top notice's bottom edge rests at 214. With a height of 20 it would start at 194, and the
  // next slot at 174.
  EXPECT_EQ(pkTop->Location().y, 214 - height);
  chat.AddNotice(L"second", 0, 1, 0);
  XUI::CXUI_Wnd* pkNext = manager->FindActive(L"WarnOut_1");
  ASSERT_NE(pkNext, nullptr);
  // The windows keep their slots and the texts move between them, so the pointer taken for "first"
  // now shows "second".
  EXPECT_EQ(pkTop->Text(), L"second");
  EXPECT_EQ(pkNext->Text(), L"first");
  EXPECT_EQ(pkNext->Location().y, 214 - height - pkNext->Height());
  // With the last argument 1, a text already on show is not put up again, so no third slot opens.
  chat.AddNotice(L"second", 0, 1, 1);
  EXPECT_EQ(manager->FindActive(L"WarnOut_2"), nullptr);
}

// A bottom notice stands at offset + height + 565 and closes once that is
// past 1695 times its height, whatever the screen's size.
TEST_F(ChatLogLinesTest, BottomNoticesCloseOncePastSixteenNinetyFiveHeights) {
  // On a screen 400 high, a notice at 565 or lower is already out of sight, so a limit tied to the
  // screen would close it.
  XUI::Globals().screenSize = {1024, 400};
  // A third argument of 0 makes a bottom notice, whose slots count from WarnOut_100 instead of
  // WarnOut_0.
  chat.AddNotice(L"low", 0, 0, 0);
  XUI::CXUI_Wnd* pkLow = manager->FindActive(L"WarnOut_100");
  ASSERT_NE(pkLow, nullptr);
  const int32_t h = pkLow->Height();
  ASSERT_GT(h, 0);
  EXPECT_EQ(pkLow->Location().y, h + 565);
  const SNoticeData kData;
  chat.ClearNotice();
  // Removes the closed form, so the next call is judged on a form of its own.
  manager->VDisplay();
  // y = 1695 h exactly: still shown.
  chat.ShowNoticeForm(100, L"low", kData, 0, 1694 * h - 565, false);
  ASSERT_NE(manager->FindActive(L"WarnOut_100"), nullptr);
  EXPECT_FALSE(manager->FindActive(L"WarnOut_100")->IsClosed());
  chat.ClearNotice();
  manager->VDisplay();
  // One pixel further: with h = 20, 33316 + 20 + 565 = 33901, just past 1695 * 20 = 33900.
  chat.ShowNoticeForm(100, L"low", kData, 0, 1694 * h - 564, false);
  ASSERT_NE(manager->FindActive(L"WarnOut_100"), nullptr);
  EXPECT_TRUE(manager->FindActive(L"WarnOut_100")->IsClosed());
}

TEST_F(ChatLogLinesTest, HidingKeepsYoungNoticesAndClosesOldOnes) {
  clock.SetTick(10000);
  chat.AddNotice(L"old", 0, 1, 0);
  clock.SetTick(11200);
  chat.AddNotice(L"young", 0, 1, 0);
  clock.SetTick(11500);
  chat.SetShowNotice(false);
  chat.HideNotices();
  // At tick 11500 "old" has been up 1500 ms and closes, while "young" at 300 ms stays on screen
  // and is also queued for later.
  EXPECT_EQ(chat.PendingNoticeCount(), 1u);
  EXPECT_TRUE(manager->FindActive(L"WarnOut_1")->IsClosed());
  EXPECT_FALSE(manager->FindActive(L"WarnOut_0")->IsClosed());
  // While notices are hidden a new one only joins the queue.
  chat.AddNotice(L"later", 0, 1, 0);
  EXPECT_EQ(chat.PendingNoticeCount(), 2u);
  chat.ClearNotice();
  EXPECT_EQ(chat.PendingNoticeCount(), 0u);
  EXPECT_TRUE(manager->FindActive(L"WarnOut_0")->IsClosed());
}

TEST_F(ChatLogLinesTest, ClosedOutputHoldsEveryLineUntilTheFrameFindsIt) {
  manager->Close(L"ChatOut");
  manager->Close(L"SysChatOut");
  manager->VDisplay();
  ASSERT_EQ(manager->FindActive(L"ChatOut"), nullptr);
  for (int i = 0; i < 40; ++i) Log(2, L"line" + std::to_wstring(i));
  EXPECT_EQ(chat.PendingLineCount(), 40u);
  Open(L"ChatOut");
  // SysChatOut is still closed here, and the flush empties the queue all the same.
  chat.FlushPendingLines();
  EXPECT_EQ(chat.PendingLineCount(), 0u);
  const auto lines = ListTexts(L"ChatOut", L"LST_ALL");
  // The list keeps 30 lines, so of line0 to line39 the first ten drop out and line10 leads.
  ASSERT_EQ(lines.size(), 30u);
  EXPECT_NE(lines.front().find(L"line10"), std::wstring::npos);
}

TEST_F(ChatLogLinesTest, ClosedOutputHoldsEveryLineWithoutALimit) {
  manager->Close(L"ChatOut");
  manager->VDisplay();
  for (int i = 0; i < 501; ++i) Log(2, L"line" + std::to_wstring(i));
  EXPECT_EQ(chat.PendingLineCount(), 501u);
  Open(L"ChatOut");
  chat.FlushPendingLines();
  EXPECT_EQ(chat.PendingLineCount(), 0u);
  EXPECT_NE(ListTexts(L"ChatOut", L"LST_ALL").back().find(L"line500"), std::wstring::npos);
}

TEST_F(ChatLogLinesTest, MissingSystemOutputHoldsOnlyTheNewestThirty) {
  manager->Close(L"SysChatOut");
  manager->VDisplay();
  for (int i = 0; i < 40; ++i) Log(2, L"line" + std::to_wstring(i));
  // ChatOut is open here, and the limit of 30 applies; with ChatOut closed, as in the tests above,
  // nothing is cut.
  EXPECT_EQ(chat.PendingLineCount(), 30u);
}

TEST_F(ChatLogLinesTest, RepeatedLineIsDroppedOnlyWithNoDuplicate) {
  SChatLog kLine(2);
  chat.AddLogMessage(kLine, L"same", false, 0, 1, 1, 0);
  chat.AddLogMessage(kLine, L"same", false, 0, 1, 1, 0);
  EXPECT_EQ(ListTexts(L"ChatOut", L"LST_ALL").size(), 1u);
  // The sixth argument decides: 1 drops a repeat of the line, 0 logs it again.
  chat.AddLogMessage(kLine, L"same", false, 0, 1, 0, 0);
  EXPECT_EQ(ListTexts(L"ChatOut", L"LST_ALL").size(), 2u);
}

TEST_F(ChatLogLinesTest, NamedLineLinksItsSender) {
  SChatLog kLine(2);
  kLine.name = L"bob";
  chat.RouteChatLine(kLine, false, false);
  chat.RouteChatLine(kLine, false, true);
  const auto lines = ListTexts(L"ChatOut", L"LST_ALL");
  ASSERT_EQ(lines.size(), 2u);
  // The expected line colour is 0 because the line is routed directly, without the mode's colour
  // that AddLogMessage gives. There is no message text, so the line ends after the separator.
  EXPECT_EQ(lines[0], Label(2, 0, L"M400108") + L"{O=U/}{EP=0/}bob{END=0/}{O=0/} : ");
  // With the third argument true, the name loses the O tags around it and the closing END tag.
  EXPECT_EQ(lines[1], Label(2, 0, L"M400108") + L"{EP=0/}bob : ");
}

// A line marked as alternate takes its mode's alternate colour in the log
// list; modes without one keep the mode's colour, unmarked lines their own.
TEST_F(ChatLogLinesTest, AlternateLinesTakeTheirModesAlternateColour) {
  struct Case {
    uint8_t mode;
    bool alternate;
    uint32_t color;
    const wchar_t* label;
  };
  // Modes 2 and 15 appear with and without the mark, so each pair differs in nothing but the flag.
  const Case cases[] = {{2, true, 0xFFFFFCA2, L"M400108"},  {2, false, 0xFFFFFFFF, L"M400108"},
                        {15, true, 0xFFFFFF00, L"M400161"}, {15, false, 0xFFFFFFFF, L"M400161"},
                        {3, true, 0xFF46F8FF, L"M400105"},  {7, true, 0xFFFD90FE, L"M400161"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.mode) << (c.alternate ? " alternate" : ""));
    SChatLog kLine(c.mode);
    kLine.alternate = c.alternate;
    chat.AddLogMessage(kLine, L"took 12", false, 0, 1, 0, 0);
    const auto lines = ListTexts(L"ChatOut", L"LST_ALL");
    ASSERT_FALSE(lines.empty());
    // The list grows from case to case, so only its last line belongs to the current one.
    EXPECT_EQ(lines.back(), Label(c.mode, c.color, c.label) + L"took 12");
  }
}

TEST_F(ChatTest, TimeTexts) {
  // Single-digit fields make missing zero padding show up.
  win32::SYSTEMTIME time{};
  time.wYear = 2024;
  time.wMonth = 3;
  time.wDay = 7;
  time.wHour = 9;
  time.wMinute = 5;
  time.wSecond = 3;
  time.wMilliseconds = 70;
  std::wstring out = L">";
  AppendTime(out, time, true);
  EXPECT_EQ(out, L">09:05:03 70\"");
  out.clear();
  AppendTime(out, time, false);
  AppendDate(out, time);
  // Both calls append without a separator, so time and date run together.
  EXPECT_EQ(out, L"09:05:032024-03-07");
  // The day stands twice to prove that each occurrence of a placeholder is replaced.
  texts.SetText(501, L"#DAY#.#MONTH#.#YEAR# #DAY#");
  texts.SetText(502, L"#HOUR#h#MIN#m#SEC#s#MS#");
  out.clear();
  AppendDateByTextNo(out, time, 501);
  AppendTimeByTextNo(out, time, 502);
  EXPECT_EQ(out, L"07.03.2024 0709h05m03s70");
}

}  // namespace
