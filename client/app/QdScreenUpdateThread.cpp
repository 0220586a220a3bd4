/*
 * Start arms the screen and its timer, the wait loop calls ThreadProcedure for each frame, and End
 * turns those calls into no-ops. A start time of 0 means that no time limit is running, which is
 * also how the loader is told only once per Start.
 */
#include "client/app/QdScreenUpdateThread.h"

#include "client/app/QdLoader.h"
#include "client/app/QdOskavel.h"
#include "base/util/Clock.h"

QdScreenUpdateThread& QdScreenUpdateThread::Instance() {
  static QdScreenUpdateThread kProcedure;
  return kProcedure;
}

uint32_t QdScreenUpdateThread::Now() { return Kt::TimeGetTime(); }

bool QdScreenUpdateThread::Start(QdLoader* pkLoader) {
  m_pkLoader = pkLoader;
  m_bInactive = false;
  m_uiStartTime = Now();
  return true;
}

void QdScreenUpdateThread::End() {
  m_bInactive = true;
  m_uiStartTime = 0;
}

uint32_t QdScreenUpdateThread::GetElapsed() const { return Now() - m_uiStartTime; }

int QdScreenUpdateThread::ThreadProcedure(void*) {
  if (m_bInactive) return 0;
  try {
    if (m_kUpdate) m_kUpdate(g_pkApp ? g_pkApp->GetAccumTime() : 0.0f);
    // In full screen the screen is drawn only while the window has the focus.
    const bool bDraw = !g_pkApp || !g_pkApp->GetFullscreen() || g_pkApp->IsActive();
    if (bDraw && m_kDraw) m_kDraw();
    if (g_pkApp) g_pkApp->NextFrameStamp();
    // One copy serves both the zero test and the subtraction. The limit is passed at 10001 ms, not
    // at 10000.
    const uint32_t uiStart = m_uiStartTime;
    if (uiStart != 0 && Now() - uiStart > kScreenTimeMs) {
      (m_pkLoader ? *m_pkLoader : QdLoader::Instance()).SetScreenTimeOver();
      m_uiStartTime = 0;
    }
  } catch (...) {
    QdOskavel::EmergencyStop("the loading screen failed");
  }
  return 0;
}
