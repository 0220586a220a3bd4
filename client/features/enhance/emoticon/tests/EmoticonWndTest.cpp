/*
 * Drives the emoticon window through its script functions and checks the controls they leave
 * behind. SetUp loads a small layout, the two item tables, the sub-type names and the emotion
 * list, and replaces AddEmoticon with a recorder. The tests then call the functions as the
 * interface would and read the page's kind, the slots' numbers and the texts back from the
 * controls. The managers are singletons, so the emotion list and the recorder are emptied between
 * tests.
 */
#include "client/features/enhance/emoticon/EmoticonWnd.h"

#include <gtest/gtest.h>
#include <lua.hpp>
#include <tinyxml.h>

#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/chat/ChatCodes.h"
#include "client/features/enhance/common/tests/EnhanceTestSupport.h"
#include "client/script/ScriptCall.h"
#include "client/ui/QdEmotiMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// The BUILD elements number their copies from 0: 4 by 1 give CBTN_NOVEL_TYPE0 to 3, and 6 by 4
// give FRM_ICON0 to 23, which the helpers below look up by name. Changing a count changes the
// slots the tests may ask for.
constexpr const char* kWindows = R"(<XUI>
  <FORM ID="FRM_NOVEL_ACTION" W="300" H="300">
    <CHECK_BUTTON ID="CBTN_NOVEL_TYPE" W="40" H="20"/>
    <BUILD ID="BTNS" TARGET_ID="CBTN_NOVEL_TYPE" X_COUNT="4" Y_COUNT="1" X_GAB="50"/>
    <FORM ID="FRM_SUB_NOVEL" Y="30" W="300" H="260">
      <FORM ID="FRM_DROP_SUB_TYPE" W="20" H="20"/>
      <FORM ID="FRM_SUB_TYPE_TEXT" X="10" Y="5" W="100" H="16"/>
      <FORM ID="FRM_ICON" W="30" H="30"/>
      <BUILD ID="ICONS" Y="30" TARGET_ID="FRM_ICON" X_COUNT="6" Y_COUNT="4" X_GAB="32" Y_GAB="32"/>
      <IMG ID="IMG_CURSOR" W="30" H="30"/>
    </FORM>
  </FORM>
  <FORM ID="DROP_LINE" W="100" H="16"/>
  <FORM ID="FRM_EMOTI_SUB_TYPE_DROP" W="120" H="100">
    <LIST ID="LST_DROP" W="120" H="100" ELEMENT_ID="DROP_LINE"/>
  </FORM>
</XUI>)";

// A Lua C function gets no fixture pointer, so the recorder shares this function-local list with
// the tests.
std::vector<int32_t>& Emoticons() {
  static std::vector<int32_t> s_kAdded;
  return s_kAdded;
}

int RecordEmoticon(lua_State* L) {
  Emoticons().push_back(static_cast<int32_t>(lua_tointeger(L, 1)));
  return 0;
}

void RegisterWindowAndChat(lua_State* L) {
  EmoticonWnd::RegisterScript(L);
  lua_register(L, "AddEmoticon", &RecordEmoticon);
}

