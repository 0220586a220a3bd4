// The actor manager's state machine: first activation, the way to no
// sequence, blends waiting for their key, chains, and layered sequences.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/NiActorManager.h"
#include "engine/animation/NiAnimationEventSet.h"
#include "engine/animation/NiAnimationEventSound.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/NiTransformInterpolator.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiPointer.h"
#include "testing/Fixture.h"

namespace {

using Actor = NiActorManager;

struct ActorCallbackLog : public Actor::CallbackObject {
  void AnimActivated(Actor*, uint32_t uiID, float, float) override { kEvents.push_back({0, uiID}); }
  void AnimDeactivated(Actor*, uint32_t uiID, float, float) override { kEvents.push_back({1, uiID}); }
  void TextKeyEvent(Actor*, uint32_t uiID, const NiFixedString& kKey, NiTextKeyMatch* pkMatch, float,
                    float fEventTime) override {
    kEvents.push_back({2, uiID});
    kKeyTimes.push_back(fEventTime);
    kKeyTexts.push_back(kKey.Exists() ? static_cast<const char*>(kKey) : "");
    kMatches.push_back(pkMatch);
  }
  void EndOfSequence(Actor*, uint32_t uiID, float, float fEventTime) override {
    kEvents.push_back({3, uiID});
    kKeyTimes.push_back(fEventTime);
  }
  std::vector<float> kKeyTimes;
  std::vector<std::pair<int, uint32_t>> kEvents;
  std::vector<std::string> kKeyTexts;
  std::vector<NiTextKeyMatch*> kMatches;
};

// A clip on "Bone0" over [0, 2] with the keys "start" 0, "hit" 1, "end" 2.
NiControllerSequence* ActorClip(const char* pcName) {
  auto* pkSequence = new NiControllerSequence(NiFixedString(pcName), 1, 1);
  NiControllerSequence::TargetTag kTag;
  kTag.m_kObjectName = NiFixedString("Bone0");
  kTag.m_kControllerType = NiFixedString("NiTransformController");
  pkSequence->AddInterpolator(new NiTransformInterpolator(NiQuatTransform::Identity()), kTag);
  pkSequence->SetKeyRange(0.0f, 2.0f);
  auto* pkKeys = new NiTextKeyExtraData;
  const NiTextKey akKeys[] = {{0.0f, "start"}, {1.0f, "hit"}, {2.0f, "end"}};
  pkKeys->AddKeys(akKeys, 3);
  pkSequence->SetTextKeys(pkKeys);
  return pkSequence;
}

// Sequences 0 (A), 1 (B) and 2 (C) on a model "Root" > "Bone0".
struct ActorModel {
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiKFMTool> spTool = new NiKFMTool;
  NiPointer<Actor> spActor;
  ActorCallbackLog kLog;

