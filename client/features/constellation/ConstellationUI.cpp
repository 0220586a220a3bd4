/*
 * Gives the constellation windows null-tolerant access to the player, the window manager and child
 * controls, plus helpers for texts and packets. Lookups build on one another, Windows under
 * OpenWindow and Child under ChildList and ShowChild, so a missing window comes out as null or as
 * no action at the end of the chain.
 */
#include "client/features/constellation/ConstellationUI.h"

#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

namespace constellationui {

CUnit* PlayerUnit() { return QdPilotMan::Get().GetPlayerUnit(); }

void Warn(const std::wstring& kText, int32_t iLevel, bool bFlag) { AddWarnData(kText, iLevel, bFlag); }

XUI::CXUI_Manager* Windows() { return XUI::Globals().manager; }

XUI::CXUI_Wnd* OpenWindow(const wchar_t* pcId) {
  XUI::CXUI_Manager* pkWindows = Windows();
  return pkWindows != nullptr ? pkWindows->FindOpen(pcId) : nullptr;
}

XUI::CXUI_Wnd* Child(const XUI::CXUI_Wnd* pkWnd, const wchar_t* pcId) {
  return pkWnd != nullptr ? pkWnd->GetControl(pcId) : nullptr;
}

XUI::CXUI_List* ChildList(const XUI::CXUI_Wnd* pkWnd, const wchar_t* pcId) {
  // The cast of a null pointer is null, so a missing child and a child of another class give the
  // same result.
  return dynamic_cast<XUI::CXUI_List*>(Child(pkWnd, pcId));
}

void ShowChild(const XUI::CXUI_Wnd* pkWnd, const wchar_t* pcId, bool bShow) {
  if (XUI::CXUI_Wnd* pkChild = Child(pkWnd, pcId)) pkChild->VVisible(bShow);
}

std::wstring Replaced(int32_t iTextNo, const wchar_t* pcPlaceholder, const std::wstring& kValue) {
  std::wstring kText = TTW(iTextNo);
  ReplaceAll(kText, pcPlaceholder, Kt::vstring(kValue));
  return kText;
}

void SetIconItem(XUI::CXUI_Wnd* pkIcon, int32_t iItemNo) {
  // The size comes from the parameter, so its type must stay four bytes wide.
  if (pkIcon != nullptr) pkIcon->SetCustomData(&iItemNo, sizeof iItemNo);
}

void SendEmpty(uint16_t usType) {
  // The packet carries its type and no further data.
  Kt::Stream kPacket(usType);
  g_kNetwork.SendPacket(kPacket);
}

}  // namespace constellationui
