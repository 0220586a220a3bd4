// The map's one spot light (SPOTLIGHT) and the bloom parameters (BLOOM) of
// the world description.
#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/XmlValues.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/QdSpotLight.h"
#include "client/world/render/QdSubtreeWalks.h"
#include "engine/system/NiLogger.h"

namespace {

// The spot light's texture: 2^9 = 512 texels a side.
constexpr uint32_t kSpotLightSizeExponent = 9;

// The bloom parameter an attribute sets, or null.
const char* BloomParameter(const char* pcAttribute) {
  // Pairs of XML attribute and effect parameter, compared case-sensitively, unlike the attributes
  // of the spot light: BLUR="2.5" sets BlurWidth to 2.5, while "blur" is reported as an error.
  static const char* const kNames[][2] = {{"BLUR", "BlurWidth"},
                                          {"BRIGHT", "Brightness"},
                                          {"SRC", "SceneIntensity"},
                                          {"GLOW", "GlowIntensity"},
                                          {"HIGHLIGHT", "HighlightIntensity"}};
  for (const auto& kName : kNames) {
    if (std::strcmp(kName[0], pcAttribute) == 0) return kName[1];
  }
  return nullptr;
}

}  // namespace

void QdWorld::ParseBloom(const TiXmlElement& kElement) {
  QdWorldServices& kServices = QdWorldServices::Get();
  for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    // Without the bloom effect the attributes are passed over silently.
    if (!kServices.HasBloom()) continue;
    const char* pcParameter = BloomParameter(pkAttr->Name());
    if (pcParameter == nullptr) {
      client::XmlError("QdWorld::ParseXml", &kElement, "XmlParse: Incoreect Attr '%s'", pkAttr->Name());
      continue;
    }
    // Text that is no number becomes 0 and is set as such.
    kServices.SetBloomParameter(pcParameter, static_cast<float>(std::atof(pkAttr->Value())));
  }
}

void QdWorld::ParseSpotLight(const TiXmlElement& kElement) {
  // Stays black without BGCOLOR. A short value fills only what it has: "255, 128" leaves blue at
  // 0.
  int32_t aiColor[3] = {0, 0, 0};
  for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    if (xmlvalue::SameNoCase(pkAttr->Name(), "BGCOLOR")) {
      std::sscanf(pkAttr->Value(), "%d, %d, %d", &aiColor[0], &aiColor[1], &aiColor[2]);
    } else if (xmlvalue::SameNoCase(pkAttr->Name(), "FORCE_SPOT")) {
      // Any value but TRUE clears the flag; without the attribute it keeps its former value.
      m_bForceSpot = xmlvalue::SameNoCase(pkAttr->Value(), "TRUE");
    }
  }
  // The light has to exist first, as both setters below return silently without one. That also
  // makes a failed creation harmless to the rest of the parsing.
  CreateSpotLight();
  SetSpotLightOn(true);
  SetSpotLightColor(aiColor[0], aiColor[1], aiColor[2]);
}

void QdWorld::CreateSpotLight() {
  // Repeated calls keep the existing light, so a second SPOTLIGHT element only changes its switch
  // and color.
  if (m_spSpotLight != nullptr) return;
  m_spSpotLight.reset(QdSpotLight::Create(QdRenderer::GetRenderer(QdRenderer::Instance()), kSpotLightSizeExponent));
  if (m_spSpotLight == nullptr) {
    NiLogger(12, "QdSpotLight::Create() Failed");
    return;
  }
  // Shining straight down.
  m_spSpotLight->SetDirection(NiPoint3(0.0f, 0.0f, -1.0f));
  NiTextureEffect* pkEffect = m_spSpotLight->GetTextureEffect();
  if (m_spSceneRoot != nullptr) {
    // The effect reaches only geometry below its affected nodes, and UpdateEffects passes the new
    // attachment down the tree.
    pkEffect->AttachAffectedNode(m_spSceneRoot);
    m_spSceneRoot->UpdateEffects();
  }
  // Created dark; SetSpotLightOn is what lights it.
  pkEffect->SetSwitch(false);
}

void QdWorld::SetSpotLightOn(bool bOn) {
  if (m_spSpotLight == nullptr) return;
  m_spSpotLight->GetTextureEffect()->SetSwitch(bOn);
  // Without a scene the switch is still set, and only the refresh of the tree is left out.
  if (m_spSceneRoot == nullptr) return;
  m_spSceneRoot->UpdateEffects();
  UpdateGeometryFlagsRecursive(m_pkStaticNodeRoot, true);
  UpdateGeometryFlagsRecursive(m_pkRoomGroup, true);
}

void QdWorld::SetSpotLightColor(int32_t iRed, int32_t iGreen, int32_t iBlue) {
  if (m_spSpotLight == nullptr) return;
  // Maps 0 to 255 onto 0 to 1, so 51 becomes 0.2. Nothing is clamped here: 510 would give 2.
  m_spSpotLight->SetColor(static_cast<float>(iRed) / 255.0f, static_cast<float>(iGreen) / 255.0f,
                          static_cast<float>(iBlue) / 255.0f);
}

void QdWorld::AddSpotLightObject(NiAVObject* pkObject) {
  NiNode* pkScene = m_spSpotLight != nullptr ? m_spSpotLight->GetScene() : nullptr;
  // An object already in the light's own scene is skipped, so adding it twice does no harm.
  if (pkScene == nullptr || pkObject == nullptr || pkObject->GetParent() == pkScene) return;
  // A placed object stays in the world and is drawn into the light where it stands.
  if (pkObject->GetParent() != nullptr) {
    m_spSpotLight->AddPlacedObject(pkObject);
    return;
  }
  // Only an object without a parent moves into the light's scene, since attaching a placed one
  // would take it out of the world.
  pkScene->AttachChild(pkObject, true);
}

void QdWorld::RenderSpotLight(float fTime) {
  if (m_spSpotLight != nullptr) m_spSpotLight->Render(fTime);
}

bool QdWorld::IsSpotLightOn() const {
  // False as well when no light was created; the null test must stay first.
  return m_spSpotLight != nullptr && m_spSpotLight->GetTextureEffect()->GetSwitch();
}
