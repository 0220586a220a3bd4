/*
 * Drives the special unlock window through its owner state, from idle through spinning and sent to
 * flashing. A click starts the spin, the per-frame update ends it and sends the request, and the
 * answer either starts the flash or returns the window to idle. The chosen items live in a holder
 * kept by QdUIDataMgr, while the start time of the running effect is the window's own custom data,
 * a single float. The holder has to exist before the window is called, and closing removes it
 * again.
 */
#include "client/features/enhance/unlock/UnlockItemWnd.h"

#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/features/enhance/common/EnhancePlayer.h"
#include "client/features/enhance/common/QdUIDataMgr.h"
#include "client/features/enhance/common/UIModelEffect.h"
#include "client/features/enhance/unlock/QdUIData_UseUnlockItem.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/UIModelView.h"
#include "engine/system/NiLogger.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Button.h"

namespace UnlockItemWnd {
namespace {

using lwUseUnlockItem::QdUIData_UseUnlockItem;

const wchar_t* const kWindowId = L"SFRM_SPECIAL_UNLOCK";
const char* const kViewName = "SPECIAL_UNLOCK";
const char* const kSpinNode = "CraftSpin";
const char* const kFlashNode = "CraftFlash";
constexpr uint16_t PT_M_C_ANS_SPECIAL_UNLOCK = 17772;
constexpr uint8_t kChatModeItem = 16;
constexpr uint16_t kLowestLevelAbil = 5020;
constexpr uint16_t kHighestLevelAbil = 5023;
constexpr int32_t kLevelTextBase = 790705;
constexpr int32_t kOpenedText = 405302;
constexpr int32_t kUnlockedText = 405303;
constexpr int32_t kTryText = 405305;
constexpr int32_t kNextTryText = 400002;
constexpr int32_t kButtonSuffixText = 2200;
constexpr int32_t kNoUnlockItemText = 405306;
constexpr int32_t kNoTargetText = 403076;
constexpr int32_t kOneLevelText = 405312;
constexpr int32_t kLevelRangeText = 405313;
constexpr int32_t kResultLineText = 405315;
// An answer's code 0x80000000 + k is text k + 385820.
constexpr uint32_t kAnswerTextOffset = 2147097828u;

// The pointer starts as null and the result of Get is not looked at, so callers test the pointer
// to learn whether a holder is registered.
QdUIData_UseUnlockItem* Holder() {
  QdUIData_UseUnlockItem* pkHolder = nullptr;
  QdUIDataMgr::Instance().Get(QdUIData_Base::USE_UNLOCK_ITEM, pkHolder);
  return pkHolder;
}

XUI::CXUI_Wnd* ActiveWindow() { return XUI::CXUI_Manager::Instance().FindOpen(kWindowId); }

const CItemDef* ItemDef(uint32_t uItemNo) { return EnhancePlayer::ItemDef(static_cast<int32_t>(uItemNo)); }

void SetText(XUI::CXUI_Wnd& kWindow, const wchar_t* pcId, const std::wstring& kText) {
  if (XUI::CXUI_Wnd* pkControl = kWindow.GetControl(pcId)) pkControl->VSetText(kText);
}

XUI::CXUI_Button* TryButton(XUI::CXUI_Wnd& kWindow) {
  // The cast gives null both for a missing control and for one that is no button, and
  // EnableTryButton then does nothing.
  return dynamic_cast<XUI::CXUI_Button*>(kWindow.GetControl(L"BTN_TRY_REFINE"));
}

void EnableTryButton(XUI::CXUI_Wnd& kWindow, bool bEnable) {
  if (XUI::CXUI_Button* pkButton = TryButton(kWindow)) pkButton->VDisable(!bEnable);
}

// The label is put together from two texts, so "Try" and the suffix "!" give "Try!".
std::wstring ButtonText(int32_t iTextNo) { return TTW(iTextNo) + TTW(kButtonSuffixText); }

void ShowCode(int32_t iCode) { ShowTextMsgBox(lwUseUnlockItem::UnlockCodeText(iCode)); }

// What the unlock item reaches: one level, or the lowest and the highest.
std::wstring LevelRangeText(uint32_t uUnlockItemNo) {
  const CItemDef* pkDef = ItemDef(uUnlockItemNo);
  // Without a definition the text is empty, which blanks the level line instead of leaving an old
  // range on it.
  if (pkDef == nullptr) return std::wstring();
  const int32_t iLow = pkDef->GetAbil(kLowestLevelAbil);
  const int32_t iHigh = pkDef->GetAbil(kHighestLevelAbil);
  Kt::vstring kText(TTW(iLow == iHigh ? kOneLevelText : kLevelRangeText));
  // Level names are consecutive texts: a range of 2 to 4 fills in 790707 and 790709. The one-level
  // text has only the first placeholder.
  kText.Replace(L"#FIRST#", TTW(kLevelTextBase + iLow));
  if (iLow != iHigh) kText.Replace(L"#SECOND#", TTW(kLevelTextBase + iHigh));
  return static_cast<const std::wstring&>(kText);
}

// The spin is over: the request goes when both items are still there;
// otherwise the window is idle again (and may be closed).
void EndSpin(XUI::CXUI_Wnd& kWindow) {
  QdUIData_UseUnlockItem* pkHolder = Holder();
  // The items are checked again here because the inventory can change while the view spins; the
  // check at the click is no longer proof.
  if (pkHolder != nullptr && CheckSpecialUnlockItems(*pkHolder)) {
    // Dropping the start time makes the later updates return early while the request is under way.
    kWindow.ClearCustomData();
    pkHolder->Send();
    kWindow.SetOwnerState(SENT);
  } else {
    kWindow.SetOwnerState(IDLE);
  }
}

// The flash is over: the unlocked item is named in the chat log and the
// button offers the next try. The start time goes in every case, so the
// line is written once.
void EndFlash(XUI::CXUI_Wnd& kWindow) {
  if (QdUIData_UseUnlockItem* pkHolder = Holder()) {
    // The name comes from the recorded number, so it does not depend on what the inventory holds
    // by now. An item without a name writes no line.
    const std::wstring kName = EnhancePlayer::ItemName(static_cast<int32_t>(pkHolder->TargetItem().itemNo));
    if (!kName.empty()) {
      Kt::vstring kLine(TTW(kResultLineText));
      kLine.Replace(L"#NAME#", kName);
      AddChatLine(kChatModeItem, static_cast<const std::wstring&>(kLine));
    }
  }
  // The state stays FLASHING on purpose: that is how the next click is known to mean a new try and
  // not a spin.
  EnableTryButton(kWindow, true);
  kWindow.ClearCustomData();
}

}  // namespace

void UseSpecialUnlockItem(const SItemPos& kPosition) {
  // A holder that is already registered is used again, so using another unlock item with the
  // window open only replaces the record.
  if (Holder() == nullptr) {
    QdUIData_UseUnlockItem* pkHolder = new QdUIData_UseUnlockItem;
    if (!QdUIDataMgr::Instance().Add(pkHolder)) {
      delete pkHolder;
      QdUIDataMgr::Instance().Remove(QdUIData_Base::USE_UNLOCK_ITEM);
      return;
    }
  }
  CallSpecialUnlockUI(kPosition);
}

void CallSpecialUnlockUI(const SItemPos& kPosition) {
  QdUIData_UseUnlockItem* pkHolder = Holder();
  if (pkHolder == nullptr) return;
  // The unlock item is settled before the window is called, so a refusal shows its message box and
  // opens nothing.
  const int32_t iCode = pkHolder->SetUnlockItem(kPosition);
  if (iCode != QdUIData_UseUnlockItem::OK) {
    ShowCode(iCode);
    return;
  }
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Call(kWindowId, false, L"");
  if (pkWindow == nullptr) return;
  pkWindow->SetOwnerState(IDLE);
  SetText(*pkWindow, L"FRM_UIMODEL", TTW(kOpenedText));
  // The icon's custom data is the placed target's position; clearing it empties the slot for the
  // new round.
  if (XUI::CXUI_Wnd* pkIcon = pkWindow->GetControl(L"ICN_TARGET")) pkIcon->ClearCustomData();
  SetText(*pkWindow, L"SFRM_SHADOW", LevelRangeText(pkHolder->UnlockItem().itemNo));
  EnableTryButton(*pkWindow, true);
  SetText(*pkWindow, L"BTN_TRY_REFINE", ButtonText(kTryText));
}

void RegSpecialUnlockTarget(const SItemPos& kPosition) {
  QdUIData_UseUnlockItem* pkHolder = Holder();
  XUI::CXUI_Wnd* pkWindow = ActiveWindow();
  if (pkHolder == nullptr || pkWindow == nullptr) return;
  // The icon changes only after the holder has accepted the item, so a refused choice leaves icon
  // and record as they were.
  const int32_t iCode = pkHolder->SetTargetItem(kPosition);
  if (iCode != QdUIData_UseUnlockItem::OK) {
    ShowCode(iCode);
    return;
  }
  // The icon receives the raw bytes of the position, so SItemPos(1, 5) arrives as the two bytes 1
  // and 5.
  if (XUI::CXUI_Wnd* pkIcon = pkWindow->GetControl(L"ICN_TARGET")) pkIcon->SetCustomData(&kPosition, sizeof kPosition);
}

// Runs at the click and again at the end of the spin. The unlock item is looked at first and the
// first miss returns, so one message box appears even when both are gone. A missing inventory
// fails without a box.
bool CheckSpecialUnlockItems(const QdUIData_UseUnlockItem& kHolder) {
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (pkInventory == nullptr) return false;
  QdBase_Item kItem;
  if (!EnhancePlayer::ItemAt(*pkInventory, kHolder.UnlockItem().position, kItem)) {
    ShowTextMsgBox(kNoUnlockItemText);
    return false;
  }
  if (!EnhancePlayer::ItemAt(*pkInventory, kHolder.TargetItem().position, kItem)) {
    ShowTextMsgBox(kNoTargetText);
    return false;
  }
  return true;
}

// The present state selects the effect: IDLE begins the spin and SENT begins the flash, each
// moving the state on by one. Callers therefore must not change the state themselves beforehand.
// Without a registered view the state and the start time stay as they are.
void StartSpecialUnlockEffect(XUI::CXUI_Wnd& kWindow) {
  UIModelView* pkView = UIModelEffect::FindView(kViewName);
  if (pkView == nullptr) return;
  float fStart = 0.0f;
  switch (kWindow.OwnerState()) {
    case IDLE:
      fStart = UIModelEffect::Start(*pkView, kSpinNode, "Item-try");
      kWindow.SetOwnerState(SPINNING);
      break;
    case SENT:
      fStart = UIModelEffect::Start(*pkView, kFlashNode, "EnchantFail");
      kWindow.SetOwnerState(FLASHING);
      break;
    default:
      return;
  }
  // The update measures the hold from this value, so it is stored for both effects.
  lwUIWnd(&kWindow).SetCustomDataAsFloat(fStart);
}

void OnClickSpecialUnlockUIAction(lwUIWnd kButton) {
  QdUIData_UseUnlockItem* pkHolder = Holder();
  XUI::CXUI_Wnd* pkButton = kButton.GetWnd();
  XUI::CXUI_Wnd* pkWindow = pkButton != nullptr ? pkButton->Parent() : nullptr;
  if (pkHolder == nullptr || pkWindow == nullptr) return;
  switch (pkWindow->OwnerState()) {
    case IDLE:
      if (!CheckSpecialUnlockItems(*pkHolder)) return;
      StartSpecialUnlockEffect(*pkWindow);
      // The button stays disabled through the spin and the wait for the answer, so a second click
      // cannot start another request.
      EnableTryButton(*pkWindow, false);
      break;
    case FLASHING: {
      // The position is copied by value because Clear resets the record it comes from.
      // SetUnlockItem then takes what is at that position, or searches for another unlock item if
      // the last one was used up.
      const SItemPos kUnlock = pkHolder->UnlockItem().position;
      pkHolder->Clear();
      CallSpecialUnlockUI(kUnlock);
      break;
    }
    default:
      break;
  }
}

void OnUpdateSpecialUnlockUI(lwUIWnd kWindow) {
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  // Custom data of another size means that no effect is running; testing it first keeps the read
  // below from taking anything else for a time.
  if (pkWindow == nullptr || pkWindow->GetCustomDataSize() != sizeof(float)) return;
  const float fStart = kWindow.GetCustomDataAsFloat();
  UIModelView* pkView = UIModelEffect::FindView(kViewName);
  // Zero counts as no start time.
  if (fStart == 0.0f || pkView == nullptr) return;
  switch (pkWindow->OwnerState()) {
    case SPINNING:
      if (UIModelEffect::End(*pkView, kSpinNode, fStart, UIModelEffect::LONG_HOLD)) EndSpin(*pkWindow);
      break;
    case FLASHING:
      if (UIModelEffect::End(*pkView, kFlashNode, fStart, UIModelEffect::SHORT_HOLD)) EndFlash(*pkWindow);
      break;
    default:
      break;
  }
}

void OnCloseSpecialUnlockUI(lwUIWnd kWindow) {
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  // Only a window without a parent is closed here; a call from a nested control is ignored.
  if (pkWindow == nullptr || pkWindow->Parent() != nullptr) return;
  const uint32_t uState = pkWindow->OwnerState();
  // While spinning or waiting the window stays, since the end of the spin needs the holder and the
  // answer needs the window.
  if (uState == SPINNING || uState == SENT) return;
  QdUIDataMgr::Instance().Remove(QdUIData_Base::USE_UNLOCK_ITEM);
  kWindow.Close();
}

namespace {

// A refused or unreadable answer frees the window: the button offers a new try.
void FreeSentWindow(XUI::CXUI_Wnd* pkWindow) {
  // Only a window that waits for an answer is reset; in another state, or with no window open, the
  // call does nothing.
  if (pkWindow == nullptr || pkWindow->OwnerState() != SENT) return;
  pkWindow->SetOwnerState(IDLE);
  EnableTryButton(*pkWindow, true);
}

}  // namespace

void RecvSpecialUnlockResult(uint16_t usType, Kt::Stream& kPacket) {
  if (usType != PT_M_C_ANS_SPECIAL_UNLOCK) return;
  int32_t iResult = 0;
  XUI::CXUI_Wnd* pkWindow = ActiveWindow();
  if (!kPacket.Pop(iResult)) {
    NiLogger(8, "[UnlockItemWnd::RecvSpecialUnlockResult] the answer is too short to hold its result");
    return FreeSentWindow(pkWindow);
  }
  if (iResult != 0) {
    // The subtraction is unsigned because the code is negative as int32_t: 0x80000007 is
    // 2147483655, less 2147097828 gives 385827. The box appears even if the window is gone.
    ShowTextMsgBox(static_cast<int32_t>(static_cast<uint32_t>(iResult) - kAnswerTextOffset));
    return FreeSentWindow(pkWindow);
  }
  if (pkWindow == nullptr) return;
  SetText(*pkWindow, L"FRM_UIMODEL", TTW(kUnlockedText));
  SetText(*pkWindow, L"BTN_TRY_REFINE", ButtonText(kNextTryText));
  // The window is in SENT after its request, so this starts the flash and not the spin.
  StartSpecialUnlockEffect(*pkWindow);
}

// The window's scripts call these handlers by name, so a name changed here has to change there
// too.
void RegisterScript(lua_State* L) {
  lua_tinker::def(L, "OnClickSpecialUnlockUIAction", &OnClickSpecialUnlockUIAction);
  lua_tinker::def(L, "OnUpdateSpecialUnlockUI", &OnUpdateSpecialUnlockUI);
  lua_tinker::def(L, "OnCloseSpecialUnlockUI", &OnCloseSpecialUnlockUI);
}

}  // namespace UnlockItemWnd
