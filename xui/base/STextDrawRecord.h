#pragma once
// What a window hands to the renderer to draw its text.
#include <cstdint>
#include <string>

#include "platform/win32/Rect.h"
#include "base/util/POINT3INT.h"

namespace XUI {

class CXUI_2DString;

struct STextDrawRecord {
  std::wstring text;
  std::wstring fontName;
  POINT3INT position;
  win32::RECT clip;
  float alpha = 1.0f;
  uint32_t outlineColor = 0xFF000000;
  int32_t textColor = -1;
  uint32_t fontFlags = 0;
  CXUI_2DString* textObject = nullptr;  // not owned
};

using STextRenderInfo = STextDrawRecord;

}  // namespace XUI
