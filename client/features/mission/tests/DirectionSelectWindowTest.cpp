// The direction votes between two defence stages from hand-written 13480
// bodies, and the answers to an infallible-item use (13483): the arrows,
// the digit cells, the item buttons and the go button of the open
// direction window.
#include "client/features/mission/DirectionSelectWindow.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <functional>
#include <utility>
#include <vector>

#include "client/features/dungeon_events/tests/DungeonTestSupport.h"
#include "client/features/mission/MissionSelection.h"
#include "client/features/mission/tests/GuardianDefsFixture.h"
#include "client/features/mission/tests/MissionTestSupport.h"
#include "client/features/missionresult/QdMissionComplete.h"
#include "client/ui/QdUIScene.h"
#include "client/ui/QdUISpritePoolObject.h"
#include "client/world/render/tests/RendererFixture.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/PacketOrder.h"
#include "rules/tables/TableDataSeams.h"
#include "rules/tables/TablePositions.h"
#include "testing/TempDir.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

using missiontest::MissionTest;
using partytest::GuidHex;

// Two top-level forms share this layout: the direction window, and the reward box, which tests
// open on demand. The box declares just item slots 1 and 2 and number forms 0 and 4, so the code
// under test also has to cope with absent controls. The icon places expected further down follow
// from these coordinates: the right item icon is at 100 + 5 and 0 + 6, and reward slot 1 is at 300
// + 50 and 200.
constexpr const char* kLayout =
    "<XUI><FORM ID=\"FRM_MISSION_SELECT_DIRECTION\" W=\"200\" H=\"100\">"
    "<FORM ID=\"FRM_LEFT_ARROW_COUNT\" W=\"20\" H=\"20\"><IMG ID=\"IMG_NUMBER\" W=\"10\" H=\"10\" U=\"10\"/></FORM>"
    "<FORM ID=\"FRM_RIGHT_ARROW_COUNT\" W=\"20\" H=\"20\"><IMG ID=\"IMG_NUMBER\" W=\"10\" H=\"10\" U=\"10\"/></FORM>"
    "<IMG ID=\"IMG_LEFT_ARROW\" W=\"10\" H=\"10\"/><IMG ID=\"IMG_LEFT_ARROW_SELECT\" W=\"10\" H=\"10\"/>"
    "<IMG ID=\"IMG_RIGHT_ARROW\" W=\"10\" H=\"10\"/><IMG ID=\"IMG_RIGHT_ARROW_SELECT\" W=\"10\" H=\"10\"/>"
    "<CHECK_BUTTON ID=\"BTN_USE_ITEM_LEFT\" W=\"20\" H=\"20\"><FORM ID=\"FRM_L_COUNT_INFALLIBLE_COUNT\" W=\"10\" "
    "H=\"10\"/><ICON ID=\"ICN_SRC\" W=\"10\" H=\"10\"><FORM ID=\"ITEM_COUNT\" W=\"5\" H=\"5\"/></ICON></CHECK_BUTTON><CHECK_BUTTON ID=\"BTN_USE_ITEM_RIGHT\" X=\"100\" "
    "W=\"20\" H=\"20\"><FORM ID=\"FRM_R_COUNT_INFALLIBLE_COUNT\" W=\"10\" H=\"10\"/><ICON ID=\"ICN_SRC\" X=\"5\" Y=\"6\" "
    "W=\"10\" H=\"10\"/></CHECK_BUTTON>"
    "<CHECK_BUTTON ID=\"BTN_GO\" W=\"10\" H=\"10\"/><FORM ID=\"FRM_TEXT_CORRECT_CHAIN\" W=\"50\" H=\"10\"/>"
    "<FORM ID=\"FRM_TEXT_EXPLAIN\" W=\"50\" H=\"10\"/></FORM>"
    "<FORM ID=\"FRM_REWARD_ITEM_BOX\" X=\"300\" Y=\"200\" W=\"300\" H=\"60\"><ICON ID=\"ICN_ITEM1\" X=\"50\" W=\"40\" "
    "H=\"40\"/><ICON ID=\"ICN_ITEM2\" X=\"100\" W=\"40\" H=\"40\"/><IMG ID=\"IMG_BOSS_ICON\" W=\"10\" H=\"10\"/>"
    "<FORM ID=\"FRM_MONSTER_EXPLAIN\" W=\"50\" H=\"10\"/><FORM ID=\"FRM_NUMBER0\" W=\"10\" H=\"10\"/>"
    "<FORM ID=\"FRM_NUMBER4\" W=\"10\" H=\"10\"/><FORM ID=\"FRM_ITEM_EXPLAIN\" W=\"50\" H=\"10\"/></FORM></XUI>";

// Tests pass the address of this constant as an icon's custom data, so its type has to stay 32
// bits wide; data of another size is not accepted as an item number.
constexpr int32_t kInfallibleItem = 30701;

// The votes of the GUID bytes, each with its direction byte, then the two
// flag bytes.
std::string VotesHex(std::initializer_list<std::pair<const char*, const char*>> kVotes, const char* pcFlags) {
  // The vote count goes out as a 32-bit little-endian number of which just the low byte is filled
  // in, so a list may hold at most 255 votes. Two votes begin the body with "02 00 00 00 ", which
  // with its terminator takes 13 of the 16 characters.
  char acCount[16];
  std::snprintf(acCount, sizeof(acCount), "%02X 00 00 00 ", static_cast<unsigned>(kVotes.size()));
  std::string kHex = acCount;
  for (const auto& [pcGuid, pcDirection] : kVotes) kHex += GuidHex(pcGuid) + pcDirection + " ";
  return kHex + pcFlags;
}

