/*
 * Drives the client's chat manager with its outer edges replaced, and checks what it sends and
 * what it tells the player. The network sender is swapped for one that copies packet bytes into a
 * shared list, the pilot registry for one that knows a single local player, and the time source
 * for a settable clock. A test calls the manager, then compares the captured bytes with a
 * written-out packet, or reads the last line of the chat window. Sender, flags, registry, clock
 * and seams are process-wide, so the fixture installs them before a test and undoes them after it.
 */
#include <gtest/gtest.h>

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/chat/ChatSeams.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/features/chat/lwChatMgrClient.h"
#include "client/features/chat/tests/ChatTestSupport.h"
#include "client/net/records/SItemLinkList.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/player/QdPlayer.h"
#include "rules/skills/CEffect.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/units/tests/EffectDefRows.h"
#include "base/memory/TSingleton.h"
#include "base/text/SYSTEMTIME.h"
#include "base/text/TimeStamp.h"
#include "testing/Fixture.h"
#include "xui/text/CXUI_Font.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"

namespace {

const Kt::GUID& MyGuid() {
  // The sixteen bytes are equal, so a comparison with this GUID does not depend on the byte order
  // of its fields. The same holds for the all-11 GUID used for "bob" below.
  static const Kt::GUID kGuid(std::wstring(L"AAAAAAAA-AAAA-AAAA-AAAA-AAAAAAAAAAAA"));
  return kGuid;
}

// The local player as the registry knows it: its GUID and name "me".
class MePilot : public IActionPilot {
 public:
  CUnit* GetUnit() const override { return unit; }
  Kt::GUID GetGuid() const override { return MyGuid(); }
  std::wstring GetName() const override { return L"me"; }
  IActionActor* GetActor() const override { return nullptr; }
  int32_t GetAbil(uint16_t) const override { return 0; }
  void SetAbil(uint16_t, int32_t) override {}
  int32_t GetBaseClassID(int32_t) const override { return 0; }
  bool IsCorrectClass(int32_t, bool) const override { return false; }
  bool IsHaveComboAction(int32_t) const override { return false; }
  uint32_t GetLastHPStamp() const override { return 0; }
  void SetLastHPStamp(uint32_t) override {}

  // Not owned. It stays null until a test points it at the fixture's player, and that null is what
  // the "no player unit" checks rely on.
  CUnit* unit = nullptr;
};

// Reaches the player through GetPlayerPilot alone: FindPilot returns null even for the player's
// own GUID. Code under test that looked the player up by GUID would find nobody here.
class MeRegistry : public IPilotRegistry {
 public:
  IActionPilot* FindPilot(const Kt::GUID&) const override { return nullptr; }
  IActionActor* FindActor(const Kt::GUID&) const override { return nullptr; }
  // The method is const but hands out a mutable interface, hence the cast. The pilot lives inside
  // the registry, so the pointer is good only as long as the registry.
  IActionPilot* GetPlayerPilot() const override { return const_cast<MePilot*>(&me); }
  bool GetPlayerPilotGuid(Kt::GUID& guid) const override {
    guid = MyGuid();
    return true;
  }
  bool IsMyPlayer(const Kt::GUID& guid) const override { return guid == MyGuid(); }
  bool IsMySummon(const CUnit*) const override { return false; }
  bool FindUnitsInRange(uint32_t, const NiPoint3&, float, UNIT_PTR_ARRAY&) const override { return false; }
  bool Broadcast(IActionPilot*, QdAction*, bool) override { return false; }
  void UpdateDirectionSlot(uint32_t, bool) override {}
  uint8_t GetSlotDirection() const override { return 0; }
  bool IsHideBalloon() const override { return false; }
  void RemoveReservePilotUnit(const Kt::GUID&, const char*, uint32_t) override {}

