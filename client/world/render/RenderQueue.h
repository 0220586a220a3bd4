#pragma once
// Two independent queues of what is to be drawn, each drawn in five layers:
// geometry drawn at once, geometry handed to the renderer's accumulator,
// geometry drawn at once over that, one screen texture, and geometry drawn
// at once on top. Callers cull subtrees into the layer of their choice;
// drawing a queue empties it (the arrays keep their capacity). The queues
// take no references on the geometry: callers keep it alive until drawn.
#include <cstdint>
#include <memory>

#include "client/world/render/Singleton.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/scene/NiVisibleArray.h"
#include "engine/system/NiPointer.h"

class NiAVObject;
class NiCamera;
class NiRenderer;

namespace Lumvexa::Renderer::Kernel {

class RenderQueue : public Lumvexa::Tools::Singleton<RenderQueue> {
 public:
  static constexpr uint32_t QUEUE_COUNT = 2;

  RenderQueue();
  ~RenderQueue() override;

  // Each appends the visible geometry of the subtree to that layer of the
  // queue and answers how many were added; 0 for a queue index other than
  // 0 or 1.
  uint32_t CullIntoPre(uint32_t uiQueue, NiAVObject* pkScene, const NiCamera* pkCamera);
  uint32_t CullIntoAccumulation(uint32_t uiQueue, NiAVObject* pkScene, const NiCamera* pkCamera);
  uint32_t CullIntoPost(uint32_t uiQueue, NiAVObject* pkScene, const NiCamera* pkCamera);
  uint32_t CullIntoOverlay(uint32_t uiQueue, NiAVObject* pkScene, const NiCamera* pkCamera);
  // Replaces the queue's screen texture (null: none).
  void SetScreenTexture(uint32_t uiQueue, NiScreenTexture* pkTexture);
  // Queue 0, then queue 1.
  void Draw(NiRenderer* pkRenderer, const NiCamera* pkCamera);
  // Draws and empties one queue. Without an accumulator the accumulation
  // layer is drawn at once.
  void DrawQueue(uint32_t uiQueue, NiRenderer* pkRenderer, const NiCamera* pkCamera);

  uint32_t GetCount(uint32_t uiQueue, uint32_t uiLayer) const;

 private:
  struct Queue {
    const NiCamera* pkCamera = nullptr;
    NiVisibleArray kPre{1024, 1024};
    NiVisibleArray kAccumulation{1024, 1024};
    NiVisibleArray kPost{1024, 1024};
    NiPointer<NiScreenTexture> spScreenTexture;
    NiVisibleArray kOverlay{1024, 1024};
  };

  uint32_t CullInto(uint32_t uiQueue, NiVisibleArray Queue::*pkLayer, NiAVObject* pkScene, const NiCamera* pkCamera);

  std::unique_ptr<Queue> m_aspQueues[QUEUE_COUNT];
  NiCullingProcess m_kCuller;
};

}  // namespace Lumvexa::Renderer::Kernel
