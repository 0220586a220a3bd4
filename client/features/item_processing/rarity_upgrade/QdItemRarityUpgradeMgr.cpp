/*
 * Runs the rarity upgrade of one item, from its drop into the window to the server's answer.
 * SetSrcItem checks and copies the target and fills the need lines, and the optional materials are
 * then registered by their bag positions. StartSpin checks the needs and starts a wait, TickSpin
 * sends the request when it ends, and RecvRarityUpgradeResult shows the outcome. After the item
 * has changed, RestoreAfterItemChange takes the same places again and NotifyChangedOption
 * announces the gained option. Mode 7 changes texts and skips steps along the whole path.
 */
#include "client/features/item_processing/rarity_upgrade/QdItemRarityUpgradeMgr.h"

#include <algorithm>
#include <map>

#include "base/memory/TSingleton.h"
#include "base/text/ServiceRegion.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/item_mixing/MixEffectView.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_processing/plus_upgrade/ServiceBenefit.h"
#include "client/features/item_processing/rarity_upgrade/RarityUpgradeWnd.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/features/tooltips/OptionEntries.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/RuntimeGlobals.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "engine/system/NiLogger.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/CompareRarityOption.h"
#include "rules/items/ItemCost.h"
#include "rules/items/ItemProcessChecks.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr int32_t kRarityCashShopRegion = 63;
constexpr int32_t kGradeMaterialBase = 79000210;
constexpr int32_t kInsureNo = 98000040;
constexpr int32_t kInsureUseType = 49;
constexpr int32_t kGradeUseType = 51;
constexpr const wchar_t* kBrown = L"{C=0xFF4D3413/}";
constexpr const wchar_t* kRed = L"{C=0xFFFF0000/}";

// True for an unknown number; else the definition must not lock the item.
bool IsRarityInsureUsable(int32_t iItemNo) {
  // Without an inventory nothing is usable, not even an unknown number.
  if (MixPlayer::Inventory() == nullptr) return false;
  const CItemDef* pkDef = MixPlayer::ItemDef(iItemNo);
  // Only this one bit counts: a value of 0x300 contains it and is refused, 0x200 is accepted.
  return pkDef == nullptr || (pkDef->GetAbil(5009) & 0x100) == 0;
}

void LackRarityMaterial() { CallScript("CommonMsgBoxByTextTable", 790401, 1); }

}  // namespace

QdItemRarityUpgradeMgr::QdItemRarityUpgradeMgr() {
  Clear(false);
  MixEffectView::Init();
}

void QdItemRarityUpgradeMgr::ClearTarget() {
  m_kTargetItem = QdBase_Item(QdBase_Item::Cleared{});
  m_kTargetPos = SItemPos();
}

// Returns to the state before a target was dropped, with both material positions and all need
// lines emptied. The NPC is kept unless bForgetNpc is set, because the next request still names
// it. m_iInsureItemNo has to outlive this call: TakeInsureAgain reads it after a Clear.
void QdItemRarityUpgradeMgr::Clear(bool bForgetNpc) {
  ClearShown();
  ClearTarget();
  m_kTargetGuid = Kt::GUID();
  m_kInsurePos = SItemPos();
  m_kGradePos = SItemPos();
  for (SRarityNeedSlot& kSlot : m_kNeedSlot) kSlot = SRarityNeedSlot();
  m_bInProgress = false;
  RarityUpgradeWnd::ResetWnd();
  m_kExplaneText.clear();
  if (bForgetNpc) m_kNpcGuid = Kt::GUID();
  QdSoundMan::Instance().StopAudioSourceByID("Enchant");
}

