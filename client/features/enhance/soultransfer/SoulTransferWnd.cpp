/*
 * Runs the soul transfer window for script calls and for items dropped on it. Opening and
 * refreshing both go through ResetWindow, which stores the mode, resets the progress, empties the
 * slots and blanks the texts. A dropped item goes to the insert or the extract branch by the
 * stored mode; the branch checks it, stores its bag position, then rebuilds the result slot and
 * the texts. Nothing is cached here between calls: positions and add-on counts are read back from
 * the slots, so a slot must be stored before the preview, the rate or the cost is worked out.
 */
#include "client/features/enhance/soultransfer/SoulTransferWnd.h"

#include <iterator>

#include "base/text/vstring.h"
#include "client/app/ServiceRegionOf.h"
#include "client/features/enhance/common/EnhancePlayer.h"
#include "client/features/enhance/soultransfer/SoulTransferProgress.h"
#include "client/features/enhance/soultransfer/SoulTransferSlots.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/UIMiscGlobals.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/items/SItemPos.h"
#include "rules/items/SoulTransferRules.h"
#include "rules/tables/Records164To208.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Cursor.h"
#include "xui/widgets/CXUI_Icon.h"

namespace SoulTransferWnd {
namespace {

using namespace SoulTransferSlots;

// Groups that ResetSlots writes into the destination icon's record, one for each mode.
constexpr int32_t kInsertDestGroup = 253;
constexpr int32_t kExtractDestGroup = 184;
constexpr int32_t kLevelAbil = 2025;
constexpr int32_t kEquipLimitAbil = 5002;
// The limit text's upper level is the resource's level plus this, so a level 20 soul reads up to
// 30.
constexpr int32_t kLevelSpan = 10;
// Rates are kept in ten-thousandths: 3000 means 30 %.
constexpr int32_t kPercentDivisor = 10000;
// Colour tags put before the current rate: kFull when it equals the maximum, kShort when it does
// not.
const wchar_t* const kFull = L"{C=0XFF00FF00/}";
const wchar_t* const kShort = L"{C=0XFFFF0000/}";

// In these regions the limit text's level range starts at 1 instead of the resource's own level.
bool IsRegionWithoutLowerBound() {
  const int32_t iRegion = CurrentServiceRegion();
  return iRegion == 3 || iRegion == 7;
}

// Puts the number in place of the key: a text "#PER#%" with 30 gives "30%".
std::wstring Replaced(int32_t iTextNo, const wchar_t* pcKey, int64_t llValue) {
  Kt::vstring kText(TTW(iTextNo));
  kText.Replace(pcKey, std::to_wstring(llValue));
  return static_cast<const std::wstring&>(kText);
}

void ShowButton(const wchar_t* pcId, bool bShow) { ShowControl(pcId, bShow); }

// The two buttons exclude each other, so the player can either add the insurance or take it back.
void ShowInsuranceButtons(bool bAdded) {
  ShowButton(L"BTN_DEL_INSURANCE_ITEM", bAdded);
  ShowButton(L"BTN_ADD_INSURANCE_ITEM", !bAdded);
}

// With a maximum of 4, a count of 2 shows both buttons, 4 hides add and 0 hides delete. The extra
// test for 0 keeps add visible when the maximum is itself 0, as in an all-zero cost record.
void ShowRateUpButtons(int32_t iCount, int32_t iMax) {
  ShowButton(L"BTN_DEL_RATEUP_ITEM", iCount != 0);
  ShowButton(L"BTN_ADD_RATEUP_ITEM", iCount != iMax || iCount == 0);
}

// Extract mode blanks both lines. In insert mode a resource without a definition leaves just the
// two headings.
void SetLimitText(const QdBase_Item& kResource) {
  if (!IsInsertMode()) {
    SetControlText(L"FRM_LIMIT_MAIN", std::wstring());
    SetControlText(L"FRM_LIMIT_SUB", std::wstring());
    return;
  }
  std::wstring kMain = TTW(799846);
  std::wstring kSub = TTW(799871);
  if (const CItemDef* pkDef = EnhancePlayer::ItemDef(kResource.ItemNo())) {
    const int32_t iLevel = pkDef->GetAbil(kLevelAbil);
    // Level 0 counts as no level limit, so no range is added to the heading.
    if (iLevel != 0) {
      Kt::vstring kRange(TTW(799847));
      // A level 20 resource gives 20 to 30, or 1 to 30 in the regions without a lower bound.
      kRange.Replace(L"#MIN#", std::to_wstring(IsRegionWithoutLowerBound() ? 1 : iLevel));
      kRange.Replace(L"#MAX#", std::to_wstring(iLevel + kLevelSpan));
      kMain += static_cast<const std::wstring&>(kRange);
    }
    std::wstring kEquip;
    MakeEquipLimitText(static_cast<uint32_t>(pkDef->GetAbil(kEquipLimitAbil)), kEquip);
    if (!kEquip.empty()) {
      Kt::vstring kPos(TTW(799872));
      kPos.Replace(L"#EQUIPPOS#", kEquip);
      kSub += static_cast<const std::wstring&>(kPos);
    }
  }
  SetControlText(L"FRM_LIMIT_MAIN", kMain);
  SetControlText(L"FRM_LIMIT_SUB", kSub);
}

// Extract mode reads 100 % throughout. For insert mode, take a base of 3000, 500 for each item and
// at most 4 items: with two added the current rate is 4000, shown as 40, and the maximum is 5000,
// shown as 50.
void SetRateText(const QdBase_Item& kResource, const QdBase_Item& kDest) {
  XUI::CXUI_Wnd* pkBox = Control(L"FRM_SUCCESS_RATE");
  if (pkBox == nullptr) return;
  auto fnSet = [pkBox](const wchar_t* pcId, const std::wstring& kText) {
    if (XUI::CXUI_Wnd* pkText = pkBox->GetControl(pcId)) pkText->VSetText(kText);
  };
  if (!IsInsertMode()) {
    fnSet(L"FRM_TITLE_TEXT", TTW(799849));
    fnSet(L"FRM_CURRENT_PER", Replaced(799845, L"#PER#", 100));
    fnSet(L"FRM_MAX_PER", Replaced(799845, L"#PER#", 100));
    return;
  }
  fnSet(L"FRM_TITLE_TEXT", TTW(799842));
  tagTblDefTable196 kCost;
  // The result can be ignored: without a cost the record is all zeros, and both rates come out as
  // 0.
  FindCost(kDest, kResource, kCost);
  // The count on the slot's item is the number added to this transfer, not the number the player
  // owns.
  const int32_t iAdded = ReadItem(RATEUP).Count();
  // Widened to 64 bits before the multiplication, so the product cannot overflow an int32_t.
  const int64_t llCurrent = int64_t{iAdded} * kCost.value[COST_RATE_PER_ITEM] + kCost.value[COST_BASE_RATE];
  const int64_t llMax =
      int64_t{kCost.value[COST_RATE_PER_ITEM]} * kCost.value[COST_RATEUP_MAX] + kCost.value[COST_BASE_RATE];
  // Integer division drops fractions of a percent: 3050 is shown as 30.
  std::wstring kCurrent = Replaced(799845, L"#PER#", llCurrent * 100 / kPercentDivisor);
  // A rate of 0 stays uncoloured; otherwise a window without a cost would show 0 as the full rate.
  if (llCurrent != 0 && llMax != 0) kCurrent = (llCurrent == llMax ? kFull : kShort) + kCurrent;
  fnSet(L"FRM_CURRENT_PER", kCurrent);
  fnSet(L"FRM_MAX_PER", Replaced(799845, L"#PER#", llMax * 100 / kPercentDivisor));
}

void SetNeedSoulText(int32_t iCount) { SetControlText(L"FRM_NEED_SOUL", Replaced(799840, L"#NUM#", iCount)); }

// Splits one amount into three coins, 100 of each making one of the next: 1,234,567 becomes 123
// gold, 45 silver and 67 copper.
void SetMoneyText(int64_t llMoney) {
  SetControlText(L"FRM_GOLD", std::to_wstring(llMoney / 10000));
  SetControlText(L"FRM_SILVER", std::to_wstring(llMoney % 10000 / 100));
  SetControlText(L"FRM_COPPER", std::to_wstring(llMoney % 100));
}

// The item is taken by value, so setting its count to 1 for display does not touch the caller's.
// An empty item clears the slot and hides the animation.
void ShowResultItem(QdBase_Item kItem) {
  const bool bShown = !kItem.IsEmpty();
  ShowControl(L"FRM_RESULT_ANI", bShown);
  if (bShown) {
    kItem.SetCount(1);
    StoreItem(RESULT, kItem);
  } else {
    StoreItem(RESULT, QdBase_Item());
  }
}

// The destination carrying the resource's soul; empty unless both are there.
QdBase_Item PreviewOfTransfer() {
  // TransferSoul writes the soul into the local destination item, which is returned for display
  // alone.
  QdBase_Item kResource = PositionItem(RESOURCE);
  QdBase_Item kPreview = PositionItem(DEST);
  if (kResource.IsEmpty() || kPreview.IsEmpty() || !TransferSoul(kResource, kPreview)) return QdBase_Item();
  return kPreview;
}

// The container item the extraction of the item needs, the player's own
// (count 1) when the bags hold one.
bool StoreContainerOf(const QdBase_Item& kResource) {
  tagTblDefTable195 kRow;
  if (!GetSoulExtractRow(kResource.ItemNo(), kRow)) return false;
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (pkInventory == nullptr) return false;
  // Count 0 marks a container that is needed but not held; the held one replaces it below with
  // count 1.
  QdBase_Item kContainer = MakeItem(kRow.value[3], 0);
  SItemPos kFound;
  QdBase_Item kOwned;
  if (pkInventory->GetFirstItem(kContainer.ItemNo(), kFound, true, false) == Kt::S_OK &&
      EnhancePlayer::ItemAt(*pkInventory, kFound, kOwned)) {
    kContainer = kOwned;
    kContainer.SetCount(1);
  }
  // A container the player lacks has no bag position, so this slot gets a whole item, unlike the
  // destination in insert mode.
  StoreItem(DEST, kContainer);
  return true;
}

void SetMode(XUI::CXUI_Wnd& kWindow, bool bInsert) {
  XUI::CXUI_Wnd* pkTitle = kWindow.GetControl(L"SFRM_TITLE");
  // The title lies three controls deep; a missing level skips the title and leaves the other steps
  // to run.
  pkTitle = pkTitle != nullptr ? pkTitle->GetControl(L"SFRM_COLOR") : nullptr;
  pkTitle = pkTitle != nullptr ? pkTitle->GetControl(L"SFRM_TITLE_SDW") : nullptr;
  if (pkTitle != nullptr) pkTitle->VSetText(TTW(bInsert ? 799865 : 799850));
  if (XUI::CXUI_Wnd* pkInfo = kWindow.GetControl(L"SFRM_INFO_SHADOW")) pkInfo->VSetText(TTW(bInsert ? 799873 : 799857));
  if (XUI::CXUI_Wnd* pkStart = kWindow.GetControl(L"BTN_PROCESS_START")) {
    pkStart->VSetText(TTW(bInsert ? 799874 : 799858) + TTW(2200));
  }
  SetInsertMode(kWindow, bInsert);
}

void ResetSlots(bool bInsert) {
  for (ESlot eSlot : {RESOURCE, DEST, RESULT, INSURANCE, RATEUP}) {
    XUI::CXUI_Wnd* pkIcon = Icon(eSlot);
    if (pkIcon == nullptr) return;
    pkIcon->ClearCustomData();
  }
  // Just the group changes; the record is read first and written back so that its other fields are
  // kept.
  if (auto* pkDest = dynamic_cast<XUI::CXUI_Icon*>(Icon(DEST))) {
    XUI::tagIconRecord kRecord = pkDest->IconInfo();
    kRecord.group = bInsert ? kInsertDestGroup : kExtractDestGroup;
    pkDest->SetIconInfo(kRecord);
  }
  for (const wchar_t* pcId : {L"FRM_RESOURCE_ANI", L"FRM_DEST_ANI", L"FRM_RESULT_ANI"}) {
    XUI::CXUI_Wnd* pkAni = Control(pcId);
    if (pkAni == nullptr) return;
    pkAni->VVisible(false);
  }
  ShowControl(L"FRM_INSURANCE_BIND", !bInsert);
  ShowControl(L"FRM_RATEUP_BIND", !bInsert);
  // The destination is empty by now, so this clears the add-on slots and hides their four buttons.
  // It has to follow the clearing loop above.
  SetAdditionItem();
}

// Uses the normal setters with empty items and zeros, so the blank texts still follow the mode:
// extract mode keeps its 100 %.
void ResetTexts() {
  SetLimitText(QdBase_Item());
  SetRateText(QdBase_Item(), QdBase_Item());
  SetNeedSoulText(0);
  SetMoneyText(0);
}

// Steps that set the window up for a mode, from opening and refreshing.
void ResetWindow(XUI::CXUI_Wnd& kWindow, bool bInsert) {
  // The mode comes first because ResetTexts reads it back through IsInsertMode, and the slots come
  // before the texts because the rate counts the rate-up items still in their slot.
  SetMode(kWindow, bInsert);
  SoulTransferProgress::ResetProgress();
  ResetSlots(bInsert);
  ResetTexts();
}

// A soul item becomes the resource; another item becomes the destination, which needs a resource
// to be checked against. Message 2 is shown when the resource is absent.
void InsertIntoInsertMode(const SItemPos& kPosition, const QdBase_Item& kItem) {
  if (!IsSoulItem(kItem.ItemNo())) {
    const QdBase_Item kResource = PositionItem(RESOURCE);
    if (kResource.IsEmpty()) return ShowSoulTransMessage(2, 0);
    // The pair must fit together and the item itself must be able to take a soul; either failure
    // gives message 19.
    if (!CanTransferSoul(kResource, kItem) || !CanInsertSoul(kItem)) return ShowSoulTransMessage(19, 0);
    StorePosition(DEST, kPosition);
    ShowControl(L"FRM_DEST_ANI", true);
    // Chooses the insurance and rate-up items for the pair, so the destination must already be
    // stored.
    SetAdditionItem();
  } else {
    StorePosition(RESOURCE, kPosition);
    // The former destination was checked against the former soul, so it is not carried over to the
    // new one.
    StorePosition(DEST, SItemPos());
    ShowControl(L"FRM_RESOURCE_ANI", true);
    CallScript("PreChangeInvViewGroupTop", 1);
  }
  // Runs for both branches; while one of the two items is absent the preview is empty and the
  // result slot is cleared.
  ShowResultItem(PreviewOfTransfer());
  SetSoulTransText();
}

// Both checks come before the first store, so an item refused with message 5 or 10 leaves the
// slots as they were.
void InsertIntoExtractMode(const SItemPos& kPosition, const QdBase_Item& kItem) {
  if (!CanExtractSoul(kItem)) return ShowSoulTransMessage(5, 0);
  QdBase_Item kSoul;
  if (!ExtractSoul(kItem, kSoul)) return ShowSoulTransMessage(10, 0);
  StoreContainerOf(kItem);
  ShowControl(L"FRM_DEST_ANI", true);
  StorePosition(RESOURCE, kPosition);
  ShowControl(L"FRM_RESOURCE_ANI", true);
  ShowResultItem(kSoul);
  SetSoulTransText();
}

}  // namespace

void CallSoulTransferUI(bool bInsert) {
  // Insert mode starts with inventory group 2 and switches to 1 once a soul is placed; extract
  // mode starts with 1.
  CallScript("PreChangeInvViewGroupTop", bInsert ? 2 : 1);
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  if (kManager.FindOpen(L"Inv") == nullptr) kManager.Activate(L"Inv", false, L"");
  XUI::CXUI_Wnd* pkWindow = kManager.Activate(L"SFRM_SOULABIL_TRANSFER", false, L"");
  if (pkWindow == nullptr) return;
  ResetWindow(*pkWindow, bInsert);
}

bool IsSoulInsertUI() { return IsInsertMode(); }

// Places the item carried on the cursor through the same path as a drop. The result is false on
// every path, placed or not.
bool AutoInsertItem() {
  const XUI::tagIconRecord& kRecord = XUI::CXUI_Cursor::Instance().CarriedIcon();
  if (kRecord.group == 0 || XUI::CXUI_Manager::Instance().FindOpen(L"Cursor") == nullptr) return false;
  // The record's group is the bag and the low byte of its key the slot: group 1 with key 0x0105 is
  // bag 1, slot 5.
  const SItemPos kPosition(static_cast<uint8_t>(kRecord.group), static_cast<uint8_t>(kRecord.key & 0xFF));
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  QdBase_Item kItem;
  if (pkInventory == nullptr || !EnhancePlayer::ItemAt(*pkInventory, kPosition, kItem)) return false;
  InsertSoulTransItem(kPosition, kItem);
  return false;
}

void InsertSoulTransItem(const SItemPos& kPosition, const QdBase_Item& kItem) {
  // Items are ignored while a transfer runs, so the slots cannot change through a drop between the
  // start and the request.
  if (MainFrame() == nullptr || !SoulTransferProgress::IsEndSoulTransProgress()) return;
  if (IsInsertMode()) {
    InsertIntoInsertMode(kPosition, kItem);
  } else {
    InsertIntoExtractMode(kPosition, kItem);
  }
}

// Works out the container again from the placed resource, so its count follows the bags at the
// time of the call.
bool SetExtractitem() { return MainFrame() != nullptr && StoreContainerOf(PositionItem(RESOURCE)); }

// Brings the two add-on slots in line with the placed pair and the bags. An added item stays while
// its number matches the cost record and the bags still cover it; otherwise the slot gets the
// wanted item with count 0, meaning offered but not added.
bool SetAdditionItem() {
  const QdBase_Item kDest = PositionItem(DEST);
  if (MainFrame() == nullptr) return false;
  if (kDest.IsEmpty()) {
    StoreItem(INSURANCE, QdBase_Item());
    StoreItem(RATEUP, QdBase_Item());
    for (const wchar_t* pcId : {L"BTN_ADD_INSURANCE_ITEM", L"BTN_DEL_INSURANCE_ITEM", L"BTN_ADD_RATEUP_ITEM",
                                L"BTN_DEL_RATEUP_ITEM"}) {
      ShowButton(pcId, false);
    }
    return false;
  }
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (!IsInsertMode() || pkInventory == nullptr) return false;
  const QdBase_Item kResource = PositionItem(RESOURCE);
  tagTblDefTable196 kCost;
  // Without a cost the item numbers are 0, which leaves both add-on slots empty.
  FindCost(kDest, kResource, kCost);
  const int32_t iInsurance = kCost.value[COST_INSURANCE_ITEM];
  QdBase_Item kInsured = ReadItem(INSURANCE);
  if (kInsured.ItemNo() != iInsurance || !BagsHold(*pkInventory, iInsurance)) {
    kInsured = MakeItem(iInsurance, 0);
    StoreItem(INSURANCE, kInsured);
  }
  const int32_t iRateUp = kCost.value[COST_RATEUP_ITEM];
  QdBase_Item kRateUp = ReadItem(RATEUP);
  // With two added and one left in the bags, 1 < 2 sets the count back to 0, not down to 1.
  if (kRateUp.ItemNo() != iRateUp || pkInventory->GetTotalCountInBags(iRateUp) < kRateUp.Count()) {
    kRateUp = MakeItem(iRateUp, 0);
    StoreItem(RATEUP, kRateUp);
  }
  // Must follow the stores above, since the rate is computed from the count in the rate-up slot.
  SetRateText(kResource, kDest);
  ShowInsuranceButtons(kInsured.Count() != 0);
  ShowRateUpButtons(kRateUp.Count(), kCost.value[COST_RATEUP_MAX]);
  return true;
}

bool AddInsuranceItem() {
  if (MainFrame() == nullptr) return false;
  QdBase_Item kInsured = ReadItem(INSURANCE);
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  bool bAdded = false;
  if (pkInventory != nullptr) {
    if (!BagsHold(*pkInventory, kInsured.ItemNo())) {
      // Message 12 covers an insurance item that the bags do not hold.
      ShowSoulTransMessage(12, 0);
    } else if (kInsured.Count() == 0) {
      // Raised from 0 alone, so at most one insurance item goes into a transfer.
      kInsured.SetCount(1);
      StoreItem(INSURANCE, kInsured);
      bAdded = true;
    }
  }
  ShowButton(bAdded ? L"BTN_DEL_INSURANCE_ITEM" : L"BTN_ADD_INSURANCE_ITEM", true);
  return bAdded;
}

bool DelInsuranceItem() {
  QdBase_Item kInsured = ReadItem(INSURANCE);
  if (kInsured.ItemNo() != 0) {
    // The item number stays in the slot with count 0, so AddInsuranceItem still knows which item
    // to add.
    kInsured.SetCount(0);
    StoreItem(INSURANCE, kInsured);
    ShowInsuranceButtons(false);
  }
  return true;
}

bool UseInsuranceItem() { return ReadItem(INSURANCE).Count() != 0; }

// Adds one item a call. Message 21 means the pair, its cost or the item is lacking, 16 that the
// cost record's maximum is reached, and 13 that all the held ones are already added.
bool AddRateUpItem() {
  const QdBase_Item kDest = PositionItem(DEST);
  const QdBase_Item kResource = PositionItem(RESOURCE);
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  tagTblDefTable196 kCost;
  QdBase_Item kRateUp = ReadItem(RATEUP);
  // FindCost fills kCost, which the maximum below is read from, so it must succeed before that
  // read.
  if (kDest.IsEmpty() || kResource.IsEmpty() || pkInventory == nullptr || !FindCost(kDest, kResource, kCost) ||
      kRateUp.ItemNo() == 0 || !BagsHold(*pkInventory, kRateUp.ItemNo())) {
    ShowSoulTransMessage(21, 0);
    return false;
  }
  const int32_t iCount = kRateUp.Count();
  const int32_t iMax = kCost.value[COST_RATEUP_MAX];
  if (iCount >= iMax) {
    ShowSoulTransMessage(16, 0);
    return false;
  }
  if (iCount >= pkInventory->GetTotalCountInBags(kRateUp.ItemNo())) {
    ShowSoulTransMessage(13, 0);
    return false;
  }
  kRateUp.SetCount(static_cast<uint16_t>(iCount + 1));
  StoreItem(RATEUP, kRateUp);
  ShowButton(L"BTN_DEL_RATEUP_ITEM", true);
  ShowButton(L"BTN_ADD_RATEUP_ITEM", iCount + 1 != iMax);
  // Called after the store, because the shown rate comes from the slot's new count.
  SetSoulTransText();
  return true;
}

// Takes one item off and keeps the item number even at count 0, so that it can be added again.
// With nothing to take off, it still updates the buttons and returns true.
bool DelRateUpItem() {
  QdBase_Item kRateUp = ReadItem(RATEUP);
  if (kRateUp.ItemNo() != 0 && kRateUp.Count() != 0) {
    kRateUp.SetCount(static_cast<uint16_t>(kRateUp.Count() - 1));
    StoreItem(RATEUP, kRateUp);
    SetSoulTransText();
  }
  ShowButton(L"BTN_DEL_RATEUP_ITEM", kRateUp.Count() != 0);
  ShowButton(L"BTN_ADD_RATEUP_ITEM", true);
  return true;
}

// Rewrites the texts from the slots, so it has to be called after they change. Extract mode shows
// no soul or money cost.
void SetSoulTransText() {
  if (MainFrame() == nullptr) return;
  if (!IsInsertMode()) {
    SetNeedSoulText(0);
    SetMoneyText(0);
    return;
  }
  const QdBase_Item kResource = PositionItem(RESOURCE);
  const QdBase_Item kDest = PositionItem(DEST);
  SetLimitText(kResource);
  SetRateText(kResource, kDest);
  tagTblDefTable196 kCost;
  FindCost(kDest, kResource, kCost);
  SetNeedSoulText(kCost.value[COST_SOUL_COUNT]);
  SetMoneyText(kCost.value[COST_MONEY]);
}

void SetSoulTrans_ResultItem() {
  if (MainFrame() == nullptr) return;
  ShowResultItem(IsInsertMode() ? PreviewOfTransfer() : PositionItem(RESOURCE));
}

// True when none of the destination's option slots 1 to 4 is filled; the first filled one gives
// false.
bool IsHaveRarity() {
  const QdBase_Item kDest = PositionItem(DEST);
  const SEnchantInfo& kInfo = kDest.EnchantInfo();
  for (int iSlot = 1; iSlot <= 4; ++iSlot) {
    if (kInfo.GetOptionType(iSlot) != 0) return false;
  }
  return true;
}

void SoulTrans_IconAni(const char* pcId, bool bShow) {
  if (pcId == nullptr) return;
  // The id is widened byte by byte, which keeps ASCII ids intact. The null check comes first
  // because std::string cannot be built from a null pointer.
  const std::string kNarrow(pcId);
  ShowControl(std::wstring(kNarrow.begin(), kNarrow.end()).c_str(), bShow);
}

bool SoulTrans_IsInvItemDimmed(const QdBase_Item& kItem, bool& bDimmed) {
  // bDimmed is left untouched here, so a caller must look at the result before using it.
  if (EnhancePlayer::Inventory() == nullptr || Window() == nullptr) return false;
  if (!IsInsertMode()) {
    bDimmed = !CanExtractSoul(kItem);
    return true;
  }
  // A soul item stays bright in insert mode even with a resource placed, since dropping it
  // replaces the resource.
  if (IsSoulItem(kItem.ItemNo())) {
    bDimmed = false;
    return true;
  }
  const QdBase_Item kResource = PositionItem(RESOURCE);
  const CItemDef* pkItemDef = EnhancePlayer::ItemDef(kItem.ItemNo());
  const CItemDef* pkResourceDef = EnhancePlayer::ItemDef(kResource.ItemNo());
  // Without a resource all other items are dimmed; with one, those of the same equip position that
  // can take a soul stay bright. CanTransferSoul is not asked, so a bright item may still be
  // refused with message 19.
  bDimmed = !(CanInsertSoul(kItem) && !kResource.IsEmpty() && pkItemDef != nullptr && pkResourceDef != nullptr &&
              pkItemDef->GetEquipPos() == pkResourceDef->GetEquipPos());
  return true;
}

void ShowSoulTransMessage(int32_t iCode, int32_t iItemNo) {
  // The code is the index, so the order must not change. Entry 0 is a filler: code 0 picks its
  // text by mode before the table is used.
  static const int32_t kTexts[] = {0,      799887, 799888, 799889, 799890, 799891, 799892, 799893,
                                   799894, 799895, 799896, 799897, 799898, 799899, 799900, 799901,
                                   799902, 799885, 799886, 799904, 799905, 799875};
  if (iCode < 0 || iCode >= static_cast<int32_t>(std::size(kTexts))) return;
  if (iCode == 0) return AddWarnData(TTW(IsInsertMode() ? 799885 : 799886), 1, false);
  // These two texts name an item, so they alone use iItemNo.
  if (iCode == 8 || iCode == 9) {
    Kt::vstring kText(TTW(kTexts[iCode]));
    kText.Replace(L"#ITEM#", EnhancePlayer::ItemName(iItemNo));
    return AddWarnData(static_cast<const std::wstring&>(kText), 0, false);
  }
  AddWarnData(TTW(kTexts[iCode]), 1, false);
  // Code 15 also empties the window, after its text has been given out.
  if (iCode == 15) SoulTrans_RefreshWindow();
}

void SoulTrans_RefreshWindow() {
  XUI::CXUI_Wnd* pkWindow = Window();
  if (pkWindow == nullptr) return;
  // The mode is read before the reset and passed back in, so a refresh keeps it.
  const bool bInsert = IsInsertMode();
  ResetWindow(*pkWindow, bInsert);
  if (bInsert) SetRateText(QdBase_Item(), QdBase_Item());
}

// The strings are the names that scripts call, so changing one breaks its callers.
// InsertSoulTransItem, SoulTrans_IsInvItemDimmed, ShowSoulTransMessage and SoulTrans_RefreshWindow
// are not registered here.
void RegisterScript(lua_State* L) {
  lua_tinker::def(L, "CallSoulTransferUI", &CallSoulTransferUI);
  lua_tinker::def(L, "IsSoulInsertUI", &IsSoulInsertUI);
  lua_tinker::def(L, "AutoInsertItem", &AutoInsertItem);
  lua_tinker::def(L, "SetExtractitem", &SetExtractitem);
  lua_tinker::def(L, "SetAdditionItem", &SetAdditionItem);
  lua_tinker::def(L, "AddInsuranceItem", &AddInsuranceItem);
  lua_tinker::def(L, "DelInsuranceItem", &DelInsuranceItem);
  lua_tinker::def(L, "UseInsuranceItem", &UseInsuranceItem);
  lua_tinker::def(L, "AddRateUpItem", &AddRateUpItem);
  lua_tinker::def(L, "DelRateUpItem", &DelRateUpItem);
  lua_tinker::def(L, "SetSoulTransText", &SetSoulTransText);
  lua_tinker::def(L, "SetSoulTrans_ResultItem", &SetSoulTrans_ResultItem);
  lua_tinker::def(L, "IsHaveRarity", &IsHaveRarity);
  lua_tinker::def(L, "SoulTrans_IconAni", &SoulTrans_IconAni);
  SoulTransferProgress::RegisterScript(L);
}

}  // namespace SoulTransferWnd
