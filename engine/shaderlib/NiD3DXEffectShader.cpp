/*
 * Draws geometry with one technique of a D3DX effect file. RecreateRendererData takes a reference
 * to the file's effect, looks up the technique handle and builds a vertex declaration from the
 * shaders' inputs. For a draw, PreProcessPipeline selects the technique and FirstPass begins the
 * effect; each pass then needs SetupTransformations for the parameters, SetupShaderPrograms to
 * begin the pass, PostRender to end it and NextPass to move on. These steps share m_uiPass and
 * m_uiPassCount, and D3DX requires every begin to be matched by its end.
 */
#include "engine/shaderlib/NiD3DXEffectShader.h"

#include <vector>

#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9StateCache.h"
#include "engine/render/NiDX9VertexDeclaration.h"
#include "engine/render/NiGeometryBufferData.h"
#include "engine/scene/NiGeometry.h"
#include "engine/shaderlib/NiD3DXEffectFile.h"
#include "engine/shaderlib/NiD3DXEffectFileCache.h"
#include "engine/shaderlib/NiD3DXEffectParameter.h"
#include "engine/shaderlib/NiD3DXEffectStateRouter.h"
#include "engine/shaderlib/NiD3DXEffectTechnique.h"
#include "engine/shaderlib/NiD3DXEffectTechniqueSet.h"
#include "engine/shaderlib/ShaderTimeSync.h"
#include "platform/d3dx/D3DXShader.h"
#include "platform/d3dx/ID3DXEffect.h"

NiImplementTypeRecord(NiD3DXEffectShader, NiD3DShader);

namespace {

constexpr uint32_t kEffectShaderBeginFlags = 7;
// Size of the buffer for one vertex shader's input semantics; BuildDeclaration skips a pass that
// reports more.
constexpr uint32_t kEffectShaderMaxInputs = 64;

}  // namespace

NiD3DXEffectShader::NiD3DXEffectShader() = default;

NiD3DXEffectShader::~NiD3DXEffectShader() {
  // Gives back the reference that RecreateRendererData took.
  if (m_pkEffect) m_pkEffect->Release();
}

// Makes each fixed-function stage read the texture coordinate set of its own number,
// untransformed: stage 3 reads set 3. Settings left by an earlier draw would otherwise carry over.
void NiD3DXEffectShader::ResetTextureStages(NiDX9Renderer& renderer) {
  NiDX9StateCache* cache = renderer.GetRenderState();
  if (!cache) return;
  for (uint32_t stage = 0; stage < renderer.GetTextureStageCount(); ++stage) {
    cache->SetTextureStageState(stage, D3DTSS_TEXCOORDINDEX, stage);
    cache->SetTextureStageState(stage, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_DISABLE);
  }
}

// The format must hold exactly one %s, which receives the shader's name.
void NiD3DXEffectShader::Report(const char* format) const {
  NiRenderer::ReportError(format, static_cast<const char*>(GetName()));
}

bool NiD3DXEffectShader::Initialize() {
  if (m_bInitialized) return true;
  if (!NiD3DShader::Initialize()) return false;
  const char* name = GetName();
  // The name is also the key to the technique set in the effect file, so a shader without one
  // could not find its technique.
  if (!name || !*name) return false;
  RecreateRendererData();
  // RecreateRendererData returns true once an effect is loaded, even if the technique was not
  // found, so both members are tested here.
  return m_pkEffect && m_hTechnique ? m_bInitialized : false;
}

