#include "tools/demodata/DemoScene.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "engine/animation/NiPosKey.h"
#include "engine/animation/NiTransformController.h"
#include "engine/animation/NiTransformData.h"
#include "engine/animation/NiTransformInterpolator.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/physics/NiPhysXTransformDest.h"
#include "engine/physics/NiPhysXActorDesc.h"
#include "engine/physics/NiPhysXSceneDesc.h"
#include "engine/physics/NiPhysXShapeDesc.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiAmbientLight.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiDirectionalLight.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiTypeRecord.h"
#include "engine/system/NiMemory.h"
#include "engine/system/NiPointer.h"
#include "tools/demodata/DemoBaseMap.h"
#include "tools/demodata/DemoFaults.h"
#include "tools/demodata/DemoGround.h"
#include "tools/demodata/DemoLinearKeys.h"
#include "tools/demodata/DemoSkin.h"
#include "tools/demodata/DemoText.h"

namespace demodata {

namespace {

// The options of one object line, as read.
struct SceneObjectLine {
  std::string kind;
  std::string name;
  std::string parent;
  NiPoint3 at;
  float turn[4] = {0.0f, 0.0f, 1.0f, 0.0f};
  float size[2] = {0.0f, 0.0f};
  NiColor color{1.0f, 1.0f, 1.0f};
  NiPoint3 look;
  float floor = 0.0f;  // physics: the height of its ground plane
  float box[3] = {};   // physics: a static box under the origin
  float volume[3] = {};  // physics: a trigger box standing on the origin
  float bob[2] = {};   // nodes: rise and period of a bobbing
  bool hasSize = false;
  bool hasLook = false;
  bool hasFloor = false;
  bool hasBox = false;
  bool hasVolume = false;
  bool hasBob = false;
  bool textured = false;  // quads and skins: the colour on a texture of its own
  std::string texture;    // quads and skins: the texture file laid over a white material
  bool unlit = false;     // with a texture: the texture's colour whatever the lights
  bool glow = false;      // quads: a soft pool of the colour's light
  bool shine = false;     // quads and cards: the colour shining by itself, untextured
  int bands = 1;          // skins
  int cells[2] = {1, 1};  // grounds: cells along x and y
  float hill = 0.0f;      // grounds: the height of the hill in the middle
  std::vector<std::string> bones;  // skins, in skin order
};

constexpr int kMostSkinBands = 64;

bool ReadPositiveFloats(const DemoLine& line, size_t& index, float* out, size_t count) {
  if (!ReadDemoFloats(line, index, out, count)) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!(out[i] > 0.0f)) return false;
  }
  return true;
}

