/*
 * Runs the window in which a player picks one option line of an item and spends a lucky item to
 * change it. The target's bag position travels as custom data of the window's icon: opening the
 * window clears it, registering shows the item's option lines as up to four rows, and confirming
 * reads it again. The item itself isn't kept between these steps, so each looks it up in the
 * inventory and collects its lines anew. The request packet is handed to a yes-no box instead of
 * being sent here.
 */
#include "client/features/enhance/lucky/LuckyChangerWnd.h"

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/app/ServiceRegionOf.h"
#include "client/features/enhance/common/EnhancePlayer.h"
#include "client/features/tooltips/ItemOptionLines.h"
#include "client/features/tooltips/OptionSlotAbils.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemCreation.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/items/SItemPos.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace LuckyChangerWnd {
namespace {

const wchar_t* const kWindowId = L"SFRM_LUCKY_CHANGER";
constexpr uint16_t PT_C_M_REQ_LUCKY_CHANGE = 17136;
constexpr int32_t kLuckyUseKind = 40;
constexpr int32_t kRowCount = 4;
constexpr int32_t kConfirmBox = 27;
constexpr int32_t kNoTargetText = 50616;
constexpr int32_t kNoLuckyItemText = 50617;
constexpr int32_t kConfirmText = 50615;

void ShowBox(int32_t iTextNo) { ShowTextMsgBox(iTextNo); }

XUI::CXUI_Wnd* Row(XUI::CXUI_Wnd& kWindow, int32_t iRow) {
  return kWindow.GetControl(L"FRM_ITEM" + std::to_wstring(iRow));
}

// Text rows sit directly in the window and their backgrounds in SFRM_BG, paired by the number at
// the end of the name.
XUI::CXUI_Wnd* RowBackground(XUI::CXUI_Wnd& kBackground, int32_t iRow) {
  return kBackground.GetControl(L"SFRM_ITEMBG" + std::to_wstring(iRow));
}

XUI::CXUI_CheckButton* RowButton(XUI::CXUI_Wnd& kWindow, int32_t iRow) {
  XUI::CXUI_Wnd* pkRow = Row(kWindow, iRow);
  return pkRow != nullptr ? dynamic_cast<XUI::CXUI_CheckButton*>(pkRow->GetControl(L"CBTN_ITEM")) : nullptr;
}

void SetRowShown(XUI::CXUI_Wnd& kWindow, XUI::CXUI_Wnd& kBackground, int32_t iRow, bool bShown) {
  if (XUI::CXUI_Wnd* pkRow = Row(kWindow, iRow)) pkRow->VVisible(bShown);
  if (XUI::CXUI_Wnd* pkBack = RowBackground(kBackground, iRow)) pkBack->VVisible(bShown);
}

void HideRows(XUI::CXUI_Wnd& kWindow, XUI::CXUI_Wnd& kBackground) {
  for (int32_t iRow = 0; iRow < kRowCount; ++iRow) SetRowShown(kWindow, kBackground, iRow, false);
}

// False for an icon without a stored position, as after CallLuckyChangerUI has cleared it.
bool ReadTarget(XUI::CXUI_Wnd& kWindow, SItemPos& kPosition) {
  XUI::CXUI_Wnd* pkIcon = kWindow.GetControl(L"ICN_ICON");
  return pkIcon != nullptr && pkIcon->CopyCustomDataTo(&kPosition, sizeof kPosition);
}

// The first lucky item of the consumable and cash bags.
bool FindLuckyItem(const QdInventory& kInventory, SItemPos& kFound) {
  // Container 2 is searched to its end before 4, so a lucky item in slot 9 of 2 is taken before
  // one in slot 0 of 4.
  for (const uint8_t byKind : {uint8_t{2}, uint8_t{4}}) {
    for (int32_t iSlot = 0; iSlot < kInventory.GetMaxIDX(byKind); ++iSlot) {
      const SItemPos kPosition(byKind, static_cast<uint8_t>(iSlot));
      QdBase_Item kItem;
      if (!EnhancePlayer::ItemAt(kInventory, kPosition, kItem)) continue;
      const CItemDef* pkDef = EnhancePlayer::ItemDef(kItem.ItemNo());
      if (pkDef != nullptr && pkDef->GetAbil(5019) == kLuckyUseKind) {
        kFound = kPosition;
        return true;
      }
    }
  }
  return false;
}

// The option set of the selected row; false when the lines end first.
bool SelectedSlot(XUI::CXUI_Wnd& kWindow, const CONT_OPTION_SLOT_ABIL& kLines, int32_t& iSlot) {
  for (int32_t iRow = 0; iRow < kRowCount; ++iRow) {
    // Stops at the first row without a line, so a check mark left on a hidden row isn't taken.
    if (iRow >= static_cast<int32_t>(kLines.size())) return false;
    XUI::CXUI_CheckButton* pkButton = RowButton(kWindow, iRow);
    if (pkButton != nullptr && pkButton->GetCheckState()) {
      // The request needs the option's own slot index, not the row: with row 1 checked it is
      // kLines[1].slotIndex.
      iSlot = kLines[static_cast<size_t>(iRow)].slotIndex;
      return true;
    }
  }
  return true;
}

void AskToChange(XUI::CXUI_Wnd& kWindow, int32_t iSlot, const SItemPos& kTarget, const SItemPos& kLucky) {
  Kt::Stream kPacket(PT_C_M_REQ_LUCKY_CHANGE);
  kPacket.Push(iSlot);
  kPacket.Push(kTarget);
  kPacket.Push(kLucky);
  // The box gets the finished packet with slot, target and lucky item in that order. The window is
  // closed right after, whatever the player answers.
  UIMessageBoxes::CallCommonMsgYesNoBox(MB(TTW(kConfirmText)).c_str(), lwPacket(&kPacket, false), true, kConfirmBox,
                                        nullptr, true);
  kWindow.VClose();
}

}  // namespace

