// The revival by money, revive item, automatic revive item and ticket: what
// each way checks and the request it sends, written out by hand.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/app/tests/PacketCapture.h"
#include "client/features/events/CommunityEvents.h"
#include "client/features/trade/QdUtilAction_Revive.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "client/features/trade/tests/TradeInstallScope.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/SChatLog.h"
#include "client/net/tests/ReportLog.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/QdTextLookup.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A revive item: custom type, flags, lowest and highest level, refused and
// needed grounds.
struct ReviveItemRow {
  // The one number keys the item row and its ability row, so Put finds both through the item
  // number alone.
  int32_t itemNo;
  // Ways 3 and 4 take rows of 22 and way 5 takes rows of 116; 21 serves as the near miss that must
  // be passed over.
  int32_t customType;
  // Bit 0x400 makes an item automatic: way 4 wants it and way 3 skips it.
  int32_t flags;
  int32_t lowest;
  // 0 sets no upper end, so 7003 still serves level 999, though level 1001 finds nothing.
  int32_t highest;
  // Both ground fields are bit masks held against the world's attr; 0 sets no condition.
  int32_t refusedGrounds;
  int32_t neededGrounds;
};

class ReviveServices : public markettest::WarningRecorder {
 public:
  // A fixed time whose low-byte-first form is 01 02 03 04, which makes the end of each item
  // request predictable.
  uint32_t ServerElapsedTime32() override { return 0x04030201; }
};

class ReviveReport : public nettest::ReportLog {
 public:
  void AddLogMessageTT(int32_t textNo, const SChatLog& line) override {
    log.push_back("chat " + std::to_string(textNo) + "/" + std::to_string(line.ChatMode()));
  }
};

class ReviveActionTest : public ::testing::Test {
 protected:
  // The baseline is a revival by money that just succeeds: level 20 inside the row for 1 to 30, no
  // hit points, 500 money against a cost of 500, and ground bit 1. Tests then change one condition
  // at a time.
  void SetUp() override {
    for (int32_t iText : {80024, 80031}) texts.SetText(iText, L"<" + std::to_wstring(iText) + L">");
    g_pkTT = &texts;
    SetUIScriptServices(&services);
    Ports().report = &report;
    world->attr = (1);
    player.SetAbil(1, 20, false, false);
    player.SetAbil(101, 0, false, false);
    player.GetInven()->SetMoney(500);
    SpendMoney({{1, 1, 30, 500}});
  }
  // The globals point at members of the fixture, so they are cleared before those members are
  // destroyed. The definition tables outlive the test and are emptied by building them from no
  // rows.
  void TearDown() override {
    Ports().report = nullptr;
    SetUIScriptServices(nullptr);
    g_pkTT = nullptr;
    SpendMoney({});
    ItemRows({});
  }

  // Rows of type, lowest and highest level and amount.
  static void SpendMoney(std::initializer_list<std::array<int32_t, 4>> rows) {
    CONT_DEF_SPEND_MONEY table;
    int32_t iKey = 0;
    for (const std::array<int32_t, 4>& kRow : rows) {
      tagTblDefSpendMoney& kEntry = table[tagTBL_KEY<int>(++iKey)];
      kEntry.type = kRow[0];
      kEntry.levelMin = kRow[1];
      kEntry.levelMax = kRow[2];
      kEntry.money = kRow[3];
    }
    Kt::TSingleton<QdControlDefMgr>::Instance().GetSpendMoneyMgr().Build(&table);
  }
  static void ItemRows(std::initializer_list<ReviveItemRow> rows) {
    CItemDefMgr::CONT_ROW kItems;
    CItemDefMgr::CONT_ABIL_ROW kAbils;
    for (const ReviveItemRow& kRow : rows) {
      tagTblDefItem kItem;
      kItem.m0[0] = kRow.itemNo;
      kItem.abilRows[0] = kRow.itemNo;
      kItems[tagTBL_KEY<int>(kRow.itemNo)] = kItem;
      kAbils[tagTBL_KEY<int>(kRow.itemNo)] = AbilRowOf<tagTblDefItemAbil>(
          kRow.itemNo, {{5019, kRow.customType}, {5009, kRow.flags}, {2025, kRow.lowest}, {563, kRow.highest},
                        {509, kRow.refusedGrounds}, {609, kRow.neededGrounds}});
    }
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(kItems, kAbils);
  }
  // An ASSERT in a helper returns from the helper only, so the calling test would carry on without
  // the item.
  void Put(int32_t iItemNo, uint8_t byKind, uint8_t bySlot) {
    QdBase_Item kItem;
    kItem.SetItemNo(iItemNo);
    kItem.SetCount(1);
    ASSERT_EQ(player.GetInven()->SetItemDirect(kItem, SItemPos(byKind, bySlot)), 0);
  }
  // Each call builds a new action, so nothing carries over between calls except the player, world
  // and tables. With bSend false way 1 only checks, while ways 3 and 4 send their request all the
  // same.
  bool Do(int32_t iType, bool bSend) { return QdUtilAction_Revive(iType, &local.pilot).DoAction(bSend); }
  static const std::vector<Bytes>& Sent() { return PacketCapture::Sent(); }
  // 12422 of the kind and slot, stamped 01 02 03 04.
  static Bytes ItemUse(uint8_t byKind, uint8_t bySlot) { return {0x86, 0x30, byKind, bySlot, 0x01, 0x02, 0x03, 0x04}; }

