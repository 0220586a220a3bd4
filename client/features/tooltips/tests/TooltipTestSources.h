#pragma once
// The card, option-row and item-set tables of the tests, installed while in
// scope: cards by (socket, card value) in the table manager's card table,
// option rows by number, and set 1 whose steps are rows of pieces needed
// and abilities granted.
#include <cstring>
#include <initializer_list>
#include <map>
#include <utility>

#include "base/memory/TSingleton.h"
#include "rules/content/tests/ItemSetRows.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventoryUtil.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"
#include "rules/tables/tests/TableSlotsUtil.h"

class TooltipTestSources {
 public:
  using Pairs = std::initializer_list<std::pair<int32_t, int32_t>>;

  TooltipTestSources() { CItemDef::SetAddedAbilTable(&optionRows_); }
  ~TooltipTestSources() {
    if (!cards_.empty()) tabletest::SetTable<118>(Kt::TSingleton<CTableDataManager>::Instance(), {});
    CItemDef::SetAddedAbilTable(nullptr);
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemSetDefMgr().Clear();
  }
  TooltipTestSources(const TooltipTestSources&) = delete;
  TooltipTestSources& operator=(const TooltipTestSources&) = delete;

  // The manager's other tables stay; one filled later keeps the cards when
  // it takes them from CopySetInto.
  void AddCard(int32_t socket, int32_t card, int32_t itemNo) {
    cards_[QdInventoryUtil::SocketCardKey(socket, card)] = itemNo;
    tabletest::SetTable<118>(Kt::TSingleton<CTableDataManager>::Instance(), cards_);
  }
  void AddOptionRow(int32_t rowNo, Pairs pairs) { optionRows_[rowNo] = AbilRowOf<tagTblDefItemAbil>(rowNo, pairs); }
  void AddSetStep(int32_t pieces, Pairs pairs) {
    tagTBL_DEF_ITEM_OPTION_ABILElem step;
    step.m0[0] = pieces;
    int place = 0;
    for (const auto& [type, value] : pairs) {
      std::memcpy(step.m8 + 4 * place, &type, sizeof(type));
      std::memcpy(step.m48 + 4 * place, &value, sizeof(value));
      ++place;
    }
    steps_[tagTBL_KEY<int>(kStepsNo)].f2.push_back(step);
  }
  // Set 1 of the members, after the item definitions and the steps.
  bool BuildSet(std::initializer_list<int32_t> members, int32_t nameNo = 0) {
    AddSkillSet(sets_, 1, kStepsNo, members);
    sets_[tagTBL_KEY<int>(1)].m0[1] = nameNo;
    QdControlDefMgr& hub = Kt::TSingleton<QdControlDefMgr>::Instance();
    return hub.GetItemSetDefMgr().Build(sets_, steps_, hub.GetItemDefMgr());
  }
  // The set, its steps and the cards as the table manager's tables hold
  // them.
  void CopySetInto(DefTables& tables) const {
    tables.At<82>() = sets_;
    tables.At<64>() = steps_;
    tables.At<118>() = cards_;
  }

 private:
  static constexpr int32_t kStepsNo = 70;
  CItemDef::CONT_ADDED_ABIL optionRows_;
  CONT_DEF_SOCKET_CARD cards_;
  CItemSetDefMgr::CONT_ABIL_ROW steps_;
  CItemSetDefMgr::CONT_ROW sets_;
};
