// The buffs of a house's decorations as the program builds them: the
// strongest buff of each group from the items' buff numbers and the effect
// rows' codes, the buff icons in a small window, the decoration buff window
// of the house's record and the visitor's comment window listing them.
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <iterator>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/housing/MyhomeBuffDisplay.h"
#include "client/features/housing/tests/HousingTestSupport.h"
#include "client/world/home/QdHome.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/QdBaseItemContainer.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_List.h"

namespace {

const char kBuffLayout[] = R"(<XUI>
  <FORM ID="FRM_MYHOME_BUFF_DISPLAY" W="120" H="40">
    <ICON ID="FRM_ITEM_SLOT" W="20" H="20" ICON_GRP="5"/>
    <BUILD ID="BLD_ITEM_SLOT" TARGET_ID="FRM_ITEM_SLOT" X_COUNT="3" Y_COUNT="2" X_GAB="20" Y_GAB="20"/></FORM>
  <FORM ID="ROW_DECO" W="100" H="12"><FORM ID="FRM_BUFF_NAME" W="80" H="9"/><CHECK_BUTTON ID="CBTN_CHECK" W="9" H="9"/></FORM>
  <FORM ID="SFRM_HOME_USE_DECO" W="160" H="120"><LIST ID="LIST_DECO_LIST" W="150" H="80" ELEMENT_ID="ROW_DECO"/></FORM>
  <FORM ID="SFRM_MYHOME_WRITE_VISIT_COMMENT" W="200" H="200"><FORM ID="SFRM_BODY_SHD" W="200" H="100"/>
    <LIST ID="LIST_MYHOME_BUFF_LIST" Y="110" W="150" H="80" ELEMENT_ID="ROW_DECO"/></FORM>
</XUI>)";

// The decorations: item -> buff number; the buff rows: buff number -> code.
// 880001 and 880002 give the group 120300 at levels 3 and 5, 880003 and
// 880004 the group 120400 at one level, 880005 names a buff without a
// row and 880009 has no definition.
constexpr struct {
  int32_t item;
  int32_t buff;
} kDecorations[] = {{880001, 9001}, {880002, 9002}, {880003, 9003}, {880004, 9004}, {880005, 9999}};
constexpr struct {
  int32_t buff;
  int32_t code;
} kBuffRows[] = {{9001, 120303}, {9002, 120305}, {9003, 120405}, {9004, 120405}};