// Tests drive the window from two ends: Offer feeds it a server message as hex text, and Run
// executes the script calls. Results are then read back from the controls. The window pointer is
// not owned here and must not be used once the manager has destroyed its windows.
class DirectionSelectWindowTest : public MissionTest {
 protected:
  // The base set-up comes first because the manager that loads the layout and opens the window
  // belongs to it. No votes are offered here, so each test starts from the plain layout: all four
  // arrows visible, both digits at cell 1 and the go button shown but unchecked.
  void SetUp() override {
    MissionTest::SetUp();
    ASSERT_TRUE(Load(kLayout));
    window = manager->Activate(L"FRM_MISSION_SELECT_DIRECTION", false, L"");
    ASSERT_NE(window, nullptr);
  }
  XUI::CXUI_Wnd* Control(const wchar_t* pcId) { return window->GetControl(pcId); }
  // The digit sheet starts at cell 1 for the digit 0, so the cell is the count plus one: no votes
  // give 1, one vote gives 2 and nine give 10. Both count forms hold an image of the same name,
  // which is why the search starts from the form and not from the window.
  int32_t Cell(const wchar_t* pcCount) { return Control(pcCount)->GetControl(L"IMG_NUMBER")->UVInfo().Index; }
  // Which of left, left select, right, right select are shown, as 0/1.
  std::string Arrows() {
    // Reading the string by pairs: "1010" is two plain arrows, "0110" a selected left beside a
    // plain right, "1001" the reverse. "1111" is the state of a freshly loaded layout that no vote
    // has reached.
    std::string kOut;
    for (const wchar_t* pcId : {L"IMG_LEFT_ARROW", L"IMG_LEFT_ARROW_SELECT", L"IMG_RIGHT_ARROW",
                                L"IMG_RIGHT_ARROW_SELECT"}) {
      kOut += Control(pcId)->VIsVisible() ? "1" : "0";
    }
    return kOut;
  }
  // "shown checked", "shown", or "hidden".
  std::string Go() {
    // A fourth answer, "hidden checked", keeps a check mark on an invisible button from passing
    // unnoticed, so a test expecting "hidden" also demands that the button is unchecked. The cast
    // is used without a null test and relies on the layout declaring BTN_GO as a check button.
    auto* pkGo = dynamic_cast<XUI::CXUI_CheckButton*>(Control(L"BTN_GO"));
    if (!pkGo->VIsVisible()) return pkGo->GetCheckState() ? "hidden checked" : "hidden";
    return pkGo->GetCheckState() ? "shown checked" : "shown";
  }

  XUI::CXUI_Wnd* window = nullptr;
};

// One vote for each side gives both digits cell 1 + 1 = 2 and selects neither arrow. The first
// flag byte, 01, is what leaves the go button checked.
TEST_F(DirectionSelectWindowTest, ATieShowsThePlainArrowsAndBothCounts) {
  ASSERT_TRUE(Offer(13480, "02 00 00 00 " + GuidHex("11") + "01 " + GuidHex("22") + "02 01 00"));
  EXPECT_EQ(Arrows(), "1010");
  EXPECT_EQ(Cell(L"FRM_LEFT_ARROW_COUNT"), 2);
  EXPECT_EQ(Cell(L"FRM_RIGHT_ARROW_COUNT"), 2);
  EXPECT_EQ(Go(), "shown checked") << "a party of one";
}

// Ten left votes would need a second digit, so the count is held at 9 and lands on cell 10, while
// the right side's zero is cell 1. With both flag bytes zero the go button stays unchecked.
TEST_F(DirectionSelectWindowTest, TheLeadingSideIsSelectedAndItsDigitStopsAtNine) {
  ASSERT_TRUE(Offer(13480, VotesHex({{"30", "01"}, {"31", "01"}, {"32", "01"}, {"33", "01"}, {"34", "01"},
                                     {"35", "01"}, {"36", "01"}, {"37", "01"}, {"38", "01"}, {"39", "01"}},
                                    "00 00")));
  EXPECT_EQ(Arrows(), "0110");
  EXPECT_EQ(Cell(L"FRM_LEFT_ARROW_COUNT"), 10);
  EXPECT_EQ(Cell(L"FRM_RIGHT_ARROW_COUNT"), 1);
  EXPECT_EQ(Go(), "shown");
}

// Direction 03 belongs to neither arrow. The left digit therefore stays at zero (cell 1), and the
// single vote for 02 is enough to select the right side.
TEST_F(DirectionSelectWindowTest, OtherDirectionsAreNotCounted) {
  ASSERT_TRUE(Offer(13480, VotesHex({{"11", "03"}, {"22", "02"}}, "00 00")));
  EXPECT_EQ(Arrows(), "1001");
  EXPECT_EQ(Cell(L"FRM_LEFT_ARROW_COUNT"), 1);
  EXPECT_EQ(Cell(L"FRM_RIGHT_ARROW_COUNT"), 2);
}

// The player is user 11. With user 22 as master and two votes the button is hidden whatever the
// flags say, yet a body with a single vote shows it even then. A first flag of exactly 1 checks
// the button, as does a second flag of 1 for the master; a first flag of 2 does not.
TEST_F(DirectionSelectWindowTest, TheGoButtonFollowsTheMasterAndTheItem) {
  const struct {
    const char* pcMaster;
    std::initializer_list<std::pair<const char*, const char*>> kVotes;
    const char* pcFlags;
    const char* pcGo;
  } kCases[] = {
      {"22", {{"11", "01"}, {"22", "02"}}, "01 00", "hidden"},
      {"22", {{"11", "01"}, {"22", "02"}}, "01 01", "hidden"},
      {"22", {{"22", "02"}}, "01 00", "shown checked"},
      {"22", {{"22", "02"}}, "02 00", "shown"},
      {"11", {{"11", "01"}, {"22", "02"}}, "00 00", "shown"},
      {"11", {{"11", "01"}, {"22", "02"}}, "01 00", "shown checked"},
      {"11", {{"11", "01"}, {"22", "02"}}, "00 01", "shown checked"},
  };
  // All rows run against the same window, so each one starts from the button its predecessor left.
  // That makes the order of the rows matter: the third has to bring back a hidden button and the
  // fourth has to uncheck a checked one.
  for (const auto& kCase : kCases) {
    dungeontest::JoinProgramParty(kCase.pcMaster);
    ASSERT_TRUE(Offer(13480, VotesHex(kCase.kVotes, kCase.pcFlags)));
    EXPECT_EQ(Go(), kCase.pcGo) << kCase.pcMaster << " " << kCase.pcFlags;
  }
}

