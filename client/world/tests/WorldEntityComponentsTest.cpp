// What a placed model entity's components leave on its node: markers, the
// hide-object fade, animation phases, portals hidden by level and event
// names.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "client/world/QdEventCameraMan.h"
#include "client/world/tests/WorldFixture.h"
#include "engine/entity/NiEntityNames.h"
#include "engine/entity/NiGeneralComponent.h"
#include "engine/entity/NiGeneralEntity.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiIntegerExtraData.h"
#include "engine/scene/NiTimeController.h"

namespace {

class KeyedController : public NiTimeController {
 public:
  explicit KeyedController(float fHiKeyTime) { SetHiKeyTime(fHiKeyTime); }
  void Update(float) override {}
  bool TargetIsRequiredType() const override { return true; }
};

struct SProperty {
  const char* pcName;
  enum { BOOL, INT, FLOAT, STRING } eType;
  float fValue;
  const char* pcText;
};

class WorldEntityComponents : public WorldFixture {
 protected:
  WorldEntityComponents() {
    Load("<WORLD><DISABLE_RANDOM_ANI><ITEM OBJECT_NAME='still'/></DISABLE_RANDOM_ANI></WORLD>");
    m_spSceneRoot->AttachChild(m_spNode);
  }
  ~WorldEntityComponents() override { QdEventCameraMan::Instance().Clear(); }

  void Component(const char* pcName, const std::vector<SProperty>& kProperties) {
    auto* pkComponent = new NiGeneralComponent;
    pkComponent->SetName(pcName);
    for (const SProperty& kProperty : kProperties) {
      switch (kProperty.eType) {
        case SProperty::BOOL:
          pkComponent->AddProperty(kProperty.pcName, kProperty.pcName, NiEntityNames::BOOLEAN,
                                   NiEntityNames::BOOLEAN, nullptr);
          pkComponent->SetBool(kProperty.pcName, kProperty.fValue != 0.0f, 0);
          break;
        case SProperty::INT:
          pkComponent->AddProperty(kProperty.pcName, kProperty.pcName, NiEntityNames::INTEGER,
                                   NiEntityNames::INTEGER, nullptr);
          pkComponent->SetInt(kProperty.pcName, static_cast<int32_t>(kProperty.fValue), 0);
          break;
        case SProperty::FLOAT:
          pkComponent->AddProperty(kProperty.pcName, kProperty.pcName, NiEntityNames::FLOAT, NiEntityNames::FLOAT,
                                   nullptr);
          pkComponent->SetFloat(kProperty.pcName, kProperty.fValue, 0);
          break;
        case SProperty::STRING:
          pkComponent->AddProperty(kProperty.pcName, kProperty.pcName, NiEntityNames::STRING, NiEntityNames::STRING,
                                   nullptr);
          pkComponent->SetString(kProperty.pcName, kProperty.pcText, 0);
          break;
      }
    }
    m_spEntity->AddComponent(pkComponent, false);
  }
  bool Apply() { return world->ApplyEntityComponents(m_spEntity, m_spSceneRoot, m_spNode); }
  const NiIntegerExtraData* Marker(const char* pcName) const {
    return NiDynamicCast<NiIntegerExtraData>(m_spNode->GetExtraData(pcName));
  }
  // A controller on the node, one on its child and one below a child the
  // world keeps from random starts.
  std::vector<NiPointer<KeyedController>> Controllers(float fHiKeyTime) {
    auto* pkChild = new NiNode;
    auto* pkStill = new NiNode;
    pkStill->SetName("still");
    m_spNode->AttachChild(pkChild);
    m_spNode->AttachChild(pkStill);
    std::vector<NiPointer<KeyedController>> kControllers;
    for (NiObjectNET* pkTarget : {static_cast<NiObjectNET*>(m_spNode), static_cast<NiObjectNET*>(pkChild),
                                  static_cast<NiObjectNET*>(pkStill)}) {
      kControllers.push_back(new KeyedController(fHiKeyTime));
      kControllers.back()->SetPhase(-7.0f);
      kControllers.back()->SetTarget(pkTarget);
    }
    return kControllers;
  }