  ActorModel() {
    spRoot->SetName("Root");
    auto* pkBone = new NiNode;
    pkBone->SetName("Bone0");
    spRoot->AttachChild(pkBone);
    spTool->SetModelRoot(NiFixedString("Root"));
    spActor = new Actor(spTool, false);
    EXPECT_TRUE(spActor->ChangeNIFRoot(spRoot));
    const char* apcNames[] = {"A", "B", "C"};
    for (uint32_t i = 0; i < 3; ++i) {
      spTool->AddSequence(i, NiFixedString("x.kf"), 0);
      EXPECT_TRUE(spActor->ChangeSequence(i, ActorClip(apcNames[i])));
    }
    spActor->SetCallbackObject(&kLog);
    spActor->RegisterCallback(Actor::ANIM_ACTIVATED, Actor::ANY_SEQUENCE_ID);
    spActor->RegisterCallback(Actor::ANIM_DEACTIVATED, Actor::ANY_SEQUENCE_ID);
  }
  void Step(float fTime) {
    spActor->Update(fTime);
    spActor->GetControllerManager()->Update(fTime);
  }
};

TEST(NiActorManager, ActivatesATargetAtOnceAndDropsItForNone) {
  ActorModel kModel;
  EXPECT_FALSE(kModel.spActor->SetTargetAnimation(9));
  ASSERT_TRUE(kModel.spActor->SetTargetAnimation(0));
  kModel.Step(1.0f);
  EXPECT_EQ(kModel.spActor->GetCurAnimation(), 0u);
  NiControllerSequence* pkA = kModel.spActor->GetSequence(0);
  EXPECT_EQ(pkA->GetState(), NiControllerSequence::ANIMATING);
  EXPECT_EQ(pkA->GetWeight(), 1.0f);
  ASSERT_EQ(kModel.kLog.kEvents.size(), 1u);
  EXPECT_EQ(kModel.kLog.kEvents[0], std::make_pair(0, 0u));

  kModel.Step(1.5f);
  EXPECT_EQ(kModel.kLog.kEvents.size(), 1u);
  kModel.spActor->SetTargetAnimation(Actor::INVALID_SEQUENCE_ID);
  kModel.Step(2.0f);
  EXPECT_EQ(kModel.spActor->GetCurAnimation(), Actor::INVALID_SEQUENCE_ID);
  EXPECT_EQ(pkA->GetState(), NiControllerSequence::INACTIVE);
  EXPECT_EQ(kModel.kLog.kEvents.back(), std::make_pair(1, 0u));
}

TEST(NiActorManager, ABlendWaitsForItsStartKey) {
  ActorModel kModel;
  kModel.spTool->SetTransition(0, 1, NiKFMTool::TYPE_BLEND, 0.25f);
  kModel.spTool->AddTextKeyPair(0, 1, NiFixedString("hit"), NiFixedString("start"));
  kModel.spActor->SetTargetAnimation(0);
  kModel.Step(10.0f);
  kModel.Step(10.2f);
  kModel.spActor->SetTargetAnimation(1);
  kModel.Step(10.3f);
  EXPECT_EQ(kModel.spActor->GetTransitionState(), Actor::BLENDING);
  EXPECT_EQ(kModel.spActor->GetSequence(1)->GetState(), NiControllerSequence::INACTIVE);
  kModel.Step(10.9f);
  EXPECT_EQ(kModel.spActor->GetSequence(1)->GetState(), NiControllerSequence::INACTIVE);
  kModel.Step(11.0f);
  EXPECT_EQ(kModel.spActor->GetSequence(1)->GetState(), NiControllerSequence::TRANSDEST);
  kModel.Step(11.25f);
  EXPECT_EQ(kModel.spActor->GetCurAnimation(), 0u);
  kModel.Step(11.3f);
  EXPECT_EQ(kModel.spActor->GetCurAnimation(), 1u);
  EXPECT_EQ(kModel.spActor->GetTransitionState(), Actor::NO_TRANSITION);
}

// A to C through B, B playing until 0.0333 s before its "end" key.
TEST(NiActorManager, AChainLeavesItsStepBeforeTheEndKey) {
  ActorModel kModel;
  kModel.spTool->SetTransition(0, 2, NiKFMTool::TYPE_CHAIN, 0.0f);
  kModel.spTool->AddIntermediateAnim(0, 2, 1, -1.0f);
  kModel.spTool->SetTransition(0, 1, NiKFMTool::TYPE_CROSSFADE, 0.1f);
  kModel.spTool->SetTransition(1, 2, NiKFMTool::TYPE_CROSSFADE, 0.1f);
  kModel.spActor->SetTargetAnimation(0);
  kModel.Step(10.0f);
  kModel.spActor->SetTargetAnimation(2);
  kModel.Step(11.0f);
  EXPECT_EQ(kModel.spActor->GetNextAnimation(), 1u);
  kModel.Step(11.2f);
  EXPECT_EQ(kModel.spActor->GetCurAnimation(), 1u);
  kModel.Step(11.3f);
  kModel.Step(12.96f);
  EXPECT_EQ(kModel.spActor->GetTransitionState(), Actor::NO_TRANSITION);
  kModel.Step(12.97f);
  EXPECT_EQ(kModel.spActor->GetNextAnimation(), 2u);
  EXPECT_EQ(kModel.spActor->GetTransitionState(), Actor::CROSSFADING);
}

TEST(NiActorManager, LayeredSequencesCannotStopWhileEasingIn) {
  ActorModel kModel;
  ASSERT_TRUE(kModel.spActor->ActivateSequence(2, 1, true, 0.5f, 0.3f, Actor::INVALID_SEQUENCE_ID));
  EXPECT_FALSE(kModel.spActor->DeactivateSequence(2, 0.0f));
  EXPECT_FALSE(kModel.spActor->ActivateSequence(7, 1, true, 0.5f, 0.0f, Actor::INVALID_SEQUENCE_ID));
  ASSERT_TRUE(kModel.spActor->ActivateSequence(1, 1, true, 0.5f, 0.0f, Actor::INVALID_SEQUENCE_ID));
  EXPECT_TRUE(kModel.spActor->DeactivateSequence(1, 0.0f));
  EXPECT_EQ(kModel.kLog.kEvents.back(), std::make_pair(1, 1u));
}

// The playing sequence's keys are predicted and delivered by the update
// that passes them, each once.
TEST(NiActorManager, DeliversTextKeysAndTheEndOnTime) {
  ActorModel kModel;
  ASSERT_TRUE(kModel.spActor->RegisterCallback(Actor::TEXT_KEY_EVENT, 0, NiFixedString("hit")));
  ASSERT_TRUE(kModel.spActor->RegisterCallback(Actor::END_OF_SEQUENCE, 0));
  EXPECT_FALSE(kModel.spActor->RegisterCallback(Actor::TEXT_KEY_EVENT, 0));
  kModel.spActor->SetTargetAnimation(0);
  kModel.Step(10.0f);
  EXPECT_FLOAT_EQ(kModel.spActor->GetNextEventTime(), 11.0f);
  kModel.kLog.kEvents.clear();
  kModel.Step(10.9f);
  EXPECT_TRUE(kModel.kLog.kEvents.empty());
  kModel.Step(11.1f);
  ASSERT_EQ(kModel.kLog.kEvents.size(), 1u);
  EXPECT_EQ(kModel.kLog.kEvents[0], std::make_pair(2, 0u));
  EXPECT_FLOAT_EQ(kModel.kLog.kKeyTimes[0], 11.0f);
  EXPECT_EQ(kModel.kLog.kKeyTexts[0], "hit");
  ASSERT_TRUE(kModel.kLog.kMatches[0]);
  EXPECT_STREQ(kModel.kLog.kMatches[0]->GetMatchKey(), "hit");
  kModel.Step(11.5f);
  kModel.Step(12.1f);
  ASSERT_EQ(kModel.kLog.kEvents.size(), 2u);
  EXPECT_EQ(kModel.kLog.kEvents[1], std::make_pair(3, 0u));
  EXPECT_FLOAT_EQ(kModel.kLog.kKeyTimes[1], 12.0f);
}

TEST(NiActorManager, ASequenceThatPlayedOnceStartsOverFromItsClockReset) {
  ActorModel kModel;
  ASSERT_TRUE(kModel.spActor->RegisterCallback(Actor::END_OF_SEQUENCE, 0));
  NiControllerSequence* pkA = kModel.spActor->GetSequence(0);
  pkA->SetCycleType(NiControllerSequence::CLAMP);
  kModel.spActor->SetTargetAnimation(0);
  kModel.Step(10.0f);
  kModel.Step(12.5f);
  ASSERT_FALSE(kModel.kLog.kEvents.empty());
  EXPECT_EQ(kModel.kLog.kEvents.back(), std::make_pair(3, 0u));
  EXPECT_FLOAT_EQ(pkA->GetLastScaledTime(), 2.0f) << "held at its last key";
  EXPECT_EQ(kModel.spActor->GetNextEventTime(Actor::END_OF_SEQUENCE, 0), Actor::INVALID_TIME);

  pkA->ResetLastTime();
  kModel.spActor->MarkChanged();
  kModel.kLog.kEvents.clear();
  kModel.Step(13.0f);
  EXPECT_FLOAT_EQ(pkA->GetLastScaledTime(), 0.0f);
  EXPECT_FLOAT_EQ(kModel.spActor->GetNextEventTime(Actor::END_OF_SEQUENCE, 0), 15.0f);
  kModel.Step(15.1f);
  ASSERT_EQ(kModel.kLog.kEvents.size(), 1u);
  EXPECT_EQ(kModel.kLog.kEvents[0], std::make_pair(3, 0u));
}

TEST(NiActorManager, ACloneAnimatesItsOwnModel) {
  ActorModel kModel;
  kModel.spActor->SetTargetAnimation(0);
  kModel.Step(1.0f);
  NiPointer<Actor> spClone = kModel.spActor->Clone();
  ASSERT_TRUE(spClone);
  EXPECT_NE(spClone->GetNIFRoot(), kModel.spActor->GetNIFRoot());
  EXPECT_EQ(spClone->GetKFMTool(), kModel.spActor->GetKFMTool());
  EXPECT_EQ(spClone->GetCurAnimation(), Actor::INVALID_SEQUENCE_ID);
  for (uint32_t uiID = 0; uiID < 3; ++uiID) {
    ASSERT_TRUE(spClone->GetSequence(uiID));
    EXPECT_NE(spClone->GetSequence(uiID), kModel.spActor->GetSequence(uiID));
    EXPECT_EQ(spClone->GetSequence(uiID)->GetOwner(), spClone->GetControllerManager());
  }
  ASSERT_TRUE(spClone->SetTargetAnimation(1));
  spClone->Update(2.0f);
  EXPECT_EQ(spClone->GetSequence(1)->GetState(), NiControllerSequence::ANIMATING);
  EXPECT_EQ(kModel.spActor->GetSequence(1)->GetState(), NiControllerSequence::INACTIVE);
}

struct ActorAVLog : public Actor::CallbackAVObject {
  void AnimationEvent(Actor*, Actor::EventType eType, uint32_t uiID, float, float fEventTime, void* pvValue) override {
    kTypes.push_back(eType);
    kIDs.push_back(uiID);
    kTimes.push_back(fEventTime);
    kValues.push_back(pvValue);
  }
  std::vector<Actor::EventType> kTypes;
  std::vector<uint32_t> kIDs;
  std::vector<float> kTimes;
  std::vector<void*> kValues;
};

// A given cloning process is switched to exact names, which the clone's
// sequences bind by.
TEST(NiActorManager, ACloneInAGivenProcessKeepsTheNames) {
  ActorModel kModel;
  NiCloneContext kContext(NiCloneContext::COPY_NONE, '$');
  NiPointer<Actor> spClone = kModel.spActor->Clone(&kContext);
  ASSERT_TRUE(spClone);
  EXPECT_EQ(kContext.GetCopyMode(), NiCloneContext::COPY_EXACT);
  EXPECT_STREQ(spClone->GetNIFRoot()->GetName(), "Root");
  EXPECT_TRUE(spClone->GetSequence(1));
}

// A clone keeps the callback object, which hears the clone's sequences
// too, but not the AV callback object.
TEST(NiActorManager, ACloneKeepsTheCallbackObjectButNotTheAVOne) {
  ActorModel kModel;
  ActorAVLog kAV;
  kModel.spActor->SetCallbackAVObject(&kAV);
  NiPointer<Actor> spClone = kModel.spActor->Clone();
  ASSERT_TRUE(spClone);
  EXPECT_EQ(spClone->GetCallbackObject(), kModel.spActor->GetCallbackObject());
  ASSERT_NE(spClone->GetCallbackObject(), nullptr);
  EXPECT_EQ(spClone->GetCallbackAVObject(), nullptr);
  // The registrations are shared: the clone delivers them to it.
  ASSERT_TRUE(spClone->SetTargetAnimation(2));
  spClone->Update(3.0f);
  ASSERT_EQ(kModel.kLog.kEvents.size(), 1u);
  EXPECT_EQ(kModel.kLog.kEvents[0], std::make_pair(0, 2u));
  EXPECT_TRUE(kAV.kTypes.empty());
  // Given another, the clone delivers to that one alone.
  ActorCallbackLog kCloneLog;
  spClone->SetCallbackObject(&kCloneLog);
  spClone->SetTargetAnimation(Actor::INVALID_SEQUENCE_ID);
  spClone->Update(4.0f);
  EXPECT_EQ(kModel.kLog.kEvents.size(), 1u);
  ASSERT_EQ(kCloneLog.kEvents.size(), 1u);
  EXPECT_EQ(kCloneLog.kEvents[0], std::make_pair(1, 2u));
}

// An id whose sequence the clone's controller manager lacks stays in the
// clone's map, mapped to nothing.
TEST(NiActorManager, ACloneMapsAnIdWithoutItsSequenceToNothing) {
  ActorModel kModel;
  // The original's map still names sequence 2; its controller manager no
  // longer holds it.
  NiPointer<NiControllerSequence> spTaken = kModel.spActor->GetSequence(2);
  ASSERT_TRUE(kModel.spActor->GetControllerManager()->RemoveSequence(spTaken));
  NiPointer<Actor> spClone = kModel.spActor->Clone();
  ASSERT_TRUE(spClone);
  EXPECT_TRUE(spClone->GetSequence(0));
  EXPECT_EQ(spClone->GetSequence(2), nullptr);
  EXPECT_FALSE(spClone->SetTargetAnimation(2));
  EXPECT_EQ(spClone->FindSequenceID("C"), Actor::INVALID_SEQUENCE_ID);
  EXPECT_EQ(spClone->FindSequenceID("B"), 1u);
  // The id is there to unload.
  EXPECT_TRUE(spClone->UnloadSequence(2));
  EXPECT_FALSE(spClone->UnloadSequence(2));
}

// While the target cannot be reached (no transition leads there), the
// playing sequence goes on, and a key registered meanwhile is still heard.
TEST(NiActorManager, KeysRegisteredWhileTheTargetIsUnreachableAreDelivered) {
  ActorModel kModel;
  kModel.spActor->SetTargetAnimation(0);
  kModel.Step(10.0f);
  ASSERT_TRUE(kModel.spActor->SetTargetAnimation(1));
  kModel.Step(10.2f);
  EXPECT_EQ(kModel.spActor->GetCurAnimation(), 0u);
  ASSERT_TRUE(kModel.spActor->RegisterCallback(Actor::TEXT_KEY_EVENT, 0, NiFixedString("hit")));
  kModel.kLog.kEvents.clear();
  kModel.Step(10.5f);
  EXPECT_FLOAT_EQ(kModel.spActor->GetNextEventTime(), 11.0f);
  kModel.Step(11.1f);
  ASSERT_EQ(kModel.kLog.kEvents.size(), 1u);
  EXPECT_EQ(kModel.kLog.kEvents[0], std::make_pair(2, 0u));
  EXPECT_FLOAT_EQ(kModel.kLog.kKeyTimes[0], 11.0f);
}

// A registration replaces an earlier one of the same kind, sequence and
// matcher, whatever its value; a key registered by its text gets a matcher
// of its own each time.
TEST(NiActorManager, RegistrationsAreReplacedByKindSequenceAndMatcher) {
  int iFirst = 0, iSecond = 0;
  NiPointer<NiTextKeyMatch> spHit = new NiTextKeyMatch(NiFixedString("hit"));
  struct Case {
    const char* pcName;
    std::function<void(Actor&)> fnRegister;
    std::vector<void*> kValues;  // what the AV callback hears, in order
  } akCases[] = {
      {"activation twice",
       [&](Actor& kActor) {
         kActor.RegisterCallback(Actor::ANIM_ACTIVATED, 0, NiFixedString(), &iFirst);
         kActor.RegisterCallback(Actor::ANIM_ACTIVATED, 0, NiFixedString(), &iSecond);
       },
       {&iSecond}},
      // The model's own registration for every sequence is replaced; the
      // new one takes its slot, ahead of the one for sequence 0.
      {"activation for another sequence kept",
       [&](Actor& kActor) {
         kActor.RegisterCallback(Actor::ANIM_ACTIVATED, 0, NiFixedString(), &iFirst);
         kActor.RegisterCallback(Actor::ANIM_ACTIVATED, Actor::ANY_SEQUENCE_ID, NiFixedString(), &iSecond);
       },
       {&iSecond, &iFirst}},
      {"one matcher twice",
       [&](Actor& kActor) {
         kActor.RegisterCallback(Actor::SOUND_EVENT, 0, spHit, &iFirst);
         kActor.RegisterCallback(Actor::SOUND_EVENT, 0, spHit, &iSecond);
       },
       {&iSecond}},
      {"one key text twice",
       [&](Actor& kActor) {
         kActor.RegisterCallback(Actor::SOUND_EVENT, 0, NiFixedString("hit"), &iFirst);
         kActor.RegisterCallback(Actor::SOUND_EVENT, 0, NiFixedString("hit"), &iSecond);
       },
       {&iFirst, &iSecond}},
  };
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.pcName);
    ActorModel kModel;
    ActorAVLog kAV;
    kModel.spActor->SetCallbackAVObject(&kAV);
    kCase.fnRegister(*kModel.spActor);
    kModel.spActor->SetTargetAnimation(0);
    kModel.Step(10.0f);
    kModel.Step(11.1f);
    std::vector<void*> kHeard;
    for (size_t i = 0; i < kAV.kValues.size(); ++i) {
      if (kAV.kValues[i]) kHeard.push_back(kAV.kValues[i]);
    }
    EXPECT_EQ(kHeard, kCase.kValues);
  }
  // By matcher, only that registration goes.
  ActorModel kModel;
  ActorAVLog kAV;
  kModel.spActor->SetCallbackAVObject(&kAV);
  NiPointer<NiTextKeyMatch> spOther = new NiTextKeyMatch(NiFixedString("hit"));
  kModel.spActor->RegisterCallback(Actor::SOUND_EVENT, 0, spHit, &iFirst);
  kModel.spActor->RegisterCallback(Actor::SOUND_EVENT, 0, spOther, &iSecond);
  kModel.spActor->UnregisterCallback(Actor::SOUND_EVENT, 0, spHit);
  kModel.spActor->SetTargetAnimation(0);
  kModel.Step(10.0f);
  kModel.Step(11.1f);
  ASSERT_EQ(kAV.kValues.size(), 2u);  // the activation, then the remaining sound
  EXPECT_EQ(kAV.kValues[1], &iSecond);
}

