/*
 * Keeps what is read from an effect apart from the effect itself, so that the effect can be
 * released and replaced while the parameters and techniques stay. SetEffect takes a new effect,
 * has Parse read it the first time only, and links the handles when there is a device.
 * ReleaseEffect undoes the link, and Recreate brings an effect back through the file cache.
 * Techniques point to parameters owned here, which fixes the order of parsing and of destruction.
 */
#include "engine/shaderlib/NiD3DXEffectFile.h"

#include <algorithm>

#include "engine/scene/NiShaderFactory.h"
#include "engine/shaderlib/NiD3DXEffectFileCache.h"
#include "engine/shaderlib/NiD3DXEffectParameterDesc.h"
#include "engine/shaderlib/NiD3DXEffectParser.h"
#include "engine/render/NiD3DUtility.h"
#include "platform/d3dx/ID3DXEffect.h"

NiD3DXEffectFile::~NiD3DXEffectFile() {
  NiD3DUtility::Trace("Killing NiD3DXEffectFile %s\n", m_kName.c_str());
  // Must come before the lists are cleared, since it goes through both to drop handles and
  // textures. The techniques go before the parameters they point to.
  ReleaseEffect();
  m_kTechniqueSets.clear();
  m_kParameters.clear();
}

bool NiD3DXEffectFile::SetEffect(ID3DXBaseEffect* effect, IDirect3DDevice9* device) {
  // On this early exit no reference is taken over.
  if (effect == m_pkEffect) return false;
  ReleaseEffect();
  m_pkEffect = effect;
  if (!Parse(device)) return false;
  if (!device) return true;
  // Set before linking because LinkHandles does nothing for a file that is not marked as linked.
  m_bLinked = true;
  return LinkHandles();
}

bool NiD3DXEffectFile::Parse(IDirect3DDevice9*) {
  // A replacement effect is not read again; it only gets new handles for the parameters and
  // techniques already known.
  if (m_bParsed) return true;
  uint32_t parameters = 0;
  uint32_t techniques = 0;
  if (!NiD3DXEffectParser::GetEffectCounts(m_pkEffect, parameters, techniques)) return false;
  NiD3DXEffectParser::ResetCounters();
  for (uint32_t i = 0; i < parameters; ++i) {
    const NiD3DXEffectParameterDesc* desc = NiD3DXEffectParser::ParseParameter(m_pkEffect, i);
    if (!desc) continue;
    auto parameter = std::make_unique<NiD3DXEffectParameter>();
    if (parameter->Initialize(*desc, m_kAttributes)) m_kParameters.push_back(std::move(parameter));
  }
  // Techniques come after the parameters because AddTechnique goes through the finished parameter
  // list to see which ones each technique uses.
  for (uint32_t i = 0; i < techniques; ++i) {
    const NiD3DXEffectTechniqueDesc* desc = NiD3DXEffectParser::ParseTechnique(m_pkEffect, i);
    if (!desc) continue;
    NiD3DXEffectTechniquePtr technique = new NiD3DXEffectTechnique;
    technique->Initialize(*desc);
    technique->SetFile(this);
    AddTechnique(technique);
  }
  // Waits until all techniques are in, as a parameter may be used by the last one alone. Moving
  // the owning pointers does not move the parameters, so the techniques' pointers stay valid. The
  // attributes already offered are not removed.
  m_kParameters.erase(std::remove_if(m_kParameters.begin(), m_kParameters.end(),
                                     [](const std::unique_ptr<NiD3DXEffectParameter>& p) { return !p->IsUsed(); }),
                      m_kParameters.end());
  m_bParsed = true;
  return true;
}

