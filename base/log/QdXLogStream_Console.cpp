/*
 * Writes each log line to the process console in its level's colours. Attach, run by the
 * constructor and again by Setup, records in a flag shared by all instances that a console was
 * found. Write refuses lines until that flag is set and Setup has supplied the colours.
 */
#include "base/log/QdXLogStream_Console.h"

#include "platform/win32/Console.h"
#include "platform/win32/CriticalSection.h"
#include "platform/win32/CriticalSectionLock.h"

namespace Kt {
namespace {

// Built on first use, so an output made during static initialisation still finds a constructed
// lock.
win32::CriticalSection& ConsoleLock() {
  static win32::CriticalSection section;
  return section;
}

// Whether the process's console output was found.
bool g_bConsoleAttached = false;

}  // namespace

QdXLogStream_Console::QdXLogStream_Console() { Attach(); }

HRESULT QdXLogStream_Console::Attach() {
  win32::CriticalSectionLock lock(ConsoleLock());
  if (win32::Console::HasOutput() || win32::Console::Allocate()) {
    g_bConsoleAttached = true;
    return 0;
  }
  return E_FAIL;
}

HRESULT QdXLogStream_Console::Setup(int32_t baseAttribute, const std::vector<uint16_t>& colours) {
  m_iBaseAttribute = baseAttribute;
  m_kColours = colours;
  return Attach();
}

bool QdXLogStream_Console::Write(const std::wstring& line, int32_t level) {
  if (!IsEnabled()) return true;
  win32::CriticalSectionLock lock(ConsoleLock());
  if (!g_bConsoleAttached || level < 0 || static_cast<size_t>(level) >= m_kColours.size()) return false;
  const uint16_t base = static_cast<uint16_t>(m_iBaseAttribute);
  // The background colour sits in bits 4 to 7: colour 4 over base 15 gives 4 * 16 + 15 = 79.
  win32::Console::SetTextAttribute(static_cast<uint16_t>(m_kColours[level] * 16 + base));
  win32::Console::Write(line);
  win32::Console::Write(L"\n");
  win32::Console::SetTextAttribute(base);
  return true;
}

}  // namespace Kt
