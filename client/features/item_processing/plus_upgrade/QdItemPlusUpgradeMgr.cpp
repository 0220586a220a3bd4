/*
 * Drives an upgrade attempt from choosing the item to announcing the gain. Drops go through
 * OnDropItem to SetSrcItem or SetMaterialPos; a press on a material form enters at
 * SetMaterialItem, which finds a bag item and normally feeds it into the same drop path.
 * SendRequest sends bag positions and the rate-up count rather than items. The result code that
 * comes back is kept until NotifyPlusStatGain consumes it, after ReSetUpgradeData has rebuilt the
 * selection from the changed bags. Whether an upgrade is running is read from the window's arrow,
 * not from a flag here.
 */
#include "client/features/item_processing/plus_upgrade/QdItemPlusUpgradeMgr.h"

#include <map>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/text/ServiceRegion.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_processing/plus_upgrade/PlusUpgradeWnd.h"
#include "client/features/item_processing/plus_upgrade/ServiceBenefit.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/features/tooltips/QdItemUpgradeInfo.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemCost.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr int32_t kCashShopRegion = 63;
constexpr uint16_t kMoneyAbil = 513;

bool KindFlag(const CItemDef& kDef) { return kDef.HasLimitBits4Or8(); }

// The text and level of a result code 1 to 10.
std::pair<int32_t, int32_t> ResultText(int32_t iCode, bool bFlag) {
  switch (iCode) {
    case 1: return {1201, 0};
    case 4: return {bFlag ? 1209 : 1204, 1};
    case 5: return {bFlag ? 1199 : 1205, 1};
    case 6: return {1207, 1};
    case 7: case 8: case 9: return {iCode + 1239, 1};
    case 10: return {bFlag ? 1209 : 1228, 1};
    default: return {1200 + iCode, 1};
  }
}

}  // namespace

// Leaves m_kSrcGuid alone; the empty item is enough for IsSrcChanged to report a change.
void QdItemPlusUpgradeMgr::ClearSrc() {
  m_kSrcItem = QdBase_Item(QdBase_Item::Cleared{});
  m_kSrcPos = SItemPos();
}

// Keeps m_iLastInsureItemNo and m_iLastResult on purpose of the later steps: ReSetUpgradeData
// clears first, then still needs the last protection item, and NotifyPlusStatGain needs the result
// code. The NPC is kept too unless asked otherwise, as the next request sends it again.
void QdItemPlusUpgradeMgr::Clear(bool bForgetNpc) {
  ClearResult();
  m_kSrcGuid = Kt::GUID();
  ClearSrc();
  m_kInsurePos = SItemPos();
  m_kRateUpPos = SItemPos();
  for (SPlusNeedSlot& kSlot : m_kNeedSlot) kSlot = SPlusNeedSlot();
  if (bForgetNpc) m_kNpcGuid = Kt::GUID();
  m_sRateUpCount = 0;
  m_iRateUpItemNo = 0;
  // Comes after the fields are emptied, because the rates it redraws are read from them.
  PlusUpgradeWnd::ResetWnd();
  QdSoundMan::Instance().StopAudioSourceByID("Enchant");
}

