/*
 * Runs a procedure on a system thread and tracks its progress in an atomic status. Create yields a
 * suspended thread, Resume lets it run, and Run records the result when the procedure returns. The
 * status decides whether WaitForCompletion, and through it Stop and the destructor, blocks.
 */
#include "engine/system/NiThread.h"

#include "engine/system/NiMemory.h"
#include "engine/system/NiThreadProcedure.h"

namespace {

constexpr int SYSTEM_PRIORITIES[NiThread::NUM_PRIORITIES] = {
    win32::Thread::PriorityIdle,        win32::Thread::PriorityLowest,  win32::Thread::PriorityBelowNormal,
    win32::Thread::PriorityNormal,      win32::Thread::PriorityAboveNormal, win32::Thread::PriorityHighest,
    win32::Thread::PriorityTimeCritical,
};

}  // namespace

NiThread* NiThread::Create(NiThreadProcedure* procedure, unsigned int stackSize) {
  if (procedure == nullptr) return nullptr;
  NiThread* thread = new NiThread(procedure, stackSize);
  if (thread->SystemCreate()) return thread;
  delete thread;
  return nullptr;
}

NiThread::NiThread(NiThreadProcedure* procedure, unsigned int stackSize)
    : m_uiStackSize(stackSize == 0xFFFFFFFF ? 0 : stackSize), m_pkProcedure(procedure) {}

NiThread::~NiThread() {
  Stop();
  NiMemFree(m_pcName);
}

void NiThread::Stop() {
  WaitForCompletion();
  // Cleared only after the wait, because Run calls through this pointer.
  m_pkProcedure = nullptr;
}

bool NiThread::SystemCreate() {
  // The thread's entry captures this object, so the object must outlive the run.
  if (m_pkProcedure == nullptr || !m_kThread.Create([this] { return Run(); }, m_uiStackSize, true)) return false;
  m_eStatus = SUSPENDED;
  m_ePriority = NORMAL;
  m_kAffinity.m_uiProcessorMask = static_cast<uint32_t>(win32::Thread::ProcessAffinityMask());
  return true;
}

uint32_t NiThread::Run() {
  unsigned int result = m_pkProcedure->ThreadProcedure(this);
  // The result is stored before the status, so whoever sees COMPLETE also reads the final value.
  m_uiReturnValue = result;
  m_eStatus = COMPLETE;
  return result;
}

int NiThread::Resume() {
  int previous = m_kThread.Resume();
  if (previous == -1) return -1;
  Status expected = SUSPENDED;
  // A previous count of 2 leaves one suspension, so the status stays SUSPENDED; 1 means it now
  // runs. The exchange replaces only SUSPENDED, as a short procedure may already have set
  // COMPLETE.
  m_eStatus.compare_exchange_strong(expected, previous > 1 ? SUSPENDED : RUNNING);
  return previous;
}

int NiThread::Suspend() {
  int previous = m_kThread.Suspend();
  if (previous != -1) m_eStatus = SUSPENDED;
  return previous;
}

bool NiThread::SetPriority(Priority priority) {
  if (priority == m_ePriority) return true;
  // The range check guards the table index below.
  if (priority < IDLE || priority >= NUM_PRIORITIES) return false;
  if (!m_kThread.SetPriority(SYSTEM_PRIORITIES[priority])) return false;
  m_ePriority = priority;
  return true;
}

bool NiThread::SetAffinity(const Affinity& affinity) {
  uint64_t mask = affinity.m_uiProcessorMask;
  uint64_t allowed = win32::Thread::ProcessAffinityMask();
  // A zero process mask leaves the request unrestricted; otherwise 0xFFFFFFFF with 0xF allowed
  // becomes 0xF, and that reduced mask is what is kept.
  if (allowed != 0) mask &= allowed;
  if (m_kThread.SetAffinityMask(mask) == 0) return false;
  m_kAffinity = affinity;
  m_kAffinity.m_uiProcessorMask = static_cast<uint32_t>(mask);
  return true;
}

bool NiThread::SetName(const char* name) {
  NiMemFree(m_pcName);
  m_pcName = NiMemStrDup(name);
  return name != nullptr && m_kThread.SetName(name);
}

bool NiThread::WaitForCompletion() {
  if (m_eStatus != RUNNING) return false;
  m_kThread.Wait(win32::Infinite);
  return true;
}
