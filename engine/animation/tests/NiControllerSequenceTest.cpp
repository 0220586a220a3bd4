// Controller sequences on a controller manager: the time table, easing,
// blends, synchronisation, slots, binding and the manager's transitions.
#include <gtest/gtest.h>

#include "engine/animation/NiAlphaController.h"
#include "engine/animation/NiBlendAccumTransformInterpolator.h"
#include "engine/animation/NiBlendFloatInterpolator.h"
#include "engine/animation/NiBlendInterpolator.h"
#include "engine/animation/NiControllerManager.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/animation/NiMultiTargetTransformController.h"
#include "engine/animation/NiTransformController.h"
#include "engine/animation/NiTransformInterpolator.h"
#include "engine/scene/NiDefaultAVObjectPalette.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiPointer.h"

namespace {

using Sequence = NiControllerSequence;

// A root "Root" with the bones "Bone0" .. "Bone2", each with its own
// transform controller, and a manager on the root.
struct SequenceModel {
  // Owns the model: the bones in apkBones are bare pointers that live through being children of
  // this root.
  NiPointer<NiNode> spRoot = new NiNode;
  NiNode* apkBones[3] = {};
  NiPointer<NiControllerManager> spManager;

  // bCumulative is handed to the manager and decides whether an accumulation root gets separate
  // treatment; see AnAccumulatingRootKeepsItsOwnController.
  explicit SequenceModel(bool bCumulative = false) {
    spRoot->SetName("Root");
    for (int i = 0; i < 3; ++i) {
      apkBones[i] = new NiNode;
      apkBones[i]->SetName(NiFixedString(("Bone" + std::to_string(i)).c_str()));
      spRoot->AttachChild(apkBones[i]);
      // No pointer to this controller is kept here. From now on it is reached through the bone's
      // controller list, which the manager tests look at to see whether binding removed it.
      auto* pkOwn = new NiTransformController;
      pkOwn->SetTarget(apkBones[i]);
    }
    // Made last, when the bones have their names and hang below the root, since sequences find
    // their objects by name.
    spManager = new NiControllerManager(spRoot, bCumulative);
  }
};

// One transform slot per bone name given.
Sequence* BoneSequence(const char* pcName, std::initializer_list<const char*> kBones, float fEnd = 2.0f) {
  // Capacity 0 with a step of 4: the first slot added already makes the sequence grow.
  auto* pkSequence = new Sequence(NiFixedString(pcName), 0, 4);
  for (const char* pcBone : kBones) {
    // A new tag for each bone, with only object name and controller type filled in. The other
    // texts stay empty, so the slots of two such sequences on one bone have equal tags.
    Sequence::TargetTag kTag;
    kTag.m_kObjectName = NiFixedString(pcBone);
    kTag.m_kControllerType = NiFixedString("NiTransformController");
    pkSequence->AddInterpolator(new NiTransformInterpolator(NiQuatTransform::Identity()), kTag);
  }
  pkSequence->SetKeyRange(0.0f, fEnd);
  return pkSequence;
}

// Sequences "A" and "B" of the manager, both on "Bone0".
struct TwoOnOneBone {
  // The bones must exist before the sequences are added in the constructor, since adding is what
  // binds the slots to them.
  SequenceModel kModel;
  NiPointer<Sequence> spA = BoneSequence("A", {"Bone0"});
  NiPointer<Sequence> spB = BoneSequence("B", {"Bone0"});
  TwoOnOneBone() {
    kModel.spManager->AddSequence(spA);
    kModel.spManager->AddSequence(spB);
  }
};

// The blend interpolator of slot 0. It is null until the sequence is bound through a manager, so
// EntryTime may be used only on a bound sequence that holds an entry in the blend.
const NiBlendInterpolator* BlendOf(const Sequence* pkSequence) { return pkSequence->GetItem(0).m_pkBlendInterp; }

float EntryTime(const Sequence* pkSequence) {
  return BlendOf(pkSequence)->GetTime(pkSequence->GetItem(0).m_ucBlendIndex);
}

TEST(NiControllerSequence, LoopsAndClampsItsKeyTime) {
  struct CycleCase {
    Sequence::CycleType eCycle;
    float afExpected[3];
  };
  // The first update at 10 starts the clock, so the three times stand for 0, 1 and 2.5 seconds.
  // Over a range of 2 the last becomes 0.5 when looping and stays at the end, 2, when clamped.
  const CycleCase akCases[] = {{Sequence::LOOP, {0.0f, 1.0f, 0.5f}}, {Sequence::CLAMP, {0.0f, 1.0f, 2.0f}}};
  for (const CycleCase& kCase : akCases) {
    NiPointer<Sequence> spSequence = new Sequence;
    spSequence->SetKeyRange(0.0f, 2.0f);
    spSequence->SetCycleType(kCase.eCycle);
    ASSERT_TRUE(spSequence->Activate(0, true, 1.0f, 0.0f, nullptr, false));
    const float afTimes[] = {10.0f, 11.0f, 12.5f};
    for (int i = 0; i < 3; ++i) {
      spSequence->Update(afTimes[i]);
      EXPECT_FLOAT_EQ(spSequence->GetLastScaledTime(), kCase.afExpected[i]) << kCase.eCycle << " " << afTimes[i];
    }
  }
}

TEST(NiControllerSequence, ItsClockRunsOnWhileInactive) {
  // Without starting over, the sequence still counts from 10: at 13 that is 3 seconds, which loops
  // to 1. With starting over, the update at 13 is the new beginning and gives 0.
  for (bool bStartOver : {false, true}) {
    NiPointer<Sequence> spSequence = new Sequence;
    spSequence->SetKeyRange(0.0f, 2.0f);
    spSequence->Activate(0, true, 1.0f, 0.0f, nullptr, false);
    spSequence->Update(10.0f);
    spSequence->Update(11.5f);
    EXPECT_FLOAT_EQ(spSequence->GetLastScaledTime(), 1.5f);
    spSequence->Deactivate(0.0f, false);
    spSequence->Activate(0, bStartOver, 1.0f, 0.0f, nullptr, false);
    spSequence->Update(13.0f);
    EXPECT_FLOAT_EQ(spSequence->GetLastScaledTime(), bStartOver ? 0.0f : 1.0f);
  }
}

TEST(NiControllerSequence, AZeroLengthRangeAndTheLastKeyTimeStay) {
  NiPointer<Sequence> spSequence = new Sequence;
  spSequence->SetKeyRange(1.0f, 1.0f);
  // A range without length leaves nothing to take a remainder by, so any input time gives the one
  // key time there is.
  EXPECT_EQ(spSequence->ComputeScaledTime(7.3f, false), 1.0f);
  spSequence->SetKeyRange(0.0f, 2.0f);
  // The end of the range is itself a valid frame: 2.0 must not wrap to 0, or a looping clip would
  // never show its last key.
  EXPECT_EQ(spSequence->ComputeScaledTime(2.0f, false), 2.0f);
}

TEST(NiControllerSequence, EasesInOverItsTime) {
  SequenceModel kModel;
  NiPointer<Sequence> spSequence = BoneSequence("Walk", {"Bone0"});
  NiPointer<Sequence> spIdle = BoneSequence("Idle", {"Bone0"});
  ASSERT_TRUE(kModel.spManager->AddSequence(spSequence));
  ASSERT_TRUE(kModel.spManager->AddSequence(spIdle));
  // A second entry on the blend: a single entry takes no ease.
  spIdle->Activate(0, true, 1.0f, 0.0f, nullptr, false);
  // The fourth argument is the ease-in time, half a second here. The idle sequence above has 0 and
  // plays at once.
  ASSERT_TRUE(spSequence->Activate(0, true, 1.0f, 0.5f, nullptr, false));
  const NiBlendInterpolator* pkBlend = BlendOf(spSequence);
  ASSERT_TRUE(pkBlend);
  const uint8_t ucEntry = spSequence->GetItem(0).m_ucBlendIndex;
  // The ease counts from the first update, not from the call to Activate, so the spinner is still
  // 0 at 3.0. At 3.25 it is 0.25 / 0.5 = 0.5, and at 3.5 the ease is over.
  spSequence->Update(3.0f);
  EXPECT_EQ(spSequence->GetState(), Sequence::EASEIN);
  EXPECT_FLOAT_EQ(pkBlend->GetEaseSpinner(ucEntry), 0.0f);
  spSequence->Update(3.25f);
  EXPECT_FLOAT_EQ(pkBlend->GetEaseSpinner(ucEntry), 0.5f);
  spSequence->Update(3.5f);
  EXPECT_EQ(spSequence->GetState(), Sequence::ANIMATING);
}

TEST(NiControllerSequence, EasesOutToInactive) {
  NiPointer<Sequence> spSequence = new Sequence;
  spSequence->SetKeyRange(0.0f, 2.0f);
  spSequence->Activate(0, true, 1.0f, 0.0f, nullptr, false);
  spSequence->Update(1.0f);
  ASSERT_TRUE(spSequence->Deactivate(0.4f, false));
  // 1.2 lies inside the 0.4 seconds of ease-out. 1.6 is 0.4 after this update, so by then the
  // sequence must have stopped.
  spSequence->Update(1.2f);
  EXPECT_EQ(spSequence->GetState(), Sequence::EASEOUT);
  spSequence->Update(1.6f);
  EXPECT_EQ(spSequence->GetState(), Sequence::INACTIVE);
  // An inactive sequence cannot be deactivated again; the call reports false and does nothing else
  // that a caller must undo.
  EXPECT_FALSE(spSequence->Deactivate(0.0f, false));
}

TEST(NiControllerSequence, ABlendOfNoDurationTakesATenThousandth) {
  NiPointer<Sequence> spSource = new Sequence;
  NiPointer<Sequence> spDest = new Sequence;
  // The conversion is spelled out so that the list holds bare Sequence pointers.
  for (Sequence* pkSequence : {spSource.operator Sequence*(), spDest.operator Sequence*()}) {
    pkSequence->SetKeyRange(0.0f, 2.0f);
  }
  spSource->Activate(0, true, 1.0f, 0.0f, nullptr, false);
  spSource->Update(5.0f);
  // Duration 0 and a destination frame of 0.5: the destination is to begin at that frame and not
  // at the start of its range.
  ASSERT_TRUE(spSource->StartBlend(spDest, 0.0f, 0.5f, 0, 1.0f, 1.0f, nullptr));
  // The first updates after the call only set the start of the blend. No time has passed yet, so
  // both sequences are still in transition even with a duration of 0.
  spSource->Update(5.0f);
  spDest->Update(5.0f);
  EXPECT_EQ(spSource->GetState(), Sequence::TRANSSOURCE);
  EXPECT_EQ(spDest->GetState(), Sequence::TRANSDEST);
  // 0.0002 is just past the ten-thousandth that replaces the zero duration, and still well above
  // the spacing of floats near 5.
  spSource->Update(5.0002f);
  spDest->Update(5.0002f);
  EXPECT_EQ(spSource->GetState(), Sequence::INACTIVE);
  EXPECT_EQ(spDest->GetState(), Sequence::ANIMATING);
  // The destination goes on from the frame it held.
  spDest->Update(5.5f);
  // From frame 0.5 at about 5.0 to 5.5 is half a second more, hence 1.0. The tolerance covers the
  // tiny blend time, during which the frame was held.
  EXPECT_NEAR(spDest->GetLastScaledTime(), 1.0f, 1e-3f);
}

// Makes text keys one at a time in the order given, so callers list them by rising time. It serves
// plain keys such as "hit" as well as the "morph:" ones.
NiTextKeyExtraData* MorphKeys(std::initializer_list<std::pair<float, const char*>> kKeys) {
  auto* pkKeys = new NiTextKeyExtraData;
  for (const auto& kKey : kKeys) {
    const NiTextKey kTextKey(kKey.first, NiFixedString(kKey.second));
    pkKeys->AddKeys(&kTextKey, 1);
  }
  return pkKeys;
}

TEST(NiControllerSequence, SynchronisesOnlyThroughMatchingMorphKeysAndNoCycle) {
  NiPointer<Sequence> spA = new Sequence;
  NiPointer<Sequence> spB = new Sequence;
  NiPointer<Sequence> spC = new Sequence;
  // A and B have the same morph names in the same order but at different times, and still match. C
  // differs in its second name, which is enough to refuse it.
  spA->SetTextKeys(MorphKeys({{0.0f, "morph:a"}, {1.0f, "morph:b"}}));
  spB->SetTextKeys(MorphKeys({{0.0f, "morph:a"}, {2.0f, "morph:b"}}));
  spC->SetTextKeys(MorphKeys({{0.0f, "morph:a"}, {1.0f, "morph:c"}}));
  EXPECT_TRUE(spA->VerifyMorphKeys(spB));
  EXPECT_FALSE(spA->VerifyMorphKeys(spC));
  // A refused synchronisation fails the whole activation, and the sequence must be left inactive
  // rather than playing without its partner.
  EXPECT_FALSE(spA->Activate(0, true, 1.0f, 0.0f, spC, false));
  EXPECT_EQ(spA->GetState(), Sequence::INACTIVE);

  // B now follows A. Letting A follow B would close a ring in which each takes its time from the
  // other, so the same morph keys no longer suffice.
  ASSERT_TRUE(spB->Activate(0, true, 1.0f, 0.0f, spA, false));
  EXPECT_FALSE(spA->CanSyncTo(spB));
  EXPECT_FALSE(spA->Activate(0, true, 1.0f, 0.0f, spB, false));
}

TEST(NiControllerSequence, FindsTheCorrespondingMorphFrame) {
  NiPointer<Sequence> spSource = new Sequence;
  NiPointer<Sequence> spTarget = new Sequence;
  spSource->SetKeyRange(0.0f, 1.0f);
  spTarget->SetKeyRange(0.0f, 2.0f);
  spSource->SetTextKeys(MorphKeys({{0.0f, "morph:a"}, {1.0f, "morph:b"}}));
  spTarget->SetTextKeys(MorphKeys({{0.0f, "morph:a"}, {2.0f, "morph:b"}}));
  // 0.25 is a quarter of the way from a to b in the source. The same share of the target's span
  // from 0 to 2 is 0.5.
  EXPECT_FLOAT_EQ(spTarget->FindMorphFrame(spSource, 0.25f), 0.5f);
}

// A source whose range is one instant holds its one morph key at both
// ends: the share between two keys at the same time is 0, not 0 / 0, and
// the frame is the target's key of that name.
TEST(NiControllerSequence, FindsTheMorphFrameOfASourceWithOneMorphTime) {
  NiPointer<Sequence> spSource = new Sequence;
  NiPointer<Sequence> spTarget = new Sequence;
  // Begin and end are the same instant, so the key before and the key after the current time are
  // one and the same.
  spSource->SetKeyRange(0.0f, 0.0f);
  spTarget->SetKeyRange(0.0f, 2.0f);
  spSource->SetTextKeys(MorphKeys({{0.0f, "morph:a"}}));
  spTarget->SetTextKeys(MorphKeys({{0.5f, "morph:a"}}));
  EXPECT_FLOAT_EQ(spTarget->FindMorphFrame(spSource, 0.0f), 0.5f);
}

// A frequency of 0 stands the clip still at its first frame; key times and
// the clock taken on at deactivation are not divided by it.
TEST(NiControllerSequence, AZeroFrequencyIsNeverDividedBy) {
  NiPointer<Sequence> spSequence = new Sequence;
  spSequence->SetKeyRange(0.0f, 2.0f);
  // Set before activation, so that the first update, the key queries and the deactivation below
  // all meet the zero.
  spSequence->SetFrequency(0.0f);
  spSequence->SetTextKeys(MorphKeys({{0.5f, "hit"}}));
  ASSERT_TRUE(spSequence->Activate(0, true, 1.0f, 0.0f, nullptr, false));
  spSequence->Update(10.0f);
  EXPECT_EQ(spSequence->GetLastScaledTime(), 0.0f);
  // With no frequency to divide by, the key's own time counts as seconds: 0.5 after the start at
  // 10 gives 10.5.
  EXPECT_FLOAT_EQ(spSequence->GetNextKeyTime(NiFixedString("hit"), 10.0f), 10.5f);
  EXPECT_FLOAT_EQ(spSequence->GetTimeOfKey(NiFixedString("hit")), 0.5f);
  ASSERT_TRUE(spSequence->Deactivate(0.0f, false));
  // The offset is the start time with its sign turned, so that adding it to 10 gives a clock of 0;
  // a division by the frequency would have made it infinite.
  EXPECT_FLOAT_EQ(spSequence->GetOffset(), -10.0f);
}

TEST(NiControllerSequence, GrowsByItsStepWhenFull) {
  // Room for two slots and a step of 12.
  NiPointer<Sequence> spSequence = new Sequence(NiFixedString("Run"), 2, 12);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(spSequence->AddInterpolator(new NiTransformInterpolator, Sequence::TargetTag()), i);
  }
  // The third slot finds the sequence full. It grows by one step to 2 + 12 = 14, and the new slot
  // takes the next index, 2.
  EXPECT_EQ(spSequence->AddInterpolator(new NiTransformInterpolator, Sequence::TargetTag()), 2);
  EXPECT_EQ(spSequence->GetCapacity(), 14u);
  NiPointer<Sequence> spFixed = new Sequence(NiFixedString("Fixed"), 1, 0);
  spFixed->AddInterpolator(new NiTransformInterpolator, Sequence::TargetTag());
  // A step of 0 means that the capacity is fixed: the slot is refused with -1 instead of an index.
  EXPECT_EQ(spFixed->AddInterpolator(new NiTransformInterpolator, Sequence::TargetTag()), -1);
}