// A derived manager that builds sequences only when they are first asked
// for: the state machine reaches them through the virtual operations, and
// the derived class keeps the map and the target itself.
class OnDemandActor : public Actor {
 public:
  using Actor::Actor;
  NiControllerSequence* GetSequence(uint32_t uiSequenceID) override {
    if (!m_kSequenceMap.count(uiSequenceID) && m_spKFMTool->GetSequence(uiSequenceID)) {
      ++m_uiBuilt;
      ChangeSequence(uiSequenceID, ActorClip("Lazy"));
    }
    return Actor::GetSequence(uiSequenceID);
  }
  bool SetTargetAnimation(uint32_t uiSequenceID) override {
    if (uiSequenceID == m_eTargetID) return true;
    if (uiSequenceID != INVALID_SEQUENCE_ID && !GetSequence(uiSequenceID)) return false;
    m_eTargetID = uiSequenceID;
    m_bRebuildEvents = true;
    return true;
  }
  uint32_t m_uiBuilt = 0;
};

TEST(NiActorManager, DerivedManagersSupplySequencesThroughTheVirtualOperations) {
  NiPointer<NiNode> spRoot = new NiNode;
  spRoot->SetName("Root");
  auto* pkBone = new NiNode;
  pkBone->SetName("Bone0");
  spRoot->AttachChild(pkBone);
  NiPointer<NiKFMTool> spTool = new NiKFMTool;
  spTool->SetModelRoot(NiFixedString("Root"));
  spTool->AddSequence(0, NiFixedString("x.kf"), 0);
  spTool->AddSequence(1, NiFixedString("x.kf"), 0);
  spTool->SetTransition(0, 1, NiKFMTool::TYPE_CROSSFADE, 0.5f);
  NiPointer<OnDemandActor> spActor = new OnDemandActor(spTool, false);
  Actor& kBase = *spActor;
  ASSERT_TRUE(kBase.ChangeNIFRoot(spRoot));
  EXPECT_FALSE(kBase.SetTargetAnimation(5));
  ASSERT_TRUE(kBase.SetTargetAnimation(0));
  kBase.Update(1.0f);
  EXPECT_EQ(kBase.GetCurAnimation(), 0u);
  ASSERT_TRUE(kBase.SetTargetAnimation(1));
  kBase.Update(2.0f);
  EXPECT_EQ(kBase.GetNextAnimation(), 1u);
  EXPECT_EQ(kBase.GetTransitionState(), Actor::CROSSFADING);
  EXPECT_EQ(spActor->m_uiBuilt, 2u);
}

