// The pet dyeing colour that never repeats the pet's, the colour count of
// the pet slot's item, and the change request with its kind capped.
#include "client/features/quest/PetDyeing.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/units/tests/FakeUnit.h"
#include "testing/Fixture.h"

namespace {

// Checks the dyeing rules at three levels: the arithmetic that turns a draw into a colour, the
// packets a change request sends, and the answers given before a colour change. With max colours
// and the current one excluded, max - 1 draws remain, so the loops run from 0 to max - 2 and cover
// each of them. The later tests go through DyeingServices, which supplies player and pet and
// records packets, and must be installed before PetDyeing is called.
TEST(PetDyeingColorTest, EveryDrawGivesAnotherColour) {
  for (int32_t max : {2, 3, 5}) {
    for (int32_t current = 1; current <= max; ++current) {
      for (int32_t draw = 0; draw <= max - 2; ++draw) {
        const int32_t color = PetDyeing::ColorAfter(draw, current, max);
        EXPECT_NE(color, current) << max << " " << current << " " << draw;
        EXPECT_GE(color, 1);
        EXPECT_LE(color, max);
      }
    }
  }
  // Colour 5 of 5: the draws 0 to 3 give 1 to 4.
  for (int32_t draw = 0; draw <= 3; ++draw) EXPECT_EQ(PetDyeing::ColorAfter(draw, 5, 5), draw + 1);
  EXPECT_EQ(PetDyeing::ColorAfter(2, 0, 5), 0) << "no colour yet";
}

// The player holds the pet item 4001 (five colours) in the pet slot.
class DyeingServices : public QdUIScriptServices {
 public:
  // The bytes are copied, since the packet is only lent for the call and the test compares them
  // later.
  bool SendPacket(const Kt::Stream& packet) override {
    sent.emplace_back(packet.Data().begin(), packet.Data().end());
    return true;
  }
  CUnit* PlayerUnit() override { return &player; }
  CUnit* PetUnit() override { return summoned ? &pet : nullptr; }

  FakeUnit player{UT_PLAYER, L"Ab"};
  FakeUnit pet{UT_PET, L"Rex"};
  bool summoned = false;
  std::vector<vtest::Bytes> sent;
};

class PetDyeingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUIScriptServices(&services);
    CItemDefMgr::CONT_ROW rows;
    CItemDefMgr::CONT_ABIL_ROW abils;
    tagTblDefItem row;
    // 4001 carries the colour count and 4003 a different ability, the only thing in these
    // definitions that sets it apart as the change item. Both tables use the item number as key,
    // and abilRows[0] names the ability row that belongs to the item.
    for (auto [itemNo, abil] : {std::pair{4001, std::pair{4070, 5}}, std::pair{4003, std::pair{5019, 93}}}) {
      row.m0[0] = itemNo;
      row.abilRows[0] = itemNo;
      rows[tagTBL_KEY<int>(itemNo)] = row;
      abils[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, {abil});
    }
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(rows, abils);
    QdBase_Item pet;
    pet.SetItemNo(4001);
    pet.SetCount(1);
    pet.Guid(Kt::GUID::Create());
    services.player.GetInven()->SetItemDirect(pet, QdInventory::kPetSlot);
  }
  void TearDown() override {
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Clear();
    SetUIScriptServices(nullptr);
  }

  DyeingServices services;
};

TEST_F(PetDyeingTest, TheChangeRequestCapsItsKind) {
  EXPECT_EQ(PetDyeing::GetPetDyeingRandColorMax(), 5);
  EXPECT_EQ(PetDyeing::GetPetDyeingRandColorIndex(), 0) << "no summoned pet";
  // A kind of 40 is cut to 12, the 0C that ends the first packet; 3 passes unchanged as 03. The
  // four bytes before it are the same in both.
  PetDyeing::Net_PT_C_M_REQ_ITEM_CHANGE_TO_PET(40, false);
  PetDyeing::Net_PT_C_M_REQ_ITEM_CHANGE_TO_PET(3, false);
  PetDyeing::Net_PT_C_M_REQ_ITEM_CHANGE_TO_PET(3, true);  // no change item
  // Three requests but two packets: the third asks for the change item, which the player does not
  // hold, so nothing is sent.
  ASSERT_EQ(services.sent.size(), 2u);
  EXPECT_EQ(services.sent[0], vtest::HexBytes("9D 4A 07 1A 0C"));
  EXPECT_EQ(services.sent[1], vtest::HexBytes("9D 4A 07 1A 03"));

  // Emptying container 7 takes the item out of the pet slot. Without it the colour count falls to
  // 0 and no request goes out, even though no change item is asked for.
  services.player.GetInven()->ClearContainer(7);
  PetDyeing::Net_PT_C_M_REQ_ITEM_CHANGE_TO_PET(3, false);
  EXPECT_EQ(services.sent.size(), 2u) << "no pet item";
  EXPECT_EQ(PetDyeing::GetPetDyeingRandColorMax(), 0);
}

// The pet has colour 3; change item 4003 lies in the cash bag once held.
TEST_F(PetDyeingTest, AColourChangeNeedsAnotherColourAndTheItemWhenWanted) {
  EXPECT_EQ(PetDyeing::CheckPetColorChange(2, false), 0) << "no summoned pet";
  services.summoned = true;
  services.pet.SetAbil(4100, 3, false, false);
  // 0 refuses the pet's own colour and 10 accepts another. With the item wanted but not held the
  // answer is 1, and it becomes 10 once 4003 is in the bag.
  EXPECT_EQ(PetDyeing::CheckPetColorChange(3, false), 0);
  EXPECT_EQ(PetDyeing::CheckPetColorChange(2, false), 10);
  EXPECT_EQ(PetDyeing::CheckPetColorChange(2, true), 1);
  QdBase_Item change;
  change.SetItemNo(4003);
  change.SetCount(1);
  services.player.GetInven()->SetItemDirect(change, SItemPos(15, 0));
  EXPECT_EQ(PetDyeing::CheckPetColorChange(2, true), 10);
  // Colour 3 of 5: never 3 again.
  for (int i = 0; i < 20; ++i) EXPECT_NE(PetDyeing::GetPetDyeingRandColorIndex(), 3);
}

}  // namespace
