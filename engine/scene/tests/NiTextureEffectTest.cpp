// Texture effects: their world projection and plane, the texture-type names,
// and their block in scene files.
#include "engine/scene/NiTextureEffect.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/StreamSteps.h"
#include "engine/scene/tests/StreamTestSupport.h"
#include "engine/scene/tests/FileVersions.h"

namespace {

using scenetest::PutF32;

// Rows (c, s, 0), (-s, c, 0), (0, 0, 1) with c = 0 and s = 1.
NiMatrix3 QuarterTurnAboutZ() {
  // The argument is a float near pi / 2, so the cosine comes out around -4e-8 and not exactly 0.
  // Matrices built from this turn therefore need a comparison with a tolerance.
  NiMatrix3 kRotate;
  kRotate.SetRotationAboutZ(1.57079632679f);
  return kRotate;
}

// Compares entry by entry with a tolerance, since the world matrices come out of float products.
// kRows must hold at least three rows of three values, because the indexing is unchecked. A
// mismatch prints its row and column and the loop goes on, so one run shows all the wrong entries.
void ExpectEffectRows(const NiMatrix3& kMatrix, const std::vector<std::vector<float>>& kRows) {
  for (uint32_t uiRow = 0; uiRow < 3; ++uiRow) {
    for (uint32_t uiCol = 0; uiCol < 3; ++uiCol) {
      EXPECT_NEAR(kMatrix.GetEntry(uiRow, uiCol), kRows[uiRow][uiCol], 1e-6f) << uiRow << "," << uiCol;
    }
  }
}

// The tolerance is absolute. At 5, the largest coordinate expected here, neighbouring floats lie
// about 4.8e-7 apart, so 1e-6 allows for roughly two steps of rounding.
void ExpectEffectPoint(const NiPoint3& kPoint, const NiPoint3& kExpected) {
  EXPECT_NEAR(kPoint.x, kExpected.x, 1e-6f);
  EXPECT_NEAR(kPoint.y, kExpected.y, 1e-6f);
  EXPECT_NEAR(kPoint.z, kExpected.z, 1e-6f);
}

// An effect with model projection diag(2, 3, 4), model translation (1, 1, 1)
// and model plane x = 2, placed with the given world transform.
NiPointer<NiTextureEffect> PlacedEffect(NiTextureEffect::CoordGenType eMode, const NiMatrix3& kRotate, float fScale,
                                        const NiPoint3& kTranslate) {
  // The three diagonal entries differ so that a swapped row or column shows in the product, which
  // a uniform diagonal would hide.
  NiPointer<NiTextureEffect> spEffect = new NiTextureEffect;
  NiMatrix3 kProjection;
  kProjection.SetDiagonal(2.0f, 3.0f, 4.0f);
  spEffect->SetModelProjectionMatrix(kProjection);
  spEffect->SetModelProjectionTranslation(NiPoint3(1.0f, 1.0f, 1.0f));
  // A plane is a normal and a constant: the points p with normal . p = constant. Here that is x =
  // 2.
  spEffect->SetModelClippingPlane(NiPlane(NiPoint3(1.0f, 0.0f, 0.0f), 2.0f));
  spEffect->SetTextureCoordGen(eMode);
  spEffect->SetRotate(kRotate);
  spEffect->SetScale(fScale);
  spEffect->SetTranslate(kTranslate);
  // The update must come after all the setters. It is the step that derives the world projection
  // and the world plane from the model values and the transform, and the tests read those results
  // back. The effect has no parent, so its local transform is also its world transform.
  spEffect->Update(0.0f);
  return spEffect;
}

// No update runs here, so the world values checked are those the constructor leaves: the same
// identity and plane as the model values. Other tests rely on this, reading an identity world
// projection as "not computed yet".
TEST(NiTextureEffect, ANewEffectProjectsNothingYet) {
  NiTextureEffect kEffect;
  EXPECT_EQ(kEffect.GetEffectType(), NiDynamicEffect::TEXTURE_EFFECT);
  EXPECT_EQ(kEffect.GetModelProjectionMatrix(), NiMatrix3::IDENTITY);
  EXPECT_EQ(kEffect.GetWorldProjectionMatrix(), NiMatrix3::IDENTITY);
  EXPECT_EQ(kEffect.GetModelProjectionTranslation(), NiPoint3::ZERO);
  EXPECT_EQ(kEffect.GetTextureFilter(), 0u);
  EXPECT_EQ(kEffect.GetTextureClamp(), 3u);
  EXPECT_EQ(kEffect.GetTextureType(), NiTextureEffect::PROJECTED_LIGHT);
  EXPECT_EQ(kEffect.GetTextureCoordGen(), NiTextureEffect::WORLD_PARALLEL);
  EXPECT_FALSE(kEffect.GetClippingPlaneEnable());
  EXPECT_EQ(kEffect.GetModelClippingPlane(), NiPlane(NiPoint3(1.0f, 0.0f, 0.0f), 0.0f));
  EXPECT_EQ(kEffect.GetWorldClippingPlane(), NiPlane(NiPoint3(1.0f, 0.0f, 0.0f), 0.0f));
  EXPECT_EQ(kEffect.GetEffectTexture(), nullptr);
}

// In sphere map mode the world matrix is built from the rotation alone. Row 0 is half the third
// column, row 1 is minus half the second column and row 2 is zero. The model projection, the scale
// of 2 and the translation set by PlacedEffect must leave no trace in it.
TEST(NiTextureEffect, SphereMapsTakeTheRotationColumnsAlone) {
  struct Case {
    const char* pcName;
    NiMatrix3 kRotate;
    std::vector<std::vector<float>> kRows;
  };
  const Case akCases[] = {
      {"identity", NiMatrix3::IDENTITY, {{0, 0, 0.5f}, {0, -0.5f, 0}, {0, 0, 0}}},
      // Third column (0, 0, 1) halved; second column (1, 0, 0) negated and
      // halved.
      {"quarter turn", QuarterTurnAboutZ(), {{0, 0, 0.5f}, {-0.5f, 0, 0}, {0, 0, 0}}},
  };
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.pcName);
    NiPointer<NiTextureEffect> spEffect =
        PlacedEffect(NiTextureEffect::SPHERE_MAP, kCase.kRotate, 2.0f, NiPoint3(1.0f, 2.0f, 3.0f));
    ExpectEffectRows(spEffect->GetWorldProjectionMatrix(), kCase.kRows);
    // The offset of one half moves the halved values from the range -0.5 to 0.5 into 0 to 1. It is
    // a constant, not a rounded result, so exact equality holds.
    EXPECT_EQ(spEffect->GetWorldProjectionTranslation(), NiPoint3(0.5f, 0.5f, 0.0f));
  }
}

