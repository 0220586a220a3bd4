// The battle square as the program installs it: packets through its
// receiver and port, the join answers, rosters, positions, channels and
// their announcements, the join window and the requests its scripts send.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/QdFrameRegistry.h"
#include "client/app/QdResetRegistry.h"
#include "client/features/maps/QdAlwaysMiniMap.h"
#include "client/features/pvp/tests/MoveAnimateType.h"
#include "client/features/pvp/IObserverTargets.h"
#include "client/features/pvp/PvPInstall.h"
#include "client/features/pvp/QdBattleSquare.h"
#include "client/features/pvp/tests/PvPInstallScope.h"
#include "client/features/pvp/tests/ReportRecorder.h"
#include "client/features/pvp/tests/SendServiceScope.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IPvPPort.h"
#include "client/script/QdTextLookup.h"
#include "client/script/RuntimeGlobals.h"
#include "client/ui/QdMiniMapBase.h"
#include "client/ui/QdMoveAnimateWnd.h"
#include "client/ui/QdUIScene.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/objects/WorldGroundState.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiViewFrustum.h"
#include "engine/system/NiPoint3.h"
#include "rules/content/tests/BattleSquareBytes.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DefTables.h"
#include "rules/tables/PacketOrder.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using namespace bsbytes;

// The windows the tests open, with the control IDs that are looked up in them. A few positions
// count: FRM_BS_TEAM_RED_POINT at (100, 20) sets where red's numbers fly to, and SFRM_BIG_MAP at
// (300, 200) is added to starting points. ELEMENT_ID names the form that list rows are made from,
// so those row forms have to be here too. FRM_BS_DEATH_PENALTY has no icon 2, and the
// death-penalty test depends on that gap.
constexpr const char* kSquareLayouts = R"(<XUI>
<FORM ID="FRM_BS_TEAM_RED_POINT" X="100" Y="20" W="10" H="10"><FORM ID="FRM_POINT" W="10" H="10"/>
  <FORM ID="FRM_WIN" W="10" H="10"/></FORM>
<FORM ID="FRM_BS_TEAM_BLUE_POINT" W="10" H="10"><FORM ID="FRM_POINT" W="10" H="10"/>
  <FORM ID="FRM_WIN" W="10" H="10"/></FORM>
<FORM ID="FRM_BS_TEAM_RED_MEDAL" W="10" H="10"/><FORM ID="FRM_BS_TEAM_BLUE_MEDAL" W="10" H="10"/>
<FORM ID="FRM_BS_MY_POINT" W="10" H="10"><FORM ID="FRM_POINT" W="10" H="10"/><FORM ID="FRM_MEDAL" W="10" H="10"/>
  </FORM>
<FORM ID="FRM_BS_WIN_TEAM_ITEM" W="10" H="10"><ICON ID="ICON_CUR" W="10" H="10"/><ICON ID="ICON_NEXT" W="10" H="10"/>
  <FORM ID="FRM_CUR_POINT" W="10" H="10"/><FORM ID="FRM_NEXT_POINT" W="10" H="10"/></FORM>
<FORM ID="FRM_BS_MY_ITEM" W="10" H="10"><ICON ID="ICON_CUR" W="10" H="10"/><ICON ID="ICON_NEXT" W="10" H="10"/>
  <FORM ID="FRM_CUR_POINT" W="10" H="10"/><FORM ID="FRM_NEXT_POINT" W="10" H="10"/></FORM>
<FORM ID="FRM_BS_RESULT_ITEM" W="100" H="100"><FORM ID="FRM_MSG" W="10" H="10"/><FORM ID="FRM_BG_4" W="10" H="10"/>
  <FORM ID="FRM_BG_2" W="10" H="10"/><ICON ID="ICN_ITEM_1" W="10" H="10"/><ICON ID="ICN_ITEM_2" W="10" H="10"/>
  <ICON ID="ICN_ITEM_3" W="10" H="10"/><ICON ID="ICN_ITEM_4" W="10" H="10"/></FORM>
<FORM ID="FRM_BS_CENTER_NOTICE" W="10" H="10"/><FORM ID="FRM_BS_INFO" W="10" H="10"/>
<FORM ID="FORM_MY_QUEST_LIST" W="10" H="10"/>
<FORM ID="BS_KILL_ITEM" W="100" H="20"><FORM ID="FRM_KILLER" W="10" H="10"/><IMG ID="FRM_ICON" W="10" H="10"/>
  <FORM ID="FRM_VICTIM" W="10" H="10"/></FORM>
<LIST ID="LST_BS_KILL_MSG" W="100" H="200" ELEMENT_ID="BS_KILL_ITEM"/>
<FORM_MOVE_ANIMATE_WND ID="FORM_BS_RED_MOVE_POINT" W="10" H="10"/>
<FORM_MOVE_ANIMATE_WND ID="FORM_BS_BLUE_MOVE_POINT" W="10" H="10"/>
<FORM_MOVE_ANIMATE_WND ID="FORM_BS_MY_MOVE_POINT" W="10" H="10"/>
<FORM ID="SFRM_BIG_MAP" X="300" Y="200" W="100" H="80"/>
<FORM ID="BS_PLAYER_ROW" W="100" H="20"><FORM ID="SFRM_RANK" W="10" H="10"/><FORM ID="SFRM_NAME" W="10" H="10"/>
  <IMG ID="IMG_MY_ITEM" W="10" H="10"/></FORM>
<FORM ID="FRM_BS_PLAYER_LIST" W="200" H="200"><FORM ID="FRM_TITLE" W="10" H="10"/>
  <BUTTON ID="BTN_RED_JOIN_2" W="10" H="10"/><IMG ID="IMG_RED_SELECTED" W="10" H="10"/>
  <IMG ID="IMG_BLUE_SELECTED" W="10" H="10"/>
  <LIST ID="LST_RED" W="100" H="200" ELEMENT_ID="BS_PLAYER_ROW"/>
  <LIST ID="LST_BLUE" W="100" H="200" ELEMENT_ID="BS_PLAYER_ROW"/></FORM>
<FORM ID="BS_PRESENT_ROW" W="100" H="20"><FORM ID="SFRM_RANK" W="10" H="10"/><IMG ID="IMG_CLASS" W="10" H="10"/>
  <FORM ID="SFRM_NAME" W="10" H="10"/><FORM ID="SFRM_POINT" W="10" H="10"/><FORM ID="SFRM_MEDAL" W="10" H="10"/></FORM>
<FORM ID="FRM_BS_PRESENT_LIST" W="200" H="200"><FORM ID="FRM_IMG1" W="1" H="1"/><FORM ID="FRM_IMG2" W="1" H="1"/>
  <FORM ID="FRM_TEAM_RED_TITLE" W="1" H="1"/><FORM ID="FRM_TEAM_BLUE_TITLE" W="1" H="1"/>
  <FORM ID="FRM_TEAM_RED_CLASS" W="1" H="1"/><FORM ID="FRM_TEAM_RED_NAME" W="1" H="1"/>
  <FORM ID="FRM_TEAM_BLUE_POINT" W="1" H="1"/><FORM ID="FRM_TEAM_BLUE_CLASS" W="1" H="1"/>
  <FORM ID="FRM_TEAM_BLUE_NAME" W="1" H="1"/>
  <LIST ID="LST_RED" W="100" H="200" ELEMENT_ID="BS_PRESENT_ROW"/>
  <LIST ID="LST_BLUE" W="100" H="200" ELEMENT_ID="BS_PRESENT_ROW"/></FORM>
<FORM ID="BS_CHANNEL_ITEM" W="100" H="20"><FORM ID="SFRM_CHANNEL_BG" W="10" H="10"/>
  <FORM ID="SFRM_JOINLV_BG" W="10" H="10"/><FORM ID="SFRM_MEMBER_BG" W="10" H="10"/>
  <BUTTON ID="BTN_JOIN" W="10" H="10"/></FORM>
<FORM ID="FRM_BATTLE_SQUARE_JOIN" W="200" H="200">
  <LIST ID="LST_CHANNEL" W="200" H="200" ELEMENT_ID="BS_CHANNEL_ITEM"/></FORM>
<FORM ID="SFRM_SYSTEMMENU" W="10" H="10"><BUTTON ID="BTN_PVP" W="10" H="10"/></FORM>
<FORM ID="FRM_BS_TYPING" W="100" H="20"><EDIT ID="EDT_TEXT" W="100" H="20"/></FORM>
<FORM ID="FRM_BS_DEATH_PENALTY" W="200" H="20"><ICON ID="BS_BuffIcon0" W="10" H="10"/>
  <ICON ID="BS_BuffIcon1" W="10" H="10"/><ICON ID="BS_BuffIcon3" W="10" H="10"/>
  <ICON ID="BS_BuffIcon7" W="10" H="10"/></FORM>
</XUI>)";

// Writes down each add and remove in the order heard, so a test can compare the exact sequence. A
// player is named by the first byte of the GUID, so the test GUIDs must differ there: GuidOf(2) is
// heard as "add 2".
class TargetRecorder : public IObserverTargets {
 public:
  void AddTarget(const Kt::GUID& kPlayer) override { heard.push_back("add " + std::to_string(FirstByte(kPlayer))); }
  void RemoveTarget(const Kt::GUID& kPlayer) override {
    heard.push_back("remove " + std::to_string(FirstByte(kPlayer)));
  }
  static int FirstByte(const Kt::GUID& kGuid) {
    // Pushing the GUID into a stream gives its wire bytes without reaching into the class.
    Kt::Stream kStream;
    kStream.Push(kGuid);
    return kStream.Data().data()[0];
  }
  std::vector<std::string> heard;
};

// A packet of the type followed by the body.
Bytes Packet(uint16_t usType, const Bytes& kBody) {
  // The type goes low byte first: 17606 is 0x44C6 and is sent as 0xC6, 0x44.
  return Cat({{static_cast<uint8_t>(usType & 0xFF), static_cast<uint8_t>(usType >> 8)}, kBody});
}

// Channel 5, the state, name text 460100, levels 10 to 60, the seconds.
Bytes Channel(uint8_t byChannel, uint8_t byState, const Bytes& kSeconds) {
  // Five 4-byte numbers and eight bytes of seconds make one 28-byte channel record. Every record
  // made here has the same name text, so two of them with different channel numbers still count as
  // the same channel.
  return Cat({{byChannel, 0, 0, 0, byState, 0, 0, 0, 0x44, 0x05, 0x07, 0x00, 0x0A, 0, 0, 0, 0x3C, 0, 0, 0},
              kSeconds});
}

