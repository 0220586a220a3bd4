/*
 * Runs the soul option window as a small state machine kept in the window itself. Placing an item
 * fills the old option rows, picks a soul stack and stores both positions as custom data on the
 * window and its soul text. A click moves the window from IDLE to SPINNING, and later frames time
 * the spin, after which the stored positions are checked again and sent. The answer fills the
 * second half of the rows and starts FLASHING, whose end enables the button. Placing, clicking,
 * closing and applying an answer require IDLE.
 */
#include "client/features/enhance/craftoption/CraftOptChangerWnd.h"

#include <algorithm>
#include <map>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/enhance/common/CheckItemProcessable.h"
#include "client/features/enhance/common/EnhancePlayer.h"
#include "client/features/enhance/common/UIModelEffect.h"
#include "client/features/tooltips/ItemOptionLines.h"
#include "client/features/tooltips/OptionSlotAbils.h"
#include "client/net/DispatchOutput.h"
#include "client/net/ResultMessages.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/UIModelView.h"
#include "engine/system/NiLogger.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/items/SItemPos.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_Icon.h"

namespace CraftOptChangerWnd {
namespace {

const wchar_t* const kWindowId = L"SFRM_SOUL_OPTION_CHANGER";
const char* const kViewName = "EFFECT_VIEW";
const char* const kSpinNode = "CraftSpin";
const char* const kFlashNode = "CraftFlash";
constexpr uint16_t PT_C_M_REQ_SOUL_OPTION_CHANGE = 17761;
constexpr uint16_t PT_M_C_ANS_SOUL_OPTION_CHANGE = 17762;
constexpr int32_t kSoulUseKind = 104;
constexpr int32_t kCodeTextOffset = 5813;
constexpr int32_t kSoulText = 5805;
constexpr int32_t kNoticeText = 5806;
constexpr int32_t kChangeText = 5807;
constexpr int32_t kAgainText = 50601;
constexpr int32_t kButtonSuffixText = 2200;
constexpr int32_t kBusyText = 5809;
constexpr size_t kEnchantBytes = 32;

// The values are part of the text numbering: ShowCode adds 5813, so NO_DEF shows text 5814 and
// NO_COST text 5822. A code inserted in the middle would shift the warnings behind it.
enum ECode : int32_t {
  OK = 0,
  NO_DEF = 1,
  NOT_CHANGEABLE = 2,
  NO_OPTION = 3,
  NO_PLAYER = 4,
  NO_TARGET = 5,
  NO_SOUL = 6,
  NO_ITEM_DEF = 7,
  TOO_FEW_SOULS = 8,
  NO_COST = 9
};

// The spin and the flash share this one start time, and 0 means that no step has started. RunStep
// must set it back to 0 at the end of a step, or the next one would be timed from the old start
// and never show its node.
float& StartTime() {
  static float s_fStart = 0.0f;
  return s_fStart;
}

XUI::CXUI_Wnd* ActiveOrActivated() {
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  XUI::CXUI_Wnd* pkWindow = kManager.FindOpen(kWindowId);
  return pkWindow != nullptr ? pkWindow : kManager.Activate(kWindowId, false, L"");
}

void ShowCode(int32_t iCode) { AddWarnDataTT(iCode + kCodeTextOffset, false); }

std::wstring ButtonText(int32_t iTextNo) { return TTW(iTextNo) + TTW(kButtonSuffixText); }

void EnableAction(XUI::CXUI_Wnd& kWindow, bool bEnable) {
  if (auto* pkButton = dynamic_cast<XUI::CXUI_Button*>(kWindow.GetControl(L"BTN_ACTION"))) pkButton->VDisable(!bEnable);
}

// The result doubles as the test for whether something is placed: it is false for a null window or
// when no position could be copied out. OnClickCraftOptChangeAction relies on this for its two
// warnings.
bool ReadPosition(const XUI::CXUI_Wnd* pkWindow, SItemPos& kPosition) {
  return pkWindow != nullptr && pkWindow->CopyCustomDataTo(&kPosition, sizeof kPosition);
}

void StorePosition(XUI::CXUI_Wnd* pkWindow, const SItemPos& kPosition) {
  if (pkWindow != nullptr) pkWindow->SetCustomData(&kPosition, sizeof kPosition);
}

void ClearData(XUI::CXUI_Wnd* pkWindow) {
  if (pkWindow != nullptr) pkWindow->ClearCustomData();
}

// The soul items a grade costs; false for a grade without a row.
bool SoulCost(int32_t iGrade, int32_t& iNeed) {
  // The table key is one byte, so the range is checked before the cast. Without it grade 256 would
  // wrap to 0 and be charged the cost of grade 0.
  if (iGrade < 0 || iGrade > 255) return false;
  const CONT_DEF_SOUL_OPTION_COST& kCosts = Kt::TSingleton<CTableDataManager>::Instance().Table<167>();
  const auto kFound = kCosts.find(static_cast<uint8_t>(iGrade));
  if (kFound == kCosts.end()) return false;
  iNeed = kFound->second;
  return true;
}

int32_t CostOf(int32_t iGrade) {
  int32_t iNeed = 0;
  return SoulCost(iGrade, iNeed) ? iNeed : 0;
}

int32_t GradeOf(const QdBase_Item& kItem) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr().GradeOf(kItem);
}

XUI::CXUI_Builder* Builder(XUI::CXUI_Wnd& kWindow, const wchar_t* pcId) {
  return dynamic_cast<XUI::CXUI_Builder*>(kWindow.GetControl(pcId));
}

void SetRow(XUI::CXUI_Wnd& kRow, XUI::CXUI_Wnd& kValue, const std::wstring& kName, const std::wstring& kText) {
  kRow.VSetText(kName);
  kValue.VSetText(kText);
}

// Writes one half of the numbered rows: the old options from row 0, or the result behind them.
// Lines go into the rows in order, and rows left over are blanked.
void SetSoulOptionSlots(XUI::CXUI_Wnd& kWindow, const QdBase_Item& kItem, const CItemDef* pkDef,
                        const CONT_OPTION_SLOT_ABIL& kLines, bool bResult) {
  XUI::CXUI_Builder* pkFirst = Builder(kWindow, L"BLD_OPTION_SLOT1");
  if (pkFirst == nullptr) return;
  // The layout's counts, within the copies the builder makes.
  const int32_t iRows = pkFirst->CopyCount();
  // With BLD_OPTION_SLOT1 laid out as 1 by 4, iRows is 4: the old options take rows 0 to 3 and the
  // result rows 4 to 7, which belong to the second builder.
  const int32_t iFirstRow = bResult ? std::min(pkFirst->CountY(), iRows) : 0;
  size_t uLine = 0;
  for (int32_t iRow = iFirstRow; iRow < iFirstRow + iRows; ++iRow) {
    XUI::CXUI_Wnd* pkRow = kWindow.GetControl(L"SFRM_OPTION_SLOT" + std::to_wstring(iRow));
    XUI::CXUI_Wnd* pkValue = pkRow != nullptr ? pkRow->GetControl(L"SFRM_OPTION_VALUE") : nullptr;
    // A row missing from the layout uses up no option line, because uLine moves on only once a row
    // has been found.
    if (pkValue == nullptr) continue;
    if (uLine >= kLines.size()) {
      SetRow(*pkRow, *pkValue, std::wstring(), std::wstring());
      continue;
    }
    const SOptionSlotAbil& kLine = kLines[uLine++];
    std::wstring kName;
    std::wstring kValue;
    // A type without a name or value text leaves that control as it was. The rows were blanked by
    // ResetWindow when the item was placed.
    if (GetOptionNameText(kLine.type, kName)) pkRow->VSetText(kName);
    if (GetOptionValueText(kItem, pkDef, kLine.type, kLine.value, kValue)) pkValue->VSetText(kValue);
  }
}

// Row numbers run on from the first builder into the second, so the sum of both counts reaches the
// old and the new half. If either builder is missing, no row is touched.
void EmptyRows(XUI::CXUI_Wnd& kWindow) {
  XUI::CXUI_Builder* pkFirst = Builder(kWindow, L"BLD_OPTION_SLOT1");
  XUI::CXUI_Builder* pkSecond = Builder(kWindow, L"BLD_OPTION_SLOT2");
  if (pkFirst == nullptr || pkSecond == nullptr) return;
  const int32_t iRows = pkFirst->CopyCount() + pkSecond->CopyCount();
  for (int32_t iRow = 0; iRow < iRows; ++iRow) {
    XUI::CXUI_Wnd* pkRow = kWindow.GetControl(L"SFRM_OPTION_SLOT" + std::to_wstring(iRow));
    if (pkRow == nullptr) continue;
    pkRow->VSetText(std::wstring());
    if (XUI::CXUI_Wnd* pkValue = pkRow->GetControl(L"SFRM_OPTION_VALUE")) pkValue->VSetText(std::wstring());
  }
}

std::wstring SoulText(int32_t iHave, int32_t iNeed) {
  Kt::vstring kText(TTW(kSoulText));
  kText.Replace(L"#HAVE#", std::to_wstring(iHave));
  kText.Replace(L"#NEED#", std::to_wstring(iNeed));
  return static_cast<const std::wstring&>(kText);
}

// Shows the costs of grades 1 to 4; a grade without a row shows as 0. Grade 0 can have a cost as
// well but has no placeholder here.
std::wstring NoticeText() {
  Kt::vstring kText(TTW(kNoticeText));
  kText.Replace(L"#R_VALUE#", std::to_wstring(CostOf(1)));
  kText.Replace(L"#S_VALUE#", std::to_wstring(CostOf(2)));
  kText.Replace(L"#H_VALUE#", std::to_wstring(CostOf(3)));
  kText.Replace(L"#L_VALUE#", std::to_wstring(CostOf(4)));
  return static_cast<const std::wstring&>(kText);
}

// The stack to spend: the first holding more than needed, else the largest.
bool ChooseSoulStack(const std::map<int32_t, int32_t>& kStacks, int32_t iNeed, int32_t& iItemNo, int32_t& iCount) {
  iItemNo = 0;
  iCount = 0;
  for (const auto& [iNo, iHeld] : kStacks) {
    // The comparison is strict. With a need of 4 and stacks 8201: 4 and 8202: 5, the first is only
    // remembered as the largest so far and 8202 is returned. The map is ordered by item number, so
    // among several sufficient stacks the lowest number wins.
    if (iHeld > iNeed) {
      iItemNo = iNo;
      iCount = iHeld;
      return true;
    }
    // Also strict, so equal counts keep the lower item number and a count of 0 is not chosen. An
    // empty map therefore leaves iItemNo at 0 and the result is false.
    if (iHeld > iCount) {
      iItemNo = iNo;
      iCount = iHeld;
    }
  }
  return iItemNo != 0;
}

// Picks the soul stack for the placed item and shows held against needed. It relies on ResetWindow
// having run: a grade without a cost row returns OK with the text still at 0 of 0 and no soul
// position stored, so a later click ends in warning 5819.
int32_t FillSoulText(XUI::CXUI_Wnd& kWindow, XUI::CXUI_Wnd& kSoulText, const QdBase_Item& kItem) {
  int32_t iNeed = 0;
  if (!SoulCost(GradeOf(kItem), iNeed)) return OK;
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (pkInventory == nullptr) return NO_PLAYER;
  int32_t iHave = 0;
  std::map<int32_t, int32_t> kStacks;
  pkInventory->GetItemsByCategory(kSoulUseKind, kStacks, false);
  int32_t iItemNo = 0;
  int32_t iCount = 0;
  SItemPos kFound;
  if (ChooseSoulStack(kStacks, iNeed, iItemNo, iCount) &&
      pkInventory->GetFirstItem(iItemNo, kFound, true, false) == Kt::S_OK) {
    if (XUI::CXUI_Wnd* pkIcon = kWindow.GetControl(L"ICN_SOUL_SLOT")) {
      // The icon carries the item number, while the stack's position goes on the soul text, where
      // the click handler and EndSpin read it.
      pkIcon->SetCustomData(&iItemNo, sizeof iItemNo);
      // A stack that is too small is greyed but its position is still stored. The action can then
      // be started, and the refusal comes from CheckSoulOptionChange after the spin.
      pkIcon->SetGrayScale(iCount < iNeed);
    }
    StorePosition(&kSoulText, kFound);
    // The shown count is capped at the need: 5 held for a need of 4 reads as 4 of 4, while 3 held
    // reads as 3 of 4.
    iHave = std::min(iCount, iNeed);
  }
  kSoulText.VSetText(SoulText(iHave, iNeed));
  return OK;
}

// Puts back what an earlier item or result left: rows, soul stack, texts and button. The target
// position on the window and the item icon are not touched; RegSoulOptionItem decides about those.
void ResetWindow(XUI::CXUI_Wnd& kWindow) {
  EmptyRows(kWindow);
  ClearData(kWindow.GetControl(L"ICN_SOUL_SLOT"));
  if (XUI::CXUI_Wnd* pkSoulText = kWindow.GetControl(L"SFRM_SOUL_TEXT")) {
    pkSoulText->VSetText(SoulText(0, 0));
    pkSoulText->ClearCustomData();
  }
  if (XUI::CXUI_Wnd* pkNotice = kWindow.GetControl(L"SFRM_SOUL_NOTICE")) pkNotice->VSetText(NoticeText());
  if (XUI::CXUI_Wnd* pkAction = kWindow.GetControl(L"BTN_ACTION")) {
    pkAction->VSetText(ButtonText(kChangeText));
    // The byte tells the click handler what a click means: 0 starts a change, 1 places the same
    // item again. It must exist, since the handler ignores a button whose custom data is not one
    // byte long.
    lwUIWnd(pkAction).SetCustomDataAsBYTE(0);
  }
}

// Runs once the spin is over and RunStep has made the window idle. The inventory may have changed
// since the click, so the positions are checked again before sending. A refusal enables the button
// at once; after a request it stays disabled until the answer's flash has ended.
void EndSpin(XUI::CXUI_Wnd& kWindow) {
  XUI::CXUI_Wnd* pkSoulText = kWindow.GetControl(L"SFRM_SOUL_TEXT");
  if (pkSoulText == nullptr) return;
  SItemPos kTarget;
  SItemPos kSoul;
  ReadPosition(&kWindow, kTarget);
  ReadPosition(pkSoulText, kSoul);
  const int32_t iCode = CheckSoulOptionChange(kTarget, kSoul);
  if (iCode != OK) {
    EnableAction(kWindow, true);
    ShowCode(iCode);
    return;
  }
  Kt::Stream kPacket(PT_C_M_REQ_SOUL_OPTION_CHANGE);
  // The soul position goes before the target, the reverse of the parameter order of
  // CheckSoulOptionChange.
  kPacket.Push(kSoul);
  kPacket.Push(kTarget);
  g_kNetwork.SendPacket(kPacket);
}

// The step's node runs from its first frame to its hold; then the window
// is idle again.
bool RunStep(XUI::CXUI_Wnd& kWindow, UIModelView& kView, const char* pcNode, const char* pcSound, float fHold) {
  // The first frame only starts the node and reports false, so a step takes at least two calls.
  if (StartTime() == 0.0f) {
    StartTime() = UIModelEffect::Start(kView, pcNode, pcSound);
    return false;
  }
  if (!UIModelEffect::End(kView, pcNode, StartTime(), fHold)) return false;
  // The state goes back to IDLE before the caller acts on the end, because an answer is applied
  // only to an idle window.
  kWindow.SetOwnerState(IDLE);
  StartTime() = 0.0f;
  return true;
}

}  // namespace

