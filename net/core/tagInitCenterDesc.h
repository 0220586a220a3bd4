#pragma once
// Start-up settings of the core centre, given to CCoreCenter::Init.
#include <cstdint>
#include <string>

#include "net/core/tagRegistResult.h"

struct tagInitCenterDesc {
  using OnRegistFunc = void (*)(tagRegistResult* result);

  tagInitCenterDesc();

  // Output flags of the core's log: 1 file, 2 debugger trace, 4 console,
  // 8 memory-mapped file instead of the plain file.
  uint32_t LogFlags = 2;
  // Called on the register thread with the result of every registration.
  OnRegistFunc OnRegist = nullptr;
  // Number of proactor threads.
  uint32_t ThreadCount;
  uint8_t UseDB = 0;
  std::wstring LogFolder = L"./Tesk_Log";
};