TEST(NiControllerSequence, FindsTheNextTimeOfAKey) {
  NiPointer<Sequence> spSequence = new Sequence;
  spSequence->SetKeyRange(0.0f, 2.0f);
  spSequence->SetTextKeys(MorphKeys({{0.5f, "hit"}, {1.5f, "end"}}));
  spSequence->Activate(0, true, 1.0f, 0.0f, nullptr, false);
  // Puts the start of the clip at time 10, from which the expected times below are counted.
  spSequence->Update(10.0f);
  EXPECT_FLOAT_EQ(spSequence->GetNextKeyTime(NiFixedString("hit"), 10.0f), 10.5f);
  // At 11 the clip is at frame 1 and "hit" at 0.5 has gone by, so the answer lies in the next
  // loop: 10 + 2 + 0.5 = 12.5.
  EXPECT_FLOAT_EQ(spSequence->GetNextKeyTime(NiFixedString("hit"), 11.0f), 12.5f);
  // An unknown key gives a marker value and not a time, so callers have to compare before they use
  // the result.
  EXPECT_EQ(spSequence->GetNextKeyTime(NiFixedString("miss"), 11.0f), Sequence::INVALID_TIME);
}

TEST(NiControllerManager, GathersTransformSlotsBehindTheManager) {
  SequenceModel kModel;
  NiPointer<Sequence> spSequence = BoneSequence("Walk", {"Bone0", "Bone1", "Bone2"});
  ASSERT_TRUE(kModel.spManager->AddSequence(spSequence));
  // The shared controller stands directly after the manager in the root's controller list.
  NiTimeController* pkNext = kModel.spManager->GetNext();
  auto* pkMulti = NiDynamicCast<NiMultiTargetTransformController>(pkNext);
  ASSERT_TRUE(pkMulti);
  EXPECT_EQ(pkMulti->GetTargetCount(), 3);
  // Its three targets replace the controllers that SequenceModel gave the bones. If those stayed,
  // each bone would be driven twice.
  for (NiNode* pkBone : kModel.apkBones) EXPECT_EQ(pkBone->GetControllers(), nullptr);
  for (uint32_t i = 0; i < 3; ++i) EXPECT_TRUE(spSequence->GetItem(i).m_pkBlendInterp);
}

