// Binary shaders built from a shader description for the current device.
#include <cstdint>

#include "engine/material/NiShaderAttributeInfo.h"
#include "engine/render/NiD3DShaderDeclaration.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiShaderDescription.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/shaderlib/NSBCapabilities.h"
#include "engine/shaderlib/NSBShader.h"
#include "engine/shaderlib/NiBinaryShader.h"
#include "engine/system/NiDebugOutput.h"

namespace {

// Sixteen 4-byte floats, the size of the matrix copied in RegisterGlobalTransforms.
constexpr uint32_t kGlobalMatrixBytes = 64;

}  // namespace

NSBShader::NSBShader() = default;

NSBShader::~NSBShader() { NiDebugOutput(("Killing NSBShader " + m_kName + "\n").c_str()); }

NSBShader::CreateShaderFunction NSBShader::ms_pfnCreateShader = &NSBShader::DefaultCreateNiBinaryShader;

void NSBShader::SetCreateShaderFunction(CreateShaderFunction function) {
  // Null restores the default, so GetD3DShader can call through the pointer without a test.
  ms_pfnCreateShader = function ? function : &NSBShader::DefaultCreateNiBinaryShader;
}

// Makes nothing itself: the null result leads GetD3DShader to create a plain NiBinaryShader. The
// warning appears only for a non-empty class name, where a specific class was expected.
NiBinaryShader* NSBShader::DefaultCreateNiBinaryShader(const char* className) {
  if (className && *className) {
    NiRenderer::ReportWarning(
        "NSBShader::DefaultCreateNiBinaryShader called for class name %s\n"
        "   Did you intend to have a callback set for this???\n",
        className);
  }
  return nullptr;
}

// Walks the stages of each pass and handles those that use a global transform. A missing attribute
// makes the result false but does not stop the walk, so the remaining matrices are still
// registered or released. The same walk serves both directions, so the two calls cover the same
// names as long as the implementation is unchanged between them.
bool NSBShader::RegisterGlobalTransforms(const NSBImplementation& implementation, bool release) {
  bool ok = true;
  for (uint32_t p = 0; p < implementation.GetPassCount(); ++p) {
    // The casts are needed because GetPass and GetStage are not const; with `create` false they
    // are used for lookup only.
    const NSBPassDesc* pass = const_cast<NSBImplementation&>(implementation).GetPass(p, false);
    if (!pass) continue;
    for (uint32_t s = 0; s < pass->GetStageCount(); ++s) {
      const NSBStageDesc* stage = const_cast<NSBPassDesc*>(pass)->GetStage(s, false);
      if (!stage || !stage->UsesGlobalTransform()) continue;
      const NSBAttributeEntry* attribute = m_kGlobalAttributes.FindEntry(stage->GetGlobalName());
      if (!attribute) {
        ok = false;
        continue;
      }
      const NiFixedString name(stage->GetGlobalName().c_str());
      if (release) {
        NiShaderFactory::UnregisterGlobalValue(name);
        continue;
      }
      // Starts as the identity so that the matrix has defined contents before GetValue_Matrix4,
      // whose outcome is not tested.
      float matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
      attribute->GetValue_Matrix4(matrix, kGlobalMatrixBytes);
      NiShaderFactory::RegisterGlobalValue(name, attribute->GetType(), kGlobalMatrixBytes, matrix);
    }
  }
  return ok;
}

bool NSBShader::CreateDeclaration(NiBinaryShader& shader, const NSBImplementation& implementation,
                                  NiDX9Renderer* renderer) {
  // An implementation that names no packing definition needs no declaration, and that counts as
  // success.
  if (implementation.GetPackingDef().empty()) return true;
  NSBPackingDef* packing = FindPackingDef(implementation.GetPackingDef(), false);
  if (!packing) {
    NiRenderer::ReportError("NSBShader::GetD3DShader - %s - Failed to find packing definition for implementation.\n",
                            m_kName.c_str());
    return false;
  }
  NiPointer<NiD3DShaderDeclaration> declaration = packing->GetD3DDeclaration(renderer);
  if (!declaration) {
    NiRenderer::ReportError(
        "NSBShader::GetD3DShader - %s - Failed to convert packing definition to NiD3DShaderDeclaration.\n",
        m_kName.c_str());
    return false;
  }
  shader.SetDeclaration(declaration);
  return true;
}

