/*
 * Runs the enchant shift window: it holds the source, the target and the rate-up items of the
 * result slots, previews the outcome and carries out the exchange with the server. SetStep drives
 * the flow: dropping a source leads to step 2, dropping a target to READY_STEP, and a start to
 * RUN_STEP, where Tick walks through phases until the result is shown. The controls are part of
 * the state, since ticks and closed marks are read back from them. UpdatePercents sets those
 * marks, so it has to run before the rate-up slots are drawn, and these before the arrows.
 */
#include "client/features/enhance/enchantshift/QdEnchantShiftMgr.h"

#include <algorithm>
#include <cwchar>
#include <iterator>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "base/util/HResult.h"
#include "base/util/Random.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/ServiceRegionOf.h"
#include "client/features/community/ShowYesNoMsgBox.h"
#include "client/features/enhance/common/EnhancePlayer.h"
#include "client/features/enhance/enchantshift/EnchantShiftRow.h"
#include "client/features/tooltips/AbilityTexts.h"
#include "client/features/tooltips/ItemNameTexts.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/ui/FitTextToWnd.h"
#include "client/uiscript/UIInventoryViews.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemCost.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

const wchar_t* const kShiftWindow = L"SFRM_ENCHANT_SHIFT";
const wchar_t* const kInventoryWindow = L"Inv";
constexpr uint16_t PT_C_M_REQ_ENCHANT_SHIFT = 17746;
constexpr uint16_t kItemLevelAbil = 2025;
constexpr uint16_t kEquipLimitAbil = 5002;
constexpr uint16_t kShiftFlagsAbil = 5009;
constexpr uint16_t kWeaponKindAbil = 5011;
constexpr int32_t kNoShiftFlag = 0x80;
constexpr int32_t kWeaponSlot = 0x40;
constexpr int32_t kMinSourcePlus = 5;
// The target may lie up to 10 item levels above the source. The refusal names 11, the first gap
// that is too wide.
constexpr int32_t kMaxLevelGap = 10;
constexpr int32_t kOtherCodeText = 790413;
constexpr int32_t kShiftedOutcome = static_cast<int32_t>(0x80004C99u);
constexpr int32_t kFailedOutcome = static_cast<int32_t>(0x80004C9Au);
constexpr int32_t kKindOnlyOutcome = static_cast<int32_t>(0x80004C9Bu);
constexpr int32_t kFailureKind = 5;
constexpr int32_t kRateUpUseKind = 49;
constexpr int32_t kWorkingText = 1278;
constexpr int32_t kRateUpRefusedText = 1299;
constexpr int32_t kPlaceholderRateUp = 98000040;
constexpr int32_t kRegionOfSpecialItems = 7;
constexpr uint8_t kBagKinds[] = {1, 2, 3, 4};
// This and the next two times are measured from the start of the run, not from the server's
// answer. An early answer therefore waits until 4.15 seconds have passed, while a late one is
// shown almost at once.
constexpr float kBarSeconds = 0.6f;
constexpr float kSlowDownSeconds = 4.1f;
constexpr float kRunSeconds = 4.15f;
constexpr float kRouletteStep = 0.05f;
constexpr uint8_t kResultChatMode = 11;
constexpr int32_t kInventoryGap = 15;
constexpr int32_t kWrongStepText = 5822;
constexpr int32_t kSpecialRegionRefusedText = 59002;
constexpr int32_t kEmptySlotText = 1293;
constexpr int32_t kMaterialsText = 1294;
constexpr int32_t kMoneyText = 1266;
constexpr int32_t kUnprotectedFailureText = 1307;
constexpr int32_t kEnchantedTargetText = 1361;
constexpr int32_t kUnprotectedFailureBox = 77;
constexpr int32_t kEnchantedTargetBox = 75;
constexpr int32_t kSpecialUseKindAbil = 5019;
constexpr int32_t kSpecialUseKind = 82;
const wchar_t* const kStepSound = L"inchant-change-steppass";
const wchar_t* const kWarningSound = L"inchant-change-warning";
// The plus levels the grades of the closed marks' line allow.
constexpr int32_t kGradeLimits[] = {7, 10, 15, 20, 20};
const wchar_t* const kGradeNames[] = {L"#NORMAL#", L"#RARE#", L"#UNIQUE#", L"#ARTIFACT#", L"#LEGEND#"};

struct SCodeText {
  uint32_t code;
  int32_t text;
};
// The codes of the range and their texts; the server raises the others.
constexpr SCodeText kCodeTexts[] = {
    {0x80004C85u, 1261}, {0x80004C86u, 1262}, {0x80004C87u, 1263}, {0x80004C88u, 1264}, {0x80004C89u, 1265},
    {0x80004C8Bu, 1294}, {0x80004C8Cu, 1267}, {0x80004C8Du, 1299}, {0x80004C8Eu, 1241}, {0x80004C8Fu, 1269},
    {0x80004C90u, 1277}, {0x80004C91u, 1248}, {0x80004C92u, 1276}, {0x80004C93u, 1295}, {0x80004C94u, 1298},
    {0x80004C95u, 1362},
};

// The list leaves gaps: 0x80004C8A, for one, has no entry and gets the general text 790413. The
// code arrives signed, so it is cast before the comparison with the unsigned entries.
int32_t CodeText(int32_t iCode) {
  for (const SCodeText& kEntry : kCodeTexts) {
    if (kEntry.code == static_cast<uint32_t>(iCode)) return kEntry.text;
  }
  return kOtherCodeText;
}

using EnhancePlayer::ItemAt;
using EnhancePlayer::ItemDef;

bool IsNull(const SItemPos& kPosition) { return kPosition.x == 0 && kPosition.y == 0; }

bool SamePosition(const SItemPos& a, const SItemPos& b) { return a.x == b.x && a.y == b.y; }

// Bound, under a seal mark, without an equip slot or barred.
bool IsBarred(const QdBase_Item& kItem, const CItemDef& kDef) {
  const SEnchantInfo& kInfo = kItem.EnchantInfo();
  return kInfo.IsBinding() || kInfo.IsSpecialState() || kInfo.IsSealed() || kDef.GetAbil(kEquipLimitAbil) == 0 ||
         (kDef.GetAbil(kShiftFlagsAbil) & kNoShiftFlag) != 0;
}

// The grade of an option kind for an item of the level and equip position;
// 0 when the option tables hold no value for it.
uint32_t GetOptionGrade(int32_t iEquipPos, int32_t iKind, int32_t iItemLevel) {
  // The level found for the equip position and item level is used as the grade, cut to its low
  // four bits, so it stays within 0 to 15: level 3 gives 3, a level of 17 would give 1. A level
  // whose value is 0 counts as no option.
  const QdItemOptionMgr& kOptions = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr();
  const int32_t iLevel = kOptions.PickOptionLevel(iEquipPos, iKind, iItemLevel);
  return kOptions.GetOptionValue(iKind, iEquipPos, iLevel, 0) != 0 ? static_cast<uint32_t>(iLevel) & 0xFu : 0u;
}

XUI::CXUI_Wnd* ShiftWindow() { return XUI::CXUI_Manager::Instance().FindOpen(kShiftWindow); }

// Without the window or the box this is false, so a simulation made then moves neither the soul
// nor the base options.
bool IsTicked(const wchar_t* pcId) {
  XUI::CXUI_Wnd* pkWindow = ShiftWindow();
  auto* pkBox = pkWindow != nullptr ? dynamic_cast<XUI::CXUI_CheckButton*>(pkWindow->GetControl(pcId)) : nullptr;
  return pkBox != nullptr && pkBox->GetCheckState();
}

XUI::CXUI_Wnd* ResultSlot(XUI::CXUI_Wnd& kWindow, int32_t iSlot) {
  return kWindow.GetControl(L"FRM_RESULT_SLOT" + std::to_wstring(iSlot));
}

// A result slot is open with its closed mark hidden, closed with the mark
// shown or without one; a slot that does not exist is neither.
bool IsOpenSlot(XUI::CXUI_Wnd& kWindow, int32_t iSlot) {
  XUI::CXUI_Wnd* pkSlot = ResultSlot(kWindow, iSlot);
  XUI::CXUI_Wnd* pkMark = pkSlot != nullptr ? pkSlot->GetControl(L"IMG_CLOSE") : nullptr;
  return pkMark != nullptr && !pkMark->VIsVisible();
}

bool IsClosedSlot(XUI::CXUI_Wnd& kWindow, int32_t iSlot) {
  return ResultSlot(kWindow, iSlot) != nullptr && !IsOpenSlot(kWindow, iSlot);
}

void ShowSelection(XUI::CXUI_Wnd& kSlot, bool bShown) {
  for (const wchar_t* pcId : {L"IMG_SELECT", L"IMG_SELECT_ANI"}) {
    if (XUI::CXUI_Wnd* pkMark = kSlot.GetControl(pcId)) pkMark->VVisible(bShown);
  }
}

// The result slot's item shows without the time-limit mark, the others with
// it.
void MarkResultItem(XUI::CXUI_Wnd& kSlot, bool bResult) {
  XUI::CXUI_Wnd* pkIcon = kSlot.GetControl(L"ICN_RST");
  if (pkIcon == nullptr) return;
  lwUIWnd kIcon(pkIcon);
  QdBase_Item kItem;
  if (!kIcon.GetCustomDataAsSItem(kItem)) return;
  kItem.EnchantInfo().SetTimeLimit(!bResult);
  kIcon.SetCustomDataAsSItem(kItem);
}

// SendRequest relies on this: a registration whose icon is hidden goes out as an empty position.
bool IsRateUpShown(int32_t iSlot) {
  XUI::CXUI_Wnd* pkWindow = ShiftWindow();
  XUI::CXUI_Wnd* pkSlot = pkWindow != nullptr ? ResultSlot(*pkWindow, iSlot) : nullptr;
  XUI::CXUI_Wnd* pkIcon = pkSlot != nullptr ? pkSlot->GetControl(L"ICN_RATEUP") : nullptr;
  return pkIcon != nullptr && pkIcon->VIsVisible();
}