// Copies the item at kPos into m_kTargetItem and judges the copy. The answer is 0 for no
// objection, -1 for a refusal without a text, else the number of the warning text. Bags other than
// 1 to 4 and 7 also give 0 although nothing was copied, so the caller has to look at the bag
// again. After a late refusal the copy is still in m_kTargetItem until the caller clears it.
int32_t QdItemRarityUpgradeMgr::TakeTarget(const SItemPos& kPos) {
  const int32_t iRefusal = IsMode7() ? 59005 : 59002;
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (pkInven == nullptr) return -1;
  if (kPos.x == 2 || kPos.x == 3) return IsMode7() ? 59005 : 59007;
  if (kPos.x == 7) return 1406;
  if (kPos.x != 1 && kPos.x != 4) return 0;
  if (pkInven->GetItem(kPos, m_kTargetItem) != 0) return -1;
  const SEnchantInfo& kEnchant = m_kTargetItem.EnchantInfo();
  if (m_kTargetItem.ItemNo() == kMainMaterialNo || kEnchant.IsBound() || m_kTargetItem.IsEmpty()) return iRefusal;
  const int32_t iGrade = MixPlayer::RarityGrade(m_kTargetItem);
  if (iGrade >= 4) return 59004;
  const int32_t iCheck = CheckRarityUpgradeItem(m_kTargetItem, m_iAttachElement);
  if (iCheck == 1) return iRefusal;
  if (iCheck == 2) return 1409;
  // In mode 7 a result of 3 is let through, and the grade test below decides.
  if (iCheck == 3 && !IsMode7()) return 1497;
  const CItemDef* pkDef = MixPlayer::ItemDef(m_kTargetItem.ItemNo());
  if (pkDef == nullptr) return iRefusal;
  // Mode 7 takes only items whose grade is -1, the very grade that ConfirmTextNo turns away
  // outside that mode.
  if (IsMode7() && iGrade != -1) return 59005;
  if (!IsElementFree()) {
    const int32_t iEquip = pkDef->GetAbil(5002);
    // The two values are the single bits 0x40 and 0x200000, compared as a whole: an item with a
    // further bit beside one of them is refused.
    if (iEquip != 64 && iEquip != 2097152) return iRefusal;
    if (kEnchant.GetGradeLevel() > 3) return 59006;
  }
  return 0;
}

bool QdItemRarityUpgradeMgr::SetSrcItem(const SItemPos& kPos) {
  if (m_bInProgress) {
    AddWarnDataTT(1408, false);
    return false;
  }
  // The old target goes before the new one is judged, so a refused drop also empties the window.
  if (kPos.x != 0 && kPos.y != 0) Clear(false);
  const int32_t iRefusal = TakeTarget(kPos);
  if (iRefusal == 1406) {
    AddWarnDataTT(1406, false);
    return false;
  }
  if (iRefusal == -1) return false;
  // TakeTarget copied nothing for such a bag, so only the text is made again and no need lines are
  // filled.
  if (iRefusal == 0 && kPos.x != 1 && kPos.x != 4) {
    MakeExplaneText();
    return true;
  }
  bool bFilled = iRefusal == 0;
  if (bFilled) {
    m_kTargetGuid = m_kTargetItem.Guid();
    m_kShownItem = m_kTargetItem;
    // m_kPreviousItem is what NotifyChangedOption compares with. It changes only when an item with
    // another GUID comes in; taking the same item again after an upgrade keeps the earlier state,
    // and the gained line can still be found.
    if (m_kPreviousItem.Guid() != m_kShownItem.Guid()) m_kPreviousItem = m_kShownItem;
    m_kTargetPos = kPos;
    for (int i = 0; i < kLines && bFilled; ++i) bFilled = FillNeedSlot(i);
  }
  if (!bFilled) {
    Clear(false);
    // iRefusal is 0 here when the item passed but a need line could not be filled; the general
    // refusal text of the mode is shown then.
    AddWarnDataTT(iRefusal != 0 ? iRefusal : (IsMode7() ? 59005 : 59002), false);
    return false;
  }
  MakeExplaneText();
  return true;
}

bool QdItemRarityUpgradeMgr::FillNeedSlot(int iLine) {
  const CUnit* pkUnit = MixPlayer::Unit();
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (pkUnit == nullptr || pkInven == nullptr) return false;
  const int32_t iGrade = MixPlayer::RarityGrade(m_kTargetItem);
  SRarityNeedSlot& kSlot = m_kNeedSlot[iLine];
  int32_t iItemNo = 0;
  int32_t iNeed = 1;
  switch (iLine) {
    case 0:
      iItemNo = kMainMaterialNo;
      iNeed = static_cast<int32_t>(ServiceBenefit::Discounted(GetRarityUpgradeCost(iGrade, m_kTargetItem, pkUnit, 0), 4, 2));
      break;
    case 1:
      if (IsMode7()) break;
      // Leaves before the slot is written, so it keeps what it held: after a Clear, an empty slot.
      if (iGrade < 0 || iGrade > 3) return true;
      // Grades 0 to 3 give 79000210, 79000220, 79000230 and 79000240. SetMaterialItem uses the
      // same formula, so both must change together.
      iItemNo = kGradeMaterialBase + 10 * iGrade;
      break;
    case 3: iItemNo = kInsureNo; break;
    default: break;
  }
  kSlot = SRarityNeedSlot{iLine, iItemNo, iNeed, iItemNo != 0 ? pkInven->GetTotalCount(iItemNo, true) : 0};
  return true;
}

