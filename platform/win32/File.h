#pragma once
// A file opened by a Windows-style path (see Paths.h), read and written at a
// file position. Windows share modes and access hints have no counterpart
// here: other openers are never locked out.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace win32 {

enum class FileAccess { Read, Write, ReadWrite };

enum class FileCreation {
  OpenExisting,  // fails when the file does not exist
  CreateAlways,  // creates it, or empties an existing one
  OpenAlways,    // creates it when missing, keeps an existing one's bytes
};

enum class SeekOrigin { Begin, Current, End };

class File {
 public:
  File() = default;
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;

  // Closes what is open, then opens the path at position 0. Returns 0 or the
  // errno value of the failure (ENOENT when the path does not resolve).
  int Open(std::wstring_view path, FileAccess access, FileCreation creation);
  bool IsOpen() const { return m_descriptor >= 0; }
  FileAccess Access() const { return m_access; }
  void Close();

  // Reads up to count bytes at the position and advances it; fewer only at
  // the end of the file. Returns the number read, or -1 on failure.
  int64_t Read(void* target, size_t count);
  // Writes all bytes at the position and advances it.
  bool Write(const void* source, size_t count);
  // Moves the position; returns the new one, or -1 (position unchanged) on
  // failure, a position before the start included.
  int64_t Seek(int64_t offset, SeekOrigin origin);
  // Size in bytes, or -1 when closed.
  int64_t Size() const;

 private:
  friend class FileMapping;

  int m_descriptor = -1;
  FileAccess m_access = FileAccess::Read;
};

}  // namespace win32
