// The script class "ChatMgrClient" and the global that hands it out.
#include <gtest/gtest.h>

#include <lua.hpp>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "client/actor/ActorServices.h"
#include "client/actor/IActorBalloons.h"
#include "client/actor/QdActor.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/chat/ChatLayoutGlobals.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/features/chat/lwChatMgrClient.h"
#include "client/features/chat/tests/ChatTestSupport.h"
#include "client/script/QdScriptState.h"
#include "client/ui/QdEmotiMgr.h"
#include "client/world/actions/QdActionPool.h"
#include "client/script/LuaValue.h"
#include "client/script/QdScripting.h"
#include "client/script/lwStyleString.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "rules/player/QdPlayer.h"
#include "xui/base/CXUI_Wnd.h"
#include "testing/Fixture.h"

namespace {

// Counts the alarm balloons the player's actor is asked to show.
class AlarmBalloons : public IActorBalloons {
 public:
  explicit AlarmBalloons(int& shown) : m_rShown(shown) {}
  // The one call that counts; the other overrides just fill the interface.
  void ShowChatBalloon(int32_t, const std::wstring&, int32_t, bool) override { ++m_rShown; }
  void HideChatBalloon() override {}
  void ShowMarkBalloon(uint16_t) override {}
  void HideMarkBalloon() override {}
  void SetHideBalloon(bool) override {}
  bool IsTalkBalloonShown() const override { return false; }

 private:
  // Belongs to the case and has to outlive the balloons, which go with their actor.
  int& m_rShown;
};

// The packets sent so far in the running case. They are kept in a static because the sender is a
// plain function with no object to hold them; SetUp empties the list, or the counts would include
// earlier cases.
std::vector<vtest::Bytes>& ScriptSent() {
  static std::vector<vtest::Bytes> kSent;
  return kSent;
}

// Keeps a copy of the bytes and answers true, so that the calling code takes the packet as sent.
bool CaptureScriptPacket(const Tesk::SESSION_KEY&, const Kt::Stream& kPacket) {
  ScriptSent().emplace_back(kPacket.Data().begin(), kPacket.Data().end());
  return true;
}

// Gives each case a fresh script state with the chat class registered, and a network whose packets
// end up in ScriptSent. The chat manager itself is shared by the whole program, so its switches
// are set back by hand.
class ChatScriptTest : public chattest::ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    ScriptSent().clear();
    QdClientNetwork::SetSender(&CaptureScriptPacket);
    savedFlags = g_kNetwork.GetFlags();
    g_kNetwork.SetFlags(QdClientNetwork::FLAG_SWITCH);
    // A known mode to start from, whatever ran before.
    QdChatMgrClient::Instance().SetChatMode(2);
    savedColor = QdChatMgrClient::Instance().GetFontColor();
    QdScripting::Configure(QdScriptSettings());
    // Windows reach scripts as values of the window class, as in the client.
    InstallUIScriptLibrary();
    lwChatMgrClient::SetGlobalBody();
    ASSERT_TRUE(QdScripting::Init());
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    // Comes after Init, since it needs the state that the lock hands out; the lock is held until
    // SetUp returns.
    lwChatMgrClient::RegisterWrapper(kGuard.GetState());
  }
  void TearDown() override {
    // The one chat manager's switches back as made.
    QdChatMgrClient& kChat = QdChatMgrClient::Instance();
    kChat.SetExistWhisperList(false);
    kChat.SetSysChatOutSnap(false);
    kChat.SetSysOutHide(false);
    kChat.SetConsecutiveChat(false);
    kChat.SetChatStation(0);
    kChat.SetChatMode(2);
    // The colour goes back to the value read in SetUp, while the switches above go back to fixed
    // values.
    kChat.SetFontColor(savedColor);
    QdScripting::Terminate();
    g_kNetwork.SetFlags(savedFlags);
    QdClientNetwork::SetSender(nullptr);
    ChatTest::TearDown();
  }

  // Runs the chunk; its error message, empty when it ran.
  std::string Run(const std::string& kChunk) {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_State* L = kGuard.GetState();
    // luaL_dostring answers 0 when the chunk both compiled and ran, so syntax errors are reported
    // here as well.
    if (luaL_dostring(L, kChunk.c_str()) == 0) return "";
    // lua_tostring gives null for an error value that is neither string nor number. The "?" stands
    // in for it, so that such a failure is not mistaken for the empty string of a good run.
    std::string kError = lua_tostring(L, -1) ? lua_tostring(L, -1) : "?";
    lua_pop(L, 1);
    return kError;
  }
  // Passes the value out through the script global "result", already turned to text, so booleans
  // arrive as "true" or "false". When the chunk fails, the expectation reports it and the global
  // still holds what an earlier call left there.
  std::string Evaluate(const std::string& kExpression) {
    EXPECT_EQ(Run("result = tostring(" + kExpression + ")"), "");
    // Taken only after Run has given its own lock back.
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_State* L = kGuard.GetState();
    lua_getglobal(L, "result");
    std::string kText = lua_tostring(L, -1) ? lua_tostring(L, -1) : "";
    // Popped after the copy is made, as the text belongs to Lua and may be collected once it is
    // off the stack.
    lua_pop(L, 1);
    return kText;
  }

  uint8_t savedFlags = 0;
  uint32_t savedColor = 0;
};

