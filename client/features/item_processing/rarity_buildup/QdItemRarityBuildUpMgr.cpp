/*
 * Runs the raising of an item's option lines as a state machine shared by the window's events, a
 * repeated Tick and the answers from the network. Start moves it from kIdle to kStarted, Tick from
 * there to kSending and later from kShowing back to kIdle, and FinishRequests into kShowing; Clear
 * drops it to kIdle from any state. SendNext and RecvResult call for one another's work, so one
 * request at a time is open. The copy in m_kTargetItem keeps the levels from before the run until
 * the showing ends, because the gains are measured against it.
 */
#include "client/features/item_processing/rarity_buildup/QdItemRarityBuildUpMgr.h"

#include <algorithm>
#include <limits>

#include "base/text/ServiceRegion.h"
#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_processing/rarity_buildup/RarityBuildUpWnd.h"
#include "client/features/tooltips/AbilityTexts.h"
#include "client/features/tooltips/OptionEntries.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/RuntimeGlobals.h"
#include "engine/system/NiLogger.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

constexpr int32_t kRefusedRegion = 7;
// The highest level a line of the item may reach.
int32_t MaxLevel(const CItemDef& kDef) { return std::max(kDef.GetAbil(2025) / 5 + 6, 15); }

// Rows of text for one line: its present level and the three after it.
constexpr int kRows = 4;
constexpr int32_t kResultStep = 64;
constexpr uint32_t kRaisedColour = 0xFFFFFFFF;
constexpr uint32_t kNotRaisedColour = 0xFFFF0000;

void Warn(int32_t iTextNo) { AddWarnData(TTW(iTextNo), 1, false); }

// An option's texts, one a line.
std::wstring EntriesText(const QdBase_Item& kItem, const CItemDef& kDef, const OptionEntries& kEntries) {
  return OptionEntriesText(kItem, kDef, kEntries, L"\n");
}

// Summed in 64 bits, so that several large 32-bit amounts can't overflow.
int64_t TotalAmount(const OptionEntries& kEntries) {
  int64_t iTotal = 0;
  for (const auto& kEntry : kEntries) iTotal += kEntry.second;
  return iTotal;
}

int32_t OptionKind(const QdBase_Item& kItem, int iLine) {
  return static_cast<int32_t>(kItem.EnchantInfo().GetOptionType(iLine + 1));
}

int32_t OptionLevel(const QdBase_Item& kItem, int iLine) {
  return static_cast<int32_t>(kItem.EnchantInfo().GetOptionLevel(iLine + 1));
}

void SetIntData(XUI::CXUI_Wnd* pkWnd, int32_t iValue) {
  if (pkWnd != nullptr) pkWnd->SetCustomData(&iValue, sizeof iValue);
}

XUI::CXUI_Wnd* SourceIcon() {
  XUI::CXUI_Wnd* pkWindow = RarityBuildUpWnd::Window();
  XUI::CXUI_Wnd* pkFrame = pkWindow != nullptr ? pkWindow->GetControl(L"FRM_ITEM") : nullptr;
  return pkFrame != nullptr ? pkFrame->GetControl(L"ICN_SRC") : nullptr;
}

}  // namespace

// Also called by the constructor, so the window helpers are reached as soon as the object is made.
// The queue and the material counts go too, so nothing of an ended run can be sent by the next
// one.
void QdItemRarityBuildUpMgr::Clear() {
  m_iState = kIdle;
  m_kMaterialPos = SItemPos();
  m_kTargetPos = SItemPos();
  m_kTargetItem = QdBase_Item(QdBase_Item::Cleared{});
  m_kLineQueue = std::queue<int32_t>();
  m_fDisplayStart = m_fDisplayTime = m_fStartTime = 0.0f;
  m_iCurrentLine = -1;
  m_kMaterialCounts.clear();
  m_kRaisedTexts.clear();
  RarityBuildUpWnd::ResetWnd();
}