class MyhomeBuffDisplayTest : public housingtest::HouseMapTest {
 protected:
  void SetUp() override {
    HouseMapTest::SetUp();
    ASSERT_TRUE(Load(kBuffLayout));
    CItemDefMgr::CONT_ROW rows;
    CItemDefMgr::CONT_ABIL_ROW abils;
    for (const auto& decoration : kDecorations) {
      tagTblDefItem row;
      row.m0[0] = decoration.item;
      row.abilRows[0] = decoration.item;
      rows[tagTBL_KEY<int>(decoration.item)] = row;
      abils[tagTBL_KEY<int>(decoration.item)] = AbilRowOf<tagTblDefItemAbil>(decoration.item, {{2051, decoration.buff}});
    }
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(rows, abils);
    FillBuffRows();
    TiXmlDocument strings;
    strings.Parse(R"(<STRING_TABLE_LOCAL><TEXT ID="120305" Text="Luck V"/><TEXT ID="120405" Text="Rest V"/>
      </STRING_TABLE_LOCAL>)");
    ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(strings.FirstChild()));
    // In slot order 880004 first: the group keeps the lower item number.
    const int32_t placed[] = {880004, 880001, 880002, 880003, 880005, 880009, 880002};
    for (uint8_t slot = 0; slot < std::size(placed); ++slot) PutInHouse(placed[slot], slot);
    house.SetID(friendtest::GuidOf(L'A'));
  }
  void TearDown() override {
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
    HouseMapTest::TearDown();
  }
  static void FillBuffRows() {
    DefTables tables;
    for (const auto& row : kBuffRows) {
      tagTBL_DEF_EFFECT effect;
      effect.f1[0] = row.buff;
      effect.f1[1] = row.code;
      tabletest::At<31>(tables)[tagTBL_KEY<int>(row.buff)] = effect;
    }
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  }
  // The list of an open window; null without either.
  XUI::CXUI_List* ListIn(const wchar_t* window, const wchar_t* list) {
    XUI::CXUI_Wnd* open = Window(window);
    return open != nullptr ? dynamic_cast<XUI::CXUI_List*>(Child(open, list)) : nullptr;
  }
  // "name@slot" of each list item, in list order.
  static std::string Rows(const XUI::CXUI_List* list) {
    std::string text;
    for (XUI::tagListItem* item = list->FirstItem(); item != nullptr; item = list->NextItem(item)) {
      SItemPos pos;
      EXPECT_TRUE(item->pWnd->CopyCustomDataTo(&pos, sizeof(pos)));
      const std::wstring name = item->pWnd->GetControl(L"FRM_BUFF_NAME")->Text();
      text += (text.empty() ? "" : " ") + std::string(name.begin(), name.end()) + "@" + std::to_string(pos.x) + "." +
              std::to_string(pos.y);
    }
    return text;
  }
  // The first buff icon's key, and a key no buff has put in it.
  static uint32_t FirstKey(XUI::CXUI_Wnd* display) {
    auto* icon = dynamic_cast<XUI::CXUI_Icon*>(display->GetControl(L"FRM_ITEM_SLOT0"));
    return icon != nullptr ? icon->IconInfo().key : 0;
  }
  static void Mark(XUI::CXUI_Wnd* display) {
    auto* icon = dynamic_cast<XUI::CXUI_Icon*>(display->GetControl(L"FRM_ITEM_SLOT0"));
    ASSERT_NE(icon, nullptr);
    XUI::CXUI_Icon::IconRecord record;
    record.key = 77;
    icon->SetIconInfo(record);
  }
  using RegisteredHouse = housingtest::RegisteredHouse;
  static housingtest::HouseBytes RecordOf(const char* houseGuid) {
    housingtest::HouseBytes record;
    record.houseGuid = partytest::GuidHex(houseGuid);
    return record;
  }
};

TEST_F(MyhomeBuffDisplayTest, EachGroupKeepsItsHighestLevelAndOfEqualLevelsTheFirst) {
  CONT_MYHOME_BUFF buffs;
  ASSERT_TRUE(MyhomeBuffDisplay::GetMyhomeBuffList(&house, buffs));
  ASSERT_EQ(buffs.size(), 2u) << "no row for 9999, no definition for 880009";
  const SMyhomeBuffInfo& luck = buffs.at(120300);
  EXPECT_EQ(luck.iItemNo, 880002);
  EXPECT_EQ(luck.iGroup, 120300);
  EXPECT_EQ(luck.iLevel, 5);
  EXPECT_EQ(luck.iBuffNo, 9002);
  EXPECT_EQ(luck.kName, L"Luck V");
  const SMyhomeBuffInfo& rest = buffs.at(120400);
  EXPECT_EQ(rest.iItemNo, 880003) << "the lower item number is walked first";
  EXPECT_EQ(rest.iLevel, 5);

  EXPECT_FALSE(MyhomeBuffDisplay::GetMyhomeBuffList(nullptr, buffs)) << "no house unit";
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
  EXPECT_FALSE(MyhomeBuffDisplay::GetMyhomeBuffList(&house, buffs)) << "no buff rows";
}

