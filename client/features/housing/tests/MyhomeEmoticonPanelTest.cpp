/*
 * Opens the emoticon panel by script call and checks what it shows, what a picked cell hands back
 * to the script, and that the same call closes it again. SetUp puts two tables and one string into
 * the shared CTableDataManager before QdEmotiMgr parses its list, and the panel is opened only
 * after both are filled. Both managers are singletons that outlive a test, so the fixture clears
 * QdEmotiMgr when it ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/features/housing/tests/HousingTestSupport.h"
#include "client/script/ScriptCall.h"
#include "client/ui/QdEmotiMgr.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// There are three icon cells for two emoticons of kind 0, so the last cell shows how an unused one
// looks and behaves.
const char kPanelLayout[] = R"(<XUI><FORM ID="FRM_MYHOME_EMOTICON" W="200" H="120"><FORM ID="FRM_SUB_NOVEL" W="200" H="110">
  <FORM ID="FRM_SUB_TYPE_TEXT" W="100" H="12"/>
  <FORM ID="FRM_ICON0" W="20" H="20"/><FORM ID="FRM_ICON1" W="20" H="20"/><FORM ID="FRM_ICON2" W="20" H="20"/>
</FORM></FORM></XUI>)";

// Emoticons 12 and 13 in group 0 of kind 0, named "Faces"; an emotion of
// kind 1 in the same group stays out.
class MyhomeEmoticonPanelTest : public housingtest::HousingTest {
 protected:
  void SetUp() override {
    HousingTest::SetUp();
    ASSERT_TRUE(Load(kPanelLayout));
    DefTables tables;
    // Adds a row keyed by kind and number; the stored 0 is the emoticon's group.
    auto item = [&tables](uint8_t kind, int32_t id) {
      tagTblDefTable131Key key;
      key.m0 = kind;
      key.m1 = id;
      tabletest::At<131>(tables)[key] = 0;
    };
    item(0, 12);
    item(0, 13);
    item(1, 14);
    tagTblDefTable132Key group;
    // Keyed by kind and group, with the number of the group's name as value: (0, 0) leads to 910
    // and so to "Faces".
    group.m0 = 0;
    group.m1 = 0;
    tabletest::At<132>(tables)[group] = 910;
    group.m0 = 1;
    tabletest::At<132>(tables)[group] = 911;
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    TiXmlDocument strings;
    strings.Parse(R"(<STRING_TABLE_LOCAL><TEXT ID="910" Text="Faces"/></STRING_TABLE_LOCAL>)");
    ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(strings.FirstChild()));
    TiXmlDocument lines;
    lines.Parse("<LINE_COMMAND/>");
    ASSERT_TRUE(QdEmotiMgr::Instance().ParseXml(lines.FirstChild()));
  }
  void TearDown() override {
    QdEmotiMgr::Instance().Clear();
    HousingTest::TearDown();
  }
  XUI::CXUI_Wnd* Cell(int i) const {
    return Child(Child(Window(L"FRM_MYHOME_EMOTICON"), L"FRM_SUB_NOVEL"), (L"FRM_ICON" + std::to_wstring(i)).c_str());
  }
  // An empty cell has no number to copy and gives -1, which no emoticon here uses.
  static int32_t Number(const XUI::CXUI_Wnd* cell) {
    int32_t number = 0;
    return cell->CopyCustomDataTo(&number, sizeof(number)) ? number : -1;
  }
};

TEST_F(MyhomeEmoticonPanelTest, ThePanelShowsTheFirstGroupsEmoticonsAndClosesOnTheNextCall) {
  ASSERT_EQ(Run("CallMyhomeEmoticonUI()"), "");
  XUI::CXUI_Wnd* panel = Window(L"FRM_MYHOME_EMOTICON");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Child(Child(panel, L"FRM_SUB_NOVEL"), L"FRM_SUB_TYPE_TEXT")->Text(), L"Faces");
  EXPECT_EQ(Number(Cell(0)), 12);
  EXPECT_EQ(Number(Cell(1)), 13);
  EXPECT_FALSE(Cell(0)->Text().empty());
  EXPECT_EQ(Number(Cell(2)), -1) << "no third emoticon of kind 0";
  EXPECT_TRUE(Cell(2)->Text().empty());

  // The script function is replaced by one that records its argument, so the number passed on can
  // be read from a global.
  ASSERT_EQ(Run("picked = 0 function AddMyhomeEmoticon(n) picked = n end"), "");
  CallScript("MyhomeSelectEmotiItem", lwUIWnd(Cell(1)));
  EXPECT_EQ(friendtest::ScriptGlobal("picked"), "13");
  // Back to 0, or the 13 of the cell before would still stand there.
  ASSERT_EQ(Run("picked = 0"), "");
  CallScript("MyhomeSelectEmotiItem", lwUIWnd(Cell(2)));
  EXPECT_EQ(friendtest::ScriptGlobal("picked"), "0") << "an empty cell picks nothing";

  ASSERT_EQ(Run("CallMyhomeEmoticonUI()"), "");
  EXPECT_EQ(Window(L"FRM_MYHOME_EMOTICON"), nullptr);
}

}  // namespace
