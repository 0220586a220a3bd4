// The people-find list: the answer that fills it, its pages and the rows
// drawn into its window.
#include <gtest/gtest.h>

#include "client/features/party/QdClientPartyMgr.h"
#include "client/features/party/tests/PartyTestSupport.h"
#include "testing/Fixture.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using friendtest::GuidOf;
using partytest::GuidHex;

constexpr const char* kPeopleLayout = R"(<XUI>
  <FORM ID="PEOPLE_ROW" W="200" H="12"><FORM ID="FRM_WORD" W="80" H="12"/><FORM ID="FRM_LEVEL" W="40" H="12"/></FORM>
  <FORM ID="SFRM_PARTY_PEOPLE_FIND" W="300" H="200"><FORM ID="FRM_ITEM" W="300" H="200">
    <LIST ID="LST_PARTY_PEOPLE_LIST" W="300" H="150" ELEMENT_ID="PEOPLE_ROW"/><FORM ID="FRM_PAGE" W="40" H="12"/>
  </FORM></FORM>
</XUI>)";

// Writes the low eight bits as two upper-case hex digits, high digit first: 18 is 0x12 and gives
// "12". Higher bits are dropped, so values above 255 don't fit.
std::string ByteHex(int value) {
  static const char* kDigits = "0123456789ABCDEF";
  return std::string{kDigits[(value >> 4) & 0xF], kDigits[value & 0xF]};
}

// One person: the GUID byte, value 0, the class, the level, ground 0 with
// a null instance, no text, a name of ASCII letters.
std::string PersonHex(const char* guidByte, const char* classByte, const char* levelByte, const std::string& name) {
  std::string letters;
  // A letter becomes a two-byte unit with its low byte first, so "Bo" gives 42 00 6F 00. The high
  // byte is fixed at 00, which limits names to ASCII.
  for (char letter : name) letters += ByteHex(letter) + " 00 ";
  // The name's length counts letters, not bytes, and fills just the low byte of four. Names must
  // therefore stay under 256 letters; 41 letters give 29 00 00 00.
  return GuidHex(guidByte) + "00 00 00 00 " + classByte + " 00 00 00 " + levelByte + " 00 " + "00 00 00 00 " +
         GuidHex("00") + "00 00 00 00 " + ByteHex(static_cast<int>(name.size())) + " 00 00 00 " + letters;
}

// The count is passed as the low byte in hex, so eighteen people are "12". It is not compared with
// the entries, which lets a test announce more people than it supplies.
std::string PeopleHex(const std::string& count, const std::string& entries) {
  return "00 " + count + " 00 00 00 " + entries;
}

class PeopleFindListTest : public partytest::PartyTest {
 protected:
  void SetUp() override {
    PartyTest::SetUp();
    // Has to be loaded before an answer is offered, because the answer opens its window from this
    // layout.
    ASSERT_TRUE(Load(kPeopleLayout));
  }
  // Call it after an answer has opened the window, since the result of FindActive is used
  // directly.
  XUI::CXUI_Wnd* Items() { return manager->FindActive(L"SFRM_PARTY_PEOPLE_FIND")->GetControl(L"FRM_ITEM"); }
  std::vector<std::wstring> Rows(const wchar_t* child) {
    auto* list = dynamic_cast<XUI::CXUI_List*>(Items()->GetControl(L"LST_PARTY_PEOPLE_LIST"));
    std::vector<std::wstring> out;
    // Follows the list's own order, so the result shows the current page's rows as they were
    // drawn, one text for each row.
    for (const XUI::tagListItem* item = list->FirstItem(); item != nullptr; item = list->NextItem(item))
      out.push_back(item->pWnd->GetControl(child)->Text());
    return out;
  }
  std::wstring PageText() { return Items()->GetControl(L"FRM_PAGE")->Text(); }
};

TEST_F(PeopleFindListTest, PagesHoldNineEntriesUpToNinePages) {
  // From ten entries on, the count is entries / 9 + 1, capped at nine: 17 gives 2, 18 gives 3, and
  // 90 would give 11 but stays at 9. Nine entries or fewer make one page, and so does an empty
  // list.
  const std::pair<size_t, int32_t> cases[] = {{0, 1},  {9, 1},  {10, 2}, {17, 2}, {18, 3}, {19, 3},
                                              {26, 3}, {27, 4}, {72, 9}, {80, 9}, {90, 9}, {200, 9}};
  for (const auto& c : cases) EXPECT_EQ(QdClientPartyMgr::PageCountOf(c.first), c.second) << c.first;
}

