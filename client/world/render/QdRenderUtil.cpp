/*
 * Walks scene subtrees and changes or inspects what their geometries draw with: materials, texture
 * maps, alpha, fog, depth, lights and controllers. Most functions hand a small visitor to
 * ForEachGeometryState, which reaches geometries through WalkChildrenFirst and passes each one
 * with its stored property state. The fog and depth functions work on a single node's properties
 * instead and call UpdateProperties on request. No state is kept between calls, but properties and
 * textures can be shared, so a change made through one geometry may show on others.
 */
#include "client/world/render/QdRenderUtil.h"

#include <algorithm>
#include <cfloat>
#include <string>

#include "client/world/render/DrawWorkflow.h"
#include "client/world/render/QdRenderWorld.h"
#include "client/world/render/RenderStateTagExtraData.h"
#include "client/world/render/ShaderQuad.h"
#include "engine/animation/NiGeomMorpherController.h"
#include "engine/animation/NiTextureTransformController.h"
#include "engine/particles/NiPSysModifierCtlr.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/render/NiDX9TextureData.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiDynamicEffect.h"
#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTimeController.h"
#include "engine/scene/NiTriBasedGeom.h"
#include "engine/scene/NiZBufferProperty.h"

namespace {

using TexturingMap = NiTexturingProperty::Map;

// The children of a node (in slot order) first, then the object itself.
template <typename Visit>
void WalkChildrenFirst(NiAVObject* pkObject, const Visit& kVisit) {
  // Also catches empty child slots, whose null pointers the loop below passes on unchecked.
  if (!pkObject) return;
  if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) WalkChildrenFirst(pkNode->GetAt(i), kVisit);
  }
  // The node comes after its whole subtree. A visitor must not add or remove children, because the
  // loops further up still index their arrays.
  kVisit(*pkObject);
}

// Every geometry of the subtree with its property state.
template <typename Visit>
void ForEachGeometryState(NiAVObject* pkObject, const Visit& kVisit) {
  WalkChildrenFirst(pkObject, [&](NiAVObject& kObject) {
    auto* pkGeometry = NiDynamicCast<NiGeometry>(&kObject);
    if (!pkGeometry) return;
    // The smart pointer holds the state for the length of the visit, even if the visitor makes the
    // geometry let go of it. Geometries sharing a state are visited separately, so a visitor can
    // meet the same state more than once.
    NiPointer<NiPropertyState> spState = pkGeometry->GetStoredPropertyState();
    if (spState) kVisit(*pkGeometry, *spState);
  });
}

NiTexturingProperty* StateTexturingOf(const NiPropertyState& kState) { return kState.GetTexturing(); }

NiMaterial* ShaderMaterial(const std::string& kName, NiMaterial* pkFallback) {
  NiMaterial* pkMaterial = CreateShaderMaterial(kName.c_str());
  // A missing variant gives the fallback, which may itself be null; ChangeShader passes null for
  // the base name to learn whether it exists.
  return pkMaterial ? pkMaterial : pkFallback;
}

bool HasControllerOfKind(const NiObjectNET& kObject, const NiTypeRecord* pkRecord) {
  // Follows the linked chain of this object alone; neither its properties nor its children are
  // searched.
  for (NiTimeController* pkController = kObject.GetControllers(); pkController; pkController = pkController->GetNext())
    if (NiIsKindOf(pkRecord, pkController)) return true;
  return false;
}

bool AnyPropertyHasController(const NiAVObject& kObject, const NiTypeRecord* pkRecord) {
  const NiAVObject::PropertyList& kList = kObject.GetPropertyList();
  for (NiTListIterator kPos = kList.GetHeadPos(); kPos; kPos = kList.GetNextPos(kPos)) {
    const NiProperty* pkProperty = kList.Get(kPos);
    // The list may hold empty entries. A null record matches the first controller found, which is
    // how HasAnyController asks for a controller of whatever kind.
    if (!pkProperty) continue;
    for (NiTimeController* pkController = pkProperty->GetControllers(); pkController;
         pkController = pkController->GetNext())
      if (!pkRecord || NiIsKindOf(pkRecord, pkController)) return true;
  }
  return false;
}

}  // namespace

