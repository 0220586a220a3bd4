// The battle's windows: waiting window, timer, attack-point bars, balance
// message, core HP windows, kill messages and the flying kill effects.
#include <algorithm>
#include <cstring>
#include <string>

#include "base/util/POINT3.h"
#include "base/util/Saturate.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/pvp/QdEmporiaBattleClient.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/RuntimeGlobals.h"
#include "client/ui/QdMoveAnimateWnd.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

constexpr uint32_t kOwnNameColor = 0xFFFFE98E;
constexpr uint32_t kObjectColor = 0xFFBAFF00;
constexpr size_t kTextBuffer = 260;
constexpr size_t kKillMessages = 3;
constexpr int32_t kKillEffects = 10;
constexpr int32_t kDigitWidth = 15;
// Number of the unit ability that ShowBalanceNotice compares with a side number.
constexpr uint16_t kTeamAbil = 505;
constexpr uint16_t kHPAbil = 101;
// Server times come in units of a ten-millionth of a second, so 10000000 of them make one second
// of the waiting bar.
constexpr int64_t kDisplayTicksPerSecond = 10000000;

XUI::CXUI_Manager& DisplayWindows() { return XUI::CXUI_Manager::Instance(); }

// Gives null for a missing parent, a missing control and a control of another type alike, so
// callers need only one check.
XUI::CXUI_AniBar* BarOf(XUI::CXUI_Wnd* parent, const std::wstring& id) {
  return parent != nullptr ? dynamic_cast<XUI::CXUI_AniBar*>(parent->GetControl(id)) : nullptr;
}

// A bar's fill; 0 for a bar without a maximum.
// Within 0 and 1 whatever the packet's hit points against the maximum.
float RateOf(const XUI::CXUI_AniBar& bar) {
  if (bar.Max() == 0) return 0.0f;
  return std::clamp(static_cast<float>(bar.Now()) / static_cast<float>(bar.Max()), 0.0f, 1.0f);
}

// The image cells count from 1, so digit 0 takes cell 1 and digit 9 takes cell 10. The parent must
// not be null; a missing cell control is skipped.
void SetDigitCell(XUI::CXUI_Wnd* parent, const wchar_t* id, uint32_t digit) {
  if (XUI::CXUI_Wnd* control = parent->GetControl(id)) control->SetUVIndex(static_cast<int32_t>(digit) + 1);
}

// Zero still counts as one digit, so a kill worth 0 shows a figure. 9 gives 1, 10 gives 2 and
// 65535 gives 5.
int32_t DigitCount(uint16_t amount) {
  int32_t digits = 1;
  for (uint32_t rest = amount / 10u; rest != 0; rest /= 10u) ++digits;
  return digits;
}

// A free kill-effect window: a copy not open yet, or one whose flight has
// closed, opened again (a closed one would leave the screen, its landing
// with it).
QdMoveAnimateWnd* FreeKillEffect() {
  // Each of the ten slots has its own window id, ending in 0 to 9, so several flights can be on
  // screen at once. With every slot in flight or unusable the result is null, and StartKillEffect
  // then shows nothing.
  for (int32_t i = 0; i < kKillEffects; ++i) {
    const std::wstring id = L"FMA_KILL_EFFECT" + std::to_wstring(i);
    XUI::CXUI_Wnd* open = DisplayWindows().FindActive(id);
    if (open == nullptr) {
      if (auto* effect = dynamic_cast<QdMoveAnimateWnd*>(DisplayWindows().Activate(L"FMA_KILL_EFFECT", false, id))) {
        return effect;
      }
      // This slot could not be opened as a kill effect; the next one may still serve.
      continue;
    }
    auto* effect = dynamic_cast<QdMoveAnimateWnd*>(open);
    if (effect == nullptr || !open->IsClosed()) continue;
    effect->VVisible(true);
    effect->VOnCall();
    return effect;
  }
  return nullptr;
}

}  // namespace

