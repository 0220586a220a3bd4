#include <gtest/gtest.h>

#include <string>

#include "client/world/home/QdFurniture.h"
#include "client/world/tests/FurnitureFixture.h"
#include "engine/physics/NiPhysXActorDesc.h"
#include "engine/physics/NiPhysXKinematicSrc.h"
#include "engine/physics/NiPhysXMemoryAllocator.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/physics/NiPhysXSceneDesc.h"
#include "engine/physics/NiPhysXShapeDesc.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxPhysicsSDK.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxShape.h"
#include "platform/physics/NxShapeDesc.h"
#include "platform/physics/PhysicsStandIn.h"

namespace {

constexpr int32_t kBench = 84001;

// A bench's mesh file: "Seat" 10 above the root and, in the same file, a
// physics prop with one kinematic body on it.
class FurniturePhysics : public ::testing::Test {
 protected:
  FurniturePhysics() {
    PhysicsStandIn::Reset();
    sdk = NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, &allocator, nullptr);
    scene = new NiPhysXScene;
    scene->SetPhysicsScene(sdk->createScene(NxSceneDesc()));
    NiPointer<NiNode> spMesh = new NiNode;
    spMesh->SetName("bench_mesh");
    auto* pkSeat = new NiNode;
    pkSeat->SetName("Seat");
    pkSeat->SetTranslate(NiPoint3(0.0f, 0.0f, 10.0f));
    spMesh->AttachChild(pkSeat);
    DefinePiece("bench", spMesh, pkSeat, nullptr);
  }
  // The piece's mesh file: the mesh, the node beside it when given, and a
  // physics prop with one kinematic body driven by the given node.
  void DefinePiece(const std::string& kName, NiNode* pkMesh, NiNode* pkDriver, NiNode* pkBeside) {
    NiPointer<NiPhysXShapeDesc> spBox = new NiPhysXShapeDesc;
    spBox->FromSphereDesc(NxSphereShapeDesc());
    auto* pkBody = new NiPhysXActorDesc;
    pkBody->SetDescription(kName.c_str(), 0, 0, 0, nullptr, {spBox});
    pkBody->SetSource(new NiPhysXKinematicSrc(pkDriver, nullptr));
    NiPointer<NiPhysXScene> spProp = new NiPhysXScene;
    auto* pkDesc = new NiPhysXSceneDesc;
    pkDesc->AddActor(pkBody);
    spProp->SetSnapshot(pkDesc);
    spProp->AddSource(pkBody->GetSource());
    NiNIFStream kStream;
    kStream.InsertObject(pkMesh);
    if (pkBeside != nullptr) kStream.InsertObject(pkBeside);
    kStream.InsertObject(spProp);
    const std::string kPath = items.WriteMeshStream(kName + ".nif", kStream);
    items.Define({{kBench, {{5040, 1}}}},
                 {{kBench, "<FURNITURE NAME='" + kName + "'><MESH>" + kPath + "</MESH></FURNITURE>"}});
  }
  ~FurniturePhysics() override {
    scene = nullptr;
    sdk->release();
    PhysicsStandIn::Reset();
  }

  // The link of the scene driven by the named node; null when none.
  NiPhysXKinematicSrc* LinkOn(const char* pcNode) const {
    for (uint32_t i = 0; i < scene->GetSourceCount(); ++i) {
      auto* pkLink = NiDynamicCast<NiPhysXKinematicSrc>(scene->GetSourceAt(i));
      if (pkLink != nullptr && pkLink->GetSource() != nullptr && std::string(pkLink->GetSource()->GetName()) == pcNode) {
        return pkLink;
      }
    }
    return nullptr;
  }

  FurnitureItems items;
  NiPhysXMemoryAllocator allocator;
  NxPhysicsSDK* sdk = nullptr;
  NiPointer<NiPhysXScene> scene;
};

}  // namespace

