// The pet page's five left lines: the value forms by ability type, the
// names, the item's options under the options group (a loss type shown
// negated, spare lines blank), the pet's fixed abilities under any other
// group, and nothing without the pet's owner or its item.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/charinfo/CharInfoAbilPanel.h"
#include "client/features/charinfo/PetOptionLines.h"
#include "client/features/charinfo/tests/CharInfoTestSupport.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItemOptionMgr.h"
#include "rules/player/QdPet.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TablePositions.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/base/CXUI_Wnd.h"

namespace charinfotest {
namespace {

constexpr int32_t kPetItem = 3000;
constexpr wchar_t kColour[] = L"{C=0xFF008E21/}";

tagTblDefItemOption OptionRowOf(int32_t type, int32_t abilType, int32_t firstLevelValue) {
  tagTblDefItemOption row;
  row.m0[0] = type;
  row.m0[1] = 1;
  row.m0[2] = 0x8;  // equip position 3
  row.m0[5] = abilType;
  std::memcpy(row.m24, &firstLevelValue, sizeof firstLevelValue);
  return row;
}

class PetOptionLinesTest : public CharInfoTest {
 protected:
  void SetUp() override {
    CharInfoTest::SetUp();
    panel_ = Control(Open(L"CharInfo"), L"FRM_PET_INFO/FRM_INFO");
    petGuid_ = Kt::GUID(std::string("77777777-0000-0000-0000-000000000007"));
    pet_.SetID(petGuid_);
    pet_.SetCaller(player.GetID());
    petPilot_.unit = &pet_;
    registry.pilots[petGuid_] = &petPilot_;
  }
  void TearDown() override {
    QdControlDefMgr& defs = Kt::TSingleton<QdControlDefMgr>::Instance();
    defs.GetItemOptionMgr().Clear();
    defs.GetItemDefMgr().Build({}, {});
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    registry.pilots.erase(petGuid_);
    CharInfoTest::TearDown();
  }

  // The pet's item in the player's pet slot, equipped at position 3, with
  // an option giving 25 of 7041 and one giving 150 of 7012 (named
  // "Damage").
  void GiveOptionedPetItem() {
    CItemDefMgr::CONT_ROW rows;
    CItemDefMgr::CONT_ABIL_ROW abils;
    tagTblDefItem row;
    row.m0[0] = kPetItem;
    row.abilRows[0] = kPetItem;
    rows[tagTBL_KEY<int>(kPetItem)] = row;
    tagTblDefItemAbil& abil = abils[tagTBL_KEY<int>(kPetItem)];
    abil.rowNo = kPetItem;
    abil.abilType[0] = 5002;
    abil.abilValue[0] = 0x8;
    QdControlDefMgr& defs = Kt::TSingleton<QdControlDefMgr>::Instance();
    // The definition has no name text; it is built all the same.
    defs.GetItemDefMgr().Build(rows, abils);
    ASSERT_NE(defs.GetItemDefMgr().GetDef(kPetItem), nullptr);
    ASSERT_TRUE(defs.GetItemOptionMgr().Build({OptionRowOf(5, 7041, 25), OptionRowOf(6, 7012, 150)}));
    DefTables tables;
    tagTblDefStrings name;
    name.textNo = 97012;
    name.text = L"Damage";
    tables.At<tablepos::kDefStrings>()[tagTBL_KEY<int>(97012)] = name;
    tagTblDefTable009 type;
    type.value[0] = 7012;
    type.value[1] = 97012;
    tables.At<tablepos::kDefAbilType>()[tagTBL_KEY<int>(7012)] = type;
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    QdBase_Item item;
    item.Guid(petGuid_);
    item.SetItemNo(kPetItem);
    item.SetCount(1);
    item.EnchantInfo().SetOption(1, 5, 1);
    item.EnchantInfo().SetOption(2, 6, 1);
    ASSERT_EQ(player.GetInven()->SetItemDirect(item, SItemPos(7, 26)), Kt::S_OK);
  }
  XUI::CXUI_Wnd* Line(int32_t n) const { return Control(panel_, L"FRM_INFO_L" + std::to_wstring(n)); }
  std::wstring Value(int32_t n) const { return Text(Line(n), L"FRM_VALUE"); }

