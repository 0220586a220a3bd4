/*
 * Builds a monster from its spawn data and answers its ability, state and target queries. Create
 * runs the derivation steps in a fixed order: definition basics, base values, bag rows, type
 * scale, then grade rows, each working on what the earlier ones stored. Abilities the monster does
 * not hold are read from its definition, which is found through ability 2, so that number has to
 * be set before any step runs. A separate ignore list takes units out of targeting until
 * CheckIgnoreTarget releases them.
 */
#include "rules/units/QdMonster.h"

#include <cmath>
#include <cstring>

#include "base/memory/TSingleton.h"
#include "base/util/Saturate.h"
#include "base/util/Clock.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CSkillDef.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/AbilityNumbers.h"
#include "rules/units/CMonsterDef.h"
#include "rules/units/QdMonsterAbilCalc.h"
#include "rules/units/RuleLog.h"
#include "rules/units/UnitDefinitions.h"
#include "rules/units/UnitSetupSteps.h"

namespace {

constexpr uint32_t kMonsterOpeningState = 0x70010;

// These types go through the 64-bit calls: the 32-bit getter answers 0 for them and the 32-bit
// setter stores nothing. SetWideOrNarrow picks the right call for table rows.
bool IsWideOnlyMonsterAbil(uint16_t type) { return type == 512 || type == 513 || type == 2024; }

struct SMonsterScale {
  float f3382, f3383, f3381, f3384;
};

// Indexes above 2 share one set of factors, and a negative index leaves the values unscaled.
SMonsterScale MonsterScaleOf(int32_t typeIndex) {
  switch (typeIndex) {
    case 0: return {2.0f, 0.5f, 0.6f, 0.4f};
    case 1: return {1.4f, 0.8f, 0.8f, 0.7f};
    case 2: return {1.0f, 1.0f, 1.0f, 1.0f};
    default: return typeIndex > 2 ? SMonsterScale{0.8f, 1.5f, 1.3f, 1.2f} : SMonsterScale{1.0f, 1.0f, 1.0f, 1.0f};
  }
}

// The groggy gauge's maximum: a monster without one has 0.
constexpr uint16_t kGroggyGaugeAbil = 3381;

const tagTblDefTable169* GradeRow(int32_t gradeNo) {
  if (gradeNo == 0) return nullptr;
  const auto& grades = Kt::TSingleton<CTableDataManager>::Instance().Table<169>();
  const auto found = grades.find(tagTBL_KEY<int>(gradeNo));
  return found == grades.end() ? nullptr : &found->second;
}

const tagTblDefMonsterAbil* MonsterAbilRow(int32_t rowNo) {
  const auto& rows = Kt::TSingleton<CTableDataManager>::Instance().Table<21>();
  const auto found = rows.find(tagTBL_KEY<int>(rowNo));
  return found == rows.end() ? nullptr : &found->second;
}

}  // namespace

QdMonster::QdMonster() {
  ClearRegenInfo();
  ResetAggro();
  GetStateRecord().byFlag = 0;
}

void QdMonster::ClearRegenInfo() {
  uint8_t kept[4];  // bytes 25-28 survive a clear
  std::memcpy(kept, m_kRegenInfo.m25, 4);
  m_kRegenInfo = tagTblDefTable019();
  std::memcpy(m_kRegenInfo.m25, kept, 4);
}

void QdMonster::ResetAggro() {
  m_kAggro = tagAggro();
  m_kAggro.dwLastUpdate = Kt::TimeGetTime();
}

// Ability 2 is read with the base class's getter on purpose: this class's GetAbil falls back to
// Definition, so a monster without a number would recurse without end.
const CMonsterDef* QdMonster::Definition() const { return UnitDefinitions().FindMonsterDef(CUnit::GetAbil(2)); }