// The first body loses its last three characters, which is the final flag byte; the second
// announces two votes but carries one. Offer still returns true for both, so its result does not
// tell whether a body was applied. Had the left vote been counted, its digit would be at cell 2
// and the flag would have checked the go button.
TEST_F(DirectionSelectWindowTest, AShortBodyChangesNothing) {
  const std::string kHex = "01 00 00 00 " + GuidHex("11") + "01 01 00";
  ASSERT_TRUE(Offer(13480, kHex.substr(0, kHex.size() - 3)));
  ASSERT_TRUE(Offer(13480, "02 00 00 00 " + GuidHex("11") + "01 01 00"));
  EXPECT_EQ(Cell(L"FRM_LEFT_ARROW_COUNT"), 1);
  EXPECT_EQ(Arrows(), "1111") << "untouched";
  EXPECT_EQ(Go(), "shown");
}

// Success, user 11..., then done, side and count.
std::string SelectionHex(const char* pcDone, const char* pcSide) {
  // The count is fixed at 3 here, in 32 bits little-endian after the side byte. Tests that need
  // another user or count write the whole body out themselves.
  return "00 00 00 00 " + GuidHex("11") + pcDone + " " + pcSide + " 03 00 00 00";
}

// Side 01 clears the right button and 02 the left, while 03 clears neither. Both buttons are
// checked again before each row because the window is shared between rows. The count from the
// message, 3, is kept as 32-bit custom data on both count forms, whichever side was used.
TEST_F(DirectionSelectWindowTest, AnItemUseUnchecksTheOtherSideAndKeepsTheCount) {
  const struct {
    const char* pcSide;
    bool bLeftChecked;
    bool bRightChecked;
  } kCases[] = {{"01", true, false}, {"02", false, true}, {"03", true, true}};
  for (const auto& kCase : kCases) {
    auto* pkLeft = dynamic_cast<XUI::CXUI_CheckButton*>(Control(L"BTN_USE_ITEM_LEFT"));
    auto* pkRight = dynamic_cast<XUI::CXUI_CheckButton*>(Control(L"BTN_USE_ITEM_RIGHT"));
    pkLeft->SetCheckState(true);
    pkRight->SetCheckState(true);
    ASSERT_TRUE(Offer(13483, SelectionHex("00", kCase.pcSide)));
    EXPECT_EQ(pkLeft->GetCheckState(), kCase.bLeftChecked) << kCase.pcSide;
    EXPECT_EQ(pkRight->GetCheckState(), kCase.bRightChecked) << kCase.pcSide;
    int32_t iLeft = 0, iRight = 0;
    ASSERT_TRUE(pkLeft->GetControl(L"FRM_L_COUNT_INFALLIBLE_COUNT")->CopyCustomDataTo(&iLeft, 4));
    ASSERT_TRUE(pkRight->GetControl(L"FRM_R_COUNT_INFALLIBLE_COUNT")->CopyCustomDataTo(&iRight, 4));
    EXPECT_EQ(iLeft, 3);
    EXPECT_EQ(iRight, 3);
  }
}

// The steps build on one another: the first two answers must leave the button hidden and
// unchecked, so that the last one is what shows and checks it. It takes both a player who is the
// master and a done byte of 00.
TEST_F(DirectionSelectWindowTest, TheMastersGoButtonIsReadiedUntilTheChoiceIsDone) {
  dungeontest::JoinProgramParty("22");
  Control(L"BTN_GO")->VVisible(false);
  ASSERT_TRUE(Offer(13483, SelectionHex("00", "01")));
  EXPECT_EQ(Go(), "hidden") << "not the master";
  dungeontest::JoinProgramParty("11");
  ASSERT_TRUE(Offer(13483, SelectionHex("01", "01")));
  EXPECT_EQ(Go(), "hidden") << "done";
  ASSERT_TRUE(Offer(13483, SelectionHex("00", "01")));
  EXPECT_EQ(Go(), "shown checked");
}

// The item the left slot's icon names goes out with its place in the bags
// (kind 3, slot 2) and the direction as given; only a left or right choice
// unchecks the other side's button.
TEST_F(DirectionSelectWindowTest, AnItemUseAsksWithTheItemsPlaceInTheBags) {
  dungeontest::GiveItem(me->unit, kInfallibleItem, 3, 2);
  Control(L"BTN_USE_ITEM_LEFT")->GetControl(L"ICN_SRC")->SetCustomData(&kInfallibleItem, sizeof(kInfallibleItem));
  // The request is five bytes: message number 13481 as A9 34 (0x34A9, low byte first), then the
  // direction, the bag kind 03 and the slot 02. Direction 3 is sent just like 1 and 2, but leaves
  // both buttons checked.
  const struct {
    int32_t iDirection;
    const char* pcSent;
    bool bLeftChecked;
    bool bRightChecked;
  } kCases[] = {{1, "A9 34 01 03 02", true, false}, {2, "A9 34 02 03 02", false, true},
                {3, "A9 34 03 03 02", true, true}};
  for (const auto& kCase : kCases) {
    auto* pkLeft = dynamic_cast<XUI::CXUI_CheckButton*>(Control(L"BTN_USE_ITEM_LEFT"));
    auto* pkRight = dynamic_cast<XUI::CXUI_CheckButton*>(Control(L"BTN_USE_ITEM_RIGHT"));
    pkLeft->SetCheckState(true);
    pkRight->SetCheckState(true);
    // The comparison below is with the complete list of sent messages, so anything left from the
    // previous row would make it fail. This way it also proves that a use sends exactly one
    // request.
    friendtest::Sent().clear();
    EXPECT_EQ(Run("Send_REQ_DEFENCE_INFALLIBLE_SELECTION(" + std::to_string(kCase.iDirection) + ")"), "");
    EXPECT_EQ(friendtest::Sent(), std::vector<vtest::Bytes>{vtest::HexBytes(kCase.pcSent)}) << kCase.iDirection;
    EXPECT_EQ(pkLeft->GetCheckState(), kCase.bLeftChecked) << kCase.iDirection;
    EXPECT_EQ(pkRight->GetCheckState(), kCase.bRightChecked) << kCase.iDirection;
  }
  EXPECT_TRUE(report.lines.empty());
}

