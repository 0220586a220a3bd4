/*
 * Checks collision data attached to scene objects: how they load, save and convert from older
 * files, and how they behave during updates and collisions. The stream tests feed hand-built bytes
 * to LoadFromStream, or send whole scenes through NiNIFStream. The rest attach data to nodes or
 * shapes, update the scene and compare world volumes, velocities and triangles. Two plain
 * callbacks answer with values taken from globals, so a test sets these before it calls
 * HandleCollision.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CollisionStreamSupport.h"
#include "engine/collision/NiCollisionData.h"
#include "engine/collision/NiCollisionWalk.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/tests/StreamSteps.h"
#include "engine/system/NiMemory.h"
#include "testing/Fixture.h"

using scenetest::PutF32;
using collisiontest::RunLoad;
using CD = NiCollisionData;

namespace {

constexpr uint32_t V10_0_1_5 = 0x0A000105;

// Vertex i lies at (i, i * i, 0), so no three different vertices are in line and a triangle is
// degenerate just when it repeats an index. The arrays come from new and pass to the shape data; a
// caller's own list must hold three indices per triangle.
NiPointer<NiTriShape> Triangle(uint16_t usVertices = 3, uint16_t* pusList = nullptr, uint16_t usTriangles = 1) {
  auto* pkVertices = new NiPoint3[usVertices];
  for (uint16_t i = 0; i < usVertices; ++i) pkVertices[i] = NiPoint3(i, i * i, 0);
  if (!pusList) pusList = new uint16_t[3]{0, 1, 2};
  return new NiTriShape(new NiTriShapeData(usVertices, pkVertices, nullptr, nullptr, nullptr, 0, 0, usTriangles, pusList));
}

// A unit sphere at the origin in 20 bytes: kind 0, then centre and radius.
vtest::Bytes SphereRecord() {
  vtest::Bytes kBytes;
  vtest::PutU32(kBytes, 0);
  for (float f : {0.0f, 0.0f, 0.0f, 1.0f}) PutF32(kBytes, f);
  return kBytes;
}

// Collide callbacks are plain function pointers and cannot carry state, so answers and call count
// live here and keep their values from one case to the next.
int32_t g_iFirstAnswer = 0;
int32_t g_iSecondAnswer = 0;
int g_iCalls = 0;
int32_t AnswerFirst(NiCollisionIntersect*) {
  ++g_iCalls;
  return g_iFirstAnswer;
}
int32_t AnswerSecond(NiCollisionIntersect*) {
  ++g_iCalls;
  return g_iSecondAnswer;
}

}  // namespace

// The 33 bytes are 12 for the object link and the two modes, 1 for the flag that a volume follows,
// and 20 for the sphere record.
TEST(NiCollisionDataStream, HandMadeBlock) {
  vtest::Bytes kBytes = vtest::Fixture("engine/collision/tests/data/collision-data.hex");
  ASSERT_EQ(kBytes.size(), 33u);
  NiPointer<CD> spData = new CD;
  auto kResult = RunLoad(kBytes, NiNIFStream::CURRENT_VERSION, [&](NiNIFStream& kStream) { spData->LoadFromStream(kStream); });
  ASSERT_FALSE(kResult.bFailed);
  EXPECT_EQ(kResult.uiConsumed, 33u);
  EXPECT_EQ(spData->GetPropagationMode(), CD::PROPAGATE_NEVER);
  EXPECT_EQ(spData->GetCollisionMode(), CD::USE_ABV);
  ASSERT_NE(spData->GetModelSpaceABV(), nullptr);
  EXPECT_EQ(*spData->GetModelSpaceABV(), NiSphereBV(2.5f, NiPoint3(0, 0, 1)));
  // The record holds a single volume, the model one. Loading also has to make a world volume of
  // the same kind, ready for the first update.
  ASSERT_NE(spData->GetWorldSpaceABV(), nullptr);
  EXPECT_EQ(spData->GetWorldSpaceABV()->GetType(), NiBoundingVolume::SPHERE_BV);

  vtest::Bytes kSaved = scenetest::Written([&](NiNIFStream& kStream) { spData->SaveToStream(kStream); });
  // A link is written as an index into the stream's objects, so these first four bytes are the one
  // place where the saved block may differ.
  vtest::Bytes kExpected = kBytes;
  for (int i = 0; i < 4; ++i) kExpected[i] = 0xFF;  // no scene object registered for this save
  EXPECT_EQ(kSaved, kExpected);
}

TEST(NiCollisionDataStream, FileRoundTripIsByteIdentical) {
  NiPointer<NiNode> spNode = new NiNode;
  // Building the data with the node also attaches them to it: the node alone is given to Save
  // below, and the data are found on it after the load.
  NiPointer<CD> spData = new CD(spNode);
  spData->SetPropagationMode(CD::PROPAGATE_ON_FAILURE);
  spData->SetCollisionMode(CD::USE_NIBOUND);
  spData->SetModelABV(new NiSphereBV(3.0f));
  auto Save = [](NiObject* pkTop) {
    NiNIFStream kStream;
    kStream.InsertObject(pkTop);
    char* pcBuffer = nullptr;
    uint32_t uiSize = 0;
    EXPECT_TRUE(kStream.Save(pcBuffer, uiSize));
    // The bytes are copied out first, because the buffer made by Save belongs to the caller and is
    // freed on the next line.
    std::vector<char> kBytes(pcBuffer, pcBuffer + uiSize);
    NiMemFree(pcBuffer);
    return kBytes;
  };
  std::vector<char> kFirst = Save(spNode);
  NiNIFStream kReader;
  ASSERT_TRUE(kReader.Load(kFirst.data(), static_cast<uint32_t>(kFirst.size())));
  auto* pkLoaded = NiDynamicCast<NiNode>(kReader.GetObjectAt(0));
  ASSERT_NE(pkLoaded, nullptr);
  auto* pkLoadedData = NiDynamicCast<CD>(pkLoaded->GetCollisionObject());
  ASSERT_NE(pkLoadedData, nullptr);
  // The link must lead to the node made by this load, not to the one that was saved.
  EXPECT_EQ(pkLoadedData->GetSceneObject(), pkLoaded);
  EXPECT_EQ(pkLoadedData->GetCollisionMode(), CD::USE_NIBOUND);
  // Saving the loaded scene again catches any field that was dropped or changed on the way in.
  EXPECT_EQ(Save(pkLoaded), kFirst);
}

// Collision data saved as the top-level object bring their owner into the
// file; nothing holds the owner after the load, so the data point at no
// object and stay usable. Data linking an object that does not own them
// load with the link dropped.
TEST(NiCollisionDataStream, ThePointerToTheOwnerNeverOutlivesIt) {
  const vtest::Bytes kTopLevel = vtest::Fixture("engine/collision/tests/data/collision_data_top_level.nif.hex");
  NiNIFStream kStream;
  ASSERT_TRUE(kStream.Load(kTopLevel.data(), static_cast<uint32_t>(kTopLevel.size()))) << kStream.GetLastErrorMessage();
  auto* pkData = NiDynamicCast<CD>(kStream.GetObjectAt(0));
  ASSERT_NE(pkData, nullptr);
  EXPECT_EQ(pkData->GetSceneObject(), nullptr);
  pkData->CreateOBBTree(1);  // without an owner there is no geometry to build from
  EXPECT_EQ(pkData->GetOBBTree(), nullptr);
  // Without an owner there is no world transform to follow; the call must simply return.
  pkData->UpdateWorldData();
  char* pcBuffer = nullptr;
  uint32_t uiSize = 0;
  ASSERT_TRUE(kStream.Save(pcBuffer, uiSize));
  NiMemFree(pcBuffer);

  const vtest::Bytes kNotOwned = vtest::Fixture("engine/collision/tests/data/collision_data_not_owned.nif.hex");
  NiNIFStream kDropping;
  ASSERT_TRUE(kDropping.Load(kNotOwned.data(), static_cast<uint32_t>(kNotOwned.size())))
      << kDropping.GetLastErrorMessage();
  // Dropping the link is not an error, so the load succeeds and reports none.
  EXPECT_EQ(kDropping.GetLastError(), 0u);
  auto* pkNotOwned = NiDynamicCast<CD>(kDropping.GetObjectAt(1));
  ASSERT_NE(pkNotOwned, nullptr);
  EXPECT_EQ(pkNotOwned->GetSceneObject(), nullptr);
}

// Older files keep both modes in one code, and the collision mode also depends on whether a volume
// follows. Code 2 means propagate on success, tested by volume when there is one and by OBB when
// there is not; codes 1 and 4 mean no test either way.
TEST(NiCollisionDataStream, OldCombinedCodes) {
  struct Case {
    uint32_t uiCode;
    bool bVolume;
    CD::PropagationMode eProp;
    CD::CollisionMode eMode;
  };
  const Case akCases[] = {
      {0, true, CD::PROPAGATE_NEVER, CD::USE_ABV},        {0, false, CD::PROPAGATE_NEVER, CD::USE_OBB},
      {1, true, CD::PROPAGATE_NEVER, CD::NOTEST},         {1, false, CD::PROPAGATE_NEVER, CD::NOTEST},
      {2, true, CD::PROPAGATE_ON_SUCCESS, CD::USE_ABV},   {2, false, CD::PROPAGATE_ON_SUCCESS, CD::USE_OBB},
      {3, true, CD::PROPAGATE_ALWAYS, CD::USE_ABV},       {3, false, CD::PROPAGATE_ALWAYS, CD::USE_OBB},
      {4, true, CD::PROPAGATE_ALWAYS, CD::NOTEST},        {4, false, CD::PROPAGATE_ALWAYS, CD::NOTEST},
      {1, false, CD::PROPAGATE_NEVER, CD::NOTEST},        {3, false, CD::PROPAGATE_ALWAYS, CD::USE_OBB},
  };
  for (const Case& kCase : akCases) {
    vtest::Bytes kBytes;
    vtest::PutU32(kBytes, 0);           // group index of files 5.0.0.6 to 10.1.0.113
    vtest::PutU32(kBytes, 0xFFFFFFFF);  // scene object
    vtest::PutU32(kBytes, kCase.uiCode);
    kBytes.push_back(kCase.bVolume ? 1 : 0);
    if (kCase.bVolume) {
      vtest::Bytes kSphere = SphereRecord();
      kBytes.insert(kBytes.end(), kSphere.begin(), kSphere.end());
    }
    // A new shape for each case, so keep flags set by an earlier row cannot make a later one pass.
    NiPointer<NiTriShape> spShape = Triangle();
    NiPointer<CD> spData = new CD(spShape);
    auto kResult = RunLoad(kBytes, V10_0_1_5, [&](NiNIFStream& kStream) { spData->LoadFromStream(kStream); });
    ASSERT_FALSE(kResult.bFailed);
    EXPECT_EQ(kResult.uiConsumed, kBytes.size());
    // Loading just stores the code; this call splits it into the two modes. The last case below
    // shows the code still sitting in the propagation mode.
    spData->ConvertOldVersion(V10_0_1_5, 0);
    EXPECT_EQ(spData->GetPropagationMode(), kCase.eProp) << kCase.uiCode << kCase.bVolume;
    EXPECT_EQ(spData->GetCollisionMode(), kCase.eMode) << kCase.uiCode << kCase.bVolume;
    // Compares with the whole mask, because every one of its bits must be set and not just some.
    // This is expected exactly when the mode becomes USE_OBB, which needs the geometry kept.
    bool bKept = (spShape->GetModelData()->GetKeepFlags() & 0x33) == 0x33;
    EXPECT_EQ(bKept, kCase.eMode == CD::USE_OBB) << kCase.uiCode;
  }
  // An old code outside the table stays as it was read; the collision mode
  // keeps its default.
  vtest::Bytes kOther;
  // Group index 0, no scene object, then code 7; the zero byte after them says that no volume
  // follows.
  for (uint32_t uiValue : {0u, 0xFFFFFFFFu, 7u}) vtest::PutU32(kOther, uiValue);
  kOther.push_back(0);
  NiPointer<CD> spData = new CD;
  RunLoad(kOther, V10_0_1_5, [&](NiNIFStream& kStream) { spData->LoadFromStream(kStream); });
  spData->ConvertOldVersion(V10_0_1_5, 0);
  EXPECT_EQ(static_cast<uint32_t>(spData->GetPropagationMode()), 7u);
  EXPECT_EQ(spData->GetCollisionMode(), CD::NOTEST);
}

// Modes outside their ranges are kept as read and written back; such a pair
// is not tested and never propagates.
TEST(NiCollisionDataStream, UnknownModesAreKeptAndBadVolumesRefused) {
  vtest::Bytes kModes;
  // No scene object, propagation mode 9 and collision mode 5, both outside their ranges.
  for (uint32_t uiValue : {0xFFFFFFFFu, 9u, 5u}) vtest::PutU32(kModes, uiValue);
  kModes.push_back(0);
  NiPointer<CD> spData = new CD;
  auto kResult = RunLoad(kModes, NiNIFStream::CURRENT_VERSION, [&](NiNIFStream& kStream) { spData->LoadFromStream(kStream); });
  EXPECT_FALSE(kResult.bFailed);
  EXPECT_EQ(static_cast<uint32_t>(spData->GetPropagationMode()), 9u);
  EXPECT_EQ(static_cast<uint32_t>(spData->GetCollisionMode()), 5u);
  EXPECT_EQ(CD::GetPairKind(*spData, *spData), CD::PAIR_NOTEST);
  // Tried with both outcomes of the test, so an unknown mode propagates neither after a hit nor
  // after a miss.
  EXPECT_FALSE(NiCollisionWalk::ShouldPropagate(spData->GetPropagationMode(), true));
  EXPECT_FALSE(NiCollisionWalk::ShouldPropagate(spData->GetPropagationMode(), false));
  vtest::Bytes kSaved = scenetest::Written([&](NiNIFStream& kStream) { spData->SaveToStream(kStream); });
  EXPECT_EQ(kSaved, kModes);

  vtest::Bytes kVolume;
  for (uint32_t uiValue : {0xFFFFFFFFu, 2u, 2u}) vtest::PutU32(kVolume, uiValue);
  kVolume.push_back(1);
  vtest::PutU32(kVolume, 6);  // no such volume kind
  NiPointer<CD> spBad = new CD;
  kResult = RunLoad(kVolume, NiNIFStream::CURRENT_VERSION, [&](NiNIFStream& kStream) { spBad->LoadFromStream(kStream); });
  // A refused volume must leave neither pointer set, so nothing half read can be used later.
  EXPECT_TRUE(kResult.bFailed);
  EXPECT_EQ(spBad->GetModelSpaceABV(), nullptr);
  EXPECT_EQ(spBad->GetWorldSpaceABV(), nullptr);
}

// Rows and columns follow the order of aeModes, not the values of the enum. A NOTEST on either
// side gives 10 whatever the other side is, and swapping the two sides gives the same kind, as
// with 6 for USE_TRI and USE_NIBOUND.
TEST(NiCollisionData, PairKindsAreSymmetric) {
  const CD::CollisionMode aeModes[] = {CD::USE_OBB, CD::USE_TRI, CD::USE_ABV, CD::NOTEST, CD::USE_NIBOUND};
  const int32_t aiKinds[5][5] = {{0, 1, 2, 10, 3}, {1, 4, 5, 10, 6}, {2, 5, 7, 10, 8}, {10, 10, 10, 10, 10},
                                 {3, 6, 8, 10, 9}};
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 5; ++j) {
      CD kA, kB;
      kA.SetCollisionMode(aeModes[i]);
      kB.SetCollisionMode(aeModes[j]);
      EXPECT_EQ(CD::GetPairKind(kA, kB), aiKinds[i][j]) << i << j;
    }
  }
  CD kOdd, kTested;
  kOdd.SetCollisionMode(static_cast<CD::CollisionMode>(5));
  EXPECT_EQ(CD::GetPairKind(kOdd, kTested), CD::PAIR_NOTEST);
}

TEST(NiCollisionData, CallbackPrecedence) {
  NiPointer<NiNode> spA = new NiNode, spB = new NiNode;
  NiPointer<CD> spDataA = new CD(spA), spDataB = new CD(spB);
  spDataA->SetCollideCallback(&AnswerFirst);
  spDataB->SetCollideCallback(&AnswerSecond);
  NiCollisionIntersect kRecord;
  kRecord.pkRoot0 = kRecord.pkObject0 = spA;
  kRecord.pkRoot1 = kRecord.pkObject1 = spB;
  // A normal on one side only, so a swap of the two sides that was not undone would show.
  kRecord.kNormal0 = NiPoint3(1, 0, 0);
  struct Case {
    int32_t iFirst, iSecond, iResult;
  };
  // Answer 1 stops everything and outranks 2, which stops the pair, whichever side gives it; 0
  // leaves the decision to the other side.
  const Case akCases[] = {{0, 0, CD::COLLIDE_CONTINUE}, {2, 1, CD::COLLIDE_STOP_ALL}, {1, 2, CD::COLLIDE_STOP_ALL},
                          {2, 0, CD::COLLIDE_STOP_PAIR}, {0, 2, CD::COLLIDE_STOP_PAIR}};
  for (const Case& kCase : akCases) {
    g_iFirstAnswer = kCase.iFirst;
    g_iSecondAnswer = kCase.iSecond;
    g_iCalls = 0;
    // Called on the first side alone, yet both callbacks run, the second even after the first has
    // answered 1.
    EXPECT_EQ(spDataA->HandleCollision(kRecord, CD::PROPAGATE_ALWAYS, CD::PROPAGATE_NEVER), kCase.iResult);
    EXPECT_EQ(g_iCalls, 2);
    EXPECT_EQ(kRecord.pkObject0, spA);  // swapped back
    EXPECT_EQ(kRecord.kNormal0, NiPoint3(1, 0, 0));
  }
  g_iCalls = 0;
  g_iFirstAnswer = 1;
  // With this pair of propagation modes the callbacks are not called, so the answer 1 waiting in
  // the first has no effect until auxiliary callbacks are switched on.
  EXPECT_EQ(spDataA->HandleCollision(kRecord, CD::PROPAGATE_ON_SUCCESS, CD::PROPAGATE_ALWAYS), CD::COLLIDE_CONTINUE);
  EXPECT_EQ(g_iCalls, 0);
  spDataA->SetAuxCallbacks(true);
  // The second answer is still 2 from the last case, so this is 1 against 2 and the result is to
  // stop everything.
  EXPECT_EQ(spDataA->HandleCollision(kRecord, CD::PROPAGATE_ON_SUCCESS, CD::PROPAGATE_ALWAYS), CD::COLLIDE_STOP_ALL);
}

TEST(NiCollisionData, EqualityLooksAtKindsNotShapes) {
  NiPointer<NiNode> spA = new NiNode, spB = new NiNode;
  NiPointer<CD> spDataA = new CD(spA), spDataB = new CD(spB);
  spDataA->SetModelABV(new NiSphereBV(1.0f));
  spDataB->SetModelABV(new NiSphereBV(7.0f));
  // Radii 1 and 7 compare equal because both volumes are spheres; taking one volume away is what
  // makes the data differ.
  EXPECT_TRUE(spDataA->IsEqual(spDataB));
  spDataB->SetModelABV(nullptr);
  EXPECT_FALSE(spDataA->IsEqual(spDataB));
  spDataB->SetPropagationMode(static_cast<CD::PropagationMode>(7));
  NiDebugStringArray kLines;
  spDataB->AddDebugStrings(kLines);
  std::vector<std::string> kText;
  for (uint32_t i = 0; i < kLines.GetSize(); ++i) kText.push_back(kLines.GetAt(i));
  EXPECT_NE(std::find(kText.begin(), kText.end(), "m_ePropagationMode = UNKNOWN!!!"), kText.end());
  // No collision mode was set here, so this is the default: giving the data a volume does not
  // switch testing on.
  EXPECT_NE(std::find(kText.begin(), kText.end(), "m_eCollisionMode = NOTEST"), kText.end());
}

TEST(NiCollisionData, WorldDataFollowsTheObject) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiNode> spChild = new NiNode;
  spRoot->AttachChild(spChild);
  spRoot->SetTranslate(NiPoint3(10, 0, 0));
  spChild->SetScale(2.0f);
  NiPointer<CD> spData = new CD(spChild);
  spData->SetModelABV(new NiSphereBV(1.0f, NiPoint3(1, 0, 0)));
  spData->SetLocalVelocity(NiPoint3(0, 1, 0));
  // Updating the root has to reach the child's data. The child's centre (1, 0, 0) doubles to (2,
  // 0, 0) and moves with the root to (12, 0, 0), and the radius becomes 2.
  spRoot->Update(0.0f);
  EXPECT_EQ(*spData->GetWorldSpaceABV(), NiSphereBV(2.0f, NiPoint3(12, 0, 0)));
  EXPECT_EQ(spData->GetWorldVelocity(), NiPoint3::ZERO);  // the switch is off
  NiPointer<CD> spRootData = new CD(spRoot);
  spRootData->SetLocalVelocity(NiPoint3(3, 0, 0));
  // A static switch shared by all collision data, so it goes off again right after the update;
  // left on, it would change what later tests see.
  CD::SetComputeWorldVelocity(true);
  spRoot->Update(0.0f);
  CD::SetComputeWorldVelocity(false);
  // The parent's (3, 0, 0) is added to the child's own (0, 1, 0). The child's scale of 2 does not
  // stretch its own velocity.
  EXPECT_EQ(spData->GetWorldVelocity(), NiPoint3(3, 1, 0));
}

TEST(NiCollisionData, WorldTrianglesStayWithinTheirArrays) {
  // Three triangles: a proper one, one that repeats vertex 1, and the first in reverse order.
  uint16_t* pusList = new uint16_t[9]{0, 1, 2, 1, 1, 2, 2, 1, 0};
  NiPointer<NiTriShape> spShape = Triangle(3, pusList, 3);
  NiPointer<CD> spData = new CD(spShape);
  spData->CreateWorldVertices();
  spShape->SetTranslate(NiPoint3(0, 0, 5));
  // World vertices are computed from the shape's world transform, so the shape is updated before
  // they are.
  spShape->Update(0.0f);
  spData->UpdateWorldVertices();
  NiPoint3 *pkV0, *pkV1, *pkV2;
  ASSERT_TRUE(spData->GetWorldTriangle(0, pkV0, pkV1, pkV2));
  EXPECT_EQ(*pkV1, NiPoint3(1, 1, 5));
  EXPECT_FALSE(spData->GetWorldTriangle(1, pkV0, pkV1, pkV2));  // degenerate
  // A refused triangle clears the output pointers, so those of the call before cannot be used by
  // mistake.
  EXPECT_EQ(pkV0, nullptr);
  // Valid indices are 0 to 2, which makes 3 the first one outside.
  EXPECT_FALSE(spData->GetWorldTriangle(3, pkV0, pkV1, pkV2));  // past the list

  // New model data with more vertices: the old world array goes with the old data.
  NiPointer<NiTriShape> spBigger = Triangle(6);
  spShape->SetModelData(spBigger->GetModelData());
  EXPECT_EQ(spData->GetWorldVertices(), nullptr);
  spData->CreateWorldVertices();
  spShape->Update(0.0f);
  spData->UpdateWorldVertices();
  // Vertex 5 of the new data is (5, 25, 0), raised by the shape's translation of 5 in z. The old
  // array had three vertices and no such entry.
  EXPECT_EQ(spData->GetWorldVertices()[5], NiPoint3(5, 25, 5));

  // More active vertices than the data holds never run past the arrays.
  spShape->GetModelData()->SetActiveVertexCount(60000);
  spShape->Update(0.0f);
  // No value is compared: the update has to stay within six vertices although 60000 are said to be
  // active.
  spData->UpdateWorldVertices();
}

TEST(NiCollisionDataStream, OldInObjectRecordMakesCollisionData) {
  constexpr uint32_t V5_0_0_18 = 0x05000012;
  // Flag bits 1 to 3 hold the old code: 2 (on success).
  vtest::Bytes kBytes = scenetest::AVObjectFields(V5_0_0_18, 2 << 1);
  // The last byte of the object's fields is the flag for a volume, so it is overwritten before the
  // sphere record is added.
  kBytes.back() = 1;  // a bounding volume follows
  vtest::Bytes kSphere = SphereRecord();
  kBytes.insert(kBytes.end(), kSphere.begin(), kSphere.end());
  vtest::PutU32(kBytes, 0);  // children
  vtest::PutU32(kBytes, 0);  // effects
  NiPointer<NiNode> spNode = new NiNode;
  // Starts as true, so the test fails if LoadSteps never reports an outcome.
  bool bFailed = true;
  EXPECT_EQ(scenetest::LoadSteps(*spNode, V5_0_0_18, kBytes, &bFailed), kBytes.size());
  ASSERT_FALSE(bFailed);
  // The record lies inside the node's own fields, with no collision block of its own, so loading
  // the node has to make the data and attach them.
  auto* pkData = NiDynamicCast<CD>(spNode->GetCollisionObject());
  ASSERT_NE(pkData, nullptr);
  EXPECT_EQ(pkData->GetSceneObject(), spNode);
  EXPECT_EQ(pkData->GetPropagationMode(), CD::PROPAGATE_ON_SUCCESS);
  // Code 2 with a volume gives the same two modes as in the table of old combined codes above.
  EXPECT_EQ(pkData->GetCollisionMode(), CD::USE_ABV);
  ASSERT_NE(pkData->GetModelSpaceABV(), nullptr);
  EXPECT_EQ(*pkData->GetModelSpaceABV(), NiSphereBV(1.0f, NiPoint3(0, 0, 0)));
}
