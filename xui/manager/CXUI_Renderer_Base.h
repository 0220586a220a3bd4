#pragma once
// The drawing back-end: window texts, image cells and windows prepared as
// offscreen forms.
#include <cstdint>

#include "xui/manager/CXUI_Resource_Manager_Base.h"

namespace XUI {

struct SDrawRecord;
struct STextDrawRecord;

class CXUI_Renderer_Base {
 public:
  virtual ~CXUI_Renderer_Base() = default;
  virtual bool VDrawText(const STextDrawRecord& record) = 0;
  // drawIndex is the window's slot for the renderer's reusable draw object:
  // -1 create one, -2 reset it and create a new one.
  virtual bool VDrawSprite(ResourceHandle& image, int32_t& drawIndex, const SDrawRecord& record, bool queue) = 0;
  virtual bool VDrawOffscreenForm(void*& form) = 0;
};

}  // namespace XUI
