#pragma once
// The overlay layers of an item's icon shown as extra images of an image
// window, for windows that show an item in an image rather than an icon slot.
#include <cstdint>

namespace XUI {
class CXUI_Image;
}

// Replaces the window's extra images by the icon's layers A, B and C, each
// with a row and a texture that loads; false for no window, item 0 or an
// item without a definition (logged).
bool SetUIAddResToImage(XUI::CXUI_Image* image, int32_t itemNo);
