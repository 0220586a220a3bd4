// The people search's results through the installed community port, from
// hand-made result records.
#include "client/features/community/PeopleSearchList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/features/community/CommunityInstall.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/ICommunityPort.h"
#include "client/net/records/SPeopleSearchInfo.h"
#include "client/uiscript/DefinitionTexts.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// The list builds its rows from SEARCH_ROW, named in ELEMENT_ID, so the ids in that form are the
// ones Cell() asks for.
constexpr const char* kSearchLayout = R"(<XUI>
  <FORM ID="SEARCH_ROW" W="200" H="20"><FORM ID="FRM_LOCATION" W="50" H="10"/><FORM ID="FRM_NAME" W="50" H="10"/>
    <FORM ID="FRM_LEVEL" W="50" H="10"/></FORM>
  <FORM ID="SFRM_PROPLE_SEARCH" W="200" H="200"><FORM ID="FRM_ITEM" W="200" H="200">
    <LIST ID="LST_SEARCH_PEOPLE_LIST" W="200" H="200" ELEMENT_ID="SEARCH_ROW"/></FORM></FORM>
</XUI>)";

// A result: sixteen bytes of the GUID, the map, the level, a one-letter name.
SPeopleSearchInfo Person(const char* guidByte, const char* map, const char* level, const char* letter) {
  // Map and level are written as one given byte plus three zero bytes, low byte first, so "1E"
  // reads as level 30. The 01 00 00 00 after them is the length of the name, and the letter takes
  // two bytes.
  Kt::Stream bytes = friendtest::Packet(friendtest::Guid(guidByte) + map + " 00 00 00 " + level + " 00 00 00 01 00 00 00 " +
                                        letter + " 00");
  SPeopleSearchInfo person;
  person.ReadFromPacket(bytes);
  return person;
}

class PeopleSearchListTest : public friendtest::FriendTest {
 protected:
  void SetUp() override {
    FriendTest::SetUp();
    ASSERT_TRUE(Load(kSearchLayout));
    // InstallCommunity replaces the port in the shared table, so the earlier one is kept first and
    // put back in TearDown.
    savedPort = Ports().community;
    InstallCommunity();
    manager->Activate(L"SFRM_PROPLE_SEARCH", false, L"");
    // The list is looked up after Activate, because FindActive knows the window from then on. The
    // pointer is good as long as the window stays open.
    list = dynamic_cast<XUI::CXUI_List*>(
        manager->FindActive(L"SFRM_PROPLE_SEARCH")->GetControl(L"FRM_ITEM")->GetControl(L"LST_SEARCH_PEOPLE_LIST"));
    ASSERT_NE(list, nullptr);
  }
  void TearDown() override {
    Ports().community = savedPort;
    FriendTest::TearDown();
  }
  std::wstring Cell(XUI::tagListItem* item, const wchar_t* id) { return item->pWnd->GetControl(id)->Text(); }

  ICommunityPort* savedPort = nullptr;
  XUI::CXUI_List* list = nullptr;
};

TEST_F(PeopleSearchListTest, TheResultsFillTheListInOrder) {
  // Four old rows against two results: a count of two shows that the list is emptied before it is
  // filled.
  for (int i = 0; i < 4; ++i) list->AddItem(L"old", 0);
  Ports().community->FillPeopleSearch({Person("22", "05", "1E", "61"), Person("33", "00", "07", "62")});
  ASSERT_EQ(list->VGetItemCount(), 2);
  XUI::tagListItem* first = list->FirstItem();
  EXPECT_EQ(first->pWnd->OwnerGuid(), friendtest::GuidOf(L'2'));
  EXPECT_EQ(Cell(first, L"FRM_NAME"), L"a");
  EXPECT_EQ(Cell(first, L"FRM_LEVEL"), L"30");
  EXPECT_EQ(Cell(first, L"FRM_LOCATION"), BuildValueText(5));
  XUI::tagListItem* second = list->NextItem(first);
  EXPECT_EQ(Cell(second, L"FRM_NAME"), L"b");
  EXPECT_EQ(Cell(second, L"FRM_LOCATION"), L"") << "no map given";
}

TEST_F(PeopleSearchListTest, ThirtyResultsAtMostAreShown) {
  // The forty records are copies with one GUID, so the count of 30 also shows that equal persons
  // are not merged into one row.
  std::vector<SPeopleSearchInfo> people(40, Person("22", "00", "01", "61"));
  Ports().community->FillPeopleSearch(people);
  EXPECT_EQ(list->VGetItemCount(), 30);
  // Without the window nothing is drawn.
  manager->Close(L"SFRM_PROPLE_SEARCH");
  manager->VDisplay();
  // Nothing is checked after this call; it has to return without the window, and "list" must not
  // be used any more.
  Ports().community->FillPeopleSearch(people);
}

}  // namespace
