// The team bars and the team slot list drawn from the expedition manager.
#include "client/features/expedition/ExpeditionTeamWindows.h"

#include <gtest/gtest.h>

#include "client/features/expedition/QdClientExpeditionMgr.h"
#include "client/features/party/tests/PartyTestSupport.h"
#include "client/uiscript/lwUIWnd.h"
#include "testing/Fixture.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using partytest::GuidHex;

// The sizes matter here: rows 15 high and a background 20 high give the bar heights checked below.
// The key item form has two pictures side by side, and the slot list picks one by index.
constexpr const char* kTeamLayout = R"(<XUI>
  <FORM ID="BAR_ROW" W="100" H="15"><FORM ID="FRM_USER_ID" W="60" H="12"/><ANI_BAR ID="BAR_HP" W="60" H="3"/></FORM>
  <FORM ID="SLOT_ROW" W="100" H="15"><FORM ID="FRM_SLOT_ID" W="60" H="12"/><FORM ID="FRM_SLOT_KEYITEM" W="10" H="10" U="2" V="1"/></FORM>
  <FORM ID="FRM_EXPEDITION_MAIN_ITEM_HEAD" W="120" H="300">
    <LIST ID="LST_MAIN_TEAM_LIST" W="100" H="280" ELEMENT_ID="BAR_ROW"/>
    <BUTTON ID="BTN_MAIN_ARW_UP" W="10" H="10"/><BUTTON ID="BTN_MAIN_ARW_DOWN" W="10" H="10"/>
    <IMG ID="IMG_MAIN_TEAM_BG" W="120" H="20"/></FORM>
  <FORM ID="FRM_TEAM_SLOTS" W="120" H="300"><LIST ID="LST_TEAM_SLOT_LIST" W="100" H="280" ELEMENT_ID="SLOT_ROW"/></FORM>
</XUI>)";

// A member: the GUID byte, the name's letters, the active byte, the team,
// HP given.
std::string TeamMemberHex(const char* guidByte, const char* nameLetters, int letters, const char* active,
                          const char* team, const char* hp) {
  // The length is written as "0" and one digit, so it works for names of up to nine letters, and
  // it must match the letters given or every field after the name shifts. The numbers are
  // little-endian: HP "10 27" is 0x2710, or 10000. Level 9, class 4 and MP 0 are the same for
  // everyone.
  return GuidHex(guidByte) + "0" + std::to_string(letters) + " 00 00 00 " + nameLetters + " 09 00 04 00 00 00 " + active +
         " " + team + " " + hp + " 00 00 ";
}

// Fixture that opens both windows and then joins an expedition of four. The tests call the update
// functions themselves with a window and a team number, and read the rows that result.
class ExpeditionTeamTest : public partytest::PartyTest {
 protected:
  void SetUp() override {
    PartyTest::SetUp();
    ASSERT_TRUE(Load(kTeamLayout));
    bar = manager->Activate(L"FRM_EXPEDITION_MAIN_ITEM_HEAD", false, L"");
    slots = manager->Activate(L"FRM_TEAM_SLOTS", false, L"");
    ASSERT_NE(bar, nullptr);
    // Me the master, "Br" out of play, "Cy" in team 1 and "Ev" standing
    // by in team 5.
    const std::string members =
        TeamMemberHex("11", "4D 00 65 00", 2, "01", "01 00", "10 27") +
        TeamMemberHex("22", "42 00 72 00", 2, "00", "01 00", "88 13") +
        TeamMemberHex("33", "43 00 79 00", 2, "01", "01 00", "E8 03") +
        TeamMemberHex("55", "45 00 76 00", 2, "01", "05 00", "64 00");
    // The expedition has an empty name, the count of 4 must match the records put together above,
    // and a last GUID closes the packet.
    Kt::Stream packet = friendtest::Packet(GuidHex("66") + GuidHex("11") +
                                           "03 00 03 01 01 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 00 " +
                                           "04 00 00 00 " + members + GuidHex("AA"));
    ASSERT_TRUE(QdClientExpeditionMgr::Instance().ProcessPacket(15601, packet));
  }
  void TearDown() override {
    QdClientExpeditionMgr::Instance().Clear();
    PartyTest::TearDown();
  }
  XUI::CXUI_List* BarList() { return dynamic_cast<XUI::CXUI_List*>(bar->GetControl(L"LST_MAIN_TEAM_LIST")); }

  // Both windows come from the manager's Activate; the fixture borrows them and does not free
  // them.
  XUI::CXUI_Wnd* bar = nullptr;
  XUI::CXUI_Wnd* slots = nullptr;
};

