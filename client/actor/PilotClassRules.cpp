/*
 * Answers class questions from two sources: a fixed table of promotion rows, searched in order for
 * a base class or a shared row, and the skill table, whose rows carry a level limit and class
 * masks. The functions keep no state of their own, and the skill test refuses while the table
 * manager offers no skill container.
 */
#include "client/actor/PilotClassRules.h"

#include "base/memory/TSingleton.h"
#include "rules/ClassBit.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"

const int32_t kClassPromotionRows[15][4] = {
    {1, 5, 13, 21},   {1, 6, 14, 22},   {1, 29, 33, 0},   {2, 7, 15, 23},   {2, 8, 16, 24},
    {2, 30, 34, 0},   {3, 9, 17, 25},   {3, 10, 18, 26},  {3, 31, 35, 0},   {4, 11, 19, 27},
    {4, 12, 20, 28},  {4, 32, 36, 0},   {51, 53, 55, 57}, {52, 54, 56, 58}, {10000, 10000, 10000, 10000},
};

namespace {

constexpr int32_t kSummonedBaseClass = 10000;
constexpr int32_t kSummonedBaseResult = 52;

bool RowHolds(const int32_t (&row)[4], int32_t classNo) {
  for (int32_t cell : row) {
    if (cell == classNo) return true;
  }
  return false;
}

// The casts through uint32_t keep a negative low half from spreading its sign into the high half:
// low -1 with high 0 gives 0x00000000FFFFFFFF.
uint64_t JoinMask(int32_t low, int32_t high) {
  return static_cast<uint64_t>(static_cast<uint32_t>(low)) | static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32;
}

}  // namespace

int32_t GetBaseClassID(int32_t classNo, bool summoned) {
  if (summoned) return classNo;
  for (const auto& row : kClassPromotionRows) {
    if (!RowHolds(row, classNo)) continue;
    return row[0] == kSummonedBaseClass ? kSummonedBaseResult : row[0];
  }
  return 0;
}

bool IsCorrectClass(int32_t mine, int32_t wanted, bool strict) {
  if (mine == wanted) return !strict;
  if (mine < wanted) return false;
  // One class can stand in several rows, so the search covers them all: 14 and 1 meet in the
  // second row, 14 and 5 in none.
  for (const auto& row : kClassPromotionRows) {
    if (RowHolds(row, mine) && RowHolds(row, wanted)) return true;
  }
  return false;
}

bool CanUseSkill(int32_t skillNo, int32_t level, int32_t classNo) {
  const CONT_DEFSKILL* skills = nullptr;
  Kt::TSingleton<CTableDataManager>::Instance().GetContDef(skills);
  if (skills == nullptr) return false;
  const auto row = skills->find(tagTBL_KEY<int>(skillNo));
  if (row == skills->end()) return false;
  const int16_t levelLimit = row->second.m94;
  if (level < levelLimit) return false;
  const uint64_t first = JoinMask(row->second.m78[0], row->second.m78[1]);
  const uint64_t second = JoinMask(row->second.m78[2], row->second.m78[3]);
  if (first == 0 && second == 0) return true;
  return ((first | second << 50) & ClassBit(classNo)) != 0;
}
