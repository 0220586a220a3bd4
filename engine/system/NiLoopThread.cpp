/*
 * Passes cycles between an owner and a worker through two semaphores: m_kStart lets the worker
 * into a cycle, and m_kDone is available while none is running.
 */
#include "engine/system/NiLoopThread.h"

#include "engine/system/NiLoopedThreadProcedure.h"

NiLoopThread* NiLoopThread::Create(NiLoopedThreadProcedure* procedure, unsigned int stackSize) {
  if (procedure == nullptr) return nullptr;
  NiLoopThread* thread = new NiLoopThread(procedure, stackSize);
  if (thread->SystemCreate()) return thread;
  delete thread;
  return nullptr;
}

// "Done" starts available, so the first cycle can start at once.
NiLoopThread::NiLoopThread(NiLoopedThreadProcedure* procedure, unsigned int stackSize)
    : NiThread(procedure, stackSize), m_kDone(0, 1), m_kStart(0, 1) {
  m_kDone.Signal();
}

NiLoopThread::~NiLoopThread() {
  if (GetStatus() == RUNNING) {
    // Lets a running cycle finish. The stop flag must be set before m_kStart is signalled, because
    // the worker tests it right after waking.
    m_kDone.Wait();
    m_kDone.Signal();
    m_bStop = true;
    m_kStart.Signal();
  }
  Stop();
}

void NiLoopThread::DoLoop() {
  m_kDone.Wait();
  m_kStart.Signal();
}

bool NiLoopThread::WaitForLoopCompletion() {
  m_kDone.Wait();
  // Puts the token back, so a repeated wait or the next DoLoop does not block.
  m_kDone.Signal();
  return true;
}
