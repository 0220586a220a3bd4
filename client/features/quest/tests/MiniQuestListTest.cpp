// The quests the player follows on screen: slots, the windows drawn from
// the player's records, and following an accepted quest through the port.
#include "client/features/quest/QdMiniQuestList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QuestListGlobals.h"
#include "client/features/quest/QuestInstall.h"
#include "client/features/quest/tests/EventScriptTestSupport.h"
#include "client/features/quest/tests/QuestWindowTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IQuestPort.h"
#include "client/actor/NpcServices.h"
#include "client/script/QdTextLookup.h"
#include "client/ui/QdSnapGroups.h"
#include "client/ui/tests/TenPixelFont.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "client/world/objects/tagSayItem.h"
#include "testing/Fixture.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/units/tests/FakeUnit.h"
#include "xui/tests/XuiFixture.h"
#include "xui/text/CXUI_FontManager.h"

namespace miniquest {
namespace {

// Builds the list's head, the ten item windows and the quick info. The number at the end of an
// item window's ID is its slot, counted from 1. The items are given a height of 10, less than
// their own 20-pixel rows, so a height of 40 or 20 seen in a test was set by the list.
std::string Layout() {
  std::string kLayout = "<XUI><FORM ID='FRM_QUEST_ING_ITEM_HEAD' W='200' H='10'/>";
  for (int iSlot = 1; iSlot <= 10; ++iSlot) {
    kLayout += "<FORM ID='FRM_QUEST_ING_ITEM_" + std::to_string(iSlot) +
               "' W='400' H='10'><FORM ID='FRM_TITLE' W='400' H='20' FONT='TenPixels'/>"
               "<FORM ID='FRM_RIGHT_COUNT' W='200' H='20' FONT='TenPixels'/>"
               "<FORM ID='FRM_SUB_ITEM' W='400' H='20' FONT='TenPixels'/></FORM>";
  }
  return kLayout + "<FORM ID='SFRM_QUEST_QUICK_INFO' W='100' H='20' FONT='TenPixels'/></XUI>";
}

// Three objectives: 5 wolves, 5 pelts, 1 report.
const char kObjectives[] =
    "<OBJECTS><OBJECT1 COUNT='5' TEXT='6101'/><OBJECT2 COUNT='5' TEXT='6102'/>"
    "<OBJECT3 COUNT='1' TEXT='6103'/></OBJECTS>";

// Puts quests 971 to 982 into the quest manager and a player with an empty quest record behind the
// pilot registry. Tests change the player's record with Take and then act on the list, which reads
// its quests from that record.
class MiniQuestListTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    // The snapping looks its windows up in the test's manager.
    SetSnapWindowFinder([this](const std::wstring& kID) { return manager->FindOpen(kID); });
    ASSERT_TRUE(Load(Layout()));
    std::vector<std::pair<int32_t, int32_t>> kTypes;
    std::map<int32_t, std::string> kBodies;
    for (int32_t iQuestNo = 971; iQuestNo <= 982; ++iQuestNo) {
      // 982 alone is of type 12, which the taken list turns away; the others are of type 1.
      kTypes.emplace_back(iQuestNo, iQuestNo == 982 ? 12 : 1);
      kBodies[iQuestNo] = kObjectives;
    }
    questtest::LoadTestQuests(kTypes, kBodies);
    for (const auto& [iNo, kText] : std::vector<std::pair<int32_t, std::wstring>>{
             {questtest::TestQuestTitle(971), L"Wolf hunt"}, {6101, L"Wolves"}, {6102, L"Pelts"},
             {6103, L"Report"}, {20001, L"Done"}}) {
      m_kTexts.SetText(iNo, kText);
    }
    g_pkTT = &m_kTexts;
    // The player is reached through a chain: the registry names the pilot and the pilot names the
    // unit whose quests are read.
    m_kPilot.unit = &m_kPlayer;
    m_kRegistry.pilot = &m_kPilot;
    IPilotRegistry::SetCurrent(&m_kRegistry);
    // The list lives in the quest manager singleton and outlasts each test, so what an earlier
    // test followed has to go first.
    List().Reset();
  }
  void TearDown() override {
    // A conversation left open would hold the list back in the next test. This and the reset come
    // first, while the registry, the texts and the windows they may use are still in place.
    QdQuestMan::Instance().ClearRecentQuestInfo();
    List().Reset();
    IPilotRegistry::SetCurrent(nullptr);
    questtest::ClearTestQuestTable();
    g_pkTT = nullptr;
    SetSnapWindowFinder(nullptr);
    XuiTest::TearDown();
  }
  static QdMiniQuestList& List() { return QdQuestMan::Instance().MiniQuestList(); }
  // Gives the player the quest, or updates its record if it is in progress already, so a second
  // call stands for progress made. The counts fill the objectives in order from the first. The
  // type matters only when the quest is added.
  void Take(int32_t iQuestNo, uint8_t byState = 3, std::vector<uint8_t> kCounts = {}, int32_t iType = 1) {
    tagUserQuestState kState(iQuestNo, byState);
    for (size_t i = 0; i < kCounts.size(); ++i) kState.byParam[i] = kCounts[i];
    if (m_kPlayer.quests.IsIngQuest(iQuestNo))
      m_kPlayer.quests.UpdateIngQuest(kState);
    else
      ASSERT_NE(m_kPlayer.quests.AddIngQuest(&kState, iType), nullptr) << iQuestNo;
  }
  // Returns the slot of each quest in the order asked. Slots start at 1, so 0 means the quest is
  // not followed.
  std::vector<int32_t> Slots(const std::vector<int32_t>& kQuests) const {
    std::vector<int32_t> kSlots;
    for (int32_t iQuestNo : kQuests) {
      int32_t iFound = 0;
      for (const auto& [iSlot, kItem] : List().Items())
        if (kItem.kState.iQuestID == iQuestNo) iFound = iSlot;
      kSlots.push_back(iFound);
    }
    return kSlots;
  }
  std::wstring Text(int32_t iSlot, const wchar_t* pcControl) {
    XUI::CXUI_Wnd* pkWnd = manager->FindActive(L"FRM_QUEST_ING_ITEM_" + std::to_wstring(iSlot));
    XUI::CXUI_Wnd* pkControl = pkWnd != nullptr ? pkWnd->GetControl(pcControl) : nullptr;
    // "(none)" tells a missing window or control from one whose text is empty.
    return pkControl != nullptr ? pkControl->Text() : L"(none)";
  }
  bool Shown(int32_t iSlot, const wchar_t* pcControl) {
    XUI::CXUI_Wnd* pkWnd = manager->FindActive(L"FRM_QUEST_ING_ITEM_" + std::to_wstring(iSlot));
    XUI::CXUI_Wnd* pkControl = pkWnd != nullptr ? pkWnd->GetControl(pcControl) : nullptr;
    // A missing window also counts as not shown, so a false result alone does not prove that the
    // item exists.
    return pkControl != nullptr && pkControl->VIsVisible();
  }

