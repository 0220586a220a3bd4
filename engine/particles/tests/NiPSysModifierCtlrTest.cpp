// Modifier controllers: binding to a modifier by name, the float and bool
// transfers, and the eighteen parameter controllers.
#include <gtest/gtest.h>

#include <functional>

#include "ParticleTestSupport.h"
#include "engine/animation/NiBoolInterpolator.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/particles/NiPSysAirFieldAirFrictionCtlr.h"
#include "engine/particles/NiPSysAirFieldInheritVelocityCtlr.h"
#include "engine/particles/NiPSysAirFieldModifier.h"
#include "engine/particles/NiPSysAirFieldSpreadCtlr.h"
#include "engine/particles/NiPSysBoxEmitter.h"
#include "engine/particles/NiPSysColorModifier.h"
#include "engine/particles/NiPSysEmitterDeclinationCtlr.h"
#include "engine/particles/NiPSysEmitterDeclinationVarCtlr.h"
#include "engine/particles/NiPSysEmitterInitialRadiusCtlr.h"
#include "engine/particles/NiPSysEmitterLifeSpanCtlr.h"
#include "engine/particles/NiPSysEmitterPlanarAngleCtlr.h"
#include "engine/particles/NiPSysEmitterPlanarAngleVarCtlr.h"
#include "engine/particles/NiPSysEmitterSpeedCtlr.h"
#include "engine/particles/NiPSysFieldAttenuationCtlr.h"
#include "engine/particles/NiPSysFieldMagnitudeCtlr.h"
#include "engine/particles/NiPSysFieldMaxDistanceCtlr.h"
#include "engine/particles/NiPSysGravityFieldModifier.h"
#include "engine/particles/NiPSysGravityModifier.h"
#include "engine/particles/NiPSysGravityStrengthCtlr.h"
#include "engine/particles/NiPSysInitialRotAngleCtlr.h"
#include "engine/particles/NiPSysInitialRotAngleVarCtlr.h"
#include "engine/particles/NiPSysInitialRotSpeedCtlr.h"
#include "engine/particles/NiPSysInitialRotSpeedVarCtlr.h"
#include "engine/particles/NiPSysModifierActiveCtlr.h"
#include "engine/particles/NiPSysRotationModifier.h"

