#pragma once
// A read-only file with random access, shared between threads: every read
// names its offset and runs under the stream's lock. The whole file can be
// held in memory, after which reads are served from the copy.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32/CriticalSection.h"
#include "platform/win32/File.h"

namespace Kt {

class IFStream {
 public:
  IFStream() = default;
  explicit IFStream(const std::wstring& path);
  virtual ~IFStream();
  IFStream(const IFStream&) = delete;
  IFStream& operator=(const IFStream&) = delete;

  // Closes what is open, then opens an existing file for reading; on failure
  // the stream stays closed.
  bool Open(const std::wstring& path);
  bool IsOpen() const;
  // Closes the file and drops the in-memory copy.
  void Close();

  // Reads up to count bytes at offset; returns the number read (0 when
  // closed, when the offset lies at or past the end, or on failure). Offsets
  // from 2 GiB on are out of reach of the file position and give 0.
  uint32_t Read(uint32_t offset, void* target, uint32_t count);
  // Reads the whole file into memory; from then on reads come from the copy.
  // False (reads keep going to the file) when closed, when the file is larger
  // than 32 bits can count, or when not every byte came.
  bool LoadWhole();

 private:
  uint32_t ReadFile(uint32_t offset, void* target, uint32_t count);
  uint32_t ReadCache(uint32_t offset, void* target, uint32_t count) const;

  win32::File m_file;
  mutable win32::CriticalSection m_lock;
  std::wstring m_path;
  int32_t m_cached = 0;
  std::vector<uint8_t> m_cache;
};

}  // namespace Kt