// Both failures end in the same warning text, 403103, and must leave the right button checked.
// With direction 1 a successful request would have unchecked it, so the button is touched only
// when something is really sent.
TEST_F(DirectionSelectWindowTest, WithoutTheItemAWarningAndNothingSent) {
  texts.SetText(403103, L"No infallible item");
  XUI::CXUI_Wnd* pkIcon = Control(L"BTN_USE_ITEM_LEFT")->GetControl(L"ICN_SRC");
  const int16_t sShort = 1;
  const struct {
    const void* pvData;
    size_t uSize;
    const char* pcWhat;
  } kCases[] = {{&kInfallibleItem, sizeof(kInfallibleItem), "not in the bags"},
                {&sShort, sizeof(sShort), "no 32-bit item number"}};
  // The bags hold item 1 on purpose. It is the value of the two-byte data in the second row, so
  // code that accepted the short as an item number would find this item and send a request instead
  // of warning.
  dungeontest::GiveItem(me->unit, 1, 3, 2);
  for (const auto& kCase : kCases) {
    pkIcon->SetCustomData(kCase.pvData, kCase.uSize);
    dynamic_cast<XUI::CXUI_CheckButton*>(Control(L"BTN_USE_ITEM_RIGHT"))->SetCheckState(true);
    report.lines.clear();
    DirectionSelectWindow::RequestInfallibleSelection(1);
    EXPECT_TRUE(friendtest::Sent().empty()) << kCase.pcWhat;
    ASSERT_EQ(report.lines.size(), 1u) << kCase.pcWhat;
    EXPECT_NE(report.lines.front().find(L"warn No infallible item"), std::wstring::npos) << kCase.pcWhat;
    EXPECT_TRUE(dynamic_cast<XUI::CXUI_CheckButton*>(Control(L"BTN_USE_ITEM_RIGHT"))->GetCheckState()) << kCase.pcWhat;
  }
}

// The icons queued, in their order (at most two: the first queued is the
// list's back): screen place, width and whether gray; a third one shows as
// an entry of width 0.
struct SDrawnIcon {
  int x, y, width;
  bool gray;
  bool operator==(const SDrawnIcon& o) const { return x == o.x && y == o.y && width == o.width && gray == o.gray; }
};

// The draw list is read through its two ends. With a single entry the front and the back are the
// same object, so the front is taken only from size 2 on. The pointers refer to objects queued in
// the list, so read it before clearing it.
std::vector<SDrawnIcon> DrawnIcons(const QdUIScene& kScene) {
  const QdUIDrawList& kList = kScene.GetDrawList();
  std::vector<const QdUIDrawObject*> kObjects;
  if (kList.Size() >= 1) kObjects.push_back(kList.Back());
  if (kList.Size() >= 2) kObjects.push_back(kList.Front());
  std::vector<SDrawnIcon> kOut;
  for (const QdUIDrawObject* pkObject : kObjects) {
    const auto& kRect = pkObject->GetScreenTexture()->GetScreenRect(0);
    kOut.push_back({kRect.m_sPixLeft, kRect.m_sPixTop, kRect.m_usPixWidth, pkObject->GetGrayScale()});
  }
  if (kList.Size() > 2) kOut.push_back({0, 0, 0, false});
  return kOut;
}

