/*
 * Clicks through message boxes and checks what the client does with the answer. Set-up points the
 * feature ports at one recorder, replaces a set of Lua functions with ones that note their calls,
 * and loads a small layout with a yes/no box. Box opens a box of a given type and hands its
 * buttons to Lua; Ok and Cancel then run the button's script handler. Effects are read back from
 * script_ (packets, warnings, chat, quits), from features_ (port calls) and through ScriptCalls.
 * These lists grow until they are emptied, so tests that answer repeatedly clear them in between
 * or compare the whole sequence.
 */
#include <lua.hpp>

#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/script/QdScriptState.h"
#include "client/uiscript/IUIChatGuildPort.h"
#include "client/uiscript/IUICommunityPort.h"
#include "client/uiscript/IUIContentPort.h"
#include "client/uiscript/IUIEnhancementPort.h"
#include "client/uiscript/IUIHousingPort.h"
#include "client/uiscript/IUIMapPort.h"
#include "client/uiscript/IUIMissionPort.h"
#include "client/uiscript/IUIMoviePort.h"
#include "client/uiscript/IUIPartyPort.h"
#include "client/uiscript/IUIMemTransCardPort.h"
#include "client/uiscript/IUIProcessingPort.h"
#include "client/uiscript/IUIQuestPort.h"
#include "client/uiscript/IUISelectionPort.h"
#include "client/uiscript/IUIShopPort.h"
#include "client/uiscript/IUISkillWindowPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

using uiscripttest::UIScriptTest;
using Bytes = std::vector<uint8_t>;

XUI::CXUI_Manager& BoxManager() { return XUI::CXUI_Manager::Instance(); }

