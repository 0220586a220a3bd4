/*
 * Hands the renderer's visible array to the engine's current accumulator, changing one of its
 * settings just for the duration of that call. The workflow's mode decides which setting: the
 * batch renderer in mode 0, immediate opaque drawing in the other modes. Mode -1 queues nothing.
 */
#include "client/world/render/RegisterActorGeometry.h"

#include "client/world/render/DrawWorkflow.h"
#include "client/world/render/GroupAccumulator.h"
#include "client/world/render/QdAlphaAccumulator.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/SceneDrawerLegacy.h"
#include "engine/render/NiDX9Renderer.h"

namespace Lumvexa::Renderer {

void RegisterActorGeometry(QdRenderer* pkRenderer, bool bDrawUngrouped) {
  DrawWorkflow* pkWorkflow = DrawWorkflow::Instance();
  NiDX9Renderer* pkEngine = QdRenderer::GetRenderer(pkRenderer);
  if (!pkWorkflow || !pkEngine) return;
  const int32_t iMode = pkWorkflow->GetMode();
  NiAccumulator* pkAccumulator = pkEngine->GetSorter();
  if (iMode == -1 || !pkAccumulator) return;
  NiVisibleArray& kVisible = pkRenderer->GetVisibleArray();
  if (iMode == 0) {
    auto* pkLegacy = NiDynamicCast<QdAlphaAccumulator>(pkAccumulator);
    // The previous batch renderer is remembered, so that the one set for this actor does not carry
    // over to the next array queued.
    QdBatchRender* pkSaved = pkLegacy ? pkLegacy->GetBatchRender() : nullptr;
    if (pkLegacy && bDrawUngrouped && SceneDrawerLegacy::GetUseBatchRender())
      pkLegacy->SetBatchRender(SceneDrawerLegacy::GetBatchRender());
    pkAccumulator->QueueVisibleArray(kVisible);
    if (pkLegacy) pkLegacy->SetBatchRender(pkSaved);
    return;
  }
  // An accumulator of another type gives null here; the array is still queued, just without the
  // switch.
  auto* pkGroups = NiDynamicCast<Kernel::GroupAccumulator>(pkAccumulator);
  const bool bSaved = pkGroups && pkGroups->GetDrawOpaqueImmediately();
  if (pkGroups && bDrawUngrouped) pkGroups->SetDrawOpaqueImmediately(true);
  pkAccumulator->QueueVisibleArray(kVisible);
  if (pkGroups) pkGroups->SetDrawOpaqueImmediately(bSaved);
}

}  // namespace Lumvexa::Renderer
