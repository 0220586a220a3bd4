// The actor's lights, tint, colour and material changes and the frame's
// small visual effects, checked on the node and material state.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/files/XmlText.h"
#include "base/util/ClockService.h"
#include "client/actor/IActorNameStack.h"
#include "client/actor/IEnergyGauge.h"
#include "client/actor/ActorCallbackObject.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorManager.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/actor/tests/ActorManagerFiles.h"
#include "client/actor/tests/SilentNameStack.h"
#include "client/world/objects/IWorld.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiAmbientLight.h"
#include "engine/scene/NiDirectionalLight.h"
#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiHighlightProperty.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPointLight.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiStringExtraData.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "rules/units/tests/ScriptedRandom.h"

namespace {

// Builds the smallest geometry the tests can use: three vertices and one face, without normals or
// colours. No property is attached, so whatever a test later finds on it was put there by the test
// or the actor. The arrays are handed to the shape's data and are not freed here.
NiTriShape* Triangle(const char* name) {
  auto* positions = new NiPoint3[3]{NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)};
  auto* shape =
      new NiTriShape(new NiTriShapeData(3, positions, nullptr, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2}));
  shape->SetName(name);
  return shape;
}

// The new property has no owner yet; the caller attaches it to an object, which then holds it.
NiMaterialProperty* Material(const NiColor& specular) {
  auto* material = new NiMaterialProperty;
  material->SetSpecularColor(specular);
  return material;
}

// A world whose light root holds a directional, an ambient and a point
// light, each lighting the scene root the actor hangs under.
class LitWorld : public FakeActionWorld {
 public:
  // Each light is placed under the light root and told to affect the scene node, so an actor
  // attached below that node finds all three in its effect state. The casts give the list one
  // element type, since the three pointers differ.
  LitWorld() {
    for (NiLight* light :
         {static_cast<NiLight*>(directional), static_cast<NiLight*>(ambient), static_cast<NiLight*>(point)}) {
      lights->AttachChild(light);
      light->AttachAffectedNode(scene);
    }
  }
  NiNode* GetLightRoot() const override { return lights; }

  NiPointer<NiNode> scene = new NiNode;
  NiPointer<NiNode> lights = new NiNode;
  NiPointer<NiDirectionalLight> directional = new NiDirectionalLight;
  NiPointer<NiAmbientLight> ambient = new NiAmbientLight;
  NiPointer<NiPointLight> point = new NiPointLight;
};

// Lists the types of the lights that reach the actor. An actor without an effect state gives an
// empty list, and the state is held by a smart pointer while its linked list is walked.
std::vector<int32_t> LightTypes(QdActor& actor) {
  std::vector<int32_t> types;
  NiPointer<NiEffectState> state = actor.GetEffectState();
  for (const NiEffectState::ListItem* item = state ? state->GetLights() : nullptr; item; item = item->m_pkNext) {
    types.push_back(item->m_pkEffect->GetEffectType());
  }
  return types;
}

// Records only whether drawing was allowed, in call order; the other calls do nothing and the
// gauge never reports itself as showing.
class LooksRecordingGauge : public IEnergyGauge {
 public:
  int32_t GetType() const override { return 1; }
  int32_t GetMaxValue() const override { return 0; }
  void SetValue(int32_t, int32_t, int32_t) override {}
  void Show() override {}
  bool IsShowing() const override { return false; }
  void SetDrawAllowed(bool drawable) override { drawn.push_back(drawable); }
  std::vector<bool> drawn;
};

// A player's actor with a model: "Root" > "Bone0" holding the geometry
// "Body" (its own material, specular on) and "L_Bone_Shape", and the
// hidden node "Cape" holding "CapeShape" without a material.
class ActorLooksTest : public ActorTest {
 protected:
  ActorLooksTest() {
    worldobject::Seams().loadActorManager = [this](const std::string&) {
      return NiPointer<NiActorManager>(QdActorManager::Create(files.KFMPath().c_str(), false, true));
    };
    // An entry is the root's name followed by the flag, so "hero 0" is a refresh of the actor
    // named hero with false.
    worldobject::Seams().updateGeometryFlags = [this](NiAVObject* root, bool value) {
      geometryFlags.push_back(std::string(root->GetName() ? root->GetName() : "") + (value ? " 1" : " 0"));
    };
    TiXmlDocument document;
    // The TEXTURE entry maps body.dds to body_red.dds; the texture test relies on this pair.
    EXPECT_TRUE(
        Kt::ParseXmlText("<ACTOR NAME=\"hero\"><TEXTURE SRC=\"body.dds\">body_red.dds</TEXTURE>"
                         "<WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH></WORLDOBJECT></ACTOR>",
                         document));
    EXPECT_TRUE(character.actor->ParseXml(document.RootElement(), nullptr));
    root = NiDynamicCast<NiNode>(character.actor->GetNIFRoot());
    EXPECT_NE(root, nullptr);
    // ASSERT_ macros cannot be used in a constructor, so the failure is recorded above and the
    // set-up stops here before the null root is used.
    if (root == nullptr) return;
    auto* bone = NiDynamicCast<NiNode>(root->FindByName("Bone0"));
    body = Triangle("Body");
    // The three channels differ, so a test that follows the specular colour can tell them apart;
    // the colour transit test starts its sums from these values.
    body->AttachProperty(Material(NiColor(0.2f, 0.4f, 0.6f)));
    auto* specular = new NiSpecularProperty;
    specular->SetSpecular(true);
    body->AttachProperty(specular);
    bone->AttachChild(body);
    bone->AttachChild(Triangle("L_Bone_Shape"));
    cape = new NiNode;
    cape->SetName("Cape");
    // Hidden on purpose: the material search passes over this branch unless it is told to take
    // everything.
    cape->SetAppCulled(true);
    cape->AttachChild(Triangle("CapeShape"));
    root->AttachChild(cape);
    // Building the model may already have caused refreshes; the tests count from an empty list.
    geometryFlags.clear();
  }
  // The switch is reached through a reference and is shared by all actors, so a test that turns it
  // on must not leave it on for the next.
  ~ActorLooksTest() override { QdActor::UseProjectionShadow() = false; }