// Emotions 1 to 30 in sub type 0, emotion 41 in sub type 2, 42 in sub
// type 5 and 43 in sub type 7 (no name); emoticons 12 and 13 in sub type
// 0. Sub-type names are definition strings 900 + sub type.
class EmoticonWndTest : public enhancetest::EnhanceTest {
 protected:
  void SetUp() override {
    Start(kWindows, &RegisterWindowAndChat);
    // The list outlives a test, so what an earlier one recorded has to go first.
    Emoticons().clear();
    DefTables tables;
    auto& items = tabletest::At<131>(tables);
    auto& subTypes = tabletest::At<132>(tables);
    auto item = [&items](uint8_t kind, int32_t id, int32_t subType) {
      tagTblDefTable131Key key;
      key.m0 = kind;
      key.m1 = id;
      items[key] = subType;
    };
    auto group = [&subTypes](uint8_t kind, int32_t subType, int32_t name) {
      tagTblDefTable132Key key;
      key.m0 = kind;
      key.m1 = subType;
      subTypes[key] = name;
    };
    // Thirty emotions are more than the 24 slots, so the first test can see that the page stops at
    // its last slot.
    for (int32_t id = 1; id <= 30; ++id) item(1, id, 0);
    item(1, 41, 2);
    item(1, 42, 5);
    item(1, 43, 7);
    item(0, 12, 0);
    item(0, 13, 0);
    group(1, 0, 900);
    group(1, 2, 902);
    group(1, 5, 905);
    group(1, 7, 907);
    group(0, 0, 910);
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    TiXmlDocument strings;
    strings.Parse(R"(<STRING_TABLE_LOCAL><TEXT ID="900" Text="Basic"/><TEXT ID="902" Text="Dance"/>
      <TEXT ID="905" Text="Love"/><TEXT ID="910" Text="Faces"/></STRING_TABLE_LOCAL>)");
    ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(strings.FirstChild()));
    std::string emotions = "<LINE_COMMAND><EMOTION_KEYWORD>";
    for (int32_t id = 1; id <= 43; ++id) {
      // Emotions 31 to 40 get a definition here but no table row, so they belong to no sub type.
      emotions += "<EMOTION ID=\"" + std::to_string(id) + "\" ACTION_NAME=\"a_e\" INPUT=\"e" + std::to_string(id) +
                  ",f" + std::to_string(id) + "\" ICON_PATH=\"e" + std::to_string(id) + ".tga\"/>";
    }
    emotions += "</EMOTION_KEYWORD></LINE_COMMAND>";
    TiXmlDocument lines;
    lines.Parse(emotions.c_str());
    ASSERT_TRUE(QdEmotiMgr::Instance().ParseXml(lines.FirstChild()));
  }
  void TearDown() override {
    QdEmotiMgr::Instance().Clear();
    EnhanceTest::TearDown();
  }

  static XUI::CXUI_Wnd* Window() { return Active(L"FRM_NOVEL_ACTION"); }
  static XUI::CXUI_Wnd* Page() { return Window()->GetControl(L"FRM_SUB_NOVEL"); }
  static XUI::CXUI_Wnd* Slot(int n) { return Page()->GetControl(L"FRM_ICON" + std::to_wstring(n)); }
  // The value starts at 0, which is also the emoticon kind, so the tests ask GetCustomDataSize to
  // tell an empty slot.
  static int32_t Data(const XUI::CXUI_Wnd* wnd) {
    int32_t value = 0;
    wnd->CopyCustomDataTo(&value, sizeof(value));
    return value;
  }
  // Null while the drop-down is not open; DropTexts goes straight on with the result, so it needs
  // an open list.
  static XUI::CXUI_List* DropList() {
    XUI::CXUI_Wnd* drop = Active(L"FRM_EMOTI_SUB_TYPE_DROP");
    return drop ? dynamic_cast<XUI::CXUI_List*>(drop->GetControl(L"LST_DROP")) : nullptr;
  }
  static std::vector<std::wstring> DropTexts() {
    std::vector<std::wstring> texts;
    XUI::CXUI_List* list = DropList();
    for (XUI::tagListItem* item = list->FirstItem(); item; item = list->NextItem(item)) texts.push_back(item->pWnd->Text());
    return texts;
  }
  static void ClickPage(int n) {
    CallScript("OnClickEmotiPage", lwUIWnd(Window()->GetControl(L"CBTN_NOVEL_TYPE" + std::to_wstring(n))));
  }
  static void ClickCategory() { CallScript("OnClickEmotiCategory", lwUIWnd(Page()->GetControl(L"FRM_SUB_TYPE_TEXT"))); }
};

