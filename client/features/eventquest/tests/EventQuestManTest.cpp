// The event quest's state packet read from hand-made bytes, through the
// program's dispatcher, and the player's collected counts of its items.
#include "client/features/eventquest/QdEventQuestMan.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/dispatch/DispatchInstall.h"
#include "client/features/dispatch/tests/DispatchPortsScope.h"
#include "client/features/eventquest/QdEventQuestToolTip.h"
#include "client/features/eventquest/tests/EventQuestPackets.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/net/HandlePacket.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/QdTextLookup.h"
#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TablePositions.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeUnit.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"

namespace eventquest {
namespace {

// After the ended byte: a state with the complete flag given; title "Fair"
// and five empty texts; item 10001 asked three times; no rewards; no money.
constexpr const char* kHeader = "01 ";
// Each text is a four-byte length in characters, low byte first, then two bytes per character: 04
// 00 00 00 and eight bytes spell "Fair". An empty text is just a zero length, so the second row is
// five of them.
constexpr const char* kTexts =
    "04 00 00 00 46 00 61 00 69 00 72 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 ";
// The first row is a count of 1, then item 11 27 00 00, which is 0x2711 or 10001, then the asked
// amount 3. The second row is the reward count 0, the third the eight bytes of money.
constexpr const char* kLists =
    "01 00 00 00 11 27 00 00 03 00 00 00 "
    "00 00 00 00 "
    "00 00 00 00 00 00 00 00";

// A pilot over a unit the test owns.
class BorrowingPilot : public QdPilot {
 public:
  explicit BorrowingPilot(CUnit* pkUnit) { m_pkUnit = pkUnit; }
  // The pointer is taken away before the base destructor runs, so nothing done there can reach the
  // unit, which belongs to the fixture.
  ~BorrowingPilot() override { m_pkUnit = nullptr; }
};

// The quest, the quest-out lines, the pilots and the definition tables are shared by the whole
// program, so what one test leaves behind would show up in the next. TearDown clears them; the
// fixture's own members are destroyed only after it has run.
class EventQuestManTest : public ::testing::Test {
 protected:
  // A definition string no other test uses.
  static constexpr int32_t kJellyName = 810100;

  void TearDown() override {
    // Some tests point the global at m_kTexts, so it must be set back before that member is
    // destroyed.
    g_pkTT = m_pkSavedTexts;
    Quest().ClearEventQuest();
    QdQuestMan::Instance().ClearQuestOut();
    // Only tests that called MakePlayer have a pilot and tables to remove. The unit is still alive
    // here, as its ID is needed to remove the pilot.
    if (m_pkPlayer != nullptr) {
      QdPilotMan::Get().ClearPlayer();
      QdPilotMan::Get().RemovePilot(m_pkPlayer->GetID());
      Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Clear();
      Kt::TSingleton<CTableDataManager>::Instance().Clear();
    }
    // A state through the dispatcher opens the event's windows once their
    // layouts are loaded.
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
  }
  static QdEventQuestMan& Quest() { return QdEventQuestMan::Instance(); }
  // Calls the reader directly, without the dispatcher, so the bytes start at the state byte and
  // carry no ended byte.
  static bool Read(const std::string& kHex) {
    Kt::Stream kPacket = EventQuestPacket(17401, kHex);
    return Quest().ReadEventQuestNotify(kPacket);
  }
  // The player, and item 10001 an ordinary item named "Jelly": each one
  // carried counts.
  void MakePlayer() {
    // The name takes two steps: the item's row holds a string number, and the string table holds
    // "Jelly" under it. Both tables are needed, because ItemName gives an empty name when either
    // lookup fails.
    DefTables kTables;
    tagTblDefStrings kName;
    kName.textNo = kJellyName;
    kName.text = L"Jelly";
    tabletest::At<tablepos::kDefStrings>(kTables).emplace(tagTBL_KEY<int>(kJellyName), kName);
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
    CItemDefMgr::CONT_ROW kRows;
    CItemDefMgr::CONT_ABIL_ROW kAbils;
    tagTblDefItem kRow;
    kRow.m0[0] = 10001;
    kRow.m0[1] = kJellyName;
    kRow.abilRows[0] = 10001;
    kRows[tagTBL_KEY<int>(10001)] = kRow;
    kAbils[tagTBL_KEY<int>(10001)] = AbilRowOf<tagTblDefItemAbil>(10001, {});
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(kRows, kAbils);
    // The unit has to exist before the pilot that borrows it, and the pilot has to be inserted
    // under the unit's ID before that ID can be made the player's.
    m_pkPlayer = std::make_unique<FakeUnit>(UT_PLAYER);
    const int32_t iThread = g_iUseAddUnitThread;
    g_iUseAddUnitThread = 1;
    ASSERT_TRUE(QdPilotMan::Get().InsertPilot(m_pkPlayer->GetID(), new BorrowingPilot(m_pkPlayer.get())));
    g_iUseAddUnitThread = iThread;
    ASSERT_TRUE(QdPilotMan::Get().SetPlayerPilot(m_pkPlayer->GetID()));
  }
  // Puts a single item 10001 into the given slot. Tests use a new slot for each call, so every
  // call raises the total by one.
  void Carry(uint8_t ucSlot) {
    QdBase_Item kItem;
    kItem.SetItemNo(10001);
    kItem.SetCount(1);
    ASSERT_EQ(m_pkPlayer->GetInven()->SetItemDirect(kItem, SItemPos(1, ucSlot)), 0);
  }

