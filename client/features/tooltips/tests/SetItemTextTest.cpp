// The set block: the pieces worn out of the set's, and the set's abilities
// by the pieces each needs, joined on one line per count when uncoloured.
#include <gtest/gtest.h>

#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/features/tooltips/ItemToolTipText.h"
#include "client/features/tooltips/SetItemText.h"
#include "client/features/tooltips/tests/TooltipTestItems.h"
#include "client/features/tooltips/tests/TooltipTestPlayer.h"
#include "client/features/tooltips/tests/TooltipTestSources.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "client/uiscript/icon/UIEquipViews.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/ToolTipSource.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeUnit.h"

namespace {

// The first two items go into the set table through BuildSet. The third is defined like them but
// stays out of the set, for the case where no block may be written.
constexpr int32_t kHelm = 20001;
constexpr int32_t kBoots = 20002;
constexpr int32_t kOther = 20003;

// Helm and boots ("Sword", text 500) make set 1; with both worn the set
// gives "Power" (ability 7001) three times; with one, 2012.
class SetItemTextTest : public ::testing::Test {
 protected:
  // Items and the ability step for two pieces are laid down here, while the tables wait for
  // BuildSet because the tests differ in the set's name number. The listed texts come out as "tt"
  // and their number, so "tt400612" in an expected string is tt40061 followed by the count 2.
  SetItemTextTest()
      : texts_({40061, 40062, 40064, 40067, 40011, 40063, 5204, 5205, 89999, 40002, 40003, 261, 262, 50300, 40012,
                5206, 1554, 48, 9}) {
    for (const int32_t itemNo : {kHelm, kBoots, kOther}) items_.Add(itemNo, 500, 2, {{5002, 0x40}, {5014, 1}});
    items_.BuildInto(Hub().GetItemDefMgr());
    sources_.AddSetStep(2, {{7001, 20}, {7001, 30}, {7001, 40}});
    player_.SetAbil(1, 20, false, false);
    services_.player = &player_;
    SetUIScriptServices(&services_);
  }
  ~SetItemTextTest() override {
    // The services pointer and the definitions are global, so they are reset while player_ and
    // services_ still exist and before another test starts.
    SetUIScriptServices(nullptr);
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    Hub().GetItemDefMgr().Clear();
  }

  void BuildSet(int32_t nameNo) {
    sources_.BuildSet({kHelm, kBoots}, nameNo);
    DefTables tables;
    // Text 600 reads "Power", the name that the expected ability lines carry.
    tabletest::At<9>(tables)[tagTBL_KEY<int>(7001)].value[1] = 600;
    sources_.CopySetInto(tables);
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    ASSERT_TRUE(LoadTooltipDefStrings());
  }
  // A failed ASSERT returns from this helper only: the failure is reported, but the calling test
  // runs on.
  void Wear(int32_t itemNo, uint8_t slot) {
    ASSERT_EQ(player_.GetInven()->SetItemDirect(ItemOf(itemNo), SItemPos(7, slot)), Kt::S_OK);
  }
  static QdBase_Item ItemOf(int32_t itemNo) { return OneItemOf(itemNo); }
  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }
  std::wstring AbilText(bool colour) {
    std::wstring out;
    MakeSetAbilText(ItemOf(kHelm), *Hub().GetItemDefMgr().GetDef(kHelm), false, out, colour);
    return out;
  }

  TooltipTestTexts texts_;
  TooltipTestItems items_;
  TooltipTestSources sources_;
  FakeUnit player_;
  TooltipTestPlayer services_;
};

TEST_F(SetItemTextTest, TheAbilitiesOfOneCountShareALineUnlessMarkedNotReached) {
  BuildSet(500);
  Wear(kHelm, 1);
  Wear(kBoots, 4);
  EXPECT_EQ(AbilText(false), L"2tt40067tt40063Power +20, tt40063Power +30, tt40063Power +40\n");
  // An empty item in slot 4 takes the boots off. One worn piece is below the step's 2, so each
  // ability gets a line of its own; the count 2 and tt40067 stand on the first of them alone.
  ASSERT_EQ(player_.GetInven()->SetItemDirect(QdBase_Item(), SItemPos(7, 4)), Kt::S_OK);
  // Each not reached starts with its mark, so no line ends before the next.
  EXPECT_EQ(AbilText(true), L"tt400612tt40067Power +20tt40011\ntt40061Power +30tt40011\ntt40061Power +40tt40011\n");
}

