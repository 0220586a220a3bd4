/*
 * Answers questions about guardians straight from the definition tables, keeping no state between
 * calls. GetGuardianDef turns a table entry into a row, and FindGuardianAbil uses that row's
 * ability sets before falling back to the monster and class-level definitions. GetGuardianAbil
 * adds the substitutions and rates on top, and the scale and the text lines are built from its
 * result. A lookup that finds nothing gives a blank row, 0 or empty text rather than an error.
 */
#include "client/features/mission/GuardianDefs.h"

#include <cstring>

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/script/InterfaceText.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/quest/QdDefenceSkillSet.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DefString.h"
#include "rules/units/CMonsterDef.h"
#include "rules/units/CUnit.h"

namespace {

constexpr int32_t kGuardianTable = 129;
constexpr int32_t kAbilSetTable = 24;
constexpr uint16_t kDetectRange = 7182;
constexpr uint16_t kDetectRangeBase = 3003;
constexpr uint16_t kScale = 3045;
constexpr uint16_t kSecondsAbil = 7112;
constexpr uint16_t kSecondsValue = 50050;
constexpr int32_t kSecondsSuffixText = 9;
constexpr float kRateUnit = 10000.0f;

// Pairs a rate ability with the ability it scales. Asking for usRate returns usBase already
// scaled, not the rate itself.
struct SRateAbil {
  uint16_t usRate;
  uint16_t usBase;
};
constexpr SRateAbil kRateAbils[] = {{7222, 7231}, {7332, 7341}};

const CTableDataManager& Tables() { return Kt::TSingleton<CTableDataManager>::Instance(); }
const QdControlDefMgr& Defs() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

// Copies the first element of the entry word for word. The size check stops the build if the row
// and the table layout drift apart, since the copy would then misread fields.
SGuardianDefRow RowOf(const tagTblDefTable129& kEntry) {
  SGuardianDefRow kRow;
  static_assert(sizeof(kRow.aiWord) == sizeof(kEntry.elems.front()));
  std::memcpy(kRow.aiWord, &kEntry.elems.front(), sizeof(kRow.aiWord));
  return kRow;
}

// Level 10 for a class number ending in 00, else its tens digit.
int16_t ClassLevelOf(int32_t iClassNo) {
  // Class 1230 gives level 3 and class 1200 gives level 10, while 1205 gives 0 because the
  // division drops the units digit.
  const int32_t iLast = iClassNo % 100;
  return static_cast<int16_t>(iLast != 0 ? iLast / 10 : 10);
}

int32_t ClassLevelAbil(int32_t iClassNo, uint16_t usType) {
  const QdClassDefMgr& kClasses = Defs().GetClassDefMgr();
  const auto kFound = kClasses.GetContDef().find(tagTypeValue(iClassNo, ClassLevelOf(iClassNo)));
  return kFound != kClasses.GetContDef().end() ? kClasses.GetAbil(kFound->second, usType) : 0;
}

}  // namespace

SGuardianDefRow GetGuardianDef(int32_t iValue, bool bByNumber) {
  const auto& kTable = Tables().Table<kGuardianTable>();
  if (!bByNumber) {
    const auto kFound = kTable.find(iValue);
    return kFound != kTable.end() && !kFound->second.elems.empty() ? RowOf(kFound->second) : SGuardianDefRow();
  }
  // Class numbers are not the table's key, so this walks the entries and the first match in key
  // order wins.
  for (const auto& kEntry : kTable) {
    if (kEntry.second.elems.empty()) continue;
    const SGuardianDefRow kRow = RowOf(kEntry.second);
    if (kRow.ClassNo() == iValue) return kRow;
  }
  return SGuardianDefRow();
}

int32_t GetAbilSetValue(int32_t iSet, uint16_t usType) {
  const auto& kTable = Tables().Table<kAbilSetTable>();
  const auto kFound = kTable.find(tagTBL_KEY<int>(iSet));
  if (kFound == kTable.end()) return 0;
  const tagTblDefTable024 kRow = kFound->second;  // packed: copied out
  // The first slot of the type decides. A stored 0 looks the same to the caller as a type the set
  // does not have.
  for (int32_t i = 0; i < 10; ++i) {
    if (kRow.abilType[i] == usType) return kRow.abilValue[i];
  }
  return 0;
}