int32_t QdMonster::GetAbil(uint16_t type) const {
  if (type == 3009) return m_kRegenInfo.m45;
  if (type == 503 || type == 813) return UT_MONSTER;
  // Both types answer the grade that ApplyGradeAbil stores under 4012.
  if (type == 124 || type == 125) return CUnit::GetAbil(4012);
  if (IsWideOnlyMonsterAbil(type)) {
    rulelog::VerifyInfo(0, "QdMonster::GetAbil", 0, L" Plz Use GetAbil64");
    return 0;
  }
  const int32_t own = CUnit::GetAbil(type);
  // A zero also counts as the monster's own value when the type is held; otherwise the definition
  // answers.
  if (own != 0 || HasAbil(type)) return own;
  const CMonsterDef* def = Definition();
  if (def == nullptr) {
    rulelog::VerifyInfo(1, "QdMonster::GetAbil", 0, L" pDef Is Null");
    return 0;
  }
  // The definition is asked for the basic type behind a calculated one.
  return def->GetAbil(IsCalculateAbil(type) ? GetBasicAbilType(type) : type);
}

int64_t QdMonster::GetAbil64(uint16_t type) const {
  const int64_t own = CUnit::GetAbil64(type);
  // Here a zero falls through to the definition whether or not the type is held, unlike in
  // GetAbil.
  if (own != 0) return own;
  const CMonsterDef* def = Definition();
  if (def == nullptr) {
    rulelog::VerifyInfo(1, "QdMonster::GetAbil64", 0, L" QdMonster::GetAbil pDef Is Null");
    return 0;
  }
  return def->GetAbil64(type);
}

bool QdMonster::SetAbil(uint16_t type, int32_t value, bool send, bool broadcast) {
  if (type == 3009) {
    // Type 3009 lives in the regen record, where GetAbil reads it, and not among the stored
    // abilities.
    m_kRegenInfo.m45 = value;
    return ReportAbil(type, value, send, broadcast);
  }
  if (IsWideOnlyMonsterAbil(type) || type == 3033) {
    rulelog::VerifyInfo(0, "QdMonster::SetAbil", 0, L" int64 can't put on SetAbil(use SetAbil64)");
    return ReportAbil(type, value, send, broadcast);
  }
  // A positive 7003, the maximum HP, first resets 4202 without sending or broadcasting it.
  if (type == 7003 && value > 0) SetAbil(4202, 0, false, false);
  CUnit::SetAbil(type, value, send, broadcast);
  return true;
}

void QdMonster::Init() {
  CUnit::Init();
  SetTarget(Kt::GUID());
  m_kSpawnPos = POINT3();
  SetGoalPos(POINT3());
  GetStateRecord().byFlag = 0;
  ClearRegenInfo();
  ResetAggro();
}

void QdMonster::Clear() {
  CUnit::Clear();
  ClearRegenInfo();
}

bool QdMonster::CheckUpdateTime(uint32_t elapsed) {
  // The test comes before the adding, so the call that answers true drops its own elapsed time.
  // With steps of 400 the sum goes 400, 800, 1200, and the fourth call answers true and restarts
  // at 0.
  if (m_iCheckTime > 1000) {
    m_iCheckTime = 0;
    return true;
  }
  m_iCheckTime += elapsed;
  return false;
}

// The refusals come first, so a refused change touches neither the player value nor the state set.
// A dead monster changes state only with ability 3090 set, and the two states tested next can be
// left only for death or state 0.
bool QdMonster::SetState(uint32_t state) {
  const uint32_t current = GetState();
  if (current == kUnitStateDead && GetAbil(3090) == 0) return false;
  if ((current == 0x11000e || current == 0x31000f) && state != kUnitStateDead && state != 0) return false;
  if (state == 4) m_iPlayerValue = 0;
  if (state != current) m_kStateSet.clear();
  return CUnit::SetState(state);
}

