// Scene descriptions: the scene the engine loads back from the written file,
// and every broken description refused with its line.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/animation/NiQuatTransform.h"
#include "engine/animation/NiTransformController.h"
#include "engine/animation/NiTransformInterpolator.h"
#include "engine/physics/NiPhysXActorDesc.h"
#include "engine/physics/NiPhysXManager.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/physics/NiPhysXSceneDesc.h"
#include "engine/physics/NiPhysXTransformDest.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiAmbientLight.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiDirectionalLight.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiSkinPartition.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiTypeRecord.h"
#include "tools/demodata/DemoFaults.h"
#include "tools/demodata/DemoScene.h"

namespace demodata {
namespace {

const char kStage[] =
    "# a stage\n"
    "node stage\n"
    "quad floor parent stage size 400 200 color 0.5 0.25 0.125 at 0 10 0\n"
    "ambient fill parent stage color 0.4 0.4 0.4\n"
    "node group parent stage at 1 2 3\n"
    "directional sun parent group color 1 0.5 0 turn 0 0 1 90\n"
    "node spot_01 parent group at -5 6 -7\n";

// The root of the scene file made from the text, loaded by the engine.
NiPointer<NiNode> LoadedScene(const std::string& text, NiNIFStream& stream) {
  DemoFaults faults;
  Bytes scene;
  EXPECT_TRUE(BuildDemoScene("s.scene", text, scene, faults)) << (faults.Empty() ? "" : faults.All().front());
  EXPECT_TRUE(stream.Load(scene.data(), static_cast<uint32_t>(scene.size())));
  EXPECT_EQ(stream.GetObjectCount(), 1u);
  return stream.GetObjectCount() == 1 ? NiDynamicCast<NiNode>(stream.GetObjectAt(0)) : nullptr;
}

// The physics scene beside the root of the scene file made from the text.
NiPhysXScene* LoadedPhysics(const std::string& text, NiNIFStream& stream) {
  DemoFaults faults;
  Bytes scene;
  EXPECT_TRUE(BuildDemoScene("s.scene", text, scene, faults)) << (faults.Empty() ? "" : faults.All().front());
  EXPECT_TRUE(stream.Load(scene.data(), static_cast<uint32_t>(scene.size())));
  return stream.GetObjectCount() == 2 ? NiDynamicCast<NiPhysXScene>(stream.GetObjectAt(1)) : nullptr;
}

TEST(DemoSceneTest, TheEngineLoadsTheSceneDescribed) {
  NiNIFStream stream;
  NiPointer<NiNode> root = LoadedScene(kStage, stream);
  ASSERT_NE(root, nullptr);
  EXPECT_STREQ(root->GetName(), "stage");
  EXPECT_EQ(root->GetArrayCount(), 3u);

  auto* spot = NiDynamicCast<NiNode>(root->FindByName("spot_01"));
  ASSERT_NE(spot, nullptr);
  EXPECT_EQ(spot->GetTranslate(), NiPoint3(-5.0f, 6.0f, -7.0f));
  auto* group = NiDynamicCast<NiNode>(root->FindByName("group"));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetTranslate(), NiPoint3(1.0f, 2.0f, 3.0f));

  auto* floor = NiDynamicCast<NiTriShape>(root->FindByName("floor"));
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->GetTranslate(), NiPoint3(0.0f, 10.0f, 0.0f));
  auto* data = NiDynamicCast<NiTriShapeData>(floor->GetModelData());
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->GetVertexCount(), 4u);
  EXPECT_EQ(data->GetTriangleCount(), 2u);
  EXPECT_EQ(data->GetVertices()[0], NiPoint3(-200.0f, -100.0f, 0.0f));
  EXPECT_EQ(data->GetVertices()[2], NiPoint3(200.0f, 100.0f, 0.0f));
  ASSERT_EQ(floor->GetPropertyList().GetSize(), 1u);
  auto* material = NiDynamicCast<NiMaterialProperty>(
      static_cast<NiProperty*>(floor->GetPropertyList().Get(floor->GetPropertyList().GetHeadPos())));
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->GetDiffuseColor(), NiColor(0.5f, 0.25f, 0.125f));

  // Both lights light the whole scene.
  ASSERT_NE(NiDynamicCast<NiAmbientLight>(root->FindByName("fill")), nullptr);
  auto* sun = NiDynamicCast<NiDirectionalLight>(root->FindByName("sun"));
  ASSERT_NE(sun, nullptr);
  EXPECT_EQ(sun->GetDiffuseColor(), NiColor(1.0f, 0.5f, 0.0f));
  // Only where it shines: no ambient share.
  EXPECT_EQ(sun->GetAmbientColor(), NiColor(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(root->GetEffectList().GetSize(), 2u);
  // The light keeps its quarter turn about z.
  NiMatrix3 quarter;
  quarter.SetAxisRotation(90.0f * 3.14159265f / 180.0f, 0.0f, 0.0f, 1.0f);
  EXPECT_EQ(sun->GetRotate(), quarter);
}

// A textured quad keeps its colour in a 2 x 2 base map stored in the file,
// modulating a white material: (0.15, 0.2, 0.85) gives the texel bytes
// B 217 (216.75), G 51, R 38 (38.25), A 255.
TEST(DemoSceneTest, ATexturedQuadCarriesItsColourInATextureOfItsOwn) {
  NiNIFStream stream;
  NiPointer<NiNode> root =
      LoadedScene("node model\nquad body parent model size 50 60 color 0.15 0.2 0.85 textured\n", stream);
  ASSERT_NE(root, nullptr);
  auto* body = NiDynamicCast<NiTriShape>(root->FindByName("body"));
  ASSERT_NE(body, nullptr);
  NiMaterialProperty* material = nullptr;
  NiTexturingProperty* texturing = nullptr;
  for (NiTListIterator at = body->GetPropertyList().GetHeadPos(); at; at = body->GetPropertyList().GetNextPos(at)) {
    auto* property = static_cast<NiProperty*>(body->GetPropertyList().Get(at));
    if (auto* asMaterial = NiDynamicCast<NiMaterialProperty>(property)) material = asMaterial;
    if (auto* asTexturing = NiDynamicCast<NiTexturingProperty>(property)) texturing = asTexturing;
  }
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->GetDiffuseColor(), NiColor(1.0f, 1.0f, 1.0f));
  EXPECT_EQ(material->GetAmbientColor(), NiColor(1.0f, 1.0f, 1.0f));
  ASSERT_NE(texturing, nullptr);
  EXPECT_EQ(texturing->GetApplyMode(), NiTexturingProperty::APPLY_MODULATE);
  const NiTexturingProperty::Map* base = texturing->GetMapAt(NiTexturingProperty::BASE_INDEX);
  ASSERT_NE(base, nullptr);
  auto* texture = NiDynamicCast<NiSourceTexture>(base->GetTexture());
  ASSERT_NE(texture, nullptr);
  const NiPixelData* pixels = texture->GetSourcePixelData();
  ASSERT_NE(pixels, nullptr);
  ASSERT_EQ(pixels->GetWidth(0), 2u);
  ASSERT_EQ(pixels->GetHeight(0), 2u);
  const std::vector<uint8_t> texels(pixels->GetPixels(), pixels->GetPixels() + 16);
  const std::vector<uint8_t> expected = {217, 51, 38, 255, 217, 51, 38, 255, 217, 51, 38, 255, 217, 51, 38, 255};
  EXPECT_EQ(texels, expected);
}

