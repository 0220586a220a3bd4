/*
 * Applies one change, count or draw to everything below a root. The recursion sits in template
 * helpers, and most of the public functions only pass them a lambda: one helper calls it for
 * geometry alone, the other looks up a property on every object, nodes included, and a third goes
 * on from a texturing property to its maps. SetZEnable walks nothing and works on the current
 * renderer's state cache.
 */
#include "client/world/render/QdSubtreeWalks.h"

#include "client/world/render/DrawWorkflow.h"
#include "client/world/render/QdRenderUtil.h"
#include "client/world/render/RenderStateTagExtraData.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9StateCache.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "platform/d3d9/D3D9Types.h"

namespace {

// Geometry is a leaf here and ends the descent. A child slot may be empty: its null fails both
// casts, so the walk passes over it.
template <class Visit>
void VisitSubtreeGeometry(NiAVObject* pkObject, const Visit& kVisit) {
  if (auto* pkGeometry = NiDynamicCast<NiGeometry>(pkObject)) {
    kVisit(*pkGeometry);
    return;
  }
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  if (!pkNode) return;
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) VisitSubtreeGeometry(pkNode->GetAt(i), kVisit);
}

// The property of one kind of every object below, nodes included.
template <class Property, class Visit>
void VisitSubtreeProperty(NiAVObject* pkObject, NiProperty::PropertyType eType, const Visit& kVisit) {
  // The null test must come first, because FindProperty is called on the object before any cast
  // could filter out an empty child slot.
  if (pkObject == nullptr) return;
  // A property shared by several objects is visited once for each of them, so a visitor should
  // give the same result when repeated.
  if (auto* pkProperty = NiDynamicCast<Property>(pkObject->FindProperty(eType))) kVisit(*pkProperty);
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  if (!pkNode) return;
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
    VisitSubtreeProperty<Property>(pkNode->GetAt(i), eType, kVisit);
  }
}

template <class Visit>
void VisitSubtreeTexturing(NiAVObject* pkObject, const Visit& kVisit) {
  VisitSubtreeProperty<NiTexturingProperty>(pkObject, NiProperty::TEXTURING, kVisit);
}

// The map array can have gaps, so null entries are skipped and a visitor always gets a real map.
template <class Visit>
void VisitTexturingMaps(NiTexturingProperty& kTexturing, const Visit& kVisit) {
  const NiTexturingProperty::NiMapArray& kMaps = kTexturing.GetMaps();
  for (uint32_t i = 0; i < kMaps.GetSize(); ++i) {
    if (NiTexturingProperty::Map* pkMap = kMaps.GetAt(i)) kVisit(*pkMap);
  }
}

}  // namespace

void UpdateGeometryFlagsRecursive(NiAVObject* pkRoot, bool bValue) {
  VisitSubtreeGeometry(pkRoot, [bValue](NiGeometry& kGeometry) {
    // The argument is inverted: bValue false marks the default material dirty, true passes false.
    // The call after it marks the materials dirty either way.
    kGeometry.MarkMaterialsDirtyDefault(!bValue);
    kGeometry.MarkMaterialsDirty(true);
    kGeometry.SetMarkerB(1);
  });
}

void RegroupSubtreeGeometry(NiAVObject* pkRoot) {
  Lumvexa::Renderer::DrawWorkflow* pkWorkflow = Lumvexa::Renderer::DrawWorkflow::Instance();
  if (!pkWorkflow) return;
  // Only the tag is set to RECOMPUTE during the walk; no group is changed here.
  VisitSubtreeGeometry(pkRoot, [pkWorkflow](NiGeometry& kGeometry) {
    pkWorkflow->SetRenderTag(&kGeometry, Lumvexa::Renderer::Kernel::RenderStateTagExtraData::RECOMPUTE);
  });
}