  NiPointer<NiGeneralEntity> m_spEntity = new NiGeneralEntity("gate", NiTemplateId(), 8);
  NiPointer<NiNode> m_spSceneRoot = new NiNode;
  NiPointer<NiNode> m_spNode = new NiNode;
};

}  // namespace

TEST_F(WorldEntityComponents, MarkersFollowTheirComponents) {
  Component("GlowMap", {{"Enable", SProperty::BOOL, 1.0f, nullptr}});
  Component("Use Update Lod", {{"Value", SProperty::INT, 1.0f, nullptr}});
  Component("OcclusionCulling", {{"GroupNumber", SProperty::INT, 3.0f, nullptr}});
  Component("Unknown", {});
  ASSERT_TRUE(Apply());
  EXPECT_EQ(Marker("DETACH_GLOWMAP"), nullptr) << "an enabled glow map stays";
  EXPECT_EQ(Marker("USE_UPDATE_LOD"), nullptr);
  ASSERT_NE(Marker("OCCLUSION_CULLING_GROUP"), nullptr);
  EXPECT_EQ(Marker("OCCLUSION_CULLING_GROUP")->GetValue(), 3);

  m_spEntity = new NiGeneralEntity("lamp", NiTemplateId(), 8);
  m_spNode = new NiNode;
  Component("Use Update Lod", {{"Value", SProperty::INT, 0.0f, nullptr}});
  ASSERT_TRUE(Apply());
  EXPECT_NE(Marker("DETACH_GLOWMAP"), nullptr) << "no glow map component at all";
  EXPECT_NE(Marker("USE_UPDATE_LOD"), nullptr);
  EXPECT_EQ(Marker("OCCLUSION_CULLING_GROUP"), nullptr);

  m_spEntity = new NiGeneralEntity("torch", NiTemplateId(), 8);
  m_spNode = new NiNode;
  Component("GlowMap", {{"Enable", SProperty::BOOL, 1.0f, nullptr}});
  Component("GlowMap", {{"Enable", SProperty::BOOL, 0.0f, nullptr}});
  ASSERT_TRUE(Apply());
  EXPECT_NE(Marker("DETACH_GLOWMAP"), nullptr) << "the disabled one of two";

  EXPECT_FALSE(world->ApplyEntityComponents(nullptr, m_spSceneRoot, m_spNode));
  EXPECT_FALSE(world->ApplyEntityComponents(m_spEntity, m_spSceneRoot, nullptr));
}

TEST_F(WorldEntityComponents, TheFirstHideObjectFadeOfANodeStays) {
  Component("Hide Object", {{"Alpha Enable", SProperty::BOOL, 1.0f, nullptr}, {"Alpha Value", SProperty::FLOAT, 0.3f, nullptr}});
  Component("Hide Object", {{"Alpha Enable", SProperty::BOOL, 1.0f, nullptr}, {"Alpha Value", SProperty::FLOAT, 0.8f, nullptr}});
  ASSERT_TRUE(Apply());
  float fAlpha = -1.0f;
  ASSERT_TRUE(world->GetHideObjectAlpha(m_spNode, fAlpha));
  EXPECT_FLOAT_EQ(fAlpha, 0.3f);
  // The follow camera fades what hides the player from this table.
  ASSERT_EQ(ICameraWorld::GetCurrent(), world.get());
  const CONT_CAMERA_ALPHA_FADE& kFades = ICameraWorld::GetCurrent()->GetAlphaFadeTable();
  ASSERT_EQ(kFades.size(), 1u);
  EXPECT_TRUE(kFades.at(m_spNode).bEnabled);
  EXPECT_FLOAT_EQ(kFades.at(m_spNode).fAlpha, 0.3f);

  NiPointer<NiNode> spOther = new NiNode;
  m_spEntity = new NiGeneralEntity("wall", NiTemplateId(), 8);
  Component("Hide Object", {{"Alpha Enable", SProperty::BOOL, 0.0f, nullptr}, {"Alpha Value", SProperty::FLOAT, 0.5f, nullptr}});
  Component("Hide Object", {{"Alpha Enable", SProperty::BOOL, 1.0f, nullptr}});
  ASSERT_TRUE(world->ApplyEntityComponents(m_spEntity, m_spSceneRoot, spOther));
  EXPECT_FALSE(world->GetHideObjectAlpha(spOther, fAlpha));
  EXPECT_EQ(fAlpha, 0.0f);
  world->ClearHideObjectAlpha();
  EXPECT_FALSE(world->GetHideObjectAlpha(m_spNode, fAlpha));
}

