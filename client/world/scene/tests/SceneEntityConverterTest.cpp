// Entity scenes turned into sounds, puppets, cameras and lights of the
// world, through recording stand-ins of the world, its camera manager and
// the sound manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/world/camera/CameraSeams.h"
#include "client/world/scene/QdSceneEntityConverter.h"
#include "client/world/scene/QdSceneRoots.h"
#include "client/world/scene/QdSceneServices.h"
#include "engine/entity/NiActorComponent.h"
#include "engine/entity/NiCameraComponent.h"
#include "engine/entity/NiEntityNames.h"
#include "engine/entity/NiGeneralComponent.h"
#include "engine/entity/NiGeneralEntity.h"
#include "engine/entity/NiLightComponent.h"
#include "engine/entity/NiTransformationComponent.h"
#include "engine/scene/NiAmbientLight.h"
#include "engine/scene/NiPointLight.h"
#include "engine/scene/tests/RenderTestClasses.h"

namespace {

// Tests drive one entity converter over freshly built scene roots and judge it by what its
// collaborators were asked to do. A test makes an entity with Entity or SoundEntity and passes it
// to the converter, which reaches the world and the sound manager through their static current
// pointers; recording subclasses there store the arguments. Lights and the minimap camera are read
// back from the entity and the converter instead. SetUp installs only the sound manager, so a test
// whose entities need a world must install it first; TearDown clears both pointers.
struct PuppetCall {
  std::string kName, kPath;
  uint32_t uiSequence;
  NiTransform kTransform;
  bool bUsePhysX, bIsTrigger, bFromXml;
};

// Calls become strings in a single list, so one comparison checks both which calls came and in
// what order.
class RecordingCameraMan : public QdSceneCameraMan {
 public:
  void AddCamera(const NiFixedString& kName, NiCamera* pkCamera) override {
    kCalls.push_back(std::string("AddCamera ") + static_cast<const char*>(kName));
    // The pointer is borrowed; the main camera stays alive because it hangs under the scene root.
    pkLast = pkCamera;
  }
  void SetCamera(NiCamera* pkCamera) override {
    kCalls.push_back("SetCamera");
    pkLast = pkCamera;
  }
  void SetCameraMode(uint32_t uiMode, int32_t iValue, NiAVObject* pkActor) override {
    // The actor is reduced to present or absent: mode 0, value 0 and a null actor give
    // "SetCameraMode 0 0 none".
    kCalls.push_back("SetCameraMode " + std::to_string(uiMode) + " " + std::to_string(iValue) +
                     (pkActor ? " actor" : " none"));
  }
  std::vector<std::string> kCalls;
  NiCamera* pkLast = nullptr;
};

// Makes no puppet, as a world failing to load the files would.
class RecordingWorld : public QdSceneWorld {
 public:
  QdPuppet* AddPuppetByKfm(const NiFixedString& kName, const NiFixedString& kPath, uint32_t uiSequence,
                           const NiTransform& kTransform, bool bUsePhysX, bool bIsTrigger) override {
    // The last field tells the two loading paths apart: false here, true in AddPuppetByXml.
    kPuppets.push_back({Text(kName), Text(kPath), uiSequence, kTransform, bUsePhysX, bIsTrigger, false});
    return nullptr;
  }
  QdPuppet* AddPuppetByXml(const NiFixedString& kName, const NiFixedString& kPath, uint32_t uiSequence,
                           const NiTransform& kTransform, bool bUsePhysX, bool bIsTrigger) override {
    kPuppets.push_back({Text(kName), Text(kPath), uiSequence, kTransform, bUsePhysX, bIsTrigger, true});
    return nullptr;
  }
  QdSceneCameraMan* GetCameraMan() override { return &kCameras; }
  // A string that does not exist is recorded as "" without being converted, because std::string
  // must not be built from a null pointer.
  static std::string Text(const NiFixedString& kText) { return kText.Exists() ? static_cast<const char*>(kText) : ""; }