Kt::HRESULT QdMonster::Create(const void* info) {
  if (info == nullptr) return Kt::E_FAIL;
  const SMonsterUnitInfo& create = *static_cast<const SMonsterUnitInfo*>(info);
  // Init clears the regen record, so it has to run before that record is taken from the spawn
  // data.
  Init();
  SetID(create.kGuid);
  SetAbil(2, create.iMonsterNo, false, false);
  m_kRegenInfo = create.kRegenInfo;
  SetPos(POINT3(m_kRegenInfo.m33[0], m_kRegenInfo.m33[1], m_kRegenInfo.m33[2]));
  m_kSpawnPos = GetPos();
  m_iCheckTime = 0;
  m_iMonsterValue = 0;
  const int32_t key1 = m_kRegenInfo.m50;
  // Read through to the definition, which works because ability 2 is already set.
  const int32_t key2 = GetAbil(4007);
  const int32_t key3 = create.iBagKey3;
  SetAbil(3009, m_kRegenInfo.m45, false, false);
  SetCommonAbil();
  CalcBaseAbil(create.iRateBagNo, create.iTypeIndex, key1, key2, key3);
  SetAbil(65001, key1, false, false);
  SetAbil(65002, key2, false, false);
  SetAbil(65003, key3, false, false);
  SetAbil(65004, create.iTypeIndex, false, false);
  // The order decides the numbers: bag rows overwrite base values, the type scale multiplies the
  // result, and grade rows come on top unscaled. Ability 101 takes the maximum HP after all of
  // them.
  ApplyBagAbil(key1, key2, key3);
  ApplyTypeScale(create.iTypeIndex);
  ResetAbil6330();
  ApplyGradeAbil(create.iGradeNo);
  SetAbil(101, GetAbil(7003), false, false);
  SetGoalPos(POINT3());
  SetAbil(3036, 0, false, false);
  SetAbil(3035, 0, false, false);

  int32_t skillNo = GetAbil(3055);
  // The opening delay is 3000 unless 3182 gives another, and the skill's 2039 can only lengthen
  // it: 4500 replaces 3000, while 2000 does not.
  int32_t delay = GetAbil(3182) != 0 ? GetAbil(3182) : 3000;
  Kt::HRESULT result = Kt::S_OK;
  const CSkillDefMgr& skills = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr();
  if (skillNo >= 1) {
    const CSkillDef* skill = skills.GetDef(skillNo);
    if (skill != nullptr && skill->GetAbil(2039) > delay) delay = skill->GetAbil(2039);
    // S_FALSE tells the caller that the monster named its own opening skill; S_OK means the skill
    // was looked up by action name. Both are success codes.
    result = Kt::S_FALSE;
  } else {
    skillNo = skills.FindSkillNoByActionName(L"a_opening");
  }
  SetState(kMonsterOpeningState);
  SetDelay(static_cast<uint32_t>(delay));
  SetOpeningSkillNo(static_cast<uint32_t>(skillNo));
  SetName(create.kName);
  FillAttackEntries(*this);
  GetStateRecord().wCurrentEntry = 1;
  return result;
}


void QdMonster::SetCommonAbil() {
  const CMonsterDef* def = Definition();
  if (def == nullptr) {
    rulelog::VerifyInfo(1, "QdMonster::SetCommonAbil", 0, L" pDef is Null");
    return;
  }
  m_kBasic1.sLevel = static_cast<int16_t>(def->GetAbil(1));
  m_kBasic1.byAbil3 = 0;
  m_kBasic1.iAbil4 = def->GetAbil(4);
}

const tagTblDefTable022* QdMonster::FindAbilBagRow(int32_t bagKey1, int32_t bagKey2, int32_t bagKey3) {
  if (bagKey1 <= 0 || bagKey3 <= 0) return nullptr;
  const auto& bags = Kt::TSingleton<CTableDataManager>::Instance().Table<22>();
  tagTblDefTable022Key key(bagKey1);
  key.bag[1] = bagKey2;
  key.bag[2] = bagKey3;
  // Third keys run downward: the first row from the key on is the greatest
  // third key not above bagKey3.
  const auto found = bags.lower_bound(key);
  // The search can run past the wanted bag, so the first two keys are compared again. With third
  // keys 30, 20 and 10, a bagKey3 of 25 finds 20, while 5 lands beyond the bag and gives null.
  if (found == bags.end() || found->first.bag[0] != bagKey1 || found->first.bag[1] != bagKey2) return nullptr;
  return &found->second;
}

