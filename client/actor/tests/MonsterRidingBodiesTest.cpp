/*
 * Checks that a ridable monster takes the kinematic bodies stored in its model file into the
 * physics scene, moves them with its own nodes, scales them with itself and takes them out again.
 * The fixture writes the model and a KFM file naming it to a temporary folder and points the actor
 * manager loader there. From then on the order is Define, which gives the actor its model,
 * InitPhysX, which adds the bodies, Update, which moves them, and ReleasePhysX. A test that wants
 * another model rewrites the file before Define.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/files/XmlText.h"
#include "client/actor/QdActorManager.h"
#include "client/actor/QdActorMonster.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/world/objects/QdIWorldObjectBase.h"
#include "client/world/objects/tests/CookedMeshBytes.h"
#include "engine/animation/NiKFMTool.h"
#include "engine/physics/NiPhysXActorDesc.h"
#include "engine/physics/NiPhysXKinematicSrc.h"
#include "engine/physics/NiPhysXManager.h"
#include "engine/physics/NiPhysXMemoryAllocator.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/physics/NiPhysXSceneDesc.h"
#include "engine/physics/NiPhysXShapeDesc.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxConvexMesh.h"
#include "platform/physics/NxCookedMesh.h"
#include "platform/physics/NxMeshDesc.h"
#include "platform/physics/NxControllerManager.h"
#include "platform/physics/NxPhysicsSDK.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxShape.h"
#include "platform/physics/NxShapeDesc.h"
#include "platform/physics/PhysicsStandIn.h"
#include "testing/TempDir.h"

namespace {

// The node is returned without a reference held on it, so the caller must give it to an NiPointer
// or to a parent, which then keeps it alive.
NiNode* NamedNode(const char* pcName, const NiPoint3& kAt) {
  auto* pkNode = new NiNode;
  pkNode->SetName(pcName);
  pkNode->SetTranslate(kAt);
  return pkNode;
}

// A convex tetrahedron with one vertex per axis, as cooked bytes.
std::vector<uint8_t> CookedTetrahedron() {
  // The twelve indices are four triangular faces. The reach differs on each axis, 1, 2 and 3, and
  // the scaling test reads the 3 along z back as 6.
  return CookedMeshBytes(NxCookedMesh::CONVEX, {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {0, 0, 3}},
                         {0, 1, 2, 0, 3, 1, 0, 2, 3, 1, 3, 2});
}

// A body of the file's physics scene driven by the node: a sphere, or the
// convex tetrahedron.
NiPhysXActorDesc* Body(const char* pcName, NiAVObject* pkNode, bool bConvex = false) {
  NiPointer<NiPhysXShapeDesc> spSphere = new NiPhysXShapeDesc;
  if (bConvex) {
    // Despite the variable's name the shape is a convex one here. Its geometry comes from a
    // separate mesh description that holds the cooked bytes.
    spSphere->FromShapeDescCommon(NxShapeDesc(NX_SHAPE_CONVEX));
    auto* pkMesh = new NiPhysXMeshDesc;
    pkMesh->SetName("tetra");
    pkMesh->SetIsConvex(true);
    pkMesh->SetData(CookedTetrahedron());
    spSphere->SetMeshDesc(pkMesh);
  } else {
    spSphere->FromSphereDesc(NxSphereShapeDesc());
  }
  auto* pkBody = new NiPhysXActorDesc;
  pkBody->SetDescription(pcName, 0, 0, 0, nullptr, {spSphere});
  // Ties the body to the node that drives it. The target stays null because no live physics actor
  // exists while the model is only being described.
  pkBody->SetSource(new NiPhysXKinematicSrc(pkNode, nullptr));
  return pkBody;
}

// A ridable monster's model on disk: "Root" > "Back" at (0, 0, 40) and
// "Tail" and, in the same file, a physics scene with a kinematic body on
// each of the two.
class MonsterRidingBodies : public ActorTest {
 protected:
  MonsterRidingBodies() {
    PhysicsStandIn::Reset();
    sdk = NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, &allocator, nullptr);
    scene = new NiPhysXScene;
    scene->SetPhysicsScene(sdk->createScene(NxSceneDesc()));
    WriteModel(false);
    NiPointer<NiKFMTool> spTool = new NiKFMTool;
    // The path is relative, and both files are written to the same folder.
    spTool->SetModelPath(NiFixedString("mount.nif"));
    spTool->SetModelRoot(NiFixedString("Root"));
    EXPECT_EQ(spTool->SaveFile((folder / "mount.kfm").c_str()), NiKFMTool::KFM_SUCCESS);
    // Whatever path the actor asks for, it gets mount.kfm from this test's folder.
    worldobject::Seams().loadActorManager = [this](const std::string&) {
      return NiPointer<NiActorManager>(QdActorManager::Create((folder / "mount.kfm").c_str(), false, true));
    };
  }
  ~MonsterRidingBodies() override {
    // The fixture's scene reference is dropped before the SDK that made its physics world is
    // released.
    scene = nullptr;
    sdk->release();
    PhysicsStandIn::Reset();
  }

  // The model file; the tail's body is a convex mesh when asked.
  void WriteModel(bool bConvexTail) {
    NiPointer<NiNode> spModel = NamedNode("Root", NiPoint3::ZERO);
    NiNode* pkBack = NamedNode("Back", NiPoint3(0.0f, 0.0f, 40.0f));
    spModel->AttachChild(pkBack);
    NiNode* pkTail = NamedNode("Tail", NiPoint3::ZERO);
    spModel->AttachChild(pkTail);
    NiPointer<NiPhysXScene> spProps = new NiPhysXScene;
    auto* pkDesc = new NiPhysXSceneDesc;
    pkDesc->AddActor(Body("back", pkBack));
    pkDesc->AddActor(Body("tail", pkTail, bConvexTail));
    spProps->SetSnapshot(pkDesc);
    // The scene lists the same source objects that the bodies hold, so each body and its entry in
    // the scene share one source.
    for (const NiPointer<NiPhysXActorDesc>& spBody : pkDesc->GetActors()) spProps->AddSource(spBody->GetSource());
    NiNIFStream kStream;
    // Model and physics scene go into one stream so that the sources' links to "Back" and "Tail"
    // are saved as links to these very nodes. In separate files the bodies would lose what ties
    // them to the model.
    kStream.InsertObject(spModel);
    kStream.InsertObject(spProps);
    EXPECT_TRUE(kStream.Save((folder / "mount.nif").c_str()));
  }

  // Only CAN_RIDE varies between definitions, so a difference in the bodies loaded can be put down
  // to that attribute.
  void Define(QdActor& actor, bool bCanRide) {
    TiXmlDocument kDocument;
    const std::string kXml = std::string("<ACTOR NAME=\"mount\" CAN_RIDE=\"") + (bCanRide ? "TRUE" : "FALSE") +
                             "\"><WORLDOBJECT><KFMPATH>mount.kfm</KFMPATH></WORLDOBJECT></ACTOR>";
    ASSERT_TRUE(Kt::ParseXmlText(kXml.c_str(), kDocument));
    ASSERT_TRUE(actor.ParseXml(kDocument.RootElement(), nullptr));
  }

  vtest::TempDir folder;
  NiPhysXMemoryAllocator allocator;
  NxPhysicsSDK* sdk = nullptr;
  NiPointer<NiPhysXScene> scene;
};

}  // namespace

namespace {

// The riding source of the scene on the named node; null when none.
NiPhysXKinematicSrc* SourceOn(NiPhysXScene& scene, const char* pcNode) {
  // Passes over sources of other kinds and those without a node. The match is by name alone, so a
  // test that cares whose node it is must compare the pointer as well.
  for (uint32_t i = 0; i < scene.GetSourceCount(); ++i) {
    auto* pkSource = NiDynamicCast<NiPhysXKinematicSrc>(scene.GetSourceAt(i));
    if (pkSource == nullptr || pkSource->GetSource() == nullptr) continue;
    if (std::string(pkSource->GetSource()->GetName()) == pcNode) return pkSource;
  }
  return nullptr;
}

}  // namespace

// The model file holds two bodies, but the one on "Tail" finds no node of that name in this actor
// and must be left out rather than follow the file's own node.
TEST_F(MonsterRidingBodies, ARidableMonsterCarriesTheBodiesOfItsModelOnItsOwnNodes) {
  ActorCharacter monster(UT_MONSTER, new QdActorMonster);
  QdActor& actor = *monster.actor;
  Define(actor, true);
  // This actor's model has lost its "Tail".
  NiAVObject* pkTail = actor.FindByName("Tail");
  ASSERT_NE(pkTail, nullptr);
  // The parent held the reference to the node, so pkTail must not be used after this.
  pkTail->GetParent()->DetachChild(pkTail);
  actor.NiAVObject::SetTranslate(NiPoint3(100.0f, 0.0f, 25.0f));
  actor.InitPhysX(scene, 1);
  ASSERT_NE(actor.GetPhysics().GetController(), nullptr);
  // Only the body on "Back" follows the actor.
  EXPECT_EQ(actor.GetPhysics().GetRidingBodyCount(), 1u);
  EXPECT_EQ(scene->GetChildCount(), 1u);
  EXPECT_EQ(SourceOn(*scene, "Tail"), nullptr);
  NiPhysXKinematicSrc* pkSource = SourceOn(*scene, "Back");
  ASSERT_NE(pkSource, nullptr);
  EXPECT_EQ(pkSource->GetSource(), actor.FindByName("Back")) << "driven by the actor's node, not the file's";
  EXPECT_TRUE(pkSource->GetActive());
  NxActor* pkBody = pkSource->GetTarget();
  ASSERT_NE(pkBody, nullptr);
  // Group and actor pointer are set on the body and on its shape alike, so a contact reported for
  // either leads back to the monster.
  EXPECT_EQ(pkBody->getGroup(), 17);
  EXPECT_EQ(pkBody->userData, &actor);
  ASSERT_EQ(pkBody->getNbShapes(), 1u);
  EXPECT_EQ(pkBody->getShapes()[0]->getGroup(), 17);
  EXPECT_EQ(pkBody->getShapes()[0]->userData, &actor);

  // The body goes where its node is and keeps its turn: the model hangs 25
  // below the actor, the node 40 above the model.
  NxMat34 kTurned;  // a quarter turn about z
  // Only these four entries change; the rest keep their default values. The matrix takes x to y
  // and y to -x, a turn that Update would visibly wipe out if it wrote the whole pose instead of
  // the position.
  kTurned.M.m[0][0] = kTurned.M.m[1][1] = 0.0f;
  kTurned.M.m[0][1] = -1.0f;
  kTurned.M.m[1][0] = 1.0f;
  pkBody->setGlobalPose(kTurned);
  actor.NiAVObject::SetTranslate(NiPoint3(200.0f, 10.0f, 25.0f));
  // Refreshes the world transforms of the nodes first, since the actor's Update places the body by
  // them.
  actor.NiAVObject::Update(0.0f);
  actor.Update(1.0f, 0.1f);
  const NxMat34 kPose = pkBody->getGlobalPose();
  EXPECT_NEAR(kPose.t.x, 200.0f, 1e-4f);
  EXPECT_NEAR(kPose.t.y, 10.0f, 1e-4f);
  // The actor's 25, less the 25 the model hangs below it, plus the node's 40.
  EXPECT_NEAR(kPose.t.z, 40.0f, 1e-4f);
  EXPECT_FLOAT_EQ(kPose.M.m[0][1], -1.0f);
  EXPECT_FLOAT_EQ(kPose.M.m[1][0], 1.0f);

  // Release must undo all of it: the count of riding bodies, the child scene and the source that
  // would otherwise still point at the actor's node.
  actor.ReleasePhysX();
  EXPECT_EQ(actor.GetPhysics().GetRidingBodyCount(), 0u);
  EXPECT_EQ(scene->GetChildCount(), 0u);
  EXPECT_EQ(SourceOn(*scene, "Back"), nullptr);
}

TEST_F(MonsterRidingBodies, AMonsterNobodyRidesLoadsNoBodies) {
  ActorCharacter monster(UT_MONSTER, new QdActorMonster);
  Define(*monster.actor, false);
  monster.actor->InitPhysX(scene, 1);
  // The controller is made as usual, which shows that the bodies are missing because of the
  // definition and not because physics failed to start.
  ASSERT_NE(monster.actor->GetPhysics().GetController(), nullptr);
  EXPECT_EQ(monster.actor->GetPhysics().GetRidingBodyCount(), 0u);
  EXPECT_EQ(scene->GetChildCount(), 0u);
}

// Each call lacks something else: first the definition and the model, then the scene, and last a
// controller, as InitPhysX is never called here.
TEST_F(MonsterRidingBodies, WithoutAScenePhysicsOrModelNothingIsLoaded) {
  ActorCharacter monster(UT_MONSTER, new QdActorMonster);
  monster.actor->InitRidingInfo(scene, 16);  // no definition, no actor manager
  EXPECT_EQ(scene->GetChildCount(), 0u);
  Define(*monster.actor, true);
  monster.actor->InitRidingInfo(nullptr, 16);
  // A scene other than the controller's takes none: they leave together.
  monster.actor->InitRidingInfo(scene, 16);
  EXPECT_EQ(scene->GetChildCount(), 0u);
  EXPECT_EQ(monster.actor->GetPhysics().GetRidingBodyCount(), 0u);
}

TEST_F(MonsterRidingBodies, ASecondSetUpAddsNoBodies) {
  ActorCharacter monster(UT_MONSTER, new QdActorMonster);
  Define(*monster.actor, true);
  monster.actor->InitPhysX(scene, 1);
  // Taken as a baseline after the first setup, so that the check does not depend on how many
  // sources one setup adds.
  const uint32_t uiSources = scene->GetSourceCount();
  monster.actor->InitPhysX(scene, 1);
  EXPECT_EQ(monster.actor->GetPhysics().GetRidingBodyCount(), 2u);
  // Both bodies come from the same file and share one child scene, hence two bodies but a single
  // child.
  EXPECT_EQ(scene->GetChildCount(), 1u);
  EXPECT_EQ(scene->GetSourceCount(), uiSources);
  monster.actor->ReleasePhysX();
}

TEST_F(MonsterRidingBodies, TheBodiesLeaveTheSceneEvenWhenItsPhysicsWorldWentFirst) {
  ActorCharacter monster(UT_MONSTER, new QdActorMonster);
  Define(*monster.actor, true);
  monster.actor->InitPhysX(scene, 1);
  // Controller and world are remembered here because the test has to clean them up itself at the
  // end.
  NxController* pkController = monster.actor->GetPhysics().GetController();
  ASSERT_NE(pkController, nullptr);
  ASSERT_EQ(scene->GetChildCount(), 1u);
  NxScene* pkWorld = scene->GetPhysXScene();
  // From here on the scene has no physics world. Releasing must still take out the child scene and
  // its sources, as these hold pointers to the actor and its nodes.
  scene->SetPhysicsScene(nullptr);
  monster.actor->ReleasePhysX();
  EXPECT_EQ(scene->GetChildCount(), 0u) << "no body is left pointing at the actor";
  EXPECT_EQ(SourceOn(*scene, "Back"), nullptr);
  EXPECT_EQ(SourceOn(*scene, "Tail"), nullptr);
  // The world is put back before the controller is released by hand through the pointer kept
  // above.
  scene->SetPhysicsScene(pkWorld);
  NxControllerManager::Shared().releaseController(*pkController);
}

// A monster drawn twice its size carries bodies of twice the size; the
// meshes get names of their own so that no other model's are shared.
TEST_F(MonsterRidingBodies, TheBodiesOfALargerMonsterAreScaledWithIt) {
  ActorCharacter monster(UT_MONSTER, new QdActorMonster);
  // The meshes are made through the engine's own SDK.
  ASSERT_TRUE(NiPhysXManager::GetPhysXManager()->InitializeSDK());
  // A guard instead of a call at the end, because a failing ASSERT leaves the test at once. The
  // monster was declared earlier and so is destroyed after the shutdown, which is why its bodies
  // are released explicitly in the last line.
  struct SdkShutdown {
    ~SdkShutdown() { NiPhysXManager::GetPhysXManager()->Shutdown(); }
  } kShutdown;
  // Replaces the model written by the constructor, and must come before Define so that the actor
  // loads the convex tail.
  WriteModel(true);
  Define(*monster.actor, true);
  ASSERT_NE(monster.actor->GetWorldObjectBase(), nullptr);
  // The scale has to be set before InitPhysX, which builds the bodies at the size the monster has
  // then. The cast is needed because the getter hands out a const object.
  const_cast<QdIWorldObjectBase*>(monster.actor->GetWorldObjectBase())->SetScale(2.0f);
  monster.actor->InitPhysX(scene, 1);
  ASSERT_EQ(scene->GetChildCount(), 1u);
  NiPhysXScene* pkProp = scene->GetChildAt(0);
  ASSERT_NE(pkProp, nullptr);
  ASSERT_NE(pkProp->GetSnapshot(), nullptr);
  // Index 1 is the tail, as WriteModel adds the body on "Back" first.
  NiPhysXMeshDesc* pkMesh = pkProp->GetSnapshot()->GetActors()[1]->GetShapes()[0]->GetMeshDesc();
  ASSERT_NE(pkMesh, nullptr);
  const std::string kName = static_cast<const char*>(pkMesh->GetName());
  EXPECT_NE(kName.find("_20000_"), std::string::npos) << kName;
  EXPECT_NE(kName.find("mount.nif_Clonned"), std::string::npos) << kName;
  NxConvexShapeDesc kShape;
  pkMesh->ToConvexDesc(kShape, true);
  ASSERT_NE(kShape.meshData, nullptr);
  float fTop = 0.0f;
  for (const NxVec3& kPoint : kShape.meshData->Vertices()) fTop = std::max(fTop, kPoint.z);
  // The highest vertex lies at z = 3 in the file, and 3 times the scale of 2 is 6.
  EXPECT_FLOAT_EQ(fTop, 6.0f);
  monster.actor->ReleasePhysX();
}