  // Held by pointer so that a test can take the world away midway.
  std::unique_ptr<FakeWorld> world = std::make_unique<FakeWorld>();
  QdTextLookup texts;
  ReviveServices services;
  ReviveReport report;
  markettest::LocalPlayer local;
  // Refers into local, which therefore has to be declared first.
  FakeUnit& player = local.player;
  PacketCapture capture;
};

// Laid out low byte first: the number 0x3331, then a 32-bit 1.
const Bytes kReviveForMoney = {0x31, 0x33, 0x01, 0x00, 0x00, 0x00};

TEST_F(ReviveActionTest, MoneyRevivesADeadPlayerWhoCanPayOnAGroundThatAllowsIt) {
  struct Case {
    const char* what;
    int64_t money;
    int32_t ground;
    int32_t hp;
    bool send;
    bool result;
    bool sent;
    bool warned;
  };
  // Either ground bit 1 or 4 is enough, and 2 | 8 has neither. Only the lack of money warns; the
  // wrong ground and a living player are refused silently.
  const Case kCases[] = {
      {"the cost equal to the money", 500, 1, 0, true, true, true, false},
      {"ground bit 4", 900, 4, 0, true, true, true, false},
      {"only checked", 500, 1, 0, false, true, false, false},
      {"one copper short", 499, 1, 0, true, false, false, true},
      {"a ground of neither bit", 500, 2 | 8, 0, true, false, false, false},
      {"alive", 500, 1, 1, true, false, false, false},
  };
  for (const Case& c : kCases) {
    capture.Sent().clear();
    services.warnings.clear();
    player.GetInven()->SetMoney(c.money);
    world->attr = (c.ground);
    player.SetAbil(101, c.hp, false, false);
    EXPECT_EQ(Do(1, c.send), c.result) << c.what;
    EXPECT_EQ(Sent(), c.sent ? std::vector<Bytes>{kReviveForMoney} : std::vector<Bytes>{}) << c.what;
    EXPECT_EQ(services.warnings, c.warned ? std::vector<std::wstring>{L"<80024>"} : std::vector<std::wstring>{})
        << c.what;
  }
  // Level 20 falls in the row for 1 to 30, which costs 500; without a pilot the cost is 0.
  EXPECT_EQ(QdUtilAction_Revive(1, &local.pilot).GetNeedMoney(), 500);
  EXPECT_EQ(QdUtilAction_Revive(1, nullptr).GetNeedMoney(), 0);
}

