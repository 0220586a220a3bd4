// The PvP league, the PvP mode selector, the battle square and the
// hard-core dungeon.
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "base/text/vstring.h"
#include "client/net/DispatchOutput.h"
#include "client/net/LeagueInviteRefuse.h"
#include "client/net/PacketCaseGroups.h"
#include "client/net/PvPModeButtons.h"
#include "client/net/ResultCodeTable.h"
#include "client/net/cases/CaseGroups.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/net/ports/IPartyPort.h"
#include "client/net/ports/IPvPPort.h"
#include "client/net/ports/QdContentsBase.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "rules/time/QdGameClock.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

// Pairs a result code with the number of the text shown for it. OnLeagueRegisterResult searches it
// for every result other than 0.
constexpr ResultCodeText kLeagueRegisterTexts[] = {
    {0x80004CE9, 560056}, {0x80004CEA, 560057}, {0x80004CEB, 560058}, {0x80004CEC, 560059}, {0x80004CED, 560060},
};
// The same text as the entry for 0x80004CEC, so a code that is not in the table reads to the
// player like that one.
constexpr int32_t kLeagueRegisterOtherText = 560059;
constexpr uint32_t kBattleSquareBlinkTime = 180000;
constexpr uint32_t kBattleSquareBlinkInterval = 100;

// A league message: a box for the player it names, a warning for others;
// nothing without the player's unit.
void ShowLeagueMessage(const Kt::GUID& player, const std::wstring& text) {
  IDispatchRegistry* registry = Ports().registry;
  if (registry == nullptr || registry->GetPlayerUnit() == nullptr) return;
  Kt::GUID mine;
  // The guids are compared only when the registry has filled mine. If it could not, the message
  // falls through to the warning, as it does for another player's guid.
  if (registry->GetPlayerPilotGuid(mine) && mine == player) {
    CallScript("CommonMsgBox", MB(text).c_str(), 1);
  } else {
    AddWarnData(text, 7, false);
  }
}

// One question to the PvP port decides the whole look. Open gives a checked, coloured, blinking
// button with text 460077; closed gives an unchecked grey one with text 71061. selector must not
// be null, which OnLeagueSelector tests before the call.
void ShowBattleSquareButton(XUI::CXUI_Wnd* selector) {
  XUI::CXUI_Wnd* button = selector->GetControl(L"BTN_BATTLESQUARE_MODE");
  IPvPPort* pvp = Ports().pvp;
  if (button == nullptr || pvp == nullptr) return;
  const bool open = pvp->IsBattleSquareOpen();
  // Only a check button has a check state, so this step is skipped for another kind of control.
  // The calls below use the window type and work either way.
  if (auto* check = dynamic_cast<XUI::CXUI_CheckButton*>(button)) check->SetCheckState(open);
  button->SetGrayScale(!open);
  if (open) {
    button->SetTwinkle(true);
    button->SetTwinkleTime(kBattleSquareBlinkTime);
    button->SetTwinkleInterval(kBattleSquareBlinkInterval);
  }
  button->ClearCustomData();
  if (XUI::CXUI_Wnd* time = button->GetControl(L"FRM_TIME")) time->VSetText(TTW(open ? 460077 : 71061));
}

// The same packet has two effects. While the invite or the lobby window is open it is answered
// with a refusal and the selector stays shut; otherwise the selector is opened and its buttons are
// brought up to date.
bool OnLeagueSelector(uint16_t, Kt::Stream&) {
  XUI::CXUI_Wnd* invite = FindOpenWindow(L"SFRM_INVITE_LEAGUE");
  XUI::CXUI_Wnd* lobby = FindOpenWindow(L"SFRM_JOIN_LEAGUE_LOBBY");
  if (invite != nullptr || lobby != nullptr) {
    // With both windows open the invite window is the one passed on and closed. One refusal is
    // sent in either case.
    SendLeagueInviteRefuse(invite != nullptr ? invite : lobby);
    return true;
  }
  XUI::CXUI_Wnd* selector = XUI::CXUI_Manager::Instance().Call(L"FRM_PVP_SELECTOR", true, L"");
  if (selector == nullptr) return true;
  // Read once and passed to all three mode buttons, so they are judged against the same moment
  // even if the clock moves on between the calls.
  const int64_t now = Kt::TSingleton<QdGameClock>::Instance().GetTimeOfDay(1);
  UpdatePvPModeButton(selector->GetControl(L"BTN_EXERCISE_MODE"), now, 2);
  UpdatePvPModeButton(selector->GetControl(L"BTN_RANK_MODE"), now, 3);
  UpdatePvPModeButton(selector->GetControl(L"BTN_PVPLEAGUE_MODE"), now, 4);
  ShowBattleSquareButton(selector);
  return true;
}