// Brings the shader in line with its effect file, which may have been released or compiled again.
// It can be called repeatedly: an unchanged effect keeps its reference, and the value map and
// declaration are made only if absent.
bool NiD3DXEffectShader::RecreateRendererData() {
  NiD3DXEffectFile* file = m_pkTechnique ? m_pkTechnique->GetFile() : nullptr;
  if (!file) return false;
  if (!file->GetEffect()) file->Recreate(m_pkRenderer);
  ID3DXEffect* effect = file->GetD3DXEffect();
  if (!effect) return false;
  if (effect != m_pkEffect) {
    // The new reference is taken before the old one is dropped, and the member then owns it until
    // the next change, DestroyRendererData or the destructor.
    effect->AddRef();
    if (m_pkEffect) m_pkEffect->Release();
    m_pkEffect = effect;
    // An effect compiled again has no state manager yet: its states would
    // pass the renderer's caches.
    ID3DXEffectStateManager* manager = nullptr;
    effect->GetStateManager(&manager);
    // GetStateManager adds a reference to what it returns. Only its presence matters here, so that
    // reference is given back at once.
    if (manager) manager->Release();
    else if (file->IsLinked()) effect->SetStateManager(NiD3DXEffectStateRouter::GetInstance(m_pkRenderer));
  }
  NiD3DXEffectTechniqueSet* set = file->GetTechniqueSet(static_cast<const char*>(GetName()));
  NiD3DXEffectTechnique* technique = set ? set->GetTechnique(m_uiTechniqueIndex) : nullptr;
  // A technique handle belongs to one effect, so it is looked up again each time and becomes null
  // if the file no longer has the technique.
  m_hTechnique = technique ? technique->GetTechniqueHandle() : nullptr;
  if (m_pkRenderer && !m_spValues) m_spValues = new NiD3DShaderConstantMap(m_pkRenderer, 0);
  BuildDeclaration();
  return true;
}

// Builds one declaration that serves all passes, from the union of their vertex shader inputs. It
// does nothing if a declaration already exists, so callers may repeat it freely.
void NiD3DXEffectShader::BuildDeclaration() {
  if (GetDeclaration() || !m_pkEffect || !m_pkRenderer) return;
  D3DXHANDLE technique = m_hTechnique;
  D3DXTECHNIQUE_DESC desc{};
  if (!technique || FAILED(m_pkEffect->GetTechniqueDesc(technique, &desc))) return;
  std::vector<D3DXSEMANTIC> inputs;
  for (uint32_t pass = 0; pass < desc.Passes; ++pass) {
    D3DXPASS_DESC passDesc{};
    if (FAILED(m_pkEffect->GetPassDesc(m_pkEffect->GetPass(technique, pass), &passDesc)) ||
        !passDesc.pVertexShaderFunction) {
      continue;
    }
    D3DXSEMANTIC semantics[kEffectShaderMaxInputs];
    uint32_t count = 0;
    // The first call, without a buffer, only asks for the count; the second fills the buffer once
    // the count is known to fit.
    if (FAILED(D3DXGetShaderInputSemantics(passDesc.pVertexShaderFunction, nullptr, &count)) ||
        count > kEffectShaderMaxInputs ||
        FAILED(D3DXGetShaderInputSemantics(passDesc.pVertexShaderFunction, semantics, &count))) {
      continue;
    }
    // A semantic an earlier pass named is not added again.
    for (uint32_t i = 0; i < count; ++i) {
      bool known = false;
      for (const D3DXSEMANTIC& input : inputs) {
        // Usage and usage index together identify an input, so TEXCOORD0 and TEXCOORD1 are both
        // kept, while a POSITION0 used by two passes is added once.
        known = known || (input.Usage == semantics[i].Usage && input.UsageIndex == semantics[i].UsageIndex);
      }
      if (!known) inputs.push_back(semantics[i]);
    }
  }
  if (inputs.empty()) return;
  NiPointer<NiDX9VertexDeclaration> declaration =
      NiDX9VertexDeclaration::Create(m_pkRenderer, static_cast<uint32_t>(inputs.size()), 1);
  if (!declaration) return;
  for (uint32_t j = 0; j < inputs.size(); ++j) {
    int32_t input = 0;
    uint32_t type = 0, usage = 0, method = 0;
    if (!NiDX9VertexDeclaration::UsageToInput(inputs[j].Usage, inputs[j].UsageIndex, input, type, usage, method)) {
      continue;
    }
    // Each entry keeps the position of its semantic in the list, so a semantic without a matching
    // geometry input does not shift those after it.
    declaration->DefineEntry(0, j, j, input, type, usage, inputs[j].UsageIndex, method);
  }
  declaration->SetSoftwareProcessing(m_bSoftwareVertexProcessing);
  SetDeclaration(declaration);
}