// Both cube map modes use the model projection and the inverse rotation and nothing else. Had the
// scale of 2 been divided out, the entry -2 would be -1.
TEST(NiTextureEffect, CubeMapsIgnoreScaleAndTranslation) {
  for (auto eMode : {NiTextureEffect::SPECULAR_CUBE_MAP, NiTextureEffect::DIFFUSE_CUBE_MAP}) {
    SCOPED_TRACE(eMode);
    NiPointer<NiTextureEffect> spEffect = PlacedEffect(eMode, QuarterTurnAboutZ(), 2.0f, NiPoint3(1.0f, 2.0f, 3.0f));
    // diag(2, 3, 4) times the transposed rotation, rows (0, -1, 0), (1, 0, 0),
    // (0, 0, 1).
    ExpectEffectRows(spEffect->GetWorldProjectionMatrix(), {{0, -2, 0}, {3, 0, 0}, {0, 0, 4}});
    // The model translation (1, 1, 1) is dropped as well as the effect's own position.
    EXPECT_EQ(spEffect->GetWorldProjectionTranslation(), NiPoint3::ZERO);
  }
}

// The world projection takes a world point into the effect's space and then applies the model
// projection. With rotation R, scale s, translation t, model matrix M and model translation m, the
// matrix W is M x transposed R / s and the translation is m - W x t. As a cross-check, the
// effect's own position (1, 2, 3) must land on m = (1, 1, 1).
TEST(NiTextureEffect, ParallelAndPerspectiveProjectionsFollowTheWholeTransform) {
  // Identity model projection, scale 2, translation (1, 2, 3): half the
  // identity, and the translation moved back by it.
  NiPointer<NiTextureEffect> spSimple = new NiTextureEffect;
  spSimple->SetScale(2.0f);
  spSimple->SetTranslate(NiPoint3(1.0f, 2.0f, 3.0f));
  spSimple->Update(0.0f);
  ExpectEffectRows(spSimple->GetWorldProjectionMatrix(), {{0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, 0.5f}});
  ExpectEffectPoint(spSimple->GetWorldProjectionTranslation(), NiPoint3(-0.5f, -1.0f, -1.5f));

  // Both modes share the same matrix and translation; the choice between parallel and perspective
  // does not change these two values.
  for (auto eMode : {NiTextureEffect::WORLD_PARALLEL, NiTextureEffect::WORLD_PERSPECTIVE}) {
    SCOPED_TRACE(eMode);
    NiPointer<NiTextureEffect> spEffect = PlacedEffect(eMode, QuarterTurnAboutZ(), 2.0f, NiPoint3(1.0f, 2.0f, 3.0f));
    // (diag(2, 3, 4) x transposed rotation) / 2; translation (1, 1, 1) minus
    // that matrix times (1, 2, 3) = (1, 1, 1) - (-2, 1.5, 6).
    ExpectEffectRows(spEffect->GetWorldProjectionMatrix(), {{0, -1, 0}, {1.5f, 0, 0}, {0, 0, 2}});
    ExpectEffectPoint(spEffect->GetWorldProjectionTranslation(), NiPoint3(3.0f, -0.5f, -5.0f));
  }
}

