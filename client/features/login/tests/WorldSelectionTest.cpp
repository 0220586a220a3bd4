// The character list as the world reads it: after the characters, the worn
// items, the option word, the premium record and the event pair, from
// hand-written bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "base/text/Stream.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/gamewindows/lwNet.h"
#include "client/features/login/QdSelectStage.h"
#include "client/features/login/lwWorldSelection.h"
#include "client/features/login/tests/LoginTestSupport.h"
#include "client/world/QdWorld.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

using Bytes = std::vector<uint8_t>;

Kt::Stream Body(const Bytes& bytes) {
  Kt::Stream packet;
  packet.Push(bytes.data(), bytes.size());
  return packet;
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const Bytes kNoCharacters = {0, 0, 0, 0};
// One worn item: 89 bytes (item and owner GUIDs, kind 1, slot 2, item
// 1001, count 1, no enchantment, state 0, no time stamp).
const Bytes kOneWornItem = Join({{0x01, 0, 0, 0}, Bytes(32, 0xAB), {0x01, 0x02, 0xE9, 0x03, 0, 0, 0x01, 0x00},
                                  Bytes(32, 0), {0x00}, Bytes(16, 0)});
const Bytes kOption = {0x01, 0x00};
// Premium service 7 with its start and end times.
const Bytes kPremium = Join({{0x01, 0x07, 0, 0, 0}, Bytes(16, 0x11), Bytes(16, 0x22)});
const Bytes kEvent = {0x01, 0x03, 0, 0, 0, 0x04, 0, 0, 0};

Kt::GUID GuidOf(uint8_t byFill) {
  Kt::GUID kGuid;
  std::memset(&kGuid, byFill, sizeof(kGuid));
  return kGuid;
}

class WorldSelectionTest : public ::testing::Test {
 protected:
  // Other tests of the program leave account records on the registry.
  void SetUp() override {
    ClearAccountRecords();
    world = std::make_unique<QdWorld>();
  }
  void TearDown() override {
    ClearAccountRecords();
    world.reset();
  }
  static void ClearAccountRecords() {
    Pilots().SetPremiumRecord({});
    Pilots().SetJumpingEvent(0, 0);
  }
  static QdPilotMan& Pilots() { return Kt::TSingleton<QdPilotMan>::Instance(); }

  std::unique_ptr<QdWorld> world;
};

// However many worn items precede them, the account records are read from
// just past the last one.
TEST_F(WorldSelectionTest, TheAccountRecordsBehindTheWornItemsReachThePilotRegistry) {
  const Bytes kOneItem(kOneWornItem.begin() + 4, kOneWornItem.end());
  const struct {
    const char* what;
    Bytes items;
  } cases[] = {
      {"no items", {0, 0, 0, 0}},
      {"one item", kOneWornItem},
      {"three items", Join({{0x03, 0, 0, 0}, kOneItem, kOneItem, kOneItem})},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.what);
    Pilots().SetPremiumRecord({});
    Pilots().SetJumpingEvent(0, 0);
    Kt::Stream list = Body(Join({kNoCharacters, entry.items, kOption, kPremium, kEvent}));
    RecvAddReadyCharacter(*world, list);
    EXPECT_EQ(list.RemainSize(), 0u);
    EXPECT_EQ(Pilots().GetPremiumRecord(), Join({{0x07, 0, 0, 0}, Bytes(16, 0x11), Bytes(16, 0x22)}));
    EXPECT_EQ(Pilots().GetJumpingEventNo(), 3);
    EXPECT_EQ(Pilots().GetJumpingEventRemaining(), 4);
  }
}

// A list of two characters that no pilot takes (no class table here): both
// stand on the stage's slots and go back to the unit factory with the
// list, whose flush (the program's network timer and shutdown run it)
// frees them; the leak checker sees both players freed.
TEST_F(WorldSelectionTest, CharactersNoPilotTakesGoBackToTheUnitFactory) {
  Kt::Stream list = Body(vtest::Fixture("client/features/login/tests/data/character_list_two.hex"));
  RecvAddReadyCharacter(*world, list);
  EXPECT_EQ(list.RemainSize(), 0u);
  QdSelectStage& stage = QdSelectStage::Instance();
  EXPECT_EQ(stage.GetSpawnSlot(GuidOf(0xA1)), 1);
  EXPECT_EQ(stage.GetSpawnSlot(GuidOf(0xA2)), 2);
  EXPECT_EQ(Pilots().FindPilot(GuidOf(0xA1)), nullptr);
  EXPECT_EQ(Pilots().FindPilot(GuidOf(0xA2)), nullptr);
  QdTotalObjectMgr& units = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  EXPECT_EQ(units.GetReleaseCount(), 2u);
  units.ReleaseFlush();
  EXPECT_EQ(units.GetReleaseCount(), 0u);
  stage.Clear();
}

// The character list leaves no ground current.
TEST_F(WorldSelectionTest, TheCharacterListClearsTheCurrentGround) {
  g_kNowGroundKey.Set(12, GuidOf(0x77));
  Kt::Stream list = Body(vtest::Fixture("client/features/login/tests/data/character_list_two.hex"));
  RecvAddReadyCharacter(*world, list);
  EXPECT_EQ(g_kNowGroundKey.iIndex, 0);
  EXPECT_TRUE(g_kNowGroundKey.kGuid.IsNull());
  Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
  QdSelectStage::Instance().Clear();
}