// On a community event's ground an event that fails once every member is
// down takes no revival; another event's ground or a map elsewhere does.
TEST_F(ReviveActionTest, ACommunityEventThatFailsOnAWipeTakesNoRevival) {
  DefTables kTables;
  for (const int32_t iEventNo : {6, 7}) {
    tagTblDefTable204 kRow;
    kRow.f12[2] = iEventNo;
    // Event 6 carries the flag that refuses revival and event 7 does not; event 8 gets no row at
    // all.
    kRow.f1[2] = iEventNo == 6 ? 1 : 0;
    tabletest::At<204>(kTables).emplace(iEventNo, kRow);
  }
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
  const int32_t iSavedEvent = g_iCommunityEventNo;
  player.GetInven()->SetMoney(500);
  player.SetAbil(101, 0, false, false);
  // Both grounds include bit 1, so the ordinary ground check passes and only the event can refuse.
  // Bit 0x80000 marks the event's ground: without it even event 6 allows the revival, and an event
  // with no row does not block it.
  const struct {
    int32_t event;
    int32_t ground;
    bool result;
  } kCases[] = {{6, 0x80001, false}, {7, 0x80001, true}, {6, 0x1, true}, {8, 0x80001, true}};
  for (const auto& c : kCases) {
    g_iCommunityEventNo = c.event;
    world->attr = c.ground;
    EXPECT_EQ(Do(1, false), c.result) << c.event << " on " << c.ground;
  }
  g_iCommunityEventNo = iSavedEvent;
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
}

TEST_F(ReviveActionTest, WithoutAWorldOrAPilotOrByAnUnknownWayNothingIsDone) {
  EXPECT_FALSE(QdUtilAction_Revive(1, nullptr).DoAction(true));
  // The ways that exist are 1, 3, 4 and 5, so these lie between and around them.
  for (int32_t iType : {0, 2, 6, -1}) EXPECT_FALSE(Do(iType, true)) << iType;
  // The baseline would let way 1 succeed, so the refusal that follows comes from the missing world
  // alone.
  world.reset();
  EXPECT_FALSE(Do(1, true));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ReviveActionTest, TheReviveItemWhoseRangeEndsSoonestAfterTheLevelIsUsed) {
  ItemRows({{7001, 22, 0, 1, 50, 0, 0}, {7002, 22, 0, 1, 30, 0, 0}, {7003, 22, 0, 1, 0, 0, 0},
            {7004, 22, 0x400, 1, 25, 0, 0}, {7005, 21, 0, 1, 21, 0, 0}});
  // 7001 lies in an earlier slot than 7002, and 7004 and 7005 in earlier ones still, so taking the
  // first filled slot would give the wrong request. By range end, level 20 would pick 7005 (21) or
  // 7004 (25) if they were not ruled out, which leaves 7002 (30) ahead of 7001 (50). Level 30
  // still gets 7002, as the upper end is inclusive.
  Put(7001, 2, 3);
  Put(7002, 2, 5);
  Put(7004, 2, 1);
  Put(7005, 2, 0);
  Put(7003, 4, 2);
  struct Case {
    int32_t level;
    Bytes request;
  };
  // 7004 is automatic and 7005 no revive item; at 40 the one up to 50, past
  // it the bag holds none and the cash bag's unbounded one serves.
  const Case kCases[] = {{20, ItemUse(2, 5)}, {30, ItemUse(2, 5)}, {40, ItemUse(2, 3)}, {999, ItemUse(4, 2)}};
  for (const Case& c : kCases) {
    capture.Sent().clear();
    player.SetAbil(1, c.level, false, false);
    EXPECT_TRUE(Do(3, false)) << c.level;
    EXPECT_EQ(Sent(), std::vector<Bytes>{c.request}) << c.level;
  }
  capture.Sent().clear();
  // Beyond the reach of even the unbounded item, way 3 fails with warning 80031 and sends nothing.
  player.SetAbil(1, 1001, false, false);
  EXPECT_FALSE(Do(3, true));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(services.warnings, std::vector<std::wstring>{L"<80031>"});
}