// Drops everything tied to the device. The handle must go with the effect it came from, and the
// declaration must be cleared because BuildDeclaration keeps an existing one. PreProcessPipeline
// or Initialize can load it all again.
void NiD3DXEffectShader::DestroyRendererData() {
  if (NiD3DXEffectFile* file = m_pkTechnique ? m_pkTechnique->GetFile() : nullptr) file->ReleaseEffect();
  if (m_pkEffect) m_pkEffect->Release();
  m_pkEffect = nullptr;
  m_hTechnique = nullptr;
  SetDeclaration(nullptr);
  // The values read the renderer they were made for.
  m_spValues = nullptr;
  m_bInitialized = false;
}

bool NiD3DXEffectShader::SetupGeometry(NiGeometry* pkGeometry) {
  if (!pkGeometry) return false;
  if (m_pkTechnique && m_pkTechnique->UsesTime()) ShaderTimeSync::Attach(*pkGeometry);
  // Repeated here for a shader whose effect arrived after its first attempt; the base class then
  // sets up the geometry with the declaration in place.
  BuildDeclaration();
  return NiD3DShader::SetupGeometry(pkGeometry);
}

uint32_t NiD3DXEffectShader::PreProcessPipeline(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                                NiGeometryBufferData* pkBuffers, const NiPropertyState* pkState,
                                                const NiEffectState* pkEffects, const NiTransform& kWorld,
                                                const NiBound& kWorldBound) {
  const uint32_t result =
      NiD3DShader::PreProcessPipeline(pkGeometry, pkSkin, pkBuffers, pkState, pkEffects, kWorld, kWorldBound);
  if (!m_pkEffect || !m_hTechnique) {
    // Loads the effect on demand, for instance in the first draw after DestroyRendererData. If
    // that fails, the base class result is still returned and no technique is selected.
    RecreateRendererData();
    if (!m_pkEffect) {
      Report("NiD3DXEffectShader::PreProcessPipeline - %s - Effect failed to load\n");
      return result;
    }
  }
  // Must come before FirstPass, since ID3DXEffect::Begin starts whichever technique is current.
  m_pkEffect->SetTechnique(m_hTechnique);
  return result;
}

uint32_t NiD3DXEffectShader::FirstPass() {
  m_uiPassCount = 0;
  m_uiPass = 0;
  if (!m_pkEffect || FAILED(m_pkEffect->Begin(&m_uiPassCount, kEffectShaderBeginFlags))) {
    Report("NiD3DXEffectShader::FirstPass - %s - ID3DXEffect::Begin failed\n");
    return 0;
  }
  // With no passes NextPass would never reach its End call, so the effect is ended here.
  if (m_uiPassCount == 0) m_pkEffect->End();
  return m_uiPassCount;
}

// Returns how many passes remain and ends the effect along with the last one. With three passes
// the calls return 2, 1 and 0, and further calls return 0 without ending it again.
uint32_t NiD3DXEffectShader::NextPass() {
  if (m_uiPass >= m_uiPassCount) return 0;
  ++m_uiPass;
  if (m_uiPass == m_uiPassCount && m_pkEffect) m_pkEffect->End();
  return m_uiPassCount - m_uiPass;
}

