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

Kt::HRESULT SActArg::Get(int32_t number, int32_t& value) const {
  Kt::CAutoLock lock(m_kLock);
  const auto found = m_kArgs.find(number);
  if (found == m_kArgs.end()) return Kt::E_FAIL;
  Kt::Stream stream = found->second;  // reading a copy leaves the stored position alone
  stream.RdPos(0);
  if (!stream.Pop(value)) return Kt::E_FAIL;
  return 0;
}

Kt::HRESULT SActArg::Set(int32_t number, int32_t value) {
  Kt::CAutoLock lock(m_kLock);
  Kt::Stream stream;
  stream.Push(value);
  m_kArgs[number] = stream;
  return 0;
}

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