void SetText(XUI::CXUI_Wnd& kParent, const wchar_t* pcId, const std::wstring& kText) {
  if (XUI::CXUI_Wnd* pkControl = kParent.GetControl(pcId)) pkControl->VSetText(kText);
}

void Show(XUI::CXUI_Wnd& kParent, const wchar_t* pcId, bool bShown) {
  if (XUI::CXUI_Wnd* pkControl = kParent.GetControl(pcId)) pkControl->VVisible(bShown);
}

void ClearData(XUI::CXUI_Wnd& kParent, const wchar_t* pcId) {
  if (XUI::CXUI_Wnd* pkControl = kParent.GetControl(pcId)) pkControl->ClearCustomData();
}

void EnableShiftButton(XUI::CXUI_Wnd& kWindow, bool bEnabled) {
  if (auto* pkButton = dynamic_cast<XUI::CXUI_Button*>(kWindow.GetControl(L"BTN_SHIFT"))) pkButton->VDisable(!bEnabled);
}

void SetTicked(XUI::CXUI_Wnd& kWindow, const wchar_t* pcId, bool bTicked) {
  if (auto* pkBox = dynamic_cast<XUI::CXUI_CheckButton*>(kWindow.GetControl(pcId))) pkBox->SetCheckState(bTicked);
}

// "#HAVE# / #NEED#" in the colour of having enough or not; empty when
// nothing is needed.
std::wstring CountText(int32_t iHave, int32_t iNeed) {
  // The count shown stops at the need: 12 held of 5 needed reads 5 / 5 with text 1274 as colour, 3
  // held of 5 reads 3 / 5 with text 1275.
  if (iNeed == 0) return std::wstring();
  Kt::vstring kText(TTW(1273));
  kText.Replace(L"#COLOR#", TTW(iHave < iNeed ? 1275 : 1274));
  kText.Replace(L"#HAVE#", std::min(iHave, iNeed));
  kText.Replace(L"#NEED#", iNeed);
  return static_cast<const std::wstring&>(kText);
}

// The second slot's name is cut to its place.
void ShowMaterial(XUI::CXUI_Wnd* pkSlot, int32_t iItemNo, int32_t iHave, int32_t iNeed, bool bFitName = false) {
  if (pkSlot == nullptr) return;
  if (XUI::CXUI_Wnd* pkIcon = pkSlot->GetControl(L"ICN_MT")) {
    if (iItemNo != 0) {
      pkIcon->SetCustomData(&iItemNo, sizeof iItemNo);
    } else {
      pkIcon->ClearCustomData();
    }
    pkIcon->SetGrayScale(iNeed == 0);
  }
  const std::wstring kName = iItemNo != 0 ? EnhancePlayer::ItemName(iItemNo) : std::wstring();
  SetText(*pkSlot, L"FRM_NAME", kName);
  if (bFitName && !kName.empty()) SetFitTextToWnd(pkSlot->GetControl(L"FRM_NAME"), kName, L"...", 0);
  SetText(*pkSlot, L"FRM_COUNT", CountText(iHave, iNeed));
}

std::wstring PercentText(float fPercent) {
  wchar_t acText[32];
  std::swprintf(acText, std::size(acText), L"%.1f%%", static_cast<double>(fPercent));
  return acText;
}

// The text of a closed result slot: the plus levels each grade allows and
// the simulated item's grade with its own limit.
std::wstring ClosedSlotText(int32_t iGrade, int32_t iMax) {
  Kt::vstring kText(TTW(1297));
  for (size_t i = 0; i < std::size(kGradeNames); ++i) kText.Replace(kGradeNames[i], kGradeLimits[i]);
  std::wstring kColour;
  AppendGradeColor(iGrade, false, kColour);
  kText.Replace(L"#GRADE_COLOR#", kColour);
  kText.Replace(L"#GRADE#", TTW(50300 + iGrade));
  kText.Replace(L"#MAX#", iMax);
  return static_cast<const std::wstring&>(kText);
}

// The cell of the target place's silhouette for the source item.
int32_t GetShiftBackgroundIndex(int32_t iItemNo) {
  // The weapon bit decides first, and then the weapon kind picks the cell. For the rest the whole
  // slot mask is compared, so an item that fits two of these slots at once, such as 0x100 with
  // 0x200, matches no case and gets cell 3.
  const CItemDef* pkDef = ItemDef(iItemNo);
  if (pkDef == nullptr) return 0;
  const int32_t iSlots = pkDef->GetAbil(kEquipLimitAbil);
  if ((iSlots & kWeaponSlot) != 0) {
    switch (pkDef->GetAbil(kWeaponKindAbil)) {
      case 4: case 8: return 2;
      case 16: case 32: return 3;
      case 64: case 128: return 4;
      default: return 1;
    }
  }
  const bool bSpecial = pkDef->GetAbil(kSpecialUseKindAbil) == kSpecialUseKind;
  switch (iSlots) {
    case 0x4: return 7;
    case 0x8: return 2;
    case 0x80: case 0x2000000: case 0x8000000: return 8;
    case 0x100: return 10;
    case 0x200: return 9;
    case 0x400: return 12;
    case 0x800: return 11;
    case 0x100000: return bSpecial ? 3 : 1;
    case 0x400000: return 5;
    case 0x800000: return bSpecial ? 3 : 6;
    case 0x1000000: return bSpecial ? 3 : 4;
    default: return 3;
  }
}

// The name of the weapon kind of a weapon, of the equip slot of any other
// item; false when there is none.
bool GetShiftKindName(int32_t iItemNo, std::wstring& kOut) {
  const CItemDef* pkDef = ItemDef(iItemNo);
  if (pkDef == nullptr) return true;
  kOut.clear();
  // A weapon kind has to be a single bit from 1 to 128 to get a name: 16 is bit 4 and gives text
  // 2005. A mix such as 48 matches none and leaves the name empty.
  if ((pkDef->GetAbil(kEquipLimitAbil) & kWeaponSlot) != 0) {
    const int32_t iKind = pkDef->GetAbil(kWeaponKindAbil);
    for (int32_t iBit = 0; iBit < 8; ++iBit) {
      if (iKind == (1 << iBit)) kOut = TTW(2001 + iBit);
    }
  } else {
    AppendEquipPosName(pkDef->GetAbil(kEquipLimitAbil), false, kOut);
  }
  return !kOut.empty();
}

// A kind the server names outside 0..5 is no result.
int32_t CheckedKind(int32_t iKind) {
  return iKind >= 0 && iKind < QdEnchantShiftMgr::SLOT_COUNT ? iKind : QdEnchantShiftMgr::NO_RESULT;
}

}  // namespace

QdEnchantShiftMgr& QdEnchantShiftMgr::Instance() { return Kt::TSingleton<QdEnchantShiftMgr>::Instance(); }

// Slots count upwards with the quality of the result and kinds count downwards: slot 5 is kind 0,
// and slot 0, the failure, is kind 5. The same mirroring turns a kind back into its slot.
int32_t QdEnchantShiftMgr::ResultSlotToKind(int32_t iSlot) {
  return iSlot >= 0 && iSlot < SLOT_COUNT ? SLOT_COUNT - 1 - iSlot : NO_RESULT;
}

// Differs from the mirroring of ResultSlotToKind for kind 0, which is slot 5 there but shares slot
// 4 with kind 1 here. Kind 5 and kinds out of range give slot 0, so callers can use the result as
// an index without a check.
int32_t QdEnchantShiftMgr::ResultKindToRateUpSlot(int32_t iKind) {
  switch (iKind) {
    case 0: case 1: return 4;
    case 2: return 3;
    case 3: return 2;
    case 4: return 1;
    default: return 0;
  }
}

// The return value tells whether the code is 0, shown or not, so callers can use it as the check
// itself. Two of the texts carry a number and take another path, as their placeholder has to be
// filled before they are shown.
bool QdEnchantShiftMgr::ReportCode(int32_t iCode, bool bShow) {
  if (iCode == 0) return true;
  if (!bShow) return false;
  const int32_t iText = CodeText(iCode);
  if (iCode == LEVEL_GAP || iCode == PLUS_TOO_LOW) {
    Kt::vstring kText(TTW(iText));
    if (iCode == LEVEL_GAP) kText.Replace(L"#LIMIT#", kMaxLevelGap + 1);
    if (iCode == PLUS_TOO_LOW) kText.Replace(L"#MIN#", kMinSourcePlus);
    AddWarnData(static_cast<const std::wstring&>(kText), 1, false);
  } else {
    AddWarnDataTT(iText, false);
  }
  return false;
}

// The position is checked against the bag again, since an item may have moved or gone after it was
// dropped here. What lies there now counts, not the number kept in m_kSource.
int32_t QdEnchantShiftMgr::CheckSourcePos(const SItemPos& kPosition) const {
  if (IsNull(kPosition)) return NO_SOURCE;
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (pkInventory == nullptr) return Kt::E_FAIL;
  QdBase_Item kItem;
  if (!ItemAt(*pkInventory, kPosition, kItem)) return NO_SOURCE;
  return CheckSourceItem(kItem);
}

int32_t QdEnchantShiftMgr::CheckSourceItem(const QdBase_Item& kItem) const {
  const CItemDef* pkDef = ItemDef(kItem.ItemNo());
  if (pkDef == nullptr) return MISSING_DEF;
  if (IsBarred(kItem, *pkDef)) return NOT_SHIFTABLE;
  if (static_cast<int32_t>(kItem.EnchantInfo().GetPlusLevel()) < kMinSourcePlus) return PLUS_TOO_LOW;
  return 0;
}

int32_t QdEnchantShiftMgr::CheckTargetPos(const SItemPos& kPosition) const {
  if (SamePosition(kPosition, m_kSource.position)) return SAME_ITEM;
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (pkInventory == nullptr) return Kt::E_FAIL;
  QdBase_Item kItem;
  pkInventory->GetItem(kPosition, kItem);
  return CheckTargetItem(kItem, kPosition);
}