TEST(NiControllerManager, AnAccumulatingRootKeepsItsOwnController) {
  SequenceModel kModel(true);
  NiPointer<Sequence> spSequence = BoneSequence("Walk", {"Bone0", "Bone1", "Bone2"});
  // Has to be named before AddSequence, because binding decides there which bone keeps a
  // controller of its own.
  spSequence->SetAccumRootName(NiFixedString("Bone1"));
  ASSERT_TRUE(kModel.spManager->AddSequence(spSequence));
  ASSERT_TRUE(kModel.apkBones[1]->GetControllers());
  auto* pkOwn = NiDynamicCast<NiTransformController>(kModel.apkBones[1]->GetControllers());
  ASSERT_TRUE(pkOwn);
  // The bone keeps its controller, but with a blend interpolator of the accumulating kind, while
  // the other bones go to the shared controller as usual.
  EXPECT_TRUE(NiIsKindOf(&NiBlendAccumTransformInterpolator::ms_kTypeRecord, pkOwn->GetInterpolator()));
  EXPECT_EQ(kModel.apkBones[0]->GetControllers(), nullptr);
}

// A slot of a property's controller: the stored controller is attached to
// the property and gets a blend interpolator; a slot whose object is not
// in the model stays unbound, and binding still succeeds.
TEST(NiControllerManager, BindsPropertySlotsThroughTheirStoredControllers) {
  SequenceModel kModel;
  NiMaterialProperty* pkMaterial = new NiMaterialProperty;
  kModel.apkBones[0]->AttachProperty(pkMaterial);
  NiPointer<Sequence> spSequence = new Sequence(NiFixedString("Fade"), 0, 4);
  NiPointer<NiAlphaController> spAlpha = new NiAlphaController;
  spAlpha->SetInterpolator(new NiFloatInterpolator(0.5f));
  // The target text has three parts split by line breaks: the object, the word PROP and the
  // property's type. With an object name alone, as in the next case, the slot aims at the object
  // itself.
  ASSERT_TRUE(spSequence->AddController("Bone0\nPROP\nNiMaterialProperty", spAlpha));
  NiPointer<NiAlphaController> spStray = new NiAlphaController;
  spStray->SetInterpolator(new NiFloatInterpolator(0.25f));
  ASSERT_TRUE(spSequence->AddController("Nobody", spStray));
  EXPECT_EQ(spSequence->GetTargetText(0), "Bone0\nPROP\nNiMaterialProperty");
  EXPECT_EQ(spSequence->GetTargetText(1), "Nobody");

  // Binding happens here: the names are looked up in the model, and the stored controllers receive
  // their targets.
  ASSERT_TRUE(kModel.spManager->AddSequence(spSequence));
  EXPECT_EQ(spAlpha->GetTarget(), pkMaterial);
  EXPECT_TRUE(spAlpha->GetManagerControlled());
  ASSERT_TRUE(spSequence->GetItem(0).m_pkBlendInterp);
  EXPECT_TRUE(NiIsKindOf(&NiBlendFloatInterpolator::ms_kTypeRecord, spSequence->GetItem(0).m_pkBlendInterp));
  // Slot and controller share one blend interpolator. The sequence feeds it and the controller
  // reads it, which is how several sequences can drive one property.
  EXPECT_EQ(spAlpha->GetInterpolator(), spSequence->GetItem(0).m_pkBlendInterp);
  // A slot that found no object has no blend, so code that walks the slots must expect null here.
  EXPECT_EQ(spSequence->GetItem(1).m_pkBlendInterp, nullptr);
  EXPECT_EQ(spStray->GetTarget(), nullptr);
}