// A missing bag row does not stop the calculation, which then runs without ability rows; a missing
// definition does. Create passes the type index as the multiplier.
void QdMonster::CalcBaseAbil(int32_t rateBagNo, int32_t multiplier, int32_t bagKey1, int32_t bagKey2,
                             int32_t bagKey3) {
  const tagTblDefTable022* bag = FindAbilBagRow(bagKey1, bagKey2, bagKey3);
  const CMonsterDef* def = Definition();
  if (def == nullptr) return;
  // The rate index is the low byte of 4007, with 0 read as 1: 0x0203 gives 3 and 0x0200 gives 1.
  const int32_t rateIndex = (GetAbil(4007) & 0xFF) != 0 ? (GetAbil(4007) & 0xFF) : 1;
  QdMonsterAbilCalc calc(*this, def, bag != nullptr ? bag->abilRows : nullptr, multiplier, rateIndex,
                         UnitDefinitions().GetDynamicDef(rateBagNo));
  static const uint16_t kBaseTypes[] = {7001, 7011, 7191, 7021, 7031, 7201, 7041, 7051, 7061, 7071,
                                        7081, 7091, 7101, 7111, 7121, 7131, 7141, 7151, 7311, 507};
  for (uint16_t type : kBaseTypes) SetBaseValue(type, calc.GetAbil(type));
  for (uint16_t type : {6010, 7221, 7231, 7331, 7341}) SetAbil(type, calc.GetAbil(type), false, false);
}

void QdMonster::SetWideOrNarrow(uint16_t type, int32_t value, bool send, bool broadcast) {
  // 3033 is included because SetAbil refuses it as well, although GetAbil does read it.
  if (IsWideOnlyMonsterAbil(type) || type == 3033) {
    SetAbil64(type, static_cast<int64_t>(value), send, broadcast);
  } else {
    SetAbil(type, value, send, broadcast);
  }
}

void QdMonster::ApplyBagAbil(int32_t bagKey1, int32_t bagKey2, int32_t bagKey3) {
  const tagTblDefTable022* bag = FindAbilBagRow(bagKey1, bagKey2, bagKey3);
  if (bag == nullptr) return;
  for (int32_t rowNo : bag->abilRows) {
    const tagTblDefMonsterAbil* row = MonsterAbilRow(rowNo);
    if (row == nullptr) continue;
    // Values are set, not added, so a later row wins over an earlier one with the same type.
    for (int i = 0; i < 10; ++i) SetWideOrNarrow(static_cast<uint16_t>(row->abilType[i]), row->abilValue[i], false, false);
  }
}

void QdMonster::ApplyGradeAbil(int32_t gradeNo) {
  const tagTblDefTable169* grade = GradeRow(gradeNo);
  if (grade == nullptr) return;
  SetAbil(4011, gradeNo, false, false);
  SetAbil(4012, grade->grade, false, false);
  // Rows 0 to 6 add to the abilities and rows 7 to 9 replace them. Running this twice on one
  // monster would add the first seven rows twice.
  for (int i = 0; i < 10; ++i) ApplyAbilRow(grade->abilRows[i], i >= 7);
}

void QdMonster::ApplyAbilRow(int32_t rowNo, bool fixed) {
  const CMonsterDef* def = Definition();
  const tagTblDefMonsterAbil* row = MonsterAbilRow(rowNo);
  if (def == nullptr || row == nullptr) return;
  for (int i = 0; i < 10; ++i) {
    const uint16_t type = static_cast<uint16_t>(row->abilType[i]);
    const int32_t value = row->abilValue[i];
    if (type == 0 || value == 0) continue;
    if (fixed) {
      SetAbil(type, value, false, false);
      continue;
    }
    // Once the type is held, GetAbil no longer reads the definition, so its value is stored before
    // adding. A definition value of 500 with a row value of 50 gives 550; without this step the
    // 500 would be lost.
    if (!HasAbil(type) && def->GetAbil(type) != 0) SetAbil(type, def->GetAbil(type), false, false);
    AddAbil(type, value);
  }
}

// Works the gauge out without changing the monster, so it must stay in step with ApplyGradeAbil
// and ApplyAbilRow. With a definition value of 1000 and none held, an adding row of 200 gives
// 1200, and a later fixed row of 1500 gives 1500.
int32_t QdMonster::GaugeAfterGrade(int32_t gradeNo) const {
  const CMonsterDef* def = Definition();
  const tagTblDefTable169* grade = GradeRow(gradeNo);
  if (def == nullptr || grade == nullptr) return GetAbil(kGroggyGaugeAbil);
  // The grade's rows as ApplyAbilRow applies them, for the gauge alone.
  bool held = HasAbil(kGroggyGaugeAbil);
  // The base getter is named to get the stored value without the fallback to the definition.
  int32_t stored = CAbilObject::GetAbil(kGroggyGaugeAbil);
  for (int i = 0; i < 10; ++i) {
    const tagTblDefMonsterAbil* row = MonsterAbilRow(grade->abilRows[i]);
    if (row == nullptr) continue;
    for (int pair = 0; pair < 10; ++pair) {
      const int32_t value = row->abilValue[pair];
      if (row->abilType[pair] != kGroggyGaugeAbil || value == 0) continue;
      if (i >= 7) {
        stored = value;
      } else {
        if (!held && def->GetAbil(kGroggyGaugeAbil) != 0) stored = def->GetAbil(kGroggyGaugeAbil);
        stored += value;
      }
      held = true;
    }
  }
  // With nothing held and no row for the gauge, the definition's value still applies.
  return held ? stored : GetAbil(kGroggyGaugeAbil);
}

