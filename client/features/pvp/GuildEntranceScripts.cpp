/*
 * Gives the window scripts their guild entrance, guild war and mercenary functions, most of them
 * thin forwards to the guild manager. The entrance board is drawn from the manager's list while a
 * static deadline holds, and asked of the server otherwise. A mercenary join takes two steps: the
 * button's data becomes a finished packet stored in the confirmation window, and the OK handler
 * later sends what that window stores. Between the two steps the window is the only holder of the
 * request.
 */
#include "client/features/pvp/GuildEntranceScripts.h"

#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "base/text/PackedTime.h"
#include "base/text/Stream.h"
#include "client/features/community/GuildSeams.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/SGuildBrief.h"
#include "client/features/pvp/EmporiaDefinition.h"
#include "client/features/pvp/QdEmporiaStateUI.h"
#include "client/net/DispatchOutput.h"
#include "client/net/ports/SChatLog.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"
#include "client/script/lwPacket.h"
#include "client/script/lwWString.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr uint16_t PT_C_N_REQ_GUILD_ENTRANCE_OPEN_LIST = 50117;
constexpr uint32_t kBoardKind = 0;
constexpr uint16_t PT_C_M_REQ_JOIN_EMPORIA_MERCENARY = 30817;
constexpr size_t kMercenaryRewardIcons = 3;
// Grounds where no mercenary may join.
constexpr int32_t kNoMercenaryGrounds = 0x2022;
constexpr uint8_t kMercenaryNoticeKind = 4;
constexpr int32_t kMercenaryNoticeValue = -103;

QdClientGuildMgr& Guild() { return QdClientGuildMgr::Instance(); }

// From this local time on the entrance board is asked for again.
Kt::PackedTime& EntranceDeadline() {
  // Built at the first call and kept for the rest of the program. The reference lets
  // OpenGuildEntranceBoard both compare the deadline and assign a new one.
  static Kt::PackedTime s_kDeadline;
  return s_kDeadline;
}

// The coming local midnight after the time.
Kt::PackedTime NextMidnight(const Kt::PackedTime& kNow) {
  std::tm kDay{};
  // tm_year counts from 1900 and the packed year from 2000, so a packed 24 becomes 124, which is
  // 2024.
  kDay.tm_year = static_cast<int>(kNow.Year()) + 100;
  kDay.tm_mon = static_cast<int>(kNow.Month()) - 1;
  // The day may run past the month's end: 31 January gives day 32, which timegm turns into 1
  // February. The clock fields stay zero, hence midnight.
  kDay.tm_mday = static_cast<int>(kNow.Day()) + 1;
  // timegm and gmtime_r are used as a pair, so the local fields pass through as if they were UTC
  // and no time zone or daylight shift is added.
  const std::time_t kTime = timegm(&kDay);
  std::tm kNext{};
  gmtime_r(&kTime, &kNext);
  return Kt::PackedTime(kNext);
}

}  // namespace

void OpenGuildEntranceBoard() {
  Kt::PackedTime kNow;
  kNow.SetLocalTime();
  // Both conditions are needed: an unexpired deadline without a list still asks the server. A time
  // equal to the deadline still counts as before it.
  if (!(EntranceDeadline() < kNow) && Guild().HasEntranceOpenList()) {
    // The search is cleared before page 0 is drawn, so the board does not open on the results of
    // an earlier search.
    Guild().ClearEntranceSearch();
    Guild().UpdateEntranceBoard(0);
    return;
  }
  Kt::Stream kPacket(PT_C_N_REQ_GUILD_ENTRANCE_OPEN_LIST);
  client::SendPacket(kPacket);
  // The deadline is set on sending, not on the answer. While the manager has no list yet, another
  // call sends the request again.
  EntranceDeadline() = NextMidnight(kNow);
}