// The chat scripts' presets reach the chat layout: the script reads the
// station and lays the bar out at the place and width given, moving it only
// when asked; on the cash shop's station the layout hides the system output
// and marks it hidden, and the next layout opens it again, the mark kept.
TEST_F(ChatScriptTest, TheLayoutGlobalsLayTheChatOutByTheStation) {
  ASSERT_TRUE(Load(R"(<XUI><FORM ID="ChatBar" X="0" Y="700" W="300" H="30"/></XUI>)"));
  {
    // The inner block gives the lock back before the chunks below are run.
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    RegisterChatLayoutGlobals(kGuard.GetState());
  }
  // The rows build on each other. The second passes y = 715 - 48 = 667 with false as its last
  // argument, so the bar stays at 8, 729 from the first row and just its width changes to 685. The
  // third moves it to 0, 716 and shows the system output that the second had hidden.
  const struct {
    int32_t iStation;
    const char* pcCall;
    int32_t x, y, iWidth;
    bool bSystemShown;
  } kCases[] = {
      {0, "LayoutChatWindows(8, 729, 400, 180, true)", 8, 729, 400, true},
      {2, "LayoutChatWindows(12, 715 - 48, 685, 83, false)", 8, 729, 685, false},
      {3, "LayoutChatWindows(0, 716, 384, 120, true)", 0, 716, 384, true},
  };
  for (const auto& kCase : kCases) {
    SCOPED_TRACE(kCase.pcCall);
    QdChatMgrClient::Instance().SetChatStation(kCase.iStation);
    EXPECT_EQ(Evaluate("GetChatStation()"), std::to_string(kCase.iStation));
    ASSERT_EQ(Run(kCase.pcCall), "");
    XUI::CXUI_Wnd* pkBar = manager->FindActive(L"ChatBar");
    ASSERT_NE(pkBar, nullptr);
    EXPECT_EQ(pkBar->Location().x, kCase.x);
    EXPECT_EQ(pkBar->Location().y, kCase.y);
    EXPECT_EQ(pkBar->Width(), kCase.iWidth);
    EXPECT_EQ(manager->FindActive(L"SysChatOut")->VIsVisible(), kCase.bSystemShown);
  }
  EXPECT_TRUE(QdChatMgrClient::Instance().IsSysOutHide());
}

