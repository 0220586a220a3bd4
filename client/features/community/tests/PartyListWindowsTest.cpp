// The party tab's member list and the finder of nearby players without a
// party, through the script functions the community installs.
#include "client/features/community/PartyListWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/community/CommunityInstall.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/features/community/tests/PartyWindowTestSupport.h"
#include "client/script/QdScripting.h"
#include "client/ui/tests/TenPixelFont.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "rules/player/QdPlayer.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// The location cell is 60 pixels wide in a font of ten-pixel characters.
constexpr const char* kListLayout = R"(<XUI>
  <FORM ID="PARTY_ROW" W="200" H="20"><FORM ID="FRM_NAME" W="50" H="10"/><IMG ID="IMG_CLASS" W="10" H="10"/>
    <FORM ID="FRM_LEVEL" W="50" H="10"/><FORM ID="FRM_LOCATION" W="60" H="10" FONT="TenPixels"/>
    <BUTTON ID="BTN_MYHOME_GO" W="10" H="10"/></FORM>
  <FORM ID="SFRM_COMMUNITY" W="300" H="300"><FORM ID="FRM_PARTY" W="300" H="300">
    <FORM ID="SFRM_TITLE" W="100" H="20"/><LIST ID="LST_PARTY_LIST" W="200" H="200" ELEMENT_ID="PARTY_ROW"/></FORM></FORM>
  <FORM ID="FIND_ROW" W="200" H="20"><FORM ID="FRM_NAME" W="50" H="10"/><IMG ID="IMG_CLASS" W="10" H="10"/>
    <FORM ID="FRM_LEVEL" W="50" H="10"/></FORM>
  <FORM ID="SFRM_PARTY_PEOPLE_FIND" W="300" H="300"><FORM ID="FRM_ITEM" W="300" H="300">
    <LIST ID="LST_PARTY_PEOPLE_LIST" W="200" H="200" ELEMENT_ID="FIND_ROW"/></FORM></FORM>
</XUI>)";

// Rebuilds a row's number from its four custom data bytes, lowest byte first: 1, 0, 0, 0 gives 1.
// Data of another size gives -1, which matches no expected row number.
int32_t RowNumber(const XUI::tagListItem& item) {
  std::vector<uint8_t> data;
  item.pWnd->GetCustomDataVector(data);
  if (data.size() != 4) return -1;
  return data[0] | data[1] << 8 | data[2] << 16 | data[3] << 24;
}

// Runs both lists against a world, a party source and characters that the fixture owns. Characters
// are added through AddCharacter or AddPartiedPlayer, which push a unit and then let Place build
// the pilot and actor around it.
class PartyListWindowsTest : public friendtest::FriendTest {
 protected:
  void SetUp() override {
    FriendTest::SetUp();
    // The font manager is a singleton that outlives a test, so a later test finds the font already
    // there and must not register another.
    if (XUI::CXUI_FontManager::Instance().GetFont(L"TenPixels") == nullptr) {
      XUI::CXUI_FontManager::Instance().RegisterFont(L"TenPixels", new uitest::TenPixelFont(L"TenPixels"));
    }
    // The layout has to be loaded before the Activate calls below, which look forms up by the IDs
    // it defines.
    ASSERT_TRUE(Load(kListLayout));
    // These two texts are the place names the location cells show: location 3 gives Ash and
    // location 52 gives Bellmoor.
    texts.SetText(113, L"Ash");
    texts.SetText(114, L"Bellmoor");
    registry.player = &me.pilot;
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    InstallCommunity();
    ASSERT_TRUE(QdScripting::Init());
    manager->Activate(L"SFRM_COMMUNITY", false, L"");
    manager->Activate(L"SFRM_PARTY_PEOPLE_FIND", false, L"");
  }
  void TearDown() override {
    // This comes first because it needs the units, pilots and actors while all of them are still
    // alive.
    ForgetCharacters();
    QdScripting::Terminate();
    FriendTest::TearDown();
  }
  // Walks the nested IDs of the layout from the active form, so it works only after SetUp has
  // activated SFRM_COMMUNITY.
  XUI::CXUI_List& PartyList() {
    return *dynamic_cast<XUI::CXUI_List*>(
        manager->FindActive(L"SFRM_COMMUNITY")->GetControl(L"FRM_PARTY")->GetControl(L"LST_PARTY_LIST"));
  }
  XUI::CXUI_List& FinderList() {
    return *dynamic_cast<XUI::CXUI_List*>(
        manager->FindActive(L"SFRM_PARTY_PEOPLE_FIND")->GetControl(L"FRM_ITEM")->GetControl(L"LST_PARTY_PEOPLE_LIST"));
  }
  std::wstring Title() {
    return manager->FindActive(L"SFRM_COMMUNITY")->GetControl(L"FRM_PARTY")->GetControl(L"SFRM_TITLE")->Text();
  }
  static std::wstring Cell(const XUI::tagListItem* item, const wchar_t* id) { return item->pWnd->GetControl(id)->Text(); }