TEST_F(WorldSelectionTest, WornItemsPastTheBytesEndTheReading) {
  Bytes tooMany = kOneWornItem;
  tooMany[0] = 0x02;  // two items, one there
  Kt::Stream list = Body(Join({kNoCharacters, tooMany, kOption, kPremium, kEvent}));
  RecvAddReadyCharacter(*world, list);
  EXPECT_TRUE(Pilots().GetPremiumRecord().empty());
  EXPECT_EQ(Pilots().GetJumpingEventNo(), 0);
}

// Two worn items, 89 bytes each: item 11..11 of owner 22..22 at kind 1,
// slot 2 (item 1001, count 1, first enchant word 5, state 3); item 33..33
// of owner 44..44 at kind 1, slot 6 (item 2002, count 2).
const Bytes kTwoOwnersItems =
    Join({{0x02, 0, 0, 0},
          Bytes(16, 0x11), Bytes(16, 0x22), {0x01, 0x02, 0xE9, 0x03, 0, 0, 0x01, 0x00},
          {0x05, 0, 0, 0, 0, 0, 0, 0}, Bytes(24, 0), {0x03}, Bytes(16, 0),
          Bytes(16, 0x33), Bytes(16, 0x44), {0x01, 0x06, 0xD2, 0x07, 0, 0, 0x02, 0x00},
          Bytes(32, 0), {0x00}, Bytes(16, 0)});

TEST_F(WorldSelectionTest, AWornItemIsPutWhereItsOwnerWearsIt) {
  Kt::Stream list = Body(kTwoOwnersItems);
  std::vector<SReadyItem> items;
  ASSERT_TRUE(ReadReadyItems(list, items));
  EXPECT_EQ(list.RemainSize(), 0u);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kItem, GuidOf(0x11));
  EXPECT_EQ(items[0].kOwner, GuidOf(0x22));
  EXPECT_EQ(items[0].iItemNo, 1001);
  EXPECT_EQ(items[0].kEnchant.Word1(), 5u);
  EXPECT_EQ(items[0].byState, 3);
  EXPECT_EQ(items[1].bySlot, 6);
  EXPECT_EQ(items[1].usCount, 2);

  QdTotalObjectMgr& units = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  CUnit* owner = units.CreateUnit(UT_PLAYER, GuidOf(0x22));
  ASSERT_NE(owner, nullptr);
  WearReadyItems(*owner, nullptr, items);
  QdBase_Item worn;
  ASSERT_EQ(owner->GetInven()->GetItem(SItemPos(1, 2), worn), Kt::S_OK);
  EXPECT_EQ(worn.ItemNo(), 1001);
  EXPECT_EQ(worn.Guid(), GuidOf(0x11));
  EXPECT_EQ(worn.Count(), 1);
  EXPECT_NE(owner->GetInven()->GetItem(SItemPos(1, 6), worn), Kt::S_OK) << "another owner's item";
  units.ReleaseUnit(owner);
  units.ReleaseFlush();
}

TEST_F(WorldSelectionTest, AWornItemCutShortIsRefused) {
  Bytes cut(kTwoOwnersItems.begin(), kTwoOwnersItems.end() - 1);
  Kt::Stream list = Body(cut);
  std::vector<SReadyItem> items;
  EXPECT_FALSE(ReadReadyItems(list, items)) << "two counted, 177 bytes left";
}

// The premium service's end reaches the scripts as the seconds left on the
// game clock, never below 0; an account without a service tells them 0.
class WorldSelectionScriptTest : public logintest::LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    const win32::SYSTEMTIME now{2024, 3, 0, 5, 23, 59, 0, 0};
    Kt::TSingleton<QdGameClock>::Instance().Begin(&now, &now);
  }
  void TearDown() override {
    Kt::TSingleton<QdPilotMan>::Instance().SetPremiumRecord({});
    LoginTest::TearDown();
  }
  Kt::ManualClock clock;
  QdWorld world;
};

TEST_F(WorldSelectionScriptTest, ThePremiumServicesEndIsToldAsTheSecondsLeft) {
  RecordScripts({"PremiumReminAlram"});
  // Service 7 from the null time stamp to the end given (year, month, day,
  // hour, minute as 16-bit numbers, no seconds or fraction).
  const Bytes kService7 = Join({{0x01, 0x07, 0, 0, 0}, Bytes(16, 0)});
  const Bytes kADayAhead = {0xE8, 0x07, 0x03, 0, 0x06, 0, 0x17, 0, 0x3B, 0, 0, 0, 0, 0, 0, 0};
  const Bytes kInThePast = {0xD0, 0x07, 0x01, 0, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const struct {
    Bytes premium;
    const char* call;
  } cases[] = {
      {Join({kService7, kADayAhead}), "PremiumReminAlram(86400)"},
      {Join({kService7, kInThePast}), "PremiumReminAlram(0)"},
      {{0x00}, "PremiumReminAlram(0)"},
  };
  for (const auto& entry : cases) {
    Kt::Stream list = Body(Join({kNoCharacters, {0, 0, 0, 0}, kOption, entry.premium, kEvent}));
    RecvAddReadyCharacter(world, list);
    EXPECT_EQ(list.RemainSize(), 0u);
    EXPECT_EQ(ScriptCalls(), entry.call);
  }
}

}  // namespace
