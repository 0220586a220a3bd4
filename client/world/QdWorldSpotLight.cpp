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
#include "client/world/render/QdSubtreeWalks.h"
#include "engine/scene/NiSpotLight.h"

namespace {

// The bloom parameter an attribute sets, or null.
const char* BloomParameter(const char* pcAttribute) {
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
    kServices.SetBloomParameter(pcParameter, static_cast<float>(std::atof(pkAttr->Value())));
  }
}

void QdWorld::ParseSpotLight(const TiXmlElement& kElement) {
  int32_t aiColor[3] = {0, 0, 0};
  for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    if (xmlvalue::SameNoCase(pkAttr->Name(), "BGCOLOR")) {
      std::sscanf(pkAttr->Value(), "%d, %d, %d", &aiColor[0], &aiColor[1], &aiColor[2]);
    } else if (xmlvalue::SameNoCase(pkAttr->Name(), "FORCE_SPOT")) {
      m_bForceSpot = xmlvalue::SameNoCase(pkAttr->Value(), "TRUE");
    }
  }
  CreateSpotLight();
  SetSpotLightOn(true);
  SetSpotLightColor(aiColor[0], aiColor[1], aiColor[2]);
}

void QdWorld::CreateSpotLight() {
  if (m_spSpotLight != nullptr) return;
  m_spSpotLight = new NiSpotLight;
  // Shining straight down.
  m_spSpotLight->SetRotate(NiMatrix3(NiPoint3(0, 0, -1), NiPoint3(0, 1, 0), NiPoint3(1, 0, 0)));
  if (m_spSceneRoot != nullptr) {
    m_spSpotLight->AttachAffectedNode(m_spSceneRoot);
    m_spSceneRoot->UpdateEffects();
  }
  m_spSpotLight->SetSwitch(false);
}

void QdWorld::SetSpotLightOn(bool bOn) {
  if (m_spSpotLight == nullptr) return;
  m_spSpotLight->SetSwitch(bOn);
  if (m_spSceneRoot == nullptr) return;
  m_spSceneRoot->UpdateEffects();
  UpdateGeometryFlagsRecursive(m_pkStaticNodeRoot, true);
  UpdateGeometryFlagsRecursive(m_pkRoomGroup, true);
}

void QdWorld::SetSpotLightColor(int32_t iRed, int32_t iGreen, int32_t iBlue) {
  if (m_spSpotLight == nullptr) return;
  m_spSpotLight->SetDiffuseColor(NiColor(static_cast<float>(iRed) / 255.0f, static_cast<float>(iGreen) / 255.0f,
                                         static_cast<float>(iBlue) / 255.0f));
}

void QdWorld::AddSpotLightObject(NiAVObject* pkObject) {
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  if (m_spSpotLight == nullptr || pkNode == nullptr || m_spSpotLight->GetAffectedNodeList().FindPos(pkNode)) return;
  m_spSpotLight->AttachAffectedNode(pkNode);
  pkNode->UpdateEffects();
}

bool QdWorld::IsSpotLightOn() const { return m_spSpotLight != nullptr && m_spSpotLight->GetSwitch(); }
