// The automatic pick-up's answers from the loaded world: the boxes lying on
// the ground around a point, by their picking volumes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/actor/ActorServices.h"
#include "client/actor/QdPilot.h"
#include "client/app/QdClientPickUp.h"
#include "client/app/tests/AppTestSupport.h"
#include "client/app/tests/SavedActorHooks.h"
#include "client/script/EtcConfigFlags.h"
#include "client/world/QdWorld.h"
#include "client/world/effects/QdDropBox.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "engine/physics/NiPhysXManager.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/scene/NiNode.h"
#include "platform/physics/NxActorDesc.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxShapeDesc.h"
#include "platform/physics/PhysicsStandIn.h"
#include "rules/units/QdGroundItemBox.h"

namespace {

// A pilot holding the test's box unit, which it lets go unreleased.
class BoxPilot : public QdPilot {
 public:
  // Only the pointer is stored, so the unit must outlive the pilot.
  explicit BoxPilot(CUnit* pkUnit) { m_pkUnit = pkUnit; }
  // The unit is a local of the test, so the pointer is emptied before the base destructor runs and
  // finds no unit to act on.
  ~BoxPilot() override { m_pkUnit = nullptr; }
  BoxPilot(const BoxPilot&) = delete;
  BoxPilot& operator=(const BoxPilot&) = delete;
};

// The members at the bottom are initialised before the constructor's body runs, so the money
// switch and the seams are copied before the installation and the assignment there can change
// them.
class ClientPickUpTest : public ::testing::Test {
 protected:
  ClientPickUpTest() {
    PhysicsStandIn::Reset();
    EXPECT_TRUE(NiPhysXManager::GetPhysXManager()->InitializeSDK());
    // The creator answers with an empty pointer, so the box of this test lives without a particle
    // effect.
    QdDropBox::SetEffectCreator([](const char*, float) { return NiPointer<QdParticle>(); });
    InstallClientPickUp();
    g_bAutoItemMoney = false;
  }
  ~ClientPickUpTest() override {
    // This body runs before the members are destroyed, so the seams go back first and the saved
    // hooks and the money switch follow.
    worldobject::Seams() = m_kSeams;
    QdDropBox::SetEffectCreator(nullptr);
    NiPhysXManager::GetPhysXManager()->Shutdown();
    PhysicsStandIn::Reset();
  }

 private:
  apptest::SavedActorHooks m_kSavedHooks;
  apptest::KeepValue<bool> m_kMoney{g_bAutoItemMoney};
  WorldObjectSeams m_kSeams = worldobject::Seams();
};

}  // namespace

TEST_F(ClientPickUpTest, BoxesOnTheGroundWithinTheRadiusAreAskedForOwnAtOnceOthersTenSecondsAfterTheirDrop) {
  EXPECT_TRUE(DropBoxesAround(NiPoint3::ZERO, 30.0f).empty()) << "no world";
  auto spWorld = std::make_unique<QdWorld>();
  spWorld->SetSceneRoots(new NiNode, nullptr, nullptr, nullptr);
  spWorld->CreatePhysXScene();
  ASSERT_TRUE(spWorld->LoadPhysX(true));
  const Kt::GUID kGuid = Kt::GUID::Create();
  QdGroundItemBox kUnit;
  kUnit.SetID(kGuid);
  BoxPilot kPilot(&kUnit);
  NiPointer<QdDropBox> spBox = new QdDropBox;
  spBox->SetPilot(&kPilot);
  spBox->SetOpaque(false);  // another player's box
  NiPoint3 kAt(100.0f, 0.0f, 0.0f);
  ASSERT_TRUE(spWorld->AddObject({kGuid, spBox, &kAt, QdWorld::OGT_DROPBOX}));
  spBox->SetOfferer(Kt::GUID(), kAt, 1.0f, 0.0f);
  EXPECT_TRUE(DropBoxesAround(kAt, 30.0f).empty()) << "still falling";
  float fTime = 0.0f;
  // At most 200 steps of 0.05 are given, 10 in all, so a box that never lands fails the assertion
  // below instead of hanging the test. Only the box is updated here, not the world, so the world's
  // clock does not count these steps towards the ten seconds.
  for (int i = 0; i < 200 && spBox->GetBoxState() != QdDropBox::BOX_IDLE; ++i) spBox->Update(fTime += 0.05f, 0.05f);
  ASSERT_EQ(spBox->GetBoxState(), QdDropBox::BOX_IDLE);
  // The box's picking volume where the box lies (the physics step would
  // carry it there).
  NxSphereShapeDesc kVolume;
  kVolume.radius = 20.0f;
  kVolume.group = 4;
  // The user data is an untyped pointer, so the cast settles which base's address is stored;
  // whoever reads it must take it back as that same type.
  kVolume.userData = static_cast<QdIWorldObject*>(spBox);
  NxBodyDesc kBody;
  NxActorDesc kDesc;
  kDesc.shapes.push_back(&kVolume);
  kDesc.body = &kBody;
  kDesc.density = 0.1f;
  kDesc.globalPose.t = NxVec3(kAt.x, kAt.y, kAt.z);
  ASSERT_NE(spWorld->GetPhysXScene()->GetPhysXScene()->createActor(kDesc), nullptr);
  EXPECT_TRUE(DropBoxesAround(kAt, 30.0f).empty()) << "another's, dropped just now";
  spBox->SetOpaque(true);  // the player's own
  // A box of no item definition counts as money: its switch decides.
  ASSERT_TRUE(spBox->IsMoney());
  EXPECT_TRUE(DropBoxesAround(kAt, 30.0f).empty()) << "money is not picked up";
  g_bAutoItemMoney = true;
  // The point is 20 beside the box's centre and so inside the radius of 30. From 400 the centre is
  // 300 away, far more than the radius of 30 and the volume's 20 together.
  EXPECT_EQ(DropBoxesAround(kAt + NiPoint3(20.0f, 0.0f, 0.0f), 30.0f), std::vector<Kt::GUID>{kGuid});
  EXPECT_TRUE(DropBoxesAround(NiPoint3(400.0f, 0.0f, 0.0f), 30.0f).empty()) << "out of reach";
  spBox->SetOpaque(false);
  // The box is another's again, and this time the world itself is moved on by 10, which is what
  // makes its age count.
  spWorld->Update(0.0f, 10.0f);
  ASSERT_GE(spWorld->GetAccumTime(), 10.0f);
  EXPECT_EQ(DropBoxesAround(kAt, 30.0f), std::vector<Kt::GUID>{kGuid}) << "ten seconds after the drop";
  // The volume still lies in the scene, so the search can reach the box, but without a pilot it
  // must be left out of the answer.
  spBox->SetPilot(nullptr);
  EXPECT_TRUE(DropBoxesAround(kAt, 30.0f).empty()) << "no pilot";
  spBox->ReleasePhysX();
  spWorld->RemoveObject(kGuid, true);
}