// A pool of light shines by itself and adds its colour to what lies below,
// most in the middle and nothing at the corners: 16 x 16 texels whose alpha
// is 1 - d / 8 at the distance d of a texel's middle from the middle.
TEST(DemoSceneTest, AGlowingQuadIsASoftPoolOfLight) {
  NiNIFStream stream;
  NiPointer<NiNode> root = LoadedScene("node \"Scene Root\"\nquad pool parent \"Scene Root\" size 120 120 "
                                       "color 0.35 0.3 0.2 glow at 0 0 1\n",
                                       stream);
  ASSERT_NE(root, nullptr);
  EXPECT_STREQ(root->GetName(), "Scene Root");
  auto* pool = NiDynamicCast<NiTriShape>(root->FindByName("pool"));
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->GetTranslate(), NiPoint3(0.0f, 0.0f, 1.0f));
  NiMaterialProperty* material = nullptr;
  NiTexturingProperty* texturing = nullptr;
  NiAlphaProperty* alpha = nullptr;
  for (NiTListIterator at = pool->GetPropertyList().GetHeadPos(); at; at = pool->GetPropertyList().GetNextPos(at)) {
    auto* property = static_cast<NiProperty*>(pool->GetPropertyList().Get(at));
    if (auto* asMaterial = NiDynamicCast<NiMaterialProperty>(property)) material = asMaterial;
    if (auto* asTexturing = NiDynamicCast<NiTexturingProperty>(property)) texturing = asTexturing;
    if (auto* asAlpha = NiDynamicCast<NiAlphaProperty>(property)) alpha = asAlpha;
  }
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->GetEmittance(), NiColor(1.0f, 1.0f, 1.0f));
  EXPECT_EQ(material->GetDiffuseColor(), NiColor(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(material->GetAmbientColor(), NiColor(0.0f, 0.0f, 0.0f));
  ASSERT_NE(alpha, nullptr);
  EXPECT_TRUE(alpha->GetAlphaBlending());
  EXPECT_EQ(alpha->GetSrcBlendMode(), NiAlphaProperty::ALPHA_SRCALPHA);
  EXPECT_EQ(alpha->GetDestBlendMode(), NiAlphaProperty::ALPHA_ONE);
  ASSERT_NE(texturing, nullptr);
  EXPECT_EQ(texturing->GetApplyMode(), NiTexturingProperty::APPLY_MODULATE);
  const NiTexturingProperty::Map* base = texturing->GetMapAt(NiTexturingProperty::BASE_INDEX);
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->GetFilterMode(), NiTexturingProperty::FILTER_BILERP);
  auto* texture = NiDynamicCast<NiSourceTexture>(base->GetTexture());
  ASSERT_NE(texture, nullptr);
  const NiPixelData* pixels = texture->GetSourcePixelData();
  ASSERT_NE(pixels, nullptr);
  ASSERT_EQ(pixels->GetWidth(0), 16u);
  ASSERT_EQ(pixels->GetHeight(0), 16u);
  struct Texel {
    uint32_t column, row;
    uint8_t alpha;
  };
  // (7, 7): d = 0.71, 232.5 -> 232; (4, 7): d = 3.54, 142; (3, 7): d = 4.53,
  // 111; (0, 7): d = 7.52, 15; (0, 0) and (15, 15): d = 10.6, none.
  const Texel texels[] = {{7, 7, 232}, {8, 8, 232}, {4, 7, 142}, {3, 7, 111}, {0, 7, 15}, {0, 0, 0}, {15, 15, 0}};
  for (const Texel& texel : texels) {
    SCOPED_TRACE(::testing::Message() << "texel " << texel.column << ", " << texel.row);
    const uint8_t* bgra = pixels->GetPixels() + 4 * (16 * texel.row + texel.column);
    EXPECT_EQ(std::vector<uint8_t>(bgra, bgra + 4), (std::vector<uint8_t>{51, 77, 89, texel.alpha}));
  }
}

