#pragma once
// The running program's instance handle and own file (GetModuleFileNameW) and the version block
// of a program file (GetFileVersionInfoW, VerQueryValueW).
//
// Paths are given in the Windows form, with backslashes, so that code that
// cuts them at their last backslash works as written; the file layer turns
// them back when they reach the disk. Linux programs carry no version block:
// a program registers its own version record at start-up, and only the
// running program's path then has a block.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/win32/WindowHandle.h"

namespace win32 {

// The running program's instance handle, as its entry point is given it:
// one value, never null, for the whole process.
HINSTANCE GetProgramInstance();

// False when the path cannot be read or needs more than capacity - 1
// characters.
bool GetModuleFileName(std::wstring& path, size_t capacity);

struct VersionRecord {
  std::wstring fileVersion;
  std::wstring productVersion;
};

void RegisterProgramVersion(const VersionRecord& record);

class VersionBlock {
 public:
  // The block of the file; false when it has none.
  bool Load(const std::wstring& path);
  // The first language and code page of "\VarFileInfo\Translation".
  bool QueryTranslation(uint16_t& language, uint16_t& codePage) const;
  // A string of the block by its full key, such as
  // "\StringFileInfo\040904b0\FileVersion"; false when there is none.
  bool QueryString(const std::wstring& key, std::wstring& value) const;

 private:
  VersionRecord m_record;
  bool m_loaded = false;
};

}  // namespace win32
