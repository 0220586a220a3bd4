// The house's own windows as the program opens them: the owner and visitor
// window with its counts and go-home button, and the house's post box and
// safe.
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/housing/tests/HousingTestSupport.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/QdBaseItemContainer.h"
#include "rules/items/QdInventory.h"
#include "testing/Fixture.h"

namespace {

// Opens the windows of a house through their script functions and checks texts, buttons, message
// boxes and the chat station. SetUp puts four items into the shared item table and replaces the
// scripts that would open the post and safe windows with ones that append to the global opened, so
// a test can tell an opened window from a refusal. TearDown empties the table and puts the chat
// stations back, because both belong to singletons that outlive the test.
constexpr int32_t kPostBoxItem = 880001;
constexpr int32_t kChairItem = 880002;
// A house item for eight guests, and one that names no count.
constexpr int32_t kBigHouseItem = 880003;
constexpr int32_t kPlainHouseItem = 880004;

class HomeOwnerWindowsTest : public housingtest::HouseMapTest {
 protected:
  void SetUp() override {
    HouseMapTest::SetUp();
    QdChatMgrClient& chat = QdChatMgrClient::Instance();
    // Read before the test body runs, because opening the owner window moves the chat to station
    // 3.
    savedStations = {chat.GetPreviousChatStation(), chat.GetChatStation()};
    CItemDefMgr::CONT_ROW rows;
    CItemDefMgr::CONT_ABIL_ROW abils;
    // Each item with one ability: the use kind, or the house's guests.
    const struct {
      int32_t itemNo;
      uint16_t abil;
      int32_t value;
    } items[] = {{kPostBoxItem, 5019, 67}, {kChairItem, 5019, 0}, {kBigHouseItem, 5026, 8}, {kPlainHouseItem, 5026, 0}};
    for (const auto& item : items) {
      tagTblDefItem row;
      row.m0[0] = item.itemNo;
      // Ties the item to the ability row of the same number, which holds its use kind or guest
      // count.
      row.abilRows[0] = item.itemNo;
      rows[tagTBL_KEY<int>(item.itemNo)] = row;
      abils[tagTBL_KEY<int>(item.itemNo)] = AbilRowOf<tagTblDefItemAbil>(item.itemNo, {{item.abil, item.value}});
    }
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(rows, abils);
    ASSERT_EQ(Run("opened = '' function CallPostUI(g) opened = opened .. 'post ' end "
                  "function CallInvSafeUI(g) opened = opened .. 'safe ' end"),
              "");
  }
  void TearDown() override {
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
    // The previous station is set first and the current one last, so that both values come back
    // and not just the current one.
    QdChatMgrClient::Instance().SetChatStation(savedStations.first);
    QdChatMgrClient::Instance().SetChatStation(savedStations.second);
    HouseMapTest::TearDown();
  }

  std::pair<int32_t, int32_t> savedStations;
};

TEST_F(HomeOwnerWindowsTest, TheOwnerWindowShowsTheHouseAndLetsOnlyAVisitorWithAHomeGoThere) {
  house.SetOwnerName(L"Ann");
  house.SetAbil(6101, 3);
  house.SetAbil(6102, 40);
  // Opened beforehand so that its closing by the owner window can be seen.
  manager->Activate(L"FormHero", false, L"");
  ASSERT_EQ(Run("OnCallHomeInOwnerAndUserUI()"), "");
  XUI::CXUI_Wnd* owner = Window(L"FRM_MYHOME_OWNER");
  ASSERT_NE(owner, nullptr);
  EXPECT_EQ(Child(owner, L"SFRM_NAME")->Text(), L"house of Ann");
  EXPECT_EQ(Child(Child(owner, L"SFRM_VISIT_INFO"), L"FRM_TODAY_NUM")->Text(), L"3");
  EXPECT_EQ(Child(Child(owner, L"SFRM_VISIT_INFO"), L"FRM_TOTAL_NUM")->Text(), L"40");
  EXPECT_NE(Window(L"SFRM_MYHOME_MENU"), nullptr);
  EXPECT_EQ(Window(L"FormHero"), nullptr) << "the field windows give way";
  EXPECT_EQ(QdChatMgrClient::Instance().GetChatStation(), 3);
  EXPECT_FALSE(Child(owner, L"BTN_GO_MYHOME")->IsEnable()) << "already home";
  // The button needs two things: the house is someone else's and the player has a home address.
  // The same window pointer is read after each call, so a call has to refresh the open window and
  // not replace it.
  house.SetOwnerGuid(friendtest::GuidOf(L'2'));
  ASSERT_EQ(Run("OnCallHomeInOwnerAndUserUI()"), "");
  EXPECT_TRUE(Child(owner, L"BTN_GO_MYHOME")->IsEnable()) << "a visitor who owns a house";
  me->unit.SetHomeAddress(SHomeAddr());
  ASSERT_EQ(Run("OnCallHomeInOwnerAndUserUI()"), "");
  EXPECT_FALSE(Child(owner, L"BTN_GO_MYHOME")->IsEnable()) << "a visitor without one";
}

TEST_F(HomeOwnerWindowsTest, ThePostBoxAndSafeOpenFromTheHousesFurniture) {
  // The chair carries ability 5019 as well, but with value 0 where the post box has 67, so the
  // ability alone does not make a post box or safe.
  PutInHouse(kChairItem, 0);
  ASSERT_EQ(Run("OnClickHomePost() OnClickHomeSafeInv()"), "");
  EXPECT_EQ(Boxes(), "201117,1 201118,1 ") << "no post box, no safe";
  PutInHouse(kPostBoxItem, 3);
  ASSERT_EQ(ResetBoxes(), "");
  ASSERT_EQ(Run("OnClickHomePost()"), "");
  EXPECT_EQ(friendtest::ScriptGlobal("opened"), "post ");
  EXPECT_EQ(Boxes(), "");
  house.SetOwnerGuid(friendtest::GuidOf(L'2'));
  ASSERT_EQ(Run("OnClickHomePost()"), "");
  EXPECT_EQ(Boxes(), "790600,1 201112,1 ") << "another player's post box";
  // Still a single entry: the furniture is unchanged, and the refusal for a visitor did not open
  // the window as well.
  EXPECT_EQ(friendtest::ScriptGlobal("opened"), "post ");
}

// The letter tells how many guests the house takes: its house item's count,
// 5 without one.
TEST_F(HomeOwnerWindowsTest, TheInvitationLetterCountsTheHouseItemsGuests) {
  ASSERT_TRUE(Load(R"(<XUI><FORM ID="SFRM_MYHOME_INVITE_LETTER" W="100" H="60"><FORM ID="SFRM_BACK" W="90" H="50"/>
    </FORM></XUI>)"));
  texts.SetText(201717, L"up to #MARK1#");
  const struct {
    int32_t houseItem;
    const wchar_t* shown;
  } cases[] = {{kBigHouseItem, L"up to 8"}, {kPlainHouseItem, L"up to 5"}, {0, L"up to 5"}, {999999, L"up to 5"}};
  // The 8 is the value of ability 5026 on the big house item. A value of 0, no item at all and a
  // number missing from the item table fall back to 5 alike.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.houseItem);
    house.SetPartItem(1, c.houseItem);
    ASSERT_EQ(Run("OnCallMyhomeInviteLetter()"), "");
    XUI::CXUI_Wnd* letter = Window(L"SFRM_MYHOME_INVITE_LETTER");
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(Child(letter, L"SFRM_BACK")->Text(), c.shown);
  }
}

}  // namespace
