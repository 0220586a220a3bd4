// The battle square's per-frame step on its own ground (attribute 0x2000)
// with two teams of 50, the battle running, the player in the red team and
// every battle window open, against the same step on a field ground (its
// early return), in the same run ("ratio").
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "bench/BenchRatio.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/pvp/QdBattleSquare.h"
#include "client/world/objects/WorldGroundState.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "rules/content/tests/BattleSquareBytes.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

using namespace bsbytes;

// Prepares one battle scene on first use and times the same Update call on it twice, with only the
// world's ground attribute changed between the cases. The scene needs its steps in order: windows
// defined, local player registered, rosters read, battle state set, windows opened. A failed step
// clears ready, and both cases then report an error instead of timing a half-built battle.
constexpr int kTeamMembers = 50;
constexpr uint32_t kFieldGround = 0x1001;
constexpr uint32_t kBattleSquareGround = 0x2000;
// The packet number under which the rosters are handed to ProcessPacket.
constexpr uint16_t kTeamRosters = 17607;

// Each list names its row form by ELEMENT_ID, and that form stands ahead of the list in the text.
constexpr const char* kBattleWindows = R"(<XUI>
<FORM ID="FRM_BS_TEAM_RED_POINT" W="10" H="10"><FORM ID="FRM_POINT" W="10" H="10"/><FORM ID="FRM_WIN" W="10" H="10"/>
  </FORM>
<FORM ID="FRM_BS_TEAM_BLUE_POINT" W="10" H="10"><FORM ID="FRM_POINT" W="10" H="10"/><FORM ID="FRM_WIN" W="10" H="10"/>
  </FORM>
<FORM ID="FRM_BS_TEAM_RED_MEDAL" W="10" H="10"/><FORM ID="FRM_BS_TEAM_BLUE_MEDAL" W="10" H="10"/>
<FORM ID="FRM_BS_MY_POINT" W="10" H="10"><FORM ID="FRM_POINT" W="10" H="10"/><FORM ID="FRM_MEDAL" W="10" H="10"/></FORM>
<FORM ID="FRM_BS_WIN_TEAM_ITEM" W="10" H="10"><ICON ID="ICON_CUR" W="10" H="10"/><ICON ID="ICON_NEXT" W="10" H="10"/>
  <FORM ID="FRM_CUR_POINT" W="10" H="10"/><FORM ID="FRM_NEXT_POINT" W="10" H="10"/></FORM>
<FORM ID="FRM_BS_MY_ITEM" W="10" H="10"><ICON ID="ICON_CUR" W="10" H="10"/><ICON ID="ICON_NEXT" W="10" H="10"/>
  <FORM ID="FRM_CUR_POINT" W="10" H="10"/><FORM ID="FRM_NEXT_POINT" W="10" H="10"/></FORM>
<FORM ID="FRM_BS_CENTER_NOTICE" W="10" H="10"/><FORM ID="FRM_BS_INFO" W="10" H="10"/>
<FORM ID="BS_KILL_ITEM" W="100" H="20"><FORM ID="FRM_KILLER" W="10" H="10"/><FORM ID="FRM_VICTIM" W="10" H="10"/></FORM>
<LIST ID="LST_BS_KILL_MSG" W="100" H="200" ELEMENT_ID="BS_KILL_ITEM"/>
<FORM ID="BS_PLAYER_ROW" W="100" H="20"><FORM ID="SFRM_RANK" W="10" H="10"/><FORM ID="SFRM_NAME" W="10" H="10"/></FORM>
<FORM ID="FRM_BS_PLAYER_LIST" W="200" H="200"><FORM ID="FRM_TITLE" W="10" H="10"/>
  <LIST ID="LST_RED" W="100" H="200" ELEMENT_ID="BS_PLAYER_ROW"/>
  <LIST ID="LST_BLUE" W="100" H="200" ELEMENT_ID="BS_PLAYER_ROW"/></FORM>
<FORM ID="BS_PRESENT_ROW" W="100" H="20"><FORM ID="SFRM_RANK" W="10" H="10"/><FORM ID="SFRM_NAME" W="10" H="10"/>
  <FORM ID="SFRM_POINT" W="10" H="10"/><FORM ID="SFRM_MEDAL" W="10" H="10"/></FORM>
<FORM ID="FRM_BS_PRESENT_LIST" W="200" H="200">
  <LIST ID="LST_RED" W="100" H="200" ELEMENT_ID="BS_PRESENT_ROW"/>
  <LIST ID="LST_BLUE" W="100" H="200" ELEMENT_ID="BS_PRESENT_ROW"/></FORM>
<FORM ID="FRM_BS_DEATH_PENALTY" W="200" H="20"/>
</XUI>)";

// Every name here must be defined in kBattleWindows, as a window that can't be activated makes the
// scene unready. The row forms are left out because they serve as list elements.
const wchar_t* const kWindowIds[] = {
    L"FRM_BS_TEAM_RED_POINT", L"FRM_BS_TEAM_BLUE_POINT", L"FRM_BS_TEAM_RED_MEDAL", L"FRM_BS_TEAM_BLUE_MEDAL",
    L"FRM_BS_MY_POINT",       L"FRM_BS_WIN_TEAM_ITEM",   L"FRM_BS_MY_ITEM",        L"FRM_BS_CENTER_NOTICE",
    L"FRM_BS_INFO",           L"LST_BS_KILL_MSG",        L"FRM_BS_PLAYER_LIST",    L"FRM_BS_PRESENT_LIST",
    L"FRM_BS_DEATH_PENALTY"};