// The slot operations the manager's transitions do not use: all blend
// entries set, given back and taken again with a priority; slots replaced,
// compared and resized.
TEST(NiControllerSequence, SetsGivesBackAndRetakesItsBlendEntries) {
  TwoOnOneBone kPair;
  NiPointer<Sequence>& spA = kPair.spA;
  NiPointer<Sequence>& spB = kPair.spB;
  ASSERT_TRUE(spA->Activate(0, true, 1.0f, 0.0f, nullptr, false));
  ASSERT_TRUE(spB->Activate(0, true, 1.0f, 0.0f, nullptr, false));
  NiBlendInterpolator* pkBlend = spA->GetItem(0).m_pkBlendInterp;
  // Both sequences play on Bone0 and therefore have one entry each in the same blend.
  ASSERT_EQ(pkBlend->GetInterpCount(), 2);
  const uint8_t ucA = spA->GetItem(0).m_ucBlendIndex;
  // The arguments are weight, ease spinner and time, in that order, and go to the entries of A
  // alone.
  spA->SetBlendEntries(0.5f, 0.25f, 1.5f);
  EXPECT_EQ(pkBlend->GetWeight(ucA), 0.5f);
  EXPECT_EQ(pkBlend->GetEaseSpinner(ucA), 0.25f);
  EXPECT_EQ(pkBlend->GetTime(ucA), 1.5f);
  spA->RemoveBlendEntries();
  EXPECT_EQ(pkBlend->GetInterpCount(), 1);
  spA->AddBlendEntries(7);
  EXPECT_EQ(pkBlend->GetInterpCount(), 2);
  // The index is read again and not taken from ucA, since giving the entry back and adding it anew
  // may place it elsewhere.
  EXPECT_EQ(pkBlend->GetPriority(spA->GetItem(0).m_ucBlendIndex), 7);
  // B entered with priority 0, so the 7 of A is now the highest in the blend.
  EXPECT_EQ(pkBlend->GetHighPriority(), 7);

  // Equal interpolators of their own on one controller make equal slots.
  EXPECT_TRUE(Sequence::SameTags(spA->GetTag(0), spB->GetTag(0)));
  EXPECT_TRUE(Sequence::SameItems(spA->GetItem(0), spB->GetItem(0)));
  NiQuatTransform kMoved = NiQuatTransform::Identity();
  kMoved.SetTranslate(NiPoint3(1, 0, 0));
  NiPointer<NiInterpolator> spOther = new NiTransformInterpolator(kMoved);
  // The capacity is one past the last valid index, so the call must fail without touching a slot.
  EXPECT_FALSE(spA->SetInterpolator(spOther, spA->GetCapacity()));
  ASSERT_TRUE(spA->SetInterpolator(spOther, 0));
  EXPECT_EQ(spA->GetItem(0).m_spInterpolator, spOther);
  // The slots still share tag and blend; the moved pose of the new interpolator is what makes them
  // differ.
  EXPECT_FALSE(Sequence::SameItems(spA->GetItem(0), spB->GetItem(0)));

  NiPointer<Sequence> spLoose = new Sequence(NiFixedString("Loose"), 1, 0);
  // The texts come in the order of the tag: object name, property type, controller type and two
  // further ones left empty here.
  EXPECT_EQ(spLoose->AddInterpolator(spOther, NiFixedString("Bone2"), NiFixedString(), NiFixedString("NiTransformController"),
                                     NiFixedString(), NiFixedString()),
            0);
  EXPECT_STREQ(spLoose->GetTag(0).m_kObjectName, "Bone2");
  EXPECT_EQ(spLoose->AddInterpolator(spOther, Sequence::TargetTag()), -1);
  // Raising the capacity by hand works even with a step of 0, and the slot already filled keeps
  // its place and texts.
  spLoose->SetCapacity(3);
  EXPECT_EQ(spLoose->GetCapacity(), 3u);
  EXPECT_EQ(spLoose->GetInterpolatorCount(), 1u);
  EXPECT_EQ(spLoose->GetTargetText(0), "Bone2");
}

