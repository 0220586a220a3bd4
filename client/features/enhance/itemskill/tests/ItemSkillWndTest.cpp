/*
 * Checks the item skill window's rows against small made-up item, set, skill and string tables.
 * SetUp builds the tables, a test then dresses the player with Wear, opens or refreshes the
 * window, and compares what Rows reads back from the row controls. The definition tables hang on a
 * process-wide singleton, so TearDown empties the skill and set tables before the next test.
 */
#include "client/features/enhance/itemskill/ItemSkillWnd.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <initializer_list>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/enhance/common/tests/EnhanceTestSupport.h"
#include "client/script/ScriptCall.h"
#include "rules/content/tests/ItemSetRows.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/CItemSetDefMgr.h"
#include "rules/items/QdInventory.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/time/QdGameClock.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// SKILL_ROW is the row template named by the list's ELEMENT_ID. Its control names are the ones the
// window code looks up; with a different name that part of a row would stay unfilled.
constexpr const char* kWindows = R"(<XUI>
  <FORM ID="SKILL_ROW" W="200" H="40">
    <FORM ID="SFRM_ICON" W="40" H="40"><ICON ID="Skill_Icon" W="32" H="32"/></FORM>
    <FORM ID="SFRM_TEXT" X="40" W="160" H="40">
      <FORM ID="FRM_TEXT_TITLE" W="160" H="16"/><FORM ID="FRM_TEXT_INFO" Y="16" W="160" H="16"/>
    </FORM>
  </FORM>
  <FORM ID="SFRM_ITEM_SKILL" W="300" H="300">
    <FORM ID="SFRM_SHADOW" W="300" H="300"><LIST ID="LST_CHANNEL" W="200" H="200" ELEMENT_ID="SKILL_ROW"/></FORM>
  </FORM>
</XUI>)";

QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

// Skill number, its name and description strings (0: no description) and
// its icon resource.
void AddSkill(CSkillDefMgr::CONT_ROW& rows, CSkillDefMgr::CONT_ABIL_ROW& abils, int32_t skillNo, int32_t nameNo,
              int32_t textNo, int32_t resNo) {
  // abilRows[0] links the skill row to its ability row, which here carries the same number.
  // Ability 53001 is the one the window reads for the description number.
  tagTblDefSkill row;
  row.m0 = skillNo;
  row.m4 = 1;
  row.m5[0] = nameNo;
  row.m5[1] = resNo;
  row.m78[0] = -1;
  row.m96[2] = skillNo;
  row.abilRows[0] = skillNo;
  tagTblDefSkillAbil abil;
  abil.rowNo = skillNo;
  abil.abilType[0] = 53001;
  abil.abilValue[0] = textNo;
  rows[tagTBL_KEY<int>(skillNo)] = row;
  abils[tagTBL_KEY<int>(skillNo)] = abil;
}