// A call during a spin or flash is ignored, so the target cannot change under a running step. The
// window is reset first, then filled, and the position is stored only once filling has succeeded;
// a refused item thus never stays behind as the target of the next click.
void RegSoulOptionItem(const SItemPos& kPosition) {
  XUI::CXUI_Wnd* pkWindow = ActiveOrActivated();
  if (pkWindow == nullptr || pkWindow->OwnerState() != IDLE) return;
  ResetWindow(*pkWindow);
  XUI::CXUI_Wnd* pkIcon = pkWindow->GetControl(L"ICN_ITEM_SLOT");
  if (pkIcon == nullptr) return;
  if (kPosition == SItemPos::NullData()) {
    ClearData(pkWindow);
    ClearData(pkIcon);
    return;
  }
  ClearData(pkWindow);
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (pkInventory == nullptr) return;
  QdBase_Item kItem;
  if (!EnhancePlayer::ItemAt(*pkInventory, kPosition, kItem)) {
    ClearData(pkIcon);
    return;
  }
  const int32_t iCode = FillSoulOptionWnd(*pkWindow, kPosition, kItem, false);
  if (iCode == OK) {
    StorePosition(pkWindow, kPosition);
    StorePosition(pkIcon, kPosition);
  } else {
    ClearData(pkWindow);
    ClearData(pkIcon);
    ShowCode(iCode);
  }
}