// Every feature port at once, writing each call as a line.
class RecordingFeatures : public IUIChatGuildPort,
                          public IUICommunityPort,
                          public IUIContentPort,
                          public IUIEnhancementPort,
                          public IUIHousingPort,
                          public IUIMapPort,
                          public IUIMemTransCardPort,
                          public IUIMissionPort,
                          public IUIMoviePort,
                          public IUIPartyPort,
                          public IUIProcessingPort,
                          public IUIQuestPort,
                          public IUISelectionPort,
                          public IUIShopPort,
                          public IUISkillWindowPort {
 public:
  // One object stands behind the ports set here, so calls to different features end up in one list
  // in the order they were made. The ports hold a pointer to it, which is why the fixture's
  // TearDown resets them before the object goes.
  void Install() {
    UIFeaturePorts& ports = FeaturePorts();
    ports.chatGuild = this;
    ports.community = this;
    ports.content = this;
    ports.enhancement = this;
    ports.housing = this;
    ports.maps = this;
    ports.missions = this;
    ports.movies = this;
    ports.party = this;
    ports.processing = this;
    ports.memTransCard = this;
    ports.quests = this;
    ports.selection = this;
    ports.shops = this;
    ports.skills = this;
  }

  void ShowMsgBoxLogTT(int32_t textNo) override { Call("BoxLog", textNo); }
  // A method with an empty body or just a fixed return leaves no line in calls, so a test cannot
  // tell from the list that it was reached.
  void AskInstallGuardian(XUI::CXUI_Wnd*) override {}
  void ShowGuardianToolTip(int32_t, POINT2) override {}
  void ShowDefenceSkillToolTip(int32_t, int32_t, POINT2) override {}
  CEffect* FindDefenceSkillEffect(int32_t, const Kt::GUID&) override { return nullptr; }
  void LearnSkill(XUI::CXUI_Wnd*) override {}
  // A bool goes through std::to_string as an int, so accepting reads "AnswerGuildRequest 1" and
  // refusing "AnswerGuildRequest 0". The GUID does not appear in the line.
  void AnswerGuildRequest(const Kt::GUID&, bool accept) override { Call("AnswerGuildRequest", accept); }
  void SendGuildCommand32(int32_t value) override { Call("GuildCommand32", value); }
  void SendGuildCommand33(const Kt::GUID&) override { Call("GuildCommand33"); }
  int32_t GuildMark() override { return guildMark; }
  int32_t GuildLevel() override { return 0; }
  Kt::GUID GuildGuid() override { return Kt::GUID(); }
  int64_t PendingRequestAmount() override { return pendingAmount; }
  void ClearPendingRequest() override { Call("ClearPendingRequest"); }
  void RefreshView(int32_t view) override { Call("RefreshView", view); }
  bool SendFriendCommand(int32_t command, const Kt::GUID&) override {
    Call("FriendCommand", command);
    return true;
  }
  void SendAnsCouple(const Kt::GUID&, int32_t answer, int32_t kind) override { Call("AnsCouple", answer, kind); }
  void SendBreakCouple() override { Call("BreakCouple"); }
  void SendWarpCouple() override { Call("WarpCouple"); }
  void SendAnsSweetHeartQuest(const Kt::GUID&, int32_t answer, int32_t value) override {
    Call("AnsSweetHeart", answer, value);
  }
  void SendAnsCoupleQuest24(const Kt::GUID&, int32_t answer, int32_t value) override {
    Call("AnsCoupleQuest24", answer, value);
  }
  void EmporiaGiveUp() override { Call("EmporiaGiveUp"); }
  void SystemInventoryRequest(int32_t value) override { Call("SystemInventory", value); }
  bool SystemInventoryItem(uint32_t, QdBase_Item&) override { return false; }
  void TakeSystemInventoryItem(uint32_t, const SItemPos&) override {}
  bool UseInsuranceItem() override { return insurance; }
  bool IsEndSoulTransProgress() override { return true; }
  void StartSoulTransProgress(float) override { Call("StartSoulTrans"); }
  void InsertSoulTransItem(const SItemPos&, const QdBase_Item&) override {}
  bool SoulTransDimsItem(const QdBase_Item&, bool&) override { return false; }
  bool EnchantShiftMarksItem(const SItemPos&, bool&) override { return false; }
  void SetEnchantShiftState(int32_t state, int32_t) override { Call("EnchantShiftState", state); }
  void SetEnchantShiftFlag(int32_t flag) override { Call("EnchantShiftFlag", flag); }
  bool ExchangeFormMarksItem(int32_t, bool&) override { return false; }
  bool IsAntiqueMaterial(int32_t, int32_t) override { return false; }
  bool AntiqueRate(int32_t, int32_t, int32_t, int32_t&, std::optional<int64_t>&) override { return false; }
  std::optional<bool> PlaceTradeMaterial(const SItemPos&, const QdBase_Item&) override { return std::nullopt; }
  void ClickChangeAntiqueButton(XUI::CXUI_Wnd*) override { Call("Antique"); }
  void ClickChangeItemButton(XUI::CXUI_Wnd*, int32_t kind) override { Call("ChangeItem", kind); }
  bool WaitsForEnchantShiftSource() override { return false; }
  bool DropEnchantShiftSource(const SItemPos&) override { return false; }
  bool DropEnchantShiftTarget(const SItemPos&, bool) override { return false; }
  bool IsEnchantShiftRateUpItem(int32_t) override { return false; }
  void ChooseEnchantShiftRateUp(int32_t) override {}
  void ClearEnchantShiftSlot(bool) override {}
  void OpenStyleEditWindow(int32_t) override {}
  void CallRediceItemUI() override {}
  void RegRediceItem(const SItemPos&) override {}
  bool RegPetUpgradeItem(const SItemPos&) override { return false; }
  int64_t AuctionStartCost() override { return auctionCost; }
  // Stores the cost without writing a line. The auction test sees that an answer cleared the cost
  // by reading the field, which goes from 9 to 0 once the packet is sent.
  void SetAuctionStartCost(int64_t cost) override { auctionCost = cost; }
  void OpenHomeRepair() override { Call("HomeRepair"); }
  void OpenHomePlusUpgrade() override { Call("HomePlus"); }
  void OpenHomePlusUpgradeB() override { Call("HomePlusB"); }
  void OpenHomeRarityUpgradeA() override { Call("HomeRarityA"); }
  void OpenHomeRarityUpgradeB() override { Call("HomeRarityB"); }
  void OpenHomeSocketA() override { Call("HomeSocketA"); }
  void OpenHomeSocketB() override { Call("HomeSocketB"); }
  void ClearHomeChatLines() override { Call("LeaveHomeChat"); }
  void ExitHomeChat() override { Call("ExitHomeChat"); }
  void DisconnectFromServer(int32_t reason) override { Call("Disconnect", reason); }
  void RecentMapMove() override { Call("RecentMapMove"); }
  void SendCommand13497(int32_t value) override { Call("Mission13497", value); }
  void SendCommand13507(int32_t value) override { Call("Mission13507", value); }
  void SendCommand13514() override { Call("Mission13514"); }
  void SetExpeditionCloseRequest(int32_t request) override { Call("ExpeditionClose", request); }
  bool SendTakeCoupon(const char*) override { return false; }
  // Keeps the callback and does not run it, so a test decides when the movie ends by calling
  // movieEnd itself.
  void SetMovieEndCallback(void (*callback)()) override { movieEnd = callback; }
  void PlayIntroMovie(const Kt::GUID&) override { Call("PlayIntroMovie"); }
  // The question is noted before it is answered, so a refused command still leaves "PartyAllowed
  // 1". That number is the notice argument and not the permission, which comes from partyAllowed.
  bool IsPartyCommandAllowed(bool notice) override {
    Call("PartyAllowed", notice);
    return partyAllowed;
  }
  void AnswerPartyInvite(bool accept, const Kt::GUID&) override { Call("PartyInvite", accept); }
  void SendReqLeaveParty() override { Call("LeaveParty"); }
  void AnswerPartyJoinRequest(bool accept, const Kt::GUID&) override { Call("PartyJoin", accept); }
  UIPaidDungeonEntry DungeonEntry() override { return {}; }
  bool IsExpeditionMaster(const Kt::GUID&) override { return false; }
  uint8_t PartyStateModify() override { return 0; }
  void SendDisperseExpedition() override { Call("DisperseExpedition"); }
  void SendLeaveExpedition() override { Call("LeaveExpedition"); }
  void SendKickoutExpedition(const Kt::GUID&) override { Call("KickoutExpedition"); }
  void AnswerExpeditionInvite(bool accept, const Kt::GUID&) override { Call("ExpeditionInvite", accept); }
  void AnswerExpeditionJoinRequest(bool accept, const Kt::GUID&) override { Call("ExpeditionJoin", accept); }
  bool AskUse(const SItemPos&) override { return false; }
  void UseCard() override { Call("MemTransCard"); }
  void SendSealRequest() override { Call("SealRequest"); }
  void ShowSealProcessing() override { Call("SealProcessing"); }
  // The bool is dropped, so the line reads the same for both values.
  void ConfirmPlusUpgrade(bool) override { Call("PlusUpgrade"); }
  void ConfirmRarityUpgrade(bool) override { Call("RarityUpgrade"); }
  void AnswerQuestShare(const Kt::GUID&, int32_t questNo, int32_t accept) override {
    Call("QuestShare", questNo, accept);
  }
  bool StartsUnfinishedQuest(int32_t) override { return false; }
  bool IsNeededByRunningQuest(int32_t) override { return false; }
  bool CallNewLetter(int32_t) override { return false; }
  const QdQuestInfo* GetQuest(int32_t) override { return nullptr; }
  bool IsIntroMovieRegion() override { return introRegion; }
  void SendSelectCharacter(const Kt::GUID&, int32_t skipMovie) override { Call("SelectCharacter", skipMovie); }
  int32_t JumpingClassCount() override { return jumpingCount; }
  // Class and level both follow from the index, so a mixed-up index shows in the menu text: index
  // 1 gives class 1 and level 10, index 2 gives class 2 and level 20.
  int32_t JumpingClass(int32_t index) override { return index; }
  int32_t JumpingLevel(int32_t index) override { return index * 10; }
  void SetJumpingMode(bool on) override { Call("JumpingMode", on); }
  void SelectJumpingClass(int32_t index) override { Call("SelectJumpingClass", index); }
  void ReqTakeLetterContents(int32_t letter, bool) override { Call("TakeLetter", letter); }
  void ReqTakeMarkedLetters() override { Call("TakeMarked"); }
  void ReqDeleteMarkedLetters() override { Call("DeleteMarked"); }
  void ReqLetterCommand4(int32_t letter) override { Call("LetterCommand4", letter); }
  void ReqDeleteLetter(int32_t letter) override { Call("DeleteLetter", letter); }
  bool PageLetterItem(int32_t, QdBase_Item&) override { return false; }
  SItemPos PostSendItemPos() const override { return SItemPos(); }
  bool AttachPostItem(const SItemPos&) override { return false; }
  void RevertMarketGrade() override { Call("RevertMarketGrade"); }
  bool IsMarketSellable(const QdBase_Item&) override { return true; }
  void SetMarketRegItem(XUI::CXUI_Wnd*, const SItemPos&) override {}
  void RequestVendorExit() override { Call("VendorExit"); }
  // The owner is kept beside the line, because the line alone would not tell whose shop was asked
  // for.
  void RequestVendorVisit(const Kt::GUID& owner) override {
    visited = owner;
    Call("VendorVisit");
  }
  void AddBasketGoods(int32_t goods) override { Call("BasketAdd", goods); }
  void RemoveBasketGoods(int32_t slot, int32_t goods) override { Call("BasketRemove", slot, goods); }
  void OpenCalculator(const UICalculatorRequest&) override {}
  void OpenMessageForm(int32_t, const Kt::GUID&, const SItemPos&, int32_t, int32_t) override {}
  void OnClickStrategySkill(int32_t which) override { Call("StrategySkill", which); }

  // One line for each noted call: its name, then its numbers, separated by spaces. Tests compare
  // the whole vector, so a missing, extra or reordered call fails them.
  std::vector<std::string> calls;
  Kt::GUID visited;
  // The getters answer from the values below, and a test sets them before it clicks. The defaults
  // let party commands and the insurance item through, and report no intro movie region and no
  // jumping classes.
  int32_t guildMark = 0;
  int64_t pendingAmount = 0;
  bool insurance = true;
  int64_t auctionCost = 0;
  // Null until a callback has been set, so a test has to check it before calling it.
  void (*movieEnd)() = nullptr;
  bool partyAllowed = true;
  bool introRegion = false;
  int32_t jumpingCount = 0;

 private:
  template <typename... A>
  void Call(const char* name, A... args) {
    // The comma fold appends the arguments from left to right, each after a space:
    // Call("BasketRemove", 7, 42) gives "BasketRemove 7 42", and without arguments the name stands
    // alone. Since std::to_string takes numbers, a GUID cannot be passed here.
    std::string line = name;
    ((line += " " + std::to_string(args)), ...);
    calls.push_back(line);
  }
};

