/*
 * Builds a unit from a class definition and a creation record, then lets its life run down. Create
 * resets the unit, SetInfo loads the class values and the record's overrides, and Create then
 * picks the current attack entry from the resulting abilities. From there AutoHeal, which heals
 * nothing, takes the elapsed time off m_iLifeTime until the unit expires. Abilities 3030 and 4092
 * switch some units to a step counter instead.
 */
#include "rules/units/QdEntity.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/CMonsterDef.h"
#include "rules/units/QdMonster.h"
#include "rules/units/RuleLog.h"
#include "rules/units/UnitCheckTime.h"
#include "rules/units/UnitDefinitions.h"
#include "rules/units/UnitSetupSteps.h"

Kt::HRESULT QdEntity::Create(const void* info) {
  Init();
  if (!SetInfo(static_cast<const SEntityUnitInfo*>(info))) return Kt::E_FAIL;
  SetAbil(4202, 0, false, false);
  FillAttackEntries(*this);
  // The choice reads abilities that SetInfo may have set, so it must stay behind that call. With
  // 3030 at 2 the skill in 3324 is not stacked, even when there is one.
  if (GetAbil(3030) == 2) {
    GetStateRecord().wCurrentEntry = 1;
  } else if (GetAbil(3324) != 0) {
    GetSkill().PushSkillStack(GetAbil(3324));
    GetStateRecord().wCurrentEntry = 2;
  }
  // Tested before the cast: a negative delay would turn into a huge unsigned one.
  if (GetAbil(3182) > 0) SetDelay(static_cast<uint32_t>(GetAbil(3182)));
  return Kt::S_OK;
}

bool QdEntity::SetInfo(const SEntityUnitInfo* info) {
  if (info == nullptr) {
    rulelog::VerifyInfo(5, "QdEntity::SetInfo", 0, L" pkInfo is NULL");
    return false;
  }
  const SEntityClassKey& key = info->kClassKey;
  SClassDefView def;
  // Looked up before anything is written, so an unknown class leaves the unit as it was.
  if (!UnitDefinitions().GetClassDef(key.iClass, key.sLevel, def)) {
    rulelog::VerifyInfo(5, "QdEntity::SetInfo", 0,
                        L" Cannot Get ClassDef(Class:" + std::to_wstring(key.iClass) +
                            L", Level:" + std::to_wstring(key.sLevel) + L")");
    return false;
  }
  // The class abilities come before the life time: 3007 is twice the life
  // time held until then.
  ApplyClassDef(&def);
  SetID(info->kGuid);
  SetCaller(info->kCallerGuid);
  m_kEntityGuid = info->kEntityGuid;
  m_iLifeTime = def.pkAbil != nullptr ? def.pkAbil->GetAbil(520) : 0;
  // Takes 7001 as it stands after the class values; the map applied last may still change either.
  SetAbil(7003, GetAbil(7001), false, false);
  SetAbil(2, key.iClass, false, false);
  SetAbil(1, key.sLevel, false, false);
  // The alternative class serves GetClassNo, while ability 2 gets the class of the definition:
  // class 100 with alternative 200 sets ability 2 to 100 and answers 200 as class number.
  m_kClassKey.iClass = info->iAltClassNo;
  SetFlags(info->byUnitFlag == 1 ? 3 : 0, true);
  m_bExpired = info->bExpired;
  // Last, so that the record's values win over those set from the class.
  for (const auto& [type, value] : info->kAbilMap) SetAbil(type, value, false, false);
  return true;
}

void QdEntity::ApplyClassDef(const SClassDefView* def) {
  if (def == nullptr) return;
  ApplyClassDefAbils(*this, *def);
  SetAbil(7011, def->wHPRegen, false, false);
  SetAbil(7191, def->wAbil7191, false, false);
  SetAbil(7021, def->wMaxMP, false, false);
  SetAbil(105, def->wMaxMP, false, false);
  SetAbil(7031, def->wMPRegen, false, false);
  SetAbil(7201, def->wAbil7201, false, false);
  SetAbil(7081, def->wAbil7081, false, false);
  SetAbil(3007, 2 * m_iLifeTime, false, false);
}

