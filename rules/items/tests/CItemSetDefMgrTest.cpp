/*
 * Checks item sets, the rules that make a worn item unusable, and the hidden rewards picked by
 * level. The fixture builds item definitions 301 to 306 in the shared control manager; the set
 * manager consults them while it builds, and the wear checks consult them later. Tests fill
 * setRows_ and options_ first and then call Build, which reports faulty rows through the rule log
 * and returns false yet keeps what it could load. The hidden reward table is static state set
 * through a pointer, so the test that sets it also resets it.
 */
#include "rules/items/CItemSetDefMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/QdHiddenRewordItemMgr.h"
#include "rules/items/QdInventoryUtil.h"
#include "rules/units/tests/FakeUnit.h"
#include "rules/units/tests/RuleLogCapture.h"

namespace {

using SetAbilPair = std::pair<int32_t, int32_t>;

// Makes a set row whose name number is ten times the set number, so that GetNameNo can be told
// apart from the set number. Members are written four bytes apart from m16 on, in the order given.
tagTblDefItemSet ItemSetRowOf(int32_t setNo, int32_t optionAbilNo, std::initializer_list<int32_t> members) {
  tagTblDefItemSet row;
  row.m0[0] = setNo;
  row.m0[1] = setNo * 10;
  std::memcpy(row.m8, &optionAbilNo, sizeof(optionAbilNo));
  int place = 0;
  for (int32_t itemNo : members) std::memcpy(row.m16 + 4 * place++, &itemNo, sizeof(itemNo));
  return row;
}

// Makes one step of an option table: the number of worn members it needs, then types and values in
// two parallel columns, where a type and its value share the same place.
tagTBL_DEF_ITEM_OPTION_ABILElem SetStepRowOf(int32_t count, std::initializer_list<SetAbilPair> abils) {
  tagTBL_DEF_ITEM_OPTION_ABILElem row;
  row.m0[0] = count;
  int place = 0;
  for (const auto& [type, value] : abils) {
    std::memcpy(row.m8 + 4 * place, &type, sizeof(type));
    std::memcpy(row.m48 + 4 * place, &value, sizeof(value));
    ++place;
  }
  return row;
}

// A unit that keeps the warning texts it is sent.
class HiddenRewardUnit : public FakeUnit {
 public:
  void SendWarnMessage(int32_t textNo, uint8_t value) override { warned.emplace_back(textNo, value); }
  std::vector<std::pair<int32_t, uint8_t>> warned;
};

// Items 301..306 exist (302 counted in amounts, 306 needs level 50); 399
// has no definition.
class CItemSetDefMgrTest : public ::testing::Test {
 protected:
  CItemSetDefMgrTest() {
    for (int32_t itemNo = 301; itemNo <= 306; ++itemNo) {
      tagTblDefItem row;
      row.m0[0] = itemNo;
      row.m43 = static_cast<int16_t>(itemNo == 306 ? 50 : 1);  // level limit
      // The ability row has the same number as the item, which links the two tables.
      row.abilRows[0] = itemNo;
      items_[tagTBL_KEY<int>(itemNo)] = row;
      // Under 5002 the value 0x8 is bit 3, matching equip position 3, where the tests wear these
      // items.
      abils_[tagTBL_KEY<int>(itemNo)] =
          itemNo == 302 ? AbilRowOf<tagTblDefItemAbil>(itemNo, {{5002, 0x8}, {5014, 100000000}, {5010, 99}})
                        : AbilRowOf<tagTblDefItemAbil>(itemNo, {{5002, 0x8}, {5014, 50}, {558, 1}});
    }
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(items_, abils_);
    // Ability 1 is the level the wear checks read: 10 passes a limit of 1 and fails the 50 of item
    // 306. The qualified call goes straight to the base class and past any override.
    unit_.CAbilObject::SetAbil(1, 10);
  }

  void Steps(int32_t optionAbilNo, std::vector<tagTBL_DEF_ITEM_OPTION_ABILElem> rows) {
    options_[tagTBL_KEY<int>(optionAbilNo)].f2 = std::move(rows);
  }
  bool Build() {
    // Members are looked up in the shared item definitions, so those must be built before the
    // sets.
    return sets_.Build(setRows_, options_, Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr());
  }
  static QdItemWrapper WornItem(int32_t itemNo, uint8_t slot) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    return QdItemWrapper(item, SItemPos(7, slot));
  }

