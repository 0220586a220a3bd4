// Morph data and the morph controller's deferred mix.
#include <gtest/gtest.h>

#include <vector>

#include "StepStream.h"
#include "engine/animation/NiGeomMorpherController.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriShape.h"
#include "engine/system/NiMemory.h"
#include "engine/system/NiPointer.h"

namespace {

// Targets of two vertices: A = (1, 0, 0), (0, 1, 0); B = 10 x A; C = 100 x A.
NiMorphData* ThreeTargets() {
  // Target 0 is the base shape, and the names given here are what the lookup by name is later
  // tested against.
  std::vector<NiMorphData::MorphTarget> kTargets(3);
  const char* apcNames[] = {"Base", "Smile", "Frown"};
  for (int i = 0; i < 3; ++i) {
    // The scales 1, 10 and 100 tell the targets apart in a mixed sum: with weights of 0 or 1, an x
    // of 100 comes from target 2 alone, and 110 would mean targets 1 and 2 together.
    float fScale = i == 0 ? 1.0f : (i == 1 ? 10.0f : 100.0f);
    kTargets[i].m_kVerts = {NiPoint3(fScale, 0, 0), NiPoint3(0, fScale, 0)};
    kTargets[i].m_kName = apcNames[i];
  }
  auto* pkData = new NiMorphData;
  // The 2 is the vertex count per target and has to equal the length of each m_kVerts filled
  // above. The vector is given up here, so kTargets is not read afterwards.
  pkData->ReplaceTargets(std::move(kTargets), 2);
  return pkData;
}

NiTriShape* TwoVertexShape() {
  // Each target has z = 0, so no mix can produce (5, 5, 5): a vertex that still has this value has
  // not been written.
  auto* pkVertices = new NiPoint3[2]{NiPoint3(5, 5, 5), NiPoint3(5, 5, 5)};
  return new NiTriShape(2, pkVertices, nullptr, nullptr, nullptr, 0, 0, 0, nullptr);
}

TEST(NiMorphData, RelativeTargetsTurnBackIntoTheSameShapes) {
  NiPointer<NiMorphData> spData = ThreeTargets();
  // The relative form stores the later targets as differences from target 0: the first vertex of
  // target 1 becomes 10 - 1 = 9, while target 0 keeps its own value.
  spData->SetRelativeTargets(true);
  EXPECT_EQ(spData->GetTarget(1).m_kVerts[0], NiPoint3(9, 0, 0));
  EXPECT_EQ(spData->GetTarget(0).m_kVerts[0], NiPoint3(1, 0, 0));
  // Going back adds the base again: y of the last vertex was held as 100 - 1 = 99 and returns to
  // 100, without rounding for such small whole numbers.
  spData->SetRelativeTargets(false);
  EXPECT_EQ(spData->GetTarget(2).m_kVerts[1], NiPoint3(0, 100, 0));
}

TEST(NiMorphData, NoTargetsWriteOnlyTheHeader) {
  NiPointer<NiMorphData> spData = new NiMorphData;
  // Nine bytes leave room for two 32-bit counts and one single byte, so no target record can
  // follow them.
  vtest::Bytes kExpected = {0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(animtest::WrittenBytes([&](NiNIFStream& kStream) { spData->SaveToStream(kStream); }), kExpected);
}

// Before 10.1.0.104 each target carries a weight curve and no name.
TEST(NiMorphData, OldFilesNameTheTargetsByIndexAndCollapseConstantCurves) {
  vtest::Bytes kBytes;
  vtest::PutU32(kBytes, 0);  // group
  vtest::PutU32(kBytes, 2);  // targets
  vtest::PutU32(kBytes, 1);  // vertices each
  kBytes.push_back(0);
  vtest::PutU32(kBytes, 0);  // target 0: no keys
  // The key type is present even when the key count is 0. A reader that skipped it would take the
  // vertex four bytes too early.
  vtest::PutU32(kBytes, 1);
  animtest::PutF32s(kBytes, {1, 2, 3});
  vtest::PutU32(kBytes, 2);  // target 1: two linear keys of one value
  vtest::PutU32(kBytes, 1);
  // Two (time, value) pairs, (0, 0.5) and (1, 0.5), with the one vertex (4, 5, 6) directly behind
  // them.
  animtest::PutF32s(kBytes, {0, 0.5f, 1, 0.5f, 4, 5, 6});
  animtest::StepReader kReader(kBytes, animtest::V10_1_0_103);
  NiPointer<NiMorphData> spData = new NiMorphData;
  spData->LoadFromStream(kReader.Stream());
  ASSERT_FALSE(kReader.Stream().LoadFailed());
  EXPECT_EQ(kReader.BytesRead(), kBytes.size());
  EXPECT_STREQ(spData->GetTarget(0).m_kName, "MT 0");
  EXPECT_STREQ(spData->GetTarget(1).m_kName, "MT 1");
  EXPECT_EQ(spData->GetTarget(0).m_spInterpolator, nullptr);
  NiFloatInterpolator* pkWeight = spData->GetTarget(1).m_spInterpolator;
  ASSERT_TRUE(pkWeight);
  // Equal keys carry no motion, so the curve becomes an interpolator with a constant value: no key
  // data, channel 0 posed.
  EXPECT_EQ(pkWeight->GetData(), nullptr);
  EXPECT_TRUE(pkWeight->IsChannelPosed(0));
  EXPECT_EQ(spData->GetTarget(1).m_kVerts[0], NiPoint3(4, 5, 6));
}

TEST(NiGeomMorpherController, MixesOnlyWeightsAwayFromZero) {
  NiPointer<NiTriShape> spShape = TwoVertexShape();
  NiPointer<NiGeomMorpherController> spController = new NiGeomMorpherController(ThreeTargets());
  spController->SetTarget(spShape);
  // A weight this small counts as zero. If it were mixed, x would come out as 100 + 0.0005 x 10 =
  // 100.005.
  spController->SetInterpolator(new NiFloatInterpolator(0.0005f), 1);
  spController->SetInterpolator(new NiFloatInterpolator(1.0f), 2);
  // A managed controller evaluates without a key time range, so none is set here.
  spController->SetManagerControlled(true);
  spController->Update(0.0f);
  // Update only evaluates the weights and leaves the mesh marked for a mix; this call writes the
  // vertices and clears the mark.
  spController->UpdateBeforeDraw();
  EXPECT_EQ(spShape->GetModelData()->GetVertices()[0], NiPoint3(100, 0, 0));
  EXPECT_FALSE(spController->GetNeedsUpdate());
}

// The base shape of relative targets is always wholly there.
TEST(NiGeomMorpherController, RelativeTargetsKeepTheBaseWhole) {
  NiPointer<NiTriShape> spShape = TwoVertexShape();
  NiPointer<NiMorphData> spData = ThreeTargets();
  spData->SetRelativeTargets(true);
  NiPointer<NiGeomMorpherController> spController = new NiGeomMorpherController(spData);
  spController->SetTarget(spShape);
  // The zero weight for the base has no effect. If it had, y of vertex 1 would be the bare
  // difference 9; the expected 10 is the base 1 plus 1 x 9.
  spController->SetInterpolator(new NiFloatInterpolator(0.0f), 0);
  spController->SetInterpolator(new NiFloatInterpolator(1.0f), 1);
  spController->SetManagerControlled(true);
  spController->Update(0.0f);
  spController->UpdateBeforeDraw();
  EXPECT_EQ(spShape->GetModelData()->GetVertices()[1], NiPoint3(0, 10, 0));
}

TEST(NiGeomMorpherController, AnUnchangedTimeLeavesTheMeshAlone) {
  NiPointer<NiTriShape> spShape = TwoVertexShape();
  NiPointer<NiGeomMorpherController> spController = new NiGeomMorpherController(ThreeTargets());
  spController->SetTarget(spShape);
  spController->SetInterpolator(new NiFloatInterpolator(1.0f), 1);
  // This controller is not managed, so it gets a key range that holds the time 0.5 used below.
  spController->SetLoKeyTime(0.0f);
  spController->SetHiKeyTime(1.0f);
  spController->Update(0.5f);
  spController->UpdateBeforeDraw();
  EXPECT_EQ(spShape->GetModelData()->GetVertices()[0], NiPoint3(10, 0, 0));
  // A marker value: if the second Update at 0.5 led to another mix, it would be overwritten with
  // (10, 0, 0).
  spShape->GetModelData()->GetVertices()[0] = NiPoint3(7, 7, 7);
  spController->Update(0.5f);
  spController->UpdateBeforeDraw();
  EXPECT_EQ(spShape->GetModelData()->GetVertices()[0], NiPoint3(7, 7, 7));
}

TEST(NiGeomMorpherController, TakesOnlyGeometryAndFindsTargetsIgnoringCase) {
  NiPointer<NiNode> spNode = new NiNode;
  NiPointer<NiGeomMorpherController> spController = new NiGeomMorpherController(ThreeTargets());
  // A node has no vertices to morph, so it is refused and the target stays null.
  spController->SetTarget(spNode);
  EXPECT_EQ(spController->GetTarget(), nullptr);
  EXPECT_EQ(spController->FindInterpolatorIndex("SMILE"), 1u);
  EXPECT_EQ(spController->FindInterpolatorIndex("Wink"), NiInterpController::INVALID_INDEX);
  EXPECT_STREQ(spController->GetInterpolatorName(2), "Frown");
}

// New targets make morph data where there was none, empty slots and, when
// asked, the mesh's bound over every target: (0, 0, 0) to (4, 0, 0) gives
// centre (2, 0, 0), radius 2. Targets of another vertex count are refused.
TEST(NiGeomMorpherController, TakesNewTargetsAndTheirBound) {
  NiPointer<NiTriShape> spShape = TwoVertexShape();
  NiPointer<NiGeomMorpherController> spController = new NiGeomMorpherController;
  spController->SetTarget(spShape);
  std::vector<NiMorphData::MorphTarget> kTargets(2);
  kTargets[0].m_kVerts = {NiPoint3(0, 0, 0), NiPoint3(1, 0, 0)};
  kTargets[1].m_kVerts = {NiPoint3(3, 0, 0), NiPoint3(4, 0, 0)};
  ASSERT_TRUE(spController->SetTargets(kTargets, 2, true));
  ASSERT_TRUE(spController->GetMorphData());
  EXPECT_EQ(spController->GetInterpolatorCount(), 2u);
  EXPECT_EQ(spController->GetInterpolator(1), nullptr);
  NiBound kExpected;
  kExpected.SetCenterAndRadius(NiPoint3(2, 0, 0), 2.0f);
  EXPECT_EQ(spShape->GetModelData()->GetBound(), kExpected);

  // Target 1 now has one vertex against the stated two. The refused call has to leave the earlier
  // morph data whole, and the two vertices still found there show that the controller keeps its
  // own copy.
  kTargets[1].m_kVerts.pop_back();
  EXPECT_FALSE(spController->SetTargets(kTargets, 2, true));
  EXPECT_EQ(spController->GetMorphData()->GetNumVertsPerTarget(), 2u);
  EXPECT_EQ(spController->GetMorphData()->GetTarget(1).m_kVerts.size(), 2u);
}

// Saves one object to memory and returns the bytes. Save hands over a buffer that the caller must
// release with NiMemFree, hence the copy first.
vtest::Bytes SavedFile(NiObject* pkObject) {
  NiNIFStream kStream;
  kStream.InsertObject(pkObject);
  char* pcBuffer = nullptr;
  uint32_t uiSize = 0;
  EXPECT_TRUE(kStream.Save(pcBuffer, uiSize));
  vtest::Bytes kBytes(pcBuffer, pcBuffer + uiSize);
  NiMemFree(pcBuffer);
  return kBytes;
}

// Three weights listed over morph data of one target would overrun it.
TEST(NiGeomMorpherController, RefusesMoreInterpolatorsThanTargets) {
  NiPointer<NiMorphData> spData = ThreeTargets();
  // The controller takes its three slots from the data as it is now. Replacing the targets
  // afterwards, through the shared data, is what makes the two disagree in the saved file.
  NiPointer<NiGeomMorpherController> spController = new NiGeomMorpherController(spData);
  std::vector<NiMorphData::MorphTarget> kOne(1);
  kOne[0].m_kVerts = {NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)};
  spData->ReplaceTargets(std::move(kOne), 2);
  vtest::Bytes kBytes = SavedFile(spController);
  NiNIFStream kStream;
  EXPECT_FALSE(kStream.Load(kBytes.data(), static_cast<uint32_t>(kBytes.size())));
  EXPECT_EQ(kStream.GetLastError(), NiNIFStream::LOAD_DAMAGED);
}

}  // namespace