  std::vector<PuppetCall> kPuppets;
  RecordingCameraMan kCameras;
};

class RecordingSounds : public QdSceneSoundMan {
 public:
  bool AddEnvSound(const char* pcPath, float fVolume, float, float, const NiPoint3& kPosition, bool, float,
                   bool) override {
    kPaths.push_back(pcPath);
    fLastVolume = fVolume;
    kLastPosition = kPosition;
    // Answers false although the sound was recorded. ConvertSoundObject is still expected to
    // return true, so its result must not depend on this answer.
    return false;
  }
  std::vector<std::string> kPaths;
  float fLastVolume = 0.0f;
  NiPoint3 kLastPosition;
};

class ConverterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The converter received the address of roots when the fixture was constructed, so Build only
    // has to run before the first conversion.
    roots.Build();
    QdSceneSoundMan::SetCurrent(&sounds);
  }
  void TearDown() override {
    // Both pointers refer to members of this fixture, which is destroyed after the test; left set,
    // they would dangle into the next one.
    QdSceneWorld::SetCurrent(nullptr);
    QdSceneSoundMan::SetCurrent(nullptr);
  }
  NiGeneralEntity* Entity(const char* pcName, const char* pcType, bool bTransform = true) {
    auto* pkEntity = new NiGeneralEntity(pcName, NiTemplateId(), 3);
    pkEntity->SetObjectType(pcType);
    if (bTransform) pkEntity->AddComponent(new NiTransformationComponent, false);
    // The list holds a reference until the fixture is destroyed, so the raw pointer returned stays
    // valid for the whole test.
    entities.emplace_back(pkEntity);
    return pkEntity;
  }
  NiGeneralEntity* SoundEntity(const char* pcMedia) {
    NiGeneralEntity* pkEntity = Entity("Wind", "Object");
    auto* pkSound = new NiGeneralComponent;
    pkSound->SetName("Sound Object");
    // The setters below address a property by its name, so both properties are added before they
    // get values.
    pkSound->AddProperty("Media Path", "Media Path", NiEntityNames::STRING, NiEntityNames::STRING, nullptr);
    pkSound->AddProperty("Volume", "Volume", NiEntityNames::FLOAT, NiEntityNames::FLOAT, nullptr);
    pkSound->SetString("Media Path", pcMedia, 0);
    pkSound->SetFloat("Volume", 0.5f, 0);
    pkEntity->AddComponent(pkSound, false);
    return pkEntity;
  }

  QdSceneRoots roots;
  // Declared after roots because it keeps their address: members are destroyed in reverse order,
  // so the converter goes first.
  QdSceneEntityConverter converter{&roots};
  RecordingSounds sounds;
  RecordingWorld world;
  std::vector<NiPointer<NiGeneralEntity>> entities;
};

TEST_F(ConverterTest, SoundObjectsBecomeHiddenEnvironmentSoundsUnderTheSoundFolder) {
  // The expected path is ".." followed by the media path from its last "\Sound\" on. With
  // "\Sound\a\Sound\b.wav" the second folder counts, giving "..\Sound\b.wav". The search respects
  // case, so "\sound\" is no match, and a path without a match leaves just "..".
  struct Case {
    const char* pcMedia;
    const char* pcExpected;
  } cases[] = {
      {"C:\\Game\\Data\\Sound\\Env\\Wind.wav", "..\\Sound\\Env\\Wind.wav"},
      {"\\Sound\\a\\Sound\\b.wav", "..\\Sound\\b.wav"},
      {"wind.wav", ".."},
      {"C:\\Data\\sound\\Env\\Wind.wav", ".."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pcMedia);
    NiGeneralEntity* pkEntity = SoundEntity(c.pcMedia);
    pkEntity->SetPoint3(NiTransformationComponent::TRANSLATION, NiPoint3(1, 2, 3), 0);
    ASSERT_TRUE(converter.ConvertSoundObject(pkEntity));
    EXPECT_TRUE(pkEntity->IsHidden());
    EXPECT_EQ(sounds.kPaths.back(), c.pcExpected);
    EXPECT_EQ(sounds.kLastPosition, NiPoint3(1, 2, 3));
    EXPECT_EQ(sounds.fLastVolume, 0.5f);
  }
  // Has the same type "Object" as the sound entities but no sound component, so it is the
  // component that makes an entity a sound.
  EXPECT_FALSE(converter.ConvertSoundObject(Entity("Plain", "Object")));
}

