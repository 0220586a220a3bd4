#include <gtest/gtest.h>

#include "client/actor/QdActor.h"
#include "client/actor/tests/ActorCharacter.h"
#include "rules/player/QdPet.h"

namespace {

class ActorRidingTest : public ActorTest {};

}  // namespace

TEST_F(ActorRidingTest, AMountThatCannotBeMadeChangesNothing) {
  ActorCharacter rider;
  MakeLocalPlayer(rider);
  rider.actor->SetLoadingDone(true);
  EXPECT_EQ(rider.actor->GetPetActor(), nullptr);
  EXPECT_FALSE(rider.actor->MountPet());  // no pet

  // A pet that is not a riding pet.
  QdPet petUnit;
  petUnit.SetID(Kt::GUID::Create());
  ActorTestPilot petPilot(&petUnit);
  NiPointer<QdActor> pet = new QdActor;
  petPilot.SetWorldObject(pet);
  pet->SetPilot(&petPilot);
  pet->SetLoadingDone(true);
  registry.pilots[petUnit.GetID()] = &petPilot;
  rider.unit.GetInven()->SetOwnerGuid(petUnit.GetID());
  EXPECT_EQ(rider.actor->GetPetActor(), pet);
  EXPECT_FALSE(rider.actor->MountPet());
  EXPECT_FALSE(rider.actor->IsRidingPet());
  EXPECT_FALSE(rider.pilot.IsRiding());
  EXPECT_EQ(pet->GetMountActor(), nullptr);
  EXPECT_EQ(rider.actor->GetPartsHideCnt(0x40), 0);
  EXPECT_FALSE(rider.actor->UnmountPet());

  // Only a player rides.
  ActorCharacter monster(UT_MONSTER);
  EXPECT_EQ(monster.actor->GetPetActor(), nullptr);
  EXPECT_FALSE(monster.actor->MountPet());
  pet->SetPilot(nullptr);
}