// A shining card emits its colour whatever the lights, with no texture,
// and blends by the material's alpha over what lies behind: the result
// screens' white quad fades so.
TEST(DemoSceneTest, AShiningCardEmitsItsColourAndBlendsByItsMaterial) {
  NiNIFStream stream;
  NiPointer<NiNode> root =
      LoadedScene("node quad\nbillboard face parent quad\ncard Plane parent face size 40 30 color 1 0.5 0.25 shine\n",
                  stream);
  ASSERT_NE(root, nullptr);
  auto* plane = NiDynamicCast<NiTriShape>(root->FindByName("Plane"));
  ASSERT_NE(plane, nullptr);
  auto* material = NiDynamicCast<NiMaterialProperty>(plane->FindProperty(NiProperty::MATERIAL));
  auto* alpha = NiDynamicCast<NiAlphaProperty>(plane->FindProperty(NiProperty::ALPHA));
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->GetEmittance(), NiColor(1.0f, 0.5f, 0.25f));
  EXPECT_EQ(material->GetDiffuseColor(), NiColor(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(material->GetAmbientColor(), NiColor(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(plane->FindProperty(NiProperty::TEXTURING), nullptr);
  ASSERT_NE(alpha, nullptr);
  EXPECT_TRUE(alpha->GetAlphaBlending());
  EXPECT_EQ(alpha->GetSrcBlendMode(), NiAlphaProperty::ALPHA_SRCALPHA);
  EXPECT_EQ(alpha->GetDestBlendMode(), NiAlphaProperty::ALPHA_INVSRCALPHA);
  auto* data = NiDynamicCast<NiTriShapeData>(plane->GetModelData());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetVertices()[0], NiPoint3(20.0f, -15.0f, 0.0f));
}

// A number's glyph planes turn to the camera with their billboard, and each
// card's corners come in the order the glyph layouts point at cells: (right,
// bottom), (right, top), (left, bottom), (left, top), with the texture's top
// at v = 0; its texture's alpha blends it over the world.
TEST(DemoSceneTest, ACardOnABillboardIsAGlyphPlaneFacingTheCamera) {
  NiNIFStream stream;
  NiPointer<NiNode> root = LoadedScene("node number\nbillboard face parent number\n"
                                       "card Plane01 parent face size 20 10 textured color 1 1 1 unlit at 5 0 0\n",
                                       stream);
  ASSERT_NE(root, nullptr);
  auto* face = NiDynamicCast<NiBillboardNode>(root->FindByName("face"));
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->GetMode(), NiBillboardNode::RIGID_FACE_CAMERA);
  auto* card = NiDynamicCast<NiTriShape>(face->FindByName("Plane01"));
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->GetTranslate(), NiPoint3(5.0f, 0.0f, 0.0f));
  auto* data = NiDynamicCast<NiTriShapeData>(card->GetModelData());
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->GetVertexCount(), 4u);
  const NiPoint3 corners[4] = {{10, -5, 0}, {10, 5, 0}, {-10, -5, 0}, {-10, 5, 0}};
  const NiPoint2 uvs[4] = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};
  for (uint32_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(data->GetVertices()[i], corners[i]);
    EXPECT_EQ(data->GetTextures()[i].x, uvs[i].x);
    EXPECT_EQ(data->GetTextures()[i].y, uvs[i].y);
    EXPECT_EQ(data->GetNormals()[i], NiPoint3(0.0f, 0.0f, 1.0f));
  }
  // Both triangles turn counter-clockwise seen from +z.
  ASSERT_EQ(data->GetTriListLength(), 6u);
  EXPECT_EQ(std::vector<uint16_t>(data->GetTriList(), data->GetTriList() + 6), (std::vector<uint16_t>{0, 1, 2, 2, 1, 3}));
  NiAlphaProperty* alpha = nullptr;
  for (NiTListIterator at = card->GetPropertyList().GetHeadPos(); at; at = card->GetPropertyList().GetNextPos(at)) {
    if (auto* asAlpha = NiDynamicCast<NiAlphaProperty>(static_cast<NiProperty*>(card->GetPropertyList().Get(at))))
      alpha = asAlpha;
  }
  ASSERT_NE(alpha, nullptr);
  EXPECT_TRUE(alpha->GetAlphaBlending());
  EXPECT_EQ(alpha->GetSrcBlendMode(), NiAlphaProperty::ALPHA_SRCALPHA);
  EXPECT_EQ(alpha->GetDestBlendMode(), NiAlphaProperty::ALPHA_INVSRCALPHA);
}

// A map's scene carries an empty physics scene beside its root, whose
// snapshot the world builds the live physics scene from.
TEST(DemoSceneTest, APhysicsLineAddsAnEmptyPhysicsSceneBesideTheRoot) {
  DemoFaults faults;
  Bytes scene;
  ASSERT_TRUE(BuildDemoScene("s.scene", "node stage\nphysics stage_physics\nnode spot parent stage\n", scene, faults));
  NiNIFStream stream;
  ASSERT_TRUE(stream.Load(scene.data(), static_cast<uint32_t>(scene.size())));
  ASSERT_EQ(stream.GetObjectCount(), 2u);
  auto* root = NiDynamicCast<NiNode>(stream.GetObjectAt(0));
  ASSERT_NE(root, nullptr);
  EXPECT_NE(root->FindByName("spot"), nullptr);
  auto* physics = NiDynamicCast<NiPhysXScene>(stream.GetObjectAt(1));
  ASSERT_NE(physics, nullptr);
  EXPECT_STREQ(physics->GetName(), "stage_physics");
  ASSERT_NE(physics->GetSnapshot(), nullptr);
  EXPECT_EQ(physics->GetSnapshot()->GetActors().size(), 0u);
}

// "floor Z" gives the physics scene a static ground plane facing up at
// that height, written and read back with the scene.
TEST(DemoSceneTest, APhysicsFloorIsAStaticGroundPlane) {
  NiNIFStream stream;
  NiPhysXScene* physics = LoadedPhysics("node map\nphysics p floor -12.5\n", stream);
  ASSERT_NE(physics, nullptr);
  ASSERT_EQ(physics->GetSnapshot()->GetActors().size(), 1u);
  const NiPhysXActorDesc* ground = physics->GetSnapshot()->GetActors()[0];
  EXPECT_EQ(ground->GetBodyDesc(), nullptr);
  ASSERT_EQ(ground->GetShapes().size(), 1u);
  NxPlaneShapeDesc plane;
  ground->GetShapes()[0]->ToPlaneDesc(plane);
  EXPECT_EQ(ground->GetShapes()[0]->GetKind(), static_cast<NxU32>(NX_SHAPE_PLANE));
  EXPECT_EQ(plane.normal.z, 1.0f);
  EXPECT_EQ(plane.d, -12.5f);
  DemoFaults faults;
  Bytes twice;
  EXPECT_FALSE(BuildDemoScene("s.scene", "node map\nphysics p floor 0 floor 1\n", twice, faults));
}