TEST_F(ConverterTest, ActorsBecomePuppetsOfTheWorldEvenWhenItFailsToMakeThem) {
  QdSceneWorld::SetCurrent(&world);
  NiGeneralEntity* pkGuard = Entity("Guard", "Trap");
  auto* pkActor = new NiActorComponent;
  pkActor->SetString(NiActorComponent::KFM_FILE_PATH, "\\data\\guard.kfm", 0);
  pkActor->SetUnsignedInt(NiActorComponent::ACTIVE_SEQUENCE_ID, 5, 0);
  pkGuard->AddComponent(pkActor, false);
  pkGuard->SetPoint3(NiTransformationComponent::TRANSLATION, NiPoint3(4, 0, 0), 0);
  EXPECT_TRUE(converter.ConvertSpecialEntity(pkGuard));
  ASSERT_EQ(world.kPuppets.size(), 1u);
  // This reference points into kPuppets, and recording another puppet may reallocate the vector,
  // so it must be read before "Loose" is converted.
  const PuppetCall& kCall = world.kPuppets[0];
  EXPECT_EQ(kCall.kName, "Guard");
  EXPECT_EQ(kCall.kPath, "\\data\\guard.kfm");
  EXPECT_EQ(kCall.uiSequence, 5u);
  EXPECT_TRUE(kCall.bIsTrigger);
  EXPECT_FALSE(kCall.bFromXml);
  EXPECT_EQ(kCall.kTransform.m_Translate, NiPoint3(4, 0, 0));

  // An actor without a transform is placed at the identity, not at garbage.
  NiGeneralEntity* pkLoose = Entity("Loose", "Trigger", false);
  pkLoose->AddComponent(new NiActorComponent, false);
  EXPECT_TRUE(converter.ConvertSpecialEntity(pkLoose));
  ASSERT_EQ(world.kPuppets.size(), 2u);
  NiTransform kIdentity;
  kIdentity.MakeIdentity();
  EXPECT_TRUE(world.kPuppets[1].kTransform == kIdentity);

  QdSceneWorld::SetCurrent(nullptr);
  // The same entity that was accepted above is refused once no world is current.
  EXPECT_FALSE(converter.ConvertSpecialEntity(pkGuard));
}

TEST_F(ConverterTest, RoomsAndPortalsGoToTheRoomGroup) {
  QdSceneWorld::SetCurrent(&world);
  // These three entities differ only in name and type string, so the type string alone decides the
  // result.
  EXPECT_TRUE(converter.ConvertSpecialEntity(Entity("Hall", "PS_ROOM")));
  EXPECT_TRUE(converter.ConvertSpecialEntity(Entity("Door", "PS_PORTAL")));
  EXPECT_FALSE(converter.ConvertSpecialEntity(Entity("Rock", "Object")));
  EXPECT_TRUE(world.kPuppets.empty());
}

