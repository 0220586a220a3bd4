// The demo's pet: every character carries Pip in its pet slot; a change
// request for the pet (19101, bytes written by hand) raises Pip a level,
// told by an item change of the pet slot (12348), up to its class's
// highest level; a change elsewhere or with a change item is refused with
// a log line, and a body shorter than its type says closes the session.
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItemChangeEvent.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "tools/testserver/CharacterList.h"
#include "tools/testserver/tests/FightTestSupport.h"

namespace roadtest {
namespace {

// 19101 = 0x4A9D: the pet slot (7, 26), change kind 1.
const Bytes kGrow = {0x9D, 0x4A, 0x07, 0x1A, 0x01};

struct PetSeen {
  int32_t itemNo = 0;
  int32_t classNo = 0;
  int16_t level = 0;
  std::wstring name;
};

PetSeen SeenIn(const QdBase_Item& item) {
  PetSeen seen;
  seen.itemNo = item.ItemNo();
  QdItem_PetInfo* info = nullptr;
  if (item.GetExtInfo(info) && info != nullptr) {
    seen.classNo = info->GetClassKey().iClass;
    seen.level = info->GetClassKey().nLv;
    seen.name = info->GetName();
  }
  return seen;
}

using DemoPetTest = FightTest;

TEST(DemoPetCarryTest, EveryCharacterCarriesPipInItsPetSlot) {
  testserver::DemoCharacter character;
  character.guid.Generate();
  character.classNo = 1;
  QdPlayer* player = testserver::MakePlayerUnit(character, {}, POINT3());
  ASSERT_NE(player, nullptr);
  QdBase_Item pet;
  const bool carried = player->GetInven()->GetPetSlotItem(pet) == 0;
  QdTotalObjectMgr& factory = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  factory.ReleaseUnit(player);
  factory.ReleaseFlush();
  ASSERT_TRUE(carried);
  const PetSeen seen = SeenIn(pet);
  EXPECT_EQ(seen.itemNo, 30901);
  EXPECT_EQ(seen.classNo, 901);
  EXPECT_EQ(seen.level, 2);
  EXPECT_EQ(seen.name, L"Pip");
  EXPECT_FALSE(pet.Guid().IsNull());
}

TEST_F(DemoPetTest, GrowRaisesPipOneLevelInPlaceUpToItsHighest) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, kGrow));
  EXPECT_TRUE(m_kServer.Logged(" 19101: pet change of kind 1: Pip grows to level 3 (12348)"));
  Bytes change;
  ASSERT_TRUE(NextOfType(12348, change));
  QdItemChangeEvent event;
  ASSERT_TRUE(ReadOnlyItemChange(change, event));
  EXPECT_EQ(event.GetKind(), QdItemChangeEvent::kChanged);
  const QdItemWrapper& before = event.GetItemBefore();
  const QdItemWrapper& after = event.GetItemAfter();
  EXPECT_EQ(before.Pos(), QdInventory::kPetSlot);
  EXPECT_EQ(after.Pos(), QdInventory::kPetSlot);
  EXPECT_EQ(before.Guid(), after.Guid());
  EXPECT_EQ(SeenIn(before).level, 2);
  const PetSeen grown = SeenIn(after);
  EXPECT_EQ(grown.level, 3);
  EXPECT_EQ(grown.classNo, 901);
  EXPECT_EQ(grown.name, L"Pip");

  // At level 3 the class has no higher level: refused, nothing sent.
  ASSERT_TRUE(m_kClient.Send(m_kSession, kGrow));
  EXPECT_TRUE(m_kServer.Logged(" 19101: pet change of kind 1 refused: Pip is at level 3"));
  Settle();
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

TEST_F(DemoPetTest, AnotherPlaceOrAChangeItemIsRefusedAndAShortBodyClosesTheSession) {
  // The pet slot's neighbour (7, 25).
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x9D, 0x4A, 0x07, 0x19, 0x01}));
  EXPECT_TRUE(m_kServer.Logged(" 19101: pet change at (7, 25) refused: no pet lies there"));
  // A change item at (15, 3) after the kind.
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x9D, 0x4A, 0x07, 0x1A, 0x02, 0x0F, 0x03}));
  EXPECT_TRUE(m_kServer.Logged(" 19101: pet change of kind 2 with a change item refused: the demo has none"));
  Settle();
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x9D, 0x4A, 0x07, 0x1A}));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

}  // namespace
}  // namespace roadtest