// The plane is carried along by the full transform in each of these modes, even in those whose
// projection ignores scale and translation. Its constant is 2 x 2 = 4 from the scaled distance
// plus -2 from the translation along the normal, which gives 2.
TEST(NiTextureEffect, ThePlaneMovesWithTheEffectAndEachUpdateIsARevision) {
  for (auto eMode : {NiTextureEffect::WORLD_PARALLEL, NiTextureEffect::SPHERE_MAP,
                     NiTextureEffect::SPECULAR_CUBE_MAP}) {
    SCOPED_TRACE(eMode);
    NiPointer<NiTextureEffect> spEffect = PlacedEffect(eMode, QuarterTurnAboutZ(), 2.0f, NiPoint3(1.0f, 2.0f, 3.0f));
    // Normal: the rotation's first column (0, -1, 0); constant
    // (1, 2, 3) . (0, -1, 0) + 2 x 2.
    ExpectEffectPoint(spEffect->GetWorldClippingPlane().m_kNormal, NiPoint3(0.0f, -1.0f, 0.0f));
    EXPECT_NEAR(spEffect->GetWorldClippingPlane().m_fConstant, 2.0f, 1e-6f);
    // Read after PlacedEffect has done its own update, so the difference below counts one call.
    uint32_t uiRevision = spEffect->GetRevisionID();
    // Nothing has changed since the last update, yet the revision still goes up by one. It counts
    // recomputations, not differences in value.
    spEffect->UpdateProjection();
    EXPECT_EQ(spEffect->GetRevisionID(), uiRevision + 1);
  }
}

TEST(NiTextureEffect, TypeNamesAreSharedAndFoundIgnoringCase) {
  // 99 is no valid index, so a lookup that succeeds without writing its result cannot pass by
  // chance.
  uint32_t uiIndex = 99;
  EXPECT_TRUE(NiTextureEffect::GetTypeIndex(NiFixedString("fogmap"), uiIndex));
  EXPECT_EQ(uiIndex, 3u);
  // Going from index to name and back must return the same index.
  EXPECT_TRUE(NiTextureEffect::GetTypeIndex(NiTextureEffect::GetTypeName(1), uiIndex));
  EXPECT_EQ(uiIndex, 1u);
  EXPECT_EQ(NiTextureEffect::GetTypeName(2), NiFixedString("EnvironmentMap"));
  EXPECT_EQ(NiTextureEffect::GetTypeName(0), NiFixedString("ProjectedLight"));
  uiIndex = 99;
  // "Fog" is the start of a known name; a lookup has to match the whole string.
  EXPECT_FALSE(NiTextureEffect::GetTypeIndex(NiFixedString("Fog"), uiIndex));
  EXPECT_FALSE(NiTextureEffect::GetTypeIndex(NiFixedString(), uiIndex));
  // A failed lookup leaves the caller's index as it was.
  EXPECT_EQ(uiIndex, 99u);
  // The indices 0 to 3 have names. One past the end gives an empty string, which callers can test
  // with Exists.
  EXPECT_FALSE(NiTextureEffect::GetTypeName(4).Exists());
}

