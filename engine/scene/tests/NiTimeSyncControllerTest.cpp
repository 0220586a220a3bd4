/*
 * Takes NiTimeSyncController through its life on a target. Attaching finds or creates a float
 * record under a fixed name in the target's extra data, and Update writes the application time
 * into that record. Saving passes over the controller but keeps its neighbours in the chain.
 * RemoveTimeSyncControllers detaches the shader-time controllers of a whole scene tree and
 * remembers where they were, and RestoreTimeSyncControllers puts them back; that memory is shared
 * by the whole program, so a test that removes must also restore before it ends.
 */
#include "engine/scene/NiTimeSyncController.h"

#include <gtest/gtest.h>

#include "PixelTestSupport.h"
#include "SceneTestClasses.h"
#include "engine/scene/NiFloatExtraData.h"
#include "engine/scene/NiIntegerExtraData.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTextureEffect.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"

namespace {

// A shader-time controller other than the time-sync one.
class ShaderTicker : public NiShaderTimeController {
  NiDeclareTypeRecord

 public:
  // Does nothing, so the tests see this controller through its place in a chain and its key range
  // alone.
  void Update(float) override {}
  bool TargetIsRequiredType() const override { return true; }
};

// Ties the type record to its base's, by which the class can be recognised at run time as a
// shader-time controller.
NiImplementTypeRecord(ShaderTicker, NiShaderTimeController);

NiFixedString UpdateTimeName() { return NiFixedString(NiTimeSyncController::UPDATE_TIME_NAME); }

// Looks the record up through the target, not the controller, which also proves that it is
// attached there. A missing record fails the test and returns -1, a value that no caller expects.
float RecordedTime(NiObjectNET& kTarget) {
  auto* pkRecord = NiDynamicCast<NiFloatExtraData>(kTarget.GetExtraData(UpdateTimeName()));
  EXPECT_NE(pkRecord, nullptr);
  return pkRecord ? pkRecord->GetValue() : -1.0f;
}

// Compares addresses, so an equal copy in the chain does not count.
bool InChain(const NiObjectNET& kTarget, const NiTimeController* pkController) {
  for (NiTimeController* pkWalk = kTarget.GetControllers(); pkWalk; pkWalk = pkWalk->GetNext()) {
    if (pkWalk == pkController) return true;
  }
  return false;
}

TEST(NiShaderTimeController, KeyRangesNeverClampTime) {
  NiPointer<ShaderTicker> spShaderTime = new ShaderTicker;
  EXPECT_EQ(spShaderTime->GetLoKeyTime(), -3.4028235e38f);
  EXPECT_EQ(spShaderTime->GetHiKeyTime(), 3.4028235e38f);
  // The default range spans nearly the whole of float, so clamping leaves the time as it is.
  EXPECT_EQ(spShaderTime->ScaledTime(12345.5f), 12345.5f);

  NiPointer<NiTimeSyncController> spSync = new NiTimeSyncController;
  // The time-sync controller sets both keys to zero instead. That does no harm while scaled time
  // is off, as it is by default; the "clamped" case below shows what happens when it is on.
  EXPECT_EQ(spSync->GetLoKeyTime(), 0.0f);
  EXPECT_EQ(spSync->GetHiKeyTime(), 0.0f);
  EXPECT_FALSE(spSync->GetComputeScaledTime());
  EXPECT_TRUE(spSync->GetActive());
}

TEST(NiTimeSyncController, AttachingFindsOrCreatesTheUpdateTimeRecord) {
  NiPointer<NiTriShape> spShape = new NiTriShape;
  NiPointer<NiTimeSyncController> spFirst = new NiTimeSyncController;
  spFirst->SetTarget(spShape);
  EXPECT_EQ(spFirst->GetTarget(), spShape);
  EXPECT_TRUE(spFirst->TargetIsRequiredType());
  NiFloatExtraData* pkRecord = spFirst->GetUpdateTimeData();
  ASSERT_NE(pkRecord, nullptr);
  EXPECT_EQ(spShape->GetExtraData(UpdateTimeName()), pkRecord);
  EXPECT_EQ(pkRecord->GetValue(), 0.0f);

  NiPointer<NiTimeSyncController> spSecond = new NiTimeSyncController;
  spSecond->SetTarget(spShape);
  // Both controllers write to one record, so the target still has a single extra data item.
  EXPECT_EQ(spSecond->GetUpdateTimeData(), pkRecord);
  EXPECT_EQ(spShape->GetExtraDataSize(), 1u);

  // A record of that name but another class is not used.
  NiPointer<NiNode> spNode = new NiNode;
  NiPointer<NiIntegerExtraData> spInteger = new NiIntegerExtraData;
  // Takes the name with an integer record before the controller arrives, so the lookup by name
  // succeeds but the class does not fit.
  ASSERT_TRUE(spNode->AddExtraData(UpdateTimeName(), spInteger));
  NiPointer<NiTimeSyncController> spThird = new NiTimeSyncController;
  spThird->SetTarget(spNode);
  // A node is not the required type of target, yet attaching goes ahead and a record is made.
  EXPECT_FALSE(spThird->TargetIsRequiredType());
  ASSERT_NE(spThird->GetUpdateTimeData(), nullptr);
  EXPECT_NE(static_cast<NiExtraData*>(spThird->GetUpdateTimeData()), spInteger);

  // Leaving the target keeps the record.
  spFirst->SetTarget(nullptr);
  EXPECT_EQ(spFirst->GetTarget(), nullptr);
  EXPECT_EQ(spFirst->GetUpdateTimeData(), pkRecord);
}

struct UpdateStep {
  float fTime;
  // Passed to SetForceUpdate before the step: asks for a write even if the scaled time has not
  // moved.
  bool bForce;
  // The record holds 99 before each step; this is what it holds after.
  float fRecorded;
};

struct UpdateCase {
  const char* pcName;
  bool bComputeScaledTime;
  float fLoKey, fHiKey, fFrequency;
  std::vector<UpdateStep> kSteps;
};

TEST(NiTimeSyncController, UpdatesWriteTheTimeWhenItMoved) {
  const UpdateCase akCases[] = {
      // Without time scaling every update writes, even at the same time.
      {"unscaled", false, 0, 0, 1, {{1.5f, false, 1.5f}, {1.5f, false, 1.5f}, {2.5f, false, 2.5f}}},
      // Scaled times 3 (first update: frequency 1 x 3), then unchanged.
      {"same time", true, 0, 100, 1, {{3, false, 3}, {3, false, 99}, {3, true, 3}, {4, false, 4}}},
      // The time itself is written, not the scaled time (2 x 1.5 = 3).
      {"frequency", true, 0, 100, 2, {{1.5f, false, 1.5f}, {2, false, 2}}},
      // A zero key range clamps every scaled time to 0: only the first
      // update and a forced one write.
      {"clamped", true, 0, 0, 1, {{1, false, 1}, {2, false, 99}, {2, true, 2}, {5, false, 99}}},
  };
  for (const UpdateCase& kCase : akCases) {
    SCOPED_TRACE(kCase.pcName);
    // A fresh controller for each case, because the last scaled time is what decides whether the
    // next update writes.
    NiPointer<NiTriShape> spShape = new NiTriShape;
    NiPointer<NiTimeSyncController> spSync = new NiTimeSyncController;
    spSync->SetComputeScaledTime(kCase.bComputeScaledTime);
    spSync->SetLoKeyTime(kCase.fLoKey);
    spSync->SetHiKeyTime(kCase.fHiKey);
    spSync->SetFrequency(kCase.fFrequency);
    // Must come before the steps, since attaching is what gives the controller the record they
    // fill.
    spSync->SetTarget(spShape);
    for (const UpdateStep& kStep : kCase.kSteps) {
      // No step uses the time 99, so finding it afterwards means that the update wrote nothing.
      spSync->GetUpdateTimeData()->SetValue(99.0f);
      spSync->SetForceUpdate(kStep.bForce);
      spSync->Update(kStep.fTime);
      EXPECT_EQ(RecordedTime(*spShape), kStep.fRecorded) << "time " << kStep.fTime;
      // A write uses up the force flag. Steps that wrote nothing had not set it, so there is
      // nothing to check for them.
      if (kStep.fRecorded != 99.0f) {
        EXPECT_FALSE(spSync->GetForceUpdate());
      }
    }
  }
}

TEST(NiTimeSyncController, UpdatesNeedATargetAndTheActiveFlag) {
  NiPointer<NiTimeSyncController> spSync = new NiTimeSyncController;
  // Must simply return, as there is nowhere to write.
  spSync->Update(1.0f);  // no target, no record
  NiPointer<NiTriShape> spShape = new NiTriShape;
  spSync->SetTarget(spShape);
  spSync->SetActive(false);
  spSync->Update(2.0f);
  EXPECT_EQ(RecordedTime(*spShape), 0.0f);
  spSync->SetActive(true);
  spSync->Update(2.0f);
  EXPECT_EQ(RecordedTime(*spShape), 2.0f);
  spSync->SetTarget(nullptr);
  // The controller still holds its record after leaving the target, so it is the missing target
  // that must stop this write: the value stays 2, not 3.
  spSync->Update(3.0f);
  EXPECT_EQ(RecordedTime(*spShape), 2.0f);
}

TEST(NiTimeSyncController, SavesOnlyTheControllersAfterIt) {
  NiPointer<NiTriShape> spShape = new NiTriShape;
  NiPointer<scenetest::Ticker> spTicker = new scenetest::Ticker;
  // Attached first so that the time-sync controller, which goes in at the head, stands in front of
  // it.
  spTicker->SetTarget(spShape);
  NiPointer<NiTimeSyncController> spSync = new NiTimeSyncController;
  spSync->SetTarget(spShape);
  ASSERT_EQ(spSync->GetNext(), spTicker);
  EXPECT_FALSE(spSync->IsSavedInChain());

  NiNIFStream kStream;
  // Registers the rest of the chain without registering itself: the controller gets no link ID,
  // while the ticker behind it does.
  EXPECT_TRUE(spSync->RegisterForSave(kStream));
  EXPECT_EQ(kStream.GetLinkIDFromObject(spSync), NiNIFStream::NULL_LINKID);
  EXPECT_NE(kStream.GetLinkIDFromObject(spTicker), NiNIFStream::NULL_LINKID);
}

// Wherever the time-sync controller stands in the chain, the file holds
// the other controllers in their order, as if it had never been attached;
// the update-time record it left on its target is ordinary extra data.
TEST(NiTimeSyncController, AFileLeavesItOutOfTheChainAndKeepsTheOthers) {
  // Registers a creator under the class name so that the stream can make Ticker objects when it
  // loads the file.
  pixeltest::ScopedLoader kTickers("Ticker", []() -> NiObject* { return new scenetest::Ticker; });
  // The time-sync controller's place among three others: head to tail.
  for (uint32_t uiPosition = 0; uiPosition <= 3; ++uiPosition) {
    SCOPED_TRACE(uiPosition);
    NiPointer<NiTriShape> spShape = new NiTriShape(new NiTriShapeData);
    NiPointer<NiTimeSyncController> spSync = new NiTimeSyncController;
    // Each controller attached goes to the head of the chain.
    for (uint32_t i = 4; i-- > 0;) {
      if (i < 3) {
        auto* pkTicker = new scenetest::Ticker;
        // The frequency marks each ticker: from head to tail they read 2, 3, 4, whatever place the
        // time-sync controller has.
        pkTicker->SetFrequency(static_cast<float>(i + 2));
        pkTicker->SetTarget(spShape);
      }
      if (i == uiPosition) spSync->SetTarget(spShape);
    }
    ASSERT_EQ(NiTimeController::CountChain(spShape->GetControllers()), 4u);
    uint32_t uiFound = 0;
    // Counts the controllers in front of the time-sync one, to prove that the chain was built as
    // intended before anything is saved.
    for (NiTimeController* pkWalk = spShape->GetControllers(); pkWalk != spSync; pkWalk = pkWalk->GetNext()) ++uiFound;
    ASSERT_EQ(uiFound, uiPosition);

    vtest::Bytes kWithSync = pixeltest::SaveSingle(spShape);
    NiPointer<NiObject> spLoaded = pixeltest::LoadSingle(kWithSync);
    auto* pkLoaded = NiDynamicCast<NiTriShape>(static_cast<NiObject*>(spLoaded));
    ASSERT_NE(pkLoaded, nullptr);
    std::vector<float> kFrequencies;
    for (NiTimeController* pkWalk = pkLoaded->GetControllers(); pkWalk; pkWalk = pkWalk->GetNext()) {
      EXPECT_EQ(NiDynamicCast<NiTimeSyncController>(pkWalk), nullptr);
      // Loading must point the controllers at the new shape, not just link them to each other.
      EXPECT_EQ(pkWalk->GetTarget(), pkLoaded);
      kFrequencies.push_back(pkWalk->GetFrequency());
    }
    EXPECT_EQ(kFrequencies, (std::vector<float>{2.0f, 3.0f, 4.0f}));
    EXPECT_NE(NiDynamicCast<NiFloatExtraData>(pkLoaded->GetExtraData(UpdateTimeName())), nullptr);

    // With the controller gone, the original must equal the loaded copy and save to the very same
    // bytes; its update-time record stays on both.
    spShape->RemoveController(spSync);
    EXPECT_TRUE(pkLoaded->IsEqual(spShape));
    EXPECT_EQ(pixeltest::SaveSingle(spShape), kWithSync);
  }
}

TEST(NiTimeSyncController, ClonesCompareAndDebugAsTheirBase) {
  NiPointer<NiTimeSyncController> spSync = new NiTimeSyncController;
  spSync->SetFrequency(3.0f);
  NiPointer<NiObject> spClone = spSync->Clone();
  auto* pkClone = NiDynamicCast<NiTimeSyncController>(static_cast<NiObject*>(spClone));
  ASSERT_NE(pkClone, nullptr);
  EXPECT_EQ(pkClone->GetFrequency(), 3.0f);
  EXPECT_TRUE(spSync->IsEqual(pkClone));
  pkClone->SetPhase(1.0f);
  // Phase is a field of the base class, so equality has to reach down to it.
  EXPECT_FALSE(spSync->IsEqual(pkClone));
  // The debug text is the class heading alone, without the base class's timing fields.
  EXPECT_EQ(scenetest::DebugLines(*spSync), std::vector<std::string>{"--- NiTimeSyncController ---"});
}

TEST(NiTimeSyncController, RemovesAndRestoresEveryShaderTimeController) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiNode> spInner = new NiNode;
  NiPointer<NiTriShape> spShape = new NiTriShape;
  NiPointer<NiTriShape> spDeepShape = new NiTriShape;
  NiPointer<scenetest::AlphaProperty> spProperty = new scenetest::AlphaProperty;
  NiPointer<NiTextureEffect> spEffect = new NiTextureEffect;
  spRoot->AttachChild(spShape);
  // The gap makes the walk over the children meet a null slot, which it has to step over to reach
  // the inner node.
  spRoot->SetAt(2, spInner);  // slot 1 stays empty
  spInner->AttachChild(spDeepShape);
  spShape->AttachProperty(spProperty);
  spRoot->AttachEffect(spEffect);

