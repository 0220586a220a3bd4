/*
 * Builds a summoned unit in layers: class definition, then the summon record's abilities, then
 * scaled base values, then full hit points and the skills. Each layer reads what the one before it
 * stored, so the order matters. AutoHeal counts the life time down and takes the hit points when
 * it ends. The wire reader layers in the same way, with the class definition first and the sent
 * values over it, while the save record is a separate layout.
 */
#include "rules/units/QdSummoned.h"

#include <string>

#include "base/util/Saturate.h"
#include "rules/units/AbilityNumbers.h"
#include "rules/units/RuleLog.h"
#include "rules/units/SSummonedStatus.h"
#include "rules/units/UnitDefinitions.h"
#include "rules/units/UnitSetupSteps.h"

namespace {

constexpr uint32_t kSummonedOpeningState = 0x70010;

// The values after the status in the wire record, in their order.
constexpr uint16_t kSummonedRecordAbils[] = {7231, 7221, 7341, 7331, 7091, 7351, 7101, 7361, 505, 520, 1103};

// Kept in the ability container as they are, without recalculation.
bool IsSummonedStoredAbil(uint16_t type) { return type == 7091 || type == 7101; }

}  // namespace

Kt::HRESULT QdSummoned::Create(const void* info) {
  if (info == nullptr) return Kt::E_FAIL;
  Init();
  if (!SetInfo(static_cast<const SSummonedUnitInfo*>(info))) return Kt::E_FAIL;
  // Runs after SetInfo, which stores the skill numbers. The list ends at the first 0: with 3010
  // set, 3011 at 0 and 3012 set, only the skill in 3010 is learned.
  for (uint16_t type = 3010; type <= 3019; ++type) {
    const int32_t skillNo = GetAbil(type);
    if (skillNo == 0) break;
    GetMySkill().LearnSkill(skillNo);
  }
  return Kt::S_OK;
}

bool QdSummoned::SetInfo(const SSummonedUnitInfo* info) {
  if (info == nullptr) {
    rulelog::VerifyInfo(5, "QdSummoned::SetInfo", 87, L" pInfo is NULL. Caller is " + GetCaller().str());
    return false;
  }
  const tagTypeValue& key = info->kClassKey;
  SClassDefView def;
  // Looked up before anything is stored, so an unknown class and level leave the unit unchanged.
  if (!UnitDefinitions().GetClassDef(key.iType, key.sValue, def)) {
    rulelog::VerifyInfo(5, "QdSummoned::SetInfo", 98,
                        L" Cannot Get ClassDef(Class:" + std::to_wstring(key.iType) + L", Level:" +
                            std::to_wstring(key.sValue) + L") Caller is " + GetCaller().str());
    return false;
  }
  ApplyClassDef(&def);
  SetID(info->kGuid);
  SetCaller(info->kCallerGuid);
  // A unit without a life time starts as already over, which keeps AutoHeal from counting. For the
  // others the life time is 0 after Init, so SetLifeTime has to be called before the first
  // AutoHeal or that call takes the hit points.
  m_bLifeTimeOver = info->bNoLifeTime;
  SetAbil(2, key.iType, false, false);
  SetAbil(1, key.sValue, false, false);
  SetGoalPos(POINT3());
  // The delay comes from the class definition: read before the record's
  // abilities are set.
  const int32_t delay = GetAbil(3182);
  SetState(kSummonedOpeningState);
  // A class delay of 500 gives 503; a class without one gives 3000.
  SetDelay(delay != 0 ? static_cast<uint32_t>(delay + 3) : 3000u);
  for (const auto& [type, value] : info->kAbil) SetAbil(type, value, false, false);
  // The rates 6400 and 6401 are read after the record's abilities are stored, so the summon record
  // can supply them.
  SetCalcAbilBase(7003, GetAbil(6400));
  const int32_t statRate = GetAbil(6401);
  for (const uint16_t type : {7233, 7223, 7343, 7333}) SetCalcAbilBase(type, statRate);
  // Rate 0 scales nothing: the calculated value itself becomes the base value.
  for (const uint16_t type : {7093, 7353, 7103, 7363}) SetCalcAbilBase(type, 0);
  // After the scaling of 7003, so that the unit starts with its final maximum.
  SetAbil(101, GetAbil(7003), false, false);
  FillAttackEntries(*this);
  GetStateRecord().wCurrentEntry = 1;
  return true;
}

void QdSummoned::ApplyClassDef(const SClassDefView* def) {
  if (def == nullptr) return;
  ApplyClassDefAbils(*this, *def);
  if (GetAbil(507) == 0) SetBaseValue(507, 1);
  // A definition that gives 0 for 7081 gets 50, just as ability 507 is raised from 0 to 1 above.
  SetAbil(7081, def->wAbil7081 != 0 ? def->wAbil7081 : 50, false, false);
}

void QdSummoned::ApplyStatus(const SSummonedStatus& status) {
  SetID(status.kGuid);
  SetAbil(2, status.iClass, false, false);
  // The writer fills this maximum from the total 7003; here it is stored under 7001.
  SetAbil(7001, status.iMaxHP, false, false);
  SetAbil(101, status.iHP, false, false);
  SetPos(status.kPos);
  SetAbil(7081, status.wAbil7081, false, false);
}

