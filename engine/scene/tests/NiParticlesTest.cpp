// Particle geometry: its block, drawing, effects and data consistency.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/NiNode.h"
#include "engine/scene/NiParticles.h"
#include "engine/scene/NiTextureEffect.h"
#include "engine/scene/tests/RenderTestClasses.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/StreamSteps.h"

namespace {

using scenetest::TestLight;
using scenetest::TestRenderer;

// Two particles at x = 0 and x = 2.
NiPointer<NiParticles> Pair() {
  // The five null arrays leave out the optional per-particle data. Radii and sizes are there all
  // the same, as new particle data starts them at 1, so a test may write GetSizes()[1] on this
  // pair.
  return new NiParticles(2, new NiPoint3[2]{NiPoint3(0, 0, 0), NiPoint3(2, 0, 0)}, nullptr, nullptr, nullptr, nullptr,
                         nullptr);
}

// The geometry block of an object without data, skin or materials, whose
// base parts hold their defaults.
vtest::Bytes DatalessBlock(uint32_t uiVersion) {
  vtest::Bytes kBytes = scenetest::AVObjectFields(uiVersion);
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // no data
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // no skin
  // The two limits give three layouts. Version 0x0A010000 lies between them, so it gets one shader
  // byte, no material fields and, being below 0x14020007, no flag at the end.
  if (uiVersion >= 0x14020005) {
    vtest::PutU32(kBytes, 0);           // no materials
    vtest::PutU32(kBytes, 0xFFFFFFFF);  // no active material
  } else if (uiVersion >= 0x05000015) {
    kBytes.push_back(0);  // no shader
  }
  if (uiVersion >= 0x14020007) kBytes.push_back(1);  // default material flag
  return kBytes;
}

TEST(NiParticlesStream, TheBlockIsTheGeometryBlock) {
  // Both layouts are read, but the save below is compared with the current layout in either case,
  // so an old block comes back out in the new form.
  for (uint32_t uiVersion : {0x0A010000u, scenetest::CURRENT}) {
    const vtest::Bytes kBlock = DatalessBlock(uiVersion);
    NiPointer<NiParticles> spParticles = new NiParticles;
    // Starting at true means the check passes only if LoadSteps cleared the flag. The returned
    // count must equal the block size, so no byte is left unread.
    bool bFailed = true;
    EXPECT_EQ(scenetest::LoadSteps(*spParticles, uiVersion, kBlock, &bFailed), kBlock.size());
    EXPECT_FALSE(bFailed);
    EXPECT_EQ(spParticles->GetModelData(), nullptr);
    EXPECT_EQ(scenetest::SaveStep(*spParticles), DatalessBlock(scenetest::CURRENT));
  }
  // A block cut short is refused.
  vtest::Bytes kShort = DatalessBlock(scenetest::CURRENT);
  kShort.resize(kShort.size() - 5);
  NiPointer<NiParticles> spParticles = new NiParticles;
  // Here the flag starts at false, the reverse of the loads above, so the failure has to be
  // reported by LoadSteps.
  bool bFailed = false;
  scenetest::LoadSteps(*spParticles, scenetest::CURRENT, kShort, &bFailed);
  EXPECT_TRUE(bFailed);
}

TEST(NiParticlesStream, ParticlesAndTheirDataRoundTrip) {
  NiPointer<NiParticles> spParticles = Pair();
  auto* pkData = static_cast<NiParticlesData*>(spParticles->GetModelData());
  // Size 3 and live count 1 both differ from what new data holds (1 and 2), so a load that merely
  // built default data would not pass.
  pkData->GetSizes()[1] = 3.0f;
  pkData->SetActiveVertexCount(1);
  NiPointer<NiObject> spLoaded = scenetest::RoundTrip(spParticles);
  auto* pkLoaded = NiDynamicCast<NiParticles>(&*spLoaded);
  ASSERT_NE(pkLoaded, nullptr);
  auto* pkLoadedData = NiDynamicCast<NiParticlesData>(pkLoaded->GetModelData());
  ASSERT_NE(pkLoadedData, nullptr);
  EXPECT_EQ(pkLoadedData->GetActiveVertexCount(), 1u);
  // Slot 1 is past the single live particle. Its size survives all the same, because the arrays
  // are stored for the full particle count and not just for the live ones.
  EXPECT_EQ(pkLoadedData->GetSizes()[1], 3.0f);
  EXPECT_TRUE(pkLoaded->IsEqual(spParticles));
  // Particle 0 is the live one, so moving it must show up when the geometry objects are compared:
  // equality reaches into their data.
  pkLoadedData->GetVertices()[0].x = 9.0f;
  EXPECT_FALSE(pkLoaded->IsEqual(spParticles));
}

TEST(NiParticles, DrawsAsPointsWithItsStates) {
  NiPointer<TestRenderer> spRenderer = new TestRenderer;
  NiPointer<NiParticles> spParticles = Pair();
  // The property state is brought up to date before drawing, since the recorded call is checked to
  // carry the very state stored on the object.
  spParticles->UpdateProperties();
  spParticles->RenderImmediate(spRenderer);
  ASSERT_EQ(spRenderer->m_kCalls.size(), 1u);
  EXPECT_EQ(spRenderer->m_kCalls[0].m_kOperation, "Do_RenderPoints");
  EXPECT_EQ(spRenderer->m_kCalls[0].m_pkObject, spParticles);
  EXPECT_EQ(spRenderer->m_kCalls[0].m_pkProperties, spParticles->GetStoredPropertyState());

  // Clones share the data; the debug lines end with the kind's header.
  NiPointer<NiParticles> spClone = static_cast<NiParticles*>(spParticles->Clone());
  EXPECT_EQ(spClone->GetModelData(), spParticles->GetModelData());
  std::vector<std::string> kLines = scenetest::DebugLines(*spClone);
  EXPECT_EQ(kLines.back(), "--- NiParticles ---");
  EXPECT_EQ(kLines[kLines.size() - 2], "--- NiGeometry ---");
}

TEST(NiParticles, OnlyLightsReachParticles) {
  NiPointer<NiParticles> spParticles = Pair();
  NiPointer<scenetest::TestMaterial> spMaterial = new scenetest::TestMaterial("Spark");
  spParticles->SetActiveMaterial(spMaterial);
  // Clears the dirty mark of the materials, so that a slot state of 0 at the end shows that no
  // effect update in between has set it again.
  spParticles->MarkMaterialsDirty(false);
  NiPointer<TestLight> spLight = new TestLight;

  // Lights alone: the state itself.
  NiPointer<NiEffectState> spLights = new NiEffectState;
  spLights->AddEffect(spLight);
  spParticles->UpdateEffectStateDown(spLights);
  // This compares pointers: with nothing to filter out, the particles share the caller's state and
  // make no copy.
  EXPECT_EQ(spParticles->GetEffectState(), spLights);

  // Any texture effect: a state of its own with the same lights.
  struct Case {
    NiTextureEffect::TextureType eType;
  };
  // Each round uses a fresh state with the same light and one texture effect. The result has to be
  // another object, yet equal to the state that holds the light alone.
  for (Case k : {Case{NiTextureEffect::PROJECTED_LIGHT}, Case{NiTextureEffect::PROJECTED_SHADOW},
                 Case{NiTextureEffect::ENVIRONMENT_MAP}, Case{NiTextureEffect::FOG_MAP}}) {
    NiPointer<NiTextureEffect> spTexture = new NiTextureEffect;
    spTexture->SetTextureType(k.eType);
    NiPointer<NiEffectState> spMixed = new NiEffectState;
    spMixed->AddEffect(spLight);
    spMixed->AddEffect(spTexture);
    spParticles->UpdateEffectStateDown(spMixed);
    NiEffectState* pkOwn = spParticles->GetEffectState();
    ASSERT_NE(pkOwn, nullptr);
    EXPECT_NE(pkOwn, spMixed);
    EXPECT_TRUE(pkOwn->IsEqual(spLights)) << k.eType;
    // The state passed in keeps its light: filtering builds a new state and does not empty the
    // caller's, which other objects may share.
    EXPECT_EQ(spMixed->GetLights()->m_pkEffect, spLight);
  }

  // The materials are not asked again.
  EXPECT_EQ(spParticles->GetMaterialSlot(0).GetState(), 0u);

  // A null state is passed on as null and replaces the filtered state left from the last round.
  spParticles->UpdateEffectStateDown(nullptr);
  EXPECT_EQ(spParticles->GetEffectState(), nullptr);
}

TEST(NiParticles, ParticleDataAlwaysChanges) {
  NiPointer<NiParticles> spParticles = Pair();
  NiGeometryData* pkData = spParticles->GetModelData();
  pkData->SetConsistency(NiGeometryData::STATIC);
  pkData->MarkAsChanged(0x0123);
  // The flag word holds two things: STATIC is 0x4000 and the change bits are 0x0123, together
  // 0x4123. The update swaps only the kind, giving 0x8123, so pending changes are not lost.
  ASSERT_EQ(pkData->GetDirtyFlags(), 0x4123u);
  spParticles->UpdateDataConsistency(false);
  EXPECT_EQ(pkData->GetDirtyFlags(), 0x8123u);
  NiPointer<NiParticles> spEmpty = new NiParticles;
  // Particles without data have no flags to update, and the call must cope with the null data
  // pointer.
  spEmpty->UpdateDataConsistency(true);
}

TEST(NiParticles, WorldTransformBoundAndTintFollowTheParent) {
  NiPointer<NiNode> spParent = new NiNode;
  spParent->SetTranslate(NiPoint3(1, 0, 0));
  spParent->SetScale(2.0f);
  spParent->SetTintColor(NiColorA(0.5f, 1, 1, 0.25f));
  NiPointer<NiParticles> spParticles = Pair();
  spParticles->SetTranslate(NiPoint3(0, 1, 0));
  spParticles->SetTintColor(NiColorA(1, 0.5f, 1, 1));
  spParent->AttachChild(spParticles);
  // One update on the parent carries transform, bound and tint down to the child, so the child has
  // to be attached and all local values set before it.
  spParent->Update(0.0f);
  // World translation (1, 0, 0) + 2 (0, 1, 0); the model bound (1, 0, 0)
  // radius 1 lands at (1, 2, 0) + 2 (1, 0, 0) with radius 2.
  EXPECT_EQ(spParticles->GetWorldTranslate(), NiPoint3(1, 2, 0));
  EXPECT_EQ(spParticles->GetWorldScale(), 2.0f);
  EXPECT_EQ(spParticles->GetWorldBound().m_kCenter, NiPoint3(3, 2, 0));
  EXPECT_EQ(spParticles->GetWorldBound().m_fRadius, 2.0f);
  // Tints multiply by component, alpha included: (0.5 x 1, 1 x 0.5, 1 x 1, 0.25 x 1).
  EXPECT_EQ(spParticles->GetWorldTint(), NiColorA(0.5f, 0.5f, 1, 0.25f));
}

}  // namespace
