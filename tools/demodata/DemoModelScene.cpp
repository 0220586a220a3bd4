/*
 * Builds the engine's scene graph from an imported model and decodes the PNG that textures it.
 * MakeDemoModelScene creates the nodes first, then the extra nodes, then a shape for each mesh,
 * because a skin points at nodes that must already exist. The vector of created nodes runs
 * parallel to model.nodes, which is how parents, mesh holders and bones are found by index.
 * ReadDemoPng stands apart: its pixels can be passed in as the texture, and a null texture leaves
 * the shapes untextured.
 */
#include "tools/demodata/DemoModelScene.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "tools/demodata/DemoBaseMap.h"
#include "tools/demodata/DemoModelImport.h"

namespace demodata {

namespace {

// Makes a heap copy apart from the model's vector, so the pointer stays good after the model is
// gone. It is not deleted here but passed on to the shape's data.
template <class Value>
Value* ModelArray(const std::vector<Value>& values) {
  auto* array = new Value[values.size()];
  std::copy(values.begin(), values.end(), array);
  return array;
}

// The skin over the mesh's bones, its frame the node the mesh hangs on;
// null when a bone names no node.
NiSkinInstance* ModelSkin(const DemoModelMesh& mesh, NiNode* holder, const std::vector<NiNode*>& nodes,
                          const DemoImportedModel& model, std::string& why) {
  std::vector<NiAVObject*> bones;
  auto* records = new NiSkinData::BoneRecord[mesh.bones.size()];
  for (size_t b = 0; b < mesh.bones.size(); ++b) {
    const DemoModelBone& bone = mesh.bones[b];
    // Bones are matched to nodes by name, and the first node of that name wins if there are
    // several.
    const auto found = std::find_if(model.nodes.begin(), model.nodes.end(),
                                    [&bone](const DemoModelNode& node) { return node.name == bone.node; });
    if (found == model.nodes.end()) {
      why = "the bone " + bone.node + " is no node of the model";
      delete[] records;
      return nullptr;
    }
    // The position in model.nodes is also the position in nodes, as both were filled in the same
    // order.
    bones.push_back(nodes[static_cast<size_t>(found - model.nodes.begin())]);
    records[b].m_kSkinToBone = bone.skinToBone;
    records[b].m_usVerts = static_cast<uint16_t>(bone.weights.size());
    records[b].m_pkBoneVertData = new NiSkinData::VertexWeight[bone.weights.size()];
    for (size_t w = 0; w < bone.weights.size(); ++w) {
      records[b].m_pkBoneVertData[w].m_usVert = bone.weights[w].first;
      records[b].m_pkBoneVertData[w].m_fWeight = bone.weights[w].second;
    }
  }
  // The shape is given no transform of its own, so the mesh's frame and the holder's are the same
  // and nothing lies between them.
  NiTransform identity;
  identity.MakeIdentity();
  auto* skin = new NiSkinData(static_cast<uint32_t>(mesh.bones.size()), records, identity, mesh.vertices.data());
  return new NiSkinInstance(skin, holder, bones.data());
}

// White under the lights, the texture's colours modulating it.
NiTriShape* ModelShape(const DemoModelMesh& mesh, NiSourceTexture* texture) {
  // The casts to 16 bits rely on the importer's limits. Triangles are counted by three corners
  // each, so 12 indices make 4 triangles; the null stands for absent vertex colours.
  auto* data = new NiTriShapeData(static_cast<uint16_t>(mesh.vertices.size()), ModelArray(mesh.vertices),
                                  ModelArray(mesh.normals), nullptr, ModelArray(mesh.uvs), 1, 0,
                                  static_cast<uint16_t>(mesh.triangles.size() / 3), ModelArray(mesh.triangles));
  auto* shape = new NiTriShape(data);
  auto* material = new NiMaterialProperty;
  material->SetDiffuseColor(NiColor(1.0f, 1.0f, 1.0f));
  material->SetAmbientColor(NiColor(1.0f, 1.0f, 1.0f));
  shape->AttachProperty(material);
  if (texture != nullptr) shape->AttachProperty(DemoBaseMap(texture, NiTexturingProperty::FILTER_NEAREST, false));
  return shape;
}

// Clamps before rounding, so a tint above 1 saturates instead of wrapping: 200 at 0.55 gives 110,
// and 200 at 1.5 gives 255 rather than 44.
uint8_t TintedByte(uint8_t channel, float tint) {
  return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(channel * tint, 0.0f), 255.0f)));
}

}  // namespace

