#pragma once
// What the pet feature tests share: script services with a player, an
// optional summoned pet and recorded warnings and sends, and item
// definitions built from (item number, ability pairs).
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
#include "rules/items/CItemDefMgr.h"
#include "rules/units/tests/FakeUnit.h"
#include "testing/Fixture.h"

namespace pettest {

class PetServices : public QdUIScriptServices {
 public:
  void SendPacket(const Kt::Stream& packet) override { sent.emplace_back(packet.Data().begin(), packet.Data().end()); }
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

  FakeUnit player{UT_PLAYER, L"Ab"};
  CUnit* pet = nullptr;
  bool summoned = false;
  std::vector<vtest::Bytes> sent;
  std::vector<std::wstring> warnings;
  std::vector<std::map<int32_t, int32_t>> offered;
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

}  // namespace pettest