// Runs the battle square on the program's own shared objects: the square, the pilots, the windows
// and the script state. A test sends a packet through Receive, or calls the port, and then reads
// the result from the square, the windows, the sent packets or the script record. Because those
// objects outlive a test, whatever a test installs or creates has to be undone in TearDown or by
// the test itself.
class BattleSquareTest : public ScriptFixture {
 protected:
  SendServiceScope sendScope_;  // first made, last gone
  void SetUp() override {
    InstallPvP();
    ScriptFixture::SetUp();
    // These functions take the place of the interface scripts the square calls. Each appends its
    // name and arguments to calls, so a test sees which ran, in which order and with what values.
    // Calls() joins the entries with " | " and starts the record again.
    Run("calls = {} "
        "function CallBattleSquareTimer(s, b) calls[#calls + 1] = 'timer ' .. s .. ' ' .. tostring(b) end "
        "function Check_BSTimeCount(s) calls[#calls + 1] = 'count ' .. s end "
        "function ClearBSReward() calls[#calls + 1] = 'clear' end "
        "function AddBSRewardItem(i, n, c, t) "
        "  calls[#calls + 1] = 'reward ' .. i .. ' ' .. n .. ' ' .. c .. ' ' .. t end "
        "function Call_BSGameEnd(w, d, a, b, p) "
        "  calls[#calls + 1] = 'end ' .. tostring(w) .. ' ' .. tostring(d) .. ' ' .. a .. ' ' .. b .. ' ' .. p end");
    ASSERT_TRUE(xuitest::InitProgramManager());
    RegisterMoveAnimateType();
    // A function-local static, so the layouts are parsed once in the process however many tests
    // run; later tests check the kept result.
    static const bool bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kSquareLayouts);
    ASSERT_TRUE(bLoaded);
    m_kTexts.SetText(460041, L"[%s]");
    m_kTexts.SetText(460100, L"Arena");
    // The units are worded differently on purpose, so that a line tells which text was chosen:
    // "min" and "s" belong to channel state 1, "m" and "sec" to state 4.
    m_kTexts.SetText(460043, L"%d min");
    m_kTexts.SetText(460044, L"%d s");
    m_kTexts.SetText(460046, L"soon");
    m_kTexts.SetText(460047, L"%d m");
    m_kTexts.SetText(460048, L"%d sec");
    m_kTexts.SetText(460040, L"Join");
    m_kTexts.SetText(460015, L"Enter");
    m_kTexts.SetText(460016, L"Closed");
    m_kTexts.SetText(460022, L"Lv %d-%d");
    g_pkTT = &m_kTexts;
    Ports().report = &m_kReport;
    // Keeps a copy of each packet's bytes instead of sending them and answers true, as for a
    // successful send. The bytes are copied because the stream belongs to the sender.
    Kt::TSingleton<ClientServices>::Instance().sendPacket = [this](Kt::Stream& kPacket) {
      m_kSent.emplace_back(kPacket.Data().data(), kPacket.Data().data() + kPacket.Size());
      return true;
    };
    // There is one square for the whole run, so rosters and channels left by an earlier test would
    // change what this one sees.
    Square().Reset();
    Square().ClearChannels();
    Square().SetObserverTargets(&m_kTargets);
    // The time stands at 100 and moves only when a test sets s_fNow, so rules about seconds run
    // without waiting. The clock is handed over as a plain function pointer, which is why Now and
    // the time are static.
    s_fNow = 100.0f;
    RuntimeGlobals::SetApplicationClock(&Now);
  }
  void TearDown() override {
    RuntimeGlobals::SetApplicationClock(nullptr);
    // The voice player may hold references to variables of a test body that has already ended, and
    // the targets are a member of this fixture. Both are taken back before the square is reset and
    // used by the next test.
    Square().SetVoicePlayer(nullptr);
    Square().SetObserverTargets(nullptr);
    Square().Reset();
    Square().ClearChannels();
    QdPilotMan::Get().UnlockPlayerInput({26, false});
    // Only a test that called GiveActor has an actor to detach. The pilot is looked up and used
    // directly, so this must come before it is removed.
    if (m_spActor != nullptr) QdPilotMan::Get().FindPilot(GuidOf(m_byPilot))->SetWorldObject(nullptr);
    QdPilotMan::Get().ClearPlayer();
    // Tests that remove their pilot themselves set m_bPilot to false, so it is not removed a
    // second time here.
    if (m_bPilot) QdPilotMan::Get().RemovePilot(GuidOf(m_byPilot));
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    g_pkTT = nullptr;
    // Builds the shared item definitions empty, so items defined by one test are not found by the
    // next.
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
    XUI::CXUI_Manager::Instance().ReleaseEditFocus();
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    XUI::CXUI_Manager::Instance().VDisplay();
    ScriptFixture::TearDown();
  }
  static QdBattleSquare& Square() { return QdBattleSquare::Instance(); }
  static XUI::CXUI_Manager& Windows() { return XUI::CXUI_Manager::Instance(); }

  static float Now() { return s_fNow; }
  // The local player is Al (GUID 1) at the level, or another GUID's player.
  void BecomeAl(int32_t iLevel = 30, uint8_t byGuid = 1) {
    auto* pkPilot = new QdPilot;
    pkPilot->SetUnit(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_PLAYER, GuidOf(byGuid)));
    const int32_t iThreads = g_iUseAddUnitThread;
    // The switch is global, so it is set only around the insertion and put back before the result
    // is looked at, whether or not the pilot was taken.
    g_iUseAddUnitThread = 1;
    m_bPilot = QdPilotMan::Get().InsertPilot(GuidOf(byGuid), pkPilot);
    g_iUseAddUnitThread = iThreads;
    // An inserted pilot is left to the manager, but a refused one still belongs to this function
    // and has to go before the assertion returns.
    if (!m_bPilot) delete pkPilot;
    ASSERT_TRUE(m_bPilot);
    m_byPilot = byGuid;
    ASSERT_TRUE(QdPilotMan::Get().SetPlayerPilot(GuidOf(byGuid)));
    // The level is what the join window compares with a ground's 10 to 60. The cast to a reference
    // throws if the unit created is not a QdPlayer.
    dynamic_cast<QdPlayer&>(*QdPilotMan::Get().FindPilot(GuidOf(byGuid))->GetUnit()).SetClassOrLevelRaw(1, iLevel);
  }
  // The player's pilot gets an actor, as a loaded character has.
  void GiveActor() {
    m_spActor = new QdActor;
    QdPilotMan::Get().FindPilot(GuidOf(m_byPilot))->SetWorldObject(m_spActor);
    // The player pilot is set once more after the actor is attached; the next check shows that the
    // manager then hands the actor out.
    ASSERT_TRUE(QdPilotMan::Get().SetPlayerPilot(GuidOf(m_byPilot)));
    ASSERT_NE(QdPilotMan::Get().GetPlayerActor(), nullptr);
  }
  // Runs the square's frame work through the registry the program uses, so the installed hook is
  // tested along with the square. The time the square sees comes from s_fNow.
  static void Frame() { QdFrameRegistry::Instance().Run(QdFrameRegistry::BATTLE_SQUARE, 0.0f, 0.0f); }
  // Through the receiver the program installs.
  static void Receive(const Bytes& kPacket) {
    Kt::Stream kStream = BsStream(kPacket);
    uint16_t usType = 0;
    // The type is taken off first, so the receiver gets the stream at the start of the body. The
    // assertion asks only that the packet was accepted for the receiver, not that its body was
    // whole; packets cut short on purpose pass it too.
    kStream.Pop(usType);
    ASSERT_TRUE(ForwardPacket(EPacketReceiver::BattleSquare, usType, kStream));
  }
  // Red's roster comes first and blue's follows without a gap, so a cut inside red takes blue with
  // it.
  static void ReceiveTeams(const Bytes& kRed, const Bytes& kBlue) { Receive(Packet(17607, Cat({kRed, kBlue}))); }
  // The script calls heard so far; the record starts again.
  std::string Calls() {
    const std::string kText = Joined("calls", " | ");
    Run("calls = {}");
    return kText;
  }
  std::wstring PointText(const wchar_t* pcWindow) {
    XUI::CXUI_Wnd* pkWindow = Windows().FindActive(pcWindow);
    // A closed window gives a text of its own, so one comparison tells a closed window from wrong
    // points.
    return pkWindow != nullptr ? pkWindow->GetControl(L"FRM_POINT")->Text() : L"(closed)";
  }

  PvPInstallScope m_kScope;
  // Tests release this to run without a world, or to put a real QdWorld in its place.
  std::unique_ptr<FakeWorld> m_pkWorld = std::make_unique<FakeWorld>();
  QdTextLookup m_kTexts;
  ReportRecorder m_kReport;
  TargetRecorder m_kTargets;
  std::vector<Bytes> m_kSent;
  bool m_bPilot = false;
  uint8_t m_byPilot = 0;
  NiPointer<QdActor> m_spActor;
  static float s_fNow;
};

float BattleSquareTest::s_fNow = 0.0f;

// Each case locks the input, sends one answer and looks at the reported line and the lock. The
// refusals leave the lock in place; result 0 of 17611 and the notice 17624, which has no body,
// release it. The three-byte result is cut short: although its bytes are all 0, it must not pass
// for a success, so nothing is reported and the lock stays.
TEST_F(BattleSquareTest, JoinAnswersReportTheirTextAndOnlySuccessOrTheReleaseNoticeUnlocks) {
  BecomeAl();
  struct Case {
    uint16_t usType;
    Bytes kResult;
    std::vector<std::wstring> kLines;
    bool bLocked;
  };
  const Case kCases[] = {
      {17606, {0x09, 0, 0, 0}, {}, true},
      {17606, {0x02, 0, 0, 0}, {L"11 #460018"}, true},
      {17611, {0x04, 0, 0, 0}, {L"11 #460035"}, true},
      {17606, {0x06, 0, 0, 0}, {L"11 #460019"}, true},
      {17611, {0x07, 0, 0, 0}, {L"11 #460079"}, true},
      {17606, {0x03, 0, 0, 0}, {L"11 #460092"}, true},
      {17611, {0x05, 0, 0, 0}, {L"11 #460020"}, true},
      {17611, {0x00, 0, 0, 0}, {}, false},
      {17611, {0x00, 0, 0}, {}, true},
      {17624, {}, {}, false},
  };
  for (const Case& c : kCases) {
    m_kReport.lines.clear();
    QdPilotMan::Get().LockPlayerInput({26, false});
    Receive(Packet(c.usType, c.kResult));
    EXPECT_EQ(m_kReport.lines, c.kLines) << c.usType << " " << c.kResult.size();
    EXPECT_EQ(QdPilotMan::Get().IsInputLocked(), c.bLocked) << c.usType << " " << c.kResult.size();
    // Takes away the lock a refusal left, so that each case starts from the same state.
    QdPilotMan::Get().UnlockPlayerInput({26, false});
  }
  // The channel's success touches no window.
  EXPECT_EQ(PointText(L"FRM_BS_TEAM_RED_POINT"), L"(closed)");
}

// The success answer arrives while both list windows are open. It holds only the result, so the
// 500 and 80 shown afterwards come from the rosters received before it.
TEST_F(BattleSquareTest, JoiningATeamClosesTheListsAndShowsBothPoints) {
  BecomeAl();
  ReceiveTeams(RedWithAl(), BlueWithBo());
  Windows().Call(L"FRM_BS_PLAYER_LIST", false, L"");
  Windows().Call(L"FRM_BS_PRESENT_LIST", false, L"");
  Receive(Packet(17606, {0, 0, 0, 0}));
  // The windows are displayed once after the closes, before FindActive is asked whether they are
  // gone.
  Windows().VDisplay();
  EXPECT_EQ(Windows().FindActive(L"FRM_BS_PLAYER_LIST"), nullptr);
  EXPECT_EQ(Windows().FindActive(L"FRM_BS_PRESENT_LIST"), nullptr);
  EXPECT_EQ(PointText(L"FRM_BS_TEAM_RED_POINT"), L"500");
  EXPECT_EQ(PointText(L"FRM_BS_TEAM_BLUE_POINT"), L"80");
}