// The checks come before the option rows are written, so a refusal leaves the rows alone. bResult
// chooses the second half of the rows and skips the soul stack, which is worked out anew when the
// item is placed again.
int32_t FillSoulOptionWnd(XUI::CXUI_Wnd& kWindow, const SItemPos&, const QdBase_Item& kItem, bool bResult) {
  const CItemDef* pkDef = EnhancePlayer::ItemDef(kItem.ItemNo());
  if (pkDef == nullptr) return NO_DEF;
  // The processing check refuses what cannot be equipped and cash items
  // where they may not change.
  if (CheckItemProcessable(kItem, 0) != 0) return NOT_CHANGEABLE;
  CONT_OPTION_SLOT_ABIL kLines;
  CollectEnchantOptionAbils(kItem, kLines, false);
  if (kLines.empty()) return NO_OPTION;
  XUI::CXUI_Wnd* pkSoulText = kWindow.GetControl(L"SFRM_SOUL_TEXT");
  if (!bResult && pkSoulText != nullptr) {
    const int32_t iCode = FillSoulText(kWindow, *pkSoulText, kItem);
    if (iCode != OK) return iCode;
  }
  SetSoulOptionSlots(kWindow, kItem, pkDef, kLines, bResult);
  return OK;
}

// Tests the two positions against the current inventory, and the first failing check decides the
// code. It changes nothing in the window, so EndSpin can call it just before sending.
int32_t CheckSoulOptionChange(const SItemPos& kTarget, const SItemPos& kSoul) {
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (pkInventory == nullptr) return NO_PLAYER;
  QdBase_Item kItem;
  if (!EnhancePlayer::ItemAt(*pkInventory, kTarget, kItem)) return NO_TARGET;
  if (EnhancePlayer::ItemDef(kItem.ItemNo()) == nullptr) return NO_ITEM_DEF;
  CONT_OPTION_SLOT_ABIL kLines;
  CollectEnchantOptionAbils(kItem, kLines, false);
  if (kLines.empty()) return NO_OPTION;
  QdBase_Item kSoulItem;
  if (!EnhancePlayer::ItemAt(*pkInventory, kSoul, kSoulItem)) return NO_SOUL;
  const CItemDef* pkSoulDef = EnhancePlayer::ItemDef(kSoulItem.ItemNo());
  if (pkSoulDef == nullptr) return NO_ITEM_DEF;
  std::map<int32_t, int32_t> kStacks;
  // The soul item's own ability 5019 names the category to count, and the held number is then
  // looked up by its item number.
  if (pkInventory->GetItemsByCategory(pkSoulDef->GetAbil(5019), kStacks, false) != Kt::S_OK) return NO_SOUL;
  const auto kFound = kStacks.find(kSoulItem.ItemNo());
  int32_t iNeed = 0;
  // NO_COST covers two cases: the soul item is not counted in its category, or the target's grade
  // has no cost row. Placing an item lets the second case pass; the change itself does not.
  if (kFound == kStacks.end() || !SoulCost(GradeOf(kItem), iNeed)) return NO_COST;
  // Holding exactly the need is enough here, although ChooseSoulStack prefers a stack with more.
  return kFound->second < iNeed ? TOO_FEW_SOULS : OK;
}