// Two buffs, six icon slots: the buff numbers in group order, then key 0;
// each icon keeps its group and holds its key as custom data.
TEST_F(MyhomeBuffDisplayTest, TheBuffIconsShowTheBuffsInGroupOrder) {
  ASSERT_EQ(Run("assert(type(OnMyhomeBuffDisplay) == 'function')"), "") << "a script function of the program";
  MyhomeBuffDisplay::OnMyhomeBuffDisplay();
  XUI::CXUI_Wnd* display = Window(L"FRM_MYHOME_BUFF_DISPLAY");
  ASSERT_NE(display, nullptr);
  const uint32_t keys[] = {9002, 9003, 0, 0, 0, 0};
  for (size_t i = 0; i < std::size(keys); ++i) {
    auto* icon = dynamic_cast<XUI::CXUI_Icon*>(Child(display, (L"FRM_ITEM_SLOT" + std::to_wstring(i)).c_str()));
    ASSERT_NE(icon, nullptr) << i;
    // The record is packed: its fields are read as copies.
    const uint32_t key = icon->IconInfo().key;
    const int32_t group = icon->IconInfo().group;
    EXPECT_EQ(key, keys[i]) << i;
    EXPECT_EQ(group, 5) << i;
    uint32_t data = 99;
    EXPECT_TRUE(icon->CopyCustomDataTo(&data, sizeof(data))) << i;
    EXPECT_EQ(data, keys[i]) << i;
  }
  Mark(display);
  home->SetMyHome(nullptr);
  MyhomeBuffDisplay::OnMyhomeBuffDisplay();
  EXPECT_EQ(FirstKey(display), 77u) << "outside a house nothing is shown";
}

// The record of kind 5 opens the buff window for the record's house unit,
// every answer refreshing the icons first; a house unit that is no pilot
// opens nothing.
TEST_F(MyhomeBuffDisplayTest, TheHousesRecordListsItsBuffsToTick) {
  ASSERT_TRUE(Answer("05", RecordOf("AA")));
  EXPECT_EQ(Window(L"SFRM_HOME_USE_DECO"), nullptr) << "the house unit is no pilot";
  EXPECT_NE(Window(L"FRM_MYHOME_BUFF_DISPLAY"), nullptr) << "the icons come first, of the house stood in";
  RegisteredHouse registered(house);
  ASSERT_TRUE(Answer("05", RecordOf("AA")));
  XUI::CXUI_List* list = ListIn(L"SFRM_HOME_USE_DECO", L"LIST_DECO_LIST");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Rows(list), "Luck V@8.2 Rest V@8.3") << "each at its decoration's first slot";
  ASSERT_TRUE(Answer("05", RecordOf("AA")));
  EXPECT_EQ(Rows(list), "Luck V@8.2 Rest V@8.3") << "listed afresh";
}

// Every record answer refreshes the buff icons first, also one of a kind
// no window takes; a refusal only shows its message.
TEST_F(MyhomeBuffDisplayTest, EveryRecordAnswerRefreshesTheBuffIconsFirst) {
  XUI::CXUI_Wnd* display = manager->Activate(L"FRM_MYHOME_BUFF_DISPLAY", false, L"");
  ASSERT_NE(display, nullptr);
  for (const char* kind : {"63", "07"}) {
    Mark(display);
    ASSERT_TRUE(Answer(kind, housingtest::HouseBytes()));
    EXPECT_EQ(FirstKey(display), 9002u) << kind;
  }
  Mark(display);
  ASSERT_TRUE(Dispatch(17211, "58 44 00 80"));
  EXPECT_EQ(FirstKey(display), 77u) << "a refusal";
}

TEST_F(MyhomeBuffDisplayTest, TheVisitorsCommentWindowListsTheBuffsToo) {
  RegisteredHouse registered(house);
  ASSERT_TRUE(Answer("0F", RecordOf("AA")));
  XUI::CXUI_List* list = ListIn(L"SFRM_MYHOME_WRITE_VISIT_COMMENT", L"LIST_MYHOME_BUFF_LIST");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Rows(list), "Luck V@8.2 Rest V@8.3");
}

}  // namespace
