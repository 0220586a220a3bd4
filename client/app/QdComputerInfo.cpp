/*
 * Gathers facts about the machine into one static Record that Edit hands out and Get exposes
 * read-only. Collect picks the steps to run, and each step overwrites just its own fields, so the
 * rest keep their earlier values or their defaults. Nothing here locks the record.
 */
#include "client/app/QdComputerInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/d3d9/IDirect3D9.h"
#include "platform/d3d9/IDirectDraw7.h"
#include "platform/win32/Clock.h"
#include "platform/win32/DebugOutput.h"
#include "platform/win32/SystemInfo.h"

QdComputerInfo::Record& QdComputerInfo::Edit() {
  static Record kRecord;
  return kRecord;
}

const QdComputerInfo::Record& QdComputerInfo::Get() { return Edit(); }

void QdComputerInfo::Collect(IDirect3D9* pkD3D, bool bGraphics, bool bSystem, bool bProcessor) {
  if (bGraphics && pkD3D) SetGPUInfo(pkD3D);
  if (bProcessor) SetProcessorInfo();
  if (bSystem) SetSystemInfo();
}

void QdComputerInfo::SetGPUInfo(IDirect3D9* pkD3D) {
  Record& kRecord = Edit();
  // The name and memory size are reset first, so the early return below leaves 0 MB and not a
  // stale figure.
  std::memset(kRecord.acAdapterName, 0, sizeof kRecord.acAdapterName);
  kRecord.iVideoMemoryMB = 0;
  D3DADAPTER_IDENTIFIER9 kIdentifier{};
  if (FAILED(pkD3D->GetAdapterIdentifier(0, 0, &kIdentifier))) kIdentifier = D3DADAPTER_IDENTIFIER9{};
  // Copying one byte less than the field keeps the last zero as terminator.
  std::memcpy(kRecord.acAdapterName, kIdentifier.Description, sizeof kRecord.acAdapterName - 1);
  // The 64-bit version packs four 16-bit parts, highest first: 0x00090012000D0F3D becomes
  // "9.18.13.3901".
  const auto uiHigh = static_cast<uint32_t>(kIdentifier.DriverVersion >> 32);
  const auto uiLow = static_cast<uint32_t>(kIdentifier.DriverVersion);
  // Four parts of five digits may not fit the record's field: cut to it.
  char acVersion[32];
  std::snprintf(acVersion, sizeof acVersion, "%d.%d.%d.%d", static_cast<int>(uiHigh >> 16),
                static_cast<int>(uiHigh & 0xFFFF), static_cast<int>(uiLow >> 16), static_cast<int>(uiLow & 0xFFFF));
  const size_t uiLength = std::min(std::strlen(acVersion), sizeof kRecord.acDriverVersion - 1);
  std::memcpy(kRecord.acDriverVersion, acVersion, uiLength);
  kRecord.acDriverVersion[uiLength] = '\0';
  void* pvDraw = nullptr;
  if (FAILED(DirectDrawCreateEx(nullptr, &pvDraw, IID_IDirectDraw7, nullptr)) || pvDraw == nullptr) {
    win32::DebugOutput::WriteNarrow("QdComputerInfo::SetGPUInfo : DirectDrawCreateEx failed\n");
    return;
  }
  auto* pkDraw = static_cast<IDirectDraw7*>(pvDraw);
  // Textures on a 3D device, textures, off-screen surfaces, all in local
  // video memory: the smallest total of those answered.
  constexpr uint32_t auiKinds[] = {DDSCAPS_LOCALVIDMEM | DDSCAPS_VIDEOMEMORY | DDSCAPS_TEXTURE | DDSCAPS_3DDEVICE,
                                   DDSCAPS_LOCALVIDMEM | DDSCAPS_VIDEOMEMORY | DDSCAPS_TEXTURE,
                                   DDSCAPS_LOCALVIDMEM | DDSCAPS_VIDEOMEMORY | DDSCAPS_OFFSCREENPLAIN};
  // The start value also caps the result, since 0x7FFFFFFF / 1024 / 1024 is 2047 MB.
  uint32_t uiSmallestTotal = 0x7FFFFFFF;
  for (const uint32_t uiKind : auiKinds) {
    DDSCAPS2 kCaps;
    kCaps.dwCaps = uiKind;
    uint32_t uiTotal = 0;
    // A total of 0 is skipped because it would otherwise win the minimum.
    if (FAILED(pkDraw->GetAvailableVidMem(&kCaps, &uiTotal, nullptr)) || uiTotal == 0) continue;
    uiSmallestTotal = std::min(uiSmallestTotal, uiTotal);
  }
  kRecord.iVideoMemoryMB = static_cast<int32_t>(uiSmallestTotal / 1024 / 1024);
  pkDraw->Release();
}

void QdComputerInfo::SetProcessorInfo() {
  Record& kRecord = Edit();
  kRecord.iProcessorCount = static_cast<int32_t>(win32::GetSystemInfo().processorCount);
  const float fFrequency = static_cast<float>(win32::QueryPerformanceFrequency());
  // The fraction is dropped: a counter of 1,000,000,000 per second gives 953.
  kRecord.iProcessorClock = static_cast<int32_t>(fFrequency / 1024.0f / 1024.0f);
  const long lPages = ::sysconf(_SC_PHYS_PAGES);
  const long lPageSize = ::sysconf(_SC_PAGE_SIZE);
  // sysconf returns -1 on failure, which would turn into a huge unsigned size without this test.
  // For example, 4194304 pages of 4096 bytes make 16384 MB.
  const uint64_t ulBytes = lPages > 0 && lPageSize > 0 ? static_cast<uint64_t>(lPages) * lPageSize : 0;
  kRecord.iMemoryMB = static_cast<int32_t>(ulBytes / 1024 / 1024);
}

void QdComputerInfo::SetSystemInfo() {
  Record& kRecord = Edit();
  utsname kName{};
  if (::uname(&kName) != 0) return;
  char* pcEnd = nullptr;
  kRecord.iSystemMajor = static_cast<int32_t>(std::strtol(kName.release, &pcEnd, 10));
  // The first strtol stops at the dot, so release "6.8.0-45" gives major 6 and minor 8. Without a
  // dot the minor number stays as it was.
  if (pcEnd && *pcEnd == '.') kRecord.iSystemMinor = static_cast<int32_t>(std::strtol(pcEnd + 1, nullptr, 10));
}