int32_t QdItemRarityUpgradeMgr::GetFirstLackItemNo() const {
  for (const SRarityNeedSlot& kSlot : m_kNeedSlot) {
    if (!kSlot.IsSatisfied(IsElementFree())) return kSlot.iItemNo;
  }
  return 0;
}

// The colour codes hold for the text that follows them: red goes before the held count of a line
// that lacks something, and brown is set again before the slash.
void QdItemRarityUpgradeMgr::MakeExplaneText() {
  m_kExplaneText = kBrown + TTW(GetFirstLackItemNo() == 0 ? 1470 : 1471);
  for (const int iLine : {0, 2}) {
    if (iLine == 2 && IsElementFree()) continue;
    const SRarityNeedSlot& kSlot = m_kNeedSlot[iLine];
    m_kExplaneText += TTW(iLine == 0 ? 1472 : 1474);
    if (!kSlot.IsSatisfied(IsElementFree())) m_kExplaneText += kRed;
    // The held count is capped at the need: 12 held with 5 needed reads 5/5.
    m_kExplaneText += std::to_wstring(std::min(kSlot.iHeld, kSlot.iNeed)) + kBrown + L"/" +
                      std::to_wstring(kSlot.iNeed) + L"\n";
  }
}

// Takes icon drops and also the materials that RegisterMaterial passes on. An empty position or a
// kind outside the known range is ignored, and a refused target leaves the hint picture showing.
void QdItemRarityUpgradeMgr::OnDropItem(int32_t iKind, const SItemPos& kPos) {
  if (kPos.x == 0 || iKind < kTargetKind || iKind > kGradeKind) return;
  bool bTaken = true;
  if (iKind == kTargetKind) {
    bTaken = SetSrcItem(kPos);
    if (bTaken) RarityUpgradeWnd::ShowAllRegButtons();
  } else {
    SetMaterialPos(iKind, kPos);
  }
  XUI::CXUI_Wnd* pkWindow = RarityUpgradeWnd::Window();
  XUI::CXUI_Wnd* pkHint = pkWindow != nullptr ? pkWindow->GetControl(L"IMG_ITEM") : nullptr;
  if (bTaken && pkHint != nullptr) pkHint->VVisible(false);
}

void QdItemRarityUpgradeMgr::SetMaterialPos(int32_t iKind, const SItemPos& kPos) {
  const QdInventory* pkInven = MixPlayer::Inventory();
  QdBase_Item kItem(QdBase_Item::Cleared{});
  if (pkInven == nullptr || pkInven->GetItem(kPos, kItem) != 0) return;
  if (iKind == kInsureKind) {
    m_kInsurePos = kPos;
    // Kept beside the position so that TakeInsureAgain can look for another stack when this one is
    // gone.
    m_iInsureItemNo = static_cast<uint32_t>(kItem.ItemNo());
  } else if (iKind == kGradeKind) {
    m_kGradePos = kPos;
  }
}

void QdItemRarityUpgradeMgr::RegisterMaterial(int32_t iLine, const SItemPos& kPos, bool bRefresh) {
  if (kPos == SItemPos()) return;
  if (iLine == 1) {
    OnDropItem(kGradeKind, kPos);
  } else if (iLine == 3) {
    OnDropItem(kInsureKind, kPos);
  } else {
    return;
  }
  if (bRefresh) RarityUpgradeWnd::RefreshRegButton(iLine, false);
}

