/*
 * Keeps a table of values between two kind and level pairs: the first pair picks the row, the
 * second a place in it. Build wants all 24 rows, kinds 0 to 5 with levels 1 to 4, and stops at the
 * first one missing.
 */
#include "rules/defs/QdDefPropertyMgr.h"

#include <string>

#include "base/memory/CAutoLock.h"
#include "rules/units/RuleLog.h"

namespace {

tagTblDefPropertyKey PropertyKeyOf(int32_t kind, int32_t level) {
  tagTblDefPropertyKey key;
  key.value[0] = kind;
  key.value[1] = level;
  return key;
}

}  // namespace

bool QdDefPropertyMgr::Build(const CONT_DEF_PROPERTY& table) {
  Kt::CAutoLock lock(m_kLock);
  Clear();
  for (int32_t kind = 0; kind <= 5; ++kind) {
    for (int32_t level = 1; level <= 4; ++level) {
      const tagTblDefPropertyKey key = PropertyKeyOf(kind, level);
      const auto found = table.find(key);
      if (found == table.end()) {
        rulelog::VerifyInfo(
            1, "QdDefPropertyMgr::Build", 30,
            L"Can't Find Base Property[" + std::to_wstring(kind) + L"," + std::to_wstring(level) + L"]");
        return false;
      }
      m_kProperty.emplace(key, found->second);
    }
  }
  return true;
}

int32_t QdDefPropertyMgr::GetProperty(int32_t rowKind, int32_t rowLevel, int32_t columnKind,
                                      int32_t columnLevel) const {
  Kt::CAutoLock lock(m_kLock);
  // Kind 0 has the same value at every level, so its level is fixed to 1.
  if (rowKind == 0) rowLevel = 1;
  if (columnKind == 0) columnLevel = 1;
  const auto found = m_kProperty.find(PropertyKeyOf(rowKind, rowLevel));
  if (found == m_kProperty.end()) return 0;
  // Four levels per kind, counted from 1: kind 2 level 3 gives 2 * 4 + 3 - 1 = 10. The 64-bit
  // product cannot overflow, and an index outside the row yields 0.
  const int64_t index = int64_t{columnKind} * 4 + columnLevel - 1;
  const auto& values = found->second.f2;
  return index >= 0 && static_cast<uint64_t>(index) < values.size() ? values[static_cast<size_t>(index)] : 0;
}

void QdDefPropertyMgr::Swap(QdDefPropertyMgr& other) {
  Kt::CAutoLock lock(m_kLock);
  m_kProperty.swap(other.m_kProperty);
}