// A sound event of the description on the key "hit" reaches the AV
// callback with the event itself, once also after the sequence was loaded
// again; text-key callbacks do not.
TEST(NiActorManager, DeliversTheAnimationEventsOfTheDescription) {
  ActorModel kModel;
  auto* pkSound = new NiAnimationEventSound;
  pkSound->SetKey(NiTextKey(1.0f, NiFixedString("hit")));
  kModel.spTool->AddAnimationEvent(pkSound, 0);
  ASSERT_TRUE(kModel.spActor->ChangeSequence(0, ActorClip("A")));
  ASSERT_TRUE(kModel.spActor->ChangeSequence(0, ActorClip("A")));
  ActorAVLog kAV;
  kModel.spActor->SetCallbackAVObject(&kAV);
  kModel.spActor->RegisterCallback(Actor::TEXT_KEY_EVENT, 0, NiFixedString("hit"));
  kModel.spActor->SetTargetAnimation(0);
  kModel.Step(10.0f);
  kModel.Step(11.1f);
  ASSERT_EQ(kAV.kTypes.size(), 2u);  // the activation, then the sound
  EXPECT_EQ(kAV.kTypes[0], Actor::ANIM_ACTIVATED);
  EXPECT_EQ(kAV.kTypes[1], Actor::SOUND_EVENT);
  EXPECT_EQ(kAV.kValues[1], pkSound);
  EXPECT_FLOAT_EQ(kAV.kTimes[1], 11.0f);
}

