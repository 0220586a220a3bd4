// Particle objects in scene files: the loader names, hand-made files and
// blocks of older forms, checks on what a file gives, and round trips in
// the newest form.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/animation/NiBoolInterpolator.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/particles/NiMeshPSysData.h"
#include "engine/particles/NiMeshParticleSystem.h"
#include "engine/particles/NiPSysAgeDeathModifier.h"
#include "engine/particles/NiPSysAirFieldModifier.h"
#include "engine/particles/NiPSysBombModifier.h"
#include "engine/particles/NiPSysBoxEmitter.h"
#include "engine/particles/NiPSysColliderManager.h"
#include "engine/particles/NiPSysDragModifier.h"
#include "engine/particles/NiPSysEmitterCtlr.h"
#include "engine/particles/NiPSysMeshEmitter.h"
#include "engine/particles/NiPSysMeshUpdateModifier.h"
#include "engine/particles/NiPSysGravityModifier.h"
#include "engine/particles/NiPSysGrowFadeModifier.h"
#include "engine/particles/NiPSysPlanarCollider.h"
#include "engine/particles/NiPSysPositionModifier.h"
#include "engine/particles/NiPSysRotationModifier.h"
#include "engine/particles/NiPSysSpawnModifier.h"
#include "engine/particles/NiPSysSphericalCollider.h"
#include "engine/particles/NiPSysUpdateCtlr.h"
#include "engine/particles/NiParticleLibrary.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/tests/StreamSteps.h"
#include "testing/Fixture.h"

