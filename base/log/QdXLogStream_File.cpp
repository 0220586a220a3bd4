/*
 * Encodes each log line to bytes and appends it to a text file that is opened as needed. Write
 * holds the lock throughout and calls Reopen when no file is open, when the day has changed and
 * once the line limit is passed. Close only ends the current file, so a later Write opens one
 * again.
 */
#include "base/log/QdXLogStream_File.h"

#include <cwchar>
#include <stdexcept>

#include "base/log/LogFile.h"
#include "base/text/TextConvert.h"
#include "platform/win32/CriticalSectionLock.h"

namespace Kt {
namespace {

// std::locale throws for a name the system does not know; the empty result makes Encode fall back
// to MB.
std::optional<std::locale> FindLocale(const std::string& name) {
  if (name.empty()) return std::nullopt;
  try {
    return std::locale(name);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

// Character by character, so that one the locale cannot hold becomes '?'
// and the rest of the line still comes out.
std::string EncodeIn(const std::locale& locale, const std::wstring& text) {
  using Codecvt = std::codecvt<wchar_t, char, std::mbstate_t>;
  const Codecvt& codecvt = std::use_facet<Codecvt>(locale);
  std::string out;
  std::mbstate_t state{};
  char bytes[16];
  for (const wchar_t& c : text) {
    // Converting with a copy keeps a failed character from disturbing the shift state that the
    // next one starts from.
    std::mbstate_t next = state;
    const wchar_t* fromNext = nullptr;
    char* toNext = nullptr;
    if (codecvt.out(next, &c, &c + 1, fromNext, bytes, bytes + sizeof(bytes), toNext) == std::codecvt_base::ok) {
      out.append(bytes, toNext);
      state = next;
    } else {
      out += '?';
    }
  }
  // An encoding with shift states must end the line in its initial state, as the next line starts
  // from a fresh one.
  char* toNext = nullptr;
  if (codecvt.unshift(state, bytes, bytes + sizeof(bytes), toNext) == std::codecvt_base::ok) out.append(bytes, toNext);
  return out;
}

}  // namespace

QdXLogStream_File::~QdXLogStream_File() { Close(); }

HRESULT QdXLogStream_File::Setup(const std::wstring& logName, const std::wstring& folder,
                                 const std::string& localeName, int32_t lineLimit) {
  win32::CriticalSectionLock lock(m_kLock);
  m_kLogName = logName;
  m_kFolder = folder;
  m_kLocale = FindLocale(localeName);
  m_iLineLimit = lineLimit;
  return 0;
}

bool QdXLogStream_File::Reopen() {
  std::wstring name;
  std::tm openTime{};
  // Getting the name comes before closing: if it fails, the current file stays open and Write
  // carries on with it.
  if (!LogFile::NextName(m_kFolder, m_kLogName, name, openTime)) return false;
  m_kFile.Close();
  if (m_kFile.Open(name, win32::FileAccess::Write, win32::FileCreation::OpenAlways) != 0) return false;
  if (m_kFile.Seek(0, win32::SeekOrigin::End) < 0) {
    m_kFile.Close();
    return false;
  }
  m_iLines = 0;
  m_kOpenTime = openTime;
  return true;
}

std::string QdXLogStream_File::Encode(const std::wstring& text) const {
  return m_kLocale ? EncodeIn(*m_kLocale, text) : MB(text);
}

bool QdXLogStream_File::Write(const std::wstring& line, int32_t) {
  if (!IsEnabled()) return true;
  win32::CriticalSectionLock lock(m_kLock);
  if (!m_kFile.IsOpen() || LogFile::DayChanged(m_kOpenTime)) Reopen();
  if (!m_kFile.IsOpen()) return false;
  const std::string bytes = Encode(line) + '\n';
  if (!m_kFile.Write(bytes.data(), bytes.size())) return false;
  // With a limit of 2, the third line makes the count 3 and opens the next file. The result is
  // ignored because this line is already written.
  if (++m_iLines > m_iLineLimit) Reopen();
  return true;
}

void QdXLogStream_File::Close() {
  win32::CriticalSectionLock lock(m_kLock);
  m_kFile.Close();
}

}  // namespace Kt
