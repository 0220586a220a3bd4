/*
 * Places threads on processors, sets their priorities and names them for the main thread and the
 * worker sets. The thread lists come from QdThreadSets at the moment of the call, so threads
 * started later need another call.
 */
#include <unistd.h>

#include <cstdio>

#include "client/app/QdOskavel.h"
#include "client/app/QdThreadSets.h"
#include "client/app/ThreadPlacement.h"
#include "engine/system/NiLogger.h"
#include "platform/win32/ThreadControl.h"

namespace {

constexpr int kThreadLogChannel = 13;

// The process's and the system's processor masks, logged.
uint64_t LoggedProcessAffinity() {
  const uint64_t ulProcess = win32::ProcessAffinityMask();
  const long lProcessors = ::sysconf(_SC_NPROCESSORS_CONF);
  // Shifting a 64-bit value by 64 is undefined, hence the separate case. 8 processors give 0xff,
  // 64 or more give all ones.
  const uint64_t ulSystem = lProcessors >= 64 ? ~uint64_t{0} : (uint64_t{1} << lProcessors) - 1;
  // The log shows only the low 32 bits of each mask, while the caller gets all 64.
  NiLogger(kThreadLogChannel, "Process Affinity %#x, System Affinity %#x\n", static_cast<unsigned int>(ulProcess),
           static_cast<unsigned int>(ulSystem));
  return ulProcess;
}

}  // namespace

// Positive values become 0, so 1 means normal and -1 stays below normal. The main thread takes
// ideal processor index 0, and the sets begin at 1.
void QdOskavel::SetMainThreadPriority(int iPriority) {
  const uint64_t ulMask = LoggedProcessAffinity();
  const uint32_t uiSelf = win32::CurrentThreadId();
  win32::SetThreadAffinityOf(uiSelf, ulMask);
  win32::SetThreadIdealProcessorOf(uiSelf, GetIdealProcessor(0));
  win32::SetThreadPriorityOf(uiSelf, iPriority > 0 ? 0 : iPriority);
}

void QdOskavel::SetThreadSetPriority(int iPriority, int iSet) {
  // Thread sets never run above below normal.
  if (iPriority > -1) iPriority = -1;
  const uint64_t ulMask = LoggedProcessAffinity();
  const std::vector<uint32_t> kThreads = QdThreadSets::Instance().ListSet(iSet);
  for (size_t i = 0; i < kThreads.size(); ++i) {
    const uint32_t uiThread = kThreads[i];
    win32::SetThreadAffinityOf(uiThread, ulMask);
    // Counting starts again for each set, so the first threads of two sets ask for the same index.
    win32::SetThreadIdealProcessorOf(uiThread, GetIdealProcessor(static_cast<uint32_t>(i + 1)));
    win32::SetThreadPriorityOf(uiThread, iPriority);
    // The priority is read back, so the log shows what took effect and not what was asked for.
    NiLogger(kThreadLogChannel, "Loader Thread %d(%d), %d class, %d prio, %d boost\n", static_cast<int>(i),
             static_cast<int>(uiThread), 0, win32::GetThreadPriorityOf(uiThread), 0);
  }
}

void QdOskavel::NameThreads() {
  SetThreadName(static_cast<uint32_t>(-1), "Vaelorn");
  struct NamedGroup {
    QdThreadSets::Group eGroup;
    const char* pcPattern;
  };
  static constexpr NamedGroup akGroups[] = {{QdThreadSets::LOADER, "LoadingThread%d"},
                                            {QdThreadSets::ADD_UNIT, "AddUnitThread%d"},
                                            {QdThreadSets::MEMORY, "MemoryWorker%d"},
                                            {QdThreadSets::LOAD, "LoadWorkerThread%d"}};
  // Numbers start at 0 in each group and follow the order of the list, as in LoadingThread0.
  for (const NamedGroup& kGroup : akGroups) {
    const std::vector<uint32_t> kThreads = QdThreadSets::Instance().List(kGroup.eGroup, QdThreadSets::MAX_THREADS);
    for (size_t i = 0; i < kThreads.size(); ++i) {
      char acName[64];
      std::snprintf(acName, sizeof acName, kGroup.pcPattern, static_cast<int>(i));
      SetThreadName(kThreads[i], acName);
    }
  }
}