NiPointer<NiPixelData> ReadDemoPng(const std::string& path, const NiColor& tint, std::string& why) {
  png_image decoder;
  // libpng's simplified reader demands a zeroed structure with its version set before the first
  // call.
  std::memset(&decoder, 0, sizeof(decoder));
  decoder.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&decoder, path.c_str())) {
    why = "is no PNG the texture reader takes: " + std::string(decoder.message);
    return nullptr;
  }
  // Bytes blue, green, red, alpha: the engine's 32-bit texels.
  decoder.format = PNG_FORMAT_BGRA;
  NiPointer<NiPixelData> pixels = new NiPixelData(decoder.width, decoder.height, NiPixelFormatDesc::FMT_A8R8G8B8, 1);
  // A row stride of 0 tells libpng that rows are packed without gaps, 4 bytes times the width,
  // which is also how the loop below steps through them.
  if (!png_image_finish_read(&decoder, nullptr, pixels->GetPixels(), 0, nullptr)) {
    why = "is no PNG the texture reader takes: " + std::string(decoder.message);
    png_image_free(&decoder);
    return nullptr;
  }
  uint8_t* texel = pixels->GetPixels();
  // The first three bytes are tinted in blue, green, red order; the fourth, alpha, keeps its
  // value.
  for (size_t i = 0; i < static_cast<size_t>(decoder.width) * decoder.height; ++i, texel += 4) {
    texel[0] = TintedByte(texel[0], tint.b);
    texel[1] = TintedByte(texel[1], tint.g);
    texel[2] = TintedByte(texel[2], tint.r);
  }
  return pixels;
}

// The root is replaced at once, so after a false return it holds a partly built scene that the
// caller should not use.
bool MakeDemoModelScene(const DemoImportedModel& model, const DemoModelLook& look, NiPixelData* texture,
                        NiPointer<NiNode>& root, std::string& why) {
  root = new NiNode;
  root->SetName(look.root.c_str());
  std::vector<NiNode*> nodes;
  for (const DemoModelNode& node : model.nodes) {
    auto* made = new NiNode;
    made->SetName(node.name.c_str());
    // The placement goes on the left, so it acts after the top node's own transform: a placement
    // that just doubles the scale moves a top node at x 3 to x 6. Other nodes inherit it through
    // their parents.
    const NiTransform local = node.parent < 0 ? look.place * node.local : node.local;
    made->SetRotate(local.m_Rotate);
    made->SetTranslate(local.m_Translate);
    made->SetScale(local.m_fScale);
    (node.parent < 0 ? static_cast<NiNode*>(root) : nodes[static_cast<size_t>(node.parent)])->AttachChild(made);
    nodes.push_back(made);
  }
  // These hang on the root beside the model's top node, so the placement does not touch them and
  // their positions are used as given.
  for (const DemoExtraNode& node : look.extraNodes) {
    auto* extra = new NiNode;
    extra->SetName(node.name.c_str());
    extra->SetTranslate(node.at);
    root->AttachChild(extra);
  }
  NiSourceTexture* source = texture != nullptr ? NiSourceTexture::Create(texture, DemoTexturePrefs()) : nullptr;
  // Holds a reference while the shapes are made, and releases the texture at the end if no shape
  // took it, as with a model without meshes.
  NiPointer<NiSourceTexture> keep = source;
  for (size_t m = 0; m < model.meshes.size(); ++m) {
    const DemoModelMesh& mesh = model.meshes[m];
    NiNode* holder = nodes[static_cast<size_t>(mesh.node)];
    NiTriShape* shape = ModelShape(mesh, source);
    // Names run NAME, NAME_1, NAME_2 in mesh order.
    shape->SetName((m == 0 ? look.skin : look.skin + "_" + std::to_string(m)).c_str());
    holder->AttachChild(shape);
    // A mesh without bones stays a rigid shape that moves with its holder.
    if (mesh.bones.empty()) continue;
    NiSkinInstance* skin = ModelSkin(mesh, holder, nodes, model, why);
    if (skin == nullptr) return false;
    shape->SetSkinInstance(skin);
  }
  return true;
}

}  // namespace demodata
