/*
 * Answers job-skill questions by joining table rows with the player's IJobSkillRecord. JsRow and
 * JsRecordOf give null for a missing row or record, which the callers turn into a plain answer
 * such as false, 0 or an error code. A craft is judged by separate calls: JobSkill_CheckMaterials
 * matches the offered items to the recipe slots, JobSkill_CheckFatigue compares the cost with what
 * is left, and JobSkill_CheckResultRoom builds the possible results and looks for space. Each
 * covers its own question only, so a caller needs them all for a full answer.
 */
#include "rules/units/JobSkillRules.h"

#include <algorithm>
#include <limits>
#include <list>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItemWrapper.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/CUnit.h"
#include "rules/units/IJobSkillRecord.h"
#include "rules/units/QdControlUnit.h"

namespace {

// Packet telling a player which job-skill level he lacks: a 16-bit kind,
// the job skill and the level needed; to the player's own client.
constexpr uint16_t kJobSkillLevelShortPacket = 20030;
constexpr int16_t kJobSkillLevelShortKind = 3;
constexpr uint32_t kSendToOwnClient = 0x1;
// Ability of an item definition naming the inventory type its items go into.
constexpr uint16_t kAbilInvenType = 5015;
// The worn equipment and the worn cash equipment, where tools are worn.
constexpr uint8_t kJsWornKind = 7;
constexpr uint8_t kJsWornCashKind = 11;

const CTableDataManager& JsTables() { return Kt::TSingleton<CTableDataManager>::Instance(); }

// The pointer refers to the table's own row rather than a copy, so it must not outlive that row.
template <int Pos, typename Key>
const typename TableType<Pos>::mapped_type* JsRow(Key key) {
  const TableType<Pos>& table = JsTables().Table<Pos>();
  const auto found = table.find(key);
  return found == table.end() ? nullptr : &found->second;
}

const tagTblDefTable188* JsSkillRow(int32_t skillNo) { return JsRow<188>(tagTBL_KEY<int>(skillNo)); }
const tagTblDefTable185* JsMaterialRow(int32_t itemNo) { return JsRow<185>(itemNo); }
const tagTblDefTable193* JsRecipeRow(int32_t recipeNo) { return JsRow<193>(recipeNo); }
// Goes from the recipe to its result group and from there to the result row. A recipe without a
// row gives group 0, and the look-up then runs with 0.
const tagTblDefTable184* JsResultRow(int32_t recipeNo) { return JsRow<184>(JobSkill_GetResultGroup(recipeNo)); }

const IJobSkillRecord* JsRecordOf(const CUnit* player) {
  return player != nullptr ? player->GetJobSkillRecord() : nullptr;
}

// A skill number of 0 stands for no skill, held at expertness 0.
int32_t JsExpertness(const IJobSkillRecord& record, int32_t skillNo) {
  return skillNo == 0 ? 0 : record.GetExpertness(skillNo);
}

// Every (skill, expertness) pair of a row's needs is held.
template <size_t N>
bool JsMeetsNeeds(const IJobSkillRecord& record, const JobSkillNeed (&needs)[N]) {
  // An unused need of skill 0 and expertness 0 passes, as 0 is not below 0. A need of skill 0 with
  // a higher expertness can never be met.
  for (const JobSkillNeed& need : needs) {
    if (JsExpertness(record, need.jobSkillNo) < need.expertness) return false;
  }
  return true;
}

// The job skills in the unit's skill list whose kind passes the test.
template <typename KindTest>
int32_t JsCountLearned(QdControlUnit* unit, KindTest passes) {
  if (unit == nullptr) return 0;
  int32_t count = 0;
  // Walks the skill table and asks the unit about each row, so a skill in the unit's list that has
  // no row here is not counted.
  for (const auto& [key, row] : JsTables().Table<188>()) {
    if (passes(row.kind) && unit->GetMySkill().IsExist(key.key, false)) ++count;
  }
  return count;
}

// A direct slot names the item; a class slot a material kind and lowest grade.
bool JsSlotFits(const RecipeMaterial& slot, int32_t itemNo, const tagTblDefTable185* material) {
  // With valueB 0, valueA is the item number itself. Otherwise valueA 3 and valueB 2 accept a
  // material of kind 3 and grade 2 or higher.
  if (slot.valueB == 0) return slot.valueA == itemNo;
  return material != nullptr && material->materialKind == slot.valueA && material->grade >= slot.valueB;
}

// The job skill the use and wear checks take a tool by: the first skill its
// row requires (offset 8), not the skill the row names at offset 4, which
// the tooltip shows.
int32_t JsToolSkill(const tagTblDefTable190& row) { return row.need[0].jobSkillNo; }

// The caller has to do its arithmetic in 64 bits before passing the value in; clamping a sum that
// already overflowed 32 bits would not help.
int32_t JsSaturated(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// The first entry where the running sum passes the total is lowered to it;
// what follows it (and it, when nothing of it is left) is dropped.
void JsFitToTotal(CONT_JS_RESULT& results, int64_t total, bool& cut) {
  int64_t sum = 0;
  for (size_t i = 0; i < results.size(); ++i) {
    sum += results[i].first;
    if (sum <= total) continue;
    // Weights 40, 50 and 30 with a total of 70 pass it at the second entry, where the sum is 90.
    // That entry drops by 20 to 30, the third is removed and cut becomes true.
    results[i].first -= static_cast<int32_t>(sum - total);
    const size_t keep = results[i].first == 0 ? i : i + 1;
    cut = keep < results.size();
    results.resize(keep);
    return;
  }
  // When the sum falls short, the last entry takes the difference: 40 and 50 with a total of 100
  // become 40 and 60. This path does not write cut, so the caller must have set it beforehand.
  if (!results.empty() && sum < total) results.back().first = JsSaturated(results.back().first + (total - sum));
}

}  // namespace

bool JobSkill_IsMainKind(int32_t kind) { return kind == 1 || kind == 11 || kind == 21; }

int32_t JobSkill_GetKind(int32_t skillNo) {
  const tagTblDefTable188* row = JsSkillRow(skillNo);
  return row != nullptr ? row->kind : 0;
}

int32_t JobSkill_GetMainSkill(int32_t skillNo) {
  const tagTblDefTable188* row = JsSkillRow(skillNo);
  return row != nullptr ? row->mainSkillNo : 0;
}

int32_t JobSkill_GetMainExpertness(int32_t skillNo) {
  const tagTblDefTable188* row = JsSkillRow(skillNo);
  return row != nullptr ? row->mainExpertness : 0;
}

int32_t JobSkill_FindLinked(int32_t mainSkillNo) {
  for (const auto& [key, row] : JsTables().Table<188>()) {
    if (row.kind == 2 && row.mainSkillNo == mainSkillNo) return key.key;
  }
  return 0;
}

int32_t JobSkill_IsLearned(const CUnit* player, int32_t skillNo) {
  const IJobSkillRecord* record = JsRecordOf(player);
  if (record == nullptr || JsSkillRow(skillNo) == nullptr) return 7;
  return record->HasSkill(skillNo) ? 1 : 0;
}

bool JobSkill_CanUse(const CUnit* player, int32_t skillNo) {
  const IJobSkillRecord* record = JsRecordOf(player);
  const tagTblDefTable188* row = JsSkillRow(skillNo);
  if (record == nullptr || row == nullptr) return false;
  // A skill tied to a main skill is judged by that main skill alone; whether the player holds the
  // tied skill itself is not asked.
  if (row->mainSkillNo != 0) {
    return record->HasSkill(row->mainSkillNo) && record->GetExpertness(row->mainSkillNo) >= row->mainExpertness;
  }
  // A skill without a main skill needs ability 2 above 4 and some expertness of its own. The
  // player cannot be null here, because the record was obtained from it.
  return player->GetAbil(2) > 4 && record->GetExpertness(skillNo) != 0;
}

int32_t JobSkill_CountLearnedInGroup(QdControlUnit* unit, int32_t kind) {
  // Kinds 1, 11 and 21 form one group and all other kinds the second, so asking with kind 2 also
  // counts skills of any further kind that is not a main one.
  const bool mainGroup = JobSkill_IsMainKind(kind);
  return JsCountLearned(unit, [mainGroup](int32_t rowKind) { return JobSkill_IsMainKind(rowKind) == mainGroup; });
}

int32_t JobSkill_CountLearnedInGroupOf(QdControlUnit* unit, int32_t skillNo) {
  const tagTblDefTable188* row = JsSkillRow(skillNo);
  return row != nullptr ? JobSkill_CountLearnedInGroup(unit, row->kind) : 0;
}

int32_t JobSkill_CountLearnedOfKind(QdControlUnit* unit, int32_t skillNo) {
  const tagTblDefTable188* of = JsSkillRow(skillNo);
  if (of == nullptr) return 0;
  const int32_t kind = of->kind;
  // Only the exact kind counts here, unlike the two-way split of JobSkill_CountLearnedInGroup.
  return JsCountLearned(unit, [kind](int32_t rowKind) { return rowKind == kind; });
}

bool CheckJobSkillLevel(CUnit* player, int32_t skillNo, int32_t level) {
  if (skillNo < 1 || level < 1) return true;
  const IJobSkillRecord* record = JsRecordOf(player);
  // A unit without a job-skill record fails like one whose level is too low, and the packet is
  // sent to it as well.
  if (record != nullptr && record->GetExpertness(skillNo) >= level) return true;
  if (player != nullptr) {
    Kt::Stream packet(kJobSkillLevelShortPacket);
    // The order and widths of these pushes are the packet's layout: the 16-bit kind, then the
    // skill, then the level.
    packet.Push(kJobSkillLevelShortKind);
    packet.Push(skillNo);
    packet.Push(level);
    player->Send(packet, kSendToOwnClient);
  }
  return false;
}

const tagTblDefTable190* JobSkill_FindTool(int32_t itemNo) { return JsRow<190>(tagTBL_KEY<int>(itemNo)); }

bool JobSkill_IsTool(int32_t itemNo) { return JobSkill_FindTool(itemNo) != nullptr; }

bool JobSkill_CanUseTool(const CUnit* player, int32_t itemNo) {
  const tagTblDefTable190* row = JobSkill_FindTool(itemNo);
  if (player == nullptr || row == nullptr) return false;
  // The skill the tool asks for first decides; main and sub tools serve anyone.
  if (JobSkill_CanUse(player, JsToolSkill(*row))) return true;
  // Reached when the skill check fails, which includes a unit without a job-skill record; these
  // two tool types are still allowed for it.
  return row->toolType == 10 || row->toolType == 20;
}

bool JobSkill_MeetsToolLevels(const CUnit* player, int32_t toolKind) {
  const IJobSkillRecord* record = JsRecordOf(player);
  const tagTblDefTable190* row = JobSkill_FindTool(toolKind);
  return record != nullptr && row != nullptr && JsMeetsNeeds(*record, row->need);
}

bool JobSkill_HasWornTool(CUnit* unit, int32_t skillNo, uint8_t kind) {
  if (unit == nullptr || (kind != kJsWornKind && kind != kJsWornCashKind)) return false;
  std::list<QdItemWrapper> worn;
  unit->GetInven()->GetItemList(kind, worn, false);
  // A worn item without a tool row is passed over. The match is on the first required skill, the
  // same one JobSkill_CanUseTool checks.
  return std::any_of(worn.begin(), worn.end(), [skillNo](const QdItemWrapper& item) {
    const tagTblDefTable190* row = JobSkill_FindTool(item.ItemNo());
    return row != nullptr && JsToolSkill(*row) == skillNo;
  });
}

bool JobSkill_HasTool(CUnit* unit, int32_t skillNo) {
  return JobSkill_HasWornTool(unit, skillNo, kJsWornKind) || JobSkill_HasWornTool(unit, skillNo, kJsWornCashKind);
}

bool JobSkill_IsSaveIdxOrNone(const CONT_DEF_JOBSKILL_SAVEIDX& table, int32_t saveIdx) {
  // Zero and negative numbers mean no save index and pass without a look-up; a positive one must
  // be in the table handed in.
  return saveIdx <= 0 || table.count(saveIdx) != 0;
}

const tagTblDefJobSkillSaveIdx* JobSkill_FindSaveIdx(int32_t saveIdx) { return JsRow<186>(saveIdx); }

bool JobSkill_CanUseSaveIdx(const CUnit* player, int32_t saveIdx) {
  const IJobSkillRecord* record = JsRecordOf(player);
  const tagTblDefJobSkillSaveIdx* row = JobSkill_FindSaveIdx(saveIdx);
  // Index 0 stands for none and is refused even if the table should hold a row for it.
  if (saveIdx == 0 || record == nullptr || row == nullptr) return false;
  return JsMeetsNeeds(*record, row->need) && row->usable != 0;
}

Kt::HRESULT JobSkill_CheckSaveIdx(const CUnit* player, int32_t saveIdx) {
  const tagTblDefJobSkillSaveIdx* row = JobSkill_FindSaveIdx(saveIdx);
  if (JsRecordOf(player) == nullptr || row == nullptr) return Kt::E_FAIL;
  // JobSkill_CanUseSaveIdx covers the row's needs and its usable flag. JobSkill_CanUse adds the
  // conditions of the first needed skill, such as its main skill's expertness. A missing record or
  // row was already answered with E_FAIL, so the caller can tell it from a book the player may not
  // use.
  const bool usable = JobSkill_CanUseSaveIdx(player, saveIdx) && JobSkill_CanUse(player, row->need[0].jobSkillNo);
  return usable ? Kt::S_OK : E_JOBSKILL_SAVEIDX;
}

bool JobSkill_IsBookItem(int32_t itemNo) {
  tagTblDefJobSkillSaveIdx row;
  return JobSkill_IsBookItem(itemNo, row);
}

bool JobSkill_IsBookItem(int32_t itemNo, tagTblDefJobSkillSaveIdx& out) {
  // The table is keyed by save index, so finding a book item takes a scan. The first matching row
  // wins, and out keeps its old content when there is none.
  for (const auto& [saveIdx, row] : JsTables().Table<186>()) {
    if (row.bookItemNo == itemNo) {
      out = row;
      return true;
    }
  }
  return false;
}

bool JobSkill_IsMaterial(int32_t itemNo) { return JsMaterialRow(itemNo) != nullptr; }

bool JobSkill_GetMaterial(int32_t itemNo, tagTblDefTable185& out) {
  const tagTblDefTable185* row = JsMaterialRow(itemNo);
  if (row == nullptr) return false;
  out = *row;
  return true;
}

int32_t JobSkill_GetMaterialValue56(int32_t itemNo) {
  const tagTblDefTable185* row = JsMaterialRow(itemNo);
  return row != nullptr ? row->handedOn : 0;
}

bool JobSkill_ListMaterials(int32_t materialKind, int32_t lowestGrade, std::vector<int32_t>& out) {
  for (const auto& [itemNo, row] : JsTables().Table<185>()) {
    // Entries already in the list are kept and count towards the return value, so pass an empty
    // list to learn whether this call found a match.
    if (row.materialKind == materialKind && row.grade >= lowestGrade && row.unlisted == 0) out.push_back(row.listValue);
  }
  return !out.empty();
}

int32_t JobSkill_SumMaterialPoints(const QdInventory* inven, const CONT_JS_MATERIAL& materials) {
  // The inventory is only tested for null; whether the pieces are really held is left to
  // JobSkill_CheckMaterials. Items without a material row add no points, and 3 pieces at 5 points
  // plus 4 at 2 give 23.
  if (inven == nullptr) return 0;
  // Saturated at each step: a few huge counts times huge points would pass
  // even the 64-bit range.
  int32_t points = 0;
  for (const auto& [itemNo, count] : materials) {
    const tagTblDefTable185* row = JsMaterialRow(itemNo);
    if (row != nullptr) points = JsSaturated(points + static_cast<int64_t>(row->pointsPerPiece) * count);
  }
  return points;
}

bool JobSkill_GetRecipe(int32_t recipeNo, tagTblDefTable193& out) {
  const tagTblDefTable193* row = JsRecipeRow(recipeNo);
  if (row == nullptr) return false;
  out = *row;
  return true;
}

int32_t JobSkill_GetResultGroup(int32_t recipeNo) {
  const tagTblDefTable193* row = JsRecipeRow(recipeNo);
  // A missing row and a stored 0 look the same here; JobSkill_GetRecipe tells them apart.
  return row != nullptr ? row->resultGroup : 0;
}

int32_t JobSkill_GetFatigueCost(int32_t recipeNo) {
  const tagTblDefTable193* row = JsRecipeRow(recipeNo);
  return row != nullptr ? row->fatigue : 0;
}

int32_t JobSkill_GetRecipeValue84(int32_t recipeNo) {
  const tagTblDefTable193* row = JsRecipeRow(recipeNo);
  return row != nullptr ? row->handedOn : 0;
}

int32_t JobSkill_GetResultTotal(int32_t recipeNo) {
  const tagTblDefTable184* row = JsResultRow(recipeNo);
  return row != nullptr ? row->totalWeight : 0;
}

Kt::HRESULT JobSkill_CheckMaterials(const QdInventory* inven, int32_t recipeNo, const CONT_JS_MATERIAL& materials) {
  if (inven == nullptr) return Kt::E_FAIL;
  const tagTblDefTable193* recipe = JsRecipeRow(recipeNo);
  if (recipe == nullptr) return E_JOBSKILL_NO_RECIPE;
  // A working copy of the slot counts. A slot that asks for 0 pieces counts as filled from the
  // start.
  int32_t remaining[4];
  for (int s = 0; s < 4; ++s) remaining[s] = recipe->material[s].count;
  // A material without a row of its own is matched by the previous
  // material's row (an empty row for the first).
  const tagTblDefTable185 emptyRow{};
  const tagTblDefTable185* material = &emptyRow;
  // The map runs in ascending item number, whatever order the player chose. That order matters, as
  // the last material row found carries over to the next item.
  for (const auto& [itemNo, count] : materials) {
    // A negative count would raise what a slot still needs instead of lowering it.
    if (count < 0) return Kt::E_FAIL;
    if (const tagTblDefTable185* own = JsMaterialRow(itemNo); own != nullptr) material = own;
    for (int s = 0; s < 4; ++s) {
      // The first open slot that fits takes the item's whole count; nothing is split over two
      // slots. Items of 2 and 1 pieces can together fill a slot of 3, while a single item of 5
      // leaves it at -2. An item that fits no open slot is ignored and not looked for in the bags.
      if (remaining[s] <= 0 || !JsSlotFits(recipe->material[s], itemNo, material)) continue;
      remaining[s] -= count;
      // A slot filled with pieces the bags do not hold fills nothing.
      if (inven->GetTotalCount(itemNo, true) < count) return E_JOBSKILL_MATERIALS;
      break;
    }
  }
  // A slot given more than it asks for fails as one given too little.
  const bool filled = std::all_of(std::begin(remaining), std::end(remaining), [](int32_t left) { return left == 0; });
  return filled ? Kt::S_OK : E_JOBSKILL_MATERIALS;
}

Kt::HRESULT JobSkill_CheckFatigue(const CUnit* player, int32_t recipeNo) {
  const IJobSkillRecord* record = JsRecordOf(player);
  if (record == nullptr) return Kt::E_FAIL;
  // Subtracted in 64 bits so that extreme values cannot overflow. With capacity 100 and 80 used,
  // 20 is left, and a recipe costing exactly 20 passes. An unknown recipe costs 0.
  const int64_t left = static_cast<int64_t>(record->GetFatigueCapacity()) - record->GetFatigueUsed();
  return left >= JobSkill_GetFatigueCost(recipeNo) ? Kt::S_OK : E_JOBSKILL_FATIGUE;
}

void JobSkill_BuildResults(int32_t recipeNo, int32_t points, CONT_JS_RESULT& out, bool& cut) {
  out.clear();
  cut = false;
  const tagTblDefTable184* row = JsResultRow(recipeNo);
  if (row == nullptr) return;
  // The first member is a working weight that the steps below change; the entry beside it keeps
  // the weight from the table.
  for (const tagTblDefTable184Elem& entry : row->results) out.emplace_back(entry.weight, entry);

  // The material points use the results up from the front.
  int64_t left = points;
  size_t removed = 0;
  while (removed < out.size()) {
    // With weights 30, 50 and 20 and 45 points, the first result is used up, 15 points remain and
    // the second falls to 35. A result brought to exactly 0 is removed too.
    const int64_t rest = out[removed].first - left;
    left -= out[removed].first;
    if (rest > 0) {
      out[removed].first = static_cast<int32_t>(rest);
      break;
    }
    ++removed;
  }
  const bool allRemoved = removed == out.size() && removed != 0;
  // Copied before the erase below destroys it. If the points used up every result, the last one
  // returns with its table weight, provided its item, f2 and weight are all non-zero.
  const tagTblDefTable184Elem last = allRemoved ? out.back().second : tagTblDefTable184Elem();
  out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(removed));
  if (allRemoved && last.resultItemNo != 0 && last.f2 != 0 && last.weight != 0) out.emplace_back(last.weight, last);

