// The party tab's button captions by the player's party, through the
// script function the community installs.
#include "client/features/community/PartyTabButtons.h"

#include <gtest/gtest.h>

#include "client/features/community/CommunityInstall.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "rules/player/QdPlayer.h"

namespace {

// The buttons lie in FRM_PARTY inside SFRM_COMMUNITY, and Caption() walks the same path.
constexpr const char* kTabLayout = R"(<XUI>
  <FORM ID="SFRM_COMMUNITY" W="300" H="300"><FORM ID="FRM_PARTY" W="300" H="300">
    <BUTTON ID="BTN_PARTY_PEOPLE_FIND" W="50" H="20"/><BUTTON ID="BTN_PARTY_CREATE" W="50" H="20"/></FORM></FORM>
</XUI>)";

class PartyTabButtonsTest : public friendtest::FriendTest {
 protected:
  void SetUp() override {
    FriendTest::SetUp();
    ASSERT_TRUE(Load(kTabLayout));
    // Each text is the letter W and its own number, so a caption tells which text number was
    // chosen.
    for (int32_t number : {401207, 401208, 400565, 400576}) texts.SetText(number, L"W" + std::to_wstring(number));
    // The party is read from the player unit, so the unit is tied to the pilot and the pilot to
    // the registry before a refresh.
    me.unit = &player;
    registry.player = &me;
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    InstallCommunity();
    ASSERT_TRUE(QdScripting::Init());
    manager->Activate(L"SFRM_COMMUNITY", false, L"");
  }
  void TearDown() override {
    QdScripting::Terminate();
    FriendTest::TearDown();
  }
  std::wstring Caption(const wchar_t* id) {
    return manager->FindActive(L"SFRM_COMMUNITY")->GetControl(L"FRM_PARTY")->GetControl(id)->Text();
  }

  FakePilotRegistry registry;
  FakeActionPilot me;
  QdPlayer player;
};

// The same two buttons switch between two pairs of texts: 401208 and 400576 without a party,
// 401207 and 400565 once the unit carries a party GUID.
TEST_F(PartyTabButtonsTest, TheCaptionsFollowThePlayersParty) {
  ASSERT_EQ(friendtest::RunScript("Refresh_Part_People_FindWnd()"), "");
  EXPECT_EQ(Caption(L"BTN_PARTY_PEOPLE_FIND"), L"W401208");
  EXPECT_EQ(Caption(L"BTN_PARTY_CREATE"), L"W400576");
  player.SetPartyGuid(friendtest::GuidOf(L'5'));
  ASSERT_EQ(friendtest::RunScript("Refresh_Part_People_FindWnd()"), "");
  EXPECT_EQ(Caption(L"BTN_PARTY_PEOPLE_FIND"), L"W401207");
  EXPECT_EQ(Caption(L"BTN_PARTY_CREATE"), L"W400565");
  // Without a player the tab reads as outside a party.
  registry.player = nullptr;
  // The unit still has its party GUID here and the caption was W400565, so the return to W400576
  // comes from the missing player alone.
  PartyTabButtons::Refresh_Part_People_FindWnd();
  EXPECT_EQ(Caption(L"BTN_PARTY_CREATE"), L"W400576");
}

}  // namespace