// Shows the answer by putting the new enchant record on a local item looked up at the stored
// target, then filling the result half from it. If the item is gone, the button still changes to
// its again form, but no result rows are filled.
void ApplySoulOptionChangeResult(const SEnchantInfo& kInfo) {
  XUI::CXUI_Wnd* pkWindow = ActiveOrActivated();
  if (pkWindow == nullptr || pkWindow->OwnerState() != IDLE) return;
  // FLASHING is left only through OnEffectViewAndSending, which does nothing without the view.
  // Setting it with no view would keep the window busy and block placing and closing.
  if (UIModelEffect::FindView(kViewName) != nullptr) pkWindow->SetOwnerState(FLASHING);
  SItemPos kTarget;
  const bool bHasTarget = ReadPosition(pkWindow, kTarget);
  if (XUI::CXUI_Wnd* pkAction = pkWindow->GetControl(L"BTN_ACTION")) {
    pkAction->VSetText(ButtonText(kAgainText));
    lwUIWnd(pkAction).SetCustomDataAsBYTE(1);
  }
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  QdBase_Item kItem;
  if (!bHasTarget || pkInventory == nullptr || !EnhancePlayer::ItemAt(*pkInventory, kTarget, kItem)) return;
  kItem.SetEnchantInfo(kInfo);
  FillSoulOptionWnd(*pkWindow, kTarget, kItem, true);
}