namespace QdRenderUtil {

void ChangeShader(NiAVObject* pkObject, const char* pcShader) {
  if (!pcShader) return;
  const std::string kName = pcShader;
  // The four materials are looked up once, before the walk, and held until it ends. Without the
  // base material nothing in the subtree changes; a missing variant falls back to the base.
  NiPointer<NiMaterial> spBase = ShaderMaterial(kName, nullptr);
  if (!spBase) return;
  NiPointer<NiMaterial> spGlow = ShaderMaterial(kName + "_Glow", spBase);
  NiPointer<NiMaterial> spProjection = ShaderMaterial(kName + "_ProjectionLight", spBase);
  NiPointer<NiMaterial> spBoth = ShaderMaterial(kName + "_GlowProjectionLight", spBase);
  ForEachGeometryState(pkObject, [&](NiGeometry& kGeometry, NiPropertyState& kState) {
    // Geometry that is not triangle based, such as lines, keeps its material.
    if (!NiIsKindOf(&NiTriBasedGeom::ms_kTypeRecord, &kGeometry)) return;
    const NiTexturingProperty* pkTexturing = StateTexturingOf(kState);
    const TexturingMap* pkGlow = pkTexturing ? pkTexturing->GetMapAt(NiTexturingProperty::GLOW_INDEX) : nullptr;
    const bool bGlow = pkGlow && pkGlow->GetEnabled();
    const NiEffectState* pkEffects = kGeometry.GetEffectState();
    // The head of the projected-light list decides, and it counts only while its effect is
    // switched on.
    const NiEffectState::ListItem* pkLight = pkEffects ? pkEffects->GetProjectedLights() : nullptr;
    const bool bProjection = pkLight && pkLight->m_pkEffect && pkLight->m_pkEffect->GetSwitch();
    // For a shader named X, an enabled glow map with a lit projector gives X_GlowProjectionLight,
    // the glow map alone X_Glow, the projector alone X_ProjectionLight, and neither gives X.
    NiMaterial* pkMaterial = bGlow ? (bProjection ? spBoth : spGlow) : (bProjection ? spProjection : spBase);
    kGeometry.SetActiveMaterial(pkMaterial);
  });
}

// Adds to the map and the total without clearing them, so a caller can sum several subtrees.
// Counting is per geometry: three geometries with the same base texture add 3 to its entry and 3
// to the total.
void CountSameTexture(NiAVObject* pkObject, std::map<std::string, int32_t>& kCounts, int32_t& iTotal) {
  ForEachGeometryState(pkObject, [&](NiGeometry&, NiPropertyState& kState) {
    const NiTexturingProperty* pkTexturing = StateTexturingOf(kState);
    auto* pkSource = NiDynamicCast<NiSourceTexture>(pkTexturing ? pkTexturing->GetBaseTexture() : nullptr);
    if (!pkSource) return;
    const char* pcName = pkSource->GetFilename();
    // A null file name is replaced first, because a std::string key cannot be built from null.
    ++kCounts[pcName ? pcName : ""];
    ++iTotal;
  });
}

void EnableAlphaBlending(NiAVObject* pkObject, bool bEnable) {
  ForEachGeometryState(pkObject, [&](NiGeometry&, NiPropertyState& kState) {
    // Geometries without an alpha property are left alone; none is created for them.
    if (NiAlphaProperty* pkAlpha = kState.GetAlpha()) pkAlpha->SetAlphaBlending(bEnable);
  });
}

void EnableMipMap(NiAVObject* pkObject, bool bEnable) {
  // Trilinear filtering blends between mip levels. The filter is set on every map the property
  // holds, not only the base map.
  const auto eFilter = bEnable ? NiTexturingProperty::FILTER_TRILERP : NiTexturingProperty::FILTER_BILERP;
  ForEachGeometryState(pkObject, [&](NiGeometry&, NiPropertyState& kState) {
    const NiTexturingProperty* pkTexturing = StateTexturingOf(kState);
    if (!pkTexturing) return;
    const NiTexturingProperty::NiMapArray& kMaps = pkTexturing->GetMaps();
    for (uint32_t i = 0; i < kMaps.GetSize(); ++i)
      if (TexturingMap* pkMap = kMaps.GetAt(i)) pkMap->SetFilterMode(eFilter);
  });
}

void ReloadTexture(NiAVObject* pkObject, uint32_t uiLevel) {
  ForEachGeometryState(pkObject, [&](NiGeometry&, NiPropertyState& kState) {
    const NiTexturingProperty* pkTexturing = StateTexturingOf(kState);
    if (!pkTexturing) return;
    const NiTexturingProperty::NiMapArray& kMaps = pkTexturing->GetMaps();
    for (uint32_t i = 0; i < kMaps.GetSize(); ++i) {
      const TexturingMap* pkMap = kMaps.GetAt(i);
      auto* pkSource = NiDynamicCast<NiSourceTexture>(pkMap ? pkMap->GetTexture() : nullptr);
      // Skips textures already at the level and those with either side at 256 or less: 512x512 is
      // reloaded, while 512x256 is not.
      if (!pkSource || pkSource->GetReloadLevel() == uiLevel || pkSource->GetWidth() <= 256 ||
          pkSource->GetHeight() <= 256)
        continue;
      pkSource->Reload(uiLevel);
    }
  });
}

void RestartAnimation(NiAVObject* pkObject, float fTime) {
  if (!pkObject) return;
  // The phase is added to the time a controller is given. With fTime 12.5 and a frequency of 1, an
  // update at 12.5 evaluates the animation at 0 and one at 13.5 evaluates it at 1.
  for (NiTimeController* pkController = pkObject->GetControllers(); pkController; pkController = pkController->GetNext())
    pkController->SetPhase(-fTime);
  if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) RestartAnimation(pkNode->GetAt(i), fTime);
  }
}

