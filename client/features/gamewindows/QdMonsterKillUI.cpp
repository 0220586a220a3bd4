/*
 * Follows the kill count towards the next reward and shows both on the quick menu. SetKillCount
 * starts the reward display when a row matches the new count, stores the count and calls Draw;
 * Draw asks FindNextTarget for a new target once the count has caught up, then fills the controls.
 * The reached numbers are kept apart from the live ones, because the live target moves on while
 * the reward is still showing.
 */
#include "client/features/gamewindows/QdMonsterKillUI.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/gamewindows/QdFormAnimatedMoveWnd.h"
#include "client/script/RuntimeGlobals.h"
#include "client/script/feature/QdEventTimer.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/QdWorld.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr uint16_t kLevelAbil = 1;
constexpr int32_t kCounterHiddenAttrs = 0x82011;
// A map whose definition gives this ability hides the counter.
constexpr int32_t kCounterHiddenMapAbil = 701;
constexpr int32_t kRewardIconCell = 40;
// Kill count to {lowest level, highest level, reward item}.
constexpr int32_t kRewardTablePos = 120;

QdMonsterKillUI::RewardTable RewardRows() {
  QdMonsterKillUI::RewardTable kRows;
  for (const auto& [iKills, kRecord] : Kt::TSingleton<CTableDataManager>::Instance().Table<kRewardTablePos>()) {
    SMonsterKillReward kRow;
    // The record is copied byte for byte, so the struct's fields must keep the record's order; the
    // assert guards only the size.
    static_assert(sizeof(kRow) == sizeof(kRecord.bytes));
    std::memcpy(&kRow, kRecord.bytes, sizeof(kRow));
    kRows.emplace(iKills, kRow);
  }
  return kRows;
}

XUI::CXUI_Wnd* KillCounterChild(const XUI::CXUI_Wnd* pkParent, const wchar_t* pcId) {
  return pkParent != nullptr ? pkParent->GetControl(pcId) : nullptr;
}

bool PlayerLevel(int32_t& iLevel) {
  const CUnit* pkUnit = QdPilotMan::Get().GetPlayerUnit();
  if (pkUnit == nullptr) return false;
  iLevel = pkUnit->GetAbil(kLevelAbil);
  return true;
}

// Both bounds are inclusive: a row for levels 10 to 20 fits 10 and 20.
bool RewardFits(const SMonsterKillReward& kRow, int32_t iLevel) {
  return kRow.iMinLevel <= iLevel && iLevel <= kRow.iMaxLevel;
}

// The digit's image cell (digit + 1) on a visible control.
void SetDigitFrame(XUI::CXUI_Wnd* pkNumber, const wchar_t* pcId, bool bVisible, int32_t iDigit) {
  XUI::CXUI_Wnd* pkDigit = KillCounterChild(pkNumber, pcId);
  if (pkDigit == nullptr) return;
  pkDigit->VVisible(bVisible);
  if (bVisible) pkDigit->SetUVIndex(iDigit + 1);
}

// Up to four digits; a larger value shows its last four, a negative one 0.
void SetNumberFrames(XUI::CXUI_Wnd* pkCounter, const wchar_t* pcId, bool bVisible, int32_t iValue) {
  iValue = std::max(iValue, 0);
  XUI::CXUI_Wnd* pkNumber = KillCounterChild(pkCounter, pcId);
  if (pkNumber == nullptr) return;
  pkNumber->VVisible(bVisible);
  if (!bVisible) return;
  // Visibility tests the whole value, not the digit: 1205 keeps its inner zero, while 7 shows the
  // ones alone.
  SetDigitFrame(pkNumber, L"FRM_ONE", true, iValue % 10);
  SetDigitFrame(pkNumber, L"FRM_TEN", iValue >= 10, iValue / 10 % 10);
  SetDigitFrame(pkNumber, L"FRM_HUNDRED", iValue >= 100, iValue / 100 % 10);
  SetDigitFrame(pkNumber, L"FRM_THOUSAND", iValue >= 1000, iValue / 1000 % 10);
}

// The icon's 4-byte custom data names the item it shows.
void ShowRewardIcon(XUI::CXUI_Wnd* pkIcon, int32_t iItemNo) {
  int32_t iShown = 0;
  // An icon already marked with this item keeps its image, which spares the lookup on repeated
  // draws.
  if (pkIcon->CopyCustomDataTo(&iShown, sizeof(iShown)) && iShown == iItemNo) return;
  XUI::ResourceHandle hImage = 0;
  XUI::SUVInfo kCells;
  if (!UIScriptServices().ItemIconImage(iItemNo, hImage, kCells)) {
    pkIcon->ReleaseImage();
    pkIcon->SetInvalidate(true);
    return;
  }
  pkIcon->SetDefaultImg(hImage);
  pkIcon->SetUVInfo(kCells);
  pkIcon->SetSize(kCells.U * kRewardIconCell, kCells.V * kRewardIconCell, true);
  pkIcon->SetInvalidate(true);
  pkIcon->SetCustomData(&iItemNo, sizeof(iItemNo));
}

}  // namespace

QdMonsterKillUI& QdMonsterKillUI::Instance() { return Kt::TSingleton<QdMonsterKillUI>::Instance(); }

// Count and target both at 0 make the next Draw search for a target, as 0 >= 0.
void QdMonsterKillUI::Reset() {
  m_iKillCount = m_iTarget = m_iReachedCount = m_iReachedTarget = m_iRewardItemNo = 0;
  m_bRewardShown = false;
  m_fRewardEnd = 0.0f;
}

