#include "platform/win32/FileMapping.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/win32/SystemInfo.h"

namespace win32 {

FileMapping::~FileMapping() { Close(); }

int FileMapping::Create(const File& file, MapAccess access, uint64_t size) {
  Close();
  if (!file.IsOpen()) return EBADF;
  const bool canRead = file.Access() != FileAccess::Write;
  const bool canWrite = file.Access() != FileAccess::Read;
  if (!canRead || (access == MapAccess::ReadWrite && !canWrite)) return EACCES;
  const int64_t fileSize = file.Size();
  if (fileSize < 0) return EBADF;
  if (size == 0) size = static_cast<uint64_t>(fileSize);
  if (size == 0) return EINVAL;
  if (size > static_cast<uint64_t>(fileSize)) {
    if (access == MapAccess::ReadOnly) return EACCES;
    if (::ftruncate(file.m_descriptor, static_cast<off_t>(size)) != 0) return errno;
  }
  const int descriptor = ::fcntl(file.m_descriptor, F_DUPFD_CLOEXEC, 0);
  if (descriptor < 0) return errno;
  m_descriptor = descriptor;
  m_access = access;
  m_size = size;
  return 0;
}

void FileMapping::Close() {
  if (m_descriptor >= 0) ::close(std::exchange(m_descriptor, -1));
  m_size = 0;
}

MappedView FileMapping::MapView(uint64_t offset, size_t length) const {
  if (!IsOpen() || offset % GetSystemInfo().allocationGranularity != 0 || offset >= m_size) return {};
  if (length == 0) length = static_cast<size_t>(m_size - offset);
  if (length > m_size - offset) return {};
  const int protection = m_access == MapAccess::ReadWrite ? PROT_READ | PROT_WRITE : PROT_READ;
  void* data = ::mmap(nullptr, length, protection, MAP_SHARED, m_descriptor, static_cast<off_t>(offset));
  if (data == MAP_FAILED) return {};
  return MappedView(static_cast<uint8_t*>(data), length);
}

}  // namespace win32