void SetGlowMapEnable(NiAVObject* pkObject, bool bEnable) {
  ForEachGeometryState(pkObject, [&](NiGeometry& kGeometry, NiPropertyState& kState) {
    const NiTexturingProperty* pkTexturing = StateTexturingOf(kState);
    TexturingMap* pkGlow = pkTexturing ? pkTexturing->GetMapAt(NiTexturingProperty::GLOW_INDEX) : nullptr;
    // Without a glow map there is nothing to switch, so the material and render tag stay as they
    // are. ChangeShader reads the enabled flag when it is called, so a variant it should pick by
    // glow needs this function called first.
    if (!pkGlow) return;
    pkGlow->SetEnabled(bEnable);
    // The shader chosen for the geometry depends on the glow map, and so
    // does the render group it falls in.
    kGeometry.MarkMaterialsDirty(true);
    using Lumvexa::Renderer::DrawWorkflow;
    if (DrawWorkflow* pkWorkflow = DrawWorkflow::Instance())
      pkWorkflow->SetRenderTag(&kGeometry, Lumvexa::Renderer::Kernel::RenderStateTagExtraData::RECOMPUTE);
  });
}

void SetGlossBumpMapEnable(NiAVObject* pkObject, bool bEnable) {
  // Acts only while a world is registered, and only from a node: a geometry passed directly is
  // ignored.
  if (!QdRenderWorld::GetInstance() || !NiDynamicCast<NiNode>(pkObject)) return;
  ForEachGeometryState(pkObject, [&](NiGeometry&, NiPropertyState& kState) {
    const NiTexturingProperty* pkTexturing = StateTexturingOf(kState);
    if (!pkTexturing) return;
    for (const uint32_t uiSlot : {NiTexturingProperty::GLOSS_INDEX, NiTexturingProperty::BUMP_INDEX})
      if (TexturingMap* pkMap = pkTexturing->GetMapAt(uiSlot)) pkMap->SetEnabled(bEnable);
  });
}

void PreWarmParticles(NiNode* pkNode) {
  if (!pkNode) return;
  // Finds the earliest start key among the particle modifier controllers. If there are none the
  // value stays at FLT_MAX and the loop below does not run.
  float fTime = FLT_MAX;
  WalkChildrenFirst(pkNode, [&](NiAVObject& kObject) {
    if (!NiDynamicCast<NiParticleSystem>(&kObject)) return;
    for (NiTimeController* pkCtlr = kObject.GetControllers(); pkCtlr; pkCtlr = pkCtlr->GetNext())
      if (NiDynamicCast<NiPSysModifierCtlr>(pkCtlr)) fTime = std::min(fTime, pkCtlr->GetLoKeyTime());
  });
  // Runs the effect from its negative start key up to zero in steps of about one frame at 60 per
  // second, so it appears already developed. A start key of -0.05 gives updates at -0.05, -0.0333
  // and -0.0166; the next value, 0.0001, ends the loop. A start far below zero costs
  // proportionally many updates of the whole subtree.
  while (fTime < 0.0f) {
    pkNode->Update(fTime, true);
    fTime += 0.0167f;
  }
}

void DetachAllEffects(NiAVObject* pkObject) {
  WalkChildrenFirst(pkObject, [](NiAVObject& kObject) {
    auto* pkNode = NiDynamicCast<NiNode>(&kObject);
    if (!pkNode) return;
    // Detaching the effect takes it off the node's own list: walk a copy.
    std::vector<NiDynamicEffect*> kEffects;
    const NiNode::EffectList& kList = pkNode->GetEffectList();
    for (NiTListIterator kPos = kList.GetHeadPos(); kPos; kPos = kList.GetNextPos(kPos)) kEffects.push_back(kList.Get(kPos));
    for (NiDynamicEffect* pkEffect : kEffects) {
      // Detaching can drop the last reference the nodes hold, so the effect is kept alive until
      // both calls are done.
      NiPointer<NiDynamicEffect> spKeep = pkEffect;
      pkEffect->DetachAllAffectedNodes();
      pkEffect->DetachAllUnaffectedNodes();
    }
  });
}