TEST_F(ChatScriptTest, EveryMethodAndTheSpamBitsArePublished) {
  const char* const acNames[] = {
      "SendChatW", "SendChatStyleString", "SendChat_InputNow", "RecvChat", "RecvChat_InputNow",
      "Character_ChatBaloon_Set", "Notice_Show", "Notice_Show_ByDefStringNo", "Notice_Show_ByTextTableNo",
      "Notice_Show_ByTextTableNo2", "InputNow_TimeMinimum", "ChatFilter_ModeClear", "ChatFilter_ModeAdd",
      "ChatFilter_ModeDel", "NoticeLevelColor_Add", "NoticeLevelColor_Clear", "SetSpamChkFlag", "SetMaxInputLog",
      "SetMaxBlockTime", "SetBlockSpamChat_ChainInput", "SetBlockSpamChat_LooseChainInput",
      "SetBlockSpamChat_MacroInput", "SetBlockSpamChat_SameInput", "ChatMode_Get", "ChatMode_Set",
      "ToggleConsecutiveChat", "GetToggleConsecutiveChat", "ToggleConsecutiveChatUI", "AddEventMessage",
      "AddLogMessage", "CheckChatOut", "ClearNotice", "CheckChatCommand", "SetWhisperDlg", "SetWhisperByTab",
      "ConvertEmoticonCommandToHex", "GetFontColor", "SetFontColor", "GuidToName", "OnFocus_ChatEdit",
      "SetChatStation", "Self_InputNow", "ChatAram", "ClearChatBalloon", "SetChatOutDefaultPos",
      "SetSysChatOutDefaultPos", "ShowNotifyConnectInfoUI", "SetExistWhisperList", "GetExistWhisperList",
      "SetSysChatOutSnap", "GetSysChatOutSnap", "CheckSnapPos", "PopNotifyList", "GetSysOutHide", "SetSysOutHide",
      "GetNotifyGuid", "Name2Guid_Find_ByName", "CheckChatTag", "Regist_ChatBlockUser", "UnRegist_ChatBlockUser",
      "Modify_ChatBlockMode", "UpdateChatBlockList"};
  // A name that was not registered would give "nil" here, and the failure names it.
  for (const char* pcName : acNames) {
    EXPECT_EQ(Evaluate(std::string("type(ChatMgrClient.") + pcName + ")"), "function") << pcName;
  }
  // Gives each bit its own decimal place: 1 + 2 * 10 + 4 * 100 + 8 * 1000 = 8421. Two values
  // swapped would change the sum.
  EXPECT_EQ(Evaluate("SPAM_CHAT.CHAININPUT + SPAM_CHAT.LOOSECHAININPUT * 10 + SPAM_CHAT.MACROINPUT * 100 + "
                     "SPAM_CHAT.SAMEINPUT * 1000"),
            "8421");
  // 6 answered by the set plus 6 read through a second value make 12, so both ways of getting a
  // value lead to the same manager.
  EXPECT_EQ(Evaluate("GetChatMgrClient():ChatMode_Set(6) + ChatMgrClient():ChatMode_Get()"), "12");
  // A call with a dot passes no object; it must end in a script error with a hint. Just part of
  // the message is looked for, as Lua may put the chunk's position in front.
  EXPECT_NE(Run("GetChatMgrClient().ChatMode_Get()").find("no class at first argument. (forgot ':' expression ?)"),
            std::string::npos);
}

// Each value counts its own on/off changes: a repeat is refused unsent.
TEST_F(ChatScriptTest, TypingNoticeGoesOutOncePerChange) {
  // The three calls share one value c on purpose: a new GetChatMgrClient() for each would start
  // its own count, and the repeat would not be noticed.
  EXPECT_EQ(Evaluate("(function() local c = GetChatMgrClient() "
                     "return tostring(c:SendChat_InputNow(true)) .. tostring(c:SendChat_InputNow(true)) .. "
                     "tostring(c:SendChat_InputNow(false)) end)()"),
            "truefalsetrue");
  ASSERT_EQ(ScriptSent().size(), 2u);
  // The last byte is the state: 01 for typing, 00 for stopped.
  EXPECT_EQ(ScriptSent()[0], vtest::HexBytes("51 C3 02 01"));
  EXPECT_EQ(ScriptSent()[1], vtest::HexBytes("51 C3 02 00"));
}