// An effect with a value in every field that is compared.
NiPointer<NiTextureEffect> FullEffect() {
  // Each value differs from what a new effect holds, so a comparison, a load or a save that skips
  // one of them is noticed. No update is made, so the world values stay as constructed. Each call
  // returns a separate effect that the caller may alter.
  NiPointer<NiTextureEffect> spEffect = new NiTextureEffect;
  NiMatrix3 kProjection;
  kProjection.SetDiagonal(2.0f, 3.0f, 4.0f);
  spEffect->SetModelProjectionMatrix(kProjection);
  spEffect->SetModelProjectionTranslation(NiPoint3(1.0f, 2.0f, 3.0f));
  spEffect->SetTextureFilter(NiTexturingProperty::FILTER_TRILERP);
  spEffect->SetTextureClamp(NiTexturingProperty::CLAMP_S_WRAP_T);
  spEffect->SetTextureType(NiTextureEffect::FOG_MAP);
  spEffect->SetTextureCoordGen(NiTextureEffect::WORLD_PERSPECTIVE);
  spEffect->SetClippingPlaneEnable(true);
  spEffect->SetModelClippingPlane(NiPlane(NiPoint3(0.0f, 1.0f, 0.0f), 5.0f));
  return spEffect;
}

TEST(NiTextureEffect, EqualityComparesTheModelValues) {
  NiPointer<NiTextureEffect> spEffect = FullEffect();
  // Each entry alters one field of a fresh effect and leaves the rest alone. The plane entry keeps
  // the normal and moves the constant from 5 to 6, so comparing normals would not be enough.
  const std::vector<std::pair<const char*, std::function<void(NiTextureEffect&)>>> kChanges = {
      {"projection", [](NiTextureEffect& k) { k.SetModelProjectionMatrix(NiMatrix3::IDENTITY); }},
      {"translation", [](NiTextureEffect& k) { k.SetModelProjectionTranslation(NiPoint3::ZERO); }},
      {"filter", [](NiTextureEffect& k) { k.SetTextureFilter(0); }},
      {"clamp", [](NiTextureEffect& k) { k.SetTextureClamp(3); }},
      {"type", [](NiTextureEffect& k) { k.SetTextureType(NiTextureEffect::PROJECTED_SHADOW); }},
      {"coordinates", [](NiTextureEffect& k) { k.SetTextureCoordGen(NiTextureEffect::SPHERE_MAP); }},
      {"plane switch", [](NiTextureEffect& k) { k.SetClippingPlaneEnable(false); }},
      {"plane", [](NiTextureEffect& k) { k.SetModelClippingPlane(NiPlane(NiPoint3(0, 1, 0), 6.0f)); }},
  };
  for (const auto& kChange : kChanges) {
    SCOPED_TRACE(kChange.first);
    NiPointer<NiTextureEffect> spOther = FullEffect();
    // Equality is checked before the change as well, so that the inequality afterwards can only
    // come from that one field.
    EXPECT_TRUE(spOther->IsEqual(spEffect));
    kChange.second(*spOther);
    EXPECT_FALSE(spOther->IsEqual(spEffect));
  }
  // Neither the texture nor the world values count.
  NiPointer<NiTextureEffect> spUpdated = FullEffect();
  spUpdated->SetEffectTexture(new scenetest::TestTexture);
  spUpdated->UpdateProjection();
  // Guards the last check: the updated effect now has diag(2, 3, 4) as its world matrix while the
  // other still has the identity. Without this difference, equality would say nothing about world
  // values.
  ASSERT_NE(spUpdated->GetWorldProjectionMatrix(), spEffect->GetWorldProjectionMatrix());
  EXPECT_TRUE(spUpdated->IsEqual(spEffect));
}

