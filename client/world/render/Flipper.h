#pragma once
// The task drawer that ends and presents a frame. Around the overlay drawer
// it presents at once on the main thread; without an inner drawer it is the
// present task of the threaded mode and presents on its own thread, the
// present thread, between a request and the following done signal.
#include <atomic>

#include "client/world/render/CreateProxy.h"
#include "client/world/render/Singleton.h"
#include "client/world/render/TaskDecorator.h"
#include "platform/win32/Event.h"
#include "platform/win32/Thread.h"

class NiDX9Renderer;

namespace Lumvexa::Renderer::Task {

class Flipper : public TaskDecorator,
                public Lumvexa::Tools::CreateProxy<Flipper, DrawBound>,
                public Lumvexa::Tools::Singleton<Flipper> {
 public:
  // Starts the present thread; done starts signalled, so the first frame
  // does not wait.
  Flipper(DrawBound* pkInner, NiDX9Renderer* pkRenderer);
  // Stops the thread (a pending request is still presented) and joins it.
  ~Flipper() override;

  bool Draw(float fFrameTime, const DrawFrameInfo& kInfo) override;
  const char* GetName() const override { return "Flipper"; }

  // Ends and displays the frame; false when either step fails.
  bool Present();

  // Asks the present thread for the frame drawn last.
  void RequestPresent() { m_kRequest.Set(); }
  void WaitPresented() { m_kDone.Wait(win32::Infinite); }
  // For a frame the thread was not asked to present.
  void SignalPresented() { m_kDone.Set(); }
  // False once a present failed on the thread and it ended.
  bool IsPresenting() const { return m_bPresenting.load(); }

 private:
  uint32_t RunPresentThread();

  NiDX9Renderer* m_pkRenderer;
  win32::Event m_kRequest;
  win32::Event m_kStop;
  win32::Event m_kDone{true};
  std::atomic<bool> m_bPresenting{true};
  win32::Thread m_kThread;
};

}  // namespace Lumvexa::Renderer::Task
