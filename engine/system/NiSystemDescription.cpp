/*
 * Keeps one heap-allocated machine description behind a file-local pointer, measured once by its
 * constructor.
 */
#include "engine/system/NiSystemDescription.h"

#include "platform/win32/Clock.h"
#include "platform/win32/SystemInfo.h"

namespace {

NiSystemDescription* g_description = nullptr;

}  // namespace

NiSystemDescription::NiSystemDescription()
    : m_uiProcessorCount(win32::GetSystemInfo().processorCount),
      m_fPerformanceCounterHz(static_cast<float>(win32::QueryPerformanceFrequency())) {}

const NiSystemDescription* NiSystemDescription::Get() { return g_description; }

void NiSystemDescription::Create() {
  // A repeated Create keeps the existing object, so pointers already handed out by Get stay valid.
  if (g_description == nullptr) g_description = new NiSystemDescription;
}

void NiSystemDescription::Destroy() {
  delete g_description;
  // Nulling the pointer lets a later Create measure afresh.
  g_description = nullptr;
}
