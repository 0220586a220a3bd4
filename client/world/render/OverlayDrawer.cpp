/*
 * Draws the overlay layers after the decorated drawer. Draw runs the inner drawer first and stops
 * if that answers false; otherwise it gives the renderer this object's accumulator and draws the
 * layers in a fixed order, passing over a world or window layer that does not exist.
 */
#include "client/world/render/OverlayDrawer.h"

#include "client/world/render/DrawFrameInfo.h"
#include "client/world/render/QdDrawWorld.h"
#include "client/world/render/QdIScene.h"
#include "client/world/render/QdRenderMan.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/QdResultScreens.h"
#include "engine/render/NiDX9Renderer.h"

namespace Lumvexa::Renderer::Task {

OverlayDrawer::OverlayDrawer(DrawBound* pkInner)
    : TaskDecorator(pkInner), m_pkRenderer(QdRenderer::Instance()), m_spAccumulator(new NiAlphaAccumulator) {}

OverlayDrawer::~OverlayDrawer() { m_spAccumulator = nullptr; }

bool OverlayDrawer::Draw(float fFrameTime, const DrawFrameInfo& kInfo) {
  if (!TaskDecorator::Draw(fFrameTime, kInfo)) return false;
  // The sorter must change before the first layer draws, since the inner drawer may have left its
  // own.
  if (NiDX9Renderer* pkRenderer = QdRenderer::GetRenderer(m_pkRenderer)) pkRenderer->SetSorter(m_spAccumulator);
  QdResultScreen::DrawAll(m_pkRenderer, fFrameTime);
  if (QdDrawWorld* pkWorld = QdDrawWorld::GetInstance()) pkWorld->DrawOverlay(m_pkRenderer, fFrameTime);
  if (QdIScene* pkWindowLayer = QdRenderMan::GetInstance().GetWindowLayer()) pkWindowLayer->Draw(m_pkRenderer, fFrameTime);
  return true;
}

}  // namespace Lumvexa::Renderer::Task