  QdTextLookup m_kTexts;
  questtest::QuestUnit m_kPlayer;
  actiontest::PlayerPilot m_kPilot;
  actiontest::PlayerRegistry m_kRegistry;
  questtest::TenPixelFontScope m_kFont;
};

TEST_F(MiniQuestListTest, QuestsTakeTheLowestFreeSlotAndTenAtMost) {
  for (int32_t iQuestNo = 971; iQuestNo <= 980; ++iQuestNo) Take(iQuestNo);
  Take(981, 3, {}, 2);  // a scenario quest: the eleventh in progress
  EXPECT_FALSE(List().Add(990)) << "not in progress";
  for (int32_t iQuestNo : {971, 972, 973}) EXPECT_TRUE(List().Add(iQuestNo));
  // Slots are handed out from 1 upwards in the order of adding.
  EXPECT_EQ(Slots({971, 972, 973}), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_FALSE(List().Add(972)) << "followed already";
  EXPECT_TRUE(List().Remove(972));
  manager->VDisplay();
  EXPECT_EQ(manager->FindOpen(L"FRM_QUEST_ING_ITEM_2"), nullptr);
  EXPECT_TRUE(List().Add(974));
  // 974 takes slot 2, freed by 972, and not slot 4 after the last. The neighbours keep their
  // places.
  EXPECT_EQ(Slots({971, 974, 973}), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_NE(manager->FindOpen(L"FRM_QUEST_ING_ITEM_2"), nullptr);
  // These six fill slots 4 to 9, which leaves slot 10 for 972 when it comes back.
  for (int32_t iQuestNo = 975; iQuestNo <= 980; ++iQuestNo) EXPECT_TRUE(List().Add(iQuestNo)) << iQuestNo;
  EXPECT_TRUE(List().Add(972));
  EXPECT_EQ(List().Count(), 10);
  EXPECT_TRUE(List().IsShown());
  // 981 is in progress, unlike 990 above, so only the full list can be the reason for this
  // refusal.
  EXPECT_FALSE(List().Add(981)) << "an eleventh";
  for (int32_t iQuestNo = 971; iQuestNo <= 980; ++iQuestNo) List().Remove(iQuestNo);
  EXPECT_FALSE(List().IsShown()) << "off with the last";
  EXPECT_EQ(manager->FindOpen(L"FRM_QUEST_ING_ITEM_HEAD"), nullptr);
}

TEST_F(MiniQuestListTest, AnItemShowsTitleTheChangedCounterAndTheOpenObjectives) {
  Take(971, 3, {2, 5, 0});
  ASSERT_TRUE(List().Add(971));
  EXPECT_EQ(Text(1, L"FRM_TITLE"), L"Wolf hunt");
  EXPECT_EQ(Text(1, L"FRM_RIGHT_COUNT"), L"{C=0xFFFFF200/}2{C=0xFFFFFFFF/}/5") << "objective 0 first";
  // The number in brackets counts the objectives still open: wolves at 2 of 5 and the report at 0
  // of 1 make two, while the pelts are complete.
  EXPECT_EQ(Text(1, L"FRM_SUB_ITEM"), L"(2) Wolves");
  XUI::CXUI_Wnd* pkWnd = manager->FindActive(L"FRM_QUEST_ING_ITEM_1");
  // Two rows of 20: the title and the objective line below it. The counter adds no height.
  EXPECT_EQ(pkWnd->Height(), 40);
  int32_t iQuestNo = 0;
  // The window carries its quest's number as custom data, which is how a hovered item is traced
  // back to its quest.
  ASSERT_TRUE(pkWnd->CopyCustomDataTo(&iQuestNo, sizeof iQuestNo));
  EXPECT_EQ(iQuestNo, 971);
  // The report comes in: objective 2 changed last.
  Take(971, 3, {2, 5, 1});
  List().UpdateItems();
  EXPECT_EQ(Text(1, L"FRM_RIGHT_COUNT"), L"{C=0xFFFFF200/}1{C=0xFFFFFFFF/}/1");
  // With the report in, only the wolves are open, hence "(1)". The line still names the report,
  // because it follows the objective that changed last and not the one that is open.
  EXPECT_EQ(Text(1, L"FRM_SUB_ITEM"), L"(1) Report");
  // Done: a short item with the done mark and no counters.
  Take(971, 0xF0, {5, 5, 1});
  List().UpdateItems();
  EXPECT_EQ(Text(1, L"FRM_TITLE"), L"[Done] Wolf hunt");
  // Only the title's row is left.
  EXPECT_EQ(pkWnd->Height(), 20);
  EXPECT_FALSE(Shown(1, L"FRM_RIGHT_COUNT"));
  EXPECT_FALSE(Shown(1, L"FRM_SUB_ITEM"));
  // Given up: the item goes at the next redraw.
  m_kPlayer.quests.DropIngQuest(971);
  List().UpdateItems();
  EXPECT_EQ(List().Count(), 0);
}

// A quest accepted in a conversation shows once the conversation ends.
TEST_F(MiniQuestListTest, TheListWaitsForTheConversationToEnd) {
  Take(971);
  tagSayItem kItem;
  QdQuestMan::Instance().ShowNpcTalk(kItem, L"Elder", Kt::GUID());
  ASSERT_TRUE(QdQuestMan::Instance().IsInDialog());
  // The quest is taken into the list even during the conversation; only the drawing waits.
  EXPECT_TRUE(List().Add(971));
  EXPECT_EQ(manager->FindOpen(L"FRM_QUEST_ING_ITEM_1"), nullptr);
  EXPECT_FALSE(List().IsShown());
  QdQuestMan::Instance().ClearRecentQuestInfo();
  // Clearing the conversation draws the list by itself, with no further call to the list.
  EXPECT_TRUE(List().IsShown());
  EXPECT_EQ(Text(1, L"FRM_TITLE"), L"Wolf hunt");
}

// The file's content from hand-made bytes: the count, slot and quest pairs,
// then the snapped windows' block (0: no saved layout).
Kt::Stream Content(const std::string& kHex) {
  // Hex text becomes raw bytes, and the blanks in it only set the fields apart for the reader.
  // Each number is 32 bits with the low byte first: CC 03 00 00 is 0x03CC, or 972.
  const vtest::Bytes kBytes = vtest::HexBytes(kHex);
  Kt::Stream kStream;
  kStream.Push(kBytes.data(), kBytes.size());
  return kStream;
}

TEST_F(MiniQuestListTest, TheFileGivesItsSlotsAndOutOfBoundsListsGiveNone) {
  Take(971);
  Take(972);
  // Slot 3: 972, slot 1: 971, slot 2: 990 (no longer in progress).
  Kt::Stream kFile = Content("03 00 00 00  03 00 00 00 CC 03 00 00  01 00 00 00 CB 03 00 00"
                             "  02 00 00 00 DE 03 00 00  00 00 00 00");
  // The pairs need not come in slot order; each one names its own slot.
  ASSERT_TRUE(List().LoadFrom(kFile));
  // 990 is dropped without spoiling the file, and its slot 2 stays empty instead of being closed
  // up.
  EXPECT_EQ(Slots({971, 972, 990}), (std::vector<int32_t>{1, 3, 0}));
  EXPECT_NE(manager->FindOpen(L"FRM_QUEST_ING_ITEM_3"), nullptr) << "drawn in its slot";
  EXPECT_EQ(Text(1, L"FRM_TITLE"), L"Wolf hunt");
  // Each entry breaks one rule: slots run from 1 to 10, the count may not exceed the slots there
  // are (32 hex is 50), no slot may come twice, and every pair counted must be present. The last
  // two begin with a good pair for 971, so they also show that nothing read before the error is
  // kept.
  const struct {
    const char* name;
    const char* hex;
  } kRefused[] = {
      {"slot 11", "01 00 00 00  0B 00 00 00 CB 03 00 00  00 00 00 00"},
      {"slot 0", "01 00 00 00  00 00 00 00 CB 03 00 00  00 00 00 00"},
      {"count 50", "32 00 00 00  01 00 00 00 CB 03 00 00  00 00 00 00"},
      {"a slot twice", "02 00 00 00  01 00 00 00 CB 03 00 00  01 00 00 00 CC 03 00 00  00 00 00 00"},
      {"cut short", "02 00 00 00  01 00 00 00 CB 03 00 00"},
  };
  for (const auto& c : kRefused) {
    // Without this the quests loaded above would still be counted, and the check for an empty list
    // would fail.
    List().Reset();
    Kt::Stream kBad = Content(c.hex);
    EXPECT_FALSE(List().LoadFrom(kBad)) << c.name;
    EXPECT_EQ(List().Count(), 0) << c.name;
  }
}

TEST_F(MiniQuestListTest, TheListIsWrittenInSlotOrderButNeverBeforeItWasRead) {
  Take(971);
  Take(972);
  // 972 goes in first and takes slot 1, so slot order and quest number order differ and the bytes
  // below show which one is written.
  ASSERT_TRUE(List().Add(972));
  ASSERT_TRUE(List().Add(971));
  // Save refuses until the stored list has been read, so an unread list is not replaced by the
  // current one. SaveTo only builds the bytes and has no such condition.
  EXPECT_FALSE(List().Save()) << "the file not read yet";
  const Kt::Stream kWritten = List().SaveTo();
  EXPECT_EQ(vtest::Bytes(kWritten.Data().begin(), kWritten.Data().end()),
            vtest::HexBytes("02 00 00 00  01 00 00 00 CC 03 00 00  02 00 00 00 CB 03 00 00  00 00 00 00"));
}

// Three objectives at 2/5, 5/5 and 0/1: the second line green.
TEST_F(MiniQuestListTest, TheQuickInfoTellsEveryObjectiveBesideTheItem) {
  Take(971, 3, {2, 5, 0});
  ASSERT_TRUE(List().Add(971));
  XUI::CXUI_Wnd* pkItem = manager->FindOpen(L"FRM_QUEST_ING_ITEM_1");
  ASSERT_NE(pkItem, nullptr);
  pkItem->VSetLocation(100, 50, true);
  List().ShowQuickInfo(971, pkItem);
  XUI::CXUI_Wnd* pkInfo = manager->FindOpen(L"SFRM_QUEST_QUICK_INFO");
  ASSERT_NE(pkInfo, nullptr);
  // One line for each objective, complete ones included. The line's colour tells whether the
  // objective is complete; the count reached has the same colour in every line.
  EXPECT_EQ(pkInfo->Text(),
            L"{C=0xFFFFFFFF/}Wolves {C=0xFFFFF200/}2{C=0xFFFFFFFF/}/5\n"
            L"{C=0xFF00FF00/}Pelts {C=0xFFFFF200/}5{C=0xFFFFFFFF/}/5\n"
            L"{C=0xFFFFFFFF/}Report {C=0xFFFFF200/}0{C=0xFFFFFFFF/}/1");
  EXPECT_EQ(pkInfo->Location().x, 100 + pkItem->Width()) << "right of the item";
  EXPECT_EQ(pkInfo->Location().y, 50);
  EXPECT_EQ(pkInfo->AliveTime(), 4000u);
  int32_t iQuestNo = 0;
  ASSERT_TRUE(pkInfo->CopyCustomDataTo(&iQuestNo, sizeof iQuestNo));
  EXPECT_EQ(iQuestNo, 971);
  // An item near the right edge has it on its left.
  pkItem->VSetLocation(900, 50, true);
  List().ShowQuickInfo(971, pkItem);
  // The expected place is worked out from where the item really stands, since the manager may not
  // have left it at 900.
  EXPECT_EQ(pkInfo->Location().x, pkItem->Location().x - pkInfo->Width()) << "the item kept on screen at "
                                                                          << pkItem->Location().x;
  // Quest 0 without an item clears the number kept in the info window. The call after it therefore
  // has to set 971 anew and cannot pass on what was left there.
  List().ShowQuickInfo(0, nullptr);
  ASSERT_TRUE(pkInfo->CopyCustomDataTo(&iQuestNo, sizeof iQuestNo));
  EXPECT_EQ(iQuestNo, 0) << "forgotten";
  // The hovered item tells its own quest.
  QuestListGlobals::CallQuestMiniIngToolTip(lwUIWnd(pkItem));
  ASSERT_TRUE(pkInfo->CopyCustomDataTo(&iQuestNo, sizeof iQuestNo));
  EXPECT_EQ(iQuestNo, 971);
}

// An accepted quest is followed in the mini list (once: a second time is
// refused) and kept in the taken list, where type 12 never goes.
TEST_F(MiniQuestListTest, AnAcceptedQuestIsFollowedThroughThePort) {
  // InstallQuest writes to the process-wide ports and NPC services, so copies are kept and put
  // back at the end for the tests that follow.
  DispatchPorts kSavedPorts = Ports();
  NpcServices kSavedNpc = NpcServices::Get();
  InstallQuest();
  ASSERT_NE(Ports().quest, nullptr);
  Take(971);
  Take(982);
  // AddNewQuest works on the mini list and AddTrackedQuest on the taken list. Type 12 divides
  // them: 982 enters the first but not the second.
  EXPECT_TRUE(Ports().quest->AddNewQuest(971));
  EXPECT_FALSE(Ports().quest->AddNewQuest(971)) << "followed already";
  EXPECT_TRUE(Ports().quest->AddNewQuest(982));
  EXPECT_EQ(Slots({971, 982}), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Text(1, L"FRM_TITLE"), L"Wolf hunt");
  Ports().quest->AddTrackedQuest(971);
  Ports().quest->AddTrackedQuest(982);
  Ports().quest->AddTrackedQuest(971);
  EXPECT_EQ(QdQuestMan::Instance().GetLastItemQuest(), 971) << "type 12 is never taken into the list";
  Ports().quest->RemoveTrackedQuest(971);
  // One removal empties the taken list although 971 was put in twice.
  EXPECT_EQ(QdQuestMan::Instance().GetLastItemQuest(), 0);
  Ports().quest->RemoveNewQuest(971);
  // 982 keeps slot 2 when slot 1 becomes free; followed quests do not move up.
  EXPECT_EQ(Slots({971, 982}), (std::vector<int32_t>{0, 2}));
  Ports() = kSavedPorts;
  NpcServices::Get() = kSavedNpc;
}

}  // namespace
}  // namespace miniquest
