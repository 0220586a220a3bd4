// The guild's script functions on the program's script state.
#include "client/features/community/lwGuild.h"

#include <gtest/gtest.h>

#include "client/features/community/CommunityInstall.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "rules/player/QdPlayer.h"

namespace {

constexpr const char* kGuildLayout = R"(<XUI>
  <FORM ID="SFRM_MAIN_GUILD" W="200" H="100"><FORM ID="FRM_NAME" W="100" H="20"/><FORM ID="FRM_LEVEL" W="100" H="20"/>
    <LIST ID="LST_GUILD_LIST" W="200" H="60" ELEMENT_ID="SFRM_GUILD_HELP"/></FORM>
  <FORM ID="SFRM_GUILD_HELP" W="200" H="100"/>
</XUI>)";

class GuildScriptTest : public friendtest::FriendTest {
 protected:
  void SetUp() override {
    FriendTest::SetUp();
    ASSERT_TRUE(Load(kGuildLayout));
    texts.SetText(400562, L"no guild");
    texts.SetText(400222, L"no level");
    QdClientGuildMgr::Instance().Clear();
    player.SetID(friendtest::GuidOf(L'1'));
    me.unit = &player;
    registry.player = &me;
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    InstallCommunity();
    ASSERT_TRUE(QdScripting::Init());
  }
  void TearDown() override {
    QdScripting::Terminate();
    QdClientGuildMgr::Instance().Clear();
    FriendTest::TearDown();
  }
  std::string Evaluate(const std::string& expression) {
    EXPECT_EQ(friendtest::RunScript("result = tostring(" + expression + ")"), "");
    return friendtest::ScriptGlobal("result");
  }

  FakePilotRegistry registry;
  FakeActionPilot me;
  QdPlayer player;
};

TEST_F(GuildScriptTest, TheListModeTakesOnlyItsTwoColumns) {
  const struct {
    const char* mode;
    int32_t kept;
  } cases[] = {{"0", 1}, {"3", 1}, {"2", 2}, {"7", 2}, {"1", 1}};
  for (const auto& c : cases) {
    ASSERT_EQ(friendtest::RunScript(std::string("SetGuildListMode(") + c.mode + ")"), "");
    EXPECT_EQ(QdClientGuildMgr::Instance().GetGuildListMode(), c.kept) << c.mode;
  }
}

TEST_F(GuildScriptTest, WithoutAGuildTheHelpOpensAndTheWindowDrawsNoGuild) {
  EXPECT_EQ(Evaluate("HaveGuild()"), "false");
  EXPECT_EQ(Evaluate("AmIGuildMaster()"), "false");
  EXPECT_EQ(Evaluate("GetMaxGuildMarkCount()"), "105");
  ASSERT_EQ(friendtest::RunScript("CallGuildUI()"), "");
  EXPECT_NE(manager->FindOpen(L"SFRM_GUILD_HELP"), nullptr);
  EXPECT_EQ(manager->FindOpen(L"SFRM_MAIN_GUILD"), nullptr);
  ASSERT_EQ(friendtest::RunScript("CallGuildUI()"), "");
  EXPECT_EQ(manager->FindOpen(L"SFRM_GUILD_HELP"), nullptr);
  XUI::CXUI_Wnd* window = manager->Activate(L"SFRM_MAIN_GUILD", false, L"");
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(friendtest::RunScript("function Draw(window) drawn = tostring(UpdateGuildUI(window)) end"), "");
  CallScript("Draw", lwUIWnd(window));
  EXPECT_EQ(friendtest::ScriptGlobal("drawn"), "true");
  EXPECT_EQ(window->GetControl(L"FRM_NAME")->Text(), L"no guild");
  EXPECT_EQ(window->GetControl(L"FRM_LEVEL")->Text(), L"no level");
}

}  // namespace