void QdMonsterKillUI::SetKillCount(int32_t iCount) {
  // A repeated count must not start the reward again.
  if (iCount == m_iKillCount) return;
  int32_t iLevel = 0;
  const RewardTable kRewards = RewardRows();
  // The count is not stored on this path, so the same report is handled as new once the rows and
  // the player's unit are there.
  if (kRewards.empty() || !PlayerLevel(iLevel)) return;
  const auto kRows = kRewards.equal_range(iCount);
  // Several rows may share a kill count for different levels; the first that fits wins.
  for (auto kRow = kRows.first; kRow != kRows.second; ++kRow) {
    if (!RewardFits(kRow->second, iLevel)) continue;
    m_bRewardShown = true;
    m_iReachedTarget = m_iReachedCount = iCount;
    m_fRewardEnd = RuntimeGlobals::GetAccumTime() + kRewardShowTime;
    // This must come before Draw below, which replaces the member with the next target's item.
    ShowItemGetEffect(m_iRewardItemNo);
    break;
  }
  // A lower count restarts the search from the lowest row, since FindNextTarget only looks above
  // the current target.
  if (iCount < m_iKillCount) m_iTarget = 0;
  m_iKillCount = iCount;
  Draw(false);
}

// Every count passed: a second round is searched once; where no row fits
// the player's level it ends there instead of searching for ever.
bool QdMonsterKillUI::FindNextTarget(int32_t& iTarget, int32_t& iRewardItemNo) {
  int32_t iLevel = 0;
  const RewardTable kRewards = RewardRows();
  if (kRewards.empty() || !PlayerLevel(iLevel)) return false;
  for (int32_t iRound = 0; iRound < 2; ++iRound) {
    int32_t iLargest = 0;
    for (const auto& [iKills, kRow] : kRewards) {
      iLargest = std::max(iLargest, iKills);
      // Rows come in ascending kill count, so the first hit is the nearest: with fitting rows at
      // 50, 100 and 200, a target of 100 gives 200.
      if (!RewardFits(kRow, iLevel) || iKills <= iTarget) continue;
      iTarget = iKills;
      iRewardItemNo = kRow.iItemNo;
      return true;
    }
    // The largest count includes rows for other levels. With a last row at 200 that does not fit
    // the player, a count of 150 stays as it is and no new round begins.
    if (m_iKillCount < iLargest) return false;
    iRewardItemNo = 0;
    iTarget = 0;
    m_iKillCount = 0;
  }
  return false;
}

void QdMonsterKillUI::Draw(bool bForced) {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return;
  // This runs before the controls are looked up, so the target can advance, and a new round can
  // set the count to 0, while the counter is absent or hidden. On failure the controls keep what
  // they last showed.
  if (m_iKillCount >= m_iTarget && !FindNextTarget(m_iTarget, m_iRewardItemNo)) return;
  XUI::CXUI_Wnd* pkCounter = KillCounterChild(XUI::CXUI_Manager::Instance().FindActive(L"QuickMenu"), L"FRM_KILL_COUNT");
  if (pkCounter == nullptr) return;
  // Time alone redraws nothing: the reached numbers give way at the first Draw after the end time,
  // or at a forced one.
  if (RuntimeGlobals::GetAccumTime() > m_fRewardEnd || (bForced && m_bRewardShown)) m_bRewardShown = false;
  const int32_t iAttr = pkWorld->GetAttr();
  // One bit of the mask is enough to hide the counter; the map's ability hides it independently.
  const bool bVisible = (iAttr == 0 || (iAttr & kCounterHiddenAttrs) == 0) &&
                        UIScriptServices().MapAbil(pkWorld->GetMapNo(), kCounterHiddenMapAbil) == 0;
  pkCounter->VVisible(bVisible);
  if (!bVisible) return;
  // On reaching 100 with the next row at 200, the display reads 100 of 100 although m_iTarget is
  // already 200.
  const int32_t iCount = m_bRewardShown ? m_iReachedCount : m_iKillCount;
  const int32_t iTarget = m_bRewardShown ? m_iReachedTarget : m_iTarget;
  SetNumberFrames(pkCounter, L"FRM_COUNT", !m_bRewardShown, iCount);
  SetNumberFrames(pkCounter, L"FRM_CRI_COUNT", m_bRewardShown, iCount);
  SetNumberFrames(pkCounter, L"FRM_TARGET_COUNT", true, iTarget);
  if (XUI::CXUI_Wnd* pkIcon = KillCounterChild(pkCounter, L"ICON_REWARD")) ShowRewardIcon(pkIcon, m_iRewardItemNo);
}

void ShowItemGetEffect(int32_t iItemNo) {
  XUI::CXUI_Wnd* pkMenu = XUI::CXUI_Manager::Instance().FindActive(L"QuickMenu");
  XUI::ResourceHandle hImage = 0;
  XUI::SUVInfo kCells;
  if (pkMenu == nullptr || !UIScriptServices().ItemIconImage(iItemNo, hImage, kCells)) return;
  auto* pkFlight = dynamic_cast<QdFormAnimatedMoveWnd*>(pkMenu->GetControl(L"IMG_ANIMATED"));
  if (pkFlight == nullptr) return;
  pkFlight->SetDefaultImg(hImage);
  pkFlight->SetUVInfo(kCells);
  pkFlight->Start();
  tagTimerEvent kTimer;
  // The timer shares its length with the reward display, so a change to kRewardShowTime moves
  // both.
  kTimer.Set(QdMonsterKillUI::kRewardShowTime, "SetGetItemEffect()", 1);
  QdEventTimer::Instance().AddTimer("InvenGetEffect", kTimer, false);
}