TEST(NiControllerManager, ASequenceHasOneOwner) {
  SequenceModel kFirst;
  SequenceModel kSecond;
  NiPointer<Sequence> spSequence = BoneSequence("Walk", {"Bone0"});
  ASSERT_TRUE(kFirst.spManager->AddSequence(spSequence));
  // The sequence is already bound to the first model, whose objects its slots point to; a second
  // owner would leave the first with a sequence bound elsewhere.
  EXPECT_FALSE(kSecond.spManager->AddSequence(spSequence));
  NiPointer<Sequence> spStranger = BoneSequence("Other", {"Bone0"});
  // Removing a sequence that was never added gives null and leaves the registered one in place.
  EXPECT_EQ(kFirst.spManager->RemoveSequence(spStranger), nullptr);
  EXPECT_EQ(kFirst.spManager->GetSequenceByName(NiFixedString("Walk")), spSequence);
}

TEST(NiControllerManager, TheNewestOfOneNameIsFoundByIt) {
  SequenceModel kModel;
  NiPointer<Sequence> spOld = BoneSequence("Walk", {"Bone0"});
  NiPointer<Sequence> spNew = BoneSequence("Walk", {"Bone1"});
  kModel.spManager->AddSequence(spOld);
  // The second "Walk" is accepted, not refused, and takes over the name.
  kModel.spManager->AddSequence(spNew);
  EXPECT_EQ(kModel.spManager->GetSequenceByName(NiFixedString("Walk")), spNew);
  EXPECT_EQ(kModel.spManager->RemoveSequence(spNew), spNew);
  // The older sequence does not get its name back. It is still registered, as the count of 1
  // shows, but can now be reached only through a pointer or by walking the manager's sequences.
  EXPECT_EQ(kModel.spManager->GetSequenceByName(NiFixedString("Walk")), nullptr);
  EXPECT_EQ(kModel.spManager->GetSequenceCount(), 1u);
}

