#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/tests/ActorCharacter.h"
#include "engine/scene/NiNode.h"
#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/CItemSetDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdBaseItemContainer.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/time/QdGameClock.h"

namespace {

constexpr int32_t kSet = 7;

// The actor's particle infos by point of time.
std::map<int32_t, SItemPOTParticleInfo> POTInfos(const QdActor& actor) {
  std::map<int32_t, SItemPOTParticleInfo> infos;
  for (int32_t bit : {1, 2, 4}) {
    SItemPOTParticleInfo info;
    if (actor.GetPOTParticleTable().Find(bit, info)) infos.emplace(bit, info);
  }
  return infos;
}

// Set 7 has two particles for "p_ef_star" and serves effect kinds 1 and 4.
class ItemSetTest : public ActorTest {
 protected:
  ItemSetTest() {
    ActorServices& services = ActorServices::Get();
    services.setParticles = [](int32_t setNo) {
      return setNo == kSet ? std::vector<std::pair<std::string, std::string>>{{"p_ef_star", "ef_a"},
                                                                              {"p_ef_star", "ef_b"}}
                           : std::vector<std::pair<std::string, std::string>>{};
    };
    services.particle = [this](const std::string& name) -> NiAVObject* {
      made.push_back(name);
      return new NiNode;
    };
    services.setItemEffect = [](int32_t setNo, SItemPOTParticleInfo& out) {
      out.iPOT = 5;
      out.kNodeName = "set";
      return setNo == kSet;
    };
  }

  // The items of the numbers, the set of the members among them, and the
  // game clock that item times read.
  static void DefineSet(int32_t setNo, std::initializer_list<int32_t> itemNos, const std::vector<int32_t>& members) {
    const win32::SYSTEMTIME start{2024, 3, 0, 1, 0, 0, 0, 0};
    Kt::TSingleton<QdGameClock>::Instance().Begin(&start, &start);
    QdControlDefMgr& defs = Kt::TSingleton<QdControlDefMgr>::Instance();
    CItemDefMgr::CONT_ROW items;
    for (int32_t itemNo : itemNos) items[tagTBL_KEY<int>(itemNo)].m0[0] = itemNo;
    defs.GetItemDefMgr().Build(items, CItemDefMgr::CONT_ABIL_ROW());
    CItemSetDefMgr::CONT_ROW sets;
    tagTblDefItemSet& set = sets[tagTBL_KEY<int>(setNo)];
    set.m0[0] = setNo;
    std::memcpy(set.m16, members.data(), members.size() * sizeof(int32_t));
    defs.GetItemSetDefMgr().Build(sets, CItemSetDefMgr::CONT_ABIL_ROW(), defs.GetItemDefMgr());
  }
  static void ForgetSets() {
    QdControlDefMgr& defs = Kt::TSingleton<QdControlDefMgr>::Instance();
    defs.GetItemSetDefMgr().Clear();
    defs.GetItemDefMgr().Clear();
  }
  // One of the item in the equipment inventory at the slot.
  void Wear(int32_t itemNo, uint8_t slot) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    character.unit.GetInven()->SetItemDirect(item, SItemPos(7, slot));
  }

  ActorCharacter character;
  std::vector<std::string> made;
};

}  // namespace

TEST_F(ItemSetTest, ASetAttachesItsParticlesOnceAndTakesThemAway) {
  QdActor& actor = *character.actor;
  actor.AddSetItemEffect(kSet);
  actor.AddSetItemEffect(kSet);
  EXPECT_EQ(made, (std::vector<std::string>{"ef_a", "ef_b"}));
  ASSERT_EQ(actor.GetEffectMap().at(kSet), (std::vector<int32_t>{500001, 500002}));
  EXPECT_EQ(POTInfos(actor).size(), 2u);
  EXPECT_EQ(POTInfos(actor).count(1), 1u);
  EXPECT_EQ(POTInfos(actor).count(4), 1u);

  actor.RemoveSetItemEffect(kSet);
  EXPECT_EQ(actor.GetEffectMap().count(kSet), 0u);
  EXPECT_TRUE(POTInfos(actor).empty());
}

// Two worn items serving one kind: the one equipped first shows; taking
// it off leaves the kind empty, the other item still worn.
TEST_F(ItemSetTest, TheFirstItemRecordOfAKindStays) {
  QdActor& actor = *character.actor;
  ActorServices::Get().itemEffect = [](int32_t itemNo, SItemPOTParticleInfo& out) {
    out.iPOT = itemNo == 1 ? 1 : 1 | 2;
    out.kParticleID = "item" + std::to_string(itemNo);
    return true;
  };
  actor.AddItemEffect(1);
  actor.AddItemEffect(2);
  ASSERT_EQ(POTInfos(actor).size(), 2u);
  EXPECT_EQ(POTInfos(actor).at(1).kParticleID, "item1");
  EXPECT_EQ(POTInfos(actor).at(2).kParticleID, "item2");
  actor.RemoveItemEffect(1);
  EXPECT_EQ(POTInfos(actor).count(1), 0u);
  EXPECT_EQ(POTInfos(actor).count(2), 1u);
}

