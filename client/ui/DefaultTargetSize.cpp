/*
 * Asks the renderer again on each call and keeps nothing, so callers get the present size; a
 * renderer without a default group also gives (0, 0).
 */
#include "client/ui/DefaultTargetSize.h"

#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiRenderer.h"

POINT2 DefaultTargetSize() {
  NiRenderer* pkRenderer = NiRenderer::GetRenderer();
  NiRenderTargetGroup* pkGroup = pkRenderer ? pkRenderer->GetDefaultRenderTargetGroup() : nullptr;
  if (!pkGroup) return POINT2(0, 0);
  return POINT2(static_cast<int32_t>(pkGroup->GetWidth(0)), static_cast<int32_t>(pkGroup->GetHeight(0)));
}
