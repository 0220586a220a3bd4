/*
 * Fills and refreshes the window that lists the player's summoned units. ShowSummonList builds the
 * rows and stores each unit's GUID in its row; Tick later reads that GUID back, looks the unit up
 * again and updates the bars or deletes the row. Units are found through the pilot registry on
 * each use and no unit pointer is kept, so one that has gone is simply not found. The selection
 * functions find their rows by the same stored GUID.
 */
#include "client/features/maps/SummonList.h"

#include <string>
#include <vector>

#include "base/text/vstring.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/script/InterfaceText.h"
#include "client/ui/QdUISound.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/tables/DefResRow.h"
#include "rules/tables/DefString.h"
#include "rules/tables/WorldRecords.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdSummoned.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace summonlist {
namespace {

const std::wstring kWindowId = L"FRM_SUMMON_LIST";
const std::wstring kListId = L"LST_SUMMON_INFO";
constexpr uint16_t kAbilLevel = 1;
constexpr uint16_t kAbilClass = 2;
constexpr uint16_t kAbilHP = 101;
constexpr uint16_t kAbilLifeTime = 520;
constexpr uint16_t kAbilHidden = 2151;
constexpr uint16_t kAbilBaseMaxHP = 7001;
constexpr uint16_t kAbilMaxHP = 7003;
constexpr uint16_t kAbilSupplyMax = 7723;
constexpr uint32_t kHitBlinkMs = 1000;
constexpr uint32_t kBlinkIntervalMs = 100;
constexpr uint32_t kEndlessBlink = 0xFFFFFFFF;

XUI::CXUI_Manager& Windows() { return XUI::CXUI_Manager::Instance(); }

XUI::CXUI_Wnd* Window() { return Windows().FindActive(kWindowId); }

// Passes null through, so a caller that gets a list also knows that its window exists and need not
// test both.
XUI::CXUI_List* ListOf(XUI::CXUI_Wnd* pkWindow) {
  return pkWindow != nullptr ? dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(kListId)) : nullptr;
}

// Null if there is no registry, no pilot of that GUID or no unit, so callers test only the result.
CUnit* UnitOf(const Kt::GUID& kGuid) {
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  const IActionPilot* pkPilot = pkRegistry != nullptr ? pkRegistry->FindPilot(kGuid) : nullptr;
  return pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
}

// A living summoned unit of the GUID, else null.
QdSummoned* LivingSummon(const Kt::GUID& kGuid) {
  CUnit* pkUnit = UnitOf(kGuid);
  // HP of 0 counts as dead even while the unit can still be found.
  if (pkUnit == nullptr || !pkUnit->IsUnitType(UT_SUMMONED) || pkUnit->GetAbil(kAbilHP) == 0) return nullptr;
  return dynamic_cast<QdSummoned*>(pkUnit);
}

// Copies the GUIDs, so loops over them do not depend on the unit's own list staying unchanged.
std::vector<Kt::GUID> SummonGuids(const CUnit& kPlayer) {
  std::vector<Kt::GUID> kGuids;
  for (size_t i = 0; i < kPlayer.GetSummonUnitCount(); ++i) kGuids.push_back(kPlayer.GetSummonUnit(i));
  return kGuids;
}

// The supply the living summoned units of the unit take; 0 for no unit.
int32_t GetSummonSupplyTotal(const CUnit* pkUnit) {
  if (pkUnit == nullptr) return 0;
  int32_t iTotal = 0;
  for (const Kt::GUID& kGuid : SummonGuids(*pkUnit)) {
    if (const QdSummoned* pkSummon = LivingSummon(kGuid)) iTotal += pkSummon->GetSupply();
  }
  return iTotal;
}

// A row without custom data of exactly a GUID's size gives a default GUID, not leftover bytes.
Kt::GUID RowGuid(const XUI::CXUI_Wnd& kRow) {
  Kt::GUID kGuid;
  if (kRow.GetCustomDataSize() != sizeof kGuid || !kRow.CopyCustomDataTo(&kGuid, sizeof kGuid)) return Kt::GUID();
  return kGuid;
}

std::wstring Replaced(int32_t iTextNo, const std::wstring& kPlaceholder, const Kt::vstring& kValue) {
  std::wstring kText = TTW(iTextNo);
  ReplaceAll(kText, kPlaceholder, kValue);
  return kText;
}

