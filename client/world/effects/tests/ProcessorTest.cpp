/*
 * Drives effect processors through UpdateParticle and checks what they do to the effect: sprite
 * frames, node following, grounding, camera placement, aiming and sound. Effects come from one
 * helper that builds a small scene and runs Create on it; sprite descriptions are served from the
 * services recorder, so it must be filled before the effect is created. Times are passed in by
 * hand, which makes frame changes and sound starts exact. World and sound recorders are local
 * objects, and an effect updated before the world exists stays where it is.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "client/world/effects/QdNifParticle.h"
#include "client/world/effects/QdParticleProcessorAttachToNode.h"
#include "client/world/effects/QdParticleProcessorCamFrontParticle.h"
#include "client/world/effects/QdParticleProcessorRotateToTarget.h"
#include "client/world/effects/QdParticleProcessorSound.h"
#include "client/world/effects/QdParticleProcessorSpriteAnimation.h"
#include "client/world/effects/SEffectDef.h"
#include "client/world/effects/tests/EffectTestSupport.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "engine/scene/NiGeometry.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

// Builds an effect from the test scene. An empty sprite name leaves the definition without a
// sprite description; a name is looked up during Create, and a failed lookup still lets Create
// succeed.
NiPointer<QdNifParticle> ProcessedEffect(const std::string& kSpriteXml = "", bool bLoop = false) {
  SEffectDef kDef;
  kDef.m_kPath = "Data/effect.nif";
  kDef.m_kSpriteXml = kSpriteXml;
  kDef.m_bLoop = bLoop;
  NiPointer<QdNifParticle> spParticle = new QdNifParticle;
  EXPECT_TRUE(spParticle->Create(effecttest::EffectScene("char_root", 100.0f), "ef_processed", kDef));
  return spParticle;
}

// Returns the live texture coordinates of the "Plane" geometry, not a copy, so two effects can be
// compared by address to see whether they share data. The scene must contain that node, as the
// result of the search is not checked.
const NiPoint2* PlaneTexture(NiNode& kEffect) {
  auto* pkPlane = static_cast<NiGeometry*>(kEffect.FindByName(NiFixedString("Plane")));
  return pkPlane->GetModelData()->GetTextureSet(0);
}

// The corners run down the left edge and then down the right: vertex 0 is (x0, y0), 1 is (x0, y1),
// 2 is (x1, y0) and 3 is (x1, y1).
void ExpectFrameCorners(NiNode& kEffect, float fX0, float fY0, float fX1, float fY1) {
  const NiPoint2* pkTexture = PlaneTexture(kEffect);
  EXPECT_EQ(pkTexture[0], NiPoint2(fX0, fY0));
  EXPECT_EQ(pkTexture[1], NiPoint2(fX0, fY1));
  EXPECT_EQ(pkTexture[2], NiPoint2(fX1, fY0));
  EXPECT_EQ(pkTexture[3], NiPoint2(fX1, fY1));
}

// Describes four frames of 64 x 64 in a 128 x 128 texture, two by two. The caller passes the loop
// element, or an empty string to leave it out.
std::string FourFrameSheet(const char* pcLoop) {
  return std::string("<SPRITE><NIF_GEOMETRY NAME=\"Plane\"/><MAX_FRAME FRAME=\"4\"/>") +
         "<SUBDIVISION U_SUBDIVISION=\"2\" V_SUBDIVISION=\"2\"/><TEXTURE_SIZE WIDTH=\"128\" HEIGHT=\"128\"/>" +
         "<FRAME_SIZE WIDTH=\"64\" HEIGHT=\"64\"/><FRAME_INFO DEFALUT_DELAY=\"0.1\"/>" + pcLoop + "</SPRITE>";
}

}  // namespace

TEST(ProcessorTest, TheSpriteDescriptionIsReadAsWritten) {
  ClientServicesRecorder kServices;
  kServices.files["sprite.xml"] = vtest::ReadFile(vtest::RepoPath("client/world/effects/tests/data/sprite.xml"));
  NiPointer<QdNifParticle> spEffect = ProcessedEffect("sprite.xml");
  auto* pkSprite =
      static_cast<QdParticleProcessorSpriteAnimation*>(spEffect->GetProcessor(QdParticle::PROCESSOR_SPRITE_ANIMATION));
  ASSERT_NE(pkSprite, nullptr);
  ASSERT_TRUE(pkSprite->IsReady());
  // One delay per frame of the 4 x 4 sheet. Frames without an entry of their own, such as 3, have
  // 0.1.
  ASSERT_EQ(pkSprite->GetFrameDelays().size(), 16u);
  EXPECT_FLOAT_EQ(pkSprite->GetFrameDelays()[2], 0.5f);  // the first entry of a frame wins
  EXPECT_FLOAT_EQ(pkSprite->GetFrameDelays()[3], 0.1f);
  EXPECT_EQ(pkSprite->GetSrcBlendMode(), 6);
  EXPECT_EQ(pkSprite->GetDestBlendMode(), 2);
  EXPECT_EQ(pkSprite->GetRandomPosType(), 0);
  EXPECT_EQ(QdParticleProcessorSpriteAnimation::BlendModeFromName("ALPHA_SRCALPHASAT"), 10);

  // Frame 5 of the 4 x 4 sheet (frame 2 shows for 0.5 s).
  for (float fTime : {1.0f, 1.2f, 1.4f, 1.8f, 2.0f, 2.2f, 2.4f}) spEffect->UpdateParticle(fTime, 0.2f);
  // The first update starts at frame 0, and an update advances at most one frame even if several
  // delays have passed. The frames run 0, 1, 2, then 2 again at 1.8 because 0.4 is below 0.5, then
  // 3, 4, 5. Frame 5 is column 5 % 4 = 1, row 5 / 4 = 1, so its corner is (0.25, 0.25).
  EXPECT_EQ(pkSprite->GetCurrentFrame(), 5);
  ExpectFrameCorners(*spEffect, 0.25f, 0.25f, 0.5f, 0.5f);

  // A description that does not load leaves a processor that changes nothing.
  NiPointer<QdNifParticle> spMissing = ProcessedEffect("missing.xml");
  auto* pkIdle =
      static_cast<QdParticleProcessorSpriteAnimation*>(spMissing->GetProcessor(QdParticle::PROCESSOR_SPRITE_ANIMATION));
  ASSERT_NE(pkIdle, nullptr);
  EXPECT_FALSE(pkIdle->IsReady());
  // Process still returns true when there is nothing to animate, so a missing description does not
  // look like a failed step.
  EXPECT_TRUE(pkIdle->Process(spMissing, 1.0f, 0.1f));
}

TEST(ProcessorTest, SheetsLoopOrStopOnTheirLastFrameAndNeedSizes) {
  ClientServicesRecorder kServices;
  kServices.files["loop.xml"] = FourFrameSheet("<LOOP VALUE=\"True\"/>");
  kServices.files["once.xml"] = FourFrameSheet("");
  // A zero column count and a zero texture width leave the processor unready, and the updates
  // below must not move it off frame 0.
  kServices.files["flat.xml"] =
      "<SPRITE><NIF_GEOMETRY NAME=\"Plane\"/><MAX_FRAME FRAME=\"4\"/><SUBDIVISION U_SUBDIVISION=\"0\" "
      "V_SUBDIVISION=\"2\"/><TEXTURE_SIZE WIDTH=\"0\" HEIGHT=\"128\"/><FRAME_INFO DEFALUT_DELAY=\"0.1\"/></SPRITE>";
  for (const char* pcSheet : {"loop.xml", "once.xml"}) {
    NiPointer<QdNifParticle> spEffect = ProcessedEffect(pcSheet);
    auto* pkSprite = static_cast<QdParticleProcessorSpriteAnimation*>(
        spEffect->GetProcessor(QdParticle::PROCESSOR_SPRITE_ANIMATION));
    float fTime = 1.0f;
    // Five updates 0.2 apart with a delay of 0.1 show frames 0, 1, 2, 3 and then either wrap to 0
    // or stay on 3, depending on the loop element.
    for (int i = 0; i < 5; ++i, fTime += 0.2f) spEffect->UpdateParticle(fTime, 0.2f);
    EXPECT_EQ(pkSprite->GetCurrentFrame(), std::string(pcSheet) == "loop.xml" ? 0 : 3) << pcSheet;
  }
  NiPointer<QdNifParticle> spFlat = ProcessedEffect("flat.xml");
  auto* pkFlat =
      static_cast<QdParticleProcessorSpriteAnimation*>(spFlat->GetProcessor(QdParticle::PROCESSOR_SPRITE_ANIMATION));
  EXPECT_FALSE(pkFlat->IsReady());
  for (float fTime : {1.0f, 1.2f, 1.4f}) spFlat->UpdateParticle(fTime, 0.2f);
  EXPECT_EQ(pkFlat->GetCurrentFrame(), 0);
}

// Copies keep animating the template (held counted, while the template's own
// processor does not hold it): every instance writes the template's geometry
// data, which the copies share.
TEST(ProcessorTest, SpriteInstancesOfOneTemplateWriteTheTemplatesSharedGeometry) {
  ClientServicesRecorder kServices;
  kServices.files["sprite.xml"] = vtest::ReadFile(vtest::RepoPath("client/world/effects/tests/data/sprite.xml"));
  NiPointer<QdNifParticle> spTemplate = ProcessedEffect("sprite.xml");
  // The raw pointer keeps the template reachable after spTemplate is cleared, without adding to
  // the reference counts checked here.
  QdNifParticle* pkTemplate = spTemplate;
  EXPECT_EQ(pkTemplate->GetRefCount(), 1u);
  NiPointer<NiObject> spFirstObject = effecttest::NamedClone(*spTemplate);
  NiPointer<NiObject> spSecondObject = effecttest::NamedClone(*spTemplate);
  auto* pkFirst = static_cast<QdNifParticle*>(static_cast<NiObject*>(spFirstObject));
  auto* pkSecond = static_cast<QdNifParticle*>(static_cast<NiObject*>(spSecondObject));
  auto* pkFirstSprite =
      static_cast<QdParticleProcessorSpriteAnimation*>(pkFirst->GetProcessor(QdParticle::PROCESSOR_SPRITE_ANIMATION));
  EXPECT_EQ(pkFirstSprite->GetNode(), pkTemplate);
  // One reference from spTemplate and one from each of the two clones' processors. The template's
  // own processor adds none; a counted one would be a cycle that keeps the template alive for
  // good.
  EXPECT_EQ(pkTemplate->GetRefCount(), 3u);
  EXPECT_EQ(PlaneTexture(*pkFirst), PlaneTexture(*pkTemplate));
  EXPECT_EQ(PlaneTexture(*pkSecond), PlaneTexture(*pkTemplate));
  // Dropped from its cache, the template lives on in its instances.
  spTemplate = nullptr;
  // Only the clones' references are left, and they keep pkTemplate valid for the checks below.
  EXPECT_EQ(pkTemplate->GetRefCount(), 2u);
  for (float fTime : {1.0f, 1.2f, 1.4f, 1.8f, 2.0f, 2.2f, 2.4f}) pkFirst->UpdateParticle(fTime, 0.2f);
  EXPECT_EQ(pkFirstSprite->GetCurrentFrame(), 5);
  // Only the first instance was updated, yet the template and the second instance show frame 5
  // too, because there is a single coordinate array.
  ExpectFrameCorners(*pkTemplate, 0.25f, 0.25f, 0.5f, 0.5f);
  ExpectFrameCorners(*pkSecond, 0.25f, 0.25f, 0.5f, 0.5f);
  // The second instance's own frame is written over the same data.
  for (float fTime : {1.0f, 1.2f}) pkSecond->UpdateParticle(fTime, 0.2f);
  ExpectFrameCorners(*pkFirst, 0.25f, 0.0f, 0.5f, 0.25f);
  ExpectFrameCorners(*pkTemplate, 0.25f, 0.0f, 0.5f, 0.25f);
}

TEST(ProcessorTest, FollowingANodeTakesItsTransformScaledByTheEffect) {
  NiPointer<NiNode> spTarget = new NiNode;
  spTarget->SetTranslate(NiPoint3(1, 2, 3));
  NiMatrix3 kTurn;
  kTurn.SetRotationAboutZ(0.5f);
  spTarget->SetRotate(kTurn);
  spTarget->SetScale(2.0f);
  spTarget->SetTintColor(NiColorA(0.5f, 1.0f, 1.0f, 0.5f));
  // Brings the target's world transform up to date before the effect follows it.
  spTarget->Update(0.0f);
  NiPointer<QdNifParticle> spEffect = ProcessedEffect("", true);
  spEffect->SetEffectScale(1.5f);
  spEffect->AddProcessor(new QdParticleProcessorAttachToNode(spTarget));
  spEffect->UpdateParticle(0.0f, 0.0f);
  EXPECT_EQ(spEffect->GetTranslate(), NiPoint3(1, 2, 3));
  EXPECT_EQ(spEffect->GetRotate(), kTurn);
  // Target scale 2 times effect scale 1.5.
  EXPECT_FLOAT_EQ(spEffect->GetScale(), 3.0f);
  EXPECT_FLOAT_EQ(spEffect->GetLocalTint().r, 0.5f);
  EXPECT_FLOAT_EQ(spEffect->GetLocalTint().a, 0.5f);
  EXPECT_EQ(spEffect->GetWorldTranslate(), NiPoint3(1, 2, 3));  // the world data follow at once
  // With this flag the rotation goes back to identity; the turn taken over by the earlier update
  // is not kept.
  spEffect->SetNoFollowParentRotation(true);
  spEffect->UpdateParticle(0.1f, 0.1f);
  EXPECT_EQ(spEffect->GetRotate(), NiMatrix3::IDENTITY);

  // A clone keeps following the same node.
  NiPointer<NiObject> spClone = effecttest::NamedClone(*spEffect);
  auto* pkFollow = static_cast<QdParticleProcessorAttachToNode*>(
      static_cast<QdParticle*>(static_cast<NiObject*>(spClone))->GetProcessor(QdParticle::PROCESSOR_ATTACH_TO_NODE));
  EXPECT_EQ(pkFollow->GetTarget(), spTarget);
  // Also a node inside the effect: the clone follows the source's node,
  // not its own copy of it.
  NiPointer<NiNode> spInside = new NiNode;
  spInside->SetName("inside");
  spEffect->AttachChild(spInside);
  // The effect already has a processor of this kind, aimed at spTarget. The clone made next
  // reports spInside, so the newer one is what counts.
  spEffect->AddProcessor(new QdParticleProcessorAttachToNode(spInside));
  NiPointer<NiObject> spInsideClone = effecttest::NamedClone(*spEffect);
  auto* pkInsideFollow = static_cast<QdParticleProcessorAttachToNode*>(
      static_cast<QdParticle*>(static_cast<NiObject*>(spInsideClone))->GetProcessor(QdParticle::PROCESSOR_ATTACH_TO_NODE));
  EXPECT_EQ(pkInsideFollow->GetTarget(), spInside);
  spEffect->DetachChild(spInside);
}

TEST(ProcessorTest, GroundCameraAndTargetNeedTheWorld) {
  NiPointer<QdNifParticle> spGrounded = ProcessedEffect();
  spGrounded->SetTranslate(NiPoint3(10, 20, 30));
  spGrounded->SetAutoGround(true);
  spGrounded->UpdateParticle(0.0f, 0.0f);  // no world: stays
  EXPECT_EQ(spGrounded->GetTranslate(), NiPoint3(10, 20, 30));
  effecttest::RecordingEffectWorld kWorld;
  // The ray is recorded but reports no hit, which must leave the effect where it was.
  kWorld.m_bHits = false;
  spGrounded->UpdateParticle(0.1f, 0.1f);
  EXPECT_EQ(spGrounded->GetTranslate(), NiPoint3(10, 20, 30));
  ASSERT_EQ(kWorld.m_kRays.size(), 1u);
  // The ray starts 40 above the effect, 30 + 40 = 70, and points straight down. Starting above
  // lets it find ground that is higher than the effect.
  EXPECT_EQ(kWorld.m_kRays[0].kOrigin, NiPoint3(10, 20, 70));
  EXPECT_EQ(kWorld.m_kRays[0].kDirection, NiPoint3(0, 0, -1));
  EXPECT_EQ(kWorld.m_kRays[0].iShapeKind, 3);
  EXPECT_EQ(kWorld.m_kRays[0].uiGroupMask, 0x25303u);
  EXPECT_EQ(kWorld.m_kRays[0].fDistance, 200.0f);
  EXPECT_EQ(kWorld.m_kRays[0].uiQueryFlags, 0x53u);
  kWorld.m_bHits = true;
  kWorld.m_kHit.kPoint = NiPoint3(10, 20, 5);
  kWorld.m_kHit.kNormal = NiPoint3(0, 0, 1);
  spGrounded->UpdateParticle(0.2f, 0.1f);
  // The effect is set 2 above the hit point, 5 + 2 = 7. A normal straight up gives no tilt.
  EXPECT_EQ(spGrounded->GetTranslate(), NiPoint3(10, 20, 7));
  EXPECT_EQ(spGrounded->GetRotate(), NiMatrix3::IDENTITY);
  const float fTilt = 0.25f;
  // Sine and cosine of one angle give a unit normal, so a dot product of 1 with the effect's
  // turned up axis means the two are aligned.
  kWorld.m_kHit.kNormal = NiPoint3(0, std::sin(fTilt), std::cos(fTilt));
  spGrounded->UpdateParticle(0.3f, 0.1f);
  const NiPoint3 kUp = spGrounded->GetRotate() * NiPoint3(0, 0, 1);
  EXPECT_NEAR(kUp.Dot(kWorld.m_kHit.kNormal), 1.0f, 1e-5f);

  // In front of the camera, facing it.
  kWorld.m_spCamera->SetTranslate(NiPoint3(100, 0, 0));
  kWorld.m_spCamera->Update(0.0f);
  NiPointer<QdNifParticle> spFront = ProcessedEffect();
  // The offset is given as right, forward and up of the camera. An unrotated camera looks along +x
  // with +y up and +z right, so (1, 50, 2) from (100, 0, 0) lands on (150, 2, 1).
  spFront->AddProcessor(new QdParticleProcessorCamFrontParticle(NiPoint3(1, 50, 2)));
  spFront->UpdateParticle(0.0f, 0.0f);
  EXPECT_EQ(spFront->GetTranslate(), NiPoint3(150, 2, 1));
  // Column 1 is the effect's own y axis in its parent's space; it points back along the view
  // direction, at the camera.
  EXPECT_EQ(spFront->GetRotate().GetCol(1), NiPoint3(-1, 0, 0));

  // Turned from 80 units above towards the target, and lifted.
  NiPointer<NiNode> spTarget = new NiNode;
  spTarget->SetTranslate(NiPoint3(0, 10, 80));
  spTarget->Update(0.0f);
  NiPointer<QdNifParticle> spAimed = ProcessedEffect();
  spAimed->Update(0.0f);
  // The vector is the effect's own axis that has to point at the target. Lifted to (0, 0, 80), the
  // effect sees the target at (0, 10, 80) straight along +y, so its x axis must turn onto +y.
  spAimed->AddProcessor(new QdParticleProcessorRotateToTarget(spTarget, NiPoint3(1, 0, 0)));
  spAimed->UpdateParticle(0.0f, 0.0f);
  EXPECT_EQ(spAimed->GetTranslate(), NiPoint3(0, 0, 80));
  const NiPoint3 kAim = spAimed->GetRotate() * NiPoint3(1, 0, 0);
  EXPECT_NEAR(kAim.y, 1.0f, 1e-6f);
  // Opposite directions have a zero cross product and so give no turning axis. The result is a
  // half turn about z, written with w first, where the angle is halved to 1.5707964.
  EXPECT_EQ(QdParticleProcessorRotateToTarget::QuaternionFromDirections(NiPoint3(1, 0, 0), NiPoint3(-1, 0, 0)),
            NiQuaternion(std::cos(1.5707964f), 0.0f, 0.0f, std::sin(1.5707964f)));
}

TEST(ProcessorTest, TheSoundPlaysOnceAfterItsTime) {
  effecttest::RecordingEffectSound kSound;
  NiPointer<QdNifParticle> spEffect = ProcessedEffect();
  spEffect->SetSound(0.0f, "spark");
  // The first update sets the starting time, so the sound's time runs from 5.0 and not from 0.
  // Nothing has elapsed yet, and a sound time of 0 is not passed until 5.1.
  spEffect->UpdateParticle(5.0f, 0.0f);
  EXPECT_TRUE(kSound.m_kPlays.empty());
  spEffect->UpdateParticle(5.1f, 0.1f);
  spEffect->UpdateParticle(5.2f, 0.1f);
  ASSERT_EQ(kSound.m_kPlays.size(), 1u);
  const effecttest::RecordingEffectSound::Play& kPlay = kSound.m_kPlays[0];
  EXPECT_EQ(kPlay.iKind, 0);
  EXPECT_EQ(kPlay.kID, "spark");
  EXPECT_EQ(kPlay.fVolume, 0.0f);
  EXPECT_EQ(kPlay.fMinDistance, 80.0f);
  EXPECT_EQ(kPlay.fMaxDistance, 180.0f);
  EXPECT_EQ(kPlay.pkObject, spEffect);
  EXPECT_TRUE(kPlay.bFlag);
  // The play time becomes -1 once the sound has played, and the update at 5.2 adds no second play.
  EXPECT_EQ(static_cast<QdParticleProcessorSound*>(spEffect->GetProcessor(QdParticle::PROCESSOR_SOUND))->GetPlayTime(),
            -1.0f);
}