void NiD3DXEffectFile::AddTechnique(NiD3DXEffectTechnique* technique) {
  const char* shaderName = technique->GetRequirementDesc()->GetName();
  const std::string setName = shaderName ? shaderName : "";
  // The lookup creates an empty entry for a new name, which is filled just below. A technique
  // without a shader name goes into the set with the empty name.
  NiD3DXEffectTechniqueSetPtr& set = m_kTechniqueSets[setName];
  if (!set) {
    set = new NiD3DXEffectTechniqueSet;
    set->SetName(setName);
  }
  if (!set->PlaceTechnique(technique)) {
    NiShaderFactory::ReportError(1, true, "NiD3DXEffectFile: technique \"%s\" of %s has implementation %u, "
                                          "beyond the last allowed; it is left out\n",
                                 technique->GetTechniqueName().c_str(), m_kName.c_str(),
                                 technique->GetImplementation());
    // Removes a set that was made only for the refused technique. The reference to the set is
    // invalid from here on, so the function must return.
    if (set->GetUsedCount() == 0) m_kTechniqueSets.erase(setName);
    return;
  }
  for (const auto& parameter : m_kParameters) {
    if (!NiD3DXEffectParser::IsParameterUsedByTechnique(m_pkEffect, parameter->GetName(),
                                                        technique->GetTechniqueName().c_str())) {
      continue;
    }
    parameter->SetUsed(true);
    technique->AddParameter(parameter.get());
  }
}

ID3DXEffect* NiD3DXEffectFile::GetD3DXEffect() const { return m_pkEffect ? m_pkEffect->AsEffect() : nullptr; }

bool NiD3DXEffectFile::LinkHandles() {
  ID3DXEffect* effect = m_bLinked ? GetD3DXEffect() : nullptr;
  if (!effect) return false;
  for (const auto& parameter : m_kParameters) parameter->LinkHandle(effect);
  for (const auto& entry : m_kTechniqueSets) {
    for (uint32_t i = 0; i < entry.second->GetSize(); ++i) {
      // Slots in a set can be empty, so each one is tested.
      if (NiD3DXEffectTechnique* technique = entry.second->GetTechnique(i)) technique->LinkHandles(effect);
    }
  }
  return true;
}

void NiD3DXEffectFile::ReleaseEffect() {
  if (!m_pkEffect) return;
  // The state manager is detached while the effect is still held and the linked flag still set;
  // after the lines below neither could be used to reach it.
  if (ID3DXEffect* effect = m_bLinked ? GetD3DXEffect() : nullptr) effect->SetStateManager(nullptr);
  m_pkEffect->Release();
  m_pkEffect = nullptr;
  m_bLinked = false;
  for (const auto& entry : m_kTechniqueSets) entry.second->ClearHandles();
  for (const auto& parameter : m_kParameters) parameter->ReleaseTexture();
}

bool NiD3DXEffectFile::Recreate(NiRenderer* renderer) {
  NiD3DXEffectFileCache* cache = NiD3DXEffectFileCache::GetInstance();
  NiD3DXEffectFileCache::SetEffectRenderer(renderer);
  // Compiled again into this file, not into a new one of the same name.
  NiD3DXEffectFile* self = this;
  // A file that is still linked skips the load and only looks up its handles again. If the load
  // fails, the file stays unlinked and LinkHandles returns false.
  if (!m_bLinked || !m_pkEffect) cache->LoadEffectFromFile(m_kName, self);
  return LinkHandles();
}

NiD3DXEffectTechniqueSet* NiD3DXEffectFile::GetTechniqueSet(const std::string& name) const {
  auto found = m_kTechniqueSets.find(name);
  // The conversion is written out so that both arms of the conditional agree on a raw pointer; the
  // set stays owned by the map.
  return found == m_kTechniqueSets.end() ? nullptr : found->second.operator NiD3DXEffectTechniqueSet*();
}

// Direct3D needs this before the device is reset, and OnResetDevice after it. Files without a
// linked effect have nothing to do in either call.
void NiD3DXEffectFile::OnLostDevice() {
  if (ID3DXEffect* effect = m_bLinked ? GetD3DXEffect() : nullptr) effect->OnLostDevice();
}

void NiD3DXEffectFile::OnResetDevice() {
  if (ID3DXEffect* effect = m_bLinked ? GetD3DXEffect() : nullptr) effect->OnResetDevice();
}
