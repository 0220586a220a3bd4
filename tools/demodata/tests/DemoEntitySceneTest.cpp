// Entity-scene descriptions: the entities the engine's reader finds in the
// written file, and every broken description refused with its line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/entity/NiEntityInterface.h"
#include "engine/entity/NiEntityStreamingAscii.h"
#include "engine/entity/NiLightComponent.h"
#include "engine/entity/NiScene.h"
#include "engine/entity/NiTransformationComponent.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"
#include "tools/demodata/DemoEntityScene.h"
#include "tools/demodata/DemoFaults.h"

namespace demodata {
namespace {

const char kMeadow[] =
    "# a meadow\n"
    "model ground nif ground.nif physics\n"
    "model trg_gate nif gate.nif type Trigger at -350 -150 0\n"
    "camera main_camera type MainCamera at 0 -100 0 look 0 0 0\n"
    "ambient fill color 0.5 0.5 0.55 lights ground\n"
    "sound wind media \"..\\\\Sound\\\\wind.wav\" volume 0.5 range 800 attenuation 120\n"
    "actor banner_1 kfm banner.kfm turn 0 0 1 90\n";

std::string TextOf(NiEntityInterface& entity, const char* property) {
  NiFixedString value;
  if (!entity.GetString(property, value, 0) || !value.Exists()) return "";
  return static_cast<const char*>(value);
}

TEST(DemoEntitySceneTest, TheEngineReadsTheEntitiesDescribed) {
  DemoFaults faults;
  Bytes scene;
  ASSERT_TRUE(BuildDemoEntityScene("m.gsa.entities", kMeadow, scene, faults)) << faults.All().front();
  vtest::TempDir folder;
  const std::string path = folder / "m.gsa";
  vtest::WriteFile(path, std::string(scene.begin(), scene.end()));
  NiEntityStreamingAscii reader;
  ASSERT_TRUE(reader.Load(path.c_str()));
  ASSERT_EQ(reader.GetSceneCount(), 1u);
  NiScene* read = reader.GetSceneAt(0);
  ASSERT_EQ(read->GetEntityCount(), 6u) << "the palette is no entity of the scene";

  NiEntityInterface& ground = *read->GetEntityAt(0);
  EXPECT_STREQ(ground.GetName(), "ground");
  EXPECT_EQ(ground.GetObjectType().GetLength(), 0u) << "no type unless one is given";
  EXPECT_TRUE(ground.GetUsePhysX());
  const std::string model = TextOf(ground, "NIF File Path");
  EXPECT_EQ(model.substr(model.size() - 11), "\\ground.nif") << "beside the scene: " << model;

  NiEntityInterface& gate = *read->GetEntityAt(1);
  EXPECT_STREQ(gate.GetObjectType(), "Trigger");
  EXPECT_FALSE(gate.GetUsePhysX());
  NiPoint3 at;
  ASSERT_TRUE(gate.GetPoint3(NiTransformationComponent::TRANSLATION, at, 0));
  EXPECT_EQ(at, NiPoint3(-350.0f, -150.0f, 0.0f));

  // The camera looks along +y: its first column is the viewing direction.
  NiEntityInterface& camera = *read->GetEntityAt(2);
  EXPECT_STREQ(camera.GetObjectType(), "MainCamera");
  NiMatrix3 rotation;
  ASSERT_TRUE(camera.GetMatrix3(NiTransformationComponent::ROTATION, rotation, 0));
  EXPECT_NEAR(rotation.GetEntry(1, 0), 1.0f, 1e-6f);
  EXPECT_NEAR(rotation.GetEntry(2, 1), 1.0f, 1e-6f) << "its up is +z";

  NiEntityInterface& fill = *read->GetEntityAt(3);
  NiEntityInterface* lit = nullptr;
  ASSERT_TRUE(fill.GetEntityPointer(NiLightComponent::AFFECTED_ENTITIES, lit, 0));
  EXPECT_EQ(lit, &ground);
  NiFixedString type;
  ASSERT_TRUE(fill.GetString(NiLightComponent::LIGHT_TYPE, type, 0));
  EXPECT_STREQ(type, "Ambient");

  NiEntityInterface& wind = *read->GetEntityAt(4);
  EXPECT_EQ(TextOf(wind, "Media Path"), "..\\Sound\\wind.wav");
  float range = 0.0f;
  ASSERT_TRUE(wind.GetFloat("Affect Range", range, 0));
  EXPECT_FLOAT_EQ(range, 800.0f);
  float attenuation = 0.0f;
  ASSERT_TRUE(wind.GetFloat("Affect Attenuation", attenuation, 0));
  EXPECT_FLOAT_EQ(attenuation, 120.0f);

  NiEntityInterface& banner = *read->GetEntityAt(5);
  const std::string animation = TextOf(banner, "KFM File Path");
  EXPECT_EQ(animation.substr(animation.size() - 11), "\\banner.kfm") << animation;
  ASSERT_TRUE(banner.GetMatrix3(NiTransformationComponent::ROTATION, rotation, 0));
  EXPECT_NEAR(std::fabs(rotation.GetEntry(1, 0)), 1.0f, 1e-6f) << "turned a quarter about z";
  EXPECT_NEAR(rotation.GetEntry(0, 0), 0.0f, 1e-6f);
}

TEST(DemoEntitySceneTest, ABrokenDescriptionFailsWithItsLine) {
  const struct {
    const char* text;
    const char* fault;
  } cases[] = {
      {"model ground\n", "m.gsa.entities:1: a model needs \"nif PATH\""},
      {"model a nif a.nif\nmodel a nif b.nif\n", "m.gsa.entities:2: the name a is used twice"},
      {"tree a nif a.nif\n", "m.gsa.entities:1: unknown entity kind tree (model, camera, ambient, directional, sound, "
                             "actor)"},
      {"camera c at 1 2 3 look 1 2 3\n", "m.gsa.entities:1: a camera needs \"look X Y Z\" away from where it stands"},
      {"model a nif a.nif at 1 2\n", "m.gsa.entities:1: option at is unknown for a model or lacks its values"},
      {"model a nif a.nif look 1 2 3\n", "m.gsa.entities:1: option look is unknown for a model or lacks its values"},
      {"ambient sky lights nobody\n", "m.gsa.entities:1: the light sky lights nobody, which is no entity"},
      {"# nothing\n", "m.gsa.entities: a scene needs at least one entity"},
  };
  for (const auto& c : cases) {
    DemoFaults faults;
    Bytes scene;
    EXPECT_FALSE(BuildDemoEntityScene("m.gsa.entities", c.text, scene, faults)) << c.text;
    ASSERT_FALSE(faults.Empty()) << c.text;
    EXPECT_EQ(faults.All().front(), c.fault);
  }
}

}  // namespace
}  // namespace demodata