// Gives sixteen consecutive values, so Guid(0x10) is 0x10 to 0x1F. No two bytes are equal, which
// makes a swapped or shifted byte visible in a packet, and starts that lie 0x10 apart share no
// value.
Bytes Guid(uint8_t first) {
  Bytes bytes(16);
  for (uint8_t i = 0; i < 16; ++i) bytes[i] = static_cast<uint8_t>(first + i);
  return bytes;
}

// Copies the bytes as they lie in memory, so a GUID that is written in memory order gives the same
// bytes back. The vector must hold at least sizeof guid bytes, since memcpy does not check.
Kt::GUID GuidOf(const Bytes& bytes) {
  Kt::GUID guid;
  std::memcpy(&guid, bytes.data(), sizeof guid);
  return guid;
}

// The first part is taken by value and extended, so the caller's vector stays as it was and calls
// can be nested to build a packet piece by piece.
Bytes Join(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class MsgBoxAnswersTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    // FRM_CASH_SHOP is loaded but not opened here, so a test starts without a shop window and
    // opens one when it needs it.
    LoadLayoutWithYesNoBox(R"(<FORM ID="FRM_CASH_SHOP" W="100" H="100"/>
      <FORM ID="FRM_JUMPING_CLASS_MENU" W="100" H="100"><LIST ID="LIST_COMMAND" W="100" H="100"/></FORM>)");
    // record replaces a global function with one that joins its name and arguments, so
    // CommonMsgBox("T550010", 1) becomes "CommonMsgBox T550010 1". ipairs stops at the first nil,
    // so arguments after a nil are left out. AddJumpingClassMenuItem gets its own replacement
    // because its text is an object that has to be read with GetStr; its list and guid are not
    // noted.
    RunScript(R"(scriptCalls = {}
      local function record(name) _G[name] = function(...) local t = {name}
        for i, v in ipairs({...}) do t[#t + 1] = tostring(v) end
        scriptCalls[#scriptCalls + 1] = table.concat(t, " ") end end
      for _, name in ipairs({"CommonMsgBox", "CommonMsgBoxByTextTable", "OnCloseStaticCashItemBuy",
        "Roulette_StartBtnDisable", "Send_PT_C_S_REQ_CREATE_CHARACTER", "OnClick_Community_PartyPopup",
        "Start_RarityBuildUp", "Start_RarityAmplify", "StartMixing", "OnClickPvP", "SelectCashInvType"}) do
        record(name) end
      AddJumpingClassMenuItem = function(list, text, index, guid)
        scriptCalls[#scriptCalls + 1] = "Jumping " .. text:GetStr() .. " " .. index end)");
    // Each number gets a text made from itself, 700036 becoming "T700036", so a result shows which
    // text was looked up.
    for (const int32_t number : {700036, 550010, 401366, 400534, 30001, 30002}) {
      texts_.SetText(number, L"T" + std::to_wstring(number));
    }
    features_.Install();
    TakeLog();
  }
  void TearDown() override {
    // The ports are emptied while features_ still exists; left alone they would go on pointing at
    // a destroyed recorder. The boxes are released next, before the base fixture ends.
    FeaturePorts() = UIFeaturePorts();
    BoxManager().ReleaseAllControl();
    UIScriptTest::TearDown();
  }

  // Opens a box of the given type and gives it an owner and data before its buttons are reachable
  // from Lua, so an answer finds both in place. A caller that leaves out the owner gets a default
  // GUID.
  XUI::CXUI_MsgBox* Box(int32_t type, const Bytes& custom = {}, const Kt::GUID& owner = Kt::GUID()) {
    XUI::CXUI_MsgBox* box = CallOkCancelBox(L"?", 96, 97, nullptr, true, type, nullptr, true);
    box->Record().owner = owner;
    // With an empty vector nothing is stored at all, which is how tests reach the path of an
    // answer that finds no data.
    if (!custom.empty()) box->SetCustomDataVector(custom);
    // The globals are bound anew for each box, so Ok and Cancel act on the one opened last. The
    // buttons go on working after an answer, and several tests rely on this: they change some
    // state and click the same box again.
    Give("ok", box->GetControl(L"BTN_OK"));
    Give("cancel", box->GetControl(L"BTN_CANCEL"));
    Give("box", box);
    return box;
  }
  void Ok() { RunScript("ok:OnOk()"); }
  void Cancel() { RunScript("cancel:OnCancel()"); }
  // The script functions called since the last look, "|" between.
  std::string ScriptCalls() {
    // Joining and emptying happen in one script, so a call is reported once. An empty text means
    // that no recorded function ran since the previous look.
    RunScript("scriptText = table.concat(scriptCalls, '|') scriptCalls = {}");
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_getglobal(guard.GetState(), "scriptText");
    // Lua owns the characters lua_tostring points to and may free them once the value has left the
    // stack, so they are copied into a std::string before the pop.
    const std::string text = lua_tostring(guard.GetState(), -1);
    lua_pop(guard.GetState(), 1);
    return text;
  }
  // Whatever the answer did: packets, port calls, scripts, warnings, chat.
  bool AnythingHappened() {
    // The result is worked out before the lists are emptied. Emptying the packet, port, warning
    // and chat lists here lets a loop over many types call this after each answer without clearing
    // them itself.
    const bool happened = !script_.sent.empty() || !features_.calls.empty() || !ScriptCalls().empty() ||
                          !script_.warnings.empty() || !script_.chatLog.empty() || script_.quits != 0 ||
                          !script_.opened.empty() ||
                          script_.heldTriggerConfirms != 0;
    script_.sent.clear();
    features_.calls.clear();
    script_.warnings.clear();
    script_.chatLog.clear();
    return happened;
  }

  // Belongs to the fixture, so each test starts with a fresh recorder and default answers.
  RecordingFeatures features_;
};

// OK of the idle types does nothing; Cancel acts only for the types that
// have a Cancel answer. Every box carries an owner and a stored 39-byte
// record so that no answer stops for want of data.
TEST_F(MsgBoxAnswersTest, OnlyTheTypesWithAnAnswerAct) {
  // The player and the inventory are there for the same reason as the data: an answer that gave up
  // early for lack of them would look idle.
  script_.player = &player_;
  script_.hasInventory = true;
  // This makes 7 + 16 + 16 = 39 bytes: 0x1234 with its low byte first, the byte 1, the int
  // 0x01020304 and two different GUIDs.
  const Bytes record = Join(Join({0x34, 0x12, 0x01, 0x04, 0x03, 0x02, 0x01}, Guid(0x10)), Guid(0x20));
  // The values -1 and 1000 lie below and far above the other types and must be met with silence as
  // well.
  for (const int32_t type : {0, 16, 17, 18, 19, 69, 71, 96, 97, 99, 1000, -1}) {
    Box(type, record, GuidOf(Guid(0x40)));
    Ok();
    EXPECT_FALSE(AnythingHappened()) << "OK of type " << type;
  }
  // A type that gains or loses a Cancel answer has to be added or removed here, because the loop
  // below checks the types in the set and those outside it alike.
  const std::set<int32_t> kCancelTypes = {1,  3,  6,  8,  10, 23, 26, 27, 30, 36, 37,
                                          38, 39, 51, 62, 70, 73, 82, 83, 93};
  for (int32_t type = -1; type <= 100; ++type) {
    // Type 39 gets four bytes, the int 5 with its low byte first, in place of the long record.
    XUI::CXUI_MsgBox* box = Box(type, type == 39 ? Bytes{5, 0, 0, 0} : record, GuidOf(Guid(0x40)));
    // The Cancel button carries a text of its own, so an answer that reads its data from the
    // button finds some.
    box->GetControl(L"BTN_CANCEL")->SetCustomDataAsStr(L"why");
    Cancel();
    // Comparing the two truths catches both mistakes: a listed type that stays silent and an
    // unlisted one that acts.
    EXPECT_EQ(AnythingHappened(), kCancelTypes.count(type) != 0) << "Cancel of type " << type;
  }
}

// The yes of the shop's visit question asks to enter the shop of the box's
// owner.
TEST_F(MsgBoxAnswersTest, YesToTheVisitQuestionAsksToEnterTheOwnersShop) {
  const Kt::GUID owner = GuidOf(Guid(0x40));
  Box(65, {}, owner);
  Ok();
  EXPECT_EQ(features_.calls, std::vector<std::string>{"VendorVisit"});
  // The recorded line leaves the owner out, so the GUID handed to the port is compared separately.
  EXPECT_EQ(features_.visited, owner);
}

// Type 98 reads its custom int from -1 whatever the read gives; 78 needs
// the read.
TEST_F(MsgBoxAnswersTest, PacketsOfTheFixedAnswersAreWrittenAsDescribed) {
  const Bytes owner = Guid(0x00);
  // Without data the int stays -1, and the packet carries its low two bytes, FF FF. With the bytes
  // 21 43 65 87 the int is 0x87654321 and the packet carries 21 43.
  Box(98, {}, GuidOf(owner));
  Ok();
  Box(98, {0x21, 0x43, 0x65, 0x87}, GuidOf(owner));
  Ok();
  // The int is 0x0000010A, and the packet ends in its low byte, 0A. The next box stores two bytes,
  // too few for an int, so its OK sends nothing.
  Box(78, {0x0A, 0x01, 0x00, 0x00});
  Ok();
  Box(78, {0x0A, 0x01});
  Ok();
  Box(24, {}, GuidOf(owner));
  Ok();
  Box(25);
  Ok();
  // Six answers leave five packets, since the short type-78 box adds none. Comparing the whole
  // list also checks their order.
  const std::vector<Bytes> expected = {
      Join({0x07, 0x53, 0xFF, 0xFF}, owner),
      Join({0x07, 0x53, 0x21, 0x43}, owner),
      {0xA5, 0x51, 0x03, 0x0A},
      Join({0xB5, 0xC3, 0x0D}, owner),
      {0xB5, 0xC3, 0x07},
  };
  EXPECT_EQ(script_.sent, expected);
}

// The refusal of a type-70 offer is 20303 with the accept byte 0 whatever
// the stored type; a stored record short of its fields sends nothing.
TEST_F(MsgBoxAnswersTest, CancelOfAnOfferSendsItsRefusal) {
  const Bytes a = Guid(0x10);
  const Bytes b = Guid(0x20);
  // The fields are the packet number 0x1234, an accept byte of 1, the int 0x01020304 and the GUIDs
  // a and b.
  const Bytes stored = Join(Join({0x34, 0x12, 0x01, 0x04, 0x03, 0x02, 0x01}, a), b);
  Box(70, stored);
  Cancel();
  ASSERT_EQ(script_.sent.size(), 1u);
  // 4F 4F is 20303 and takes the place of the stored number, and the accept byte turns from 1 to
  // 0. The int and both GUIDs are carried over unchanged.
  EXPECT_EQ(script_.sent[0], Join(Join({0x4F, 0x4F, 0x00, 0x04, 0x03, 0x02, 0x01}, a), b));
  script_.sent.clear();
  // One byte is cut off the end, so 38 of the 39 bytes remain and the second GUID is incomplete.
  Box(70, Bytes(stored.begin(), stored.end() - 1));
  Cancel();
  EXPECT_TRUE(script_.sent.empty());
  Box(70, stored);
  Ok();
  EXPECT_EQ(script_.sent, std::vector<Bytes>{stored}) << "OK sends the stored packet unchanged";
}

// The basket box's record is read from its first byte, a truth: a set flag
// adds the goods, a clear one takes it out of the slot that follows; short
// records do nothing, and the tab is selected only when the whole control
// path exists.
TEST_F(MsgBoxAnswersTest, BasketAnswersAddOrRemoveFromTheFirstByte) {
  // An empty call stands for an answer that must not reach the port.
  struct Case {
    Bytes stored;
    std::string call;
  };
  // The flag is followed by the goods as an int, and 2A 00 00 00 is 42. A set flag needs 5 bytes
  // in all; a clear one needs 9, because the slot follows as a second int, here 7. A flag of 2
  // counts as set. The last two records break off inside the slot and inside the goods.
  const Case cases[] = {
      {{0x01, 0x2A, 0x00, 0x00, 0x00}, "BasketAdd 42"},
      {{0x00, 0x2A, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00}, "BasketRemove 7 42"},
      {{0x02, 0x2A, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00}, "BasketAdd 42"},
      {{0x00, 0x2A, 0x00, 0x00, 0x00, 0x07}, ""},
      {{0x01, 0x2A, 0x00}, ""},
  };
  for (const Case& c : cases) {
    Box(45, c.stored);
    Ok();
    const std::vector<std::string> expected = c.call.empty() ? std::vector<std::string>() : std::vector<std::string>{c.call};
    EXPECT_EQ(features_.calls, expected);
    features_.calls.clear();
  }
  // Checked once after the loop, this covers all five answers, because the script calls pile up
  // until they are read.
  EXPECT_EQ(ScriptCalls(), "") << "no cash shop window";
}

// Money exactly at the cost pays; below it warns.
TEST_F(MsgBoxAnswersTest, PaidAnswersPayWhenMoneyEqualsTheCost) {
  const Bytes owner = Guid(0x30);
  script_.player = &player_;
  script_.hasInventory = true;
  // With value 567 at 599 the cost comes to 5: value 513 at 5 pays and at 4 brings the warning.
  player_.SetAbil64(567, 599);
  player_.SetAbil64(513, 5, false, false);
  Box(22, {}, GuidOf(owner));
  Ok();
  EXPECT_EQ(script_.sent, std::vector<Bytes>{Join({0xA4, 0x30}, owner)});
  script_.sent.clear();
  player_.SetAbil64(513, 4, false, false);
  Ok();
  EXPECT_TRUE(script_.sent.empty());
  EXPECT_EQ(script_.warnings, std::vector<std::wstring>{L"T700036|1|0"});
  // With value 567 at 0 the same box answers through the script's message box.
  player_.SetAbil64(567, 0);
  Ok();
  EXPECT_EQ(ScriptCalls(), "CommonMsgBox T550010 1");

  const Bytes stored = {0x10, 0x27, 0x01};
  // A start cost of 9 is turned down while value 513 is 3 and paid once it is 4. A refusal leaves
  // the cost in place, so the player can try again; a payment sets it to 0.
  features_.auctionCost = 9;
  player_.SetAbil64(513, 3, false, false);
  Box(40, stored);
  Ok();
  EXPECT_EQ(ScriptCalls(), "CommonMsgBoxByTextTable 968 1");
  EXPECT_EQ(features_.auctionCost, 9);
  player_.SetAbil64(513, 4, false, false);
  Ok();
  // The packets were last cleared before the first refusal, so finding just this one also shows
  // that none of the refused answers in between sent anything.
  EXPECT_EQ(script_.sent, std::vector<Bytes>{stored});
  EXPECT_EQ(features_.auctionCost, 0);
}

// A visible cash shop declines the invitation with its chat line; a hidden
// one is as none: accepted.
TEST_F(MsgBoxAnswersTest, PartyInvitationsAreDeclinedOnlyOverAVisibleCashShop) {
  // One box serves all four answers below; just the shop window and the permission change between
  // them.
  Box(1);
  Ok();
  EXPECT_EQ(features_.calls, (std::vector<std::string>{"PartyAllowed 1", "PartyInvite 1"}));
  features_.calls.clear();
  XUI::CXUI_Wnd* shop = Open(L"FRM_CASH_SHOP");
  Ok();
  EXPECT_EQ(features_.calls, (std::vector<std::string>{"PartyAllowed 1", "PartyInvite 0"}));
  EXPECT_EQ(script_.chatLog, std::vector<std::wstring>{L"T401366|11"});
  features_.calls.clear();
  // The window still exists after this, so the answer has to look at its visibility and not merely
  // at whether it can be found.
  shop->VVisible(false);
  Ok();
  EXPECT_EQ(features_.calls, (std::vector<std::string>{"PartyAllowed 1", "PartyInvite 1"}));
  features_.calls.clear();
  // Without permission the answer ends after the question, and the invitation is neither accepted
  // nor declined.
  features_.partyAllowed = false;
  Ok();
  EXPECT_EQ(features_.calls, std::vector<std::string>{"PartyAllowed 1"});
}

// The account page opens only for a web address the opener takes; only
// then does the client quit.
TEST_F(MsgBoxAnswersTest, ThePassportPageQuitsOnlyOnceOpened) {
  struct Case {
    const wchar_t* address;
    bool opened;
  };
  // An https address is opened; a file address and an empty one are not, and the client then keeps
  // running.
  for (const Case& c : {Case{L"https://example.org/account", true}, Case{L"file:///etc/passwd", false},
                        Case{L"", false}}) {
    script_.passport = c.address;
    script_.opened.clear();
    script_.quits = 0;
    Box(42);
    Ok();
    EXPECT_EQ(script_.opened.size(), c.opened ? 1u : 0u) << MB(c.address);
    EXPECT_EQ(script_.quits, c.opened ? 1 : 0) << MB(c.address);
  }
  // Clicks the box left over from the loop's last round, now with an address that would open, so
  // the opener's refusal is the one thing that can hold the quit back.
  script_.passport = L"https://example.org/account";
  script_.openerTakes = false;
  script_.quits = 0;
  Ok();
  EXPECT_EQ(script_.quits, 0) << "an opener that refuses keeps the client";
}

// The mark change reads {item number, position, mark} from the box's data,
// clears it, and sends only a new mark for a real item and position.
TEST_F(MsgBoxAnswersTest, GuildMarkChangeSendsANewMarkOnly) {
  // The four bytes differ, so the packet shows their order: 0x01020304 appears as 04 03 02 01.
  script_.serverTime32 = 0x01020304;
  features_.guildMark = 3;
  struct Case {
    Bytes custom;
    bool sends;
  };
  // The first record holds item 1001 (E9 03 00 00), position 02 05 and mark 7, and is sent. The
  // others fail one by one: item 0, mark 105, mark 3 which the guild already has, position 00 00,
  // and a record without its mark byte.
  const Case cases[] = {
      {{0xE9, 0x03, 0x00, 0x00, 0x02, 0x05, 0x07}, true},
      {{0x00, 0x00, 0x00, 0x00, 0x02, 0x05, 0x07}, false},
      {{0xE9, 0x03, 0x00, 0x00, 0x02, 0x05, 0x69}, false},
      {{0xE9, 0x03, 0x00, 0x00, 0x02, 0x05, 0x03}, false},
      {{0xE9, 0x03, 0x00, 0x00, 0x00, 0x00, 0x07}, false},
      {{0xE9, 0x03, 0x00, 0x00, 0x02, 0x05}, false},
  };
  for (const Case& c : cases) {
    XUI::CXUI_MsgBox* box = Box(30, c.custom);
    Ok();
    // The data is gone after refused and incomplete records too, so a second click cannot use them
    // again.
    EXPECT_EQ(box->GetCustomDataSize(), 0u);
    // After the fixed first bytes come the position 02 05, the time and last the mark. The item
    // number is checked but not sent in its stored form.
    const std::vector<Bytes> expected = {
        {0xB5, 0xC3, 0x08, 0x86, 0x30, 0x02, 0x05, 0x04, 0x03, 0x02, 0x01, 0x07}};
    EXPECT_EQ(script_.sent, c.sends ? expected : std::vector<Bytes>());
    script_.sent.clear();
  }
}

// The safe's request gets the time and the safe's GUID after the stored
// packet.
TEST_F(MsgBoxAnswersTest, ASafeMoveCarriesTheTimeAndTheSafe) {
  // The time is written low byte first, as 0D 0C 0B 0A, and the packet grows from 4 stored bytes
  // to 4 + 4 + 16 = 24.
  script_.serverTime32 = 0x0A0B0C0D;
  UIScriptLayer().safeNpcGuid = GuidOf(Guid(0x50));
  Box(29, {0x3B, 0x30, 0x05, 0x01});
  Ok();
  EXPECT_EQ(script_.sent, std::vector<Bytes>{Join({0x3B, 0x30, 0x05, 0x01, 0x0D, 0x0C, 0x0B, 0x0A}, Guid(0x50))});
}

// The disconnection notice's close quits under automatic log-in only.
TEST_F(MsgBoxAnswersTest, TheDisconnectionNoticeQuitsUnderAutomaticLogInOnly) {
  struct Case {
    Bytes custom;
    bool autoLogin;
    int quits;
  };
  // The int 0x4A34 quits, and just with automatic log-in on. The next value, 0x4A35, does not, and
  // neither do two bytes that are too short for an int.
  const Case cases[] = {{{0x34, 0x4A, 0x00, 0x00}, true, 1},
                        {{0x34, 0x4A, 0x00, 0x00}, false, 0},
                        {{0x35, 0x4A, 0x00, 0x00}, true, 0},
                        {{0x34, 0x4A}, true, 0}};
  for (const Case& c : cases) {
    script_.quits = 0;
    script_.autoLogin = c.autoLogin;
    Box(1, c.custom);
    // The second call passes a window that is not a message box. It must neither raise a script
    // error nor quit, so the first case still counts exactly one quit.
    RunScript("OnMsgBoxClose(box) OnMsgBoxClose(UIWnd())");
    EXPECT_EQ(script_.quits, c.quits);
  }
}

// A box's type and owner can be set on the box itself; the next answer
// uses them. On a window that is not a box nothing changes.
TEST_F(MsgBoxAnswersTest, TypeAndOwnerAreSetOnTheBox) {
  // Type 16 has no OK answer, so a packet after the change can come just from the new type.
  XUI::CXUI_MsgBox* box = Box(16);
  // The second GUID is filled beforehand to show that setting the owner leaves it alone.
  box->Record().second = GuidOf(Guid(0x60));
  RunScript("box:MsgBoxType(86) box:MsgBoxOwnerGuid(GUID('00010203-0405-0607-0809-0A0B0C0D0E0F')) "
            "ok:MsgBoxType(3)");
  EXPECT_EQ(box->Record().kind, 86);
  EXPECT_EQ(box->Record().second, GuidOf(Guid(0x60)));
  Ok();
  // After the packet number comes the owner in memory order: the first three groups of the written
  // GUID are turned round, 00010203 becoming 03 02 01 00, and the last eight bytes stand as
  // written.
  const Bytes expected = {0x60, 0x3D, 0x03, 0x02, 0x01, 0x00, 0x05, 0x04, 0x07,
                          0x06, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F};
  EXPECT_EQ(script_.sent, std::vector<Bytes>{expected});
}

// Without a feature's port its answers do nothing.
TEST_F(MsgBoxAnswersTest, AnswersWithoutTheirFeatureDoNothing) {
  // Undoes the Install of SetUp, so the ports are empty when the boxes are answered.
  FeaturePorts() = UIFeaturePorts();
  // A player is present, so a missing player cannot be the reason for the silence.
  script_.player = &player_;
  for (const int32_t type : {1, 2, 3, 4, 5, 6, 11, 21, 26, 30, 31, 39, 43, 45, 60, 63, 74, 79, 89, 91, 95}) {
    Box(type, {1, 0, 0, 0});
    Ok();
    Cancel();
    EXPECT_FALSE(AnythingHappened()) << type;
  }
}

// Jumping-character creation: one class is chosen at once; otherwise the
// menu lists every class and a last item.
TEST_F(MsgBoxAnswersTest, JumpingCreationListsTheClasses) {
  // The placeholders are filled from the recorder: class 1 is named by text 30001 and has level
  // 10, giving "T30001 at 10".
  texts_.SetText(600103, L"#CLASS# at #LEVEL#");
  Box(93);
  Ok();
  EXPECT_EQ(features_.calls, std::vector<std::string>{"JumpingMode 1"});
  // With no classes the menu holds just the last item, and its index is 1. Items count from 1, so
  // with two classes the last one gets index 3.
  EXPECT_EQ(ScriptCalls(), "Jumping T400534 1");
  features_.calls.clear();
  features_.jumpingCount = 2;
  Ok();
  EXPECT_EQ(ScriptCalls(), "Jumping T30001 at 10 1|Jumping T30002 at 20 2|Jumping T400534 3");
  // A single class skips the menu: class 1 is selected and the creation request follows from the
  // script at once.
  features_.jumpingCount = 1;
  features_.calls.clear();
  Ok();
  EXPECT_EQ(features_.calls, (std::vector<std::string>{"JumpingMode 1", "SelectJumpingClass 1"}));
  EXPECT_EQ(ScriptCalls(), "Send_PT_C_S_REQ_CREATE_CHARACTER 0");
}

// The strategy skill of the GUID ...0001 is 1; any other owner, null
// included, is 0. The intro movie's end selects the character it was for.
TEST_F(MsgBoxAnswersTest, OwnerDrivenAnswers) {
  Box(60);
  Ok();
  Kt::GUID first;
  // Data4[7] is the last byte of the GUID, so this is the ...0001 named above.
  first.Data4[7] = 1;
  Box(60, {}, first);
  Ok();
  EXPECT_EQ(features_.calls, (std::vector<std::string>{"StrategySkill 0", "StrategySkill 1"}));
  features_.calls.clear();
  // In an intro movie region OK of type 26 plays the movie first, and no character is selected
  // until the movie's callback runs.
  features_.introRegion = true;
  Box(26, {}, first);
  Ok();
  ASSERT_NE(features_.movieEnd, nullptr);
  // The callback is a plain function without arguments, so the character has to be remembered
  // elsewhere between the click and this call.
  features_.movieEnd();
  EXPECT_EQ(features_.calls, (std::vector<std::string>{"PlayIntroMovie", "SelectCharacter 0"}));
}

}  // namespace
