/*
 * Keeps four abilities of a boss in members of its own, which GetAbil asks before the monster's
 * store and the definition, and which SetAbil fills in place of that store.
 */
#include "rules/units/QdBoss.h"

#include "rules/units/CMonsterDef.h"
#include "rules/units/RuleLog.h"

namespace {

bool IsWideOnlyBossAbil(uint16_t type) { return type == 512 || type == 513 || type == 2024 || type == 3033; }

}  // namespace

int32_t* QdBoss::OwnAbil(uint16_t type) {
  switch (type) {
    case 6001: return &m_iAbil6001;
    case 6003: return &m_iAbil6003;
    case 6004: return &m_iAbil6004;
    case 6005: return &m_iAbil6005;
    default: return nullptr;
  }
}

int32_t QdBoss::GetAbil(uint16_t type) const {
  if (IsWideOnlyBossAbil(type)) {
    rulelog::VerifyInfo(0, "QdBoss::GetAbil", 37, L" Plz Use GetAbil64");
    return 0;
  }
  if (type == 503 || type == 813) return UT_BOSSMONSTER;
  // The cast only lets a const call use OwnAbil; the member is read, not changed.
  if (const int32_t* own = const_cast<QdBoss*>(this)->OwnAbil(type)) return *own;
  const int32_t value = QdMonster::GetAbil(type);
  // A zero the monster really holds is an answer; the definition is asked only when the value is 0
  // and the type is not held.
  if (value != 0 || HasAbil(type)) return value;
  const CMonsterDef* def = Definition();
  if (def == nullptr) {
    rulelog::VerifyInfo(1, "QdBoss::GetAbil", 58, L" QdBoss::GetAbil pDef Is Null");
    return 0;
  }
  return def->GetAbil(type);
}

bool QdBoss::SetAbil(uint16_t type, int32_t value, bool send, bool broadcast) {
  if (int32_t* own = OwnAbil(type)) {
    *own = value;
  } else if (IsWideOnlyBossAbil(type)) {
    rulelog::VerifyInfo(0, "QdBoss::SetAbil", 82, L" use SetAbil64)");
  } else {
    QdMonster::SetAbil(type, value, send, broadcast);
    return true;
  }
  // An own ability bypasses the monster's SetAbil, so it has to be reported here.
  return ReportAbil(type, value, send, broadcast);
}

void QdBoss::Init() {
  m_iAbil6001 = m_iAbil6003 = m_iAbil6004 = m_iAbil6005 = 0;
  QdMonster::Init();
}

bool QdBoss::SetBossValue(int32_t index, int32_t value) {
  if (index < 0 || index > 9) return false;
  m_aiBossValue[index] = value;
  return true;
}

int32_t QdBoss::GetBossValue(int32_t index) const { return index < 0 || index > 9 ? 0 : m_aiBossValue[index]; }