TEST_F(ItemSetTest, EffectSerialsGoRoundButPassOverSlotsASetHolds) {
  QdActor& actor = *character.actor;
  actor.AddSetItemEffect(kSet);  // holds 500001 and 500002
  int32_t serial = 0;
  for (int32_t i = 500003; i <= QdActor::kLastEffectSerial; ++i) serial = actor.MakeEffectSerial();
  EXPECT_EQ(serial, QdActor::kLastEffectSerial);
  EXPECT_EQ(actor.MakeEffectSerial(), 500000);
  EXPECT_EQ(actor.MakeEffectSerial(), 500003);
}

TEST_F(ItemSetTest, TeamItemsComeFromTheTeamScriptOnTheBattleSquareAndFromTheActorElsewhere) {
  QdActor& actor = *character.actor;
  std::vector<std::string> asked;
  int32_t team = 2;
  ActorServices& services = ActorServices::Get();
  services.battleSquareTeam = [&](const Kt::GUID& unit) {
    EXPECT_EQ(unit, character.Guid());
    return team;
  };
  services.scriptIntOfTwo = [&asked](const char* function, int32_t first, int32_t second) {
    asked.push_back(std::string(function) + " " + std::to_string(first) + " " + std::to_string(second));
    return 9000 + second;
  };
  // Elsewhere: no team items, then the actor's own with their default.
  EXPECT_EQ(actor.FindTeamItemNo(3), 0);
  actor.SetTeamItems({{3, 31}}, 99);
  EXPECT_EQ(actor.FindTeamItemNo(3), 31);
  EXPECT_EQ(actor.FindTeamItemNo(4), 99);
  EXPECT_TRUE(asked.empty());

  world.attr = 8192 | 1;
  const struct {
    int32_t position;
    int32_t item;
  } cases[] = {{1, 0}, {2, 0}, {3, 9003}, {4, 9004}, {5, 0}, {10, 0}, {11, 9011}, {27, 0}, {30, 0}};
  for (const auto& c : cases) EXPECT_EQ(actor.FindTeamItemNo(c.position), c.item) << c.position;
  EXPECT_EQ(asked, (std::vector<std::string>{"GetTeamItemNo 2 3", "GetTeamItemNo 2 4", "GetTeamItemNo 2 11"}));
  team = 0;  // not in a team
  EXPECT_EQ(actor.FindTeamItemNo(3), 0);
}

TEST_F(ItemSetTest, ASetIsCompleteWhenEveryMemberIsInTheInventoryKind) {
  DefineSet(6, {811, 812, 820}, {811, 812});
  QdActor& actor = *character.actor;
  bool complete = true;
  Wear(811, 1);
  EXPECT_EQ(actor.CheckItemSet(7, 811, complete), 6);
  EXPECT_FALSE(complete);
  Wear(812, 2);
  EXPECT_EQ(actor.CheckItemSet(7, 811, complete), 6);
  EXPECT_TRUE(complete);
  EXPECT_EQ(actor.CheckItemSet(11, 811, complete), 6);  // another kind holds none of them
  EXPECT_FALSE(complete);
  EXPECT_EQ(actor.CheckItemSet(7, 820, complete), 0);   // no set
  ForgetSets();
}

TEST_F(ItemSetTest, ACraftingRequestWaitsForItsItemAndShowsItInTheSourceSlot) {
  std::vector<std::string> calls;
  ActorServices& services = ActorServices::Get();
  services.sendItemCreate = [&calls](const SItemPos& pos, int32_t itemNo, const Kt::GUID&, int32_t value) {
    calls.push_back("send " + std::to_string(pos.y) + " " + std::to_string(itemNo) + " " + std::to_string(value));
  };
  services.showCreatedItem = [&calls](int32_t needSlot, int32_t sourceSlot, const SItemPos& pos) {
    calls.push_back("show " + std::to_string(needSlot) + "/" + std::to_string(sourceSlot) + " at " +
                    std::to_string(pos.y));
  };
  QdBase_Item stack;
  stack.SetItemNo(700);
  stack.SetCount(9);
  stack.Guid(Kt::GUID::Create());
  character.unit.GetInven()->SetItemDirect(stack, SItemPos(1, 5));
  QdActor& actor = *character.actor;
  auto slots = [](int32_t needSlot, int32_t sourceSlot) {
    Kt::Stream extra;
    extra.Push(needSlot);
    extra.Push(sourceSlot);
    return extra;
  };
  Kt::Stream first = slots(2, 4);
  actor.RegisterItemCreate(1, SItemPos(1, 5), 3, first);
  Kt::Stream second = slots(8, 8);
  actor.RegisterItemCreate(1, SItemPos(1, 5), 1, second);  // sent, but the first record stays
  Kt::Stream none = slots(1, 1);
  actor.RegisterItemCreate(1, SItemPos(1, 6), 1, none);  // no item there
  actor.OnItemCreated(stack.Guid());
  actor.OnItemCreated(stack.Guid());  // the record is gone
  EXPECT_EQ(calls, (std::vector<std::string>{"send 5 700 3", "send 5 700 1", "show 2/4 at 5"}));

  // A request of another type is dropped without touching the window.
  calls.clear();
  Kt::Stream other = slots(2, 4);
  actor.RegisterItemCreate(2, SItemPos(1, 5), 3, other);
  actor.OnItemCreated(stack.Guid());
  actor.OnItemCreated(stack.Guid());
  EXPECT_EQ(calls, std::vector<std::string>{"send 5 700 3"});
}