void SetAlphaExtraValueInSubtree(NiAVObject* pkRoot, int32_t iValue) {
  VisitSubtreeGeometry(pkRoot, [iValue](NiGeometry& kGeometry) {
    // The lookup by the ALPHA type is what justifies the unchecked cast; geometry without such a
    // property is left alone.
    if (auto* pkAlpha = static_cast<NiAlphaProperty*>(kGeometry.FindProperty(NiProperty::ALPHA)))
      pkAlpha->SetExtraValue(iValue);
  });
}

void SetAlphaNoSorterInSubtree(NiAVObject* pkRoot) {
  VisitSubtreeProperty<NiAlphaProperty>(pkRoot, NiProperty::ALPHA,
                                        [](NiAlphaProperty& kAlpha) { kAlpha.SetNoSorterFlag(true); });
}

void DrawSubtreeImmediate(NiRenderer* pkRenderer, NiAVObject* pkRoot) {
  if (!pkRenderer) return;
  VisitSubtreeGeometry(pkRoot, [pkRenderer](NiGeometry& kGeometry) {
    // The app-culled flag is tested on the geometry only, so a flag on a parent node does not stop
    // the geometry below it from being drawn.
    if (!kGeometry.GetAppCulled()) kGeometry.RenderImmediate(pkRenderer);
  });
}

void SetSubtreeTextureFilter(NiAVObject* pkRoot, uint32_t uiMode) {
  const auto eMode = static_cast<NiTexturingProperty::FilterMode>(uiMode);
  VisitSubtreeTexturing(pkRoot, [eMode](NiTexturingProperty& kTexturing) {
    VisitTexturingMaps(kTexturing, [eMode](NiTexturingProperty::Map& kMap) { kMap.SetFilterMode(eMode); });
  });
}

uint32_t CountSubtreeLights(NiAVObject* pkRoot) {
  // Each call counts the lights of one object and adds the totals of its children, so the root's
  // own lights are included.
  uint32_t uiLights = QdRenderUtil::CountLights(pkRoot);
  auto* pkNode = NiDynamicCast<NiNode>(pkRoot);
  for (uint32_t i = 0; pkNode && i < pkNode->GetArrayCount(); ++i) uiLights += CountSubtreeLights(pkNode->GetAt(i));
  return uiLights;
}

bool SetZEnable(bool bEnable) {
  auto* pkRenderer = NiDynamicCast<NiDX9Renderer>(NiRenderer::GetRenderer());
  NiDX9StateCache* pkStates = pkRenderer != nullptr ? pkRenderer->GetRenderState() : nullptr;
  if (pkStates == nullptr) return false;
  const uint32_t uiWanted = bEnable ? 1 : 0;
  // The state is written only when the cached value differs. The function answers true in both
  // cases, since true means that the state now holds, not that it changed.
  if (pkStates->GetRenderState(D3DRS_ZENABLE) != uiWanted) pkStates->SetRenderState(D3DRS_ZENABLE, uiWanted);
  return true;
}

void SetTextureResLevel(NiAVObject* pkRoot, uint32_t uiLevel) {
  NiRenderer* pkRenderer = NiRenderer::GetRenderer();
  if (pkRenderer == nullptr) return;
  VisitSubtreeTexturing(pkRoot, [pkRenderer, uiLevel](NiTexturingProperty& kTexturing) {
    VisitTexturingMaps(kTexturing, [pkRenderer, uiLevel](NiTexturingProperty::Map& kMap) {
      auto* pkSource = NiDynamicCast<NiSourceTexture>(kMap.GetTexture());
      // A map whose texture is not a source texture fails the cast and is skipped. Comparing
      // levels first avoids a reload that would change nothing.
      if (pkSource != nullptr && pkSource->GetUploadSkipLevel(*pkRenderer) != uiLevel) pkSource->Reload(uiLevel);
    });
  });
}

void SetWorldQuality(NiAVObject* pkRoot, uint8_t bySwitch) {
  VisitSubtreeTexturing(pkRoot, [bySwitch](NiTexturingProperty& kTexturing) { kTexturing.SetWorldQuality(bySwitch); });
}
