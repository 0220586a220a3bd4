/*
 * Runs two particle modifiers on small hand-built particle sets and checks the positions and
 * colours they leave behind. The particles start with zero velocity, so a changed value comes from
 * the modifier's own Update. Position wrapping is checked first on single numbers and then on
 * whole particles. Tinting is checked through a decorator around a counting modifier, whose
 * reference count also shows who owns it.
 */
#include <gtest/gtest.h>

#include "client/world/effects/QdPSysBoundedPositionModifier.h"
#include "client/world/effects/QdPSysColorModifierDecorator.h"
#include "engine/particles/NiPSysData.h"
#include "engine/particles/NiParticleSystem.h"

namespace {

// Resting particles at the positions.
NiPointer<NiPSysData> RestingParticles(std::initializer_list<NiPoint3> kPositions, bool bColors) {
  // Capacity equals the number of positions, so there is a slot for each AddParticle call. The
  // fields are written through the returned index before CommitAddedParticles closes the batch.
  NiPointer<NiPSysData> spData = new NiPSysData(static_cast<uint16_t>(kPositions.size()), bColors, false);
  for (const NiPoint3& kPosition : kPositions) {
    const uint16_t usIndex = spData->AddParticle();
    spData->GetVertices()[usIndex] = kPosition;
    spData->GetParticleInfo()[usIndex].m_kVelocity = NiPoint3::ZERO;
    spData->GetParticleInfo()[usIndex].m_fLastUpdate = 0.0f;
  }
  spData->CommitAddedParticles();
  return spData;
}

// A modifier that counts its updates.
class CountingModifier : public NiPSysModifier {
 public:
  CountingModifier() : NiPSysModifier("Counting", ORDER_GENERAL) {}
  void Update(float, NiPSysData*) override { ++m_iUpdates; }
  int m_iUpdates = 0;
};

}  // namespace

TEST(ParticleModifierTest, ParticlesOutsideTheSphereFoldBackIntoTheCube) {
  // Wrapping shifts a value by whole cube widths of 2 * radius: 31 - 40 = -9, and 50 - 40 = 10,
  // which stays on the edge rather than becoming -10. A radius of 0 gives the value back
  // unchanged.
  struct {
    float fValue, fRadius, fWrapped;
  } const kCases[] = {
      {12.0f, 10.0f, -8.0f},
      {31.0f, 10.0f, -9.0f},
      {-12.0f, 10.0f, 8.0f},
      {9.0f, 10.0f, 9.0f},
      {50.0f, 10.0f, 10.0f},
      {-50.0f, 10.0f, -10.0f},
      {12.0f, 0.0f, 12.0f},
      // A far teleport: one step, inside the cube.
      {1.0e9f, 10.0f, 0.0f},
  };
  for (const auto& kCase : kCases) {
    const float fWrapped = QdPSysBoundedPositionModifier::Wrap(kCase.fValue, kCase.fRadius);
    // With radius 0 there is no range, so the result is compared with itself. The exact value is
    // checked only below 1e8: near 1e9 neighbouring floats lie 64 apart, more than the 20 unit
    // cube.
    EXPECT_GE(fWrapped, kCase.fRadius > 0.0f ? -kCase.fRadius : fWrapped) << kCase.fValue;
    EXPECT_LE(fWrapped, kCase.fRadius > 0.0f ? kCase.fRadius : fWrapped) << kCase.fValue;
    if (kCase.fValue < 1.0e8f) EXPECT_FLOAT_EQ(fWrapped, kCase.fWrapped) << kCase.fValue;
  }

  NiPointer<QdPSysBoundedPositionModifier> spBounded = new QdPSysBoundedPositionModifier("Bounded");
  EXPECT_EQ(spBounded->GetOrder(), 6000u);
  NiPointer<NiPSysData> spData =
      RestingParticles({NiPoint3(12, 0, 0), NiPoint3(9, 9, 0), NiPoint3(10, 0, 0), NiPoint3(0, -31, 0)}, false);
  spBounded->Update(1.0f, spData);  // radius 0: nothing moves
  EXPECT_EQ(spData->GetVertices()[0], NiPoint3(12, 0, 0));
  spBounded->GetBound().SetCenterAndRadius(NiPoint3::ZERO, 10.0f);
  // The sphere decides whether a particle is folded, but the fold works per axis. (9, 9, 0) is
  // about 12.7 from the centre, yet both coordinates are within 10 and stay; -31 becomes -31 + 40
  // = 9.
  spBounded->Update(2.0f, spData);
  EXPECT_EQ(spData->GetVertices()[0], NiPoint3(-8, 0, 0));
  EXPECT_EQ(spData->GetVertices()[1], NiPoint3(9, 9, 0));   // outside the sphere, inside the cube
  EXPECT_EQ(spData->GetVertices()[2], NiPoint3(10, 0, 0));  // on the sphere: wrapped, and stays
  EXPECT_EQ(spData->GetVertices()[3], NiPoint3(0, 9, 0));
  spBounded->Update(3.0f, nullptr);

  NiPointer<NiObject> spClone = spBounded->Clone();
  EXPECT_STREQ(spClone->GetTypeRecord()->GetName(), "NiPSysPositionModifier");
}

