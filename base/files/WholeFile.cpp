/*
 * Reads, replaces, deletes and renames whole files. Paths are resolved to native ones before the
 * POSIX and C calls use them. Reads share one lock and writes another, so a read does not wait for
 * a write; a replaced file changes by rename, not by writing into it.
 */
#include "base/files/WholeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>

#include "base/files/IFStream.h"
#include "base/files/PathUtil.h"
#include "platform/win32/CriticalSection.h"
#include "platform/win32/CriticalSectionLock.h"
#include "platform/win32/File.h"
#include "platform/win32/Paths.h"

namespace Kt {
namespace {

// A function-local static is built once, on first use, even when several threads arrive together.
win32::CriticalSection& ReadLock() {
  static win32::CriticalSection section;
  return section;
}

win32::CriticalSection& WriteLock() {
  static win32::CriticalSection section;
  return section;
}

bool WriteAll(int descriptor, const uint8_t* data, size_t length) {
  while (length > 0) {
    // write may take fewer bytes than asked, so the loop goes on from where it stopped; a signal
    // that interrupts it before any byte is written just repeats the call.
    const ssize_t written = ::write(descriptor, data, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    length -= static_cast<size_t>(written);
  }
  return true;
}

// Writes the bytes to the temporary file and makes them durable.
bool WriteTemporary(const std::string& path, const uint8_t* data, size_t length) {
  // O_TRUNC discards what an earlier, interrupted attempt may have left under this name.
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (descriptor < 0) return false;
  const bool written = WriteAll(descriptor, data, length) && ::fsync(descriptor) == 0;
  // close comes first in the condition so that the descriptor is released even after a failed
  // write.
  return ::close(descriptor) == 0 && written;
}

}  // namespace

uint32_t GetFileLength(const std::wstring& path) {
  win32::File file;
  if (file.Open(path, win32::FileAccess::Read, win32::FileCreation::OpenExisting) != 0) return 0;
  const int64_t size = file.Size();
  return size < 0 || size > UINT32_MAX ? 0 : static_cast<uint32_t>(size);
}

bool ReadWholeFile(const std::wstring& path, std::vector<uint8_t>& out) {
  win32::CriticalSectionLock lock(ReadLock());
  out.clear();
  // 0 may mean empty, unreadable or too large. The probe for a byte beyond tells them apart: an
  // empty file succeeds with empty out, a 5 GB file fails.
  const uint32_t size = GetFileLength(path);
  IFStream stream(path);
  if (!stream.IsOpen()) return false;
  out.resize(size);
  uint8_t beyond;
  // Short: the file shrank since its size was taken. A byte beyond: it grew,
  // or is too large to count.
  if (stream.Read(0, out.data(), size) != size || stream.Read(size, &beyond, 1) != 0) {
    out.clear();
    return false;
  }
  return true;
}

bool WriteWholeFile(const std::wstring& path, const uint8_t* data, uint32_t length, bool makeFolders) {
  if (data == nullptr || length == 0) return false;
  // The temporary name is fixed per target, so two unserialised writes to one path would share it.
  win32::CriticalSectionLock lock(WriteLock());
  // Must precede the resolving, which needs the folder to exist.
  if (makeFolders) MakeFolders(path);
  const std::optional<std::string> target = win32::ResolvePathForCreate(path);
  if (!target) return false;
  const std::string temporary = *target + ".tmp";
  if (!WriteTemporary(temporary, data, length) || std::rename(temporary.c_str(), target->c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

bool WriteWholeFile(const std::wstring& path, const std::vector<uint8_t>& data, bool makeFolders) {
  // Checked before the cast, which would turn a size of 2^32 + 1 into 1.
  if (data.empty() || data.size() > UINT32_MAX) return false;
  return WriteWholeFile(path, data.data(), static_cast<uint32_t>(data.size()), makeFolders);
}

bool RemoveFile(const std::wstring& path) {
  const std::optional<std::string> target = win32::ResolveExistingPath(path);
  return target && std::remove(target->c_str()) == 0;
}

bool RenameFile(const std::wstring& from, const std::wstring& to) {
  const std::optional<std::string> source = win32::ResolveExistingPath(from);
  const std::optional<std::string> target = win32::ResolvePathForCreate(to);
  // An existing file under the new name is replaced, as POSIX rename does.
  return source && target && std::rename(source->c_str(), target->c_str()) == 0;
}

}  // namespace Kt
