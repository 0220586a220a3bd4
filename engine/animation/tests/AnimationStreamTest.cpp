// Whole scene files holding the animation records: hand-made files load,
// and every registered class comes back equal from a save and a load.
#include <gtest/gtest.h>

#include <string>

#include "KeyBuilders.h"
#include "engine/animation/NiAnimationLibrary.h"
#include "engine/animation/NiBSplineCompTransformInterpolator.h"
#include "engine/animation/NiBlendAccumTransformInterpolator.h"
#include "engine/animation/NiBlendTransformInterpolator.h"
#include "engine/animation/NiBoolInterpolator.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/animation/NiControllerManager.h"
#include "engine/animation/NiFloatsExtraDataController.h"
#include "engine/animation/NiGeomMorpherController.h"
#include "engine/animation/NiLookAtController.h"
#include "engine/animation/NiLookAtInterpolator.h"
#include "engine/animation/NiPathInterpolator.h"
#include "engine/animation/NiPoint3Interpolator.h"
#include "engine/animation/NiQuaternionInterpolator.h"
#include "engine/animation/NiStringPalette.h"
#include "engine/animation/NiTextKeyExtraData.h"
#include "engine/animation/NiTextureTransformController.h"
#include "engine/animation/NiTransformController.h"
#include "engine/animation/NiTransformInterpolator.h"
#include "engine/animation/NiUVController.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiPointer.h"
#include "testing/Fixture.h"

