/*
 * Keeps two independent ability maps, and routes the 32-bit and the 64-bit methods through the
 * same templates so that both follow one set of rules for lookup, sum, overwrite and packet form.
 * A map is written as a 32-bit count and then its type and value pairs in ascending type; the
 * 32-bit map goes first, and reading relies on that order. The walk keeps its position in the
 * caller's iterator, so FirstAbil has to run before NextAbil, on the same object.
 */
#include "rules/units/CAbilObject.h"

#include <type_traits>

#include "base/text/Stream.h"
#include "rules/units/RuleLog.h"

namespace {

template <typename T>
T Get(const std::map<uint16_t, T>& abil, uint16_t type) {
  // Looks up with find, not operator[], so a read creates no entry that HasAbil, IsEmptyAbil or a
  // written count would then show.
  const auto found = abil.find(type);
  return found == abil.end() ? 0 : found->second;
}

template <typename T>
void Add(std::map<uint16_t, T>& abil, uint16_t type, T delta, bool eraseAtZero) {
  // A delta of 0 leaves before the insertion: it neither creates an entry nor erases one that
  // already holds 0, even with eraseAtZero.
  if (delta == 0) return;
  const auto [it, inserted] = abil.try_emplace(type, delta);
  if (inserted) return;
  using U = std::make_unsigned_t<T>;
  // Signed overflow is undefined, so the sum is made unsigned: in the 32-bit map 2147483647 + 1 is
  // stored as -2147483648.
  it->second = static_cast<T>(static_cast<U>(it->second) + static_cast<U>(delta));
  if (it->second == 0 && eraseAtZero) abil.erase(it);
}

template <typename T>
bool Set(std::map<uint16_t, T>& abil, uint16_t type, T value) {
  const auto [it, inserted] = abil.try_emplace(type, value);
  if (inserted) return true;
  if (it->second == value) return false;
  it->second = value;
  return true;
}

template <typename T>
void Write(Kt::Stream& stream, const std::map<uint16_t, T>& abil) {
  stream.Reserve(stream.Size() + sizeof(uint32_t) + abil.size() * (sizeof(uint16_t) + sizeof(T)));
  stream.Push(static_cast<uint32_t>(abil.size()));
  for (const auto& [type, value] : abil) {
    stream.Push(type);
    stream.Push(value);
  }
}

template <typename T>
bool Read(Kt::Stream& stream, std::map<uint16_t, T>& abil) {
  uint32_t count = 0;
  // The entry size (6 or 10 bytes) goes along so that an impossible count fails before the loop
  // starts.
  if (!stream.PopCount(count, sizeof(uint16_t) + sizeof(T))) return false;
  for (uint32_t i = 0; i < count; ++i) {
    uint16_t type = 0;
    T value = 0;
    if (!stream.Pop(type) || !stream.Pop(value)) return false;
    if (!abil.emplace(type, value).second) return false;
  }
  return true;
}

}  // namespace

int32_t CAbilObject::GetAbil(uint16_t type) const { return Get(m_kAbil, type); }

int64_t CAbilObject::GetAbil64(uint16_t type) const { return Get(m_kAbil64, type); }

bool CAbilObject::AddAbil(uint16_t type, int32_t delta, bool eraseAtZero) {
  Add(m_kAbil, type, delta, eraseAtZero);
  return true;
}

bool CAbilObject::AddAbil64(uint16_t type, int64_t delta, bool eraseAtZero) {
  Add(m_kAbil64, type, delta, eraseAtZero);
  return true;
}

bool CAbilObject::SetAbil(uint16_t type, int32_t value) { return Set(m_kAbil, type, value); }

bool CAbilObject::SetAbil64(uint16_t type, int64_t value) { return Set(m_kAbil64, type, value); }

void CAbilObject::FirstAbil(SAbilIterator* iter) const {
  if (iter == nullptr) {
    rulelog::VerifyInfo(1, "CAbilObject::FirstAbil", 188, L"pkIter is NULL");
    return;
  }
  iter->pos = m_kAbil.begin();
}

bool CAbilObject::NextAbil(SAbilIterator* iter) const {
  if (iter == nullptr) {
    rulelog::VerifyInfo(1, "CAbilObject::NextAbil", 198, L"pkIter is NULL");
    return false;
  }
  if (iter->pos == m_kAbil.end()) return false;
  iter->wType = iter->pos->first;
  iter->iValue = iter->pos->second;
  ++iter->pos;
  return true;
}

void CAbilObject::ClearAbil() {
  m_kAbil.clear();
  m_kAbil64.clear();
}

void CAbilObject::AddAllAbil(const CAbilObject& other) {
  // Copied first: the other container may be this one.
  const CONT_ABIL abil = other.m_kAbil;
  const CONT_ABIL64 abil64 = other.m_kAbil64;
  for (const auto& [type, value] : abil) AddAbil(type, value, false);
  for (const auto& [type, value] : abil64) AddAbil64(type, value, false);
}

void CAbilObject::SwapAbil(CAbilObject& other) {
  m_kAbil.swap(other.m_kAbil);
  m_kAbil64.swap(other.m_kAbil64);
}

void CAbilObject::WriteToPacket(Kt::Stream& stream) const {
  Write(stream, m_kAbil);
  Write(stream, m_kAbil64);
}

bool CAbilObject::ReadFromPacket(Kt::Stream& stream) {
  ClearAbil();
  // A failure in the 32-bit map skips the second read, which leaves the 64-bit map empty.
  return Read(stream, m_kAbil) && Read(stream, m_kAbil64);
}

void CAbilObject::WriteAbil32ToPacket(Kt::Stream& stream) const { Write(stream, m_kAbil); }

bool CAbilObject::ReadAbil32FromPacket(Kt::Stream& stream) {
  m_kAbil.clear();
  return Read(stream, m_kAbil);
}

void CAbilObject::MultiplyAll(int64_t factor) {
  for (auto& [type, value] : m_kAbil) {
    // Widening keeps the sign and the low 32 bits of the product are stored: 2000000000 * 2
    // becomes -294967296.
    value = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value) * static_cast<uint64_t>(factor)));
  }
  for (auto& [type, value] : m_kAbil64) {
    value = static_cast<int64_t>(static_cast<uint64_t>(value) * static_cast<uint64_t>(factor));
  }
}

void CAbilObject::DivideAll(int64_t divisor) {
  if (divisor == 0) return;
  // The 64-bit divisor makes this a 64-bit division, so INT32_MIN / -1 does not overflow before
  // the result is narrowed.
  for (auto& [type, value] : m_kAbil) value = static_cast<int32_t>(value / divisor);
  for (auto& [type, value] : m_kAbil64) {
    // INT64_MIN / -1 has no 64-bit answer: it stays.
    if (divisor != -1 || value != INT64_MIN) value /= divisor;
  }
}
