#pragma once
// What the world hands the drawers for one frame.
#include "engine/scene/NiCamera.h"
#include "engine/system/NiPointer.h"

class NiColor;

namespace Lumvexa::Renderer {

struct DrawFrameInfo {
  const NiColor* pkBackgroundColor = nullptr;
  // The program-wide interface-hidden switch: the window layer is not
  // drawn over the world while it is on.
  bool bHideUI = false;
  // The world's accumulated time.
  float fTime = 0.0f;
  bool bProjectionShadow = false;
  // The focus filter goes right over the culled map, under characters and
  // effects, instead of over everything at the end.
  bool bEarlyFocusFilter = false;
  NiPointer<NiCamera> spCamera;
};

}  // namespace Lumvexa::Renderer