// Removing unbinds without deactivating: a playing sequence keeps its
// state and its entry in the blend it fed.
TEST(NiControllerManager, RemovingAPlayingSequenceLeavesItsStateAndBlendEntries) {
  SequenceModel kModel;
  NiPointer<Sequence> spSequence = BoneSequence("Walk", {"Bone0"});
  kModel.spManager->AddSequence(spSequence);
  // A counted pointer keeps the blend alive past the removal, so that its entries can still be
  // looked at afterwards.
  NiPointer<NiBlendInterpolator> spBlend = spSequence->GetItem(0).m_pkBlendInterp;
  ASSERT_TRUE(spBlend);
  spSequence->Activate(0, true, 1.0f, 0.0f, nullptr, false);
  EXPECT_EQ(spBlend->GetInterpCount(), 1);
  EXPECT_EQ(kModel.spManager->RemoveSequence(spSequence), spSequence);
  // Whoever removes a playing sequence and wants it to stop must deactivate it as well.
  EXPECT_NE(spSequence->GetState(), Sequence::INACTIVE);
  EXPECT_EQ(spBlend->GetInterpCount(), 1);
  EXPECT_EQ(spSequence->GetOwner(), nullptr);
  EXPECT_EQ(kModel.spManager->GetSequenceCount(), 0u);
}