namespace {

// A version packs its four numbers into one byte each, the first one highest: 0x0A, 0x00, 0x01,
// 0x0D reads as 10.0.1.13.
constexpr uint32_t kParticleV10_0_1_13 = 0x0A00010D;
constexpr uint32_t kParticleV10_2_0_0 = 0x0A020000;

// Two kinds of data come through here. The names ending in ".nif.hex" are whole files for
// NiNIFStream::Load; those ending in plain ".hex" hold the bytes of a single object or part and go
// through LoadSteps.
vtest::Bytes ParticleFixture(const char* pcName) {
  return vtest::Fixture(std::string("engine/particles/tests/data/") + pcName);
}

// Returns false when the load fails; the reason then stays in the stream, where the tests read it
// with GetLastError and GetLastErrorMessage.
bool LoadParticleBytes(NiNIFStream& kStream, const vtest::Bytes& kBytes) {
  return kStream.Load(kBytes.data(), static_cast<uint32_t>(kBytes.size()));
}

TEST(ParticleLibrary, RegistersItsFiftyOneClassesInOrder) {
  // The order is part of the check. A class added to the library needs its name here at the same
  // position as in the loader list.
  const std::vector<std::string> kExpected = {"NiMeshParticleSystem",
                                              "NiMeshPSysData",
                                              "NiParticleSystem",
                                              "NiPSysAirFieldAirFrictionCtlr",
                                              "NiPSysAirFieldInheritVelocityCtlr",
                                              "NiPSysAirFieldModifier",
                                              "NiPSysAirFieldSpreadCtlr",
                                              "NiPSysAgeDeathModifier",
                                              "NiPSysBombModifier",
                                              "NiPSysBoundUpdateModifier",
                                              "NiPSysBoxEmitter",
                                              "NiPSysColliderManager",
                                              "NiPSysColorModifier",
                                              "NiPSysCylinderEmitter",
                                              "NiPSysData",
                                              "NiPSysDragFieldModifier",
                                              "NiPSysDragModifier",
                                              "NiPSysEmitterCtlr",
                                              "NiPSysEmitterCtlrData",
                                              "NiPSysEmitterDeclinationCtlr",
                                              "NiPSysEmitterDeclinationVarCtlr",
                                              "NiPSysEmitterInitialRadiusCtlr",
                                              "NiPSysEmitterLifeSpanCtlr",
                                              "NiPSysEmitterPlanarAngleCtlr",
                                              "NiPSysEmitterPlanarAngleVarCtlr",
                                              "NiPSysEmitterSpeedCtlr",
                                              "NiPSysFieldAttenuationCtlr",
                                              "NiPSysFieldMagnitudeCtlr",
                                              "NiPSysFieldMaxDistanceCtlr",
                                              "NiPSysGravityModifier",
                                              "NiPSysGravityFieldModifier",
                                              "NiPSysGravityStrengthCtlr",
                                              "NiPSysGrowFadeModifier",
                                              "NiPSysInitialRotAngleCtlr",
                                              "NiPSysInitialRotAngleVarCtlr",
                                              "NiPSysInitialRotSpeedCtlr",
                                              "NiPSysInitialRotSpeedVarCtlr",
                                              "NiPSysMeshEmitter",
                                              "NiPSysMeshUpdateModifier",
                                              "NiPSysModifierActiveCtlr",
                                              "NiPSysPlanarCollider",
                                              "NiPSysPositionModifier",
                                              "NiPSysRadialFieldModifier",
                                              "NiPSysResetOnLoopCtlr",
                                              "NiPSysRotationModifier",
                                              "NiPSysSpawnModifier",
                                              "NiPSysSphereEmitter",
                                              "NiPSysSphericalCollider",
                                              "NiPSysTurbulenceFieldModifier",
                                              "NiPSysUpdateCtlr",
                                              "NiPSysVortexFieldModifier"};
  std::vector<std::string> kNames;
  // The names are copied into strings because comparing the char pointers themselves would compare
  // addresses, not text.
  for (const char* pcName : NiParticleLibraryLoaderNames()) kNames.emplace_back(pcName);
  EXPECT_EQ(kNames, kExpected);
  for (const std::string& kName : kExpected) {
    NiPointer<NiObject> spObject = NiNIFStream::CreateObjectByName(kName.c_str());
    ASSERT_NE(spObject, nullptr) << kName;
    // Asking the created object for its type name catches a loader that is registered under one
    // name but builds another class.
    EXPECT_EQ(spObject->GetTypeRecord()->GetName(), kName);
  }
  NiParticleLibraryShutdown();
  EXPECT_EQ(NiNIFStream::CreateObjectByName("NiPSysData"), nullptr);
  // The loaders are registered again because the tests share one process: without this, later
  // tests could not create particle classes by name.
  NiParticleLibraryInit();
  // The smart pointer takes the new object, so it is released at the end of the statement.
  EXPECT_NE(NiPointer<NiObject>(NiNIFStream::CreateObjectByName("NiPSysData")), nullptr);
}

TEST(ParticleStream, AHandMadeSystemLoadsWithItsModifiersInOrder) {
  NiNIFStream kStream;
  ASSERT_TRUE(LoadParticleBytes(kStream, ParticleFixture("particle_system_20.2.0.8.nif.hex")))
      << kStream.GetLastErrorMessage();
  auto* pkSystem = NiDynamicCast<NiParticleSystem>(kStream.GetObjectAt(0));
  ASSERT_NE(pkSystem, nullptr);
  EXPECT_FALSE(pkSystem->GetWorldSpace());
  ASSERT_EQ(pkSystem->GetModifierCount(), 2u);
  EXPECT_STREQ(pkSystem->GetModifierAt(0)->GetName(), "Death");
  EXPECT_STREQ(pkSystem->GetModifierAt(1)->GetName(), "Move");
  EXPECT_EQ(pkSystem->GetModifierAt(0)->GetSystem(), pkSystem);
  NiPSysData* pkData = pkSystem->GetPSysData();
  ASSERT_NE(pkData, nullptr);
  EXPECT_EQ(pkData->GetMaxCount(), 2u);
  EXPECT_EQ(pkData->GetActiveVertexCount(), 1u);
  EXPECT_EQ(pkData->GetAddedParticlesBase(), 1u);
  // This is a reference into the data's record array, not a copy, so the age check after the
  // updates below sees the changed value.
  const NiParticleRecord& kRecord = pkData->GetParticleInfo()[0];
  EXPECT_EQ(kRecord.m_kVelocity, NiPoint3(1, 0, 0));
  EXPECT_EQ(kRecord.m_fAge, 0.5f);
  EXPECT_EQ(kRecord.m_fLifeSpan, 2.0f);
  EXPECT_EQ(kRecord.m_fLastUpdate, 0.25f);
  EXPECT_EQ(kRecord.m_usCode, 7u);
  EXPECT_EQ(pkData->GetRotationSpeeds()[0], 1.5f);
  EXPECT_EQ(pkData->GetRotationAngles()[0], 0.25f);
  // Slot 1 is not live, since the active count is 1, but its colour is still read: the arrays
  // cover the maximum count of 2.
  EXPECT_EQ(pkData->GetColors()[1], NiColorA(0, 1, 0, 1));

  // It runs: a first update of zero step, then half a second.
  pkSystem->UpdateSystem(0.25f);
  // The record was last updated at 0.25, so the update at 0.25 makes no step and this one makes a
  // step of 0.5. The age goes from 0.5 to 1.0, below the life span of 2, so the death modifier
  // keeps the particle. Velocity (1, 0, 0) adds 0.5 to x.
  pkSystem->UpdateSystem(0.75f);
  EXPECT_EQ(kRecord.m_fAge, 1.0f);
  EXPECT_EQ(pkData->GetVertices()[0], NiPoint3(1.5f, 2, 3));
}

TEST(ParticleStream, TheHandMadeSystemComesBackEqualFromTheNewestForm) {
  NiNIFStream kStream;
  ASSERT_TRUE(LoadParticleBytes(kStream, ParticleFixture("particle_system_20.2.0.8.nif.hex")));
  // The loaded system is saved and read again, and the result is compared with the first load.
  // This ties the writer to the reader, while the test above ties the reader to fixed bytes.
  NiPointer<NiObject> spBack = scenetest::RoundTrip(kStream.GetObjectAt(0));
  ASSERT_NE(spBack, nullptr);
  EXPECT_TRUE(spBack->IsEqual(kStream.GetObjectAt(0)));
}

// Patches a field of the hand-made system: the offset of a value counted
// from the end of the file.
vtest::Bytes PatchedSystem(size_t stFromEnd, uint32_t uiValue, size_t stWidth) {
  vtest::Bytes kBytes = ParticleFixture("particle_system_20.2.0.8.nif.hex");
  // Copies the first stWidth bytes of the value, which are its low bytes on a little-endian
  // machine. A width of 2 thus replaces one 16-bit field. The offset must be at least the width
  // and no larger than the file, or the copy leaves the buffer.
  std::memcpy(kBytes.data() + kBytes.size() - stFromEnd, &uiValue, stWidth);
  return kBytes;
}

TEST(ParticleStream, CountsThatDoNotFitFailTheLoad) {
  // The footer (8 bytes), the position modifier (13), the age/death
  // modifier (18), then the data's added count and base.
  const size_t stDataEnd = 8 + 13 + 18;
  // The data has two slots, so 3 is the smallest value that does not fit the added count or the
  // base. They are the last two 16-bit fields of the data block, 4 and 2 bytes before its end. The
  // modifier count lies 12 bytes before the 215-byte data block: its own 4 bytes, then two links
  // of 4 bytes, which makes it 39 + 215 + 12 = 266 bytes from the end of the file.
  const struct {
    const char* pcWhat;
    size_t stFromEnd, stWidth;
    uint32_t uiValue;
  } akCases[] = {
      {"added particles past the slots", stDataEnd + 4, 2, 3},
      {"an added block starting past the slots", stDataEnd + 2, 2, 3},
      {"a modifier count larger than the file", stDataEnd + 215 + 12, 4, 0x7FFFFFFF},
  };
  for (const auto& kCase : akCases) {
    // A new stream for each case, so the error checked below cannot be left over from the case
    // before.
    NiNIFStream kStream;
    EXPECT_FALSE(LoadParticleBytes(kStream, PatchedSystem(kCase.stFromEnd, kCase.uiValue, kCase.stWidth)))
        << kCase.pcWhat;
    EXPECT_EQ(kStream.GetLastError(), NiNIFStream::LOAD_DAMAGED) << kCase.pcWhat;
  }
}

// Every update moves the slots' positions: data whose vertex array flag is
// cleared is damaged, refused before any update could write through it.
TEST(ParticleStream, ParticleSlotsWithoutPositionsFailTheLoad) {
  NiNIFStream kStream;
  EXPECT_FALSE(LoadParticleBytes(kStream, ParticleFixture("particle_system_no_positions_20.2.0.8.nif.hex")));
  EXPECT_EQ(kStream.GetLastError(), NiNIFStream::LOAD_DAMAGED);
  EXPECT_STREQ(kStream.GetLastErrorMessage(), "Particle slots without positions.");
  // A refused file leaves no objects in the stream, so a caller cannot pick up a half-read system.
  EXPECT_EQ(kStream.GetObjectCount(), 0u);
}

TEST(ParticleStream, OldParticleDataTurnsQuaternionsIntoAnglesAndAxes) {
  NiPointer<NiPSysData> spData = new NiPSysData;
  const vtest::Bytes kBytes = ParticleFixture("psys_data_10.2.0.0.hex");
  // Starts as true so that the check below passes only if LoadSteps reports success itself.
  bool bFailed = true;
  // LoadSteps returns the number of bytes it used. Comparing that with the full size catches a
  // field that is skipped or read at the wrong width, even when the values checked below happen to
  // match.
  EXPECT_EQ(scenetest::LoadSteps(*spData, kParticleV10_2_0_0, kBytes, &bFailed), kBytes.size());
  ASSERT_FALSE(bFailed);
  // The quaternions are gone once they are converted; angles and axes are what remains.
  EXPECT_EQ(spData->GetRotations(), nullptr);
  ASSERT_NE(spData->GetRotationAngles(), nullptr);
  // The stored rotation is a quarter turn about z, pi / 2 or about 1.5708. The conversion goes
  // through floating-point maths, so angle and axis are compared with a tolerance.
  EXPECT_NEAR(spData->GetRotationAngles()[0], 1.5707964f, 1e-5f);
  EXPECT_NEAR(spData->GetRotationAxes()[0].z, 1.0f, 1e-5f);
  ASSERT_NE(spData->GetRotationSpeeds(), nullptr) << "speeds exist, at rest, where angles do";
  EXPECT_EQ(spData->GetRotationSpeeds()[0], 0.0f);
  const NiParticleRecord& kRecord = spData->GetParticleInfo()[0];
  EXPECT_EQ(kRecord.m_kVelocity, NiPoint3(0, 3, 0));
  EXPECT_EQ(kRecord.m_fAge, 1.0f);
  EXPECT_EQ(kRecord.m_fLastUpdate, 0.5f);
  EXPECT_EQ(kRecord.m_usGeneration, 2u);
  EXPECT_EQ(kRecord.m_usCode, 9u);
  // Saved in the newest form: 28-byte records and the speeds' flag.
  NiPointer<NiObject> spBack = scenetest::RoundTrip(spData);
  ASSERT_NE(spBack, nullptr);
  EXPECT_TRUE(spBack->IsEqual(spData));
}

TEST(ParticleStream, AnOldEmitterControllerTakesItsKeysAsInterpolators) {
  NiNIFStream kStream;
  ASSERT_TRUE(LoadParticleBytes(kStream, ParticleFixture("emitter_ctlr_10.1.0.103.nif.hex")))
      << kStream.GetLastErrorMessage();
  auto* pkCtlr = NiDynamicCast<NiPSysEmitterCtlr>(kStream.GetObjectAt(0));
  ASSERT_NE(pkCtlr, nullptr);
  EXPECT_STREQ(pkCtlr->GetModifierName(), "Emitter");
  // Interpolator 0 drives the birth rate as a float and interpolator 1 the active state as a bool.
  // The casts fail if the two are swapped.
  auto* pkRate = NiDynamicCast<NiFloatInterpolator>(pkCtlr->GetInterpolator(0));
  auto* pkActive = NiDynamicCast<NiBoolInterpolator>(pkCtlr->GetInterpolator(1));
  ASSERT_NE(pkRate, nullptr);
  ASSERT_NE(pkActive, nullptr);
  EXPECT_EQ(pkRate->GetChannelKeyCount(0), 2u);
  EXPECT_EQ(pkActive->GetChannelKeyCount(0), 2u);
  // On and off cannot be blended, so the bool keys must hold each value until the next key.
  EXPECT_EQ(pkActive->GetChannelKeyType(0), NiAnimationKey::HOLDKEY);
  float fRate = 0.0f;
  ASSERT_TRUE(pkRate->UpdateFloat(5.0f, nullptr, fRate));
  EXPECT_EQ(fRate, 15.0f);
  // Starts as true, so the false expected below must have been written by the interpolator.
  bool bActive = true;
  ASSERT_TRUE(pkActive->UpdateBool(6.0f, nullptr, bActive));
  EXPECT_FALSE(bActive);

  // Saved in the newest form, with interpolator links and no data object.
  NiPointer<NiObject> spBack = scenetest::RoundTrip(pkCtlr);
  // The inner cast turns the smart pointer into a plain NiObject pointer, which the dynamic cast
  // then works on.
  auto* pkBack = NiDynamicCast<NiPSysEmitterCtlr>(static_cast<NiObject*>(spBack));
  ASSERT_NE(pkBack, nullptr);
  EXPECT_TRUE(pkBack->IsEqual(pkCtlr));
  EXPECT_STREQ(pkBack->GetModifierName(), "Emitter") << "kept without its modifier in the file";
  EXPECT_NE(NiDynamicCast<NiBoolInterpolator>(pkBack->GetInterpolator(1)), nullptr);
}

TEST(ParticleStream, AGravityModifierOfTenZeroOneThirteenHasNoTurbulence) {
  NiPointer<NiPSysGravityModifier> spGravity = new NiPSysGravityModifier;
  const vtest::Bytes kBytes = ParticleFixture("gravity_10.0.1.13.hex");
  bool bFailed = true;
  // Using exactly the whole record shows that the reader does not look for turbulence fields in
  // this version. The values 0 and 1 checked below are then the constructor's defaults, left
  // untouched.
  EXPECT_EQ(scenetest::LoadSteps(*spGravity, kParticleV10_0_1_13, kBytes, &bFailed), kBytes.size());
  ASSERT_FALSE(bFailed);
  EXPECT_STREQ(spGravity->GetName(), "Fall");
  EXPECT_EQ(spGravity->GetOrder(), 4000u);
  EXPECT_EQ(spGravity->GetGravityAxis(), NiPoint3(0, 0, -1));
  EXPECT_EQ(spGravity->GetStrength(), 2.0f);
  EXPECT_EQ(spGravity->GetForceType(), NiPSysGravityModifier::FORCE_SPHERICAL);
  EXPECT_EQ(spGravity->GetTurbulence(), 0.0f);
  EXPECT_EQ(spGravity->GetTurbulenceScale(), 1.0f);
  // The newest form is written from the object as it now stands, so the defaults have to survive a
  // save as well.
  NiPointer<NiObject> spBack = scenetest::RoundTrip(spGravity);
  ASSERT_NE(spBack, nullptr);
  EXPECT_TRUE(spBack->IsEqual(spGravity));
}

TEST(ParticleStream, AColliderChainWithoutAnEndFailsTheLoad) {
  NiNIFStream kStream;
  // The colliders here link round in a ring. A walk along the next links that waits for a null
  // would not end, so the load has to notice the ring and report damage.
  EXPECT_FALSE(LoadParticleBytes(kStream, ParticleFixture("collider_cycle_20.2.0.8.nif.hex")));
  EXPECT_EQ(kStream.GetLastError(), NiNIFStream::LOAD_DAMAGED);
}

TEST(ParticleStream, PoolCapacitiesAreBoundedByTheParticleCount) {
  // The hand-made system's data block (two slots), then the hand-made mesh
  // part with its first capacity patched.
  const vtest::Bytes kFile = ParticleFixture("particle_system_20.2.0.8.nif.hex");
  const size_t stDataEnd = kFile.size() - (8 + 13 + 18);
  // Builds one mesh data record from two fixtures: the 215-byte particle data block cut from the
  // system file, then the pool part with its first capacity replaced. Each call starts from fresh
  // copies and a fresh reader, so the two runs do not affect each other.
  auto fnLoadPools = [&](uint32_t uiFirstCapacity, bool& bFailed) {
    vtest::Bytes kBytes(kFile.begin() + static_cast<std::ptrdiff_t>(stDataEnd - 215),
                        kFile.begin() + static_cast<std::ptrdiff_t>(stDataEnd));
    vtest::Bytes kPools = ParticleFixture("mesh_psys_pools_20.2.0.8.hex");
    // The first capacity is a 32-bit field 9 bytes into the pool part. If fields ahead of it
    // change in the fixture, this offset must change too.
    std::memcpy(kPools.data() + 9, &uiFirstCapacity, 4);
    kBytes.insert(kBytes.end(), kPools.begin(), kPools.end());
    NiPointer<NiMeshPSysData> spReader = new NiMeshPSysData;
    scenetest::LoadSteps(*spReader, NiNIFStream::CURRENT_VERSION, kBytes, &bFailed);
    return spReader;
  };
  bool bFailed = true;
  // A capacity of 2 equals the slot count and is accepted, so the limit is inclusive. An empty
  // pool, as in the second place, is also allowed.
  NiPointer<NiMeshPSysData> spGood = fnLoadPools(2, bFailed);
  EXPECT_FALSE(bFailed);
  EXPECT_EQ(spGood->GetPoolCount(), 3u);
  EXPECT_EQ(spGood->GetPoolCapacity(0), 2u);
  EXPECT_EQ(spGood->GetPoolCapacity(1), 0u);
  EXPECT_EQ(spGood->GetPoolCapacity(2), 1u);
  EXPECT_TRUE(spGood->GetFillPoolsOnLoad());
  // One more than the two slots must fail. The returned reader is not needed and is released at
  // once.
  fnLoadPools(3, bFailed);
  EXPECT_TRUE(bFailed);
}

// A system of every kind of part, built in code, saved and read back.
TEST(ParticleStream, ASystemOfManyPartsComesBackEqual) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiNode> spPlacer = new NiNode;
  // The placer is attached first and the system second. The checks at the end rely on this, taking
  // the placer from child 0 and the system from child 1.
  spRoot->AttachChild(spPlacer);
  auto* pkSystem = new NiParticleSystem(8, true, true, true);
  spRoot->AttachChild(pkSystem);
  // The same spawn modifier is used by the system, the death modifier and the planar collider, so
  // the saved form must link to one object from several places.
  auto* pkSpawn = new NiPSysSpawnModifier("spawn", 2, 0.5f, 1, 3, 0.1f, 0.2f, 4.0f, 1.0f);
  pkSystem->AddModifier(pkSpawn);
  pkSystem->AddModifier(new NiPSysAgeDeathModifier("death", true, pkSpawn));
  pkSystem->AddModifier(
      new NiPSysBoxEmitter("box", spPlacer, 1, 2, 3, 4, 5, 6, 7, 8, 9, NiColorA(1, 0, 1, 1), 2, 3, 4, 5));
  pkSystem->AddModifier(new NiPSysRotationModifier("spin", 1, 2, true, 3, 4, false, NiPoint3(0, 1, 0)));
  auto* pkPlane =
      new NiPSysPlanarCollider(0.5f, true, false, pkSpawn, spPlacer, 2, 3, NiPoint3(0, 0, 1), NiPoint3(1, 0, 0));
  auto* pkSphere = new NiPSysSphericalCollider(0.25f, false, true, nullptr, nullptr, 4.0f);
  // The colliders form a chain, plane then sphere, and the manager is given only the head. Each
  // collider's link back to the manager is set by hand here.
  pkPlane->SetNext(pkSphere);
  auto* pkManager = new NiPSysColliderManager("colliders", pkPlane);
  pkPlane->SetManager(pkManager);
  pkSphere->SetManager(pkManager);
  pkSystem->AddModifier(pkManager);
  pkSystem->AddModifier(new NiPSysPositionModifier("move"));
  // The controller names its modifier as text. "box" matches the emitter added above, and that
  // name is what binds the two.
  auto* pkEmit = new NiPSysEmitterCtlr("box");
  pkEmit->SetInterpolator(new NiFloatInterpolator(20.0f), 0);
  pkEmit->SetInterpolator(new NiBoolInterpolator(true), 1);
  pkEmit->SetTarget(pkSystem);
  (new NiPSysUpdateCtlr)->SetTarget(pkSystem);
  NiPointer<NiObject> spBack = scenetest::RoundTrip(spRoot);
  ASSERT_NE(spBack, nullptr);
  EXPECT_TRUE(spBack->IsEqual(spRoot));
  auto* pkBackSystem = static_cast<NiParticleSystem*>(static_cast<NiNode*>(spBack.operator NiObject*())->GetAt(1));
  auto* pkBackBox = static_cast<NiPSysBoxEmitter*>(pkBackSystem->FindModifierByName("box"));
  // The emitter's link must lead to the placer in the loaded tree. A pointer to the original
  // placer would mean that the link was not resolved within the file.
  EXPECT_EQ(pkBackBox->GetEmitterObject(), static_cast<NiNode*>(spBack.operator NiObject*())->GetAt(0));
  // The emitter controller is the head of the chain because the update controller places itself
  // last, so the cast depends on that rule.
  auto* pkBackEmit = static_cast<NiPSysEmitterCtlr*>(pkBackSystem->GetControllers());
  EXPECT_EQ(pkBackEmit->GetModifier(), pkBackBox) << "bound again after the load";
}

