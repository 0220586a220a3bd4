/*
 * Checks the chat rules that need no real window: colours and names per mode, filter bits, notice
 * colours, the station's effect on filtering, and where the output windows may move. The colour,
 * filter and notice tests call static functions directly, while the rest use ChatTest for its
 * texts, options and layout. Filters and notice colours are shared by the whole process, so the
 * tests that fill them clear them before and after.
 */
#include <gtest/gtest.h>

#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/features/chat/tests/ChatTestSupport.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "engine/system/NiMessageBox.h"

namespace {

using chattest::ChatTest;

// One row of expectations: the colour of the input line and the colour of the markup, which can
// differ for the same mode. Modes 6 and 7, for example, have the two exchanged.
struct ModeColorCase {
  uint8_t mode;
  bool alternate;
  uint32_t input;
  uint32_t markup;
};

TEST(ChatModeColorTest, InputAndMarkupColoursPerMode) {
  const ModeColorCase cases[] = {
      {6, false, 0xFFFD90FE, 0xFFFFFFFF}, {7, false, 0xFFFFFFFF, 0xFFFD90FE}, {2, false, 0xFFFFFFFF, 0xFFFFFFFF},
      {2, true, 0xFFFFFFFF, 0xFFFFFCA2},  {15, true, 0xFFFFFFFF, 0xFFFFFF00}, {3, true, 0xFF46F8FF, 0xFF46F8FF},
      {39, false, 0xFFFFF440, 0xFFFFF440}, {29, false, 0xFF000000, 0xFF000000}, {23, false, 0xFFFF0000, 0xFFFF0000},
  };
  for (const ModeColorCase& c : cases) {
    // Zero is none of the expected colours, so an entry the call leaves unwritten shows up as a
    // failure. Both entries must receive the same colour.
    uint32_t colors[2] = {0, 0};
    // The mode is cast for the message because a uint8_t would be streamed as a character.
    EXPECT_EQ(QdChatMgrClient::ChatInputColor(c.mode), c.input) << int(c.mode);
    EXPECT_EQ(QdChatMgrClient::GetChatModeColor(c.mode, c.alternate, colors), 0);
    EXPECT_EQ(colors[0], c.markup) << int(c.mode);
    EXPECT_EQ(colors[1], c.markup) << int(c.mode);
  }
}

std::vector<std::string>& ShownBoxes() {
  static std::vector<std::string> kBoxes;
  return kBoxes;
}

// Stands in for the message box and keeps each one as "caption: text", so the test can compare the
// whole sequence without a dialog blocking it.
int RecordChatBox(const char* text, const char* caption, unsigned int) {
  ShownBoxes().push_back(std::string(caption) + ": " + text);
  return 0;
}

// Modes out of the tables: white, failure, and a box on every call.
TEST(ChatModeColorTest, ModeOutOfRangeAnswersWhiteWithABoxEachTime) {
  ShownBoxes().clear();
  // The hook is global, so the former one is kept and put back before the test ends. The checks in
  // between are EXPECTs, which do not return early and so cannot skip the restoring.
  const NiMessageBoxFunction previous = NiGetMessageBoxHook();
  NiSetMessageBoxHook(&RecordChatBox);
  uint32_t colors[2] = {0, 0};
  EXPECT_EQ(QdChatMgrClient::ChatInputColor(40), 0xFFFFFFFFu);
  EXPECT_EQ(QdChatMgrClient::ChatInputColor(255), 0xFFFFFFFFu);
  // 0x80004005 is E_FAIL, cast because the function returns a signed number. The colours are still
  // written as white on failure.
  EXPECT_EQ(QdChatMgrClient::GetChatModeColor(255, false, colors), static_cast<int32_t>(0x80004005u));
  EXPECT_EQ(colors[0], 0xFFFFFFFFu);
  EXPECT_EQ(colors[1], 0xFFFFFFFFu);
  EXPECT_EQ(ShownBoxes(), (std::vector<std::string>{"QdChatMgrClient::ChatInputColor: color array range over",
                                                    "QdChatMgrClient::ChatInputColor: color array range over",
                                                    "QdChatMgrClient::GetChatModeColor: color array range over"}));
  ShownBoxes().clear();
  // Mode 39 is the last one inside the table and 40 the first outside it, so this call must add no
  // box to the list just emptied.
  EXPECT_EQ(QdChatMgrClient::ChatInputColor(39), 0xFFFFF440u);
  NiSetMessageBoxHook(previous);
  EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(ChatTest, ModeNamesComeFromTheTextTable) {
  const std::pair<uint8_t, int32_t> cases[] = {{2, 400108}, {4, 400904}, {10, 400107}, {5, 400104}, {12, 400161}};
  for (const auto& c : cases) {
    std::wstring text;
    QdChatMgrClient::GetChatModeText(c.first, text, false);
    EXPECT_EQ(text, L"M" + std::to_wstring(c.second));
  }
  std::wstring partner;
  // With the last argument true, mode 4 takes entry 400107, the one mode 10 uses, in place of
  // 400904.
  QdChatMgrClient::GetChatModeText(4, partner, true);
  EXPECT_EQ(partner, L"M400107");
}

TEST(ChatFilterTest, ModesShareBitsModuloThirtyTwoAndSixtyFiveIsRefused) {
  QdChatMgrUtil::ChatFilterClear();
  EngineLogCapture kLog(8);
  // The bit is the mode modulo 32: 35 sets bit 3, giving 8, and 64 sets bit 0, giving 9 in all.
  QdChatMgrUtil::ChatFilterAdd(1, 35, L"");
  EXPECT_EQ(QdChatMgrUtil::ChatFilters().at(1).bits, 1u << 3);
  QdChatMgrUtil::ChatFilterAdd(1, 64, L"LST_ALL");
  EXPECT_EQ(QdChatMgrUtil::ChatFilters().at(1).bits, (1u << 3) | 1u);
  EXPECT_EQ(QdChatMgrUtil::ChatFilters().at(1).listId, L"LST_ALL");
  // Wrapped, 65 would set bit 1. It is refused as a whole instead: bits and list name both stay,
  // and the log gets a message.
  QdChatMgrUtil::ChatFilterAdd(1, 65, L"OTHER");
  EXPECT_EQ(QdChatMgrUtil::ChatFilters().at(1).bits, (1u << 3) | 1u);
  EXPECT_EQ(QdChatMgrUtil::ChatFilters().at(1).listId, L"LST_ALL");
  EXPECT_TRUE(kLog.Saw("Out of range chat filter mode"));
  // Deleting from a filter that does not exist yet creates it with no bits, which is why at(7)
  // finds an entry.
  QdChatMgrUtil::ChatFilterDel(7, 3, L"");
  EXPECT_EQ(QdChatMgrUtil::ChatFilters().at(7).bits, 0u);
  // Mode 3 shares its bit with mode 35, so this removes what adding 35 set and leaves 1.
  QdChatMgrUtil::ChatFilterDel(1, 3, L"");
  EXPECT_EQ(QdChatMgrUtil::ChatFilters().at(1).bits, 1u);
  QdChatMgrUtil::ChatFilterClear();
}

TEST(ChatNoticeLevelTest, DuplicateKeepsTheFirstAndUnknownLevelsFallBackToZero) {
  QdChatMgrUtil::NoticeLevelColor_Clear();
  EXPECT_EQ(QdChatMgrUtil::FindNoticeLevelColor(0), nullptr);
  QdChatMgrUtil::NoticeLevelColor_Add(3, 0xFF000003, 0xFF000033, 1);
  // Level 7 has no entry and falls back to level 0, but until level 0 is added there is nothing to
  // fall back on and the answer is null.
  EXPECT_EQ(QdChatMgrUtil::FindNoticeLevelColor(7), nullptr);
  QdChatMgrUtil::NoticeLevelColor_Add(0, 0xFF000001, 0xFF000011, 0);
  QdChatMgrUtil::NoticeLevelColor_Add(0, 0xFFAAAAAA, 0xFFAAAAAA, 1);
  ASSERT_NE(QdChatMgrUtil::FindNoticeLevelColor(7), nullptr);
  EXPECT_EQ(QdChatMgrUtil::FindNoticeLevelColor(7)->firstColor, 0xFF000001u);
  EXPECT_EQ(QdChatMgrUtil::FindNoticeLevelColor(3)->secondColor, 0xFF000033u);
  QdChatMgrUtil::NoticeLevelColor_Clear();
}

TEST_F(ChatTest, StationDecidesBetweenFilterBitsAndOptions) {
  QdChatMgrClient kChat;
  kChat.SetChatStation(1);
  // Setting the same station again still records it as the previous one, so both are now 1.
  kChat.SetChatStation(1);
  EXPECT_EQ(kChat.GetPreviousChatStation(), 1);
  const SChatLog kParty(3);
  const SChatLog kPrivate(7);
  const SChatFilter kPartyBits{1u << 3, L"LST_PARTY"};
  const SChatFilter kNoBits{0, L"LST_ALL"};
  kChat.SetChatStation(0);
  EXPECT_TRUE(kChat.IsShowInFilter(kParty, kPartyBits));
  EXPECT_FALSE(kChat.IsShowInFilter(kParty, kNoBits));
  // At station 2 the filter's bits no longer count: the party line is hidden although its bit is
  // set, since an option not yet set reads as 0 in FakeOptions.
  kChat.SetChatStation(2);
  EXPECT_FALSE(kChat.IsShowInFilter(kParty, kPartyBits));
  services.options.values["CHATMODE_PARTY/FILTER_PARTY"] = 2;
  EXPECT_TRUE(kChat.IsShowInFilter(kParty, kNoBits));
  // Mode 7 shows here without bits or an option of its own, whereas mode 11 stays hidden until its
  // option is 2.
  EXPECT_TRUE(kChat.IsShowInFilter(kPrivate, kNoBits));
  EXPECT_FALSE(kChat.IsShowInFilter(SChatLog(11), kNoBits));
  services.options.values["SYSTEMOUT_OPTION/SYSTEMOUT_WINDOW"] = 2;
  EXPECT_TRUE(kChat.IsShowInFilter(SChatLog(11), kNoBits));
}

TEST_F(ChatTest, SystemOutputSnapsAboveTheChatOutputWithinFiftyPoints) {
  QdChatMgrClient kChat;
  XUI::CXUI_Wnd* pkSys = Open(L"SysChatOut");
  ASSERT_NE(Open(L"ChatOut"), nullptr);
  ASSERT_NE(pkSys, nullptr);
  // 60 points to the side: too far.
  pkSys->VSetLocation(100, 100, true);
  kChat.CheckSnapPos();
  EXPECT_FALSE(kChat.IsSysChatOutSnap());
  EXPECT_EQ(pkSys->Location().x, 100);
  // Now 30 points to the side of ChatOut at x 40, and its bottom edge at 200 is 40 above ChatOut's
  // top at 240. It takes x 40 and y 135, so that with its height of 100 it ends 5 points above
  // ChatOut.
  pkSys->VSetLocation(10, 100, true);
  kChat.CheckSnapPos();
  EXPECT_TRUE(kChat.IsSysChatOutSnap());
  EXPECT_EQ(pkSys->Location().x, 40);
  EXPECT_EQ(pkSys->Location().y, 135);
}

TEST_F(ChatTest, SavedPositionsMoveOnlyWhenWholeAndOnlyInTheField) {
  QdChatMgrClient kChat;
  XUI::CXUI_Wnd* pkChatOut = Open(L"ChatOut");
  ASSERT_NE(pkChatOut, nullptr);
  // One negative coordinate spoils the pair: the valid 200 is not applied either and y stays 240.
  kChat.SetChatOutPos(-1, 200);
  kChat.RestoreChatOutPos(pkChatOut);
  EXPECT_EQ(pkChatOut->Location().y, 240);
  EXPECT_TRUE(pkChatOut->CanDrag());
  kChat.SetChatOutPos(70, 80);
  // At station 2 the saved position is kept but not applied, and dragging is switched off. Back at
  // station 0 the same saved pair takes effect.
  kChat.SetChatStation(2);
  kChat.RestoreChatOutPos(pkChatOut);
  EXPECT_EQ(pkChatOut->Location().x, 40);
  EXPECT_FALSE(pkChatOut->CanDrag());
  kChat.SetChatStation(0);
  kChat.RestoreChatOutPos(pkChatOut);
  EXPECT_EQ(pkChatOut->Location().x, 70);
  EXPECT_EQ(pkChatOut->Location().y, 80);
}

}  // namespace