// The description names the model and a KF file beside it; creating the
// manager loads both and files the sequence under its id.
TEST(NiActorManager, CreatesItsModelAndSequencesFromTheFiles) {
  const std::string kFolder = ::testing::TempDir();
  NiPointer<NiNode> spModel = new NiNode;
  spModel->SetName("Root");
  NiNIFStream kModelStream;
  kModelStream.InsertObject(spModel);
  ASSERT_TRUE(kModelStream.Save((kFolder + "actor_model.nif").c_str()));
  const vtest::Bytes kKF = vtest::Fixture("engine/animation/tests/data/minimal_sequence.kf.hex");
  std::ofstream(kFolder + "actor_idle.kf", std::ios::binary)
      .write(reinterpret_cast<const char*>(kKF.data()), static_cast<std::streamsize>(kKF.size()));
  NiPointer<NiKFMTool> spTool = new NiKFMTool;
  spTool->SetModelPath(NiFixedString("actor_model.nif"));
  spTool->SetModelRoot(NiFixedString("Root"));
  spTool->AddSequence(4, NiFixedString("actor_idle.kf"), 0);
  const std::string kKFM = kFolder + "actor.kfm";
  ASSERT_EQ(spTool->SaveFile(kKFM.c_str()), NiKFMTool::KFM_SUCCESS);

  NiPointer<Actor> spActor = Actor::Create(kKFM.c_str(), false, true);
  ASSERT_TRUE(spActor);
  ASSERT_TRUE(spActor->GetNIFRoot());
  EXPECT_STREQ(spActor->GetNIFRoot()->GetName(), "Root");
  ASSERT_TRUE(spActor->GetSequence(4));
  EXPECT_EQ(spActor->FindSequenceID("Idle"), 4u);
  EXPECT_FALSE(Actor::Create((kFolder + "no_such.kfm").c_str(), false, true));
}

// Re-keying moves the playing sequence, its registrations and its queued
// events to the new id; an id in use is refused and changes nothing.
TEST(NiActorManager, ChangingASequenceIDFollowsThePlayingSequence) {
  ActorModel kModel;
  kModel.spActor->RegisterCallback(Actor::TEXT_KEY_EVENT, 0, NiFixedString("hit"));
  kModel.spActor->SetTargetAnimation(0);
  kModel.Step(10.0f);
  NiControllerSequence* pkA = kModel.spActor->GetSequence(0);
  EXPECT_EQ(kModel.spActor->ChangeSequenceID(0, 1), NiKFMTool::KFM_ERR_SEQUENCE);
  EXPECT_EQ(kModel.spActor->GetSequence(0), pkA);
  ASSERT_EQ(kModel.spActor->ChangeSequenceID(0, 7), NiKFMTool::KFM_SUCCESS);
  EXPECT_EQ(kModel.spActor->GetSequence(0), nullptr);
  EXPECT_EQ(kModel.spActor->GetSequence(7), pkA);
  EXPECT_EQ(kModel.spActor->GetCurAnimation(), 7u);
  EXPECT_EQ(kModel.spActor->GetTargetAnimation(), 7u);
  ASSERT_NE(kModel.spTool->GetSequence(7), nullptr);
  kModel.kLog.kEvents.clear();
  kModel.Step(11.1f);  // staying in 7 must not count as a change of sequence
  ASSERT_EQ(kModel.kLog.kEvents.size(), 1u);
  EXPECT_EQ(kModel.kLog.kEvents[0], std::make_pair(2, 7u));
}

// Removing a registration also drops its queued event; an unregistered
// key is not predicted while other keys still are.
// A matcher of its own decides which keys a registration hears; the key
// it matched is the one reported.
struct EitherKeyMatch : public NiTextKeyMatch {
  EitherKeyMatch() : NiTextKeyMatch(NiFixedString("finish")) {}
  bool IsKeyMatch(const NiFixedString& kKey) override {
    if (kKey != NiFixedString("end") && kKey != NiFixedString("finish")) return false;
    SetLastMatch(kKey);
    return true;
  }
};

