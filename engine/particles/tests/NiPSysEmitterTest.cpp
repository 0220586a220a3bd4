// Emitters: the launch parameters of new particles, the random spreads and
// their draw order, and the volume shapes placed by an emitter object.
#include <gtest/gtest.h>

#include <cmath>

#include "ParticleTestSupport.h"
#include "engine/particles/NiPSysBoxEmitter.h"
#include "engine/particles/NiPSysCylinderEmitter.h"
#include "engine/particles/NiPSysSphereEmitter.h"
#include "engine/scene/NiNode.h"

namespace {

// As the declination this tips the launch direction from the z axis into the xy plane; with a
// planar angle of 0 it points along x.
constexpr float kHalfPi = 1.5707964f;

NiTransform IdentityEmitterFrame() {
  NiTransform kIdentity;
  kIdentity.MakeIdentity();
  return kIdentity;
}

// The speed of 10, life span of 5 and radius of 2 all have a spread of 0, so launch values are
// exact whatever is drawn. The draws are still made, so scripts have to supply them.
NiPSysBoxEmitter* MakeBox(float fWidth, float fHeight, float fDepth, NiAVObject* pkObject = nullptr) {
  return new NiPSysBoxEmitter("box", pkObject, fWidth, fHeight, fDepth, 10.0f, 0.0f, kHalfPi, 0.0f, 0.0f, 0.0f,
                              NiColorA(1, 0.5f, 0.25f, 1), 2.0f, 5.0f, 0.0f, 0.0f);
}

// A draw of 32767 gives the positive half extent and 0 the negative one. In a box of 2 by 4 by 6
// the script therefore gives z = 3, y = -2 and x = 1.
TEST(NiPSysEmitter, TheBoxTakesItsDrawsForZThenYThenX) {
  psystest::ScriptedRand kRand({32767, 0, 32767});
  NiPointer<NiPSysBoxEmitter> spBox = MakeBox(2, 4, 6);
  NiPoint3 kPosition;
  NiParticleRecord kInfo;
  spBox->ComputeVolumeStartState(IdentityEmitterFrame(), kPosition, kInfo);
  EXPECT_EQ(kPosition, NiPoint3(1, -2, 3));
}

TEST(NiPSysEmitter, CylinderAndSphereDrawTheDistanceFirst) {
  NiPoint3 kPosition;
  NiParticleRecord kInfo;
  NiPointer<NiPSysCylinderEmitter> spCylinder =
      new NiPSysCylinderEmitter("c", nullptr, 1.0f, 2.0f, 0, 0, 0, 0, 0, 0, NiColorA(1, 1, 1, 1), 1, 1, 0, 0);
  {
    // The draws are distance, angle and height. 32767 puts the distance at the full radius of 1;
    // 16383 is just under half of the range, so z is about -0.00003 rather than 0, hence the wider
    // tolerance.
    psystest::ScriptedRand kRand({32767, 8191, 16383});
    spCylinder->ComputeVolumeStartState(IdentityEmitterFrame(), kPosition, kInfo);
    EXPECT_NEAR(NiPoint3(kPosition.x, kPosition.y, 0).Length(), 1.0f, 1e-6f) << "on the mantle";
    EXPECT_NEAR(kPosition.z, 0.0f, 1e-4f);
  }
  {
    psystest::ScriptedRand kRand({0, 8191, 32767});
    // A distance of 0 makes the angle draw irrelevant, so x and y are exactly 0 and can be
    // compared without a tolerance. The full height draw gives half of the height 2.
    spCylinder->ComputeVolumeStartState(IdentityEmitterFrame(), kPosition, kInfo);
    EXPECT_EQ(kPosition, NiPoint3(0, 0, 1)) << "on the axis, at the top";
  }
  NiPointer<NiPSysSphereEmitter> spSphere =
      new NiPSysSphereEmitter("s", nullptr, 2.0f, 0, 0, 0, 0, 0, 0, NiColorA(1, 1, 1, 1), 1, 1, 0, 0);
  {
    // With the distance drawn as 0 the two angle draws cannot move the point off the center.
    psystest::ScriptedRand kRand({0, 1234, 4321});
    spSphere->ComputeVolumeStartState(IdentityEmitterFrame(), kPosition, kInfo);
    EXPECT_EQ(kPosition, NiPoint3::ZERO);
  }
  // No script is in scope here, so the loop checks the bound of the radius over many positions
  // instead of one fixed draw.
  for (int i = 0; i < 200; ++i) {
    spSphere->ComputeVolumeStartState(IdentityEmitterFrame(), kPosition, kInfo);
    EXPECT_LE(kPosition.Length(), 2.0f + 1e-5f);
  }
}

// The emitter object is scaled by 3 and turned a quarter about z: the
// point (1, 0, 0) of the box lands at (0, 3, 0) from the object's origin,
// the velocity turns and keeps its length.
TEST(NiPSysEmitter, TheEmitterObjectPlacesTheVolumeAndTurnsTheVelocity) {
  NiPointer<NiNode> spObject = new NiNode;
  spObject->SetTranslate(NiPoint3(5, 0, 0));
  spObject->SetScale(3.0f);
  // Columns: x turns to y, y to -x.
  spObject->SetRotate(NiMatrix3(NiPoint3(0, 1, 0), NiPoint3(-1, 0, 0), NiPoint3(0, 0, 1)));
  // The setters change the local transform; the update carries it into the world transform that
  // places the volume. Without it the emitter would not see the move, turn and scale.
  spObject->Update(0.0f);
  NiPointer<NiParticleSystem> spSystem = psystest::MakeSystem(4);
  NiPointer<NiPSysBoxEmitter> spBox = MakeBox(2, 0, 0, spObject);
  spSystem->AddModifier(spBox);
  // Life span, speed, declination and planar angle, then z, y, x of the
  // box, then the radius.
  psystest::ScriptedRand kRand({0, 0, 0, 0, 0, 0, 32767, 16383});
  const float fAge = 0.0f;
  // EmitParticles takes no system, so the emitter has to be added to one first. The ages are
  // passed as an array, here with one entry.
  spBox->EmitParticles(1.0f, 1, &fAge);
  NiPSysData* pkData = spSystem->GetPSysData();
  ASSERT_EQ(pkData->GetNumAddedParticles(), 1u);
  // Nothing is live yet, so the added block starts at slot 0 and the new particle can be read
  // there without a commit.
  const NiPoint3& kPosition = pkData->GetVertices()[0];
  EXPECT_NEAR(kPosition.x, 5.0f, 1e-5f);
  EXPECT_NEAR(kPosition.y, 3.0f, 1e-5f);
  // The launch velocity (10, 0, 0) turns to (0, 10, 0). The scale of 3 applies to the position but
  // not to the speed.
  const NiPoint3& kVelocity = pkData->GetParticleInfo()[0].m_kVelocity;
  EXPECT_NEAR(kVelocity.x, 0.0f, 1e-5f);
  EXPECT_NEAR(kVelocity.y, 10.0f, 1e-5f);
  EXPECT_NEAR(kVelocity.Length(), 10.0f, 1e-5f);
  EXPECT_EQ(kRand.Remaining(), 0u);
}

TEST(NiPSysEmitter, ANewParticleTakesTheLaunchValuesAndItsBirthTime) {
  NiPointer<NiParticleSystem> spSystem = psystest::MakeSystem(4, true);
  // The spreads do not all count alike. Speed 2 and life span 4 are full widths, giving 10 plus or
  // minus 1 and 5 plus or minus 2, while declination 0.5 and radius 1 are reached on each side of
  // their base value.
  NiPointer<NiPSysBoxEmitter> spBox = new NiPSysBoxEmitter("box", nullptr, 0, 0, 0, 10.0f, 2.0f, 0.0f, 0.5f, 0.0f, 0.0f,
                                                           NiColorA(1, 0.5f, 0.25f, 1), 2.0f, 5.0f, 4.0f, 1.0f);
  spSystem->AddModifier(spBox);
  // Life draw 32767: 5 + 0.5 * 4; speed draw 0: 10 - 1; declination 32767:
  // 0.5; planar 16383.5-ish; box; radius draw 0: 2 - 1.
  psystest::ScriptedRand kRand({32767, 0, 32767, 16384, 1, 2, 3, 0});
  const float fAge = 0.25f;
  spBox->EmitParticles(3.0f, 1, &fAge);
  NiPSysData* pkData = spSystem->GetPSysData();
  const NiParticleRecord& kInfo = pkData->GetParticleInfo()[0];
  EXPECT_EQ(kInfo.m_fLifeSpan, 7.0f);
  EXPECT_EQ(kInfo.m_fAge, 0.25f);
  // The particle was born 0.25 s before the emit time of 3, so its last update is set back to
  // 2.75.
  EXPECT_EQ(kInfo.m_fLastUpdate, 2.75f);
  EXPECT_NEAR(kInfo.m_kVelocity.Length(), 9.0f, 1e-5f);
  EXPECT_NEAR(kInfo.m_kVelocity.z, 9.0f * std::cos(0.5f), 1e-4f);
  EXPECT_EQ(pkData->GetColors()[0], NiColorA(1, 0.5f, 0.25f, 1));
  EXPECT_EQ(pkData->GetRadii()[0], 1.0f);
  EXPECT_EQ(pkData->GetSizes()[0], 1.0f);
}

TEST(NiPSysEmitter, ParticlesDeadAtBirthTakeNoSlotAndAFullSystemDropsTheRest) {
  NiPointer<NiParticleSystem> spSystem = psystest::MakeSystem(2);
  NiPointer<NiPSysBoxEmitter> spBox = MakeBox(0, 0, 0);
  // The life span drops from 5 to 1 so that the age of 1.5 is already past it.
  spBox->SetLifeSpan(1.0f);
  spSystem->AddModifier(spBox);
  // The first age is past the life span: only its life draw is made.
  psystest::ScriptedRand kRand({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  const float afAges[] = {1.5f, 0.5f, 0.25f, 0.0f};
  spBox->EmitParticles(1.0f, 4, afAges);
  NiPSysData* pkData = spSystem->GetPSysData();
  EXPECT_EQ(pkData->GetNumAddedParticles(), 2u);
  // The dead particle leaves no hole: slot 0 takes the second age and slot 1 the third.
  EXPECT_EQ(pkData->GetParticleInfo()[0].m_fAge, 0.5f);
  EXPECT_EQ(pkData->GetParticleInfo()[1].m_fAge, 0.25f);
  // 1 + 8 + 8 draws, then the third particle's life draw finds no slot.
  EXPECT_EQ(kRand.Remaining(), 0u);
}

TEST(NiPSysEmitter, DataWithoutRadiiSkipsTheRadiusDraw) {
  NiPointer<NiParticleSystem> spSystem = psystest::MakeSystem(2);
  spSystem->GetPSysData()->SetRadii(nullptr);
  NiPointer<NiPSysBoxEmitter> spBox = MakeBox(0, 0, 0);
  spSystem->AddModifier(spBox);
  // Seven draws are enough: four for the launch and three for the box. With radii there would be
  // an eighth.
  psystest::ScriptedRand kRand({0, 0, 0, 0, 0, 0, 0});
  const float fAge = 0.0f;
  spBox->EmitParticles(1.0f, 1, &fAge);
  EXPECT_EQ(kRand.Remaining(), 0u);
  EXPECT_EQ(spSystem->GetPSysData()->GetNumAddedParticles(), 1u);
}

TEST(NiPSysEmitter, SpreadsStayWithinTheirWidths) {
  NiPointer<NiParticleSystem> spSystem = psystest::MakeSystem(200);
  NiPointer<NiPSysBoxEmitter> spBox = new NiPSysBoxEmitter("box", nullptr, 0, 0, 0, 10.0f, 2.0f, 1.0f, 0.5f, 0.0f, 0.0f,
                                                           NiColorA(1, 1, 1, 1), 1.0f, 5.0f, 0.0f, 0.0f);
  spSystem->AddModifier(spBox);
  // As many ages as the system has slots, each 0 and so below the life span of 5: none is dropped,
  // and slots 0 to 199 can all be read below.
  std::vector<float> kAges(200, 0.0f);
  spBox->EmitParticles(0.0f, 200, kAges.data());
  NiPSysData* pkData = spSystem->GetPSysData();
  for (uint16_t i = 0; i < 200; ++i) {
    const NiPoint3& kV = pkData->GetParticleInfo()[i].m_kVelocity;
    const float fSpeed = kV.Length();
    EXPECT_GE(fSpeed, 9.0f - 1e-4f);
    EXPECT_LE(fSpeed, 11.0f + 1e-4f);
    // The speed has just been checked to be about 9 or more, so the division is sound. The
    // declination should lie between 0.5 and 1.5.
    const float fDeclination = std::acos(kV.z / fSpeed);
    EXPECT_NEAR(fDeclination, 1.0f, 0.5f + 1e-3f);
  }
}

}  // namespace