// Sets the waiting bar to the length of the wait and hands it the end time, then releases the HP
// bars from the cores they were bound to.
void QdEmporiaBattleClient::ShowWaitWindow(int64_t start, int64_t end) {
  if (XUI::CXUI_Wnd* wait = DisplayWindows().Call(L"FRM_EMBATTLE_WAIT_STATUS", false, L"")) {
    if (XUI::CXUI_AniBar* bar = BarOf(wait, L"BAR_TIMER")) {
      // The bar keeps the raw 64-bit end time in server ticks, while its maximum is in whole
      // seconds. A wait of 305000000 ticks gives 30, and an end at or before the start still gives
      // 1, so the maximum is never 0.
      bar->SetCustomData(&end, sizeof(end));
      // The server's times held to the range, not wrapped.
      bar->SetMax(Kt::SaturateToInt32(std::max(Kt::SaturatingSub(end, start), kDisplayTicksPerSecond) / kDisplayTicksPerSecond));
    }
  }
  // Clears the owner that BindCoreHPWnd sets. Windows that are not open are left closed, since the
  // lookup is made without calling them.
  for (int32_t side : {1, 2}) {
    XUI::CXUI_Wnd* hp = GetCoreHPWnd(side, false);
    if (XUI::CXUI_Wnd* control = hp != nullptr ? hp->GetControl(L"FRM_CORE_HP") : nullptr) {
      control->SetOwnerGuid(Kt::GUID());
    }
  }
}

// Splits the time into single digits: 3725 seconds are 62 minutes and 5 seconds, shown as 0 6 2
// and 0 5. Neither the hundreds of minutes nor the tens of centiseconds are reduced, so minutes
// must stay below 1000 and centiseconds below 100.
void QdEmporiaBattleClient::UpdateTimer(uint32_t seconds, uint32_t centiseconds) {
  XUI::CXUI_Wnd* main = GetMainWnd(false);
  XUI::CXUI_Wnd* timer = main != nullptr ? main->GetControl(L"FRM_TIMER") : nullptr;
  if (timer == nullptr) return;
  const uint32_t minutes = seconds / 60;
  SetDigitCell(timer, L"FRM_COUNT_MIN_100", minutes / 100);
  SetDigitCell(timer, L"FRM_COUNT_MIN_10", minutes % 100 / 10);
  SetDigitCell(timer, L"FRM_COUNT_MIN_01", minutes % 100 % 10);
  SetDigitCell(timer, L"FRM_COUNT_SEC_10", seconds % 60 / 10);
  SetDigitCell(timer, L"FRM_COUNT_SEC_01", seconds % 60 % 10);
  SetDigitCell(timer, L"FRM_COUNT_MSEC_10", centiseconds / 10);
  SetDigitCell(timer, L"FRM_COUNT_MSEC_01", centiseconds % 10);
}

// Puts each side's sum of ordinary and core points on its bar, then takes the percentage and the
// marker's place from the bar's fill. The bar's maximum comes from SetMaxAttackPoint; while it is
// 0 the rate stays 0. Returns false only when the main window cannot be had.
bool QdEmporiaBattleClient::UpdateAttackPoint(uint16_t attack, uint16_t attackCore, uint16_t defence,
                                              uint16_t defenceCore) {
  const uint16_t totals[2] = {static_cast<uint16_t>(attack + attackCore), static_cast<uint16_t>(defence + defenceCore)};
  // Done before the main window is asked for, so the status window is refreshed even if that one
  // fails to open. The message reads the guild totals, not the arguments of this call.
  if (XUI::CXUI_Wnd* status = DisplayWindows().FindActive(L"FRM_EMBATTLE_CORE_STATUS")) UpdateBalanceMessage(*status);
  XUI::CXUI_Wnd* main = GetMainWnd(true);
  if (main == nullptr) return false;
  for (int32_t i = 1; i <= 2; ++i) {
    const std::wstring number = std::to_wstring(i);
    XUI::CXUI_AniBar* bar = BarOf(main, L"FRM_ATK_" + number);
    if (bar == nullptr) continue;
    // The fill must be set before RateOf reads it back, or the text and marker would show the
    // previous points.
    bar->SetNow(totals[i - 1]);
    const float rate = RateOf(*bar);
    if (XUI::CXUI_Wnd* text = main->GetControl(L"FRM_CORE_ATK_RATE_" + number)) {
      text->VSetText(std::to_wstring(static_cast<int32_t>(rate * 100.0f)));
    }
    if (XUI::CXUI_Wnd* marker = main->GetControl(L"FRM_CORE_ATK_POS_" + number)) {
      // The bars fill from opposite ends.
      const float r = i == 1 ? rate : 1.0f - rate;
      // Half the marker's width is taken off to centre it on the fill's edge. With a bar at x 100
      // and 200 wide, a marker 20 wide and a rate of 0.25, side 1 gets 100 + 50 - 10 = 140 and
      // side 2 gets 100 + 150 - 10 = 240.
      const int32_t x = bar->Location().x + static_cast<int32_t>(static_cast<float>(bar->Width()) * r) -
                        static_cast<int32_t>(static_cast<float>(marker->Width()) * 0.5f);
      marker->VSetLocation(x, marker->Location().y, true);
    }
  }
  return true;
}