  NiPointer<NiTimeSyncController> spShapeSync = new NiTimeSyncController;
  // The control case: an ordinary controller, which removal must leave in place.
  NiPointer<scenetest::Ticker> spPlain = new scenetest::Ticker;
  NiPointer<NiTimeSyncController> spDeepSync = new NiTimeSyncController;
  NiPointer<ShaderTicker> spPropertyTime = new ShaderTicker;
  NiPointer<ShaderTicker> spEffectTime = new ShaderTicker;
  NiPointer<ShaderTicker> spRootTime = new ShaderTicker;
  spPlain->SetTarget(spShape);
  // Attached after the plain ticker and so in front of it; removing it has to make the ticker the
  // head of the chain again.
  spShapeSync->SetTarget(spShape);
  spDeepSync->SetTarget(spDeepShape);
  spPropertyTime->SetTarget(spProperty);
  spEffectTime->SetTarget(spEffect);
  spRootTime->SetTarget(spRoot);
  // The controllers expected to come off and the objects they belong to: two shapes at different
  // depths, a property, an effect and the root itself. The smart pointers above keep them alive
  // while no chain holds them.
  const std::pair<NiTimeController*, NiObjectNET*> akDetached[] = {
      {spShapeSync, spShape}, {spDeepSync, spDeepShape}, {spPropertyTime, spProperty},
      {spEffectTime, spEffect}, {spRootTime, spRoot}};