// "box W D H" is a static box whose top is the origin, as a meadow's
// ground; "trigger W D H" a static box standing on the origin whose
// destination is the root, the node its volume is bound by.
TEST(DemoSceneTest, APhysicsBoxAndATriggerVolume) {
  NiNIFStream stream;
  NiPhysXScene* physics = LoadedPhysics("node gate\nphysics p box 300 200 20 trigger 100 80 120\n", stream);
  ASSERT_NE(physics, nullptr);
  auto* root = NiDynamicCast<NiNode>(stream.GetObjectAt(0));
  ASSERT_EQ(physics->GetSnapshot()->GetActors().size(), 2u);
  const struct {
    float half[3];
    float centreZ;
  } boxes[] = {{{150, 100, 10}, -10}, {{50, 40, 60}, 60}};
  for (size_t i = 0; i < 2; ++i) {
    const NiPhysXActorDesc* actor = physics->GetSnapshot()->GetActors()[i];
    EXPECT_EQ(actor->GetBodyDesc(), nullptr) << i;
    ASSERT_EQ(actor->GetShapes().size(), 1u);
    ASSERT_EQ(actor->GetShapes()[0]->GetKind(), static_cast<NxU32>(NX_SHAPE_BOX));
    NxBoxShapeDesc box;
    actor->GetShapes()[0]->ToBoxDesc(box);
    EXPECT_EQ(box.dimensions.x, boxes[i].half[0]) << i;
    EXPECT_EQ(box.dimensions.y, boxes[i].half[1]) << i;
    EXPECT_EQ(box.dimensions.z, boxes[i].half[2]) << i;
    EXPECT_EQ(box.localPose.t.z, boxes[i].centreZ) << i;
  }
  EXPECT_EQ(physics->GetSnapshot()->GetActors()[0]->GetDest(), nullptr);
  ASSERT_EQ(physics->GetDestinationCount(), 1u);
  auto* destination = NiDynamicCast<NiPhysXTransformDest>(physics->GetDestinationAt(0));
  ASSERT_NE(destination, nullptr);
  EXPECT_EQ(destination->GetTarget(), root);
  EXPECT_EQ(physics->GetSnapshot()->GetActors()[1]->GetDest(), destination);
}

// "bob H SECONDS" animates the node from its place up by H and back, over
// and over; an "unlit" quad's texture replaces the lit colour; a texture
// file is named, not kept in the scene, so the map can reload it.
TEST(DemoSceneTest, ABobbingNodeAndAnUnlitQuad) {
  NiNIFStream stream;
  NiPointer<NiNode> root = LoadedScene(
      "node flag\nnode cloth parent flag at 1 2 3 bob 20 2\n"
      "quad c parent cloth size 4 4 color 1 0 0 textured unlit\n"
      "quad pole parent flag size 2 8 texture ../Data/pole.dds\n",
      stream);
  ASSERT_NE(root, nullptr);
  NiAVObject* cloth = root->FindByName("cloth");
  ASSERT_NE(cloth, nullptr);
  auto* controller = NiDynamicCast<NiTransformController>(cloth->GetControllers());
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->GetCycleType(), NiTimeController::LOOP);
  auto* interpolator = NiDynamicCast<NiTransformInterpolator>(controller->GetInterpolator(0));
  ASSERT_NE(interpolator, nullptr);
  const struct {
    float time;
    NiPoint3 at;
  } poses[] = {{0.0f, {1, 2, 3}}, {1.0f, {1, 2, 23}}, {1.5f, {1, 2, 13}}, {2.0f, {1, 2, 3}}};
  for (const auto& pose : poses) {
    NiQuatTransform value;
    ASSERT_TRUE(interpolator->UpdateTransform(pose.time, cloth, value)) << pose.time;
    EXPECT_EQ(value.GetTranslate(), pose.at) << pose.time;
  }
  auto* quad = NiDynamicCast<NiTriShape>(root->FindByName("c"));
  ASSERT_NE(quad, nullptr);
  auto* texturing = static_cast<NiTexturingProperty*>(quad->FindProperty(NiProperty::TEXTURING));
  ASSERT_NE(texturing, nullptr);
  EXPECT_EQ(texturing->GetApplyMode(), NiTexturingProperty::APPLY_REPLACE);
  auto* pole = NiDynamicCast<NiTriShape>(root->FindByName("pole"));
  ASSERT_NE(pole, nullptr);
  auto* poleTexturing = static_cast<NiTexturingProperty*>(pole->FindProperty(NiProperty::TEXTURING));
  ASSERT_NE(poleTexturing, nullptr);
  EXPECT_EQ(poleTexturing->GetApplyMode(), NiTexturingProperty::APPLY_MODULATE);
  auto* file = NiDynamicCast<NiSourceTexture>(poleTexturing->GetMapAt(NiTexturingProperty::BASE_INDEX)->GetTexture());
  ASSERT_NE(file, nullptr);
  EXPECT_STREQ(file->GetFilename(), "..\\Data\\pole.dds");
  EXPECT_EQ(file->GetSourcePixelData(), nullptr);
  auto* white = static_cast<NiMaterialProperty*>(pole->FindProperty(NiProperty::MATERIAL));
  ASSERT_NE(white, nullptr);
  EXPECT_EQ(white->GetDiffuseColor(), NiColor(1.0f, 1.0f, 1.0f));
}

