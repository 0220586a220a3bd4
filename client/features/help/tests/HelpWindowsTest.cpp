// The help windows the scripts open: the detail view of an object with or
// without its hot link, the links followed, and the centre note.
#include "client/features/help/HelpWindows.h"

#include <gtest/gtest.h>
#include <lua.hpp>
#include <tinyxml.h>

#include "client/features/help/QdHelpSystem.h"
#include "client/features/help/lwHelpSystem.h"
#include "client/script/InterfaceText.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/script/QdTextLookup.h"
#include "client/script/ScriptCall.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/ui/tests/TenPixelFont.h"
#include "xui/tests/XuiFixture.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

const char kHelpLayout[] =
    "<XUI><FORM ID='FRM_HELP_BIG' W='400' H='300'><FORM ID='FRM_TITLE' W='100' H='10'/>"
    "<LIST ID='LST_CONTENTS' W='300' H='200' ELEMENT_ID='HELP_LINE'/><IMG ID='IMG_PREVIEW' W='50' H='50'/>"
    "<BUTTON ID='BTN_HOTLINK' W='10' H='10'/><BUTTON ID='BTN_CLOSELINK' X='1' Y='250' W='10' H='10'/></FORM>"
    "<FORM ID='HELP_LINE' W='300' H='40' FONT='TenPixels'/><FORM ID='FRM_HELP_MINI' W='10' H='10'/>"
    "<FORM ID='FRM_HELP_CENTER' W='200' H='100'><FORM ID='FRM_TEXT' W='200' H='100' FONT='TenPixels'/></FORM></XUI>";

const char kWindowObjects[] =
    "<HELP><HELP_OBJECT ID='5' Condition='OpenUI' Value='x' Title='11' Message='12' Ex_Title='21' "
    "Ex_Message='22' Ex_Preview_ImgPath='help/a.dds' Ex_Type='2' Related_UI='15' Ex_BtnTTID='23'/>"
    "<HELP_OBJECT ID='15' Condition='OpenUI' Value='y' Ex_Title='31' Ex_Type='2'/>"
    "<HELP_OBJECT ID='16' Condition='OpenUI' Value='z' Ex_Type='1' Related_UI='FRM_BAG'/>"
    "<HELP_OBJECT ID='17' Condition='OpenUI' Value='v' Ex_Type='2' Related_UI='15x'/>"
    "<HELP_OBJECT ID='18' Condition='OpenUI' Value='w' Ex_Type='2' Related_UI='4294967311'/></HELP>";

class HelpWindowsTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kHelpLayout));
    if (XUI::CXUI_FontManager::Instance().GetFont(L"TenPixels") == nullptr) {
      XUI::CXUI_FontManager::Instance().RegisterFont(L"TenPixels", new uitest::TenPixelFont(L"TenPixels"));
    }
    for (int32_t number : {11, 12, 21, 22, 23, 31}) texts.SetText(number, L"T" + std::to_wstring(number));
    keptTexts = g_pkTT;
    g_pkTT = &texts;
    TiXmlDocument objects;
    objects.Parse(kWindowObjects);
    ASSERT_FALSE(objects.Error());
    g_kHelpSystem.Initialize(&objects, nullptr);
    registrations = ScriptRegistrationList();
    AddScriptRegistration(&lwHelpSystem::RegisterWrapper);
    AddScriptRegistration(&HelpWindows::RegisterScripts);
    InstallUIScriptLibrary();
    QdScripting::Configure(QdScriptSettings());
    ASSERT_TRUE(QdScripting::Init());
    ASSERT_EQ(Run("opened = '' function DirectOpenUI(id) opened = opened .. id end"), "");
  }
  void TearDown() override {
    QdScripting::Terminate();
    SetScriptRegistrations(registrations);
    g_kHelpSystem.Clear();
    g_pkTT = keptTexts;
    XuiTest::TearDown();
  }
  static std::string Run(const std::string& chunk) {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_State* L = guard.GetState();
    if (luaL_dostring(L, chunk.c_str()) == 0) return "";
    std::string error = lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "?";
    lua_pop(L, 1);
    return error;
  }
  XUI::CXUI_Wnd* Detail() { return manager->FindOpen(L"FRM_HELP_BIG"); }
  static int32_t Kept(const XUI::CXUI_Wnd* window) {
    int32_t id = 0;
    window->CopyCustomDataTo(&id, sizeof(id));
    return id;
  }

  QdTextLookup texts;
  QdTextLookup* keptTexts = nullptr;
  std::vector<ScriptRegistrationFn> registrations;
};

