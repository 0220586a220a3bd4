#pragma once
// Log lines in a text file, each followed by a line feed and flushed. The
// file is named by the local time at which it was opened; a new one starts
// at a change of day and after the line limit. The first write opens the
// first file; opening an existing name appends to it.
#include <cstdint>
#include <ctime>
#include <locale>
#include <optional>
#include <string>

#include "base/log/QdXLogStream.h"
#include "base/util/HResult.h"
#include "platform/win32/CriticalSection.h"
#include "platform/win32/File.h"

namespace Kt {

class QdXLogStream_File : public QdXLogStream {
 public:
  ~QdXLogStream_File() override;

  // The lines are encoded by the named locale when this system has it, else
  // (an empty name included) in the program's code page. E_FAIL for a log
  // name that is not a plain name.
  HRESULT Setup(const std::wstring& logName, const std::wstring& folder, const std::string& localeName,
                int32_t lineLimit);
  // False when no file can be opened (the next write tries again) or the
  // line cannot be written.
  bool Write(const std::wstring& line, int32_t level) override;
  void Close() override;

 private:
  bool Reopen();
  std::string Encode(const std::wstring& text) const;

  win32::CriticalSection m_kLock;
  win32::File m_kFile;
  std::wstring m_kLogName;
  std::wstring m_kFolder;
  std::optional<std::locale> m_kLocale;
  int32_t m_iLines = 0;
  int32_t m_iLineLimit = 100000;
  std::tm m_kOpenTime{};
};

}  // namespace Kt