  // A character of the world: its unit, pilot and actor.
  CUnit& AddCharacter(const std::wstring& name, const Kt::GUID& guid, EUnitType type = UT_PLAYER) {
    units.push_back(std::make_unique<FakeUnit>(type, name));
    return Place(name, guid);
  }
  // A player in a party.
  void AddPartiedPlayer(const std::wstring& name, const Kt::GUID& guid) {
    // The party GUID is set through QdPlayer, so this case needs a real player in place of
    // FakeUnit.
    auto player = std::make_unique<QdPlayer>();
    player->SetPartyGuid(friendtest::GuidOf(L'9'));
    units.push_back(std::move(player));
    Place(name, guid);
  }
  // Works on the unit at the back of units, so the caller must push it first. The returned
  // reference lets a test change the defaults, as the finder test does with Ana's level.
  CUnit& Place(const std::wstring& name, const Kt::GUID& guid) {
    CUnit& unit = *units.back();
    unit.SetID(guid);
    // Ability 1 is the level and ability 2 the class that the finder rows show: 20 and 4 unless a
    // test overrides them.
    unit.SetAbil(1, 20, false, false);
    unit.SetAbil(2, 4, false, false);
    pilots.push_back(std::make_unique<QdPilot>());
    pilots.back()->SetUnit(&unit);
    pilots.back()->SetName(name);
    actors.emplace_back(new QdActor);
    actors.back()->SetPilot(pilots.back().get());
    actors.back()->SetObjectKind(1);
    NiPoint3 at(0, 0, 0);
    EXPECT_TRUE(world.AddObject({guid, actors.back(), &at, QdWorld::OGT_PLAYER}));
    return unit;
  }
  // Names offered to the chat manager would stay in that singleton after the test, so they are
  // removed by GUID. The links are then cut from actor to pilot and from pilot to unit, so that no
  // object is left pointing at one destroyed before it.
  void ForgetCharacters() {
    for (const auto& unit : units) QdChatMgrClient::Instance().RemoveUserByGuid(unit->GetID());
    for (const NiPointer<QdActor>& actor : actors) actor->SetPilot(nullptr);
    for (const auto& pilot : pilots) pilot->SetUnit(nullptr);
  }

  // Members are destroyed in reverse order, so the world goes after the pilots and units. An actor
  // it still holds must have lost its pilot by then, which ForgetCharacters sees to.
  QdWorld world;
  FakePilotRegistry registry;
  ActionTestCharacter me{UT_PLAYER, L"Me"};
  partytest::FakePartySource party;
  std::vector<std::unique_ptr<CUnit>> units;
  std::vector<std::unique_ptr<QdPilot>> pilots;
  std::vector<NiPointer<QdActor>> actors;
};