// The order of the tests decides which text is shown when several would apply: an item with a
// refused grade in bag 2 gives 1514, not 59007. kItem may be filled even when the item is refused,
// so callers must look at the result first.
int32_t QdItemRarityBuildUpMgr::TakeItem(const SItemPos& kPos, QdBase_Item& kItem) const {
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (MixPlayer::Unit() == nullptr || pkInven == nullptr) return -1;
  if (pkInven->GetItem(kPos, kItem) != 0 || kItem.IsEmpty()) return 1512;
  const int32_t iGrade = MixPlayer::RarityGrade(kItem);
  if (iGrade == -2 || iGrade == -1 || kItem.EnchantInfo().IsBound()) return 1514;
  if (kPos.x == 2 || kPos.x == 3 || kPos.x == 7) return 59007;
  if (kPos.x != 1 && kPos.x != 4) return -1;
  if (kPos.x == 4 && Kt::TextServiceRegion() == kRefusedRegion) return 59002;
  const CItemDef* pkDef = MixPlayer::ItemDef(kItem.ItemNo());
  if (pkDef == nullptr) return -1;
  // One line with some text is enough; 1515 is for an item with none.
  for (int iLine = 0; iLine < kLines; ++iLine) {
    const OptionEntries kEntries = ItemOptionEntries(kItem, *pkDef, OptionKind(kItem, iLine), OptionLevel(kItem, iLine));
    if (!EntriesText(kItem, *pkDef, kEntries).empty()) return 0;
  }
  return 1515;
}

bool QdItemRarityBuildUpMgr::SetSrcItem(const SItemPos& kPos) {
  // Refusing outside kIdle keeps the target fixed during a run. Start has no state test of its own
  // and relies on this one, through Check.
  if (m_iState != kIdle) return false;
  QdBase_Item kItem(QdBase_Item::Cleared{});
  const int32_t iRefusal = TakeItem(kPos, kItem);
  if (iRefusal != 0) {
    if (iRefusal > 0) Warn(iRefusal);
    return false;
  }
  // Stored only after every test has passed, so a refused item leaves the earlier target in place.
  m_kTargetPos = kPos;
  m_kTargetItem = kItem;
  return true;
}

void QdItemRarityBuildUpMgr::OnDropItem(int32_t iKind, const SItemPos& kPos) {
  if (iKind != kDropKind || kPos.x == 0 || !SetSrcItem(kPos)) return;
  // Reset only once the item is taken, so that a refused drop doesn't disturb what the window
  // shows.
  RarityBuildUpWnd::ResetWnd();
  if (XUI::CXUI_Wnd* pkIcon = SourceIcon()) pkIcon->VVisible(true);
  DisplayLines();
}

void QdItemRarityBuildUpMgr::DisplayLines() {
  for (int iLine = 0; iLine < kLines; ++iLine) DisplayLine(iLine);
}