// Changes the maximum alone; percentages and markers follow at the next UpdateAttackPoint.
void QdEmporiaBattleClient::SetMaxAttackPoint(uint16_t max) {
  XUI::CXUI_Wnd* main = GetMainWnd(true);
  for (const wchar_t* id : {L"FRM_ATK_1", L"FRM_ATK_2"}) {
    if (XUI::CXUI_AniBar* bar = BarOf(main, id)) bar->SetMax(max);
  }
}

void QdEmporiaBattleClient::UpdateBalanceMessage(XUI::CXUI_Wnd& window) {
  // A tie counts for the attack.
  const int32_t leading = m_kAttackGuild.Total() < m_kDefenceGuild.Total() ? 2 : 1;
  const SEmBattleGuild& guild = leading == 1 ? m_kAttackGuild : m_kDefenceGuild;
  if (XUI::CXUI_Wnd* message = window.GetControl(L"FRM_BALANCE_MSG")) {
    message->SetFontColor(GetTeamColor(leading));
    message->SetPlainText(FormatTTW(71058, kTextBuffer, guild.kName));
  }
  // Shown whenever the leading side is not the player's, which includes a player whose side is
  // neither 1 nor 2.
  if (XUI::CXUI_Wnd* sub = window.GetControl(L"FRM_SUB_MSG")) sub->VVisible(leading != m_iMySide);
}

// Lights the background of the given side and hides the other; a value other than 1 or 2 hides
// both. The warning needs the player's unit, so without one only the backgrounds change.
void QdEmporiaBattleClient::ShowBalanceNotice(uint8_t side) {
  if (XUI::CXUI_Wnd* main = GetMainWnd(true)) {
    for (int32_t i = 1; i <= 2; ++i) {
      if (XUI::CXUI_Wnd* back = main->GetControl(L"FRM_CORE_ATK_BG_" + std::to_wstring(i))) back->VVisible(side == i);
    }
  }
  const CUnit* me = QdPilotMan::Get().GetPlayerUnit();
  if (me == nullptr) return;
  // The text depends on whether the side is the player's own, and the team is read from the unit
  // here, not from m_iMySide.
  AddWarnDataByTextNo(side == me->GetAbil(kTeamAbil) ? 71568 : 71567, 1, false);
}

// With call set the window is opened if need be; without it only a window already active is
// returned, so the result may be null. Any side but 1 gets the blue window.
XUI::CXUI_Wnd* QdEmporiaBattleClient::GetCoreHPWnd(int32_t side, bool call) {
  const std::wstring id = std::wstring(L"FRM_EMBATTLE_HP_") + (side == 1 ? L"RED" : L"BLUE");
  return call ? DisplayWindows().Call(id, false, L"") : DisplayWindows().FindActive(id);
}

