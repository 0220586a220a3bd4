/*
 * Turns one technique of a compiled effect into the shader that the renderer draws with.
 * Initialize copies the description, AddParameter gathers the parameters, and LinkHandles finds
 * the technique in the compiled effect and records which passes carry programs. GetD3DShader
 * builds on that state: it picks a bone layout, tries the technique on the device and keeps the
 * resulting shader for later calls. Initialize has to come first, because GetD3DShader reads
 * m_spRequirements without a null check.
 */
#include "engine/shaderlib/NiD3DXEffectTechnique.h"

#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9StateCache.h"
#include "engine/shaderlib/NiD3DXEffectFile.h"
#include "engine/shaderlib/NiD3DXEffectParameter.h"
#include "engine/shaderlib/NiD3DXEffectParameterDesc.h"
#include "engine/shaderlib/NiD3DXEffectShader.h"
#include "engine/shaderlib/NiD3DXEffectStateRouter.h"
#include "engine/render/NiD3DUtility.h"
#include "platform/d3dx/ID3DXEffect.h"

namespace {

// The predefined mapping numbers of the four bone palettes. ChooseBoneLayout tests them as one
// range from the first to the last, so they must stay contiguous and agree with what
// GetPredefinedMapping returns.
enum TechniqueBonePalette : uint32_t {
  kTechniqueBoneMatrix3 = 33,
  kTechniqueBoneMatrix4 = 34,
  kTechniqueSkinBoneMatrix3 = 35,
  kTechniqueSkinBoneMatrix4 = 36,
};

// The count is passed separately because the vector can be longer than the current technique.
// After a link with 3 passes and then one with 1, the vector still has 3 entries but only entry 0
// counts.
bool TechniqueAllSet(const std::vector<bool>& passes, uint32_t count) {
  for (uint32_t i = 0; i < count; ++i) {
    if (!passes[i]) return false;
  }
  return true;
}

bool TechniqueAnySet(const std::vector<bool>& passes, uint32_t count) {
  for (uint32_t i = 0; i < count; ++i) {
    if (passes[i]) return true;
  }
  return false;
}

}  // namespace

NiD3DXEffectTechnique::NiD3DXEffectTechnique() = default;

NiD3DXEffectTechnique::~NiD3DXEffectTechnique() {
  NiD3DUtility::Trace("Killing NiD3DXEffectTechnique %u\n", m_uiImplementation);
  // A shader the renderer still holds no longer reaches this technique.
  if (m_spShader) m_spShader->SetTechnique(nullptr);
}

void NiD3DXEffectTechnique::Initialize(const NiD3DXEffectTechniqueDesc& desc) {
  m_kName = desc.techniqueName;
  m_spRequirements = std::make_unique<NiShaderRequirementDesc>();
  m_spRequirements->SetName(desc.shaderName.c_str());
  // An empty description is handed on as null, so a reader of the requirements must expect a null
  // description.
  m_spRequirements->SetDescription(desc.description.empty() ? nullptr : desc.description.c_str());
  m_spRequirements->AddPixelShaderVersion(desc.pixelShaderVersion);
  m_spRequirements->AddVertexShaderVersion(desc.vertexShaderVersion);
  m_spRequirements->AddUserVersion(desc.userVersion);
  m_spRequirements->SetSupportsDX9(true);
  m_spRequirements->SetSupportsXenon(true);
  m_spRequirements->SetBonesPerPartition(desc.bonesPerPartition);
  m_spRequirements->SetBinormalTangentMethod(desc.nbtMethod);
  m_spRequirements->SetSoftwareVertexProcessingRequired(desc.softwareVPRequired);
  m_spRequirements->SetSoftwareVertexProcessingFallback(desc.softwareVPFallback);
  m_uiImplementation = desc.implementation;
  m_bUsesNiRenderState = desc.usesNiRenderState;
  m_bUsesNiLightState = desc.usesNiLightState;
}