void RecvSoulOptionChangePacket(uint16_t usType, Kt::Stream& kPacket) {
  if (usType != PT_M_C_ANS_SOUL_OPTION_CHANGE) return;
  int32_t iResult = 0;
  if (!kPacket.Pop(iResult)) {
    NiLogger(8, "[CraftOptChangerWnd::RecvSoulOptionChangePacket] the answer is too short to hold its result");
    return;
  }
  // A false return ends the handling here, so the enchant record is read only for results that let
  // it continue.
  if (!ShowItemResultMessage(iResult)) return;
  // The record is copied from the packet as raw bytes, so its size in memory must match the 32
  // bytes of the answer.
  static_assert(sizeof(SEnchantInfo) == kEnchantBytes);
  SEnchantInfo kInfo;
  if (!kPacket.Pop(&kInfo, kEnchantBytes)) {
    NiLogger(8, "[CraftOptChangerWnd::RecvSoulOptionChangePacket] the answer is too short to hold its enchant record");
    return;
  }
  ApplySoulOptionChangeResult(kInfo);
}

// Starts a change by setting the state; no packet is sent here. The target is checked before the
// soul stack, so a window with neither warns with 5818.
void OnClickCraftOptChangeAction(lwUIWnd kButton) {
  XUI::CXUI_Wnd* pkButton = kButton.GetWnd();
  XUI::CXUI_Wnd* pkWindow = pkButton != nullptr ? pkButton->Parent() : nullptr;
  XUI::CXUI_Wnd* pkSoulText = pkWindow != nullptr ? pkWindow->GetControl(L"SFRM_SOUL_TEXT") : nullptr;
  if (pkSoulText == nullptr || pkButton->GetCustomDataSize() != 1 || pkWindow->OwnerState() != IDLE) return;
  SItemPos kTarget;
  SItemPos kSoul;
  if (!ReadPosition(pkWindow, kTarget)) return AddWarnDataTT(5818, false);
  if (!ReadPosition(pkSoulText, kSoul)) return AddWarnDataTT(5819, false);
  // After a result the button places the same item again, which clears the result rows and sets
  // the byte back to 0. A further change takes another click.
  if (kButton.GetCustomDataAsBYTE() == 1) return RegSoulOptionItem(kTarget);
  pkWindow->SetOwnerState(SPINNING);
  EnableAction(*pkWindow, false);
}