// Chooses an implementation, creates the shader object, copies names and user data into it, then
// sets it up, gives it a declaration and initialises it. The shader is held by an NiPointer
// throughout, so an early return drops this reference.
NiPointer<NiBinaryShader> NSBShader::GetD3DShader(NiDX9Renderer* renderer, int32_t requested) {
  if (!renderer) return nullptr;
  const NSBCapabilities caps = NSBCapabilities::FromRenderer(*renderer);
  NSBImplementation* implementation = nullptr;
  // The sign is tested before the cast, as -1 would otherwise become a huge index. Numbers outside
  // the list go to PickImplementation without a warning: 5 in a list of three is treated like -1.
  // A number inside the list that fails the check is reported first.
  if (requested >= 0 && static_cast<uint32_t>(requested) < m_kImplementations.size()) {
    NSBImplementation* candidate = GetImplementation(static_cast<uint32_t>(requested));
    if (CheckImplementation(candidate, caps) != 0) {
      implementation = candidate;
    } else {
      NiRenderer::ReportWarning("NSBShader::GetD3DShader - %s - Requested implementation (%d) invalid on operating "
                                "hardware.\n",
                                m_kName.c_str(), requested);
    }
  }
  if (!implementation) implementation = PickImplementation(caps);
  if (!implementation) {
    NiRenderer::ReportWarning("NSBShader::GetD3DShader - %s - Unable to find valid implementation for hardware.\n",
                              m_kName.c_str());
    return nullptr;
  }

  // The callback may return null for class names it does not handle.
  NiPointer<NiBinaryShader> shader = ms_pfnCreateShader(implementation->GetClassName().c_str());
  if (!shader) shader = new NiBinaryShader;
  shader->SetD3DRenderer(renderer);
  shader->SetName(NiFixedString(m_kName.c_str()));
  // The number asked for, not the one chosen: -1 and numbers past the list
  // stay as given.
  shader->SetImplementation(static_cast<uint32_t>(requested));
  shader->SetShaderUserDefinedDataSet(m_spUserDefinedDataSet);
  shader->SetImplementationUserDefinedDataSet(implementation->GetUserDefinedDataSet());
  for (uint32_t p = 0; p < implementation->GetPassCount(); ++p) {
    NSBPassDesc* pass = implementation->GetPass(p, false);
    // Passes that do not exist are given null data, so each pass index gets a call.
    shader->SetPassUserDefinedDataSet(p, pass ? pass->GetUserDefinedDataSet() : nullptr);
  }

  // The global matrices stay registered only while the shader is set up and given its declaration.
  // Each way out from here on must release them, which is why both failure branches below repeat
  // the call. A matrix that cannot be found only gives a warning.
  if (!RegisterGlobalTransforms(*implementation, false)) {
    NiRenderer::ReportWarning("NSBShader::GetD3DShader - %s - Failed to register global texture stage variables.\n",
                              m_kName.c_str());
  }
  // The description is null here unless BuildShaderDesc has been called before.
  if (!implementation->SetupNiBinaryShader(*shader, m_spShaderDesc)) {
    NiRenderer::ReportError("NSBShader::GetD3DShader - %s - Failed to setup the binary shader.\n", m_kName.c_str());
    RegisterGlobalTransforms(*implementation, true);
    return nullptr;
  }
  if (!CreateDeclaration(*shader, *implementation, renderer)) {
    RegisterGlobalTransforms(*implementation, true);
    return nullptr;
  }
  if (!RegisterGlobalTransforms(*implementation, true)) {
    NiRenderer::ReportWarning("NSBShader::GetD3DShader - %s - Failed to release global texture stage variables.\n",
                              m_kName.c_str());
  }
  // Comes last, once states, programs and declaration are in place; the global matrices are
  // already released by now.
  if (!shader->Initialize()) {
    NiRenderer::ReportWarning("NSBShader::GetD3DShader - %s -  Failed to initialize shader.\n", m_kName.c_str());
    return nullptr;
  }
  return shader;
}