  ActorManagerFiles files;
  ActorCharacter character;
  // A plain pointer into the model, which the actor owns; it is good for as long as the actor
  // keeps that model.
  NiNode* root = nullptr;
  NiPointer<NiTriShape> body;
  NiPointer<NiNode> cape;
  std::vector<std::string> geometryFlags;
};

}  // namespace

TEST_F(ActorLooksTest, LeavingTheLightsDropsDirectionalAndAmbientAndSwitchesPartSpecularOn) {
  LitWorld lit;
  lit.scene->AttachChild(character.actor);
  QdActor& actor = *character.actor;
  actor.DoLoadingComplete();  // collects the part materials
  const std::vector<int32_t> all = LightTypes(actor);
  // The starting point: all three lights reach the actor, so the single one left after detaching
  // is the actor's doing.
  EXPECT_EQ(all.size(), 3u);

  // A colour other than white is what makes the actor use its tint. It is set before leaving the
  // lights to show that leaving suspends the tint and joining brings it back.
  actor.SetColor(NiColor(0.5f, 0.5f, 0.5f));
  EXPECT_TRUE(actor.UsesTint());
  EXPECT_TRUE(actor.QueryFlag()) << "drawn through the tinted path";
  geometryFlags.clear();
  std::vector<NiAVObject*> regrouped;
  // Recorded from here on, to show that regrouping belongs to joining the lights and not to
  // leaving them.
  worldobject::Seams().regroupGeometry = [&regrouped](NiAVObject* root) { regrouped.push_back(root); };
  actor.DetachFromLights();
  EXPECT_TRUE(regrouped.empty()) << "drawn as it was while off the lights";
  EXPECT_TRUE(actor.IsExcludedFromLights());
  EXPECT_EQ(LightTypes(actor), std::vector<int32_t>{NiDynamicEffect::POINT_LIGHT});
  EXPECT_FALSE(actor.UsesTint());  // an unlit actor draws untinted
  EXPECT_FALSE(actor.QueryFlag());
  EXPECT_EQ(geometryFlags.front(), "hero 0");
  auto* bodySpecular = static_cast<NiSpecularProperty*>(body->FindProperty(NiProperty::SPECULAR));
  ASSERT_NE(bodySpecular, nullptr);
  EXPECT_TRUE(bodySpecular->GetSpecular());

  // Joining undoes each thing leaving did: the exclusion flag, the two dropped lights and the
  // suspended tint.
  actor.AttachToLights();
  EXPECT_EQ(regrouped, std::vector<NiAVObject*>{&actor}) << "drawn with the lights it joined";
  // The callback refers to a local of this test, so it is removed before the remaining steps and
  // the tear-down can call it.
  worldobject::Seams().regroupGeometry = nullptr;
  EXPECT_FALSE(actor.IsExcludedFromLights());
  EXPECT_EQ(LightTypes(actor).size(), 3u);
  EXPECT_TRUE(bodySpecular->GetSpecular());  // the body's own flag was on
  EXPECT_TRUE(actor.UsesTint());
  // The lit world is a local and goes before the fixture's actor, so the actor is taken out of its
  // scene first.
  lit.scene->DetachChild(character.actor);
}