// Compares the target with the source, so a source must be set. The source is read from the bag
// anew rather than judged by m_kSource, whose number says nothing of the item's current state.
int32_t QdEnchantShiftMgr::CheckTargetItem(const QdBase_Item& kItem, const SItemPos& kPosition) const {
  if (m_kSource.itemNo == 0) return NO_SOURCE;
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (pkInventory == nullptr) return Kt::E_FAIL;
  QdBase_Item kSource;
  pkInventory->GetItem(m_kSource.position, kSource);
  const CItemDef* pkSource = ItemDef(kSource.ItemNo());
  const CItemDef* pkTarget = ItemDef(kItem.ItemNo());
  if (pkSource == nullptr || pkTarget == nullptr) return MISSING_DEF;
  if (IsBarred(kItem, *pkTarget)) return NOT_SHIFTABLE;
  const int32_t iSourceSlots = pkSource->GetAbil(kEquipLimitAbil);
  // Both masks may hold several bits; one shared slot is enough, and weapons need a shared weapon
  // kind besides.
  if ((iSourceSlots & pkTarget->GetAbil(kEquipLimitAbil)) == 0) return NO_COMMON_SLOT;
  if ((iSourceSlots & kWeaponSlot) != 0 &&
      (pkSource->GetAbil(kWeaponKindAbil) & pkTarget->GetAbil(kWeaponKindAbil)) == 0) {
    return NO_COMMON_WEAPON;
  }
  if (pkTarget->GetAbil(kItemLevelAbil) - pkSource->GetAbil(kItemLevelAbil) > kMaxLevelGap) return LEVEL_GAP;
  // A target passes if one of slots 1 to 4 can be reached. Slot 0 is the failure and proves
  // nothing, and slot 5 needs one plus level more than slot 4, so it would add no case.
  for (int32_t iKind = 0; iKind < SLOT_COUNT; ++iKind) {
    const int32_t iSlot = ResultKindToRateUpSlot(iKind);
    if (iSlot != 0 && IsSlotReachable(iSlot, kPosition)) return 0;
  }
  return NO_FITTING_RESULT;
}

// Asks whether the grade of the shifted item allows the plus level that the slot stands for. It
// simulates the shift with the current ticks, since a moved rarity or option may change the grade
// and with it the limit. A null target reaches no slot.
bool QdEnchantShiftMgr::IsSlotReachable(int32_t iSlot, const SItemPos& kTarget) const {
  if (m_kSource.itemNo == 0 || IsNull(kTarget)) return false;
  QdBase_Item kShifted;
  if (!SimulateEnchantShift(m_kSource.position, kTarget, kShifted, IsTicked(L"CBTN_SOUL_INFO"),
                            IsTicked(L"CBTN_BASE_OPT"))) {
    return false;
  }
  const int32_t iGrade = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr().GradeOf(kShifted);
  int32_t iMax = 0;
  if (!GetMaxPlusLevel(iGrade, false, iMax, kShifted)) return false;
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  QdBase_Item kSource;
  if (pkInventory == nullptr || !ItemAt(*pkInventory, m_kSource.position, kSource)) return false;
  // Slot 3 keeps the source's plus level, lower slots take off and higher ones add. A +10 source
  // with limit 11 gives 12 for slot 5, which is out of reach, and 11 for slot 4, which is not.
  return static_cast<int32_t>(kSource.EnchantInfo().GetPlusLevel()) + iSlot - 3 <= iMax;
}

// Turns the weights into percents and hands the share of an unreachable slot down to the next
// reachable one, which is why it runs from slot 5 to 0. With weights 10, 20, 30, 20, 10, 10 for
// kinds 0 to 5 and slot 5 out of reach, its 10 percent goes to slot 4, which gets 30 instead of
// 20. Weights that add up to 0 give zeros throughout.
void QdEnchantShiftMgr::EstimatePercents(const int32_t (&aiWeights)[SLOT_COUNT],
                                         float (&afPercents)[SLOT_COUNT]) const {
  int32_t iTotal = 0;
  for (int32_t iWeight : aiWeights) iTotal += iWeight;
  float fCarry = 0.0f;
  for (int32_t iSlot = SLOT_COUNT - 1; iSlot >= 0; --iSlot) {
    float fPercent =
        iTotal != 0 ? static_cast<float>(aiWeights[ResultSlotToKind(iSlot)]) / static_cast<float>(iTotal) * 100.0f
                    : 0.0f;
    if (IsSlotReachable(iSlot, m_kTarget.position)) {
      // If the whole 100 percent lands on slot 0, the shift could end in failure alone. Slot 0
      // then gets 0 as well, and UpdatePercents closes it like the others.
      if (fCarry + fPercent >= 100.0f && iSlot == 0) {
        fPercent = 0.0f;
      } else {
        fPercent += fCarry;
        fCarry = 0.0f;
      }
    } else {
      fCarry += fPercent;
      fPercent = 0.0f;
    }
    afPercents[iSlot] = fPercent;
  }
}

bool QdEnchantShiftMgr::FindShiftRow(tagTblDefEnchantShift& kRow) const {
  kRow = tagTblDefEnchantShift();
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  const CItemDef* pkTarget = ItemDef(static_cast<int32_t>(m_kTarget.itemNo));
  QdBase_Item kSource;
  return m_kSource.itemNo != 0 && pkInventory != nullptr && pkTarget != nullptr &&
         ItemAt(*pkInventory, m_kSource.position, kSource) &&
         GetEnchantShiftRow(static_cast<int32_t>(m_kSource.itemNo),
                            static_cast<int32_t>(kSource.EnchantInfo().GetPlusLevel()),
                            pkTarget->GetAbil(kItemLevelAbil), kRow);
}

int32_t QdEnchantShiftMgr::GetSpecialRateUpItem() const {
  tagTblDefEnchantShift kRow;
  return FindShiftRow(kRow) ? kRow.specialRateUp : 0;
}

// In region 7 the row's special item is the sole candidate for a slot. Elsewhere the four bags are
// searched for items of use kind 49, and slot 0 may take the special item too. A special item the
// player doesn't hold is left out, so an empty map means that nothing can be registered.
void QdEnchantShiftMgr::CollectRateUpCandidates(int32_t iSlot, std::map<int32_t, int32_t>& kOut) const {
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (pkInventory == nullptr) return;
  const bool bSpecialRegion = CurrentServiceRegion() == kRegionOfSpecialItems;
  if (!bSpecialRegion) {
    for (uint8_t byKind : kBagKinds) pkInventory->GetItemsByCategoryInType(byKind, kRateUpUseKind, kOut, false);
  }
  if (!bSpecialRegion && iSlot != 0) return;
  const int32_t iSpecial = GetSpecialRateUpItem();
  const int32_t iCount = iSpecial != 0 ? pkInventory->GetTotalCount(iSpecial, true) : 0;
  if (iCount > 0) kOut.emplace(iSpecial, iCount);
}

// Finds a stack that still has an item free for the slot and, with bApply, records item and
// position; without it this is a mere test. The item must be among the slot's candidates.
// Registering takes nothing from the bag, so the slots already using the item are counted and
// compared with what the stacks hold.
bool QdEnchantShiftMgr::RegisterRateUp(int32_t iSlot, int32_t iItemNo, bool bApply) {
  if (m_iStep >= 4 && m_iStep <= 6) {
    AddWarnDataTT(kWorkingText, false);
    return false;
  }
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (pkInventory == nullptr || iSlot < 0 || iSlot >= SLOT_COUNT) return false;
  std::map<int32_t, int32_t> kCandidates;
  CollectRateUpCandidates(iSlot, kCandidates);
  if (kCandidates.count(iItemNo) == 0) return false;
  // The registrations of the item, this slot's own included.
  int32_t iUsed = 0;
  for (int32_t i = 0; i < SLOT_COUNT; ++i) {
    if (m_akRateUp[i].itemNo == static_cast<uint32_t>(iItemNo)) ++iUsed;
  }
  // Every bag: a stack in any of them may serve.
  for (uint8_t byKind : kBagKinds) {
    SItemPos kAt;
    for (bool bFound = pkInventory->GetFirstItemInType(byKind, iItemNo, kAt, false) == 0; bFound;
         bFound = pkInventory->GetNextItem(iItemNo, kAt) == 0) {
      QdBase_Item kStack;
      if (pkInventory->GetItem(kAt, kStack) != 0) continue;
      // A stack first covers registrations already made. With two made and stacks of 1 and 3,
      // iUsed goes from 2 to 1 to -2, and the second stack serves. A single stack of 2 ends at 0
      // and the call fails.
      iUsed -= kStack.Count();
      if (iUsed >= 0) continue;
      if (bApply) m_akRateUp[iSlot] = SEnchantShiftSlot{static_cast<uint32_t>(iItemNo), kAt};
      return true;
    }
  }
  return false;
}

int32_t QdEnchantShiftMgr::GetRateUpRemain(int32_t iItemNo) const {
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (pkInventory == nullptr) return 0;
  int32_t iRemain = pkInventory->GetTotalCountInBags(iItemNo);
  for (const SEnchantShiftSlot& kSlot : m_akRateUp) {
    if (kSlot.itemNo == static_cast<uint32_t>(iItemNo)) --iRemain;
  }
  return iRemain;
}

void QdEnchantShiftMgr::ClearRateUp(int32_t iSlot) {
  if (iSlot >= 0 && iSlot < SLOT_COUNT) {
    m_akRateUp[iSlot] = SEnchantShiftSlot();
  } else if (iSlot == NO_RESULT) {
    for (SEnchantShiftSlot& kSlot : m_akRateUp) kSlot = SEnchantShiftSlot();
  }
}