// Set 5 (items 801-803) grants skill 90005 at two pieces; set 6 (811, 812)
// grants 90002 at two; set 7 (821, 822) grants 90009, which has no
// description.
class ItemSkillWndTest : public enhancetest::EnhanceTest {
 protected:
  void SetUp() override {
    Start(kWindows, &ItemSkillWnd::RegisterScript);
    const win32::SYSTEMTIME start{2024, 3, 0, 1, 0, 0, 0, 0};
    Kt::TSingleton<QdGameClock>::Instance().Begin(&start, &start);
    CItemDefMgr::CONT_ROW items;
    for (int32_t itemNo : {801, 802, 803, 811, 812, 821, 822}) {
      tagTblDefItem row;
      row.m0[0] = itemNo;
      items[tagTBL_KEY<int>(itemNo)] = row;
    }
    Hub().GetItemDefMgr().Build(items, {});
    CItemSetDefMgr::CONT_ABIL_ROW options;
    // The 50 joins this step to the set that names it below: two pieces of set 5 give skill 90005.
    AddSetSkillStep(options, 50, 2, 90005);
    AddSetSkillStep(options, 60, 2, 90002);
    AddSetSkillStep(options, 70, 2, 90009);
    CItemSetDefMgr::CONT_ROW sets;
    AddSkillSet(sets, 5, 50, {801, 802, 803});
    AddSkillSet(sets, 6, 60, {811, 812});
    AddSkillSet(sets, 7, 70, {821, 822});
    // Build takes the item definitions, so the items have to be built first.
    Hub().GetItemSetDefMgr().Build(sets, options, Hub().GetItemDefMgr());
    CSkillDefMgr::CONT_ROW skills;
    CSkillDefMgr::CONT_ABIL_ROW skillAbils;
    AddSkill(skills, skillAbils, 90005, 700, 710, 33);
    AddSkill(skills, skillAbils, 90002, 701, 711, 44);
    // Name 702 isn't in the string table below; with description 0 the skill gets no row that
    // would need it.
    AddSkill(skills, skillAbils, 90009, 702, 0, 55);
    ASSERT_TRUE(Hub().GetSkillDefMgr().Build(skills, skillAbils));
    TiXmlDocument strings;
    strings.Parse(R"(<STRING_TABLE_LOCAL><TEXT ID="700" Text="Blaze"/><TEXT ID="701" Text="Frost"/>
      <TEXT ID="710" Text="Burns"/><TEXT ID="711" Text="Chills"/></STRING_TABLE_LOCAL>)");
    ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(strings.FirstChild()));
  }
  void TearDown() override {
    Hub().GetSkillDefMgr().Clear();
    Hub().GetItemSetDefMgr().Clear();
    EnhanceTest::TearDown();
  }

  // Replaces the whole content of the container, so an empty list undresses it. Slots are filled
  // from 1 upward.
  void Wear(uint8_t kind, std::initializer_list<int32_t> itemNos) {
    player.GetInven()->ClearContainer(kind);
    uint8_t slot = 1;
    for (int32_t itemNo : itemNos) {
      QdBase_Item item;
      item.SetItemNo(itemNo);
      item.SetCount(1);
      player.GetInven()->SetItemDirect(item, SItemPos(kind, slot++));
    }
  }

  // Null while the window isn't active. Rows dereferences the result, so a test has to make sure
  // of the open window first.
  static XUI::CXUI_List* List() {
    XUI::CXUI_Wnd* window = Active(L"SFRM_ITEM_SKILL");
    return window ? dynamic_cast<XUI::CXUI_List*>(window->GetControl(L"SFRM_SHADOW")->GetControl(L"LST_CHANNEL"))
                  : nullptr;
  }
  // Per row: skill number, icon, name and description.
  static std::vector<std::wstring> Rows() {
    std::vector<std::wstring> rows;
    for (XUI::tagListItem* item = List()->FirstItem(); item; item = List()->NextItem(item)) {
      XUI::CXUI_Wnd* row = item->pWnd;
      auto* icon = static_cast<XUI::CXUI_Icon*>(row->GetControl(L"SFRM_ICON")->GetControl(L"Skill_Icon"));
      XUI::CXUI_Wnd* text = row->GetControl(L"SFRM_TEXT");
      rows.push_back(std::to_wstring(icon->IconInfo().key) + L" " + std::to_wstring(icon->IconInfo().icon) + L" " +
                     text->GetControl(L"FRM_TEXT_TITLE")->Text() + L" " + text->GetControl(L"FRM_TEXT_INFO")->Text());
    }
    return rows;
  }
};

// Set 5 through both containers counts once; set 7's skill has no
// description; the rows are in skill-number order.
TEST_F(ItemSkillWndTest, TheWornSetsSkillsAreListedOnceInNumberOrder) {
  // Collected are 90005 from both containers, 90009 from container 7 and 90002 from container 11;
  // 90009 then falls out because its description number is 0.
  Wear(7, {801, 802, 821, 822});
  Wear(11, {803, 801, 811, 812});
  CallScript("CallItemSkillUI");
  ASSERT_NE(List(), nullptr);
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"90002 44 Frost Chills", L"90005 33 Blaze Burns"}));

  // Taking set 6 off: the refresh rebuilds the list.
  Wear(11, {803, 801});
  // Items 803 and 801 are still two pieces of set 5, so its skill stays while 90002 goes.
  ItemSkillWnd::RefreshItemSkillUI();
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"90005 33 Blaze Burns"}));
  Wear(7, {});
  Wear(11, {});
  ItemSkillWnd::RefreshItemSkillUI();
  EXPECT_TRUE(Rows().empty());
}

TEST_F(ItemSkillWndTest, ARefreshLeavesAClosedWindowClosed) {
  // The worn pieces would give a row, so an absent window can't be explained by an empty skill
  // list.
  Wear(7, {801, 802});
  ItemSkillWnd::RefreshItemSkillUI();
  EXPECT_EQ(Active(L"SFRM_ITEM_SKILL"), nullptr);
}

}  // namespace