// Works as a toggle: a material already placed is taken off, otherwise one is looked for in the
// bags. Nothing changes during the spin, since the request is built from these positions when it
// ends.
void QdItemRarityUpgradeMgr::SetMaterialItem(XUI::CXUI_Wnd* pkWnd, int32_t iLine) {
  if (m_bInProgress) {
    AddWarnDataTT(1482, false);
    return;
  }
  if (pkWnd == nullptr || m_kTargetItem.IsEmpty() || (iLine != 1 && iLine != 3)) return;
  // A reference, so the assignment below empties the member itself.
  SItemPos& kPos = iLine == 1 ? m_kGradePos : m_kInsurePos;
  if (MixPlayer::IsPlaced(kPos)) {
    kPos = SItemPos();
    RarityUpgradeWnd::RefreshRegButton(iLine, true);
    return;
  }
  if (iLine == 3) {
    ToggleInsure(*pkWnd);
    return;
  }
  RegisterFirst(1, kGradeMaterialBase + 10 * MixPlayer::RarityGrade(m_kTargetItem), *pkWnd);
}

// Decides by the kinds of insure item held. With none, the shop opens or the lack is reported,
// depending on the region; two or more usable kinds open the selector, and a single one is
// registered at once.
void QdItemRarityUpgradeMgr::ToggleInsure(XUI::CXUI_Wnd& kWnd) {
  std::map<int32_t, int32_t> kItems = MixPlayer::ItemsOfUseType(kInsureUseType);
  if (kItems.empty()) {
    if (Kt::TextServiceRegion() == kRarityCashShopRegion) {
      CallScript("OnCallStaticCashItemBuy", 0, nullptr);
    } else {
      LackRarityMaterial();
    }
    return;
  }
  for (auto kIt = kItems.begin(); kIt != kItems.end();) {
    // erase returns the entry after the removed one, so the loop does not step on from an erased
    // iterator.
    kIt = IsRarityInsureUsable(kIt->first) ? std::next(kIt) : kItems.erase(kIt);
  }
  // The keys are item numbers, so kinds are counted, not pieces: 20 pieces of one kind do not open
  // the selector.
  if (kItems.size() >= 2) {
    UIScriptServices().CallUseCustomItemsSelector(kItems, 1, {{"CALL_UI", 2}});
    return;
  }
  // The filter may have emptied the map, and begin() of an empty map must not be read.
  RegisterFirst(3, kItems.empty() ? 0 : kItems.begin()->first, kWnd);
}

void QdItemRarityUpgradeMgr::RegisterFirst(int32_t iLine, int32_t iItemNo, XUI::CXUI_Wnd&) {
  SItemPos kPos;
  if (MixPlayer::FirstInBags(iItemNo, kPos)) {
    RegisterMaterial(iLine, kPos, false);
    RarityUpgradeWnd::RefreshRegButton(iLine, false);
  } else if (Kt::TextServiceRegion() != kRarityCashShopRegion) {
    LackRarityMaterial();
  } else if (iLine == 1) {
    CallScript("OnCallStaticCashItemBuy", 2, MixPlayer::RarityGrade(m_kTargetItem));
  }
}

int64_t QdItemRarityUpgradeMgr::GetUpgradeNeedMoney() const {
  if (m_kTargetItem.IsEmpty()) return 0;
  return ServiceBenefit::Discounted(GetRarityUpgradePrice(MixPlayer::RarityGrade(m_kTargetItem), m_kTargetItem), 4, 1);
}

// Starts the wait that TickSpin ends. The false makes SendRequest check only; the packet leaves
// later.
bool QdItemRarityUpgradeMgr::StartSpin() {
  MixEffectView::ShowSpin(true);
  m_bInProgress = true;
  m_fStartTime = RuntimeGlobals::GetAccumTime();
  return SendRequest(false);
}