// Item 30701 shows icon 9701, a cell of a 64 x 64 sheet; the item slots
// sit at (0, 0) and (105, 6), the reward box's slots 1 and 2 at (350, 200)
// and (400, 200).
TEST_F(DirectionSelectWindowTest, TheItemSlotsAndTheRewardBoxDrawTheirIcons) {
  // The renderer has to be ready before the scene loads its icon texture from the temporary file.
  // That file is a 64 x 64 picture of four bytes a pixel, 16384 bytes in all.
  vtest::ClientRenderer kRenderer(64, 64, false);
  ASSERT_TRUE(kRenderer.IsReady());
  vtest::TempDir kDir;
  vtest::WriteFile(kDir / "icons.tga", vtest::TgaBytes(64, 64, std::string(4u * 64 * 64, '\x40')));
  QdUIScene kScene;
  ASSERT_TRUE(kScene.AddIconRsc(9701, vtest::Wide(kDir / "icons.tga"), XUI::SUVInfo(1, 1, 1)));
  CItemDefMgr::CONT_ROW kItems;
  tagTblDefItem kRow;
  kRow.m0[0] = kInfallibleItem;
  kRow.m0[2] = 9701;
  kItems[tagTBL_KEY<int>(kInfallibleItem)] = kRow;
  CItemDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  kDefs.Build(kItems, {});
  ASSERT_NE(manager->Activate(L"FRM_REWARD_ITEM_BOX", false, L""), nullptr);
  XUI::CXUI_Wnd* pkLeftIcon = Control(L"BTN_USE_ITEM_LEFT")->GetControl(L"ICN_SRC");

  // The left icon has no custom data yet, so no item number can be read and neither side is drawn.
  EXPECT_EQ(Run("DisplayIcon_InfallibleSelection()"), "");
  EXPECT_TRUE(DrawnIcons(kScene).empty()) << "the slot names no item";
  // Setting the left icon alone is enough for both sides: the right icon gets no data in this test
  // and is still drawn, at (105, 6). The drawn width is 40 although the layout gives these icons
  // 10, so it does not come from the control.
  pkLeftIcon->SetCustomData(&kInfallibleItem, sizeof(kInfallibleItem));
  EXPECT_EQ(Run("DisplayIcon_InfallibleSelection()"), "");
  EXPECT_EQ(DrawnIcons(kScene), (std::vector<SDrawnIcon>{{0, 0, 40, true}, {105, 6, 40, true}})) << "none held";
  // Each display call adds to the list, so it is emptied between steps. Otherwise the next two
  // icons would make four entries and DrawnIcons would append its marker of width 0.
  kScene.ClearDrawList();
  dungeontest::GiveItem(me->unit, kInfallibleItem, 1, 0);
  EXPECT_EQ(Run("DisplayIcon_InfallibleSelection()"), "");
  EXPECT_EQ(DrawnIcons(kScene), (std::vector<SDrawnIcon>{{0, 0, 40, false}, {105, 6, 40, false}}));
  kScene.ClearDrawList();

  // Slot 1 comes out gray although the item is held by now, and slot 2 in colour. In the reward
  // box gray thus depends on the slot, whereas on the item buttons it means that none is held.
  EXPECT_EQ(Run("DisplayIcon_DefenceSelectUI(1, 30701) DisplayIcon_DefenceSelectUI(2, 30701) "
                "DisplayIcon_DefenceSelectUI(3, 30701) DisplayIcon_DefenceSelectUI(2, 30702)"),
            "");
  EXPECT_EQ(DrawnIcons(kScene), (std::vector<SDrawnIcon>{{350, 200, 40, true}, {400, 200, 40, false}}))
      << "slot 3 is missing, item 30702 has no definition";
  kScene.ClearDrawList();
  // The item definitions sit in a program-wide singleton, so the row built above has to be taken
  // out again for the tests that follow.
  kDefs.Build({}, {});
}

// Four correct choices so far; the result's flag 1 makes a use take three
// items, any other value one.
TEST_F(DirectionSelectWindowTest, TheWindowIsReadiedFromTheMissionResult) {
  texts.SetText(400966, L"Chain #SUCCESS_COUNT#!");
  QdMission_ResultC& kResult = QdMissionComplete::Instance().GetResult();
  kResult.iSuccessCount = 4;
  auto* pkLeft = dynamic_cast<XUI::CXUI_CheckButton*>(Control(L"BTN_USE_ITEM_LEFT"));
  auto* pkRight = dynamic_cast<XUI::CXUI_CheckButton*>(Control(L"BTN_USE_ITEM_RIGHT"));
  XUI::CXUI_Wnd* pkLeftCount = pkLeft->GetControl(L"FRM_L_COUNT_INFALLIBLE_COUNT");
  // A leftover count of 5 shows that opening the window starts the uses again from 0.
  const int32_t iUsedBefore = 5;
  pkLeftCount->SetCustomData(&iUsedBefore, sizeof(iUsedBefore));
  const struct {
    uint8_t byFlag;
    int32_t iEvent;
    const wchar_t* pwcPerUse;
    int32_t iPerUse;
  } kCases[] = {{1, 0, L"3", 3}, {2, 1, L"1", 1}};
  // The buttons are unchecked before each row, so finding them checked afterwards is the work of
  // the script call. The amount per use is kept in two places: as text under the left icon and as
  // custom data on the right button itself, apart from the number of uses, which belongs to the
  // count form. The count form is visible only in the event mission row.
  for (const auto& kCase : kCases) {
    SCOPED_TRACE(kCase.byFlag);
    kResult.byDefence = kCase.byFlag;
    MissionSelection::Get().iEventMission = kCase.iEvent;
    pkLeft->SetCheckState(false);
    pkRight->SetCheckState(false);
    EXPECT_EQ(Run("Set_DefenceSelectUI(3)"), "");
    EXPECT_TRUE(pkLeft->GetCheckState());
    EXPECT_TRUE(pkRight->GetCheckState());
    EXPECT_EQ(pkLeft->GetControl(L"ICN_SRC")->GetControl(L"ITEM_COUNT")->Text(), kCase.pwcPerUse);
    int32_t iPerUse = 0;
    ASSERT_TRUE(pkRight->CopyCustomDataTo(&iPerUse, sizeof(iPerUse)));
    EXPECT_EQ(iPerUse, kCase.iPerUse);
    int32_t iUsed = -1;
    ASSERT_TRUE(pkLeftCount->CopyCustomDataTo(&iUsed, sizeof(iUsed)));
    EXPECT_EQ(iUsed, 0);
    EXPECT_EQ(pkLeftCount->VIsVisible(), kCase.iEvent != 0);
    EXPECT_EQ(Control(L"FRM_TEXT_CORRECT_CHAIN")->Text(), L"Chain 4!");
  }
  // The text is the uses so far against the size of the party, and a player without a party counts
  // as one. It comes from the second row, the one with an event mission.
  EXPECT_EQ(pkLeftCount->Text(), L"0/1") << "no party: one use at most";
  // The selection and the mission result are shared by the whole program, so both are put back for
  // later tests.
  MissionSelection::Get().iEventMission = 0;
  kResult.Clear();
}

