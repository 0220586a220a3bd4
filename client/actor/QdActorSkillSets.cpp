// The actor's side of the skill sets: playing the prepared sequence and
// whether a set may be used.
#include <algorithm>
#include <vector>

#include "client/actor/ActorRuleNumbers.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "engine/system/NiSystemClock.h"
#include "rules/skills/GetClassLevel.h"
#include "rules/units/CUnit.h"

namespace {

// The answers of CheckUseSkillSet; 0 is the only one that allows the set.
enum ESkillSetUse : int32_t {
  SKILLSET_USABLE = 0,
  SKILLSET_NO_TABLE = 1,
  SKILLSET_NOT_OWNED = 2,
  SKILLSET_NO_ROW = 3,
  SKILLSET_LOW_TIER = 4,
  SKILLSET_LOCKED = 5,
  SKILLSET_NO_UNIT = 6,
};
// How a table row is unlocked, which also decides what its iValue is compared with.
enum ESkillSetKind : int32_t { KIND_CLASS_TIER = 1, KIND_BY_COUNT = 2, KIND_BY_LEVEL = 3 };
constexpr uint16_t kAbilExtraSkillSets = 65010;

// Whether the set is among the first iCount rows of the kind, in table order.
bool AmongFirstOfKind(const std::vector<SSkillSetRow>& kRows, int32_t iKind, int32_t iCount, int32_t iSetNo) {
  // Rows of other kinds do not use up the count. With a count of 2, the third row of the kind ends
  // the search, and a count of 0 or less admits none.
  for (const SSkillSetRow& kRow : kRows) {
    if (kRow.iKind != iKind) continue;
    if (iCount-- <= 0) return false;
    if (kRow.iSetNo == iSetNo) return true;
  }
  return false;
}

}  // namespace

// The sequence belongs to this actor, while the skill is reserved on pkActor, which may be another
// one. False means no actor was given or no skill was due.
bool QdActor::PlaySkillSetStep(QdActor* pkActor) {
  if (pkActor == nullptr) return false;
  const float fNow = NiSystemSeconds();
  m_kSkillSetPlayer.Start(fNow);
  int32_t iSkillNo = 0;
  if (!m_kSkillSetPlayer.Pop(fNow != 0.0f, fNow, iSkillNo)) return false;
  pkActor->ReserveTransitActionByActionNo(iSkillNo, 0);
  return true;
}

int32_t QdActor::CheckUseSkillSet(const CUnit* pkUnit, int32_t iSetNo) const {
  if (pkUnit == nullptr) return SKILLSET_NO_UNIT;
  // The range test must precede the cast, or 256 would wrap to 0 and find the wrong set.
  if (iSetNo < 0 || iSetNo > 255 || m_kSkillSetPlayer.FindSkillSet(static_cast<uint8_t>(iSetNo)) == nullptr) {
    return SKILLSET_NOT_OWNED;
  }
  std::vector<SSkillSetRow> kRows;
  const ActorServices& kServices = ActorServices::Get();
  if (!kServices.skillSetTable || !kServices.skillSetTable(kRows)) return SKILLSET_NO_TABLE;
  const auto kRow = std::find_if(kRows.begin(), kRows.end(), [iSetNo](const SSkillSetRow& kEntry) {
    return kEntry.iSetNo == iSetNo;
  });
  if (kRow == kRows.end()) return SKILLSET_NO_ROW;
  const int32_t iUnlocked = pkUnit->GetAbil(kAbilExtraSkillSets);
  switch (kRow->iKind) {
    case KIND_CLASS_TIER:
      // The class's tier must be at least the row's value.
      return GetClassLevel(pkUnit->GetAbil(kAbilClass)) < kRow->iValue ? SKILLSET_LOW_TIER : SKILLSET_USABLE;
    case KIND_BY_COUNT:
      return AmongFirstOfKind(kRows, KIND_BY_COUNT, iUnlocked, iSetNo) ? SKILLSET_USABLE : SKILLSET_LOCKED;
    case KIND_BY_LEVEL: {
      if (pkUnit->GetAbil(kAbilLevel) < kRow->iValue) return SKILLSET_USABLE;
      const int32_t iByCount = static_cast<int32_t>(
          std::count_if(kRows.begin(), kRows.end(), [](const SSkillSetRow& kEntry) { return kEntry.iKind == KIND_BY_COUNT; }));
      // Unlocks are spent on the by-count rows first. With 5 unlocks and 3 such rows, 2 remain and
      // open the first two by-level rows; the clamp stops a shortage from going negative.
      const int32_t iLeft = std::max(0, iUnlocked - iByCount);
      return AmongFirstOfKind(kRows, KIND_BY_LEVEL, iLeft, iSetNo) ? SKILLSET_USABLE : SKILLSET_LOCKED;
    }
    default:
      // A row of an unknown kind carries no restriction.
      return SKILLSET_USABLE;
  }
}
