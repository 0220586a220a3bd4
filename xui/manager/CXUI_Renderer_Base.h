#pragma once
// The drawing back-end: window texts, image cells and windows prepared as
// offscreen forms, and drawing lists of draw objects into render targets.
#include <cstdint>
#include <list>
#include <utility>

#include "xui/manager/CXUI_Resource_Manager_Base.h"

namespace XUI {

struct SDrawRecord;
struct STextDrawRecord;

class CXUI_Renderer_Base {
 public:
  // Draw objects for a target, each with whether it replaces the target's
  // texels (true) or is tinted by its rectangle colour.
  using DrawList = std::list<std::pair<ResourceHandle, bool>>;

  virtual ~CXUI_Renderer_Base() = default;
  virtual bool VRenderText(const STextDrawRecord& record) = 0;
  // drawIndex is the window's rectangle in the image: -1 adds one, -2 drops
  // the image's rectangles and adds one, 0 or more updates that one.
  virtual bool VRenderSprite(ResourceHandle& image, int32_t& drawIndex, const SDrawRecord& record, bool queue) = 0;
  virtual bool VRenderOffscreen(void*& form) = 0;
  // The back-ends below answer false unless the game draws them.
  // VRenderSprite without queueing, when both handles are set.
  virtual bool VUpdateSprite(ResourceHandle& owner, ResourceHandle& image, int32_t& drawIndex,
                             const SDrawRecord& record);
  virtual bool VInvalidateTarget(ResourceHandle& target, int32_t unused);
  virtual bool VInvalidateTarget(ResourceHandle& target);
  virtual bool VRenderListToTarget(ResourceHandle& target, const DrawList& list, bool clear);
  virtual bool VRenderArrayToTarget(ResourceHandle& target, const ResourceHandle* objects, int32_t count, bool clear);
};

}  // namespace XUI