// The reward box under the window: the boss by name, each slot's chain
// count from the choice before the next one on, the drop rate; the stage
// has no direction rewards, so the slots hold no item, the boss picture is
// hidden and the multiplier is 1.
TEST_F(DirectionSelectWindowTest, TheRewardBoxNamesTheBossAndCountsEachSlotsChain) {
  missiontest::GuardianDefsFixture kDefs;  // monster 1200 is "Stone Guard"
  ASSERT_NO_FATAL_FAILURE(kDefs.Install());
  texts.SetText(400918, L"Boss: #MON_NAME#");
  texts.SetText(400919, L"Rate #DROP_RATE#%");
  texts.SetText(750050, L" x%d");
  XUI::CXUI_Wnd* pkBox = manager->Activate(L"FRM_REWARD_ITEM_BOX", false, L"");
  ASSERT_NE(pkBox, nullptr);
  XUI::CXUI_Wnd* pkFirst = pkBox->GetControl(L"FRM_NUMBER0");
  XUI::CXUI_Wnd* pkLast = pkBox->GetControl(L"FRM_NUMBER4");
  XUI::CXUI_Wnd* pkIcon = pkBox->GetControl(L"ICN_ITEM1");
  QdMission_ResultC& kResult = QdMissionComplete::Instance().GetResult();
  // Monster 1234 has no definition, which makes the script call leave the whole box alone; the
  // marker text "old" is there to prove it.
  kResult.iBossMonsterNo = 1234;
  pkLast->VSetText(L"old");
  EXPECT_EQ(Run("Set_DefenceSelectUI(3)"), "");
  EXPECT_EQ(pkLast->Text(), L"old") << "a boss without a definition leaves the box";
  // Number form n shows the success count - 1 + n, and stays empty below zero. For 5 successes
  // form 0 shows 4 and form 4 shows 8. INT_MAX gives 2147483650 in the last form, beyond 32 bits,
  // so the sum needs a wider type. INT_MIN must not wrap round to a large positive number either.
  const struct {
    int32_t iSuccess;
    const wchar_t* pwcFirst;
    const wchar_t* pwcLast;
  } kCases[] = {{0, L"", L"3"}, {5, L"4", L"8"}, {INT_MAX, L"2147483646", L"2147483650"}, {INT_MIN, L"", L""}};
  for (const auto& kCase : kCases) {
    SCOPED_TRACE(kCase.iSuccess);
    kResult.iBossMonsterNo = 1200;
    kResult.iSuccessCount = kCase.iSuccess;
    kResult.iDropRate = 15;
    // Each row first plants an old item, an old amount and a visible boss picture. A stage without
    // rewards has to wipe all three, not just skip them.
    const int32_t iOld = 777;
    pkIcon->SetCustomData(&iOld, sizeof(iOld));
    pkIcon->VSetText(L"3");
    pkBox->GetControl(L"IMG_BOSS_ICON")->VVisible(true);
    EXPECT_EQ(Run("Set_DefenceSelectUI(3)"), "");
    EXPECT_EQ(pkFirst->Text(), kCase.pwcFirst);
    EXPECT_EQ(pkLast->Text(), kCase.pwcLast);
    EXPECT_FALSE(pkBox->GetControl(L"IMG_BOSS_ICON")->VIsVisible());
    EXPECT_EQ(pkBox->GetControl(L"FRM_MONSTER_EXPLAIN")->Text(), L"Boss: Stone Guard");
    int32_t iItemNo = -1;
    ASSERT_TRUE(pkIcon->CopyCustomDataTo(&iItemNo, sizeof(iItemNo)));
    EXPECT_EQ(iItemNo, 0);
    EXPECT_EQ(pkIcon->Text(), L"");
    EXPECT_EQ(pkBox->GetControl(L"FRM_ITEM_EXPLAIN")->Text(), L"Rate 15% x1");
  }
  kResult.Clear();
}