// The window's picture sets the width and the height of the part above the rows. With a picture of
// 200 by 30 and rows of 80 in total, the list becomes 200 by 80 and the window 200 by 110.
void FitWindow(XUI::CXUI_Wnd& kWindow, XUI::CXUI_List& kList) {
  const POINT2 kImage = kWindow.ImgSize();
  const int32_t iRows = kList.VGetTotalItemHeight();
  kList.VSetSize(POINT2(kImage.x, iRows), true);
  kWindow.VSetSize(POINT2(kImage.x, kImage.y + iRows), true);
  kList.SetInvalidate(true);
}

// A control that is not an icon, or a class without a resource row, is left as it was.
void ShowClassIcon(XUI::CXUI_Wnd& kIcon, int32_t iClassNo) {
  if (dynamic_cast<XUI::CXUI_Icon*>(&kIcon) == nullptr) return;
  const tagTblDefRes* pkRow = FindDefResRow(iClassNo);
  if (pkRow == nullptr) return;
  kIcon.SetDefaultImgName(pkRow->f2);
  kIcon.SetUVInfo(XUI::SUVInfo(pkRow->f4[0], pkRow->f4[1], pkRow->f4[2]));
}

void AddSummonItem(XUI::CXUI_List& kList, const Kt::GUID& kGuid) {
  CUnit* pkUnit = UnitOf(kGuid);
  // Units that are gone or carry a hidden value other than 0 get no row, which ShowSummonList
  // relies on when it decides whether the window is needed.
  if (pkUnit == nullptr || pkUnit->GetAbil(kAbilHidden) != 0) return;
  XUI::tagListItem* pkItem = kList.AddItem(kGuid.str(), 0);
  XUI::CXUI_Wnd* pkRow = pkItem != nullptr ? pkItem->pWnd : nullptr;
  if (pkRow == nullptr) return;
  XUI::CXUI_Wnd* pkIcon = pkRow->GetControl(L"ICN_SUMMON");
  if (pkIcon == nullptr || pkRow->GetControl(L"BAR_HP") == nullptr || pkRow->GetControl(L"BAR_TIME") == nullptr) return;
  const QdSummoned* pkSummon = LivingSummon(kGuid);
  if (pkSummon == nullptr) return;
  ShowClassIcon(*pkIcon, pkSummon->GetAbil(kAbilClass));
  // The GUID is stored as raw bytes; RowGuid checks for the same size before it reads them back.
  pkRow->SetCustomData(&kGuid, sizeof kGuid);
}

// A blink of the given time unless one runs; off when not wanted.
void Blink(XUI::CXUI_Wnd& kBar, bool bWanted, uint32_t uiTimeMs) {
  if (!bWanted) {
    kBar.SetTwinkle(false);
    return;
  }
  // Tick asks again on each pass, and a running blink must not be started over each time.
  if (kBar.Twinkle()) return;
  kBar.SetTwinkleTime(uiTimeMs);
  kBar.SetTwinkleInterval(kBlinkIntervalMs);
  kBar.SetTwinkle(true);
}

void UpdateHPBar(XUI::CXUI_AniBar& kBar, const CUnit& kUnit) {
  const int32_t iHP = kUnit.GetAbil(kAbilHP);
  const int32_t iMax = kUnit.GetAbil(kAbilMaxHP);
  // Compared before SetNow, while the bar still holds the value of the last pass. A bar at 500 and
  // HP of 450 is a hit; a rise to 520 is not.
  const bool bHit = iHP < kBar.Now();
  kBar.SetMax(iMax);
  kBar.SetNow(iHP);
  // The maximum is coloured only when it differs from its base value, and the tag at the end sets
  // the colour back for what follows.
  const wchar_t* pcMaxColour = kUnit.GetAbil(kAbilBaseMaxHP) != iMax ? L"{C=0xFF00ff06/}" : L"";
  kBar.VSetText(std::to_wstring(iHP) + L" / " + pcMaxColour + std::to_wstring(iMax) + L"{C=0xFFffffff/}");
  Blink(kBar, bHit, kHitBlinkMs);
}

void UpdateTimeBar(XUI::CXUI_AniBar& kBar, const QdSummoned& kSummon) {
  const uint32_t uiLeft = kSummon.GetLifeTime();
  kBar.SetMax(kSummon.GetAbil(kAbilLifeTime));
  kBar.SetNow(static_cast<int32_t>(uiLeft));
  // The time left is in milliseconds and whole seconds are shown, so 75500 reads as 75.
  kBar.VSetText(Replaced(792101, L"#SEC#", Kt::vstring(static_cast<int64_t>(uiLeft / 1000))));
  // The division gives 0 for anything below 60000, so the bar blinks through the last minute:
  // 59999 blinks, 60000 does not.
  Blink(kBar, uiLeft / 60000 == 0, kEndlessBlink);
}

