#pragma once
// Base of the controllers that hand application time to shaders. Its key
// range spans every float, so its time is never clamped.
#include "engine/scene/NiTimeController.h"

class NiShaderTimeController : public NiTimeController {
  NiDeclareTypeRecord

 public:
  NiShaderTimeController();
};