// Fills m_kSrcItem early, since the row lookup reads it, but sets m_kSrcGuid and m_kSrcPos only
// after the last check. After a clear, an item refused in between therefore still counts as
// changed for IsSrcChanged and is turned down by SendRequest.
bool QdItemPlusUpgradeMgr::SetSrcItem(const SItemPos& kPos) {
  if (kPos.x != 0 && kPos.y != 0) Clear(false);
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (pkInven == nullptr) return false;
  if (kPos.x == 7) {
    AddWarnDataTT(1206, false);
    return false;
  }
  if (kPos.x != 1 && kPos.x != 4 && kPos.x != 15 && kPos.x != 25) return false;
  if (pkInven->GetItem(kPos, m_kSrcItem) != 0 || m_kSrcItem.IsEmpty()) return false;
  const CItemDef* pkDef = MixPlayer::ItemDef(m_kSrcItem.ItemNo());
  if (pkDef == nullptr || !pkDef->CanEquip() || (pkDef->GetAbil(5009) & 0x80) != 0) return false;
  const uint32_t uPlus = m_kSrcItem.EnchantInfo().GetPlusLevel();
  const int32_t iGrade = MixPlayer::RarityGrade(m_kSrcItem);
  if (iGrade == -1 || iGrade == -2) {
    AddWarnDataTT(60002, false);
    return false;
  }
  int32_t iLimit = 0;
  if (!GetMaxPlusLevel(iGrade, KindFlag(*pkDef), iLimit, m_kSrcItem)) {
    AddWarnDataTT(1248, false);
    return false;
  }
  // The limit itself is refused: with a limit of 15, a +14 item is taken and a +15 item is not.
  if (static_cast<int32_t>(uPlus) >= iLimit) {
    AddWarnDataTT(1247, false);
    return false;
  }
  SPlusUpgradeRow kRow;
  if (!FindUpgradeRow(kRow)) {
    m_kSrcItem = QdBase_Item(QdBase_Item::Cleared{});
    AddWarnDataTT(60002, false);
    return false;
  }
  m_kSrcGuid = m_kSrcItem.Guid();
  // The preview is a copy of the source one level higher, so a +4 item shows as +5. An item
  // without an enchant type gets one first, 1 for equip position 6 and 2 for the others.
  m_kResultItem = m_kSrcItem;
  SEnchantInfo& kEnchant = m_kResultItem.EnchantInfo();
  if (kEnchant.GetEnchantType() == 0) kEnchant.SetEnchantType(pkDef->GetEquipPos() == 6 ? 1 : 2);
  kEnchant.SetPlusLevel(uPlus + 1);
  m_kSrcPos = kPos;
  // Kept so that RefreshSuccessRate can tell whether a rate-up item exists for this level.
  m_iRateUpItemNo = static_cast<uint32_t>(kRow.iRateUpNo);
  return true;
}

void QdItemPlusUpgradeMgr::OnDropItem(int32_t iKind, const SItemPos& kPos) {
  if (IsUpgrading()) {
    AddWarnDataTT(1208, false);
    return;
  }
  if (kPos.x == 0) return;
  bool bTaken = false;
  if (iKind == kSourceKind) {
    bTaken = SetSrcItem(kPos);
    if (bTaken) {
      // Needed after a successful pick because the clear inside SetSrcItem has hidden these
      // buttons.
      PlusUpgradeWnd::ShowAllRegButtons();
      PlusUpgradeWnd::RefreshSuccessRate();
    }
  } else if (iKind == kInsureKind || iKind == kRateUpKind) {
    bTaken = SetMaterialPos(iKind, kPos);
  }
  XUI::CXUI_Wnd* pkWindow = PlusUpgradeWnd::Window();
  XUI::CXUI_Wnd* pkEmpty = pkWindow != nullptr ? pkWindow->GetControl(L"IMG_ITEM") : nullptr;
  if (bTaken && pkEmpty != nullptr) pkEmpty->VVisible(false);
}

