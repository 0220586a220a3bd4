#pragma once
// What the pet feature tests share: script services with a player, an
// optional summoned pet and recorded warnings and sends, and item
// definitions built from (item number, ability pairs), a pet class and its
// pet item, and conversions.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/defs/tests/PetRowsOf.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeUnit.h"
#include "testing/Fixture.h"

namespace pettest {

class PetServices : public QdUIScriptServices {
 public:
  bool SendPacket(const Kt::Stream& packet) override {
    sent.emplace_back(packet.Data().begin(), packet.Data().end());
    return true;
  }
  CUnit* PlayerUnit() override { return &player; }
  CUnit* PetUnit() override { return summoned ? pet : nullptr; }
  void AddWarnData(const std::wstring& text, int32_t level, int32_t) override {
    warnings.push_back(text + L"@" + std::to_wstring(level));
  }
  void CallUseCustomItemsSelector(const std::map<int32_t, int32_t>& items, int32_t,
                                  const std::map<std::string, int32_t>&,
                                  const std::map<std::string, std::wstring>&) override {
    offered.push_back(items);
  }
  void PlayActorViewAction(const std::string& view, const std::string& action) override {
    actions.push_back(view + " " + action);
  }

  FakeUnit player{UT_PLAYER, L"Ab"};
  CUnit* pet = nullptr;
  bool summoned = false;
  std::vector<vtest::Bytes> sent;
  std::vector<std::wstring> warnings;
  std::vector<std::map<int32_t, int32_t>> offered;
  std::vector<std::string> actions;
};

using ItemAbils = std::pair<int32_t, std::initializer_list<std::pair<int32_t, int32_t>>>;

// Each item number with its one ability row.
inline void BuildItemDefs(std::initializer_list<ItemAbils> items) {
  CItemDefMgr::CONT_ROW rows;
  CItemDefMgr::CONT_ABIL_ROW abils;
  for (const auto& [itemNo, pairs] : items) {
    tagTblDefItem row;
    row.m0[0] = itemNo;
    row.abilRows[0] = itemNo;
    rows[tagTBL_KEY<int>(itemNo)] = row;
    abils[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, pairs);
  }
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(rows, abils);
}

// Pet item 4001 carrying a pet of class 57 at level 3 (BuildTypeOnePetClass).
inline QdBase_Item TypeOnePetItem() {
  QdBase_Item item;
  item.SetItemNo(4001);
  item.SetCount(1);
  item.Guid(Kt::GUID::Create());
  item.State(QdBase_Item::kStatePet);
  QdItem_PetInfo* info = nullptr;
  if (item.GetExtInfo(info) && info != nullptr) info->SetClassKey(SClassKey{57, 3});
  return item;
}

// Pet class 57 of pet type 1, its one level 3 under level index 1.
inline void BuildTypeOnePetClass() {
  CONT_DEFCLASS_PET classes;
  CONT_DEFCLASS_PET_LEVEL levels;
  classes[tagTBL_KEY<int>(57)] = PetClassRowOf(57, 0, 1, 1);
  levels[PetLevelKeyOf(1, 3)] = PetLevelRowOf(3, 3);
  Kt::TSingleton<QdControlDefMgr>::Instance().GetSubDefMgr().Build(classes, levels, CONT_DEFCLASS_PET_SKILL(),
                                                                   CONT_DEFCLASS_PET_ABIL());
}

// The conversion table: each item number turns into the count of the result.
// Pet class 57 (pet type 1, skill set 7) at level 3, its skill row holding
// the skills given slot by slot; skills 500 (icon 11) and 502 (icon 12) are
// defined. False when a table does not take its rows.
inline bool InstallClassSkills(std::initializer_list<int32_t> slotSkills) {
  CONT_DEFCLASS_PET classes;
  CONT_DEFCLASS_PET_LEVEL levels;
  tagTblDefClassPet row = PetClassRowOf(57, 0, 1, 1);
  row.m9[1] = 7;
  classes[tagTBL_KEY<int>(57)] = row;
  levels[PetLevelKeyOf(1, 3)] = PetLevelRowOf(3, 3);
  if (!Kt::TSingleton<QdControlDefMgr>::Instance().GetClassPetDefMgr().Build(classes, levels,
                                                                            CONT_DEFCLASS_PET_SKILL(),
                                                                            CONT_DEFCLASS_PET_ABIL())) {
    return false;
  }
  tagTblDefTable005Elem skillRow;
  skillRow.m0 = 3;
  int32_t skills[18] = {};
  std::copy(slotSkills.begin(), slotSkills.begin() + std::min<size_t>(slotSkills.size(), 18), skills);
  std::memcpy(skillRow.m2, skills, sizeof(skills));
  DefTables tables;
  tabletest::At<5>(tables)[7] = {skillRow};
  if (!tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables)) return false;
  CSkillDefMgr::CONT_ROW rows;
  for (auto [skillNo, icon] : {std::pair{500, 11}, std::pair{502, 12}}) {
    tagTblDefSkill skill;
    skill.m0 = skillNo;
    skill.m4 = 1;
    skill.m5[1] = icon;
    skill.m77 = 1;
    rows[tagTBL_KEY<int>(skillNo)] = skill;
  }
  Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().Build(rows, {});
  return true;
}

inline bool FillConversions(std::initializer_list<int32_t> items, int32_t result, int16_t count) {
  DefTables tables;
  tagTblDefTable140 conversion;
  std::memcpy(conversion.m0, &result, sizeof result);
  std::memcpy(conversion.m8, &count, sizeof count);
  for (const int32_t item : items) tabletest::At<140>(tables)[item] = conversion;
  return tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables);
}

}  // namespace pettest
