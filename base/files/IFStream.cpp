#include "base/files/IFStream.h"

#include <cstring>

#include "platform/win32/CriticalSectionLock.h"

namespace Kt {
namespace {

// The file position is a signed 32-bit number.
constexpr uint32_t kMaxFileOffset = 0x7FFFFFFF;

}  // namespace

IFStream::IFStream(const std::wstring& path) { Open(path); }

IFStream::~IFStream() { Close(); }

bool IFStream::Open(const std::wstring& path) {
  win32::CriticalSectionLock lock(m_lock);
  Close();
  if (m_file.Open(path, win32::FileAccess::Read, win32::FileCreation::OpenExisting) != 0) return false;
  m_path = path;
  return true;
}

bool IFStream::IsOpen() const {
  win32::CriticalSectionLock lock(m_lock);
  return m_file.IsOpen();
}

void IFStream::Close() {
  win32::CriticalSectionLock lock(m_lock);
  m_file.Close();
  m_cache.clear();
  m_cache.shrink_to_fit();
  m_cached = 0;
}

uint32_t IFStream::Read(uint32_t offset, void* target, uint32_t count) {
  win32::CriticalSectionLock lock(m_lock);
  if (!m_file.IsOpen()) return 0;
  return m_cached ? ReadCache(offset, target, count) : ReadFile(offset, target, count);
}

uint32_t IFStream::ReadCache(uint32_t offset, void* target, uint32_t count) const {
  if (offset >= m_cache.size()) return 0;
  const size_t available = m_cache.size() - offset;
  const uint32_t n = count < available ? count : static_cast<uint32_t>(available);
  std::memcpy(target, m_cache.data() + offset, n);
  return n;
}

uint32_t IFStream::ReadFile(uint32_t offset, void* target, uint32_t count) {
  if (offset > kMaxFileOffset) return 0;
  if (m_file.Seek(offset, win32::SeekOrigin::Begin) < 0) return 0;
  const int64_t got = m_file.Read(target, count);
  return got < 0 ? 0 : static_cast<uint32_t>(got);
}

bool IFStream::LoadWhole() {
  win32::CriticalSectionLock lock(m_lock);
  if (!m_file.IsOpen()) return false;
  m_cache.clear();
  m_cached = 0;
  const int64_t size = m_file.Size();
  // A larger file would be cut to its low 32 bits and cached short.
  if (size < 0 || size > UINT32_MAX) return false;
  m_cache.resize(static_cast<size_t>(size));
  const uint32_t length = static_cast<uint32_t>(size);
  if (ReadFile(0, m_cache.data(), length) != length) {
    m_cache.clear();
    return false;
  }
  m_cached = 1;
  return true;
}

}  // namespace Kt