// The technique stores a plain pointer and does not own the parameter, which must outlive it. The
// order of the calls matters: ChooseBoneLayout takes the first palette that fits.
void NiD3DXEffectTechnique::AddParameter(NiD3DXEffectParameter* parameter) {
  if (!parameter) return;
  m_kParameters.push_back(parameter);
  m_bUsesTime = m_bUsesTime || parameter->IsTimeParameter();
}

void NiD3DXEffectTechnique::LinkHandles(ID3DXEffect* effect) {
  D3DXHANDLE handle = effect ? effect->GetTechniqueByName(m_kName.c_str()) : nullptr;
  // An unchanged handle means there is nothing new to read. ClearHandle sets the handle to null,
  // so the next link to a compiled effect gets past this test and reads the passes again.
  if (handle == m_hTechnique) return;
  m_hTechnique = handle;
  D3DXTECHNIQUE_DESC technique{};
  if (!handle || FAILED(effect->GetTechniqueDesc(handle, &technique))) return;
  // The pass arrays grow with the passes and never shrink.
  if (technique.Passes > m_kVertexPasses.size()) {
    m_kVertexPasses.resize(technique.Passes, false);
    m_kPixelPasses.resize(technique.Passes, false);
  }
  m_uiPassCount = technique.Passes;
  for (uint32_t pass = 0; pass < technique.Passes; ++pass) {
    D3DXPASS_DESC desc{};
    // A pass whose description cannot be read counts as having neither a vertex nor a pixel
    // program.
    const bool read = SUCCEEDED(effect->GetPassDesc(effect->GetPass(handle, pass), &desc));
    m_kVertexPasses[pass] = read && desc.pVertexShaderFunction;
    m_kPixelPasses[pass] = read && desc.pPixelShaderFunction;
  }
}

bool NiD3DXEffectTechnique::IsVertexShaderInEveryPass() const { return TechniqueAllSet(m_kVertexPasses, m_uiPassCount); }
bool NiD3DXEffectTechnique::IsVertexShaderInAnyPass() const { return TechniqueAnySet(m_kVertexPasses, m_uiPassCount); }
bool NiD3DXEffectTechnique::IsPixelShaderInEveryPass() const { return TechniqueAllSet(m_kPixelPasses, m_uiPassCount); }
bool NiD3DXEffectTechnique::IsPixelShaderInAnyPass() const { return TechniqueAnySet(m_kPixelPasses, m_uiPassCount); }

void NiD3DXEffectTechnique::ChooseBoneLayout(ID3DXEffect* effect, uint32_t& registers, bool& worldSpace) const {
  // These defaults stand when no parameter qualifies: four registers per bone, bones not in world
  // space.
  registers = 4;
  worldSpace = false;
  const uint32_t bones = m_spRequirements->GetBonesPerPartition();
  for (const NiD3DXEffectParameter* parameter : m_kParameters) {
    const uint32_t mapping = parameter->GetPredefinedMapping();
    if (mapping < kTechniqueBoneMatrix3 || mapping > kTechniqueSkinBoneMatrix4) continue;
    // A palette that is declared but not used by this technique must not decide the layout, so the
    // effect is asked about this technique's handle. The search then goes on to the next
    // parameter.
    if (parameter->GetRegisterCount() < bones || !effect->IsParameterUsed(parameter->GetHandle(), m_hTechnique)) {
      continue;
    }
    // Mapping 33 gives 3 registers in world space, 34 gives 4 in world space, 35 gives 3 and 36
    // gives 4, both without world space.
    registers = (mapping == kTechniqueBoneMatrix3 || mapping == kTechniqueSkinBoneMatrix3) ? 3 : 4;
    worldSpace = mapping == kTechniqueBoneMatrix3 || mapping == kTechniqueBoneMatrix4;
    return;
  }
}