void CallLuckyChangerUI() {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Activate(kWindowId, false, L"");
  XUI::CXUI_Wnd* pkBackground = pkWindow != nullptr ? pkWindow->GetControl(L"SFRM_BG") : nullptr;
  if (pkBackground == nullptr) return;
  // Drops the former target, so a confirmation before a new item is placed finds none.
  if (XUI::CXUI_Wnd* pkIcon = pkWindow->GetControl(L"ICN_ICON")) pkIcon->ClearCustomData();
  HideRows(*pkWindow, *pkBackground);
}

// Decides whether an item may be put into the window. The first failed check ends the run, so the
// player sees at most one message; containers 2 and 3, an empty position, a missing definition and
// an item that can't be equipped are refused without one.
bool CheckLuckyChangerItem(const SItemPos& kPosition) {
  if (kPosition.x == 2 || kPosition.x == 3) return false;
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  QdBase_Item kItem;
  if (pkInventory == nullptr || !EnhancePlayer::ItemAt(*pkInventory, kPosition, kItem)) return false;
  // Grades -2 and -1 are refusals; any other grade goes on to the remaining checks.
  switch (Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr().GradeOf(kItem)) {
    case -2: ShowBox(50617); return false;
    case -1: ShowBox(50618); return false;
    default: break;
  }
  CONT_OPTION_SLOT_ABIL kLines;
  CollectEnchantOptionAbils(kItem, kLines, false);
  // Without option lines there would be no row to select, and so nothing to change.
  if (kLines.empty()) {
    ShowBox(50607);
    return false;
  }
  if (kItem.EnchantInfo().IsBinding()) {
    ShowBox(50609);
    return false;
  }
  // This refusal applies only in service region 7 and goes through the warning text call instead
  // of a message box.
  if (CurrentServiceRegion() == 7 && HasTypeFlag32(kItem)) {
    AddWarnDataTT(59002, false);
    return false;
  }
  const CItemDef* pkDef = EnhancePlayer::ItemDef(kItem.ItemNo());
  if (pkDef == nullptr) return false;
  if ((pkDef->GetAbil(5009) & 0x1000) != 0) {
    ShowBox(50608);
    return false;
  }
  return pkDef->CanEquip();
}