  std::unique_ptr<FakeUnit> m_pkPlayer;
  DispatchPortsScope m_kPorts;
  QdTextLookup m_kTexts;
  QdTextLookup* m_pkSavedTexts = g_pkTT;
};

TEST_F(EventQuestManTest, TheStateGivesTheRecordAndTheFlag) {
  // The two leading bytes 01 01 mean that a flag follows and that it is set.
  ASSERT_TRUE(Read(std::string(kHeader) + "01 " + kTexts + kLists));
  EXPECT_TRUE(Quest().IsComplete());
  EXPECT_EQ(Quest().GetInfo().kTexts[0], L"Fair");
  EXPECT_EQ(Quest().GetInfo().kRequiredItems, (QdEventQuestInfo::CONT_ITEM{{10001, 3}}));
  EXPECT_TRUE(Quest().GetInfo().kRewardItems.empty());
  EXPECT_TRUE(Quest().IsNowEventQuest());
  EXPECT_TRUE(Quest().IsEventQuestItem(10001));
  EXPECT_FALSE(Quest().IsEventQuestItem(10002));
  // Without a state byte the flag stays as it was.
  ASSERT_TRUE(Read(std::string("00 ") + kTexts + kLists));
  EXPECT_TRUE(Quest().IsComplete());
  Quest().ClearEventQuest();
  EXPECT_FALSE(Quest().IsNowEventQuest());
  EXPECT_FALSE(Quest().IsComplete());
}

TEST_F(EventQuestManTest, AListLongerThanTheBodyStaysEmptyAndTheStateIsTaken) {
  ASSERT_TRUE(Read(std::string(kHeader) + "00 " + kTexts + kLists));
  // 255 asked items announced with 20 bytes left: the list stays empty,
  // the rest is read on from behind its count, the flag is taken.
  std::string kLong = kLists;
  // Only the low byte of the count changes: 01 00 00 00 becomes FF 00 00 00, which is 255.
  kLong.replace(0, 2, "FF");
  ASSERT_TRUE(Read(std::string(kHeader) + "01 " + kTexts + kLong));
  EXPECT_TRUE(Quest().IsComplete());
  EXPECT_EQ(Quest().GetInfo().kTexts[0], L"Fair");
  EXPECT_TRUE(Quest().GetInfo().kRequiredItems.empty());
  // A body cut inside its texts is refused and leaves the record.
  EXPECT_FALSE(Read(std::string(kHeader) + "00 " + std::string(kTexts).substr(0, 30)));
  // The 30 characters kept above are ten bytes: the length 4 and just three of the title's four
  // letters.
  EXPECT_EQ(Quest().GetInfo().kTexts[0], L"Fair");
  // The refused packet carried a flag byte of 0, yet the flag is still up, because it is stored
  // only after the whole record has been read.
  EXPECT_TRUE(Quest().IsComplete());
  // A lone state byte of 0 passes the first check and then fails for want of a record.
  EXPECT_FALSE(Read("00"));
}

TEST_F(EventQuestManTest, TheCountsFollowTheBagsUntilComplete) {
  MakePlayer();
  ASSERT_TRUE(Read(std::string(kHeader) + "00 " + kTexts + kLists));
  Carry(0);
  Carry(1);
  Quest().UpdateEventQuestItems();
  // Two slots holding one each are added up, so the count is a total over slots and not that of a
  // single stack.
  EXPECT_EQ(Quest().GetCollected(), (std::map<int32_t, int32_t>{{10001, 2}}));
  Carry(2);
  Quest().UpdateEventQuestItems();
  EXPECT_EQ(Quest().GetCollected(), (std::map<int32_t, int32_t>{{10001, 3}}));
  // From here on UpdateEventQuestItems returns before it recounts.
  Quest().CompleteEventQuest();
  Carry(3);
  Quest().UpdateEventQuestItems();
  EXPECT_EQ(Quest().GetCollected().at(10001), 3) << "no recount once complete";
}

TEST_F(EventQuestManTest, AShortCountAndTheCompletionAreToldInTheQuestOutLines) {
  MakePlayer();
  // The completion line shows this text in brackets after the title.
  m_kTexts.SetText(20001, L"Done");
  g_pkTT = &m_kTexts;
  ASSERT_TRUE(Read(std::string(kHeader) + "00 " + kTexts + kLists));
  // Collects every line told so far, in order, so each comparison below also proves that nothing
  // extra was told in between.
  const auto Lines = [] {
    std::vector<std::wstring> kLines;
    for (const auto& kEntry : QdQuestMan::Instance().QuestOutEntries()) kLines.push_back(kEntry.kText);
    return kLines;
  };
  Carry(0);
  Quest().UpdateEventQuestItems();
  EXPECT_TRUE(Lines().empty()) << "the first count has nothing to differ from";
  Quest().UpdateEventQuestItems();
  EXPECT_TRUE(Lines().empty()) << "an unchanged count is not told";
  Carry(1);
  Quest().UpdateEventQuestItems();
  // The count moved from 1 to 2 and is still below 3, so it is told with the name from the item's
  // definition.
  EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"{C=0xFFffff00/}Jelly [2/3]"}));
  // The third reaches the asked count: no count line, the title completed.
  Carry(2);
  Quest().UpdateEventQuestItems();
  EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"{C=0xFFffff00/}Jelly [2/3]", L"{C=0xFF00FF00/}Fair [Done]"}));
  // Already complete: a fourth tells nothing.
  Carry(3);
  Quest().UpdateEventQuestItems();
  // Before the fourth item the count was already 3 of 3, so the update ends without another
  // completion line.
  EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(EventQuestManTest, TheStatusToolTipCountsTheAskedItemsUntilComplete) {
  MakePlayer();
  ASSERT_TRUE(Read(std::string(kHeader) + "00 " + kTexts + kLists));
  // Nothing is carried yet, but the recount still enters a zero for the asked item; without this
  // call the tooltip would be empty.
  Quest().UpdateEventQuestItems();
  EXPECT_EQ(QdEventQuestToolTip::BuildEventQuestToolTip(), L"{C=0xFFFFFFFF/}Jelly {C=0xFFFFF200/}0{C=0xFFFFFFFF/}/3");
  // Four items are one more than asked, which shows that the tooltip gives the real count and does
  // not cap it at 3.
  for (uint8_t ucSlot = 0; ucSlot < 4; ++ucSlot) Carry(ucSlot);
  Quest().UpdateEventQuestItems();
  // Reached: the name green.
  EXPECT_EQ(QdEventQuestToolTip::BuildEventQuestToolTip(), L"{C=0xFF00FF00/}Jelly {C=0xFFFFF200/}4{C=0xFFFFFFFF/}/3");
  m_kTexts.SetText(450225, L"Done");
  g_pkTT = &m_kTexts;
  // The complete flag is looked at before the counts, so the item's line gives way to the single
  // text.
  Quest().CompleteEventQuest();
  EXPECT_EQ(QdEventQuestToolTip::BuildEventQuestToolTip(), L"{C=0xFF00FF00/}Done");
}

