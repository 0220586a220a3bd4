// An inventory sent ahead of its pet: kept under the pet's GUID until the
// pet's item lies in the local player's pet slot, then the pet inventory's.
#include "client/features/quest/PetInventoryCache.h"

#include <gtest/gtest.h>

#include "base/text/Stream.h"
#include "client/net/state/PetInventory.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/units/tests/FakeUnit.h"
#include "testing/Fixture.h"

namespace {

// An inventory record with its 20 containers empty, in record order: a
// plain container is a zero count and zero reduced and extended slot counts
// (6 bytes), the post box (9) and the market (10) a zero count alone, a
// rented safe (12-14, 16-19) a zero expiry (8 bytes) before the 6 bytes.
// Then money 500, second balance 0, no unbinds, no item or group cool
// times and a null experience-card GUID.
vtest::Bytes InventoryWithMoney500() {
  const char* const kPlain = "00 00 00 00 00 00";
  const char* const kPassThrough = "00 00 00 00";
  const char* const kRented = "00 00 00 00 00 00 00 00  00 00 00 00 00 00";
  vtest::Bytes bytes;
  for (const char* container : {kPlain, kPlain, kPlain, kPlain, kPlain, kPlain, kPlain,  // 1-7
                                kPassThrough, kPlain, kPassThrough, kPlain,                // 9, 8, 10, 11
                                kRented, kRented, kRented, kPlain,                         // 12-15
                                kRented, kRented, kRented, kRented, kPlain}) {             // 16-19, 25
    const vtest::Bytes part = vtest::HexBytes(container);
    bytes.insert(bytes.end(), part.begin(), part.end());
  }
  const vtest::Bytes tail = vtest::HexBytes(
      "F4 01 00 00 00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00"
      "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  return bytes;
}

Kt::Stream StreamOf(const vtest::Bytes& bytes) {
  Kt::Stream stream;
  stream.Push(bytes.data(), bytes.size());
  return stream;
}

class PlayerServices : public QdUIScriptServices {
 public:
  CUnit* PlayerUnit() override { return &player; }
  FakeUnit player{UT_PLAYER, L"Ab"};
};

class PetInventoryCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUIScriptServices(&services);
    petGuid.Generate();
  }
  void TearDown() override {
    DestroyPetInven();
    SetUIScriptServices(nullptr);
  }
  QdBase_Item PetItem() const {
    QdBase_Item item;
    item.SetItemNo(4001);
    item.SetCount(1);
    item.Guid(petGuid);
    item.State(QdBase_Item::kStatePet);
    QdItem_PetInfo* info = nullptr;
    item.GetExtInfo(info);
    info->SetName(L"Rex");
    return item;
  }

  PlayerServices services;
  PetInventoryCache cache;
  Kt::GUID petGuid;
};

TEST_F(PetInventoryCacheTest, TheCachedInventoryGoesToThePetInItsSlot) {
  Kt::Stream packet = StreamOf(InventoryWithMoney500());
  cache.CachePetInven(packet, petGuid);
  EXPECT_EQ(packet.RemainSize(), 0u);

  const QdBase_Item pet = PetItem();
  QdBase_Item slotPet = PetItem();
  Kt::GUID other;
  other.Generate();
  slotPet.Guid(other);
  ASSERT_EQ(services.player.GetInven()->SetItemDirect(slotPet, QdInventory::kPetSlot), 0);
  EXPECT_FALSE(cache.ApplyForArrivedPet(pet)) << "the pet slot holds another pet";
  EXPECT_FALSE(cache.ApplyCachedPetInven(other, L"Max")) << "another pet's";
  EXPECT_EQ(GetPetInven(), nullptr);

  ASSERT_EQ(services.player.GetInven()->SetItemDirect(pet, QdInventory::kPetSlot), 0);
  ASSERT_TRUE(cache.ApplyForArrivedPet(pet)) << "the pet inventory is made when missing";
  ASSERT_NE(GetPetInven(), nullptr);
  EXPECT_EQ(GetPetInven()->GetMoney(), 500);
  EXPECT_EQ(GetPetInven()->GetOwnerGuid(), petGuid);
  EXPECT_EQ(GetPetInven()->GetOwnerName(), L"Rex");
  EXPECT_FALSE(cache.ApplyForArrivedPet(pet)) << "the cache was emptied";
  EXPECT_EQ(GetPetInven()->GetMoney(), 500);
}

// An inventory record reads on past a cut: the cache goes to the new pet
// with what its record held before the cut.
TEST_F(PetInventoryCacheTest, AShortRecordStillCachesForItsPet) {
  Kt::Stream packet = StreamOf(InventoryWithMoney500());
  cache.CachePetInven(packet, petGuid);
  vtest::Bytes cut = InventoryWithMoney500();
  cut.resize(cut.size() - 1);
  Kt::Stream shortPacket = StreamOf(cut);
  Kt::GUID other;
  other.Generate();
  cache.CachePetInven(shortPacket, other);
  EXPECT_FALSE(cache.ApplyCachedPetInven(petGuid, L"Rex")) << "the former pet's cache is gone";
  ASSERT_TRUE(cache.ApplyCachedPetInven(other, L"Max"));
  EXPECT_EQ(GetPetInven()->GetMoney(), 500);
  EXPECT_EQ(GetPetInven()->GetOwnerGuid(), other);
}

}  // namespace
