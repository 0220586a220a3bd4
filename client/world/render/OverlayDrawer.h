#pragma once
// The task drawer over the scene drawer: after the world it draws, with an
// accumulator of its own, the result screens, the world's overlay and the
// window layer.
#include "client/world/render/CreateProxy.h"
#include "client/world/render/TaskDecorator.h"
#include "engine/scene/NiAlphaAccumulator.h"
#include "engine/system/NiPointer.h"

class QdRenderer;

namespace Lumvexa::Renderer::Task {

class OverlayDrawer : public TaskDecorator, public Lumvexa::Tools::CreateProxy<OverlayDrawer, DrawBound> {
 public:
  explicit OverlayDrawer(DrawBound* pkInner);
  ~OverlayDrawer() override;

  bool Draw(float fFrameTime, const DrawFrameInfo& kInfo) override;
  const char* GetName() const override { return "OverDrawer"; }

 private:
  QdRenderer* m_pkRenderer;
  NiPointer<NiAlphaAccumulator> m_spAccumulator;
};

}  // namespace Lumvexa::Renderer::Task
