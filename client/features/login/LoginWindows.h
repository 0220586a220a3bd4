#pragma once
// Small window helpers of the login road and the selection stage: looks of
// the realm and channel items, custom data read as numbers and GUIDs.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

namespace XUI {
class CXUI_Wnd;
}

namespace loginui {

// The window's 2-byte custom data as a number; 0 when it is not 2 bytes.
uint16_t WindowNumber(const XUI::CXUI_Wnd* pkWnd);
void SetWindowNumber(XUI::CXUI_Wnd* pkWnd, uint16_t usNumber);
// The window's 16-byte custom data as a GUID; null when it is not 16 bytes.
Kt::GUID WindowGuid(const XUI::CXUI_Wnd* pkWnd);
void SetWindowGuid(XUI::CXUI_Wnd* pkWnd, const Kt::GUID& kGuid);
// The child of the id, or null (also for a null window).
XUI::CXUI_Wnd* Child(const XUI::CXUI_Wnd* pkWnd, const wchar_t* pcID);
void ShowChild(const XUI::CXUI_Wnd* pkWnd, const wchar_t* pcID, bool bShow);
void SetChildText(const XUI::CXUI_Wnd* pkWnd, const wchar_t* pcID, const std::wstring& kText);
// Image cell, font colour and outline colour of an item.
void SetLook(XUI::CXUI_Wnd* pkWnd, int32_t iUV, uint32_t uiFont, uint32_t uiOutline);
// The open window of the id, or null (also when it closed this frame).
XUI::CXUI_Wnd* ActiveWindow(const std::wstring& kID);

}  // namespace loginui