TEST_F(BattleSquareTest, RostersKeepTheSpectatorTargetsAndACutRosterKeepsWhatItRead) {
  BecomeAl();
  ReceiveTeams(RedWithAl(), BlueWithBo());
  // Only Bo becomes a spectator target: the local player is not added for himself. Removal makes
  // no such exception, so further down Al is heard leaving as well.
  EXPECT_EQ(m_kTargets.heard, (std::vector<std::string>{"add 2"}));
  EXPECT_EQ(Square().TeamOf(GuidOf(1)), 1);
  EXPECT_EQ(Square().TeamOf(GuidOf(2)), 2);
  EXPECT_EQ(Square().TeamOf(GuidOf(9)), 0);
  EXPECT_EQ(Square().TeamOf(Kt::GUID()), 0);
  EXPECT_EQ(Square().MyTeam(), 1);

  // Blue arrives cut short: red (now without Al) is taken, and blue keeps
  // what it read (no members), so both leave the spectator targets.
  const Bytes kBlue = EmptyTeam(2);
  // Red gets a head of its own, team 1 with 0x10 = 16 points, in front of the rest of an empty
  // team. The 16 shows below that red was replaced although blue behind it was cut.
  const Bytes kRed = Cat({{0x01, 0, 0, 0, 0x10, 0, 0, 0}, Bytes(kBlue.begin() + 8, kBlue.end())});
  m_kTargets.heard.clear();
  ReceiveTeams(kRed, Bytes(kBlue.begin(), kBlue.end() - 1));
  EXPECT_EQ(Square().GetRed().GetPoint(), 16);
  EXPECT_FALSE(Square().GetBlue().HasMember(GuidOf(2)));
  EXPECT_EQ(m_kTargets.heard, (std::vector<std::string>{"remove 1", "remove 2"}));
  EXPECT_EQ(Square().TeamOf(GuidOf(2)), 0);

  // Red cut short: blue, not in the body, is at its defaults; and after a
  // member count the body cannot hold, nothing more is read from the bytes
  // behind it.
  const Bytes kRedHead = {0x01, 0, 0, 0, 0xF4, 0x01, 0, 0, 0x07, 0, 0, 0};
  const Bytes kWholeRed = RedWithAl();
  // The second case puts a count of 0x7FFFFFFF in front of a whole blue roster. If reading went on
  // after the refused count, Bo would turn up in blue, and the checks below would see him.
  const struct {
    const char* pcCase;
    Bytes kBody;
  } kRedCuts[] = {{"inside Al", Bytes(kWholeRed.begin(), kWholeRed.begin() + 20)},
                  {"refused count", Cat({kRedHead, {0xFF, 0xFF, 0xFF, 0x7F}, BlueWithBo()})}};
  for (const auto& c : kRedCuts) {
    // Whole rosters are put back and the record is emptied before every cut, so the removals heard
    // come from the cut packet alone.
    ReceiveTeams(RedWithAl(), BlueWithBo());
    m_kTargets.heard.clear();
    Receive(Packet(17607, c.kBody));
    EXPECT_EQ(Square().GetRed().GetPoint(), 500) << c.pcCase;
    EXPECT_FALSE(Square().GetRed().HasMember(GuidOf(1))) << c.pcCase;
    // Blue's default keeps its side number 2, so an emptied team still knows which side it is;
    // points, medals and members are what go.
    EXPECT_EQ(Square().GetBlue().GetTeam(), 2) << c.pcCase;
    EXPECT_EQ(Square().GetBlue().GetPoint(), 0) << c.pcCase;
    EXPECT_EQ(Square().GetBlue().GetMedal(), 0) << c.pcCase;
    EXPECT_FALSE(Square().GetBlue().HasMember(GuidOf(2))) << c.pcCase;
    EXPECT_TRUE(Square().GetBlue().GetOthers().empty()) << c.pcCase;
    EXPECT_EQ(m_kTargets.heard, (std::vector<std::string>{"remove 1", "remove 2"})) << c.pcCase;
  }
  ReceiveTeams(RedWithAl(), EmptyTeam(2));

  // Without a world the rosters are not read.
  m_pkWorld.reset();
  // This packet has no member in red, so Al still being in team 1 afterwards proves that it was
  // not read.
  ReceiveTeams(EmptyTeam(1), BlueWithBo());
  EXPECT_EQ(Square().TeamOf(GuidOf(1)), 1);
}

// Three updates are sent: one cut inside red's medals, one cut in blue's member count and one
// whole. Fields already read are kept and the others stay as the rosters set them, so red has 600
// points but still 7 medals after the first. This differs from a cut roster, which puts a team it
// did not reach back to its defaults.
TEST_F(BattleSquareTest, PointUpdatesKeepWhatACutBodyRead) {
  ReceiveTeams(RedWithAl(), BlueWithBo());
  // Blue gets 0x63 = 99 points, 1 medal and a member count of 0. Leaving off the last byte
  // therefore cuts the count and nothing before it.
  const Bytes kBlue = {0x63, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0};
  // Cut inside red's medals: red's points are taken, blue is left as it was.
  const Bytes kRedUpdate = RedPointsUpdate();
  Receive(Packet(17622, Bytes(kRedUpdate.begin(), kRedUpdate.begin() + 6)));
  EXPECT_EQ(Square().GetRed().GetPoint(), 600);
  EXPECT_EQ(Square().GetRed().GetMedal(), 7);
  EXPECT_EQ(Square().GetBlue().GetPoint(), 80);
  // The rosters are sent again so that the 600 checked next comes from the second update and not
  // from the first.
  ReceiveTeams(RedWithAl(), BlueWithBo());
  Receive(Packet(17622, Cat({RedPointsUpdate(), Bytes(kBlue.begin(), kBlue.end() - 1)})));
  EXPECT_EQ(Square().GetRed().GetPoint(), 600) << "red read whole";
  EXPECT_EQ(Square().GetBlue().GetPoint(), 99) << "blue's points and medals read, its count cut";
  EXPECT_EQ(Square().GetBlue().GetMedal(), 1);
  Receive(Packet(17622, Cat({RedPointsUpdate(), kBlue})));
  EXPECT_EQ(Square().GetRed().GetPoint(), 600);
  EXPECT_EQ(Square().GetBlue().GetPoint(), 99);
  SBSMember kAl;
  ASSERT_TRUE(Square().GetMember(GuidOf(1), kAl));
  // The member entry of the whole update reaches Al's own record too, not just the team's sum.
  EXPECT_EQ(kAl.iPoint, 320);
}

// GUID, position (x, 0, 0), team, value.
Bytes Position(uint8_t byGuid, const Bytes& kX, uint8_t byTeam, uint8_t byValue) {
  // An entry has 16 bytes of GUID, three 4-byte coordinates, the team, the value and a closing 0
  // byte, 31 bytes in all. Only x varies, so the distance between two players is simply the
  // difference of their x.
  return Cat({GuidBytes(byGuid), kX, Bytes(8, 0), {byTeam, byValue, 0}});
}

TEST_F(BattleSquareTest, PositionsShowTeamMatesAndEnemiesNearThemOrWhileAnyIsMarked) {
  const Bytes kZero = {0, 0, 0, 0};
  // 100 and 1000 as little-endian floats. The test relies on the first counting as near Al and the
  // second as far from him.
  const Bytes k100 = {0x00, 0x00, 0xC8, 0x42};
  const Bytes k1000 = {0x00, 0x00, 0x7A, 0x44};
  // Al at 0; enemy 3 marked far away; enemy 4 unmarked far away; enemy 5
  // unmarked near Al. A value on any entry keeps every enemy.
  const Bytes kPositions = Packet(17625, Cat({{0x04, 0, 0, 0},
                                              Position(1, kZero, 1, 0),
                                              Position(3, k1000, 2, 1),
                                              Position(4, k1000, 2, 0),
                                              Position(5, k100, 2, 0)}));
  BecomeAl();
  Receive(kPositions);
  EXPECT_TRUE(Square().GetMemberPositions().empty());  // Al is in no team

  // The same packet goes in again once the rosters are known. Al now has a team, and the value 1
  // on enemy 3 lets the unmarked enemies 4 and 5 through as well, wherever they stand.
  ReceiveTeams(RedWithAl(), BlueWithBo());
  Receive(kPositions);
  std::vector<int> kShown;
  for (const auto& kEntry : Square().GetMemberPositions()) kShown.push_back(TargetRecorder::FirstByte(kEntry.first));
  EXPECT_EQ(kShown, (std::vector<int>{1, 3, 4, 5}));

  // Without any value only the enemy near Al shows.
  Receive(Packet(17625, Cat({{0x03, 0, 0, 0}, Position(1, kZero, 1, 0), Position(4, k1000, 2, 0),
                             Position(5, k100, 2, 0)})));
  kShown.clear();
  for (const auto& kEntry : Square().GetMemberPositions()) kShown.push_back(TargetRecorder::FirstByte(kEntry.first));
  // Enemy 4 stands 1000 away and drops out now that no entry has a value; enemy 5 at 100 stays.
  // The earlier list is gone, so a new packet replaces the positions instead of adding to them.
  EXPECT_EQ(kShown, (std::vector<int>{1, 5}));
}

TEST_F(BattleSquareTest, MarksReplaceTheirListsAndPointMarksTruncateTowardZero) {
  Receive(Packet(17618, Cat({{0x01, 0, 0, 0}, GuidBytes(7), Bytes(12, 0), {0x03, 0, 0, 0}})));
  ASSERT_EQ(Square().GetMapMarks().size(), 1u);
  // The kind is read behind the GUID and twelve further bytes; a wrong entry layout would give 0
  // here.
  EXPECT_EQ(Square().GetMapMarks()[0].uiKind, 3u);
  // -2.5, 2.75, 0.
  Receive(Packet(17627, Cat({{0x01, 0, 0, 0},
                             GuidBytes(7),
                             {0x00, 0x00, 0x20, 0xC0, 0x00, 0x00, 0x30, 0x40},
                             Bytes(4, 0)})));
  ASSERT_EQ(Square().GetPointMarks().count(GuidOf(7)), 1u);
  // Truncation gives -2 for -2.5, where rounding down would give -3; 2.75 becomes 2 either way, so
  // the negative value is the one that tells them apart.
  EXPECT_EQ(Square().GetPointMarks().at(GuidOf(7)), (std::array<int32_t, 3>{-2, 2, 0}));
  // 3e9 and -3e9 (past an int) and a NaN are kept as 0.
  Receive(Packet(17627, Cat({{0x01, 0, 0, 0},
                             GuidBytes(7),
                             {0x5E, 0xD0, 0x32, 0x4F, 0x5E, 0xD0, 0x32, 0xCF, 0x00, 0x00, 0xC0, 0x7F}})));
  // Converting a float outside the range of int32_t, or a NaN, is undefined in C++, so such values
  // have to be caught before the cast. The earlier marks were -2, 2 and 0, which shows that the
  // zeros really were stored.
  EXPECT_EQ(Square().GetPointMarks().at(GuidOf(7)), (std::array<int32_t, 3>{0, 0, 0}));
  Receive(Packet(17618, {0x00, 0, 0, 0}));
  EXPECT_TRUE(Square().GetMapMarks().empty());
}

// A minimap that only keeps whether it was marked to draw again.
class MarkedMiniMap : public QdMiniMapBase {
 public:
  void SetMapData(const QdMiniMapData&) override {}
  void RefreshIcons() override {}
  void Refresh(int32_t, int32_t) override {}
  void SetTriggerIcon(XUI::CXUI_Wnd*, const POINT2&) override {}
  void DrawUI(XUI::CXUI_Wnd*) override {}
  void PrepareImage(QdRenderer*, const POINT2&) override {}
  void Release() override {}
  void QueueIconRemoval(const Kt::GUID&) override {}
  void Draw(QdRenderer*) override {}
};