// The camera is a top-level object after the root, before the physics
// scene, and hangs below its node, which gives the map its name.
TEST(DemoSceneTest, ACameraLineAddsACameraLookingAtItsPoint) {
  DemoFaults faults;
  Bytes scene;
  ASSERT_TRUE(BuildDemoScene("s.scene",
                             "node map\nphysics p\nnode high parent map at 0 0 10\n"
                             "camera main parent high at 0 -100 50 look 0 0 50\n",
                             scene, faults));
  NiNIFStream stream;
  ASSERT_TRUE(stream.Load(scene.data(), static_cast<uint32_t>(scene.size())));
  ASSERT_EQ(stream.GetObjectCount(), 3u);
  auto* root = NiDynamicCast<NiNode>(stream.GetObjectAt(0));
  auto* camera = NiDynamicCast<NiCamera>(stream.GetObjectAt(1));
  ASSERT_NE(root, nullptr);
  ASSERT_NE(camera, nullptr);
  EXPECT_NE(NiDynamicCast<NiPhysXScene>(stream.GetObjectAt(2)), nullptr);
  ASSERT_NE(camera->GetParent(), nullptr);
  EXPECT_STREQ(camera->GetParent()->GetName(), "main");
  EXPECT_EQ(camera->GetParent(), root->FindByName("main"));
  root->Update(0.0f);
  // From (0, -100, 60) along +y, z up, x to the right.
  EXPECT_EQ(camera->GetWorldLocation(), NiPoint3(0.0f, -100.0f, 60.0f));
  EXPECT_EQ(camera->GetWorldDirection(), NiPoint3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(camera->GetWorldUpVector(), NiPoint3(0.0f, 0.0f, 1.0f));
  EXPECT_EQ(camera->GetWorldRightVector(), NiPoint3(1.0f, 0.0f, 0.0f));
}

// A skinned plate 40 by 90 in three bands over the hips at the feet and
// the chest at 45: its rows at 0, 30, 60 and 90 move with the hips, both
// (30 lies two thirds of the way up to the chest: 1/3 and 2/3), the chest
// and the chest. With the chest lowered to 43 the skin puts the row at 60
// at 58 and the row at 30 at 30/3 + 28 x 2/3 = 28.6667.
TEST(DemoSceneTest, ASkinLineAddsAPlateSkinnedOverItsBones) {
  NiNIFStream stream;
  NiPointer<NiNode> root = LoadedScene(
      "node fighter\nnode hips parent fighter\nnode chest parent hips at 0 0 45\n"
      "skin body parent fighter size 40 90 bands 3 color 0.62 0.22 0.18 textured bones hips chest\n",
      stream);
  ASSERT_NE(root, nullptr);
  auto* body = NiDynamicCast<NiTriShape>(root->FindByName("body"));
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->GetParent(), root);
  EXPECT_EQ(body->GetPropertyList().GetSize(), 2u) << "the material and the colour's texture";
  auto* data = NiDynamicCast<NiTriShapeData>(body->GetModelData());
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->GetVertexCount(), 8u);
  EXPECT_EQ(data->GetTriangleCount(), 6u);
  EXPECT_EQ(data->GetVertices()[0], NiPoint3(-20.0f, 0.0f, 0.0f));
  EXPECT_EQ(data->GetVertices()[3], NiPoint3(20.0f, 0.0f, 30.0f));
  EXPECT_EQ(data->GetVertices()[7], NiPoint3(20.0f, 0.0f, 90.0f));
  EXPECT_EQ(data->GetNormals()[5], NiPoint3(0.0f, -1.0f, 0.0f));
  // Facing -y: the first triangle turns counter-clockwise seen from the front.
  const uint16_t* triangles = data->GetTriList();
  EXPECT_EQ(std::vector<uint16_t>(triangles, triangles + 6), (std::vector<uint16_t>{0, 1, 3, 0, 3, 2}));

  NiSkinInstance* skin = body->GetSkinInstance();
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->GetRootParent(), root);
  ASSERT_EQ(skin->GetBoneCount(), 2u);
  EXPECT_EQ(skin->GetBones()[0], root->FindByName("hips"));
  EXPECT_EQ(skin->GetBones()[1], root->FindByName("chest"));
  const NiSkinData::BoneRecord* bones = skin->GetSkinData()->GetBoneData();
  EXPECT_EQ(bones[1].m_kSkinToBone.m_Translate, NiPoint3(0.0f, 0.0f, -45.0f));
  const auto weights = [](const NiSkinData::BoneRecord& bone) {
    std::vector<std::pair<int, float>> all;
    for (uint16_t i = 0; i < bone.m_usVerts; ++i) all.emplace_back(bone.m_pkBoneVertData[i].m_usVert, bone.m_pkBoneVertData[i].m_fWeight);
    return all;
  };
  const float third = 1.0f / 3.0f;
  EXPECT_EQ(weights(bones[0]), (std::vector<std::pair<int, float>>{{0, 1.0f}, {1, 1.0f}, {2, 1.0f - 2 * third}, {3, 1.0f - 2 * third}}));
  EXPECT_EQ(weights(bones[1]),
            (std::vector<std::pair<int, float>>{{2, 2 * third}, {3, 2 * third}, {4, 1.0f}, {5, 1.0f}, {6, 1.0f}, {7, 1.0f}}));

  root->FindByName("chest")->SetTranslate(NiPoint3(0.0f, 0.0f, 43.0f));
  root->Update(0.0f);
  NiPoint3 skinned[8];
  skin->Deform(data->GetVertices(), nullptr, 8, skinned, nullptr, nullptr, nullptr, sizeof(NiPoint3));
  EXPECT_NEAR(skinned[0].z, 0.0f, 1e-4f);
  EXPECT_NEAR(skinned[2].z, 28.6667f, 1e-4f);
  EXPECT_NEAR(skinned[4].z, 58.0f, 1e-4f);
  EXPECT_NEAR(skinned[7].z, 88.0f, 1e-4f);
  EXPECT_NEAR(skinned[7].x, 20.0f, 1e-4f);
}

