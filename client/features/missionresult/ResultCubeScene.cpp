/*
 * Builds the cube scene and the background quad of a result screen, and sets their textures,
 * proportions and transparency. The two build functions fill a pointer owned by the caller and
 * leave it alone once it is set, so they can be called repeatedly. ApplyCubeTextures works on a
 * scene already built, with a picture map such as DefaultCubePictures gives; SetModelAlpha fades a
 * whole model and can take the property from MakeResultAlpha. No state is kept here between calls.
 */
#include "client/features/missionresult/ResultCubeScene.h"

#include <cmath>

#include "client/ui/DefaultTargetSize.h"
#include "client/world/render/QdNifMan.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiGeometryData.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"

namespace {

constexpr float kCubeSceneScale = 1.2f;
constexpr float kBackgroundScale = 10.0f;

void PrepareResultNode(NiNode& kNode, float fScale) {
  // The scale is set before the update, which carries it into the world transforms of the
  // children.
  kNode.SetScale(fScale);
  kNode.UpdateProperties();
  kNode.UpdateEffects();
  kNode.Update(0.0f);
}

// The texture goes into shader map 0, made when the property has none.
void SetShaderMapTexture(NiTexturingProperty& kTexturing, NiTexture* pkTexture) {
  if (NiTexturingProperty::ShaderMap* pkMap = kTexturing.GetShaderMapAt(0)) {
    pkMap->SetTexture(pkTexture);
    return;
  }
  kTexturing.SetShaderMapAt(0, new NiTexturingProperty::ShaderMap(pkTexture, 0, NiTexturingProperty::WRAP_S_WRAP_T,
                                                                  NiTexturingProperty::FILTER_BILERP, 0));
}

// The plane's height (its first two vertices apart, else its last two, by
// three quarters) times the aspect, on every vertex off the middle.
void StretchPlane(NiGeometryData& kData, float fAspect) {
  if (kData.GetVertexCount() < 4 || kData.GetVertices() == nullptr) return;
  NiPoint3* pkVertex = kData.GetVertices();
  // With the first two vertices 100 apart and an aspect of 1.6, the height is 75 and the width
  // 120, so an x of -50 becomes -120 and 50 becomes 120. Only x is written and only y is measured,
  // so a second call with the same aspect changes nothing more.
  float fHeight = std::fabs(pkVertex[0].y - pkVertex[1].y) * 0.75f;
  // Used when the first two vertices lie level with each other; the three quarters are not applied
  // to this pair.
  if (fHeight == 0.0f) fHeight = std::fabs(pkVertex[2].y - pkVertex[3].y);
  const float fWidth = fAspect * fHeight;
  for (uint16_t i = 0; i < 4; ++i) {
    if (pkVertex[i].x != 0.0f) pkVertex[i].x = std::copysign(fWidth, pkVertex[i].x);
  }
  // Tells the renderer that the vertices changed; otherwise it could go on drawing the old ones.
  kData.MarkAsChanged(NiGeometryData::VERTEX_MASK);
}

// Looks at the object's own list only; a property inherited from a parent node does not count.
bool HasAlphaProperty(const NiAVObject& kObject) {
  const NiAVObject::PropertyList& kProperties = kObject.GetPropertyList();
  for (NiTListIterator kPos = kProperties.GetHeadPos(); kPos; kPos = kProperties.GetNextPos(kPos))
    if (NiDynamicCast<NiAlphaProperty>(static_cast<NiProperty*>(kProperties.Get(kPos))) != nullptr) return true;
  return false;
}

}  // namespace