TEST_F(EventQuestManTest, TheStatePacketThroughTheDispatcherReachesTheEventQuest) {
  // The packet table and the ports must both be in place before the first packet is handled.
  ASSERT_TRUE(DispatchReady());
  InstallDispatchPorts();
  // The leading bytes are 00 for not ended, 01 for a flag that follows and 00 for not complete.
  Kt::Stream kState = EventQuestPacket(17401, std::string("00 ") + kHeader + "00 " + kTexts + kLists);
  ASSERT_TRUE(HandlePacket(17401, kState));
  EXPECT_EQ(Quest().GetInfo().kTexts[0], L"Fair");
  // This packet has no body: its type alone raises the flag.
  Kt::Stream kDone = EventQuestPacket(17409, "");
  ASSERT_TRUE(HandlePacket(17409, kDone));
  EXPECT_TRUE(Quest().IsComplete());
  // An ended packet stops after its first byte, so no record follows it.
  Kt::Stream kEnded = EventQuestPacket(17401, "01");
  ASSERT_TRUE(HandlePacket(17401, kEnded));
  EXPECT_FALSE(Quest().IsNowEventQuest());
  EXPECT_FALSE(Quest().IsComplete()) << "an ended event clears the flag too";
}

}  // namespace
}  // namespace eventquest
