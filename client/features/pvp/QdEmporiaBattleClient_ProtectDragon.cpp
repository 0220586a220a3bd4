/*
 * Runs the battle around one dragon, whose HP is kept in the entry of battle area kDragonArea. A
 * core's GUID leads through m_kCoreList to an area number and from there to m_kAreaList, which is
 * where HP changes and destruction are written. The panel with HP and head counts is redrawn from
 * that state by UpdateBigDragon, after the state has changed, when HP, users or areas change. The
 * defence guild's points have a separate bar, drawn by UpdateDragonBar against the maximum read in
 * UpdateBattleArea. Packets and steps not special to this battle go to the base class.
 */
#include "client/features/pvp/QdEmporiaBattleClient_ProtectDragon.h"

#include <algorithm>
#include <string>

#include "base/text/InOrderRead.h"
#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/features/pvp/EEmporiaBattlePacket.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace {

constexpr size_t kDragonTextBuffer = 260;
constexpr int32_t kAreaTextBase = 74000;
// The texts after the area names share their numbers, so only these areas
// are named.
constexpr int32_t kLastNamedArea = 8;
// A share of the maximum HP; OnChangeHP warns when the dragon falls to it or below.
constexpr double kDragonWarnRate = 0.2;
// The progress warning fires at nine times the maximum.
constexpr float kProgressWarnRate = 9.0f;

XUI::CXUI_Manager& DragonWindows() { return XUI::CXUI_Manager::Instance(); }

XUI::CXUI_AniBar* DragonBarOf(XUI::CXUI_Wnd& parent) {
  return dynamic_cast<XUI::CXUI_AniBar*>(parent.GetControl(L"BAR_HP"));
}

// Area 3 gives text 74003. Area 9 would give 74009, the message OnCoreDestroyed uses, so it
// appears as the bare number, as do 0 and negative areas.
std::wstring AreaName(int32_t area) {
  return area >= 1 && area <= kLastNamedArea ? TTW(kAreaTextBase + area) : std::to_wstring(area);
}

}  // namespace

// Only the start and the core list are handled here; the result for all other types is the base's.
bool QdEmporiaBattleClient_ProtectDragon::ProcessPacket(uint16_t type, Kt::Stream& packet) {
  switch (type) {
    case PT_M_C_NFY_EMBATTLE_START:
      ReadStart(packet);
      // Comes after ReadStart so that the bar is drawn from what the packet brought. With the main
      // window closed this does nothing.
      UpdateDragonBar(GetMainWnd(false));
      return true;
    case PT_M_C_NFY_EMBATTLE_CORE_LIST:
      ResetCoreList(packet);
      return true;
    default:
      return QdEmporiaBattleClient::ProcessPacket(type, packet);
  }
}

void QdEmporiaBattleClient_ProtectDragon::ResetCoreList(Kt::Stream& packet) {
  // A list cut short keeps the cores read before the cut.
  m_kCoreList.clear();
  Kt::InOrderRead read(packet);
  read.Then([this](Kt::Stream& body) { return ReadCoreList(body, m_kCoreList); });
  // Runs once the list is refilled, even after a short read, so that areas and panel follow the
  // cores now held.
  RebuildBattleArea();
  DragonWindows().Close(L"SFRM_EMBATTLE_PTDRA_TAB");
}

// Follows the HP of monsters that are cores of this battle. Every path returns true, also for
// units it ignores.
bool QdEmporiaBattleClient_ProtectDragon::OnChangeHP(CUnit& unit, int32_t oldValue, int32_t newValue) {
  if (!unit.IsUnitType(UT_MONSTER) && !unit.IsUnitType(UT_BOSSMONSTER)) return true;
  const auto core = m_kCoreList.find(unit.GetID());
  if (core == m_kCoreList.end()) return true;
  const auto area = m_kAreaList.find(core->second.iArea);
  // An area already at 0 stays there, so a late HP change cannot bring a destroyed core back on
  // the panel.
  if (area == m_kAreaList.end() || area->second.iHP <= 0) return true;
  SEmBattleArea& entry = area->second;
  entry.iHP = newValue;
  // Other areas only keep their HP; the panel and the warning are for the dragon alone.
  if (core->second.iArea != kDragonArea) return true;
  UpdateBigDragon(entry);
  if (entry.iMaxHP == 0) return true;
  const double maxHP = entry.iMaxHP;
  // Warns on the crossing, not on each hit below it. With a maximum of 1000, going from 210 to 200
  // warns, and going from 200 to 190 does not, since the old value was no longer above 0.2.
  if (newValue / maxHP <= kDragonWarnRate && oldValue / maxHP > kDragonWarnRate) AddWarnDataByTextNo(71571, 1, false);
  return true;
}