TEST(NiControllerManager, CrossFadesOverTheDuration) {
  TwoOnOneBone kPair;
  SequenceModel& kModel = kPair.kModel;
  NiPointer<Sequence>& spA = kPair.spA;
  NiPointer<Sequence>& spB = kPair.spB;
  // A is still inactive, and there is nothing to fade from, so the call fails until A is
  // activated.
  EXPECT_FALSE(kModel.spManager->CrossFade(spA, spB, 0.5f));
  spA->Activate(0, true, 1.0f, 0.0f, nullptr, false);
  kModel.spManager->Update(9.0f);
  ASSERT_TRUE(kModel.spManager->CrossFade(spA, spB, 0.5f));
  const NiBlendInterpolator* pkBlend = BlendOf(spA);
  // The fade starts at this first update after the call and not at 9.0: A has its full weight and
  // B none. At 10.25 half of the 0.5 seconds are over and both have 0.5.
  kModel.spManager->Update(10.0f);
  EXPECT_FLOAT_EQ(pkBlend->GetWeight(spA->GetItem(0).m_ucBlendIndex), 1.0f);
  EXPECT_FLOAT_EQ(pkBlend->GetWeight(spB->GetItem(0).m_ucBlendIndex), 0.0f);
  kModel.spManager->Update(10.25f);
  EXPECT_FLOAT_EQ(pkBlend->GetWeight(spA->GetItem(0).m_ucBlendIndex), 0.5f);
  EXPECT_FLOAT_EQ(pkBlend->GetWeight(spB->GetItem(0).m_ucBlendIndex), 0.5f);
  kModel.spManager->Update(10.5f);
  EXPECT_EQ(spA->GetState(), Sequence::INACTIVE);
  EXPECT_EQ(spB->GetState(), Sequence::ANIMATING);
  // B has played since the fade began at 10, so its entry stands at 0.5 and did not start again
  // when the fade ended.
  EXPECT_FLOAT_EQ(EntryTime(spB), 0.5f);
}

