/*
 * Checks mounting and dismounting between a player actor and its pet's actor, with units and
 * pilots built on the stack. The pet is reached in steps: the rider carries a pet GUID, the
 * registry maps that GUID to a pilot, and the pilot holds the pet's actor. A refused mount has to
 * leave rider, pilot and pet as they were. A successful one has to be undone as soon as one of the
 * two is cleaned up.
 */
#include <gtest/gtest.h>

#include "base/files/XmlText.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorManager.h"
#include "client/actor/QdActorPet.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/actor/tests/ActorManagerFiles.h"
#include "engine/scene/NiNode.h"
#include "rules/defs/QdClassPetDef.h"
#include "rules/defs/tests/PetRowsOf.h"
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
  // The player's inventory is owned by the player: that GUID names no pet.
  rider.unit.GetInven()->SetOwnerGuid(rider.Guid());
  EXPECT_EQ(rider.actor->GetPetActor(), nullptr) << "the pet slot is empty";

  // A pet that is not a riding pet.
  QdPet petUnit;
  petUnit.SetID(Kt::GUID::Create());
  ActorTestPilot petPilot(&petUnit);
  NiPointer<QdActor> pet = new QdActor;
  petPilot.SetWorldObject(pet);
  pet->SetPilot(&petPilot);
  pet->SetLoadingDone(true);
  // GetPetActor needs both this entry and the GUID carried by the rider, so from here on a refusal
  // comes from the kind of pet and not from a failed lookup.
  registry.pilots[petUnit.GetID()] = &petPilot;
  rider.CarryPet(petUnit.GetID());
  EXPECT_EQ(rider.actor->GetPetActor(), pet);
  EXPECT_FALSE(rider.actor->MountPet());
  EXPECT_FALSE(rider.actor->IsRidingPet());
  EXPECT_FALSE(rider.pilot.IsRiding());
  EXPECT_EQ(pet->GetMountActor(), nullptr);
  // A mount that hid parts before it was refused would leave this count above 0.
  EXPECT_EQ(rider.actor->GetPartsHideCnt(0x40), 0);
  EXPECT_FALSE(rider.actor->UnmountPet());

  // Only a player rides.
  ActorCharacter monster(UT_MONSTER);
  EXPECT_EQ(monster.actor->GetPetActor(), nullptr);
  EXPECT_FALSE(monster.actor->MountPet());
  // The pilot is a local while the actor is reference counted, so the link is cut before the pilot
  // goes out of scope.
  pet->SetPilot(nullptr);
}

// Whichever of rider and pet leaves the world first, the rider gets off:
// its model is back on it and neither keeps the other.
TEST_F(ActorRidingTest, ARiderOrItsPetLeavingTheWorldPutsTheRiderDown) {
  for (bool bRiderLeaves : {false, true}) {
    SCOPED_TRACE(bRiderLeaves ? "rider leaves" : "pet leaves");
    // The rider's model: "Root" > "Bone0" and its "char_root".
    ActorManagerFiles files;
    // The callback holds files by reference, so it is installed anew in each pass together with
    // that pass's files.
    worldobject::Seams().loadActorManager = [&files](const std::string&) {
      return NiPointer<NiActorManager>(QdActorManager::Create(files.KFMPath().c_str(), false, true));
    };
    ActorCharacter rider;
    MakeLocalPlayer(rider);
    TiXmlDocument document;
    ASSERT_TRUE(Kt::ParseXmlText("<ACTOR NAME=\"rider\"><WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH></WORLDOBJECT></ACTOR>",
                                 document));
    ASSERT_TRUE(rider.actor->ParseXml(document.RootElement(), nullptr));
    auto* root = NiDynamicCast<NiNode>(rider.actor->GetNIFRoot());
    ASSERT_NE(root, nullptr);
    auto* charRoot = new NiNode;
    charRoot->SetName("char_root");
    root->AttachChild(charRoot);
    rider.actor->SetLoadingDone(true);

    // A riding pet (pet type 2) with its ride point.
    QdPet petUnit;
    petUnit.SetID(Kt::GUID::Create());
    petUnit.ApplyClassDef(QdClassPetDef(PetClassRowOf(30, 0, 2, 1), nullptr));
    ActorTestPilot petPilot(&petUnit);
    NiPointer<QdActorPet> pet = new QdActorPet;
    petPilot.SetWorldObject(pet);
    pet->SetPilot(&petPilot);
    pet->SetLoadingDone(true);
    auto* ridePoint = new NiNode;
    ridePoint->SetName("p_pt_Ride");
    pet->AttachChild(ridePoint);
    registry.pilots[petUnit.GetID()] = &petPilot;
    rider.CarryPet(petUnit.GetID());

    // Fatal checks here, because the dismount checks below would also pass if the rider had never
    // mounted.
    ASSERT_TRUE(rider.actor->MountPet());
    ASSERT_EQ(pet->GetMountActor(), rider.actor);
    // Mounting moves the rider's model root under the ride point; the rider actor itself is not
    // what gets attached there.
    EXPECT_EQ(root->GetParent(), ridePoint);
    // One side alone is told to clean up, and the checks after it are the same for both passes, so
    // each side has to undo the link on the other as well.
    if (bRiderLeaves) {
      rider.actor->BeforeCleanUp();
    } else {
      pet->BeforeCleanUp();
    }
    EXPECT_FALSE(rider.actor->IsRidingPet());
    EXPECT_EQ(pet->GetMountActor(), nullptr);
    EXPECT_FALSE(rider.pilot.IsRiding());
    EXPECT_EQ(root->GetParent(), rider.actor) << "the rider's model is back on the rider";
    pet->SetPilot(nullptr);
  }
}