  MePilot me;
};

// A function static, because the capture callback is a free function with no access to the
// fixture. It outlives each test, so SetUp has to empty it.
std::vector<vtest::Bytes>& SentChat() {
  static std::vector<vtest::Bytes> kSent;
  return kSent;
}

// Stores a copy of the bytes and reports success, so the manager carries on as if the line had
// gone out. The session key is ignored.
bool CaptureChatPacket(const Tesk::SESSION_KEY&, const Kt::Stream& kPacket) {
  SentChat().emplace_back(kPacket.Data().begin(), kPacket.Data().end());
  return true;
}

// Well after the start: no flood block left over from the start.
float g_fSendNow = 100.0f;
float SendTestNow() { return g_fSendNow; }

// Holds one manager and one player per test, since gtest builds a new fixture object for each
// test. Only the process-wide hooks need undoing by hand.
class ChatSendTest : public chattest::ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    // Set again for each test, because the trade line test moves the clock to 129 and 131.
    g_fSendNow = 100.0f;
    QdChatMgrClient::SetTimeSource(&SendTestNow);
    SentChat().clear();
    QdClientNetwork::SetSender(&CaptureChatPacket);
    savedFlags = g_kNetwork.GetFlags();
    // The state in which requests go out. The unblock test replaces it with FLAG_CHANNEL_CHANGE to
    // get a request that does not leave.
    g_kNetwork.SetFlags(QdClientNetwork::FLAG_SWITCH);
    IPilotRegistry::SetCurrent(&registry);
    // Routes modes 0 to 31 to the list that LastLineHas reads. Mode 39, used by some tests, is
    // outside this range.
    for (uint8_t mode = 0; mode < 32; ++mode) QdChatMgrUtil::ChatFilterAdd(1, mode, L"LST_ALL");
    Open(L"ChatOut");
    Open(L"SysChatOut");
    // Each message text is "T" plus its own number, so a test can tell from the chat line which
    // message was chosen.
    for (int32_t number : {799340, 799394, 22002}) texts.SetText(number, L"T" + std::to_wstring(number));
  }
  void TearDown() override {
    QdChatMgrClient::SetTimeSource(nullptr);
    // The registry is a member of the fixture and dies with it, so the global pointer must be
    // cleared before then.
    IPilotRegistry::SetCurrent(nullptr);
    g_kNetwork.SetFlags(savedFlags);
    QdClientNetwork::SetSender(nullptr);
    // Drops the functions that tests installed. One of them captures a local variable by reference
    // and must not be called once its test has returned.
    ChatSeams::Get() = ChatSeams();
    ChatTest::TearDown();
  }
  // Looks for a substring of the newest line only, so it must be called before another line is
  // written. An empty list gives false, and the empty check comes first because back() needs an
  // element.
  bool LastLineHas(const wchar_t* text) {
    const auto lines = ListTexts(L"ChatOut", L"LST_ALL");
    return !lines.empty() && lines.back().find(text) != std::wstring::npos;
  }

  QdChatMgrClient chat;
  MeRegistry registry;
  QdPlayer player;
  SItemLinkList noLinks;
  uint8_t savedFlags = 0;
};

TEST_F(ChatSendTest, NormalLineIsModeTextColourAndLinks) {
  EXPECT_TRUE(chat.SendChat_Message(2, L"hi", noLinks, L""));
  ASSERT_EQ(SentChat().size(), 1u);
  // Layout: two bytes of packet type, the mode (02), the character count (2) as four little-endian
  // bytes, "hi" in UTF-16, the colour FF FF FF FF, then a link group count of zero.
  EXPECT_EQ(SentChat()[0], vtest::HexBytes("53 C3 02 02 00 00 00 68 00 69 00 FF FF FF FF 00 00 00 00"));
}

TEST_F(ChatSendTest, InSingleModeALineOnlyJoinsTheLog) {
  ActionSeams& kSeams = ActionSeams::Get();
  const auto kSaved = kSeams.singleMode;
  kSeams.singleMode = [] { return true; };
  const bool bSent = chat.SendChat_Message(2, L"solo", noLinks, L"");
  // Put back straight after the call, ahead of the checks: TearDown resets ChatSeams but not
  // ActionSeams, so a leftover would put later tests in single mode.
  kSeams.singleMode = kSaved;
  EXPECT_TRUE(bSent);
  EXPECT_TRUE(SentChat().empty());
  EXPECT_TRUE(LastLineHas(L"solo"));
}

// The name decides the form of the packet. "bob" was registered with a GUID, so the mode byte
// becomes 0A and sixteen GUID bytes end the packet. "ann" is unknown, so the mode stays 04 and the
// tail is a length of 3 and the name. "me" is the player: the call still returns true, but nothing
// is sent and message 799340 is shown.
TEST_F(ChatSendTest, WhisperGoesByGuidToAKnownNameAndByNameOtherwise) {
  const Kt::GUID bob(std::wstring(L"11111111-1111-1111-1111-111111111111"));
  chat.AddUserInfo(2, L"bob", bob);
  chat.AddUserInfo(2, L"me", MyGuid());
  EXPECT_TRUE(chat.SendChat_Message(4, L"hi", noLinks, L"bob"));
  EXPECT_TRUE(chat.SendChat_Message(4, L"hi", noLinks, L"ann"));
  EXPECT_TRUE(chat.SendChat_Message(4, L"hi", noLinks, L"me"));
  ASSERT_EQ(SentChat().size(), 2u);
  EXPECT_EQ(SentChat()[0], vtest::HexBytes("53 C3 0A 02 00 00 00 68 00 69 00 FF FF FF FF 00 00 00 00 "
                                           "11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11"));
  EXPECT_EQ(SentChat()[1], vtest::HexBytes("53 C3 04 02 00 00 00 68 00 69 00 FF FF FF FF 00 00 00 00 "
                                           "03 00 00 00 61 00 6E 00 6E 00"));
  EXPECT_TRUE(LastLineHas(L"T799340"));
}

