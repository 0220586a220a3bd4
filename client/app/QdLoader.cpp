#include "client/app/QdLoader.h"

#include <chrono>

#include "base/memory/TSingleton.h"
#include "client/app/QdError.h"
#include "client/app/QdMainThreadTasks.h"
#include "client/app/QdOskavel.h"
#include "client/app/QdScreenUpdateThread.h"
#include "client/app/QdThreadSets.h"
#include "engine/system/NiSystemClock.h"
#include "platform/win32/ThreadControl.h"
#include "platform/win32/User32.h"

namespace {

// 500 MB of message pointers: posting never blocks.
constexpr size_t kLoaderQueueBytes = 0x1F400000;
constexpr auto kLoaderTurnWait = std::chrono::milliseconds(50);
constexpr long kAboveNormalPriority = 1;

}  // namespace

QdLoader::QdLoader() : QdTask<tagLoadMessage>(false, kLoaderQueueBytes) {}

QdLoader& QdLoader::Instance() { return Kt::TSingleton<QdLoader>::Instance(); }

void QdLoader::Prepare() {
  if (thr_count() > 0) Close();
  Reopen();
  std::lock_guard<std::mutex> kGuard(m_kLock);
  m_kPending.clear();
  m_bStepsDone = false;
  m_bScriptReady = false;
  m_bScreenTimeOver = false;
}

bool QdLoader::PostStep(const tagLoadMessage& kMessage) {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  m_kPending.insert(kMessage.kID);
  return Put(kMessage, 0);
}

int QdLoader::Start(int iThreads) {
  if (iThreads == 0) return 0;
  return activate(THR_NEW_LWP | THR_JOINABLE | THR_INHERIT_SCHED, iThreads, 1, kAboveNormalPriority);
}

int QdLoader::svc() {
  const uint32_t uiThread = win32::CurrentThreadId();
  QdThreadSets::Instance().Add(QdThreadSets::LOADER, uiThread);
  const int iResult = QdTask<tagLoadMessage>::svc();
  QdThreadSets::Instance().Remove(QdThreadSets::LOADER, uiThread);
  return iResult;
}

void QdLoader::HandleMessage(tagLoadMessage* pkMessage) {
  const float fStart = NiSystemSeconds();
  QdOutputDebugString("HandleMessage %d start\n", static_cast<int>(pkMessage->uiStep));
  try {
    if (!m_kRunStep || !m_kRunStep(pkMessage->uiStep)) {
      // The step stays pending: the quit message ends the wait instead.
      if (g_pkApp) g_pkApp->QuitApplication();
      return;
    }
  } catch (...) {
    QdOskavel::EmergencyStop("a start-up step failed");
    return;
  }
  QdOutputDebugString("HandleMessage %d end(%f time elasped)\n", static_cast<int>(pkMessage->uiStep),
                      static_cast<double>(NiSystemSeconds() - fStart));
  bool bDone = false;
  {
    std::lock_guard<std::mutex> kGuard(m_kLock);
    m_kPending.erase(pkMessage->kID);
    bDone = m_kPending.empty();
  }
  if (bDone) {
    m_bStepsDone = true;
    Pulse();
  }
}

void QdLoader::Pulse() { QdMainThreadTasks::Instance().Wake(); }

void QdLoader::SetScriptReady() {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  m_bScriptReady = true;
}

void QdLoader::SetScreenTimeOver() {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  m_bScreenTimeOver = true;
}

bool QdLoader::IsComplete() const {
  return m_bStepsDone && m_bScriptReady && m_bScreenTimeOver && m_kLogoOver && m_kLogoOver();
}

size_t QdLoader::PendingSteps() const {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  return m_kPending.size();
}

bool QdLoader::RunLoadingScreen() {
  QdScreenUpdateThread& kScreen = QdScreenUpdateThread::Instance();
  kScreen.Start(this);
  while (!IsComplete() && !IsClosed()) {
    win32::MSG kMessage;
    if (win32::PeekMessageW(&kMessage, nullptr, 0, 0, win32::PM_REMOVE)) {
      if (kMessage.message == win32::WM_QUIT) {
        // The main loop must see it too, or it would never end. The
        // screen and the loader are left to the shut-down.
        win32::PostQuitMessage(static_cast<int>(kMessage.wParam));
        return false;
      }
      win32::TranslateMessage(&kMessage);
      win32::DispatchMessageW(&kMessage);
    }
    // A step waiting for the main thread ends the wait too; its work runs
    // after the frame, so that the first frame is not held up by the work
    // handed over while the loader starts.
    QdMainThreadTasks::Instance().WaitForWork(kLoaderTurnWait);
    kScreen.ThreadProcedure(nullptr);
    QdMainThreadTasks::Instance().RunPending();
  }
  kScreen.End();
  Close();
  return true;
}