void RequestGuildWarBoard() {
  const CONT_DEF_EMPORIA& kEmporias = Kt::TSingleton<CTableDataManager>::Instance().Table<99>();
  // begin() of an empty table must not be dereferenced, so the check has to come before the
  // request.
  if (kEmporias.empty()) return;
  QdEmporiaStateUI::RequestStatus(kEmporias.begin()->first, kBoardKind);
}

namespace {

void LuaCallGuildEntranceBoard() { OpenGuildEntranceBoard(); }
void LuaNetGuildWarBoard() { RequestGuildWarBoard(); }
// The window is not used.
void LuaCallEmporiaStatusBoard(lwUIWnd) { RequestGuildWarBoard(); }

void LuaCallGuildApplicationUI(int32_t iIndex) { Guild().CallGuildApplicationUI(iIndex); }
void LuaUpdateEntranceOpenGuildUI(int32_t iPage) { Guild().UpdateEntranceBoard(iPage); }
void LuaReqGuildEntrance() { Guild().ReqGuildEntrance(); }
void LuaSearchGuild(lwWString kText) { Guild().SearchGuild(kText.GetWString()); }

void LuaOnDrawGuildMark(lwUIWnd kWindow) {
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  SGuildBrief kBrief;
  // Without a window or a known guild the picture stays as it was. The window is tested first
  // because its owner GUID is the search key.
  if (pkWindow == nullptr || !Guild().FindGuildBrief(pkWindow->OwnerGuid(), kBrief)) return;
  // Picture indices lie one above the mark: mark 0 shows index 1.
  pkWindow->SetUVIndex(kBrief.mark + 1);
}

void LuaCallMercenaryJoinNotice(lwGUID kEmporia) {
  AddChatLineTT(70090, SChatLog(11));
  // The notice function is a seam that may be unset; the chat line above is written either way.
  const auto& fnAddNotice = GuildSeams::Get().addNotice;
  if (fnAddNotice) fnAddNotice(kEmporia.GetGUID(), TTW(71559), kMercenaryNoticeKind, L"", kMercenaryNoticeValue);
}

// The three best rewards on offer: the grades' from the highest, then the
// tournament places' from the last; a missing icon still takes its turn.
void FillMercenaryRewardIcons(XUI::CXUI_Wnd& kWindow, const Kt::GUID& kEmporia) {
  EmporiaDefinition kRewards;
  if (!EmporiaDefinition::Find(kEmporia, kRewards)) return;
  // Reading backwards puts the last entry first. Grades 10, 0, 30 with tournament rewards 40, 50
  // give the order 30, 0, 10, 50, 40, and the icons show 30, 10 and 50.
  std::vector<int32_t> kItems(kRewards.aiGrade.rbegin(), kRewards.aiGrade.rend());
  kItems.insert(kItems.end(), kRewards.aiTournament.rbegin(), kRewards.aiTournament.rend());
  size_t iIcon = 0;
  for (const int32_t iItemNo : kItems) {
    if (iIcon == kMercenaryRewardIcons) break;
    // Zero means no reward and uses up no icon, so the icons fill without gaps.
    if (iItemNo == 0) continue;
    if (XUI::CXUI_Wnd* pkIcon = kWindow.GetControl(L"ICN_REWARD" + std::to_wstring(iIcon))) {
      pkIcon->SetCustomData(&iItemNo, sizeof(iItemNo));
    }
    ++iIcon;
  }
}

}  // namespace

void OpenMercenaryJoinConfirm(const Kt::Stream& kPacket, const Kt::GUID& kEmporia) {
  const IWorld* pkWorld = IWorld::GetCurrent();
  if (pkWorld == nullptr) return;
  if (pkWorld->IsGroundAttr(kNoMercenaryGrounds)) {
    AddWarnDataTT(71572, false);
    return;
  }
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Activate(L"SFRM_MERCENARY_JOIN", false, L"");
  if (pkWindow == nullptr) return;
  // The owner and the reward icons are set on the activated window before it takes the packet,
  // which SendMercenaryJoin reads back from this same window.
  pkWindow->SetOwnerGuid(kEmporia);
  FillMercenaryRewardIcons(*pkWindow, kEmporia);
  pkWindow->SetCustomDataAsPacket(kPacket);
}