bool ReadSceneLine(const DemoLine& line, SceneObjectLine& object, std::string& why) {
  if (line.words.size() < 2) {
    why = "an object line is KIND NAME [options]";
    return false;
  }
  object.kind = line.words[0].text;
  object.name = line.words[1].text;
  if (object.kind != "node" && object.kind != "billboard" && object.kind != "quad" && object.kind != "card" &&
      object.kind != "skin" && object.kind != "blob" && object.kind != "ambient" && object.kind != "directional" &&
      object.kind != "ground" && object.kind != "camera" && object.kind != "physics") {
    why = "unknown object kind " + object.kind +
          " (node, billboard, quad, card, skin, blob, ground, ambient, directional, camera, physics)";
    return false;
  }
  const bool skinned = object.kind == "skin" || object.kind == "blob";
  const bool ground = object.kind == "ground";
  const bool surface = object.kind == "quad" || object.kind == "card" || ground || skinned;
  for (size_t i = 2; i < line.words.size(); ++i) {
    const std::string& option = line.words[i].text;
    float color[3] = {};
    bool read = false;
    if (object.kind == "physics") {
      // A physics scene stands beside the root, unplaced; its options are
      // its static actors.
      if (option == "floor" && !object.hasFloor) read = object.hasFloor = ReadDemoFloats(line, i, &object.floor, 1);
      if (option == "box" && !object.hasBox) read = object.hasBox = ReadPositiveFloats(line, i, object.box, 3);
      if (option == "trigger" && !object.hasVolume)
        read = object.hasVolume = ReadPositiveFloats(line, i, object.volume, 3);
    } else if (option == "bob" && object.kind == "node" && !object.hasBob) {
      read = object.hasBob = ReadPositiveFloats(line, i, object.bob, 2);
    } else if (option == "parent" && i + 1 < line.words.size()) {
      object.parent = line.words[++i].text;
      read = true;
    } else if (option == "at" && !skinned) {
      float at[3] = {};
      read = ReadDemoFloats(line, i, at, 3);
      object.at = NiPoint3(at[0], at[1], at[2]);
    } else if (option == "turn" && object.kind != "camera" && !skinned) {
      read = ReadDemoFloats(line, i, object.turn, 4);
    } else if (option == "size" && surface) {
      read = ReadDemoFloats(line, i, object.size, 2) && object.size[0] > 0.0f && object.size[1] > 0.0f;
      object.hasSize = read;
    } else if (option == "look" && object.kind == "camera") {
      float look[3] = {};
      read = ReadDemoFloats(line, i, look, 3);
      object.look = NiPoint3(look[0], look[1], look[2]);
      object.hasLook = read;
    } else if (option == "textured" && surface && !object.textured && object.texture.empty() && !object.glow &&
               !object.shine) {
      read = object.textured = true;
    } else if (option == "texture" && surface && !object.textured && object.texture.empty() && !object.glow &&
               !object.shine && i + 1 < line.words.size()) {
      object.texture = line.words[++i].text;
      read = true;
    } else if (option == "unlit" && surface && !object.unlit) {
      read = object.unlit = true;
    } else if (option == "glow" && object.kind == "quad" && !object.glow && !object.shine && !object.textured &&
               object.texture.empty()) {
      read = object.glow = true;
    } else if (option == "shine" && (object.kind == "quad" || object.kind == "card") && !object.shine &&
               !object.glow && !object.textured && object.texture.empty()) {
      read = object.shine = true;
    } else if (option == "bands" && skinned && i + 1 < line.words.size()) {
      int64_t bands = 0;
      read = ParseDemoInteger(line.words[++i], 1, kMostSkinBands, bands);
      object.bands = static_cast<int>(bands);
    } else if (option == "cells" && ground && i + 2 < line.words.size()) {
      int64_t columns = 0, rows = 0;
      read = ParseDemoInteger(line.words[++i], 1, kMostGroundCells, columns) &&
             ParseDemoInteger(line.words[++i], 1, kMostGroundCells / columns, rows);
      object.cells[0] = static_cast<int>(columns);
      object.cells[1] = static_cast<int>(rows);
    } else if (option == "hill" && ground && object.hill == 0.0f) {
      read = ReadPositiveFloats(line, i, &object.hill, 1);
    } else if (option == "bones" && skinned && object.bones.empty() && i + 1 < line.words.size()) {
      // The bones take the rest of the line.
      for (++i; i < line.words.size(); ++i) object.bones.push_back(line.words[i].text);
      read = true;
    } else if (option == "color" && object.kind != "node" && object.kind != "billboard" && object.kind != "camera") {
      read = ReadDemoFloats(line, i, color, 3);
      object.color = NiColor(color[0], color[1], color[2]);
    }
    if (!read) {
      why = "option " + option + " is unknown for a " + object.kind + " or lacks its values";
      return false;
    }
  }
  if (object.unlit && !object.textured && object.texture.empty()) {
    why = "\"unlit\" is for a textured quad, card, ground or skin";
    return false;
  }
  if (surface && !object.hasSize) {
    why = "a " + object.kind + (object.kind == "quad" || ground ? " needs \"size W D\"" : " needs \"size W H\"");
    return false;
  }
  if (object.kind == "skin" && object.bones.empty()) {
    why = "a " + object.kind + " needs \"bones NAME...\"";
    return false;
  }
  if (object.kind == "camera" && (!object.hasLook || object.look == object.at)) {
    why = "a camera needs \"look X Y Z\" away from where it stands";
    return false;
  }
  return true;
}

uint8_t ColourByte(float channel) {
  return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(channel, 0.0f), 1.0f) * 255.0f));
}