TEST_F(ChatScriptTest, SwitchesAndValuesReachTheChatManager) {
  // The order of the rows matters for the two toggles: the first turns the switch on, the second
  // off again. 0x7FFF0010 is 2147418128 in decimal and still fits a signed 32-bit number.
  const struct {
    const char* set;
    const char* get;
    const char* expected;
  } cases[] = {
      {"c:ChatMode_Set(7)", "c:ChatMode_Get()", "7"},
      {"c:SetExistWhisperList(true)", "c:GetExistWhisperList()", "true"},
      {"c:SetExistWhisperList(false)", "c:GetExistWhisperList()", "false"},
      {"c:SetSysChatOutSnap(true)", "c:GetSysChatOutSnap()", "true"},
      {"c:SetSysOutHide(true)", "c:GetSysOutHide()", "true"},
      {"c:SetFontColor(0x7FFF0010)", "c:GetFontColor()", "2147418128"},
      {"c:ToggleConsecutiveChat()", "c:GetToggleConsecutiveChat()", "true"},
      {"c:ToggleConsecutiveChat()", "c:GetToggleConsecutiveChat()", "false"},
  };
  // Set and get run in one chunk on the same value, and the getter's answer comes back as text.
  for (const auto& c : cases) {
    EXPECT_EQ(Evaluate(std::string("(function() local c = GetChatMgrClient() ") + c.set + " return " + c.get +
                       " end)()"),
              c.expected)
        << c.set;
  }
  QdChatMgrClient& kChat = QdChatMgrClient::Instance();
  EXPECT_EQ(Run("GetChatMgrClient():SetChatStation(3)"), "");
  // Read from the manager, as the script class is listed above with a setter for the station but
  // no getter.
  EXPECT_EQ(kChat.GetChatStation(), 3);
  // The last toggle row left the switch off, so this flip answers true.
  EXPECT_EQ(Evaluate("GetChatMgrClient():ToggleConsecutiveChat()"), "true") << "the flip answers the new value";
  EXPECT_TRUE(kChat.IsConsecutiveChat());
}

// The chat bar's styled line keeps its item link: one group of one "IT"
// entry with the item's byte.
TEST_F(ChatScriptTest, StyledLineGoesOutWithItsLinks) {
  FakePilotRegistry kRegistry;
  FakeActionPilot kMe;
  QdPlayer kPlayer;
  kMe.unit = &kPlayer;
  kRegistry.player = &kMe;
  // Four different bytes, so the packet shows their order: 44 33 22 11, lowest first.
  QdChatMgrClient::Instance().SetFontColor(0x11223344);
  XUI::CXUI_Style_String kStyled;
  for (const wchar_t c : std::wstring(L"sell")) {
    XUI::tagStyleChar kChar;
    kChar.wChar = c;
    kStyled.AppendChar(kChar, 0);
  }
  // Done after the last character is added, since the plain text is built from the characters.
  ASSERT_TRUE(kStyled.RebuildPlainText());
  kStyled.AddPropertyList({XUI::tagStyleProperty{L"IT", L"", {0x07}}});
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_tinker::push(kGuard.GetState(), lwStyleString(kStyled));
    lua_setglobal(kGuard.GetState(), "styled");
  }
  EXPECT_EQ(Evaluate("GetChatMgrClient():SendChatStyleString(styled, false)"), "true");
  ASSERT_EQ(ScriptSent().size(), 1u);
  // After the first three bytes come the count 4 and "sell", the colour, then one group with one
  // link: a key of count 2, "IT", a value of count 0, and one data byte, 07. The empty value still
  // takes its four count bytes.
  EXPECT_EQ(ScriptSent()[0], vtest::HexBytes("53 C3 02 04 00 00 00 73 00 65 00 6C 00 6C 00 44 33 22 11 "
                                             "01 00 00 00 01 00 00 00 02 00 00 00 49 00 54 00 00 00 00 00 "
                                             "01 00 00 00 07"));
}

