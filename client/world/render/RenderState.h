#pragma once
// One distinct render state of a render-state table: the key of the
// geometry kind that made it, a snapshot of that geometry's properties
// (each cloned; states of equal snapshots share one) and its dynamic-effect
// state (shared). A batch of the state
// draws every member with these. The geometry's own texturing property is
// kept too: geometry sharing that very object matches without comparing
// maps.
#include <cstdint>

#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/system/NiPointer.h"

namespace Lumvexa::Renderer::Kernel {

struct RenderState {
  uint32_t uiGeometryKey = 0;
  NiPointer<NiPropertyState> spPropertyState;
  NiPointer<NiEffectState> spEffectState;
  NiPointer<NiTexturingProperty> spSourceTexturing;
};

}  // namespace Lumvexa::Renderer::Kernel
