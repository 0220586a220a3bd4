#pragma once
// The loader task: start-up steps 1 to 17 on five threads, each step taken
// in posting order, up to five at once, while the main thread shows the
// loading screen. Start-up is complete when every posted step has run, the
// scripts have started, the loading screen has been up for more than ten
// seconds and the logo window for more than three.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>

#include "base/log/QdTask.h"
#include "client/app/tagLoadMessage.h"

class QdLoader : public QdTask<tagLoadMessage> {
 public:
  // Runs one step; false asks the application to quit.
  using StepRunner = std::function<bool(uint32_t uiStep)>;
  // Whether the logo window has been open for more than three seconds.
  using LogoCheck = std::function<bool()>;

  QdLoader();
  static QdLoader& Instance();

  void SetStepRunner(StepRunner kRunner) { m_kRunStep = std::move(kRunner); }
  void SetLogoCheck(LogoCheck kCheck) { m_kLogoOver = std::move(kCheck); }

  // Ready for a start-up: no step pending, every flag clear, the queue open.
  void Prepare();
  // Notes the step as pending, then queues it; false when the queue refused.
  bool PostStep(const tagLoadMessage& kMessage);
  // The threads, above normal priority (lowered by start-up).
  int Start(int iThreads) override;
  void HandleMessage(tagLoadMessage* pkMessage) override;
  int svc() override;

  // The wait loop: pumps messages, waits at most 50 ms for the loader or for
  // work the main thread must run, draws one loading-screen frame per turn
  // and then runs that work, until start-up is complete (true: the screen
  // ended and the loader stopped) or the quit message comes (false at once,
  // the quit message left for the main loop, the screen and the loader to
  // the shut-down).
  bool RunLoadingScreen();

  void SetScriptReady();
  void SetScreenTimeOver();
  bool IsStepsDone() const { return m_bStepsDone; }
  bool IsScriptReady() const { return m_bScriptReady; }
  bool IsScreenTimeOver() const { return m_bScreenTimeOver; }
  bool IsComplete() const;
  size_t PendingSteps() const;

 private:
  // Wakes the waiting main thread.
  void Pulse();

  mutable std::mutex m_kLock;
  std::set<Kt::GUID> m_kPending;
  std::atomic<bool> m_bStepsDone{false};
  std::atomic<bool> m_bScriptReady{false};
  std::atomic<bool> m_bScreenTimeOver{false};
  StepRunner m_kRunStep;
  LogoCheck m_kLogoOver;
};