TEST_F(ReviveActionTest, TheAutomaticReviveTakesTheHighestNumberedItemWhereTheGroundAllowsIt) {
  struct Case {
    const char* what;
    ReviveItemRow higher;
    int32_t ground;
    bool result;
  };
  // Ground 0x11 contains bit 0x10, which satisfies the need and triggers the refusal; ground 1
  // lacks it, so the need fails. In both failing cases 7010 would do, yet the action does not fall
  // back to it: the item is chosen first and its ground checked after.
  const Case kCases[] = {
      {"plain", {7020, 22, 0x400, 1, 0, 0, 0}, 1, true},
      {"a ground it needs", {7020, 22, 0x400, 1, 0, 0, 0x10}, 0x11, true},
      {"a ground it refuses", {7020, 22, 0x400, 1, 0, 0x10, 0}, 0x11, false},
      {"a ground it does not need", {7020, 22, 0x400, 1, 0, 0, 0x10}, 1, false},
  };
  Put(7010, 4, 0);
  Put(7020, 4, 6);
  for (const Case& c : kCases) {
    capture.Sent().clear();
    // The items stay in the bag while their definitions are rebuilt, so each case changes only
    // what the rows say.
    ItemRows({{7010, 22, 0x400, 1, 0, 0, 0}, c.higher});
    world->attr = (c.ground);
    EXPECT_EQ(Do(4, false), c.result) << c.what;
    EXPECT_EQ(Sent(), c.result ? std::vector<Bytes>{ItemUse(4, 6)} : std::vector<Bytes>{}) << c.what;
  }
  ItemRows({{7010, 22, 0, 1, 0, 0, 0}, {7020, 22, 0, 1, 0, 0, 0}});
  EXPECT_FALSE(Do(4, false)) << "no automatic one";
  EXPECT_TRUE(services.warnings.empty()) << "the automatic revive says nothing";
}

TEST_F(ReviveActionTest, ATicketIsUsedButTheWayNeverCountsAsDone) {
  // With no ticket in the bag a chat line is reported instead of a warning, and nothing is sent.
  EXPECT_FALSE(Do(5, true));
  EXPECT_EQ(report.log, std::vector<std::string>{"chat 799224/12"});
  EXPECT_TRUE(Sent().empty());
  ItemRows({{7030, 116, 0, 0, 0, 0, 0}, {7031, 116, 0, 0, 0, 0, 0}});
  // 7030 is used although 7031 lies in the earlier slot. DoAction returns false even after
  // sending, so its result cannot tell whether a ticket was used.
  Put(7031, 4, 1);
  Put(7030, 4, 9);
  EXPECT_FALSE(Do(5, true));
  EXPECT_EQ(Sent(), std::vector<Bytes>{ItemUse(4, 9)});
}

TEST_F(ReviveActionTest, ReviveItemsAtHandAreThoseWhoseRangeHoldsTheLevel) {
  ItemRows({{7001, 22, 0x400, 10, 30, 0, 0}, {7002, 21, 0, 1, 0, 0, 0}});
  Put(7001, 4, 0);
  Put(7002, 2, 0);
  // One action serves all the checks: the level is read at each call, so moving from 20 to 31,
  // just past 7001's end at 30, changes the answer. An automatic item counts here too.
  const QdUtilAction_Revive kAction(1, &local.pilot);
  EXPECT_TRUE(kAction.HasReviveItem(4));
  EXPECT_FALSE(kAction.HasReviveItem(2));
  player.SetAbil(1, 31, false, false);
  EXPECT_FALSE(kAction.HasReviveItem(4));
}

// The program's revival (the scripts' and the death handling's) is this
// action for the local player.
TEST_F(ReviveActionTest, TheProgramsRevivalIsTheActionForTheLocalPlayer) {
  // Declared inside the test body, so the ports are put back before TearDown clears the report.
  const markettest::TradeInstallScope kTrade;
  QdClientUIScriptServices program;
  EXPECT_TRUE(program.ReviveForMoney(1));
  EXPECT_EQ(Sent(), std::vector<Bytes>{kReviveForMoney});
}

// A reviver and script registrations there before the trade's come back
// when its installation goes.
TEST_F(ReviveActionTest, TheTradesInstallationPutsBackTheReviverItFound) {
  // The reviver is shared by the whole program, so this test saves it and restores it by hand at
  // the end.
  const QdClientUIScriptServices::Reviver kSaved = QdClientUIScriptServices::GetReviver();
  // It answers true for 7 alone and sends nothing, so a true result with no request shows that
  // this reviver is back in place.
  QdClientUIScriptServices::InstallReviver([](int32_t iKind) { return iKind == 7; });
  // Counted before the scope below, which installs the trade and undoes it within one line.
  const size_t registrations = ScriptRegistrationList().size();
  { const markettest::TradeInstallScope kTrade; }
  QdClientUIScriptServices program;
  EXPECT_TRUE(program.ReviveForMoney(7));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(ScriptRegistrationList().size(), registrations);
  QdClientUIScriptServices::InstallReviver(kSaved);
}

}  // namespace
