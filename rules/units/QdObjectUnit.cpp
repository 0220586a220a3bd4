/*
 * Runs a map object whose abilities are answered by the unit first and by its definition when the
 * unit holds none. Ability 2 names the definition, so it must be set before LoadDefAbil or any
 * fallback lookup. Creation resets the unit, stores the number, loads the definition and only then
 * fills the hit points. The object flags live in a member but are read and written as ability
 * 5009.
 */
#include "rules/units/QdObjectUnit.h"

#include "rules/units/AbilityNumbers.h"
#include "rules/units/QdObjectUnitDef.h"
#include "rules/units/RuleLog.h"
#include "rules/units/UnitDefinitions.h"

namespace {

constexpr uint32_t kObjectStandingState = 4;

// These types are refused by the 32-bit getter and setter, which log and point to the 64-bit
// calls.
bool IsWideOnlyObjectAbil(uint16_t type) { return type == 512 || type == 513 || type == 2024; }

// The definition's values the unit keeps in its basic fields, in copy order
// (7041 to 7071 land in the fields their totals add up).
constexpr uint16_t kObjectBasicAbils[] = {1,    4,    7001, 7011, 7191, 7021, 7031, 7201, 7041, 7051, 7061,
                                          7071, 7081, 7091, 7101, 7111, 7121, 7131, 7141, 7151, 7311, 507};

}  // namespace

Kt::HRESULT QdObjectUnit::Create(const void* info) {
  if (info == nullptr) {
    rulelog::VerifyInfo(4, "QdObjectUnit::Create", 26, L" pkObjInfo is NULL");
    return Kt::E_FAIL;
  }
  const SObjectUnitInfo& create = *static_cast<const SObjectUnitInfo*>(info);
  // Must come before the link and the flags are stored, because Init clears both.
  Init();
  SetID(create.kGuid);
  SetAbil(2, create.iDefNo, false, false);
  SetPos(create.kPos);
  m_kLink = create.kLink;
  m_iObjectFlag = create.iObjectFlag;
  if (!LoadDefAbil()) return Kt::E_FAIL;
  // Starts at full hit points; the maximum is known only once the definition has been loaded.
  SetAbil(101, GetAbil(7003), false, false);
  SetGoalPos(POINT3());
  SetState(kObjectStandingState);
  SetDelay(0);
  SetOpeningSkillNo(0);
  GetStateRecord().byFlag = 1;
  return Kt::S_OK;
}

const QdObjectUnitDef* QdObjectUnit::Definition() const {
  // The base's getter is called by name on purpose: this class's GetAbil falls back to Definition,
  // so an unset ability 2 would make the two call each other without end.
  return UnitDefinitions().GetObjectUnitDef(CUnit::GetAbil(2));
}

bool QdObjectUnit::LoadDefAbil() {
  const QdObjectUnitDef* def = Definition();
  if (def == nullptr) return false;
  for (const uint16_t type : kObjectBasicAbils) {
    SetBaseValue(type, def->GetAbil(type));
    if (type == 1) SetBaseValue(3, 0);
  }
  SetAbil(6010, def->GetAbil(6010), false, false);
  m_fHeight = def->GetHeight();
  return true;
}

int32_t QdObjectUnit::GetAbil(uint16_t type) const {
  if (type == 3009) return 0;
  if (IsWideOnlyObjectAbil(type)) {
    rulelog::VerifyInfo(0, "QdObjectUnit::GetAbil", 115, L" Plz Use GetAbil64");
    return 0;
  }
  if (type == 5009) return m_iObjectFlag;
  const int32_t own = CUnit::GetAbil(type);
  // A zero the unit really holds is an answer too; only a type it does not hold goes on to the
  // definition.
  if (own != 0 || HasAbil(type)) return own;
  const QdObjectUnitDef* def = Definition();
  if (def == nullptr) {
    rulelog::VerifyInfo(1, "QdObjectUnit::GetAbil", 140, L" pDef Is Null");
    return 0;
  }
  // A calculated type is looked up under its basic type, since the fallback asks for the
  // definition's base value and not for a total.
  return def->GetAbil(IsCalculateAbil(type) ? GetBasicAbilType(type) : type);
}