namespace {

// Sets up modifier controllers on a particle system, runs them and reads back the modifier
// parameter they are meant to write. A table joins each float controller's factory function to the
// name of its modifier and to a getter, so that one test body can serve the whole set. Control
// runs from SetTarget, which finds the modifier by name, to Update, which takes the interpolator's
// value and passes it to the modifier if it is of the right kind. The other tests deal with
// clamped values, shared and unknown names, the active switch and cloned systems.
NiPSysModifierFloatCtlr* MakeNiPSysEmitterSpeedCtlr(const char* pcName) { return new NiPSysEmitterSpeedCtlr(pcName); }
// The address of a constructor cannot be taken, so the table needs a plain function for each
// class. The return type turns the concrete controller into the base pointer that the table's
// signature asks for.
NiPSysModifierFloatCtlr* MakeNiPSysEmitterDeclinationCtlr(const char* pcName) {
  return new NiPSysEmitterDeclinationCtlr(pcName);
}
NiPSysModifierFloatCtlr* MakeNiPSysEmitterDeclinationVarCtlr(const char* pcName) {
  return new NiPSysEmitterDeclinationVarCtlr(pcName);
}
NiPSysModifierFloatCtlr* MakeNiPSysEmitterPlanarAngleCtlr(const char* pcName) {
  return new NiPSysEmitterPlanarAngleCtlr(pcName);
}
NiPSysModifierFloatCtlr* MakeNiPSysEmitterPlanarAngleVarCtlr(const char* pcName) {
  return new NiPSysEmitterPlanarAngleVarCtlr(pcName);
}
NiPSysModifierFloatCtlr* MakeNiPSysEmitterInitialRadiusCtlr(const char* pcName) {
  return new NiPSysEmitterInitialRadiusCtlr(pcName);
}
NiPSysModifierFloatCtlr* MakeNiPSysEmitterLifeSpanCtlr(const char* pcName) {
  return new NiPSysEmitterLifeSpanCtlr(pcName);
}
NiPSysModifierFloatCtlr* MakeNiPSysFieldMagnitudeCtlr(const char* pcName) {
  return new NiPSysFieldMagnitudeCtlr(pcName);
}
NiPSysModifierFloatCtlr* MakeNiPSysFieldAttenuationCtlr(const char* pcName) {
  return new NiPSysFieldAttenuationCtlr(pcName);
}
NiPSysModifierFloatCtlr* MakeNiPSysFieldMaxDistanceCtlr(const char* pcName) {
  return new NiPSysFieldMaxDistanceCtlr(pcName);
}
NiPSysModifierFloatCtlr* MakeNiPSysAirFieldAirFrictionCtlr(const char* pcName) {
  return new NiPSysAirFieldAirFrictionCtlr(pcName);
}
NiPSysModifierFloatCtlr* MakeNiPSysAirFieldInheritVelocityCtlr(const char* pcName) {
  return new NiPSysAirFieldInheritVelocityCtlr(pcName);
}
NiPSysModifierFloatCtlr* MakeNiPSysAirFieldSpreadCtlr(const char* pcName) {
  return new NiPSysAirFieldSpreadCtlr(pcName);
}
NiPSysModifierFloatCtlr* MakeNiPSysGravityStrengthCtlr(const char* pcName) {
  return new NiPSysGravityStrengthCtlr(pcName);
}
NiPSysModifierFloatCtlr* MakeNiPSysInitialRotSpeedCtlr(const char* pcName) {
  return new NiPSysInitialRotSpeedCtlr(pcName);
}
NiPSysModifierFloatCtlr* MakeNiPSysInitialRotSpeedVarCtlr(const char* pcName) {
  return new NiPSysInitialRotSpeedVarCtlr(pcName);
}
NiPSysModifierFloatCtlr* MakeNiPSysInitialRotAngleCtlr(const char* pcName) {
  return new NiPSysInitialRotAngleCtlr(pcName);
}
NiPSysModifierFloatCtlr* MakeNiPSysInitialRotAngleVarCtlr(const char* pcName) {
  return new NiPSysInitialRotAngleVarCtlr(pcName);
}

// A key range, so that the controller's scaled time is the time itself.
template <class T>
T* WithKeyRange(T* pkCtlr) {
  // The updates in these tests run at times from 1 to 4, inside the range 0 to 10. The same
  // pointer is returned with its concrete type, so the call can wrap a new expression; ownership
  // stays with the caller.
  pkCtlr->SetLoKeyTime(0.0f);
  pkCtlr->SetHiKeyTime(10.0f);
  return pkCtlr;
}

// One row per controller. pcModifier has to name a modifier of the class that pfnRead casts to,
// since the cast is unchecked and a mismatched row would read the wrong type.
struct FloatCtlrCase {
  // Both the trace label for failures and the name the controller's type record must report.
  const char* pcClass;
  // The name the controller binds to, which it must also return as its controller ID.
  const char* pcModifier;
  NiPSysModifierFloatCtlr* (*pfnMake)(const char* pcName);
  // Reads the driven parameter back through the modifier's own getter, independently of the
  // controller.
  float (*pfnRead)(const NiPSysModifier& kModifier);
};

// The lambdas capture nothing and so convert to plain function pointers. A new controller needs a
// factory above, a row here and, if it drives another kind of modifier, an instance of that kind
// in SystemOfEveryDrivenKind.
const FloatCtlrCase g_akFloatCtlrCases[] = {
    {"NiPSysEmitterSpeedCtlr", "emitter", &MakeNiPSysEmitterSpeedCtlr,
     [](const NiPSysModifier& k) { return static_cast<const NiPSysBoxEmitter&>(k).GetSpeed(); }},
    {"NiPSysEmitterDeclinationCtlr", "emitter", &MakeNiPSysEmitterDeclinationCtlr,
     [](const NiPSysModifier& k) { return static_cast<const NiPSysBoxEmitter&>(k).GetDeclination(); }},
    {"NiPSysEmitterDeclinationVarCtlr", "emitter", &MakeNiPSysEmitterDeclinationVarCtlr,
     [](const NiPSysModifier& k) { return static_cast<const NiPSysBoxEmitter&>(k).GetDeclinationVar(); }},
    {"NiPSysEmitterPlanarAngleCtlr", "emitter", &MakeNiPSysEmitterPlanarAngleCtlr,
     [](const NiPSysModifier& k) { return static_cast<const NiPSysBoxEmitter&>(k).GetPlanarAngle(); }},
    {"NiPSysEmitterPlanarAngleVarCtlr", "emitter", &MakeNiPSysEmitterPlanarAngleVarCtlr,
     [](const NiPSysModifier& k) { return static_cast<const NiPSysBoxEmitter&>(k).GetPlanarAngleVar(); }},
    {"NiPSysEmitterInitialRadiusCtlr", "emitter", &MakeNiPSysEmitterInitialRadiusCtlr,
     [](const NiPSysModifier& k) { return static_cast<const NiPSysBoxEmitter&>(k).GetInitialRadius(); }},
    {"NiPSysEmitterLifeSpanCtlr", "emitter", &MakeNiPSysEmitterLifeSpanCtlr,
     [](const NiPSysModifier& k) { return static_cast<const NiPSysBoxEmitter&>(k).GetLifeSpan(); }},
    {"NiPSysFieldMagnitudeCtlr", "field", &MakeNiPSysFieldMagnitudeCtlr,
     [](const NiPSysModifier& k) { return static_cast<const NiPSysGravityFieldModifier&>(k).GetMagnitude(); }},
    {"NiPSysFieldAttenuationCtlr", "field", &MakeNiPSysFieldAttenuationCtlr,
     [](const NiPSysModifier& k) { return static_cast<const NiPSysGravityFieldModifier&>(k).GetAttenuation(); }},
    {"NiPSysFieldMaxDistanceCtlr", "field", &MakeNiPSysFieldMaxDistanceCtlr,
     [](const NiPSysModifier& k) { return static_cast<const NiPSysGravityFieldModifier&>(k).GetMaxDistance(); }},
    {"NiPSysAirFieldAirFrictionCtlr", "air", &MakeNiPSysAirFieldAirFrictionCtlr,
     [](const NiPSysModifier& k) { return static_cast<const NiPSysAirFieldModifier&>(k).GetAirFriction(); }},
    {"NiPSysAirFieldInheritVelocityCtlr", "air", &MakeNiPSysAirFieldInheritVelocityCtlr,
     [](const NiPSysModifier& k) { return static_cast<const NiPSysAirFieldModifier&>(k).GetInheritVelocity(); }},
    {"NiPSysAirFieldSpreadCtlr", "air", &MakeNiPSysAirFieldSpreadCtlr,
     [](const NiPSysModifier& k) { return static_cast<const NiPSysAirFieldModifier&>(k).GetSpread(); }},
    {"NiPSysGravityStrengthCtlr", "gravity", &MakeNiPSysGravityStrengthCtlr,
     [](const NiPSysModifier& k) { return static_cast<const NiPSysGravityModifier&>(k).GetStrength(); }},
    {"NiPSysInitialRotSpeedCtlr", "rotation", &MakeNiPSysInitialRotSpeedCtlr,
     [](const NiPSysModifier& k) { return static_cast<const NiPSysRotationModifier&>(k).GetInitialRotSpeed(); }},
    {"NiPSysInitialRotSpeedVarCtlr", "rotation", &MakeNiPSysInitialRotSpeedVarCtlr,
     [](const NiPSysModifier& k) { return static_cast<const NiPSysRotationModifier&>(k).GetInitialRotSpeedVar(); }},
    {"NiPSysInitialRotAngleCtlr", "rotation", &MakeNiPSysInitialRotAngleCtlr,
     [](const NiPSysModifier& k) { return static_cast<const NiPSysRotationModifier&>(k).GetInitialRotAngle(); }},
    {"NiPSysInitialRotAngleVarCtlr", "rotation", &MakeNiPSysInitialRotAngleVarCtlr,
     [](const NiPSysModifier& k) { return static_cast<const NiPSysRotationModifier&>(k).GetInitialRotAngleVar(); }},
};

// One modifier of each kind the float controllers drive, named after it,
// and a colour modifier that none of them accepts.
NiParticleSystem* SystemOfEveryDrivenKind() {
  // The names must match the pcModifier column of the table. The driven parameters are passed as 0
  // or 1, so the 0.75 that the table test looks for cannot be a starting value.
  NiParticleSystem* pkSystem = psystest::MakeSystem(4);
  pkSystem->AddModifier(
      new NiPSysBoxEmitter("emitter", nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, NiColorA(1, 1, 1, 1), 1, 1, 0, 0));
  // One gravity field serves the magnitude, attenuation and maximum distance controllers, which
  // apply to field modifiers in general.
  pkSystem->AddModifier(new NiPSysGravityFieldModifier("field", nullptr, 0, 0, false, 0, NiPoint3(0, -1, 0)));
  pkSystem->AddModifier(
      new NiPSysAirFieldModifier("air", nullptr, 0, 0, false, 0, NiPoint3(1, 0, 0), 0, 0, false, false, false, 0));
  // Strength is 1 and decay 0, the two values that the kind test later expects to find untouched.
  pkSystem->AddModifier(new NiPSysGravityModifier("gravity", nullptr, NiPoint3(1, 0, 0), 0, 1,
                                                  NiPSysGravityModifier::FORCE_PLANAR, 0, 1));
  pkSystem->AddModifier(new NiPSysRotationModifier("rotation", 0, 0, false, 0, 0, false, NiPoint3(1, 0, 0)));
  // Gets no colour keys. The tests that use this system update controllers only and do not run the
  // system itself.
  pkSystem->AddModifier(new NiPSysColorModifier("colour", nullptr));
  return pkSystem;
}

TEST(NiPSysFloatCtlrs, EachWritesItsParameterOfItsKindOnly) {
  for (const FloatCtlrCase& kCase : g_akFloatCtlrCases) {
    SCOPED_TRACE(kCase.pcClass);
    // A fresh system for each row, so a value written by one controller cannot pass for the work
    // of another.
    NiPointer<NiParticleSystem> spSystem = SystemOfEveryDrivenKind();
    NiPointer<NiPSysModifierFloatCtlr> spCtlr = WithKeyRange(kCase.pfnMake(kCase.pcModifier));
    EXPECT_STREQ(spCtlr->GetTypeRecord()->GetName(), kCase.pcClass);
    // A constant interpolator gives the same value at any time. 0.75 lies between 0 and 1, so the
    // air field parameters, which are clamped, take it unchanged as well.
    spCtlr->SetInterpolator(new NiFloatInterpolator(0.75f));
    // Binding happens here: the controller looks up its modifier by name, so the system must
    // already hold its modifiers.
    spCtlr->SetTarget(spSystem);
    EXPECT_TRUE(spCtlr->AcceptsTarget(spSystem));
    spCtlr->Update(1.0f);
    const NiPSysModifier* pkModifier = spSystem->FindModifierByName(kCase.pcModifier);
    EXPECT_FLOAT_EQ(kCase.pfnRead(*pkModifier), 0.75f);
    EXPECT_STREQ(spCtlr->GetControllerID(), kCase.pcModifier);

    // The name is found this time but the modifier is of the wrong kind. AcceptsTarget must say
    // so, and Update must leave the modifier alone instead of casting it.
    NiPointer<NiPSysModifierFloatCtlr> spWrong = WithKeyRange(kCase.pfnMake("colour"));
    spWrong->SetInterpolator(new NiFloatInterpolator(0.5f));
    spWrong->SetTarget(spSystem);
    EXPECT_FALSE(spWrong->AcceptsTarget(spSystem)) << "a colour modifier is none of the kinds";
    spWrong->Update(1.0f);
  }
}

TEST(NiPSysFloatCtlrs, AirFieldValuesAreClampedAndTheMaxDistanceSquared) {
  NiPointer<NiParticleSystem> spSystem = SystemOfEveryDrivenKind();
  auto* pkAir = static_cast<NiPSysAirFieldModifier*>(spSystem->FindModifierByName("air"));
  NiPointer<NiPSysModifierFloatCtlr> spFriction = WithKeyRange(new NiPSysAirFieldAirFrictionCtlr("air"));
  spFriction->SetTarget(spSystem);
  // Each pair is the value fed in and the value expected after clamping to the range 0 to 1: one
  // above it, one below it and one inside it.
  for (const auto& kCase : {std::pair<float, float>{1.5f, 1.0f}, {-0.25f, 0.0f}, {0.5f, 0.5f}}) {
    spFriction->SetInterpolator(new NiFloatInterpolator(kCase.first));
    // The rounds all update at time 1.0. Forcing the update makes the controller apply the new
    // interpolator although the time has not moved.
    spFriction->SetForceUpdate(true);
    spFriction->Update(1.0f);
    EXPECT_EQ(pkAir->GetAirFriction(), kCase.second) << kCase.first;
  }
  NiPointer<NiPSysModifierFloatCtlr> spDistance = WithKeyRange(new NiPSysFieldMaxDistanceCtlr("field"));
  spDistance->SetInterpolator(new NiFloatInterpolator(3.0f));
  spDistance->SetTarget(spSystem);
  spDistance->Update(1.0f);
  auto* pkField = static_cast<NiPSysFieldModifier*>(spSystem->FindModifierByName("field"));
  EXPECT_EQ(pkField->GetMaxDistance(), 3.0f);
  // The modifier keeps the square beside the distance, so the controller's write has to refresh
  // both: 3 gives 9.
  EXPECT_EQ(pkField->GetMaxDistanceSquared(), 9.0f);
}

// A gravity modifier is no field modifier: a field controller bound to it
// by name writes nothing.
TEST(NiPSysFloatCtlrs, AKindTestedByTypeRecordNotByName) {
  NiPointer<NiParticleSystem> spSystem = SystemOfEveryDrivenKind();
  NiPointer<NiPSysModifierFloatCtlr> spMagnitude = WithKeyRange(new NiPSysFieldMagnitudeCtlr("gravity"));
  // The 9 differs from both the strength and the decay. Had the controller treated the gravity
  // modifier as a field and written a magnitude, the bytes would have landed in some unrelated
  // member.
  spMagnitude->SetInterpolator(new NiFloatInterpolator(9.0f));
  spMagnitude->SetTarget(spSystem);
  spMagnitude->Update(1.0f);
  auto* pkGravity = static_cast<NiPSysGravityModifier*>(spSystem->FindModifierByName("gravity"));
  // Both values are still those passed in SystemOfEveryDrivenKind.
  EXPECT_EQ(pkGravity->GetStrength(), 1.0f);
  EXPECT_EQ(pkGravity->GetDecay(), 0.0f);
}

// Names need not be unique within a system. The lookup takes the first match in the modifiers'
// order, here the rotation modifier at 3000 ahead of the gravity modifier at 4000.
TEST(NiPSysModifierCtlr, BindsTheFirstModifierOfTheName) {
  NiPointer<NiParticleSystem> spSystem = psystest::MakeSystem(4);
  auto* pkLate = new NiPSysRotationModifier("twin", 0, 0, false, 0, 0, false, NiPoint3(1, 0, 0));
  auto* pkEarly =
      new NiPSysGravityModifier("twin", nullptr, NiPoint3(1, 0, 0), 0, 1, NiPSysGravityModifier::FORCE_PLANAR, 0, 1);
  spSystem->AddModifier(pkLate);
  spSystem->AddModifier(pkEarly);
  NiPointer<NiPSysModifierActiveCtlr> spActive = new NiPSysModifierActiveCtlr("twin");
  spActive->SetTarget(spSystem);
  EXPECT_EQ(spActive->GetModifier(), pkLate) << "order 3000 before 4000";
  // A name that matches nothing leaves the controller with a null modifier.
  NiPointer<NiPSysModifierActiveCtlr> spNobody = new NiPSysModifierActiveCtlr("nobody");
  spNobody->SetTarget(spSystem);
  EXPECT_EQ(spNobody->GetModifier(), nullptr);
  EXPECT_FALSE(spNobody->AcceptsTarget(spSystem));
  spNobody->SetInterpolator(new NiBoolInterpolator(false));
  // There is nothing to check afterwards: the call only has to return without using the null
  // modifier.
  spNobody->Update(1.0f);
}

// Counts the calls of SetActive.
class CountingActivePSysModifier : public NiPSysModifier {
 public:
  explicit CountingActivePSysModifier(const char* pcName) : NiPSysModifier(pcName, 0) {}
  // Empty because the test is concerned with the active flag alone.
  void Update(float, NiPSysData*) override {}
  void SetActive(bool bActive) override {
    // Counts calls, not changes, so a redundant call with the same value shows up too. Passing the
    // value on to the base class keeps GetActive correct.
    ++m_iCalls;
    NiPSysModifier::SetActive(bActive);
  }
  int m_iCalls = 0;
};

TEST(NiPSysModifierActiveCtlr, SwitchesOnlyOnAChange) {
  NiPointer<NiParticleSystem> spSystem = psystest::MakeSystem(4);
  auto* pkModifier = new CountingActivePSysModifier("m");
  spSystem->AddModifier(pkModifier);
  NiPointer<NiPSysModifierActiveCtlr> spActive = WithKeyRange(new NiPSysModifierActiveCtlr("m"));
  spActive->SetTarget(spSystem);
  // The modifier starts active, so true is no change and two updates must make no call.
  spActive->SetInterpolator(new NiBoolInterpolator(true));
  spActive->Update(1.0f);
  spActive->Update(2.0f);
  EXPECT_EQ(pkModifier->m_iCalls, 0);
  // The first update after this turns the modifier off with one call; the second finds it off
  // already and makes none, so the total stays at 1.
  spActive->SetInterpolator(new NiBoolInterpolator(false));
  spActive->Update(3.0f);
  spActive->Update(4.0f);
  EXPECT_EQ(pkModifier->m_iCalls, 1);
  EXPECT_FALSE(pkModifier->GetActive());
  NiPointer<NiInterpolator> spPose = spActive->MakePoseInterpolator();
  // Starts as the opposite of the expected value, so that false can only have been written by
  // UpdateBool.
  bool bPosed = true;
  ASSERT_TRUE(spPose->UpdateBool(0.0f, nullptr, bPosed));
  EXPECT_FALSE(bPosed) << "the pose holds the modifier's current value";
}

TEST(NiPSysModifierCtlr, ClonedControllersDriveTheClonedModifiers) {
  NiPointer<NiParticleSystem> spSystem = SystemOfEveryDrivenKind();
  NiPointer<NiPSysModifierFloatCtlr> spSpeed = WithKeyRange(new NiPSysEmitterSpeedCtlr("emitter"));
  spSpeed->SetInterpolator(new NiFloatInterpolator(4.0f));
  // The controller is bound before the system is cloned, so the clone receives a controller of its
  // own along with its modifiers.
  spSpeed->SetTarget(spSystem);
  NiPointer<NiParticleSystem> spClone = static_cast<NiParticleSystem*>(spSystem->Clone());
  // Only one controller was attached, so the head of the clone's list is the copy of spSpeed and
  // the cast holds.
  auto* pkCloneCtlr = static_cast<NiPSysModifierFloatCtlr*>(spClone->GetControllers());
  ASSERT_NE(pkCloneCtlr, nullptr);
  // The copy must point at the clone's emitter. If it kept the original's pointer, updating the
  // clone would change the wrong system.
  EXPECT_EQ(pkCloneCtlr->GetModifier(), spClone->FindModifierByName("emitter"));
  // Only the clone's controller is updated. Its emitter goes to 4 while the original's stays at
  // the 0 it was built with, which shows that the two share no modifier.
  pkCloneCtlr->Update(1.0f);
  EXPECT_EQ(static_cast<NiPSysEmitter*>(spClone->FindModifierByName("emitter"))->GetSpeed(), 4.0f);
  EXPECT_EQ(static_cast<NiPSysEmitter*>(spSystem->FindModifierByName("emitter"))->GetSpeed(), 0.0f);
}

}  // namespace
