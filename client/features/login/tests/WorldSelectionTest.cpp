// The character list as the world reads it: after the characters, the worn
// items, the option word, the premium record and the event pair, from
// hand-written bytes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/login/lwWorldSelection.h"
#include "client/world/QdWorld.h"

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

class WorldSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override { world = std::make_unique<QdWorld>(); }
  void TearDown() override {
    Pilots().SetPremiumRecord({});
    Pilots().SetJumpingEvent(0, 0);
    world.reset();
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

TEST_F(WorldSelectionTest, WornItemsPastTheBytesEndTheReading) {
  Bytes tooMany = kOneWornItem;
  tooMany[0] = 0x02;  // two items, one there
  Kt::Stream list = Body(Join({kNoCharacters, tooMany, kOption, kPremium, kEvent}));
  RecvAddReadyCharacter(*world, list);
  EXPECT_TRUE(Pilots().GetPremiumRecord().empty());
  EXPECT_EQ(Pilots().GetJumpingEventNo(), 0);
}

}  // namespace
