/*
 * Holds one implementation's settings and passes, moves them to and from a binary stream, and
 * builds a renderer shader from them. Optional parts stay null until an Obtain method, a setter or
 * a load supplies them, and SetupNiBinaryShader treats null as defaults or as nothing to set.
 * LoadBinary and SaveBinary must agree on field order; loading branches on the stream's version,
 * while saving writes a single layout. Passes sit in slots that may be empty, so the counting,
 * saving and setup loops each check for null.
 */
#include "engine/shaderlib/NSBImplementation.h"

#include "engine/render/NiD3DPass.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/shaderlib/NiBinaryShader.h"
#include "engine/shaderlib/NSBStream.h"

namespace {
// A pass's smallest file form (the first version): ten lengths, flags and
// the stage count.
constexpr uint32_t MIN_PASS_BYTES = 40;
// Slots, not passes: a fresh implementation has four empty slots and GetPassCount returns 0.
constexpr uint32_t FRESH_PASS_SLOTS = 4;
}  // namespace

NSBImplementation::NSBImplementation() : m_kPasses(FRESH_PASS_SLOTS) {}

NSBImplementation::~NSBImplementation() = default;

NSBRequirementSet* NSBImplementation::ObtainRequirements() {
  if (!m_pkRequirements) m_pkRequirements = std::make_unique<NSBRequirementSet>();
  return m_pkRequirements.get();
}

NSBStateGroup* NSBImplementation::ObtainStateGroup() {
  if (!m_pkRenderStateGroup) m_pkRenderStateGroup = std::make_unique<NSBStateGroup>();
  return m_pkRenderStateGroup.get();
}

// Type 1 must match what GetPixelConstantMap tests for, otherwise the map would yield no engine
// map; the vertex one uses 0 likewise.
NSBConstantMap* NSBImplementation::ObtainPixelConstantMap() {
  if (m_spPixelConstantMap == nullptr) m_spPixelConstantMap = NSBConstantMap::Create(1);
  return m_spPixelConstantMap;
}

NSBConstantMap* NSBImplementation::ObtainVertexConstantMap() {
  if (m_spVertexConstantMap == nullptr) m_spVertexConstantMap = NSBConstantMap::Create(0);
  return m_spVertexConstantMap;
}

// Asking for index 6 with four slots grows the vector to seven and creates only pass 6; slots 4
// and 5 stay empty. Pass pointers handed out earlier stay valid, because resizing moves the owning
// pointers and not the passes.
NSBPassDesc* NSBImplementation::GetPass(uint32_t index, bool create) {
  if (index < m_kPasses.size() && m_kPasses[index]) return m_kPasses[index].get();
  if (!create || index >= NSBStream::MAX_SLOTS) return nullptr;
  if (index >= m_kPasses.size()) m_kPasses.resize(index + 1);
  m_kPasses[index] = std::make_unique<NSBPassDesc>();
  return m_kPasses[index].get();
}

uint32_t NSBImplementation::GetPassCount() const {
  uint32_t count = 0;
  for (const auto& pass : m_kPasses) count += pass ? 1 : 0;
  return count;
}

// Only a requirements flag of exactly 1 announces the block.
bool NSBImplementation::LoadBinary(NSBStream& stream) {
  uint32_t version = stream.GetVersion();
  uint32_t requirements = 0;
  if (!stream.ReadString(m_kName) || !stream.ReadString(m_kDescription)) return false;
  // Version gates: the class name appears from 0x00010005, the user data set from 0x00010006 and
  // the software flag from 0x00010007; a wrong gate would shift every later read.
  if (version >= 0x00010005 && !stream.ReadString(m_kClassName)) return false;
  if (!stream.ReadU32(m_uiIndex) || !stream.ReadU32(requirements)) return false;
  // Dropped first so that a repeated load does not keep old requirements, and before LoadPasses,
  // which writes into the new ones.
  m_pkRequirements.reset();
  if (requirements == 1 && !ObtainRequirements()->LoadBinary(stream)) return false;
  if (version >= 0x00010006 &&
      !LoadPresent(stream, m_spUserDefinedDataSet, [] { return new NSBUserDefinedDataSet(); })) {
    return false;
  }
  if (!stream.ReadString(m_kPackingDef) ||
      !LoadPresent(stream, m_pkRenderStateGroup, [] { return std::make_unique<NSBStateGroup>(); }) ||
      !LoadPresent(stream, m_spPixelConstantMap, [] { return NSBConstantMap::Create(1); }) ||
      !LoadPresent(stream, m_spVertexConstantMap, [] { return NSBConstantMap::Create(0); }) || !LoadPasses(stream)) {
    return false;
  }
  m_bSoftwareVP = false;
  return version < 0x00010007 || stream.ReadBool(m_bSoftwareVP);
}

// Writes the newest layout with no version test, so a reader needs a version of at least
// 0x00010012, the point from which passes carry a PS3 file name.
bool NSBImplementation::SaveBinary(NSBStream& stream) const {
  if (!stream.WriteString(m_kName) || !stream.WriteString(m_kDescription) || !stream.WriteString(m_kClassName) ||
      !stream.WriteU32(m_uiIndex) || !stream.WriteU32(m_pkRequirements ? 1 : 0)) {
    return false;
  }
  if (m_pkRequirements && !m_pkRequirements->SaveBinary(stream)) return false;
  return SavePresent(stream, m_spUserDefinedDataSet) && stream.WriteString(m_kPackingDef) &&
         SavePresent(stream, m_pkRenderStateGroup) && SavePresent(stream, m_spPixelConstantMap) &&
         SavePresent(stream, m_spVertexConstantMap) && SavePasses(stream) && stream.WriteBool(m_bSoftwareVP);
}