uint32_t CountLights(NiAVObject* pkObject) {
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  if (!pkNode) return 0;
  uint32_t uiCount = 0;
  // Only the node's own effect list is counted; lights attached further down the subtree are not.
  const NiNode::EffectList& kList = pkNode->GetEffectList();
  for (NiTListIterator kPos = kList.GetHeadPos(); kPos; kPos = kList.GetNextPos(kPos)) {
    const uint8_t ucType = kList.Get(kPos)->GetEffectType();
    // The range test depends on the light kinds being consecutive in the enumeration. A new kind
    // placed between the two ends would be counted too.
    if (ucType >= NiDynamicEffect::DIRECTIONAL_LIGHT && ucType <= NiDynamicEffect::SPOT_LIGHT) ++uiCount;
  }
  return uiCount;
}

bool HasGeomMorpherController(const NiAVObject* pkObject) {
  // Looks at this object only; callers wanting a subtree must walk it themselves.
  return pkObject && HasControllerOfKind(*pkObject, &NiGeomMorpherController::ms_kTypeRecord);
}

bool HasTextureTransformController(const NiAVObject* pkObject) {
  // Texture transform controllers sit on the texturing property, not on the object, so the
  // property list is searched.
  return pkObject && AnyPropertyHasController(*pkObject, &NiTextureTransformController::ms_kTypeRecord);
}

bool HasAnyController(const NiAVObject* pkObject) {
  if (!pkObject) return false;
  // The cast helper takes a non-const object; the const_cast serves that call and nothing is
  // modified.
  if (const auto* pkNode = NiDynamicCast<NiNode>(const_cast<NiAVObject*>(pkObject))) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i)
      if (HasAnyController(pkNode->GetAt(i))) return true;
  }
  // Reached once no child has matched: the object's own chain is tried, then the controllers on
  // its properties.
  return pkObject->GetControllers() || AnyPropertyHasController(*pkObject, nullptr);
}

NiPropertyState* ClonePropertyState(const NiPropertyState* pkState) {
  if (!pkState) return nullptr;
  // Every property present is cloned, so changes to the new state's properties leave the source
  // alone. The result is a bare pointer that the caller should put in an NiPointer, as the
  // overload below does.
  auto* pkClone = new NiPropertyState;
  for (uint32_t i = 0; i < NiProperty::MAX_TYPES; ++i)
    if (NiProperty* pkProperty = pkState->GetProperty(i))
      pkClone->SetProperty(static_cast<NiProperty*>(pkProperty->Clone()));
  return pkClone;
}

void ClonePropertyState(const NiPropertyState* pkState, NiPointer<NiPropertyState>& rspState) {
  rspState = ClonePropertyState(pkState);
}

NiFogProperty* CreateFogProperty(NiNode* pkNode, bool bEnable, uint32_t uiFunction, float fStart, float fEnd,
                                 float fDensity, bool bUpdate) {
  if (!pkNode) return nullptr;
  auto* pkFog = new NiFogProperty;
  pkFog->SetFog(bEnable);
  pkFog->SetFogFunction(static_cast<NiFogProperty::FogFunction>(uiFunction));
  // A negative distance becomes 0, so -5 is stored as 0.
  pkFog->SetFogStart(fStart < 0.0f ? 0.0f : fStart);
  pkFog->SetFogEnd(fEnd < 0.0f ? 0.0f : fEnd);
  pkFog->SetFogDensity(fDensity);
  pkNode->AttachProperty(pkFog);
  // Geometries below take up a newly attached property when the property states are updated. A
  // caller making several changes can pass false and update once at the end.
  if (bUpdate) pkNode->UpdateProperties();
  // The node holds the reference that keeps the property alive; the returned pointer is for
  // further settings and owns nothing.
  return pkFog;
}

void SetFog(NiNode* pkNode, bool bEnable, const NiFogProperty* pkTemplate, bool bUpdate) {
  if (!pkNode) return;
  auto* pkFog = static_cast<NiFogProperty*>(pkNode->FindProperty(NiProperty::FOG));
  if (!pkFog) {
    // With neither a property on the node nor a template there is nothing to switch, and the node
    // stays as it was.
    if (!pkTemplate) return;
    // Cloning keeps the switch below from changing the template, and with it other users of the
    // template.
    pkFog = static_cast<NiFogProperty*>(const_cast<NiFogProperty*>(pkTemplate)->Clone());
    pkNode->AttachProperty(pkFog);
    if (bUpdate) pkNode->UpdateProperties();
  }
  // A property the node already had keeps its own range and density; the template is not consulted
  // for it.
  pkFog->SetFog(bEnable);
}