// The guild's relation shows the side chosen from now on.
void PrepareMercenaryJoin(const XUI::CXUI_Wnd& kButton) {
  uint32_t uiBattle = 0;
  std::vector<uint8_t> kData;
  // The button carries the battle as raw bytes. Missing or too short data leaves battle 0, and the
  // size test keeps memcpy from reading past the vector.
  if (kButton.GetCustomDataVector(kData) && kData.size() >= sizeof(uiBattle)) {
    std::memcpy(&uiBattle, kData.data(), sizeof(uiBattle));
  }
  // Any state other than zero counts as side 1.
  const uint8_t bySide = kButton.OwnerState() != 0 ? 1 : 0;
  Kt::Stream kPacket(PT_C_M_REQ_JOIN_EMPORIA_MERCENARY);
  // The order and width of the pushes are the packet's layout: the emporia's GUID, four bytes of
  // battle, one byte of side. Changing a variable's type changes what is sent.
  kPacket.Push(kButton.OwnerGuid());
  kPacket.Push(uiBattle);
  kPacket.Push(bySide);
  // Side 1 is stored as state 1 and side 0 as state 2, so the value written here is never 0.
  Guild().GetEmporiaInfo().state = bySide == 1 ? 1 : 2;
  OpenMercenaryJoinConfirm(kPacket, kButton.OwnerGuid());
}

void SendMercenaryJoin(const XUI::CXUI_Wnd& kWindow) {
  // A window without stored data would otherwise send a packet with nothing in it.
  if (kWindow.GetCustomDataSize() == 0) return;
  Kt::Stream kPacket;
  kWindow.GetCustomDataAsPacket(kPacket);
  client::SendPacket(kPacket);
}

namespace {

void LuaOnClickMercenaryJoinConfirm(lwUIWnd kButton) {
  if (kButton.GetWnd() != nullptr) PrepareMercenaryJoin(*kButton.GetWnd());
}

void LuaCallMercenaryJoinConfirm(lwPacket kPacket, lwGUID kEmporia) {
  if (kPacket.GetPacket() != nullptr) OpenMercenaryJoinConfirm(*kPacket.GetPacket(), kEmporia.GetGUID());
}

void LuaOnOKMercenaryJoin(lwUIWnd kWindow) {
  if (kWindow.GetWnd() != nullptr) SendMercenaryJoin(*kWindow.GetWnd());
}

}  // namespace

void RegisterGuildEntranceScripts(lua_State* L) {
  using lua_tinker::def;
  // The quoted names are what the scripts call, so a renamed one breaks its callers at run time
  // and not at compile time.
  def(L, "Call_GuildEntranceBoard", &LuaCallGuildEntranceBoard);
  def(L, "Net_GuildWarBoard", &LuaNetGuildWarBoard);
  def(L, "Call_EmporiaStatusBoard", &LuaCallEmporiaStatusBoard);
  def(L, "CallGuildApplicationUI", &LuaCallGuildApplicationUI);
  def(L, "UpdateEntranceOpenGuildUI", &LuaUpdateEntranceOpenGuildUI);
  def(L, "ReqGuildEntrance", &LuaReqGuildEntrance);
  def(L, "SearchGuild", &LuaSearchGuild);
  def(L, "OnDrawGuildMark", &LuaOnDrawGuildMark);
  def(L, "CallMercenaryJoinNotice", &LuaCallMercenaryJoinNotice);
  def(L, "OnClickMercenaryJoinConfirm", &LuaOnClickMercenaryJoinConfirm);
  def(L, "CallMercenaryJoinConfirm", &LuaCallMercenaryJoinConfirm);
  def(L, "OnOKMercenaryJoin", &LuaOnOKMercenaryJoin);
}
