#include "client/features/missionresult/ResultCubeScene.h"

#include "client/world/render/QdNifMan.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"

namespace {

constexpr float kCubeSceneScale = 1.2f;
constexpr float kBackgroundScale = 10.0f;

void PrepareResultNode(NiNode& kNode, float fScale) {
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
  kTexturing.SetShaderMapAt(0, new NiTexturingProperty::ShaderMap(pkTexture, 0, 0));
}

}  // namespace

namespace resultscene {

void BuildCubeScene(NiPointer<NiNode>& spScene) {
  if (spScene != nullptr) return;
  spScene = QdNifMan::Instance().GetNif(kCubeScenePath);
  if (spScene != nullptr) PrepareResultNode(*spScene, kCubeSceneScale);
}

void BuildBackground(NiPointer<NiNode>& spQuad, NiPointer<NiMaterialProperty>& spMaterial) {
  if (spQuad != nullptr) return;
  spQuad = QdNifMan::Instance().GetNif_DeepCopy(kBackgroundPath);
  if (spQuad == nullptr) return;
  spQuad->UpdateProperties();
  if (NiAVObject* pkPlane = spQuad->FindByName(NiFixedString("Plane"))) {
    NiPointer<NiPropertyState> spState = pkPlane->GetPropertyState();
    if (spState != nullptr && spState->GetTexturing() != nullptr)
      SetShaderMapTexture(*spState->GetTexturing(), QdNifMan::Instance().GetTexture(kBackgroundTexture));
    if (spState != nullptr && spState->GetAlpha() != nullptr && spState->GetMaterial() != nullptr) {
      spMaterial = spState->GetMaterial();
      spMaterial->SetAlpha(0.0f);
    }
  }
  PrepareResultNode(*spQuad, kBackgroundScale);
}

NiPointer<NiAlphaProperty> MakeResultAlpha() {
  NiPointer<NiAlphaProperty> spAlpha = new NiAlphaProperty;
  spAlpha->SetAlphaBlending(true);
  spAlpha->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHA);
  spAlpha->SetDestBlendMode(NiAlphaProperty::ALPHA_INVSRCALPHA);
  return spAlpha;
}

}  // namespace resultscene