namespace {

using Key = NiAnimationKey;

bool LoadBytes(NiNIFStream& kStream, const vtest::Bytes& kBytes) {
  return kStream.Load(kBytes.data(), static_cast<uint32_t>(kBytes.size()));
}

TEST(AnimationStream, LoadsAFloatInterpolatorFile) {
  vtest::Bytes kBytes = vtest::Fixture("engine/animation/tests/data/float_interpolator.nif.hex");
  NiNIFStream kStream;
  ASSERT_TRUE(LoadBytes(kStream, kBytes)) << kStream.GetLastErrorMessage();
  auto* pkInterp = NiDynamicCast<NiFloatInterpolator>(kStream.GetObjectAt(0));
  ASSERT_TRUE(pkInterp);
  ASSERT_TRUE(pkInterp->GetData());
  EXPECT_EQ(pkInterp->GetChannelKeyCount(0), 2u);
  float fValue = 0.0f;
  // The value starts at 0, so a call that succeeded without writing it would fail the comparison
  // with 0.25.
  ASSERT_TRUE(pkInterp->UpdateFloat(0.25f, nullptr, fValue));
  EXPECT_FLOAT_EQ(fValue, 0.25f);
}

// The float data's key type is 0 with three keys: no file can hold that.
TEST(AnimationStream, RefusesAFileWithKeysOfNoKind) {
  vtest::Bytes kBytes = vtest::Fixture("engine/animation/tests/data/float_interpolator.nif.hex");
  // The data block starts after the 8-byte interpolator block, 24 bytes from the end.
  size_t stData = kBytes.size() - 8 - 24;
  // The last 8 bytes of the file are the top-level object count and one link. The 24 bytes before
  // them are a 4-byte key count, a 4-byte key type and two keys of 8 bytes. Both numbers are small
  // and little-endian, so patching their lowest byte is enough: the count goes from 2 to 3 and the
  // type becomes 0.
  kBytes[stData] = 3;
  kBytes[stData + 4] = 0;
  NiNIFStream kStream;
  EXPECT_FALSE(LoadBytes(kStream, kBytes));
  // Checking the error code as well keeps the test from passing on a load that failed for some
  // other reason.
  EXPECT_EQ(kStream.GetLastError(), NiNIFStream::LOAD_DAMAGED);
}

// Before 10.1.0.104 the controller links its key data; linking puts a
// transform interpolator over it.
TEST(AnimationStream, OldTransformControllersGetAnInterpolatorOverTheirData) {
  vtest::Bytes kBytes = vtest::Fixture("engine/animation/tests/data/old_transform_controller.nif.hex");
  NiNIFStream kStream;
  ASSERT_TRUE(LoadBytes(kStream, kBytes)) << kStream.GetLastErrorMessage();
  auto* pkController = NiDynamicCast<NiTransformController>(kStream.GetObjectAt(0));
  ASSERT_TRUE(pkController);
  auto* pkInterp = NiDynamicCast<NiTransformInterpolator>(pkController->GetInterpolator());
  // The cast gives null both for a missing interpolator and for one of another class, so this one
  // check covers the two cases.
  ASSERT_TRUE(pkInterp);
  ASSERT_TRUE(pkInterp->GetTransformData());
  EXPECT_EQ(pkInterp->GetChannelKeyCount(NiTransformInterpolator::POSITION), 1u);
}

// Older class names that load as current classes.
const char* AnimationStreamAliasOf(const std::string& kName) {
  if (kName == "NiKeyframeController") return "NiTransformController";
  if (kName == "NiKeyframeData") return "NiTransformData";
  if (kName == "NiVisData") return "NiBoolData";
  return nullptr;
}

// One populated instance of each class (default ones for the rest).
NiObject* Populated(const std::string& kName) {
  if (kName == "NiFloatInterpolator") {
    auto* pkData = new NiFloatData;
    // The count and key type must describe the built array exactly, here three TCB keys. The
    // builder has already filled in derived values where the key kind has them.
    pkData->ReplaceKeys(animtest::FloatKeys(Key::TCBKEY, {{0, 1}, {1, 2}, {2, 0}}), 3, Key::TCBKEY);
    return new NiFloatInterpolator(pkData);
  }
  if (kName == "NiBoolInterpolator") {
    auto* pkData = new NiBoolData;
    pkData->ReplaceKeys(animtest::BoolKeys({{0, true}, {1, false}}), 2, Key::HOLDKEY);
    return new NiBoolInterpolator(pkData);
  }
  if (kName == "NiPoint3Interpolator") {
    auto* pkData = new NiPosData;
    pkData->ReplaceKeys(animtest::PosKeys(Key::BEZKEY, {{0, NiPoint3(1, 2, 3)}, {1, NiPoint3(4, 5, 6)}}), 2,
                        Key::BEZKEY);
    return new NiPoint3Interpolator(pkData);
  }
  if (kName == "NiQuaternionInterpolator") {
    auto* pkData = new NiRotData;
    // The count is 1 although X has two keys and Z has one: the keys of all three axes hang off a
    // single Euler key. Y is left empty, so an axis without keys goes through the stream too.
    pkData->ReplaceKeys(animtest::EulerKey({{0, 1}, {1, 2}}, {}, {{0.5f, 3}}), 1, Key::EULERANGLEKEY);
    return new NiQuaternionInterpolator(pkData);
  }
  if (kName == "NiTransformInterpolator") {
    auto* pkData = new NiTransformData;
    pkData->ReplaceRotKeys(animtest::RotKeys(Key::TCBKEY, {{0, NiQuaternion::IDENTITY}, {1, NiQuaternion(0, 1, 0, 0)}}),
                           2, Key::TCBKEY);
    // Rotation and scale get different key types and position gets no keys, so one object covers
    // both filled and empty channels.
    pkData->ReplaceScaleKeys(animtest::FloatKeys(Key::HOLDKEY, {{0, 1}, {1, 2}}), 2, Key::HOLDKEY);
    auto* pkInterp = new NiTransformInterpolator(pkData);
    pkInterp->SetPoseValue(NiQuatTransform(NiPoint3(1, 2, 3), NiQuaternion::IDENTITY, 1.5f));
    return pkInterp;
  }
  if (kName == "NiBlendTransformInterpolator") {
    auto* pkBlend = new NiBlendTransformInterpolator(false, 0.1f, 3);
    pkBlend->AddInterpInfo(new NiTransformInterpolator(NiQuatTransform::Identity()), 0.5f, 2, 0.75f);
    pkBlend->AddInterpInfo(new NiTransformInterpolator(NiQuatTransform::Identity()), 1.0f, 1, 1.0f);
    // Normalizing waits until both entries are in, so that it works on the full set of weights.
    pkBlend->NormalizeWeights();
    return pkBlend;
  }
  if (kName == "NiBlendAccumTransformInterpolator") {
    auto* pkBlend = new NiBlendAccumTransformInterpolator(false, 0.0f, 1);
    pkBlend->AddInterpInfo(new NiTransformInterpolator(NiQuatTransform::Identity()), 1.0f);
    NiQuatTransform kValue;
    // The result is dropped. The call is made for its effect on the interpolator, which is then
    // saved as it stands after an update and not as freshly built.
    pkBlend->UpdateTransform(0.5f, nullptr, kValue);
    return pkBlend;
  }
  if (kName == "NiBSplineBasisData") return new NiBSplineBasisData(5);
  if (kName == "NiBSplineCompTransformInterpolator") {
    auto* pkData = new NiBSplineData;
    const float afPoints[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    float fOffset = 0.0f, fHalfRange = 0.0f;
    // Four points of three values use up all 12 floats. The offset and half range that come back
    // belong to these compact points, so they are passed on to SetCompactRange for the position
    // channel below.
    uint32_t uiHandle = pkData->AppendCompactControlPoints(afPoints, 4, 3, fOffset, fHalfRange);
    pkData->AppendControlPoints(afPoints, 4, 1);
    // The basis is made for 4 control points, the same number as was appended above.
    // INVALID_HANDLE marks a channel that has no control points.
    auto* pkInterp = new NiBSplineCompTransformInterpolator(pkData, new NiBSplineBasisData(4), uiHandle,
                                                            NiBSplineInterpolator::INVALID_HANDLE, 0);
    pkInterp->SetCompactRange(NiBSplineTransformInterpolator::POSITION, fOffset, fHalfRange);
    pkInterp->SetTimeRange(0.0f, 2.0f);
    return pkInterp;
  }
  if (kName == "NiGeomMorpherController" || kName == "NiMorphData") {
    std::vector<NiMorphData::MorphTarget> kTargets(2);
    kTargets[0].m_kVerts = {NiPoint3(1, 2, 3)};
    kTargets[0].m_kName = "Base";
    kTargets[1].m_kVerts = {NiPoint3(4, 5, 6)};
    kTargets[1].m_kName = "Blink";
    auto* pkData = new NiMorphData;
    // The vertex count passed here must match every target, and each of the two holds one vertex.
    pkData->ReplaceTargets(std::move(kTargets), 1);
    if (kName == "NiMorphData") return pkData;
    auto* pkController = new NiGeomMorpherController(pkData);
    // Only target 1 gets an interpolator, so the saved controller has one empty slot and one
    // filled slot.
    pkController->SetInterpolator(new NiFloatInterpolator(0.25f), 1);
    pkController->SetWeight(1, 0.5f);
    return pkController;
  }
  if (kName == "NiTextureTransformController") {
    auto* pkController = new NiTextureTransformController;
    pkController->SetInterpolator(new NiFloatInterpolator(0.5f));
    pkController->SetManagerControlled(true);
    return pkController;
  }
  if (kName == "NiTextKeyExtraData") {
    auto* pkData = new NiTextKeyExtraData;
    const NiTextKey akKeys[] = {{0.0f, "start"}, {1.5f, "end"}};
    pkData->AddKeys(akKeys, 2);
    return pkData;
  }
  if (kName == "NiStringPalette") {
    auto* pkPalette = new NiStringPalette;
    // The length is given because the buffer holds two strings with a terminator each: 2 + 1 + 2 +
    // 1 = 6 bytes. Measured as a C string it would end after "ab". The literal's own closing null
    // is not counted.
    pkPalette->SetBuffer("ab\0cd\0", 6);
    return pkPalette;
  }
  if (kName == "NiLookAtController") {
    // Loading turns the scaled time on, as for every time controller.
    auto* pkController = new NiLookAtController;
    pkController->SetComputeScaledTime(true);
    pkController->SetLookAtFlags(NiLookAtInterpolator::FLIP);
    return pkController;
  }
  if (kName == "NiPathInterpolator") {
    auto* pkPath = new NiPathInterpolator;
    pkPath->GetCurve().SetFlags(NiPathCurve::CONSTANT_VELOCITY | NiPathCurve::FOLLOW);
    // The path is a straight line from the origin to (3, 4, 0), 5 units long, and the percent keys
    // below cover it from 0 to 1 in two seconds.
    pkPath->GetCurve().SetPathKeys(
        animtest::PosKeys(Key::LINKEY, {{0, NiPoint3(0, 0, 0)}, {1, NiPoint3(3, 4, 0)}}), 2, Key::LINKEY);
    pkPath->GetCurve().SetPercentKeys(animtest::FloatKeys(Key::LINKEY, {{0, 0}, {2, 1}}), 2, Key::LINKEY);
    return pkPath;
  }
  if (kName == "NiUVController") {
    auto* pkController = new NiUVController;
    pkController->SetTextureSet(1);
    pkController->SetKeys(NiUVData::V_TILING, animtest::FloatKeys(Key::LINKEY, {{0, 1}, {1, 2}}), 2, Key::LINKEY, true);
    return pkController;
  }
  // Both names build the same sequence, so the manager's round trip also takes in a sequence with
  // a tag, a key range and text keys behind it.
  if (kName == "NiControllerSequence" || kName == "NiControllerManager") {
    auto* pkSequence = new NiControllerSequence(NiFixedString("Walk"), 2, 4);
    NiControllerSequence::TargetTag kTag;
    kTag.m_kObjectName = NiFixedString("Bone0");
    kTag.m_kControllerType = NiFixedString("NiTransformController");
    pkSequence->AddInterpolator(new NiTransformInterpolator(NiQuatTransform::Identity()), kTag);
    // The range ends at 1.5, the time of the "end" text key below.
    pkSequence->SetKeyRange(0.0f, 1.5f);
    pkSequence->SetCycleType(NiControllerSequence::CLAMP);
    pkSequence->SetAccumRootName(NiFixedString("Root"));
    auto* pkKeys = new NiTextKeyExtraData;
    const NiTextKey akKeys[] = {{0.0f, "start"}, {1.5f, "end"}};
    pkKeys->AddKeys(akKeys, 2);
    pkSequence->SetTextKeys(pkKeys);
    if (kName == "NiControllerSequence") return pkSequence;
    auto* pkManager = new NiControllerManager;
    pkManager->AddSequence(pkSequence, NiFixedString(), false);
    return pkManager;
  }
  if (kName == "NiFloatsExtraDataController") return new NiFloatsExtraDataController(NiFixedString("Glow"), 3);
  // The older names end up here as well, so they are created through the stream's lookup by name,
  // and the caller can check which class that gives.
  return NiNIFStream::CreateObjectByName(kName.c_str());
}

TEST(AnimationStream, EveryClassComesBackEqual) {
  for (const char* pcName : NiAnimationLibraryLoaderNames()) {
    // Old sequences are only ever read.
    if (std::string(pcName) == "NiSequence") continue;
    // Holds the object for the whole pass and releases it at the end, including when one of the
    // checks leaves early through continue.
    NiPointer<NiObject> spObject = Populated(pcName);
    ASSERT_TRUE(spObject) << pcName;
    // An older name yields an object of the current class, so only the class is checked; a round
    // trip would repeat the one for the current name.
    if (AnimationStreamAliasOf(pcName)) {
      EXPECT_STREQ(spObject->GetTypeRecord()->GetName(), AnimationStreamAliasOf(pcName));
      continue;
    }
    EXPECT_STREQ(spObject->GetTypeRecord()->GetName(), pcName);
    NiPointer<NiObject> spCopy = spObject->CloneByStreaming();
    ASSERT_TRUE(spCopy) << pcName;
    // Without this check, a call that handed back the original would pass the equality test below
    // by comparing the object with itself.
    EXPECT_NE(spCopy, spObject) << pcName;
    EXPECT_TRUE(spCopy->IsEqual(spObject)) << pcName;
  }
}

TEST(AnimationStream, OlderClassNamesLoadAsTheCurrentClasses) {
  vtest::Bytes kBytes = vtest::Fixture("engine/animation/tests/data/old_keyframe_controller.nif.hex");
  NiNIFStream kStream;
  ASSERT_TRUE(LoadBytes(kStream, kBytes)) << kStream.GetLastErrorMessage();
  auto* pkController = NiDynamicCast<NiTransformController>(kStream.GetObjectAt(0));
  ASSERT_TRUE(pkController);
  // Besides the class of the controller, this checks that old key data linked under its older name
  // still ends up beneath an interpolator.
  EXPECT_TRUE(NiDynamicCast<NiTransformInterpolator>(pkController->GetInterpolator()));
}

TEST(AnimationStream, AStoppedLibraryLoadsNoneOfItsClassesAndStartsOnce) {
  // The library's state is shared by the whole test program, so it has to be started again before
  // this test ends, or later tests would find its classes missing.
  NiAnimationLibraryShutdown();
  EXPECT_FALSE(NiAnimationStartKeyName().Exists());
  vtest::Bytes kBytes = vtest::Fixture("engine/animation/tests/data/float_interpolator.nif.hex");
  NiNIFStream kStopped;
  EXPECT_FALSE(LoadBytes(kStopped, kBytes));
  // The same bytes load at the end of the test, so this failure comes from the missing class
  // registration and not from the file.
  EXPECT_EQ(kStopped.GetLastError(), NiNIFStream::NO_CREATE_FUNCTION);
  NiAnimationLibraryInit();
  // Copied before the second start, so that the comparison sets the name from the first start
  // against whatever the second one left.
  const NiFixedString kStart = NiAnimationStartKeyName();
  NiAnimationLibraryInit();
  EXPECT_EQ(NiAnimationStartKeyName(), kStart);
  EXPECT_STREQ(NiAnimationEndKeyName(), "end");
  NiNIFStream kStarted;
  EXPECT_TRUE(LoadBytes(kStarted, kBytes));
}

}  // namespace