// A protection item replaces the one before it, whereas each rate-up call adds one to the count.
// Every rate-up shares a single position, the last one given.
bool QdItemPlusUpgradeMgr::SetMaterialPos(int32_t iKind, const SItemPos& kPos) {
  if (IsUpgrading()) {
    AddWarnDataTT(1208, false);
    return false;
  }
  const QdInventory* pkInven = MixPlayer::Inventory();
  QdBase_Item kItem(QdBase_Item::Cleared{});
  if (pkInven == nullptr || pkInven->GetItem(kPos, kItem) != 0 || kItem.IsEmpty()) return false;
  if (iKind == kInsureKind) {
    m_kInsurePos = kPos;
    // Remembered beyond a clear, so that TakeInsureAgain can prefer the same item next time.
    m_iLastInsureItemNo = static_cast<uint32_t>(kItem.ItemNo());
    return true;
  }
  if (iKind != kRateUpKind) return false;
  m_kRateUpPos = kPos;
  ++m_sRateUpCount;
  XUI::CXUI_Wnd* pkForm = PlusUpgradeWnd::MaterialForm(2);
  if (pkForm == nullptr) return false;
  SPlusUpgradeRow kRow;
  const int16_t sLimit = FindUpgradeRow(kRow) ? kRow.sInsureCount : 0;
  const int32_t iHeld = MixPlayer::HeldCount(kItem.ItemNo());
  // The count is raised first and then held to what the bags contain: with 2 held, a third
  // registration goes to 3 and back to 2, and the register button disappears. Without a row the
  // limit is 0, which a raised count does not meet.
  if (iHeld < m_sRateUpCount) {
    m_sRateUpCount = static_cast<int16_t>(iHeld);
    PlusUpgradeWnd::RefreshRegButton(pkForm, false);
  } else if (m_sRateUpCount == sLimit) {
    PlusUpgradeWnd::RefreshRegButton(pkForm, false);
  } else {
    PlusUpgradeWnd::ShowBothRegButtons(pkForm, true);
  }
  return true;
}

// bRefresh matters for slot 1 alone; the buttons of slot 2 are set in SetMaterialPos, where the
// count is known.
void QdItemPlusUpgradeMgr::RegisterMaterial(int32_t iSlot, const SItemPos& kPos, bool bRefresh) {
  if (kPos == SItemPos()) return;
  if (iSlot == 1) {
    OnDropItem(kInsureKind, kPos);
    if (bRefresh) PlusUpgradeWnd::RefreshRegButton(PlusUpgradeWnd::MaterialForm(1), false);
  } else if (iSlot == 2) {
    OnDropItem(kRateUpKind, kPos);
  }
}

// Outside the cash-shop region the player is told; inside it the shop
// offers the material of the source's plus level.
void QdItemPlusUpgradeMgr::LackMaterial() const {
  if (Kt::TextServiceRegion() != kCashShopRegion) {
    CallScript("CommonMsgBoxByTextTable", 790401, 1);
    return;
  }
  CallScript("OnCallStaticCashItemBuy", 0, static_cast<int32_t>(m_kSrcItem.EnchantInfo().GetPlusLevel()));
}

void QdItemPlusUpgradeMgr::SetMaterialItem(XUI::CXUI_Wnd* pkForm) {
  if (IsUpgrading()) {
    AddWarnDataTT(1208, false);
    return;
  }
  const QdInventory* pkInven = MixPlayer::Inventory();
  QdBase_Item kSrc(QdBase_Item::Cleared{});
  // The item read here is not used further; the read only proves that the source position still
  // resolves before a material is touched.
  if (pkForm == nullptr || pkInven == nullptr || pkInven->GetItem(m_kSrcPos, kSrc) != 0) return;
  if (pkForm->BuildIndex() == 1) {
    ToggleInsure(*pkForm);
  } else if (pkForm->BuildIndex() == 2) {
    ToggleRateUp(*pkForm);
  }
}

// A second press withdraws the protection. Otherwise the number of suitable item kinds decides:
// two or more open the selector and register nothing yet, while one or none goes on to
// RegisterFound.
void QdItemPlusUpgradeMgr::ToggleInsure(XUI::CXUI_Wnd& kForm) {
  if (MixPlayer::IsPlaced(m_kInsurePos)) {
    m_kInsurePos = SItemPos();
    PlusUpgradeWnd::RefreshRegButton(&kForm, true);
    return;
  }
  std::map<int32_t, int32_t> kItems = MixPlayer::ItemsOfUseType(kInsureUseType);
  if (kItems.empty()) {
    LackMaterial();
    PlusUpgradeWnd::RefreshRegButton(&kForm, true);
    return;
  }
  const uint32_t uPlus = m_kSrcItem.EnchantInfo().GetPlusLevel();
  for (auto kIt = kItems.begin(); kIt != kItems.end();) {
    // Erasing returns the next iterator, which is why the loop header has no increment; advancing
    // an erased iterator would be undefined.
    kIt = IsInPlusRange(uPlus, kIt->first) ? std::next(kIt) : kItems.erase(kIt);
  }
  if (kItems.size() >= 2) {
    UIScriptServices().CallUseCustomItemsSelector(kItems, 1, {{"CALL_UI", 1}});
    return;
  }
  RegisterFound(1, kItems.empty() ? 0 : kItems.begin()->first, kForm);
}

