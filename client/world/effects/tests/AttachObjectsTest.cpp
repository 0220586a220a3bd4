// A game object's attached effects: filing by depth test and by key,
// detaching from one map, dropping finished effects in key order, culling
// them while they stay hidden from other culls, and the keyed look-ups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/world/effects/AttachObjects.h"

#include "client/app/QdClientWorkerThread.h"
#include "client/world/effects/QdNifParticle.h"
#include "client/world/effects/QdParticleProcessorFadeOut.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiFloatExtraData.h"
#include "engine/scene/NiStringExtraData.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiVisibleArray.h"

namespace Lumvexa::Game {
namespace {

// Keeps the names of the objects OnDetach saw.
class RecordingAttachments : public AttachObjects {
 public:
  // Joins the name with the value given by the caller, as in "flat:9", so one comparison checks
  // which objects went, in what order and with which value.
  void OnDetach(NiAVObject* pkObject, uint32_t uiValue) override {
    m_kDetached.push_back(std::string(pkObject->GetName()) + ":" + std::to_string(uiValue));
  }
  std::vector<std::string> m_kDetached;
};

// One triangle in the plane z = 0 around the origin.
NiPointer<NiTriShape> Spark(const char* pcName) {
  NiPointer<NiTriShape> spShape = new NiTriShape(3, new NiPoint3[3]{{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}}, nullptr, nullptr,
                                                 nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2});
  spShape->SetName(pcName);
  return spShape;
}

// The depth test flag set here is what Attach goes by when it picks one of the two maps.
NiPointer<QdNifParticle> Effect(const char* pcName, bool bZTest) {
  NiPointer<QdNifParticle> spEffect = new QdNifParticle;
  spEffect->SetName(pcName);
  spEffect->SetZTest(bZTest);
  return spEffect;
}

TEST(AttachObjectsTest, EffectsAreFiledByDepthTestAndAKeyOnlyOnce) {
  RecordingAttachments kAttached;
  NiPointer<QdNifParticle> spFlat = Effect("flat", false);
  NiPointer<QdNifParticle> spFollower = Effect("follower", false);
  NiPointer<QdNifParticle> spLate = Effect("late", true);
  NiPointer<NiNode> spHand = new NiNode;
  NiPointer<NiNode> spPlain = new NiNode;

  EXPECT_TRUE(kAttached.Attach(5, spFlat));
  EXPECT_EQ(kAttached.GetNoZTestMap().at(5), spFlat);
  EXPECT_TRUE(kAttached.AttachToNode(5, spFollower, spHand));
  // The follower was made with its depth test off and still lands in the depth-tested map. Key 5
  // now stands in both maps, for two different effects.
  EXPECT_EQ(kAttached.GetZTestMap().at(5), spFollower);
  EXPECT_NE(spFollower->GetProcessor(QdParticle::PROCESSOR_ATTACH_TO_NODE), nullptr);
  // A second object under a filed key: true, the first stays, the
  // follower's processor is given all the same.
  EXPECT_TRUE(kAttached.AttachToNode(5, spLate, spHand));
  EXPECT_EQ(kAttached.GetZTestMap().at(5), spFollower);
  EXPECT_NE(spLate->GetProcessor(QdParticle::PROCESSOR_ATTACH_TO_NODE), nullptr);

  struct RefusedCase {
    const char* pcName;
    NiAVObject* pkObject;
    NiNode* pkTarget;
  };
  for (const RefusedCase& kCase : {RefusedCase{"null", nullptr, spHand}, RefusedCase{"no effect", spPlain, spHand},
                                   RefusedCase{"no node", spLate, nullptr}}) {
    SCOPED_TRACE(kCase.pcName);
    EXPECT_FALSE(kAttached.AttachToNode(7, kCase.pkObject, kCase.pkTarget));
    // The "no node" row is left out because its object is a proper effect: Attach needs no target,
    // would accept it under key 7 and upset the sizes checked below.
    if (kCase.pkTarget) EXPECT_FALSE(kAttached.Attach(7, kCase.pkObject));
  }
  EXPECT_EQ(kAttached.GetZTestMap().size(), 1u);
  EXPECT_EQ(kAttached.GetNoZTestMap().size(), 1u);

  // Detaching from the second map leaves the first map's key 5 alone.
  EXPECT_TRUE(kAttached.Detach(kAttached.GetNoZTestMap(), 5, 9));
  // The entry is gone, so the second call returns false and does not reach OnDetach; the record
  // below holds a single "flat:9".
  EXPECT_FALSE(kAttached.Detach(kAttached.GetNoZTestMap(), 5, 9));
  EXPECT_EQ(kAttached.m_kDetached, std::vector<std::string>{"flat:9"});
  EXPECT_EQ(kAttached.GetZTestMap().count(5), 1u);
}

TEST(AttachObjectsTest, FinishedEffectsGoInKeyOrder) {
  RecordingAttachments kAttached;
  NiPointer<QdNifParticle> aspEffects[] = {Effect("one", true), Effect("two", true), Effect("three", true)};
  aspEffects[0]->SetFinished(true);
  aspEffects[2]->SetFinished(true);
  // Filed as 3, 2, 1, so the expected order "one", "three" can only come from the keys and not
  // from the order of attaching.
  for (int32_t i = 3; i >= 1; --i) kAttached.Attach(i, aspEffects[i - 1]);
  kAttached.RemoveFinished(kAttached.GetZTestMap(), 4);
  EXPECT_EQ(kAttached.m_kDetached, (std::vector<std::string>{"one:4", "three:4"}));
  ASSERT_EQ(kAttached.GetZTestMap().size(), 1u);
  // Effect 2 is not finished and keeps its entry.
  EXPECT_EQ(kAttached.GetZTestMap().begin()->first, 2);
}

TEST(AttachObjectsTest, CulledObjectsStayHiddenFromOtherCulls) {
  vtest::ClientRenderer kRenderer(64, 64, false);
  AttachObjects kAttached;
  NiPointer<QdNifParticle> spEffect = Effect("glow", true);
  spEffect->AttachChild(Spark("Spark"));
  spEffect->Update(0.0f);
  kAttached.Attach(1, spEffect);
  // Attaching alone does not hide the effect; the flag checked at the end comes from culling.
  ASSERT_FALSE(spEffect->GetAppCulled());
  NiPointer<NiCamera> spCamera = new NiCamera;
  NiMatrix3 kRotate;
  // The columns are the camera's view direction, up and right. From z = 10 it looks down at the
  // origin, so the triangle lies at distance 10, between the near plane 1 and the far plane 100,
  // and the view reaches 5 to each side there against the triangle's 1.
  kRotate.SetCol(0, NiPoint3(0, 0, -1));
  kRotate.SetCol(1, NiPoint3(0, 1, 0));
  kRotate.SetCol(2, NiPoint3(1, 0, 0));
  spCamera->SetRotate(kRotate);
  spCamera->SetTranslate(NiPoint3(0, 0, 10));
  spCamera->SetViewFrustum(NiViewFrustum(-0.5f, 0.5f, 0.5f, -0.5f, 1.0f, 100.0f, false));
  spCamera->Update(0.0f);
  NiVisibleArray kVisible(8, 8);
  NiCullingProcess kProcess(&kVisible);
  // The first call leaves the effect marked as culled. The second must find it all the same, so
  // the mark has to be lifted while the map's objects are culled and set again afterwards.
  kAttached.Cull(kAttached.GetZTestMap(), spCamera, kProcess, kVisible);
  kAttached.Cull(kAttached.GetZTestMap(), spCamera, kProcess, kVisible);
  // The array is not emptied between the calls: one triangle from each gives 2.
  EXPECT_EQ(kVisible.GetCount(), 2u);
  EXPECT_TRUE(spEffect->GetAppCulled());
}

// Three cases side by side: extra data without a fade, extra data with a fade already running, and
// no extra data.
TEST(AttachObjectsTest, FadingOutKeepsAFadeAlreadyUnderWay) {
  AttachObjects kAttached;
  NiPointer<QdNifParticle> spMarked = Effect("marked", true);
  spMarked->AddExtraData(NiFixedString("FadeOut"), new NiFloatExtraData(0.5f));
  NiPointer<QdNifParticle> spFading = Effect("fading", true);
  spFading->AddExtraData(NiFixedString("FadeOut"), new NiFloatExtraData(0.5f));
  auto* pkEarlier = new QdParticleProcessorFadeOut(2.0f);
  spFading->AddProcessor(pkEarlier);
  NiPointer<QdNifParticle> spPlain = Effect("plain", true);
  kAttached.Attach(1, spMarked);
  kAttached.Attach(2, spFading);
  kAttached.Attach(3, spPlain);
  kAttached.FadeOutByExtraData(kAttached.GetZTestMap(), "FadeOut");
  EXPECT_NE(spMarked->GetProcessor(QdParticle::PROCESSOR_FADE_OUT), nullptr);
  // The same processor object as before, so the fade under way was neither replaced nor restarted.
  EXPECT_EQ(spFading->GetProcessor(QdParticle::PROCESSOR_FADE_OUT), pkEarlier);
  EXPECT_EQ(spPlain->GetProcessor(QdParticle::PROCESSOR_FADE_OUT), nullptr);
}

TEST(AttachObjectsTest, KeyedLookUps) {
  AttachObjects kAttached;
  NiPointer<QdNifParticle> spEffect = Effect("Aura", true);
  spEffect->AddExtraData(NiFixedString("Tag"), new NiStringExtraData(NiFixedString("buff")));
  NiPointer<NiNode> spTip = new NiNode;
  spTip->SetName("Tip");
  spTip->SetTranslate(NiPoint3(1, 2, 3));
  spEffect->AttachChild(spTip);
  NiPointer<NiTriShape> spFlame = Spark("Flame");
  auto* pkAlpha = new NiAlphaProperty;
  spFlame->AttachProperty(pkAlpha);
  spEffect->AttachChild(spFlame);
  // The tip's local position (1, 2, 3) under an effect at (10, 0, 0) gives the world position (11,
  // 2, 3) expected below.
  spEffect->SetTranslate(NiPoint3(10, 0, 0));
  // Needed before the look-ups: it works out the world transforms from the local ones set above.
  spEffect->Update(0.0f);
  AttachObjects::ObjectMap& kMap = kAttached.GetZTestMap();
  kAttached.Attach(4, spEffect);

  EXPECT_EQ(kAttached.FindByExtraData(kMap, "buff", "Tag"), spEffect);
  // The text is compared with its case.
  EXPECT_EQ(kAttached.FindByExtraData(kMap, "Buff", "Tag"), nullptr);
  EXPECT_EQ(kAttached.GetIfNotNamed(kMap, 4, "Other"), spEffect);
  // Null stands for two things, an object that has the given name and, as in the next check, a key
  // that is not filed; the caller cannot tell them apart.
  EXPECT_EQ(kAttached.GetIfNotNamed(kMap, 4, "Aura"), nullptr);
  EXPECT_EQ(kAttached.GetIfNotNamed(kMap, 8, "Other"), nullptr);
  NiPoint3 kTip;
  EXPECT_TRUE(kAttached.GetNodePosition(kTip, kMap, 4, "Tip"));
  EXPECT_EQ(kTip, NiPoint3(11, 2, 3));
  // The key is filed, but the effect has no node of that name.
  EXPECT_FALSE(kAttached.GetNodePosition(kTip, kMap, 4, "Heel"));
  EXPECT_TRUE(kAttached.SetAlphaGroup(kMap, 4, 3));
  // The group is written to the extra value of the alpha property on the child shape, not on the
  // effect itself.
  EXPECT_EQ(pkAlpha->GetExtraValue(), 3);
  EXPECT_FALSE(kAttached.SetAlphaGroup(kMap, 8, 3));
  // The last argument decides whether the entry also leaves the map: with false the map keeps its
  // one object, with true it is empty afterwards.
  EXPECT_TRUE(kAttached.SetParticlesActive(kMap, 4, false, false));
  EXPECT_EQ(kMap.size(), 1u);
  EXPECT_TRUE(kAttached.SetParticlesActive(kMap, 4, false, true));
  EXPECT_TRUE(kMap.empty());
  // Key 4 was dropped by the call before, so there is nothing left to switch.
  EXPECT_FALSE(kAttached.SetParticlesActive(kMap, 4, true, false));
}

TEST(AttachObjectsTest, ReleasingAllDetachesEveryObjectAndEmptiesTheMap) {
  AttachObjects kAttached;
  NiPointer<NiNode> spOwner = new NiNode;
  NiPointer<QdNifParticle> aspEffects[] = {Effect("a", false), Effect("b", false)};
  for (int32_t i = 0; i < 2; ++i) {
    // Each effect has a scene parent as well as a map entry, because releasing has to undo both.
    spOwner->AttachChild(aspEffects[i]);
    kAttached.Attach(i, aspEffects[i]);
  }
  kAttached.ReleaseAll(kAttached.GetNoZTestMap());
  EXPECT_TRUE(kAttached.GetNoZTestMap().empty());
  // The array still holds a reference to each effect, so they can be looked at after their
  // release.
  for (const NiPointer<QdNifParticle>& spEffect : aspEffects) EXPECT_EQ(spEffect->GetParent(), nullptr);
  // Without a fade manager the object is released at once.
  spOwner->AttachChild(aspEffects[0]);
  // The effect was hung under the owner again just above, so a null parent afterwards is the work
  // of this call and not of ReleaseAll.
  kAttached.ReleaseWithFade(aspEffects[0], nullptr);
  EXPECT_EQ(aspEffects[0]->GetParent(), nullptr);
  // No worker runs here: the queued deletions are dropped with the test.
  QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY).ClearAllWorks(true);
}

}  // namespace
}  // namespace Lumvexa::Game