// The page holds its kind and the slots their item numbers. Button 0 stands for kind 1, button 1
// for kind 0 and button 3 for kind 3, so a button's index can't be read as its kind.
TEST_F(EmoticonWndTest, OpeningShowsTheFirst24EmotionsOfSubTypeZero) {
  CallScript("CallUniEmotiUI");
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Data(Page()), 1);
  EXPECT_TRUE(static_cast<XUI::CXUI_CheckButton*>(Window()->GetControl(L"CBTN_NOVEL_TYPE0"))->GetCheckState());
  EXPECT_EQ(Page()->GetControl(L"FRM_SUB_TYPE_TEXT")->Text(), L"Basic");
  for (int n = 0; n < 24; ++n) {
    // Slot n holds emotion n + 1: slot 0 shows 1 and slot 23 shows 24, leaving 25 to 30 out.
    EXPECT_EQ(Data(Slot(n)), n + 1) << n;
    EXPECT_EQ(Slot(n)->ImgPos(), POINT2(1, 1)) << n;
    EXPECT_EQ(Slot(n)->ImgSize(), POINT2(25, 25)) << n;
  }
  EXPECT_TRUE(Page()->GetControl(L"FRM_DROP_SUB_TYPE")->VIsVisible());

  // The emoticon page: two slots, the rest blank without a number.
  ClickPage(1);
  EXPECT_FALSE(static_cast<XUI::CXUI_CheckButton*>(Window()->GetControl(L"CBTN_NOVEL_TYPE0"))->GetCheckState());
  EXPECT_EQ(Data(Page()), 0);
  EXPECT_EQ(Page()->GetControl(L"FRM_SUB_TYPE_TEXT")->Text(), L"Faces");
  EXPECT_EQ(Slot(0)->Text(), ConvertEmoticonCommandToHex(L"#12", L"EmoticonFont"));
  EXPECT_EQ(Data(Slot(1)), 13);
  EXPECT_EQ(Slot(2)->GetCustomDataSize(), 0u);
  EXPECT_EQ(Slot(2)->Text(), L"");

  // The empty page keeps the slots and hides the drop control.
  ClickPage(3);
  EXPECT_EQ(Data(Page()), 3);
  EXPECT_FALSE(Page()->GetControl(L"FRM_DROP_SUB_TYPE")->VIsVisible());
  EXPECT_EQ(Data(Slot(1)), 13);

  // The same call closes a window that is already open.
  CallScript("CallUniEmotiUI");
  EXPECT_EQ(Window(), nullptr);
}

TEST_F(EmoticonWndTest, TheDropDownListsTheNamedSubTypesAndOpensOrCloses) {
  CallScript("CallUniEmotiUI");
  ClickCategory();
  ASSERT_NE(DropList(), nullptr);
  const POINT3INT at = Active(L"FRM_EMOTI_SUB_TYPE_DROP")->Location();
  EXPECT_EQ(at.x, 12);
  EXPECT_EQ(at.y, 23);
  // Sub type 7 has no name: its item stays blank at the end.
  EXPECT_EQ(DropTexts(), (std::vector<std::wstring>{L"Basic", L"Dance", L"Love", L""}));
  ClickCategory();
  EXPECT_EQ(Active(L"FRM_EMOTI_SUB_TYPE_DROP"), nullptr) << "a second click closes it";

  // Five items from before: the surplus goes from the front.
  ClickCategory();
  XUI::CXUI_List* list = DropList();
  // The four emotion sub types and this blank one make five items. The emoticons have one sub
  // type, so four must go and the item left must take the new text.
  list->AddItem(L"", 0);
  EXPECT_EQ(list->VGetItemCount(), 5);
  ClickPage(1);
  ClickCategory();
  EXPECT_EQ(DropTexts(), (std::vector<std::wstring>{L"Faces"})) << "reused for the emoticons";

  // Choosing an item shows its sub type.
  ClickPage(0);
  ClickCategory();
  // The second item is sub type 2, whose one emotion is 41, so slot 1 must lose the number it
  // held.
  XUI::tagListItem* dance = DropList()->NextItem(DropList()->FirstItem());
  CallScript("OnSelectSubTypeItem", lwUIWnd(dance->pWnd));
  EXPECT_EQ(Page()->GetControl(L"FRM_SUB_TYPE_TEXT")->Text(), L"Dance");
  EXPECT_EQ(Data(Slot(0)), 41);
  EXPECT_EQ(Slot(1)->GetCustomDataSize(), 0u);
}

TEST_F(EmoticonWndTest, SlotsUseTheirItemAndMoveTheHighlight) {
  CallScript("CallUniEmotiUI");
  ClickPage(1);
  // Slot 1 holds emoticon 13 and slot 5 lies beyond the two emoticons of the sub type, so one
  // entry is expected.
  CallScript("OnSelectEmotiItem", lwUIWnd(Slot(1)));
  CallScript("OnSelectEmotiItem", lwUIWnd(Slot(5)));
  EXPECT_EQ(Emoticons(), (std::vector<int32_t>{13})) << "an empty slot does nothing";

  XUI::CXUI_Wnd* cursor = Page()->GetControl(L"IMG_CURSOR");
  // Hidden first, so that being visible afterwards can come from the hover call alone.
  cursor->VVisible(false);
  CallScript("OnOverEmotiItem", lwUIWnd(Slot(7)));
  EXPECT_TRUE(cursor->VIsVisible());
  EXPECT_EQ(cursor->Location(), Slot(7)->Location());
  EXPECT_TRUE(CallScriptBool("IsMyPlayerLearnInteractiveEmotion"));
}

}  // namespace