// Each refusal is also a notice: typed markup at level 11, the others at
// level 0.
TEST_F(ChatSendTest, RefusalsAreNoticedAtTheirLevels) {
  QdChatMgrUtil::NoticeLevelColor_Add(0, 0xFF000001, 0xFF000002, 0);
  // No case expects level 1. Its distinct colours make a notice raised at that level fail the
  // colour check.
  QdChatMgrUtil::NoticeLevelColor_Add(1, 0xFF000011, 0xFF000012, 0);
  QdChatMgrUtil::NoticeLevelColor_Add(11, 0xFF0000B1, 0xFF0000B2, 0);
  for (int32_t number : {700021, 700092}) texts.SetText(number, L"T" + std::to_wstring(number));
  const Kt::GUID me = MyGuid();
  chat.AddUserInfo(2, L"me", me);
  const struct {
    uint8_t mode;
    const wchar_t* text;
    const wchar_t* target;
    const wchar_t* told;
    uint32_t color;
  } cases[] = {
      {2, L"{C=0xff0000ff/}x", L"", L"T799394", 0xFF0000B1},
      {3, L"hi", L"", L"T22002", 0xFF000001},
      {4, L"hi", L"", L"T700021", 0xFF000001},
      {4, L"hi", L"me", L"T799340", 0xFF000001},
      {6, L"hi", L"", L"T700092", 0xFF000001},
  };
  for (const auto& c : cases) {
    // Each case must read its own notice from WarnOut_0, so what the previous case left is cleared
    // first.
    chat.ClearNotice();
    // The result is not checked here because refusals differ in it: typed markup returns false,
    // while a party line outside a party returns true.
    chat.SendChat_Message(c.mode, c.text, noLinks, c.target);
    XUI::CXUI_Wnd* pkNotice = manager->FindActive(L"WarnOut_0");
    ASSERT_NE(pkNotice, nullptr) << c.told;
    EXPECT_EQ(pkNotice->Text(), c.told);
    EXPECT_EQ(pkNotice->FontColor(), c.color) << c.told;
  }
  EXPECT_TRUE(SentChat().empty());
}

TEST_F(ChatSendTest, RefusedLinesAreToldAndNotSent) {
  EXPECT_FALSE(chat.SendChat_Message(2, L"{C=0xff0000ff/}x", noLinks, L""));
  EXPECT_TRUE(LastLineHas(L"T799394"));
  EXPECT_TRUE(chat.SendChat_Message(3, L"hi", noLinks, L""));
  EXPECT_TRUE(LastLineHas(L"T22002"));
  // Mode 7 is refused on this path; lines with that mode byte go out through SendPersonalChat.
  EXPECT_FALSE(chat.SendChat_Message(7, L"hi", noLinks, L""));
  EXPECT_TRUE(SentChat().empty());
  // An item link may carry markup.
  SItemLinkList item;
  item.kGroups.push_back({SItemLink{L"IT", L"", {0x01}}});
  EXPECT_TRUE(chat.SendChat_Message(2, L"{C=0xff0000ff/}x", item, L""));
  ASSERT_EQ(SentChat().size(), 1u);
  const vtest::Bytes& sent = SentChat()[0];
  // The last 25 bytes are the links: one group, one link in it, the string "IT" with length 2, an
  // empty string as length 0, then a data length of 1 and the byte 01. That is 4+4+8+4+4+1.
  EXPECT_EQ(vtest::Bytes(sent.end() - 25, sent.end()),
            vtest::HexBytes("01 00 00 00 01 00 00 00 02 00 00 00 49 00 54 00 00 00 00 00 01 00 00 00 01"));
}