// Must run before UpdateCoreHP can draw anything: the control ids noted here are how that method
// finds the bar and the percentage, and an empty bar id makes it return at once.
void QdEmporiaBattleClient::BindCoreHPWnd() {
  for (auto& [guid, core] : m_kCoreList) {
    XUI::CXUI_Wnd* window = GetCoreHPWnd(core.iSide, true);
    if (window == nullptr) continue;
    if (XUI::CXUI_Wnd* bar = window->GetControl(L"FRM_CORE_HP")) {
      core.kBarID = bar->ID();
      bar->SetOwnerGuid(guid);
    }
    if (XUI::CXUI_Wnd* rate = window->GetControl(L"FRM_CORE_HP_RATE")) core.kRateID = rate->ID();
  }
}

// Draws one core's HP as fill, percentage and text position, using the ids that BindCoreHPWnd
// stored in the core.
void QdEmporiaBattleClient::UpdateCoreHP(SEmBattleCore& core, int32_t hp, int32_t maxHP) {
  XUI::CXUI_Wnd* window = GetCoreHPWnd(core.iSide, true);
  XUI::CXUI_AniBar* bar = core.kBarID.empty() ? nullptr : BarOf(window, core.kBarID);
  if (bar == nullptr) return;
  if (bar->Max() != maxHP) bar->SetMax(maxHP);
  core.iHP = hp;
  bar->SetNow(hp);
  // The window cannot be null here, because a bar was found in it.
  XUI::CXUI_Wnd* text = core.kRateID.empty() ? nullptr : window->GetControl(core.kRateID);
  if (text == nullptr) return;
  const float rate = RateOf(*bar);
  text->VSetText(std::to_wstring(static_cast<int32_t>(rate * 100.0f)) + L"%");
  // The percentage rides down the vertical bar.
  const int32_t y = bar->Location().y + static_cast<int32_t>(static_cast<float>(bar->Height()) * (1.0f - rate)) -
                    static_cast<int32_t>(static_cast<float>(text->Height()) * 0.5f);
  text->VSetLocation(text->Location().x, y, true);
}

// The result tells whether the GUID belongs to a core of this battle; it does not tell whether a
// bar was drawn.
bool QdEmporiaBattleClient::UpdateCoreHPByGuid(const Kt::GUID& core, int32_t hp, int32_t maxHP) {
  auto found = m_kCoreList.find(core);
  if (found == m_kCoreList.end()) return false;
  UpdateCoreHP(found->second, hp, maxHP);
  return true;
}

void QdEmporiaBattleClient::RefreshCoreHP(const Kt::GUID& core) {
  auto found = m_kCoreList.find(core);
  if (found == m_kCoreList.end()) return;
  int32_t hp = found->second.iHP;
  int32_t maxHP = found->second.iHP;
  // When the core's unit can be found, its abilities give both the current and the maximum HP.
  if (const QdPilot* pilot = QdPilotMan::Get().FindPilot(core)) {
    if (const CUnit* unit = pilot->GetUnit()) {
      maxHP = unit->GetAbil(kMaxHPAbil);
      hp = unit->GetAbil(kHPAbil);
    }
  }
  UpdateCoreHP(found->second, hp, maxHP);
}

// Marks the core as destroyed and announces it once. Returns whether it had been destroyed
// already, so the first call for a core gives false, as does an unknown GUID.
bool QdEmporiaBattleClient::OnCoreDestroyed(const Kt::GUID& guid) {
  auto found = m_kCoreList.find(guid);
  if (found == m_kCoreList.end()) return false;
  SEmBattleCore& core = found->second;
  // Read before the HP is set to 0 below; afterwards the first report could not be told from a
  // repeat.
  const bool before = core.IsDestroyed();
  std::wstring message;
  // The message names the guild of the side the core belongs to. On a repeated report it stays
  // empty, and the check at the end then skips the warning.
  if (!before) message = FormatTTW(72022, kTextBuffer, (core.iSide == 1 ? m_kAttackGuild : m_kDefenceGuild).kName);
  core.iHP = 0;
  XUI::CXUI_Wnd* status = DisplayWindows().FindActive(L"FRM_EMBATTLE_CORE_STATUS");
  XUI::CXUI_Wnd* control = status != nullptr && !core.kBarID.empty() ? status->GetControl(core.kBarID) : nullptr;
  if (control != nullptr) {
    control->ClearCustomData();
    control->SetOwnerGuid(Kt::GUID());
    control->VVisible(false);
  }
  if (!message.empty()) AddWarnData(message, 3, false);
  return before;
}

