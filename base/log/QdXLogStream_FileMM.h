#pragma once
// Log lines in a memory-mapped text file that grows in steps of 0x8000
// bytes. The lines are in the program's code page, each followed by a line
// feed; the written part always ends with one zero byte, which the next line
// overwrites. Files are named and renewed as the plain file output's are,
// and opening an existing name carries on after its lines.
#include <cstdint>
#include <ctime>
#include <string>

#include "base/files/QdXFStream_FMM.h"
#include "base/log/QdXLogStream.h"
#include "base/util/HResult.h"
#include "platform/win32/CriticalSection.h"

namespace Kt {

class QdXLogStream_FileMM : public QdXLogStream {
 public:
  static constexpr uint32_t kGrowthStep = 0x8000;

  QdXLogStream_FileMM() : m_kStream(kGrowthStep) {}
  ~QdXLogStream_FileMM() override;

  // E_FAIL for a log name that is not a plain name.
  HRESULT Setup(const std::wstring& logName, const std::wstring& folder, int32_t lineLimit);
  bool Write(const std::wstring& line, int32_t level) override;
  void Close() override;

 private:
  bool Reopen();
  void CloseFile();

  win32::CriticalSection m_kLock;
  std::wstring m_kLogName;
  std::wstring m_kFolder;
  int32_t m_iLines = 0;
  int32_t m_iLineLimit = 100000;
  std::tm m_kOpenTime{};
  QdXFStream_FMM m_kStream;
};

}  // namespace Kt