int64_t QdObjectUnit::GetAbil64(uint16_t type) const {
  const int64_t own = CUnit::GetAbil64(type);
  // Unlike the 32-bit getter, there is no check for a held zero here: a 0 goes on to the
  // definition.
  if (own != 0) return own;
  const QdObjectUnitDef* def = Definition();
  if (def == nullptr) {
    rulelog::VerifyInfo(1, "QdObjectUnit::GetAbil64", 164, L" pDef Is Null");
    return 0;
  }
  return def->GetAbil64(type);
}

bool QdObjectUnit::SetAbil(uint16_t type, int32_t value, bool send, bool broadcast) {
  if (type == 5009) {
    m_iObjectFlag = value;
  } else if (IsWideOnlyObjectAbil(type) || type == 3033) {
    rulelog::VerifyInfo(0, "QdObjectUnit::SetAbil", 183, L" int64 can't put on SetAbil(use SetAbil64)");
  } else if (type != 3009) {
    CUnit::SetAbil(type, value, send, broadcast);
    return true;
  }
  // Reached by the types that do not go through the base's setter; send and broadcast are passed
  // on here, and the report's answer is returned. Type 3009 is not stored, in line with the
  // getter's fixed 0.
  return ReportAbil(type, value, send, broadcast);
}

void QdObjectUnit::Init() {
  CUnit::Init();
  m_kLink = SObjectUnitLink();
  m_iObjectFlag = 0;
}

bool QdObjectUnit::Damage(int32_t damage, int32_t& remaining) {
  if (GetAbil(4219) < 1) return TakeDamage(damage, remaining);
  // While ability 4219 is 1 or more the hit points stay as they are: the caller gets the current
  // ones as remaining, and the unit is still marked as damaged.
  remaining = GetAbil(101);
  GetEffectMgr().SetDamaged(true);
  return true;
}

void QdObjectUnit::WriteToPacket(Kt::Stream& stream, uint16_t flags) {
  CUnit::WriteToPacket(stream, flags);
  stream.Push(GetPos());
  stream.Push(GetAbil(7003));
  stream.Push(GetAbil(101));
  stream.Push(m_kLink.kGuid);
  stream.Push(m_kLink.iOrder);
  stream.Push(m_iObjectFlag);
  // Abilities 505 and 3180 travel as one byte each, so the reader gets 0 to 255: a -1 arrives as
  // 255.
  stream.Push(static_cast<uint8_t>(GetAbil(505)));
  stream.Push(static_cast<uint8_t>(GetAbil(3180)));
  stream.Push(GetAbil(4204));
}

uint16_t QdObjectUnit::ReadFromPacket(Kt::Stream& stream) {
  const uint16_t flags = CUnit::ReadFromPacket(stream);
  POINT3 pos;
  int32_t maxHP = 0;
  int32_t hp = 0;
  stream.Pop(pos);
  stream.Pop(maxHP);
  stream.Pop(hp);
  stream.Pop(m_kLink.kGuid);
  stream.Pop(m_kLink.iOrder);
  stream.Pop(m_iObjectFlag);
  SetPos(pos);
  SetAbil(7003, maxHP, false, false);
  SetAbil(101, hp, false, false);
  // This record carries no definition number, so the lookup uses the ability 2 held after the
  // base's part was read. An unknown definition does not stop the read; the basic values and the
  // height then stay as they were.
  LoadDefAbil();
  uint8_t team = 0;
  uint8_t abil3180 = 255;
  int32_t abil4204 = 0;
  stream.Pop(team);
  stream.Pop(abil3180);
  stream.Pop(abil4204);
  SetAbil(505, team, false, false);
  SetAbil(3180, abil3180, false, false);
  SetAbil(4204, abil4204, false, false);
  return flags;
}
