#include "client/world/render/Flipper.h"

#include "engine/render/NiDX9Renderer.h"

namespace Lumvexa::Renderer::Task {

Flipper::Flipper(DrawBound* pkInner, NiDX9Renderer* pkRenderer) : TaskDecorator(pkInner), m_pkRenderer(pkRenderer) {
  m_kThread.Create([this] { return RunPresentThread(); }, 0, false);
}

Flipper::~Flipper() {
  m_kStop.Set();
  m_kThread.Wait(win32::Infinite);
}

bool Flipper::Draw(float fFrameTime, const DrawFrameInfo& kInfo) {
  return TaskDecorator::Draw(fFrameTime, kInfo) && Present();
}

bool Flipper::Present() { return m_pkRenderer && m_pkRenderer->EndFrame() && m_pkRenderer->DisplayFrame(); }

uint32_t Flipper::RunPresentThread() {
  // Request before stop: a frame requested before the stop is still shown.
  while (win32::Event::WaitForAny({&m_kRequest, &m_kStop}, win32::Infinite) != 1) {
    if (!Present()) {
      // The main thread presents from now on; it must not wait for us.
      m_bPresenting = false;
      m_kDone.Set();
      return 1;
    }
    m_kDone.Set();
  }
  return 0;
}

}  // namespace Lumvexa::Renderer::Task