// Registers the kept items anew, since stacks may have moved or shrunk. The set is emptied first;
// otherwise an item's old registration would count as used in RegisterRateUp, and a sole item
// would be refused. A slot whose item is no longer found stays empty.
void QdEnchantShiftMgr::RevalidateRateUps() {
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (pkInventory == nullptr) return;
  SEnchantShiftSlot akBefore[SLOT_COUNT];
  std::copy(std::begin(m_akRateUp), std::end(m_akRateUp), std::begin(akBefore));
  ClearRateUp(NO_RESULT);
  for (int32_t iSlot = 0; iSlot < SLOT_COUNT; ++iSlot) {
    if (akBefore[iSlot].itemNo != 0) RegisterRateUp(iSlot, static_cast<int32_t>(akBefore[iSlot].itemNo), true);
  }
  // Checks the stacks once more as a whole: if three slots point at a stack of two, all three are
  // dropped, not just the surplus one.
  std::map<SItemPos, int32_t> kUses;
  for (const SEnchantShiftSlot& kSlot : m_akRateUp) {
    if (kSlot.itemNo != 0) ++kUses[kSlot.position];
  }
  for (const auto& [kAt, iUses] : kUses) {
    QdBase_Item kStack;
    if (pkInventory->GetItem(kAt, kStack) == 0 && kStack.Count() >= iUses) continue;
    for (SEnchantShiftSlot& kSlot : m_akRateUp) {
      if (kSlot.itemNo != 0 && SamePosition(kSlot.position, kAt)) kSlot = SEnchantShiftSlot();
    }
  }
}

// Decides which slots offer a rate-up item and shows their icons and buttons. The open state is
// read from the closed marks, so UpdatePercents must have set them for the current items and
// ticks. Outside RATE_UP_STEP nothing is offered.
void QdEnchantShiftMgr::UpdateRateUpSlots(XUI::CXUI_Wnd& kWindow) const {
  const bool bEnabled = m_iStep == RATE_UP_STEP;
  const bool bSpecialRegion = CurrentServiceRegion() == kRegionOfSpecialItems;
  const int32_t iSpecial = GetSpecialRateUpItem();
  int32_t iLast = SLOT_COUNT;
  for (int32_t iSlot = SLOT_COUNT - 1; iSlot >= 0; --iSlot) {
    XUI::CXUI_Wnd* pkSlot = ResultSlot(kWindow, iSlot);
    if (pkSlot == nullptr) continue;
    bool bOffered = bEnabled && IsOpenSlot(kWindow, iSlot);
    // The open slot right below a closed one, or at the very top, is withheld. With slots 0 to 5
    // open, slot 5 meets the starting value 6 and is withheld, while 4 to 0 are offered. With slot
    // 5 closed, iLast becomes 5, so slot 4 is withheld and 3 to 0 are offered. Slot 0 is exempt
    // from this rule.
    if (!bOffered) {
      iLast = iSlot;
    } else if (iLast == iSlot + 1 && iSlot != 0) {
      bOffered = false;
    }
    const SEnchantShiftSlot& kRateUp = m_akRateUp[iSlot];
    const bool bRegistered = kRateUp.itemNo != 0;
    if (XUI::CXUI_Wnd* pkIcon = pkSlot->GetControl(L"ICN_RATEUP")) {
      pkIcon->VVisible(bOffered);
      pkIcon->SetGrayScale(!bOffered || !bRegistered);
      // An empty slot shows the special rate-up item in slot 0 and in its
      // region, elsewhere the placeholder.
      const int32_t iShown = bRegistered ? static_cast<int32_t>(kRateUp.itemNo)
                                         : (iSlot == 0 || bSpecialRegion ? iSpecial : kPlaceholderRateUp);
      pkIcon->SetCustomData(&iShown, sizeof iShown);
    }
    const bool bButtons = bOffered && iSlot != SLOT_COUNT - 1;
    if (XUI::CXUI_Wnd* pkDereg = pkSlot->GetControl(L"BTN_DEREG")) pkDereg->VVisible(bButtons && bRegistered);
    if (XUI::CXUI_Wnd* pkReg = pkSlot->GetControl(L"BTN_REG")) pkReg->VVisible(bButtons && !bRegistered);
  }
}

// Handles both buttons of a slot; the control's ID tells which one was pressed. The icon and the
// buttons change after the registration has succeeded, so a refusal or an open selector leaves the
// slot as it was.
void QdEnchantShiftMgr::PressRateUpButton(XUI::CXUI_Wnd& kButton) {
  if (IsWorking()) {
    AddWarnDataTT(kWorkingText, false);
    return;
  }
  XUI::CXUI_Wnd* pkSlot = kButton.Parent();
  if (EnhancePlayer::Inventory() == nullptr || dynamic_cast<XUI::CXUI_Button*>(&kButton) == nullptr ||
      pkSlot == nullptr) {
    return;
  }
  XUI::CXUI_Wnd* pkIcon = pkSlot->GetControl(L"ICN_RATEUP");
  if (pkIcon == nullptr) return;
  // The item the icon shows; an icon never filled shows none.
  int32_t iShown = 0;
  if (!pkIcon->CopyCustomDataTo(&iShown, sizeof iShown)) iShown = 0;
  const bool bRegister = kButton.ID() == L"BTN_REG";
  XUI::CXUI_Wnd* pkOther = pkSlot->GetControl(bRegister ? L"BTN_DEREG" : L"BTN_REG");
  const int32_t iSlot = pkSlot->BuildIndex();
  if (pkOther == nullptr || iSlot < 0 || iSlot >= SLOT_COUNT) return;
  if (!bRegister) {
    ClearRateUp(iSlot);
  } else if (!RegisterPressed(iSlot, iShown)) {
    return;
  }
  pkIcon->SetGrayScale(!bRegister && m_akRateUp[iSlot].itemNo == 0);
  kButton.VVisible(false);
  pkOther->VVisible(true);
}

// Outside region 7 the number of usable items decides: one is registered straight away, two or
// more open the selector. The selector's choice comes later through SelectRateUp, so this returns
// false then and the pressed button stays as it is.
bool QdEnchantShiftMgr::RegisterPressed(int32_t iSlot, int32_t iShown) {
  if (CurrentServiceRegion() == kRegionOfSpecialItems) {
    if (RegisterRateUp(iSlot, iShown, true)) return true;
    AddWarnDataTT(kRateUpRefusedText, false);
    return false;
  }
  std::map<int32_t, int32_t> kCandidates;
  CollectRateUpCandidates(iSlot, kCandidates);
  if (kCandidates.empty()) {
    if (iSlot != 0 || !RegisterRateUp(0, iShown, true)) return false;
    ShowRateUp(0, iShown);
    return true;
  }
  for (auto kIt = kCandidates.begin(); kIt != kCandidates.end();) {
    kIt = GetRateUpRemain(kIt->first) == 0 ? kCandidates.erase(kIt) : std::next(kIt);
  }
  if (kCandidates.size() == 1) {
    const int32_t iItemNo = kCandidates.begin()->first;
    if (!RegisterRateUp(iSlot, iItemNo, true)) return false;
    ShowRateUp(iSlot, iItemNo);
    return true;
  }
  if (kCandidates.size() >= 2) {
    UIScriptServices().CallUseCustomItemsSelector(kCandidates, 1, {{"CallYesNoBox", 0}, {"CALL_UI", 4}});
    m_iSelectorSlot = iSlot;
  }
  return false;
}

// Uses the slot that RegisterPressed kept and then forgets it, so a second answer without a new
// press does nothing.
void QdEnchantShiftMgr::SelectRateUp(int32_t iItemNo) {
  const int32_t iSlot = m_iSelectorSlot;
  if (iSlot < 0 || iSlot >= SLOT_COUNT) return;
  if (RegisterRateUp(iSlot, iItemNo, true)) {
    ShowRateUp(iSlot, iItemNo);
  } else {
    AddWarnDataTT(kRateUpRefusedText, false);
  }
  m_iSelectorSlot = NO_RESULT;
}

void QdEnchantShiftMgr::ShowRateUp(int32_t iSlot, int32_t iItemNo) {
  XUI::CXUI_Wnd* pkWindow = ShiftWindow();
  XUI::CXUI_Wnd* pkSlot = pkWindow != nullptr ? ResultSlot(*pkWindow, iSlot) : nullptr;
  XUI::CXUI_Wnd* pkIcon = pkSlot != nullptr ? pkSlot->GetControl(L"ICN_RATEUP") : nullptr;
  if (pkIcon == nullptr) return;
  pkIcon->SetCustomData(&iItemNo, sizeof iItemNo);
  pkIcon->SetGrayScale(false);
  XUI::CXUI_Wnd* pkReg = pkSlot->GetControl(L"BTN_REG");
  XUI::CXUI_Wnd* pkDereg = pkSlot->GetControl(L"BTN_DEREG");
  if (pkReg == nullptr || pkDereg == nullptr) return;
  pkReg->VVisible(false);
  pkDereg->VVisible(true);
}

// Sends places, not item numbers. With the window gone, no icon counts as shown and no box as
// ticked, so the request would carry empty rate-up places and zeros for the options.
void QdEnchantShiftMgr::SendRequest() const {
  Kt::Stream kPacket(PT_C_M_REQ_ENCHANT_SHIFT);
  kPacket.Push(m_kSource.position);
  kPacket.Push(m_kTarget.position);
  // Going from slot 5 down to 0 puts the places in the order of the result kinds 0 to 5. The order
  // and the six entries are part of the packet, so a slot without an item still sends a position.
  for (int32_t iSlot = SLOT_COUNT - 1; iSlot >= 0; --iSlot) {
    kPacket.Push(IsRateUpShown(iSlot) ? m_akRateUp[iSlot].position : SItemPos());
  }
  kPacket.Push(static_cast<uint8_t>(IsTicked(L"CBTN_SOUL_INFO") ? 1 : 0));
  kPacket.Push(static_cast<uint8_t>(IsTicked(L"CBTN_BASE_OPT") ? 1 : 0));
  kPacket.Push(uint8_t{0});
  g_kNetwork.SendPacket(kPacket);
}