  CItemDefMgr::CONT_ROW items_;
  CItemDefMgr::CONT_ABIL_ROW abils_;
  CItemSetDefMgr::CONT_ROW setRows_;
  CItemSetDefMgr::CONT_ABIL_ROW options_;
  CItemSetDefMgr sets_;
  HiddenRewardUnit unit_;
};

TEST_F(CItemSetDefMgrTest, StepsSnapshotTheAbilitiesUpToTheirCount) {
  // The steps accumulate: at 2 members 7091 is 10, at 4 it is replaced by 30, not summed to 40,
  // and 3150 joins with 5. The row for 6 carries no abilities.
  Steps(50, {SetStepRowOf(2, {{7091, 10}}), SetStepRowOf(4, {{7091, 30}, {3150, 5}}), SetStepRowOf(6, {})});
  setRows_[tagTBL_KEY<int>(1)] = ItemSetRowOf(1, 50, {301, 302, 303, 304, 305});
  RuleLogCapture log;
  EXPECT_FALSE(Build());  // the second row gives 7091 again
  EXPECT_TRUE(log.Saw(L"[CItemSetDefMgr::Build]-[163] SetNo[1] is a Duplicate Have Avil [Type:7091 Value:10] in a "
                      L"[Table:TB_DefOptionAbil, OptionAbilNo:50, Type1:7091, Value1:30]"));
  const CItemSetDef* def = sets_.GetDef(1);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->GetNameNo(), 10);
  // The set's own definition holds the values after its last row, whatever number is worn.
  EXPECT_EQ(def->GetAbil(7091), 30);
  EXPECT_EQ(def->GetMembers().size(), 5u);

  // The first step needs 2 members, so fewer give no definition at all.
  EXPECT_EQ(sets_.GetEquipAbil(1, 1), nullptr);
  EXPECT_EQ(sets_.GetEquipAbil(1, 0), nullptr);
  // Three worn members reach the step for 2 but not the one for 4, so the first snapshot applies,
  // without 3150.
  const CItemSetDef* three = sets_.GetEquipAbil(1, 3);
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->GetAbil(7091), 10);
  EXPECT_EQ(three->GetAbil(3150), 0);
  const CItemSetDef* five = sets_.GetEquipAbil(1, 5);
  ASSERT_NE(five, nullptr);
  EXPECT_EQ(five->GetAbil(7091), 30);
  EXPECT_EQ(five->GetAbil(3150), 5);
  EXPECT_EQ(sets_.GetEquipAbil(1, 9), five);  // the empty row made no step
  EXPECT_EQ(sets_.GetEquipAbil(2, 5), nullptr);
}

TEST_F(CItemSetDefMgrTest, FaultyRowsAreReportedAndTheGoodOnesLoaded) {
  Steps(60, {SetStepRowOf(2, {{2024, 5}, {7101, 7}})});
  // Set 1 names the undefined item 399, and set 2 names the missing option row 61 and repeats item
  // 302. The third entry has its own table key but repeats set number 1 in its column, which is
  // the number Build goes by.
  setRows_[tagTBL_KEY<int>(1)] = ItemSetRowOf(1, 60, {301, 399, 302});
  setRows_[tagTBL_KEY<int>(2)] = ItemSetRowOf(2, 61, {302, 303});
  setRows_[tagTBL_KEY<int>(3)] = ItemSetRowOf(1, 0, {304});
  RuleLogCapture log;
  EXPECT_FALSE(Build());
  for (const wchar_t* line :
       {L"[CItemSetDefMgr::Build]-[153] Error!!", L"[CItemSetDefMgr::Build]-[218] Can't Find ItemDef[399]",
        L"[CItemSetDefMgr::Build]-[192] Can't Find OptionAbil[61], from [TB_DefItemOptionAbil]",
        L"[CItemSetDefMgr::Build]-[210] Already Insert ItemNo[302]",
        L"[CItemSetDefMgr::Build]-[228] Duplicater ItemSet No[1]"}) {
    EXPECT_TRUE(log.Saw(line)) << line;
  }
  const CItemSetDef* first = sets_.GetDef(1);
  ASSERT_NE(first, nullptr);
  // Ability 2024 is reported and left out in both widths, while 7101 from the same row is kept.
  EXPECT_EQ(first->GetAbil(2024), 0);
  EXPECT_EQ(first->GetAbil64(2024), 0);
  EXPECT_EQ(first->GetAbil(7101), 7);
  EXPECT_EQ(first->GetMembers(), (std::set<int32_t>{301, 302}));
  // An item named by two sets belongs to the first, but is a member of both.
  EXPECT_EQ(sets_.GetItemSetNo(302), 1);
  // Set 2 is loaded despite its missing option row; it merely has no abilities from it.
  EXPECT_EQ(sets_.GetDef(2)->GetMembers().count(302), 1u);
  EXPECT_EQ(sets_.GetItemSetNo(304), 1);  // mapped before its set was refused
  EXPECT_EQ(sets_.GetItemSetNo(399), 0);

  // A rebuild starts from nothing; the pool gets every definition back.
  setRows_.clear();
  // An empty set table is a valid build, and it drops the sets and item mappings of the one
  // before.
  EXPECT_TRUE(Build());
  EXPECT_EQ(sets_.Size(), 0u);
  EXPECT_EQ(sets_.GetItemSetNo(301), 0);
  EXPECT_EQ(sets_.GetEquipAbil(1, 2), nullptr);
}