// A blob 50 wide and 60 tall in 4 bands over the base at its feet and the
// crown at 30: rings of 17 vertices at the polar angles 0, 45, 90, 135 and
// 180 degrees from the bottom, at the heights 30 - 30 cos: 0, 8.7868, 30,
// 51.2132 and 60, 25 sin from the axis. Closed: each of its 128 triangles
// faces away from the middle (0, 0, 30), and each edge between two places
// is shared by two triangles, once each way. The ring at 8.7868 moves with
// the base by 1 - 8.7868 / 30 and the crown by 8.7868 / 30; the equator and
// above with the crown alone.
TEST(DemoSceneTest, ABlobLineAddsAClosedBodySkinnedByHeight) {
  NiNIFStream stream;
  NiPointer<NiNode> root = LoadedScene(
      "node slime\nnode base parent slime\nnode crown parent base at 0 0 30\n"
      "blob body parent slime size 50 60 bands 4 color 0.2 0.85 0.75 textured bones base crown\n",
      stream);
  ASSERT_NE(root, nullptr);
  auto* body = NiDynamicCast<NiTriShape>(root->FindByName("body"));
  ASSERT_NE(body, nullptr);
  auto* data = NiDynamicCast<NiTriShapeData>(body->GetModelData());
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->GetVertexCount(), 5u * 17u);
  ASSERT_EQ(data->GetTriangleCount(), 128u);
  const NiPoint3* vertices = data->GetVertices();
  const float heights[] = {0.0f, 8.7868f, 30.0f, 51.2132f, 60.0f};
  const float radii[] = {0.0f, 17.6777f, 25.0f, 17.6777f, 0.0f};
  for (uint32_t ring = 0; ring < 5; ++ring) {
    for (uint32_t column = 0; column < 17; ++column) {
      const NiPoint3& vertex = vertices[ring * 17 + column];
      EXPECT_NEAR(vertex.z, heights[ring], 1e-3f) << ring << " " << column;
      EXPECT_NEAR(std::hypot(vertex.x, vertex.y), radii[ring], 1e-3f) << ring << " " << column;
    }
  }
  // On the equator toward +x and +y, facing outward.
  EXPECT_NEAR(vertices[2 * 17].x, 25.0f, 1e-4f);
  EXPECT_NEAR(data->GetNormals()[2 * 17].x, 1.0f, 1e-4f);
  EXPECT_NEAR(vertices[2 * 17 + 4].y, 25.0f, 1e-4f);
  EXPECT_NEAR(data->GetNormals()[2 * 17 + 4].y, 1.0f, 1e-4f);

  const uint16_t* corners = data->GetTriList();
  std::map<std::pair<std::tuple<float, float, float>, std::tuple<float, float, float>>, int> edges;
  const auto place = [&](uint16_t vertex) {
    const NiPoint3& p = vertices[vertex];
    return std::make_tuple(std::round(p.x * 1000.0f), std::round(p.y * 1000.0f), std::round(p.z * 1000.0f));
  };
  for (uint32_t t = 0; t < 128; ++t) {
    const NiPoint3 &a = vertices[corners[3 * t]], &b = vertices[corners[3 * t + 1]], &c = vertices[corners[3 * t + 2]];
    const NiPoint3 facing = (b - a).Cross(c - a);
    if (facing.Length() < 1e-3f) continue;  // the poles' cells are triangles with a point for an edge
    EXPECT_GT(facing.Dot((a + b + c) * (1.0f / 3.0f) - NiPoint3(0.0f, 0.0f, 30.0f)), 0.0f) << t;
    for (uint32_t e = 0; e < 3; ++e) {
      const auto from = place(corners[3 * t + e]), to = place(corners[3 * t + (e + 1) % 3]);
      if (from != to) ++edges[{from, to}];
    }
  }
  for (const auto& [edge, count] : edges) {
    EXPECT_EQ(count, 1);
    EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << "an edge with one side";
  }

  NiSkinInstance* skin = body->GetSkinInstance();
  ASSERT_NE(skin, nullptr);
  ASSERT_EQ(skin->GetBoneCount(), 2u);
  const NiSkinData::BoneRecord* bones = skin->GetSkinData()->GetBoneData();
  std::map<int, float> base, crown;
  for (uint16_t i = 0; i < bones[0].m_usVerts; ++i) base[bones[0].m_pkBoneVertData[i].m_usVert] = bones[0].m_pkBoneVertData[i].m_fWeight;
  for (uint16_t i = 0; i < bones[1].m_usVerts; ++i) crown[bones[1].m_pkBoneVertData[i].m_usVert] = bones[1].m_pkBoneVertData[i].m_fWeight;
  EXPECT_EQ(base[0], 1.0f);
  EXPECT_EQ(crown.count(0), 0u);
  EXPECT_NEAR(base[17], 1.0f - 8.7868f / 30.0f, 1e-4f);
  EXPECT_NEAR(crown[17], 8.7868f / 30.0f, 1e-4f);
  EXPECT_EQ(base.count(2 * 17), 0u);
  EXPECT_EQ(crown[2 * 17], 1.0f);
  EXPECT_EQ(crown[4 * 17], 1.0f);

  // Both bones in one partition of the device's 4 blend matrices (bone 0
  // in the two left over), holding every triangle and vertex; each vertex
  // weighs the base and the crown as the skin does, in their places, with
  // no palette.
  const NiSkinPartition* partitions = skin->GetSkinPartition();
  ASSERT_NE(partitions, nullptr);
  ASSERT_EQ(partitions->GetPartitionCount(), 1u);
  const NiSkinPartition::Partition& part = partitions->GetPartitions()[0];
  EXPECT_EQ(part.m_usTriangles, 128u);
  ASSERT_EQ(part.m_usVertices, 85u);
  ASSERT_EQ(part.m_usBones, 4u);
  ASSERT_EQ(part.m_usBonesPerVertex, 4u);
  for (uint16_t k = 0; k < 4; ++k) EXPECT_EQ(part.m_pusBones[k], k == 1 ? 1u : 0u) << k;
  EXPECT_EQ(part.m_pucBonePalette, nullptr);
  for (uint16_t v = 0; v < 85; ++v) {
    const uint16_t vertex = part.m_pusVertexMap[v];
    const float* row = part.m_pfWeights + 4 * v;
    EXPECT_NEAR(row[0], base.count(vertex) ? base[vertex] : 0.0f, 1e-6f) << vertex;
    EXPECT_NEAR(row[1], crown.count(vertex) ? crown[vertex] : 0.0f, 1e-6f) << vertex;
    EXPECT_EQ(row[2], 0.0f);
    EXPECT_EQ(row[3], 0.0f);
  }
}