// The fade-in at the end of loading starts from the alpha the actor shows:
// toward the smooth-show value over the transit time, or, with smooth show
// off, toward 1.0 over 0.15 s.
TEST_F(ActorLooksTest, TheLoadingFadeInStartsFromTheAlphaShownNow) {
  struct SCase {
    float fSmoothShow;
    float fStep;
    float fAfterStep;
  } kCases[] = {
      {1.0f, 0.5f, 0.75f},    // 0.5 + (1.0 - 0.5) x 0.5 / 1.0
      {0.0f, 0.075f, 0.75f},  // 0.5 + (1.0 - 0.5) x 0.075 / 0.15
  };
  // Each case has its own actor, because completion takes effect only once for an actor that is
  // not loaded again.
  for (const SCase& kCase : kCases) {
    ActorCharacter fresh;
    TiXmlDocument document;
    ASSERT_TRUE(Kt::ParseXmlText("<ACTOR NAME=\"hero\"><WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH></WORLDOBJECT></ACTOR>",
                                 document));
    QdActor& actor = *fresh.actor;
    ASSERT_TRUE(actor.ParseXml(document.RootElement(), nullptr));
    actor.SetAlpha(0.5f);
    actor.SetTargetAlpha(0.5f, 0.5f, 1.0f, false);  // waits hidden for its loading
    actor.SetUseSmoothShow(kCase.fSmoothShow);
    actor.DoLoadingComplete();
    // Completion may set up the fade but must not make the shown alpha jump.
    EXPECT_FLOAT_EQ(actor.GetCurrentAlpha(), 0.5f) << kCase.fSmoothShow;
    actor.Update(1.0f, kCase.fStep);
    // Both steps are half of their fade, so both land at 0.75. A fade that started from 0 would be
    // at 0.5 here, and one that jumped to full at 1.0.
    EXPECT_FLOAT_EQ(actor.GetCurrentAlpha(), kCase.fAfterStep) << kCase.fSmoothShow;
  }
}

TEST_F(ActorLooksTest, AColourKeepsTheAlphaAndAlphaChangesRefreshShadersOnlyOnAChange) {
  QdActor& actor = *character.actor;
  EXPECT_FALSE(actor.UsesTint());
  actor.SetAlpha(1.0f);
  // A new actor already has alpha 1.0, so setting it again is no change and refreshes nothing.
  EXPECT_TRUE(geometryFlags.empty());
  actor.SetAlpha(0.5f);
  actor.SetAlpha(0.5f);
  // Two equal calls give one entry: the first changes 1.0 to 0.5, the second finds 0.5 in place.
  EXPECT_EQ(geometryFlags, std::vector<std::string>{"hero 0"});
  actor.SetColor(NiColor(0.25f, 0.5f, 1.0f));
  const NiColorA tint = root->GetLocalTint();
  EXPECT_EQ(tint.r, 0.25f);
  EXPECT_EQ(tint.g, 0.5f);
  EXPECT_EQ(tint.b, 1.0f);
  EXPECT_EQ(tint.a, 0.5f);
  actor.SetAlpha(1.0f);
  // The second entry comes from the return to 1.0. The colour set in between added none, or there
  // would be three.
  EXPECT_EQ(geometryFlags.size(), 2u);
  actor.SetColor(NiColor(1.0f, 1.0f, 1.0f));
  // White multiplies every channel by one, so it counts as having no tint.
  EXPECT_FALSE(actor.UsesTint());
}

TEST_F(ActorLooksTest, ASpotLightTakesTheColourInTwoHundredFiftyFifths) {
  QdActor& actor = *character.actor;
  actor.SetSpotLightColor(255, 0, 0);  // nothing to colour
  NiPointer<NiNode> light = new NiNode;
  actor.SetSpotLight(light);
  // Each channel is divided by 255: 255 gives 1.0, 51 gives 0.2 and 0 gives 0.0. The alpha is not
  // passed in and comes out as 1.0.
  actor.SetSpotLightColor(255, 51, 0);
  EXPECT_EQ(light->GetLocalTint().r, 1.0f);
  EXPECT_EQ(light->GetLocalTint().g, 0.2f);
  EXPECT_EQ(light->GetLocalTint().b, 0.0f);
  EXPECT_EQ(light->GetLocalTint().a, 1.0f);
}

TEST_F(ActorLooksTest, ATintFadeReachesItsColourAndTheNextStartsFromThere) {
  QdActor& actor = *character.actor;
  actor.SetTargetColor(NiColor(0.0f, 0.0f, 1.0f), 0.5f);
  // Red goes from 1 to 0 in 0.5 s: 0.5 after the first quarter second, 0 after the second, and the
  // third must not push it below 0. Blue is 1 at both ends and never moves.
  const float expected[] = {0.5f, 0.0f, 0.0f};
  for (int i = 0; i < 3; ++i) {
    actor.Update(1.0f + 0.25f * i, 0.25f);
    EXPECT_EQ(root->GetLocalTint().r, expected[i]) << i;
    EXPECT_EQ(root->GetLocalTint().b, 1.0f) << i;
  }
  // Starting from the blue just reached, red is 0 + 1 x 0.5 / 1.0 = 0.5 after half a second.
  // Starting from white it would be 1.0 throughout.
  actor.SetTargetColor(NiColor(1.0f, 1.0f, 1.0f), 1.0f);
  actor.Update(2.0f, 0.5f);
  EXPECT_EQ(root->GetLocalTint().r, 0.5f);
  EXPECT_EQ(root->GetLocalTint().b, 1.0f);
}