// Keeps the outcome for Tick instead of showing it at once, so the roulette can run out first. The
// phase changes whatever the answer was: after an error code or an unknown outcome the kind is
// still the NO_RESULT that StepToStart set, and SlowDown ends the run.
void QdEnchantShiftMgr::RecvAnswer(Kt::Stream& kPacket) {
  int32_t iCode = Kt::E_FAIL;
  kPacket.Pop(iCode);
  ReportCode(iCode, true);
  if (iCode == 0) {
    int32_t iOutcome = Kt::E_FAIL;
    kPacket.Pop(iOutcome);
    if (iOutcome == kShiftedOutcome) {
      RecvShifted(kPacket);
    } else if (iOutcome == kFailedOutcome) {
      m_iResultKind = kFailureKind;
      m_kResultText = TTW(1270);
      m_iResultDisplayLevel = 1;
    } else if (iOutcome == kKindOnlyOutcome) {
      int32_t iKind = NO_RESULT;
      kPacket.Pop(iKind);
      m_iResultKind = CheckedKind(iKind);
      m_kResultText = TTW(1271);
      m_iResultDisplayLevel = 7;
    }
  }
  m_iPhase = ANSWERED;
}

// Builds the result line from the source as it lies in the bag and the target with its new plus
// level, for instance a +8 source and a target at +9. The bag is read because the source's plus
// level is not kept in m_kSource.
void QdEnchantShiftMgr::RecvShifted(Kt::Stream& kPacket) {
  int32_t iKind = NO_RESULT;
  int32_t iNewPlus = 0;
  // An answer cut short tells no shift: no line, no sound.
  if (!kPacket.Pop(iKind) || !kPacket.Pop(iNewPlus)) {
    m_iResultKind = NO_RESULT;
    return;
  }
  m_iResultKind = CheckedKind(iKind);
  // A source no longer there leaves its name out of the line; the window
  // still ends its run.
  std::wstring kSourceName;
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  QdBase_Item kSource;
  if (pkInventory != nullptr && ItemAt(*pkInventory, m_kSource.position, kSource)) {
    MakeShiftItemName(kSource.ItemNo(), static_cast<int32_t>(kSource.EnchantInfo().GetPlusLevel()), kSourceName);
  }
  std::wstring kTargetName;
  MakeShiftItemName(static_cast<int32_t>(m_kTarget.itemNo), iNewPlus, kTargetName);
  Kt::vstring kLine(TTW(1272));
  kLine.Replace(L"#SRC_ITEM#", kSourceName);
  kLine.Replace(L"#TARGET_ITEM#", kTargetName);
  m_kResultText = TTW(1260) + L"\n" + static_cast<const std::wstring&>(kLine);
  m_iResultDisplayLevel = 7;
  BendResultKind();
}

// Moves a result that falls on a closed slot to the highest open one. Kind 1 belongs to slot 4;
// with slots 4 and 5 closed and slot 3 open it becomes kind 2. It needs the closed marks as
// UpdatePercents left them before the run.
void QdEnchantShiftMgr::BendResultKind() {
  XUI::CXUI_Wnd* pkWindow = ShiftWindow();
  if (pkWindow == nullptr || m_iResultKind == NO_RESULT) return;
  int32_t iTop = SLOT_COUNT - 1;
  for (int32_t iSlot = SLOT_COUNT - 1; iSlot >= 0; --iSlot) {
    if (IsOpenSlot(*pkWindow, iSlot)) {
      iTop = iSlot;
      break;
    }
  }
  if (IsClosedSlot(*pkWindow, ResultKindToRateUpSlot(m_iResultKind))) m_iResultKind = ResultSlotToKind(iTop);
}

// Phases 0 and 1 start the run, 2 lets the bar fill, 3 sends the request, 4 waits for RecvAnswer,
// ANSWERED slows the highlight down and 6 shows the result. The request goes out once per run,
// since phase 3 is left in the same tick. The highlight keeps moving during phase 4.
void QdEnchantShiftMgr::Tick(float fNow) {
  if (m_iStep != RUN_STEP) return;
  XUI::CXUI_Wnd* pkWindow = ShiftWindow();
  switch (m_iPhase) {
    case 0: case 1: StartRun(fNow, pkWindow); break;
    case 2: if (fNow - m_kRoulette.start > kBarSeconds) m_iPhase = 3; break;
    case 3:
      SendRequest();
      m_iPhase = 4;
      break;
    case ANSWERED:
      if (!SlowDown(fNow)) return;
      break;
    case 6: return ShowResult(pkWindow);
    default: break;
  }
  if (m_iPhase < 2 || m_iPhase > ANSWERED) return;
  // With the window gone there is nothing to animate, so the run ends at the next tick without
  // waiting for an answer.
  if (pkWindow == nullptr) {
    m_iPhase = 6;
    return;
  }
  StepRoulette(*pkWindow, fNow);
  if (m_iPhase == ANSWERED && fNow - m_kRoulette.start > kRunSeconds) m_iPhase = 6;
}

void QdEnchantShiftMgr::StartRun(float fNow, XUI::CXUI_Wnd* pkWindow) {
  m_kRoulette = SRoulette();
  m_kRoulette.start = fNow;
  m_kRoulette.lastStep = fNow;
  m_iPhase = 2;
  if (pkWindow == nullptr) return;
  if (auto* pkBar = dynamic_cast<XUI::CXUI_AniBar*>(pkWindow->GetControl(L"ANB_PERCENT"))) {
    pkBar->SetNow(0);
    pkBar->SetMax(100);
  }
  PlayUISound(L"inchant-change-arrowdown");
  for (int32_t iSlot = 0; iSlot < SLOT_COUNT; ++iSlot) {
    if (ResultSlot(*pkWindow, iSlot) != nullptr && !IsOpenSlot(*pkWindow, iSlot)) m_kRoulette.closed.insert(iSlot);
  }
}

// False means that the step has already changed to DONE_STEP, so Tick must return at once.
bool QdEnchantShiftMgr::SlowDown(float fNow) {
  if (m_iResultKind == NO_RESULT) {
    SetStep(DONE_STEP, false);
    return false;
  }
  // The share of 4.1 seconds sets the extra delay: 2.46 seconds are about 60 percent, so 0.08 is
  // added to the basic 0.05 and the light moves about every 0.13 seconds. From 95 percent on the
  // delay grows a little with the ticks.
  const int32_t iPercent = static_cast<int32_t>((fNow - m_kRoulette.start) / kSlowDownSeconds * 100.0f);
  if (iPercent >= 95) {
    m_kRoulette.extraDelay += 0.0001f;
  } else {
    m_kRoulette.extraDelay = iPercent >= 90 ? 0.32f : iPercent >= 70 ? 0.16f : iPercent >= 50 ? 0.08f
                                                      : iPercent >= 30 ? 0.02f : 0.0f;
  }
  return true;
}

void QdEnchantShiftMgr::StepRoulette(XUI::CXUI_Wnd& kWindow, float fNow) {
  const int32_t iBar = std::min(100, static_cast<int32_t>((fNow - m_kRoulette.start) / kBarSeconds * 100.0f));
  if (auto* pkBar = dynamic_cast<XUI::CXUI_AniBar*>(kWindow.GetControl(L"ANB_PERCENT"))) pkBar->SetNow(iBar);
  if (iBar <= 99 || fNow - m_kRoulette.lastStep <= kRouletteStep + m_kRoulette.extraDelay) return;
  m_kRoulette.lastStep = fNow;
  if (XUI::CXUI_Wnd* pkLit = kWindow.GetControl(m_kRoulette.highlighted)) ShowSelection(*pkLit, false);
  m_kRoulette.highlighted.clear();
  const int32_t iBefore = m_kRoulette.lastDrawn;
  // Up to six random draws look for a slot that is present, not closed and not the last one drawn.
  // If none fits, no slot is lit until the next step. The limit keeps a window with a single open
  // slot from looping forever.
  for (int32_t iDraw = 0; iDraw < SLOT_COUNT; ++iDraw) {
    const int32_t iSlot = Kt::RandomInRange(0, SLOT_COUNT - 1);
    m_kRoulette.lastDrawn = iSlot;
    XUI::CXUI_Wnd* pkSlot = ResultSlot(kWindow, iSlot);
    if (iSlot == iBefore || m_kRoulette.closed.count(iSlot) != 0 || pkSlot == nullptr) continue;
    PlayUISound(L"inchant-change-ing");
    ShowSelection(*pkSlot, true);
    m_kRoulette.highlighted = pkSlot->ID();
    return;
  }
}

// Lights the slot of the result, switches off the marks of the others and tells the player. A
// missing result skips the sound and the chat line but still leads to DONE_STEP, so the window
// can't stay in the run.
void QdEnchantShiftMgr::ShowResult(XUI::CXUI_Wnd* pkWindow) {
  if (pkWindow != nullptr) {
    for (int32_t iSlot = 0; iSlot < SLOT_COUNT; ++iSlot) {
      XUI::CXUI_Wnd* pkSlot = ResultSlot(*pkWindow, iSlot);
      if (pkSlot == nullptr) continue;
      const bool bResult = IsResultSlot(iSlot, m_iResultKind);
      ShowSelection(*pkSlot, bResult);
      MarkResultItem(*pkSlot, bResult);
    }
  }
  // Without a result there is nothing to sound or to tell.
  if (m_iResultKind != NO_RESULT) {
    PlayUISound(m_iResultKind == kFailureKind ? L"inchant-change-fail"
                : m_iResultKind == 0          ? L"inchant-change-+2"
                                              : L"inchant-change-success");
    ChatLineFlags kFlags;
    kFlags.show = true;
    kFlags.kind = m_iResultDisplayLevel;
    AddChatLine(kResultChatMode, m_kResultText, kFlags);
    // The source is let go unless a rate-up item was registered for the slot of this result: for
    // kind 3 that is slot 2.
    if (m_akRateUp[ResultKindToRateUpSlot(m_iResultKind)].itemNo == 0) ClearSource();
  }
  SetStep(DONE_STEP, false);
}