// A ground 200 by 100 in 2 cells a side with a hill 40 high: cells 100 by
// 50, four corners each, the texture whole on every cell (south-west (0, 1)
// to north-east (1, 0)). The hill's radius is 50, the half of the smaller
// side: the middle (0, 0) stands 40 high, facing up; the corners on its rim
// ((0, -50), (0, 50)) and beyond it are flat. A ground 100 by 100 in cells
// of 25 with the same hill has a corner half way up, (25, 0): 40 (1 + cos
// 90) / 2 = 20 high, its slope 40 pi / (2 50) sin 90 = 1.2566 down toward
// +x, its normal (1.2566, 0, 1) unitized, (0.7825, 0, 0.6227).
TEST(DemoSceneTest, AGroundLineAddsTiledCellsRisingToAHill) {
  NiNIFStream stream;
  NiPointer<NiNode> root = LoadedScene(
      "node map\nground meadow parent map size 200 100 cells 2 2 hill 40 texture grass.dds\n"
      "ground knoll parent map at 0 0 5 size 100 100 cells 4 4 hill 40 color 0.5 0.5 0.5\n",
      stream);
  ASSERT_NE(root, nullptr);
  auto* meadow = NiDynamicCast<NiTriShape>(root->FindByName("meadow"));
  ASSERT_NE(meadow, nullptr);
  auto* data = NiDynamicCast<NiTriShapeData>(meadow->GetModelData());
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->GetVertexCount(), 16u);
  ASSERT_EQ(data->GetTriangleCount(), 8u);
  struct Corner {
    uint32_t vertex;
    float x, y, z, u, v;
  };
  // The cells south-west, south-east, north-west, north-east; each cell's
  // corners south-west, south-east, north-east, north-west.
  const Corner corners[] = {
      {0, -100, -50, 0, 0, 1}, {1, 0, -50, 0, 1, 1},  {2, 0, 0, 40, 1, 0},   {3, -100, 0, 0, 0, 0},
      {4, 0, -50, 0, 0, 1},    {6, 100, 0, 0, 1, 0},   {10, 0, 50, 0, 1, 0},  {11, -100, 50, 0, 0, 0},
      {12, 0, 0, 40, 0, 1},    {14, 100, 50, 0, 1, 0},
  };
  const NiPoint3* vertices = data->GetVertices();
  const NiPoint2* uvs = data->GetTextureSet(0);
  for (const Corner& corner : corners) {
    SCOPED_TRACE(corner.vertex);
    EXPECT_NEAR(vertices[corner.vertex].x, corner.x, 1e-4f);
    EXPECT_NEAR(vertices[corner.vertex].y, corner.y, 1e-4f);
    EXPECT_NEAR(vertices[corner.vertex].z, corner.z, 1e-4f);
    EXPECT_EQ(uvs[corner.vertex].x, corner.u);
    EXPECT_EQ(uvs[corner.vertex].y, corner.v);
    EXPECT_NEAR(data->GetNormals()[corner.vertex].z, 1.0f, 1e-4f) << "the middle and the flat face up";
  }
  const uint16_t* triangles = data->GetTriList();
  const uint16_t expected[6] = {0, 1, 2, 0, 2, 3};
  for (uint32_t i = 0; i < 6; ++i) EXPECT_EQ(triangles[i], expected[i]);
  for (uint32_t i = 0; i < 6; ++i) EXPECT_EQ(triangles[18 + i], expected[i] + 12) << "the last cell's";

  auto* knoll = NiDynamicCast<NiTriShape>(root->FindByName("knoll"));
  ASSERT_NE(knoll, nullptr);
  EXPECT_EQ(knoll->GetTranslate(), NiPoint3(0.0f, 0.0f, 5.0f));
  auto* slope = NiDynamicCast<NiTriShapeData>(knoll->GetModelData());
  ASSERT_NE(slope, nullptr);
  ASSERT_EQ(slope->GetVertexCount(), 64u);
  // The cell of the row 2 (y 0 to 25) and column 3 (x 25 to 50): its
  // south-west corner (25, 0).
  const uint32_t at = 4 * (2 * 4 + 3);
  EXPECT_NEAR(slope->GetVertices()[at].x, 25.0f, 1e-4f);
  EXPECT_NEAR(slope->GetVertices()[at].y, 0.0f, 1e-4f);
  EXPECT_NEAR(slope->GetVertices()[at].z, 20.0f, 1e-4f);
  EXPECT_NEAR(slope->GetNormals()[at].x, 0.7825f, 1e-4f);
  EXPECT_NEAR(slope->GetNormals()[at].y, 0.0f, 1e-4f);
  EXPECT_NEAR(slope->GetNormals()[at].z, 0.6227f, 1e-4f);
}

struct BrokenScene {
  const char* what;
  const char* text;
  const char* fault;
};

