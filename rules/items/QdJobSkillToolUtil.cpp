/*
 * Decides which job skill an action performs and which worn tool it uses, and answers questions
 * about single tools from their table rows. Both decisions read the two tool slots afresh through
 * WornToolAt and match them with Serves. SelectJobSkill makes the random choice between sub and
 * main skill; GetUsedToolItemNo draws nothing and goes by the kind of the skill it is given, so it
 * can follow that choice.
 */
#include "rules/items/QdJobSkillToolUtil.h"

#include "base/memory/TSingleton.h"
#include "base/util/Random.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/units/CUnit.h"
#include "rules/units/IJobSkillRecord.h"
#include "rules/units/JobSkillRules.h"

namespace {

const SItemPos kMainToolPos(7, 6);
const SItemPos kSubToolPos(7, 7);
constexpr int32_t kMainToolType = 10;
constexpr int32_t kSubToolType = 20;
constexpr int32_t kNoMainToolText = 25017;
// A unit with this ability always succeeds with its sub tool.
constexpr uint16_t kAbilSureSubTool = 51100;
constexpr uint16_t kItemAbilTool = 12000;

// A worn tool: its item number (0 when the slot is empty) and its row.
struct SWornTool {
  int32_t iItemNo = 0;
  const tagTblDefTable190* pkRow = nullptr;

  // The tool serves the job skill, or serves any as a tool of its type.
  bool Serves(int32_t jobSkillNo, int32_t anyType) const {
    return pkRow != nullptr && (pkRow->jobSkillNo == jobSkillNo || pkRow->toolType == anyType);
  }
};

SWornTool WornToolAt(CUnit& unit, const SItemPos& pos) {
  SWornTool tool;
  QdBase_Item item;
  if (unit.GetInven()->GetItem(pos, item) != Kt::S_OK || item.ItemNo() == 0) return tool;
  // The number is kept even when the item has no tool row. Such an item counts as worn, but Serves
  // then refuses it for every job skill.
  tool.iItemNo = item.ItemNo();
  tool.pkRow = JobSkill_FindTool(tool.iItemNo);
  return tool;
}

bool SubSkillComesUp(CUnit& unit, int32_t mainSkillNo, int32_t subSkillNo) {
  const IJobSkillRecord* record = unit.GetJobSkillRecord();
  int32_t rate = 0;
  const bool rated =
      record != nullptr && record->GetSubSkillRate(subSkillNo, record->GetExpertness(mainSkillNo), rate);
  // Both ends can be drawn, so a rate of 10000 always succeeds and a rate of 0 still does on a
  // draw of 0. That is why a missing rate is tracked in rated rather than left as 0. The draw is
  // made even for a unit whose ability makes success sure.
  const int32_t draw = Kt::RandomInRange(0, 10000);
  return (rated && rate >= draw) || unit.GetAbil(kAbilSureSubTool) != 0;
}

}  // namespace

namespace QdJobSkillToolUtil {

bool GetToolDef(int32_t itemNo, tagTblDefTable190& out) {
  const tagTblDefTable190* row = JobSkill_FindTool(itemNo);
  if (row == nullptr) return false;
  out = *row;
  return true;
}

int32_t GetToolJobSkillNo(int32_t itemNo) {
  const tagTblDefTable190* row = JobSkill_FindTool(itemNo);
  return row != nullptr ? row->jobSkillNo : 0;
}

int32_t GetGatherCount(int32_t itemNo) {
  const tagTblDefTable190* row = JobSkill_FindTool(itemNo);
  return row != nullptr ? Kt::RandomInRange(row->gatherCountMin, row->gatherCountMax) : 0;
}

// A rate of 9999 divides to 0 and leaves the amount whole; 10000 to 19999 divide to 1 and take all
// of it.
int32_t ApplyReduceRate(int32_t itemNo, int32_t amount) {
  const tagTblDefTable190* row = JobSkill_FindTool(itemNo);
  if (row == nullptr) return 0;
  // The whole part of the rate is taken first: below 10000 nothing is taken.
  // Worked in 32 bits that wrap, as the server's sum does, rather than in
  // signed arithmetic that a large rate overflows.
  const uint32_t uiTaken = static_cast<uint32_t>(amount) * static_cast<uint32_t>(row->reduceRate / 10000);
  return static_cast<int32_t>(static_cast<uint32_t>(amount) - uiTaken);
}

bool CheckToolNeedSkill(CUnit* unit, int32_t toolItemNo, int32_t& code) {
  const tagTblDefTable190* row = JobSkill_FindTool(toolItemNo);
  if (row == nullptr) {
    code = kNoToolCode;
    return false;
  }
  // Stops at the first unmet need. When all are met, code keeps the caller's value, so only the
  // return value tells success.
  for (const JobSkillNeed& need : row->need) {
    if (!CheckJobSkillLevel(unit, need.jobSkillNo, need.expertness)) {
      code = -1;
      return false;
    }
  }
  return true;
}

bool HasSkillLevel(int32_t skillNo, int32_t level, const IJobSkillRecord& skills) {
  // Skill number 0 skips the ownership test, but its expertness must still reach the level.
  if (skillNo != 0 && !skills.HasSkill(skillNo)) return false;
  return skills.GetExpertness(skillNo) >= level;
}

int32_t GetToolAbil(int32_t itemNo) {
  // Read from the item definition, not the tool row, so an item without a tool row can still give
  // a value.
  const CItemDef* def = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(itemNo);
  return def != nullptr ? def->GetAbil(kItemAbilTool) : 0;
}

int32_t SelectJobSkill(CUnit* unit, int32_t jobSkillNo, int32_t mainSkillNo, int32_t subSkillNo) {
  if (unit == nullptr) return 0;
  const SWornTool mainTool = WornToolAt(*unit, kMainToolPos);
  const SWornTool subTool = WornToolAt(*unit, kSubToolPos);
  // A main tool must be worn even when the sub skill would be chosen, though it need not serve the
  // job skill for that.
  if (mainTool.iItemNo == 0) {
    unit->SendWarnMessage(kNoMainToolText, 1);
    return 0;
  }
  // The chance comes last, so nothing is drawn unless the sub tool serves and the sub skill can be
  // used. A failed chance falls back to the main skill.
  if (subTool.Serves(jobSkillNo, kSubToolType) && JobSkill_CanUse(unit, subSkillNo) &&
      SubSkillComesUp(*unit, mainSkillNo, subSkillNo)) {
    return subSkillNo;
  }
  return mainTool.Serves(jobSkillNo, kMainToolType) ? mainSkillNo : 0;
}

int32_t GetUsedToolItemNo(CUnit* unit, int32_t jobSkillNo, int32_t skillNo) {
  if (unit == nullptr) return 0;
  const SWornTool subTool = WornToolAt(*unit, kSubToolPos);
  // Both tests must hold. A skill of kind 2 without a serving sub tool falls through to the main
  // tool.
  if (subTool.Serves(jobSkillNo, kSubToolType) && JobSkill_GetKind(skillNo) == 2) return subTool.iItemNo;
  const SWornTool mainTool = WornToolAt(*unit, kMainToolPos);
  return mainTool.Serves(jobSkillNo, kMainToolType) ? mainTool.iItemNo : 0;
}

}  // namespace QdJobSkillToolUtil
