// Environment effects: intensity transitions, the effect set into the world
// and taken out again, the state sets and their ids, and the world's "off".
#include <gtest/gtest.h>

#include <vector>

#include "client/world/effects/QdEffectWorld.h"
#include "client/world/effects/QdEnvElementKinds.h"
#include "client/world/effects/QdEnvStateSet.h"
#include "client/world/effects/QdEnvironmentMan.h"
#include "client/world/effects/QdPSysBoundedPositionModifier.h"
#include "client/world/effects/QdPSysColorModifierDecorator.h"
#include "engine/particles/NiPSysAgeDeathModifier.h"
#include "engine/particles/NiPSysBoxEmitter.h"
#include "engine/particles/NiPSysPositionModifier.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"

namespace {

// Counts the loads, so that a test can tell an effect attached again from one loaded again.
int g_iLoads = 0;

// An effect of one particle system with a 40-wide box emitter.
NiPointer<NiNode> SnowEffect(const std::string&) {
  ++g_iLoads;
  NiPointer<NiNode> spRoot = new NiNode;
  auto* pkSystem = new NiParticleSystem(10, true, false, false);
  // Present so that a test can see it removed: after loading, no modifier of this type may be
  // left.
  pkSystem->AddModifier(new NiPSysAgeDeathModifier("death", false, nullptr));
  // The width of 40 is what the bound's radius of 20 is derived from in the camera test.
  pkSystem->AddModifier(new NiPSysBoxEmitter("box", nullptr, 40, 2, 2, 5.0f, 1.0f, 0.3f, 0.3f, 0, 3.1f,
                                             NiColorA(1, 1, 1, 1), 0.2f, 1.0f, 0.0f, 0.05f));
  pkSystem->AddModifier(new NiPSysPositionModifier("move"));
  spRoot->AttachChild(pkSystem);
  return spRoot;
}

// The current world while it lives: world slots handed out and taken back.
class SlotWorld : public QdEffectWorld {
 public:
  SlotWorld() { SetCurrent(this); }
  ~SlotWorld() override { SetCurrent(nullptr); }
  bool Raycast(const NiPoint3&, const NiPoint3&, int32_t, uint32_t, float, uint32_t, RaycastHit&) override {
    return false;
  }
  NiCamera* GetCamera() override { return nullptr; }
  int32_t AttachParticle(NiAVObject*, const NiPoint3&, float fScale) override {
    // The scale is kept for each attachment, so the length of the list also tells how often
    // something was set into the world.
    m_kScales.push_back(fScale);
    // Slots count up from 1 and are not reused, so a second attachment is recognisable by its slot
    // 2.
    return ++m_iAttached;
  }
  void DetachParticle(int32_t iSlot) override { m_kDetached.push_back(iSlot); }

