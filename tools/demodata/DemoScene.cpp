#include "tools/demodata/DemoScene.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/physics/NiPhysXScene.h"
#include "engine/physics/NiPhysXActorDesc.h"
#include "engine/physics/NiPhysXSceneDesc.h"
#include "engine/physics/NiPhysXShapeDesc.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiAmbientLight.h"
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
#include "tools/demodata/DemoFaults.h"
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
  bool hasSize = false;
  bool hasLook = false;
  bool hasFloor = false;
  bool textured = false;  // quads and skins: the colour on a texture of its own
  bool glow = false;      // quads: a soft pool of the colour's light
  int bands = 1;          // skins
  std::vector<std::string> bones;  // skins, in skin order
};

constexpr int kMostSkinBands = 64;

bool ReadSceneLine(const DemoLine& line, SceneObjectLine& object, std::string& why) {
  if (line.words.size() < 2) {
    why = "an object line is KIND NAME [options]";
    return false;
  }
  object.kind = line.words[0].text;
  object.name = line.words[1].text;
  if (object.kind != "node" && object.kind != "quad" && object.kind != "skin" && object.kind != "ambient" &&
      object.kind != "directional" && object.kind != "camera" && object.kind != "physics") {
    why = "unknown object kind " + object.kind + " (node, quad, skin, ambient, directional, camera, physics)";
    return false;
  }
  const bool surface = object.kind == "quad" || object.kind == "skin";
  for (size_t i = 2; i < line.words.size(); ++i) {
    const std::string& option = line.words[i].text;
    float color[3] = {};
    bool read = false;
    if (object.kind == "physics") {
      // A physics scene stands beside the root, unplaced; its one option
      // is a ground plane.
      if (option == "floor" && !object.hasFloor) read = object.hasFloor = ReadDemoFloats(line, i, &object.floor, 1);
    } else if (option == "parent" && i + 1 < line.words.size()) {
      object.parent = line.words[++i].text;
      read = true;
    } else if (option == "at" && object.kind != "skin") {
      float at[3] = {};
      read = ReadDemoFloats(line, i, at, 3);
      object.at = NiPoint3(at[0], at[1], at[2]);
    } else if (option == "turn" && object.kind != "camera" && object.kind != "skin") {
      read = ReadDemoFloats(line, i, object.turn, 4);
    } else if (option == "size" && surface) {
      read = ReadDemoFloats(line, i, object.size, 2) && object.size[0] > 0.0f && object.size[1] > 0.0f;
      object.hasSize = read;
    } else if (option == "look" && object.kind == "camera") {
      float look[3] = {};
      read = ReadDemoFloats(line, i, look, 3);
      object.look = NiPoint3(look[0], look[1], look[2]);
      object.hasLook = read;
    } else if (option == "textured" && surface && !object.textured && !object.glow) {
      read = object.textured = true;
    } else if (option == "glow" && object.kind == "quad" && !object.glow && !object.textured) {
      read = object.glow = true;
    } else if (option == "bands" && object.kind == "skin" && i + 1 < line.words.size()) {
      int64_t bands = 0;
      read = ParseDemoInteger(line.words[++i], 1, kMostSkinBands, bands);
      object.bands = static_cast<int>(bands);
    } else if (option == "bones" && object.kind == "skin" && object.bones.empty() && i + 1 < line.words.size()) {
      // The bones take the rest of the line.
      for (++i; i < line.words.size(); ++i) object.bones.push_back(line.words[i].text);
      read = true;
    } else if (option == "color" && object.kind != "node" && object.kind != "camera") {
      read = ReadDemoFloats(line, i, color, 3);
      object.color = NiColor(color[0], color[1], color[2]);
    }
    if (!read) {
      why = "option " + option + " is unknown for a " + object.kind + " or lacks its values";
      return false;
    }
  }
  if (surface && !object.hasSize) {
    why = object.kind == "skin" ? "a skin needs \"size W H\"" : "a quad needs \"size W D\"";
    return false;
  }
  if (object.kind == "skin" && object.bones.empty()) {
    why = "a skin needs \"bones NAME...\"";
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
// material.
NiTexturingProperty* ColourTexture(const NiColor& colour, uint32_t side, NiTexturingProperty::FilterMode filter,
                                   uint8_t (*alpha)(uint32_t column, uint32_t row)) {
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
  NiTexture::FormatPrefs prefs;
  prefs.m_ePixelLayout = 2;
  prefs.m_eMipMapped = 0;
  auto* texturing = new NiTexturingProperty;
  texturing->SetMapAt(NiTexturingProperty::BASE_INDEX,
                      new NiTexturingProperty::Map(NiSourceTexture::Create(pixels, prefs), 0,
                                                   NiTexturingProperty::CLAMP_S_CLAMP_T, filter));
  texturing->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
  return texturing;
}

// The colour in 2 x 2 opaque texels: untextured models drawn as one batch
// would all take the first one's material.
NiTexturingProperty* SolidColourTexture(const NiColor& colour) {
  return ColourTexture(colour, 2, NiTexturingProperty::FILTER_NEAREST, [](uint32_t, uint32_t) { return uint8_t{0xFF}; });
}

// The colour in 16 x 16 texels whose alpha falls from the middle to nothing
// at the edge's middle (1 - distance / 8 texels), smoothly sampled.
NiTexturingProperty* GlowTexture(const NiColor& colour) {
  constexpr uint32_t kSide = 16;
  return ColourTexture(colour, kSide, NiTexturingProperty::FILTER_BILERP, [](uint32_t column, uint32_t row) {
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
// white material.
void AttachSurface(NiGeometry& geometry, const SceneObjectLine& line) {
  const NiColor surface = line.textured ? NiColor(1.0f, 1.0f, 1.0f) : line.color;
  auto* material = new NiMaterialProperty;
  material->SetDiffuseColor(surface);
  material->SetAmbientColor(surface);
  geometry.AttachProperty(material);
  if (line.textured) geometry.AttachProperty(SolidColourTexture(line.color));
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

// A skinned plate over the bones the line names, nodes named before it;
// null with the reason otherwise.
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
  NiTriShape* shape = MakeSkinnedPlate({line.size[0], line.size[1], line.bands}, parent, bones, why);
  if (shape == nullptr) return nullptr;
  shape->SetName(line.name.c_str());
  AttachSurface(*shape, line);
  return shape;
}

// A camera seen through, as a scene file holds one: a node of the line's
// name and place holding the camera, whose rotation's columns are the
// viewing direction, the up and the right vectors (z is up).
NiNode* MakeCameraNode(const SceneObjectLine& line, NiCamera*& camera) {
  NiPoint3 direction = line.look - line.at;
  direction.Unitize();
  NiPoint3 right = NiPoint3::UnitCross(direction, NiPoint3(0.0f, 0.0f, 1.0f));
  if (right == NiPoint3(0.0f, 0.0f, 0.0f)) right = NiPoint3(1.0f, 0.0f, 0.0f);
  NiMatrix3 rotation;
  rotation.SetCol(0, direction);
  rotation.SetCol(1, right.Cross(direction));
  rotation.SetCol(2, right);
  camera = new NiCamera;
  camera->SetName(line.name.c_str());
  camera->SetRotate(rotation);
  auto* node = new NiNode;
  node->AttachChild(camera);
  return node;
}

NiAVObject* MakeObject(const SceneObjectLine& line, NiCamera*& camera) {
  NiAVObject* object = nullptr;
  if (line.kind == "node") {
    object = new NiNode;
  } else if (line.kind == "camera") {
    object = MakeCameraNode(line, camera);
  } else if (line.kind == "quad") {
    object = MakeQuad(line);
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
  NiMatrix3 rotation;
  const float degrees = line.turn[3];
  rotation.SetAxisRotation(degrees * 3.14159265f / 180.0f, line.turn[0], line.turn[1], line.turn[2]);
  object->SetRotate(rotation);
  return object;
}

// A physics scene: its snapshot describes a scene with at most one actor,
// a static ground plane facing +z, so the loader builds a live physics
// scene from it that actors stand on.
NiPhysXScene* MakePhysicsScene(const SceneObjectLine& line) {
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
  physics->SetSnapshot(snapshot);
  return physics;
}

}  // namespace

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
        physics = MakePhysicsScene(object);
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
    NiAVObject* made = object.kind == "skin" ? MakeSkin(object, parent, byName, why) : MakeObject(object, camera);
    if (made == nullptr) {
      faults.Add(file, line.number, why);
      whole = false;
      continue;
    }
    if (camera != nullptr) cameras.push_back(camera);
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
