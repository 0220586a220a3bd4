/*
 * Spreads threads over the processors by number and sets thread names.
 */
#include "client/app/ThreadPlacement.h"

#include "client/app/QdComputerInfo.h"
#include "platform/win32/ThreadControl.h"

uint32_t GetIdealProcessor(uint32_t uiThread) {
  const int32_t iProcessors = QdComputerInfo::Get().iProcessorCount;
  if (iProcessors < 2) return 0;
  const int64_t lProcessors = iProcessors;
  // Signed 64-bit arithmetic and the second modulo keep the result in range for large thread
  // numbers: with 4 processors, thread 45 gives -6, then -2, then 2.
  return static_cast<uint32_t>((((10 * lProcessors - uiThread - 1) % lProcessors) + lProcessors) % lProcessors);
}

void SetThreadName(uint32_t uiThreadId, const char* pcName) {
  if (!pcName) return;
  const uint32_t uiId = uiThreadId == static_cast<uint32_t>(-1) ? win32::CurrentThreadId() : uiThreadId;
  win32::SetThreadNameOf(uiId, pcName);
}