TEST(DemoSceneTest, ABrokenDescriptionFailsWithItsLine) {
  const std::vector<BrokenScene> cases = {
      {"nothing", "# empty\n", "s.scene: a scene needs at least its root node"},
      {"a root with a parent", "node a parent b\n", "s.scene:1: the first object is the root: a node without a parent"},
      {"a quad as root", "quad a size 1 1\n", "s.scene:1: the first object is the root: a node without a parent"},
      {"an unknown kind", "node a\ncube b parent a\n",
       "s.scene:2: unknown object kind cube (node, billboard, quad, card, skin, blob, ground, ambient, directional, "
       "camera, physics)"},
      {"a camera without its point", "node a\ncamera c parent a at 1 2 3\n",
       "s.scene:2: a camera needs \"look X Y Z\" away from where it stands"},
      {"a camera looking at itself", "node a\ncamera c parent a at 1 2 3 look 1 2 3\n",
       "s.scene:2: a camera needs \"look X Y Z\" away from where it stands"},
      {"a camera turned", "node a\ncamera c parent a look 1 0 0 turn 0 0 1 90\n",
       "s.scene:2: option turn is unknown for a camera or lacks its values"},
      {"physics before the root", "physics p\nnode a\n", "s.scene:1: one physics scene, after the root"},
      {"physics twice", "node a\nphysics p\nphysics q\n", "s.scene:3: one physics scene, after the root"},
      {"physics placed", "node a\nphysics p parent a\n",
       "s.scene:2: option parent is unknown for a physics or lacks its values"},
      {"an unknown parent", "node a\nnode b parent c\n", "s.scene:2: the parent of b is not a node named before it"},
      {"a light as parent", "node a\nambient l parent a\nnode b parent l\n",
       "s.scene:3: the parent of b is not a node named before it"},
      {"a name twice", "node a\nnode b parent a\n\nnode b parent a\n", "s.scene:4: the name b is used twice"},
      {"a quad without size", "node a\nquad q parent a\n", "s.scene:2: a quad needs \"size W D\""},
      {"a card without size", "node a\ncard c parent a texture c.dds\n", "s.scene:2: a card needs \"size W H\""},
      {"a coloured billboard", "node a\nbillboard b parent a color 1 1 1\n",
       "s.scene:2: option color is unknown for a billboard or lacks its values"},
      {"a short position", "node a\nnode b parent a at 1 2\n",
       "s.scene:2: option at is unknown for a node or lacks its values"},
      {"a quad glowing and textured", "node a\nquad q parent a size 1 1 glow textured\n",
       "s.scene:2: option textured is unknown for a quad or lacks its values"},
      {"a node glowing", "node a\nnode b parent a glow\n", "s.scene:2: option glow is unknown for a node or lacks its values"},
      {"a colour on a node", "node a\nnode b parent a color 1 1 1\n",
       "s.scene:2: option color is unknown for a node or lacks its values"},
      {"a bad number", "node a\nnode b parent a at 1 x 2\n",
       "s.scene:2: option at is unknown for a node or lacks its values"},
      {"an unlit colour", "node a\nquad q parent a size 1 1 unlit\n",
       "s.scene:2: \"unlit\" is for a textured quad, card, ground or skin"},
      {"a shining texture", "node a\ncard c parent a size 1 1 textured shine\n",
       "s.scene:2: option shine is unknown for a card or lacks its values"},
      {"a shining glow", "node a\nquad q parent a size 1 1 glow shine\n",
       "s.scene:2: option shine is unknown for a quad or lacks its values"},
      {"a shining skin", "node a\nnode b parent a\nskin s parent a size 1 1 shine bones b\n",
       "s.scene:3: option shine is unknown for a skin or lacks its values"},
      {"two textures", "node a\nquad q parent a size 1 1 textured texture t.dds\n",
       "s.scene:2: option texture is unknown for a quad or lacks its values"},
      {"a bobbing quad", "node a\nquad q parent a size 1 1 bob 1 1\n",
       "s.scene:2: option bob is unknown for a quad or lacks its values"},
      {"a flat box", "node a\nphysics p box 10 0 10\n",
       "s.scene:2: option box is unknown for a physics or lacks its values"},
      {"a ground without size", "node a\nground g parent a cells 2 2\n", "s.scene:2: a ground needs \"size W D\""},
      {"a ground of no cells", "node a\nground g parent a size 1 1 cells 0 1\n",
       "s.scene:2: option cells is unknown for a ground or lacks its values"},
      {"a ground of one count of cells", "node a\nground g parent a size 1 1 cells 2\n",
       "s.scene:2: option cells is unknown for a ground or lacks its values"},
      {"a ground of too many cells", "node a\nground g parent a size 1 1 cells 128 128\n",
       "s.scene:2: option cells is unknown for a ground or lacks its values"},
      {"a hollow hill", "node a\nground g parent a size 1 1 hill -3\n",
       "s.scene:2: option hill is unknown for a ground or lacks its values"},
      {"a hill on a quad", "node a\nquad q parent a size 1 1 hill 3\n",
       "s.scene:2: option hill is unknown for a quad or lacks its values"},
      {"a skin without bones", "node a\nskin s parent a size 1 1\n", "s.scene:2: a skin needs \"bones NAME...\""},
      {"a skin without size", "node a\nnode b parent a\nskin s parent a bones b\n",
       "s.scene:3: a skin needs \"size W H\""},
      {"a skin placed", "node a\nnode b parent a\nskin s parent a at 1 2 3 size 1 1 bones b\n",
       "s.scene:3: option at is unknown for a skin or lacks its values"},
      {"a skin of no bands", "node a\nnode b parent a\nskin s parent a size 1 1 bands 0 bones b\n",
       "s.scene:3: option bands is unknown for a skin or lacks its values"},
      {"a skin of too many bands", "node a\nnode b parent a\nskin s parent a size 1 1 bands 65 bones b\n",
       "s.scene:3: option bands is unknown for a skin or lacks its values"},
      {"a skin over an unknown bone", "node a\nnode b parent a\nskin s parent a size 1 1 bones b c\n",
       "s.scene:3: the bone c of s is not a node named before it, or named twice"},
      {"a skin over a bone twice", "node a\nnode b parent a\nskin s parent a size 1 1 bones b b\n",
       "s.scene:3: the bone b of s is not a node named before it, or named twice"},
      {"a skin over a bone elsewhere", "node a\nnode b parent a\nnode c parent a\nskin s parent b size 1 1 bones c\n",
       "s.scene:4: the bones of a skin stand below its parent"},
  };
  for (const BrokenScene& broken : cases) {
    SCOPED_TRACE(broken.what);
    DemoFaults faults;
    Bytes scene;
    EXPECT_FALSE(BuildDemoScene("s.scene", broken.text, scene, faults));
    ASSERT_FALSE(faults.Empty());
    EXPECT_EQ(faults.All().front(), broken.fault);
  }
}

}  // namespace
}  // namespace demodata