// Requests the block list's server answers, and a full list refused
// unsent.
TEST_F(ChatScriptTest, BlockListRequestsGoOutAsTheirPackets) {
  FakePilotRegistry kRegistry;
  FakeActionPilot kMe;
  kMe.name = L"me";
  kRegistry.player = &kMe;
  // Every mode from 0 to 31 goes to the list, so the refusal shows whichever of them it uses.
  for (uint8_t mode = 0; mode < 32; ++mode) QdChatMgrUtil::ChatFilterAdd(1, mode, L"LST_ALL");
  Open(L"ChatOut");
  Open(L"SysChatOut");
  texts.SetText(404026, L"full");
  QdChatMgrClient& kChat = QdChatMgrClient::Instance();
  // Blocked beforehand, so that the request to unblock has a name to take off.
  kChat.AddBlockUser(L"Cd", 1);
  EXPECT_EQ(Run("local c = GetChatMgrClient() c:Regist_ChatBlockUser(WideString('Ab')) "
                "c:UnRegist_ChatBlockUser(WideString('Cd'))"),
            "");
  ASSERT_EQ(ScriptSent().size(), 2u);
  // The request to block ends with a byte 03 after the name; the one to unblock carries the name
  // alone.
  EXPECT_EQ(ScriptSent()[0], vtest::HexBytes("61 54 02 00 00 00 41 00 62 00 03"));
  EXPECT_EQ(ScriptSent()[1], vtest::HexBytes("62 54 02 00 00 00 43 00 64 00"));
  // The name leaves the list with the request; no answer from the server is needed for it.
  EXPECT_FALSE(kChat.IsInBlockList(L"Cd"));
  // Twenty names fill the list, so the next request is answered with text 404026 and sends
  // nothing.
  for (int i = 0; i < 20; ++i) kChat.AddBlockUser(L"n" + std::to_wstring(i), 1);
  EXPECT_EQ(Run("GetChatMgrClient():Regist_ChatBlockUser(WideString('Ab'))"), "");
  // The manager outlives the case, so a full list left behind would refuse names in later ones.
  for (int i = 0; i < 20; ++i) kChat.RemoveChatBlockUser(L"n" + std::to_wstring(i));
  EXPECT_EQ(ScriptSent().size(), 2u) << "a 21st name is not asked for";
  const auto kLines = ListTexts(L"ChatOut", L"LST_ALL");
  ASSERT_FALSE(kLines.empty());
  EXPECT_NE(kLines.back().find(L"full"), std::wstring::npos);
}

// A value lets a forced alarm through once its minimum interval (5000 ms
// from its making) has passed; unforced alarms are the manager's to limit.
TEST_F(ChatScriptTest, ForcedAlarmsKeepTheValuesMinimumInterval) {
  int shown = 0;
  ActorServices& kServices = ActorServices::Get();
  const auto kSavedMake = kServices.makeBalloons;
  // Set before the actor is made, so that the balloons it gets are the counting ones. The hook
  // refers to the local counter and is therefore put back at the end.
  kServices.makeBalloons = [&shown](IActor&) { return std::make_unique<AlarmBalloons>(shown); };
  {
    NiPointer<QdActor> spActor = new QdActor;
    FakePilotRegistry kRegistry;
    FakeActionPilot kMe;
    kMe.actor = spActor;
    kRegistry.player = &kMe;
    clock.SetTick(1000);
    // Made at tick 1000, from which its interval runs. It is kept in a global so that all steps
    // use the same value.
    EXPECT_EQ(Run("alarm = GetChatMgrClient()"), "");
    // The totals run on from step to step. At 6000 exactly 5000 ms have passed, which is not yet
    // enough; at 6001 the alarm shows. The next forced one is measured from there: 9000 is too
    // early, 11002 is 5001 ms later and passes. The unforced alarm at 11003 is held back by the
    // manager, the one at 30000 is not.
    const struct {
      uint32_t tick;
      const char* call;
      int shown;
    } steps[] = {
        {6000, "alarm:ChatAram(WideString('snd'), true)", 0},
        {6001, "alarm:ChatAram(WideString('snd'), true)", 1},
        {9000, "alarm:ChatAram(WideString('snd'), true)", 1},
        {11002, "alarm:ChatAram(WideString('snd'), true)", 2},
        {11003, "alarm:ChatAram(WideString('snd'), false)", 2},
        {30000, "alarm:ChatAram(WideString('snd'), false)", 3},
    };
    for (const auto& step : steps) {
      clock.SetTick(step.tick);
      EXPECT_EQ(Run(step.call), "");
      EXPECT_EQ(shown, step.shown) << step.tick << " " << step.call;
    }
  }
  kServices.makeBalloons = kSavedMake;
}