TEST(NiTextureEffect, ACloneSharesTheTextureAndKeepsTheWorldPlane) {
  NiPointer<NiTextureEffect> spEffect = FullEffect();
  NiPointer<NiTexture> spTexture = new scenetest::TestTexture;
  spEffect->SetEffectTexture(spTexture);
  spEffect->SetTranslate(NiPoint3(0.0f, 2.0f, 0.0f));
  spEffect->Update(0.0f);
  // The original's world projection must have moved away from the identity, or finding the
  // identity in the clone would not show that it was left uncopied.
  ASSERT_NE(spEffect->GetWorldProjectionMatrix(), NiMatrix3::IDENTITY);

  NiPointer<NiObject> spCopy = spEffect->Clone();
  // The raw pointer is valid for as long as spCopy holds the clone.
  auto* pkClone = NiDynamicCast<NiTextureEffect>(&*spCopy);
  ASSERT_NE(pkClone, nullptr);
  EXPECT_TRUE(pkClone->IsEqual(spEffect));
  EXPECT_EQ(pkClone->GetEffectTexture(), spTexture);
  // Plane y = 5 moved up by 2; the world projection is rebuilt at the
  // clone's own first update.
  EXPECT_EQ(pkClone->GetWorldClippingPlane(), NiPlane(NiPoint3(0.0f, 1.0f, 0.0f), 7.0f));
  EXPECT_EQ(pkClone->GetWorldProjectionMatrix(), NiMatrix3::IDENTITY);
}

TEST(NiTextureEffect, DebugLinesNameEveryMode) {
  NiPointer<NiTextureEffect> spEffect = FullEffect();
  std::vector<std::string> kLines = scenetest::DebugLines(*spEffect);
  auto kAt = std::find(kLines.begin(), kLines.end(), "--- NiTextureEffect ---");
  // Stops the test if the heading is missing, since kAt + 1 would then step beyond the end of the
  // vector.
  ASSERT_NE(kAt, kLines.end());
  // The comparison runs from the heading to the last line, so the order counts and no later
  // section may follow this one.
  EXPECT_EQ(std::vector<std::string>(kAt + 1, kLines.end()),
            (std::vector<std::string>{"m_kModelProjMat = ((2,0,0),(0,3,0),(0,0,4))", "m_kModelProjTrans = (1,2,3)",
                                      "m_eTextureMode = FOG_MAP", "m_eFilter = FILTER_TRILERP",
                                      "m_eClamp = CLAMP_S_WRAP_T", "m_eCoordMode = WORLD_PERSPECTIVE",
                                      "m_bPlaneEnable = true", "(0,1,0), 5"}));

  // These four values have no name. The two enum setters need casts to take them, and printing
  // must fall back to a fixed text.
  spEffect->SetTextureFilter(6);
  spEffect->SetTextureClamp(4);
  spEffect->SetTextureType(static_cast<NiTextureEffect::TextureType>(4));
  spEffect->SetTextureCoordGen(static_cast<NiTextureEffect::CoordGenType>(5));
  kLines = scenetest::DebugLines(*spEffect);
  for (const char* pcField : {"m_eTextureMode", "m_eFilter", "m_eClamp", "m_eCoordMode"}) {
    EXPECT_NE(std::find(kLines.begin(), kLines.end(), std::string(pcField) + " = UNKNOWN!!!"), kLines.end())
        << pcField;
  }
}

// ---------------------------------------------------------------------------
// Stream

// The block of FullEffect without a texture, up to the plane.
vtest::Bytes FullEffectBlock(uint32_t uiVersion) {
  // The fields of the base classes depend on the version; those added below do not. They take 36
  // bytes for the matrix, 12 for the translation, 16 for the four modes, 4 for the texture link, 1
  // for the switch and 16 for the plane, 85 in all. The order is the file order and must match the
  // loader.
  vtest::Bytes kBytes = scenetest::DynamicEffectFields(uiVersion);
  for (float f : {2.0f, 0.0f, 0.0f, 0.0f, 3.0f, 0.0f, 0.0f, 0.0f, 4.0f}) PutF32(kBytes, f);  // projection
  for (float f : {1.0f, 2.0f, 3.0f}) PutF32(kBytes, f);                                      // translation
  vtest::PutU32(kBytes, 2);           // filter: trilinear
  vtest::PutU32(kBytes, 1);           // clamp: clamp s, wrap t
  vtest::PutU32(kBytes, 3);           // fog map
  vtest::PutU32(kBytes, 1);           // world perspective
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // no texture
  kBytes.push_back(1);                // plane on
  for (float f : {0.0f, 1.0f, 0.0f, 5.0f}) PutF32(kBytes, f);
  return kBytes;
}