TEST_F(SetItemTextTest, ThePiecesAreListedUnderTheSetsNameAndCount) {
  BuildSet(500);
  Wear(kHelm, 1);
  std::wstring out;
  AppendSetItemText(ItemOf(kBoots), *Hub().GetItemDefMgr().GetDef(kBoots), false, out, true);
  // rfind with position 0 tests for a prefix. The worn helm gets tt40062, while the boots are only
  // being looked at and get tt40061: the item shown does not count itself, hence 1/2.
  EXPECT_EQ(out.rfind(L"\ntt40064tt5204Sword(1/2)\ntt40062Sword\ntt40061Sword\ntt40064\ntt5205\ntt40061", 0), 0u)
      << MB(out);

  std::wstring noSet;
  AppendSetItemText(ItemOf(kOther), *Hub().GetItemDefMgr().GetDef(kOther), false, noSet, true);
  EXPECT_EQ(noSet, L"");
}

TEST_F(SetItemTextTest, ASetNameThatDoesNotResolveIsMarked) {
  // Number 777 has no text, so the error text takes the name's place. The count still follows, 0/2
  // with nothing worn.
  BuildSet(777);
  std::wstring out;
  AppendSetItemText(ItemOf(kHelm), *Hub().GetItemDefMgr().GetDef(kHelm), false, out, true);
  EXPECT_EQ(out.rfind(L"\ntt40064Error StringNo!(0/2)\n", 0), 0u) << MB(out);
}

// An item the viewed character wears counts that character's pieces, not
// the player's; without a local player they still count.
TEST_F(SetItemTextTest, AViewedCharactersItemCountsItsPieces) {
  BuildSet(500);
  Wear(kHelm, 1);
  QdInventory& viewed = UIEquipViews::OtherViewInventory();
  // This inventory is shared and outlives the test, so it is emptied before use and again at the
  // end.
  viewed.Clear();
  ASSERT_EQ(viewed.SetItemDirect(ItemOf(kBoots), SItemPos(7, 4)), Kt::S_OK);
  // Container 11 counts as well as 7: boots in one and helm in the other make 2/2, while the
  // player wears the helm alone.
  ASSERT_EQ(viewed.SetItemDirect(ItemOf(kHelm), SItemPos(11, 1)), Kt::S_OK);
  std::wstring body;
  std::wstring title;
  // The 1 selects the viewed character, as the true passed to MakeSetAbilText below does; with 0
  // the player's pieces are counted.
  ASSERT_TRUE(MakeItemToolTipText(ItemOf(kBoots), body, EmptyToolTipSource(), title, false, 1, IntKey(0)));
  EXPECT_NE(body.find(L"tt40064tt5204Sword(2/2)\ntt40062Sword\ntt40062Sword\ntt40064\ntt5205\ntt400112tt40067"),
            std::wstring::npos)
      << MB(body);
  services_.player = nullptr;
  std::wstring alone;
  MakeSetAbilText(ItemOf(kBoots), *Hub().GetItemDefMgr().GetDef(kBoots), true, alone, true);
  EXPECT_EQ(alone.rfind(L"tt400112tt40067", 0), 0u) << "both pieces count: reached\n" << MB(alone);
  viewed.Clear();
}

// The item text carries the block after the equipment lines.
TEST_F(SetItemTextTest, TheItemTextShowsTheSetBlock) {
  BuildSet(500);
  std::wstring body;
  std::wstring title;
  ASSERT_TRUE(MakeItemToolTipText(ItemOf(kHelm), body, EmptyToolTipSource(), title, false, 0, IntKey(0)));
  EXPECT_NE(body.find(L"tt40064tt5204Sword(0/2)\ntt40061Sword\ntt40061Sword\n"), std::wstring::npos) << MB(body);
  body.clear();
  ASSERT_TRUE(MakeItemToolTipText(ItemOf(kOther), body, EmptyToolTipSource(), title, false, 0, IntKey(0)));
  EXPECT_EQ(body.find(L"tt40064"), std::wstring::npos) << MB(body);
}

}  // namespace
