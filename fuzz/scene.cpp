// Scene files: loaded from memory with every class library registered, then
// saved again, as a caller reading a file and writing it back does.
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMemory.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartEngine();
  NiNIFStream kStream;
  if (!kStream.Load(data, static_cast<uint32_t>(size))) return 0;
  char* pcBuffer = nullptr;
  uint32_t uiSize = 0;
  if (kStream.Save(pcBuffer, uiSize)) NiMemFree(pcBuffer);
  return 0;
}
