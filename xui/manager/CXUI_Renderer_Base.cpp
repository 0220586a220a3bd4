/*
 * Answers false to each optional drawing call without touching its handles or index, so a back-end
 * overrides just the ones it draws and callers can detect the rest.
 */
#include "xui/manager/CXUI_Renderer_Base.h"

namespace XUI {

bool CXUI_Renderer_Base::VUpdateSprite(ResourceHandle&, ResourceHandle&, int32_t&, const SDrawRecord&) {
  return false;
}

bool CXUI_Renderer_Base::VInvalidateTarget(ResourceHandle&, int32_t) { return false; }

bool CXUI_Renderer_Base::VInvalidateTarget(ResourceHandle&) { return false; }

bool CXUI_Renderer_Base::VRenderListToTarget(ResourceHandle&, const DrawList&, bool) { return false; }

bool CXUI_Renderer_Base::VRenderArrayToTarget(ResourceHandle&, const ResourceHandle*, int32_t, bool) { return false; }

}  // namespace XUI