TEST(NiControllerManager, BlendsFromThePoseThroughReusedTemporarySequences) {
  SequenceModel kModel;
  NiPointer<Sequence> spDest = BoneSequence("Dest", {"Bone0", "Bone1"});
  kModel.spManager->AddSequence(spDest);
  ASSERT_TRUE(kModel.spManager->BlendFromPose(spDest, 0.0f, 0.5f));
  // The destination already plays: the call fails, yet the first temporary
  // sequence is busy and a second one is made.
  EXPECT_FALSE(kModel.spManager->BlendFromPose(spDest, 0.0f, 0.5f));
  EXPECT_EQ(kModel.spManager->GetTempBlendSequenceCount(), 2u);
  // The first update starts the blend, and the second, a full second later, ends it. That frees
  // the temporary sequences for the next call.
  kModel.spManager->Update(1.0f);
  kModel.spManager->Update(2.0f);
  // The destination has to be inactive again, or this call would fail as the second one did.
  spDest->Deactivate(0.0f, false);
  ASSERT_TRUE(kModel.spManager->BlendFromPose(spDest, 0.0f, 0.5f));
  // Still two: a free temporary sequence was taken up again, so repeated blends do not make the
  // manager grow.
  EXPECT_EQ(kModel.spManager->GetTempBlendSequenceCount(), 2u);
}

// The transitions by name: a name that is not registered fails the call
// and changes nothing; an empty synchronisation or restricting name is none.
TEST(NiControllerManager, StartsTransitionsByTheRegisteredNames) {
  TwoOnOneBone kPair;
  SequenceModel& kModel = kPair.kModel;
  NiPointer<Sequence>& spA = kPair.spA;
  NiPointer<Sequence>& spB = kPair.spB;
  // Only A plays, so each refused call below can be checked against two known states.
  spA->Activate(0, true, 1.0f, 0.0f, nullptr, false);
  const NiFixedString kA("A"), kB("B"), kMissing("Missing");
  EXPECT_FALSE(kModel.spManager->CrossFade(kA, kMissing, 0.5f));
  // Both sequences of this fade are registered; the missing name is the one to synchronise with,
  // and it alone fails the call.
  EXPECT_FALSE(kModel.spManager->CrossFade(kA, kB, 0.5f, 0, false, 1.0f, kMissing));
  EXPECT_FALSE(kModel.spManager->StopCrossFade(kMissing, kB, 0.0f));
  EXPECT_FALSE(kModel.spManager->SetBlendWeight(kA, kMissing, 0.5f));
  EXPECT_EQ(spA->GetState(), Sequence::ANIMATING);
  EXPECT_EQ(spB->GetState(), Sequence::INACTIVE);
  ASSERT_TRUE(kModel.spManager->CrossFade(kA, kB, 0.5f));
  EXPECT_EQ(spA->GetState(), Sequence::TRANSSOURCE);
  EXPECT_EQ(spB->GetState(), Sequence::TRANSDEST);
  EXPECT_TRUE(kModel.spManager->StopCrossFade(kA, kB, 0.0f));
  EXPECT_EQ(spB->GetState(), Sequence::INACTIVE);

  EXPECT_FALSE(kModel.spManager->BlendFromPose(kB, 0.0f, 0.5f, 0, kMissing));
  // The name is checked before a temporary sequence is made, so the failed call leaves none
  // behind.
  EXPECT_EQ(kModel.spManager->GetTempBlendSequenceCount(), 0u);
  // This form takes the name of a text key in place of a frame. BoneSequence gives B no text keys,
  // and the call succeeds all the same.
  ASSERT_TRUE(kModel.spManager->BlendFromPose(kB, "start", 0.5f));
  EXPECT_EQ(spB->GetState(), Sequence::TRANSDEST);
  EXPECT_FALSE(kModel.spManager->StopBlendFromSequence(kMissing, kB, 0.0f));

  // B is still the destination of the blend from the pose and is nevertheless accepted as a
  // source. The numbers are the duration, 0.25, and the destination frame, 1.0.
  ASSERT_TRUE(kModel.spManager->StartBlend(kB, kA, 0.25f, 1.0f));
  EXPECT_EQ(spB->GetState(), Sequence::TRANSSOURCE);
  EXPECT_EQ(spA->GetState(), Sequence::TRANSDEST);
  EXPECT_FALSE(kModel.spManager->StartBlend(kB, kMissing, 0.25f, "start"));
}

TEST(NiControllerManager, SetsPairWeightsWithoutGoingBelowZero) {
  SequenceModel kModel;
  NiPointer<Sequence> spA = BoneSequence("A", {"Bone0"});
  NiPointer<Sequence> spB = BoneSequence("B", {"Bone0"});
  // The second weight is what the first leaves of 1: 1 - 1.3 = -0.3, raised to 0. The first is not
  // cut down to 1, so the two need not add up to 1.
  kModel.spManager->SetBlendWeight(spA, spB, 1.3f);
  EXPECT_FLOAT_EQ(spA->GetWeight(), 1.3f);
  EXPECT_FLOAT_EQ(spB->GetWeight(), 0.0f);
}

}  // namespace