TEST_F(PeopleFindListTest, AnAnswerOpensTheWindowAndDrawsItsEntriesInTheSortOrder) {
  // Name, level and class rank these three people differently, so the sort keys can be told apart:
  // by level Al 3, Cy 5, Bo 7, and by class Bo 1, Al 2, Cy 3.
  const std::string entries =
      PersonHex("11", "01", "07", "Bo") + PersonHex("22", "02", "03", "Al") + PersonHex("33", "03", "05", "Cy");
  EXPECT_TRUE(Offer(15134, PeopleHex("03", entries)));
  ASSERT_NE(manager->FindActive(L"SFRM_PARTY_PEOPLE_FIND"), nullptr);
  EXPECT_EQ(PageText(), L"1/1");
  EXPECT_EQ(Rows(L"FRM_WORD"), (std::vector<std::wstring>{L"Cy", L"Bo", L"Al"})) << "method 1: names descending";
  EXPECT_EQ(Rows(L"FRM_LEVEL"), (std::vector<std::wstring>{L"5LV", L"7LV", L"3LV"}));
  // Methods 4 and 3 sort by level, ascending and descending; 6 and 5 do the same by class. Methods
  // 0 and 7 both give the names ascending.
  const std::pair<int32_t, std::vector<std::wstring>> orders[] = {
      {4, {L"Al", L"Cy", L"Bo"}}, {3, {L"Bo", L"Cy", L"Al"}}, {5, {L"Cy", L"Al", L"Bo"}},
      {6, {L"Bo", L"Al", L"Cy"}}, {0, {L"Al", L"Bo", L"Cy"}}, {7, {L"Al", L"Bo", L"Cy"}}};
  for (const auto& order : orders) {
    party->SetPeopleFindSortMethod(order.first);
    party->RefreshPeopleFindList(0);
    EXPECT_EQ(Rows(L"FRM_WORD"), order.second) << order.first;
  }
  party->RefreshPeopleFindList(1);
  EXPECT_EQ(Rows(L"FRM_WORD").size(), 3u) << "no second page";
}

TEST_F(PeopleFindListTest, ALongNameIsCutAndEighteenEntriesGiveAThirdEmptyPage) {
  // A name of 41 letters is cut to eight letters and three dots, while one of 40 stays whole. The
  // loop adds sixteen people named "z", which makes 18 entries.
  std::string entries = PersonHex("01", "01", "01", std::string(41, 'x')) + PersonHex("02", "01", "01", std::string(40, 'y'));
  for (int i = 3; i <= 18; ++i) entries += PersonHex(ByteHex(i).c_str(), "01", "01", "z");
  EXPECT_TRUE(Offer(15134, PeopleHex("12", entries)));
  EXPECT_EQ(PageText(), L"1/3");
  EXPECT_EQ(Rows(L"FRM_WORD").size(), 9u);
  // Names descending would fill the first page with "z" rows; method 2 brings the two long names
  // to its top. That page then takes seven "z" rows and leaves nine for the second.
  party->SetPeopleFindSortMethod(2);
  party->RefreshPeopleFindList(0);
  const auto first = Rows(L"FRM_WORD");
  ASSERT_EQ(first.size(), 9u);
  EXPECT_EQ(first[0], L"xxxxxxxx...");
  EXPECT_EQ(first[1], std::wstring(40, L'y'));
  party->RefreshPeopleFindList(1);
  EXPECT_EQ(PageText(), L"2/3");
  EXPECT_EQ(party->GetPeopleFindPage(), 1);
  EXPECT_EQ(Rows(L"FRM_WORD"), std::vector<std::wstring>(9, L"z"));
  party->RefreshPeopleFindList(2);
  EXPECT_EQ(PageText(), L"3/3");
  EXPECT_EQ(party->GetPeopleFindPage(), 2);
  EXPECT_TRUE(Rows(L"FRM_WORD").empty()) << "the third page is empty";
  party->RefreshPeopleFindList(3);
  EXPECT_EQ(party->GetPeopleFindPage(), 2) << "beyond the count nothing changes";
}

// Each drawing starts the list over: after the empty third page the first
// page's rows are numbered from 0 again, as a fresh list's are.
TEST_F(PeopleFindListTest, EveryDrawingStartsTheListOver) {
  std::string entries;
  for (int i = 1; i <= 18; ++i) entries += PersonHex(ByteHex(i).c_str(), "01", "01", "z");
  ASSERT_TRUE(Offer(15134, PeopleHex("12", entries)));
  party->RefreshPeopleFindList(2);
  party->RefreshPeopleFindList(0);
  auto* list = dynamic_cast<XUI::CXUI_List*>(Items()->GetControl(L"LST_PARTY_PEOPLE_LIST"));
  std::vector<int32_t> numbers;
  for (const XUI::tagListItem* item = list->FirstItem(); item != nullptr; item = list->NextItem(item)) {
    numbers.push_back(item->iNo);
  }
  EXPECT_EQ(numbers, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(PeopleFindListTest, ACountBeyondTheBytesKeepsTheListAndAnEmptyAnswerEmptiesIt) {
  EXPECT_TRUE(Offer(15134, PeopleHex("01", PersonHex("11", "01", "07", "Bo"))));
  // This body announces two people and holds one, the next announces 255 and holds two. Both are
  // still taken as handled, yet Bo stays: no part of such a list replaces the old one.
  EXPECT_TRUE(Offer(15134, PeopleHex("02", PersonHex("22", "01", "07", "Al"))));
  EXPECT_TRUE(Offer(15134, PeopleHex("FF", PersonHex("22", "01", "07", "Al") + PersonHex("33", "01", "07", "Cy"))));
  EXPECT_EQ(Rows(L"FRM_WORD"), std::vector<std::wstring>{L"Bo"});
  // Set just before the empty answer, so that the last line can be traced to that answer.
  texts.SetText(700126, L"nobody");
  EXPECT_TRUE(Offer(15134, PeopleHex("00", "")));
  EXPECT_TRUE(Rows(L"FRM_WORD").empty());
  EXPECT_EQ(PageText(), L"1/1");
  EXPECT_EQ(LastText(), L"nobody");
}

}  // namespace
