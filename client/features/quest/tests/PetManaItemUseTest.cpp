// The summoned pet's automatic mana item: half its mana or less asks for
// the first stack of every mana item number of its bag, on every drop.
#include "client/features/quest/PetManaItemUse.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/units/tests/FakeUnit.h"
#include "testing/Fixture.h"

namespace {

// Keeps a copy of each packet's bytes, so a test can count and compare requests after the packet
// itself is gone.
class ManaServices : public QdUIScriptServices {
 public:
  bool SendPacket(const Kt::Stream& packet) override {
    sent.emplace_back(packet.Data().begin(), packet.Data().end());
    return true;
  }
  // A fixed time makes the end of each request predictable: 78 56 34 12 in little-endian order.
  uint32_t ServerElapsedTime32() override { return 0x12345678; }
  std::vector<vtest::Bytes> sent;
};

// Items 5001 and 5002 are mana items (type bits 0x200 and 0x4), 5003 is
// used up but gives no mana (0x200 alone).
class PetManaItemUseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUIScriptServices(&services);
    CItemDefMgr::CONT_ROW rows;
    CItemDefMgr::CONT_ABIL_ROW abils;
    tagTblDefItem row;
    // The one row is reused, so the three definitions differ only in number and type bits.
    for (auto [itemNo, type] : {std::pair{5001, 0x204}, std::pair{5002, 0x204}, std::pair{5003, 0x200}}) {
      row.m0[0] = itemNo;
      row.m12 = static_cast<int16_t>(type);
      rows[tagTBL_KEY<int>(itemNo)] = row;
    }
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(rows, abils);
  }
  void TearDown() override {
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Clear();
    SetUIScriptServices(nullptr);
  }
  // Puts the stack into container 2 of the pet's own inventory, not the player's; container and
  // slot come back as the third and fourth bytes of a request.
  void Put(int32_t itemNo, uint8_t slot, int32_t count = 1) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(count);
    pet.GetInven()->SetItemDirect(item, SItemPos(2, slot));
  }
  // Ability 105 is the current mana and 7023 the maximum; the use item code is told of a change
  // separately, by the call in each test.
  void Mana(int32_t mana, int32_t max) {
    pet.SetAbil(105, mana, false, false);
    pet.SetAbil(7023, max, false, false);
  }

  ManaServices services;
  FakeUnit pet{UT_PET, L"Rex"};
  PetManaItemUse use;
};

TEST_F(PetManaItemUseTest, HalfTheManaOrLessAsksForTheItem) {
  struct Case {
    int32_t mana, max;
    bool asked;
  };
  // 0 of 0 is no number, which is not above half; 10 of 0 is infinite.
  for (const Case& c : {Case{0, 0, true}, Case{10, 0, false}, Case{10, -5, true}, Case{51, 100, false},
                        Case{50, 100, true}, Case{0, 100, true}}) {
    // A new object for each case keeps an earlier drop from influencing the next result.
    PetManaItemUse fresh;
    services.sent.clear();
    Put(5001, 3);
    // 51 of 100 is 0.51 and asks nothing, 50 of 100 is exactly half and asks, and 10 of -5 is -2,
    // which is not above half either.
    Mana(c.mana, c.max);
    fresh.AutoUsePetMpItem(pet, 105, -1);
    EXPECT_EQ(services.sent.size(), c.asked ? 1u : 0u) << c.mana << " of " << c.max;
  }
  // 19109, position (2, 3), the server's elapsed time.
  ASSERT_FALSE(services.sent.empty());
  // 19109 is 0x4AA5, sent low byte first as A5 4A.
  EXPECT_EQ(services.sent.back(), vtest::HexBytes("A5 4A 02 03 78 56 34 12"));
}

TEST_F(PetManaItemUseTest, EveryDropAsksForEachManaItemNumber) {
  Put(5003, 0);
  Put(5002, 5);
  Put(5001, 7);
  Mana(20, 100);
  use.AutoUsePetMpItem(pet, 105, -5);
  ASSERT_EQ(services.sent.size(), 2u) << "two mana item numbers, two requests; not the plain item";
  // Requests follow the item number, not the slot: 5001 in slot 7 comes before 5002 in slot 5.
  EXPECT_EQ(services.sent[0], vtest::HexBytes("A5 4A 02 07 78 56 34 12"));
  EXPECT_EQ(services.sent[1], vtest::HexBytes("A5 4A 02 05 78 56 34 12"));

  use.AutoUsePetMpItem(pet, 105, -5);
  EXPECT_EQ(services.sent.size(), 4u) << "a further drop asks again";
  // Mana is still 20 of 100, so only the ability number or the sign of the change can hold these
  // requests back.
  use.AutoUsePetMpItem(pet, 7023, -5);
  use.AutoUsePetMpItem(pet, 105, 30);
  use.AutoUsePetMpItem(pet, 105, 0);
  EXPECT_EQ(services.sent.size(), 4u) << "another ability, a rise or no change ask nothing";
}

TEST_F(PetManaItemUseTest, WithoutAManaItemNothingIsAsked) {
  Put(5003, 0);
  Mana(0, 100);
  use.AutoUsePetMpItem(pet, 105, -1);
  EXPECT_TRUE(services.sent.empty());
  Put(5001, 1);
  // The same object is used again, so a search that found nothing must not stop later ones.
  use.AutoUsePetMpItem(pet, 105, -1);
  EXPECT_EQ(services.sent.size(), 1u) << "a mana item came into the bag";
}

}  // namespace