TEST_F(CItemSetDefMgrTest, OnlyUsableWornMembersCount) {
  // Option number 0 means the set has no option row, so unlike the missing 61 it raises no error.
  setRows_[tagTBL_KEY<int>(1)] = ItemSetRowOf(1, 0, {301, 302, 306});
  setRows_[tagTBL_KEY<int>(2)] = ItemSetRowOf(2, 0, {});
  ASSERT_TRUE(Build());
  CONT_EQUIP_ITEM worn;
  // Item 303 is worn but belongs to neither set, so it never adds to a count.
  for (int32_t itemNo : {301, 302, 306, 303}) worn.emplace(itemNo, WornItem(itemNo, 3));
  bool complete = true;
  EXPECT_EQ(sets_.GetDef(1)->CountEquipped(worn, &unit_, complete), 2);  // 306 needs level 50
  EXPECT_FALSE(complete);
  // Without a unit the level limit is not applied, so 306 counts and the set is complete.
  EXPECT_EQ(sets_.GetDef(1)->CountEquipped(worn, nullptr, complete), 3);
  EXPECT_TRUE(complete);
  // The ability number is 4405 plus the position, here 3. The 45 more than covers the gap of 40
  // between level 10 and limit 50.
  unit_.CAbilObject::SetAbil(4405 + 3, 45);  // eases the equip position's level limit
  EXPECT_EQ(sets_.GetDef(1)->CountEquipped(worn, &unit_, complete), 3);
  worn[301].EnchantInfo().SetBroken(true);
  EXPECT_EQ(sets_.GetDef(1)->CountEquipped(worn, &unit_, complete), 2);
  // Set to true first, to show that the call writes false: a set without members is never
  // complete, even with 0 of 0 worn.
  complete = true;
  EXPECT_EQ(sets_.GetDef(2)->CountEquipped(worn, &unit_, complete), 0);
  EXPECT_FALSE(complete);
}

TEST_F(CItemSetDefMgrTest, DisabledEquipTable) {
  struct Case {
    const char* name;
    int32_t itemNo;
    void (*mark)(SEnchantInfo&);
    bool disabled;
  };
  // Each case but the first differs from the usable item in one respect, so each reason disables
  // the item by itself. Lambdas without captures convert to the plain function pointer in mark.
  const Case cases[] = {
      {"usable", 301, [](SEnchantInfo&) {}, false},
      {"no definition", 399, [](SEnchantInfo&) {}, true},
      {"seal mark A", 301, [](SEnchantInfo& e) { e.SetSealMarkA(true); }, true},
      {"seal mark B", 301, [](SEnchantInfo& e) { e.SetSealMarkB(true); }, true},
      {"broken", 301, [](SEnchantInfo& e) { e.SetBroken(true); }, true},
      {"level", 306, [](SEnchantInfo&) {}, true},
  };
  for (const Case& c : cases) {
    QdItemWrapper item = WornItem(c.itemNo, 3);
    c.mark(item.EnchantInfo());
    EXPECT_EQ(QdInventoryUtil::IsDisabledEquip(item, &unit_), c.disabled) << c.name;
  }
}