TEST(NiTextureEffectStream, TheBlockHoldsProjectionModesTextureAndPlane) {
  const vtest::Bytes kBlock = FullEffectBlock(scenetest::CURRENT);
  NiPointer<NiTextureEffect> spEffect = new NiTextureEffect;
  // Starts at the value that would fail the test, so the load has to write its result.
  bool bFailed = true;
  EXPECT_EQ(scenetest::LoadSteps(*spEffect, scenetest::CURRENT, kBlock, &bFailed), kBlock.size());
  EXPECT_FALSE(bFailed);
  EXPECT_TRUE(spEffect->IsEqual(FullEffect()));
  // The comparison is byte for byte, so saving must write the same fields in the same order as
  // they were read.
  EXPECT_EQ(scenetest::SaveStep(*spEffect), kBlock);
}

TEST(NiTextureEffectStream, OldBlocksEndWithWordsThatAreSkipped) {
  struct Case {
    uint32_t uiVersion;
    uint32_t uiExtraWords;
  };
  for (const Case& kCase : {Case{V10_3_0_3, 2}, Case{V4_1_0_15, 3}, Case{0x0A030004, 0}}) {
    SCOPED_TRACE(kCase.uiVersion);
    vtest::Bytes kBlock = FullEffectBlock(kCase.uiVersion);
    for (uint32_t i = 0; i < kCase.uiExtraWords; ++i) vtest::PutU16(kBlock, static_cast<uint16_t>(0x1111 * (i + 1)));
    NiPointer<NiTextureEffect> spEffect = new NiTextureEffect;
    bool bFailed = true;
    // The count of bytes read has to equal the block size. A word left unread would shift the
    // start of the next block in a real file.
    EXPECT_EQ(scenetest::LoadSteps(*spEffect, kCase.uiVersion, kBlock, &bFailed), kBlock.size());
    EXPECT_FALSE(bFailed);
    EXPECT_TRUE(spEffect->IsEqual(FullEffect()));
    // Saved in the current form, without the old words.
    EXPECT_EQ(scenetest::SaveStep(*spEffect), FullEffectBlock(scenetest::CURRENT));
  }
}

TEST(NiTextureEffectStream, AShortBlockFailsTheLoad) {
  // The two versions run out of bytes in different places: one inside the plane, the other in the
  // words that are skipped. Skipped data must be present too.
  for (uint32_t uiVersion : {scenetest::CURRENT, V4_1_0_15}) {
    vtest::Bytes kBlock = FullEffectBlock(uiVersion);
    if (uiVersion == V4_1_0_15) vtest::PutU16(kBlock, 0);  // one of three old words
    else kBlock.resize(kBlock.size() - 2);                  // half the plane constant
    NiPointer<NiTextureEffect> spEffect = new NiTextureEffect;
    bool bFailed = false;
    scenetest::LoadSteps(*spEffect, uiVersion, kBlock, &bFailed);
    EXPECT_TRUE(bFailed) << std::hex << uiVersion;
  }
}

TEST(NiTextureEffectStream, ASavedFileLoadsBackWithItsTexture) {
  // The reader makes objects by type name, so the test class has to be known to it while RoundTrip
  // runs.
  scenetest::ScopedLoader kTexture("TestTexture", &scenetest::TestTexture::CreateObject);
  NiPointer<NiTextureEffect> spEffect = FullEffect();
  spEffect->SetEffectTexture(new scenetest::TestTexture);
  NiPointer<NiObject> spLoaded = scenetest::RoundTrip(spEffect);
  auto* pkLoaded = NiDynamicCast<NiTextureEffect>(&*spLoaded);
  ASSERT_NE(pkLoaded, nullptr);
  EXPECT_TRUE(pkLoaded->IsEqual(spEffect));
  // IsEqual ignores the texture, so the link needs its own check.
  ASSERT_NE(pkLoaded->GetEffectTexture(), nullptr);
  EXPECT_EQ(pkLoaded->GetEffectTexture()->GetTypeRecord(), &scenetest::TestTexture::ms_kTypeRecord);
}

}  // namespace