bool OnHardCoreBossStart(uint16_t, Kt::Stream& packet) {
  Kt::GUID guid;
  uint64_t value = 0;
  packet.Pop(guid);
  packet.Pop(value);
  // Guid and value are read from the packet first and passed on unchanged. Without a party port
  // they are dropped and the packet still counts as handled.
  if (IPartyPort* party = Ports().party) party->HardCoreBossStart(guid, value);
  return true;
}

bool OnHardCoreTime(uint16_t, Kt::Stream& packet) {
  int64_t value = 0;
  packet.Pop(value);
  if (IPartyPort* party = Ports().party) party->HardCoreTime(value);
  return true;
}

// The layout depends on the result: a team name follows the guid only on success, so it is read
// inside that branch. The registration window closes on failure too.
bool OnLeagueRegisterResult(uint16_t, Kt::Stream& packet) {
  int32_t result = 0;
  Kt::GUID player;
  packet.Pop(result);
  packet.Pop(player);
  CloseWindowIfOpen(L"SFRM_REGIST_TEAM");
  std::wstring text;
  // Zero is the only success. A code such as 0x80004CE9 has its top bit set, so as a signed 32-bit
  // number it is negative; a test for values above zero would miss it.
  if (result == 0) {
    std::wstring team;
    packet.Pop(team);
    text = TTW(560018);
    ReplaceAll(text, L"#TEAM_NAME#", team);
  } else {
    text = TTW(TextOfResultCode(kLeagueRegisterTexts, result, kLeagueRegisterOtherText));
  }
  ShowLeagueMessage(player, text);
  return true;
}

bool OnLeagueTeamAnswer(uint16_t, Kt::Stream& packet) {
  Kt::GUID player;
  uint8_t outcome = 0;
  packet.Pop(player);
  packet.Pop(outcome);
  // Any outcome other than 0 picks text 560064, not just 1. ShowLeagueMessage then chooses between
  // box and warning by comparing the guid.
  ShowLeagueMessage(player, TTW(outcome != 0 ? 560064 : 560065));
  return true;
}

// A notice of kind 1 while a content runs is left to the script fallback.
bool OnLeagueNotice(uint16_t, Kt::Stream& packet) {
  uint32_t kind = 0;
  uint32_t value = 0;
  packet.Pop(kind);
  packet.Pop(value);
  // The null test must stay ahead of GetStatus. With no content, or one whose status is 0, a
  // notice of kind 1 goes on to the script call below like any other kind.
  if (kind == 1 && g_pkContents != nullptr && g_pkContents->GetStatus() != 0) return false;
  IPvPPort* pvp = Ports().pvp;
  if (pvp == nullptr) return true;
  std::wstring text;
  pvp->BuildLeagueNoticeText(value, text);
  // The temporary made by MB lives until the end of this statement, so the pointer from c_str is
  // valid for the whole script call but must not be kept in a variable.
  CallScript("Recv_PT_N_C_NFY_PVPLEAGUE_NOTICE_MSG", static_cast<int32_t>(kind), MB(text).c_str());
  return true;
}

bool OnLeagueTeamWindow(uint16_t, Kt::Stream& packet) {
  uint8_t giveUp = 0;
  packet.Pop(giveUp);
  CallScript("ActivateUI", giveUp != 0 ? "SFRM_GIVEUP_TEAM" : "SFRM_REGIST_TEAM");
  return true;
}

}  // namespace

// Defined outside the unnamed namespace so that code in other files can link to it. Closing and
// refusing go together: with a null window nothing is closed and nothing is sent.
void SendLeagueInviteRefuse(XUI::CXUI_Wnd* window) {
  if (window == nullptr) return;
  window->VClose();
  // The braces give the argument an exact unsigned 32-bit type instead of plain int, which pins
  // down the type the stream is built from.
  SendToServer(Kt::Stream(30700, uint32_t{4}));
}

bool RegisterLeagueCases(PacketRouter& router) {
  // These types need no code here; all of them go to the one battle square receiver. A new type
  // for that receiver only has to be added to this list.
  bool ok = RegisterPacketCases(router,
                                {17601, 17606, 17607, 17611, 17614, 17617, 17618, 17622, 17624, 17625, 17627, 17629,
                                 17630},
                                ForwardCase<EPacketReceiver::BattleSquare>);
  ok = RegisterPacketCases(router, {30751}, OnLeagueSelector) && ok;
  ok = RegisterPacketCases(router, {31003}, ForwardCase<EPacketReceiver::HardCoreVote>) && ok;
  ok = RegisterPacketCases(router, {31014}, OnHardCoreBossStart) && ok;
  ok = RegisterPacketCases(router, {31015}, OnHardCoreTime) && ok;
  ok = RegisterPacketCases(router, {33018}, OnLeagueRegisterResult) && ok;
  ok = RegisterPacketCases(router, {33021}, OnLeagueTeamAnswer) && ok;
  ok = RegisterPacketCases(router, {33022}, OnLeagueNotice) && ok;
  ok = RegisterPacketCases(router, {33026}, OnLeagueTeamWindow) && ok;
  return ok;
}