// The player's own name has its own colour, others take their team's. A GUID that is no user's
// blanks the control, so no earlier name is left standing.
void QdEmporiaBattleClient::SetColouredName(XUI::CXUI_Wnd* control, const Kt::GUID& guid) {
  if (control == nullptr) return;
  const SEmBattleUser* user = FindUser(guid);
  if (user == nullptr) {
    control->SetPlainText(std::wstring());
    return;
  }
  control->SetFontColor(IsMe(guid) ? kOwnNameColor : GetTeamColor(user->iSide));
  control->SetPlainText(user->kName);
}

// Adds a row to the kill list and gives back, in x and y, the list's left edge and the row's
// middle, where a kill effect can start. Both stay untouched if no row window is made, so callers
// set them first. Returns false only when the list is not available.
bool QdEmporiaBattleClient::AddKillItem(const Kt::GUID& killer, const Kt::GUID& victim, bool coreKill,
                                        bool namedObjects, int32_t& x, int32_t& y) {
  auto* list = dynamic_cast<XUI::CXUI_List*>(DisplayWindows().Call(L"LST_EMBATTLE_KILL_MSG", false, L""));
  if (list == nullptr) return false;
  XUI::tagListItem* item = list->AddItem(std::wstring(), 0);
  if (XUI::CXUI_Wnd* row = item != nullptr ? item->pWnd : nullptr) {
    // The row carries the time it was added, as a float.
    const float now = RuntimeGlobals::GetAccumTime();
    row->SetCustomData(&now, sizeof(now));
    const int32_t height = row->Height();
    x = list->Location().x;
    // The new row is taken as the last one. With the list at y 100 and two rows of 20, y is 100 +
    // 20 + 10 = 130.
    y = static_cast<int32_t>(static_cast<float>(list->Location().y) +
                             static_cast<float>((list->VGetItemCount() - 1) * height) +
                             static_cast<float>(height) * 0.5f);
    // A null killer means a death without one, and it gets its own icon.
    if (XUI::CXUI_Wnd* icon = row->GetControl(L"FRM_ICON")) icon->SetUVIndex(killer.IsNull() ? 2 : 1);
    XUI::CXUI_Wnd* killerText = row->GetControl(L"FRM_KILLER");
    // Only a killer that is a core and not also a user gets the general object text; a null or
    // unknown killer goes on to SetColouredName, which blanks the name.
    if (namedObjects && killerText != nullptr && !killer.IsNull() && FindUser(killer) == nullptr &&
        m_kCoreList.count(killer) != 0) {
      killerText->SetFontColor(kObjectColor);
      killerText->SetPlainText(TTW(71036));
    } else {
      SetColouredName(killerText, killer);
    }
    XUI::CXUI_Wnd* injure = row->GetControl(L"FRM_INJURE");
    if (injure != nullptr && coreKill) {
      injure->SetFontColor(kObjectColor);
      injure->SetPlainText(TTW(71036));
    } else if (injure != nullptr && FindUser(victim) != nullptr) {
      SetColouredName(injure, victim);
    }
  }
  while (list->VGetItemCount() > static_cast<int32_t>(kKillMessages)) list->DeleteItem(list->FirstItem());
  return true;
}

// Lists the kill for everyone, but starts an effect and books points only for the player's own
// kills.
void QdEmporiaBattleClient::AddKillMessage(const Kt::GUID& killer, const Kt::GUID& victim, uint16_t amount,
                                           bool coreKill) {
  const bool ownKill = IsMe(killer);
  int32_t x = 0;
  int32_t y = 0;
  const bool listed = AddKillItem(killer, victim, coreKill, false, x, y);
  if (!ownKill) return;
  // Without a listed row there is no place to start from, so no effect is launched.
  if (listed) StartKillEffect(m_iMySide, amount, x, y, coreKill ? 1 : 0);
  // Points of own kills wait here, ordinary ones at index 0 and core ones at index 1, until
  // ApplyKillEffectPoint moves them into the guild's score.
  uint16_t& pending = m_kPendingPoint[coreKill ? 1 : 0];
  pending = static_cast<uint16_t>(pending + amount);
}