TEST_F(PartyListWindowsTest, TheMemberListFollowsTheParty) {
  // Three stale rows; outside a party the title and the list are emptied.
  for (int i = 0; i < 3; ++i) PartyList().AddItem(L"old" + std::to_wstring(i), 0);
  ASSERT_EQ(friendtest::RunScript("RefreshPartyInfoWnd(nil)"), "");
  EXPECT_EQ(Title(), L"");
  EXPECT_EQ(PartyList().VGetItemCount(), 0);

  party.party = friendtest::GuidOf(L'9');
  party.master = me.Guid();
  party.name = L"Wolves";
  // Only this member gets a home town, so only this row may have its home button enabled.
  party.Add(me.Guid(), L"Me", 1, 12, 3).HomeAddr.Town = 4;
  party.Add(friendtest::GuidOf(L'2'), L"Bo", 2, 7, 52);
  PartyListWindows::RefreshPartyInfoWnd(nullptr);
  EXPECT_EQ(Title(), L"Wolves");
  ASSERT_EQ(PartyList().VGetItemCount(), 2);
  const XUI::tagListItem* first = PartyList().FirstItem();
  const XUI::tagListItem* second = PartyList().NextItem(first);
  EXPECT_EQ(first->pWnd->OwnerGuid(), me.Guid());
  EXPECT_EQ(RowNumber(*first), 1);
  EXPECT_EQ(Cell(first, L"FRM_NAME"), L"Me");
  EXPECT_EQ(Cell(first, L"FRM_LEVEL"), L"12");
  EXPECT_EQ(first->pWnd->GetControl(L"IMG_CLASS")->UVInfo().Index, 3);
  EXPECT_EQ(Cell(first, L"FRM_LOCATION"), L"Ash");
  EXPECT_TRUE(first->pWnd->GetControl(L"BTN_MYHOME_GO")->IsEnable());
  EXPECT_EQ(RowNumber(*second), 2);
  EXPECT_EQ(Cell(second, L"FRM_NAME"), L"Bo");
  EXPECT_EQ(second->pWnd->GetControl(L"IMG_CLASS")->UVInfo().Index, 30);
  // Two letters and three dots take 50 pixels. A third letter would bring the text to 60, the full
  // width of the cell, and is left out.
  EXPECT_EQ(Cell(second, L"FRM_LOCATION"), L"Be...") << "80 pixels in 60";
  EXPECT_FALSE(second->pWnd->GetControl(L"BTN_MYHOME_GO")->IsEnable()) << "no home";

  // Bo leaves: the list keeps exactly one row.
  party.members.pop_back();
  PartyListWindows::RefreshPartyInfoWnd(nullptr);
  EXPECT_EQ(PartyList().VGetItemCount(), 1);
}

// Players nearby without a party, other than me: at most 29, numbered, their
// names offered to the chat's name list.
TEST_F(PartyListWindowsTest, TheFinderListsUpTo29PlayersWithoutAParty) {
  // This character carries the player's own GUID. It, the monster and the partied player are added
  // ahead of Ana, so if one of them were not filtered out, Ana would not be expected in row 1.
  AddCharacter(L"Me", me.Guid());
  AddCharacter(L"Grunt", friendtest::GuidFilled(0x01), UT_MONSTER);
  AddPartiedPlayer(L"Partied", friendtest::GuidFilled(0x02));
  AddCharacter(L"Ana", friendtest::GuidFilled(0x03)).SetAbil(1, 33, false, false);
  // Together with Ana this makes 40 candidates, more than the 29 rows allowed. The GUID bytes run
  // from 0x10 to 0x36 and so stay clear of the ones used above.
  for (uint8_t i = 0; i < 39; ++i) AddCharacter(L"P" + std::to_wstring(i), friendtest::GuidFilled(0x10 + i));
  // There are more stale rows than the limit, so the refresh has to remove six of them as well as
  // refill the rest.
  for (int i = 0; i < 35; ++i) FinderList().AddItem(L"old" + std::to_wstring(i), 0);
  ASSERT_EQ(friendtest::RunScript("RefreshPartyPeopleFindWnd(nil)"), "");
  ASSERT_EQ(FinderList().VGetItemCount(), PartyListWindows::kMaxFinderRows);
  const XUI::tagListItem* first = FinderList().FirstItem();
  EXPECT_EQ(first->pWnd->OwnerGuid(), friendtest::GuidFilled(0x03));
  EXPECT_EQ(RowNumber(*first), 1);
  EXPECT_EQ(Cell(first, L"FRM_NAME"), L"Ana");
  EXPECT_EQ(Cell(first, L"FRM_LEVEL"), L"33");
  EXPECT_EQ(first->pWnd->GetControl(L"IMG_CLASS")->UVInfo().Index, 4);
  const XUI::tagListItem* last = FinderList().VGetItemAt(PartyListWindows::kMaxFinderRows - 1);
  // Ana takes row 1 and P0 row 2, so row 29 belongs to P27.
  EXPECT_EQ(Cell(last, L"FRM_NAME"), L"P27");
  EXPECT_EQ(RowNumber(*last), 29);
  std::wstring name;
  // The chat's name list must know exactly the players that were given a row: Ana is found, while
  // the partied player and P28, the first one past the limit, are not.
  ASSERT_TRUE(QdChatMgrClient::Instance().GuidToName(friendtest::GuidFilled(0x03), name));
  EXPECT_EQ(name, L"Ana");
  EXPECT_FALSE(QdChatMgrClient::Instance().GuidToName(friendtest::GuidFilled(0x02), name)) << "in a party";
  EXPECT_FALSE(QdChatMgrClient::Instance().GuidToName(friendtest::GuidFilled(0x10 + 28), name)) << "past the 29th";
}

}  // namespace
