/*
 * Keeps a zero-terminated text in a mapped file by writing each line with its terminator and then
 * stepping back over it. Write holds the lock while it opens, writes and renews the file; Reopen
 * and CloseFile rely on that and take no lock themselves.
 */
#include "base/log/QdXLogStream_FileMM.h"

#include "base/log/LogFile.h"
#include "base/text/TextConvert.h"
#include "platform/win32/CriticalSectionLock.h"

namespace Kt {

QdXLogStream_FileMM::~QdXLogStream_FileMM() { Close(); }

HRESULT QdXLogStream_FileMM::Setup(const std::wstring& logName, const std::wstring& folder, int32_t lineLimit) {
  win32::CriticalSectionLock lock(m_kLock);
  m_kLogName = logName;
  m_kFolder = folder;
  m_iLineLimit = lineLimit;
  m_iLines = 0;
  return 0;
}

// An existing file of the same name (reopened within the same second) keeps
// its lines.
bool QdXLogStream_FileMM::Reopen() {
  std::wstring name;
  std::tm openTime{};
  if (!LogFile::NextName(m_kFolder, m_kLogName, name, openTime)) return false;
  CloseFile();
  if (m_kStream.OpenToAppend(name, kGrowthStep) != 0) return false;
  m_iLines = 0;
  m_kOpenTime = openTime;
  return true;
}

bool QdXLogStream_FileMM::Write(const std::wstring& line, int32_t) {
  if (!IsEnabled()) return true;
  win32::CriticalSectionLock lock(m_kLock);
  if (!m_kStream.IsOpen() || LogFile::DayChanged(m_kOpenTime)) Reopen();
  const std::string bytes = MB(line) + '\n';
  // The terminating zero goes out with the line.
  const uint32_t length = static_cast<uint32_t>(bytes.size() + 1);
  bool written = m_kStream.Write(bytes.c_str(), length);
  // A failed write gets one more try on a newly opened stream before the line is given up.
  if (!written && Reopen()) written = m_kStream.Write(bytes.c_str(), length);
  if (!written) return false;
  // For the line "a" three bytes go out (letter, line feed, zero) and the position returns from 3
  // to 2, onto the zero.
  m_kStream.SetWritePos(m_kStream.WritePos() - 1);
  if (++m_iLines > m_iLineLimit) Reopen();
  return true;
}

void QdXLogStream_FileMM::Close() {
  win32::CriticalSectionLock lock(m_kLock);
  CloseFile();
}

void QdXLogStream_FileMM::CloseFile() {
  if (!m_kStream.IsOpen()) return;
  m_kStream.CloseFile();
  m_iLines = 0;
}

}  // namespace Kt
