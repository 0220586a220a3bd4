/*
 * Keeps numbered values as small byte streams in a map that each method reaches under the object's
 * lock. The typed Get and Set forms share two templates, and the packet methods move the raw bytes
 * without knowing their types. Since no type is stored, a reader must ask for the width that was
 * set.
 */
#include "rules/skills/SActArg.h"

#include <utility>
#include <vector>

#include "base/memory/CAutoLock.h"

SActArg::SActArg(const SActArg& other) {
  Kt::CAutoLock lock(other.m_kLock);
  m_kArgs = other.m_kArgs;
}

// The other's map is copied under its lock and swapped in under this one, so the two locks are not
// held together; two threads assigning a to b and b to a cannot block each other. The old entries
// are freed after the lock is released, since copy outlives it.
SActArg& SActArg::operator=(const SActArg& other) {
  if (this == &other) return *this;
  std::map<int32_t, Kt::Stream> copy;
  {
    Kt::CAutoLock lock(other.m_kLock);
    copy = other.m_kArgs;
  }
  Kt::CAutoLock lock(m_kLock);
  m_kArgs.swap(copy);
  return *this;
}

template <class T>
Kt::HRESULT SActArg::GetValue(int32_t number, T& value) const {
  Kt::CAutoLock lock(m_kLock);
  const auto found = m_kArgs.find(number);
  if (found == m_kArgs.end()) return Kt::E_FAIL;
  Kt::Stream stream = found->second;  // reading a copy leaves the stored position alone
  stream.RdPos(0);
  if (!stream.Pop(value)) return Kt::E_FAIL;
  return 0;
}

template <class T>
Kt::HRESULT SActArg::SetValue(int32_t number, const T& value) {
  Kt::CAutoLock lock(m_kLock);
  Kt::Stream stream;
  stream.Push(value);
  m_kArgs[number] = stream;
  return 0;
}

Kt::HRESULT SActArg::Get(int32_t number, int32_t& value) const { return GetValue(number, value); }
Kt::HRESULT SActArg::Get(int32_t number, int64_t& value) const { return GetValue(number, value); }
Kt::HRESULT SActArg::Get(int32_t number, Kt::GUID& value) const { return GetValue(number, value); }
Kt::HRESULT SActArg::Set(int32_t number, int32_t value) { return SetValue(number, value); }
Kt::HRESULT SActArg::Set(int32_t number, uint32_t value) { return SetValue(number, value); }
Kt::HRESULT SActArg::Set(int32_t number, int64_t value) { return SetValue(number, value); }
Kt::HRESULT SActArg::Set(int32_t number, bool value) {
  return SetValue(number, static_cast<uint8_t>(value));
}
Kt::HRESULT SActArg::Set(int32_t number, const Kt::GUID& value) { return SetValue(number, value); }

Kt::HRESULT SActArg::Remove(int32_t number) {
  Kt::CAutoLock lock(m_kLock);
  return m_kArgs.erase(number) != 0 ? 0 : Kt::E_FAIL;
}

void SActArg::Clear() {
  Kt::CAutoLock lock(m_kLock);
  m_kArgs.clear();
}

bool SActArg::IsEmpty() const {
  Kt::CAutoLock lock(m_kLock);
  return m_kArgs.empty();
}

void SActArg::WriteToPacket(Kt::Stream& stream) const {
  Kt::CAutoLock lock(m_kLock);
  stream.Push(static_cast<uint32_t>(m_kArgs.size()));
  for (const auto& [number, bytes] : m_kArgs) {
    stream.Push(number);
    stream.Push(static_cast<uint32_t>(bytes.WrPos()));
    stream.Push(bytes.Data().data(), bytes.WrPos());
  }
}

bool SActArg::ReadFromPacket(Kt::Stream& stream) {
  constexpr uint64_t kEntryMinSize = 2 * sizeof(uint32_t);
  Kt::CAutoLock lock(m_kLock);
  m_kArgs.clear();
  uint32_t count = 0;
  // The map is already cleared here, so a refused count leaves it empty. With 20 bytes left, a
  // count of 3 is refused, as it needs at least 24.
  if (!stream.PopCount(count, kEntryMinSize)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    int32_t number = 0;
    std::vector<uint8_t> bytes;
    if (!stream.Pop(number) || !stream.Pop(bytes)) return false;
    Kt::Stream value;
    if (!bytes.empty()) value.Push(bytes.data(), bytes.size());
    m_kArgs.emplace(number, std::move(value));
  }
  return true;
}

// Takes the locks one after the other, as assignment does, and moves the values out of the private
// copy.
void SActArg::Merge(const SActArg& other) {
  if (this == &other) return;
  std::map<int32_t, Kt::Stream> copy;
  {
    Kt::CAutoLock lock(other.m_kLock);
    copy = other.m_kArgs;
  }
  Kt::CAutoLock lock(m_kLock);
  for (auto& [number, value] : copy) m_kArgs[number] = std::move(value);
}