bool QdEmporiaBattleClient_ProtectDragon::UpdateBattleArea(Kt::Stream& packet) {
  // The maximum follows the areas; a body cut before it leaves the default
  // maximum, not the one of an earlier start.
  const bool areasRead = QdEmporiaBattleClient::UpdateBattleArea(packet);
  m_usDragonMaxPoint = kDefaultDragonMaxPoint;
  Kt::InOrderRead read(packet);
  // The base has to read first, because both take their values from the same stream in turn.
  read.Pop(m_usDragonMaxPoint);
  return areasRead && read.Whole();
}

// The arguments are not used: the bar reads m_kDefenceGuild itself, so the guild's points must be
// up to date before this call.
bool QdEmporiaBattleClient_ProtectDragon::UpdateAttackPoint(uint16_t, uint16_t, uint16_t, uint16_t) {
  UpdateDragonBar(nullptr);
  return true;
}

// Redraws from the stored area; if the dragon's area is not in the list, the panel keeps what it
// shows.
void QdEmporiaBattleClient_ProtectDragon::UpdateDragonArea() {
  const auto area = m_kAreaList.find(kDragonArea);
  if (area != m_kAreaList.end()) UpdateBigDragon(area->second);
}

void QdEmporiaBattleClient_ProtectDragon::RebuildBattleArea() {
  QdEmporiaBattleClient::RebuildBattleArea();
  // The area is looked up after the base's rebuild, so the panel shows the rebuilt entry.
  UpdateDragonArea();
  XUI::CXUI_Wnd* main = GetMainWnd(false);
  if (XUI::CXUI_Wnd* panel = main != nullptr ? main->GetControl(L"FRM_BIG_DRAGON") : nullptr) panel->VVisible(true);
}

void QdEmporiaBattleClient_ProtectDragon::AddUser(Kt::Stream& packet) {
  QdEmporiaBattleClient::AddUser(packet);
  // The panel counts the players in m_kUserList, so it is redrawn after the base has handled the
  // packet; the other way round it would show the old counts.
  UpdateDragonArea();
}

void QdEmporiaBattleClient_ProtectDragon::RemoveUser(Kt::Stream& packet) {
  QdEmporiaBattleClient::RemoveUser(packet);
  UpdateDragonArea();
}

void QdEmporiaBattleClient_ProtectDragon::MoveBattleAreaUser(Kt::Stream& packet) {
  MoveAreaUser(packet);
  UpdateDragonArea();
}

// Unlike the base's version this returns false on every path, and it opens no HP window.
bool QdEmporiaBattleClient_ProtectDragon::OnCoreDestroyed(const Kt::GUID& guid) {
  const auto core = m_kCoreList.find(guid);
  if (core == m_kCoreList.end()) return false;
  const auto area = m_kAreaList.find(core->second.iArea);
  if (area == m_kAreaList.end()) return false;
  // The 0 also closes the area to OnChangeHP, which skips areas without HP.
  area->second.iHP = 0;
  if (core->second.iArea == kDragonArea) UpdateBigDragon(area->second);
  AddWarnData(FormatTTW(74009, kDragonTextBuffer, AreaName(area->first)), 1, false);
  return false;
}

void QdEmporiaBattleClient_ProtectDragon::AddKillMessage(const Kt::GUID& killer, const Kt::GUID& victim, uint16_t,
                                                         bool coreKill) {
  // AddKillItem needs somewhere to put the row's position, but no effect flies in this battle, so
  // it is dropped. No points are left pending either.
  int32_t x = 0;
  int32_t y = 0;
  AddKillItem(killer, victim, coreKill, true, x, y);
}

// There are no HP bars to bind here; the step shows a text in their place.
void QdEmporiaBattleClient_ProtectDragon::BindCoreHPWnd() { AddWarnDataByTextNo(74013, 1, false); }

XUI::CXUI_Wnd* QdEmporiaBattleClient_ProtectDragon::GetMainWnd(bool call) {
  return call ? DragonWindows().Call(L"FRM_EMBATTLE_MAIN_DRAGON", false, L"")
              : DragonWindows().FindActive(L"FRM_EMBATTLE_MAIN_DRAGON");
}