// The manager remembers the mode the indicator was switched on in. It goes on in mode 2, the mode
// changes to 39, and the off packet still carries 02. A second off has nothing to end and returns
// false. Mode 39 sends no indicator, and mode 3 does so only once the player is in a party.
TEST_F(ChatSendTest, TypingIndicatorGoesOffForTheModeItWentOnIn) {
  EXPECT_TRUE(chat.SendChat_InputNow(true));
  chat.SetChatMode(39);
  EXPECT_TRUE(chat.SendChat_InputNow(false));
  EXPECT_FALSE(chat.SendChat_InputNow(false));
  ASSERT_EQ(SentChat().size(), 2u);
  EXPECT_EQ(SentChat()[0], vtest::HexBytes("51 C3 02 01"));
  EXPECT_EQ(SentChat()[1], vtest::HexBytes("51 C3 02 00"));
  EXPECT_FALSE(chat.SendChat_InputNow(true));
  chat.SetChatMode(3);
  EXPECT_FALSE(chat.SendChat_InputNow(true));
  ChatSeams::Get().isInParty = [] { return true; };
  EXPECT_TRUE(chat.SendChat_InputNow(true));
  EXPECT_EQ(SentChat().back(), vtest::HexBytes("51 C3 03 01"));
}

TEST_F(ChatSendTest, BlockRequestsAndTheirRefusals) {
  for (int32_t number : {404025, 404026, 404027, 404028}) {
    // #Name# is replaced by the name concerned, so 404028 for "Ab" reads "T404028 Ab".
    texts.SetText(number, L"T" + std::to_wstring(number) + L" #Name#");
  }
  bool bInParty = false;
  ChatSeams::Get().isInParty = [&bInParty] { return bInParty; };
  ChatSeams::Get().isPartyMemberName = [](const std::wstring& kName) { return kName == L"Ab"; };
  chat.Regist_ChatBlockUser(L"Ab");
  ASSERT_EQ(SentChat().size(), 1u);
  EXPECT_EQ(SentChat()[0], vtest::HexBytes("61 54 02 00 00 00 41 00 62 00 03"));
  // Asking for a block does not add the name locally; here the list is filled through
  // AddBlockUser.
  EXPECT_FALSE(chat.IsInBlockList(L"Ab"));
  bInParty = true;
  chat.Regist_ChatBlockUser(L"Ab");
  EXPECT_TRUE(LastLineHas(L"T404028 Ab"));
  EXPECT_EQ(SentChat().size(), 1u) << "a party member is not blocked";
  bInParty = false;
  chat.Regist_ChatBlockUser(L"me");
  EXPECT_TRUE(LastLineHas(L"T404027 me"));
  chat.AddBlockUser(L"Ab", 1);
  chat.Regist_ChatBlockUser(L"Ab");
  EXPECT_TRUE(LastLineHas(L"T404025 Ab"));
  // "Ab" is already listed, so 19 more names make 20. The next request is then refused with
  // message 404026 and no packet is sent.
  for (int i = 0; i < 19; ++i) chat.AddBlockUser(L"n" + std::to_wstring(i), 1);
  chat.Regist_ChatBlockUser(L"late");
  EXPECT_TRUE(LastLineHas(L"T404026"));
  EXPECT_EQ(SentChat().size(), 1u);
  chat.UnRegist_ChatBlockUser(L"Ab");
  ASSERT_EQ(SentChat().size(), 2u);
  EXPECT_EQ(SentChat()[1], vtest::HexBytes("62 54 02 00 00 00 41 00 62 00"));
  // Unblocking differs from blocking: the name leaves the local list at once, with no answer
  // awaited.
  EXPECT_FALSE(chat.IsInBlockList(L"Ab"));
}

TEST_F(ChatSendTest, UnblockRemovesTheNameEvenWhenTheRequestCannotGoOut) {
  chat.AddBlockUser(L"Ab", 1);
  g_kNetwork.SetFlags(QdClientNetwork::FLAG_CHANNEL_CHANGE);
  chat.UnRegist_ChatBlockUser(L"Ab");
  EXPECT_FALSE(chat.IsInBlockList(L"Ab"));
  EXPECT_TRUE(SentChat().empty());
}

