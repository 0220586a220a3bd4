/*
 * Culls a scene into a visible array and hands that array to the current renderer, through its
 * sorter or entry by entry. The combined call culls and then draws the same array, so the camera
 * reaches the renderer before drawing starts. The append variant leaves opening and closing the
 * accumulation to its caller.
 */
#include "engine/scene/NiDrawScene.h"

#include "engine/scene/NiCamera.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiVisibleArray.h"

namespace {

void DrawEach(NiRenderer* pkRenderer, NiVisibleArray& kVisible) {
  for (uint32_t i = 0; i < kVisible.GetCount(); ++i) kVisible.GetAt(i).RenderImmediate(pkRenderer);
}

}  // namespace

uint32_t NiCullIntoVisibleSet(const NiCamera* pkCamera, NiAVObject* pkScene, NiCullingProcess& kProcess,
                              NiVisibleArray& kVisible, bool bResetArray) {
  NiRenderer* pkRenderer = NiRenderer::GetRenderer();
  if (!pkRenderer || !pkCamera || !pkScene) return 0;
  // The draw functions here do not set the camera on the renderer, so a separate draw relies on
  // this call.
  pkRenderer->SetCameraData(*pkCamera);
  if (bResetArray) kVisible.RemoveAll();
  // Without a reset the array may already hold entries, so the answer is a difference: 5 before
  // and 8 after gives 3.
  uint32_t uiBefore = kVisible.GetCount();
  kProcess.Process(pkCamera, pkScene, &kVisible);
  return kVisible.GetCount() - uiBefore;
}

uint32_t NiCullAndDrawScene(const NiCamera* pkCamera, NiAVObject* pkScene, NiCullingProcess& kProcess,
                            NiVisibleArray* pkVisible) {
  if (!pkVisible) pkVisible = kProcess.GetVisibleSet();
  if (!pkVisible) return 0;
  NiRenderer* pkRenderer = NiRenderer::GetRenderer();
  if (!pkRenderer) return pkVisible->GetCount();
  NiCullIntoVisibleSet(pkCamera, pkScene, kProcess, *pkVisible, true);
  if (pkCamera) NiDrawVisibleSet(pkCamera, *pkVisible);
  return pkVisible->GetCount();
}

uint32_t NiDrawVisibleSet(const NiCamera* pkCamera, NiVisibleArray& kVisible) {
  NiRenderer* pkRenderer = NiRenderer::GetRenderer();
  if (!pkRenderer || !pkCamera) return 0;
  // The array is queued between open and close, and the camera is given at the open.
  if (NiPointer<NiAccumulator> spAccumulator = pkRenderer->GetSorter()) {
    spAccumulator->OpenAccumulation(pkCamera);
    spAccumulator->QueueVisibleArray(kVisible);
    spAccumulator->CloseAccumulation();
  } else {
    DrawEach(pkRenderer, kVisible);
  }
  return kVisible.GetCount();
}

uint32_t NiDrawVisibleSetAppend(NiVisibleArray& kVisible) {
  NiRenderer* pkRenderer = NiRenderer::GetRenderer();
  if (!pkRenderer) return 0;
  if (NiAccumulator* pkAccumulator = pkRenderer->GetSorter()) pkAccumulator->QueueVisibleArray(kVisible);
  else DrawEach(pkRenderer, kVisible);
  return kVisible.GetCount();
}