bool QdItemRarityUpgradeMgr::SendRequest(bool bSend) {
  if (m_kTargetItem.IsEmpty() || m_kTargetItem.ItemNo() == 0 || IsSrcChanged()) return false;
  if (!bSend) {
    for (int i = 0; i < 3; ++i) {
      if (!m_kNeedSlot[i].IsSatisfied(IsElementFree())) return false;
    }
    return true;
  }
  // The order of the pushes is the layout of the request and must stay as it is. Each material has
  // a flag byte before its position, and the position is pushed even when the flag is 0.
  Kt::Stream kPacket(kRequest);
  kPacket.Push(m_kNpcGuid);
  kPacket.Push(IsMode7() ? 0 : m_iAttachElement);
  kPacket.Push(m_kTargetPos);
  kPacket.Push(static_cast<uint8_t>(MixPlayer::IsPlaced(m_kInsurePos) ? 1 : 0));
  kPacket.Push(m_kInsurePos);
  kPacket.Push(static_cast<uint8_t>(MixPlayer::IsPlaced(m_kGradePos) ? 1 : 0));
  kPacket.Push(m_kGradePos);
  // A send that fails is only logged, so true from this method does not prove that the packet
  // left.
  if (!g_kNetwork.SendPacket(kPacket)) {
    NiLogger(8, "[QdItemRarityUpgradeMgr::SendRequest] the rarity upgrade request was not sent");
  }
  return true;
}

bool QdItemRarityUpgradeMgr::TickSpin() {
  if (!m_bInProgress || RuntimeGlobals::GetAccumTime() - m_fStartTime <= kSpinSeconds) return false;
  // Dropped before the send, so later ticks return at once and one start gives one request.
  m_bInProgress = false;
  SendRequest(true);
  return true;
}

// True while there is something to show, either the spin or a result code other than -1.
// m_fStartTime serves both: StartSpin sets it for the wait, and the answer sets it again for the
// result.
bool QdItemRarityUpgradeMgr::UpdateResult() {
  if (!m_bInProgress && RuntimeGlobals::GetAccumTime() - m_fStartTime > kResultSeconds) SetResultEffect(-1);
  return m_bInProgress || m_iResultCode != -1;
}

// The code is stored whatever its value, but only 0, 8 and 9 choose an effect; -1 means no result.
void QdItemRarityUpgradeMgr::SetResultEffect(int32_t iCode) {
  m_iResultCode = iCode;
  MixEffectView::EResult eShown = MixEffectView::EResult::None;
  if (iCode == 0) eShown = MixEffectView::EResult::Success;
  if (iCode == 8 || iCode == 9) eShown = MixEffectView::EResult::Failure;
  MixEffectView::ShowResult(eShown);
}

void QdItemRarityUpgradeMgr::RecvRarityUpgradeResult(Kt::Stream& kPacket) {
  int32_t iCode = -1;
  if (!kPacket.Pop(iCode) || iCode == -1) return;
  SetResultEffect(iCode);
  // Codes outside 0 to 9 end here, with no text or sound.
  if (iCode < 0 || iCode > 9) return;
  int32_t iText = 0;
  switch (iCode) {
    case 0: iText = IsMode7() ? 1480 : 1401; break;
    case 1: case 3: iText = 59002; break;
    case 2: iText = 1403; break;
    case 4: case 6: iText = 1402; break;
    case 5: iText = 1407; break;
    case 7: iText = 1409; break;
    case 8: {
      uint8_t byFlag = 0;
      if (!IsMode7()) kPacket.Pop(byFlag);
      iText = IsMode7() ? 1481 : (byFlag != 0 ? 1424 : 1404);
      break;
    }
    default: iText = 1405; break;
  }
  // The display time runs from the answer, not from the start of the spin.
  m_fStartTime = RuntimeGlobals::GetAccumTime();
  MixPlayer::PlaySound(iCode == 0 ? "EnchantSuccess" : "EnchantFail");
  m_bInProgress = false;
  AddWarnData(TTW(iText), iCode == 0 ? 0 : 1, false);
}

void QdItemRarityUpgradeMgr::RestoreAfterItemChange() {
  // Copied first, because Clear empties all three members.
  const SItemPos kTargetPos = m_kTargetPos;
  const SItemPos kInsurePos = m_kInsurePos;
  const SItemPos kGradePos = m_kGradePos;
  Clear(false);
  if (IsMode7()) return;
  // The target has to go first: taking it clears the material positions again, and the search for
  // the grade material needs its new grade.
  OnDropItem(kTargetKind, kTargetPos);
  MakeExplaneText();
  TakeInsureAgain(kInsurePos);
  if (MixPlayer::IsPlaced(kGradePos)) TakeGradeAgain();
}