// The alarm greets with the first emotion: the character takes its
// parameters and its action; a character in the air plays none.
TEST_F(ChatScriptTest, TheAlarmPlaysTheFirstEmotion) {
  TiXmlDocument document;
  document.Parse(R"(<LINE_COMMAND><EMOTION_KEYWORD>
      <EMOTION ID="1" ACTION_NAME="a_greet" INPUT="wave" ICON_PATH="ui/wave.tga"><P KEY="pose" VALUE="bow"/></EMOTION>
    </EMOTION_KEYWORD></LINE_COMMAND>)");
  ASSERT_TRUE(QdEmotiMgr::Instance().ParseXml(document.FirstChild()));
  FakeActionWorld world;
  ClientServicesRecorder services;
  // The action's document is served from here under the name the emotion gives as ACTION_NAME.
  services.AddDocument("a_greet", R"(<ACTION ID="a_greet"><FSM SCRIPT="Act_Greet"/></ACTION>)");
  {
    FakePilotRegistry kRegistry;
    // Each round takes a new actor, so a parameter set in one cannot show in the other.
    for (const bool bOnFloor : {false, true}) {
      NiPointer<QdActor> spActor = new QdActor;
      spActor->GetPhysics().SetMeetFloor(bOnFloor);
      FakeActionPilot kMe;
      kMe.actor = spActor;
      kRegistry.player = &kMe;
      // Calls the manager directly, past the script value and the minimum interval it keeps.
      QdChatMgrClient::Instance().ChatAram(L"snd", true);
      EXPECT_EQ(spActor->GetParam("pose"), bOnFloor ? "bow" : "") << bOnFloor;
    }
  }
  // The emotions and the loaded action sit in shared objects and would still be there for later
  // cases.
  QdEmotiMgr::Instance().Clear();
  QdActionPool::Instance().Destroy();
}

TEST_F(ChatScriptTest, BlockModeFlipsTheBitEachTime) {
  QdChatMgrClient& kChat = QdChatMgrClient::Instance();
  // Takes off a name an earlier case may have left, so the mode really starts at 3.
  kChat.RemoveChatBlockUser(L"Ab");
  kChat.AddBlockUser(L"Ab", 3);
  // Starting from 3, flipping bit 2 gives 1, and flipping it again gives 3. The second packet can
  // end in 03 only if the first change was kept at once, without waiting for the server.
  EXPECT_EQ(Run("local c = GetChatMgrClient() c:Modify_ChatBlockMode(WideString('Ab'), 2) "
                "c:Modify_ChatBlockMode(WideString('Ab'), 2)"),
            "");
  // Comes before the ASSERT, which leaves the function when it fails and would otherwise leave the
  // name blocked.
  kChat.RemoveChatBlockUser(L"Ab");
  ASSERT_EQ(ScriptSent().size(), 2u);
  EXPECT_EQ(ScriptSent()[0], vtest::HexBytes("63 54 02 00 00 00 41 00 62 00 01"));
  EXPECT_EQ(ScriptSent()[1], vtest::HexBytes("63 54 02 00 00 00 41 00 62 00 03"));
}