void QdItemRarityBuildUpMgr::DisplayLine(int iLine) {
  XUI::CXUI_Wnd* pkOption = RarityBuildUpWnd::Option(iLine);
  const CItemDef* pkDef = MixPlayer::ItemDef(m_kTargetItem.ItemNo());
  if (pkOption == nullptr || RarityBuildUpWnd::CheckButton(iLine) == nullptr || pkDef == nullptr) return;
  const int32_t iKind = OptionKind(m_kTargetItem, iLine);
  const int32_t iLevel = OptionLevel(m_kTargetItem, iLine);
  const OptionEntries kNow = ItemOptionEntries(m_kTargetItem, *pkDef, iKind, iLevel);
  if (EntriesText(m_kTargetItem, *pkDef, kNow).empty()) {
    // A line without text can't be ticked, and nothing else of it is touched here; what an earlier
    // item left in its rows is up to the reset in OnDropItem.
    RarityBuildUpWnd::SetCheckable(iLine, false);
    return;
  }
  const int32_t iMaxLevel = MaxLevel(*pkDef);
  RarityBuildUpWnd::SetCheckable(iLine, iLevel < iMaxLevel);
  if (XUI::CXUI_Wnd* pkResult = pkOption->GetControl(L"IMG_RESULT")) pkResult->VVisible(false);
  if (XUI::CXUI_Wnd* pkName = pkOption->GetControl(L"OPTION_NAME")) {
    std::wstring kName;
    AppendAbilLabel(kNow.begin()->first, kName);
    pkName->VSetText(kName);
    pkName->VVisible(true);
  }
  // Counts the rows that don't pass the highest level. At level 13 with a highest level of 15, the
  // rows stand for 13, 14, 15 and 16: the last is left blank and the count is 3.
  int32_t iWithin = 0;
  for (int iRow = 0; iRow < kRows; ++iRow) {
    XUI::CXUI_Wnd* pkRow = pkOption->GetControl(L"OPTION_TEXT" + std::to_wstring(iRow));
    const int32_t iRowLevel = iLevel + iRow;
    if (iRowLevel <= iMaxLevel) ++iWithin;
    if (pkRow == nullptr) continue;
    const OptionEntries kRowEntries = ItemOptionEntries(m_kTargetItem, *pkDef, iKind, iRowLevel);
    pkRow->VSetText(iRowLevel <= iMaxLevel ? EntriesText(m_kTargetItem, *pkDef, kRowEntries) : std::wstring());
    // Row 0 is compared with itself, so it has the not-raised colour. A later row changes colour
    // only if its summed amounts are really greater than now, not merely because its level is
    // higher.
    pkRow->SetFontColor(TotalAmount(kRowEntries) > TotalAmount(kNow) ? kRaisedColour : kNotRaisedColour);
    // At the highest level the present row is hidden, and the rows after it have empty texts.
    pkRow->VVisible(iRow != 0 || iLevel < iMaxLevel);
  }
  XUI::CXUI_Wnd* pkProcess = RarityBuildUpWnd::InOption(iLine, L"FRM_PROCESS");
  SetIntData(pkProcess != nullptr ? pkProcess->GetControl(L"FRM_MAX_INDEX") : nullptr, iWithin);
}

bool QdItemRarityBuildUpMgr::CheckUI(XUI::CXUI_Wnd* pkClicked) {
  if (dynamic_cast<XUI::CXUI_CheckButton*>(pkClicked) == nullptr) return false;
  bool bAny = false;
  for (int iLine = 0; iLine < kLines; ++iLine) {
    const auto* pkCheck = dynamic_cast<XUI::CXUI_CheckButton*>(RarityBuildUpWnd::CheckButton(iLine));
    if (RarityBuildUpWnd::Option(iLine) == nullptr || pkCheck == nullptr) continue;
    // The clicked button still has its old state, so it is read the other way round. If the one
    // ticked line is clicked, it counts as unticked and the build-up button is disabled.
    bAny = bAny || (pkCheck == pkClicked ? !pkCheck->GetCheckState() : pkCheck->GetCheckState());
  }
  const XUI::CXUI_Wnd* pkIcon = SourceIcon();
  if (pkIcon != nullptr && !pkIcon->VIsVisible()) bAny = false;
  RarityBuildUpWnd::EnableBuildUp(bAny);
  return true;
}

int QdItemRarityBuildUpMgr::CountTicked() const {
  int iTicked = 0;
  for (int iLine = 0; iLine < kLines; ++iLine) iTicked += RarityBuildUpWnd::IsTicked(iLine) ? 1 : 0;
  return iTicked;
}

bool QdItemRarityBuildUpMgr::Check() {
  const int iTicked = CountTicked();
  if (iTicked == 0) {
    Warn(1517);
    return false;
  }
  const QdInventory* pkInven = MixPlayer::Inventory();
  std::map<int32_t, QdInventory::CONT_ITEM_POS_ENTRY> kMaterials;
  if (pkInven == nullptr ||
      pkInven->GetItemsByCategoryInType(kMaterialBag, kMaterialUseType, kMaterials, false) != 0 ||
      kMaterials.empty()) {
    Warn(1516);
    return false;
  }
  // Built afresh on each check. SendNext takes its materials from these counts and not from the
  // bag, so a run needs a check just before it.
  m_kMaterialCounts.clear();
  int64_t iTotal = 0;
  for (const auto& kEntry : kMaterials) {
    for (const SItemPos& kPos : kEntry.second.second) {
      QdBase_Item kItem(QdBase_Item::Cleared{});
      if (pkInven->GetItem(kPos, kItem) != 0) continue;
      m_kMaterialCounts[kPos] = kItem.Count();
      iTotal += kItem.Count();
    }
  }
  // Each ticked line uses up one material: three ticked lines with stacks of 1 and 1 make 2 < 3
  // and are refused.
  if (iTotal < iTicked) {
    Warn(1501);
    return false;
  }
  const SItemPos kPos = m_kTargetPos;
  // Reads the target from its slot again, since the item may have been moved or changed after the
  // drop. It also fails when a run is already going.
  return SetSrcItem(kPos);
}