TEST_F(ActorLooksTest, NodeAlphaSetsEveryGeometryBelowAndAChangeRunsOnTheTimer) {
  Kt::ManualClock clock;
  clock.SetTick(1000);
  QdActor& actor = *character.actor;
  actor.SetNodeAlpha("Cape", 0.25f);
  auto* capeShape = cape->GetAt(0);
  auto* capeMaterial = static_cast<NiMaterialProperty*>(capeShape->FindProperty(NiProperty::MATERIAL));
  ASSERT_NE(capeMaterial, nullptr);  // made for the geometry that had none
  EXPECT_EQ(capeMaterial->GetAlpha(), 0.25f);

  auto* bodyMaterial = static_cast<NiMaterialProperty*>(body->FindProperty(NiProperty::MATERIAL));
  auto* alpha = new NiAlphaProperty;
  body->AttachProperty(alpha);
  // The change starts at tick 1000 and lasts 200 ms. At 1050 a quarter has passed and the alpha is
  // 0.75, at 1100 half and it is 0.5; 1300 lies past the end and holds the end value 0.
  actor.SetNodeAlphaChange("Bone0", 1.0f, 0.0f, 0.2f);
  const struct {
    uint32_t tick;
    float alpha;
  } steps[] = {{1050, 0.75f}, {1100, 0.5f}, {1300, 0.0f}};
  for (const auto& step : steps) {
    clock.SetTick(step.tick);
    // All three updates pass the same 0.05 s, although the last tick moves by 200 ms: progress
    // follows the clock and not the frame's length.
    actor.Update(static_cast<float>(step.tick) / 1000.0f, 0.05f);
    EXPECT_FLOAT_EQ(bodyMaterial->GetAlpha(), step.alpha) << step.tick;
  }
  // Alpha below 1 has no visible result unless blending is on, so the change also switches it on
  // in the property the geometry has.
  EXPECT_TRUE(alpha->GetAlphaBlending());
  // Set by hand to see whether anything still writes to it: a change still running would put 0
  // back on the next update.
  bodyMaterial->SetAlpha(1.0f);
  clock.SetTick(1400);
  actor.Update(1.4f, 0.1f);  // the change has ended
  EXPECT_EQ(bodyMaterial->GetAlpha(), 1.0f);
}

TEST_F(ActorLooksTest, ANodeAlphaChangeOfAnyLengthIsHeldToTheTimersRange) {
  Kt::ManualClock clock;
  clock.SetTick(1000);
  QdActor& actor = *character.actor;
  auto* bodyMaterial = static_cast<NiMaterialProperty*>(body->FindProperty(NiProperty::MATERIAL));
  const struct {
    float seconds;
    float alpha;  // after 50 ms; 0.5 is the alpha before, untouched
  } cases[] = {{9007199254740992.0f, 1.0f},
               {std::numeric_limits<float>::infinity(), 1.0f},
               {std::numeric_limits<float>::quiet_NaN(), 0.5f},
               {-9007199254740992.0f, 0.5f},
               {0.2f, 0.75f}};
  for (const auto& c : cases) {
    // Put back before each case. Where 0.5 is expected, it also shows that the endless change of
    // an earlier case no longer writes to the material.
    bodyMaterial->SetAlpha(0.5f);
    clock.SetTick(1000);
    actor.SetNodeAlphaChange("Bone0", 1.0f, 0.0f, c.seconds);
    clock.SetTick(1050);
    actor.Update(1.05f, 0.05f);
    EXPECT_FLOAT_EQ(bodyMaterial->GetAlpha(), c.alpha) << c.seconds;
  }
}

TEST_F(ActorLooksTest, TheDamageFlashShowsTheDefinitionsBlinkForATenthOfASecond) {
  std::vector<std::string> calls;
  ActorServices& services = ActorServices::Get();
  services.addStatusEffectByName = [&calls](QdActor*, const std::string& name) {
    calls.push_back("add " + name);
    // The number returned here names the running effect; the flash has to keep it and hand the
    // same one back to end the blink.
    return 7;
  };
  services.removeStatusEffect = [&calls](QdActor*, int32_t instance) {
    calls.push_back("remove " + std::to_string(instance));
  };
  QdActor& actor = *character.actor;
  world.accumTime = 10.0f;
  actor.StartHitFlash(true);
  EXPECT_TRUE(actor.IsDamageBlink());
  for (float time : {10.03f, 10.06f, 10.09f}) {
    // The world's time is moved before the update, so both agree on the moment. The flash began at
    // 10.0: at 10.09 it has run 0.09 s and is still on, at 10.12 it is past a tenth of a second
    // and ends.
    world.accumTime = time;
    actor.Update(time, 0.03f);
  }
  EXPECT_TRUE(actor.IsDamageBlink());
  world.accumTime = 10.12f;
  actor.Update(10.12f, 0.03f);
  EXPECT_FALSE(actor.IsDamageBlink());
  // One add and one remove: the updates in between neither start the blink again nor end it twice.
  EXPECT_EQ(calls, (std::vector<std::string>{"add se_damage_blink", "remove 7"}));
}

