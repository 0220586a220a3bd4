/*
 * Checks the room and portal components, which refer to other entities without keeping them alive.
 * A room holds its objects and portals in two arrays that grow to the index written and lose
 * trailing nulls, while a portal holds a single target room. The tests follow these references
 * through writes, cloning and the end of an entity's life, and check which entities the components
 * may join.
 */
#include <gtest/gtest.h>

#include "TestComponent.h"
#include "engine/entity/NiComponentFactory.h"
#include "engine/entity/NiGeneralEntity.h"
#include "engine/entity/NiPortalComponent.h"
#include "engine/entity/NiRoomComponent.h"

namespace {

TEST(RoomComponent, ListsGrowToTheIndexAndTrimTrailingNulls) {
  NiPointer<NiRoomComponent> room = new NiRoomComponent;
  NiPointer<NiGeneralEntity> a = new NiGeneralEntity, b = new NiGeneralEntity;
  uint32_t count = 9;
  bool collection = false;
  EXPECT_TRUE(room->GetElementCount("Objects", count));
  EXPECT_EQ(count, 0u);
  EXPECT_TRUE(room->IsCollection("Portals", collection));
  EXPECT_TRUE(collection);
  EXPECT_TRUE(room->SetEntityPointer("Objects", a, 3));
  room->GetElementCount("Objects", count);
  EXPECT_EQ(count, 4u);
  NiEntityInterface* out = a;
  EXPECT_TRUE(room->GetEntityPointer("Objects", out, 1));
  EXPECT_EQ(out, nullptr);
  // An index past the end is not an error for a known list: the call succeeds and gives null.
  EXPECT_TRUE(room->GetEntityPointer("Objects", out, 10));
  EXPECT_EQ(out, nullptr);
  EXPECT_TRUE(room->SetEntityPointer("Objects", nullptr, 3));
  room->GetElementCount("Objects", count);
  EXPECT_EQ(count, 0u);
  // The list becomes a, b, a; the same entity may stand in it twice. Clearing the middle entry
  // keeps the length at 3, since only nulls at the end are trimmed.
  for (uint32_t i = 0; i < 3; ++i) room->SetEntityPointer("Portals", i == 1 ? b : a, i);
  room->SetEntityPointer("Portals", nullptr, 1);
  EXPECT_EQ(room->GetPortals().size(), 3u);
  EXPECT_FALSE(room->SetEntityPointer("Portals", a, 70000));
  // The single room reference is a property of the portal, so the room component does not know
  // this name.
  EXPECT_FALSE(room->SetEntityPointer("Room", a, 0));
}

TEST(RoomComponent, EntitiesThatGoAreForgotten) {
  NiPointer<NiRoomComponent> room = new NiRoomComponent;
  NiPointer<NiPortalComponent> portal = new NiPortalComponent;
  NiPointer<NiGeneralEntity> kept = new NiGeneralEntity;
  {
    // This is the only owning reference, so the entity ends with the block, after three references
    // to it have been set.
    NiPointer<NiGeneralEntity> gone = new NiGeneralEntity;
    room->SetEntityPointer("Objects", kept, 0);
    room->SetEntityPointer("Objects", gone, 1);
    room->SetEntityPointer("Portals", gone, 0);
    portal->SetEntityPointer("Room", gone, 0);
  }
  // The slot of the lost entity is cleared and trimmed, leaving just the kept one.
  EXPECT_EQ(room->GetObjects().size(), 1u);
  EXPECT_TRUE(room->GetPortals().empty());
  EXPECT_EQ(portal->GetTargetRoom(), nullptr);
}

TEST(PortalComponent, RoomIgnoresTheIndexAndClonesKeepIt) {
  NiPointer<NiPortalComponent> portal = new NiPortalComponent;
  NiPointer<NiGeneralEntity> room = new NiGeneralEntity;
  EXPECT_TRUE(portal->SetEntityPointer("Room", room, 0));
  NiEntityInterface* out = nullptr;
  // The room is a single value, and its getter answers index 5 just as it does index 0.
  EXPECT_TRUE(portal->GetEntityPointer("Room", out, 5));
  EXPECT_EQ(out, room);
  uint32_t count = 0;
  portal->GetElementCount("Room", count);
  EXPECT_EQ(count, 1u);
  NiPointer<NiComponentInterface> clone = portal->Clone(false);
  clone->GetEntityPointer("Room", out, 0);
  EXPECT_EQ(out, room);
  NiPointer<NiRoomComponent> full = new NiRoomComponent;
  full->SetEntityPointer("Portals", room, 4);
  // Unlike the portal's room, the portal list is not carried over: the original has five slots and
  // this clone starts with none.
  NiPointer<NiComponentInterface> roomClone = full->Clone(true);
  roomClone->GetElementCount("Portals", count);
  EXPECT_EQ(count, 0u);
}

TEST(RoomComponent, JoinsOnlyWhereItsSizeIsGiven) {
  NiPointer<NiGeneralEntity> bare = new NiGeneralEntity, boxed = new NiGeneralEntity;
  // Stands in for a box by merely claiming the size property that the room requires of its entity.
  boxed->AddComponent(new TestComponent({"BoxSize"}), false);
  NiPointer<NiPropertyInterface> made = NiComponentFactory::Get()->Create("NiRoomComponent");
  // The inner cast turns the smart pointer into a plain one, which dynamic_cast needs.
  auto* room = dynamic_cast<NiComponentInterface*>(static_cast<NiPropertyInterface*>(made));
  ASSERT_NE(room, nullptr);
  EXPECT_FALSE(room->CanJoinEntity(bare));
  EXPECT_TRUE(room->CanJoinEntity(boxed));
  NiPointer<NiComponentInterface> portal = new NiPortalComponent;
  // The size alone is not enough for a portal to join.
  EXPECT_FALSE(portal->CanJoinEntity(boxed));
  bool saved = false;
  EXPECT_TRUE(portal->IsPropertySaved("Room", saved));
  EXPECT_TRUE(saved);
}

}  // namespace