uint32_t NiD3DXEffectShader::SetupTransformations(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                                  const NiSkinPartition* pkPartition, NiGeometryBufferData* pkBuffers,
                                                  const NiPropertyState* pkState, const NiEffectState* pkEffects,
                                                  const NiTransform& kWorld, const NiBound& kWorldBound) {
  if (!m_pkRenderer || !m_pkRenderState) return 0;
  m_pkRenderState->SelectSoftwareVertexProcessing(m_bSoftwareVertexProcessing);
  const bool vertexShader = m_pkTechnique && m_pkTechnique->HasVertexShaderInPass(m_uiPass);
  const NiSkinPartition::Partition* partition = pkBuffers ? pkBuffers->GetPartition() : nullptr;
  uint32_t result = 0;
  if (vertexShader) {
    // The bone matrices are the same for every pass of a draw, so they are calculated only in the
    // first.
    if (m_uiPass == 0 && partition && pkSkin) {
      // Registers hold the matrices' columns: the palette parameters are set
      // transposed, so each bone arrives with its translation.
      m_pkRenderer->CalculateBoneMatrices(const_cast<NiSkinInstance&>(*pkSkin), kWorld, true, m_uiBoneRegisters,
                                          m_bWorldSpaceBones);
    }
    // Without a partition the geometry counts as having no bones per vertex.
    m_pkRenderState->SetRenderState(D3DRS_VERTEXBLEND,
                                    NiDX9StateCache::VertexBlendFor(partition ? partition->m_usBonesPerVertex : 0));
    m_pkRenderer->SetModelTransform(kWorld, false);
  } else {
    // A pass without a vertex shader relies on the fixed-function transforms, which the base class
    // sets up.
    result = NiD3DShader::SetupTransformations(pkGeometry, pkSkin, pkPartition, pkBuffers, pkState, pkEffects, kWorld,
                                               kWorldBound);
  }
  if (!m_pkTechnique || !m_pkEffect) return result;
  // The arguments point at this call's own parameters, so they are valid only until it returns.
  NiD3DXEffectParameter::DrawArgs args;
  args.context.pkGeometry = pkGeometry;
  args.context.pkSkin = pkSkin;
  args.context.pkPartition = pkPartition;
  args.context.pkState = pkState;
  args.context.pkEffects = pkEffects;
  args.context.pkWorld = &kWorld;
  args.context.pkWorldBound = &kWorldBound;
  args.context.uiPass = m_uiPass;
  args.values = m_spValues;
  args.renderer = m_pkRenderer;
  args.partition = partition;
  args.passHasVertexShader = vertexShader;
  const char* geometryName = pkGeometry ? static_cast<const char*>(pkGeometry->GetName()) : nullptr;
  for (NiD3DXEffectParameter* parameter : m_pkTechnique->GetParameters()) {
    const uint32_t code = parameter->SetParameter(m_pkEffect, args);
    // A parameter that cannot be set does not stop the others. A missing dynamic effect is a
    // warning that can be switched off, while every other failure is reported as an error.
    if (code == NiD3DXEffectParameter::RESULT_SET) continue;
    const char* parameterName = parameter->GetName();
    if (code == NiD3DXEffectParameter::RESULT_NO_EFFECT) {
      if (NiD3DShaderConstantMap::GetReportMissingEffects()) {
        NiRenderer::ReportWarning(
            "NiD3DXEffectShader::SetupTransformations - %s - Parameter %s on geometry with name \"%s\" references a "
            "nonexistent NiDynamicEffect object. Default values used.\n",
            static_cast<const char*>(GetName()), parameterName, geometryName ? geometryName : "");
      }
    } else {
      NiRenderer::ReportError(
          "NiD3DXEffectShader::SetupTransformations - %s - Parameter %s failed to be set on geometry with name "
          "\"%s\"\n",
          static_cast<const char*>(GetName()), parameterName, geometryName ? geometryName : "");
    }
  }
  return result;
}