void ApplyFog(bool bApply, NiNode* pkNode, bool bEnable, const NiFogProperty* pkTemplate, bool bUpdate) {
  if (bApply) {
    SetFog(pkNode, bEnable, pkTemplate, bUpdate);
  } else if (pkNode) {
    // Removing the property differs from bEnable false: there the node keeps a fog property that
    // is switched off, here it has none of its own and can inherit one from a parent.
    pkNode->DetachPropertyByType(NiProperty::FOG);
  }
}

void SetZBuffer(NiNode* pkNode, bool bTest, bool bWrite, bool bUpdate) {
  if (!pkNode) return;
  auto* pkDepth = static_cast<NiZBufferProperty*>(pkNode->FindProperty(NiProperty::ZBUFFER));
  if (!pkDepth) {
    pkDepth = new NiZBufferProperty;
    pkDepth->SetZBufferTest(true);
    pkDepth->SetZBufferWrite(true);
    pkNode->AttachProperty(pkDepth);
    // The update is needed only when a property is attached. The values set afterwards still reach
    // the geometries, since their states refer to this same property object.
    if (bUpdate) pkNode->UpdateProperties();
  }
  pkDepth->SetZBufferTest(bTest);
  pkDepth->SetZBufferWrite(bWrite);
}

bool ConvertAlphaBlendToTest(NiGeometry* pkGeometry) {
  NiPointer<NiPropertyState> spState = pkGeometry ? pkGeometry->GetStoredPropertyState() : nullptr;
  const NiAlphaProperty* pkAlpha = spState ? spState->GetAlpha() : nullptr;
  // Nothing to convert: the geometry has no alpha property or does not blend.
  if (!pkAlpha || !pkAlpha->GetAlphaBlending()) return false;
  const NiTexturingProperty* pkTexturing = spState->GetTexturing();
  const NiTexture* pkBase = pkTexturing ? pkTexturing->GetBaseTexture() : nullptr;
  if (!pkBase) return true;
  // The pixel format is known only once the renderer has made its data for the texture. Before
  // that the answer is false and nothing changes, so a later call can still convert.
  const auto* pkData = dynamic_cast<const NiDX9TextureData*>(pkBase->GetRendererData());
  if (!pkData) return false;
  // Only ordinary source-over blending can be replaced; additive and other modes look different
  // even with full texture alpha.
  const bool bSourceOver = pkAlpha->GetSrcBlendMode() == NiAlphaProperty::ALPHA_SRCALPHA &&
                           pkAlpha->GetDestBlendMode() == NiAlphaProperty::ALPHA_INVSRCALPHA;
  NiPointer<NiAlphaProperty> spReplacement;
  switch (pkData->GetPixelFormat().GetKind()) {
    case NiPixelFormatDesc::PF_RGB:
      if (!bSourceOver) return false;
      // The texture carries no alpha channel, so the default alpha property takes over.
      spReplacement = static_cast<NiAlphaProperty*>(NiProperty::GetDefault(NiProperty::ALPHA));
      break;
    case NiPixelFormatDesc::PF_DXT1:
      if (!bSourceOver) return false;
      spReplacement = new NiAlphaProperty;
      // DXT1 texels are either opaque or fully clear, so a test can cut out what blending would
      // have hidden. The test mode and reference value come from the old property.
      spReplacement->SetAlphaBlending(false);
      spReplacement->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHA);
      spReplacement->SetDestBlendMode(NiAlphaProperty::ALPHA_INVSRCALPHA);
      spReplacement->SetAlphaTesting(true);
      spReplacement->SetTestMode(pkAlpha->GetTestMode());
      spReplacement->SetTestRef(pkAlpha->GetTestRef());
      break;
    default:
      // Other formats, such as DXT3 and DXT5 with their graded alpha, keep blending.
      return false;
  }
  // Siblings may share the state: the geometry takes a copy of its own.
  NiPointer<NiPropertyState> spOwn = new NiPropertyState(*spState);
  spOwn->SetProperty(spReplacement);
  // The swap takes both states, so the current effect state is passed in again to keep the
  // geometry's lights.
  NiPointer<NiEffectState> spEffects = pkGeometry->GetEffectState();
  pkGeometry->SwapStoredStates(spOwn, spEffects);
  return true;
}

}  // namespace QdRenderUtil