TEST_F(ConverterTest, TheMainCameraGetsTheGamesFrustumAndTheCameraManager) {
  QdSceneWorld::SetCurrent(&world);
  NiGeneralEntity* pkEye = Entity("Eye", "MainCamera");
  pkEye->AddComponent(new NiCameraComponent, false);
  NiGeneralEntity* pkMap = Entity("Map", "MinimapCamera");
  pkMap->AddComponent(new NiCameraComponent, false);
  QdSceneEntityInfo kInfo;
  converter.ConvertSceneObject(kInfo, pkEye, nullptr);
  // Converting the minimap camera second shows that it stays away from the camera manager: pkLast
  // must still be the main camera afterwards.
  converter.ConvertSceneObject(kInfo, pkMap, nullptr);
  ASSERT_TRUE(world.kCameras.pkLast);
  const NiViewFrustum& kFrustum = world.kCameras.pkLast->GetViewFrustum();
  // The frustum is symmetric and 4:3: 0.38571426 * 4 / 3 = 0.5142857.
  EXPECT_EQ(kFrustum.m_fRight, 0.5142857f);
  EXPECT_EQ(kFrustum.m_fBottom, -0.38571426f);
  EXPECT_EQ(kFrustum.m_fFar, 20000.0f);
  EXPECT_EQ(CameraFrustum().m_fTop, 0.38571426f);
  EXPECT_EQ(world.kCameras.kCalls,
            (std::vector<std::string>{"SetCamera", "AddCamera Eye", "SetCameraMode 0 0 none"}));
  EXPECT_EQ(world.kCameras.pkLast->GetParent(), roots.GetSceneRoot());
  NiCamera* pkMinimap = converter.GetMinimapCamera();
  ASSERT_TRUE(pkMinimap);
  // The entity's own name "Map" is not used for the camera, whereas the main camera is registered
  // under its entity name "Eye".
  EXPECT_STREQ(pkMinimap->GetName(), "minimap_camera");
  EXPECT_EQ(pkMinimap->GetViewFrustum().m_fFar, 100000.0f);
  EXPECT_EQ(pkMinimap->GetParent(), roots.GetSceneRoot());
}

// A renderer of a chosen vertex shader version.
class ShaderModelRenderer : public scenetest::TestRenderer {
 public:
  explicit ShaderModelRenderer(uint32_t uiVersion) : m_uiVersion(uiVersion) {}
  // The values used below are Direct3D version tokens: 0xFFFE0200 is vertex shader 2.0 and
  // 0xFFFE0300 is 3.0.
  uint32_t GetVertexShaderVersion() const override { return m_uiVersion; }
  uint32_t m_uiVersion;
};

// Below vertex shader 3.0 a node takes a light other than ambient only while
// fewer than five lights affect the node itself; those of its children do
// not count.
TEST_F(ConverterTest, BelowShaderModelThreeANodeTakesFiveLightsBesidesAmbient) {
  // With four lights on the node the new one enters as the fifth; with five it is refused unless
  // it is ambient. Four on the node and three on its child make seven in the subtree, yet the new
  // light still enters. At version 3.0 even nine leave room.
  struct Case {
    uint32_t uiVersion;
    uint32_t uiLightsThere;
    uint32_t uiLightsBelow;
    bool bAmbient;
    bool bAttached;
  } cases[] = {
      {0xFFFE0200, 4, 0, false, true}, {0xFFFE0200, 5, 0, false, false}, {0xFFFE0200, 5, 0, true, true},
      {0xFFFE0200, 4, 3, false, true}, {0xFFFE0300, 9, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.uiLightsThere) + " " + std::to_string(c.uiLightsBelow));
    // The converter is never given this renderer; constructing it is enough for its version to
    // count, so it must exist before AttachLight runs.
    ShaderModelRenderer kRenderer(c.uiVersion);
    NiPointer<NiNode> spNode = new NiNode;
    NiNode* pkChild = new NiNode;
    spNode->AttachChild(pkChild);
    std::vector<NiPointer<NiLight>> kThere;
    for (uint32_t i = 0; i < c.uiLightsThere + c.uiLightsBelow; ++i) {
      kThere.emplace_back(new NiPointLight);
      // The first uiLightsThere lights affect the node and the rest only its child.
      kThere.back()->AttachAffectedNode(i < c.uiLightsThere ? static_cast<NiNode*>(spNode) : pkChild);
    }
    NiPointer<NiLight> spLight = c.bAmbient ? static_cast<NiLight*>(new NiAmbientLight) : new NiPointLight;
    converter.AttachLight(spLight, spNode);
    // The new light starts with no affected nodes, so the size tells directly whether it was
    // attached.
    EXPECT_EQ(spLight->GetAffectedNodeList().GetSize(), c.bAttached ? 1u : 0u);
  }
}