// A set phase reaches every controller of the subtree but those below a
// node the world keeps from random starts; -1001 takes the animations
// away; a random start draws nothing from cycles shorter than a second.
TEST_F(WorldEntityComponents, AnimationPhasesOfTheSubtree) {
  std::vector<NiPointer<KeyedController>> kControllers = Controllers(2.0f);
  Component("Animation Object", {{"Phase", SProperty::FLOAT, 0.25f, nullptr}});
  ASSERT_TRUE(Apply());
  EXPECT_FLOAT_EQ(kControllers[0]->GetPhase(), 0.25f);
  EXPECT_FLOAT_EQ(kControllers[1]->GetPhase(), 0.25f);
  EXPECT_FLOAT_EQ(kControllers[2]->GetPhase(), -7.0f) << "kept from it";

  m_spEntity = new NiGeneralEntity("flag", NiTemplateId(), 8);
  m_spNode = new NiNode;
  kControllers = Controllers(0.5f);
  Component("Animation Object", {{"Phase", SProperty::FLOAT, -1000.0f, nullptr}});
  ASSERT_TRUE(Apply());
  EXPECT_FLOAT_EQ(kControllers[0]->GetPhase(), -1000.0f);
  EXPECT_FLOAT_EQ(kControllers[1]->GetPhase(), -1000.0f);

  m_spEntity = new NiGeneralEntity("wheel", NiTemplateId(), 8);
  m_spNode = new NiNode;
  kControllers = Controllers(4.0f);
  Component("Animation Object", {{"Phase", SProperty::FLOAT, -1000.0f, nullptr}});
  ASSERT_TRUE(Apply());
  const float fDrawn = kControllers[0]->GetPhase();
  EXPECT_GE(fDrawn, 0.0f);
  EXPECT_LT(fDrawn, 4.0f);
  EXPECT_FLOAT_EQ(kControllers[1]->GetPhase(), fDrawn) << "drawn once for the branch";

  m_spEntity = new NiGeneralEntity("rock", NiTemplateId(), 8);
  m_spNode = new NiNode;
  kControllers = Controllers(2.0f);
  Component("Animation Object", {{"Phase", SProperty::FLOAT, -1001.0f, nullptr}});
  ASSERT_TRUE(Apply());
  EXPECT_EQ(m_spNode->GetControllers(), nullptr);
  EXPECT_EQ(m_spNode->GetAt(0)->GetControllers(), nullptr);
}

// Time added to the animations moves each phase round its cycle, those of
// properties too; a negative phase and the subtree the map keeps from
// random starts stay.
TEST_F(WorldEntityComponents, TimeAddedToAnimationsGoesRoundEachCycle) {
  std::vector<NiPointer<KeyedController>> kControllers = Controllers(2.0f);
  kControllers[0]->SetPhase(0.5f);
  kControllers[2]->SetPhase(0.5f);
  NiAlphaProperty* pkAlpha = new NiAlphaProperty;
  m_spNode->AttachProperty(pkAlpha);
  NiPointer<KeyedController> spFade = new KeyedController(1.0f);
  spFade->SetPhase(0.25f);
  spFade->SetTarget(pkAlpha);
  QdWorld::AddTimeToAnimations(m_spNode, 2500);
  EXPECT_FLOAT_EQ(kControllers[0]->GetPhase(), 1.0f) << "(2500 + 500) mod 2000";
  EXPECT_FLOAT_EQ(kControllers[1]->GetPhase(), -7.0f);
  EXPECT_FLOAT_EQ(kControllers[2]->GetPhase(), 0.5f) << "kept from it";
  EXPECT_FLOAT_EQ(spFade->GetPhase(), 0.75f) << "(2500 + 250) mod 1000";
}