// A member named by one letter: level 30, class 3, points and medals by
// its number.
Bytes Member(uint8_t byGuid) {
  // Member 101 is named X (101 % 26 = 23) and has 101 points and 3 medals. Names repeat after 26
  // members, so only the GUID tells members apart.
  return Cat({GuidBytes(byGuid),
              {0x01, 0, 0, 0, static_cast<uint8_t>('A' + byGuid % 26), 0},
              {0x1E, 0, 0x03, 0, byGuid, 0, 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(byGuid % 7), 0}});
}

// The team's 50 members in the map, none in the list below.
Bytes Team(uint8_t byId, uint8_t byFirstGuid) {
  // The member count fills a single byte followed by zeros, so it has to stay below 256.
  Bytes kTeam = {byId, 0, 0, 0, 0x2C, 0x01, 0, 0, 0x05, 0, 0, 0, kTeamMembers, 0, 0, 0};
  for (int i = 0; i < kTeamMembers; ++i) {
    const auto byGuid = static_cast<uint8_t>(byFirstGuid + i);
    // The GUID goes in twice, first as the map's key and then at the start of the member itself.
    kTeam = Cat({kTeam, GuidBytes(byGuid), Member(byGuid)});
  }
  return Cat({kTeam, {0, 0, 0, 0}});
}

bool NoScript(const std::string&, XUI::CXUI_Wnd*) { return false; }

// The program's window manager on the window tests' fakes.
bool InitWindows() {
  // The manager is a singleton that outlives this call, so the objects whose addresses it is given
  // are static.
  static xuitest::FakeResources resources;
  static xuitest::FakeRenderer renderer;
  static xuitest::FakeMedia media;
  static XUI::CXUI_HotKeyModifier modifiers;
  // Nothing but its address is used, standing in for both the window and the instance handle.
  static int window;
  XUI::tagXUIInitDesc desc;
  desc.resourceManager = &resources;
  desc.renderer = &renderer;
  desc.mediaPlayer = &media;
  desc.hotKeyModifier = &modifiers;
  desc.scriptHook = &NoScript;
  desc.gameWindow = &window;
  desc.instance = &window;
  return XUI::CXUI_Manager::Instance().Init(desc, false);
}

struct BattleBenchScene {
  BattleBenchScene() {
    // The player comes last, so a failure in the windows leaves no pilot behind to remove.
    ready = InitWindows() && XUI::CXUI_Manager::Instance().Reader().ParseText(kBattleWindows) && BecomeRedMember();
    if (!ready) return;
    world.attr = kBattleSquareGround;
    // The teams take GUIDs 1 to 50 and 101 to 150. The ranges must not overlap and must fit in a
    // byte, and the first has to contain the player's GUID 1.
    Kt::Stream kRosters = BsStream(Cat({Team(1, 1), Team(2, 101)}));
    QdBattleSquare::Instance().ProcessPacket(kTeamRosters, kRosters);
    // Checking both sizes shows that the whole packet was understood and that team 1 is the red
    // one.
    ready = QdBattleSquare::Instance().GetRed().GetMembers().size() == kTeamMembers &&
            QdBattleSquare::Instance().GetBlue().GetMembers().size() == kTeamMembers;
    SetWorldGroundState(1);
    for (const wchar_t* pcId : kWindowIds)
      ready = ready && XUI::CXUI_Manager::Instance().Activate(pcId, false, L"") != nullptr;
  }
  // The player leaves before the singletons that hold him go.
  ~BattleBenchScene() {
    SetWorldGroundState(0);
    QdBattleSquare::Instance().Reset();
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    QdPilotMan::Get().ClearPlayer();
    // False when the preparation stopped before the pilot was inserted.
    if (pilot) QdPilotMan::Get().RemovePilot(GuidOf(1));
    // The units go last, after the pilot that refers to one of them has been removed.
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
  }
  // The local player is GUID 1, the red team's first.
  bool BecomeRedMember() {
    auto* pkPilot = new QdPilot;
    pkPilot->SetUnit(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_PLAYER, GuidOf(1)));
    g_iUseAddUnitThread = 1;
    // A refused pilot still belongs to this method and is deleted here; an accepted one is left to
    // the manager.
    if (!QdPilotMan::Get().InsertPilot(GuidOf(1), pkPilot)) {
      delete pkPilot;
      return false;
    }
    // Set before the player is chosen, so the destructor removes the pilot even if that choice
    // fails.
    pilot = true;
    return QdPilotMan::Get().SetPlayerPilot(GuidOf(1));
  }

  FakeWorld world;
  bool ready = false;
  bool pilot = false;
};

BattleBenchScene& Scene() {
  // The statics in InitWindows are finished before this object is, so at exit they are destroyed
  // after it and its destructor can still use them.
  static BattleBenchScene scene;
  return scene;
}

void BM_FieldGroundFrame(benchmark::State& state) {
  if (!Scene().ready) {
    state.SkipWithError("the battle could not be prepared");
    return;
  }
  // Set on every entry, since the scene is shared and the other case leaves its own ground behind.
  Scene().world.attr = kFieldGround;
  bench::LoopTimer timer;
  for (auto _ : state) QdBattleSquare::Instance().Update();
  bench::RecordBaseline("field", state, timer);
}

void BM_BattleSquareFrame(benchmark::State& state) {
  if (!Scene().ready) {
    state.SkipWithError("the battle could not be prepared");
    return;
  }
  Scene().world.attr = kBattleSquareGround;
  bench::LoopTimer timer;
  for (auto _ : state) QdBattleSquare::Instance().Update();
  bench::ReportRatio("field", state, timer);
}

// The field case is registered first because the ratio of the second needs its recorded baseline.
BENCHMARK(BM_FieldGroundFrame)->Repetitions(5);
BENCHMARK(BM_BattleSquareFrame)->Repetitions(5);

}  // namespace
