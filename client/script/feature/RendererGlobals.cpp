/*
 * Carries out the drawing changes that scripts ask for. Each call looks up its target anew,
 * through small finders for the post effects, the bloom and the Direct3D renderer, and does
 * nothing when the finder gives null. No pointer is kept between calls, so a replaced effect or
 * renderer is picked up by the next one. Install ties the Lua names to these functions and ends
 * with the display group.
 */
#include "client/script/feature/RendererGlobals.h"

#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdScreenUpdateThread.h"
#include "client/script/LuaClass.h"
#include "client/script/lwBase.h"
#include "client/world/render/BrightBloom.h"
#include "client/world/render/QdDepthOfField.h"
#include "client/world/render/QdIScene.h"
#include "client/world/render/QdPostProcess.h"
#include "client/world/render/QdRenderMan.h"
#include "client/world/render/QdRenderWorld.h"
#include "client/world/render/QdRenderer.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTypeRecord.h"

namespace {

QdIPostProcessEffect* FindPostEffect(int32_t iType) {
  // The result is not used; the call has the render manager in place before the renderer is asked
  // for.
  QdRenderMan::GetInstance();
  QdRenderer* pkRenderer = QdRenderer::Instance();
  QdPostProcess* pkList = pkRenderer != nullptr ? pkRenderer->GetPostProcess() : nullptr;
  return pkList != nullptr ? pkList->GetEffect(iType) : nullptr;
}

// An effect of another class comes back as null, just like a missing one, so the setters need a
// single test.
BrightBloom* FindBloom() { return dynamic_cast<BrightBloom*>(FindPostEffect(QdIPostProcessEffect::BLOOM)); }

NiDX9Renderer* Direct3DRenderer() { return NiDynamicCast<NiDX9Renderer>(NiRenderer::GetRenderer()); }

// Walks the tree depth first. An object without a texturing property is passed over, but its
// children are still visited.
void SetBaseFilterInSubtree(NiAVObject* pkObject, NiTexturingProperty::FilterMode eMode) {
  // A node's child slots can be empty, and the recursion passes them on as null.
  if (pkObject == nullptr) return;
  if (auto* pkTexturing = static_cast<NiTexturingProperty*>(pkObject->FindProperty(NiProperty::TEXTURING)))
    pkTexturing->SetBaseFilterMode(eMode);
  if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) SetBaseFilterInSubtree(pkNode->GetAt(i), eMode);
  }
}

}  // namespace

void RendererGlobals::SetShaderConstant(const char* pcName, float fValue) {
  if (pcName != nullptr) NiShaderFactory::SetGlobalValue(NiFixedString(pcName), sizeof fValue, &fValue);
}

float RendererGlobals::GetShaderConstant(const char* pcName) {
  uint32_t uiSize = 0;
  const void* pvData = nullptr;
  if (pcName == nullptr || !NiShaderFactory::GetGlobalValue(NiFixedString(pcName), uiSize, pvData)) return 0.0f;
  // A constant smaller than a float reads as 0. A larger one gives its first float: of 16 bytes,
  // the first 4 are read.
  if (pvData == nullptr || uiSize < sizeof(float)) return 0.0f;
  return *static_cast<const float*>(pvData);
}

// Flips the current state, so two calls cancel out and a script needs no knowledge of the state
// before.
void RendererGlobals::TogglePE(int32_t iType) {
  if (QdIPostProcessEffect* pkEffect = FindPostEffect(iType)) pkEffect->SetActive(!pkEffect->IsActive());
}

void RendererGlobals::SetDepthOfField(const char* pcName, float fValue) {
  auto* pkDepth = dynamic_cast<QdDepthOfField*>(FindPostEffect(QdIPostProcessEffect::DEPTH_OF_FIELD));
  if (pkDepth != nullptr && pcName != nullptr) pkDepth->SetParameter(pcName, fValue);
}

// This and the other bloom setters write straight to the live effect. A value given while there is
// no bloom is not stored and has to be given again.
void RendererGlobals::SetBloomGaussDeviation(float fValue) {
  if (BrightBloom* pkBloom = FindBloom()) pkBloom->SetGaussBlurDeviation(fValue);
}

void RendererGlobals::SetBloomGaussMultiplier(float fValue) {
  if (BrightBloom* pkBloom = FindBloom()) pkBloom->SetGaussBlurMultiplier(fValue);
}

