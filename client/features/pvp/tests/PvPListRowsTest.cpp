// The lobby's community rows and the ranking rows in a keyed list: update
// in place, the texts they draw, selection, and the two stable orders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/features/pvp/QdLobbyUserUI.h"
#include "client/features/pvp/QdLobbyUserUI_CreatePolicy.h"
#include "client/features/pvp/QdPvPRankingUI.h"
#include "client/features/pvp/QdPvPRankingUI_CreatePolicy.h"
#include "client/features/pvp/tests/PvPFixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List2.h"

namespace {

// Each LIST2 builds its rows from the form its ELEMENT_ID names, so the child IDs in the two ROW_
// forms must be the ones the tests pass to GetControl. A list 200 high has room for ten rows of
// 20, more than any test here adds.
const char* const kLayout = R"(<XUI>
  <FORM ID="ROW_TEST_LOBBY_USER" W="100" H="20">
    <FORM ID="FRM_POS" W="1" H="1"/><IMG ID="IMG_CLASS" W="1" H="1"/><FORM ID="FRM_COMMUNITY_FRAME" W="1" H="1"/>
  </FORM>
  <FORM ID="ROW_TEST_RANKING" W="100" H="20">
    <FORM ID="SFRM_RANK" W="1" H="1"/><FORM ID="SFRM_POINT" W="1" H="1"/><FORM ID="SFRM_LEVEL" W="1" H="1"/>
    <FORM ID="SFRM_NAME" W="1" H="1"/><FORM ID="SFRM_RECORD" W="1" H="1"/>
  </FORM>
  <LIST2 ID="LST_TEST_LOBBY_USERS" W="100" H="200" ELEMENT_ID="ROW_TEST_LOBBY_USER"/>
  <LIST2 ID="LST_TEST_RANKING" W="100" H="200" ELEMENT_ID="ROW_TEST_RANKING"/>
</XUI>)";

class PvPListRowsTest : public PvPFixture {
 protected:
  void SetUp() override {
    PvPFixture::SetUp();
    // A function-local static is initialised once, so the layout is read for the first test alone;
    // the kept result still fails every later SetUp if that read failed.
    static const bool kLoaded = ReadLayouts(kLayout);
    ASSERT_TRUE(kLoaded);
    texts_.SetText(200140, L"none");
    texts_.SetText(400375, L"#NUM#th (#NUM#)");
    texts_.SetText(200154, L"W");
    texts_.SetText(200155, L"L");
    users_ = List(L"LST_TEST_LOBBY_USERS");
    ranking_ = List(L"LST_TEST_RANKING");
    ASSERT_NE(users_, nullptr);
    ASSERT_NE(ranking_, nullptr);
    // The windows outlive a test; their rows must not.
    users_->ClearItems();
    ranking_->ClearItems();
  }
  void TearDown() override {
    // TearDown also runs after a failed ASSERT in SetUp, when a list pointer may still be null.
    // The rows are dropped before the base fixture is taken down.
    for (XUI::CXUI_List2* list : {users_, ranking_}) {
      if (list != nullptr) list->ClearItems();
    }
    PvPFixture::TearDown();
  }
  static XUI::CXUI_List2* List(const wchar_t* id) {
    return dynamic_cast<XUI::CXUI_List2*>(XUI::CXUI_Manager::Instance().Activate(id, false, L""));
  }
  // The guid digit is the row's key: a second call with the same digit reaches the row already
  // there and gives back its pointer.
  QdLobbyUserUI* AddUser(char guid, const std::wstring& name, int32_t position, int32_t classNo = 1) {
    SPvPLobbyUser user;
    user.kGuid = GuidNo(guid);
    user.kName = name;
    user.iAbil65500 = position;
    user.iClass = classNo;
    return users_->AddItem(user.kGuid, QdLobbyUserUI_CreatePolicy(user));
  }
  static std::wstring Child(const XUI::CXUI_List2_Item* row, const wchar_t* id) {
    return row->Window()->GetControl(id)->Text();
  }
  // The rows' names in the order the list lays them out.
  std::vector<std::wstring> Names() {
    users_->VDisplay();
    std::vector<std::wstring> names;
    for (XUI::CXUI_Wnd* row : users_->VisibleRows()) names.push_back(row->Text());
    return names;
  }

  XUI::CXUI_List2* users_ = nullptr;
  XUI::CXUI_List2* ranking_ = nullptr;
};

TEST_F(PvPListRowsTest, ALobbyUserAddedTwiceIsOneRowUpdatedInPlace) {
  // Position -1 draws the text "none", while the later 0 fills both placeholders of the other text
  // with 0 + 1, giving "1th (1)".
  QdLobbyUserUI* first = AddUser('1', L"Ann", -1);
  ASSERT_NE(first, nullptr);
  AddUser('2', L"Bob", 3);
  EXPECT_EQ(Child(first, L"FRM_POS"), L"none");

  EXPECT_EQ(AddUser('1', L"Cid", 0), first);
  EXPECT_EQ(users_->ItemCount(), 2u);
  EXPECT_EQ(first->Window()->Text(), L"Cid");
  EXPECT_EQ(Child(first, L"FRM_POS"), L"1th (1)") << "every placeholder, position plus one";
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Cid", L"Bob"})) << "not moved to the end";
}