TEST(NiActorManager, KeysAreFoundAndReportedThroughTheRegisteredMatcher) {
  ActorModel kModel;
  NiPointer<EitherKeyMatch> spMatch = new EitherKeyMatch;
  ASSERT_TRUE(kModel.spActor->RegisterCallback(Actor::TEXT_KEY_EVENT, 0, spMatch, nullptr));
  kModel.spActor->SetTargetAnimation(0);
  kModel.Step(10.0f);
  EXPECT_FLOAT_EQ(kModel.spActor->GetNextEventTime(Actor::TEXT_KEY_EVENT, 0, spMatch), 12.0f);
  EXPECT_EQ(kModel.spActor->GetNextKeyEventTime(0, NiFixedString("finish")), Actor::INVALID_TIME);
  kModel.kLog.kEvents.clear();
  kModel.Step(12.1f);
  ASSERT_EQ(kModel.kLog.kEvents.size(), 1u);
  EXPECT_FLOAT_EQ(kModel.kLog.kKeyTimes[0], 12.0f);
  EXPECT_EQ(kModel.kLog.kMatches[0], spMatch);
  EXPECT_EQ(kModel.kLog.kKeyTexts[0], "end");
}

// Reset stops every sequence of the controller manager, also those it
// plays outside the description (a blend from the pose).
TEST(NiActorManager, ResetStopsEverySequenceOfTheControllerManager) {
  ActorModel kModel;
  kModel.spActor->SetTargetAnimation(0);
  kModel.Step(10.0f);
  NiControllerManager* pkManager = kModel.spActor->GetControllerManager();
  ASSERT_TRUE(pkManager->BlendFromPose(kModel.spActor->GetSequence(1), 0.0f, 0.5f));
  ASSERT_GT(pkManager->GetSequenceCount(), 3u);
  kModel.spActor->Reset();
  for (uint32_t i = 0; i < pkManager->GetSequenceCount(); ++i) {
    ASSERT_TRUE(pkManager->GetSequenceAt(i));
    EXPECT_EQ(pkManager->GetSequenceAt(i)->GetState(), NiControllerSequence::INACTIVE) << i;
  }
  EXPECT_EQ(kModel.spActor->GetCurAnimation(), Actor::INVALID_SEQUENCE_ID);
}

TEST(NiActorManager, UnregisteringDropsTheQueuedEventAndPredictionsAnswerByKind) {
  ActorModel kModel;
  kModel.spActor->RegisterCallback(Actor::TEXT_KEY_EVENT, 0, NiFixedString("hit"));
  kModel.spActor->RegisterCallback(Actor::END_OF_SEQUENCE, 0);
  kModel.spActor->SetTargetAnimation(0);
  kModel.Step(10.0f);
  EXPECT_FLOAT_EQ(kModel.spActor->GetNextEventTime(), 11.0f);
  EXPECT_FLOAT_EQ(kModel.spActor->GetNextKeyEventTime(0, NiFixedString("hit")), 11.0f);
  EXPECT_FLOAT_EQ(kModel.spActor->GetNextEventTime(Actor::END_OF_SEQUENCE, 0), 12.0f);
  EXPECT_EQ(kModel.spActor->GetNextEventTime(Actor::ANIM_ACTIVATED, 0), Actor::INVALID_TIME);
  EXPECT_EQ(kModel.spActor->GetNextEventTime(static_cast<Actor::EventType>(7), 0), Actor::INVALID_TIME);
  EXPECT_EQ(kModel.spActor->GetNextKeyEventTime(1, NiFixedString("hit")), Actor::INVALID_TIME);  // not playing

  kModel.spActor->UnregisterCallback(Actor::TEXT_KEY_EVENT, 0, NiFixedString("miss"));
  EXPECT_FLOAT_EQ(kModel.spActor->GetNextEventTime(), 11.0f);
  kModel.spActor->UnregisterCallback(Actor::TEXT_KEY_EVENT, 0, NiFixedString("hit"));
  EXPECT_FLOAT_EQ(kModel.spActor->GetNextEventTime(), 12.0f);
  kModel.kLog.kEvents.clear();
  kModel.Step(11.1f);
  kModel.Step(12.1f);
  ASSERT_EQ(kModel.kLog.kEvents.size(), 1u);
  EXPECT_EQ(kModel.kLog.kEvents[0], std::make_pair(3, 0u));
}

// Event registrations take only the event kinds; the description's events
// are registered without adding their keys to the sequence again.
TEST(NiActorManager, RegistersEventCallbacksAndTheDescriptionsEvents) {
  ActorModel kModel;
  ActorAVLog kAV;
  kModel.spActor->SetCallbackAVObject(&kAV);
  int iValue = 0;
  EXPECT_FALSE(kModel.spActor->RegisterEventCallback(Actor::TEXT_KEY_EVENT, NiFixedString("hit"), 0, &iValue));
  EXPECT_FALSE(kModel.spActor->RegisterEventCallback(Actor::EFFECT_EVENT, NiFixedString(), 0, &iValue));
  EXPECT_TRUE(kModel.spActor->RegisterEventCallback(Actor::EFFECT_EVENT, NiFixedString("hit"), 0, &iValue));

  auto* pkSound = new NiAnimationEventSound;
  pkSound->SetKey(NiTextKey(1.0f, NiFixedString("hit")));
  kModel.spTool->AddAnimationEvent(pkSound, 0);
  const uint32_t uiKeysBefore = kModel.spActor->GetSequence(0)->GetTextKeys()->GetNumKeys();
  kModel.spActor->RegisterAnimationEvents(0);
  EXPECT_EQ(kModel.spActor->GetSequence(0)->GetTextKeys()->GetNumKeys(), uiKeysBefore);

  kModel.spActor->SetTargetAnimation(0);
  kModel.Step(10.0f);
  kModel.Step(11.1f);
  ASSERT_EQ(kAV.kTypes.size(), 3u);  // the activation, then both events at 11
  EXPECT_EQ(kAV.kTypes[1], Actor::EFFECT_EVENT);
  EXPECT_EQ(kAV.kValues[1], &iValue);
  EXPECT_EQ(kAV.kTypes[2], Actor::SOUND_EVENT);
  EXPECT_EQ(kAV.kValues[2], pkSound);
}

