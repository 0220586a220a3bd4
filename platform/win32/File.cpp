#include "platform/win32/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <utility>

#include "platform/win32/Paths.h"

namespace win32 {
namespace {

int OpenFlags(FileAccess access, FileCreation creation) {
  int flags = O_CLOEXEC;
  switch (access) {
    case FileAccess::Read: flags |= O_RDONLY; break;
    case FileAccess::Write: flags |= O_WRONLY; break;
    case FileAccess::ReadWrite: flags |= O_RDWR; break;
  }
  switch (creation) {
    case FileCreation::OpenExisting: break;
    case FileCreation::CreateAlways: flags |= O_CREAT | O_TRUNC; break;
    case FileCreation::OpenAlways: flags |= O_CREAT; break;
  }
  return flags;
}

}  // namespace

File::~File() { Close(); }

File::File(File&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)), m_access(other.m_access) {}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    Close();
    m_descriptor = std::exchange(other.m_descriptor, -1);
    m_access = other.m_access;
  }
  return *this;
}

int File::Open(std::wstring_view path, FileAccess access, FileCreation creation) {
  Close();
  const std::optional<std::string> resolved =
      creation == FileCreation::OpenExisting ? ResolveExistingPath(path) : ResolvePathForCreate(path);
  if (!resolved) return ENOENT;
  const int descriptor = ::open(resolved->c_str(), OpenFlags(access, creation), 0666);
  if (descriptor < 0) return errno;
  struct stat info;
  if (::fstat(descriptor, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(descriptor);
    return EISDIR;
  }
  m_descriptor = descriptor;
  m_access = access;
  return 0;
}

void File::Close() {
  if (m_descriptor >= 0) ::close(std::exchange(m_descriptor, -1));
}

int64_t File::Read(void* target, size_t count) {
  if (!IsOpen()) return -1;
  auto* bytes = static_cast<char*>(target);
  size_t done = 0;
  while (done < count) {
    const ssize_t got = ::read(m_descriptor, bytes + done, count - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  return static_cast<int64_t>(done);
}

bool File::Write(const void* source, size_t count) {
  if (!IsOpen()) return false;
  const auto* bytes = static_cast<const char*>(source);
  size_t done = 0;
  while (done < count) {
    const ssize_t put = ::write(m_descriptor, bytes + done, count - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<size_t>(put);
  }
  return true;
}

int64_t File::Seek(int64_t offset, SeekOrigin origin) {
  if (!IsOpen()) return -1;
  int whence = SEEK_SET;
  if (origin == SeekOrigin::Current) whence = SEEK_CUR;
  if (origin == SeekOrigin::End) whence = SEEK_END;
  return ::lseek(m_descriptor, offset, whence);
}

int64_t File::Size() const {
  struct stat info;
  if (!IsOpen() || ::fstat(m_descriptor, &info) != 0) return -1;
  return info.st_size;
}

}  // namespace win32