TEST(ParticleModifierTest, TheDecoratorRunsItsModifierThenTintsEveryParticle) {
  NiPointer<CountingModifier> spWrapped = new CountingModifier;
  spWrapped->SetActive(false);
  NiPointer<QdPSysColorModifierDecorator> spDecorator = new QdPSysColorModifierDecorator(spWrapped);
  EXPECT_EQ(spDecorator->GetOrder(), 0u);
  // One reference is the test's, the other the decorator's.
  EXPECT_EQ(spWrapped->GetRefCount(), 2u);
  NiPointer<NiPSysData> spData = RestingParticles({NiPoint3::ZERO, NiPoint3(1, 0, 0)}, true);
  spData->GetColors()[0] = NiColorA(1.0f, 0.5f, 0.25f, 1.0f);
  spData->GetColors()[1] = NiColorA(1.0f, 1.0f, 1.0f, 0.5f);
  spDecorator->SetColor(NiColorA(0.5f, 1.0f, 1.0f, 0.0f));
  // The tint multiplies component by component, alpha included: (1, 0.5, 0.25, 1) * (0.5, 1, 1, 0)
  // = (0.5, 0.5, 0.25, 0).
  spDecorator->Update(1.0f, spData);
  EXPECT_EQ(spWrapped->m_iUpdates, 1);  // inactive, and run all the same
  EXPECT_EQ(spData->GetColors()[0], NiColorA(0.5f, 0.5f, 0.25f, 0.0f));
  EXPECT_EQ(spData->GetColors()[1], NiColorA(0.5f, 1.0f, 1.0f, 0.0f));

  NiPointer<QdPSysColorModifierDecorator> spBare = new QdPSysColorModifierDecorator(nullptr);
  spBare->SetColor(NiColorA(0.5f, 0.5f, 0.5f, 0.5f));
  // These particles are created without colours and the decorator wraps nothing; Update has to
  // cope with both, and with null data.
  NiPointer<NiPSysData> spPlain = RestingParticles({NiPoint3::ZERO}, false);
  spBare->Update(1.0f, spPlain);
  spBare->Update(1.0f, nullptr);

  NiPointer<NiObject> spCloneObject = spDecorator->Clone();
  auto* pkClone = static_cast<QdPSysColorModifierDecorator*>(static_cast<NiObject*>(spCloneObject));
  EXPECT_EQ(pkClone->GetModifier(), nullptr);
  EXPECT_EQ(pkClone->GetColor(), NiColorA(0.5f, 1.0f, 1.0f, 0.0f));
  // The count falls to 1 while the clone is still alive, so the clone shares the colour but holds
  // no reference to the wrapped modifier.
  spDecorator = nullptr;
  EXPECT_EQ(spWrapped->GetRefCount(), 1u);
}
