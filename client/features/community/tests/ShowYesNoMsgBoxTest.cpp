#include "client/features/community/ShowYesNoMsgBox.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include "client/app/QdLoginSettings.h"
#include "client/features/community/CommunityInstall.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/QdTextLookup.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

constexpr const char* kBoxLayout = R"(<XUI>
  <MSG_BOX ID="OK_CANCEL_BOX" W="300" H="150">
    <FORM ID="FRM_MESSAGE" X="20" W="260" H="20"/>
    <FORM ID="BTN_OK" W="60" H="20"/><FORM ID="BTN_CANCEL" W="60" H="20"/>
  </MSG_BOX>
  <MSG_BOX ID="OK_CANCEL_BOX_CLOSE" W="300" H="150">
    <FORM ID="BTN_OK" W="60" H="20"/><FORM ID="BTN_CANCEL" W="60" H="20"/>
  </MSG_BOX>
</XUI>)";

class YesNoBoxTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kBoxLayout));
    for (int32_t number : {96, 97, 252, 400536, 400537, 400647}) texts.SetText(number, L"T" + std::to_wstring(number));
    g_pkTT = &texts;
  }
  void TearDown() override {
    QdLoginSettings::Instance().SetInUse(false);
    g_pkTT = nullptr;
    XuiTest::TearDown();
  }
  XUI::CXUI_MsgBox* Box(const wchar_t* id) { return dynamic_cast<XUI::CXUI_MsgBox*>(manager->FindActive(id)); }

  QdTextLookup texts;
};

TEST_F(YesNoBoxTest, BoxCarriesItsRecordCustomValueAndButtonTexts) {
  const Kt::GUID owner(std::wstring(L"11111111-2222-3333-4444-555555555555"));
  ShowYesNoMsgBox(L"join?", owner, 23, 0x01020304, false);
  XUI::CXUI_MsgBox* pkBox = Box(L"OK_CANCEL_BOX0");
  ASSERT_NE(pkBox, nullptr);
  EXPECT_EQ(pkBox->Record().kind, 23);
  EXPECT_EQ(pkBox->Record().owner, owner);
  int32_t value = 0;
  ASSERT_TRUE(pkBox->CopyCustomDataTo(&value, sizeof value));
  EXPECT_EQ(value, 0x01020304);
  EXPECT_EQ(pkBox->GetControl(L"FRM_MESSAGE")->Text(), L"join?");
  EXPECT_EQ(pkBox->GetControl(L"FRM_MESSAGE")->Location().x, 20);
  EXPECT_EQ(pkBox->GetControl(L"BTN_OK")->Text(), L"T96");
  EXPECT_EQ(pkBox->GetControl(L"BTN_CANCEL")->Text(), L"T97");
  ShowYesNoMsgBox(L"sure?", Kt::GUID(), 3, 0, false);
  EXPECT_EQ(Box(L"OK_CANCEL_BOX1")->GetControl(L"BTN_OK")->Text(), L"T400536");
}

TEST_F(YesNoBoxTest, NewBoxTakesTheLowestFreeCounter) {
  for (int i = 0; i < 3; ++i) ShowYesNoMsgBox(L"q", Kt::GUID(), 1, i, false);
  manager->Close(L"OK_CANCEL_BOX1");
  manager->VDisplay();
  ASSERT_EQ(Box(L"OK_CANCEL_BOX1"), nullptr);
  ShowYesNoMsgBox(L"again", Kt::GUID(), 1, 7, false);
  ASSERT_NE(Box(L"OK_CANCEL_BOX1"), nullptr);
  EXPECT_EQ(Box(L"OK_CANCEL_BOX1")->GetControl(L"FRM_MESSAGE")->Text(), L"again");
}

TEST_F(YesNoBoxTest, CloseTypeUsesItsOwnTemplateAndAutoLoginAsksNothing) {
  ShowYesNoMsgBox(L"leave?", Kt::GUID(), 26, 0, false);
  XUI::CXUI_MsgBox* pkBox = Box(L"OK_CANCEL_BOX_CLOSE0");
  ASSERT_NE(pkBox, nullptr);
  EXPECT_EQ(pkBox->GetControl(L"BTN_OK")->Text(), L"T252");
  EXPECT_EQ(pkBox->GetControl(L"BTN_CANCEL")->Text(), L"T400647");
  QdLoginSettings::Instance().SetInUse(true);
  ShowYesNoMsgBox(L"login?", Kt::GUID(), 4, 0, false);
  EXPECT_EQ(Box(L"OK_CANCEL_BOX0"), nullptr);
}

TEST_F(YesNoBoxTest, ScriptEntryIsPublishedByTheInstallation) {
  InstallCommunity();
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  RunScriptRegistrations(L);
  lua_getglobal(L, "CallYesNoMsgBox");
  EXPECT_TRUE(lua_isfunction(L, -1));
  lua_pop(L, 1);
  lua_close(L);
}

}  // namespace