// Rewards 10 (levels 1-20, item 0), 20 (1-20, item 2001), 30 (21-40, item
// 3001), 40 (1-40, item 4001).
const CONT_DEF_HIDDEN_REWARD kHiddenRewardRows = {
    {10, {1, 20, 0}}, {20, {1, 20, 2001}}, {30, {21, 40, 3001}}, {40, {1, 40, 4001}}};

TEST_F(CItemSetDefMgrTest, HiddenRewardsFollowTheLevel) {
  QdHiddenRewordItemMgrImpl::SetTable(&kHiddenRewardRows);
  QdHiddenRewordItemMgr rewards;
  // The next reward is the lowest number above the given one whose level range holds the level:
  // after 0, level 5 gets 10.
  EXPECT_EQ(rewards.GetNextRewordNo(5, 0), 10);
  EXPECT_EQ(rewards.GetNextRewordNo(5, 10), 20);
  // Reward 20 ends at level 20, so level 25 passes over it to 30.
  EXPECT_EQ(rewards.GetNextRewordNo(25, 10), 30);
  EXPECT_EQ(rewards.GetNextRewordNo(25, 40), 40);  // past the last fitting row: the largest
  EXPECT_EQ(rewards.GetNextRewordNo(99, 0), 40);
  // The flag chooses between the reward number, 20, and its item, 2001. Reward 10 also fits level
  // 5 but has item 0, so it is passed over.
  EXPECT_EQ(rewards.GetRewordByLevel(5, 25, true), 20);
  EXPECT_EQ(rewards.GetRewordByLevel(5, 25, false), 2001);
  EXPECT_EQ(rewards.GetRewordByLevel(5, 5, true), 20);  // first fitting row with an item
  EXPECT_EQ(rewards.GetRewordByLevel(25, 35, false), 3001);
  // Unlike GetNextRewordNo, this lookup has no fallback: a level outside the ranges gives 0.
  EXPECT_EQ(rewards.GetRewordByLevel(99, 35, false), 0);
  // The table pointer is static and would otherwise stay set for later tests; without a table the
  // answer is 0.
  QdHiddenRewordItemMgrImpl::SetTable(nullptr);
  EXPECT_EQ(rewards.GetNextRewordNo(5, 0), 0);
}

TEST_F(CItemSetDefMgrTest, HiddenRewardExchangeOrdersTheCost) {
  QdHiddenRewordItemMgr rewards;
  CONT_ITEM_MODIFY_ORDER orders;
  std::list<QdBase_Item> got;
  EXPECT_FALSE(rewards.ExchangeReword(orders, got, nullptr, 301, 1, 302));
  EXPECT_FALSE(rewards.ExchangeReword(orders, got, &unit_, 0, 1, 302));
  EXPECT_FALSE(rewards.ExchangeReword(orders, got, &unit_, 301, 0, 302));
  // This is the one refusal that warns the player. A null unit, item 0 or count 0 is turned away
  // silently, which the single entry in warned confirms.
  EXPECT_FALSE(rewards.ExchangeReword(orders, got, &unit_, 301, 3, 302));  // none held
  EXPECT_EQ(unit_.warned, (std::vector<std::pair<int32_t, uint8_t>>{{400998, 1}}));
  EXPECT_TRUE(orders.empty());
  // A refused exchange can still leave an item in the output list while orders stays empty, so a
  // caller must go by the return value.
  ASSERT_EQ(got.size(), 1u);

  QdBase_Item cost;
  cost.SetItemNo(302);
  cost.SetCount(5);
  ASSERT_EQ(unit_.GetInven()->AddItemDirect(cost, SItemPos(3, 4)), 0);
  ASSERT_TRUE(rewards.ExchangeReword(orders, got, &unit_, 301, 3, 302));
  // Still one entry after a second call, so the list is refilled and not appended to.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got.front().ItemNo(), 301);
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders.front().type, 2);
  EXPECT_EQ(orders.front().ownerGuid, unit_.GetID());
  SItemCountModifyPayload payload;
  ASSERT_TRUE(payload.ReadFromPacket(orders.front().payload));
  EXPECT_EQ(payload.pos, SItemPos(3, 4));
  // The order carries the change, not the new count: 3 of the 5 held are taken, so it says -3 and
  // not 2.
  EXPECT_EQ(payload.delta, -3);
  EXPECT_EQ(payload.zero, 0);
}

}  // namespace