// False tells Tick to delete the row. Being alive is not asked for: a unit with 0 HP keeps its row
// for as long as it can be found.
bool UpdateSummonItem(XUI::CXUI_Wnd* pkRow) {
  if (pkRow == nullptr) return false;
  CUnit* pkUnit = UnitOf(RowGuid(*pkRow));
  auto* pkSummon = dynamic_cast<QdSummoned*>(pkUnit);
  if (pkSummon == nullptr) return false;
  if (auto* pkHP = dynamic_cast<XUI::CXUI_AniBar*>(pkRow->GetControl(L"BAR_HP"))) UpdateHPBar(*pkHP, *pkSummon);
  if (auto* pkTime = dynamic_cast<XUI::CXUI_AniBar*>(pkRow->GetControl(L"BAR_TIME"))) UpdateTimeBar(*pkTime, *pkSummon);
  return true;
}

// The marked line of a tooltip: text 40012 first when the value moved off
// its base, then the line, then text 40011 and a line break.
void AppendLine(std::wstring& kText, bool bMarked, const std::wstring& kLine) {
  if (bMarked) kText += TTW(40012);
  kText += kLine + TTW(40011) + L"\n";
}

// Scales the minimum and maximum by a rate counted in ten-thousandths, where a rate of 0 stands
// for 10000. With rate 0 and an added rate of 2500 the factor is 10000 + 2500 = 12500, so 80 to
// 120 reads 100 to 150. The line is marked whenever the factor is not 10000, whether above or
// below.
void AppendAttackLine(std::wstring& kText, const CUnit& kUnit, int32_t iTextNo, uint16_t uiRate, uint16_t uiRateAdd,
                      uint16_t uiMin, uint16_t uiMax) {
  int32_t iRate = kUnit.GetAbil(uiRate);
  if (iRate == 0) iRate = 10000;
  const int32_t iFactor = iRate + iRate * kUnit.GetAbil(uiRateAdd) / 10000;
  std::wstring kLine = TTW(iTextNo);
  ReplaceAll(kLine, L"#MIN#", Kt::vstring(static_cast<int64_t>(kUnit.GetAbil(uiMin) * iFactor / 10000)));
  ReplaceAll(kLine, L"#MAX#", Kt::vstring(static_cast<int64_t>(kUnit.GetAbil(uiMax) * iFactor / 10000)));
  AppendLine(kText, iFactor != 10000, kLine);
}

// Shows the current value and marks the line when it differs from the base in either direction.
void AppendValueLine(std::wstring& kText, const CUnit& kUnit, int32_t iTextNo, uint16_t uiBase, uint16_t uiValue) {
  AppendLine(kText, kUnit.GetAbil(uiValue) != kUnit.GetAbil(uiBase),
             Replaced(iTextNo, L"#NUM#", Kt::vstring(static_cast<int64_t>(kUnit.GetAbil(uiValue)))));
}

std::wstring SummonToolTipText(const QdSummoned& kSummon) {
  std::wstring kText = TTW(40102);
  std::wstring kName = TTW(792103);
  const wchar_t* pcClassName = nullptr;
  if (GetDefString(kSummon.GetAbil(kAbilClass), pcClassName)) ReplaceAll(kName, L"#NAME#", Kt::vstring(pcClassName));
  ReplaceAll(kName, L"#LEVEL#", Kt::vstring(static_cast<int64_t>(kSummon.GetAbil(kAbilLevel))));
  kText += kName + L"\n";
  kText += TTW(40011) + Replaced(792104, L"#SUPPLY#", Kt::vstring(static_cast<int64_t>(kSummon.GetSupply()))) + L"\n";
  // The four ability numbers are the rate, the added rate, the minimum and the maximum, in that
  // order.
  AppendAttackLine(kText, kSummon, 792105, 2080, 2480, 7233, 7223);
  AppendAttackLine(kText, kSummon, 792106, 2081, 2481, 7343, 7333);
  AppendValueLine(kText, kSummon, 792107, 7091, 7093);
  AppendValueLine(kText, kSummon, 792108, 7101, 7103);
  return kText;
}