void QdSummoned::SetCalcAbilBase(uint16_t type, int32_t rate) {
  int32_t value = GetAbil(type);
  // A value of 1000 with rate 15000 becomes 1000 * 1.5 = 1500; a result beyond 32 bits is held at
  // the limit.
  if (rate != 0) value = Kt::SaturateToInt32(static_cast<float>(value) * (static_cast<float>(rate) / 10000.0f));
  SetAbil(GetBasicAbilType(type), value, false, false);
  CalculateAbil(type);
}

int32_t QdSummoned::GetAbil(uint16_t type) const {
  // These types are read straight from the ability container, past the unit base's own getter. For
  // 7091 and 7101 this matches SetAbil, which puts them there.
  if (type == 503 || type == 813 || IsSummonedStoredAbil(type)) return CAbilObject::GetAbil(type);
  return CUnit::GetAbil(type);
}

bool QdSummoned::SetAbil(uint16_t type, int32_t value, bool send, bool broadcast) {
  if (!IsSummonedStoredAbil(type)) {
    CUnit::SetAbil(type, value, send, broadcast);
    return true;
  }
  CAbilObject::SetAbil(type, value);
  // The path above skips the unit base's setter, so send and broadcast are handed to the report
  // here.
  return ReportAbil(type, value, send, broadcast);
}

void QdSummoned::Init() {
  SetCaller(Kt::GUID());
  m_dwLifeTime = 0;
  m_bUsable = 0;
  // The unit base's reset alone: the learned skills and the controlled-unit
  // flag keep their values.
  CUnit::Init();
}

int32_t QdSummoned::AutoHeal(uint32_t elapsed, float rate) {
  if (!m_bLifeTimeOver) {
    // The comparison keeps the unsigned subtraction from wrapping: 200 left and 300 elapsed gives
    // 0, not a huge remaining time.
    m_dwLifeTime = m_dwLifeTime <= elapsed ? 0 : m_dwLifeTime - elapsed;
    if (m_dwLifeTime == 0) {
      SetAbil(101, 0, false, false);
      // Stops the countdown, so the hit points are zeroed once and not again on later calls.
      m_bLifeTimeOver = 1;
    }
  }
  return CUnit::AutoHeal(elapsed, rate);
}

void QdSummoned::WriteToPacket(Kt::Stream& stream, uint16_t flags) {
  CUnit::WriteToPacket(stream, flags);
  stream.Push(GetAbil(2));
  stream.Push(static_cast<int16_t>(GetAbil(1)));
  stream.Push(GetCallerGuid());
  stream.Push(m_dwLifeTime);
  stream.Push(m_wSupply);
  stream.Push(m_byExtra2);
  SSummonedStatus status;
  status.kGuid = GetID();
  status.iClass = GetAbil(2);
  status.kPos = GetPos();
  status.iHP = GetAbil(101);
  status.iMaxHP = GetAbil(7003);
  status.wAbil7081 = static_cast<uint16_t>(GetAbil(7081));
  status.WriteToPacket(stream);
  for (const uint16_t type : kSummonedRecordAbils) stream.Push(GetAbil(type));
}

uint16_t QdSummoned::ReadFromPacket(Kt::Stream& stream) {
  const uint16_t flags = CUnit::ReadFromPacket(stream);
  int32_t classNo = 0;
  int16_t level = 0;
  stream.Pop(classNo);
  stream.Pop(level);
  SetAbil(1, level, false, false);
  SClassDefView def;
  // Class values go in first, so the status and the listed abilities read below overwrite them.
  // Without a class definition those sent values are still applied. The class number itself is
  // stored by ApplyStatus.
  if (UnitDefinitions().GetClassDef(classNo, level, def)) ApplyClassDef(&def);
  Kt::GUID caller;
  if (stream.Pop(caller)) SetCaller(caller);
  stream.Pop(m_dwLifeTime);
  stream.Pop(m_wSupply);
  stream.Pop(m_byExtra2);
  SSummonedStatus status;
  status.ReadFromPacket(stream);
  ApplyStatus(status);
  // The list shared with the writer fixes the order; a new type added to it changes both sides
  // together.
  for (const uint16_t type : kSummonedRecordAbils) {
    int32_t value = 0;
    stream.Pop(value);
    SetAbil(type, value, false, false);
  }
  return flags;
}

void QdSummoned::WriteSaveData(Kt::Stream& stream) {
  stream.Push(GetID());
  GetSkill().WriteCoolTime(stream);
  stream.Push(GetAbil(2));
  stream.Push(GetAbil(1));
  stream.Push(GetAbil(101));
  stream.Push(m_byExtra1);
  stream.Push(m_wSupply);
  stream.Push(m_dwLifeTime);
  stream.Push(GetAbil(520));
  // The size of the effect data is known only after writing it, so a zero holds its place and is
  // overwritten at the end. With the length at 100 and 40 bytes of effects, the position ends at
  // 144, and 144 - 100 - 4 gives 40.
  const uint32_t lengthAt = stream.WrPos();
  stream.Push(uint32_t{0});
  GetEffectMgr().WriteToPacket(stream, false);
  const uint32_t length = stream.WrPos() - lengthAt - static_cast<uint32_t>(sizeof(uint32_t));
  stream.ModifyData(lengthAt, &length, sizeof(length));
}