TEST_F(ChatSendTest, BlockListWindowShowsNamesInOrderWithTheirFlags) {
  ASSERT_TRUE(Load(R"(<XUI>
    <FORM ID="BLOCK_ROW" W="200" H="12"><FORM ID="FRM_BLOCK_NAME" W="100" H="12"/>
      <CHECK_BUTTON ID="CHK_BLOCK_NORMAL" W="10" H="10"/><CHECK_BUTTON ID="CHK_BLOCK_WORLD" W="10" H="10"/></FORM>
    <FORM ID="FRM_BLOCK" W="200" H="200"><LIST ID="LST_BLOCK_LIST" W="200" H="150" ELEMENT_ID="BLOCK_ROW"/></FORM>
  </XUI>)"));
  // Added in reverse order on purpose: "amy" must still come first, which shows that the window
  // orders by name and not by time of entry. Her flag 1 ticks the normal box and leaves the world
  // box clear.
  chat.AddBlockUser(L"zed", 2);
  chat.AddBlockUser(L"amy", 1);
  XUI::CXUI_Wnd* pkFrame = Open(L"FRM_BLOCK");
  ASSERT_NE(pkFrame, nullptr);
  chat.UpdateChatBlockList(pkFrame);
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkFrame->GetControl(L"LST_BLOCK_LIST"));
  ASSERT_NE(pkList, nullptr);
  ASSERT_EQ(pkList->VGetItemCount(), 2);
  XUI::CXUI_Wnd* pkFirst = pkList->FirstItem()->pWnd;
  EXPECT_EQ(pkFirst->GetControl(L"FRM_BLOCK_NAME")->Text(), L"amy");
  EXPECT_TRUE(dynamic_cast<XUI::CXUI_CheckButton*>(pkFirst->GetControl(L"CHK_BLOCK_NORMAL"))->GetCheckState());
  EXPECT_FALSE(dynamic_cast<XUI::CXUI_CheckButton*>(pkFirst->GetControl(L"CHK_BLOCK_WORLD"))->GetCheckState());
  std::wstring kName;
  // The row also carries the name as custom data, apart from the text in its name field.
  pkFirst->GetCustomDataAsStr(kName);
  EXPECT_EQ(kName, L"amy");
}

// Typed lines: the chat bar sends in its mode, the native window in the
// line's command mode; both need the player's unit, which carries a block.
TEST_F(ChatSendTest, TypedLinesGoOutInTheirModes) {
  chat.AddChatCommand(L"W", 4, 3);
  chat.AddChatCommand(L"P", 3, 0);
  // True does not mean sent: without a unit, and for an empty line further down, the call returns
  // true and no packet appears.
  EXPECT_TRUE(chat.SendChatW(L"hi", true));
  EXPECT_TRUE(SentChat().empty()) << "no player unit: nothing goes";
  registry.me.unit = &player;
  EXPECT_TRUE(chat.SendChatW(L"", true));
  EXPECT_TRUE(chat.SendChatW(L"hi", true));
  ASSERT_EQ(SentChat().size(), 1u);
  EXPECT_EQ(SentChat()[0], vtest::HexBytes("53 C3 02 02 00 00 00 68 00 69 00 FF FF FF FF 00 00 00 00"));
  // Created once per run, because the font manager is a singleton that outlives the test. If
  // registration returns null the new font is deleted here, and GetFont then fetches whatever is
  // held under that name.
  static XUI::CXUI_Font* const pkFont = [] {
    auto* pkNew = new XUI::CXUI_Font(L"Font_Chat");
    if (XUI::CXUI_FontManager::Instance().RegisterFont(L"Font_Chat", pkNew) == nullptr) delete pkNew;
    return XUI::CXUI_FontManager::Instance().GetFont(L"Font_Chat");
  }();
  ASSERT_NE(pkFont, nullptr);
  // The command was added as "W" and is typed as "/w", so case does not matter. "bob" has no known
  // GUID in this test, so the packet names him by text in mode 04.
  EXPECT_TRUE(chat.SendFromChatWindow(L"/w bob hi"));
  ASSERT_EQ(SentChat().size(), 2u);
  const uint32_t whisper = QdChatMgrClient::ChatInputColor(4);
  vtest::Bytes expected = vtest::HexBytes("53 C3 04 02 00 00 00 68 00 69 00");
  // The colour is the input colour of mode 4, not FF FF FF FF as in the chat bar's line above, so
  // it is appended at run time.
  vtest::PutU32(expected, whisper);
  const vtest::Bytes tail = vtest::HexBytes("00 00 00 00 03 00 00 00 62 00 6F 00 62 00");
  expected.insert(expected.end(), tail.begin(), tail.end());
  EXPECT_EQ(SentChat()[1], expected);
  EXPECT_EQ(chat.GetChatMode(), 2u) << "the native window leaves the chat bar's mode";
  texts.SetText(700020, L"T700020");
  EXPECT_FALSE(chat.SendFromChatWindow(L"/p"));
  EXPECT_TRUE(LastLineHas(L"T700020"));
  EXPECT_EQ(SentChat().size(), 2u);
}

