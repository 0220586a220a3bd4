// The pet record of the pet-slot item and the pet type its class gives.
#include "client/features/quest/MyPetInfo.h"

#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "client/features/quest/tests/PetTestSupport.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItem_PetInfo.h"

namespace {

// Overrides nothing, so the code under test gets the base class's answers, which offer no player.
class NoPlayerServices : public QdUIScriptServices {};

class MyPetInfoTest : public ::testing::Test {
 protected:
  void SetUp() override { SetUIScriptServices(&services_); }
  void TearDown() override {
    // The definitions belong to a singleton, so the pet class built by one test would otherwise
    // reach the next.
    Kt::TSingleton<QdControlDefMgr>::Instance().GetSubDefMgr().Clear();
    SetUIScriptServices(nullptr);
  }
  pettest::PetServices services_;
};

TEST_F(MyPetInfoTest, ThePetSlotItemsRecordIsCopiedOut) {
  QdItem_PetInfo kInfo;
  // A marker: a refused copy has to leave the caller's record as it was, not emptied.
  kInfo.SetName(L"kept");
  EXPECT_FALSE(MyPetInfo::CopyMyPetItemInfo(kInfo)) << "an empty pet slot";
  EXPECT_EQ(kInfo.GetName(), L"kept");

  QdBase_Item kPlain;
  kPlain.SetItemNo(5001);
  kPlain.SetCount(1);
  kPlain.Guid(Kt::GUID::Create());
  ASSERT_EQ(services_.player.GetInven()->SetItemDirect(kPlain, QdInventory::kPetSlot), 0);
  EXPECT_FALSE(MyPetInfo::CopyMyPetItemInfo(kInfo)) << "an item without a pet record";
  // Takes the plain item out again, so that the pet item goes into an empty slot.
  services_.player.GetInven()->ClearContainer(QdInventory::kPetSlot.x);

  QdBase_Item kPet = pettest::TypeOnePetItem();
  QdItem_PetInfo* pkHeld = nullptr;
  // The pointer leads to the record held by the item itself. A name set through it goes into the
  // inventory with the item and has to come back in the copy.
  ASSERT_TRUE(kPet.GetExtInfo(pkHeld));
  pkHeld->SetName(L"Rex");
  ASSERT_EQ(services_.player.GetInven()->SetItemDirect(kPet, QdInventory::kPetSlot), 0);
  ASSERT_TRUE(MyPetInfo::CopyMyPetItemInfo(kInfo));
  EXPECT_EQ(kInfo.GetName(), L"Rex");
  EXPECT_EQ(kInfo.GetClassKey().iClass, 57);
  EXPECT_EQ(kInfo.GetAbil(1), 3) << "its level";

  NoPlayerServices kNoPlayer;
  // The pet is still in the first player's slot, so only the missing player can make this copy
  // fail.
  SetUIScriptServices(&kNoPlayer);
  EXPECT_FALSE(MyPetInfo::CopyMyPetItemInfo(kInfo)) << "no player";
}

TEST_F(MyPetInfoTest, ThePetTypeIsThatOfTheRecordsClassAtItsLevel) {
  pettest::BuildTypeOnePetClass();
  QdItem_PetInfo kInfo;
  kInfo.SetClassKey(SClassKey{57, 3});
  EXPECT_EQ(MyPetInfo::GetPetTypeOfPetInfo(kInfo), 1);
  // Each key differs from 57 at level 3 in one half only: first the level, then the class. Both
  // halves must match, and 0 means that no type was found.
  for (const SClassKey& kKey : {SClassKey{57, 4}, SClassKey{58, 3}}) {
    kInfo.SetClassKey(kKey);
    EXPECT_EQ(MyPetInfo::GetPetTypeOfPetInfo(kInfo), 0) << kKey.iClass << " " << kKey.nLv;
  }
}

}  // namespace