namespace resultscene {

void SetModelAlpha(NiAVObject* pkObject, float fAlpha, NiAlphaProperty* pkShared) {
  if (pkObject == nullptr) return;
  if (auto* pkNode = dynamic_cast<NiNode*>(pkObject)) {
    // Nodes only pass the value down to their children. Empty child slots come back as null and
    // end at the first test.
    for (uint32_t i = 0; i < pkNode->GetChildCount(); ++i) SetModelAlpha(pkNode->GetAt(i), fAlpha, pkShared);
    return;
  }
  if (dynamic_cast<NiGeometry*>(pkObject) == nullptr) return;
  // Geometry without its own alpha property gets the shared one, since the material's alpha shows
  // only with blending on. An existing property is kept.
  if (!HasAlphaProperty(*pkObject) && pkShared != nullptr) {
    pkObject->AttachProperty(pkShared);
    // The property state read below is rebuilt by this call, so it has to follow the attachment.
    pkObject->UpdateProperties();
  }
  NiPointer<NiPropertyState> spState = pkObject->GetPropertyState();
  if (spState != nullptr && spState->GetMaterial() != nullptr) spState->GetMaterial()->SetAlpha(fAlpha);
}

float ScreenAspect() {
  const POINT2 kTarget = DefaultTargetSize();
  // A target without height counts as square, which avoids a division by zero; 1600 by 900 gives
  // about 1.78.
  return kTarget.y > 0 ? static_cast<float>(kTarget.x) / static_cast<float>(kTarget.y) : 1.0f;
}

std::map<int32_t, std::string> DefaultCubePictures() {
  std::map<int32_t, std::string> kPictures;
  // Keys 0 to 3 map to plan_01.dds to plan_04.dds.
  for (int32_t i = 0; i < 4; ++i)
    kPictures[i] = "../Data/4_Item/9_Etc/MissionMapCube/plan_0" + std::to_string(i + 1) + ".dds";
  return kPictures;
}

void ApplyCubeTextures(NiNode& kScene, const std::map<int32_t, std::string>& kPictures, float fAspect) {
  int32_t n = 0;
  for (const auto& [iKey, kPath] : kPictures) {
    // Planes are numbered by the order of the map, not by its keys: keys 3 and 7 go to Plane02:0
    // and Plane02:1. The number rises even when the plane is missing, so later pictures keep their
    // places.
    auto* pkPlane = dynamic_cast<NiGeometry*>(kScene.FindByName(NiFixedString(("Plane02:" + std::to_string(n++)).c_str())));
    if (pkPlane == nullptr) continue;
    NiPointer<NiPropertyState> spState = pkPlane->GetPropertyState();
    if (spState != nullptr && spState->GetTexturing() != nullptr)
      SetShaderMapTexture(*spState->GetTexturing(), QdNifMan::Instance().GetTexture(kPath));
    if (pkPlane->GetModelData() != nullptr) StretchPlane(*pkPlane->GetModelData(), fAspect);
  }
  kScene.UpdateProperties();
  kScene.UpdateEffects();
  kScene.Update(0.0f);
}


void BuildCubeScene(NiPointer<NiNode>& spScene) {
  if (spScene != nullptr) return;
  spScene = QdNifMan::Instance().GetNif(kCubeScenePath);
  if (spScene != nullptr) PrepareResultNode(*spScene, kCubeSceneScale);
}

void BuildBackground(NiPointer<NiNode>& spQuad, NiPointer<NiMaterialProperty>& spMaterial) {
  if (spQuad != nullptr) return;
  spQuad = QdNifMan::Instance().GetNif_DeepCopy(kBackgroundPath);
  if (spQuad == nullptr) return;
  // The property states read below exist only after this call, so it cannot wait for
  // PrepareResultNode at the end.
  spQuad->UpdateProperties();
  if (NiAVObject* pkPlane = spQuad->FindByName(NiFixedString("Plane"))) {
    NiPointer<NiPropertyState> spState = pkPlane->GetPropertyState();
    if (spState != nullptr && spState->GetTexturing() != nullptr)
      SetShaderMapTexture(*spState->GetTexturing(), QdNifMan::Instance().GetTexture(kBackgroundTexture));
    // The material is handed out only when the plane has an alpha property too. Otherwise
    // spMaterial stays as the caller passed it, so the caller must test it before fading.
    if (spState != nullptr && spState->GetAlpha() != nullptr && spState->GetMaterial() != nullptr) {
      spMaterial = spState->GetMaterial();
      // The background starts fully transparent and appears as the caller raises this alpha.
      spMaterial->SetAlpha(0.0f);
    }
  }
  PrepareResultNode(*spQuad, kBackgroundScale);
}

NiPointer<NiAlphaProperty> MakeResultAlpha() {
  NiPointer<NiAlphaProperty> spAlpha = new NiAlphaProperty;
  spAlpha->SetAlphaBlending(true);
  // Ordinary transparency: at an alpha of 0.25 the result is a quarter of the model and three
  // quarters of what lies behind it.
  spAlpha->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHA);
  spAlpha->SetDestBlendMode(NiAlphaProperty::ALPHA_INVSRCALPHA);
  return spAlpha;
}

}  // namespace resultscene