// Equipped by position, an item brings its own effect and, once its
// inventory holds the whole set, the set's; the set's look at a position
// that holds one of the set's own items puts the looks on once. Taken off,
// the item takes the set's effects away.
TEST_F(ItemSetTest, AnItemEquippedByPositionBringsItsWholeSetsEffectsAndTakesThemOff) {
  DefineSet(kSet, {811, 812}, {811, 812});
  ActorServices& services = ActorServices::Get();
  std::vector<int32_t> itemEffects;
  services.itemEffect = [&itemEffects](int32_t itemNo, SItemPOTParticleInfo& out) {
    itemEffects.push_back(itemNo);
    out.iPOT = 2;
    return true;
  };
  int32_t looksAsked = 0;
  services.setLooks = [&looksAsked](int32_t setNo) {
    ++looksAsked;
    return setNo == kSet ? std::vector<SSetLook>{{2, 900, 7}} : std::vector<SSetLook>{};
  };
  QdActor& actor = *character.actor;
  Wear(811, 1);
  actor.EquipItemByPos(7, 1, true);
  EXPECT_EQ(itemEffects, std::vector<int32_t>{811});
  EXPECT_EQ(actor.GetEffectMap().count(kSet), 0u) << "half a set brings nothing";
  Wear(812, 2);
  actor.EquipItemByPos(7, 1, false);
  EXPECT_EQ(itemEffects, std::vector<int32_t>{811}) << "without the flag no effect is asked";
  actor.EquipItemByPos(7, 1, true);
  ASSERT_EQ(actor.GetEffectMap().count(kSet), 1u);
  EXPECT_EQ(POTInfos(actor).count(1), 1u) << "the set's own record";
  EXPECT_EQ(actor.GetSetEquipLookItemNo(2), 900);
  EXPECT_EQ(looksAsked, 1) << "the look's own position holds the set's item: its looks go on once";

  // The item has left the inventory when the notice comes.
  QdBaseItemContainer* equipment = nullptr;
  ASSERT_EQ(character.unit.GetInven()->GetContainer(7, equipment), 0);
  equipment->erase(SItemPos(7, 1));
  EXPECT_TRUE(actor.UnequipItem(7, 1, 811, QdActor::LOAD_NOW, false, true));
  EXPECT_EQ(actor.GetEffectMap().count(kSet), 0u);
  EXPECT_EQ(actor.GetSetEquipLookItemNo(2), 0);
  EXPECT_EQ(POTInfos(actor).count(1), 0u);
  EXPECT_EQ(POTInfos(actor).count(2), 0u) << "the item's own record";
  ForgetSets();
}

// An item of no set brings its own effect when worn and takes it away again
// when taken off; a later item of the same kind then shows its own.
TEST_F(ItemSetTest, AnItemOfNoSetTakesItsOwnEffectOffWithIt) {
  DefineSet(kSet, {811, 812, 820, 821}, {811, 812});
  ActorServices::Get().itemEffect = [](int32_t itemNo, SItemPOTParticleInfo& out) {
    out.iPOT = 2;
    out.kParticleID = "item" + std::to_string(itemNo);
    return itemNo == 820 || itemNo == 821;
  };
  QdActor& actor = *character.actor;
  Wear(820, 1);
  actor.EquipItemByPos(7, 1, true);
  ASSERT_EQ(POTInfos(actor).count(2), 1u);

  QdBaseItemContainer* equipment = nullptr;
  ASSERT_EQ(character.unit.GetInven()->GetContainer(7, equipment), 0);
  equipment->erase(SItemPos(7, 1));
  EXPECT_TRUE(actor.UnequipItem(7, 1, 820, QdActor::LOAD_NOW, false, true));
  EXPECT_EQ(POTInfos(actor).count(2), 0u);

  Wear(821, 1);
  actor.EquipItemByPos(7, 1, true);
  ASSERT_EQ(POTInfos(actor).count(2), 1u);
  EXPECT_EQ(POTInfos(actor).at(2).kParticleID, "item821");
  ForgetSets();
}