// A set registers each of its events once, however often it is asked,
// and passes over events without key text; attached, its keys join the
// sequence's.
TEST(NiActorManager, AnEventSetRegistersItsEventsOnceAndAttachesTheirKeys) {
  ActorModel kModel;
  ActorAVLog kAV;
  kModel.spActor->SetCallbackAVObject(&kAV);
  NiPointer<NiAnimationEventSet> spSet = new NiAnimationEventSet(NiAnimationEvent::SOUND);
  auto* pkSound = new NiAnimationEventSound;
  pkSound->SetKey(NiTextKey(1.0f, NiFixedString("hit")));
  spSet->AddEvent(pkSound);
  spSet->AddEvent(new NiAnimationEventSound);
  NiControllerSequence* pkSequence = kModel.spActor->GetSequence(0);
  const uint32_t uiKeysBefore = pkSequence->GetTextKeys()->GetNumKeys();
  spSet->RegisterEvents(*kModel.spActor, 0);
  EXPECT_EQ(pkSequence->GetTextKeys()->GetNumKeys(), uiKeysBefore);
  spSet->AttachEventsToSequence(*kModel.spActor, pkSequence, 0);
  EXPECT_EQ(pkSequence->GetTextKeys()->GetNumKeys(), uiKeysBefore + 1);

  kModel.spActor->SetTargetAnimation(0);
  kModel.Step(10.0f);
  kModel.Step(11.1f);
  ASSERT_EQ(kAV.kTypes.size(), 2u);  // the activation, then the sound once
  EXPECT_EQ(kAV.kTypes[1], Actor::SOUND_EVENT);
  EXPECT_EQ(kAV.kValues[1], pkSound);
}

// The split loading forms: the model from a stream's loaded objects,
// then one sequence from its KF file.
TEST(NiActorManager, LoadsTheModelAndOneSequenceSeparately) {
  const std::string kFolder = ::testing::TempDir();
  const vtest::Bytes kKF = vtest::Fixture("engine/animation/tests/data/minimal_sequence.kf.hex");
  std::ofstream(kFolder + "split_idle.kf", std::ios::binary)
      .write(reinterpret_cast<const char*>(kKF.data()), static_cast<std::streamsize>(kKF.size()));
  NiPointer<NiKFMTool> spTool = new NiKFMTool;
  spTool->SetBaseKFMPath(NiFixedString(kFolder.c_str()));
  spTool->SetModelPath(NiFixedString("split_model.nif"));
  spTool->SetModelRoot(NiFixedString("Root"));
  spTool->AddSequence(2, NiFixedString("split_idle.kf"), 0);
  NiPointer<Actor> spActor = new Actor(spTool, false);
  EXPECT_FALSE(spActor->LoadNIFFile(nullptr, false));
  EXPECT_FALSE(spActor->LoadNIFFile(nullptr, true));  // no such model file

  NiNIFStream kStream;
  NiPointer<NiNode> spModel = new NiNode;
  spModel->SetName("Root");
  kStream.InsertObject(spModel);
  ASSERT_TRUE(spActor->LoadNIFFile(&kStream, false));
  EXPECT_EQ(spActor->GetNIFRoot(), spModel);
  EXPECT_FALSE(spActor->LoadSequence(2, false, nullptr));
  EXPECT_FALSE(spActor->LoadSequence(5, true, nullptr));
  ASSERT_TRUE(spActor->LoadSequence(2, true, nullptr));
  EXPECT_EQ(spActor->FindSequenceID("Idle"), 2u);
}

// A layered sequence is heard when its ease-in ends, at its keys, and when
// its ease-out ends, once each; keys after the ease-out are not.
TEST(NiActorManager, PredictsTheEventsOfLayeredSequences) {
  ActorModel kModel;
  kModel.spActor->RegisterCallback(Actor::TEXT_KEY_EVENT, 1, NiFixedString("hit"));
  kModel.spActor->RegisterCallback(Actor::END_OF_SEQUENCE, 1);
  kModel.spActor->SetTargetAnimation(0);
  kModel.Step(10.0f);
  kModel.kLog.kEvents.clear();
  ASSERT_TRUE(kModel.spActor->ActivateSequence(1, 1, true, 1.0f, 0.5f, Actor::INVALID_SEQUENCE_ID));
  EXPECT_TRUE(kModel.kLog.kEvents.empty());
  kModel.Step(10.25f);
  EXPECT_TRUE(kModel.kLog.kEvents.empty());
  kModel.Step(10.6f);
  ASSERT_EQ(kModel.kLog.kEvents.size(), 1u);
  EXPECT_EQ(kModel.kLog.kEvents[0], std::make_pair(0, 1u));
  kModel.Step(11.1f);
  ASSERT_EQ(kModel.kLog.kEvents.size(), 2u);
  EXPECT_EQ(kModel.kLog.kEvents[1], std::make_pair(2, 1u));
  EXPECT_FLOAT_EQ(kModel.kLog.kKeyTimes[0], 11.0f);
  ASSERT_TRUE(kModel.spActor->DeactivateSequence(1, 0.5f));
  kModel.Step(11.5f);
  EXPECT_EQ(kModel.kLog.kEvents.size(), 2u);
  kModel.Step(11.8f);
  ASSERT_EQ(kModel.kLog.kEvents.size(), 3u);
  EXPECT_EQ(kModel.kLog.kEvents[2], std::make_pair(1, 1u));
  kModel.Step(12.5f);
  kModel.Step(13.0f);
  EXPECT_EQ(kModel.kLog.kEvents.size(), 3u);  // no second deactivation, no "end" after the ease-out
  EXPECT_EQ(kModel.spActor->GetSequence(1)->GetState(), NiControllerSequence::INACTIVE);
}