// An empty partner is refused. Otherwise a byte after the link count tells the two forms apart: 00
// is followed by the sixteen GUID bytes of the known "bob", 01 by the length and text of the
// unknown "Al". The colour argument is filled in by the call and is used to build both expected
// packets.
TEST_F(ChatSendTest, PersonalLineNamesItsPartnerByGuidOrName) {
  registry.me.unit = &player;
  const Kt::GUID bob(std::wstring(L"11111111-1111-1111-1111-111111111111"));
  chat.AddUserInfo(2, L"bob", bob);
  uint32_t colour = 0;
  EXPECT_FALSE(chat.SendPersonalChat(L"hi", colour, L""));
  EXPECT_TRUE(chat.SendPersonalChat(L"hi", colour, L"bob"));
  EXPECT_TRUE(chat.SendPersonalChat(L"yo", colour, L"Al"));
  EXPECT_EQ(colour, QdChatMgrClient::ChatInputColor(7));
  ASSERT_EQ(SentChat().size(), 2u);
  vtest::Bytes first = vtest::HexBytes("53 C3 07 02 00 00 00 68 00 69 00");
  vtest::PutU32(first, colour);
  const vtest::Bytes firstTail =
      vtest::HexBytes("00 00 00 00 00 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 01");
  first.insert(first.end(), firstTail.begin(), firstTail.end());
  EXPECT_EQ(SentChat()[0], first);
  vtest::Bytes second = vtest::HexBytes("53 C3 07 02 00 00 00 79 00 6F 00");
  vtest::PutU32(second, colour);
  const vtest::Bytes secondTail = vtest::HexBytes("00 00 00 00 01 02 00 00 00 41 00 6C 00 01");
  second.insert(second.end(), secondTail.begin(), secondTail.end());
  EXPECT_EQ(SentChat()[1], second);
}

// The first colour is set in mode 2 and the next two in mode 3, where the later one wins.
// Switching with "/s" and "/p" brings back 112233 and 778899, so a mode change must not overwrite
// the stored colours.
TEST_F(ChatSendTest, FontColourIsKeptPerMode) {
  chat.SetFontColor(0xFF112233u);
  chat.SetChatMode(3);
  chat.SetFontColor(0xFF445566u);
  chat.SetFontColor(0xFF778899u);
  EXPECT_EQ(chat.GetFontColor(), 0xFF778899u);
  chat.AddChatCommand(L"S", 2, 0);
  chat.AddChatCommand(L"P", 3, 0);
  Open(L"ChatOut");
  std::wstring kLine = L"/s";
  ASSERT_TRUE(chat.CheckChatCommand(kLine));
  EXPECT_EQ(chat.GetFontColor(), 0xFF112233u);
  kLine = L"/p";
  ASSERT_TRUE(chat.CheckChatCommand(kLine));
  EXPECT_EQ(chat.GetFontColor(), 0xFF778899u);
}

TEST_F(ChatSendTest, StyledLineEndsAWhisperAndSpacesTradeLines) {
  registry.me.unit = &player;
  chat.AddChatCommand(L"W", 4, 3);
  std::wstring kLine = L"/w bob";
  ASSERT_TRUE(chat.CheckChatCommand(kLine));
  ASSERT_EQ(chat.GetChatMode(), 4u);
  // An empty line sends nothing but ends the whisper: the mode returns to 2 and the target is
  // cleared. The empty line after it switches consecutive chat off in the same way.
  EXPECT_TRUE(chat.SendChatStyleString(L"", noLinks, true));
  EXPECT_EQ(chat.GetChatMode(), 2u);
  EXPECT_EQ(chat.WhisperTarget(), L"");
  chat.SetConsecutiveChat(true);
  EXPECT_TRUE(chat.SendChatStyleString(L"", noLinks, true));
  EXPECT_FALSE(chat.IsConsecutiveChat());
  texts.SetText(799393, L"T799393");
  chat.SetChatMode(39);
  EXPECT_TRUE(chat.SendChatStyleString(L"sell", noLinks, false));
  // The first trade line went out at 100. At 129, 29 seconds later, the next is held back with a
  // message, yet the call returns true. At 131, 31 seconds after the first, it goes out, so the
  // refused try did not restart the wait.
  g_fSendNow = 129.0f;
  EXPECT_TRUE(chat.SendChatStyleString(L"sell", noLinks, false));
  EXPECT_TRUE(LastLineHas(L"T799393"));
  g_fSendNow = 131.0f;
  EXPECT_TRUE(chat.SendChatStyleString(L"sell", noLinks, false));
  ASSERT_EQ(SentChat().size(), 2u);
  EXPECT_EQ(SentChat()[1][2], 39);
}