bool QdItemRarityBuildUpMgr::Start() {
  if (!Check()) return false;
  m_kRaisedTexts.clear();
  XUI::CXUI_Wnd* pkWindow = RarityBuildUpWnd::Window();
  if (pkWindow == nullptr || pkWindow->GetControl(L"BTN_BUILD_UP") == nullptr ||
      pkWindow->GetControl(L"FRM_ITEM") == nullptr) {
    return false;
  }
  // Read once here and used by Tick when the results are on show.
  m_fDisplayTime = RarityBuildUpWnd::DisplayTime();
  RarityBuildUpWnd::EnableBuildUp(false);
  for (int iLine = 0; iLine < kLines; ++iLine) {
    XUI::CXUI_Wnd* pkCheck = RarityBuildUpWnd::CheckButton(iLine);
    if (RarityBuildUpWnd::Option(iLine) == nullptr || pkCheck == nullptr) continue;
    if (RarityBuildUpWnd::IsTicked(iLine)) {
      RarityBuildUpWnd::MarkProcess(*pkCheck, iLine, true);
      XUI::CXUI_Wnd* pkProcess = RarityBuildUpWnd::InOption(iLine, L"FRM_PROCESS");
      SetIntData(pkProcess, 1);
      SetIntData(pkProcess != nullptr ? pkProcess->GetControl(L"FRM_DELAY") : nullptr, 0);
    }
    // Every line is locked, ticked or not. Tick reads the ticks again after the wait, and they
    // must still be those that Check counted against the materials.
    if (auto* pkButton = dynamic_cast<XUI::CXUI_CheckButton*>(pkCheck)) pkButton->VDisable(true);
    RarityBuildUpWnd::ResetResultMark(iLine);
  }
  // The state changes last, so each early return above leaves the object idle.
  m_fStartTime = RuntimeGlobals::GetAccumTime();
  m_iState = kStarted;
  return true;
}

// Once requests are going out, a run can't be called off. Calling off a waiting run returns false
// as well, although it clears everything; a further call then finds kIdle and returns true.
bool QdItemRarityBuildUpMgr::Cancel() {
  if (m_iState == kStarted) {
    Warn(1221);
    Clear();
    return false;
  }
  return m_iState == kIdle;
}