TEST_F(PvPListRowsTest, ARowOfAnotherClassUnderTheKeyIsLeftAlone) {
  SPvPRankingUser entry;
  QdPvPRankingUI* ranked = ranking_->AddItem(GuidNo('1'), QdPvPRankingUI_CreatePolicy(entry, 1));
  ASSERT_NE(ranked, nullptr);
  SPvPLobbyUser user;
  user.kName = L"X";
  // The key is already held by a ranking row, which a lobby-user policy does not update: the call
  // gives null, the old row stays under the key, and its name stays empty instead of becoming "X".
  EXPECT_EQ(ranking_->AddItem(GuidNo('1'), QdLobbyUserUI_CreatePolicy(user)), nullptr);
  EXPECT_EQ(ranking_->FindItem(GuidNo('1')), ranked);
  EXPECT_EQ(Child(ranked, L"SFRM_NAME"), L"");
}

TEST_F(PvPListRowsTest, TheClassIconCellFollowsTheClass) {
  // Class 53 is drawn from cell 31, so the cell is not the class number itself.
  QdLobbyUserUI* row = AddUser('1', L"Ann", 0, 53);
  XUI::CXUI_Wnd* icon = row->Window()->GetControl(L"IMG_CLASS");
  EXPECT_TRUE(icon->VIsVisible());
  EXPECT_EQ(icon->UVInfo().Index, 31);
}

TEST_F(PvPListRowsTest, SelectingAnotherUserMovesTheCommunityButtons) {
  QdLobbyUserUI* first = AddUser('1', L"Ann", 0);
  QdLobbyUserUI* second = AddUser('2', L"Bob", 1);
  ASSERT_TRUE(users_->SelectItem(first->Key()));
  EXPECT_TRUE(first->Window()->GetControl(L"FRM_COMMUNITY_FRAME")->VIsVisible());
  ASSERT_TRUE(users_->SelectItem(second->Key()));
  EXPECT_FALSE(first->Window()->GetControl(L"FRM_COMMUNITY_FRAME")->VIsVisible());
  EXPECT_TRUE(second->Window()->GetControl(L"FRM_COMMUNITY_FRAME")->VIsVisible());
}

TEST_F(PvPListRowsTest, TheOrdersAreStable) {
  AddUser('1', L"bo", 2);
  AddUser('2', L"Bo", 1);
  AddUser('3', L"al", 1);
  AddUser('4', L"bo", -1);
  // Names compare by character code: 'B' is 66, 'a' 97 and 'b' 98, so "Bo" leads. The two rows
  // named "bo" tie, and user 1 stays ahead of user 4, as added.
  users_->SortItems(&QdLobbyUserUI::NameLess);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Bo", L"al", L"bo", L"bo"}));
  EXPECT_EQ(dynamic_cast<QdLobbyUserUI*>(users_->FindItem(GuidNo('4')))->Window(), users_->VisibleRows().back())
      << "equal names keep their order";
  // This sort starts from the order by name, Bo al bo bo with positions 1, 1, 2, -1. User 4 moves
  // to the front, the tie at 1 leaves Bo before al, and 2 goes last.
  users_->SortItems(&QdLobbyUserUI::PositionLess);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"bo", L"Bo", L"al", L"bo"}));
  EXPECT_EQ(users_->VisibleRows().front(), users_->FindItem(GuidNo('4'))->Window()) << "-1 first, signed";
  EXPECT_FALSE(QdLobbyUserUI::NameLess(users_->FindItem(GuidNo('3')), nullptr));
}

TEST_F(PvPListRowsTest, ARankingRowShowsItsPlaceAndRecord) {
  SPvPRankingUser entry;
  entry.kCharGuid = GuidNo('7');
  entry.kName = L"Eve";
  entry.sLevel = 42;
  entry.iPoints = 1500;
  entry.iWins = 12;
  entry.iSpare = 3;
  entry.iLosses = 9;
  // The place is an argument of the policy, not a field of the entry. The numbers all differ, and
  // the 3 in iSpare must not turn up in the record, so a swapped field shows.
  QdPvPRankingUI* row = ranking_->AddItem(entry.kCharGuid, QdPvPRankingUI_CreatePolicy(entry, 7));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(Child(row, L"SFRM_RANK"), L"7");
  EXPECT_EQ(Child(row, L"SFRM_POINT"), L"1500");
  EXPECT_EQ(Child(row, L"SFRM_LEVEL"), L"42");
  EXPECT_EQ(Child(row, L"SFRM_NAME"), L"Eve");
  EXPECT_EQ(Child(row, L"SFRM_RECORD"), L"12W 9L");
}

}  // namespace
