#include "rules/skills/SActArg.h"

#include "base/memory/CAutoLock.h"

SActArg::SActArg(const SActArg& other) {
  Kt::CAutoLock lock(other.m_kLock);
  m_kArgs = other.m_kArgs;
}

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
Kt::HRESULT SActArg::SetValue(int32_t number, T value) {
  Kt::CAutoLock lock(m_kLock);
  Kt::Stream stream;
  stream.Push(value);
  m_kArgs[number] = stream;
  return 0;
}

template Kt::HRESULT SActArg::GetValue(int32_t, int32_t&) const;
template Kt::HRESULT SActArg::GetValue(int32_t, int64_t&) const;
template Kt::HRESULT SActArg::SetValue(int32_t, int32_t);
template Kt::HRESULT SActArg::SetValue(int32_t, uint32_t);
template Kt::HRESULT SActArg::SetValue(int32_t, int64_t);
template Kt::HRESULT SActArg::SetValue(int32_t, uint8_t);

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
