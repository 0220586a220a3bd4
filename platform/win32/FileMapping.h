#pragma once
// A mapping of an open file (CreateFileMapping) from which views are mapped.
// A read-write mapping larger than its file extends the file, with zero
// bytes; a file grows further by closing its mapping and creating a larger
// one, and views already mapped stay valid. Mappings are private to the
// process: the names Windows gives them have no use here.
#include <cstddef>
#include <cstdint>

#include "platform/win32/File.h"
#include "platform/win32/MappedView.h"

namespace win32 {

enum class MapAccess { ReadOnly, ReadWrite };

class FileMapping {
 public:
  FileMapping() = default;
  ~FileMapping();
  FileMapping(const FileMapping&) = delete;
  FileMapping& operator=(const FileMapping&) = delete;

  // Closes what is open, then maps the file with the given size (0: the
  // file's size). Returns 0 or an errno value: EBADF when the file is not
  // open, EACCES when it was not opened for what the access asks (read-write
  // needs FileAccess::ReadWrite) or a read-only mapping would need a larger
  // file, EINVAL for a size of 0 on an empty file.
  int Create(const File& file, MapAccess access, uint64_t size);
  bool IsOpen() const { return m_descriptor >= 0; }
  uint64_t Size() const { return m_size; }
  void Close();

  // Maps length bytes from offset (length 0: to the end of the mapping). The
  // offset must be a multiple of the allocation granularity (SystemInfo.h)
  // and the bytes must lie inside the mapping; otherwise, or when the OS
  // refuses, the view is not mapped.
  MappedView MapView(uint64_t offset, size_t length) const;

 private:
  int m_descriptor = -1;  // our own duplicate: the file may be closed first
  MapAccess m_access = MapAccess::ReadOnly;
  uint64_t m_size = 0;
};

}  // namespace win32
