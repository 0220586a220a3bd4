#pragma once
// The pictures of the item tooltips that show one: "ToolTip_Image" and its
// three added pictures.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}

// Shows the image of the number and its three added images; a number
// without a row of the tooltip image table hides them.
void SetToolTipImages(XUI::CXUI_Wnd& window, int32_t imageNo);