void QdItemRarityBuildUpMgr::Tick() {
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (MixPlayer::Unit() == nullptr || pkInven == nullptr) return;
  const float fNow = RuntimeGlobals::GetAccumTime();
  switch (m_iState) {
    case kIdle: {
      XUI::CXUI_Wnd* pkWindow = RarityBuildUpWnd::Window();
      XUI::CXUI_Wnd* pkBg = pkWindow != nullptr ? pkWindow->GetControl(L"IMG_SOUL_BG") : nullptr;
      XUI::CXUI_Wnd* pkText = pkBg != nullptr ? pkBg->GetControl(L"TEXT") : nullptr;
      if (pkText == nullptr) return;
      const int32_t iNeed = CountTicked();
      std::map<int32_t, QdInventory::CONT_ITEM_POS_ENTRY> kMaterials;
      pkInven->GetItemsByCategoryInType(kMaterialBag, kMaterialUseType, kMaterials, false);
      // Capped at the need: with 10 materials and 2 lines ticked the text has 2 for both, and with
      // no line ticked it has 0 for both.
      const int32_t iHave = kMaterials.empty() ? 0 : std::min(kMaterials.begin()->second.first, iNeed);
      std::wstring kLine = TTW(1507);
      ReplaceAll(kLine, L"#Have#", Kt::vstring(iHave));
      ReplaceAll(kLine, L"#Need#", Kt::vstring(iNeed));
      pkText->VSetText(kLine);
      return;
    }
    case kStarted: {
      if (fNow - m_fStartTime <= kWaitSeconds) return;
      for (int iLine = 0; iLine < kLines; ++iLine) {
        XUI::CXUI_Wnd* pkOption = RarityBuildUpWnd::Option(iLine);
        if (!RarityBuildUpWnd::IsTicked(iLine) || RarityBuildUpWnd::InOption(iLine, L"FRM_PROCESS") == nullptr) continue;
        RarityBuildUpWnd::MarkProcess(*pkOption, iLine, false);
        m_kLineQueue.push(iLine);
      }
      // With nothing queued the state stays kStarted, so the next Tick tries again and Cancel
      // still works.
      if (m_kLineQueue.empty()) return;
      // Set before the first request, since RecvResult drops an answer that arrives in any other
      // state.
      m_iState = kSending;
      if (!SendNext()) FinishRequests();
      return;
    }
    case kShowing: {
      if (fNow - m_fDisplayStart <= m_fDisplayTime) return;
      QdBase_Item kItem(QdBase_Item::Cleared{});
      // The raised levels come in here, from the bag. If the slot can't be read, the old copy
      // stays and is displayed again.
      if (pkInven->GetItem(m_kTargetPos, kItem) == 0) m_kTargetItem = kItem;
      m_iState = kIdle;
      RarityBuildUpWnd::EnableBuildUp(true);
      DisplayLines();
      return;
    }
    // kSending has no work per tick; RecvResult carries it on.
    default: return;
  }
}

// Returns false when no line or no material is left, which the callers take as the end of the run.
bool QdItemRarityBuildUpMgr::SendNext() {
  while (!m_kLineQueue.empty() && m_kLineQueue.front() < 0) m_kLineQueue.pop();
  if (m_kLineQueue.empty()) return false;
  m_iCurrentLine = m_kLineQueue.front();
  m_kLineQueue.pop();
  const auto kMaterial = std::find_if(m_kMaterialCounts.begin(), m_kMaterialCounts.end(),
                                      [](const auto& kEntry) { return kEntry.second > 0; });
  if (kMaterial == m_kMaterialCounts.end()) return false;
  m_kMaterialPos = kMaterial->first;
  // Taken off at once, so that the next request doesn't count on the same piece. With counts of 1
  // and 3, the first request names the first slot and the second request the other.
  --kMaterial->second;
  Kt::Stream kPacket(kRequest);
  kPacket.Push(m_kMaterialPos);
  kPacket.Push(m_kTargetPos);
  // Sent counting from 0, and the line in the answer is checked against the same range.
  kPacket.Push(m_iCurrentLine);
  // A refused send still counts as sent: the run waits for the answer, and
  // only a used-up queue or material ends it.
  if (!g_kNetwork.SendPacket(kPacket)) {
    NiLogger(8, "[QdItemRarityBuildUpMgr::SendNext] the build-up request was not sent");
  }
  return true;
}

void QdItemRarityBuildUpMgr::RecvResult(Kt::Stream& kPacket) {
  uint32_t uResult = 0;
  // The current line stays set after the last answer: only while sending
  // is a line under way.
  if (!kPacket.Pop(uResult) || m_iState != kSending || m_iCurrentLine < 0) return;
  XUI::CXUI_Wnd* pkOption = RarityBuildUpWnd::Option(m_iCurrentLine);
  if (RarityBuildUpWnd::Window() == nullptr || pkOption == nullptr) return;
  int32_t iLine = -1;
  int32_t iNewLevel = 0;
  // A success cut short would raise line 0 to level 0: it counts as failed.
  if (uResult == 0 && (!kPacket.Pop(iLine) || !kPacket.Pop(iNewLevel))) {
    NiLogger(8, "[QdItemRarityBuildUpMgr::RecvResult] the raised line is missing");
    uResult = std::numeric_limits<uint32_t>::max();
  }
  switch (uResult) {
    case 0:
      if (iLine >= 0 && iLine < kLines) {
        StoreRaisedText(iLine, iNewLevel);
      } else {
        NiLogger(8, "[QdItemRarityBuildUpMgr::RecvResult] line %d has no option", iLine);
      }
      break;
    case 0x80004BC7: Warn(1512); break;
    case 0x80004BC8: Warn(1513); break;
    case 0x80004BC9: Warn(1514); break;
    case 0x80004BCA: Warn(1515); break;
    default: Warn(790413); break;
  }
  if (uResult != 0) {
    // One failure ends the whole run: the queued lines are not sent, the target is dropped, and
    // texts stored for lines already raised are never announced.
    Clear();
    MixPlayer::PlaySound("EnchantFail");
    return;
  }
  if (!SendNext()) FinishRequests();
}

