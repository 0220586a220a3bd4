/*
 * Gathers culled geometry in the layers of two queues and later draws each queue from its bottom
 * layer to its top. The CullInto functions fill the layers through one shared culler, and
 * DrawQueue draws them and empties the queue. Because the layers append, a queue that is not drawn
 * keeps its contents and grows with further culls.
 */
#include "client/world/render/RenderQueue.h"

#include "engine/scene/NiAccumulator.h"
#include "engine/scene/NiDrawScene.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiRenderer.h"

namespace Lumvexa::Renderer::Kernel {

namespace {

void DrawQueueLayer(NiVisibleArray& kLayer, NiRenderer* pkRenderer) {
  const uint32_t uiCount = kLayer.GetCount();
  for (uint32_t i = 0; i < uiCount; ++i) kLayer.GetAt(i).RenderImmediate(pkRenderer);
}

}  // namespace

RenderQueue::RenderQueue() : m_kCuller(nullptr) {
  // Both queues exist from construction on, so the other methods check only the index before
  // dereferencing.
  for (std::unique_ptr<Queue>& spQueue : m_aspQueues) spQueue = std::make_unique<Queue>();
}

RenderQueue::~RenderQueue() = default;

// The pointer to member selects the layer, which lets one function serve all four. The index is
// checked before the array is touched, and the final false appends to what earlier calls left
// there.
uint32_t RenderQueue::CullInto(uint32_t uiQueue, NiVisibleArray Queue::*pkLayer, NiAVObject* pkScene,
                               const NiCamera* pkCamera) {
  if (uiQueue >= QUEUE_COUNT) return 0;
  return NiCullIntoVisibleSet(pkCamera, pkScene, m_kCuller, (*m_aspQueues[uiQueue]).*pkLayer, false);
}

uint32_t RenderQueue::CullIntoPre(uint32_t uiQueue, NiAVObject* pkScene, const NiCamera* pkCamera) {
  return CullInto(uiQueue, &Queue::kPre, pkScene, pkCamera);
}

uint32_t RenderQueue::CullIntoAccumulation(uint32_t uiQueue, NiAVObject* pkScene, const NiCamera* pkCamera) {
  return CullInto(uiQueue, &Queue::kAccumulation, pkScene, pkCamera);
}

uint32_t RenderQueue::CullIntoPost(uint32_t uiQueue, NiAVObject* pkScene, const NiCamera* pkCamera) {
  return CullInto(uiQueue, &Queue::kPost, pkScene, pkCamera);
}

uint32_t RenderQueue::CullIntoOverlay(uint32_t uiQueue, NiAVObject* pkScene, const NiCamera* pkCamera) {
  return CullInto(uiQueue, &Queue::kOverlay, pkScene, pkCamera);
}

void RenderQueue::SetScreenTexture(uint32_t uiQueue, NiScreenTexture* pkTexture) {
  if (uiQueue < QUEUE_COUNT) m_aspQueues[uiQueue]->spScreenTexture = pkTexture;
}

void RenderQueue::Draw(NiRenderer* pkRenderer, const NiCamera* pkCamera) {
  for (uint32_t i = 0; i < QUEUE_COUNT; ++i) DrawQueue(i, pkRenderer, pkCamera);
}

void RenderQueue::DrawQueue(uint32_t uiQueue, NiRenderer* pkRenderer, const NiCamera* pkCamera) {
  // Returning without a renderer leaves the queue filled, so its geometry must stay alive until a
  // later draw.
  if (uiQueue >= QUEUE_COUNT || !pkRenderer) return;
  Queue& kQueue = *m_aspQueues[uiQueue];
  kQueue.pkCamera = pkCamera;
  DrawQueueLayer(kQueue.kPre, pkRenderer);
  // The smart pointer holds a reference to the accumulator for the three calls below.
  if (NiPointer<NiAccumulator> spAccumulator = pkRenderer->GetSorter()) {
    spAccumulator->OpenAccumulation(kQueue.pkCamera);
    spAccumulator->QueueVisibleArray(kQueue.kAccumulation);
    // The accumulation is closed before the next layer is drawn, so that layer lands on top of it.
    spAccumulator->CloseAccumulation();
  } else {
    DrawQueueLayer(kQueue.kAccumulation, pkRenderer);
  }
  DrawQueueLayer(kQueue.kPost, pkRenderer);
  if (kQueue.spScreenTexture) kQueue.spScreenTexture->Draw(pkRenderer);
  DrawQueueLayer(kQueue.kOverlay, pkRenderer);
  // The camera and the raw geometry pointers are dropped once drawn, so none of them can dangle
  // into the next frame.
  kQueue.pkCamera = nullptr;
  kQueue.kPre.RemoveAll();
  kQueue.kAccumulation.RemoveAll();
  kQueue.kPost.RemoveAll();
  kQueue.spScreenTexture = nullptr;
  kQueue.kOverlay.RemoveAll();
}

uint32_t RenderQueue::GetCount(uint32_t uiQueue, uint32_t uiLayer) const {
  if (uiQueue >= QUEUE_COUNT) return 0;
  const Queue& kQueue = *m_aspQueues[uiQueue];
  // Layers are numbered in drawing order, 0 to 3. The screen texture has no number, so overlay is
  // 3, and larger numbers give 0.
  const NiVisibleArray* apkLayers[] = {&kQueue.kPre, &kQueue.kAccumulation, &kQueue.kPost, &kQueue.kOverlay};
  return uiLayer < 4 ? apkLayers[uiLayer]->GetCount() : 0;
}

}  // namespace Lumvexa::Renderer::Kernel