// Cycles come from model files: one that is not a number, endless, negative
// or too long to draw in hundredths draws nothing and keeps the phase.
TEST_F(WorldEntityComponents, ARandomStartSkipsCyclesItCannotDraw) {
  for (const float fCycle : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -5.0f,
                             1.0e30f, 3.0e7f}) {
    m_spEntity = new NiGeneralEntity("wheel", NiTemplateId(), 8);
    m_spNode = new NiNode;
    std::vector<NiPointer<KeyedController>> kControllers = Controllers(fCycle);
    Component("Animation Object", {{"Phase", SProperty::FLOAT, -1000.0f, nullptr}});
    ASSERT_TRUE(Apply());
    EXPECT_FLOAT_EQ(kControllers[0]->GetPhase(), -1000.0f) << fCycle;
    EXPECT_FLOAT_EQ(kControllers[1]->GetPhase(), -1000.0f) << fCycle;
  }
}

TEST_F(WorldEntityComponents, APortalHiddenByLevelOrRegion) {
  const struct {
    bool bSingle;
    int32_t iRegion;
    int32_t iCharacterLevel;
    int32_t iPortalLevel;
    bool bHidden;
  } kCases[] = {{false, 0, 10, 30, true},  {false, 0, 40, 30, false}, {false, 6, 99, 1, true},
                {false, 25, 0, 0, false},  {true, 6, 0, 30, false}};
  for (const auto& kCase : kCases) {
    services.singleMode = kCase.bSingle;
    services.serviceRegion = kCase.iRegion;
    services.selectedLevel = kCase.iCharacterLevel;
    m_spEntity = new NiGeneralEntity("portal", NiTemplateId(), 8);
    m_spNode = new NiNode;
    Component("Hidden_Portal", {{"Level", SProperty::INT, static_cast<float>(kCase.iPortalLevel), nullptr}});
    ASSERT_TRUE(Apply());
    EXPECT_EQ(m_spNode->GetAppCulled(), kCase.bHidden) << kCase.iRegion << " " << kCase.iPortalLevel;
    EXPECT_EQ(Marker("Hidden_Portal") != nullptr, kCase.bHidden);
  }
}

TEST_F(WorldEntityComponents, AnEventObjectIsPlayedByItsName) {
  Component("EventObject", {{"ObjectName", SProperty::STRING, 0.0f, "bridge"}});
  ASSERT_TRUE(Apply());
  m_spNode->SetAppCulled(true);
  EXPECT_TRUE(QdEventCameraMan::Instance().Start("bridge", 1.0f));
  EXPECT_FALSE(m_spNode->GetAppCulled());
}

// The registry keeps nothing of a world that is gone: its scene is freed and
// a script can no longer start its objects; another world's objects stay.
TEST_F(WorldEntityComponents, AWorldThatGoesTakesItsEventObjects) {
  NiPointer<NiNode> spOther = new NiNode;
  QdEventCameraMan::Instance().AddObject("lift", spOther, &spOther);
  Component("EventObject", {{"ObjectName", SProperty::STRING, 0.0f, "bridge"}});
  ASSERT_TRUE(Apply());
  const uint32_t uiHeld = m_spNode->GetRefCount();
  world.reset();
  EXPECT_FALSE(QdEventCameraMan::Instance().Start("bridge", 1.0f));
  EXPECT_EQ(m_spNode->GetRefCount(), uiHeld - 1);
  EXPECT_TRUE(QdEventCameraMan::Instance().Start("lift", 1.0f));
}