void QdItemPlusUpgradeMgr::ToggleRateUp(XUI::CXUI_Wnd& kForm) {
  SPlusUpgradeRow kRow;
  const bool bRow = FindUpgradeRow(kRow);
  if (bRow && m_sRateUpCount >= kRow.sRateUpLimit) return;
  RegisterFound(2, bRow ? kRow.iRateUpNo : 0, kForm);
}

// Ends in one of three ways: the item is missing, too few protection items are held, or it is
// registered. The first two fall through to the last line, which puts slot 1's register button
// back.
void QdItemPlusUpgradeMgr::RegisterFound(int32_t iSlot, int32_t iItemNo, XUI::CXUI_Wnd& kForm) {
  SItemPos kPos;
  SPlusUpgradeRow kRow;
  const bool bRow = FindUpgradeRow(kRow);
  if (!MixPlayer::FirstInBags(iItemNo, kPos)) {
    if (Kt::TextServiceRegion() != kCashShopRegion) {
      CallScript("CommonMsgBoxByTextTable", 790401, 1);
    } else if (iSlot == 2) {
      CallScript("OnCallStaticCashItemBuy", 1, bRow ? kRow.iRateUpNo : 0);
    }
  } else if (iSlot == 1 && bRow && MixPlayer::HeldCount(kRow.iInsureNo) < kRow.sInsureCount) {
    LackMaterial();
  } else {
    // No refresh is requested because the form is already at hand and is switched on the next
    // line.
    RegisterMaterial(iSlot, kPos, false);
    if (iSlot == 1) PlusUpgradeWnd::RefreshRegButton(&kForm, false);
    return;
  }
  if (iSlot == 1) PlusUpgradeWnd::RefreshRegButton(&kForm, true);
}

// Going from 3 to 2 keeps both buttons. Going from 1 to 0 also forgets the position, since
// RefreshSuccessRate takes a set position to mean that rate-up items are in use.
void QdItemPlusUpgradeMgr::SetProbabilityMinus() {
  XUI::CXUI_Wnd* pkForm = PlusUpgradeWnd::MaterialForm(2);
  if (pkForm == nullptr || m_sRateUpCount <= 0) return;
  --m_sRateUpCount;
  if (m_sRateUpCount > 0) {
    PlusUpgradeWnd::ShowBothRegButtons(pkForm, true);
    return;
  }
  m_kRateUpPos = SItemPos();
  PlusUpgradeWnd::RefreshRegButton(pkForm, true);
}

bool QdItemPlusUpgradeMgr::FindUpgradeRow(SPlusUpgradeRow& kRow) const {
  if (m_kSrcItem.IsEmpty()) return false;
  const CItemDef* pkDef = MixPlayer::ItemDef(m_kSrcItem.ItemNo());
  // Rows are looked up by the level to be reached, so a +4 source asks for level 5.
  return pkDef != nullptr && FindPlusUpgradeRow(*pkDef, m_kSrcItem.EnchantInfo().GetPlusLevel() + 1, kRow);
}