// While a transition runs, the sequence it leads to and the chain members
// after it are timed step by step: A -> C through B (0.5 s), A -> B a
// 0.25 s blend started at A's frame 0.4, B -> C a 0.5 s cross-fade.
TEST(NiActorManager, PredictsTheNextSequenceAndTheChainMembers) {
  ActorModel kModel;
  kModel.spTool->SetTransition(0, 1, NiKFMTool::TYPE_BLEND, 0.25f);
  kModel.spTool->SetTransition(1, 2, NiKFMTool::TYPE_CROSSFADE, 0.5f);
  kModel.spTool->SetTransition(0, 2, NiKFMTool::TYPE_CHAIN, 0.0f);
  kModel.spTool->AddIntermediateAnim(0, 2, 1, 0.5f);
  kModel.spActor->SetTargetAnimation(0);
  kModel.Step(10.0f);
  kModel.Step(10.4f);
  kModel.spActor->SetTargetAnimation(2);
  kModel.Step(10.4f);
  ASSERT_EQ(kModel.spActor->GetNextAnimation(), 1u);
  const NiFixedString kHit("hit");
  EXPECT_FLOAT_EQ(kModel.spActor->GetNextEventTime(Actor::ANIM_DEACTIVATED, 0), 10.4f);
  EXPECT_FLOAT_EQ(kModel.spActor->GetNextEventTime(Actor::ANIM_ACTIVATED, 1), 10.65f);
  // B leaves at its frame 0.5, so its "hit" at 1 is never reached.
  EXPECT_EQ(kModel.spActor->GetNextKeyEventTime(1, kHit), Actor::INVALID_TIME);
  EXPECT_FLOAT_EQ(kModel.spActor->GetNextEventTime(Actor::ANIM_DEACTIVATED, 1), 11.15f);
  // C starts at its frame 0.5 once the cross-fade, 1 s after B's start, is over.
  EXPECT_FLOAT_EQ(kModel.spActor->GetNextEventTime(Actor::ANIM_ACTIVATED, 2), 11.65f);
  EXPECT_FLOAT_EQ(kModel.spActor->GetNextKeyEventTime(2, kHit), 12.15f);
  EXPECT_EQ(kModel.spActor->GetNextEventTime(Actor::ANIM_DEACTIVATED, 2), Actor::INVALID_TIME);
}

// The timing of single steps by kind: a blend waiting for the nearer of
// two start keys, a morph wrapping past the destination's end, a
// cross-fade longer than a clamping destination.
TEST(NiActorManager, TimesTransitionsByKind) {
  NiPointer<NiControllerSequence> spSource = ActorClip("S");
  NiPointer<NiControllerSequence> spDest = ActorClip("D");
  NiKFMTool::Transition kBlend(NiKFMTool::TYPE_BLEND, 0.5f);
  kBlend.m_kTextKeyPairs.push_back({NiFixedString("end"), NiFixedString("hit")});
  kBlend.m_kTextKeyPairs.push_back({NiFixedString("hit"), NiFixedString()});
  Actor::TransitionTiming kTiming;
  ASSERT_TRUE(Actor::GetTransitionTiming(spSource, spDest, kBlend, 0.0f, 0.5f, kTiming));
  EXPECT_FLOAT_EQ(kTiming.m_fSourceEndTime, 1.0f);  // "hit" is nearer than "end"
  EXPECT_FLOAT_EQ(kTiming.m_fDestFrame, 0.0f);      // no target key: "start"
  EXPECT_FLOAT_EQ(kTiming.m_fDuration, 1.5f);
  // Past the end of a looping source the keys are measured in its next cycle.
  ASSERT_TRUE(Actor::GetTransitionTiming(spSource, spDest, kBlend, 0.0f, 3.5f, kTiming));
  EXPECT_FLOAT_EQ(kTiming.m_fSourceEndTime, 2.0f);
  EXPECT_FLOAT_EQ(kTiming.m_fDestFrame, 1.0f);
  EXPECT_FLOAT_EQ(kTiming.m_fDuration, 4.5f);
  spSource->SetCycleType(NiControllerSequence::CLAMP);
  ASSERT_TRUE(Actor::GetTransitionTiming(spSource, spDest, kBlend, 0.0f, 3.5f, kTiming));
  EXPECT_FLOAT_EQ(kTiming.m_fSourceEndTime, 2.0f);  // no pair: the source's last key
  EXPECT_FLOAT_EQ(kTiming.m_fDestFrame, 0.0f);      // and the destination's first
  EXPECT_FLOAT_EQ(kTiming.m_fDuration, 4.0f);

  NiKFMTool::Transition kCrossFade(NiKFMTool::TYPE_CROSSFADE, 5.0f);
  ASSERT_TRUE(Actor::GetTransitionTiming(spSource, spDest, kCrossFade, 0.0f, 0.0f, kTiming));
  EXPECT_FLOAT_EQ(kTiming.m_fDestFrame, 1.0f);  // 5 over a looping span of 2
  spDest->SetCycleType(NiControllerSequence::CLAMP);
  ASSERT_TRUE(Actor::GetTransitionTiming(spSource, spDest, kCrossFade, 0.0f, 0.0f, kTiming));
  EXPECT_FLOAT_EQ(kTiming.m_fDestFrame, 2.0f);

  // Without morph keys the morph starts at the destination's first key and
  // advances by the duration, wrapping past the destination's end.
  NiKFMTool::Transition kMorph(NiKFMTool::TYPE_MORPH, 3.5f);
  ASSERT_TRUE(Actor::GetTransitionTiming(spSource, spDest, kMorph, 0.5f, 1.0f, kTiming));
  EXPECT_FLOAT_EQ(kTiming.m_fDestFrame, 1.5f);
  EXPECT_FLOAT_EQ(kTiming.m_fSourceEndTime, 1.0f);
  EXPECT_FLOAT_EQ(kTiming.m_fDuration, 4.0f);
  kMorph.m_fDuration = -1.0f;  // the destination's span less the reference
  ASSERT_TRUE(Actor::GetTransitionTiming(spSource, spDest, kMorph, 0.25f, 1.0f, kTiming));
  EXPECT_FLOAT_EQ(kTiming.m_fDestFrame, 1.75f);

  NiKFMTool::Transition kOther(7, 1.0f);
  EXPECT_FALSE(Actor::GetTransitionTiming(spSource, spDest, kOther, 0.0f, 0.0f, kTiming));
}

}  // namespace
