/*
 * Gives the housing windows their common helpers for opening and finding windows, setting texts,
 * collecting slots and keeping data on a window. The look-ups accept a missing manager, window or
 * child and then return null, return an empty list or do nothing, so callers can chain them with a
 * single check at the end. SetAddrData and GetAddrData form a pair that must agree on the byte
 * layout.
 */
#include "client/features/housing/HomeWindows.h"

#include <cstring>

#include "rules/items/SItemPos.h"
#include "rules/units/SHomeAddr.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"

XUI::CXUI_Wnd* ActivateHomeWindow(const wchar_t* pcId) {
  XUI::CXUI_Manager* pkWindows = XUI::Globals().manager;
  return pkWindows != nullptr ? pkWindows->Activate(pcId, false, std::wstring()) : nullptr;
}

XUI::CXUI_Wnd* FindOpenHomeWindow(const wchar_t* pcId) {
  XUI::CXUI_Manager* pkWindows = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkWnd = pkWindows != nullptr ? pkWindows->FindActive(pcId) : nullptr;
  // The manager may still list a window as active after it was closed, so both states are checked.
  return pkWnd != nullptr && !pkWnd->IsClosed() ? pkWnd : nullptr;
}

void CloseHomeWindow(const std::wstring& kId) {
  if (XUI::CXUI_Manager* pkWindows = XUI::Globals().manager) pkWindows->Close(kId);
}

void SetChildText(XUI::CXUI_Wnd* pkParent, const wchar_t* pcId, const std::wstring& kText) {
  if (XUI::CXUI_Wnd* pkChild = pkParent != nullptr ? pkParent->GetControl(pcId) : nullptr) pkChild->VSetText(kText);
}

std::vector<XUI::CXUI_Wnd*> BuilderSlots(XUI::CXUI_Wnd* pkWindow, const wchar_t* pcBuilder) {
  std::vector<XUI::CXUI_Wnd*> kSlots;
  auto* pkBuilder = pkWindow != nullptr ? dynamic_cast<XUI::CXUI_Builder*>(pkWindow->GetControl(pcBuilder)) : nullptr;
  if (pkBuilder == nullptr) return kSlots;
  // Columns times rows: a builder of 2 by 5 gives the indexes 0 to 9.
  const int32_t iCount = pkBuilder->CountX() * pkBuilder->CountY();
  for (int32_t i = 0; i < iCount; ++i) {
    // Slots are looked up in the window, not in the builder. A missing one is skipped and the
    // later ones move up: without slot 3, slot 4 stands at position 3 of the result.
    if (XUI::CXUI_Wnd* pkSlot = pkWindow->GetControl(L"FRM_ITEM_SLOT" + std::to_wstring(i))) kSlots.push_back(pkSlot);
  }
  return kSlots;
}

// A window without a parent is its own top window; null gives null.
XUI::CXUI_Wnd* TopWindow(XUI::CXUI_Wnd* pkWnd) {
  while (pkWnd != nullptr && pkWnd->Parent() != nullptr) pkWnd = pkWnd->Parent();
  return pkWnd;
}

// The fields are copied one after the other, town first, because the struct as a whole may contain
// padding between them.
void SetAddrData(XUI::CXUI_Wnd& kWnd, const SHomeAddr& kAddr) {
  uint8_t abyAddr[SHomeAddr::kWireSize];
  std::memcpy(abyAddr, &kAddr.Town, sizeof(kAddr.Town));
  std::memcpy(abyAddr + sizeof(kAddr.Town), &kAddr.House, sizeof(kAddr.House));
  kWnd.SetCustomData(abyAddr, sizeof(abyAddr));
}

bool GetAddrData(const XUI::CXUI_Wnd& kWnd, SHomeAddr& kAddr) {
  uint8_t abyAddr[SHomeAddr::kWireSize];
  // On failure the caller's address is left as it was.
  if (!kWnd.CopyCustomDataTo(abyAddr, sizeof(abyAddr))) return false;
  std::memcpy(&kAddr.Town, abyAddr, sizeof(kAddr.Town));
  std::memcpy(&kAddr.House, abyAddr + sizeof(kAddr.Town), sizeof(kAddr.House));
  return true;
}

std::vector<SItemPos> TakePickedBuffs(XUI::CXUI_List& kList) {
  std::vector<SItemPos> kPicked;
  for (XUI::tagListItem* pkItem = kList.FirstItem(); pkItem != nullptr; pkItem = kList.NextItem(pkItem)) {
    XUI::CXUI_Wnd* pkChild = pkItem->pWnd != nullptr ? pkItem->pWnd->GetControl(L"CBTN_CHECK") : nullptr;
    auto* pkTick = dynamic_cast<XUI::CXUI_CheckButton*>(pkChild);
    if (pkTick == nullptr || !pkTick->GetCheckState()) continue;
    // Taking an item also clears its tick, so a second call does not return it again.
    pkTick->SetCheckState(false);
    SItemPos kPos;
    pkItem->pWnd->CopyCustomDataTo(&kPos, sizeof(kPos));
    kPicked.push_back(kPos);
  }
  return kPicked;
}