void QdItemRarityBuildUpMgr::StoreRaisedText(int32_t iLine, int32_t iNewLevel) {
  const int32_t iOldLevel = OptionLevel(m_kTargetItem, iLine);
  // Taken in 64 bits because the new level comes from the packet and could overflow a 32-bit
  // difference.
  const int64_t iGain = int64_t{iNewLevel} - iOldLevel;
  const CItemDef* pkDef = MixPlayer::ItemDef(m_kTargetItem.ItemNo());
  const int32_t iKind = OptionKind(m_kTargetItem, iLine);
  if (iGain > 0 && pkDef != nullptr) {
    const OptionEntries kOld = ItemOptionEntries(m_kTargetItem, *pkDef, iKind, iOldLevel);
    const OptionEntries kNew = ItemOptionEntries(m_kTargetItem, *pkDef, iKind, iNewLevel);
    OptionEntries kRaise;
    for (const auto& [usType, iAmount] : kNew) {
      const auto kBefore = kOld.find(usType);
      // A type the old level didn't have counts from 0. An amount going from 20 to 26 is stored as
      // 6, and one that falls or stays is left out.
      const int64_t iDiff = int64_t{iAmount} - (kBefore != kOld.end() ? kBefore->second : 0);
      if (iDiff > 0) kRaise[usType] = static_cast<int32_t>(std::min<int64_t>(iDiff, INT32_MAX));
    }
    std::wstring kText = EntriesText(m_kTargetItem, *pkDef, kRaise);
    std::replace(kText.begin(), kText.end(), L'\n', L' ');
    // Keyed from 1, as the number goes straight into the heading.
    if (TotalAmount(kNew) > TotalAmount(kOld) && !kText.empty()) m_kRaisedTexts[iLine + 1] = kText + TTW(1234);
  }
  XUI::CXUI_Wnd* pkResult = RarityBuildUpWnd::InOption(m_iCurrentLine, L"IMG_RESULT");
  if (pkResult == nullptr) return;
  int32_t iBase = 0;
  pkResult->CopyCustomDataTo(&iBase, sizeof iBase);
  // The mark's starting x is kept in its custom data, so the shift doesn't add up over several
  // runs. Going from level 5 to 7 puts it 2 * 64 = 128 to the right of that; without a gain it is
  // shown at the start.
  const int64_t iX = std::clamp<int64_t>(iBase + iGain * kResultStep, INT32_MIN, INT32_MAX);
  pkResult->VSetLocation(static_cast<int32_t>(iX), 3, true);
  pkResult->VVisible(true);
}

void QdItemRarityBuildUpMgr::FinishRequests() {
  // Set even when nothing was raised, so that Tick still waits out the display time, reads the
  // item again and enables the button.
  m_iState = kShowing;
  m_fDisplayStart = RuntimeGlobals::GetAccumTime();
  if (m_kRaisedTexts.empty()) {
    Warn(1545);
    MixPlayer::PlaySound("EnchantFail");
    return;
  }
  MixPlayer::PlaySound("EnchantSuccess");
  // The map is ordered by its key, so the lines are announced from the lowest number up, whatever
  // order the answers came in.
  for (const auto& [iIndex, kText] : m_kRaisedTexts) {
    std::wstring kHeading = TTW(1553);
    ReplaceAll(kHeading, L"#INDEX#", Kt::vstring(iIndex));
    AddWarnData(kHeading, 0, false);
    AddWarnData(kText, 0, false);
  }
}