// A pass that needs software vertex processing makes the implementation's
// requirements say so, when the file gave it requirements.
bool NSBImplementation::LoadPasses(NSBStream& stream) {
  uint32_t count = 0;
  if (!stream.ReadCount(count, MIN_PASS_BYTES, NSBStream::MAX_SLOTS)) return false;
  m_kPasses.clear();
  // At least four slots remain: a count of 2 gives four slots with the last two empty, and a count
  // of 6 gives six.
  m_kPasses.resize(count > FRESH_PASS_SLOTS ? count : FRESH_PASS_SLOTS);
  for (uint32_t i = 0; i < count; ++i) {
    m_kPasses[i] = std::make_unique<NSBPassDesc>();
    if (!m_kPasses[i]->LoadBinary(stream)) return false;
    if (m_kPasses[i]->GetSoftwareVertexProcessing() && m_pkRequirements) {
      m_pkRequirements->m_bSoftwareVPRequired = true;
    }
  }
  return true;
}

bool NSBImplementation::SavePasses(NSBStream& stream) const {
  // Empty slots are left out and their positions are not stored, so passes in slots 0 and 2 load
  // back into slots 0 and 1.
  if (!stream.WriteU32(GetPassCount())) return false;
  for (const auto& pass : m_kPasses) {
    if (pass && !pass->SaveBinary(stream)) return false;
  }
  return true;
}

bool NSBImplementation::SetupNiBinaryShader(NiBinaryShader& shader, NiShaderDescription* desc) {
  const NSBRequirementSet defaults;
  // The default set stands in for missing requirements, so that the shader's settings are written
  // either way.
  const NSBRequirementSet& requirements = m_pkRequirements ? *m_pkRequirements : defaults;
  shader.SetUsesRenderState(requirements.m_bUsesNiRenderState);
  shader.SetUsesLightState(requirements.m_bUsesNiLightState);
  shader.SetBonesPerPartition(requirements.m_uiBonesPerPartition);
  shader.SetBinormalTangentMethod(requirements.m_uiBinormalTangentMethod);
  shader.SetBinormalTangentUVSource(requirements.m_uiBinormalTangentUVSource);
  shader.SetBoneMatrixRegisters(requirements.m_uiBoneMatrixRegisters);
  shader.SetBoneCalcMethod(requirements.m_uiBoneCalcMethod);

  NiDX9Renderer* renderer = shader.GetD3DRenderer();
  NiPointer<NiD3DShaderConstantMap> pixelMap =
      m_spPixelConstantMap ? m_spPixelConstantMap->GetPixelConstantMap(renderer, desc) : nullptr;
  NiPointer<NiD3DShaderConstantMap> vertexMap =
      m_spVertexConstantMap ? m_spVertexConstantMap->GetVertexConstantMap(renderer, desc) : nullptr;
  shader.SetPixelConstantMap(pixelMap);
  shader.SetVertexConstantMap(vertexMap);

  std::unique_ptr<NiD3DRenderStateGroup> states;
  if (m_pkRenderStateGroup && m_pkRenderStateGroup->GetStateCount() != 0) {
    states = std::make_unique<NiD3DRenderStateGroup>();
    if (!m_pkRenderStateGroup->ApplyToRenderStates(*states)) return false;
  }
  shader.SetRenderStateGroup(std::move(states));

  const bool softwareRequired = m_pkRequirements && m_pkRequirements->m_bSoftwareVPRequired;
  for (const std::unique_ptr<NSBPassDesc>& passDesc : m_kPasses) {
    if (!passDesc) continue;
    const NSBPassDesc::Program& vertex = passDesc->GetVertexProgram();
    if ((!vertex.files[NSBPassDesc::PLATFORM_DX9].empty() || !vertex.files[NSBPassDesc::PLATFORM_XENON].empty()) &&
        m_kPackingDef.empty()) {
      const char* shaderName = shader.GetName();
      NiShaderFactory::ReportError(1, false,
                                   "* ERROR: NSBImplementation::SetupNiBinaryShader\n"
                                   "    Failed to find packing definition for implementation that uses vertex "
                                   "shaders.\n    Shader %s, implementation %s\n",
                                   shaderName ? shaderName : "", m_kName.c_str());
      return false;
    }
    // Must precede SetupShaderPass, which copies this flag into the engine pass. The change stays
    // in the pass description, so a later SaveBinary writes it too.
    if (softwareRequired || m_bSoftwareVP) passDesc->SetSoftwareVertexProcessing(true);
    NiPointer<NiD3DPass> pass = new NiD3DPass;
    if (!passDesc->SetupShaderPass(*pass, renderer, desc)) return false;
    shader.AppendPass(pass);
    shader.GrowPassUserDefinedDataSets(shader.GetPassCount());
  }
  // Reached only on full success; a failed setup leaves the previous shader here. The NiPointer
  // keeps the shader alive until the next success, ReleaseLastShader or destruction.
  m_spLastShader = &shader;
  return true;
}

bool NSBImplementation::ReleaseLastShader() {
  if (!m_spLastShader) return false;
  m_spLastShader = nullptr;
  return true;
}