bool QdItemPlusUpgradeMgr::IsInPlusRange(uint32_t uPlusLevel, int32_t iItemNo) {
  const CItemDef* pkDef = MixPlayer::Inventory() != nullptr ? MixPlayer::ItemDef(iItemNo) : nullptr;
  if (pkDef == nullptr) return false;
  // Signed 64 bits hold every uint32_t level, so the comparison with the item's bounds stays
  // signed.
  const int64_t iPlus = uPlusLevel;
  // Both bounds are included: an item for 4 to 8 suits +4 and +8 but not +9.
  return pkDef->GetAbil(5020) <= iPlus && iPlus <= pkDef->GetAbil(5023);
}

int64_t QdItemPlusUpgradeMgr::GetUpgradeNeedMoney() const {
  // With a 15 percent benefit a cost of 1000 becomes 850; without a rate hook it stays 1000.
  return ServiceBenefit::Discounted(GetPlusUpgradeCost(m_kSrcItem), 2, 1);
}

int32_t QdItemPlusUpgradeMgr::GetFirstLackItemNo() const {
  for (int i = 0; i < 3; ++i) {
    if (!m_kNeedSlot[i].IsSatisfied()) return m_kNeedSlot[i].iItemNo;
  }
  return 0;
}

// The first failure wins, in the order source, money, material. Without a unit the money check is
// skipped.
int32_t QdItemPlusUpgradeMgr::CheckOK() const {
  if (IsSrcChanged()) return 1222;
  const CUnit* pkUnit = MixPlayer::Unit();
  if (pkUnit != nullptr && GetUpgradeNeedMoney() > pkUnit->GetAbil64(kMoneyAbil)) return 1207;
  if (GetFirstLackItemNo() != 0) return 1202;
  return 0;
}

// With the window closed no arrow is found, so this is false even while a source is held.
bool QdItemPlusUpgradeMgr::IsUpgrading() const { return !m_kSrcItem.IsEmpty() && PlusUpgradeWnd::IsArrowRunning(); }

// Levels 0 to 3 share one text. From 4 to 8 protection chooses 1352 over 1351, and from 9 to 15 it
// chooses 1355 over 1353. Above 15 an unprotected item still gets 1353, while a protected one gets
// 1355 in regions 6 and 8 and 1354 elsewhere.
int32_t QdItemPlusUpgradeMgr::ConfirmTextNo() const {
  if (m_kSrcItem.IsEmpty()) return 0;
  const uint32_t uPlus = m_kSrcItem.EnchantInfo().GetPlusLevel();
  const bool bProtected = MixPlayer::IsPlaced(m_kInsurePos);
  if (uPlus <= 3) return 1350;
  if (uPlus <= 8) return bProtected ? 1352 : 1351;
  if (uPlus <= 15 || !bProtected) return bProtected ? 1355 : 1353;
  const int iRegion = Kt::TextServiceRegion();
  return iRegion == 6 || iRegion == 8 ? 1355 : 1354;
}

void QdItemPlusUpgradeMgr::CallCheckInsureItem() {
  // Looks at what the bags hold, not at what is placed, and does not test the plus range.
  if (!MixPlayer::ItemsOfUseType(kInsureUseType).empty()) {
    if (const int32_t iText = ConfirmTextNo()) PlusUpgradeWnd::ShowConfirmation(L"SFRM_MSG_REFINE", iText, true);
    return;
  }
  CallOkCancelBox(TTW(3301), 3302, 3303, nullptr, true, 34, nullptr, true);
}

bool QdItemPlusUpgradeMgr::SendRequest(bool bSend) {
  // Compares the held copy with the guid recorded on acceptance; the bag is not read again. With
  // bSend false the call is just this check.
  if (m_kSrcItem.ItemNo() == 0 || m_kSrcItem.Guid() != m_kSrcGuid) return false;
  if (!bSend) return true;
  Kt::Stream kPacket(kRequest);
  // The push order is the packet's layout and has to stay as the receiver reads it.
  kPacket.Push(m_kNpcGuid);
  kPacket.Push(m_kSrcPos);
  kPacket.Push(m_kInsurePos);
  kPacket.Push(m_kRateUpPos);
  kPacket.Push(m_sRateUpCount);
  g_kNetwork.SendPacket(kPacket);
  return true;
}