// Records the step before acting on it, so the nested SetStep calls of the step functions leave
// the last step standing. bQuiet marks a step that is passed through or entered again: it plays no
// step sound and keeps the player's options.
void QdEnchantShiftMgr::SetStep(int32_t iStep, bool bQuiet) {
  m_iPreviousStep = m_iStep;
  m_iStep = iStep;
  XUI::CXUI_Wnd* pkWindow = ShiftWindow();
  switch (iStep) {
    case 0:
      // Reset clears m_bInventoryWasOpen, so it must come before OpenInventoryBeside, which notes
      // whether the bag was open.
      Reset(true);
      OpenInventoryBeside();
      SetStep(EDIT_FIRST_STEP, false);
      return;
    case START_STEP: return StepToStart();
    case RUN_STEP: return;
    default: break;
  }
  if (pkWindow == nullptr) return;
  switch (iStep) {
    case EDIT_FIRST_STEP: return StepToFirst(*pkWindow, bQuiet);
    case 2: return StepToSecond(*pkWindow, bQuiet);
    case READY_STEP: return StepToReady(*pkWindow, bQuiet);
    case DONE_STEP:
      SetText(*pkWindow, L"BTN_SHIFT", TTW(400533) + TTW(2200));
      EnableShiftButton(*pkWindow, true);
      return;
    case RESTART_STEP:
      ResetShiftWindow(pkWindow, bQuiet);
      SetStep(EDIT_FIRST_STEP, true);
      return;
    default: return;
  }
}

// Goes as far forward as the kept items allow: a valid source moves on to step 2, and with a valid
// target that step moves on to READY_STEP. The nested steps are quiet, so a single step sound is
// played.
void QdEnchantShiftMgr::StepToFirst(XUI::CXUI_Wnd& kWindow, bool bQuiet) {
  EnableShiftButton(kWindow, false);
  if (!bQuiet) ResetShiftWindow(&kWindow, false);
  SetText(kWindow, L"SFRM_STEP_TEXT", TTW(1252));
  // The source comes first: once it is cleared, CheckTargetPos refuses the target too and that
  // goes as well.
  if (m_kSource.itemNo != 0 && CheckSourcePos(m_kSource.position) != 0) ClearSource();
  if (m_kTarget.itemNo != 0 && CheckTargetPos(m_kTarget.position) != 0) ClearTarget();
  if (!bQuiet) SetDefaultOptions(kWindow);
  Refresh(kWindow, 1);
  if (m_kSource.itemNo == 0) return;
  SetStep(2, true);
  if (!bQuiet) PlayUISound(kStepSound);
}

void QdEnchantShiftMgr::StepToSecond(XUI::CXUI_Wnd& kWindow, bool bQuiet) {
  if (!bQuiet) PlayUISound(kStepSound);
  EnableShiftButton(kWindow, false);
  std::wstring kKind;
  GetShiftKindName(static_cast<int32_t>(m_kSource.itemNo), kKind);
  Kt::vstring kText(TTW(1253));
  kText.Replace(L"#ITEM#", kKind);
  SetText(kWindow, L"SFRM_STEP_TEXT", static_cast<const std::wstring&>(kText));
  // A new source may not suit a target kept from before, so the target is checked again before the
  // preview is drawn from it.
  if (m_kTarget.itemNo != 0 && CheckTargetPos(m_kTarget.position) != 0) ClearTarget();
  Refresh(kWindow, 2);
  if (m_kTarget.itemNo == 0) return;
  SetStep(READY_STEP, true);
  if (!bQuiet) PlayUISound(kStepSound);
}

// The order matters. The default ticks come first because the percents and icons are simulated
// with them. UpdatePercents drops the registrations of closed slots, then RevalidateRateUps finds
// stacks for the rest, and after that the slots and arrows are drawn.
void QdEnchantShiftMgr::StepToReady(XUI::CXUI_Wnd& kWindow, bool bQuiet) {
  if (!bQuiet) PlayUISound(kStepSound);
  EnableShiftButton(kWindow, true);
  SetText(kWindow, L"SFRM_STEP_TEXT", TTW(1254));
  if (!bQuiet) SetDefaultOptions(kWindow);
  UpdateTargetBackground(kWindow);
  UpdateMaterials(kWindow);
  UpdatePercents(kWindow);
  UpdateResultIcons(kWindow);
  RevalidateRateUps();
  UpdateRateUpSlots(kWindow);
  UpdateArrows(kWindow, READY_STEP);
}

// A start after a finished run leads back to the first step and keeps the options. Otherwise the
// slots, the materials and the money are checked in that order and the first lack is reported.
void QdEnchantShiftMgr::StepToStart() {
  UIInventoryViews::SetReqInvWearableUpdate(true);
  if (m_iPreviousStep == DONE_STEP) return SetStep(RESTART_STEP, true);
  int32_t iWarning = 0;
  if (m_kSource.itemNo == 0 || m_kTarget.itemNo == 0) {
    iWarning = kEmptySlotText;
  } else if (!m_bMaterialsOk) {
    iWarning = kMaterialsText;
  } else if (!m_bMoneyOk) {
    iWarning = kMoneyText;
  }
  if (iWarning != 0) {
    AddWarnDataTT(iWarning, false);
    return SetStep(EDIT_FIRST_STEP, true);
  }
  if (XUI::CXUI_Wnd* pkWindow = ShiftWindow()) {
    EnableShiftButton(*pkWindow, false);
    UpdateArrows(*pkWindow, 0);
  }
  m_iResultKind = NO_RESULT;
  SetStep(RUN_STEP, true);
  // Together with the result kind cleared above, this makes Tick start a new run instead of going
  // on with the phase and the result of the last one.
  m_iPhase = 1;
}

void QdEnchantShiftMgr::Refresh(XUI::CXUI_Wnd& kWindow, int32_t iArrows) {
  UpdateTargetBackground(kWindow);
  UpdateMaterials(kWindow);
  UpdatePercents(kWindow);
  UpdateResultIcons(kWindow);
  UpdateRateUpSlots(kWindow);
  UpdateArrows(kWindow, iArrows);
}

// Refusals while working or outside an edit step come before the bag is read. Accepting a source
// goes to step 2, from where a kept target that still fits leads on to READY_STEP.
bool QdEnchantShiftMgr::DropSource(const SItemPos& kPosition) {
  if (IsWorking()) {
    AddWarnDataTT(kWorkingText, false);
    return false;
  }
  if (GetEditStep() == 0) {
    AddWarnDataTT(kWrongStepText, false);
    return false;
  }
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  QdBase_Item kItem;
  if (pkInventory == nullptr || !ItemAt(*pkInventory, kPosition, kItem)) return false;
  if (CurrentServiceRegion() == kRegionOfSpecialItems && !UIScriptServices().CanPlusUpgrade(kItem)) {
    AddWarnDataTT(kSpecialRegionRefusedText, false);
    return false;
  }
  if (!ReportCode(CheckSourcePos(kPosition), true)) {
    PlayUISound(kWarningSound);
    return false;
  }
  m_kSource = SEnchantShiftSlot{static_cast<uint32_t>(kItem.ItemNo()), kPosition};
  UIInventoryViews::SetReqInvWearableUpdate(true);
  // A new source brings the question about an unprotected failure back.
  m_bConfirmFailure = true;
  SetStep(2, false);
  return true;
}

// With bWarn false the messages are left out, but the warning sound for an unfit item is still
// played.
bool QdEnchantShiftMgr::DropTarget(const SItemPos& kPosition, bool bWarn) {
  if (IsWorking() || GetEditStep() == 0) {
    if (bWarn) AddWarnDataTT(IsWorking() ? kWorkingText : kWrongStepText, false);
    return false;
  }
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  QdBase_Item kItem;
  if (pkInventory == nullptr || !ItemAt(*pkInventory, kPosition, kItem)) return false;
  if (!ReportCode(CheckTargetPos(kPosition), bWarn)) {
    PlayUISound(kWarningSound);
    return false;
  }
  m_kTarget = SEnchantShiftSlot{static_cast<uint32_t>(kItem.ItemNo()), kPosition};
  UIInventoryViews::SetReqInvWearableUpdate(true);
  SetStep(READY_STEP, false);
  return true;
}

void QdEnchantShiftMgr::ClearSource() {
  m_kSource = SEnchantShiftSlot();
  if (XUI::CXUI_Wnd* pkWindow = ShiftWindow()) ClearData(*pkWindow, L"ICN_SOURCE");
}

void QdEnchantShiftMgr::ClearTarget() {
  m_kTarget = SEnchantShiftSlot();
  if (XUI::CXUI_Wnd* pkWindow = ShiftWindow()) ClearData(*pkWindow, L"ICN_TARGET");
}

void QdEnchantShiftMgr::Restart(bool bToFirst) {
  UIInventoryViews::SetReqInvWearableUpdate(true);
  SetStep(bToFirst ? EDIT_FIRST_STEP : m_iStep, false);
}

// A mark of true means that the item can't be chosen now. Outside the edit steps the result is
// false but the mark is set to true all the same; without the window bMark isn't touched.
bool QdEnchantShiftMgr::GetInventoryMark(const SItemPos& kPosition, bool& bMark) const {
  if (ShiftWindow() == nullptr) return false;
  bMark = true;
  if (GetEditStep() == 0) return false;
  bMark = (m_iStep == EDIT_FIRST_STEP ? CheckSourcePos(kPosition) : CheckTargetPos(kPosition)) != 0;
  return true;
}

// Two questions may come before a start: first the failure that no rate-up item covers, while
// m_bConfirmFailure is set, then a target that already has a plus level. One box is shown per
// call, and after a finished run neither is asked.
void QdEnchantShiftMgr::StartMixing() {
  if (m_iStep == DONE_STEP) return Start();
  if (m_bConfirmFailure && IsFailureUnprotected()) {
    return ShowYesNoMsgBox(TTW(kUnprotectedFailureText), Kt::GUID(), kUnprotectedFailureBox, 0, false);
  }
  if (IsTargetEnchanted()) return ShowYesNoMsgBox(TTW(kEnchantedTargetText), Kt::GUID(), kEnchantedTargetBox, 0, false);
  Start();
}