TEST_F(ActorLooksTest, AShakeJittersTheRootAroundItsPlaceAndPutsItBack) {
  Kt::ManualClock clock;
  clock.SetTick(5000);
  QdActor& actor = *character.actor;
  actor.SetLoadingDone(true);
  root->SetTranslate(NiPoint3(10.0f, 20.0f, 30.0f));
  // The shake lasts 100 ms with an amplitude of 4, so x becomes 10 + 4 x 0.5 = 12 and y becomes 20
  // - 4 x 0.25 = 19.
  actor.StartShake(100, 4.0f);
  // x: 50 / 100 of the amplitude, kept; y: 25 / 100, negated; z: none.
  {
    // Each offset takes a hundredth and a sign.
    ScriptedRandom random({50, 1, 25, 0, 100, 1});
    clock.SetTick(5050);
    actor.Draw(nullptr, nullptr);
  }
  EXPECT_EQ(root->GetTranslate(), NiPoint3(12.0f, 19.0f, 30.0f));
  // One millisecond past the end. The draw that notices this puts back the exact translation from
  // before the shake, so no offset is left behind.
  clock.SetTick(5101);
  actor.Draw(nullptr, nullptr);
  EXPECT_EQ(root->GetTranslate(), NiPoint3(10.0f, 20.0f, 30.0f));
  EXPECT_FALSE(actor.IsShaking());
}

