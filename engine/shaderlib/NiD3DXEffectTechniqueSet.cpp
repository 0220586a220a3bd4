/*
 * Holds the techniques of one shader name by implementation index and answers requests for a
 * shader. A request with an index goes to that technique; without one, or with an empty slot, the
 * techniques are tried in index order and the first that yields a shader is remembered in
 * m_pkChosen. The same slots feed the shader description, which is built on first demand.
 * m_pkChosen is a plain pointer to a technique that the slots keep alive, so code that replaces a
 * slot must keep the two in step.
 */
#include "engine/shaderlib/NiD3DXEffectTechniqueSet.h"

#include <algorithm>

#include "engine/material/NiShaderAttributeInfo.h"
#include "engine/shaderlib/NiD3DXEffectAttributeList.h"
#include "engine/shaderlib/NiD3DXEffectShader.h"
#include "engine/render/NiD3DUtility.h"

namespace {

// Returns a new record that the caller must hand to an owner.
NiShaderRequirementDesc* TechniqueSetCopyRequirements(const NiShaderRequirementDesc& source) {
  auto* copy = new NiShaderRequirementDesc;
  copy->SetName(source.GetName());
  copy->SetDescription(source.GetDescription());
  copy->AddRequirements(source);
  copy->SetBonesPerPartition(source.GetBonesPerPartition());
  copy->SetBinormalTangentMethod(source.GetBinormalTangentMethod());
  copy->SetBinormalTangentUVSource(source.GetBinormalTangentUVSource());
  copy->SetSoftwareVertexProcessingRequired(source.GetSoftwareVertexProcessingRequired());
  copy->SetSoftwareVertexProcessingFallback(source.GetSoftwareVertexProcessingFallback());
  return copy;
}

}  // namespace

NiD3DXEffectTechniqueSet::~NiD3DXEffectTechniqueSet() {
  NiD3DUtility::Trace("Killing NiD3DXEffectTechniqueSet %s\n", m_kName.c_str());
}

bool NiD3DXEffectTechniqueSet::PlaceTechnique(NiD3DXEffectTechnique* technique) {
  if (!technique || technique->GetImplementation() >= MAX_IMPLEMENTATIONS) return false;
  const uint32_t index = technique->GetImplementation();
  // Slots are created up to the index and may stay empty: placing implementation 3 in an empty set
  // makes four slots, of which 0 to 2 are null. Every loop over the slots therefore tests for
  // null.
  if (index >= m_kTechniques.size()) m_kTechniques.resize(static_cast<size_t>(index) + 1);
  // The assignment below may destroy the old technique, which would leave m_pkChosen dangling.
  if (m_pkChosen == m_kTechniques[index]) m_pkChosen = nullptr;
  m_kTechniques[index] = technique;
  return true;
}

// Counts filled slots only. With techniques at 0 and 3 this gives 2, while GetSize gives 4.
uint32_t NiD3DXEffectTechniqueSet::GetUsedCount() const {
  auto placed = [](const NiD3DXEffectTechniquePtr& technique) { return technique != nullptr; };
  return static_cast<uint32_t>(std::count_if(m_kTechniques.begin(), m_kTechniques.end(), placed));
}

NiD3DXEffectTechnique* NiD3DXEffectTechniqueSet::GetTechnique(uint32_t implementation) const {
  return implementation < m_kTechniques.size() ? m_kTechniques[implementation] : nullptr;
}

NiD3DXEffectShader* NiD3DXEffectTechniqueSet::GetD3DShader(NiDX9Renderer* renderer, uint32_t implementation) {
  // A technique that is present but refused by the device gives null here; the fallback choice
  // serves only an empty slot or an index past the end.
  if (NiD3DXEffectTechnique* technique = GetTechnique(implementation)) return technique->GetD3DShader(renderer);
  return GetD3DShader(renderer);
}

NiD3DXEffectShader* NiD3DXEffectTechniqueSet::GetD3DShader(NiDX9Renderer* renderer) {
  // Once chosen, the technique answers alone and the others are not tried again until the choice
  // is cleared.
  if (m_pkChosen) return m_pkChosen->GetD3DShader(renderer);
  for (const NiD3DXEffectTechniquePtr& technique : m_kTechniques) {
    if (!technique) continue;
    NiD3DXEffectShader* shader = technique->GetD3DShader(renderer);
    if (!shader) continue;
    m_pkChosen = technique;
    // Marks the shader as picked by the fallback. The technique keeps this same shader object, so
    // a later request by index returns it with this number too.
    shader->SetImplementation(DEFAULT_IMPLEMENTATION);
    return shader;
  }
  return nullptr;
}

// The attributes matter only on the first call; later calls return the description already built.
NiShaderDescription* NiD3DXEffectTechniqueSet::GetShaderDesc(const NiD3DXEffectAttributeList& attributes) {
  if (m_spDescription) return m_spDescription;
  m_spDescription = new NiShaderDescription;
  m_spDescription->SetName(m_kName.c_str());
  if (NiD3DXEffectTechnique* first = GetTechnique(0)) {
    m_spDescription->SetDescription(first->GetRequirementDesc()->GetDescription());
  }
  m_spDescription->SetImplementationCount(GetUsedCount());
  for (const auto& attribute : attributes.GetAttributes()) {
    // The description gets its own copy of each attribute, so it shares no record with the file's
    // list.
    NiPointer<NiShaderAttributeInfo> copy = new NiShaderAttributeInfo;
    copy->CopyFrom(*attribute);
    m_spDescription->AddAttribute(copy);
  }
  // The index i is the implementation number, so empty slots are skipped without renumbering the
  // ones after them.
  for (uint32_t i = 0; i < m_kTechniques.size(); ++i) {
    if (!m_kTechniques[i]) continue;
    const NiShaderRequirementDesc& requirements = *m_kTechniques[i]->GetRequirementDesc();
    m_spDescription->AddRequirements(requirements);
    m_spDescription->SetBonesPerPartition(requirements.GetBonesPerPartition());
    m_spDescription->SetBinormalTangentMethod(requirements.GetBinormalTangentMethod());
    m_spDescription->SetSoftwareVertexProcessingRequired(requirements.GetSoftwareVertexProcessingRequired());
    m_spDescription->SetSoftwareVertexProcessingFallback(requirements.GetSoftwareVertexProcessingFallback());
    // The description owns its implementation records: a copy.
    m_spDescription->SetImplementation(i, TechniqueSetCopyRequirements(requirements));
  }
  return m_spDescription;
}

void NiD3DXEffectTechniqueSet::ReleaseShaders() {
  for (const NiD3DXEffectTechniquePtr& technique : m_kTechniques) {
    if (technique) technique->ReleaseShader();
  }
  m_pkChosen = nullptr;
}

// The shaders stay with their techniques, and so does the choice made among them.
void NiD3DXEffectTechniqueSet::ClearHandles() {
  for (const NiD3DXEffectTechniquePtr& technique : m_kTechniques) {
    if (technique) technique->ClearHandle();
  }
}
