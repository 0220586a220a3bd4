/*
 * Drives the window that puts a card into an equipment socket. Opening it stores the card's
 * position and number on the window, resets the insurance count and lists the equipment that fits.
 * The plus and minus handlers change that count, from which the rate, the texts and the buttons
 * are worked out again. Choosing a row builds the request and hands it to a confirmation box, and
 * the result shows a message and closes the window. The state between these calls lives in the
 * controls' custom data, not in variables.
 */
#include "client/features/item_processing/socket/MonsterCardWnd.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/features/item_mixing/MixControls.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_processing/socket/QdItemSocketSystemMgr.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/RuntimeGlobals.h"
#include "client/script/ScriptCall.h"
#include "client/ui/FitTextToWnd.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "engine/system/NiLogger.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemSocketRules.h"
#include "rules/items/QdInventory.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

namespace MonsterCardWnd {
namespace {

constexpr const wchar_t* kWindowId = L"SFRM_MONSTER_CARD";
// Rates are in hundredths of a percent, so 7000 shows as 70.
constexpr int32_t kDefaultRate = 7000;
constexpr int32_t kRatePerInsurance = 3000;
constexpr int32_t kCardBoxType = 33;

// FillList tests for kAdded alone; the other two both mean that no row was made.
enum EAddResult { kAdded = 1, kNotApplicable = 2, kWrongEquip = 3 };

// The card's needs of the equipment it fits.
struct SCardFit {
  int32_t iEquipBits = 0;
  int32_t iSocket = 0;
  int32_t iMinLevel = 0;
  int32_t iMaxLevel = 0;
};

// Starts from a zeroed value, so a null window reads as 0, which callers take as no card, no
// insurance or a count of none. T must be plain data, as its bytes are copied.
template <class T>
T DataOf(const XUI::CXUI_Wnd* pkWnd) {
  T value{};
  if (pkWnd != nullptr) pkWnd->CopyCustomDataTo(&value, sizeof value);
  return value;
}

XUI::CXUI_Wnd* Window() { return XUI::CXUI_Manager::Instance().FindOpen(kWindowId); }

std::wstring InsuranceText(int32_t iTextNo, const std::wstring& kName) {
  std::wstring kText = TTW(iTextNo);
  if (!kText.empty()) ReplaceAll(kText, L"#INSURANCE_ITEM#", Kt::vstring(kName));
  return kText;
}

// The stored number is what the other functions read back and the text is only its display, so
// both are set together here.
void SetCount(XUI::CXUI_Wnd* pkNum, int32_t iCount) {
  mixui::Store(pkNum, &iCount, sizeof iCount);
  std::wstring kText = L"#NUM#";
  ReplaceAll(kText, L"#NUM#", Kt::vstring(std::to_wstring(iCount)));
  mixui::SetText(pkNum, kText);
}

void InitCardInsurance(XUI::CXUI_Wnd& kWindow) {
  const int32_t iCard = DataOf<int32_t>(kWindow.GetControl(L"ICN_CARDITEM"));
  if (iCard == 0 || MixPlayer::ItemDef(iCard) == nullptr) return;
  // Ability 596 of the card holds the item number of its insurance; 0 means it has none, and the
  // player is warned.
  const int32_t iInsurance = MixPlayer::ItemAbil(iCard, 596);
  XUI::CXUI_Wnd* pkInsurance = kWindow.GetControl(L"SFRM_INSURANCE");
  if (iInsurance == 0 || pkInsurance == nullptr || MixPlayer::ItemDef(iInsurance) == nullptr) {
    AddWarnDataTT(401304, false);
    return;
  }
  const std::wstring kName = MixPlayer::ItemName(iInsurance);
  if (kName.empty()) return;
  pkInsurance->VSetText(InsuranceText(760000, kName));
  XUI::CXUI_Wnd* pkItem = pkInsurance->GetControl(L"INC_INSURANCE");
  mixui::Store(pkItem, &iInsurance, sizeof iInsurance);
  mixui::Show(pkItem, true);
  // Each opening starts from no insurance, which is also why plus is shown and minus hidden.
  SetCount(pkInsurance->GetControl(L"FRM_NUM_BG"), 0);
  mixui::Show(pkInsurance->GetControl(L"BTN_PLUS"), true);
  mixui::Show(pkInsurance->GetControl(L"BTN_MINUS"), false);
}

// Takes the count from the window, so it must run after SetCount to show the new rate.
void UpdateCardRateText(XUI::CXUI_Wnd& kWindow) {
  std::wstring kText = TTW(759997);
  if (!kText.empty()) ReplaceAll(kText, L"#NUM#", Kt::vstring(std::to_wstring(GetCardSuccessRate(&kWindow))));
  mixui::SetText(kWindow.GetControl(L"SFRM_AUBOX"), kText);
}

void UpdateCardTitle(XUI::CXUI_Wnd& kWindow) {
  const int32_t iCard = DataOf<int32_t>(kWindow.GetControl(L"ICN_CARDITEM"));
  XUI::CXUI_Wnd* pkView = kWindow.GetControl(L"SFRM_TITLE_VIEW");
  XUI::CXUI_Wnd* pkShadow =
      mixui::Child(mixui::Child(kWindow.GetControl(L"SFRM_TITLE"), L"SFRM_COLOR"), L"SFRM_TITLE_SDW");
  if (iCard == 0 || MixPlayer::ItemDef(iCard) == nullptr || pkView == nullptr || pkShadow == nullptr) return;
  // Ability 597 splits cards into two kinds; the request and the result use the same ability to
  // pick their texts.
  const bool bFirstKind = MixPlayer::ItemAbil(iCard, 597) != 0;
  pkView->VSetText(TTW(bFirstKind ? 790108 : 759999));
  pkShadow->VSetText(TTW(bFirstKind ? 790104 : 759998));
}

// Tests the socket first, then the kind of equipment, then the level, and touches the list only
// when all three fit.
int32_t AddCardListItem(XUI::CXUI_List* pkList, const QdBase_Item& kItem, const SItemPos& kPos, const SCardFit& kFit) {
  const CItemDef* pkDef = MixPlayer::ItemDef(kItem.ItemNo());
  if (pkList == nullptr || IsSocketEmptyOpen(kItem.EnchantInfo(), kFit.iSocket) == 0 || pkDef == nullptr) {
    return kNotApplicable;
  }
  // One shared bit is enough: equipment 8 fits a card with mask 12, but not one with mask 4.
  if ((pkDef->GetAbil(5002) & kFit.iEquipBits) == 0) return kWrongEquip;
  const int32_t iLevel = pkDef->GetAbil(2025);
  if (iLevel < kFit.iMinLevel || iLevel > kFit.iMaxLevel) return kNotApplicable;
  XUI::tagListItem* pkEntry = pkList->AddItem(std::wstring(), 0);
  // A fitting item the list refused still counts as found.
  if (pkEntry == nullptr || pkEntry->pWnd == nullptr) return kAdded;
  pkEntry->pWnd->SetCustomData(&kPos, sizeof kPos);
  const int32_t iItemNo = kItem.ItemNo();
  mixui::Store(pkEntry->pWnd->GetControl(L"IMG_ICON"), &iItemNo, sizeof iItemNo);
  if (XUI::CXUI_Wnd* pkName = pkEntry->pWnd->GetControl(L"SFRM_ITEM_NAME")) {
    SetFitTextToWnd(pkName, MixPlayer::ItemName(iItemNo), L"...", pkName->Width() - 30);
  }
  return kAdded;
}

// False means the whole walk found nothing that fits, and the caller then closes the window. A
// failed count or empty bags give true, so the window stays open.
bool FillList(XUI::CXUI_List* pkList, const QdInventory& kInven, const SCardFit& kFit) {
  std::map<int32_t, int32_t> kCounts;
  if (kInven.GetItemCountMap(1, kCounts, false) != 0 || kInven.GetItemCountMap(4, kCounts, false) != 0 ||
      kCounts.empty()) {
    return true;
  }
  // Cleared only after both bags were counted, so a failed count leaves the old rows in place.
  pkList->ClearList();
  bool bAdded = false;
  for (const auto& kEntry : kCounts) {
    SItemPos kPos;
    for (Kt::HRESULT hr = kInven.GetFirstItem(kEntry.first, kPos, true, false); hr == 0;
         hr = kInven.GetNextItem(kEntry.first, kPos)) {
      QdBase_Item kItem(QdBase_Item::Cleared{});
      if (kInven.GetItem(kPos, kItem) != 0) continue;
      // The call comes before the or, so later items are still added once one has been.
      bAdded = AddCardListItem(pkList, kItem, kPos, kFit) == kAdded || bAdded;
    }
  }
  return bAdded;
}

struct SInsuranceControls {
  XUI::CXUI_Wnd* pkWindow = nullptr;
  XUI::CXUI_Wnd* pkInsurance = nullptr;
  XUI::CXUI_Wnd* pkNum = nullptr;
  XUI::CXUI_Wnd* pkItem = nullptr;
  XUI::CXUI_Wnd* pkPlus = nullptr;
  XUI::CXUI_Wnd* pkMinus = nullptr;
};

// True promises the four inner controls. RefreshInsuranceButtons uses the controls without checks,
// so callers must stop on false.
bool FindInsuranceControls(SInsuranceControls& kOut) {
  kOut.pkWindow = Window();
  kOut.pkInsurance = mixui::Child(kOut.pkWindow, L"SFRM_INSURANCE");
  kOut.pkNum = mixui::Child(kOut.pkInsurance, L"FRM_NUM_BG");
  kOut.pkItem = mixui::Child(kOut.pkInsurance, L"INC_INSURANCE");
  kOut.pkPlus = mixui::Child(kOut.pkInsurance, L"BTN_PLUS");
  kOut.pkMinus = mixui::Child(kOut.pkInsurance, L"BTN_MINUS");
  return kOut.pkNum != nullptr && kOut.pkItem != nullptr && kOut.pkPlus != nullptr && kOut.pkMinus != nullptr;
}

// Works from the stored count, so callers set that first. The insurance icon shows only at count
// 0, minus only above 0, and plus only while the rate is below 100.
void RefreshInsuranceButtons(const SInsuranceControls& kControls) {
  UpdateCardRateText(*kControls.pkWindow);
  const int32_t iCount = DataOf<int32_t>(kControls.pkNum);
  kControls.pkItem->VVisible(iCount == 0);
  kControls.pkPlus->VVisible(GetCardSuccessRate(kControls.pkWindow) < 100);
  kControls.pkMinus->VVisible(iCount > 0);
}

}  // namespace

void Register(lua_State* L) {
  lua_tinker::def(L, "MonsterCardListUpdate", &MonsterCardListUpdate);
  lua_tinker::def(L, "AddSocketInsurance", &AddSocketInsurance);
  lua_tinker::def(L, "DelSocketInsurance", &DelSocketInsurance);
  lua_tinker::def(L, "ItemSocketSystemProcessRequest", &ItemSocketSystemProcessRequest);
}

int32_t MonsterCardListUpdate(int32_t iCardItemNo, int32_t iCardPos, int32_t) {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Call(kWindowId, false, L"");
  XUI::CXUI_Wnd* pkListWnd = mixui::Child(pkWindow, L"LST_MONSTERCARD_LIST");
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (pkListWnd == nullptr || MixPlayer::Unit() == nullptr || pkInven == nullptr) return 0;
  // The low byte is the first part of the position and the next byte the second: 0x0A01 becomes 1,
  // 10. The request later reads this position from the window.
  const SItemPos kCardPos(static_cast<uint8_t>(iCardPos & 0xFF), static_cast<uint8_t>((iCardPos >> 8) & 0xFF));
  pkWindow->SetCustomData(&kCardPos, sizeof kCardPos);
  mixui::Store(pkWindow->GetControl(L"ICN_CARDITEM"), &iCardItemNo, sizeof iCardItemNo);
  if (MixPlayer::ItemDef(iCardItemNo) == nullptr) return 0;
  const SCardFit kFit{MixPlayer::ItemAbil(iCardItemNo, 5002), MixPlayer::ItemAbil(iCardItemNo, 599),
                      MixPlayer::ItemAbil(iCardItemNo, 2025), MixPlayer::ItemAbil(iCardItemNo, 563)};
  // Comes before the rate text, because it sets the count back to 0; otherwise the rate could
  // still include the insurance of an earlier card.
  InitCardInsurance(*pkWindow);
  UpdateCardRateText(*pkWindow);
  UpdateCardTitle(*pkWindow);
  if (FillList(dynamic_cast<XUI::CXUI_List*>(pkListWnd), *pkInven, kFit)) return 0;
  UIWindowGlobals::CloseUI("SFRM_MONSTER_CARD");
  CallScript("CommonMsgBoxByTextTable", 790423, 1);
  return 0;
}

// Gives a whole percentage from 0 to 100 for usual abilities, and 0 when the card or the count
// control is missing. At the default rate, counts 0 and 1 both give 70 and count 2 gives 100.
int32_t GetCardSuccessRate(XUI::CXUI_Wnd* pkWindow) {
  const int32_t iCard = DataOf<int32_t>(mixui::Child(pkWindow, L"ICN_CARDITEM"));
  XUI::CXUI_Wnd* pkNum = mixui::Child(mixui::Child(pkWindow, L"SFRM_INSURANCE"), L"FRM_NUM_BG");
  if (iCard == 0 || pkNum == nullptr || MixPlayer::ItemDef(iCard) == nullptr) return 0;
  int64_t i64Rate = MixPlayer::ItemAbil(iCard, 598);
  if (i64Rate == 0) i64Rate = kDefaultRate;
  const int32_t iCount = DataOf<int32_t>(pkNum);
  // Widened to 64 bits before multiplying, so a large count cannot overflow ahead of the cap at
  // 100.
  if (iCount >= 1) i64Rate += int64_t{iCount - 1} * kRatePerInsurance;
  return static_cast<int32_t>(std::min<int64_t>(i64Rate / 100, 100));
}

void AddSocketInsurance() {
  SInsuranceControls kControls;
  if (!FindInsuranceControls(kControls)) return;
  const int32_t iInsurance = DataOf<int32_t>(kControls.pkItem);
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (iInsurance == 0 || MixPlayer::Unit() == nullptr || pkInven == nullptr) return;
  const int32_t iHave = pkInven->GetTotalCount(iInsurance, false);
  // At 100 the count stays as it is, but the buttons are still refreshed.
  if (GetCardSuccessRate(kControls.pkWindow) < 100) {
    const int32_t iCount = DataOf<int32_t>(kControls.pkNum);
    // The player must own one more than is already placed: with one owned and one placed, 1 is
    // less than 2 and the warning appears.
    if (iHave < iCount + 1) {
      AddWarnDataTT(1299, false);
      return;
    }
    SetCount(kControls.pkNum, iCount + 1);
    if (MixPlayer::ItemDef(iInsurance) == nullptr) {
      AddWarnDataTT(401304, false);
      return;
    }
    const std::wstring kName = MixPlayer::ItemName(iInsurance);
    if (!kName.empty()) kControls.pkInsurance->VSetText(InsuranceText(760001, kName));
  }
  RefreshInsuranceButtons(kControls);
}

void DelSocketInsurance() {
  SInsuranceControls kControls;
  if (!FindInsuranceControls(kControls)) return;
  const int32_t iCount = DataOf<int32_t>(kControls.pkNum);
  if (iCount == 1 || iCount == 2) SetCount(kControls.pkNum, iCount - 1);
  RefreshInsuranceButtons(kControls);
  // The text goes back to the one for no insurance only once the count is 0; with one still placed
  // it stays.
  if (DataOf<int32_t>(kControls.pkNum) != 0) return;
  const int32_t iInsurance = DataOf<int32_t>(kControls.pkItem);
  if (MixPlayer::ItemDef(iInsurance) == nullptr) {
    AddWarnDataTT(401304, false);
    return;
  }
  kControls.pkInsurance->VSetText(InsuranceText(760000, MixPlayer::ItemName(iInsurance)));
}

// Reads the target from the chosen row and the rest from the window, then checks the inventory
// again, since it may have changed after the window was filled.
void ItemSocketSystemProcessRequest(lwUIWnd kEntry) {
  XUI::CXUI_Wnd* pkEntry = kEntry.GetWnd();
  XUI::CXUI_Wnd* pkWindow = Window();
  XUI::CXUI_Wnd* pkInsurance = mixui::Child(pkWindow, L"SFRM_INSURANCE");
  XUI::CXUI_Wnd* pkNum = mixui::Child(pkInsurance, L"FRM_NUM_BG");
  XUI::CXUI_Wnd* pkItem = mixui::Child(pkInsurance, L"INC_INSURANCE");
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (pkEntry == nullptr || MixPlayer::Unit() == nullptr || pkInven == nullptr || pkNum == nullptr ||
      pkItem == nullptr) {
    return;
  }
  const SItemPos kTarget = DataOf<SItemPos>(pkEntry);
  const int32_t iCount = DataOf<int32_t>(pkNum);
  const int32_t iInsurance = DataOf<int32_t>(pkItem);
  const int32_t iHave = pkInven->GetTotalCountInBags(iInsurance);
  const SItemPos kCardPos = DataOf<SItemPos>(pkWindow);
  QdBase_Item kCard(QdBase_Item::Cleared{});
  // The window keeps only a position, so the item there is read now; an unreadable slot ends with
  // a message and no request.
  if (pkInven->GetItem(kCardPos, kCard) != 0) {
    CallScript("CommonMsgBoxByTextTable", 790416, 1);
    return;
  }
  if (iHave < iCount) {
    AddWarnDataTT(1299, false);
    return;
  }
  // The field order is fixed by the pushes: card position, target position, insurance number,
  // count. The number is included even when the count is 0.
  Kt::Stream kPacket(uint16_t{17108});
  kPacket.Push(kCardPos);
  kPacket.Push(kTarget);
  kPacket.Push(static_cast<uint32_t>(iInsurance));
  kPacket.Push(static_cast<uint32_t>(iCount));
  if (MixPlayer::ItemDef(kCard.ItemNo()) == nullptr) return;
  const bool bFirstKind = MixPlayer::ItemAbil(kCard.ItemNo(), 597) != 0;
  // The question depends on both the card's kind and whether insurance is placed, which gives four
  // texts.
  const int32_t iText = bFirstKind ? (iCount > 0 ? 760003 : 790417) : (iCount > 0 ? 760002 : 790398);
  // The request is passed to the box with its question; this function does not send it.
  CallOkCancelBox(TTW(iText), 96, 97, &kPacket, false, kCardBoxType, nullptr, true);
}

void RecvMonsterCardResult(Kt::Stream& kPacket) {
  int32_t iCode = 0;
  uint8_t bySuccess = 0;
  int32_t iCard = 0;
  // All three fields must be read; a short packet is logged and leaves the window open.
  if (!kPacket.Pop(iCode) || !kPacket.Pop(bySuccess) || !kPacket.Pop(iCard)) {
    NiLogger(8, "[MonsterCardWnd::RecvMonsterCardResult] a short card result");
    return;
  }
  QdItemSocketSystemMgr& kMgr = Kt::TSingleton<QdItemSocketSystemMgr>::Instance();
  // A card number of 0 or one without a definition counts as the first kind, so a text can still
  // be chosen.
  const bool bFirstKind = !(iCard != 0 && MixPlayer::ItemDef(iCard) != nullptr && MixPlayer::ItemAbil(iCard, 597) == 0);
  int32_t iText = 0;
  // A code other than 0 decides the text by itself, and the success byte counts only when the code
  // is 0.
  if (iCode != 0) {
    iText = kMgr.GetResultText(iCode);
  } else if (bySuccess != 0) {
    iText = bFirstKind ? 790419 : 790396;
  } else {
    iText = bFirstKind ? 790427 : 790397;
  }
  kMgr.SetStartTime(RuntimeGlobals::GetAccumTime());
  const bool bSuccess = iCode == 0 && bySuccess != 0;
  MixPlayer::PlaySound(bSuccess ? "EnchantSuccess" : "EnchantFail");
  AddWarnDataByTextNo(iText, bSuccess ? 0 : 1, false);
  UIWindowGlobals::CloseUI("SFRM_MONSTER_CARD");
}

}  // namespace MonsterCardWnd
