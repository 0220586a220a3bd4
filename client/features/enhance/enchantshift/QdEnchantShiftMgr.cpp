#include "client/features/enhance/enchantshift/QdEnchantShiftMgr.h"

#include <algorithm>
#include <iterator>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "base/util/HResult.h"
#include "base/util/Random.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/ServiceRegionOf.h"
#include "client/features/enhance/common/EnhancePlayer.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemCost.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

const wchar_t* const kShiftWindow = L"SFRM_ENCHANT_SHIFT";
constexpr uint16_t PT_C_M_REQ_ENCHANT_SHIFT = 17746;
constexpr uint16_t kItemLevelAbil = 2025;
constexpr uint16_t kEquipLimitAbil = 5002;
constexpr uint16_t kShiftFlagsAbil = 5009;
constexpr uint16_t kWeaponKindAbil = 5011;
constexpr int32_t kNoShiftFlag = 0x80;
constexpr int32_t kWeaponSlot = 0x40;
constexpr int32_t kMinSourcePlus = 5;
constexpr int32_t kMaxLevelGap = 10;
constexpr int32_t kOtherCodeText = 790413;
constexpr int32_t kShiftedOutcome = static_cast<int32_t>(0x80004C99u);
constexpr int32_t kFailedOutcome = static_cast<int32_t>(0x80004C9Au);
constexpr int32_t kKindOnlyOutcome = static_cast<int32_t>(0x80004C9Bu);
constexpr int32_t kFailureKind = 5;
constexpr int32_t kRateUpUseKind = 49;
constexpr int32_t kWorkingText = 1278;
constexpr int32_t kPlaceholderRateUp = 98000040;
constexpr int32_t kRegionOfSpecialItems = 7;
constexpr uint8_t kBagKinds[] = {1, 2, 3, 4};
constexpr float kBarSeconds = 0.6f;
constexpr float kSlowDownSeconds = 4.1f;
constexpr float kRunSeconds = 4.15f;
constexpr float kRouletteStep = 0.05f;
constexpr uint8_t kResultChatMode = 11;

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
  return kInfo.IsBound() || kInfo.IsSealMarkA() || kInfo.IsSealMarkB() || kDef.GetAbil(kEquipLimitAbil) == 0 ||
         (kDef.GetAbil(kShiftFlagsAbil) & kNoShiftFlag) != 0;
}

// The grade of an option kind for an item of the level and equip position;
// 0 when the option tables hold no value for it.
uint32_t OptionGrade(int32_t iEquipPos, int32_t iKind, int32_t iItemLevel) {
  const QdItemOptionMgr& kOptions = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr();
  const int32_t iLevel = kOptions.PickOptionLevel(iEquipPos, iKind, iItemLevel);
  return kOptions.GetOptionValue(iKind, iEquipPos, iLevel, 0) != 0 ? static_cast<uint32_t>(iLevel) & 0xFu : 0u;
}

XUI::CXUI_Wnd* ShiftWindow() { return XUI::CXUI_Manager::Instance().FindOpen(kShiftWindow); }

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

bool IsRateUpShown(int32_t iSlot) {
  XUI::CXUI_Wnd* pkWindow = ShiftWindow();
  XUI::CXUI_Wnd* pkSlot = pkWindow != nullptr ? ResultSlot(*pkWindow, iSlot) : nullptr;
  XUI::CXUI_Wnd* pkIcon = pkSlot != nullptr ? pkSlot->GetControl(L"ICN_RATEUP") : nullptr;
  return pkIcon != nullptr && pkIcon->VIsVisible();
}

// A kind the server names outside 0..5 is no result.
int32_t CheckedKind(int32_t iKind) {
  return iKind >= 0 && iKind < QdEnchantShiftMgr::SLOT_COUNT ? iKind : QdEnchantShiftMgr::NO_RESULT;
}

}  // namespace

QdEnchantShiftMgr& QdEnchantShiftMgr::Instance() { return Kt::TSingleton<QdEnchantShiftMgr>::Instance(); }

int32_t QdEnchantShiftMgr::ResultSlotToKind(int32_t iSlot) {
  return iSlot >= 0 && iSlot < SLOT_COUNT ? SLOT_COUNT - 1 - iSlot : NO_RESULT;
}