// Tries the technique in the vertex processing mode it needs and reports that mode in software.
// The device's mode on entry is put back after the trial, so the caller must store the reported
// mode for drawing.
bool NiD3DXEffectTechnique::Validate(ID3DXEffect* effect, NiDX9Renderer& renderer, bool& software) const {
  NiDX9StateCache& cache = *renderer.GetRenderState();
  const bool was = cache.IsSoftwareVertexProcessing();
  const bool canSoftware = renderer.IsSoftwareVertexProcessing() || renderer.IsMixedVertexProcessing();
  // Only a mixed device can change between hardware and software vertex processing; other devices
  // stay in the mode they have.
  const bool maySwitch = renderer.IsMixedVertexProcessing();
  software = was;
  const bool required = GetSoftwareVPRequired();
  const bool fallback = GetSoftwareVPFallback();
  if (required) {
    if (!canSoftware || (!was && !maySwitch)) return false;
    software = true;
  } else if (fallback && was) {
    if (!maySwitch) return false;
    software = false;
  }
  // Validation judges the technique against the device's current state, so the mode and the
  // texture stages have to be set up before the call.
  if (software != was) cache.SelectSoftwareVertexProcessing(software);
  NiD3DXEffectShader::ResetTextureStages(renderer);
  bool valid = SUCCEEDED(effect->ValidateTechnique(m_hTechnique));
  // Second try, in software, for a technique with the fallback. On a mixed device that entered in
  // software mode, the first try runs with software false; if it fails, this one runs with true,
  // which equals was, and nothing needs restoring below.
  if (!valid && fallback && maySwitch && !software) {
    software = true;
    cache.SelectSoftwareVertexProcessing(true);
    valid = SUCCEEDED(effect->ValidateTechnique(m_hTechnique));
  }
  if (software != was) cache.SelectSoftwareVertexProcessing(was);
  return valid;
}

NiD3DXEffectShader* NiD3DXEffectTechnique::GetD3DShader(NiDX9Renderer* renderer) {
  // The shader is made once; later calls return it without validating again or looking at the
  // renderer.
  if (m_spShader) return m_spShader;
  if (!renderer || !renderer->GetRenderState() || !m_pkFile) return nullptr;
  // An effect released with an earlier renderer's device is compiled again
  // for this one.
  if (!m_pkFile->GetEffect()) m_pkFile->Recreate(renderer);
  // Tested after Recreate rather than before, since a technique has no handle until it is linked
  // to a compiled effect.
  if (!m_hTechnique) return nullptr;
  ID3DXEffect* effect = m_pkFile->IsLinked() ? m_pkFile->GetD3DXEffect() : nullptr;
  if (!effect) return nullptr;
  uint32_t registers = 4;
  bool worldSpace = false;
  if (m_spRequirements->GetBonesPerPartition() != 0) ChooseBoneLayout(effect, registers, worldSpace);
  bool software = false;
  if (!Validate(effect, *renderer, software)) return nullptr;
  // Set only once the technique has validated. From here on the effect sends its state changes
  // through the router instead of straight to the device.
  effect->SetStateManager(NiD3DXEffectStateRouter::GetInstance(renderer));
  m_spShader = new NiD3DXEffectShader;
  m_spShader->SetTechnique(this);
  const char* name = m_spRequirements->GetName();
  m_spShader->SetName(NiFixedString(name ? name : ""));
  // The technique set may overwrite this number with DEFAULT_IMPLEMENTATION when it chose the
  // technique itself; the technique index set next still tells which technique it is.
  m_spShader->SetImplementation(m_uiImplementation);
  m_spShader->SetTechniqueIndex(m_uiImplementation);
  m_spShader->SetUsesRenderState(m_bUsesNiRenderState);
  m_spShader->SetUsesLightState(m_bUsesNiLightState);
  m_spShader->SetSoftwareVertexProcessing(software);
  if (m_spRequirements->GetBonesPerPartition() != 0) m_spShader->SetBoneLayout(registers, worldSpace);
  return m_spShader;
}

// Drops the technique's own reference. The next GetD3DShader call validates afresh and makes a new
// shader.
bool NiD3DXEffectTechnique::ReleaseShader() {
  if (!m_spShader) return false;
  m_spShader = nullptr;
  return true;
}

// Unlike ReleaseShader, this keeps the shader object, so GetD3DShader goes on returning the same
// one.
void NiD3DXEffectTechnique::ClearHandle() {
  m_hTechnique = nullptr;
  if (m_spShader) m_spShader->DestroyRendererData();
}
