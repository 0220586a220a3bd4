// The bag of other items when it fills: a put finds the first free slot
// from the one asked, and once every slot from there holds an item none is
// put and none overwritten; a drop box picked up into a full bag stays
// lying, its item not lost, and is refused with the reason. Pieces go onto
// the first stack of their item with room, never past a 16-bit count.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "base/util/POINT3.h"
#include "rules/items/SItemPos.h"

#include "tools/testserver/MonsterDrop.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/RoadLog.h"
#include "tools/testserver/WorldStep.h"

namespace testserver {
namespace {

constexpr int32_t kDropItem = 20001;
constexpr uint16_t kPickUp = 12368;
// The box's GUID in the add-unit notice: behind its type, 8 bytes into its
// body.
constexpr uint32_t kBoxGuidAt = 2 + 8;

QdBase_Item Numbered(int32_t itemNo) {
  QdBase_Item item;
  item.SetItemNo(itemNo);
  item.SetCount(1);
  return item;
}

// Fills every slot of the other items from the first with items numbered
// 1000 + slot.
void Fill(PlayerBags& bags, const Kt::GUID& session, uint8_t first) {
  for (int slot = first; slot <= PlayerBags::kLastSlot; ++slot) {
    bags.Place(session, SItemPos(PlayerBags::kOtherItems, static_cast<uint8_t>(slot)), Numbered(1000 + slot));
  }
}

TEST(PlayerBagsTest, APutTakesTheFirstFreeSlotAndAFullBagIsLeftAsItIs) {
  Kt::GUID session;
  session.Generate();
  PlayerBags bags;
  EXPECT_EQ(bags.FreeSlots(session), 256u);
  EXPECT_EQ(bags.FreeSlots(session, 20), 236u);
  bags.Place(session, SItemPos(PlayerBags::kOtherItems, 0), Numbered(7));
  bags.Place(session, SItemPos(PlayerBags::kOtherItems, 2), Numbered(8));
  const std::optional<SItemPos> first = bags.Put(session, Numbered(9));
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->x, PlayerBags::kOtherItems);
  EXPECT_EQ(first->y, 1);
  EXPECT_EQ(bags.FreeSlots(session), 253u);

  Fill(bags, session, 3);
  EXPECT_EQ(bags.FreeSlots(session), 0u);
  EXPECT_FALSE(bags.Put(session, Numbered(9)).has_value());
  EXPECT_FALSE(bags.Put(session, Numbered(9), 200).has_value());
  EXPECT_EQ(bags.At(session, SItemPos(PlayerBags::kOtherItems, 255)).ItemNo(), 1255) << "the last slot kept its item";
  // Another session's bag is its own.
  Kt::GUID other;
  other.Generate();
  EXPECT_EQ(bags.FreeSlots(other), 256u);
}

TEST(PlayerBagsTest, PiecesStackOnTheFirstStackWithRoomAndNeverPastASixteenBitCount) {
  PlayerBags bags;
  Kt::GUID session;
  session.Generate();
  QdBase_Item pieces = Numbered(kDropItem);
  EXPECT_EQ(bags.StackFor(session, pieces, 999), std::nullopt);  // nothing held yet
  QdBase_Item held = Numbered(kDropItem);
  held.SetCount(998);
  bags.Place(session, SItemPos(PlayerBags::kOtherItems, 2), held);
  held.SetCount(5);
  bags.Place(session, SItemPos(PlayerBags::kOtherItems, 7), held);
  bags.Place(session, SItemPos(PlayerBags::kOtherItems, 1), Numbered(kDropItem + 1));
  struct Case {
    uint16_t count;
    int32_t maxAmount;
    std::optional<SItemPos> onto;
  };
  for (const Case& c : {Case{1, 999, SItemPos(PlayerBags::kOtherItems, 2)},
                        Case{2, 999, SItemPos(PlayerBags::kOtherItems, 7)},
                        Case{995, 999, std::nullopt}, Case{1, 1, std::nullopt}}) {
    pieces.SetCount(c.count);
    EXPECT_EQ(bags.StackFor(session, pieces, c.maxAmount), c.onto) << c.count << " of at most " << c.maxAmount;
  }
  held.SetCount(UINT16_MAX);
  bags.Place(session, SItemPos(PlayerBags::kOtherItems, 2), held);
  bags.Take(session, SItemPos(PlayerBags::kOtherItems, 7));
  pieces.SetCount(1);
  EXPECT_EQ(bags.StackFor(session, pieces, 99999999), std::nullopt);
}

TEST(PlayerBagsTest, ABoxPickedUpIntoAFullBagStaysLying) {
  Kt::GUID worker, session;
  worker.Generate();
  session.Generate();
  const Tesk::SESSION_KEY key(worker, session);
  DemoCharacter character;
  character.guid.Generate();
  character.name = L"Aldric";
  Outgoings out;
  RoadLog log(nullptr);
  const std::string name = "switch#1";
  WorldStep step{key, name, character, 0, out, log};

  PlayerBags bags;
  Fill(bags, session, 0);
  MonsterDrop drop(kDropItem, bags);
  WorldPacketTable table;
  drop.Register(table);
  drop.Drop(step, POINT3(-100.0f, 200.0f, 26.0f), POINT3(-170.0f, 200.0f, 1.0f));
  ASSERT_EQ(out.size(), 1u);
  Kt::Stream notice = out.front().packet;
  ASSERT_GT(notice.Size(), kBoxGuidAt + 16);
  notice.RdPos(kBoxGuidAt);
  Kt::GUID box;
  ASSERT_TRUE(notice.Pop(box));
  out.clear();

  const auto pickUp = [&] {
    Kt::Stream body;
    body.Push(character.guid);
    body.Push(box);
    step.type = kPickUp;
    return table.Dispatch(step, body);
  };
  EXPECT_EQ(pickUp(), WorldAnswer::Taken);
  EXPECT_TRUE(out.empty()) << "a refusal is not answered";
  EXPECT_TRUE(log.WaitFor("refused: the bag of other items is full; the box stays", 1, std::chrono::milliseconds(0)));
  EXPECT_EQ(bags.At(session, SItemPos(PlayerBags::kOtherItems, 255)).ItemNo(), 1255);

  // With a slot freed, the same box is picked up into it.
  bags.Swap(session, SItemPos(PlayerBags::kOtherItems, 40), SItemPos(2, 0));
  EXPECT_EQ(pickUp(), WorldAnswer::Taken);
  EXPECT_EQ(out.size(), 3u) << "the pick-up answer, the item change and the box's removal";
  EXPECT_EQ(bags.At(session, SItemPos(PlayerBags::kOtherItems, 40)).ItemNo(), kDropItem);
}

}  // namespace
}  // namespace testserver