TEST(ParticleStream, EveryClassComesBackEqualOnItsOwn) {
  for (const char* pcName : NiParticleLibraryLoaderNames()) {
    // Systems and their data are compared with particle slots in place.
    NiPointer<NiObject> spObject = NiNIFStream::CreateObjectByName(pcName);
    // The object made by name has no slots to compare, so it is replaced by one with three. The
    // assignment releases the first object.
    if (std::strcmp(pcName, "NiParticleSystem") == 0) spObject = new NiParticleSystem(3, true, false, true);
    if (std::strcmp(pcName, "NiPSysData") == 0) spObject = new NiPSysData(3, false, true);
    if (std::strcmp(pcName, "NiMeshParticleSystem") == 0) {
      spObject = new NiMeshParticleSystem(3, false, true, false, 2, 2, true);
    }
    if (std::strcmp(pcName, "NiMeshPSysData") == 0) spObject = new NiMeshPSysData(3, true, false, 2, 1, false);
    NiPointer<NiObject> spBack = scenetest::RoundTrip(spObject);
    ASSERT_NE(spBack, nullptr) << pcName;
    EXPECT_TRUE(spBack->IsEqual(spObject)) << pcName;
  }
}

}  // namespace

namespace {

// Little-endian fields of the older record forms, written out from their
// layouts.
struct OldRecord {
  // The fields land here in the order of the calls. Each method returns the record itself, so a
  // chain of calls reads like the layout, from left to right.
  vtest::Bytes kBytes;
  OldRecord& U8(uint8_t ucValue) {
    kBytes.push_back(ucValue);
    return *this;
  }
  OldRecord& U16(uint16_t usValue) {
    vtest::PutU16(kBytes, usValue);
    return *this;
  }
  OldRecord& U32(uint32_t uiValue) {
    vtest::PutU32(kBytes, uiValue);
    return *this;
  }
  OldRecord& F32(std::initializer_list<float> kValues) {
    for (float fValue : kValues) scenetest::PutF32(kBytes, fValue);
    return *this;
  }
  // A modifier's head before names went into the string table: the name
  // inline, the order, the system's link and the active flag.
  OldRecord& ModifierHead(const char* pcName, uint32_t uiOrder) {
    // The name is a 32-bit length followed by the characters, without a closing zero. "box" takes
    // 4 + 3 bytes, and the whole head 16 with the order, the link and the flag.
    U32(static_cast<uint32_t>(std::strlen(pcName)));
    kBytes.insert(kBytes.end(), pcName, pcName + std::strlen(pcName));
    // The link 0xFFFFFFFF stands for no object, so the system is not set by the record.
    return U32(uiOrder).U32(0xFFFFFFFF).U8(1);
  }
};

TEST(ParticleStream, OlderRecordFormsKeepTheirDefaults) {
  {
    // 10.3.0.1: no radius spread in the emitter.
    NiPointer<NiPSysBoxEmitter> spBox = new NiPSysBoxEmitter;
    OldRecord kRecord;
    // Six floats of the emitter come first, then the colour, then the radius of 0.75. In this form
    // the life span follows directly.
    kRecord.ModifierHead("box", 1000).F32({1, 2, 3, 4, 5, 6}).F32({1, 0.5f, 0.25f, 1}).F32({0.75f});
    // If the reader expected a radius spread here, it would take 8 for it, and the life span would
    // come out as 9. The last float, 12, is the box's depth.
    kRecord.F32({8, 9}).U32(0xFFFFFFFF).F32({10, 11, 12});
    bool bFailed = true;
    EXPECT_EQ(scenetest::LoadSteps(*spBox, 0x0A030001, kRecord.kBytes, &bFailed), kRecord.kBytes.size());
    EXPECT_FALSE(bFailed);
    EXPECT_EQ(spBox->GetRadiusVar(), 0.0f);
    EXPECT_EQ(spBox->GetInitialRadius(), 0.75f);
    EXPECT_EQ(spBox->GetLifeSpan(), 8.0f);
    EXPECT_EQ(spBox->GetDepth(), 12.0f);
  }
  {
    // 10.0.1.18: a spherical collider without a radius (and objects still
    // name their group).
    NiPointer<NiPSysSphericalCollider> spSphere = new NiPSysSphericalCollider;
    OldRecord kRecord;
    // The leading zero is the group field of this version. Bounce and two flags follow, then four
    // empty links, 26 bytes in all. No radius is among them, so the sphere keeps its default of 1.
    kRecord.U32(0).F32({0.5f}).U8(1).U8(0).U32(0xFFFFFFFF).U32(0xFFFFFFFF).U32(0xFFFFFFFF).U32(0xFFFFFFFF);
    bool bFailed = true;
    EXPECT_EQ(scenetest::LoadSteps(*spSphere, 0x0A000112, kRecord.kBytes, &bFailed), kRecord.kBytes.size());
    EXPECT_FALSE(bFailed);
    EXPECT_EQ(spSphere->GetRadius(), 1.0f);
    EXPECT_EQ(spSphere->GetBounce(), 0.5f);
    EXPECT_TRUE(spSphere->GetSpawnOnCollide());
  }
  {
    // 20.0.0.1: one rotation speed for every particle, given to the live
    // ones after the link.
    NiPointer<NiParticleSystem> spSystem = new NiParticleSystem(3, false, true, false);
    NiPSysData* pkData = spSystem->GetPSysData();
    // Two of the three slots become live. The third shows that the speed from the record stops at
    // the live count.
    pkData->AddParticle();
    pkData->AddParticle();
    pkData->CommitAddedParticles();
    NiPointer<NiPSysRotationModifier> spSpin = new NiPSysRotationModifier;
    OldRecord kRecord;
    // Here the single speed of 2 is followed directly by the random-axis flag and the axis. The
    // spread, the angles and the sign flag of the later form are absent.
    kRecord.ModifierHead("spin", 3000).F32({2}).U8(0).F32({0, 0, 1});
    bool bFailed = true;
    EXPECT_EQ(scenetest::LoadSteps(*spSpin, 0x14000001, kRecord.kBytes, &bFailed), kRecord.kBytes.size());
    EXPECT_FALSE(bFailed);
    // The modifier reaches the particles through its system, so it must be added before PostLink
    // runs.
    spSystem->AddModifier(spSpin);
    NiNIFStream kStream;
    // PostLink receives only the stream, so the version has to be set there for the old single
    // speed to be handed out.
    kStream.SetFileVersion(0x14000001);
    spSpin->PostLink(kStream);
    EXPECT_EQ(pkData->GetRotationSpeeds()[0], 2.0f);
    EXPECT_EQ(pkData->GetRotationSpeeds()[1], 2.0f);
    EXPECT_EQ(pkData->GetRotationSpeeds()[2], 0.0f) << "not live";
    EXPECT_EQ(spSpin->GetInitialRotSpeedVar(), 0.0f);
    EXPECT_FALSE(spSpin->GetRandomInitialAxis());
  }
  {
    // 10.1.0.0: mesh particle data of one slot keeps one pool of the max
    // count.
    NiPointer<NiMeshPSysData> spData = new NiMeshPSysData;
    OldRecord kRecord;
    kRecord.U32(0).U16(1).U8(0).U8(0).U8(1).F32({4, 5, 6}).U16(0).U8(0).F32({0, 0, 0, 0}).U8(0).U16(0x8000);
    kRecord.U8(0).U16(1).U8(0).U8(0);
    // The particle record takes 40 bytes here: velocity, three more floats, age, life span, last
    // update and two 16-bit fields. The newest form has 28, without the second group of three
    // floats. Skipping that group matters, or the age would be read from it.
    kRecord.F32({1, 2, 3}).F32({0, 0, 0}).F32({0.5f, 1, 0}).U16(0).U16(0);
    kRecord.U16(0).U16(1).U32(0xFFFFFFFF);
    bool bFailed = true;
    EXPECT_EQ(scenetest::LoadSteps(*spData, 0x0A010000, kRecord.kBytes, &bFailed), kRecord.kBytes.size());
    EXPECT_FALSE(bFailed);
    EXPECT_EQ(spData->GetActiveVertexCount(), 1u);
    EXPECT_EQ(spData->GetVertices()[0], NiPoint3(4, 5, 6));
    EXPECT_EQ(spData->GetParticleInfo()[0].m_kVelocity, NiPoint3(1, 2, 3));
    // The record carries no pool sizes. With one slot, the single pool and the default pool size
    // both come out as 1.
    EXPECT_EQ(spData->GetPoolCount(), 1u);
    EXPECT_EQ(spData->GetPoolCapacity(0), 1u);
    EXPECT_EQ(spData->GetDefaultPoolSize(), 1u);
  }
}

// Loads one record and expects every byte of it read without a failure.
void ExpectWholeRecordRead(NiObject& kObject, uint32_t uiVersion, const OldRecord& kRecord) {
  bool bFailed = true;
  EXPECT_EQ(scenetest::LoadSteps(kObject, uiVersion, kRecord.kBytes, &bFailed), kRecord.kBytes.size());
  EXPECT_FALSE(bFailed);
}

TEST(ParticleStream, FullRecordFormsReadEveryFieldInItsPlace) {
  // 20.0.0.5: the full forms, names still inline.
  constexpr uint32_t kVersion = 0x14000005;
  {
    NiPointer<NiPSysRotationModifier> spSpin = new NiPSysRotationModifier;
    OldRecord kRecord;
    // The four floats differ from each other, so two neighbours read in the wrong order would
    // show.
    kRecord.ModifierHead("spin", 3000).F32({1.5f, 0.25f, 2, 0.5f}).U8(7).U8(0).F32({0, 2, 0});
    ExpectWholeRecordRead(*spSpin, kVersion, kRecord);
    EXPECT_EQ(spSpin->GetInitialRotSpeed(), 1.5f);
    EXPECT_EQ(spSpin->GetInitialRotSpeedVar(), 0.25f);
    EXPECT_EQ(spSpin->GetInitialRotAngle(), 2.0f);
    EXPECT_EQ(spSpin->GetInitialRotAngleVar(), 0.5f);
    EXPECT_TRUE(spSpin->GetRandomRotSpeedSign()) << "any non-zero byte is true";
    EXPECT_FALSE(spSpin->GetRandomInitialAxis());
    // The axis keeps its length of 2: the modifier stores it as read, without normalising it.
    EXPECT_EQ(spSpin->GetInitialAxis(), NiPoint3(0, 2, 0));
  }
  {
    NiPointer<NiPSysGrowFadeModifier> spGrow = new NiPSysGrowFadeModifier;
    OldRecord kRecord;
    // Each time is followed by its own 16-bit generation. Reading both times first would shift
    // everything after 0.75.
    kRecord.ModifierHead("grow", 3000).F32({0.75f}).U16(2).F32({1.25f}).U16(3);
    ExpectWholeRecordRead(*spGrow, kVersion, kRecord);
    EXPECT_EQ(spGrow->GetGrowTime(), 0.75f);
    EXPECT_EQ(spGrow->GetGrowGeneration(), 2u);
    EXPECT_EQ(spGrow->GetFadeTime(), 1.25f);
    EXPECT_EQ(spGrow->GetFadeGeneration(), 3u);
  }
  {
    NiPointer<NiPSysSpawnModifier> spSpawn = new NiPSysSpawnModifier;
    OldRecord kRecord;
    // 16-bit and 32-bit fields are mixed without padding: the generations, the percentage, the
    // smallest and largest number to spawn, then four floats.
    kRecord.ModifierHead("spawn", 3000).U16(4).F32({0.5f}).U16(2).U16(6).F32({0.125f, 0.25f, 3, 1});
    ExpectWholeRecordRead(*spSpawn, kVersion, kRecord);
    EXPECT_EQ(spSpawn->GetNumSpawnGenerations(), 4u);
    EXPECT_EQ(spSpawn->GetPercentageSpawned(), 0.5f);
    EXPECT_EQ(spSpawn->GetMinNumToSpawn(), 2u);
    EXPECT_EQ(spSpawn->GetMaxNumToSpawn(), 6u);
    EXPECT_EQ(spSpawn->GetSpawnSpeedChaos(), 0.125f);
    EXPECT_EQ(spSpawn->GetSpawnDirChaos(), 0.25f);
    EXPECT_EQ(spSpawn->GetLifeSpan(), 3.0f);
    EXPECT_EQ(spSpawn->GetLifeSpanVar(), 1.0f);
  }
  {
    NiPointer<NiPSysDragModifier> spDrag = new NiPSysDragModifier;
    OldRecord kRecord;
    // The drag object's link comes before the axis. It is empty, so the getter must give null and
    // not a leftover pointer.
    kRecord.ModifierHead("drag", 4000).U32(0xFFFFFFFF).F32({0, 0, 1}).F32({0.5f, 10, 20});
    ExpectWholeRecordRead(*spDrag, kVersion, kRecord);
    EXPECT_EQ(spDrag->GetDragObj(), nullptr);
    EXPECT_EQ(spDrag->GetDragAxis(), NiPoint3(0, 0, 1));
    EXPECT_EQ(spDrag->GetPercentage(), 0.5f);
    EXPECT_EQ(spDrag->GetRange(), 10.0f);
    EXPECT_EQ(spDrag->GetRangeFalloff(), 20.0f);
  }
  {
    NiPointer<NiPSysBombModifier> spBomb = new NiPSysBombModifier;
    OldRecord kRecord;
    // The decay type comes before the symmetry type. The values 1 and 2 differ so that a swap is
    // noticed.
    kRecord.ModifierHead("bomb", 4000).U32(0xFFFFFFFF).F32({0, 1, 0}).F32({2, 3}).U32(1).U32(2);
    ExpectWholeRecordRead(*spBomb, kVersion, kRecord);
    EXPECT_EQ(spBomb->GetBombAxis(), NiPoint3(0, 1, 0));
    EXPECT_EQ(spBomb->GetDecay(), 2.0f);
    EXPECT_EQ(spBomb->GetDeltaV(), 3.0f);
    EXPECT_EQ(static_cast<int>(spBomb->GetDecayType()), 1);
    EXPECT_EQ(static_cast<int>(spBomb->GetSymmType()), 2);
  }
  {
    // An air field: the field's part, then its own, with no version gate.
    NiPointer<NiPSysAirFieldModifier> spAir = new NiPSysAirFieldModifier;
    OldRecord kRecord;
    // The part shared by fields: the object link, magnitude, attenuation, the flag for the
    // distance limit, and the limit.
    kRecord.ModifierHead("air", 4000).U32(0xFFFFFFFF).F32({2, 0.5f}).U8(1).F32({3});
    kRecord.F32({0, 0, 2}).F32({0.25f, 0.75f}).U8(0).U8(2).U8(1).F32({0.125f});
    ExpectWholeRecordRead(*spAir, kVersion, kRecord);
    EXPECT_EQ(spAir->GetFieldObj(), nullptr);
    EXPECT_EQ(spAir->GetMagnitude(), 2.0f);
    EXPECT_EQ(spAir->GetAttenuation(), 0.5f);
    EXPECT_TRUE(spAir->GetUseMaxDistance());
    EXPECT_EQ(spAir->GetMaxDistance(), 3.0f);
    // The square is not in the record. It is worked out from the limit, 3 * 3 = 9, so a load that
    // sets the limit must refresh it too.
    EXPECT_EQ(spAir->GetMaxDistanceSquared(), 9.0f);
    EXPECT_EQ(spAir->GetDirection(), NiPoint3(0, 0, 2));
    // Also derived: (0, 0, 2) divided by its length of 2. The direction as read is kept beside it.
    EXPECT_EQ(spAir->GetUnitDirection(), NiPoint3(0, 0, 1));
    EXPECT_EQ(spAir->GetAirFriction(), 0.25f);
    EXPECT_EQ(spAir->GetInheritVelocity(), 0.75f);
    EXPECT_FALSE(spAir->GetInheritRotation());
    EXPECT_TRUE(spAir->GetComponentOnly());
    EXPECT_TRUE(spAir->GetEnableSpread());
    EXPECT_EQ(spAir->GetSpread(), 0.125f);
  }
  {
    // A mesh emitter: two mesh links, the two enumerations and the axis.
    NiPointer<NiPSysMeshEmitter> spMesh = new NiPSysMeshEmitter;
    OldRecord kRecord;
    kRecord.ModifierHead("mesh", 1000).F32({1, 0, 0, 0, 0, 0}).F32({1, 1, 1, 1}).F32({0.5f, 0, 2, 0});
    // A count of 2 comes ahead of the two links. Both links are empty but still take 4 bytes each,
    // and the velocity type is read after them.
    kRecord.U32(2).U32(0xFFFFFFFF).U32(0xFFFFFFFF).U32(1).U32(2).F32({0, 0, 1});
    ExpectWholeRecordRead(*spMesh, kVersion, kRecord);
    EXPECT_EQ(spMesh->GetGeometryEmitterCount(), 0u) << "unresolved links are skipped";
    EXPECT_EQ(static_cast<int>(spMesh->GetInitVelocityType()), 1);
    EXPECT_EQ(static_cast<int>(spMesh->GetEmissionType()), 2);
    EXPECT_EQ(spMesh->GetEmissionAxis(), NiPoint3(0, 0, 1));
  }
  {
    // The mesh update modifier runs at its own order whatever the record says.
    NiPointer<NiPSysMeshUpdateModifier> spUpdate = new NiPSysMeshUpdateModifier;
    OldRecord kRecord;
    // The head says 3000, but the modifier must stay at 6500. The order still has to be read, or
    // the fields behind it would shift.
    kRecord.ModifierHead("meshes", 3000).U32(2).U32(0xFFFFFFFF).U32(0xFFFFFFFF);
    ExpectWholeRecordRead(*spUpdate, kVersion, kRecord);
    EXPECT_EQ(spUpdate->GetOrder(), 6500u);
    // Unlike the mesh emitter above, which drops empty links, this modifier counts them, so the
    // other meshes keep their index.
    EXPECT_EQ(spUpdate->GetMeshCount(), 2u) << "empty mesh slots are kept";
  }
}

}  // namespace