  XUI::CXUI_Wnd* panel_ = nullptr;
  Kt::GUID petGuid_;
  QdPet pet_;
  actiontest::PlayerPilot petPilot_;
};

TEST_F(PetOptionLinesTest, EachTypeWritesItsValueInItsOwnForm) {
  struct Case {
    uint16_t type;
    int32_t value;
    const wchar_t* shown;
  } const cases[] = {
      {7012, -150, L"-1.5%"}, {252, 1234, L"12.3%"}, {7502, 250, L"2.5%"}, {7131, 300, L"3"},
      {7311, 1260, L"13"},    {7152, 99, L""},       {7503, 250, L"250"},  {7021, -4, L"-4"},
  };
  const std::wstring name = L"Name";
  for (const Case& c : cases) {
    PetOptionLines::SetPetInfoLine(*Line(0), c.type, c.value, &name);
    EXPECT_EQ(Line(0)->Text(), L"Name") << c.type;
    EXPECT_EQ(Value(0), kColour + std::wstring(c.shown)) << c.type;
    EXPECT_EQ(IntData(Control(Line(0), L"FRM_VALUE")), c.type);
  }
}

// Four stat types have texts of their own; a name of one character (the
// blank one) shows no value; a line without a value form takes its name.
TEST_F(PetOptionLinesTest, NamesComeFromTheTypeUnlessGiven) {
  PetOptionLines::SetPetInfoLine(*Line(1), 7041, 42, nullptr);
  EXPECT_EQ(Line(1)->Text(), L"T790658");
  EXPECT_EQ(Value(1), kColour + std::wstring(L"42"));
  const std::wstring blank = L" ";
  PetOptionLines::SetPetInfoLine(*Line(1), 7041, 42, &blank);
  EXPECT_EQ(Line(1)->Text(), L" ");
  EXPECT_EQ(Value(1), kColour);
  XUI::CXUI_Wnd* header = Control(panel_, L"FRM_INFO_TYPE_L");
  PetOptionLines::SetPetInfoLine(*header, 7071, 5, nullptr);
  EXPECT_EQ(header->Text(), L"T790661");
}

// Through the pet page's panel: the options group lists the item's two
// options, the loss type negated, and blanks the other three lines.
TEST_F(PetOptionLinesTest, TheOptionsGroupListsThePetItemsOptions) {
  ASSERT_NO_FATAL_FAILURE(GiveOptionedPetItem());
  Line(4)->VSetText(L"old");
  charinfo::SetCharAbilInfo(panel_, PetOptionLines::kItemOptionsGroup, "L", true);
  EXPECT_EQ(panel_->OwnerGuid(), petGuid_);
  EXPECT_EQ(Line(0)->Text(), L"T790658");
  EXPECT_EQ(Value(0), kColour + std::wstring(L"25"));
  EXPECT_EQ(Line(1)->Text(), L"Damage");
  EXPECT_EQ(Value(1), kColour + std::wstring(L"-1.5%"));
  EXPECT_EQ(IntData(Control(Line(1), L"FRM_VALUE")), 7012);
  for (int32_t n = 2; n < 5; ++n) {
    EXPECT_EQ(Line(n)->Text(), L" ") << n;
    EXPECT_EQ(Value(n), kColour) << n;
    EXPECT_EQ(IntData(Control(Line(n), L"FRM_VALUE")), 0) << n;
  }
  EXPECT_EQ(services.options.values["CHARINFO/PETINFO_LEFT"], PetOptionLines::kItemOptionsGroup);
}

// Another group shows the pet's own abilities in fixed lines, the fifth
// blank.
TEST_F(PetOptionLinesTest, AnotherGroupShowsThePetsFixedAbilities) {
  ASSERT_NO_FATAL_FAILURE(GiveOptionedPetItem());
  static_cast<CAbilObject&>(pet_).SetAbil(7021, 31);
  charinfo::SetCharAbilInfo(panel_, 100, "L", true);
  EXPECT_EQ(IntData(Control(Line(0), L"FRM_VALUE")), 7223);
  EXPECT_EQ(IntData(Control(Line(1), L"FRM_VALUE")), 7333);
  EXPECT_EQ(IntData(Control(Line(2), L"FRM_VALUE")), 7021);
  EXPECT_EQ(Value(2), L"31");
  EXPECT_EQ(IntData(Control(Line(3), L"FRM_VALUE")), 7203);
  EXPECT_EQ(Line(4)->Text(), L" ");
}

// Without the pet's unit, its owner or the item, the lines stay as they
// are.
TEST_F(PetOptionLinesTest, NothingChangesWithoutThePetItsOwnerOrItsItem) {
  Line(0)->VSetText(L"kept");
  PetOptionLines::UpdatePetItemOptionLines(petGuid_, panel_, PetOptionLines::kItemOptionsGroup);
  EXPECT_EQ(Line(0)->Text(), L"kept") << "no item in the pet slot";
  ASSERT_NO_FATAL_FAILURE(GiveOptionedPetItem());
  pet_.SetCaller(other.GetID());
  PetOptionLines::UpdatePetItemOptionLines(petGuid_, panel_, PetOptionLines::kItemOptionsGroup);
  EXPECT_EQ(Line(0)->Text(), L"kept") << "an owner without a pet item";
  pet_.SetCaller(player.GetID());
  PetOptionLines::UpdatePetItemOptionLines(other.GetID(), panel_, PetOptionLines::kItemOptionsGroup);
  EXPECT_EQ(Line(0)->Text(), L"kept") << "not a pet";
  PetOptionLines::UpdatePetItemOptionLines(Kt::GUID(), panel_, PetOptionLines::kItemOptionsGroup);
  PetOptionLines::UpdatePetItemOptionLines(petGuid_, nullptr, PetOptionLines::kItemOptionsGroup);
  EXPECT_EQ(Line(0)->Text(), L"kept");
  EXPECT_TRUE(panel_->OwnerGuid().IsNull());
}

}  // namespace
}  // namespace charinfotest