// A square base map of side texels in the colour, each texel's alpha
// given by its column and row, kept in the scene file and laid over the
// material (see DemoBaseMap).
NiTexturingProperty* ColourTexture(const NiColor& colour, uint32_t side, NiTexturingProperty::FilterMode filter,
                                   bool unlit, uint8_t (*alpha)(uint32_t column, uint32_t row)) {
  auto* pixels = new NiPixelData(side, side, NiPixelFormatDesc::FMT_A8R8G8B8, 1);
  uint8_t* texel = pixels->GetPixels();
  for (uint32_t row = 0; row < side; ++row) {
    for (uint32_t column = 0; column < side; ++column, texel += 4) {
      texel[0] = ColourByte(colour.b);
      texel[1] = ColourByte(colour.g);
      texel[2] = ColourByte(colour.r);
      texel[3] = alpha(column, row);
    }
  }
  return DemoBaseMap(NiSourceTexture::Create(pixels, DemoTexturePrefs()), filter, unlit);
}

// The colour in 2 x 2 opaque texels: untextured models drawn as one batch
// would all take the first one's material.
NiTexturingProperty* SolidColourTexture(const NiColor& colour, bool unlit) {
  return ColourTexture(colour, 2, NiTexturingProperty::FILTER_NEAREST, unlit,
                       [](uint32_t, uint32_t) { return uint8_t{0xFF}; });
}

// The colour in 16 x 16 texels whose alpha falls from the middle to nothing
// at the edge's middle (1 - distance / 8 texels), smoothly sampled.
NiTexturingProperty* GlowTexture(const NiColor& colour) {
  constexpr uint32_t kSide = 16;
  return ColourTexture(colour, kSide, NiTexturingProperty::FILTER_BILERP, false, [](uint32_t column, uint32_t row) {
    const float half = kSide / 2.0f;
    const float distance = std::hypot(column + 0.5f - half, row + 0.5f - half) / half;
    return ColourByte(1.0f - distance);
  });
}

// A pool of light shines by itself, whatever the scene's lights, and adds
// to what lies below by its texture's alpha.
void MakeGlow(NiTriShape& shape, const NiColor& colour) {
  auto* material = new NiMaterialProperty;
  material->SetDiffuseColor(NiColor(0.0f, 0.0f, 0.0f));
  material->SetAmbientColor(NiColor(0.0f, 0.0f, 0.0f));
  material->SetEmittance(NiColor(1.0f, 1.0f, 1.0f));
  shape.AttachProperty(material);
  shape.AttachProperty(GlowTexture(colour));
  auto* alpha = new NiAlphaProperty;
  alpha->SetAlphaBlending(true);
  alpha->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHA);
  alpha->SetDestBlendMode(NiAlphaProperty::ALPHA_ONE);
  shape.AttachProperty(alpha);
}

// One colour: the material's, or with "textured" the texture's over a
// white material; or with "texture" the file's texture over a white
// material; or with "shine" the colour the material emits, whatever the
// lights (its alpha still the material's).
void AttachSurface(NiGeometry& geometry, const SceneObjectLine& line) {
  if (line.shine) {
    auto* material = new NiMaterialProperty;
    material->SetDiffuseColor(NiColor(0.0f, 0.0f, 0.0f));
    material->SetAmbientColor(NiColor(0.0f, 0.0f, 0.0f));
    material->SetEmittance(line.color);
    geometry.AttachProperty(material);
    return;
  }
  const bool white = line.textured || !line.texture.empty();
  const NiColor surface = white ? NiColor(1.0f, 1.0f, 1.0f) : line.color;
  auto* material = new NiMaterialProperty;
  material->SetDiffuseColor(surface);
  material->SetAmbientColor(surface);
  geometry.AttachProperty(material);
  if (line.textured) geometry.AttachProperty(SolidColourTexture(line.color, line.unlit));
  if (!line.texture.empty()) {
    geometry.AttachProperty(DemoBaseMap(NiSourceTexture::Create(line.texture.c_str(), DemoTexturePrefs()),
                                    NiTexturingProperty::FILTER_NEAREST, line.unlit));
  }
}