TEST_F(ChatSendTest, WhisperPartnersByTabAndInThePickWindow) {
  ASSERT_TRUE(Load(R"(<XUI>
    <FORM ID="ChatBar" X="10" Y="500" W="400" H="30"><FORM ID="BTN_WHISPER" X="50" Y="5" W="20" H="20"/></FORM>
    <FORM ID="FRM_WHISPER_NAME" W="80" H="14"/>
    <FORM ID="FRM_WHISPER" W="80" H="10"><LIST ID="LST_SELECT_TYPE" W="80" H="10" ELEMENT_ID="FRM_WHISPER_NAME"/></FORM>
  </XUI>)"));
  XUI::CXUI_Wnd* pkPick = Open(L"FRM_WHISPER");
  Open(L"ChatBar");
  ASSERT_NE(pkPick, nullptr);
  EXPECT_EQ(chat.SetWhisperByTab(), L"");
  for (const wchar_t* pcName : {L"a", L"b", L"c"}) chat.AddWhisperList(pcName, false);
  chat.AddChatCommand(L"W", 4, 3);
  // Each pair is the typed line and the name Tab should give. With no target it is the first name,
  // after "b" comes "c", and after the last name it wraps to "a". A target that is not in the list
  // gives an empty name.
  const std::pair<std::wstring, std::wstring> cases[] = {{L"", L"a"}, {L"/w b", L"c"}, {L"/w c", L"a"}, {L"/w zz", L""}};
  for (const auto& c : cases) {
    std::wstring kLine = c.first;
    if (!kLine.empty()) ASSERT_TRUE(chat.CheckChatCommand(kLine));
    EXPECT_EQ(chat.SetWhisperByTab(), c.second) << std::string(c.first.begin(), c.first.end());
  }
  // False means the window has names to show; true, as for the empty manager below, means there
  // were none and the window was hidden.
  EXPECT_FALSE(chat.SetWhisperDlg(pkPick));
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkPick->GetControl(L"LST_SELECT_TYPE"));
  ASSERT_NE(pkList, nullptr);
  ASSERT_EQ(pkList->VGetItemCount(), 3);
  EXPECT_EQ(pkList->FirstItem()->pWnd->Text(), L"a");
  // Three rows of 14 make 42, for the list and its window alike. The window lines up with the
  // whisper button, x = 10 + 50 = 60, and ends at the button's top edge, y = 500 + 5 - 42 = 463.
  EXPECT_EQ(pkPick->VGetSize().y, 42);
  EXPECT_EQ(pkList->VGetSize().y, 42);
  EXPECT_EQ(pkPick->Location().x, 60);
  EXPECT_EQ(pkPick->Location().y, 505 - 42);
  QdChatMgrClient kEmpty;
  EXPECT_TRUE(kEmpty.SetWhisperDlg(pkPick));
  EXPECT_FALSE(pkPick->VIsVisible());
}

