#pragma once
// Window look-ups the housing windows share, through the program's window
// manager.
#include <string>
#include <vector>

#include "rules/items/SItemPos.h"

struct SHomeAddr;

namespace XUI {
class CXUI_List;
class CXUI_Wnd;
}

// Null when it fails or there is no manager.
XUI::CXUI_Wnd* ActivateHomeWindow(const wchar_t* pcId);
// The window when it is active and not closed; null otherwise.
XUI::CXUI_Wnd* FindOpenHomeWindow(const wchar_t* pcId);
void CloseHomeWindow(const std::wstring& kId);
// Skipped when the child is missing.
void SetChildText(XUI::CXUI_Wnd* pkParent, const wchar_t* pcId, const std::wstring& kText);
// The slots "FRM_ITEM_SLOT" + index that the window's builder makes, in
// index order, missing ones left out; none without the builder.
std::vector<XUI::CXUI_Wnd*> BuilderSlots(XUI::CXUI_Wnd* pkWindow, const wchar_t* pcBuilder);
// Each slot of the window's "BLD_ITEM_SLOT" builder filled with its entry
// of the page, or an empty entry past it, and its running number.
template <typename Entry, typename Fill>
void FillPageSlots(XUI::CXUI_Wnd* pkWindow, const std::vector<Entry>& kPage, int32_t iFirstNumber, Fill&& fill) {
  int32_t i = 0;
  for (XUI::CXUI_Wnd* pkSlot : BuilderSlots(pkWindow, L"BLD_ITEM_SLOT")) {
    const auto uiIndex = static_cast<size_t>(i);
    fill(*pkSlot, uiIndex < kPage.size() ? kPage[uiIndex] : Entry(), iFirstNumber + i);
    ++i;
  }
}
// The decoration buff items of the list whose tick "CBTN_CHECK" is set,
// in list order, each unticked; an item without its position gives an
// empty one.
std::vector<SItemPos> TakePickedBuffs(XUI::CXUI_List& kList);
// The top-level window holding the window.
XUI::CXUI_Wnd* TopWindow(XUI::CXUI_Wnd* pkWnd);
// A house's address as a window's 6 bytes of custom data.
void SetAddrData(XUI::CXUI_Wnd& kWnd, const SHomeAddr& kAddr);
// False when the window holds no 6 bytes.
bool GetAddrData(const XUI::CXUI_Wnd& kWnd, SHomeAddr& kAddr);