  // Runs last, because the weights must be final before they are fitted. If the remaining 35 and
  // 20 face a total of 100, the last entry grows to 65.
  JsFitToTotal(out, row->totalWeight, cut);
}

Kt::HRESULT JobSkill_GetResults(const QdInventory* inven, int32_t recipeNo, const CONT_JS_MATERIAL& materials,
                                CONT_JS_RESULT& out, bool& cut) {
  // out and cut are left untouched on this path, so read them only after S_OK.
  if (inven == nullptr) return Kt::E_FAIL;
  JobSkill_BuildResults(recipeNo, JobSkill_SumMaterialPoints(inven, materials), out, cut);
  return Kt::S_OK;
}

Kt::HRESULT JobSkill_CheckResultRoom(const QdInventory* inven, int32_t recipeNo, const CONT_JS_MATERIAL& materials) {
  CONT_JS_RESULT results;
  bool cut = false;
  if (JobSkill_GetResults(inven, recipeNo, materials, results, cut) != Kt::S_OK) return Kt::E_FAIL;
  const CItemDefMgr& items = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  // Each result is tested on its own and no place is reserved, so one free position can satisfy
  // several results of the same inventory type. With no results at all the check passes.
  for (const auto& [weight, entry] : results) {
    const CItemDef* def = items.GetDef(entry.resultItemNo);
    // A result without an item definition names no inventory type, so it is skipped rather than
    // failing the check.
    if (def == nullptr) continue;
    SItemPos free;
    if (!inven->GetFirstEmptyPos(static_cast<uint8_t>(def->GetAbil(kAbilInvenType)), free)) return E_JOBSKILL_NO_ROOM;
  }
  return Kt::S_OK;
}