TEST_F(ChatSendTest, ConnectNoticesShowOneAtATime) {
  ASSERT_TRUE(Load(R"(<XUI>
    <FORM ID="FRM_NFY_CONN" W="200" H="40"><FORM ID="IMG_GUILD_MARK" W="10" H="10"/>
      <FORM ID="IMG_CLASS" W="10" H="10"/><FORM ID="IMG_COUPLE" W="10" H="10"/><FORM ID="FRM_ID_RECT" W="50" H="12"/></FORM>
  </XUI>)"));
  texts.SetText(400104, L"Friend");
  texts.SetText(799333, L" is on");
  const Kt::GUID bob(std::wstring(L"11111111-1111-1111-1111-111111111111"));
  chat.AddNotifyConnect(1, L"bob", 0, 0, bob);
  // The same notice again is dropped, so three calls leave a count of two.
  chat.AddNotifyConnect(1, L"bob", 0, 0, bob);
  chat.AddNotifyConnect(3, L"amy", 0, 0, MyGuid());
  EXPECT_EQ(chat.NotifyCount(), 2u);
  XUI::CXUI_Wnd* pkWnd = manager->FindActive(L"FRM_NFY_CONN");
  ASSERT_NE(pkWnd, nullptr);
  // Only the first notice is shown. Its text joins message 400104, the marked-up name and message
  // 799333.
  EXPECT_EQ(pkWnd->Text(), L"{C=0xFF88FF47/}Friend : {O=U/}bob{O=0/} is on");
  EXPECT_TRUE(pkWnd->GetControl(L"IMG_CLASS")->VIsVisible());
  EXPECT_FALSE(pkWnd->GetControl(L"IMG_COUPLE")->VIsVisible());
  std::wstring kName;
  pkWnd->GetControl(L"FRM_ID_RECT")->GetCustomDataAsStr(kName);
  EXPECT_EQ(kName, L"bob");
  EXPECT_EQ(chat.GetNotifyGuid(), bob);
  chat.PopNotifyList();
  EXPECT_EQ(chat.GetNotifyGuid(), MyGuid());
  chat.PopNotifyList();
  // One pop more than there are notices: popping an empty queue does nothing, and the GUID read
  // afterwards is the default one.
  chat.PopNotifyList();
  EXPECT_EQ(chat.GetNotifyGuid(), Kt::GUID());
}

TEST_F(ChatSendTest, EnterOpensTheChatBarWithTheKeysInItsEdit) {
  EXPECT_FALSE(chat.OpenChatInput()) << "no chat bar";
  ASSERT_TRUE(Load(R"(<XUI>
    <FORM ID="ChatBar" X="10" Y="500" W="400" H="30"><EDIT ID="EDT_CHAT" W="300" H="20"/></FORM>
  </XUI>)"));
  IPilotRegistry::SetCurrent(nullptr);
  EXPECT_FALSE(chat.OpenChatInput()) << "no player on a map: the log-in screens";
  EXPECT_EQ(manager->FindActive(L"ChatBar"), nullptr);
  IPilotRegistry::SetCurrent(&registry);
  // The pilot still has no unit at this point. The registry alone is enough to open the bar,
  // whereas sending a line needs the unit too.
  EXPECT_TRUE(chat.OpenChatInput());
  XUI::CXUI_Wnd* pkBar = manager->FindActive(L"ChatBar");
  ASSERT_NE(pkBar, nullptr);
  EXPECT_EQ(manager->FocusedEdit(), pkBar->GetControl(L"EDT_CHAT"));
}

// A script focuses the chat bar whether or not a player is on a map: only
// Enter waits for one.
TEST_F(ChatSendTest, AScriptFocusesTheChatBarWithoutAPlayer) {
  // The script object works on the fixture's manager through a pointer, so the manager must
  // outlive it.
  lwChatMgrClient script(&chat);
  EXPECT_FALSE(script.OnFocus_ChatEdit()) << "no chat bar";
  ASSERT_TRUE(Load(R"(<XUI>
    <FORM ID="ChatBar" X="10" Y="500" W="400" H="30"><EDIT ID="EDT_CHAT" W="300" H="20"/></FORM>
  </XUI>)"));
  IPilotRegistry::SetCurrent(nullptr);
  EXPECT_TRUE(script.OnFocus_ChatEdit());
  XUI::CXUI_Wnd* pkBar = manager->FindActive(L"ChatBar");
  ASSERT_NE(pkBar, nullptr);
  EXPECT_EQ(manager->FocusedEdit(), pkBar->GetControl(L"EDT_CHAT"));
  IPilotRegistry::SetCurrent(&registry);
}

}  // namespace

namespace {

// A blocked player is told how long the block lasts, on request as when a
// line is refused; without the block nothing is told.
TEST_F(ChatSendTest, TheChatBlockIsToldWithItsTimeLeft) {
  texts.SetText(700122, L"blocked for %s");
  const size_t before = ListTexts(L"ChatOut", L"LST_ALL").size();
  chat.ShowEffectRemainTime();
  registry.me.unit = &player;
  chat.ShowEffectRemainTime();
  // Neither call may add a line: the first has no unit, the second a unit without the effect.
  EXPECT_EQ(ListTexts(L"ChatOut", L"LST_ALL").size(), before);

  win32::SYSTEMTIME farAway{};
  // An expiry far in the future, so that the block cannot run out while the test is running.
  farAway.wYear = 2100;
  farAway.wMonth = 1;
  farAway.wDay = 1;
  CEffectDefMgr& effects = Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr();
  UnitEffectDefRows rows;
  rows.Add(20001, 1, {});
  ASSERT_TRUE(effects.Build(rows.rows, rows.abilRows));
  SEffectCreateInfo info;
  info.iType = 4;
  info.iEffectNo = 20001;
  info.kExpireTime = Kt::TimeStamp(farAway);
  uint8_t result = 0;
  const CEffect* block = player.GetEffectMgr().AddEffect(info, result);
  // The definition table is shared by the whole process, so it is emptied once the effect exists,
  // and before the assertion that could leave the test early. The block still takes effect in the
  // calls below.
  effects.Clear();
  ASSERT_NE(block, nullptr);
  chat.ShowEffectRemainTime();
  EXPECT_TRUE(LastLineHas(L"blocked for ***"));
  EXPECT_TRUE(chat.SendChatW(L"hello", false));
  EXPECT_TRUE(SentChat().empty());
  // Two lines more than at the start: one from the request and one from the refused "hello", which
  // returned true although no packet was sent.
  EXPECT_EQ(ListTexts(L"ChatOut", L"LST_ALL").size(), before + 2);
}

}  // namespace