void QdEntity::ApplyBagAbil(int32_t bagKey1, int32_t bagKey2, int32_t bagKey3, bool send, bool broadcast) {
  const tagTblDefTable022* bag = QdMonster::FindAbilBagRow(bagKey1, bagKey2, bagKey3);
  if (bag == nullptr) return;
  SetAbil(65001, bagKey1, send, false);
  SetAbil(65002, bagKey2, send, false);
  SetAbil(65003, bagKey3, send, false);
  const auto& rows = Kt::TSingleton<CTableDataManager>::Instance().Table<21>();
  for (int32_t rowNo : bag->abilRows) {
    const auto found = rows.find(tagTBL_KEY<int>(rowNo));
    // A row number the table lacks is passed over; the bag's other rows still count.
    if (found == rows.end()) continue;
    for (int i = 0; i < 10; ++i) {
      const uint16_t type = static_cast<uint16_t>(found->second.abilType[i]);
      const int32_t value = found->second.abilValue[i];
      if (IsBagSkipAbil(type)) continue;
      if (type == 512 || type == 513 || type == 2024 || type == 3033) {
        SetAbil64(type, value, send, broadcast);
      } else {
        SetAbil(type, value, send, broadcast);
      }
    }
  }
}

void QdEntity::Clear() {
  m_iLifeTime = 0;
  CUnit::Clear();
}

bool QdEntity::CheckUpdateTime(uint32_t time) { return StepCheckTime(m_iCheckTime, time); }

void QdEntity::Init() {
  m_iLifeTime = 0;
  SetCaller(Kt::GUID());
  m_kEntityGuid = Kt::GUID();
  m_byAbil3003Mask = 0;
  m_bExpired = 0;
  CUnit::Init();
}

int32_t QdEntity::GetClassNo() const { return m_kClassKey.iClass != 0 ? m_kClassKey.iClass : CUnit::GetClassNo(); }

int32_t QdEntity::GetAbil(uint16_t type) const {
  if (type == 503 || type == 813) return CAbilObject::GetAbil(type);
  if (type == 3003 && m_byAbil3003Mask != 0) return -1;
  return CUnit::GetAbil(type);
}

int32_t QdEntity::AutoHeal(uint32_t elapsed, float /*rate*/) {
  if (m_bExpired) return 0;
  // These units do not age. While ability 1 is 0, each call moves 7791 one step towards 50156,
  // whatever time has passed: from 3 to 5 takes two calls.
  if (GetAbil(3030) == 2 && (GetAbil(4092) == 100 || GetAbil(4092) == 101)) {
    if (GetAbil(1) != 0) return 0;
    const int32_t goal = GetAbil(50156);
    const int32_t now = GetAbil(7791);
    if (now != goal) AddAbil(7791, now < goal ? 1 : -1);
    return 0;
  }
  // Compared first so that a long step stops at zero: 500 left and 700 elapsed give 0, not -200. A
  // life time of 0 from the start ends on the first call.
  m_iLifeTime = elapsed >= static_cast<uint32_t>(m_iLifeTime) ? 0 : m_iLifeTime - static_cast<int32_t>(elapsed);
  if (m_iLifeTime == 0) {
    SetAbil(101, 0, false, false);
    m_bExpired = 1;
  }
  return 0;
}

// The order is the wire format: a field added or moved here needs the same change in
// ReadFromPacket.
void QdEntity::WriteToPacket(Kt::Stream& stream, uint16_t flags) {
  CUnit::WriteToPacket(stream, flags);
  stream.Push(m_kBasic1.sLevel);
  stream.Push(GetCallerGuid());
  stream.Push(m_kEntityGuid);
  stream.Push(m_iLifeTime);
  stream.Push(GetAbil(1103));
  stream.Push(GetOpeningSkillNo());
  stream.Push(GetPos());
  CAbilObject::WriteToPacket(stream);
}

uint16_t QdEntity::ReadFromPacket(Kt::Stream& stream) {
  const uint16_t flags = CUnit::ReadFromPacket(stream);
  stream.Pop(m_kBasic1.sLevel);
  Kt::GUID caller;
  if (stream.Pop(caller)) SetCaller(caller);
  stream.Pop(m_kEntityGuid);
  stream.Pop(m_iLifeTime);
  int32_t abil1103 = 0;
  if (stream.Pop(abil1103)) SetAbil(1103, abil1103, false, false);
  uint32_t openingSkillNo = 0;
  if (stream.Pop(openingSkillNo)) SetOpeningSkillNo(openingSkillNo);
  POINT3 pos;
  stream.Pop(pos);
  SetPos(pos);
  CAbilObject::ReadFromPacket(stream);
  // The name comes from the monster definition numbered by ability 2. This waits until the ability
  // record has been read, so that the values it brought decide.
  if (GetAbil(3030) == 2) {
    std::wstring name;
    if (MonsterDefName(UnitDefinitions().FindMonsterDef(GetAbil(2)), name)) SetName(name);
  }
  return flags;
}