// A floor of w by d centred on its origin, facing +z, in one colour (see
// AttachSurface), or with "glow" a soft pool of light.
NiTriShape* MakeQuad(const SceneObjectLine& line) {
  const float x = line.size[0] / 2.0f, y = line.size[1] / 2.0f;
  auto* vertices = new NiPoint3[4]{{-x, -y, 0.0f}, {x, -y, 0.0f}, {x, y, 0.0f}, {-x, y, 0.0f}};
  auto* normals = new NiPoint3[4]{{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
  auto* uvs = new NiPoint2[4]{{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  auto* triangles = new uint16_t[6]{0, 1, 2, 0, 2, 3};
  auto* shape = new NiTriShape(new NiTriShapeData(4, vertices, normals, nullptr, uvs, 1, 0, 2, triangles));
  if (line.glow) {
    MakeGlow(*shape, line.color);
    return shape;
  }
  AttachSurface(*shape, line);
  return shape;
}

// A glyph plane of w by h centred on its origin in its xy plane, facing +z
// with y up, its corners in the order glyph layouts point at cells: (right,
// bottom), (right, top), (left, bottom), (left, top). Its texture's alpha
// blends it over what lies behind.
NiTriShape* MakeCard(const SceneObjectLine& line) {
  const float x = line.size[0] / 2.0f, y = line.size[1] / 2.0f;
  auto* vertices = new NiPoint3[4]{{x, -y, 0.0f}, {x, y, 0.0f}, {-x, -y, 0.0f}, {-x, y, 0.0f}};
  auto* normals = new NiPoint3[4]{{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
  auto* uvs = new NiPoint2[4]{{1, 1}, {1, 0}, {0, 1}, {0, 0}};
  auto* triangles = new uint16_t[6]{0, 1, 2, 2, 1, 3};
  auto* shape = new NiTriShape(new NiTriShapeData(4, vertices, normals, nullptr, uvs, 1, 0, 2, triangles));
  AttachSurface(*shape, line);
  auto* alpha = new NiAlphaProperty;
  alpha->SetAlphaBlending(true);
  alpha->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHA);
  alpha->SetDestBlendMode(NiAlphaProperty::ALPHA_INVSRCALPHA);
  shape->AttachProperty(alpha);
  return shape;
}

// A skinned plate or blob over the bones the line names, nodes named
// before it; null with the reason otherwise.
NiTriShape* MakeSkin(const SceneObjectLine& line, NiNode* parent, const std::map<std::string, NiAVObject*>& byName,
                     std::string& why) {
  std::vector<NiAVObject*> bones;
  for (const std::string& name : line.bones) {
    const auto found = byName.find(name);
    NiNode* bone = found == byName.end() ? nullptr : NiDynamicCast<NiNode>(found->second);
    if (bone == nullptr || std::find(bones.begin(), bones.end(), bone) != bones.end()) {
      why = "the bone " + name + " of " + line.name + " is not a node named before it, or named twice";
      return nullptr;
    }
    bones.push_back(bone);
  }
  const DemoPlateSize size{line.size[0], line.size[1], line.bands};
  NiTriShape* shape = line.kind == "blob" ? MakeSkinnedBlob(size, parent, bones, why)
                                          : MakeSkinnedPlate(size, parent, bones, why);
  if (shape == nullptr) return nullptr;
  shape->SetName(line.name.c_str());
  AttachSurface(*shape, line);
  return shape;
}

// A camera seen through, as a scene file holds one: a node of the line's
// name and place holding the camera, whose rotation's columns are the
// viewing direction, the up and the right vectors (z is up).
NiNode* MakeCameraNode(const SceneObjectLine& line, NiCamera*& camera) {
  camera = new NiCamera;
  camera->SetName(line.name.c_str());
  camera->SetRotate(DemoCameraRotation(line.at, line.look));
  auto* node = new NiNode;
  node->AttachChild(camera);
  return node;
}

NiAVObject* MakeObject(const SceneObjectLine& line, NiCamera*& camera) {
  NiAVObject* object = nullptr;
  if (line.kind == "node") {
    object = new NiNode;
  } else if (line.kind == "billboard") {
    // Its x and y along the camera's right and up: words read on the screen.
    auto* billboard = new NiBillboardNode;
    billboard->SetMode(NiBillboardNode::RIGID_FACE_CAMERA);
    object = billboard;
  } else if (line.kind == "card") {
    object = MakeCard(line);
  } else if (line.kind == "camera") {
    object = MakeCameraNode(line, camera);
  } else if (line.kind == "quad") {
    object = MakeQuad(line);
  } else if (line.kind == "ground") {
    object = MakeGround({line.size[0], line.size[1], line.cells[0], line.cells[1], line.hill});
    AttachSurface(*static_cast<NiTriShape*>(object), line);
  } else {
    // A directional light adds its colour only where it shines: no ambient
    // share, which would light every face whatever its direction.
    NiLight* light = line.kind == "ambient" ? static_cast<NiLight*>(new NiAmbientLight) : new NiDirectionalLight;
    light->SetDiffuseColor(line.color);
    light->SetAmbientColor(line.kind == "ambient" ? line.color : NiColor(0.0f, 0.0f, 0.0f));
    object = light;
  }
  object->SetName(line.name.c_str());
  object->SetTranslate(line.at);
  if (camera != nullptr) return object;
  object->SetRotate(DemoTurn(line.turn));
  return object;
}

// A static box actor of the snapshot: half extents and the offset of its
// centre.
NiPhysXActorDesc* BoxActor(const char* name, const float* size, float centreZ) {
  NxBoxShapeDesc box;
  box.dimensions = NxVec3(size[0] / 2.0f, size[1] / 2.0f, size[2] / 2.0f);
  box.localPose.t = NxVec3(0.0f, 0.0f, centreZ);
  auto* shape = new NiPhysXShapeDesc;
  shape->FromBoxDesc(box);
  auto* actor = new NiPhysXActorDesc;
  actor->SetDescription(name, 0.0f, 0, 0, nullptr, {NiPointer<NiPhysXShapeDesc>(shape)});
  return actor;
}

// A physics scene: its snapshot describes the static actors the loader
// builds a live physics scene from: a ground plane facing +z, a box whose
// top is the origin, and a trigger box standing on the origin whose
// destination is the scene's root, which binds the volume to the node of
// the root's name.
NiPhysXScene* MakePhysicsScene(const SceneObjectLine& line, NiNode* root) {
  auto* physics = new NiPhysXScene;
  physics->SetName(line.name.c_str());
  auto* snapshot = new NiPhysXSceneDesc;
  if (line.hasFloor) {
    NxPlaneShapeDesc plane;
    plane.normal = NxVec3(0.0f, 0.0f, 1.0f);
    plane.d = line.floor;
    auto* shape = new NiPhysXShapeDesc;
    shape->FromPlaneDesc(plane);
    auto* ground = new NiPhysXActorDesc;
    ground->SetDescription("ground", 0.0f, 0, 0, nullptr, {NiPointer<NiPhysXShapeDesc>(shape)});
    snapshot->AddActor(ground);
  }
  if (line.hasBox) snapshot->AddActor(BoxActor("ground", line.box, -line.box[2] / 2.0f));
  if (line.hasVolume) {
    NiPhysXActorDesc* volume = BoxActor("volume", line.volume, line.volume[2] / 2.0f);
    auto* destination = new NiPhysXTransformDest(root, nullptr, nullptr);
    volume->SetDest(destination);
    physics->AddDestination(destination);
    snapshot->AddActor(volume);
  }
  physics->SetSnapshot(snapshot);
  return physics;
}

// The node rises by the height and comes back down in the period, over and
// over.
void AttachBobbing(const SceneObjectLine& line, NiNode* node) {
  const std::vector<std::pair<float, NiPoint3>> places = {
      {0.0f, line.at}, {line.bob[1] / 2.0f, line.at + NiPoint3(0.0f, 0.0f, line.bob[0])}, {line.bob[1], line.at}};
  auto* data = new NiTransformData;
  data->ReplacePosKeys(DemoLinearKeys(NiAnimationKey::POSKEY, places, &NiPosKey::m_Pos),
                       static_cast<uint32_t>(places.size()), NiAnimationKey::LINKEY);
  auto* controller = new NiTransformController;
  controller->SetInterpolator(new NiTransformInterpolator(data));
  controller->SetCycleType(NiTimeController::LOOP);
  controller->RecomputeTimeRange();
  controller->SetTarget(node);
}

}  // namespace

NiMatrix3 DemoCameraRotation(const NiPoint3& at, const NiPoint3& look) {
  NiPoint3 direction = look - at;
  direction.Unitize();
  NiPoint3 right = NiPoint3::UnitCross(direction, NiPoint3(0.0f, 0.0f, 1.0f));
  if (right == NiPoint3(0.0f, 0.0f, 0.0f)) right = NiPoint3(1.0f, 0.0f, 0.0f);
  NiMatrix3 rotation;
  rotation.SetCol(0, direction);
  rotation.SetCol(1, right.Cross(direction));
  rotation.SetCol(2, right);
  return rotation;
}

NiMatrix3 DemoTurn(const float turn[4]) {
  NiMatrix3 rotation;
  rotation.SetAxisRotation(turn[3] * 3.14159265f / 180.0f, turn[0], turn[1], turn[2]);
  return rotation;
}

bool BuildDemoScene(const std::string& file, const std::string& text, Bytes& scene, DemoFaults& faults) {
  std::vector<DemoLine> lines;
  if (!SplitDemoSource(file, text, lines, faults)) return false;
  NiPointer<NiNode> root;
  NiPointer<NiPhysXScene> physics;
  std::map<std::string, NiAVObject*> byName;
  std::vector<NiDynamicEffect*> lights;
  std::vector<NiCamera*> cameras;
  bool whole = true;
  for (const DemoLine& line : lines) {
    SceneObjectLine object;
    std::string why;
    if (!ReadSceneLine(line, object, why)) {
      faults.Add(file, line.number, why);
      whole = false;
      continue;
    }
    if (object.kind == "physics") {
      if (root == nullptr || physics != nullptr) {
        faults.Add(file, line.number, "one physics scene, after the root");
        whole = false;
      } else {
        physics = MakePhysicsScene(object, root);
      }
      continue;
    }
    if (byName.count(object.name) != 0) {
      faults.Add(file, line.number, "the name " + object.name + " is used twice");
      whole = false;
      continue;
    }
    NiNode* parent = nullptr;
    if (root != nullptr) {
      const auto found = byName.find(object.parent);
      parent = found == byName.end() ? nullptr : NiDynamicCast<NiNode>(found->second);
      if (parent == nullptr) {
        faults.Add(file, line.number, "the parent of " + object.name + " is not a node named before it");
        whole = false;
        continue;
      }
    } else if (object.kind != "node" || !object.parent.empty()) {
      faults.Add(file, line.number, "the first object is the root: a node without a parent");
      return false;
    }
    NiCamera* camera = nullptr;
    NiAVObject* made = object.kind == "skin" || object.kind == "blob" ? MakeSkin(object, parent, byName, why)
                                                                      : MakeObject(object, camera);
    if (made == nullptr) {
      faults.Add(file, line.number, why);
      whole = false;
      continue;
    }
    if (camera != nullptr) cameras.push_back(camera);
    if (object.hasBob) AttachBobbing(object, static_cast<NiNode*>(made));
    if (parent == nullptr)
      root = NiDynamicCast<NiNode>(made);
    else
      parent->AttachChild(made);
    if (auto* light = NiDynamicCast<NiDynamicEffect>(made)) lights.push_back(light);
    byName[object.name] = made;
  }
  if (root == nullptr) {
    if (whole) faults.Add(file, 0, "a scene needs at least its root node");
    return false;
  }
  if (!whole) return false;
  for (NiDynamicEffect* light : lights) root->AttachEffect(light);
  PartitionDemoSkins(root);
  NiNIFStream stream;
  stream.InsertObject(root);
  // A map's loader finds its cameras among the file's top-level objects.
  for (NiCamera* camera : cameras) stream.InsertObject(camera);
  if (physics != nullptr) stream.InsertObject(physics);
  char* buffer = nullptr;
  uint32_t size = 0;
  if (!stream.Save(buffer, size)) {
    faults.Add(file, 0, "the scene cannot be written");
    return false;
  }
  scene.assign(buffer, buffer + size);
  NiMemFree(buffer);
  return true;
}

}  // namespace demodata