void QdItemPlusUpgradeMgr::RecvPlusUpgradeResult(Kt::Stream& kPacket) {
  int32_t iCode = 0;
  if (kPacket.Pop(iCode)) {
    // Stored before the range check, so an unknown code replaces an older success too. Such a code
    // returns without text, sound or help condition.
    m_iLastResult = iCode;
    if (iCode < 1 || iCode > 10) return;
    uint8_t byFlag = 0;
    kPacket.Pop(byFlag);
    const auto [iText, iLevel] = ResultText(iCode, byFlag != 0);
    MixPlayer::PlaySound(iCode == 1 ? "EnchantSuccess" : "EnchantFail");
    AddWarnData(TTW(iText), iLevel, false);
  }
  UIScriptServices().RaiseHelpCondition("BlackSmith", 0);
}

// Clearing comes before the drop for two reasons: it empties the source and the arrow, so
// OnDropItem does not refuse the item as still upgrading, and the old positions must be copied out
// before it wipes them.
void QdItemPlusUpgradeMgr::ReSetUpgradeData() {
  const SItemPos kSrcPos = m_kSrcPos;
  const SItemPos kInsurePos = m_kInsurePos;
  const SItemPos kRateUpPos = m_kRateUpPos;
  const int16_t sRateUpCount = m_sRateUpCount;
  Clear(false);
  OnDropItem(kSourceKind, kSrcPos);
  const QdInventory* pkInven = MixPlayer::Inventory();
  QdBase_Item kItem(QdBase_Item::Cleared{});
  // SetSrcItem sets the position only on acceptance, so a refused item, such as one that has just
  // reached its limit, ends the rebuild here.
  if (!MixPlayer::IsPlaced(m_kSrcPos) || pkInven == nullptr || pkInven->GetItem(m_kSrcPos, kItem) != 0) return;
  if (!kItem.IsEmpty()) m_kSrcItem = kItem;
  const uint32_t uPlus = m_kSrcItem.EnchantInfo().GetPlusLevel();
  if (MixPlayer::IsPlaced(kInsurePos)) {
    TakeInsureAgain(uPlus);
    // Protection that was in use but cannot be replaced drops the whole selection, so the next
    // attempt does not silently go ahead unprotected.
    if (!MixPlayer::IsPlaced(m_kInsurePos)) {
      Clear(false);
      AddWarnDataByTextNo(1229, 1, false);
      return;
    }
  }
  if (MixPlayer::IsPlaced(kRateUpPos)) TakeRateUpAgain(sRateUpCount);
  PlusUpgradeWnd::RefreshSuccessRate();
}

void QdItemPlusUpgradeMgr::TakeInsureAgain(uint32_t uPlusLevel) {
  const std::map<int32_t, int32_t> kItems = MixPlayer::ItemsOfUseType(kInsureUseType);
  if (kItems.empty() || m_iLastInsureItemNo == 0) return;
  SItemPos kPos;
  const int32_t iLast = static_cast<int32_t>(m_iLastInsureItemNo);
  // The item used last comes first; failing that, the loop takes the lowest item number that fits
  // the new level and is in the bags, as the map is sorted by number.
  bool bFound = kItems.count(iLast) != 0 && IsInPlusRange(uPlusLevel, iLast) && MixPlayer::FirstInBags(iLast, kPos);
  for (auto kIt = kItems.begin(); !bFound && kIt != kItems.end(); ++kIt) {
    bFound = IsInPlusRange(uPlusLevel, kIt->first) && MixPlayer::FirstInBags(kIt->first, kPos);
  }
  if (bFound) RegisterMaterial(1, kPos, true);
}