  NiTimeSyncController::RemoveTimeSyncControllers(spRoot);
  for (const auto& kPair : akDetached) {
    EXPECT_EQ(kPair.first->GetTarget(), nullptr);
    EXPECT_FALSE(InChain(*kPair.second, kPair.first));
  }
  EXPECT_EQ(spShape->GetControllers(), spPlain);
  EXPECT_EQ(spPlain->GetNext(), nullptr);

  // Takes no root: where each controller belongs was recorded when it was removed.
  NiTimeSyncController::RestoreTimeSyncControllers();
  for (const auto& kPair : akDetached) {
    EXPECT_EQ(kPair.first->GetTarget(), kPair.second);
    EXPECT_TRUE(InChain(*kPair.second, kPair.first));
  }
  EXPECT_TRUE(InChain(*spShape, spPlain));
  // The lists are empty again: a second restore changes nothing.
  spShapeSync->SetTarget(nullptr);
  // Were the earlier entries still listed, this call would attach the controller to its shape
  // again.
  NiTimeSyncController::RestoreTimeSyncControllers();
  EXPECT_EQ(spShapeSync->GetTarget(), nullptr);
}

TEST(NiTimeSyncController, RemovalsAccumulateUntilOneRestore) {
  NiPointer<NiTriShape> spFirstShape = new NiTriShape, spSecondShape = new NiTriShape;
  NiPointer<NiTimeSyncController> spFirst = new NiTimeSyncController, spSecond = new NiTimeSyncController;
  spFirst->SetTarget(spFirstShape);
  spSecond->SetTarget(spSecondShape);
  NiTimeSyncController::RemoveTimeSyncControllers(spFirstShape);
  NiTimeSyncController::RemoveTimeSyncControllers(spSecondShape);
  // A null root is accepted and must not disturb what the two calls before it recorded.
  NiTimeSyncController::RemoveTimeSyncControllers(nullptr);
  EXPECT_EQ(spFirst->GetTarget(), nullptr);
  EXPECT_EQ(spSecond->GetTarget(), nullptr);
  NiTimeSyncController::RestoreTimeSyncControllers();
  EXPECT_EQ(spFirst->GetTarget(), spFirstShape);
  EXPECT_EQ(spSecond->GetTarget(), spSecondShape);
  // Restored controllers find their records again.
  EXPECT_EQ(spFirst->GetUpdateTimeData(), spFirstShape->GetExtraData(UpdateTimeName()));
}

}  // namespace