int32_t QdEmporiaBattleClient_ProtectDragon::CountSideUser(int32_t side) const {
  return static_cast<int32_t>(std::count_if(m_kUserList.begin(), m_kUserList.end(),
                                            [side](const auto& entry) { return entry.second.iSide == side; }));
}

// Draws only while the main window is open. The HP stays in the area, so a later redraw catches
// up.
void QdEmporiaBattleClient_ProtectDragon::UpdateBigDragon(const SEmBattleArea& area) {
  XUI::CXUI_Wnd* main = GetMainWnd(false);
  if (XUI::CXUI_Wnd* panel = main != nullptr ? main->GetControl(L"FRM_BIG_DRAGON") : nullptr)
    FillBigDragon(*panel, area);
}

void QdEmporiaBattleClient_ProtectDragon::FillBigDragon(XUI::CXUI_Wnd& panel, const SEmBattleArea& area) {
  if (XUI::CXUI_Wnd* red = panel.GetControl(L"FRM_POINT_RED")) red->VSetText(std::to_wstring(CountSideUser(1)));
  if (XUI::CXUI_Wnd* blue = panel.GetControl(L"FRM_POINT_BLUE")) blue->VSetText(std::to_wstring(CountSideUser(2)));
  XUI::CXUI_AniBar* bar = DragonBarOf(panel);
  if (bar == nullptr) return;
  // HP above the maximum is drawn as a full bar.
  const int32_t shown = std::min(area.iHP, area.iMaxHP);
  if (bar->Max() != area.iMaxHP) bar->SetMax(area.iMaxHP);
  bar->SetNow(shown);
  bar->SetGrayScale(shown == 0);
  // At least 1 as long as there is a maximum: 3 of 1000 is 0.3 percent, cut to 0 and raised to 1.
  const int32_t percent =
      area.iMaxHP > 0 ? std::max(1, static_cast<int32_t>(static_cast<float>(shown) / area.iMaxHP * 100.0f)) : 0;
  bar->VSetText(Kt::vstring(TTW(71569)).Replace(L"#VAL#", std::to_wstring(percent)).str());
  XUI::CXUI_Wnd* back = panel.GetControl(L"IMG_HP_BG");
  if (back == nullptr) return;
  // Without a maximum or image cells there is no step to show.
  const int32_t cells = back->UVInfo().U * back->UVInfo().V;
  const int32_t hpPercent =
      area.iMaxHP > 0 ? static_cast<int32_t>(static_cast<float>(area.iHP) / area.iMaxHP * 100.0f) : 0;
  if (hpPercent < 25 || cells <= 0) {
    back->VVisible(false);
    return;
  }
  // Each cell stands for an equal share of the HP. With 4 cells a share is 25, so 60 percent gives
  // 2.4 and cell 2, while exactly 25 percent gives 1.0 and hides the image.
  const float cell = static_cast<float>(hpPercent) / (100.0f / static_cast<float>(cells));
  back->VVisible(cell > 1.0f);
  if (cell > 1.0f) back->SetUVIndex(static_cast<int32_t>(cell));
}

void QdEmporiaBattleClient_ProtectDragon::UpdateDragonBar(XUI::CXUI_Wnd* window) {
  if (window == nullptr) window = GetMainWnd(false);
  XUI::CXUI_AniBar* bar = window != nullptr ? DragonBarOf(*window) : nullptr;
  if (bar == nullptr) return;
  if (bar->Max() != m_usDragonMaxPoint) bar->SetMax(m_usDragonMaxPoint);
  bar->SetNow(m_kDefenceGuild.usPoint + m_kDefenceGuild.usCorePoint);
  Kt::vstring text(TTW(71570));
  text.Replace(L"#NOW#", std::to_wstring(bar->Now())).Replace(L"#MAX#", std::to_wstring(bar->Max()));
  bar->VSetText(text.str());
  // An owner GUID on the bar means the warning has been given. A maximum of 0 leaves here too,
  // before the division below.
  if (!bar->OwnerGuid().IsNull() || bar->Max() == 0) return;
  if (static_cast<float>(bar->Now()) / static_cast<float>(bar->Max()) < kProgressWarnRate) return;
  // Once per bar: the bar carries a fresh GUID from now on.
  bar->SetOwnerGuid(Kt::GUID::Create());
  // Side 1 has its own text; everyone else gets the other one.
  AddWarnDataByTextNo(m_iMySide == 1 ? 74011 : 74012, 1, false);
}