TEST_F(ActorLooksTest, ImmediateDrawingShowsTheGaugeAndNamesOnlyWhenTheActorMayShowThem) {
  std::vector<std::string> switches;
  ActorServices::Get().scriptSwitch = [&switches](const char* name) {
    switches.emplace_back(name);
    // The answer is false, so no text is drawn; that the switch was asked for is enough to show
    // that the names' turn came.
    return false;
  };
  ActorServices::Get().makeNameStack = [](IActor&) { return std::make_unique<SilentNameStack>(); };
  LooksRecordingGauge gauge;
  QdActor& actor = *character.actor;
  actor.UpdateName(L"hero");
  actor.SetHPGaugeBar(&gauge);
  actor.DrawImmediate(nullptr, nullptr, 0);
  EXPECT_EQ(gauge.drawn, std::vector<bool>{true});
  EXPECT_EQ(switches, std::vector<std::string>{"DrawNameText"});

  // Hiding the name title stops only the names: the switch is not asked again, while the gauge is
  // still allowed, which is the second true checked below.
  actor.SetHideNameTitle(true);
  actor.DrawImmediate(nullptr, nullptr, 0);
  EXPECT_EQ(switches.size(), 1u);
  // A hidden actor reaches neither part. The gauge list stays at two entries, both from the draws
  // before this one.
  actor.SetHide(true);
  actor.DrawImmediate(nullptr, nullptr, 0);
  EXPECT_EQ(gauge.drawn, (std::vector<bool>{true, true}));
  actor.SetHide(false);

  // A monster in stealth seen by the local player: gauge off, nothing drawn.
  ActorCharacter player;
  // Whether a monster in stealth may show its gauge is judged from the local player's side, so
  // there has to be one.
  MakeLocalPlayer(player);
  ActorCharacter monster(UT_MONSTER);
  LooksRecordingGauge monsterGauge;
  monster.actor->UpdateName(L"orc");
  monster.actor->SetHPGaugeBar(&monsterGauge);
  monster.actor->SetHalfAlpha(true);
  monster.actor->DrawImmediate(nullptr, nullptr, 0);
  EXPECT_EQ(monsterGauge.drawn, std::vector<bool>{false});
  EXPECT_EQ(switches.size(), 1u);
  monster.actor->SetHalfAlpha(false);
  // Out of stealth this draw adds two calls, false and then true, to the single false of the draw
  // before. The last one decides what is seen.
  monster.actor->DrawImmediate(nullptr, nullptr, 0);
  // Switched off for the enemy first, then on as it may show.
  EXPECT_EQ(monsterGauge.drawn, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(switches.size(), 2u);
  // The gauges are locals and are destroyed before the actors, so the actors let go of them first.
  monster.actor->SetHPGaugeBar(nullptr);
  actor.SetHPGaugeBar(nullptr);
}

TEST_F(ActorLooksTest, TheProjectedShadowDrawsTheOwnActorShownAndWithoutFog) {
  auto* fog = new NiFogProperty;
  fog->SetFog(true);
  body->AttachProperty(fog);
  MakeLocalPlayer(character);
  QdActor& actor = *character.actor;
  int drawn = 0;
  // The fog and culling checks run inside the callback, at the moment of drawing. They would pass
  // silently if it were never called, which is why the calls are counted too.
  ActorServices::Get().renderProjectionShadow = [&](QdActor* shadowed, float) {
    ++drawn;
    EXPECT_EQ(shadowed, &actor);
    EXPECT_FALSE(fog->GetFog());
    EXPECT_FALSE(actor.GetAppCulled());
  };
  actor.UpdateProjectionShadow();
  EXPECT_EQ(drawn, 0);  // the switch is off
  QdActor::UseProjectionShadow() = true;
  actor.UpdateProjectionShadow();
  EXPECT_EQ(drawn, 1);
  // The changes last for the drawing only: the fog is on again and the actor is culled again
  // afterwards.
  EXPECT_TRUE(fog->GetFog());
  EXPECT_TRUE(actor.GetAppCulled());
}

TEST_F(ActorLooksTest, MaterialsLeaveOutBonesAndHiddenNodesUnlessAllAreAsked) {
  QdActor& actor = *character.actor;
  EXPECT_FALSE(actor.FindMaterialProp(nullptr, false, false));
  EXPECT_TRUE(actor.FindMaterialProp(root, false, false));
  EXPECT_EQ(actor.GetMaterialCount(), 1u);  // "Body" alone
  EXPECT_EQ(body->FindProperty(NiProperty::SPECULAR) != nullptr, true);
  // The search adds to what was collected before, so the hidden cape's shape makes two. Asking for
  // everything is what lets a hidden node in, and the shape without a material is given one.
  EXPECT_TRUE(actor.FindMaterialProp(cape, false, true));
  EXPECT_EQ(actor.GetMaterialCount(), 2u);
  EXPECT_NE(cape->GetAt(0)->FindProperty(NiProperty::MATERIAL), nullptr);

  auto* marked = Triangle("Marked");
  // The key in the user text is written in mixed case and is still recognised.
  marked->AddExtraData("UserPropBuffer", new NiStringExtraData("noCOLORchange=1"));
  root->AttachChild(marked);
  // The list is not cleared and does not filter repeats: "Body" is entered a second time and
  // brings the count from two to three.
  EXPECT_TRUE(actor.FindMaterialProp(root, true, false));
  EXPECT_EQ(actor.GetMaterialCount(), 3u);  // "Body" again, not "Marked"

  const struct {
    const char* fixed;
    const char* text;
    // The comparison ignores case on both sides. A null or empty text on the left and an empty one
    // on the right all give false, so an empty search text does not match everything.
    bool contains;
  } cases[] = {{"Bip01 BONE 2", "bone", true}, {"Body", "bone", false}, {"", "x", false}, {"x", "", false},
               {nullptr, "x", false},          {"Body", "BODY", true}};
  for (const auto& entry : cases) {
    EXPECT_EQ(QdActor::FixedStringContainsNoCase(entry.fixed, entry.text), entry.contains)
        << (entry.fixed ? entry.fixed : "null") << " " << entry.text;
  }
}

// The world's spot light takes in an actor once, when its loading is done.
TEST_F(ActorLooksTest, AnActorThatFinishesLoadingJoinsTheSpotLight) {
  // This world has the same name as the fixture's and hides it inside the test, so the list
  // checked below is the one recorded here.
  class SpotLitWorld : public FakeActionWorld {
   public:
    void AddSpotLightObject(NiAVObject* object) override { lit.push_back(object); }
    std::vector<NiAVObject*> lit;
  } world;
  QdActor& actor = *character.actor;
  actor.DoLoadingComplete();
  actor.DoLoadingComplete();
  EXPECT_EQ(world.lit, std::vector<NiAVObject*>{&actor});
}

TEST_F(ActorLooksTest, AColourTransitMovesTheSpecularAndRejoinsTheLightsAfterBlack) {
  LitWorld lit;
  lit.scene->AttachChild(character.actor);
  QdActor& actor = *character.actor;
  // Completion collects the part materials; the transit moves those, so without it the specular
  // colour would not change.
  actor.DoLoadingComplete();
  auto* material = static_cast<NiMaterialProperty*>(body->FindProperty(NiProperty::MATERIAL));
  actor.SetColorTransit(NiColor(1.0f, 0.0f, 0.0f), 0.5f);
  EXPECT_TRUE(actor.IsExcludedFromLights());
  // Half of the 0.5 s: red goes from 0.2 to 0.2 + 0.8 x 0.5 = 0.6 and blue from 0.6 to 0.3.
  actor.UpdateColorTransit(0.25f);
  EXPECT_FLOAT_EQ(material->GetSpecularColor().r, 0.6f);  // 0.2 halfway to 1
  EXPECT_FLOAT_EQ(material->GetSpecularColor().b, 0.3f);
  actor.UpdateColorTransit(0.25f);
  EXPECT_EQ(material->GetSpecularColor(), NiColor(1.0f, 0.0f, 0.0f));
  // A further update after the end changes nothing. The actor also stays off the lights, since the
  // colour it reached is not black.
  actor.UpdateColorTransit(0.25f);  // ended
  EXPECT_TRUE(actor.IsExcludedFromLights());

  // Black is the colour that ends the exclusion: the actor stays off the lights while the transit
  // runs and joins them again when it is reached.
  actor.SetColorTransit(NiColor(0.0f, 0.0f, 0.0f), 0.5f);
  actor.UpdateColorTransit(0.25f);
  EXPECT_FLOAT_EQ(material->GetSpecularColor().r,
                  0.5f);  // from where the first ended
  actor.UpdateColorTransit(0.25f);
  EXPECT_EQ(material->GetSpecularColor(), NiColor(0.0f, 0.0f, 0.0f));
  EXPECT_FALSE(actor.IsExcludedFromLights());
  lit.scene->DetachChild(character.actor);
}

// A world's take-down ends its actors' effects after it has left: the
// colour change then has no world's lights to leave and asks for none.
TEST_F(ActorLooksTest, AColourChangeWithoutAWorldAsksForNone) {
  QdActor& actor = *character.actor;
  actor.DoLoadingComplete();
  // The world goes for the test and comes back after, also on a failure.
  struct NoWorld {
    // The member's initializer runs before this body, so the current world is stored before it is
    // cleared. The destructor puts it back on every way out of the test.
    NoWorld() { IWorld::SetCurrent(nullptr); }
    ~NoWorld() { IWorld::SetCurrent(kept); }
    IWorld* kept = IWorld::GetCurrent();
  } noWorld;
  EngineLogCapture log(16);
  actor.SetColorTransit(NiColor(1.0f, 0.0f, 0.0f), 0.5f);
  // Black with no time to run is the path that would rejoin the lights, so it is tried without a
  // world as well.
  actor.SetColorTransit(NiColor(0.0f, 0.0f, 0.0f), 0.0f);
  // An empty log shows that neither call went looking for a world that is not there.
  EXPECT_EQ(log.Text(), "");
}

TEST_F(ActorLooksTest, TexturesOfTheDefinitionAreReplacedAndPutBack) {
  std::vector<std::string> fetched;
  NiPointer<NiSourceTexture> red = new NiSourceTexture;
  ActorServices::Get().texture = [&](const std::string& file) -> NiTexture* {
    fetched.push_back(file);
    // The cast gives the conditional a type, since a smart pointer and nullptr have no common one
    // here. Any other file name gets no texture.
    return file == "body_red.dds" ? static_cast<NiTexture*>(red) : nullptr;
  };
  NiPointer<NiSourceTexture> original = new NiSourceTexture;
  original->SetFileName("body.dds");
  NiPointer<NiSourceTexture> other = new NiSourceTexture;
  other->SetFileName("cape.dds");
  auto* texturing = new NiTexturingProperty;
  texturing->SetBaseTexture(original);
  body->AttachProperty(texturing);
  auto* capeTexturing = new NiTexturingProperty;
  capeTexturing->SetBaseTexture(other);
  cape->GetAt(0)->AttachProperty(capeTexturing);

  QdActor& actor = *character.actor;
  actor.ChangeTexture(root);
  // One fetch for two textured shapes: cape.dds has no entry in the definition, so it is not
  // looked up and keeps its texture.
  EXPECT_EQ(fetched, std::vector<std::string>{"body_red.dds"});
  EXPECT_EQ(texturing->GetBaseTexture(), red);
  EXPECT_EQ(capeTexturing->GetBaseTexture(), other);
  // Restoring gives back the very object that was there before, not a texture loaded again under
  // the same name.
  actor.RestoreTexture();
  EXPECT_EQ(texturing->GetBaseTexture(), original);
}

TEST_F(ActorLooksTest, GettingUpFromDyingTakesTheSkillsAnimationTimeOr550) {
  QdActor& actor = *character.actor;
  character.unit.SetState(25);
  // Going from 25 to 4 sets the delay. No skill supplies an animation time in this test, so the
  // fixed 550 is used.
  actor.SetState(4);
  EXPECT_EQ(character.unit.GetDelay(), 550u);
  EXPECT_EQ(character.unit.GetState(), 4u);
  // Cleared so that the next change starts from 0; going from 25 to 7 must leave it there, which
  // shows that leaving 25 is not enough by itself.
  character.unit.SetDelay(0);
  actor.SetState(25);
  actor.SetState(7);
  EXPECT_EQ(character.unit.GetDelay(), 0u);
}

TEST_F(ActorLooksTest, AnEffectCountDownRefreshesTheNamesAsItsWholeSecondsChange) {
  SilentNameStack* stack = nullptr;
  ActorServices::Get().makeNameStack = [&stack](IActor&) {
    auto made = std::make_unique<SilentNameStack>();
    // The actor owns the stack through the returned pointer; this plain one only looks at it and
    // is good while the actor keeps it.
    stack = made.get();
    return made;
  };
  QdActor& actor = *character.actor;
  auto* nameNode = new NiNode;
  nameNode->SetName("p_ef_star");
  root->AttachChild(nameNode);
  actor.UpdateName(L"hero");
  ASSERT_NE(stack, nullptr);
  // The count starts from whole seconds: 2500 ms becomes 2.0 s, so the first 0.4 s leaves 1.6.
  // Counted from 2.5 it would leave 2.1 and the first refresh would come later.
  actor.SetEffectCountDown(77, 2500);  // two whole seconds
  // Setting the count may itself have shown a value, so only entries after this point are
  // compared.
  const size_t before = stack->countDowns.size();
  actor.Update(1.0f, 0.4f);  // 1.6 left
  actor.Update(1.4f, 0.4f);  // 1.2
  actor.Update(1.8f, 0.4f);  // 0.8
  actor.Update(2.2f, 0.4f);  // 0.4
  const std::vector<uint16_t> shown(stack->countDowns.begin() + static_cast<std::ptrdiff_t>(before),
                                    stack->countDowns.end());
  // The whole part falls from 2 to 1 at 1.6 and from 1 to 0 at 0.8. At 1.2 and 0.4 it stays the
  // same and the names are left alone.
  EXPECT_EQ(shown, (std::vector<uint16_t>{1, 0}));  // at 1.6 and at 0.8
  EXPECT_EQ(actor.GetEffectCountDownSeconds(), 0u);
}

TEST_F(ActorLooksTest, AtLoadingCompletionEveryGeometrySharesTheActorsAlphaAndAnOwnAlphaIsMarked) {
  QdActor& actor = *character.actor;
  NiAVObject* capeShape = cape->GetAt(0);
  auto* own = new NiAlphaProperty;
  capeShape->AttachProperty(own);
  actor.AttachAlphaProperty(root);  // before completion: nothing
  EXPECT_EQ(body->FindProperty(NiProperty::ALPHA), nullptr);

  actor.DoLoadingComplete();
  NiAlphaProperty* shared = actor.GetAlphaProperty();
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(body->FindProperty(NiProperty::ALPHA), shared);
  // A geometry that brings its own alpha property keeps it and is marked with the extra value 1
  // instead of being given the shared one.
  EXPECT_EQ(capeShape->FindProperty(NiProperty::ALPHA), own);
  EXPECT_EQ(own->GetExtraValue(), 1);
  actor.SetAlpha(0.5f);
  EXPECT_TRUE(static_cast<NiAlphaProperty*>(body->FindProperty(NiProperty::ALPHA))->GetAlphaBlending())
      << "the fade reaches the geometry";

  // Only the shared property is taken off; the mark and the identity of an own one keep it out of
  // this.
  actor.DetachAlphaProperty(root);
  EXPECT_EQ(body->FindProperty(NiProperty::ALPHA), nullptr);
  EXPECT_EQ(capeShape->FindProperty(NiProperty::ALPHA), own) << "an own alpha stays";
  // Attached again so that the clean-up below has something to remove.
  actor.AttachAlphaProperty(root);
  actor.BeforeCleanUp();
  EXPECT_EQ(body->FindProperty(NiProperty::ALPHA), nullptr) << "a released actor leaves no shared alpha behind";
}

TEST_F(ActorLooksTest, ACulledMonsterStopsAnimatingYetShowsAResetPoseAtOnce) {
  ActorCharacter monster(UT_MONSTER);
  TiXmlDocument document;
  ASSERT_TRUE(Kt::ParseXmlText("<ACTOR><WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH>"
                               "<SCRIPT><ITEM NAME='Slime_Event' TYPE='EVENT'/></SCRIPT></WORLDOBJECT></ACTOR>",
                               document));
  QdActor& actor = *monster.actor;
  ASSERT_TRUE(actor.ParseXml(document.RootElement(), nullptr));
  actor.SetLoadingDone(true);
  actor.Draw(nullptr, nullptr);
  EXPECT_TRUE(actor.GetDrawable()) << "without the switch visibility does not count";
  // From here on being culled counts: the next draw finds nothing in view and turns the actor
  // undrawable.
  ActorServices::Get().culledActorsStopAnimating = [] { return true; };
  actor.Draw(nullptr, nullptr);
  EXPECT_FALSE(actor.GetDrawable()) << "nothing of it was culled into view";

  // Culled, the scene is brought down only now and then.
  NiAVObject* bone = actor.GetNIFRoot()->FindByName("Bone0");
  ASSERT_NE(bone, nullptr);
  // The qualified call runs the scene node's own update directly. The first one settles the scene,
  // and the one after the move leaves the bone's world place where it was.
  actor.NiAVObject::Update(1.0f, true);
  actor.NiAVObject::SetTranslate(NiPoint3(5.0f, 0.0f, 0.0f));
  actor.NiAVObject::Update(2.0f, true);
  EXPECT_EQ(bone->GetWorldTranslate(), NiPoint3::ZERO);
  world.accumTime = 3.0f;
  // Resetting brings the whole scene down at once, so the bone takes the actor's 5.0, yet the
  // actor stays undrawable: a single refresh does not start it animating again.
  actor.ResetAnimation();
  EXPECT_EQ(bone->GetWorldTranslate(), NiPoint3(5.0f, 0.0f, 0.0f));
  EXPECT_FALSE(actor.GetDrawable());
  // A text key brings it up too: what attaches to a node at the key finds
  // it where the animation put it.
  actor.NiAVObject::SetTranslate(NiPoint3(7.0f, 0.0f, 0.0f));
  // An ordinary update again leaves the bone behind at 5.0, so the 7.0 below can only come from
  // the text key.
  actor.NiAVObject::Update(4.0f, true);
  EXPECT_EQ(bone->GetWorldTranslate(), NiPoint3(5.0f, 0.0f, 0.0f));
  ASSERT_NE(actor.GetActorCallback(), nullptr);
  actor.GetActorCallback()->TextKeyEvent(actor.GetActorManager(), 3, NiFixedString("hit"), nullptr, 0.0f, 0.5f);
  EXPECT_EQ(bone->GetWorldTranslate(), NiPoint3(7.0f, 0.0f, 0.0f));
  EXPECT_FALSE(actor.GetDrawable());
}