// Moves the running step on by one call; an idle window falls through to the default. The end of a
// spin leads to the check and the request, the end of a flash enables the button.
void OnEffectViewAndSending(lwUIWnd kWindow) {
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  UIModelView* pkView = UIModelEffect::FindView(kViewName);
  if (pkWindow == nullptr || pkView == nullptr) return;
  switch (pkWindow->OwnerState()) {
    case SPINNING:
      if (RunStep(*pkWindow, *pkView, kSpinNode, "Item-Success", UIModelEffect::LONG_HOLD)) EndSpin(*pkWindow);
      break;
    case FLASHING:
      if (RunStep(*pkWindow, *pkView, kFlashNode, "Item-try", UIModelEffect::SHORT_HOLD)) EnableAction(*pkWindow, true);
      break;
    default:
      break;
  }
}

void CloseCraftOptChanger(lwUIWnd kWindow) {
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  if (pkWindow == nullptr) return;
  // Closing during a step is refused because the start time is shared: a step cut off here would
  // leave it set for the next window.
  if (pkWindow->OwnerState() != IDLE) return AddWarnDataTT(kBusyText, false);
  // Between the request and its answer the window is idle but the button still disabled, so it is
  // enabled before the window closes.
  EnableAction(*pkWindow, true);
  pkWindow->VClose();
}

void UnRegCraftOptItem(lwUIWnd kWindow) {
  if (dynamic_cast<XUI::CXUI_Icon*>(kWindow.GetWnd()) != nullptr) RegSoulOptionItem(SItemPos());
}

// Scripts find these handlers by the strings given here, so renaming one also means changing the
// scripts that call it.
void RegisterScript(lua_State* L) {
  lua_tinker::def(L, "OnClickCraftOptChangeAction", &OnClickCraftOptChangeAction);
  lua_tinker::def(L, "OnEffectViewAndSending", &OnEffectViewAndSending);
  lua_tinker::def(L, "CloseCraftOptChanger", &CloseCraftOptChanger);
  lua_tinker::def(L, "UnRegCraftOptItem", &UnRegCraftOptItem);
}

}  // namespace CraftOptChangerWnd