bool QdEnchantShiftMgr::IsFailureUnprotected() const {
  XUI::CXUI_Wnd* pkWindow = ShiftWindow();
  return pkWindow != nullptr && IsOpenSlot(*pkWindow, 0) && m_akRateUp[0].itemNo == 0;
}

bool QdEnchantShiftMgr::IsTargetEnchanted() const {
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  QdBase_Item kTarget;
  return pkInventory != nullptr && ItemAt(*pkInventory, m_kTarget.position, kTarget) &&
         kTarget.EnchantInfo().GetPlusLevel() > 0;
}

// The refresh reads the ticks from the controls, so the box is flipped first to show the percents
// of the new choice, and is put back afterwards.
void QdEnchantShiftMgr::ClickOption(XUI::CXUI_Wnd& kBox) {
  auto* pkBox = dynamic_cast<XUI::CXUI_CheckButton*>(&kBox);
  if (pkBox == nullptr) return;
  const bool bBefore = pkBox->GetCheckState();
  pkBox->SetCheckState(!bBefore);
  if (IsWorking()) {
    AddWarnDataTT(kWorkingText, false);
    return;
  }
  if (XUI::CXUI_Wnd* pkWindow = ShiftWindow()) RefreshOptions(*pkWindow);
  pkBox->SetCheckState(bBefore);
}

// Leaves out the materials and the silhouette, as the ticks change neither.
void QdEnchantShiftMgr::RefreshOptions(XUI::CXUI_Wnd& kWindow) {
  UpdatePercents(kWindow);
  UpdateResultIcons(kWindow);
  UpdateRateUpSlots(kWindow);
  UpdateArrows(kWindow, GetEditStep());
}

// Notes whether the inventory was open before, because CloseInventory shuts one that was opened
// for this window and leaves the player's own open.
void QdEnchantShiftMgr::OpenInventoryBeside() {
  XUI::CXUI_Wnd* pkWindow = ShiftWindow();
  if (pkWindow == nullptr) return;
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  XUI::CXUI_Wnd* pkInventory = kManager.FindOpen(kInventoryWindow);
  m_bInventoryWasOpen = pkInventory != nullptr;
  if (pkInventory != nullptr) {
    pkInventory->VVisible(true);
  } else {
    pkInventory = kManager.Activate(kInventoryWindow, false, std::wstring());
  }
  if (pkInventory == nullptr) return;
  pkInventory->VSetLocation(pkWindow->Location().x + pkWindow->Width() + kInventoryGap, pkWindow->Location().y, true);
  CallScript("PreChangeInvViewGroupTop", 1);
}

void QdEnchantShiftMgr::CloseInventory() {
  // A bag left open keeps the marks of the window's slots until they are
  // worked out again.
  UIInventoryViews::SetReqInvWearableUpdate(true);
  if (m_bInventoryWasOpen) return;
  if (XUI::CXUI_Wnd* pkInventory = XUI::CXUI_Manager::Instance().FindOpen(kInventoryWindow)) pkInventory->VClose();
}

void QdEnchantShiftMgr::SetDefaultOptions(XUI::CXUI_Wnd& kWindow) const {
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  QdBase_Item kSource;
  QdBase_Item kTarget;
  const bool bBoth = pkInventory != nullptr && m_kSource.itemNo != 0 && m_kTarget.itemNo != 0 &&
                     ItemAt(*pkInventory, m_kSource.position, kSource) &&
                     ItemAt(*pkInventory, m_kTarget.position, kTarget);
  // The soul is moved by default when the source's rarity is at least the target's, so the default
  // doesn't lower the target's rarity. Until both items are in place, both boxes are cleared.
  SetTicked(kWindow, L"CBTN_SOUL_INFO",
            bBoth && kSource.EnchantInfo().GetRarity() >= kTarget.EnchantInfo().GetRarity());
  SetTicked(kWindow, L"CBTN_BASE_OPT", false);
}

void QdEnchantShiftMgr::UpdateTargetBackground(XUI::CXUI_Wnd& kWindow) const {
  XUI::CXUI_Wnd* pkWeapon = kWindow.GetControl(L"IMG_TARGET_WEAPON_BG");
  XUI::CXUI_Wnd* pkDefence = kWindow.GetControl(L"IMG_TARGET_DEFENCE_BG");
  const CItemDef* pkDef = ItemDef(static_cast<int32_t>(m_kSource.itemNo));
  const bool bWeapon = pkDef != nullptr && (pkDef->GetAbil(kEquipLimitAbil) & kWeaponSlot) != 0;
  XUI::CXUI_Wnd* pkShown = pkDef == nullptr ? nullptr : bWeapon ? pkWeapon : pkDefence;
  for (XUI::CXUI_Wnd* pkImage : {pkWeapon, pkDefence}) {
    if (pkImage == nullptr) continue;
    pkImage->VVisible(pkImage == pkShown && m_kTarget.itemNo == 0);
    if (pkImage == pkShown) pkImage->SetUVIndex(GetShiftBackgroundIndex(static_cast<int32_t>(m_kSource.itemNo)));
  }
}

// Shows what the shift costs and sets the two flags that StepToStart tests, so a start depends on
// what the last call of this found.
void QdEnchantShiftMgr::UpdateMaterials(XUI::CXUI_Wnd& kWindow) {
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  QdBase_Item kSource;
  // A source gone from its place since its drop has no materials to show;
  // the flags stay as they were.
  if (m_kSource.itemNo == 0 || pkInventory == nullptr || !ItemAt(*pkInventory, m_kSource.position, kSource)) {
    ShowMaterial(kWindow.GetControl(L"FRM_MT_SLOT0"), 0, 0, 0);
    ShowMaterial(kWindow.GetControl(L"FRM_MT_SLOT1"), 0, 0, 0);
    SetText(kWindow, L"FRM_COST", UIScriptServices().CoinMoneyText(0));
    return;
  }
  const CItemDef* pkTarget = ItemDef(static_cast<int32_t>(m_kTarget.itemNo));
  tagTblDefEnchantShift kRow;
  GetEnchantShiftRow(static_cast<int32_t>(m_kSource.itemNo), static_cast<int32_t>(kSource.EnchantInfo().GetPlusLevel()),
                     pkTarget != nullptr ? pkTarget->GetAbil(kItemLevelAbil) : 0, kRow);
  const int32_t iHave1 = pkInventory->GetTotalCount(kRow.material1, true);
  const int32_t iHave2 = pkInventory->GetTotalCount(kRow.material2, true);
  ShowMaterial(kWindow.GetControl(L"FRM_MT_SLOT0"), kRow.material1, iHave1, kRow.material1Count);
  ShowMaterial(kWindow.GetControl(L"FRM_MT_SLOT1"), kRow.material2, iHave2, kRow.material2Count, true);
  SetText(kWindow, L"FRM_COST", UIScriptServices().CoinMoneyText(kRow.money));
  m_bMaterialsOk = iHave1 >= kRow.material1Count && iHave2 >= kRow.material2Count;
  m_bMoneyOk = pkInventory->GetMoney() >= kRow.money;
}

// Besides the percents this sets the closed marks, on which the rate-up slots, the roulette and
// the result rely. A source that isn't in its place leaves the controls unchanged.
void QdEnchantShiftMgr::UpdatePercents(XUI::CXUI_Wnd& kWindow) {
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  QdBase_Item kSource;
  if (m_kSource.itemNo == 0 || pkInventory == nullptr || !ItemAt(*pkInventory, m_kSource.position, kSource)) return;
  tagTblDefEnchantShift kRow;
  const bool bRow = FindShiftRow(kRow);
  float afPercents[SLOT_COUNT] = {};
  EstimatePercents(kRow.weights, afPercents);
  QdBase_Item kShifted;
  int32_t iGrade = 0;
  int32_t iMax = 0;
  if (SimulateEnchantShift(m_kSource.position, m_kTarget.position, kShifted, IsTicked(L"CBTN_SOUL_INFO"),
                           IsTicked(L"CBTN_BASE_OPT"))) {
    iGrade = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr().GradeOf(kShifted);
    GetMaxPlusLevel(iGrade, false, iMax, kShifted);
  }
  for (int32_t iSlot = 0; iSlot < SLOT_COUNT; ++iSlot) {
    XUI::CXUI_Wnd* pkSlot = ResultSlot(kWindow, iSlot);
    if (pkSlot == nullptr) continue;
    const float fPercent = afPercents[iSlot];
    // Without a target the percents are 0 throughout, yet the slots stay open, as nothing is ruled
    // out yet. With a target, a share of 0 closes the slot.
    const bool bOpen = fPercent > 0.0f || m_kTarget.itemNo == 0;
    if (XUI::CXUI_Wnd* pkPercent = pkSlot->GetControl(L"FRM_PER")) {
      pkPercent->VSetText(bRow ? PercentText(fPercent) : std::wstring());
      pkPercent->SetCustomData(&fPercent, sizeof fPercent);
      pkPercent->VVisible(bOpen);
    }
    Show(*pkSlot, L"FRM_RESULT_CV", bOpen);
    Show(*pkSlot, L"ICN_RST", bOpen);
    XUI::CXUI_Wnd* pkMark = pkSlot->GetControl(L"IMG_CLOSE");
    if (pkMark == nullptr) continue;
    pkMark->VVisible(!bOpen);
    if (bOpen) {
      pkMark->ClearCustomData();
    } else {
      pkMark->SetCustomDataAsStr(ClosedSlotText(iGrade, iMax));
      ClearRateUp(iSlot);
    }
  }
}

