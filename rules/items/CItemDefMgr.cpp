/*
 * Turns item rows and ability rows into item definitions, then checks them. Build fills and
 * inserts one definition per row, applies the regional resource numbers and, if no row failed,
 * runs DataCheck. The check tables and the regional table are held as pointers, so they have to be
 * set before Build and stay alive through it. Row problems are logged at once, while most data
 * check findings are collected in CItemDefUtil and settled together at the end.
 */
#include "rules/items/CItemDefMgr.h"

#include <cstring>
#include <string>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "rules/tables/TableLog.h"
#include "rules/units/RuleLog.h"

namespace {

constexpr char kCheckNeedAbil[] = "CItemDefMgr::CheckNeedAbil";
constexpr char kDataCheck[] = "CItemDefMgr::DataCheck";
constexpr int32_t kRegionDevelop = 63;

std::wstring Num(int64_t value) { return std::to_wstring(value); }

// Puts the high part at bit 50 and up: low 1 and high 1 give 2^50 + 1. Only the lowest 14 bits of
// high survive the shift, which is done unsigned so that a negative input stays well defined.
int64_t JoinMask(int64_t low, int64_t high) {
  return static_cast<int64_t>(static_cast<uint64_t>(low) | static_cast<uint64_t>(high) << 50);
}

// One requirement of a custom type: the ability (or either of two) above 0,
// or with notNegative at least 0.
struct SNeedAbil {
  // With notNegative set, orType is not looked at.
  uint16_t type;
  uint16_t orType;  // 0: none
  bool notNegative;
  // Passed to the log as the line number, which tells apart two requirements of one custom type.
  int line;
};

bool MeetsNeed(const CItemDef& def, const SNeedAbil& need) {
  if (need.notNegative) return def.GetAbil(need.type) >= 0;
  return def.GetAbil(need.type) > 0 || (need.orType != 0 && def.GetAbil(need.orType) > 0);
}

// Stops at the first unmet requirement, so a definition logs at most one missing ability.
bool CheckNeeds(const CItemDef& def, std::initializer_list<SNeedAbil> needs) {
  for (const SNeedAbil& need : needs) {
    if (MeetsNeed(def, need)) continue;
    std::wstring text = L"ABIL MISSING !!!!![ITEMNO:" + Num(def.GetItemNo()) + L" ABILNO:" + Num(need.type);
    if (need.orType != 0) text += L" OR ABILNO:" + Num(need.orType);
    rulelog::VerifyInfo(1, kCheckNeedAbil, need.line, text + L"]");
    return false;
  }
  return true;
}

void AddCheckError(int line, const std::wstring& text) {
  CItemDefUtil::AddError(ItemCheckMessage(kDataCheck, line, text));
}

}  // namespace

// A failed row does not stop the loop: its definition is still offered for insertion and later
// rows are still built, so one run reports every bad row. The result stays false, though, and
// DataCheck is then skipped.
bool CItemDefMgr::Build(const CONT_ROW& items, const CONT_ABIL_ROW& itemAbils) {
  Clear();
  bool result = true;
  for (const auto& [key, row] : items) {
    CItemDef* def = NewDef();
    if (!FillDef(*def, row, itemAbils)) result = false;
    if (!CheckNeedAbil(*def)) result = false;
    const int32_t itemNo = def->GetItemNo();
    // The key is the number taken from the row itself, not the key of the item table, so two rows
    // carrying the same number collide here.
    if (!InsertDef(tagTBL_KEY<int>(itemNo), def)) {
      rulelog::VerifyInfo(1, "CItemDefMgr::Build", 853, L"Duplicat ItemDef No [" + Num(itemNo) + L"]");
      result = false;
    }
  }
  // Has to follow the loop, because it looks items up by number, and precede DataCheck, which then
  // tests the replaced resource numbers.
  if (m_pkResRegion != nullptr) ApplyResRegion();
  return result && DataCheck();
}