// Stage 3 of mission 30801 for a party of one gives direction reward group
// 44; its rewards by chain count: 3 one 30711, 4 two 30712, 5 three 30713
// with the boss picture, 7 item 30717 without an amount.
class DirectionRewardTest : public DirectionSelectWindowTest {
 protected:
  // The rewards are found in two steps: mission, party size and stage lead to a record naming the
  // group, then group and chain count lead to the reward. The tables go in through the packet
  // reader, and the selection and the result supply the values for the look-up.
  void SetUp() override {
    DirectionSelectWindowTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(kDefs.Install());  // monster 1200 is the boss
    DefTables kTables;
    tagTblDefTable124Key kStage;
    kStage.value[0] = 30801;
    kStage.value[1] = 1;
    kStage.value[2] = 3;
    tagTblDefTable124Elem kStageRecord;
    kStageRecord.m0[2] = 44;
    std::memcpy(kStageRecord.m24, &kInfallibleItem, sizeof(kInfallibleItem));
    kTables.At<124>()[kStage].elems.push_back(kStageRecord);
    // Party size is part of the key, so the tests that join a party of two need this second entry.
    // Without it they would find neither a reward group nor the item's name.
    kStage.value[1] = 2;  // the same stage for a party of two
    kTables.At<124>()[kStage].elems.push_back(kStageRecord);
    tagTblDefStrings kName;
    kName.textNo = kInfallibleNameNo;
    kName.text = L"Sure Step";
    kTables.At<tablepos::kDefStrings>()[tagTBL_KEY<int>(kInfallibleNameNo)] = kName;
    // The name look-up is a replaceable function in a singleton. The previous one has to be saved
    // before the assignment below overwrites it, since TearDown puts it back.
    previousNames = Kt::TSingleton<TableDataSeams>::Instance().itemNameNo;
    Kt::TSingleton<TableDataSeams>::Instance().itemNameNo = [](int iItemNo, int& iNameNo) {
      iNameNo = iItemNo == kInfallibleItem ? kInfallibleNameNo : 0;
      return iItemNo == kInfallibleItem;
    };
    AddReward(kTables, 3, 30711, 1, "");
    AddReward(kTables, 4, 30712, 2, "");
    AddReward(kTables, 5, 30713, 3, "../Data/6_ui/mission/msDirBoss.tga");
    AddReward(kTables, 7, 30717, 0, "");
    // The key holds the group in its upper 32 bits and the chain count in the lower ones. The
    // 64-bit 44 matters, as an ordinary int cannot be shifted by 32. Indexing alone creates the
    // entry, so chain 6 exists with an empty list, a different case from a missing key.
    kTables.At<125>()[int64_t{44} << 32 | 6];  // no records: no reward
    Kt::Stream kStream;
    PushPacketTables(kTables, kStream);
    Kt::TSingleton<CTableDataManager>::Instance().DataFromPacket(kStream);
    // Nothing may be left in the stream: a remainder would mean that the tables were written and
    // read with different layouts.
    ASSERT_EQ(kStream.RemainSize(), 0u);
    MissionSelection::Get().iMissionNo = 30801;
    texts.SetText(400919, L"Rate #DROP_RATE#%");
    texts.SetText(750050, L" x%d");
    box = manager->Activate(L"FRM_REWARD_ITEM_BOX", false, L"");
    ASSERT_NE(box, nullptr);
    QdMission_ResultC& kResult = QdMissionComplete::Instance().GetResult();
    kResult.iBossMonsterNo = 1200;
    kResult.iSuccessCount = 4;
    kResult.iDropRate = 15;
  }
  // The name function, the result and the selection all outlive the fixture, so they are reset
  // here before the base class tears down its own part.
  void TearDown() override {
    Kt::TSingleton<TableDataSeams>::Instance().itemNameNo = previousNames;
    QdMissionComplete::Instance().GetResult().Clear();
    MissionSelection::Get() = MissionSelection();
    DirectionSelectWindowTest::TearDown();
  }
  // The path is copied without its terminator, and an empty path copies nothing. It has to be
  // shorter than m12. A second call for the same chain would append another record, not replace
  // the first.
  static void AddReward(DefTables& kTables, int32_t iChain, int32_t iItemNo, int32_t iAmount, const char* pcPath) {
    tagTblDefTable125Elem kRecord;
    kRecord.m0[0] = iItemNo;
    kRecord.m0[1] = iAmount;
    std::memcpy(kRecord.m12, pcPath, std::strlen(pcPath));
    kTables.At<125>()[int64_t{44} << 32 | iChain].elems.push_back(kRecord);
  }
  // Starting from -1 keeps a failed read apart from item 0, which stands for an empty slot. The
  // check is an EXPECT because the fatal ASSERT form cannot be used in a function that returns a
  // value.
  int32_t ItemOf(const wchar_t* pcIcon) {
    int32_t iItemNo = -1;
    EXPECT_TRUE(box->GetControl(pcIcon)->CopyCustomDataTo(&iItemNo, sizeof(iItemNo)));
    return iItemNo;
  }

  static constexpr int32_t kInfallibleNameNo = 97090;
  missiontest::GuardianDefsFixture kDefs;
  XUI::CXUI_Wnd* box = nullptr;
  std::function<bool(int, int&)> previousNames;
};

// Four correct choices so far: the slots show the rewards of chains 4 and 5
// (slots 1 and 2), the next choice's amount multiplies the drop rate, and
// its boss picture shows while its file exists.
TEST_F(DirectionRewardTest, TheRewardBoxShowsTheStagesRewardsAndTheNextBoss) {
  XUI::CXUI_Wnd* pkBoss = box->GetControl(L"IMG_BOSS_ICON");
  {
    // The picture file exists only within this block, so the first script call finds it and the
    // later ones do not. What the first call did is still readable from the control afterwards.
    missiontest::DataFolder kFolder({"6_ui/mission/msDirBoss.tga"});
    ASSERT_TRUE(kFolder.Moved());
    pkBoss->VVisible(false);
    EXPECT_EQ(Run("Set_DefenceSelectUI(3)"), "");
  }
  EXPECT_TRUE(pkBoss->VIsVisible());
  EXPECT_EQ(pkBoss->ImgName(), L"../Data/6_ui/mission/msDirBoss.tga");
  EXPECT_EQ(ItemOf(L"ICN_ITEM1"), 30712);
  EXPECT_EQ(box->GetControl(L"ICN_ITEM1")->Text(), L"2");
  EXPECT_EQ(ItemOf(L"ICN_ITEM2"), 30713);
  EXPECT_EQ(box->GetControl(L"ICN_ITEM2")->Text(), L"3");
  EXPECT_EQ(box->GetControl(L"FRM_NUMBER0")->Text(), L"3");
  EXPECT_EQ(box->GetControl(L"FRM_ITEM_EXPLAIN")->Text(), L"Rate 15% x3");

  // Nothing but the missing file differs from the first call, so the reward still names a picture
  // and the box must hide it all the same.
  EXPECT_EQ(Run("Set_DefenceSelectUI(3)"), "");
  EXPECT_FALSE(pkBoss->VIsVisible()) << "the picture's file is missing";
  QdMission_ResultC& kResult = QdMissionComplete::Instance().GetResult();
  kResult.iSuccessCount = 5;
  EXPECT_EQ(Run("Set_DefenceSelectUI(3)"), "");
  EXPECT_FALSE(pkBoss->VIsVisible()) << "chain 6 has no reward";
  EXPECT_EQ(ItemOf(L"ICN_ITEM1"), 30713);
  EXPECT_EQ(ItemOf(L"ICN_ITEM2"), 0);
  EXPECT_EQ(box->GetControl(L"ICN_ITEM2")->Text(), L"");
  EXPECT_EQ(box->GetControl(L"FRM_ITEM_EXPLAIN")->Text(), L"Rate 15% x1");
  // With two successes slot 2 stands for chain 3, which has item 30711 at stage 3. An empty slot
  // therefore shows that stage 4 was looked up and not found.
  kResult.iSuccessCount = 2;
  EXPECT_EQ(Run("Set_DefenceSelectUI(4)"), "");
  EXPECT_EQ(ItemOf(L"ICN_ITEM2"), 0) << "stage 4 has no mission stage entry";
}

