#include "client/world/render/QdRenderUtil.h"

#include <algorithm>

#include "engine/render/NiDX9TextureData.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiDynamicEffect.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiZBufferProperty.h"

namespace QdRenderUtil {

uint32_t CountLights(NiAVObject* pkObject) {
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  if (!pkNode) return 0;
  uint32_t uiLights = 0;
  const NiNode::EffectList& kEffects = pkNode->GetEffectList();
  for (NiTListIterator kPos = kEffects.GetHeadPos(); kPos; kPos = kEffects.GetNextPos(kPos)) {
    const uint8_t ucType = kEffects.Get(kPos)->GetEffectType();
    if (ucType >= NiDynamicEffect::DIRECTIONAL_LIGHT && ucType <= NiDynamicEffect::SPOT_LIGHT) ++uiLights;
  }
  return uiLights;
}

NiFogProperty* CreateFogProperty(NiNode* pkNode, bool bEnable, uint32_t uiFunction, float fStart, float fEnd,
                                 float fDensity, bool bUpdate) {
  auto* pkFog = new NiFogProperty;
  pkFog->SetFog(bEnable);
  pkFog->SetFogFunction(static_cast<NiFogProperty::FogFunction>(uiFunction));
  pkFog->SetFogStart(std::max(fStart, 0.0f));
  pkFog->SetFogEnd(std::max(fEnd, 0.0f));
  pkFog->SetDepth(std::max(fDensity, 0.0f));
  pkNode->AttachProperty(pkFog);
  if (bUpdate) pkNode->UpdateProperties();
  return pkFog;
}

void SetFog(NiNode* pkNode, bool bEnable, const NiFogProperty* pkTemplate, bool bUpdate) {
  auto* pkFog = static_cast<NiFogProperty*>(pkNode->FindProperty(NiProperty::FOG));
  if (!pkFog) {
    if (!pkTemplate) return;
    pkFog = static_cast<NiFogProperty*>(const_cast<NiFogProperty*>(pkTemplate)->Clone());
    pkNode->AttachProperty(pkFog);
    if (bUpdate) pkNode->UpdateProperties();
  }
  pkFog->SetFog(bEnable);
}

void SetZBuffer(NiNode* pkNode, bool bTest, bool bWrite, bool bUpdate) {
  auto* pkDepth = static_cast<NiZBufferProperty*>(pkNode->FindProperty(NiProperty::ZBUFFER));
  if (!pkDepth) {
    pkDepth = new NiZBufferProperty;
    pkDepth->SetZBufferTest(true);
    pkDepth->SetZBufferWrite(true);
    pkNode->AttachProperty(pkDepth);
    if (bUpdate) pkNode->UpdateProperties();
  }
  pkDepth->SetZBufferTest(bTest);
  pkDepth->SetZBufferWrite(bWrite);
}

bool ConvertAlphaBlendToTest(NiGeometry* pkGeometry) {
  NiPointer<NiPropertyState> spState = pkGeometry->GetStoredPropertyState();
  NiAlphaProperty* pkAlpha = spState ? spState->GetAlpha() : nullptr;
  if (!pkAlpha || !pkAlpha->GetAlphaBlending()) return false;
  NiTexturingProperty* pkTexturing = spState->GetTexturing();
  NiTexture* pkBase = pkTexturing ? pkTexturing->GetBaseTexture() : nullptr;
  if (!pkBase) return true;
  auto* pkData = dynamic_cast<NiDX9TextureData*>(pkBase->GetRendererData());
  if (!pkData) return false;
  const bool bUsualModes =
      pkAlpha->GetSrcBlendMode() == NiAlphaProperty::ALPHA_SRCALPHA && pkAlpha->GetDestBlendMode() == NiAlphaProperty::ALPHA_INVSRCALPHA;
  const NiPixelFormatDesc::Kind eKind = pkData->GetPixelFormat().GetKind();
  if (!bUsualModes || (eKind != NiPixelFormatDesc::PF_RGB && eKind != NiPixelFormatDesc::PF_DXT1)) return false;
  if (eKind == NiPixelFormatDesc::PF_RGB) {
    spState->SetProperty(NiProperty::GetDefault(NiProperty::ALPHA));
    return true;
  }
  auto* pkTest = new NiAlphaProperty;
  pkTest->SetAlphaBlending(false);
  pkTest->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHA);
  pkTest->SetDestBlendMode(NiAlphaProperty::ALPHA_INVSRCALPHA);
  pkTest->SetAlphaTesting(true);
  pkTest->SetTestMode(pkAlpha->GetTestMode());
  pkTest->SetTestRef(pkAlpha->GetTestRef());
  spState->SetProperty(pkTest);
  return true;
}

}  // namespace QdRenderUtil