int32_t QdEnchantShiftMgr::ResultKindToRateUpSlot(int32_t iKind) {
  switch (iKind) {
    case 0: case 1: return 4;
    case 2: return 3;
    case 3: return 2;
    case 4: return 1;
    default: return 0;
  }
}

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
  if ((iSourceSlots & pkTarget->GetAbil(kEquipLimitAbil)) == 0) return NO_COMMON_SLOT;
  if ((iSourceSlots & kWeaponSlot) != 0 &&
      (pkSource->GetAbil(kWeaponKindAbil) & pkTarget->GetAbil(kWeaponKindAbil)) == 0) {
    return NO_COMMON_WEAPON;
  }
  if (pkTarget->GetAbil(kItemLevelAbil) - pkSource->GetAbil(kItemLevelAbil) > kMaxLevelGap) return LEVEL_GAP;
  for (int32_t iKind = 0; iKind < SLOT_COUNT; ++iKind) {
    const int32_t iSlot = ResultKindToRateUpSlot(iKind);
    if (iSlot != 0 && IsSlotReachable(iSlot, kPosition)) return 0;
  }
  return NO_FITTING_RESULT;
}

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
  return static_cast<int32_t>(kSource.EnchantInfo().GetPlusLevel()) + iSlot - 3 <= iMax;
}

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

void QdEnchantShiftMgr::CollectRateUpCandidates(std::map<int32_t, int32_t>& kOut) const {
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  // The region of special rate-up items offers those alone.
  if (pkInventory == nullptr || CurrentServiceRegion() == kRegionOfSpecialItems) return;
  for (uint8_t byKind : kBagKinds) pkInventory->GetItemsByCategoryInType(byKind, kRateUpUseKind, kOut, false);
}

bool QdEnchantShiftMgr::RegisterRateUp(int32_t iSlot, int32_t iItemNo, bool bApply) {
  if (m_iStep >= 4 && m_iStep <= 6) {
    AddWarnDataTT(kWorkingText, false);
    return false;
  }
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (pkInventory == nullptr || iSlot < 0 || iSlot >= SLOT_COUNT) return false;
  std::map<int32_t, int32_t> kCandidates;
  CollectRateUpCandidates(kCandidates);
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
      iUsed -= kStack.Count();
      if (iUsed >= 0) continue;
      if (bApply) m_akRateUp[iSlot] = SSlot{static_cast<uint32_t>(iItemNo), kAt};
      return true;
    }
  }
  return false;
}

int32_t QdEnchantShiftMgr::GetRateUpRemain(int32_t iItemNo) const {
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (pkInventory == nullptr) return 0;
  int32_t iRemain = pkInventory->GetTotalCountInBags(iItemNo);
  for (const SSlot& kSlot : m_akRateUp) {
    if (kSlot.itemNo == static_cast<uint32_t>(iItemNo)) --iRemain;
  }
  return iRemain;
}

void QdEnchantShiftMgr::ClearRateUp(int32_t iSlot) {
  if (iSlot >= 0 && iSlot < SLOT_COUNT) {
    m_akRateUp[iSlot] = SSlot();
  } else if (iSlot == NO_RESULT) {
    for (SSlot& kSlot : m_akRateUp) kSlot = SSlot();
  }
}

void QdEnchantShiftMgr::RevalidateRateUps() {
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (pkInventory == nullptr) return;
  SSlot akBefore[SLOT_COUNT];
  std::copy(std::begin(m_akRateUp), std::end(m_akRateUp), std::begin(akBefore));
  ClearRateUp(NO_RESULT);
  for (int32_t iSlot = 0; iSlot < SLOT_COUNT; ++iSlot) {
    if (akBefore[iSlot].itemNo != 0) RegisterRateUp(iSlot, static_cast<int32_t>(akBefore[iSlot].itemNo), true);
  }
  std::map<SItemPos, int32_t> kUses;
  for (const SSlot& kSlot : m_akRateUp) {
    if (kSlot.itemNo != 0) ++kUses[kSlot.position];
  }
  for (const auto& [kAt, iUses] : kUses) {
    QdBase_Item kStack;
    if (pkInventory->GetItem(kAt, kStack) == 0 && kStack.Count() >= iUses) continue;
    for (SSlot& kSlot : m_akRateUp) {
      if (kSlot.itemNo != 0 && SamePosition(kSlot.position, kAt)) kSlot = SSlot();
    }
  }
}

void QdEnchantShiftMgr::UpdateRateUpSlots(XUI::CXUI_Wnd& kWindow) const {
  const bool bEnabled = m_iStep == RATE_UP_STEP;
  const bool bSpecialRegion = CurrentServiceRegion() == kRegionOfSpecialItems;
  int32_t iLast = SLOT_COUNT;
  for (int32_t iSlot = SLOT_COUNT - 1; iSlot >= 0; --iSlot) {
    XUI::CXUI_Wnd* pkSlot = ResultSlot(kWindow, iSlot);
    if (pkSlot == nullptr) continue;
    bool bOffered = bEnabled && IsOpenSlot(kWindow, iSlot);
    if (!bOffered) {
      iLast = iSlot;
    } else if (iLast == iSlot + 1 && iSlot != 0) {
      bOffered = false;
    }
    const SSlot& kRateUp = m_akRateUp[iSlot];
    const bool bRegistered = kRateUp.itemNo != 0;
    if (XUI::CXUI_Wnd* pkIcon = pkSlot->GetControl(L"ICN_RATEUP")) {
      pkIcon->VVisible(bOffered);
      pkIcon->SetGrayScale(!bOffered || !bRegistered);
      // An empty slot shows the special rate-up item (none without its
      // table row) in slot 0 and in its region, elsewhere the placeholder.
      const int32_t iShown = bRegistered ? static_cast<int32_t>(kRateUp.itemNo)
                                         : (iSlot == 0 || bSpecialRegion ? 0 : kPlaceholderRateUp);
      pkIcon->SetCustomData(&iShown, sizeof iShown);
    }
    const bool bButtons = bOffered && iSlot != SLOT_COUNT - 1;
    if (XUI::CXUI_Wnd* pkDereg = pkSlot->GetControl(L"BTN_DEREG")) pkDereg->VVisible(bButtons && bRegistered);
    if (XUI::CXUI_Wnd* pkReg = pkSlot->GetControl(L"BTN_REG")) pkReg->VVisible(bButtons && !bRegistered);
  }
}

