/*
 * Drives effect instances by hand: a test builds one over a small in-memory scene, passes times
 * and frame lengths to UpdateParticle and checks the state that results. No real clock is
 * involved, so the moments at which effects end and fades apply can be stated exactly. The first
 * update fixes the start time, later ones move the elapsed time that decides whether the effect is
 * finished and how far its fades have come. Scenes and clones come from the effecttest helpers;
 * the subtree tests call static functions of QdParticle on hand-made node trees instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/world/effects/QdNifParticle.h"
#include "client/world/effects/QdParticleProcessorFadeIn.h"
#include "client/world/effects/QdParticleProcessorFadeOut.h"
#include "client/world/effects/SEffectDef.h"
#include "client/world/effects/tests/EffectTestSupport.h"
#include "engine/particles/NiPSysEmitterCtlr.h"
#include "engine/particles/NiPSysEmitterSpeedCtlr.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

// A scene-file effect instance over a scene whose controllers end at the
// key time.
NiPointer<QdNifParticle> MadeEffect(float fHiKeyTime, bool bLoop, float fAliveTime = 0.0f,
                                    const char* pcPath = "Data/effect.nif") {
  SEffectDef kDef;
  kDef.m_kPath = pcPath;
  kDef.m_bLoop = bLoop;
  kDef.m_fAliveTime = fAliveTime;
  NiPointer<QdNifParticle> spParticle = new QdNifParticle;
  // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot stand in a
  // function that returns one. After a failed Create the test still goes on with the returned
  // object.
  EXPECT_TRUE(spParticle->Create(effecttest::EffectScene("char_root", fHiKeyTime), "ef_test", kDef));
  return spParticle;
}

// The inner cast takes the raw pointer out of the smart one, the outer one goes down to the class
// without a check, which holds because a clone has the class of its source. The returned pointer
// takes its own reference before spClone gives up the first.
NiPointer<QdNifParticle> ClonedEffect(QdNifParticle& kTemplate) {
  NiPointer<NiObject> spClone = effecttest::NamedClone(kTemplate);
  return static_cast<QdNifParticle*>(static_cast<NiObject*>(spClone));
}

}  // namespace

TEST(EffectInstanceTest, AnEffectEndsPastItsLastKeyUnlessItLoops) {
  NiPointer<QdNifParticle> spShort = MadeEffect(0.0f, false);
  // Create without a scene reports false, and the instance made before stays usable, as the
  // updates that follow show.
  EXPECT_FALSE(spShort->Create(nullptr, "x", SEffectDef()));
  // The first update sets the start time to 10, whatever the absolute time is. With the last key
  // at 0, the next update at 10.01 is already past it.
  spShort->UpdateParticle(10.0f, 0.0f);
  EXPECT_EQ(spShort->GetStartTime(), 10.0f);
  EXPECT_FALSE(spShort->IsFinished());  // elapsed 0 is not past the key
  spShort->UpdateParticle(10.01f, 0.01f);
  EXPECT_TRUE(spShort->IsFinished());

  NiPointer<QdNifParticle> spLasting = MadeEffect(1.5f, false);
  EXPECT_FLOAT_EQ(spLasting->GetMaxKeyTime(), 1.5f);
  spLasting->UpdateParticle(0.0f, 0.0f);
  // The comparison with the last key is strict: an elapsed time of exactly 1.5 does not end the
  // effect, 1.6 does.
  spLasting->UpdateParticle(1.5f, 1.5f);
  EXPECT_FALSE(spLasting->IsFinished());
  spLasting->UpdateParticle(1.6f, 0.1f);
  EXPECT_TRUE(spLasting->IsFinished());

  NiPointer<QdNifParticle> spLooping = MadeEffect(0.5f, true);
  // The times run to 99, far beyond the key at 0.5. A looping effect with an alive time of 0 has
  // nothing that ends it.
  for (int i = 0; i < 100; ++i) spLooping->UpdateParticle(static_cast<float>(i), 1.0f);
  EXPECT_FALSE(spLooping->IsFinished());
}

TEST(EffectInstanceTest, TheAliveTimeOfTheDefinitionEndsLoopingClones) {
  NiPointer<QdNifParticle> spTemplate = MadeEffect(0.5f, true, 2.0f);
  spTemplate->UpdateParticle(3.0f, 0.0f);  // the template's own clock does not reach the clone
  NiPointer<QdNifParticle> spClone = ClonedEffect(*spTemplate);
  // A start time of -1 means that no update has come yet. A clone must begin in this state, or it
  // would inherit the template's age and end too early.
  EXPECT_EQ(spClone->GetStartTime(), -1.0f);
  EXPECT_EQ(spClone->GetElapsedTime(), 0.0f);
  EXPECT_TRUE(spClone->IsUseAliveTime());
  EXPECT_FLOAT_EQ(spClone->GetAliveTime(), 2.0f);
  spClone->SetAliveTime(0.0f);  // changes nothing
  EXPECT_FLOAT_EQ(spClone->GetAliveTime(), 2.0f);
  // The frame lengths add up to 0.5, 1.0 and 1.5 here and to 2.0 with the update after the loop,
  // which ends the effect although it loops. The first update's 0.5 has to count for that: from
  // the first time to the fourth only 1.5 passes.
  const float afFrames[] = {0.5f, 0.5f, 0.5f};
  float fTime = 0.0f;
  for (float fFrame : afFrames) {
    fTime += fFrame;
    spClone->UpdateParticle(fTime, fFrame);
    EXPECT_FALSE(spClone->IsFinished());
  }
  spClone->UpdateParticle(fTime + 0.5f, 0.5f);
  EXPECT_TRUE(spClone->IsFinished());
}

TEST(EffectInstanceTest, OptionsApplyByMaskAndProcessorsTakeTheSlotOfTheirType) {
  NiPointer<QdNifParticle> spEffect = MadeEffect(1.0f, false);
  spEffect->SetScale(1.5f);
  spEffect->SetEffectScale(1.5f);
  // Bit 0x08 does not select the scale, the loop or the auto ground option, so the values passed
  // for them are ignored and the scale stays 1.5.
  spEffect->SetOptions(0x08, 9.0f, true, true, 7.0f, true, true, true);
  EXPECT_FLOAT_EQ(spEffect->GetScale(), 1.5f);
  EXPECT_FALSE(spEffect->IsLoop());
  EXPECT_EQ(spEffect->GetProcessor(QdParticle::PROCESSOR_AUTO_GROUND), nullptr);
  // A selected scale multiplies the present one instead of replacing it: 1.5 times 2.0 gives 3.0,
  // for the scale and the effect scale alike.
  spEffect->SetOptions(0x01 | 0x10 | 0x40, 2.0f, false, false, 0.0f, true, false, true);
  EXPECT_FLOAT_EQ(spEffect->GetScale(), 3.0f);
  EXPECT_FLOAT_EQ(spEffect->GetEffectScale(), 3.0f);
  EXPECT_NE(spEffect->GetProcessor(QdParticle::PROCESSOR_AUTO_GROUND), nullptr);
  EXPECT_TRUE(spEffect->IsNoFollowParentRotation());

  NiPointer<QdParticleProcessor> spFirst = new QdParticleProcessorFadeIn(1.0f);
  // Both processors are fade-ins and so compete for one slot. The later one wins, and the count of
  // 1 on the first shows that the effect dropped its reference and only spFirst still holds it.
  NiPointer<QdParticleProcessor> spSecond = new QdParticleProcessorFadeIn(2.0f);
  spEffect->AddProcessor(spFirst);
  spEffect->AddProcessor(spSecond);
  EXPECT_EQ(spEffect->GetProcessor(QdParticle::PROCESSOR_FADE_IN), spSecond);
  EXPECT_EQ(spFirst->GetRefCount(), 1u);
  // A negative first argument adds no sound processor, while 0 is accepted, so the limit lies just
  // below zero.
  spEffect->SetSound(-1.0f, "spark");
  EXPECT_EQ(spEffect->GetProcessor(QdParticle::PROCESSOR_SOUND), nullptr);
  spEffect->SetSound(0.0f, "spark");
  EXPECT_NE(spEffect->GetProcessor(QdParticle::PROCESSOR_SOUND), nullptr);
  spEffect->RemoveProcessor(QdParticle::PROCESSOR_SOUND);
  EXPECT_EQ(spEffect->GetProcessor(QdParticle::PROCESSOR_SOUND), nullptr);
  EXPECT_EQ(spEffect->GetProcessor(8), nullptr);
}

TEST(EffectInstanceTest, DestinationAlphaBecomesAdditiveOnlyWhereBlendingIsOn) {
  // The capture has to exist before Create runs, since the message is written during it.
  EngineLogCapture kContent(9);
  NiPointer<NiNode> spScene = effecttest::EffectScene("char_root", 1.0f);
  auto* pkPlane = static_cast<NiAVObject*>(spScene->FindByName(NiFixedString("Plane")));
  auto* pkBlended = static_cast<NiAlphaProperty*>(pkPlane->FindProperty(NiProperty::ALPHA));
  pkBlended->SetDestBlendMode(NiAlphaProperty::ALPHA_DESTALPHA);
  // A new alpha property has blending off unless it is switched on, unlike the plane's, which
  // EffectScene blends. Both sit in the same tree with the same destination mode, so blending
  // alone decides which of them Create changes to ALPHA_ONE.
  NiPointer<NiAlphaProperty> spUnblended = new NiAlphaProperty;
  spUnblended->SetDestBlendMode(NiAlphaProperty::ALPHA_DESTALPHA);
  spScene->AttachProperty(spUnblended);
  NiPointer<QdNifParticle> spEffect = new QdNifParticle;
  SEffectDef kDef;
  kDef.m_kPath = "Data/a.nif";
  ASSERT_TRUE(spEffect->Create(spScene, "ef_dest", kDef));
  EXPECT_EQ(pkBlended->GetDestBlendMode(), NiAlphaProperty::ALPHA_ONE);
  EXPECT_EQ(spUnblended->GetDestBlendMode(), NiAlphaProperty::ALPHA_DESTALPHA);
  EXPECT_TRUE(kContent.Saw("[QdNifParticle] ef_dest, Plane effect has dest alpha property.\n"));
}

TEST(EffectInstanceTest, SubtreeWalksReachEveryControllerAndParticleSystem) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiNode> spInner = new NiNode;
  NiPointer<NiParticleSystem> spDeep = new NiParticleSystem(8, false, false, false);
  NiPointer<NiParticleSystem> spShallow = new NiParticleSystem(8, false, false, false);
  // spInner is attached first, yet spShallow is expected ahead of spDeep. A plain depth-first walk
  // in the order of attaching would give them the other way round, so the comparison also pins the
  // order of the walk.
  spRoot->AttachChild(spInner);
  spRoot->AttachChild(spShallow);
  spInner->AttachChild(spDeep);
  std::vector<NiParticleSystem*> kSystems;
  QdParticle::CollectParticleSystems(spRoot, kSystems);
  EXPECT_EQ(kSystems, (std::vector<NiParticleSystem*>{spShallow, spDeep}));

  // Switching particle systems off stops their emitters and their parameter
  // controllers alike.
  NiPointer<NiPSysEmitterCtlr> spEmitter = new NiPSysEmitterCtlr("Emitter");
  NiPointer<NiPSysEmitterSpeedCtlr> spSpeed = new NiPSysEmitterSpeedCtlr("Emitter");
  // Both controllers hang on the system two levels below the root, so the calls on spRoot reach
  // them only by descending through spInner.
  spEmitter->SetTarget(spDeep);
  spSpeed->SetTarget(spDeep);
  QdParticle::SetPSysControllersActive(spRoot, false);
  EXPECT_FALSE(spEmitter->GetActive());
  EXPECT_FALSE(spSpeed->GetActive());
  QdParticle::SetPSysControllersActive(spRoot, true);
  EXPECT_TRUE(spEmitter->GetActive());

  QdParticle::SetControllerFrequencyRecursive(spRoot, 2.5f);
  EXPECT_FLOAT_EQ(spSpeed->GetFrequency(), 2.5f);
  EXPECT_FLOAT_EQ(spEmitter->GetFrequency(), 2.5f);
}

TEST(EffectInstanceTest, FadesMultiplyTheTintOfOneFrameAndFadingOutEndsTheEffect) {
  // The last key at 100 is far beyond the times used, so that only the fade can end this effect.
  NiPointer<QdNifParticle> spEffect = MadeEffect(100.0f, false);
  spEffect->AddProcessor(new QdParticleProcessorFadeOut(2.0f));
  spEffect->UpdateParticle(10.0f, 0.0f);
  EXPECT_FLOAT_EQ(spEffect->GetLocalTint().a, 1.0f);
  // One second into a fade of two leaves 1 - 1/2 = 0.5. At 12 the fade is complete, which finishes
  // the effect and empties the processor's slot.
  spEffect->UpdateParticle(11.0f, 1.0f);
  EXPECT_FLOAT_EQ(spEffect->GetLocalTint().a, 0.5f);
  EXPECT_FALSE(spEffect->IsFinished());
  spEffect->UpdateParticle(12.0f, 1.0f);
  EXPECT_TRUE(spEffect->IsFinished());
  EXPECT_EQ(spEffect->GetProcessor(QdParticle::PROCESSOR_FADE_OUT), nullptr);

  NiPointer<QdNifParticle> spFadeIn = MadeEffect(100.0f, false);
  spFadeIn->AddProcessor(new QdParticleProcessorFadeIn(2.0f));
  spFadeIn->AddProcessor(new QdParticleProcessorFadeOut(4.0f));
  spFadeIn->UpdateParticle(0.0f, 0.0f);
  // After one second the fade-in of two seconds gives 1/2 and the fade-out of four gives 1 - 1/4,
  // so the alpha is 0.375.
  spFadeIn->UpdateParticle(1.0f, 1.0f);
  EXPECT_FLOAT_EQ(spFadeIn->GetLocalTint().a, 0.5f * 0.75f);  // both this frame, none carried over
  NiPointer<QdNifParticle> spInstant = MadeEffect(100.0f, false);
  // A fade-in of length zero is complete at its first update: the alpha is 1 at once, with no
  // division by the length showing through, and the processor leaves its slot.
  spInstant->AddProcessor(new QdParticleProcessorFadeIn(0.0f));
  spInstant->UpdateParticle(0.0f, 0.0f);
  EXPECT_FLOAT_EQ(spInstant->GetLocalTint().a, 1.0f);
  EXPECT_EQ(spInstant->GetProcessor(QdParticle::PROCESSOR_FADE_IN), nullptr);
}