void QdEnchantShiftMgr::UpdateResultIcons(XUI::CXUI_Wnd& kWindow) const {
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  QdBase_Item kSource;
  if (pkInventory == nullptr || !ItemAt(*pkInventory, m_kSource.position, kSource)) return;
  QdBase_Item kShifted;
  int32_t iMax = 0;
  if (SimulateEnchantShift(m_kSource.position, m_kTarget.position, kShifted, IsTicked(L"CBTN_SOUL_INFO"),
                           IsTicked(L"CBTN_BASE_OPT"))) {
    const int32_t iGrade = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr().GradeOf(kShifted);
    GetMaxPlusLevel(iGrade, false, iMax, kShifted);
  }
  const int32_t iSourcePlus = static_cast<int32_t>(kSource.EnchantInfo().GetPlusLevel());
  // Slot 0 is left out: a failure has no item to show.
  for (int32_t iSlot = 1; iSlot < SLOT_COUNT; ++iSlot) {
    XUI::CXUI_Wnd* pkSlot = ResultSlot(kWindow, iSlot);
    XUI::CXUI_Wnd* pkIcon = pkSlot != nullptr ? pkSlot->GetControl(L"ICN_RST") : nullptr;
    if (pkIcon == nullptr) continue;
    // A +7 source with limit 8 gives 5, 6, 7, 8 and 8 for slots 1 to 5. If the simulation failed,
    // the limit is 0 and the icons are emptied.
    const int32_t iLevel = std::min(iSourcePlus + iSlot - 3, iMax);
    if (iLevel == 0) {
      pkIcon->ClearCustomData();
      continue;
    }
    // The simulated item still has the target's plus level, so the copy gets the source's plus
    // kind and the level of the slot.
    QdBase_Item kShown = kShifted;
    kShown.EnchantInfo().SetPlusKind(kSource.EnchantInfo().GetPlusKind());
    kShown.EnchantInfo().SetPlusLevel(static_cast<uint32_t>(iLevel));
    lwUIWnd(pkIcon).SetCustomDataAsSItem(kShown);
  }
}

// Reads whether the rate-up icons are visible, so it comes after UpdateRateUpSlots. Step 0 hides
// the arrows.
void QdEnchantShiftMgr::UpdateArrows(XUI::CXUI_Wnd& kWindow, int32_t iStep) const {
  Show(kWindow, L"SFRM_ARROW_SOURCE", iStep == 1);
  Show(kWindow, L"SFRM_ARROW_TARGET", iStep == 2);
  for (int32_t iSlot = 0; iSlot < SLOT_COUNT; ++iSlot) {
    XUI::CXUI_Wnd* pkSlot = ResultSlot(kWindow, iSlot);
    if (pkSlot == nullptr) continue;
    XUI::CXUI_Wnd* pkRateUp = pkSlot->GetControl(L"ICN_RATEUP");
    Show(*pkSlot, L"SFRM_ARROW_SLOT", pkRateUp != nullptr && pkRateUp->VIsVisible() && iStep == READY_STEP);
  }
}

// bAll also takes back the step and the phase; without it the items and the result go while the
// step stands.
void QdEnchantShiftMgr::Reset(bool bAll) {
  ClearSource();
  ClearTarget();
  for (SEnchantShiftSlot& kSlot : m_akRateUp) kSlot = SEnchantShiftSlot();
  m_bInventoryWasOpen = false;
  m_iResultKind = NO_RESULT;
  m_kResultText.clear();
  m_iResultDisplayLevel = 0;
  m_bMaterialsOk = false;
  m_bMoneyOk = false;
  m_iSelectorSlot = NO_RESULT;
  if (!bAll) return;
  m_iStep = 0;
  m_iPhase = 0;
}

// Hides the closed marks, which makes the slots count as open until UpdatePercents runs again.
// bKeepOptions leaves the ticks for a further round with the same settings.
void ResetShiftWindow(XUI::CXUI_Wnd* pkWindow, bool bKeepOptions) {
  if (pkWindow == nullptr) return;
  ShowMaterial(pkWindow->GetControl(L"FRM_MT_SLOT1"), 0, 0, 0);
  if (!bKeepOptions) {
    SetTicked(*pkWindow, L"CBTN_SOUL_INFO", false);
    SetTicked(*pkWindow, L"CBTN_BASE_OPT", false);
  }
  if (auto* pkBar = dynamic_cast<XUI::CXUI_AniBar*>(pkWindow->GetControl(L"ANB_PERCENT"))) {
    pkBar->SetNow(0);
    pkBar->SetMax(0);
  }
  for (int32_t iSlot = 0; iSlot < QdEnchantShiftMgr::SLOT_COUNT; ++iSlot) {
    XUI::CXUI_Wnd* pkSlot = ResultSlot(*pkWindow, iSlot);
    if (pkSlot == nullptr) continue;
    for (const wchar_t* pcId : {L"IMG_SELECT", L"IMG_SELECT_ANI", L"BTN_DEREG", L"BTN_REG", L"IMG_CLOSE"}) {
      Show(*pkSlot, pcId, false);
    }
    Show(*pkSlot, L"ICN_RATEUP", false);
    ClearData(*pkSlot, L"ICN_RATEUP");
    if (XUI::CXUI_Wnd* pkIcon = pkSlot->GetControl(L"ICN_RST")) {
      pkIcon->ClearCustomData();
      pkIcon->SetGrayScale(false);
      pkIcon->VVisible(false);
    }
    SetText(*pkSlot, L"FRM_PER", std::wstring());
    ClearData(*pkSlot, L"FRM_PER");
    Show(*pkSlot, L"FRM_PER", false);
    Show(*pkSlot, L"FRM_RESULT_CV", true);
  }
  SetText(*pkWindow, L"BTN_SHIFT", TTW(1296) + TTW(2200));
  EnableShiftButton(*pkWindow, false);
}

// Builds the preview in memory: the target's item with parts of the source's enchantment. The plus
// level stays the target's, and UpdateResultIcons puts in the one it shows. kOut isn't touched on
// failure, so a caller's default item remains.
bool SimulateEnchantShift(const SItemPos& kSource, const SItemPos& kTarget, QdBase_Item& kOut, bool bSoul,
                          bool bBase) {
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  QdBase_Item kFrom;
  QdBase_Item kTo;
  if (pkInventory == nullptr || !ItemAt(*pkInventory, kSource, kFrom) || !ItemAt(*pkInventory, kTarget, kTo)) {
    return false;
  }
  const CItemDef* pkDef = ItemDef(kTo.ItemNo());
  if (pkDef == nullptr) return false;
  const SEnchantInfo& kSourceInfo = kFrom.EnchantInfo();
  SEnchantInfo kInfo = kTo.EnchantInfo();
  if (bSoul) {
    kInfo.SetRarity(kSourceInfo.GetRarity());
    // A moved kind takes the grade the target's slot and level give it.
    const auto fnGrade = [&](uint64_t ullKind, uint64_t ullOwn) -> uint64_t {
      // Kind 0 means no moved option, so the target's own grade stands.
      if (ullKind == 0) return ullOwn;
      return GetOptionGrade(pkDef->GetEquipPos(), static_cast<int32_t>(ullKind), pkDef->GetAbil(kItemLevelAbil));
    };
    kInfo.SetSoulOptionKind1(kSourceInfo.GetSoulOptionKind1());
    kInfo.SetSoulOptionGrade1(fnGrade(kSourceInfo.GetSoulOptionKind1(), kInfo.GetSoulOptionGrade1()));
    kInfo.SetSoulOptionKind2(kSourceInfo.GetSoulOptionKind2());
    kInfo.SetSoulOptionGrade2(fnGrade(kSourceInfo.GetSoulOptionKind2(), kInfo.GetSoulOptionGrade2()));
    kInfo.SetSoulOptionKind3(kSourceInfo.GetSoulOptionKind3());
    kInfo.SetSoulOptionGrade3(fnGrade(kSourceInfo.GetSoulOptionKind3(), kInfo.GetSoulOptionGrade3()));
    kInfo.SetSoulOptionKind4(kSourceInfo.GetSoulOptionKind4());
    kInfo.SetSoulOptionGrade4(fnGrade(kSourceInfo.GetSoulOptionKind4(), kInfo.GetSoulOptionGrade4()));
    kInfo.SetSoulBonusGrade(kSourceInfo.GetSoulBonusGrade());
  }
  // The base options keep the source's grades, while the soul grades above are worked out for the
  // target.
  if (bBase) {
    kInfo.SetBaseGroupNumber(kSourceInfo.GetBaseGroupNumber());
    kInfo.SetBaseGroupLevel(kSourceInfo.GetBaseGroupLevel());
    kInfo.SetBaseOptionKind1(kSourceInfo.GetBaseOptionKind1());
    kInfo.SetBaseOptionGrade1(kSourceInfo.GetBaseOptionGrade1());
    kInfo.SetBaseOptionKind2(kSourceInfo.GetBaseOptionKind2());
    kInfo.SetBaseOptionGrade2(kSourceInfo.GetBaseOptionGrade2());
    kInfo.SetBaseOptionKind3(kSourceInfo.GetBaseOptionKind3());
    kInfo.SetBaseOptionGrade3(kSourceInfo.GetBaseOptionGrade3());
    kInfo.SetBaseOptionKind4(kSourceInfo.GetBaseOptionKind4());
    kInfo.SetBaseOptionGrade4(kSourceInfo.GetBaseOptionGrade4());
    kInfo.SetBaseGroupValue(kSourceInfo.GetBaseGroupValue());
  }
  kOut = kTo;
  kOut.SetEnchantInfo(kInfo);
  return true;
}

// Level 7 and the name Sword give +7 Sword, level 0 just Sword. Without a name kOut is left as
// given.
bool MakeShiftItemName(int32_t iItemNo, int32_t iPlusLevel, std::wstring& kOut) {
  const std::wstring kName = EnhancePlayer::ItemName(iItemNo);
  if (kName.empty()) return false;
  kOut = iPlusLevel > 0 ? L"+" + std::to_wstring(iPlusLevel) + L" " + kName : kName;
  return true;
}