bool CItemDefMgr::FillDef(CItemDef& def, const tagTblDefItem& row, const CONT_ABIL_ROW& itemAbils) {
  def.SetItemNo(row.m0[0]);
  def.SetNameNo(row.m0[1]);
  def.SetResNo(row.m0[2]);
  def.SetTypeMask(row.m12);
  // The price is the second argument, so it comes from m14[0] and column 18 from m14[1].
  def.SetRowValues(row.m14[1], row.m14[0]);
  def.SetAbil5009(row.m14[2]);
  def.SetCustomFields(row.m14[3], row.m14[4], row.m14[5], row.m14[6]);
  def.SetAbil5005(row.m42);
  def.SetLevelLimit(row.m43);
  // The four mask columns interleave: 0 and 2 form the limit mask, 1 and 3 the second mask.
  def.SetLimitMask(JoinMask(row.m45[0], row.m45[2]));
  def.SetSecondMask(JoinMask(row.m45[1], row.m45[3]));
  bool result = true;
  int32_t abilRows[sizeof(row.abilRows) / sizeof(int32_t)];
  std::memcpy(abilRows, row.abilRows, sizeof(abilRows));  // the row is packed
  for (int32_t abilNo : abilRows) {
    // Rows are applied one number at a time so that a failure can be logged with the exact ability
    // row number; the remaining rows are still applied.
    const int32_t one[1] = {abilNo};
    if (ApplyAbilRows(def, one, itemAbils) == 0) continue;
    rulelog::VerifyInfo(1, "CItemDefMgr::Build", 841,
                        L"Can't Find ItemAbil[" + Num(abilNo) + L"] From ItemNo[" + Num(def.GetItemNo()) + L"]");
    result = false;
  }
  return result;
}

void CItemDefMgr::ApplyAbil(CItemDef& def, uint16_t type, int32_t value) {
  switch (type) {
    case 2024:
    case 3033:
      rulelog::VerifyInfo(1, "CItemDefMgr::Build", 818, L"Error!!");
      [[fallthrough]];
    // These are 64-bit abilities: CItemDef::GetAbil refuses to read them as 32-bit values.
    case 512:
    case 513:
      def.SetAbil64(type, value);
      break;
    // GetAbil reads 5009 from its own field, so a value put in the general ability store would not
    // be seen.
    case 5009:
      def.SetAbil5009(value);
      break;
    default:
      def.SetAbil(type, value);
  }
}

// Rows of other regions and rows for unknown items are passed over. If several rows of the region
// name the same item, the one with the highest key wins.
void CItemDefMgr::ApplyResRegion() {
  const int32_t region = Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion();
  for (const auto& [key, row] : *m_pkResRegion) {
    if (row.iServiceRegion != region) continue;
    const CItemDef* def = GetDef(row.iItemNo);
    if (def != nullptr) const_cast<CItemDef*>(def)->SetResNo(row.iResNo);
  }
}

int32_t CItemDefMgr::GetAbil(int32_t itemNo, uint16_t type) const {
  const CItemDef* def = GetDef(itemNo);
  if (def != nullptr) return def->GetAbil(type);
  rulelog::VerifyInfo(5, "CItemDefMgr::GetAbil", 1112, L"Cannot Get ItemDef Item[" + Num(itemNo) + L"]");
  return 0;
}