void RendererGlobals::SetBloomSceneIntensity(float fValue) {
  if (BrightBloom* pkBloom = FindBloom()) pkBloom->SetSceneIntensity(fValue);
}

void RendererGlobals::SetBloomIntensity(float fValue) {
  if (BrightBloom* pkBloom = FindBloom()) pkBloom->SetBloomIntensity(fValue);
}

void RendererGlobals::SetBloomHighlightIntensity(float fValue) {
  if (BrightBloom* pkBloom = FindBloom()) pkBloom->SetHighlightIntensity(fValue);
}

void RendererGlobals::StartScreenUpdate() { QdScreenUpdateThread::Instance().Start(); }

void RendererGlobals::EndScreenUpdate() { QdScreenUpdateThread::Instance().End(); }

void RendererGlobals::SetAddUnitThread(uint32_t uiValue) {
  // The global is signed, so values above 2147483647 turn negative: 4294967295 is stored as -1.
  g_iUseAddUnitThread = static_cast<int32_t>(uiValue);
}

// The accessor returns a reference, so the assignment changes the one switch that
// GetVariableActorUpdate reads.
void RendererGlobals::SetVariableActorUpdate(bool bOn) { QdActor::VariableActorUpdate() = bOn; }

bool RendererGlobals::GetVariableActorUpdate() { return QdActor::VariableActorUpdate(); }

// Puts back the material the renderer keeps as its initial default, which undoes
// SetRendererToLegacy.
void RendererGlobals::SetRendererToStandard() {
  if (NiDX9Renderer* pkRenderer = Direct3DRenderer()) pkRenderer->SetDefaultMaterial(pkRenderer->GetInitialDefaultMaterial());
}

void RendererGlobals::SetRendererToLegacy() {
  if (NiDX9Renderer* pkRenderer = Direct3DRenderer()) pkRenderer->UseDefaultShaderMaterial();
}

// A single pass over the world's tree as it is now; objects attached later keep their own mode
// until this is called again.
void RendererGlobals::SetFilteringMode(int32_t iMode) {
  QdRenderWorld* pkWorld = QdRenderWorld::GetInstance();
  if (pkWorld == nullptr) return;
  SetBaseFilterInSubtree(pkWorld->GetScene().GetSceneRoot(), static_cast<NiTexturingProperty::FilterMode>(iMode));
}

void RendererGlobals::Install() {
  using lua_tinker::Body;
  // The strings are the names scripts call, and several differ from the function's name, such as
  // "dof" and the "bl_" ones; changing one breaks the scripts that use it.
  lwBase::SetBody("SetRendererToStandard", Body<&SetRendererToStandard>::Call);
  lwBase::SetBody("SetRendererToLegacy", Body<&SetRendererToLegacy>::Call);
  lwBase::SetBody("SetFilteringMode", Body<&SetFilteringMode>::Call);
  lwBase::SetBody("SetShaderConstant", Body<&SetShaderConstant>::Call);
  lwBase::SetBody("GetShaderConstant", Body<&GetShaderConstant>::Call);
  lwBase::SetBody("TogglePE", Body<&TogglePE>::Call);
  lwBase::SetBody("dof", Body<&SetDepthOfField>::Call);
  lwBase::SetBody("StartScreenUpdate", Body<&StartScreenUpdate>::Call);
  lwBase::SetBody("EndScreenUpdate", Body<&EndScreenUpdate>::Call);
  lwBase::SetBody("SetAddUnitThread", Body<&SetAddUnitThread>::Call);
  lwBase::SetBody("SetVariableActorUpdate", Body<&SetVariableActorUpdate>::Call);
  lwBase::SetBody("GetVariableActorUpdate", Body<&GetVariableActorUpdate>::Call);
  lwBase::SetBody("bl_gauss_dev", Body<&SetBloomGaussDeviation>::Call);
  lwBase::SetBody("bl_gauss_mul", Body<&SetBloomGaussMultiplier>::Call);
  lwBase::SetBody("bl_si", Body<&SetBloomSceneIntensity>::Call);
  lwBase::SetBody("bl_bi", Body<&SetBloomIntensity>::Call);
  lwBase::SetBody("bl_hi", Body<&SetBloomHighlightIntensity>::Call);
  InstallDisplay();
}