// Tries the kept position first, then another stack of the remembered item number, then the usable
// items of that use type in ascending number, as the map is sorted. Without a remembered number it
// stops after the first try.
void QdItemRarityUpgradeMgr::TakeInsureAgain(const SItemPos& kKept) {
  const QdInventory* pkInven = MixPlayer::Inventory();
  QdBase_Item kItem(QdBase_Item::Cleared{});
  if (pkInven == nullptr) return;
  if (MixPlayer::IsPlaced(kKept) && pkInven->GetItem(kKept, kItem) == 0) {
    RegisterMaterial(3, kKept, true);
    return;
  }
  const std::map<int32_t, int32_t> kItems = MixPlayer::ItemsOfUseType(kInsureUseType);
  if (kItems.empty() || m_iInsureItemNo == 0) return;
  SItemPos kPos;
  bool bFound = MixPlayer::FirstInBags(static_cast<int32_t>(m_iInsureItemNo), kPos);
  for (auto kIt = kItems.begin(); !bFound && kIt != kItems.end(); ++kIt) {
    bFound = IsRarityInsureUsable(kIt->first) && MixPlayer::FirstInBags(kIt->first, kPos);
  }
  if (bFound) RegisterMaterial(3, kPos, true);
}

void QdItemRarityUpgradeMgr::TakeGradeAgain() {
  const std::map<int32_t, int32_t> kItems = MixPlayer::ItemsOfUseType(kGradeUseType);
  if (kItems.empty() || m_kTargetItem.IsEmpty()) return;
  const int32_t iGrade = MixPlayer::RarityGrade(m_kTargetItem);
  SItemPos kPos;
  for (const auto& kEntry : kItems) {
    if (MixPlayer::ItemAbil(kEntry.first, 4007) == iGrade && MixPlayer::FirstInBags(kEntry.first, kPos)) {
      RegisterMaterial(1, kPos, true);
      return;
    }
  }
}

std::wstring QdItemRarityUpgradeMgr::GainedOptionText(const CItemDef& kDef, int32_t iLine) const {
  const SEnchantInfo& kEnchant = m_kShownItem.EnchantInfo();
  const OptionEntries kEntries = ItemOptionEntries(m_kShownItem, kDef, static_cast<int32_t>(kEnchant.GetOptionType(iLine)),
                                                   static_cast<int32_t>(kEnchant.GetOptionLevel(iLine)));
  return OptionEntriesText(m_kShownItem, kDef, kEntries, L" / ");
}

void QdItemRarityUpgradeMgr::NotifyChangedOption() {
  if (m_iResultCode != 0) return;
  // Reset at once, so a success is announced a single time even if this is called again.
  m_iResultCode = -1;
  const CItemDef* pkDef = MixPlayer::ItemDef(m_kShownItem.ItemNo());
  if (pkDef == nullptr) return;
  // The grade serves as the line when the comparison finds no change. A changed line takes its
  // place and moves the compared state on, so the next upgrade is measured from here.
  int32_t iLine = MixPlayer::RarityGrade(m_kShownItem);
  const int32_t iChanged = CompareRarityOption(m_kPreviousItem, m_kShownItem);
  if (iChanged > 0) {
    iLine = iChanged;
    m_kPreviousItem = m_kShownItem;
  }
  if (iLine < 1 || iLine > 4) return;
  const std::wstring kText = GainedOptionText(*pkDef, iLine);
  if (!kText.empty()) AddWarnData(kText + TTW(1234), 0, false);
  if (iLine == 4) Clear(false);
}

// Picks the text of the question asked before the upgrade. 0 means that there is nothing to ask
// and that the warning has already been given.
int32_t QdItemRarityUpgradeMgr::ConfirmTextNo() {
  if (m_kTargetItem.IsEmpty()) {
    AddWarnDataTT(59002, false);
    return 0;
  }
  const int32_t iGrade = MixPlayer::RarityGrade(m_kTargetItem);
  // Has to come before the next test, which refuses grade -1.
  if (iGrade == -1 && IsMode7()) return 1419;
  if (iGrade == -1 || iGrade == -2) {
    ClearTarget();
    AddWarnDataTT(59002, false);
    return 0;
  }
  // Only these grades have a separate text for a placed insure; grade 0 gets 1425 with or without
  // one.
  if (iGrade >= 1 && iGrade <= 4) return MixPlayer::IsPlaced(m_kInsurePos) ? 1427 : 1426;
  return 1425;
}