// An infallible-item answer rewrites the drop rate for the items used, by
// the next correct choice's amount at the scripts' stage.
TEST_F(DirectionRewardTest, AnInfallibleItemUseMultipliesTheDropRate) {
  // The answer message carries no stage, so the client asks this script function for it. It is set
  // to nil at the end so that the definition does not outlive the test.
  ASSERT_EQ(Run("function GetDefenceStageNo() return 3 end"), "");
  box->GetControl(L"FRM_ITEM_EXPLAIN")->VSetText(L"old");
  ASSERT_TRUE(Offer(13483, SelectionHex("00", "01")));
  EXPECT_EQ(box->GetControl(L"FRM_ITEM_EXPLAIN")->Text(), L"Rate 15% x9") << "three items, amount three";
  // The next choice is now chain 6, which has no reward. An answer then leaves the text as it was,
  // unlike the script call that readies the window, which writes a multiplier of 1.
  QdMissionComplete::Instance().GetResult().iSuccessCount = 5;
  box->GetControl(L"FRM_ITEM_EXPLAIN")->VSetText(L"old");
  ASSERT_TRUE(Offer(13483, SelectionHex("00", "01")));
  EXPECT_EQ(box->GetControl(L"FRM_ITEM_EXPLAIN")->Text(), L"old") << "chain 6 has no reward";
  ASSERT_EQ(Run("GetDefenceStageNo = nil"), "");
}

// The chat says who used the stage's infallible item: the player, a party
// member by name, or nobody for a stranger; a stranger's use still counts.
TEST_F(DirectionRewardTest, TheChatNamesWhoUsedTheStagesItem) {
  ASSERT_EQ(Run("function GetDefenceStageNo() return 3 end"), "");
  texts.SetText(400921, L"#NAME# used ");
  texts.SetText(400922, L"#ITEM#.");
  dungeontest::JoinProgramParty("11");
  // The player's own use shows just the item text, "Sure Step."; a member's use puts text 400921
  // with the name in front of it. User 33 is in no party with the player and yields no line,
  // though the count of 2 must still reach the button.
  const struct {
    const char* pcUser;
    const wchar_t* pcLine;
  } kCases[] = {{"11", L"0 Sure Step."}, {"22", L"0 Bryn used Sure Step."}, {"33", nullptr}};
  for (const auto& kCase : kCases) {
    report.lines.clear();
    ASSERT_TRUE(Offer(13483, "00 00 00 00 " + GuidHex(kCase.pcUser) + "00 01 02 00 00 00"));
    if (kCase.pcLine == nullptr) {
      EXPECT_TRUE(report.lines.empty()) << kCase.pcUser;
    } else {
      EXPECT_EQ(report.lines, std::vector<std::wstring>{kCase.pcLine}) << kCase.pcUser;
    }
    int32_t iCount = 0;
    ASSERT_TRUE(Control(L"BTN_USE_ITEM_LEFT")->GetControl(L"FRM_L_COUNT_INFALLIBLE_COUNT")->CopyCustomDataTo(&iCount, 4));
    EXPECT_EQ(iCount, 2) << kCase.pcUser;
  }
  // With the window closed the line is also a warning of success.
  manager->DestroyAll();
  report.lines.clear();
  // The window and box pointers are dead from here on, so this step looks at the report alone. The
  // chat line comes first and the warning second.
  ASSERT_TRUE(Offer(13483, "00 00 00 00 " + GuidHex("22") + "00 01 02 00 00 00"));
  EXPECT_EQ(report.lines, (std::vector<std::wstring>{L"0 Bryn used Sure Step.", L"warn Bryn used Sure Step. 0"}));
  ASSERT_EQ(Run("GetDefenceStageNo = nil"), "");
}

// In an event mission the shown counts follow the answers against the
// party's size; elsewhere they stay hidden and keep their text.
TEST_F(DirectionRewardTest, AnEventMissionShowsTheUsedCountAgainstTheParty) {
  // Joining makes a party of two, hence the "/2". One answer updates the text on both sides,
  // whichever side it names.
  dungeontest::JoinProgramParty("11");
  XUI::CXUI_Wnd* pkLeftCount = Control(L"BTN_USE_ITEM_LEFT")->GetControl(L"FRM_L_COUNT_INFALLIBLE_COUNT");
  XUI::CXUI_Wnd* pkRightCount = Control(L"BTN_USE_ITEM_RIGHT")->GetControl(L"FRM_R_COUNT_INFALLIBLE_COUNT");
  MissionSelection::Get().iEventMission = 1;
  EXPECT_EQ(Run("Set_DefenceSelectUI(3)"), "");
  EXPECT_EQ(pkLeftCount->Text(), L"0/2");
  ASSERT_TRUE(Offer(13483, "00 00 00 00 " + GuidHex("22") + "00 01 01 00 00 00"));
  EXPECT_EQ(pkLeftCount->Text(), L"1/2");
  EXPECT_EQ(pkRightCount->Text(), L"1/2");
  // Outside an event mission the script call hides the counts without rewriting them. The next
  // answer brings a count of 2, so "1/2" below shows that hidden texts are skipped.
  MissionSelection::Get().iEventMission = 0;
  EXPECT_EQ(Run("Set_DefenceSelectUI(3)"), "");
  ASSERT_FALSE(pkLeftCount->VIsVisible());
  ASSERT_TRUE(Offer(13483, "00 00 00 00 " + GuidHex("22") + "00 01 02 00 00 00"));
  EXPECT_EQ(pkLeftCount->Text(), L"1/2") << "hidden counts keep their text";
}

}  // namespace