void QdItemPlusUpgradeMgr::TakeRateUpAgain(int16_t sCount) {
  const std::map<int32_t, int32_t> kItems = MixPlayer::ItemsOfUseType(kRateUpUseType);
  const QdInventory* pkInven = MixPlayer::Inventory();
  QdBase_Item kSrc(QdBase_Item::Cleared{});
  if (kItems.empty() || pkInven == nullptr || pkInven->GetItem(m_kSrcPos, kSrc) != 0) return;
  const uint32_t uPlus = kSrc.EnchantInfo().GetPlusLevel();
  int32_t iChosen = 0;
  for (const auto& kEntry : kItems) {
    // There is no break, so the highest fitting item number is the one kept.
    if (IsInPlusRange(uPlus, kEntry.first)) iChosen = kEntry.first;
  }
  SItemPos kPos;
  if (!MixPlayer::FirstInBags(iChosen, kPos)) return;
  // One call per unit rebuilds the count, and SetMaterialPos holds it to the stock: 5 before with
  // 3 left ends at 3.
  for (int16_t i = 0; i < sCount; ++i) RegisterMaterial(2, kPos, true);
}

void QdItemPlusUpgradeMgr::NotifyPlusStatGain() {
  if (m_iLastResult != 1) return;
  // Reset at once, so a success is announced a single time however often this is called.
  m_iLastResult = 0;
  const CItemDef* pkDef = MixPlayer::ItemDef(m_kSrcItem.ItemNo());
  if (pkDef == nullptr) return;
  const SEnchantInfo& kEnchant = m_kSrcItem.EnchantInfo();
  // The level test also keeps uPlus - 1 in WarnPlusStatGain from wrapping below zero.
  if (kEnchant.GetPlusLevel() != 0 && kEnchant.GetEnchantType() != 0) WarnPlusStatGain(*pkDef, kEnchant);
  int32_t iLimit = 0;
  const int32_t iPlus = static_cast<int32_t>(m_kSrcItem.EnchantInfo().GetPlusLevel());
  // An item refused at its limit stays in m_kSrcItem just long enough for its gain to be told;
  // here it is dropped, since it cannot be upgraded further.
  if (!GetMaxPlusLevel(MixPlayer::RarityGrade(m_kSrcItem), KindFlag(*pkDef), iLimit, m_kSrcItem) || iPlus >= iLimit) {
    m_kSrcItem = QdBase_Item(QdBase_Item::Cleared{});
  }
}

// What the new plus level adds over the one before: the two attack lines of
// weapons and companion items, else the two defence lines.
void QdItemPlusUpgradeMgr::WarnPlusStatGain(const CItemDef& kDef, const SEnchantInfo& kEnchant) const {
  const uint32_t uPlus = kEnchant.GetPlusLevel();
  QdItemUpgradeInfo kNow;
  QdItemUpgradeInfo kBefore;
  // Both sums use the same item and enchant and differ only in the level, so the subtraction
  // leaves what the last step added.
  kNow.AddFromEnchant(m_kSrcItem, &kDef, kEnchant, uPlus);
  kBefore.AddFromEnchant(m_kSrcItem, &kDef, kEnchant, uPlus - 1);
  const QdItemUpgradeInfo kGain = kNow - kBefore;
  const auto Value = [&kGain](int iNumber) { return std::to_wstring(kGain.GetTotal(iNumber)); };
  if ((kDef.GetAbil(5002) & 0x40) != 0 || KindFlag(kDef)) {
    // The first pass shows totals 1 and 2 under text 5003, the second totals 3 and 4 under 5004.
    for (const int iFirst : {1, 3}) {
      AddWarnData(TTW(iFirst == 1 ? 5003 : 5004) + L" [" + TTW(1235) + L" +" + Value(iFirst) + L" / " + TTW(1236) +
                      L" +" + Value(iFirst + 1) + L"] " + TTW(1234),
                  0, false);
    }
    return;
  }
  AddWarnData(TTW(5041) + L" [ +" + Value(5) + L"] " + TTW(1234), 0, false);
  AddWarnData(TTW(5042) + L" [ +" + Value(6) + L"] " + TTW(1234), 0, false);
}