  int32_t m_iAttached = 0;
  std::vector<float> m_kScales;
  std::vector<int32_t> m_kDetached;
};

// The smallest concrete element: the base class does the work, and the type returned here decides
// the place it takes in a state set.
class TestSnow : public QdEnvElementSimple {
 public:
  TestSnow() : QdEnvElementSimple("snow") {}
  ENV_ELEMENT_TYPE GetType() const override { return ENV_ELEMENT_SNOW; }
};

// The world member is registered before the constructor's body runs, so elements find it from the
// start. The load counter and the effect creator are shared by the process, hence the reset before
// each test and the clearing after it.
class EnvironmentTest : public ::testing::Test {
 protected:
  EnvironmentTest() {
    g_iLoads = 0;
    QdEnvElementSimple::SetEffectCreator(&SnowEffect);
  }
  ~EnvironmentTest() override { QdEnvElementSimple::SetEffectCreator(nullptr); }
  SlotWorld m_kWorld;
};

TEST_F(EnvironmentTest, IntensityMovesLinearlyToItsTarget) {
  NiPointer<TestSnow> spSnow = new TestSnow();
  // The arguments are the target, the duration and the start time. The intensity is (time - 10) /
  // 3, so 11.5 gives 0.5, 13 gives 1, and later times stay at 1. At 10 it is still 0, and the
  // element is not active yet.
  spSnow->SetTargetIntensity(1.0f, 3.0f, 10.0f);
  struct Step {
    float fTime;
    float fIntensity;
    bool bActive;
  };
  const Step kSteps[] = {{10.0f, 0.0f, false}, {11.5f, 0.5f, true}, {13.0f, 1.0f, true}, {20.0f, 1.0f, true}};
  for (const Step& kStep : kSteps) {
    spSnow->Update(nullptr, kStep.fTime, 0.1f);
    EXPECT_FLOAT_EQ(spSnow->GetIntensity(), kStep.fIntensity) << kStep.fTime;
    EXPECT_EQ(spSnow->IsActive(), kStep.bActive) << kStep.fTime;
  }
  EXPECT_EQ(spSnow->GetWorldSlot(), 1);
  // A single entry shows that the element was attached once, on becoming active, and not again at
  // each update.
  EXPECT_EQ(m_kWorld.m_kScales, std::vector<float>{0.0f});
}

TEST_F(EnvironmentTest, FadingOutDetachesAndFadingInReattachesWithoutLoading) {
  NiPointer<TestSnow> spSnow = new TestSnow();
  // A duration of zero takes effect within the call, without waiting for an update.
  spSnow->SetTargetIntensity(1.0f, 0.0f, 0.0f);
  EXPECT_EQ(spSnow->GetIntensity(), 1.0f);
  spSnow->SetTargetIntensity(0.0f, 3.0f, 5.0f);
  // The fade of 3 from 5 ends at 8, so this one update brings the intensity to 0. The element then
  // gives its slot 1 back and holds -1, which stands for not attached.
  spSnow->Update(nullptr, 8.0f, 0.1f);
  EXPECT_EQ(spSnow->GetIntensity(), 0.0f);
  EXPECT_FALSE(spSnow->IsActive());
  EXPECT_EQ(m_kWorld.m_kDetached, std::vector<int32_t>{1});
  EXPECT_EQ(spSnow->GetWorldSlot(), -1);
  spSnow->SetTargetIntensity(1.0f, 3.0f, 9.0f);
  // A third of the way in, the intensity is above 0 again, which is enough to attach. The new slot
  // is 2 while the load count stays 1, so the effect was kept while it was out of the world.
  spSnow->Update(nullptr, 10.0f, 0.1f);
  EXPECT_EQ(spSnow->GetWorldSlot(), 2);
  EXPECT_EQ(g_iLoads, 1);
}

TEST_F(EnvironmentTest, TheLoadedEffectNeverAgesAndWrapsRoundTheCamera) {
  NiPointer<TestSnow> spSnow = new TestSnow();
  // Setting the intensity at once also loads the effect, so its modifiers can be examined before
  // the first update. The one particle system yields one modifier pair.
  spSnow->SetTargetIntensity(0.5f, 0.0f, 0.0f);
  ASSERT_EQ(spSnow->GetModifiers().size(), 1u);
  auto* pkSystem = NiDynamicCast<NiParticleSystem>(spSnow->GetParticle()->GetAt(0));
  ASSERT_NE(pkSystem, nullptr);
  for (uint32_t i = 0; i < pkSystem->GetModifierCount(); ++i) {
    EXPECT_EQ(NiDynamicCast<NiPSysAgeDeathModifier>(pkSystem->GetModifierAt(i)), nullptr);
  }
  NiPointer<NiCamera> spCamera = new NiCamera;
  spCamera->SetTranslate(NiPoint3(1.0f, 2.0f, 3.0f));
  // SetTranslate changes the local transform only; the camera's world transform follows with this
  // update and must be current before the element uses the camera.
  spCamera->Update(0.0f);
  spSnow->Update(spCamera, 1.0f, 0.1f);
  const QdEnvElementSimple::ModifierPair& kPair = spSnow->GetModifiers()[0];
  EXPECT_EQ(kPair.first->GetBound().m_kCenter, NiPoint3(1.0f, 2.0f, 3.0f));
  // Half of the emitter's width of 40.
  EXPECT_EQ(kPair.first->GetBound().m_fRadius, 20.0f);
  // The intensity reaches the particles as the alpha of their colour.
  EXPECT_EQ(kPair.second->GetColor().a, 0.5f);
  EXPECT_EQ(spSnow->GetParticle()->GetTranslate(), NiPoint3(1.0f, 2.0f, 3.0f));
}

TEST_F(EnvironmentTest, StateSetsHoldOneElementPerKindAndKindZeroSwitchesAllOff) {
  QdEnvironmentMan kMan;
  kMan.Init();
  const int32_t iSet = kMan.AddStateSet();
  QdEnvStateSet* pkSet = kMan.FindStateSet(iSet);
  ASSERT_NE(pkSet, nullptr);
  NiPointer<QdEnvElement> spFirst = new TestSnow();
  NiPointer<QdEnvElement> spSecond = new TestSnow();
  pkSet->AddElement(spFirst);
  // Replaces spFirst, since both report the snow kind. Together with the ice cream element that
  // makes two, not three.
  pkSet->AddElement(spSecond);
  pkSet->AddElement(QdEnvironmentMan::CreateElement(QdEnvElement::ENV_ELEMENT_ICECREAM));
  EXPECT_EQ(pkSet->GetElementCount(), 2u);
  EXPECT_EQ(pkSet->FindElement(QdEnvElement::ENV_ELEMENT_SNOW), spSecond);
  EXPECT_EQ(pkSet->FindElement(QdEnvElement::ENV_ELEMENT_NONE), nullptr);
  kMan.SetElementIntensity(iSet, QdEnvElement::ENV_ELEMENT_SNOW, 1.0f, 0.0f, 0.0f);
  kMan.SetElementIntensity(iSet, QdEnvElement::ENV_ELEMENT_ICECREAM, 1.0f, 0.0f, 0.0f);
  // The kind NONE is never stored, as the lookup above shows, but here it addresses all elements
  // of the set. The change runs from 1 to 4, so the update at 4 finds both at 0.
  kMan.SetElementIntensity(iSet, QdEnvElement::ENV_ELEMENT_NONE, 0.0f, 3.0f, 1.0f);
  kMan.Update(nullptr, 4.0f, 0.1f);
  EXPECT_EQ(spSecond->GetIntensity(), 0.0f);
  EXPECT_EQ(pkSet->FindElement(QdEnvElement::ENV_ELEMENT_ICECREAM)->GetIntensity(), 0.0f);
}

// A loaded map gets the manager's only set, one element of every kind, all
// off; an unknown kind makes nothing rather than ending the program.
TEST_F(EnvironmentTest, AMapsSetHoldsEveryKindSwitchedOff) {
  QdEnvironmentMan kMan;
  kMan.Init();
  // Added only to show that AddMapStateSet discards the sets that were there before.
  const int32_t iEarlier = kMan.AddStateSet();
  const int32_t iSet = kMan.AddMapStateSet();
  ASSERT_GE(iSet, 0);
  EXPECT_EQ(kMan.FindStateSet(iEarlier), nullptr);
  QdEnvStateSet* pkSet = kMan.FindStateSet(iSet);
  ASSERT_NE(pkSet, nullptr);
  EXPECT_EQ(pkSet->GetElementCount(), 4u);
  for (QdEnvElement::ENV_ELEMENT_TYPE eKind : {QdEnvElement::ENV_ELEMENT_SNOW, QdEnvElement::ENV_ELEMENT_SAKURA,
                                               QdEnvElement::ENV_ELEMENT_SUNFLOWER, QdEnvElement::ENV_ELEMENT_ICECREAM}) {
    // The cast also checks that each kind is made as a simple element, which is what offers
    // IsActive.
    auto* pkElement = dynamic_cast<QdEnvElementSimple*>(pkSet->FindElement(eKind));
    ASSERT_NE(pkElement, nullptr) << eKind;
    EXPECT_EQ(pkElement->GetIntensity(), 0.0f);
    EXPECT_FALSE(pkElement->IsActive());
  }
  EXPECT_TRUE(m_kWorld.m_kScales.empty()) << "nothing set into the world";
  EXPECT_EQ(QdEnvironmentMan::CreateElement(static_cast<QdEnvElement::ENV_ELEMENT_TYPE>(9)), nullptr);
}

TEST_F(EnvironmentTest, SetIdsKeepGrowingAndTheCurrentSetStays) {
  QdEnvironmentMan kMan;
  kMan.Init();
  const int32_t iFirst = kMan.AddStateSet();
  EXPECT_TRUE(kMan.SetCurrentStateSet(iFirst, 0.0f, 0.0f));
  EXPECT_FALSE(kMan.SetCurrentStateSet(iFirst + 100, 0.0f, 0.0f));
  // The current set cannot be removed and the call says so with false, whereas removing an id that
  // does not exist counts as success.
  EXPECT_FALSE(kMan.RemoveStateSet(iFirst));
  EXPECT_TRUE(kMan.RemoveStateSet(iFirst + 100));
  EXPECT_NE(kMan.FindStateSet(iFirst), nullptr);
  kMan.Clear();
  EXPECT_EQ(kMan.GetCurrentStateSet(), -1);
  // Clear forgets the sets but not the id counter, so an id held from before cannot come to mean a
  // new set.
  EXPECT_GT(kMan.AddStateSet(), iFirst);
  EXPECT_TRUE(kMan.RemoveStateSet(iFirst + 1));
}

}  // namespace