TEST_F(FurniturePhysics, ThePropsBodyIsMovedByThePiecesOwnNodeInTheGroupAfterTheOneGiven) {
  NiPointer<QdFurniture> spBench = QdFurniture::GetFurnitureFromDef(kBench);
  ASSERT_NE(spBench, nullptr);
  spBench->InitPhysX(scene, 13);
  EXPECT_EQ(scene->GetChildCount(), 1u);
  NiPhysXKinematicSrc* pkLink = LinkOn("Seat");
  ASSERT_NE(pkLink, nullptr);
  EXPECT_EQ(pkLink->GetSource(), spBench->FindByName("Seat")) << "the piece's node, not the file's";
  EXPECT_TRUE(pkLink->GetActive());
  NxActor* pkBody = spBench->GetPhysXActor();
  ASSERT_NE(pkBody, nullptr);
  EXPECT_EQ(pkLink->GetTarget(), pkBody);
  EXPECT_EQ(pkBody->getGroup(), 14);
  EXPECT_EQ(pkBody->userData, static_cast<void*>(static_cast<QdFurniture*>(spBench)));
  ASSERT_EQ(pkBody->getNbShapes(), 1u);
  EXPECT_EQ(pkBody->getShapes()[0]->getGroup(), 14);
  EXPECT_EQ(pkBody->getShapes()[0]->userData, static_cast<void*>(static_cast<QdFurniture*>(spBench)));

  spBench->InitPhysX(scene, 13);
  EXPECT_EQ(scene->GetChildCount(), 1u) << "a second set-up adds nothing";

  spBench->ReleasePhysX();
  EXPECT_EQ(spBench->GetPhysXActor(), nullptr);
  EXPECT_EQ(scene->GetChildCount(), 0u);
  EXPECT_EQ(LinkOn("Seat"), nullptr);
  spBench->ReleasePhysX();
}

TEST_F(FurniturePhysics, WithoutASceneOrAPropNothingIsMade) {
  NiPointer<QdFurniture> spBench = QdFurniture::GetFurnitureFromDef(kBench);
  ASSERT_NE(spBench, nullptr);
  EngineLogCapture asserts(16);
  spBench->InitPhysX(nullptr, 13);
  EXPECT_TRUE(asserts.Saw("[ASSERT](QdFurniture::InitPhysX-"));
  EXPECT_EQ(spBench->GetPhysXActor(), nullptr);
  // The fixture's plain chair mesh holds no prop.
  items.Define({{kBench, {{5040, 1}}}});
  NiPointer<QdFurniture> spChair = QdFurniture::GetFurnitureFromDef(kBench);
  ASSERT_NE(spChair, nullptr);
  spChair->InitPhysX(scene, 13);
  EXPECT_EQ(scene->GetChildCount(), 0u);
  EXPECT_EQ(spChair->GetPhysXActor(), nullptr);
  spChair->ReleasePhysX();
}

TEST_F(FurniturePhysics, APropWhoseBodyDrivesNoNodeOfThePieceStillLeavesTheSceneOnRelease) {
  // The prop's body follows "Ghost", a node of the file beside the piece's
  // mesh: the prop stands in the scene without a body linked to the piece.
  NiPointer<NiNode> spMesh = new NiNode;
  spMesh->SetName("stool_mesh");
  NiPointer<NiNode> spGhost = new NiNode;
  spGhost->SetName("Ghost");
  DefinePiece("stool", spMesh, spGhost, spGhost);

  NiPointer<QdFurniture> spStool = QdFurniture::GetFurnitureFromDef(kBench);
  ASSERT_NE(spStool, nullptr);
  spStool->InitPhysX(scene, 13);
  ASSERT_EQ(scene->GetChildCount(), 1u);
  EXPECT_EQ(spStool->GetPhysXActor(), nullptr);
  spStool->ReleasePhysX();
  EXPECT_EQ(scene->GetChildCount(), 0u) << "the prop's bodies leave with the piece";
}