// Changes made to the shader after the first call do not show in the kept description, so load and
// edit the shader before calling this.
NiShaderDescription* NSBShader::BuildShaderDesc() {
  if (m_spShaderDesc) return m_spShaderDesc;
  m_spShaderDesc = new NiShaderDescription;
  NiShaderDescription& desc = *m_spShaderDesc;
  desc.SetName(m_kName.c_str());
  desc.SetDescription(m_kDescription.empty() ? nullptr : m_kDescription.c_str());
  // The summary comes from WidenSummary. If that has never run, the lowest version is still
  // 0xFFFFFFFF and the highest 0.
  desc.AddPixelShaderVersion(m_uiMinPS);
  desc.AddPixelShaderVersion(m_uiMaxPS);
  desc.AddVertexShaderVersion(m_uiMinVS);
  desc.AddVertexShaderVersion(m_uiMaxVS);
  desc.AddUserVersion(m_uiMinUser);
  desc.AddUserVersion(m_uiMaxUser);
  desc.AddPlatformFlags(m_uiPlatforms);
  for (uint32_t i = 0; i < m_kAttributes.GetEntryCount(); ++i) {
    const NSBAttributeEntry* entry = m_kAttributes.GetEntry(i);
    // A null entry is passed on as a null attribute rather than skipped.
    NiPointer<NiShaderAttributeInfo> attribute = entry ? entry->CreateShaderAttributeDesc() : nullptr;
    desc.AddAttribute(attribute);
  }
  desc.SetImplementationCount(GetImplementationCount());
  for (uint32_t i = 0; i < m_kImplementations.size(); ++i) {
    NSBImplementation* implementation = m_kImplementations[i].get();
    if (!implementation) continue;
    // Has a side effect: an implementation without requirements is given a default set that stays
    // with it.
    const NSBRequirementSet& requirements = *implementation->ObtainRequirements();
    // The description's own bone and tangent settings come from slot 0 alone; the other
    // implementations' values appear only in their records.
    if (i == 0) {
      desc.SetBonesPerPartition(requirements.m_uiBonesPerPartition);
      desc.SetBinormalTangentMethod(requirements.m_uiBinormalTangentMethod);
      desc.SetBinormalTangentUVSource(static_cast<uint16_t>(requirements.m_uiBinormalTangentUVSource));
    }
    auto* record = new NiShaderRequirementDesc;
    record->SetName(implementation->GetName().c_str());
    record->SetDescription(implementation->GetDescription().empty() ? nullptr
                                                                    : implementation->GetDescription().c_str());
    // The record gets the raw versions, so 0 still stands for no requirement here.
    record->AddPixelShaderVersion(requirements.m_uiPSVersion);
    record->AddVertexShaderVersion(requirements.m_uiVSVersion);
    record->AddUserVersion(requirements.m_uiUserVersion);
    record->AddPlatformFlags(requirements.m_uiPlatformFlags);
    record->SetBonesPerPartition(requirements.m_uiBonesPerPartition);
    record->SetBinormalTangentMethod(requirements.m_uiBinormalTangentMethod);
    record->SetBinormalTangentUVSource(static_cast<uint16_t>(requirements.m_uiBinormalTangentUVSource));
    record->SetSoftwareVertexProcessingFallback(requirements.m_bSoftwareVPAcceptable);
    record->SetSoftwareVertexProcessingRequired(requirements.m_bSoftwareVPRequired);
    desc.SetImplementation(i, record);
  }
  return m_spShaderDesc;
}