TEST_F(ChatScriptTest, TagCheckAndFilterRange) {
  // Just a complete tag with nothing after it counts: the same tag followed by text does not, and
  // neither does its inside without the braces.
  const std::pair<const char*, const char*> cases[] = {
      {"{C=0xFFFFFF00/}", "true"},
      {"C=5", "false"},
      {"{C=0xFFFFFF00/}Tx y", "false"},
      {"plain", "false"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Evaluate(std::string("GetChatMgrClient():CheckChatTag(WideString('") + c.first + "'))"), c.second)
        << c.first;
  }
  // 300 does not fit a byte; cut down to one it would be 300 - 256 = 44. The filter is refused as
  // a whole, so number 7 is not even created.
  EXPECT_EQ(Run("local c = GetChatMgrClient() c:ChatFilter_ModeAdd(7, 300, 'LST_ALL') "
                "c:ChatFilter_ModeAdd(8, 3, 'LST_PARTY')"),
            "");
  EXPECT_EQ(QdChatMgrUtil::ChatFilters().count(7), 0u) << "mode 300 is not taken as mode 44";
  // Has to stop here when it fails, as at(8) would throw on a missing filter.
  ASSERT_EQ(QdChatMgrUtil::ChatFilters().count(8), 1u);
  // Mode 3 is held as bit 3, so the value is 8.
  EXPECT_EQ(QdChatMgrUtil::ChatFilters().at(8).bits, 1u << 3);
}

// The output windows' places are kept only for their own windows and only
// in the field.
TEST_F(ChatScriptTest, DefaultPlacesAreKeptInTheFieldForTheirWindows) {
  QdChatMgrClient& kChat = QdChatMgrClient::Instance();
  XUI::CXUI_Wnd* pkChatOut = Open(L"ChatOut");
  XUI::CXUI_Wnd* pkSysChatOut = Open(L"SysChatOut");
  ASSERT_NE(pkChatOut, nullptr);
  ASSERT_NE(pkSysChatOut, nullptr);
  // -1, -1 stands for no kept place: restoring then leaves the window where it is, as the first
  // check below relies on.
  kChat.SetChatOutPos(-1, -1);
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_tinker::push(kGuard.GetState(), pkChatOut);
    lua_setglobal(kGuard.GetState(), "chatOut");
    lua_tinker::push(kGuard.GetState(), pkSysChatOut);
    lua_setglobal(kGuard.GetState(), "sysChatOut");
  }
  // Right window, wrong station: nothing may be kept. The next call has station 0 but hands over
  // the other window, and is refused as well.
  kChat.SetChatStation(1);
  EXPECT_EQ(Run("GetChatMgrClient():SetChatOutDefaultPos(chatOut)"), "");
  kChat.SetChatStation(0);
  EXPECT_EQ(Run("GetChatMgrClient():SetChatOutDefaultPos(sysChatOut)"), "");
  // Moved before the restore, so that a place wrongly kept by either refused call would pull the
  // window away from 5, 6.
  pkChatOut->VSetLocation(5, 6, true);
  kChat.RestoreChatOutPos(pkChatOut);
  EXPECT_EQ(pkChatOut->Location().x, 5) << "nothing was kept";
  // Now window and station both fit, so 5, 6 is kept. After the move to 70, 80 the restore has to
  // bring the window back there.
  EXPECT_EQ(Run("GetChatMgrClient():SetChatOutDefaultPos(chatOut)"), "");
  pkChatOut->VSetLocation(70, 80, true);
  kChat.RestoreChatOutPos(pkChatOut);
  EXPECT_EQ(pkChatOut->Location().x, 5);
  EXPECT_EQ(pkChatOut->Location().y, 6);
  // Forgets the place again, since the shared manager would carry it into later cases.
  kChat.SetChatOutPos(-1, -1);
}

}  // namespace