void QdMonster::ApplyTypeScale(int32_t typeIndex) {
  // A monster without a groggy gauge keeps its values unscaled and gets neither 7711 nor 6333
  // here.
  if (GetAbil(3381) == 0) return;
  const SMonsterScale scale = MonsterScaleOf(typeIndex);
  const auto scaled = [this](uint16_t type, float factor) {
    // GetAbil may answer from the definition; the scaled result becomes the monster's own value,
    // so a second run would scale it again.
    SetAbil(type, Kt::SaturateToInt32(static_cast<float>(GetAbil(type)) * factor), false, false);
  };
  scaled(3382, scale.f3382);
  scaled(3383, scale.f3383);
  scaled(3381, scale.f3381);
  scaled(3384, scale.f3384);
  const float maxHP = static_cast<float>(GetAbil(7003));
  // 3382 counts in ten-thousandths and is read after scaling. For type index 0, 1250 becomes 2500,
  // a quarter, so a maximum HP of 20000 puts 5000 into 6333.
  const float part = static_cast<float>(GetAbil(3382)) / 10000.0f;
  if (GetAbil(7711) == 0) SetAbil(7711, 300, false, false);
  SetAbil(6333, Kt::SaturateToInt32(maxHP * part), false, false);
}

void QdMonster::ResetAbil6330() {
  if (GetAbil(3381) != 0) SetAbil(6330, 100, false, false);
}

bool QdMonster::IsTarget(CUnit* target, bool checkState, int32_t targetKinds, const CAbilObject* skillDef,
                         int32_t rehitInterval) {
  // A skill aimed at one class number refuses every other; the targets it
  // leaves still pass the unit's own test and the ignore list.
  if (skillDef != nullptr && skillDef->GetAbil(3322) != 0) {
    if (target == nullptr || target->GetAbil(2) != skillDef->GetAbil(3322)) return false;
  }
  if (!CUnit::IsTarget(target, checkState, targetKinds, skillDef, rehitInterval)) return false;
  // Being on the list is enough to refuse; time and distance are weighed in CheckIgnoreTarget,
  // which also removes the entry.
  return !IsIgnoreTarget(target->GetID());
}

void QdMonster::AddIgnoreTarget(CUnit* unit, uint32_t time) {
  if (unit == nullptr) {
    rulelog::PostText(4, 9, L"QdMonster::AddIgnoreTarget" + std::wstring(L"pkUnit Is Null. Monster Name Is : ") +
                                GetName());
    return;
  }
  // emplace keeps an existing entry, so adding a unit again refreshes neither its position nor its
  // time.
  m_kIgnoreTarget.emplace(unit->GetID(), SIgnoreTarget{unit->GetID(), unit->GetPos(), time});
}

// True means the unit is not, or no longer, ignored; null counts as not ignored.
bool QdMonster::CheckIgnoreTarget(CUnit* unit, uint32_t now) {
  if (unit == nullptr) return true;
  const auto found = m_kIgnoreTarget.find(unit->GetID());
  if (found == m_kIgnoreTarget.end()) return true;
  const POINT3& from = found->second.kPos;
  const POINT3& at = unit->GetPos();
  const float dx = at.x - from.x, dy = at.y - from.y, dz = at.z - from.z;
  const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
  // Both conditions must hold, and the distance is from where the unit stood when it was added,
  // not from the monster. A unit added at 5000 and now 12 away is still ignored at 8000 and
  // released at 8001.
  if (distance > 10.0f && found->second.dwTime + 3000u < now) {
    m_kIgnoreTarget.erase(found);
    return true;
  }
  return false;
}
