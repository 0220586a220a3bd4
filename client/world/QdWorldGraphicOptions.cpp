// The player's graphics options applied to the loaded map: the view
// distance through the fog, the texture resolution, the texture filtering
// and the world quality. The option screens call them on a change, the
// load on its end; each lets the drawing group the map anew.
#include <cstdint>

#include "client/script/ScriptCall.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/render/DrawWorkflow.h"
#include "client/world/render/QdSubtreeWalks.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTexturingProperty.h"

namespace {

void RebuildWorldRenderGrouping() {
  if (Lumvexa::Renderer::DrawWorkflow* pkWorkflow = Lumvexa::Renderer::DrawWorkflow::Instance()) {
    pkWorkflow->RebuildRenderGrouping();
  }
}

// A value the scripts do not give stays the map's own: read as 0 it would
// shut the view.
float LowFogValue(const char* pcFunction, float fOwn) {
  return HasScriptFunction(pcFunction) ? CallScriptFloat(pcFunction) : fOwn;
}

bool IsGraphicOptionOn(const char* pcName) { return QdWorldServices::Get().GetGraphicOption(pcName) == 1; }

}  // namespace

void QdWorld::ApplyViewDistanceOption() {
  if (m_spFogProperty != nullptr) {
    // A short view draws the map's scripted low fog in place of its own.
    if (!IsGraphicOptionOn("VIEW_DISTANCE")) {
      m_spFogProperty->SetFogDensity(LowFogValue("GetLowFogDensity", m_fFogDensity));
      m_spFogProperty->SetFogStart(LowFogValue("GetLowFogStart", m_fFogStart));
      m_spFogProperty->SetFogEnd(LowFogValue("GetLowFogEnd", m_fFogEnd));
    } else {
      m_spFogProperty->SetFogDensity(m_fFogDensity);
      m_spFogProperty->SetFogStart(m_fFogStart);
      m_spFogProperty->SetFogEnd(m_fFogEnd);
    }
  }
  if (m_spSceneRoot == nullptr) return;
  UpdateGeometryFlagsRecursive(m_pkRoomGroup, true);
  UpdateGeometryFlagsRecursive(m_pkStaticNodeRoot, true);
  UpdateGeometryFlagsRecursive(m_spSkyBoxRoot, true);
  RebuildWorldRenderGrouping();
}

void QdWorld::ApplyTextureFilteringOption() {
  const uint32_t uiMode = IsGraphicOptionOn("TEXTURE_FILTERING") ? NiTexturingProperty::FILTER_TRILERP
                                                                  : NiTexturingProperty::FILTER_NEAREST;
  SetSubtreeTextureFilter(m_pkStaticNodeRoot, uiMode);
  SetSubtreeTextureFilter(m_pkSelectiveNodeRoot, uiMode);
  SetSubtreeTextureFilter(m_pkRoomGroup, uiMode);
  RebuildWorldRenderGrouping();
}

void QdWorld::ApplyTextureResOption() {
  // Full resolution skips no level; any other choice skips one.
  const uint32_t uiLevel = IsGraphicOptionOn("TEXTURE_RES") ? 0 : 1;
  SetTextureResLevel(m_pkRoomGroup, uiLevel);
  SetTextureResLevel(m_pkStaticNodeRoot, uiLevel);
  SetTextureResLevel(m_pkSelectiveNodeRoot, uiLevel);
  RebuildWorldRenderGrouping();
}

void QdWorld::ApplyWorldQualityOption() {
  const uint8_t bySwitch = IsGraphicOptionOn("WORLD_QUALITY") ? 1 : 0;
  SetWorldQuality(m_pkStaticNodeRoot, bySwitch);
  SetWorldQuality(m_pkSelectiveNodeRoot, bySwitch);
  SetWorldQuality(m_pkRoomGroup, bySwitch);
  RebuildWorldRenderGrouping();
}

void QdWorld::ApplyGraphicOption(GraphicOption eOption) {
  switch (eOption) {
    case WORLD_QUALITY:
      ApplyWorldQualityOption();
      break;
    case VIEW_DISTANCE:
      ApplyViewDistanceOption();
      break;
    case TEXTURE_RES:
      ApplyTextureResOption();
      break;
    case TEXTURE_FILTERING:
      ApplyTextureFilteringOption();
      break;
  }
}