uint32_t NiD3DXEffectShader::SetupShaderPrograms(NiGeometry* pkGeometry, const NiSkinInstance*,
                                                 const NiSkinPartition*, NiGeometryBufferData* pkBuffers,
                                                 const NiPropertyState*, const NiEffectState*, const NiTransform&,
                                                 const NiBound&) {
  if (!m_pkRenderer || !m_pkRenderState || !m_pkEffect) return 0;
  if (m_uiPass == 0) ResetTextureStages(*m_pkRenderer);
  NiD3DXEffectStateRouter* router = NiD3DXEffectStateRouter::GetInstance(m_pkRenderer);
  // Has to precede BeginPass, which sends the pass's states through the router; otherwise the
  // highest stage could stem from an earlier pass.
  if (router) router->ClearHighestStage();
  if (FAILED(m_pkEffect->BeginPass(m_uiPass))) {
    Report("NiD3DXEffectShader::SetupShaderPrograms - %s - ID3DXEffect::BeginPass failed\n");
  }
  // Parameter changes made while a pass is active reach the device only through this call.
  if (FAILED(m_pkEffect->CommitChanges())) {
    Report("NiD3DXEffectShader::SetupShaderPrograms - %s - ID3DXEffect::CommitChanges failed\n");
  }
  // Samplers above the highest the pass set keep nothing of earlier passes.
  const int32_t highest = router ? router->GetHighestStage() : -1;
  // If the highest stage set is 2, clearing starts at sampler 3. The comparison skips samplers
  // that are already empty.
  for (uint32_t sampler = static_cast<uint32_t>(highest + 1); sampler < m_pkRenderer->GetSamplerCount(); ++sampler) {
    if (m_pkRenderState->GetTexture(sampler)) m_pkRenderState->SetTexture(sampler, nullptr);
  }
  // The vertex layout stays the same for all passes of a draw, so it is set once. A nonzero vertex
  // format takes precedence over a declaration.
  if (m_uiPass == 0) {
    NiGeometryBufferData* data = pkBuffers;
    // Falls back to the geometry's own renderer data. If that is of another type the cast gives
    // null and no layout is set.
    if (!data && pkGeometry && pkGeometry->GetModelData()) {
      data = dynamic_cast<NiGeometryBufferData*>(pkGeometry->GetModelData()->GetRendererData());
    }
    if (data && data->GetVertexFormat() != 0) m_pkRenderState->SetFVF(data->GetVertexFormat());
    else if (data && data->GetDeclaration()) m_pkRenderState->SetVertexDeclaration(data->GetDeclaration());
  }
  return 0;
}

uint32_t NiD3DXEffectShader::PostRender(NiGeometry*, const NiSkinInstance*, const NiSkinPartition*,
                                        NiGeometryBufferData*, const NiPropertyState*, const NiEffectState*,
                                        const NiTransform&, const NiBound&) {
  // Matches the BeginPass in SetupShaderPrograms and has to come before NextPass, which may end
  // the whole effect.
  if (m_pkEffect && FAILED(m_pkEffect->EndPass())) {
    Report("NiD3DXEffectShader::PostRender - %s - ID3DXEffect::EndPass failed\n");
  }
  return 0;
}

void NiD3DXEffectShader::HandleLostDevice() {
  // Effect files are kept in a common cache, so the event goes there together with the renderer's
  // reset count; the shader does not touch its own effect.
  if (m_pkRenderer) NiD3DXEffectFileCache::GetInstance()->HandleLostDevice(m_pkRenderer->GetResetCount());
}

void NiD3DXEffectShader::HandleResetDevice() {
  if (m_pkRenderer) NiD3DXEffectFileCache::GetInstance()->HandleResetDevice(m_pkRenderer->GetResetCount());
}

// Like the three queries after it, this answers false while no technique is assigned.
bool NiD3DXEffectShader::IsVertexShaderInEveryPass() const {
  return m_pkTechnique && m_pkTechnique->IsVertexShaderInEveryPass();
}
bool NiD3DXEffectShader::IsVertexShaderInAnyPass() const {
  return m_pkTechnique && m_pkTechnique->IsVertexShaderInAnyPass();
}
bool NiD3DXEffectShader::IsPixelShaderInEveryPass() const {
  return m_pkTechnique && m_pkTechnique->IsPixelShaderInEveryPass();
}
bool NiD3DXEffectShader::IsPixelShaderInAnyPass() const {
  return m_pkTechnique && m_pkTechnique->IsPixelShaderInAnyPass();
}