// Expects the position to be stored in the icon already and the icon to be a direct child of the
// window. An item with two lines shows rows 0 and 1, hides 2 and 3 and checks row 0.
void RegLuckyChangerItem(XUI::CXUI_Wnd* pkIcon) {
  SItemPos kPosition;
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  QdBase_Item kItem;
  if (pkIcon == nullptr || pkInventory == nullptr || !pkIcon->CopyCustomDataTo(&kPosition, sizeof kPosition) ||
      !EnhancePlayer::ItemAt(*pkInventory, kPosition, kItem)) {
    return;
  }
  XUI::CXUI_Wnd* pkWindow = pkIcon->Parent();
  XUI::CXUI_Wnd* pkBackground = pkWindow != nullptr ? pkWindow->GetControl(L"SFRM_BG") : nullptr;
  const CItemDef* pkDef = EnhancePlayer::ItemDef(kItem.ItemNo());
  if (pkBackground == nullptr || pkDef == nullptr) return;
  CONT_OPTION_SLOT_ABIL kLines;
  CollectEnchantOptionAbils(kItem, kLines, false);
  for (int32_t iRow = 0; iRow < kRowCount; ++iRow) {
    XUI::CXUI_Wnd* pkRow = Row(*pkWindow, iRow);
    // Skips a row that lacks its text or background control, so the pair isn't shown by halves.
    if (pkRow == nullptr || RowBackground(*pkBackground, iRow) == nullptr) continue;
    const bool bHasLine = iRow < static_cast<int32_t>(kLines.size());
    SetRowShown(*pkWindow, *pkBackground, iRow, bHasLine);
    if (!bHasLine) continue;
    pkRow->VSetText(GetOptionLineText(kItem, pkDef, kLines[static_cast<size_t>(iRow)]));
    if (XUI::CXUI_CheckButton* pkButton = RowButton(*pkWindow, iRow)) pkButton->SetCheckState(iRow == 0);
  }
}

void OnClickLuckyUISlot(lwUIWnd kButton) {
  auto* pkClicked = dynamic_cast<XUI::CXUI_CheckButton*>(kButton.GetWnd());
  XUI::CXUI_Wnd* pkRow = pkClicked != nullptr ? pkClicked->Parent() : nullptr;
  XUI::CXUI_Wnd* pkWindow = pkRow != nullptr ? pkRow->Parent() : nullptr;
  if (pkWindow == nullptr) return;
  // Makes the check buttons act as one choice. The clicked one is among those cleared, so it has
  // to be set afterwards.
  for (int32_t iRow = 0; iRow < kRowCount; ++iRow) {
    if (XUI::CXUI_CheckButton* pkButton = RowButton(*pkWindow, iRow)) pkButton->SetCheckState(false);
  }
  pkClicked->SetCheckState(true);
}

void OnOKLuckyChange(lwUIWnd kButton) {
  XUI::CXUI_Wnd* pkButton = kButton.GetWnd();
  XUI::CXUI_Wnd* pkWindow = pkButton != nullptr ? pkButton->Parent() : nullptr;
  if (pkWindow == nullptr || IPilotRegistry::CurrentPlayerUnit() == nullptr) return;
  SItemPos kTarget;
  const bool bHasTarget = ReadTarget(*pkWindow, kTarget);
  int32_t iSlot = 0;
  SItemPos kLucky;
  bool bHasLucky = false;
  if (const QdInventory* pkInventory = EnhancePlayer::Inventory()) {
    QdBase_Item kItem;
    if (!bHasTarget || !EnhancePlayer::ItemAt(*pkInventory, kTarget, kItem)) return;
    CONT_OPTION_SLOT_ABIL kLines;
    // Collected with the same arguments as for the display, so that row numbers and line indexes
    // agree.
    CollectEnchantOptionAbils(kItem, kLines, false);
    if (!SelectedSlot(*pkWindow, kLines, iSlot)) return;
    // Searched at the moment of confirming, so the packet names the place where the lucky item
    // lies now.
    bHasLucky = FindLuckyItem(*pkInventory, kLucky);
  }
  if (!bHasTarget) return ShowBox(kNoTargetText);
  if (!bHasLucky) return ShowBox(kNoLuckyItemText);
  AskToChange(*pkWindow, iSlot, kTarget, kLucky);
}

void RegisterScript(lua_State* L) {
  lua_tinker::def(L, "OnClickLuckyUISlot", &OnClickLuckyUISlot);
  lua_tinker::def(L, "OnOKLuckyChange", &OnOKLuckyChange);
}

}  // namespace LuckyChangerWnd