// An empty list is enough to ask for a new drawing, since marks that go also change the picture.
// The flag is cleared before each packet so that each type has to set it on its own.
TEST_F(BattleSquareTest, BothKindsOfMarksHaveTheMinimapsDrawnAgain) {
  QdUIScene scene;
  auto* miniMap = new MarkedMiniMap;
  ASSERT_TRUE(scene.AddMiniMap("MiniMap_Whole", POINT2(10, 10), POINT2(0, 0), miniMap));
  for (const uint16_t usType : {uint16_t{17618}, uint16_t{17627}}) {
    miniMap->SetDirty(false);
    Receive(Packet(usType, {0x00, 0, 0, 0}));
    EXPECT_TRUE(miniMap->IsDirty()) << usType;
  }
}

// The second notice names channel 6 but has the name text of channel 5, so it takes over that
// record: one channel is left and 5 is no longer known. State 1 takes no players and state 2 does.
// Asking for channel 0 is answered true although no channel has that number, as long as one takes
// players. The closing byte of both notices is 0, which keeps them from being announced.
TEST_F(BattleSquareTest, ChannelsMergeByNameTextAndTellWhetherTheyTakePlayers) {
  Receive(Packet(17617, Cat({{0x01, 0, 0, 0}, Channel(5, 1, {0xC4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), {0}})));
  EXPECT_FALSE(Square().IsChannelJoinable(5));  // no player unit
  BecomeAl();
  EXPECT_FALSE(Square().IsChannelJoinable(5));
  EXPECT_FALSE(Ports().pvp->IsBattleSquareOpen());
  Receive(Packet(17617, Cat({{0x01, 0, 0, 0}, Channel(6, 2, Bytes(8, 0)), {0}})));
  ASSERT_EQ(Square().GetChannels().size(), 1u);
  EXPECT_EQ(Square().GetChannels()[0].iChannel, 6);
  EXPECT_TRUE(Square().IsChannelJoinable(6));
  EXPECT_FALSE(Square().IsChannelJoinable(5));
  EXPECT_TRUE(Square().IsChannelJoinable(0));
  EXPECT_TRUE(Ports().pvp->IsBattleSquareOpen());
  EXPECT_TRUE(m_kReport.lines.empty());  // no announcement asked for
}

// State 1 comes with negative seconds and state 4 with positive ones. Up to 60 the line gives
// seconds; above that it gives seconds / 60 + 1 minutes: 61 makes 2, 120 makes 3 and 900 makes 16.
// At 960 the sum would be 17, and the text says "soon" instead. State 5 announces nothing and
// calls no script.
TEST_F(BattleSquareTest, AnnouncementsCountSecondsOrMinutes) {
  struct Case {
    uint8_t byState;
    Bytes kSeconds;
    uint32_t uiGround;
    std::vector<std::wstring> kLines;
    std::string kCalls;
  };
  const Bytes kNone;
  const Case kCases[] = {
      {1, {0xC4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 8192, {L"11 [Arena]60 s"}, "timer 60 false | count -60"},
      {1, {0xC3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0, {L"11 [Arena]2 min"}, "count -61"},
      {1, {0x88, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0, {L"11 [Arena]3 min"}, "count -120"},
      {4, {0x3C, 0, 0, 0, 0, 0, 0, 0}, 1, {L"11 [Arena]60 sec"}, "timer 60 true | count 60"},
      {4, {0x3D, 0, 0, 0, 0, 0, 0, 0}, 0, {L"11 [Arena]2 m"}, "count 61"},
      {4, {0x84, 0x03, 0, 0, 0, 0, 0, 0}, 0, {L"11 [Arena]16 m"}, "count 900"},
      {4, {0xC0, 0x03, 0, 0, 0, 0, 0, 0}, 0, {L"11 [Arena]soon"}, "count 960"},
      {5, {0x3C, 0, 0, 0, 0, 0, 0, 0}, 0, {}, ""},
  };
  for (const Case& c : kCases) {
    m_kReport.lines.clear();
    // The case's ground value goes to the world attribute for state 1 and to the ground state for
    // state 4; the other one is set to 0. The two cases with a value other than 0 call the timer
    // script as well, with false for state 1 and true for state 4, and the count script gets the
    // seconds with their sign.
    m_pkWorld->attr = c.byState == 1 ? c.uiGround : 0;
    SetWorldGroundState(c.byState == 4 ? c.uiGround : 0);
    Receive(Packet(17617, Cat({{0x01, 0, 0, 0}, Channel(5, c.byState, c.kSeconds), {1}})));
    EXPECT_EQ(m_kReport.lines, c.kLines) << int(c.byState) << " " << int(c.kSeconds[0]);
    EXPECT_EQ(Calls(), c.kCalls) << int(c.byState) << " " << int(c.kSeconds[0]);
  }
}

TEST_F(BattleSquareTest, AJoinableChannelBlinksThePvPButtonOutsideFieldGrounds) {
  BecomeAl();
  XUI::CXUI_Wnd* pkMenu = Windows().Call(L"SFRM_SYSTEMMENU", false, L"");
  ASSERT_NE(pkMenu, nullptr);
  XUI::CXUI_Wnd* pkButton = pkMenu->GetControl(L"BTN_PVP");
  // The menu is buffered: an earlier blink stays on its button.
  pkButton->SetTwinkle(false);
  // Attribute 1 is the field ground of the test's name, where the notice leaves the button alone.
  // The same notice with attribute 0 then starts the blink, so the ground alone makes the
  // difference.
  m_pkWorld->attr = 1;
  Receive(Packet(17617, Cat({{0x01, 0, 0, 0}, Channel(5, 2, Bytes(8, 0)), {1}})));
  EXPECT_FALSE(pkButton->Twinkle());
  m_pkWorld->attr = 0;
  Receive(Packet(17617, Cat({{0x01, 0, 0, 0}, Channel(5, 2, Bytes(8, 0)), {1}})));
  EXPECT_TRUE(pkButton->Twinkle());
  EXPECT_EQ(pkButton->TwinkleTime(), 180000u);
  EXPECT_EQ(pkButton->TwinkleInterval(), 100u);
}

// State, members, then the header of a ground of levels 10 to 60 and 20
// members.
Bytes ChannelEntry(uint8_t byState, uint8_t byMembers) {
  return Cat({{byState, 0, 0, 0, byMembers, 0, 0, 0}, GroundHeader()});
}

// Three entries give two rows. The first row has 3 of 20 members and a button that can be pressed;
// the other row is listed too, but its button reads Closed and is disabled, so a channel may be
// shown without being open to the player.
TEST_F(BattleSquareTest, TheJoinWindowListsChannelsThatTakePlayers) {
  BecomeAl(30);
  Receive(Packet(17629, Cat({{0x03, 0, 0, 0}, ChannelEntry(2, 3), ChannelEntry(3, 3), ChannelEntry(4, 20)})));
  XUI::CXUI_Wnd* pkWindow = Windows().FindActive(L"FRM_BATTLE_SQUARE_JOIN");
  ASSERT_NE(pkWindow, nullptr);
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"LST_CHANNEL"));
  ASSERT_NE(pkList, nullptr);
  ASSERT_EQ(pkList->VGetItemCount(), 2);
  XUI::CXUI_Wnd* pkOpen = pkList->FirstItem()->pWnd;
  EXPECT_EQ(pkOpen->GetControl(L"SFRM_CHANNEL_BG")->Text(), L"Arena");
  EXPECT_EQ(pkOpen->GetControl(L"SFRM_JOINLV_BG")->Text(), L"Lv 10-60");
  EXPECT_EQ(pkOpen->GetControl(L"SFRM_MEMBER_BG")->Text(), L"(3/20)");
  XUI::CXUI_Wnd* pkJoin = pkOpen->GetControl(L"BTN_JOIN");
  EXPECT_EQ(pkJoin->Text(), L"Join");
  EXPECT_TRUE(pkJoin->IsEnable());
  std::vector<uint8_t> kData;
  ASSERT_TRUE(pkJoin->GetCustomDataVector(kData));
  // The button carries the ground number 7 as four bytes, low byte first, which ties a press on it
  // to the right ground.
  EXPECT_EQ(kData, (std::vector<uint8_t>{0x07, 0, 0, 0}));
  XUI::CXUI_Wnd* pkFull = pkList->NextItem(pkList->FirstItem())->pWnd->GetControl(L"BTN_JOIN");
  EXPECT_EQ(pkFull->Text(), L"Closed");
  EXPECT_FALSE(pkFull->IsEnable());
}

// Level 61 is one above the ground's 10 to 60. The row is still made, with 3 of 20 members and a
// closed button, so the level alone shuts it. With debugText answering true the name also shows
// the ground number: "Arena (I:7)".
TEST_F(BattleSquareTest, APlayerOutsideTheLevelsCannotJoin) {
  BecomeAl(61);
  ActorServices::Get().debugText = [] { return true; };  // put back by the install scope
  Receive(Packet(17629, Cat({{0x01, 0, 0, 0}, ChannelEntry(2, 3)})));
  auto* pkList =
      dynamic_cast<XUI::CXUI_List*>(Windows().FindActive(L"FRM_BATTLE_SQUARE_JOIN")->GetControl(L"LST_CHANNEL"));
  ASSERT_EQ(pkList->VGetItemCount(), 1);
  EXPECT_EQ(pkList->FirstItem()->pWnd->GetControl(L"SFRM_CHANNEL_BG")->Text(), L"Arena (I:7)");
  XUI::CXUI_Wnd* pkJoin = pkList->FirstItem()->pWnd->GetControl(L"BTN_JOIN");
  EXPECT_EQ(pkJoin->Text(), L"Closed");
  EXPECT_FALSE(pkJoin->IsEnable());
}

// The first join call sends nothing, because channel 5 is not known yet. After a notice with
// channel 5 in state 4 the same call sends 17610 (0x44CA) and the channel number. CallChannelUI
// sends 17628 (0x44DC) with no body, and SendJoinBSTeam sends 17605 (0x44C5) with the team.
TEST_F(BattleSquareTest, ScriptsSendTheRequests) {
  BecomeAl();
  Run("JoinBattleSquareChannel(5)");
  EXPECT_TRUE(m_kSent.empty());  // no channel known
  Receive(Packet(17617, Cat({{0x01, 0, 0, 0}, Channel(5, 4, Bytes(8, 0)), {0}})));
  Run("JoinBattleSquareChannel(5) CallChannelUI() SendJoinBSTeam(2)");
  EXPECT_EQ(m_kSent, (std::vector<Bytes>{{0xCA, 0x44, 0x05, 0x00, 0x00, 0x00},
                                         {0xDC, 0x44},
                                         {0xC5, 0x44, 0x02, 0x00, 0x00, 0x00}}));
}

// The state the map entry and the ground-state notice hand to the port.
Bytes State() {
  // Two 8-byte times, 30 and 600, stand in front of the ground's record and the two rosters. They
  // are far apart so that the timer call shows which one was used.
  return Cat({{0x1E, 0, 0, 0, 0, 0, 0, 0, 0x58, 0x02, 0, 0, 0, 0, 0, 0}, GroundInfo(), RedWithAl(), BlueWithBo()});
}

TEST_F(BattleSquareTest, TheStateStartsTheTimerOfTheGroundsPhase) {
  // On ground state 1 the timer gets the second time as it is, 600, with true. On ground state 0
  // it gets the first time plus one, 30 + 1 = 31, with false.
  for (const uint32_t uiState : {1u, 0u}) {
    SetWorldGroundState(uiState);
    Kt::Stream kPacket = BsStream(State());
    Ports().pvp->BattleSquareReadStatus(kPacket);
    // Nothing may be left unread, so the length of the state has to match what the port takes from
    // the stream exactly.
    EXPECT_EQ(kPacket.RemainSize(), 0u);
    EXPECT_EQ(Calls(), uiState == 1 ? "timer 600 true" : "timer 31 false");
  }
  EXPECT_EQ(Square().GetGroundInfo().uiGroundNo, 7u);
  EXPECT_EQ(Square().TeamOf(GuidOf(2)), 2);

  Ports().pvp->BattleSquareClearState();
  // The clear empties the rosters and the ground's record, so what is found after the cut state
  // below was read from it and not left from before.
  EXPECT_EQ(Square().TeamOf(GuidOf(2)), 0);
  EXPECT_EQ(Square().GetGroundInfo().uiGroundNo, 0u);

  // Cut in the blue team's last member: what was read is kept, the rest
  // is at its defaults, and the timer starts all the same.
  const Bytes kWhole = State();
  Kt::Stream kCut = BsStream(Bytes(kWhole.begin(), kWhole.end() - 1));
  Ports().pvp->BattleSquareReadStatus(kCut);
  EXPECT_EQ(Square().GetGroundInfo().uiGroundNo, 7u);
  EXPECT_EQ(Square().TeamOf(GuidOf(1)), 1);
  EXPECT_EQ(Square().TeamOf(GuidOf(2)), 2);
  EXPECT_EQ(Calls(), "timer 31 false");
}

// The actors ask through a service function and the world through QdClientWorldServices; both
// answer from the same rosters. Running the square's entry in the reset registry must empty the
// teams and the channel list alike.
TEST_F(BattleSquareTest, TheActorsAndTheWorldAskTheTeamsAndTheDisconnectEmptiesThem) {
  ReceiveTeams(RedWithAl(), BlueWithBo());
  Receive(Packet(17617, Cat({{0x01, 0, 0, 0}, Channel(5, 2, Bytes(8, 0)), {0}})));
  ASSERT_TRUE(ActorServices::Get().battleSquareTeam);
  EXPECT_EQ(ActorServices::Get().battleSquareTeam(GuidOf(2)), 2);
  QdClientWorldServices kWorldServices;
  EXPECT_TRUE(kWorldServices.IsKnownToBattleSquare(GuidOf(1)));
  EXPECT_FALSE(kWorldServices.IsKnownToBattleSquare(GuidOf(9)));
  QdResetRegistry::Instance().Run(QdResetRegistry::BATTLE_SQUARE);
  EXPECT_EQ(ActorServices::Get().battleSquareTeam(GuidOf(2)), 0);
  EXPECT_TRUE(Square().GetChannels().empty());
}

// A member of GUID n named by one letter, class 3, with points and medals.
Bytes RankedMember(uint8_t byGuid, char cName, uint8_t byPoint, uint8_t byMedal) {
  // Points and medals fill just the low byte of their fields, which is why the helper takes values
  // up to 255.
  return Cat({GuidBytes(byGuid),
              {0x01, 0, 0, 0, static_cast<uint8_t>(cName), 0},
              {0x01, 0, 0x03, 0, byPoint, 0, 0, 0, 0, 0, 0, 0, byMedal, 0}});
}

// Red: A (8, 1), C (10, 2), D (8, 5), E (10, 2) ranked; F listed below.
Bytes RedOfFour() {
  // A ranked member comes as a GUID followed by a record that begins with the same GUID, so it
  // stands there twice. F belongs to the second list, whose entries have the record alone.
  return Cat({{0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x04, 0, 0, 0},
              GuidBytes(1), RankedMember(1, 'A', 8, 1),
              GuidBytes(3), RankedMember(3, 'C', 10, 2),
              GuidBytes(4), RankedMember(4, 'D', 8, 5),
              GuidBytes(5), RankedMember(5, 'E', 10, 2),
              {0x01, 0, 0, 0}, RankedMember(6, 'F', 0, 0)});
}

struct Row {
  std::wstring kRank;
  std::wstring kName;
  uint32_t uiNameColor;
  bool operator==(const Row& kOther) const {
    return kRank == kOther.kRank && kName == kOther.kName && uiNameColor == kOther.uiNameColor;
  }
};

// A closed window and a missing list both give no rows, so an empty result does not prove that the
// window is open. A test that expects no rows has to check the window first.
std::vector<Row> Rows(const wchar_t* pcWindow, const wchar_t* pcList) {
  std::vector<Row> kRows;
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindActive(pcWindow);
  auto* pkList = pkWindow != nullptr ? dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(pcList)) : nullptr;
  if (pkList == nullptr) return kRows;
  for (XUI::tagListItem* pkItem = pkList->FirstItem(); pkItem != nullptr; pkItem = pkList->NextItem(pkItem)) {
    XUI::CXUI_Wnd* pkName = pkItem->pWnd->GetControl(L"SFRM_NAME");
    kRows.push_back({pkItem->pWnd->GetControl(L"SFRM_RANK")->Text(), pkName->Text(), pkName->FontColor()});
  }
  return kRows;
}

// C and E have 10 points and 2 medals each and share rank 1, so the next rank is 3 and not 2. D
// and A both have 8 points, and D's 5 medals put it ahead of A's 1. The colour goes by rank: 1 to
// 3 get the top colour and 4 the other one. F is not ranked, shows "-" and has the top colour all
// the same.
TEST_F(BattleSquareTest, TheStandingsShareRanksAndColourTheTopThree) {
  BecomeAl();
  ReceiveTeams(RedOfFour(), BlueWithBo());
  Ports().pvp->BattleSquareEnterGround();
  const uint32_t kTop = 0xFFFFF568;
  const uint32_t kBelow = 0xFFFFEEB9;
  EXPECT_EQ(Rows(L"FRM_BS_PRESENT_LIST", L"LST_RED"),
            (std::vector<Row>{{L"1", L"C", kTop}, {L"1", L"E", kTop}, {L"3", L"D", kTop}, {L"4", L"A", kBelow},
                              {L"-", L"F", kTop}}));
  // Bo is in both of blue's lists, so he appears once with a rank and once with "-".
  EXPECT_EQ(Rows(L"FRM_BS_PRESENT_LIST", L"LST_BLUE"), (std::vector<Row>{{L"1", L"Bo", kTop}, {L"-", L"Bo", kTop}}));

  // A new roster reuses the rows and drops the ones left over.
  ReceiveTeams(RedWithAl(), BlueWithBo());
  EXPECT_EQ(Rows(L"FRM_BS_PRESENT_LIST", L"LST_RED"), (std::vector<Row>{{L"1", L"Al", kTop}}));
}

// Al is in neither roster, so entering the ground opens the choice of team, with its title and
// join button and neither side marked as selected. Blue has two rows, Bo's ranked record and the
// one from the second list; red is empty.
TEST_F(BattleSquareTest, APlayerInNoTeamSeesTheChoiceAndItsRows) {
  BecomeAl();
  ReceiveTeams(EmptyTeam(1), BlueWithBo());
  EXPECT_EQ(Windows().FindActive(L"FRM_BS_PLAYER_LIST"), nullptr);  // a roster opens nothing
  Ports().pvp->BattleSquareEnterGround();
  XUI::CXUI_Wnd* pkWindow = Windows().FindActive(L"FRM_BS_PLAYER_LIST");
  ASSERT_NE(pkWindow, nullptr);
  EXPECT_TRUE(pkWindow->GetControl(L"FRM_TITLE")->VIsVisible());
  EXPECT_TRUE(pkWindow->GetControl(L"BTN_RED_JOIN_2")->VIsVisible());
  EXPECT_FALSE(pkWindow->GetControl(L"IMG_RED_SELECTED")->VIsVisible());
  EXPECT_FALSE(pkWindow->GetControl(L"IMG_BLUE_SELECTED")->VIsVisible());
  EXPECT_TRUE(Rows(L"FRM_BS_PLAYER_LIST", L"LST_RED").empty());
  EXPECT_EQ(Rows(L"FRM_BS_PLAYER_LIST", L"LST_BLUE").size(), 2u);
}

TEST_F(BattleSquareTest, TheKeyTogglesTheListOncePerPressOnTheGroundOnly) {
  BecomeAl();
  bool bDown = false;
  ActionSeams& kSeams = ActionSeams::Get();
  // The seam goes back even when an assertion ends the test.
  struct Restore {
    ActionSeams& kSeams;
    std::function<bool(uint32_t)> fnSaved;
    ~Restore() { kSeams.boundKeyDown = fnSaved; }
  } kRestore{kSeams, kSeams.boundKeyDown};
  // The seam answers for action 1015 alone, so a list that opens proves that the square asked for
  // this action.
  kSeams.boundKeyDown = [&bDown](uint32_t uiAction) { return uiAction == 1015 && bDown; };
  const auto Frame = [&bDown](bool bKey) {
    bDown = bKey;
    QdFrameRegistry::Instance().Run(QdFrameRegistry::BATTLE_SQUARE, 0.0f, 0.0f);
    // A close is seen by FindActive only after the windows were displayed, so each step displays
    // them before it answers.
    Windows().VDisplay();
    return Windows().FindActive(L"FRM_BS_PLAYER_LIST") != nullptr;
  };
  EXPECT_FALSE(Frame(true));  // not on a battle-square ground
  Frame(false);
  // 8192 (0x2000) is the attribute of a battle-square ground. Without it the press above did
  // nothing, and the release after it makes the next press a new one.
  m_pkWorld->attr = 8192;
  EXPECT_TRUE(Frame(true));
  EXPECT_TRUE(Frame(true));  // held
  EXPECT_TRUE(Frame(false));
  EXPECT_FALSE(Frame(true));
  Frame(false);
  // While typing the key neither toggles nor counts as held.
  ASSERT_NE(Windows().Call(L"FRM_BS_TYPING", false, L""), nullptr);
  ASSERT_TRUE(Windows().SetEditFocus(L"FRM_BS_TYPING", L"EDT_TEXT"));
  // The key goes down while the edit box has the focus and is still down in the next step, after
  // the focus is released. That the list opens then shows that the press was not remembered as
  // held during typing.
  EXPECT_FALSE(Frame(true));
  Windows().ReleaseEditFocus();
  EXPECT_TRUE(Frame(true));
}

// A voice that plays until the test says it is done.
class VoiceSource : public NiAudioSource {
 public:
  VoiceSource() : NiAudioSource(TYPE_AMBIENT) {}
  bool Play() override { return true; }
  bool Stop() override { return true; }
  bool Rewind() override { return true; }
  Status GetStatus() override { return playing ? status : DONE; }
  bool SetPlayTime(float) override { return false; }
  float GetPlayTime() override { return 0.0f; }
  bool GetPlayLength(float&) override { return false; }
  bool SetPlayPosition(int) override { return false; }
  int GetPlayPosition() override { return 0; }
  bool playing = true;
  Status status = PLAYING;  // reported while playing
};

// Victim GUID and name, killer GUID and name.
Bytes Kill(uint8_t byVictim, const Bytes& kVictimName, uint8_t byKiller, const Bytes& kKillerName) {
  return Packet(17601, Cat({GuidBytes(byVictim), kVictimName, GuidBytes(byKiller), kKillerName}));
}
// A name goes as a 4-byte count and two bytes for each letter; an empty name is the count 0 alone.
const Bytes kNameBo = {0x02, 0, 0, 0, 0x42, 0x00, 0x6F, 0x00};
const Bytes kNameAl = {0x02, 0, 0, 0, 0x41, 0x00, 0x6C, 0x00};
const Bytes kNoName = {0x00, 0, 0, 0};

// Kills at 100, 101 and 102 call for no voice, the double and the triple. The triple falls due
// while the double still plays, so it is kept as the pending voice and a later frame starts it
// once the source reports DONE. Three seconds without a kill end the streak.
TEST_F(BattleSquareTest, StreakVoicesFollowKillsASecondApartAndWaitForTheLastVoice) {
  BecomeAl();
  m_pkWorld->attr = 8192;
  SetWorldGroundState(1);
  std::vector<std::string> kPlayed;
  NiPointer<VoiceSource> spVoice;
  // Every voice gets a new source, and the test keeps a pointer to the latest one. That way it can
  // end the voice at a chosen moment.
  Square().SetVoicePlayer([&](const std::string& kVoice) {
    kPlayed.push_back(kVoice);
    spVoice = new VoiceSource;
    return NiPointer<NiAudioSource>(spVoice);
  });
  const auto KillAt = [&](float fTime) {
    s_fNow = fTime;
    Receive(Kill(2, kNameBo, 1, kNameAl));
    Frame();
  };
  KillAt(100.0f);
  KillAt(101.0f);
  EXPECT_EQ(kPlayed, (std::vector<std::string>{"PVP_Double_Kill"}));
  KillAt(102.0f);  // the double kill still plays: the triple waits
  EXPECT_EQ(kPlayed.size(), 1u);
  EXPECT_EQ(Square().GetKillStreak().GetPendingVoice(), "PVP_Triple_Kill");
  spVoice->playing = false;
  Frame();
  EXPECT_EQ(kPlayed, (std::vector<std::string>{"PVP_Double_Kill", "PVP_Triple_Kill"}));
  EXPECT_EQ(Square().GetKillStreak().GetCount(), 3u);

  s_fNow = 105.0f;  // 3 s after the last kill
  Frame();
  EXPECT_EQ(Square().GetKillStreak().GetCount(), 0u);
  // The triple voice is ended first, so the silence after the kill at 106 comes from the new count
  // of 1 and not from waiting for a sound.
  spVoice->playing = false;
  KillAt(106.0f);
  EXPECT_EQ(Square().GetKillStreak().GetCount(), 1u);
  EXPECT_EQ(kPlayed.size(), 2u);  // a first kill has no voice
}

// The next voice waits while the last one reports any status but DONE (0).
TEST_F(BattleSquareTest, AStreakVoiceWaitsWhileTheLastReportsAnyStatusButDone) {
  BecomeAl();
  m_pkWorld->attr = 8192;
  SetWorldGroundState(1);
  const struct {
    NiAudioSource::Status eStatus;
    bool bWaits;
  } kCases[] = {{NiAudioSource::DONE, false},    {NiAudioSource::PLAYING, true},
                {NiAudioSource::STOPPED, true},  {NiAudioSource::FREE, true},
                {NiAudioSource::PLAYING_RELEASED, true}, {NiAudioSource::NOT_SET, true}};
  float fNow = 200.0f;
  for (const auto& kCase : kCases) {
    SCOPED_TRACE(static_cast<int>(kCase.eStatus));
    std::vector<std::string> kPlayed;
    NiPointer<VoiceSource> spVoice;
    Square().SetVoicePlayer([&](const std::string& kVoice) {
      kPlayed.push_back(kVoice);
      spVoice = new VoiceSource;
      spVoice->status = kCase.eStatus;
      return NiPointer<NiAudioSource>(spVoice);
    });
    // Three kills a second apart call for the double and then the triple voice. If the status
    // holds the second one back, one voice was played and the triple is pending; if not, both were
    // played and nothing is pending.
    for (int i = 0; i < 3; ++i) {
      // fNow runs on through all the cases, so the clock never goes back while the square still
      // remembers earlier kills.
      s_fNow = fNow += 1.0f;
      Receive(Kill(2, kNameBo, 1, kNameAl));
      Frame();
    }
    EXPECT_EQ(kPlayed.size(), kCase.bWaits ? 1u : 2u);
    EXPECT_EQ(Square().GetKillStreak().GetPendingVoice(), kCase.bWaits ? "PVP_Triple_Kill" : "");
    // The streak ends and every voice has finished before the next case.
    s_fNow = fNow += 10.0f;
    // Two rounds are needed: the first ends the old voice and lets a pending one start, and the
    // second ends that one too.
    for (int i = 0; i < 2; ++i) {
      spVoice->playing = false;
      Frame();
    }
    ASSERT_EQ(Square().GetKillStreak().GetCount(), 0u);
    ASSERT_EQ(Square().GetKillStreak().GetPendingVoice(), "");
  }
  // The player's lambda refers to variables of the loop body, which no longer exist here, so it is
  // taken away.
  Square().SetVoicePlayer(nullptr);
}

// Al is the victim both times. Bo's kill is reported to him with Bo's name; the second kill has
// GUID 9 and an empty killer name, so no line is reported and its row shows icon index 2 instead
// of 1. Both kills still get a row.
TEST_F(BattleSquareTest, KillsAreListedAndTheVictimIsTold) {
  BecomeAl();
  m_kTexts.SetText(460038, L"%s got you");
  // The list comes back with the rows earlier tests left.
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(Windows().Activate(L"LST_BS_KILL_MSG", false, L""));
  ASSERT_NE(pkList, nullptr);
  pkList->ClearList();
  Receive(Kill(1, kNameAl, 2, kNameBo));
  Receive(Kill(1, kNameAl, 9, kNoName));
  EXPECT_EQ(m_kReport.lines, (std::vector<std::wstring>{L"11 Bo got you"}));
  ASSERT_EQ(Windows().FindActive(L"LST_BS_KILL_MSG"), pkList);
  ASSERT_EQ(pkList->VGetItemCount(), 2);
  XUI::CXUI_Wnd* pkFirst = pkList->FirstItem()->pWnd;
  EXPECT_EQ(pkFirst->GetControl(L"FRM_KILLER")->Text(), L"Bo");
  EXPECT_EQ(pkFirst->GetControl(L"FRM_VICTIM")->Text(), L"Al");
  EXPECT_EQ(pkFirst->GetControl(L"FRM_ICON")->UVInfo().Index, 1);
  XUI::CXUI_Wnd* pkSecond = pkList->NextItem(pkList->FirstItem())->pWnd;
  EXPECT_EQ(pkSecond->GetControl(L"FRM_KILLER")->Text(), L"");
  EXPECT_EQ(pkSecond->GetControl(L"FRM_ICON")->UVInfo().Index, 2);
  std::vector<uint8_t> kTime;
  ASSERT_TRUE(pkSecond->GetCustomDataVector(kTime));
  // Each row keeps the time of its kill as a float in its custom data; the clock has not moved
  // since SetUp.
  EXPECT_EQ(kTime, (std::vector<uint8_t>{0x00, 0x00, 0xC8, 0x42}));  // 100.0f
}

// Red and blue points updates with no member entries.
Bytes Points(uint8_t byRed, uint8_t byBlue) {
  return Packet(17622, {byRed, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, byBlue, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

TEST_F(BattleSquareTest, TheLeadMarkFollowsThePointsAndATieClearsIt) {
  ReceiveTeams(RedWithAl(), BlueWithBo());
  // The windows have to be open before the lines below look them up and use the pointers directly.
  Frame();  // the point windows open
  m_pkWorld->attr = 8192;
  Frame();
  XUI::CXUI_Wnd* pkRedWin = Windows().FindActive(L"FRM_BS_TEAM_RED_POINT")->GetControl(L"FRM_WIN");
  XUI::CXUI_Wnd* pkBlueWin = Windows().FindActive(L"FRM_BS_TEAM_BLUE_POINT")->GetControl(L"FRM_WIN");
  Receive(Points(6, 5));
  EXPECT_TRUE(pkRedWin->VIsVisible());
  EXPECT_FALSE(pkBlueWin->VIsVisible());
  EXPECT_EQ(Square().GetLeader(), 1u);
  // The mark is hidden by hand to see whether the square touches it. The same lead again must
  // leave it hidden. For a tie it is the other way round: blue's mark is shown by hand, and the
  // repeated 5 to 5 must hide it.
  pkRedWin->VVisible(false);
  Receive(Points(6, 5));  // the same lead again changes nothing
  EXPECT_FALSE(pkRedWin->VIsVisible());
  Receive(Points(5, 7));
  EXPECT_FALSE(pkRedWin->VIsVisible());
  EXPECT_TRUE(pkBlueWin->VIsVisible());
  Receive(Points(5, 5));
  EXPECT_FALSE(pkBlueWin->VIsVisible());
  pkBlueWin->VVisible(true);
  Receive(Points(5, 5));  // a tie clears the marks every time
  EXPECT_FALSE(pkBlueWin->VIsVisible());
}

std::wstring ControlText(const wchar_t* pcWindow, const wchar_t* pcControl) {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindActive(pcWindow);
  return pkWindow != nullptr ? pkWindow->GetControl(pcControl)->Text() : L"(closed)";
}

// The same state is read once as Al of red and once as Bo of blue. Red's 500 points reach the
// reward step at 300 and Al's 250 points the one at 100, whose item comes twice. Blue has 80
// points, so Bo sees 0 and no count. The current and the next field show the same number in both
// cases.
TEST_F(BattleSquareTest, RunningBattleShowsTheRewardsTheTeamAndThePlayerReached) {
  const struct {
    uint8_t byPlayer;
    std::wstring kTeamPoint;
    std::wstring kMyPoint;
    std::wstring kMyCount;
  } kCases[] = {{1, L"300", L"100", L"2"}, {2, L"0", L"0", L""}};
  for (const auto& c : kCases) {
    BecomeAl(30, c.byPlayer);
    m_pkWorld->attr = 8192;
    SetWorldGroundState(1);
    Kt::Stream kState = BsStream(State());
    ASSERT_TRUE(Square().ReadState(kState));
    Frame();
    EXPECT_EQ(Windows().FindActive(L"FRM_BS_CENTER_NOTICE"), nullptr);
    EXPECT_EQ(ControlText(L"FRM_BS_WIN_TEAM_ITEM", L"FRM_CUR_POINT"), c.kTeamPoint) << int(c.byPlayer);
    EXPECT_EQ(ControlText(L"FRM_BS_WIN_TEAM_ITEM", L"FRM_NEXT_POINT"), c.kTeamPoint) << int(c.byPlayer);
    EXPECT_EQ(ControlText(L"FRM_BS_MY_ITEM", L"FRM_CUR_POINT"), c.kMyPoint) << int(c.byPlayer);
    EXPECT_EQ(ControlText(L"FRM_BS_MY_ITEM", L"ICON_CUR"), c.kMyCount) << int(c.byPlayer);
    // The next case needs a local player with another GUID, so the pilot goes here already, and
    // m_bPilot tells TearDown that there is none left.
    QdPilotMan::Get().ClearPlayer();
    QdPilotMan::Get().RemovePilot(GuidOf(c.byPlayer));
    m_bPilot = false;
  }
  // Out of the running battle the centre notice stands instead.
  SetWorldGroundState(0);
  Frame();
  Windows().VDisplay();
  EXPECT_NE(Windows().FindActive(L"FRM_BS_CENTER_NOTICE"), nullptr);
  EXPECT_EQ(Windows().FindActive(L"FRM_BS_MY_ITEM"), nullptr);
}

// Each round raises Al's points and then puts them back to 250. The first raise is to 0x140 = 320,
// a gain of 70, and the later ones are to 0x1FA = 506. Eleven rounds make 22 updates while no copy
// is closed, so the ten copies, numbered 0 to 9, run out and the last is used over and over. Its
// text is empty because the final update took points away.
TEST_F(BattleSquareTest, GainedPointsFlyAndTenBusyCopiesReuseTheLast) {
  BecomeAl();
  GiveActor();
  ReceiveTeams(RedWithAl(), BlueWithBo());
  // The point windows must be open, since the numbers fly to where these stand.
  for (const wchar_t* pcId : {L"FRM_BS_TEAM_RED_POINT", L"FRM_BS_TEAM_BLUE_POINT", L"FRM_BS_MY_POINT"}) {
    Windows().Call(pcId, false, L"");
  }
  // Al goes from 250 to 320 points.
  for (int32_t i = 0; i < 11; ++i) {
    Receive(Packet(17622, Cat({{0xF4, 0x01, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0},
                               GuidBytes(1),
                               {i == 0 ? uint8_t{0x40} : uint8_t{0xFA}, 0x01, 0, 0, 0, 0, 0, 0, 0, 0},
                               {0x50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}})));
    Receive(Packet(17622, Cat({{0xF4, 0x01, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0},
                               GuidBytes(1),
                               {0xFA, 0x00, 0, 0, 0, 0, 0, 0, 0, 0},
                               {0x50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}})));
  }
  auto* pkFirst = dynamic_cast<QdMoveAnimateWnd*>(Windows().FindActive(L"FORM_BS_RED_MOVE_POINT0"));
  ASSERT_NE(pkFirst, nullptr);
  // Red's window stands at (100, 20): its number flies to (105, 30).
  const auto Xy = [](const POINT3& kPoint) { return std::make_pair(kPoint.x, kPoint.y); };
  // From the window's corner this is half its width across and its full height down: 100 + 5 and
  // 20 + 10.
  EXPECT_EQ(Xy(pkFirst->GetEndPoint()), std::make_pair(105.0f, 30.0f));
  // The point on the way is half the end point cut to whole numbers, 105 / 2 = 52 and 30 / 2 = 15,
  // as the flight starts at (0, 0) without a whole-map view.
  EXPECT_EQ(Xy(pkFirst->GetModifyPoint1()), std::make_pair(52.0f, 15.0f));
  EXPECT_EQ(Windows().FindActive(L"FORM_BS_RED_MOVE_POINT9")->Text(), L"");  // the last update lost points
  EXPECT_EQ(Windows().FindActive(L"FORM_BS_RED_MOVE_POINT10"), nullptr);
  auto* pkMine = Windows().FindActive(L"FORM_BS_MY_MOVE_POINT0");
  ASSERT_NE(pkMine, nullptr);
  // The first copy still shows the first gain, 320 - 250 = 70; later gains went to other copies.
  EXPECT_EQ(pkMine->Text(), L"70");
  EXPECT_NE(Windows().FindActive(L"FORM_BS_BLUE_MOVE_POINT9"), nullptr);
}

// A whole-map view of 100 x 80 looking straight down on the origin, 200
// units across: at zoom 0.5 its square shows the view points 0.25 to 0.75,
// so a world point (x, y) lies at (50 + x, 40 - 0.8 y) from the origin.
class TopDownMiniMap : public QdAlwaysMiniMap {
 public:
  TopDownMiniMap() {
    NiPointer<NiCamera> spCamera = new NiCamera;
    spCamera->SetViewFrustum(NiViewFrustum(-100.0f, 100.0f, 100.0f, -100.0f, 1.0f, 5000.0f, true));
    spCamera->SetTranslate(NiPoint3(0.0f, 0.0f, 1000.0f));
    // LookAtWorldPoint works from the camera's world position, so the new place is made current
    // first. The second Update does the same for the turn it made. The camera looks along z, so y
    // has to serve as the up direction.
    spCamera->Update(0.0f);
    spCamera->LookAtWorldPoint(NiPoint3(0.0f, 0.0f, 0.0f), NiPoint3(0.0f, 1.0f, 0.0f));
    spCamera->Update(0.0f);
    SetCamera(spCamera);
  }
};

TEST_F(BattleSquareTest, GainedPointsStartWhereThePlayerStandsOnTheWholeMap) {
  BecomeAl();
  GiveActor();
  NiAVObject& kNode = *m_spActor;
  kNode.SetTranslate(NiPoint3(25.0f, -25.0f, 0.0f));
  kNode.Update(0.0f);
  ReceiveTeams(RedWithAl(), BlueWithBo());
  for (const wchar_t* pcId : {L"FRM_BS_TEAM_RED_POINT", L"FRM_BS_TEAM_BLUE_POINT", L"FRM_BS_MY_POINT"}) {
    Windows().Call(pcId, false, L"");
  }
  // Al's points: 250, then 260 (a gain of 10) with the numbers' copies
  // closed in between.
  const auto AlHas = [&](uint8_t byLow, uint8_t byHigh) {
    Receive(Packet(17622, Cat({{0xF4, 0x01, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0},
                               GuidBytes(1),
                               {byLow, byHigh, 0, 0, 0, 0, 0, 0, 0, 0},
                               {0x50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}})));
  };
  // Going back to 250 first makes every raise to 0x104 = 260 a gain of exactly 10. Closing the ten
  // copies of each number in between makes the next gain use copy 0 again, the one ExpectStart
  // looks at.
  const auto Gain = [&] {
    AlHas(0xFA, 0x00);
    for (const wchar_t* pcId : {L"FORM_BS_RED_MOVE_POINT", L"FORM_BS_BLUE_MOVE_POINT", L"FORM_BS_MY_MOVE_POINT"}) {
      for (int32_t i = 0; i < 10; ++i) Windows().Close(pcId + std::to_wstring(i));
    }
    Windows().VDisplay();
    AlHas(0x04, 0x01);
  };
  const auto ExpectStart = [&](float fX, float fY, const char* pcCase) {
    for (const wchar_t* pcId : {L"FORM_BS_RED_MOVE_POINT0", L"FORM_BS_MY_MOVE_POINT0"}) {
      const auto* pkMove = dynamic_cast<QdMoveAnimateWnd*>(Windows().FindActive(pcId));
      ASSERT_NE(pkMove, nullptr) << pcCase;
      EXPECT_NEAR(pkMove->GetStartPoint().x, fX, 1.0f) << pcCase;
      EXPECT_NEAR(pkMove->GetStartPoint().y, fY, 1.0f) << pcCase;
    }
  };
  Gain();
  ExpectStart(0.0f, 0.0f, "no whole-map view: the screen's corner");
  QdUIScene kScene;
  ASSERT_TRUE(kScene.AddMiniMap("MiniMap_Whole", POINT2(100, 80), POINT2(0, 0), new TopDownMiniMap));
  // Al at (25, -25) stands at (75, 60) of the view.
  Gain();
  ExpectStart(75.0f, 60.0f, "big map closed: from the screen's corner");
  ASSERT_NE(Windows().Call(L"SFRM_BIG_MAP", false, L""), nullptr);
  Gain();
  // The open map's corner at (300, 200) is added to the place in the view: 300 + 75 = 375 and 200
  // + 60 = 260.
  ExpectStart(375.0f, 260.0f, "from the open big map's corner");
  kNode.SetTranslate(NiPoint3(90.0f, 0.0f, 0.0f));
  kNode.Update(0.0f);
  Gain();
  // At x = 90 the place in the view would be 50 + 90 = 140, outside its width of 100, so the
  // number starts from the screen's corner although the big map is open.
  ExpectStart(0.0f, 0.0f, "off the view's square");
  Windows().Close(L"SFRM_BIG_MAP");
  kScene.ReleaseAllMiniMaps();
}

// Entering at 100 starts the clock. At 104 only 4 s have passed and nothing shows; at 105.5 the
// first text comes. 108 is 2.5 s later and keeps it, 111 is 5.5 s later and brings the second, and
// 116.5 wraps round to the first again.
TEST_F(BattleSquareTest, NoticesTakeTurnsEveryFiveSeconds) {
  m_kTexts.SetText(5001, L"first");
  m_kTexts.SetText(5002, L"second");
  // The script's InitBSNotice fills the list, so it has to exist before the ground is entered.
  Run("function InitBSNotice() Add_BSNotice(5001) Add_BSNotice(5002) end");
  m_pkWorld->attr = 8192;
  Ports().pvp->BattleSquareEnterGround();
  std::vector<std::wstring> kShown;
  for (const float fTime : {104.0f, 105.5f, 108.0f, 111.0f, 116.5f}) {
    s_fNow = fTime;
    Frame();
    XUI::CXUI_Wnd* pkInfo = Windows().FindActive(L"FRM_BS_INFO");
    kShown.push_back(pkInfo != nullptr ? pkInfo->Text() : L"-");
  }
  EXPECT_EQ(kShown, (std::vector<std::wstring>{L"-", L"first", L"first", L"second", L"first"}));
  Square().DisableNotice();
  s_fNow = 130.0f;
  Frame();
  // The second text would be due long before 130, so the first one still standing shows that
  // turning the notices off stops the change but leaves the window as it is.
  EXPECT_EQ(Windows().FindActive(L"FRM_BS_INFO")->Text(), L"first");
}

// Red with the points and no members; blue with the points and Bo.
Bytes EndTeams(uint8_t byRed, uint8_t byBlue) {
  return Cat({{0x01, 0, 0, 0, byRed, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
              {0x02, 0, 0, 0, byBlue, 0, 0, 0, 0x02, 0, 0, 0, 0x01, 0, 0, 0},
              GuidBytes(2),
              MemberBo(),
              {0x00, 0, 0, 0}});
}

// Three rewards (20001 ×2, 20002 ×1, 20003 ×5) and Bo's item list.
const Bytes kGameRewards = Cat({{0x03, 0, 0, 0, 0x21, 0x4E, 0, 0, 0x02, 0, 0, 0, 0x22, 0x4E, 0, 0, 0x01, 0, 0, 0,
                                 0x23, 0x4E, 0, 0, 0x05, 0, 0, 0},
                                {0x01, 0, 0, 0},
                                GuidBytes(2),
                                {0x01, 0, 0, 0, 0x21, 0x4E, 0, 0}});

// The first flag says that the player's team won and the second that the teams were level: Bo of
// blue loses at 100 to 80, draws at 90 to 90 and wins at 70 to 80. The last number is 90 for Bo;
// GUID 9 is in neither team and gets two false flags and 0. A reward call gives its place, the
// item, the count and how many there are, so "reward 2 20002 1 3" is the second of three.
TEST_F(BattleSquareTest, TheGameEndTellsTheScriptsTheOutcomeAndTheRewards) {
  const struct {
    uint8_t byPlayer;
    uint8_t byRed;
    uint8_t byBlue;
    const char* pcEnd;
  } kCases[] = {{2, 100, 80, "end false false 0 0 90"},
                {2, 90, 90, "end false true 0 0 90"},
                {2, 70, 80, "end true false 0 0 90"},
                {9, 70, 80, "end false false 0 0 0"}};
  for (const auto& c : kCases) {
    BecomeAl(30, c.byPlayer);
    Windows().Call(L"FRM_BS_MY_POINT", false, L"");
    XUI::CXUI_Wnd* pkQuests = Windows().Call(L"FORM_MY_QUEST_LIST", false, L"");
    ASSERT_NE(pkQuests, nullptr);
    // The quest list is hidden by hand, so finding it visible afterwards proves that the game end
    // showed it again.
    pkQuests->VVisible(false);
    Receive(Packet(17614, Cat({EndTeams(c.byRed, c.byBlue), kGameRewards})));
    EXPECT_TRUE(pkQuests->VIsVisible()) << "the quest list is shown again";
    Windows().Close(L"FORM_MY_QUEST_LIST");
    EXPECT_EQ(Calls(), std::string("clear | reward 1 20001 2 3 | reward 2 20002 1 3 | reward 3 20003 5 3 | ") + c.pcEnd)
        << int(c.byRed) << " " << int(c.byBlue);
    Windows().VDisplay();
    EXPECT_EQ(Windows().FindActive(L"FRM_BS_MY_POINT"), nullptr);
    QdPilotMan::Get().ClearPlayer();
    QdPilotMan::Get().RemovePilot(GuidOf(c.byPlayer));
    m_bPilot = false;
  }
  // A game end cut short goes on with what it read.
  const Bytes kWhole = Packet(17614, Cat({EndTeams(1, 2), kGameRewards}));
  // The missing byte belongs to the item list at the very end, so the teams and the three rewards
  // are still whole. There is no local player any more, which gives the two false flags and the 0.
  Receive(Bytes(kWhole.begin(), kWhole.end() - 1));
  EXPECT_EQ(Calls(), "clear | reward 1 20001 2 3 | reward 2 20002 1 3 | reward 3 20003 5 3 | end false false 0 0 0");
  EXPECT_EQ(Square().GetRed().GetPoint(), 1);
  // Cut inside red: red keeps its 5 points, blue is at its defaults, no
  // rewards.
  Receive(Packet(17614, Cat({EndTeams(1, 2), kGameRewards})));
  static_cast<void>(Calls());
  Receive(Packet(17614, {0x01, 0, 0, 0, 0x05, 0, 0, 0}));
  EXPECT_EQ(Calls(), "clear | end false false 0 0 0");
  EXPECT_EQ(Square().GetRed().GetPoint(), 5);
  EXPECT_EQ(Square().GetBlue().GetPoint(), 0);
  EXPECT_FALSE(Square().GetBlue().HasMember(GuidOf(2)));
}

// A penalty row: ground attribute, map, 4 unread bytes, grade, effect,
// second effect (all little-endian).
RawValue<21> PenaltyRow(const Bytes& kBytes) {
  // The fields take 4 + 4 + 4 + 1 + 4 + 4 = 21 bytes. The copy uses the length it is given, so a
  // caller must not pass more than 21.
  RawValue<21> kRow;
  std::copy(kBytes.begin(), kBytes.end(), kRow.bytes);
  return kRow;
}

TEST_F(BattleSquareTest, TheDeathPenaltyColoursTheCurrentGradeAndItsSecondEffect) {
  DefTables kTables;
  // Map 7010 (0x1B62): grade 1 effect 501 (0x1F5) anywhere; grade 8 effect
  // 508 (0x1FC) on a square ground of the map, second effect 501; grade 2
  // on another ground kind and grade 4 of another map do not apply.
  kTables.At<176>()[7010] = {
      PenaltyRow({0, 0, 0, 0, 0, 0, 0, 0, 0xEE, 0xEE, 0xEE, 0xEE, 0x01, 0xF5, 0x01, 0, 0, 0, 0, 0, 0}),
      PenaltyRow({0, 0x20, 0, 0, 0x62, 0x1B, 0, 0, 0, 0, 0, 0, 0x08, 0xFC, 0x01, 0, 0, 0xF5, 0x01, 0, 0}),
      PenaltyRow({0, 0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x02, 0x09, 0x03, 0, 0, 0, 0, 0, 0}),
      PenaltyRow({0, 0, 0, 0, 0x63, 0x1B, 0, 0, 0, 0, 0, 0, 0x04, 0x0A, 0x03, 0, 0, 0, 0, 0, 0})};
  // Map 7020 (0x1B6C): grade 1 effect 601 (0x259) with second effect 999
  // (0x3E7), which only grade 4's icon shows, beyond the missing third icon.
  kTables.At<176>()[7020] = {
      PenaltyRow({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x59, 0x02, 0, 0, 0xE7, 0x03, 0, 0}),
      PenaltyRow({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x04, 0xE7, 0x03, 0, 0, 0, 0, 0, 0})};
  Kt::Stream kStream;
  // The tables go in through the packet form, so the rows are read the way the program gets them;
  // nothing may be left over in the stream.
  PushPacketTables(kTables, kStream);
  CTableDataManager& kManager = Kt::TSingleton<CTableDataManager>::Instance();
  kManager.DataFromPacket(kStream);
  ASSERT_EQ(kStream.RemainSize(), 0u);
  // The rows are picked by map number and ground attribute, so a real QdWorld takes the place of
  // the fake one, which goes first.
  m_pkWorld.reset();
  auto pkWorld = std::make_unique<QdWorld>();
  pkWorld->SetAttr(0x2000);
  const struct {
    int32_t iMapNo;
    uint8_t byDeaths;
    // Per icon 0, 1, 3 and 7: its effect, negative when gray. The icons keep
    // their state from one death to the next.
    std::array<int32_t, 4> aiShown;
  } kCases[] = {
      {7010, 12, {501, 0, 0, 508}},   // 12 deaths are grade 8; 501 is its second effect
      {7010, 8, {501, 0, 0, 508}},
      {7010, 1, {501, 0, 0, -508}},   // grade 1 has no second effect
      {7020, 1, {601, 0, -999, -508}},  // the walk for 999 stops at the missing icon
      {7030, 1, {601, 0, -999, -508}},  // no steps: the icons stay as they were
  };
  // Of map 7010's rows only grades 1 and 8 apply, so both 12 and 8 deaths come to grade 8. Its
  // icon is in colour, and so is the one with 501, because 501 is also grade 8's second effect.
  // With 1 death 501 stays in colour and 508 turns gray.
  for (const auto& c : kCases) {
    pkWorld->SetMapNo(c.iMapNo);
    Receive(Packet(17630, {c.byDeaths, 0, 0, 0}));
    XUI::CXUI_Wnd* pkWindow = Windows().FindActive(L"FRM_BS_DEATH_PENALTY");
    ASSERT_NE(pkWindow, nullptr) << c.iMapNo;
    std::array<int32_t, 4> aiShown{};
    // An icon's number is one below its grade: grade 1 shows in icon 0, grade 4 in icon 3 and
    // grade 8 in icon 7.
    const wchar_t* const apcIcons[] = {L"BS_BuffIcon0", L"BS_BuffIcon1", L"BS_BuffIcon3", L"BS_BuffIcon7"};
    for (size_t i = 0; i < aiShown.size(); ++i) {
      const auto* pkIcon = dynamic_cast<const XUI::CXUI_Icon*>(pkWindow->GetControl(apcIcons[i]));
      ASSERT_NE(pkIcon, nullptr);
      const int32_t iIcon = pkIcon->IconInfo().icon;
      // One number holds both results: the effect's icon, made negative when it is drawn gray.
      aiShown[i] = pkIcon->GrayScale() ? -iIcon : iIcon;
      // An icon that never got an effect has no custom data to compare.
      if (iIcon == 0) continue;
      std::vector<uint8_t> kData;
      ASSERT_TRUE(pkIcon->GetCustomDataVector(kData));
      EXPECT_EQ(kData, (std::vector<uint8_t>{static_cast<uint8_t>(iIcon & 0xFF), static_cast<uint8_t>(iIcon >> 8), 0, 0}));
    }
    EXPECT_EQ(aiShown, c.aiShown) << c.iMapNo << " " << int(c.byDeaths);
  }
  // The window is closed first, so that finding it open below could only come from one of the two
  // packets that follow.
  Windows().CloseAll();
  Windows().VDisplay();
  // Cut short, or without a world: nothing opens.
  Receive(Packet(17630, {1, 0, 0}));
  pkWorld.reset();
  Receive(Packet(17630, {1, 0, 0, 0}));
  Windows().VDisplay();
  EXPECT_EQ(Windows().FindActive(L"FRM_BS_DEATH_PENALTY"), nullptr);
  // The table manager is shared, so loading empty tables keeps these penalty rows out of later
  // tests.
  Kt::Stream kEmpty;
  PushPacketTables(DefTables(), kEmpty);
  kManager.DataFromPacket(kEmpty);
}

// The script call gives the place, the item, the count and the total. With three rewards the
// places 1 to 3 are used as they are, on the background FRM_BG_4. With two they move on by one,
// into slots 2 and 3 on FRM_BG_2, and slot 1 is emptied.
TEST_F(BattleSquareTest, RewardsFillTheMiddleSlotsForOneOrTwo) {
  CItemDefMgr::CONT_ROW kItems;
  // Only these three items are defined, which is why 99999 further down leaves its slot empty.
  for (const int32_t iItemNo : {20001, 20002, 20003}) {
    tagTblDefItem kRow;
    kRow.m0[0] = iItemNo;
    kItems[tagTBL_KEY<int>(iItemNo)] = kRow;
  }
  CItemDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  kDefs.Build(kItems, {});
  const auto Counts = [] {
    std::vector<std::wstring> kTexts;
    XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindActive(L"FRM_BS_RESULT_ITEM");
    for (int32_t i = 1; i <= 4; ++i) kTexts.push_back(pkWindow->GetControl(L"ICN_ITEM_" + std::to_wstring(i))->Text());
    return kTexts;
  };
  Run("Call_BSReward(1, 20001, 2, 3) Call_BSReward(2, 20002, 1, 3) Call_BSReward(3, 20003, 5, 3)");
  EXPECT_EQ(Counts(), (std::vector<std::wstring>{L"2", L"1", L"5", L""}));
  XUI::CXUI_Wnd* pkWindow = Windows().FindActive(L"FRM_BS_RESULT_ITEM");
  EXPECT_TRUE(pkWindow->GetControl(L"FRM_BG_4")->VIsVisible());
  EXPECT_FALSE(pkWindow->GetControl(L"FRM_BG_2")->VIsVisible());
  std::vector<uint8_t> kRecord;
  ASSERT_TRUE(pkWindow->GetControl(L"ICN_ITEM_3")->GetCustomDataVector(kRecord));
  // The icon holds a 24-byte item record, which begins with the item number and the count, four
  // bytes each and low byte first: 0x4E23 is 20003.
  ASSERT_EQ(kRecord.size(), 24u);
  EXPECT_EQ(Bytes(kRecord.begin(), kRecord.begin() + 8), (Bytes{0x23, 0x4E, 0, 0, 0x05, 0, 0, 0}));

  Run("Call_BSReward(1, 20002, 4, 2) Call_BSReward(2, 20003, 7, 2) Call_BSReward(3, 99999, 1, 2)");
  EXPECT_EQ(Counts(), (std::vector<std::wstring>{L"", L"4", L"7", L""}));
  EXPECT_FALSE(pkWindow->GetControl(L"FRM_BG_4")->VIsVisible());
  EXPECT_TRUE(pkWindow->GetControl(L"FRM_BG_2")->VIsVisible());
}

}  // namespace