// Each row's selection frame, by the row's window.
template <typename Fn>
void ForEachRow(Fn fn) {
  // With the window closed there is no list and nothing is called; rows without a selection frame
  // are skipped.
  XUI::CXUI_List* pkList = ListOf(Window());
  if (pkList == nullptr) return;
  for (XUI::tagListItem* pkItem = pkList->FirstItem(); pkItem != nullptr; pkItem = pkList->NextItem(pkItem)) {
    if (pkItem->pWnd == nullptr) continue;
    if (XUI::CXUI_Wnd* pkFrame = pkItem->pWnd->GetControl(L"FRM_SELECT")) fn(*pkItem->pWnd, *pkFrame);
  }
}

}  // namespace

// Opens the window first, because its list exists only then, and fills it from scratch so that a
// repeated call does not double the rows. If no unit earned a row, the window is closed again.
void ShowSummonList() {
  Windows().Call(kWindowId, false, L"");
  XUI::CXUI_Wnd* pkWindow = Window();
  XUI::CXUI_List* pkList = ListOf(pkWindow);
  if (pkList == nullptr) return;
  pkList->ClearList();
  if (const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit()) {
    for (const Kt::GUID& kGuid : SummonGuids(*pkPlayer)) AddSummonItem(*pkList, kGuid);
  }
  if (pkList->VGetItemCount() > 0) {
    FitWindow(*pkWindow, *pkList);
  } else {
    Windows().Close(kWindowId);
  }
}

// Expects a control placed directly in the window, since the list is looked up in its parent. The
// window is fitted after each switch.
void Minimize(XUI::CXUI_Wnd* pkSelf) {
  XUI::CXUI_Wnd* pkParent = pkSelf != nullptr ? pkSelf->Parent() : nullptr;
  XUI::CXUI_List* pkList = ListOf(pkParent);
  if (pkList == nullptr) return;
  // A list always answers visible; its own flag says whether it is shown.
  pkList->VVisible(!pkList->XUI::CXUI_Wnd::VIsVisible());
  FitWindow(*pkParent, *pkList);
}

void Tick() {
  XUI::CXUI_Wnd* pkWindow = Window();
  XUI::CXUI_List* pkList = ListOf(pkWindow);
  if (pkList == nullptr) return;
  // A list that lost its last row in an earlier pass closes the window here.
  if (pkList->VIsEmpty()) {
    Windows().Close(kWindowId);
    return;
  }
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  // Without a player unit the header and rows keep their last state.
  if (pkPlayer == nullptr) return;
  if (pkPlayer->GetSummonUnitCount() == 0) Windows().Close(kWindowId);
  std::wstring kHeader = TTW(792100);
  // The current supply counts living units only, so it can be lower than the rows suggest while a
  // dead unit is still listed.
  ReplaceAll(kHeader, L"#CUR#", Kt::vstring(static_cast<int64_t>(GetSummonSupplyTotal(pkPlayer))));
  ReplaceAll(kHeader, L"#MAX#", Kt::vstring(static_cast<int64_t>(pkPlayer->GetAbil(kAbilSupplyMax))));
  pkWindow->VSetText(kHeader);
  for (XUI::tagListItem* pkItem = pkList->FirstItem(); pkItem != nullptr;) {
    // DeleteItem's result serves as the next row, so the loop must not step on from the deleted
    // item itself.
    pkItem = UpdateSummonItem(pkItem->pWnd) ? pkList->NextItem(pkItem) : pkList->DeleteItem(pkItem);
  }
}

// Shows nothing for the null GUID or for a unit that is not a summoned one. The text is built from
// the unit's values at the time of the call.
void CallSummonToolTip(const Kt::GUID& kSummon, POINT2 kAt) {
  if (kSummon == Kt::GUID::NullData()) return;
  const auto* pkSummon = dynamic_cast<const QdSummoned*>(UnitOf(kSummon));
  if (pkSummon == nullptr) return;
  CallToolTipText(0, SummonToolTipText(*pkSummon), kAt, "ToolTip_Skill", 0, nullptr);
}

void SetAllSummonSelected(bool bSelected) {
  ForEachRow([bSelected](XUI::CXUI_Wnd&, XUI::CXUI_Wnd& kFrame) { kFrame.VVisible(bSelected); });
}

// Sets each row's frame on or off in one pass, so the earlier selection goes out without a
// separate step; a GUID that is not listed clears them all. The sound plays even if the window is
// closed.
void SelectSummonItem(const Kt::GUID& kSummon) {
  ForEachRow([&kSummon](XUI::CXUI_Wnd& kRow, XUI::CXUI_Wnd& kFrame) { kFrame.VVisible(RowGuid(kRow) == kSummon); });
  QdUISound::Instance().VPlayByID(L"sum_menu");
}

}  // namespace summonlist
