// Billboard nodes: facing the camera in each mode, the bound that allows for
// any turn, and their stream block.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiVisibleArray.h"
#include "engine/scene/tests/RenderTestClasses.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/StreamSteps.h"

namespace {

using scenetest::DebugLines;
using scenetest::Leaf;
using scenetest::Ticker;

// A camera at the point whose view direction, up and right vectors are the
// given axes.
NiPointer<NiCamera> CameraAt(const NiPoint3& kAt, const NiPoint3& kDirection, const NiPoint3& kUp,
                             const NiPoint3& kRight) {
  NiPointer<NiCamera> spCamera = new NiCamera;
  spCamera->SetTranslate(kAt);
  spCamera->SetRotate(NiMatrix3(kDirection, kUp, kRight));
  spCamera->Update(0.0f);
  return spCamera;
}

::testing::AssertionResult SameRotation(const NiMatrix3& kActual, const NiMatrix3& kExpected) {
  for (uint32_t r = 0; r < 3; ++r) {
    for (uint32_t c = 0; c < 3; ++c) {
      if (std::fabs(kActual.GetEntry(r, c) - kExpected.GetEntry(r, c)) > 1e-6f) {
        return ::testing::AssertionFailure() << "entry " << r << "," << c << " is " << kActual.GetEntry(r, c)
                                             << ", expected " << kExpected.GetEntry(r, c);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

NiPointer<NiBillboardNode> Billboard(NiBillboardNode::FaceMode eMode) {
  NiPointer<NiBillboardNode> spNode = new NiBillboardNode;
  spNode->SetMode(eMode);
  return spNode;
}

const NiPoint3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);

struct FacingCase {
  const char* pcName;
  NiBillboardNode::FaceMode eMode;
  NiPoint3 kEye, kDirection, kUp, kRight;
  // The node's world rotation afterwards, by columns.
  NiPoint3 kCol0, kCol1, kCol2;
};

// Worked by hand for a node at the origin with no rotation of its own.
const FacingCase g_akFacing[] = {
    // The camera's right, up and toward-camera axes become the model axes.
    {"rigid, looking along x", NiBillboardNode::RIGID_FACE_CAMERA, NiPoint3(-5, 0, 0), X, Y, Z, Z, Y, -X},
    // A camera rolled by 90 degrees: the rigid node rolls with it ...
    {"rigid, rolled", NiBillboardNode::RIGID_FACE_CAMERA, NiPoint3(0, 0, 5), -Z, X, -Y, -Y, X, Z},
    // ... the always-facing one keeps model x level and stays upright.
    {"always, rolled", NiBillboardNode::ALWAYS_FACE_CAMERA, NiPoint3(0, 0, 5), -Z, X, -Y, X, Y, Z},
    // Looking straight down no axis of the camera has height: x and y are
    // the camera's right and up reversed.
    {"always, looking down", NiBillboardNode::ALWAYS_FACE_CAMERA, NiPoint3(0, 5, 0), -Y, -Z, X, -X, Z, Y},
    // Looking along z from (10, 0, 0): facing the camera means facing -z,
    // facing its centre means turning z toward +x.
    {"always, sideways", NiBillboardNode::ALWAYS_FACE_CAMERA, NiPoint3(10, 0, 0), Z, Y, -X, -X, Y, -Z},
    {"always centre, sideways", NiBillboardNode::ALWAYS_FACE_CENTER, NiPoint3(10, 0, 0), Z, Y, -X, -Z, Y, X},
    {"rigid centre, sideways", NiBillboardNode::RIGID_FACE_CENTER, NiPoint3(10, 0, 0), Z, Y, -X, -Z, Y, X},
    // Camera at (3, 5, 4): a turn about y by atan2(3, 4).
    {"about up", NiBillboardNode::ROTATE_ABOUT_UP, NiPoint3(3, 5, 4), X, Y, Z, NiPoint3(0.8f, 0, -0.6f), Y,
     NiPoint3(0.6f, 0, 0.8f)},
    // Straight above the node there is no direction to turn to.
    {"about up, overhead", NiBillboardNode::ROTATE_ABOUT_UP, NiPoint3(0, 10, 0), -Y, -Z, X, X, Y, Z},
};

TEST(NiBillboardNode, EachModeTurnsTheNodeAsWorkedByHand) {
  for (const FacingCase& kCase : g_akFacing) {
    SCOPED_TRACE(kCase.pcName);
    NiPointer<NiBillboardNode> spNode = Billboard(kCase.eMode);
    spNode->Update(0.0f);
    NiPointer<NiCamera> spCamera = CameraAt(kCase.kEye, kCase.kDirection, kCase.kUp, kCase.kRight);
    spNode->RotateToCamera(*spCamera);
    EXPECT_TRUE(SameRotation(spNode->GetWorldRotate(), NiMatrix3(kCase.kCol0, kCase.kCol1, kCase.kCol2)));
  }
}

TEST(NiBillboardNode, TheTurnIsWorkedOutInTheParentsFrame) {
  // Parent turned a quarter about y, scaled 2 and moved: a rigid node still
  // ends up with exactly the camera's axes, an about-up node turns about its
  // parent's y toward the eye.
  NiPointer<NiNode> spParent = new NiNode;
  NiMatrix3 kQuarter(-Z, Y, X);  // x -> -z, z -> x
  spParent->SetRotate(kQuarter);
  spParent->SetScale(2.0f);
  spParent->SetTranslate(NiPoint3(1, 2, 3));
  NiPointer<NiBillboardNode> spRigid = Billboard(NiBillboardNode::RIGID_FACE_CAMERA);
  NiPointer<NiBillboardNode> spUp = Billboard(NiBillboardNode::ROTATE_ABOUT_UP);
  for (NiBillboardNode* pkNode : {static_cast<NiBillboardNode*>(spRigid), static_cast<NiBillboardNode*>(spUp)}) {
    pkNode->SetTranslate(NiPoint3(1, 0, 0));
    spParent->AttachChild(pkNode);
  }
  spParent->Update(0.0f);
  EXPECT_EQ(spUp->GetWorldTranslate(), NiPoint3(1, 2, 1));
  NiPointer<NiCamera> spCamera = CameraAt(NiPoint3(1, 2, 6), -Z, -X, Y);
  spRigid->RotateToCamera(*spCamera);
  EXPECT_TRUE(SameRotation(spRigid->GetWorldRotate(), NiMatrix3(Y, -X, Z)));
  // The eye lies along world +z from the node, which is the parent's +x:
  // a quarter turn about y, so that model z points along world +z.
  spUp->RotateToCamera(*spCamera);
  EXPECT_TRUE(SameRotation(spUp->GetWorldRotate(), NiMatrix3::IDENTITY));
}

TEST(NiBillboardNode, WithoutAParentTheLocalTransformIsTheStartingPoint) {
  NiPointer<NiBillboardNode> spNode = Billboard(NiBillboardNode::ALWAYS_FACE_CENTER);
  NiMatrix3 kTilt;
  kTilt.SetRotationAboutZ(0.5f);
  spNode->SetRotate(kTilt);
  spNode->SetTranslate(NiPoint3(4, 0, 0));
  // No update ran: the world transform is still the identity.
  ASSERT_EQ(spNode->GetWorldTranslate(), NiPoint3(0, 0, 0));
  // The eye closer than the square root of 0.001: the rotation stays.
  NiPointer<NiCamera> spClose = CameraAt(NiPoint3(4.01f, 0, 0.01f), X, Y, Z);
  spNode->RotateToCamera(*spClose);
  EXPECT_EQ(spNode->GetWorldTranslate(), NiPoint3(4, 0, 0));
  EXPECT_EQ(spNode->GetWorldRotate(), kTilt);
}

TEST(NiBillboardNode, ChildrenFollowWithTheLastUpdateTimeAndSwitch) {
  NiPointer<NiBillboardNode> spNode = Billboard(NiBillboardNode::RIGID_FACE_CAMERA);
  NiPointer<Leaf> spLeaf = new Leaf;
  spLeaf->SetTranslate(NiPoint3(0, 0, 2));
  spNode->AttachChild(spLeaf);
  NiPointer<Ticker> spTicker = new Ticker;
  spTicker->SetTarget(spLeaf);
  spNode->Update(3.0f);
  EXPECT_EQ(spNode->GetUpdateTime(), 3.0f);
  EXPECT_EQ(spTicker->m_iUpdates, 1);
  EXPECT_EQ(spNode->GetBillboardFlags(), NiBillboardNode::RIGID_FACE_CAMERA | NiBillboardNode::UPDATE_CONTROLLERS_MASK);

  // Model z (where the leaf sits) turns toward the camera looking along x.
  NiPointer<NiCamera> spCamera = CameraAt(NiPoint3(-5, 0, 0), X, Y, Z);
  spNode->RotateToCamera(*spCamera);
  EXPECT_TRUE(SameRotation(spLeaf->GetWorldRotate(), NiMatrix3(Z, Y, -X)));
  EXPECT_NEAR(spLeaf->GetWorldTranslate().x, -2.0f, 1e-6f);
  EXPECT_EQ(spTicker->m_iUpdates, 2);
  EXPECT_EQ(spTicker->m_fLastScaled, spTicker->ScaledTime(3.0f));
}

TEST(NiBillboardNode, TheBoundIsCentredOnTheNodeWhenItHasChildren) {
  NiPointer<NiBillboardNode> spEmpty = Billboard(NiBillboardNode::ROTATE_ABOUT_UP);
  spEmpty->SetTranslate(NiPoint3(10, 0, 0));
  spEmpty->Update(0.0f);
  EXPECT_EQ(spEmpty->GetWorldBound().m_fRadius, 0.0f);

  NiPointer<NiBillboardNode> spNode = Billboard(NiBillboardNode::ROTATE_ABOUT_UP);
  NiPointer<Leaf> spLeaf = new Leaf;
  spLeaf->m_kModelBound = scenetest::Sphere(NiPoint3(0, 0, 0), 1.0f);
  spLeaf->SetTranslate(NiPoint3(3, 0, 0));
  spNode->AttachChild(spLeaf);
  spNode->SetTranslate(NiPoint3(10, 0, 0));
  spNode->Update(0.0f);
  EXPECT_EQ(spNode->GetWorldBound().m_kCenter, NiPoint3(10, 0, 0));
  EXPECT_EQ(spNode->GetWorldBound().m_fRadius, 4.0f);
}

TEST(NiBillboardNode, CullingTurnsTheNodeTowardTheCullingCamera) {
  // The wide test camera sits at the origin looking along x.
  NiPointer<NiBillboardNode> spNode = Billboard(NiBillboardNode::RIGID_FACE_CAMERA);
  spNode->AttachChild(scenetest::Ball("sprite", NiPoint3(0, 0, 0), 1.0f));
  spNode->SetTranslate(NiPoint3(10, 0, 0));
  spNode->Update(0.0f);
  NiPointer<NiCamera> spCamera = scenetest::WideCamera();
  NiVisibleArray kVisible;
  NiCullingProcess kProcess(&kVisible);
  kProcess.Process(spCamera, spNode, nullptr);
  EXPECT_EQ(scenetest::Names(kVisible), std::vector<std::string>{"sprite"});
  const NiMatrix3& kEye = spCamera->GetWorldRotate();
  EXPECT_TRUE(SameRotation(spNode->GetWorldRotate(), NiMatrix3(kEye.GetCol(2), kEye.GetCol(1), -kEye.GetCol(0))));
  EXPECT_TRUE(SameRotation(spNode->GetAt(0)->GetWorldRotate(), spNode->GetWorldRotate()));
}

TEST(NiBillboardNode, CopiesCompareAndDumpTheMode) {
  NiPointer<NiBillboardNode> spNode = Billboard(NiBillboardNode::ALWAYS_FACE_CENTER);
  NiPointer<NiObject> spClone = spNode->Clone();
  auto* pkClone = NiDynamicCast<NiBillboardNode>(static_cast<NiObject*>(spClone));
  ASSERT_NE(pkClone, nullptr);
  EXPECT_EQ(pkClone->GetMode(), NiBillboardNode::ALWAYS_FACE_CENTER);
  EXPECT_TRUE(pkClone->IsEqual(spNode));
  pkClone->SetMode(NiBillboardNode::RIGID_FACE_CENTER);
  EXPECT_FALSE(pkClone->IsEqual(spNode));

  std::vector<std::string> kLines = DebugLines(*spNode);
  ASSERT_GE(kLines.size(), 2u);
  EXPECT_EQ(kLines[kLines.size() - 2], "--- NiBillboardNode ---");
  EXPECT_EQ(kLines.back(), "m_eMode = ALWAYS_FACE_CENTER");
  spNode->SetMode(static_cast<NiBillboardNode::FaceMode>(6));
  EXPECT_EQ(DebugLines(*spNode).back(), "m_eMode = UNKNOWN!!!");
}

TEST(NiBillboardNodeStream, CurrentBlocksHoldTheFlagsAfterTheNode) {
  vtest::Bytes kBlock = scenetest::NodeFields(scenetest::CURRENT);
  vtest::PutU16(kBlock, 0x0042);  // mode 2 and a bit of no meaning here
  NiPointer<NiBillboardNode> spNode = new NiBillboardNode;
  bool bFailed = true;
  EXPECT_EQ(scenetest::LoadSteps(*spNode, scenetest::CURRENT, kBlock, &bFailed), kBlock.size());
  EXPECT_FALSE(bFailed);
  EXPECT_EQ(spNode->GetBillboardFlags(), 0x004Au);  // bit 3 set by loading
  EXPECT_EQ(spNode->GetMode(), NiBillboardNode::RIGID_FACE_CAMERA);

  vtest::Bytes kSaved = scenetest::NodeFields(scenetest::CURRENT);
  vtest::PutU16(kSaved, 0x004A);
  EXPECT_EQ(scenetest::SaveStep(*spNode), kSaved);

  NiPointer<NiObject> spLoaded = scenetest::RoundTrip(spNode);
  ASSERT_NE(spLoaded, nullptr);
  ASSERT_TRUE(NiIsExactClass(&NiBillboardNode::ms_kTypeRecord, static_cast<NiObject*>(spLoaded)));
  EXPECT_TRUE(spLoaded->IsEqual(spNode));

  kBlock.pop_back();
  NiPointer<NiBillboardNode> spShort = new NiBillboardNode;
  scenetest::LoadSteps(*spShort, scenetest::CURRENT, kBlock, &bFailed);
  EXPECT_TRUE(bFailed);
}

TEST(NiBillboardNodeStream, OldFilesKeepTheModeInTheObjectFlags) {
  struct OldCase {
    uint32_t uiVersion;
    uint16_t usStoredFlags;
    uint16_t usExpected;
  };
  // The high byte of the object flags the spatial object leaves in the
  // stream is the billboard's flags, with bit 3 set. At 4.2.0.2 the stored
  // 0x0900 reaches the node as 0x0240 (high byte moved up, then the three
  // collision bits taken out).
  const OldCase akCases[] = {{0x04020002, 0x0900, 0x000A}, {0x0A000101, 0x0300, 0x000B}};
  for (const OldCase& kCase : akCases) {
    SCOPED_TRACE(kCase.uiVersion);
    vtest::Bytes kBlock = scenetest::NodeFields(kCase.uiVersion, kCase.usStoredFlags);
    NiPointer<NiBillboardNode> spNode = new NiBillboardNode;
    bool bFailed = true;
    EXPECT_EQ(scenetest::LoadSteps(*spNode, kCase.uiVersion, kBlock, &bFailed), kBlock.size());
    EXPECT_FALSE(bFailed);
    EXPECT_EQ(spNode->GetBillboardFlags(), kCase.usExpected);
  }
}

}  // namespace