// Sets up the digits, the path and the data of one flight from the kill row to the side's
// attack-point marker. Returns false when no effect window is free.
bool QdEmporiaBattleClient::StartKillEffect(int32_t side, uint16_t amount, int32_t x, int32_t y, uint8_t coreKill) {
  QdMoveAnimateWnd* effect = FreeKillEffect();
  if (effect == nullptr) return false;
  const int32_t digits = DigitCount(amount);
  struct Digit {
    const wchar_t* id;
    int32_t needed;
    uint32_t divisor;
  };
  // An amount of 45 has two digits: the ones show cell 6 at x 30, the tens cell 5 at x 15, and the
  // hundreds are hidden. Amounts of four or more digits show their last three.
  for (const Digit& digit : {Digit{L"FRM_ONE", 1, 1}, Digit{L"FRM_TEN", 2, 10}, Digit{L"FRM_HUN", 3, 100}}) {
    XUI::CXUI_Wnd* control = effect->GetControl(digit.id);
    if (control == nullptr) continue;
    if (digits < digit.needed) {
      control->VVisible(false);
      continue;
    }
    // Windows are used again, so a digit hidden by a shorter amount must be made visible.
    control->VVisible(true);
    control->SetUVIndex(static_cast<int32_t>(amount / digit.divisor % 10) + 1);
    control->VSetLocation((digits - digit.needed + 1) * kDigitWidth, control->Location().y, true);
  }
  // The window's own end point stands if the main window or the marker is missing.
  POINT3 end = effect->GetEndPoint();
  XUI::CXUI_Wnd* main = GetMainWnd(false);
  if (XUI::CXUI_Wnd* marker =
          main != nullptr ? main->GetControl(L"FRM_CORE_ATK_POS_" + std::to_wstring(side)) : nullptr) {
    end.x = static_cast<float>(marker->Location().x) + static_cast<float>(marker->Width()) * 0.5f;
    end.y = static_cast<float>(marker->Location().y) + static_cast<float>(marker->Height()) * 0.5f;
  }
  // Starts left of the list by the width of the figure: two digits begin 30 before x.
  const POINT3 start(static_cast<float>(x - digits * kDigitWidth), static_cast<float>(y),
                     static_cast<float>(effect->Location().z));
  POINT3 bend = effect->GetModifyPoint1();
  // The bend takes the end's x and the start's y, the corner between the two points. It has to be
  // set before StartMove.
  bend.x = end.x;
  bend.y = start.y;
  effect->SetModifyPoint1(bend);
  effect->StartMove(start, end, effect->GetMoveTime());
  // The flag, then the whole amount, which the three digits cannot show.
  const uint8_t data[3] = {coreKill, static_cast<uint8_t>(amount & 0xFF), static_cast<uint8_t>(amount >> 8)};
  effect->SetCustomData(data, sizeof(data));
  return true;
}

// Moves the amount from the pending points to the player's guild, so that the sum of both stays
// the same, and then redraws the bars. A player on neither side changes nothing.
void QdEmporiaBattleClient::ApplyKillEffectPoint(bool coreKill, uint16_t amount) {
  SEmBattleGuild* guild = m_iMySide == 1 ? &m_kAttackGuild : m_iMySide == 2 ? &m_kDefenceGuild : nullptr;
  if (guild == nullptr) return;
  uint16_t& points = coreKill ? guild->usCorePoint : guild->usPoint;
  uint16_t& pending = m_kPendingPoint[coreKill ? 1 : 0];
  points = static_cast<uint16_t>(points + amount);
  pending = static_cast<uint16_t>(pending - amount);
  UpdateAttackPointOfGuilds();
}