TEST_F(HelpWindowsTest, TheDetailViewShowsTheObjectAndItsHotLinkLeadsToTheNextView) {
  ASSERT_EQ(Run("OnClickDetailHelpViewMainByID(5, false)"), "");
  ASSERT_NE(Detail(), nullptr);
  EXPECT_EQ(Detail()->Priority(), 97);
  EXPECT_EQ(Kept(Detail()), 5);
  EXPECT_EQ(Detail()->GetControl(L"FRM_TITLE")->Text(), L"T21");
  auto* contents = dynamic_cast<XUI::CXUI_List*>(Detail()->GetControl(L"LST_CONTENTS"));
  ASSERT_EQ(contents->VGetItemCount(), 1);
  EXPECT_EQ(contents->FirstItem()->pWnd->Text(), L"T22");
  EXPECT_EQ(contents->FirstItem()->pWnd->Height(), 12) << "one line of the ten-pixel font";
  EXPECT_EQ(contents->FirstItem()->pWnd->Width(), 300);
  XUI::CXUI_Wnd* link = Detail()->GetControl(L"BTN_HOTLINK");
  EXPECT_TRUE(link->VIsVisible());
  EXPECT_EQ(link->Text(), L"T23");
  EXPECT_EQ(Detail()->GetControl(L"BTN_CLOSELINK")->Location().x, 270);
  EXPECT_EQ(Detail()->GetControl(L"BTN_CLOSELINK")->Location().y, 250);

  CallScript("OnClickExBtn", lwUIWnd(link), false);
  ASSERT_NE(Detail(), nullptr) << "type 2 opens the view of the ID its name holds";
  EXPECT_EQ(Kept(Detail()), 15);
  EXPECT_EQ(Detail()->GetControl(L"FRM_TITLE")->Text(), L"T31");
  EXPECT_FALSE(Detail()->GetControl(L"BTN_HOTLINK")->VIsVisible()) << "no name to follow";
  EXPECT_EQ(Detail()->GetControl(L"BTN_CLOSELINK")->Location().x, 156);
}

TEST_F(HelpWindowsTest, AnUnknownIdOpensNothingAndAnOpenUILinkCallsTheScript) {
  ASSERT_EQ(Run("OnClickDetailHelpViewMainByID(99, false)"), "");
  EXPECT_EQ(Detail(), nullptr);
  ASSERT_EQ(Run("OnClickDetailHelpViewMainByID(16, false)"), "");
  ASSERT_NE(Detail(), nullptr);
  CallScript("OnClickExBtn", lwUIWnd(Detail()->GetControl(L"BTN_HOTLINK")), false);
  EXPECT_EQ(Run("assert(opened == 'FRM_BAG', opened)"), "");
}

TEST_F(HelpWindowsTest, ADetailLinkNotWhollyADecimalIdInRangeOpensNothing) {
  // "15x" is not 15, and 2^32 + 15 does not wrap round to 15.
  for (int32_t id : {17, 18}) {
    SCOPED_TRACE(id);
    manager->Activate(L"FRM_HELP_MINI", false, L"");
    XUI::CXUI_Wnd* mini = manager->FindOpen(L"FRM_HELP_MINI");
    ASSERT_NE(mini, nullptr);
    mini->SetCustomData(&id, sizeof(id));
    CallScript("OnClickExBtn", lwUIWnd(mini), false);
    EXPECT_EQ(Detail(), nullptr);
  }
}

TEST_F(HelpWindowsTest, AButtonsKeptIdOpensItsViewAndClosesTheButtonUnlessKeptOpen) {
  manager->Activate(L"FRM_HELP_MINI", false, L"");
  XUI::CXUI_Wnd* mini = manager->FindOpen(L"FRM_HELP_MINI");
  const int32_t id = 15;
  mini->SetCustomData(&id, sizeof(id));
  CallScript("OnClickDetailHelpView", lwUIWnd(mini), true);
  ASSERT_NE(Detail(), nullptr);
  EXPECT_EQ(Kept(Detail()), 15);
  EXPECT_NE(manager->FindOpen(L"FRM_HELP_MINI"), nullptr) << "kept open";
  CallScript("OnClickDetailHelpView", lwUIWnd(mini), false);
  EXPECT_EQ(manager->FindOpen(L"FRM_HELP_MINI"), nullptr);
}

TEST_F(HelpWindowsTest, TheCentreNoteShowsTitleAndMessageAndLivesEighteenSecondsFromItsLastCall) {
  manager->Activate(L"FRM_HELP_MINI", false, L"");
  ASSERT_EQ(Run("local h = GetHelpSystem() h:ActivateByConditionString('OpenUI', 'x') "
                "OnCall_HelpUI2(h, h:GetActivatedObject()) OnCall_HelpUI2(h, h:GetActivatedObject())"),
            "");
  XUI::CXUI_Wnd* note = manager->FindOpen(L"FRM_HELP_CENTER");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(manager->FindOpen(L"FRM_HELP_MINI"), nullptr);
  EXPECT_EQ(note->AliveTime(), 18000u);
  EXPECT_EQ(Kept(note), 5);
  EXPECT_EQ(note->GetControl(L"FRM_TEXT")->Text(), L"T11\n{T=FTcts_13/C=0xFFFFE9AF/}T12");
  EXPECT_EQ(note->GetControl(L"FRM_TEXT")->TextPos().y, (100 - 24) / 2) << "two lines centred";
}

}  // namespace
