#pragma once
// The item tooltips with forms of their own and pictures in them:
// "ToolTip_Image" and its three added pictures.
#include <cstdint>
#include <string>

#include "base/util/POINT2.h"

namespace XUI {
class CXUI_Wnd;
}

// Shows the image of the number and its three added images; a number
// without a row of the tooltip image table hides them.
void SetToolTipImages(XUI::CXUI_Wnd& window, int32_t imageNo);
// Opens the form with the pictures of the number and the text at the
// position, owned by no one; nothing without the form.
void OpenPicturedToolTip(const wchar_t* formId, int32_t imageNo, const std::wstring& text, const POINT2& position);