// Needs nothing but the definition. Custom type 21, for instance, passes with 5020 at 0 and 5023
// at 7, while type 28 accepts 5020 at 0 but demands 5023 above 0.
bool CItemDefMgr::CheckNeedAbil(const CItemDef& def) {
  switch (def.GetAbil(5019)) {
    case 8: case 42:
      return CheckNeeds(def, {{5020, 0, false, 447}});
    case 15: case 19: case 27: case 30: case 41: case 46: case 47:
      return CheckNeeds(def, {{5020, 0, false, 476}});
    case 21: case 206:
      return CheckNeeds(def, {{5020, 5023, false, 452}});
    case 28:
      return CheckNeeds(def, {{5020, 0, true, 441}, {5023, 0, false, 442}});
    case 29:
      return CheckNeeds(def, {{5020, 0, false, 456}, {5023, 0, false, 457}});
    case 31: case 32:
      return CheckNeeds(def, {{5020, 0, false, 481}});
    case 34: case 43:
      return CheckNeeds(def, {{5023, 0, false, 486}});
    case 35:
      return CheckNeeds(def, {{5020, 5023, false, 466}});
    case 37:
      return CheckNeeds(def, {{5002, 0, false, 490}, {601, 0, false, 491}, {599, 0, false, 492}});
    case 39:
      return CheckNeeds(def, {{5020, 0, true, 461}, {5023, 0, false, 462}});
    default:
      return true;
  }
}

// The three required tables are tested here because CheckDef and CheckCustomType dereference them
// without a test. The other tables are optional, and their checks are skipped when null. An empty
// set of definitions fails outright.
bool CItemDefMgr::DataCheck() {
  if (GetContDef().empty()) return false;
  const std::pair<const void*, const wchar_t*> required[] = {
      {m_kCheckTables.pkResNos, L"DefRes"},
      {m_kCheckTables.pkStringNos, L"DefStrings"},
      {m_kCheckTables.pkQuestTypes, L"DefQuestReward"}};
  const int lines[] = {895, 901, 908};
  for (int i = 0; i < 3; ++i) {
    if (required[i].first != nullptr) continue;
    tablelog::Post(tablelog::kInfoLog, 1, kDataCheck, lines[i],
                   std::wstring(L"can't go build Item, can't get [") + required[i].second + L"]");
    return false;
  }
  for (const auto& [key, def] : GetContDef()) CheckDef(*def);
  return CItemDefUtil::FlushErrors();
}

void CItemDefMgr::CheckDef(const CItemDef& def) const {
  const std::wstring item = Num(def.GetItemNo());
  if (m_kCheckTables.pkResNos->count(def.GetResNo()) == 0) {
    AddCheckError(919, L"ItemNo[" + item + L"] is ResNo[" + Num(def.GetResNo()) + L"] is can't find from the [TB_DefRes]");
  }
  if (m_kCheckTables.pkStringNos->count(def.GetNameNo()) == 0) {
    AddCheckError(924, L"ItemNo[" + item + L"] is NameNo[" + Num(def.GetNameNo()) +
                           L"] is can't find from the [TB_DefStrings]");
  }
  if (def.GetAbil(5016) == 0 && def.GetAbil(5015) == 0) AddCheckError(935, L"ItemDef NoPriInv Item[" + item + L"]");
  CheckCustomType(def);
}