int32_t FindGuardianAbil(int32_t iClassNo, uint16_t usType) {
  const SGuardianDefRow kRow = GetGuardianDef(iClassNo, true);
  // Class number 0 stands for no row found, in which case the ability sets are skipped and the
  // monster definition is tried directly.
  if (kRow.ClassNo() != 0) {
    for (int32_t i = 0; i < 2; ++i) {
      if (const int32_t iValue = GetAbilSetValue(kRow.AbilSet(i), usType)) return iValue;
    }
  }
  if (const CMonsterDef* pkDef = Defs().GetMonsterDefMgr().GetDef(iClassNo)) {
    // The qualified call runs CAbilObject's own GetAbil even if CMonsterDef or a class below it
    // overrides the method.
    if (const int32_t iValue = pkDef->CAbilObject::GetAbil(usType)) return iValue;
  }
  return ClassLevelAbil(iClassNo, usType);
}

int32_t GetGuardianAbil(int32_t iClassNo, uint16_t usType) {
  const int32_t iValue = FindGuardianAbil(iClassNo, usType == kDetectRange ? kDetectRangeBase : usType);
  for (const SRateAbil& kRate : kRateAbils) {
    if (usType != kRate.usRate) continue;
    const float fBase = static_cast<float>(FindGuardianAbil(iClassNo, kRate.usBase));
    // The rate counts in ten-thousandths on top of the whole: a base of 200 with a rate of 2500
    // gives 200 * 1.25 = 250. Fractions are cut off by the cast.
    return static_cast<int32_t>(fBase * (1.0f + static_cast<float>(iValue) / kRateUnit));
  }
  return iValue;
}

float GetGuardianScale(int32_t iClassNo) {
  const int32_t iValue = GetGuardianAbil(iClassNo, kScale);
  // 15000 gives 1.5. A value of 0 means no scale is defined and becomes 1.0, so the guardian is
  // not shrunk to nothing.
  return iValue != 0 ? static_cast<float>(iValue) / kRateUnit : 1.0f;
}

int32_t GetGuardianCost(int32_t iGuardianKey) { return GetGuardianDef(iGuardianKey).Cost(); }

std::wstring GetGuardianName(int32_t iClassNo) {
  std::wstring kName;
  if (!MonsterDefName(Defs().GetMonsterDefMgr().GetDef(iClassNo), kName)) kName.clear();
  return kName;
}

void AppendGuardianAbilLine(int32_t iClassNo, uint16_t usType, std::wstring& kText) {
  const wchar_t* pcName = nullptr;
  if (iClassNo == 0 || !GetAbilName(usType, pcName)) return;
  kText += pcName;
  kText += L": ";
  // This ability takes its label from its own number but its value from another ability, divided
  // by 1000 and shown with one decimal: 2500 is written as 2.5.
  if (usType == kSecondsAbil) {
    wchar_t acValue[32];
    std::swprintf(acValue, 32, L"%0.1f", GetGuardianAbil(iClassNo, kSecondsValue) / 1000.0);
    kText += acValue;
    kText += TTW(kSecondsSuffixText);
  } else {
    kText += std::to_wstring(GetGuardianAbil(iClassNo, usType));
  }
  kText += L'\n';
}

int32_t GetSkillLearnCost(int32_t iGuardianKey, int32_t iSkillNo) { return GetDefenceLearnCost(iGuardianKey, iSkillNo); }

bool IsGuardianSkill(int32_t iSkillNo) { return IsPairCostSkill(iSkillNo); }

CEffect* FindSkillEffectOn(int32_t iSkillNo, const Kt::GUID& kGuid) {
  const CSkillDef* pkSkill = Defs().GetSkillDefMgr().GetDef(iSkillNo);
  const QdPilot* pkPilot = pkSkill != nullptr ? QdPilotMan::Get().FindPilot(kGuid) : nullptr;
  const CUnit* pkUnit = pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
  // A unit is only looked up once the skill definition was found, so pkSkill cannot be null where
  // its effect number is read.
  return pkUnit != nullptr ? pkUnit->GetEffect(pkSkill->GetEffectNo(), false) : nullptr;
}