void QdEnchantShiftMgr::SendRequest() const {
  Kt::Stream kPacket(PT_C_M_REQ_ENCHANT_SHIFT);
  kPacket.Push(m_kSource.position);
  kPacket.Push(m_kTarget.position);
  for (int32_t iSlot = SLOT_COUNT - 1; iSlot >= 0; --iSlot) {
    kPacket.Push(IsRateUpShown(iSlot) ? m_akRateUp[iSlot].position : SItemPos());
  }
  kPacket.Push(static_cast<uint8_t>(IsTicked(L"CBTN_SOUL_INFO") ? 1 : 0));
  kPacket.Push(static_cast<uint8_t>(IsTicked(L"CBTN_BASE_OPT") ? 1 : 0));
  kPacket.Push(uint8_t{0});
  g_kNetwork.SendPacket(kPacket);
}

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
  if (pkWindow != nullptr) StepRoulette(*pkWindow, fNow);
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

bool QdEnchantShiftMgr::SlowDown(float fNow) {
  if (m_iResultKind == NO_RESULT) {
    m_iStep = DONE_STEP;
    return false;
  }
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

void QdEnchantShiftMgr::ShowResult(XUI::CXUI_Wnd* pkWindow) {
  if (pkWindow != nullptr) {
    for (int32_t iSlot = 0; iSlot < SLOT_COUNT; ++iSlot) {
      XUI::CXUI_Wnd* pkSlot = ResultSlot(*pkWindow, iSlot);
      if (pkSlot == nullptr) continue;
      const bool bResult = m_iResultKind == ResultSlotToKind(iSlot);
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
    if (m_akRateUp[ResultKindToRateUpSlot(m_iResultKind)].itemNo == 0) m_kSource = SSlot();
  }
  m_iStep = DONE_STEP;
}

void QdEnchantShiftMgr::Reset(bool bAll) {
  m_kSource = SSlot();
  m_kTarget = SSlot();
  for (SSlot& kSlot : m_akRateUp) kSlot = SSlot();
  m_bInventoryWasOpen = false;
  m_iResultKind = NO_RESULT;
  m_kResultText.clear();
  m_iResultDisplayLevel = 0;
  m_bMaterialsOk = false;
  m_bMoneyOk = false;
  if (!bAll) return;
  m_iStep = 0;
  m_iPhase = 0;
}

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
    for (int iSlot = 1; iSlot <= 4; ++iSlot) {
      const uint32_t uKind = kSourceInfo.GetOptionType(iSlot);
      const uint32_t uGrade = uKind != 0 ? OptionGrade(pkDef->GetEquipPos(), static_cast<int32_t>(uKind),
                                                       pkDef->GetAbil(kItemLevelAbil))
                                         : kInfo.GetOptionLevel(iSlot);
      kInfo.SetOption(iSlot, uKind, uGrade);
    }
    kInfo.SetAmplifyLevel(kSourceInfo.GetAmplifyLevel());
  }
  if (bBase) {
    kInfo.SetSoulType(kSourceInfo.GetSoulType());
    kInfo.SetSoulLevel(kSourceInfo.GetSoulLevel());
    for (int iSlot = 1; iSlot <= 4; ++iSlot) {
      kInfo.SetExtraOption(iSlot, kSourceInfo.GetExtraOptionType(iSlot), kSourceInfo.GetExtraOptionLevel(iSlot));
    }
    kInfo.SetExtraCard(kSourceInfo.GetExtraCard());
  }
  kOut = kTo;
  kOut.SetEnchantInfo(kInfo);
  return true;
}

bool MakeShiftItemName(int32_t iItemNo, int32_t iPlusLevel, std::wstring& kOut) {
  const std::wstring kName = EnhancePlayer::ItemName(iItemNo);
  if (kName.empty()) return false;
  kOut = iPlusLevel > 0 ? L"+" + std::to_wstring(iPlusLevel) + L" " + kName : kName;
  return true;
}
