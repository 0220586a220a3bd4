#pragma once
// What the client knows of the machine: processors, clock, memory, and the
// graphics adapter's name, driver version and video memory. Start-up logs it
// and sizes the worker groups by the processor count.
#include <cstdint>

class IDirect3D9;

class QdComputerInfo {
 public:
  struct Record {
    int32_t iProcessorCount = 0;
    // Performance-counter frequency / 1024 / 1024.
    int32_t iProcessorClock = 0;
    int32_t iMemoryMB = 0;
    char acAdapterName[512] = {};
    char acDriverVersion[20] = {};
    int32_t iVideoMemoryMB = 0;
    // The system's version numbers; nothing reads them.
    int32_t iSystemMajor = 0;
    int32_t iSystemMinor = 0;
  };

  // The graphics step runs only with a Direct3D object.
  static void Collect(IDirect3D9* pkD3D, bool bGraphics, bool bSystem, bool bProcessor);
  static const Record& Get();
  // The test hook: a record as the platform would report it.
  static Record& Edit();

 private:
  static void SetGPUInfo(IDirect3D9* pkD3D);
  static void SetProcessorInfo();
  static void SetSystemInfo();
};
