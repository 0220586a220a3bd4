/*
 * The running program's path is read from /proc and turned into backslash form, and that same form
 * is the key by which a version block is found. A program registers its record first; Load then
 * copies it into the block, and the queries answer from that copy. The registered record is shared
 * by the process under its own lock.
 */
#include "platform/win32/Module.h"

#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <optional>

#include "platform/win32/Utf8.h"

namespace win32 {
namespace {

constexpr uint16_t kVersionLanguage = 0x0409;  // English (United States)
constexpr uint16_t kVersionCodePage = 0x04b0;  // UTF-16
// Spells the two numbers above in hexadecimal, 0409 then 04b0; callers build keys from
// QueryTranslation's result, so all three must change together.
constexpr wchar_t kVersionStringPrefix[] = L"\\StringFileInfo\\040904b0\\";

struct ProgramVersionState {
  std::mutex lock;
  std::optional<VersionRecord> record;
};

ProgramVersionState& ProgramVersion() {
  static ProgramVersionState* const state = new ProgramVersionState();
  // The state is never freed, so it can still be used while static objects are being destroyed.
  return *state;
}

std::wstring ModulePath() {
  char link[4096];
  const ssize_t length = readlink("/proc/self/exe", link, sizeof(link));
  // readlink adds no terminator and cuts silently, so a result that fills the buffer may be
  // incomplete and counts as a failure.
  if (length <= 0 || static_cast<size_t>(length) >= sizeof(link)) return std::wstring();
  std::wstring path = FromUtf8(std::string_view(link, static_cast<size_t>(length)));
  std::replace(path.begin(), path.end(), L'/', L'\\');
  return path;
}

}  // namespace

HINSTANCE GetProgramInstance() {
  // Nothing is read through it: it only names the program, as a module
  // base address would.
  static char s_cModule;
  return reinterpret_cast<HINSTANCE>(&s_cModule);
}

bool GetModuleFileName(std::wstring& path, size_t capacity) {
  path = ModulePath();
  // The capacity includes a terminator: a path of 10 characters needs 11.
  if (path.empty() || path.size() >= capacity) {
    path.clear();
    return false;
  }
  return true;
}

void RegisterProgramVersion(const VersionRecord& record) {
  std::lock_guard<std::mutex> guard(ProgramVersion().lock);
  ProgramVersion().record = record;
}

bool VersionBlock::Load(const std::wstring& path) {
  m_loaded = false;
  // The comparison is exact, so a path with forward slashes or another case finds no block.
  if (path.empty() || path != ModulePath()) return false;
  std::lock_guard<std::mutex> guard(ProgramVersion().lock);
  if (!ProgramVersion().record) return false;
  m_record = *ProgramVersion().record;
  m_loaded = true;
  return true;
}

bool VersionBlock::QueryTranslation(uint16_t& language, uint16_t& codePage) const {
  if (!m_loaded) return false;
  language = kVersionLanguage;
  codePage = kVersionCodePage;
  return true;
}

bool VersionBlock::QueryString(const std::wstring& key, std::wstring& value) const {
  if (!m_loaded) return false;
  const std::wstring prefix = kVersionStringPrefix;
  // A key shorter than the prefix also compares unequal, which keeps the substr below within
  // range.
  if (key.compare(0, prefix.size(), prefix) != 0) return false;
  const std::wstring name = key.substr(prefix.size());
  if (name == L"FileVersion") {
    value = m_record.fileVersion;
  } else if (name == L"ProductVersion") {
    value = m_record.productVersion;
  } else {
    return false;
  }
  return true;
}

}  // namespace win32