void CItemDefMgr::CheckCustomType(const CItemDef& def) const {
  const std::wstring item = Num(def.GetItemNo());
  const int32_t value1 = def.GetAbil(5020);
  // The second and third values are not in ability order: 5024 is value 2 and 5023 is value 3.
  const int32_t value2 = def.GetAbil(5024);
  const int32_t value3 = def.GetAbil(5023);
  switch (def.GetAbil(5019)) {
    case 47:
      if (m_kCheckTables.pkGambleNos != nullptr && m_kCheckTables.pkGambleNos->count(value1) == 0) {
        AddCheckError(1056, L"item[" + item + L"] custom value1[" + Num(value1) +
                                L"], can not found GambleID in [TB_DefGamble]");
      }
      break;
    case 57:
      if (def.GetAbil(5630) == 0 && def.GetAbil(5631) == 0 && def.GetAbil(5632) == 0 && def.GetAbil(5633) == 0) {
        AddCheckError(964, L"Is Quest Help Item[" + item + L"] But Have a QuestID is all 0");
      }
      for (uint16_t type = 5630; type <= 5633; ++type) {
        CItemDefUtil::IsRightQuestID(*m_kCheckTables.pkQuestTypes, def, type);
      }
      break;
    case 61:
      if (value1 == 0) AddCheckError(946, L"CustomType[LearnSkill] but, SkillNo is 0");
      // The number must end in 01: 101 passes and 102 does not. A value of 0 draws both messages.
      if (value1 % 100 != 1) {
        AddCheckError(950, L"CustomType[LearnSkill] but, SkillNo[" + Num(value1) + L"] is Only BasicSkill");
      }
      break;
    case 109:
    case 110: {
      const int32_t level = def.GetAbil(2025);
      // At level 22, a value of 10 is reported because it needs 24, while 11 passes because it
      // needs 20.
      if (value1 == 10 && level < 24) {
        AddCheckError(982, L"wrong item[" + item + L"] Limit level[" + Num(level) + L"], right level is [24]");
      } else if (value1 == 11 && level < 20) {
        AddCheckError(989, L"wrong item[" + item + L"] Limit level[" + Num(level) + L"], right level is [20]");
      } else if (value1 != 10 && value1 != 11) {
        AddCheckError(995, L"wrong item[" + item + L"] custome value[abil:5020 Value:" + Num(value1) +
                               L"], only [10, 11]");
      }
      break;
    }
    case 121:
      if (value1 == 0) AddCheckError(1004, L"wrong item[" + item + L"] custom value1[0], this is can't use 0");
      break;
    case 124:
      if (m_kCheckTables.pkSuperGroundFloors != nullptr) {
        const auto row = m_kCheckTables.pkSuperGroundFloors->find(value1);
        const std::wstring head = L"item[" + item + L"] custom value1[" + Num(value1) + L"]";
        if (row == m_kCheckTables.pkSuperGroundFloors->end()) {
          AddCheckError(1020, L"item[" + item + L"] wrong custom value1[" + Num(value1) + L"], can't find [SuperGroundNo]");
        } else if (value2 < 1 || value2 > row->second) {
          AddCheckError(1029, head + L" wrong custom value2[" + Num(value2) + L"], max floor is " + Num(row->second));
        }
        // Tested even when the ground is unknown, so one item can draw two messages.
        if (value3 < 0 || value3 > 2) {
          AddCheckError(1041, head + L" custom value2[" + Num(value2) + L"], wrong custom value3[" + Num(value3) +
                                  L"], is can only use [0, 1, 2]");
        }
      }
      break;
    case 205:
      CheckJobSkillSaveIdx(def, value1);
      break;
    default:
      break;
  }
}

void CItemDefMgr::CheckJobSkillSaveIdx(const CItemDef& def, int32_t saveIdx) const {
  const std::wstring head =
      L"item[" + Num(def.GetItemNo()) + L"] [JobSkill_SaveIdx] custom value1[" + Num(saveIdx) + L"]";
  if (saveIdx > 2047) AddCheckError(1067, head + L", is can't over then [2048]");
  const auto* table = m_kCheckTables.pkJobSkillSaveIdx;
  if (table == nullptr) return;
  // In this region the two table findings are posted directly and do not join the collected
  // errors; the range finding above is collected everywhere.
  const bool logAtOnce = Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion() == kRegionDevelop;
  const auto report = [logAtOnce](int line, const std::wstring& text) {
    if (logAtOnce) {
      tablelog::Post(tablelog::kInfoLog, 1, kDataCheck, line, text);
    } else {
      AddCheckError(line, text);
    }
  };
  const auto row = table->find(saveIdx);
  if (row == table->end()) {
    report(1076, head + L", can not found SaveIdx in [TB_DefJobSkill_SaveIdx]");
  } else if (row->second != def.GetItemNo()) {
    report(1088, head + L", can not same ItemNo, From [TB_DefJobSkill_SaveIdx].[f_BookItemNo]" + Num(row->second));
  }
}