TEST_F(ConverterTest, LightsWaitForResolveAndNeedALightRootToHang) {
  NiGeneralEntity* pkLamp = Entity("Lamp", "Object");
  auto* pkLight = new NiLightComponent;
  pkLamp->AddComponent(pkLight, false);
  NiGeneralEntity* pkWall = Entity("Wall", "Object");
  pkLight->SetEntityPointer(NiLightComponent::AFFECTED_ENTITIES, pkWall, 0);
  NiPointer<NiNode> spWallNode = new NiNode;
  // The wall entity itself is never converted. The lamp's reference finds this node because it is
  // registered under the wall entity's name.
  converter.AddNamedNode("Wall", spWallNode);
  QdSceneEntityInfo kInfo;
  converter.ConvertSceneObject(kInfo, pkLamp, nullptr);
  NiObject* pkObject = nullptr;
  ASSERT_TRUE(pkLamp->GetObjectPointer(NiEntityNames::SCENE_ROOT_POINTER, pkObject, 0));
  auto* pkEngineLight = NiDynamicCast<NiLight>(pkObject);
  ASSERT_TRUE(pkEngineLight);
  // Conversion creates the light but leaves it unattached, since the nodes it names may be
  // registered later.
  EXPECT_TRUE(pkEngineLight->GetAffectedNodeList().IsEmpty());

  converter.ResolveLights();
  EXPECT_STREQ(pkEngineLight->GetName(), "Lamp");
  EXPECT_EQ(pkEngineLight->GetAffectedNodeList().GetSize(), 1u);
  // Without a light root the light still affects its nodes but gets no parent.
  EXPECT_EQ(pkEngineLight->GetParent(), nullptr);

  NiPointer<NiNode> spLightRoot = new NiNode;
  converter.SetLightRoot(spLightRoot);
  // The first resolve did not forget the collected lights, so a second one can hang them under a
  // root set in between.
  converter.ResolveLights();
  EXPECT_EQ(pkEngineLight->GetParent(), spLightRoot);
}

// Below shader model 3 the lights collected first claim a node's last
// slot, whatever their names.
TEST_F(ConverterTest, LightsClaimANodesSlotsInTheOrderCollected) {
  ShaderModelRenderer kRenderer(0xFFFE0200);
  NiPointer<NiNode> spWallNode = new NiNode;
  converter.AddNamedNode("Wall", spWallNode);
  std::vector<NiPointer<NiLight>> kThere;
  // Four lights already affect the wall, which leaves one slot below shader model 3.
  for (int i = 0; i < 4; ++i) {
    kThere.emplace_back(new NiPointLight);
    kThere.back()->AttachAffectedNode(spWallNode);
  }
  NiGeneralEntity* pkWall = Entity("Wall", "Object");
  std::vector<NiLight*> kLights;
  // The names run against alphabetical order on purpose: Lamp_B takes the fifth slot and Lamp_A
  // then finds five lights, whereas claiming by name would give the opposite result.
  for (const char* pcName : {"Lamp_B", "Lamp_A"}) {
    NiGeneralEntity* pkLamp = Entity(pcName, "Object");
    auto* pkComponent = new NiLightComponent;
    pkLamp->AddComponent(pkComponent, false);
    pkComponent->SetEntityPointer(NiLightComponent::AFFECTED_ENTITIES, pkWall, 0);
    QdSceneEntityInfo kInfo;
    converter.ConvertSceneObject(kInfo, pkLamp, nullptr);
    NiObject* pkObject = nullptr;
    ASSERT_TRUE(pkLamp->GetObjectPointer(NiEntityNames::SCENE_ROOT_POINTER, pkObject, 0));
    kLights.push_back(NiDynamicCast<NiLight>(pkObject));
    ASSERT_TRUE(kLights.back());
  }
  converter.ResolveLights();
  EXPECT_EQ(kLights[0]->GetAffectedNodeList().GetSize(), 1u) << "Lamp_B was collected first";
  EXPECT_TRUE(kLights[1]->GetAffectedNodeList().IsEmpty());
}

TEST_F(ConverterTest, ConvertNeedsAScene) { EXPECT_FALSE(converter.Convert(nullptr)); }

}  // namespace