TEST_F(ExpeditionTeamTest, ATeamBarHoldsExactlyItsTeamWithTheInactiveInRedAndTheirHitPoints) {
  // Four blank rows are one more than team 1 needs, so the update has to remove a row as well as
  // fill the others.
  for (int i = 0; i < 4; ++i) BarList()->AddItem(L"", 0);
  // A hidden down arrow marks the bar as unfolded.
  bar->GetControl(L"BTN_MAIN_ARW_DOWN")->VVisible(false);
  UpdateExpeditionMainBarInfo(lwUIWnd(bar), 1);
  XUI::CXUI_List* list = BarList();
  ASSERT_EQ(list->VGetItemCount(), 3) << "four items, a team of three";
  std::vector<std::wstring> names;
  std::vector<int32_t> hp;
  for (const XUI::tagListItem* item = list->FirstItem(); item != nullptr; item = list->NextItem(item)) {
    names.push_back(item->pWnd->GetControl(L"FRM_USER_ID")->Text());
    hp.push_back(dynamic_cast<XUI::CXUI_AniBar*>(item->pWnd->GetControl(L"BAR_HP"))->Now());
  }
  EXPECT_EQ(names, (std::vector<std::wstring>{L"Me", L"Br", L"Cy"}));
  // The bars show the members' HP as sent: 10 27, 88 13 and E8 03 are 10000, 5000 and 1000.
  EXPECT_EQ(hp, (std::vector<int32_t>{10000, 5000, 1000}));
  const XUI::CXUI_Wnd* second = list->NextItem(list->FirstItem())->pWnd;
  // Colours are alpha, red, green, blue. Br, whose active byte is 0, is written in opaque red and
  // the members in play in white.
  EXPECT_EQ(second->GetControl(L"FRM_USER_ID")->FontColor(), 0xFFFF0000u);
  EXPECT_EQ(list->FirstItem()->pWnd->GetControl(L"FRM_USER_ID")->FontColor(), 0xFFFFFFFFu);
  EXPECT_EQ(bar->Height(), 3 * 15 + 20) << "unfolded: the rows and the background";
  // Swapping the two arrows is all it takes to fold the bar: the next update drops the three rows
  // from the height, 65 becoming 20.
  bar->GetControl(L"BTN_MAIN_ARW_DOWN")->VVisible(true);
  bar->GetControl(L"BTN_MAIN_ARW_UP")->VVisible(false);
  UpdateExpeditionMainBarInfo(lwUIWnd(bar), 1);
  EXPECT_EQ(bar->Height(), 20) << "folded: the background alone";
  // Team 5 holds Ev alone, so two of the three rows left from team 1 must go.
  UpdateExpeditionMainBarInfo(lwUIWnd(bar), 5);
  EXPECT_EQ(BarList()->VGetItemCount(), 1) << "the list follows the team asked";
}

TEST_F(ExpeditionTeamTest, TheSlotListShowsTheStandbyTeamAndTheKeyItemMarks) {
  // The packet lists the members without the key item, here just Ev. Whoever is not listed counts
  // as having it.
  Kt::Stream noKey = friendtest::Packet("01 00 00 00 " + GuidHex("55"));
  ASSERT_TRUE(QdClientExpeditionMgr::Instance().ProcessPacket(15668, noKey));
  UpdateExpeditionMemberInfo(lwUIWnd(slots), 5);
  auto* list = dynamic_cast<XUI::CXUI_List*>(slots->GetControl(L"LST_TEAM_SLOT_LIST"));
  ASSERT_EQ(list->VGetItemCount(), 1);
  EXPECT_EQ(list->FirstItem()->pWnd->GetControl(L"FRM_SLOT_ID")->Text(), L"Ev");
  // Index 2 marks a member named in that packet; the members of team 1, who are not in it, get
  // index 1 below.
  EXPECT_EQ(list->FirstItem()->pWnd->GetControl(L"FRM_SLOT_KEYITEM")->UVInfo().Index, 2);
  // The same list is filled again for another team, so it must grow from one row to three and
  // replace Ev's picture in the first.
  UpdateExpeditionMemberInfo(lwUIWnd(slots), 1);
  ASSERT_EQ(list->VGetItemCount(), 3);
  EXPECT_EQ(list->FirstItem()->pWnd->GetControl(L"FRM_SLOT_KEYITEM")->UVInfo().Index, 1);
}

}  // namespace
