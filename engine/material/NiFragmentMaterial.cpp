/*
 * Turns the state of a geometry into a shader and keeps the result for reuse. The state is reduced
 * to a descriptor, which GetShaderForDescriptor seeks among the built shaders and the recorded
 * failures before it calls BuildShader. That builds a vertex and a pixel program for the passes,
 * enters their uniforms in constant maps, and lets fallbacks step in when a pass fails. The
 * uniform helpers create resources whose source, object type and extra data AddConstantMapEntry
 * reads. Shader work goes through the current NiFragmentShaderServices, which must be set before
 * the first request.
 */
#include "engine/material/NiFragmentMaterial.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/material/NiConstantMap.h"
#include "engine/material/NiFragmentShaderServices.h"
#include "engine/material/NiShaderAttributeInfo.h"
#include "engine/scene/NiShader.h"
#include "engine/system/NiStricmp.h"

const NiTypeRecord NiFragmentMaterial::ms_kTypeRecord("NiFragmentMaterial", &NiMaterial::ms_kTypeRecord);

bool NiFragmentMaterial::ms_bAutoWriteCache = true;
bool NiFragmentMaterial::ms_bWriteProgramText = true;
bool NiFragmentMaterial::ms_bLoadCacheOnCreation = true;
bool NiFragmentMaterial::ms_bLockCache = false;

namespace {

struct FragmentMaterialTypeName {
  const char* pcName;
  uint32_t uiType;
};

// Searched by TypeNameToAttributeType, ignoring case. The names int and uint share one attribute
// type, so AttributeTypeToTypeName gives int back for both.
const FragmentMaterialTypeName kFragmentMaterialTypeNames[] = {
    {"float", NiShaderAttributeInfo::ATTRIB_FLOAT},      {"float2", NiShaderAttributeInfo::ATTRIB_POINT2},
    {"float3", NiShaderAttributeInfo::ATTRIB_POINT3},    {"float4", NiShaderAttributeInfo::ATTRIB_POINT4},
    {"float3x3", NiShaderAttributeInfo::ATTRIB_MATRIX3}, {"float4x4", NiShaderAttributeInfo::ATTRIB_MATRIX4},
    {"sampler", NiShaderAttributeInfo::ATTRIB_TEXTURE},  {"int", NiShaderAttributeInfo::ATTRIB_UNSIGNEDINT},
    {"uint", NiShaderAttributeInfo::ATTRIB_UNSIGNEDINT}, {"bool", NiShaderAttributeInfo::ATTRIB_BOOL},
};

// Matches the two sampler types that AddSamplerUniform writes, with case respected. Exists comes
// first because strcmp must not be given a null string.
bool FragmentMaterialIsSampler(const NiFixedString& kType) {
  return kType.Exists() && (std::strcmp(kType, "sampler2D") == 0 || std::strcmp(kType, "samplerCUBE") == 0);
}

}  // namespace

// Resets the flags and blend factors but not the program descriptors or object offsets, which stay
// from an earlier attempt. GeneratePassDescriptions therefore has to set those itself for each
// pass it uses.
void NiFragmentMaterial::PassDescription::ResetFlags() {
  bAppliesPropertyState = false;
  bBlendOverride = false;
  bBlendEnabled = false;
  bStartsGroup = false;
  bKeepSourceFactor = false;
  bKeepDestinationFactor = false;
  uiSourceFactor = 6;
  uiDestinationFactor = 7;
}

NiFragmentMaterial::NiFragmentMaterial(NiFragmentLibrary* pkLibrary, const NiFixedString& kName,
                                       uint16_t usVertexVersion, uint16_t usPixelVersion, bool bCreateCaches)
    : NiMaterial(kName), m_usVertexVersion(usVertexVersion), m_usPixelVersion(usPixelVersion) {
  if (pkLibrary) m_kLibraries.push_back(pkLibrary);
  NiFragmentShaderServices* pkServices = NiFragmentShaderServices::GetCurrent();
  // The object is still under construction here, so a virtual call made on it reaches the version
  // of this class or a base, not that of a derived material. Passing false for bCreateCaches
  // leaves this step out.
  if (bCreateCaches && pkServices) pkServices->CreateProgramCaches(this);
}

// Members go in reverse order: fallbacks, failures, shaders, caches, libraries.
NiFragmentMaterial::~NiFragmentMaterial() = default;

// Computes the descriptor afresh and compares it with the one the services hold for the shader, so
// a change of state that leaves the descriptor equal keeps the shader current. Without a shader,
// services, a computable descriptor or a held one, the answer is false.
bool NiFragmentMaterial::IsShaderCurrent(NiShader* pkShader, const NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                         const NiPropertyState* pkState, const NiEffectState* pkEffects, uint32_t) {
  NiFragmentShaderServices* pkServices = NiFragmentShaderServices::GetCurrent();
  if (!pkShader || !pkServices) return false;
  NiMaterialKey kDescriptor;
  if (!ComputeDescriptor(pkGeometry, pkSkin, pkState, pkEffects, kDescriptor)) return false;
  const NiMaterialKey* pkHeld = pkServices->GetShaderDescriptor(pkShader);
  return pkHeld && *pkHeld == kDescriptor;
}

// Returns null both when the state yields no descriptor and when the shader cannot be built. The
// first request for a descriptor may build programs and so cost far more than later ones.
NiShader* NiFragmentMaterial::GetCurrentShader(const NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                               const NiPropertyState* pkState, const NiEffectState* pkEffects,
                                               uint32_t) {
  NiMaterialKey kDescriptor;
  if (!ComputeDescriptor(pkGeometry, pkSkin, pkState, pkEffects, kDescriptor)) return nullptr;
  return GetShaderForDescriptor(kDescriptor);
}

// Drops the built shaders and empties the program caches, but the cache objects stay attached.
// Recorded failures are kept, so a descriptor that failed earlier is still answered with null.
void NiFragmentMaterial::UnloadShaders() {
  ReleaseBuiltShaders();
  for (auto& spCache : m_aspCaches) {
    if (spCache) spCache->Clear();
  }
}

void NiFragmentMaterial::SetProgramDirectory(const char* pcPath) {
  for (auto& spCache : m_aspCaches) {
    if (spCache) spCache->SetWorkingDirectory(pcPath);
  }
}

// Builds the shader ahead of its first use. The result stays in the shader table, where a later
// GetCurrentShader with the same descriptor finds it.
bool NiFragmentMaterial::PrepareShaderForDescriptor(const NiMaterialKey& kDescriptor) {
  return GetShaderForDescriptor(kDescriptor) != nullptr;
}

bool NiFragmentMaterial::PrepareShaderForGeometry(const NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                                  const NiPropertyState* pkState, const NiEffectState* pkEffects) {
  NiMaterialKey kDescriptor;
  if (!ComputeDescriptor(pkGeometry, pkSkin, pkState, pkEffects, kDescriptor)) return false;
  return PrepareShaderForDescriptor(kDescriptor);
}

void NiFragmentMaterial::SetProgramCache(NiMaterialProgramCache* pkCache, uint32_t uiProgramType) {
  if (uiProgramType > PROGRAM_PIXEL) return;
  // Programs of the old cache must not be reused.
  if (m_aspCaches[uiProgramType] != pkCache) ReleaseBuiltShaders();
  m_aspCaches[uiProgramType] = pkCache;
}

NiMaterialProgramCache* NiFragmentMaterial::GetProgramCache(uint32_t uiProgramType) const {
  return uiProgramType <= PROGRAM_PIXEL ? static_cast<NiMaterialProgramCache*>(m_aspCaches[uiProgramType]) : nullptr;
}

void NiFragmentMaterial::LoadProgramCaches() {
  for (auto& spCache : m_aspCaches) {
    if (spCache) spCache->Load();
  }
}

// Multiplies by 33 and adds the next word, with unsigned arithmetic that wraps on overflow.
// Leading words 1 and 2 give 1 and then 1 * 33 + 2 = 35. Equal descriptors give equal hashes,
// which the bucket lookups depend on.
uint32_t NiFragmentMaterial::ComputeDescriptorHash(const NiMaterialKey& kDescriptor) const {
  uint32_t uiHash = 0;
  for (uint32_t i = 0; i < NiMaterialKey::WORD_COUNT; ++i) uiHash = uiHash * 33u + kDescriptor.GetWord(i);
  return uiHash;
}

// The same bucket number indexes both the shader table and the failure table.
uint32_t NiFragmentMaterial::ComputeTableBucket(const NiMaterialKey& kDescriptor) const {
  return ComputeDescriptorHash(kDescriptor) % TABLE_BUCKETS;
}

uint32_t NiFragmentMaterial::TypeNameToAttributeType(const char* pcName) const {
  if (!pcName) return NiShaderAttributeInfo::ATTRIB_UNDEFINED;
  for (const FragmentMaterialTypeName& kEntry : kFragmentMaterialTypeNames) {
    if (NiStricmp(kEntry.pcName, pcName) == 0) return kEntry.uiType;
  }
  return NiShaderAttributeInfo::ATTRIB_UNDEFINED;
}

const char* NiFragmentMaterial::AttributeTypeToTypeName(uint32_t uiType) const {
  switch (uiType) {
    case NiShaderAttributeInfo::ATTRIB_BOOL:
      return "bool";
    case NiShaderAttributeInfo::ATTRIB_UNSIGNEDINT:
      return "int";
    case NiShaderAttributeInfo::ATTRIB_FLOAT:
      return "float";
    case NiShaderAttributeInfo::ATTRIB_POINT2:
      return "float2";
    case NiShaderAttributeInfo::ATTRIB_POINT3:
      return "float3";
    case NiShaderAttributeInfo::ATTRIB_POINT4:
    case NiShaderAttributeInfo::ATTRIB_COLOR:
      return "float4";
    case NiShaderAttributeInfo::ATTRIB_MATRIX3:
      return "float4x3";
    case NiShaderAttributeInfo::ATTRIB_MATRIX4:
      return "float4x4";
    case NiShaderAttributeInfo::ATTRIB_TEXTURE:
      return "sampler";
    default:
      return nullptr;
  }
}

// Puts the material's own version in the upper 16 bits and adds the library versions below. Vertex
// version 3 with libraries of versions 5 and 2 gives 3 * 65536 + 7 = 196615. The library versions
// must add up to less than 65536, or they carry into the upper half. For another program type the
// sum of the libraries stands alone.
uint32_t NiFragmentMaterial::GetProgramVersion(uint32_t uiProgramType) const {
  uint32_t uiVersion = 0;
  if (uiProgramType == PROGRAM_VERTEX) uiVersion = static_cast<uint32_t>(m_usVertexVersion) << 16;
  if (uiProgramType == PROGRAM_PIXEL) uiVersion = static_cast<uint32_t>(m_usPixelVersion) << 16;
  for (const auto& spLibrary : m_kLibraries) uiVersion += spLibrary->GetVersion();
  return uiVersion;
}

// The order of adding is the order in which BuildShader tries the fallbacks.
void NiFragmentMaterial::AddFallback(Fallback pfnFallback) { m_kFallbacks.push_back(pfnFallback); }

bool NiFragmentMaterial::RemoveFallback(Fallback pfnFallback) {
  int32_t iIndex = FindFallback(pfnFallback);
  return iIndex >= 0 && RemoveFallbackAt(static_cast<uint32_t>(iIndex));
}

// Empties the slot instead of erasing it, so the indices of the other fallbacks stay valid.
// Removing the middle one of three leaves a null slot that NextFallback skips. Only a removed last
// slot shortens the list, and an empty slot or an index past the end gives false.
bool NiFragmentMaterial::RemoveFallbackAt(uint32_t uiIndex) {
  if (uiIndex >= m_kFallbacks.size() || !m_kFallbacks[uiIndex]) return false;
  m_kFallbacks[uiIndex] = nullptr;
  if (uiIndex + 1 == m_kFallbacks.size()) m_kFallbacks.pop_back();
  return true;
}

int32_t NiFragmentMaterial::FindFallback(Fallback pfnFallback) const {
  for (size_t i = 0; i < m_kFallbacks.size(); ++i) {
    // A null argument is refused here, as it would otherwise match an emptied slot.
    if (pfnFallback && m_kFallbacks[i] == pfnFallback) return static_cast<int32_t>(i);
  }
  return -1;
}

// Searches every bucket, because only the pointer is known and not the descriptor. Does nothing if
// the shader is not in the table.
void NiFragmentMaterial::RemoveShader(NiShader* pkShader) {
  for (auto& kBucket : m_akShaders) {
    for (size_t i = 0; i < kBucket.size(); ++i) {
      if (kBucket[i] != pkShader) continue;
      // The last entry fills the gap, which saves shifting the rest. Order within a bucket carries
      // no meaning, since lookups compare descriptors.
      kBucket[i] = kBucket.back();
      kBucket.pop_back();
      return;
    }
  }
}

void NiFragmentMaterial::ReleaseBuiltShaders() {
  for (auto& kBucket : m_akShaders) kBucket.clear();
}

// The table stores shaders without their keys, so the services are asked for the descriptor of
// each shader in the bucket. The full comparison is needed because different descriptors can share
// a bucket.
NiShader* NiFragmentMaterial::FindBuiltShader(const NiMaterialKey& kDescriptor) const {
  NiFragmentShaderServices* pkServices = NiFragmentShaderServices::GetCurrent();
  if (!pkServices) return nullptr;
  for (const auto& spShader : m_akShaders[ComputeTableBucket(kDescriptor)]) {
    const NiMaterialKey* pkHeld = pkServices->GetShaderDescriptor(spShader);
    if (pkHeld && *pkHeld == kDescriptor) return spShader;
  }
  return nullptr;
}

// Remembers descriptors whose build gave no shader, so that a costly failing build is not repeated
// on each request.
bool NiFragmentMaterial::HasFailed(const NiMaterialKey& kDescriptor) const {
  for (const NiMaterialKey& kFailed : m_akFailures[ComputeTableBucket(kDescriptor)]) {
    if (kFailed == kDescriptor) return true;
  }
  return false;
}

// A null result from BuildShader is recorded as a failure whatever its cause, and later requests
// for that descriptor stop at HasFailed. Missing services count as such a cause, so they must be
// in place before the first request.
NiShader* NiFragmentMaterial::GetShaderForDescriptor(const NiMaterialKey& kDescriptor) {
  if (NiShader* pkShader = FindBuiltShader(kDescriptor)) return pkShader;
  if (HasFailed(kDescriptor)) return nullptr;
  uint32_t uiBucket = ComputeTableBucket(kDescriptor);
  NiPointer<NiShader> spShader = BuildShader(kDescriptor);
  if (!spShader) {
    m_akFailures[uiBucket].push_back(kDescriptor);
    return nullptr;
  }
  // The table must take its reference before the return, because the local pointer gives up its
  // own and the caller receives a plain pointer.
  m_akShaders[uiBucket].push_back(spShader);
  return spShader;
}

// Moves the cursor past the fallback it returns, so each one is handed out once per build. Emptied
// slots are skipped, and null means that none is left.
NiFragmentMaterial::Fallback NiFragmentMaterial::NextFallback(size_t& stCursor) const {
  while (stCursor < m_kFallbacks.size()) {
    Fallback pfnFallback = m_kFallbacks[stCursor++];
    if (pfnFallback) return pfnFallback;
  }
  return nullptr;
}

// Each round creates a new shader and tries to build all its passes. When a pass fails, the
// current fallback is asked to help; once it gives up, the descriptions are generated again and
// the next fallback takes its place. Failures other than a failed pass end the build at once,
// without asking a fallback.
NiPointer<NiShader> NiFragmentMaterial::BuildShader(const NiMaterialKey& kDescriptor) {
  std::vector<PassDescription> kPasses(m_uiMaxPasses);
  // With no room for a pass, kPasses[0] below would not exist.
  if (kPasses.empty()) return nullptr;
  bool bRegenerate = true;
  bool bFailedOnce = false;
  size_t stCursor = 0;
  Fallback pfnCurrent = nullptr;
  uint32_t uiState = 0;
  uint32_t uiPassCount = 0;
  for (;;) {
    if (bRegenerate) {
      pfnCurrent = NextFallback(stCursor);
      for (PassDescription& kPass : kPasses) kPass.ResetFlags();
      // Each fallback starts with a state of 0, so nothing carries over from the one before it.
      uiState = 0;
      uiPassCount = 0;
      if (GeneratePassDescriptions(kDescriptor, kPasses.data(), m_uiMaxPasses, uiPassCount) != RC_SUCCESS) {
        return nullptr;
      }
      bRegenerate = false;
    }
    // The first attempt runs even without a fallback, since bFailedOnce is still false; after a
    // failure with none left, the build ends here. The pass count is checked on every round
    // because it guards the accesses to kPasses that follow.
    if ((bFailedOnce && !pfnCurrent) || uiPassCount == 0 || uiPassCount > m_uiMaxPasses) return nullptr;

    NiPointer<NiShader> spShader = CreateShader(kDescriptor);
    if (!spShader || !SetupShaderDeclaration(spShader, kDescriptor)) return nullptr;
    spShader->SetUsesRenderState(kPasses[0].bAppliesPropertyState);
    uint32_t uiFailure = RC_SUCCESS;
    uint32_t uiFailedPass = 0;
    PassesOutcome eOutcome = BuildShaderPasses(spShader, kPasses, uiPassCount, uiFailure, uiFailedPass);
    if (eOutcome == PassesOutcome::REFUSED) return nullptr;
    if (eOutcome == PassesOutcome::BUILT) {
      // Initialization waits until the passes have their programs and constant maps.
      if (!spShader->IsInitialized()) spShader->Initialize();
      return spShader;
    }
    // Lets go of the half-built shader before the fallback runs, as the next round makes a new
    // one.
    spShader = nullptr;
    bFailedOnce = true;
    // An answer of true retries with the descriptions as the fallback left them and keeps uiState
    // for its next call. An answer of false restores the generated descriptions, and the next
    // fallback is called only after those have failed again. Nothing else limits the retries, so a
    // fallback must answer false at some point if the passes keep failing.
    if (pfnCurrent &&
        !pfnCurrent(kDescriptor, uiFailure, uiFailedPass, kPasses.data(), m_uiMaxPasses, uiPassCount, uiState)) {
      bRegenerate = true;
    }
  }
}

// REFUSED means that no change to the descriptions is tried, while PASS_FAILED gives the fallbacks
// a chance. For PASS_FAILED, uiFailure and uiFailedPass tell them what went wrong and where.
NiFragmentMaterial::PassesOutcome NiFragmentMaterial::BuildShaderPasses(NiShader* pkShader,
                                                                        std::vector<PassDescription>& kPasses,
                                                                        uint32_t uiPassCount, uint32_t& uiFailure,
                                                                        uint32_t& uiFailedPass) {
  NiFragmentShaderServices* pkServices = NiFragmentShaderServices::GetCurrent();
  if (!pkServices) return PassesOutcome::REFUSED;
  for (uint32_t i = 0; i < uiPassCount; ++i) {
    const PassDescription& kPass = kPasses[i];
    int32_t iShaderPass = pkServices->AppendPass(pkShader);
    if (iShaderPass < 0) continue;
    uint32_t uiShaderPass = static_cast<uint32_t>(iShaderPass);
    if (kPass.bBlendOverride &&
        !pkServices->SetPassBlending(pkShader, uiShaderPass, kPass.bBlendEnabled, kPass.bKeepSourceFactor,
                                     kPass.uiSourceFactor, kPass.bKeepDestinationFactor, kPass.uiDestinationFactor)) {
      return PassesOutcome::REFUSED;
    }
    uiFailure = BuildPassPrograms(kPass.kVertexDescriptor, kPass.kPixelDescriptor, kPass.kObjectOffsets, pkShader,
                                  uiShaderPass);
    if (uiFailure != RC_SUCCESS) {
      // This is the index into kPasses, which a fallback needs to find the description. It can
      // differ from uiShaderPass when AppendPass gave a negative number for an earlier pass.
      uiFailedPass = i;
      return PassesOutcome::PASS_FAILED;
    }
  }
  return PassesOutcome::BUILT;
}

uint32_t NiFragmentMaterial::BuildPassPrograms(const NiProgramKey& kVertexDescriptor,
                                               const NiProgramKey& kPixelDescriptor,
                                               const std::vector<ObjectOffsetEntry>& kOffsets, NiShader* pkShader,
                                               uint32_t uiPass) {
  NiFragmentShaderServices* pkServices = NiFragmentShaderServices::GetCurrent();
  if (!pkServices || !pkServices->CanTakePrograms(pkShader)) return RC_PROGRAM_REFUSED;
  // Both arrays are indexed by program type, so PROGRAM_VERTEX and PROGRAM_PIXEL have to be 0 and
  // 1. Each build call fills the uniform list of its own program.
  NiMaterialUniformArray akUniforms[2] = {NiMaterialUniformArray(0, 1), NiMaterialUniformArray(0, 1)};
  NiMaterialProgramPtr aspPrograms[2];
  aspPrograms[PROGRAM_VERTEX] = BuildVertexProgram(kVertexDescriptor, akUniforms[PROGRAM_VERTEX]);
  aspPrograms[PROGRAM_PIXEL] = BuildPixelProgram(kPixelDescriptor, akUniforms[PROGRAM_PIXEL]);
  // Both programs have been attempted by now; if both failed, the vertex failure is the one
  // reported.
  if (!aspPrograms[PROGRAM_VERTEX]) return RC_VERTEX_PROGRAM;
  if (!aspPrograms[PROGRAM_PIXEL]) return RC_PIXEL_PROGRAM;
  for (uint32_t uiType = PROGRAM_VERTEX; uiType <= PROGRAM_PIXEL; ++uiType) {
    if (!pkServices->SetPassProgram(pkShader, uiPass, aspPrograms[uiType], uiType)) return RC_PROGRAM_REFUSED;
    NiMaterialConstantMap* pkMap = pkServices->GetPassConstantMap(pkShader, uiPass, uiType);
    if (!pkMap) return RC_CONSTANT_MAP;
    const NiMaterialUniformArray& kUniforms = akUniforms[uiType];
    for (uint32_t i = 0; i < kUniforms.GetSize(); ++i) {
      // One uniform that cannot be entered fails the whole pass, as the program would otherwise
      // run with a constant that nothing fills.
      if (!AddConstantMapEntry(pkShader, pkMap, kUniforms.GetAt(i), kVertexDescriptor, kPixelDescriptor, kOffsets,
                               uiPass, uiType)) {
        return RC_CONSTANT_MAP;
      }
    }
  }
  return RC_SUCCESS;
}

// Chooses the kind of map entry from the uniform's source. The map's add calls answer 0 for
// success, hence the comparisons. An unknown source or a null uniform gives false.
bool NiFragmentMaterial::AddConstantMapEntry(NiShader* pkShader, NiMaterialConstantMap* pkMap,
                                             NiMaterialResource* pkUniform, const NiProgramKey&, const NiProgramKey&,
                                             const std::vector<ObjectOffsetEntry>& kOffsets, uint32_t uiPass,
                                             uint32_t uiProgramType) {
  if (!pkUniform) return false;
  switch (pkUniform->GetSource()) {
    case NiMaterialResource::SOURCE_OBJECT: {
      // The offset moves the uniform's own index to the objects of this pass. Extra data 1 with a
      // matching offset of 2 selects index 3. The first entry with the same program type and
      // object type counts, and without one the offset stays 0.
      uint32_t uiOffset = 0;
      for (const ObjectOffsetEntry& kEntry : kOffsets) {
        if (kEntry.uiProgramType == uiProgramType && kEntry.uiObjectType == pkUniform->GetObjectType()) {
          uiOffset = kEntry.uiOffset;
          break;
        }
      }
      return pkMap->AddObjectEntry(pkUniform->GetSemantic(), pkUniform->GetVariable(),
                                   pkUniform->GetExtraData() + uiOffset, pkUniform->GetObjectType()) == 0;
    }
    case NiMaterialResource::SOURCE_PREDEFINED: {
      if (FragmentMaterialIsSampler(pkUniform->GetType())) {
        // The map name and its instance select the texture.
        NiFragmentShaderServices* pkServices = NiFragmentShaderServices::GetCurrent();
        return pkServices &&
               pkServices->BindSampler(pkShader, uiPass, pkUniform->GetSemantic(), pkUniform->GetExtraData());
      }
      // Packs the array length into the upper 16 bits and the extra data into the lower ones.
      // Count 30 with extra data 2 gives 30 * 65536 + 2 = 1966082, while a count of 1 leaves the
      // upper half zero. Extra data must stay below 65536 to keep the two apart.
      uint32_t uiExtra = (pkUniform->GetCount() > 1 ? pkUniform->GetCount() << 16 : 0) + pkUniform->GetExtraData();
      return pkMap->AddPredefinedEntry(pkUniform->GetSemantic(), uiExtra, pkUniform->GetVariable()) == 0;
    }
    case NiMaterialResource::SOURCE_ATTRIBUTE:
    case NiMaterialResource::SOURCE_GLOBAL: {
      uint32_t uiType = TypeNameToAttributeType(pkUniform->GetType());
      // A texture has no value to copy into constant registers, so it is refused here; samplers
      // are bound through the predefined branch.
      if (uiType == NiShaderAttributeInfo::ATTRIB_TEXTURE) return false;
      uint32_t uiSize = NiShaderAttributeInfo::GetDataSize(uiType);
      if (pkUniform->GetSource() == NiMaterialResource::SOURCE_ATTRIBUTE) {
        return pkMap->AddAttributeEntry(pkUniform->GetVariable(), uiType, pkUniform->GetExtraData(), uiSize) == 0;
      }
      return pkMap->AddGlobalEntry(pkUniform->GetVariable(), uiType, pkUniform->GetExtraData(), uiSize) == 0;
    }
    default:
      return false;
  }
}

NiFixedString NiFragmentMaterial::GetTexCoordName(uint32_t uiIndex) const {
  return ("UVSet" + std::to_string(uiIndex)).c_str();
}

// The shared end of the uniform helpers. A null type is refused, which also catches mapping ids
// and attribute types for which AttributeTypeToTypeName has no name. The uniform becomes an output
// of the node, so that fragments can take it as an input.
NiMaterialResource* NiFragmentMaterial::AddUniform(NiMaterialNode* pkNode, const char* pcType, const char* pcSemantic,
                                                   const char* pcVariable, uint32_t uiCount, uint32_t uiSource,
                                                   uint32_t uiObjectType, uint32_t uiExtra) {
  if (!pkNode || !pcType) return nullptr;
  NiMaterialNode::ResourceDescription kDescription;
  kDescription.kType = pcType;
  kDescription.kSemantic = pcSemantic;
  kDescription.kLabel = "";
  kDescription.kVariable = pcVariable;
  kDescription.uiCount = uiCount;
  kDescription.uiSource = uiSource;
  kDescription.uiObjectType = uiObjectType;
  kDescription.uiExtraData = uiExtra;
  return pkNode->AddOutputResource(kDescription);
}

// The semantic stays the plain map name and the index goes into the extra data, which BindSampler
// receives as the instance. The variable alone gets a number: a map called Glow gives Glow for
// index 0 and Glow2 for index 2. Kind 1 is a cube sampler and other kinds are 2D.
NiMaterialResource* NiFragmentMaterial::AddSamplerUniform(NiMaterialNode* pkNode, const char* pcName,
                                                          uint32_t uiSamplerKind, uint32_t uiIndex) {
  std::string kVariable = pcName ? pcName : "";
  if (uiIndex != 0) kVariable += std::to_string(uiIndex);
  return AddUniform(pkNode, uiSamplerKind == 1 ? "samplerCUBE" : "sampler2D", pcName, kVariable.c_str(), 1,
                    NiMaterialResource::SOURCE_PREDEFINED, 0, uiIndex);
}

// Leaves the index out of the variable name, so two indices of one mapping get the same variable
// and differ in extra data alone.
NiMaterialResource* NiFragmentMaterial::AddPredefinedUniform(NiMaterialNode* pkNode, uint32_t uiMappingId,
                                                             uint32_t uiRegisterCount, uint32_t uiCount,
                                                             uint32_t uiIndex) {
  return AddPredefinedUniformNamed(pkNode, uiMappingId, uiRegisterCount, uiCount, uiIndex, false);
}

// Mapping 7 with index 1 gives g_WorldView1 when bAppendIndex is set and g_WorldView otherwise;
// index 0 adds no number in either case. The name comes from the runtime table, so the call gives
// null before NiConstantMap::CreatePredefinedMappings has run.
NiMaterialResource* NiFragmentMaterial::AddPredefinedUniformNamed(NiMaterialNode* pkNode, uint32_t uiMappingId,
                                                                  uint32_t uiRegisterCount, uint32_t uiCount,
                                                                  uint32_t uiIndex, bool bAppendIndex) {
  NiFixedString kName;
  if (!NiConstantMap::LookUpPredefinedMappingName(uiMappingId, kName)) return nullptr;
  std::string kVariable = "g_" + std::string(kName);
  if (bAppendIndex && uiIndex != 0) kVariable += std::to_string(uiIndex);
  const char* pcType = AttributeTypeToTypeName(NiConstantMap::GetPredefinedMappingType(uiMappingId, uiRegisterCount));
  return AddUniform(pkNode, pcType, kName, kVariable.c_str(), uiCount, NiMaterialResource::SOURCE_PREDEFINED, 0,
                    uiIndex);
}

// Builds the variable from prefix, mapping name and index. Mapping 1 with prefix Point gives
// g_PointDimmer for index 1 and g_PointDimmer2 for index 2. Here 1 is the index without a number,
// whereas the predefined and sampler helpers leave out 0.
NiMaterialResource* NiFragmentMaterial::AddObjectUniform(NiMaterialNode* pkNode, uint32_t uiMappingId,
                                                         uint32_t uiObjectType, uint32_t uiIndex, const char* pcPrefix,
                                                         uint32_t uiCount) {
  NiFixedString kName;
  if (!NiConstantMap::LookUpObjectMappingName(uiMappingId, kName)) return nullptr;
  std::string kVariable = "g_" + std::string(pcPrefix ? pcPrefix : "") + std::string(kName);
  if (uiIndex != 1) kVariable += std::to_string(uiIndex);
  // GetObjectMappingType requires both outputs, but only the type is needed here.
  uint32_t uiRegisters = 0;
  uint32_t uiFloats = 0;
  const char* pcType = AttributeTypeToTypeName(NiConstantMap::GetObjectMappingType(uiMappingId, uiRegisters, uiFloats));
  return AddUniform(pkNode, pcType, kName, kVariable.c_str(), uiCount, NiMaterialResource::SOURCE_OBJECT, uiObjectType,
                    uiIndex);
}

// The attribute's name serves as both semantic and variable, so the shader variable has to be
// spelled like the attribute.
NiMaterialResource* NiFragmentMaterial::AddAttributeUniform(NiMaterialNode* pkNode, const char* pcName, uint32_t uiType,
                                                            uint32_t uiCount) {
  return AddUniform(pkNode, AttributeTypeToTypeName(uiType), pcName, pcName, uiCount,
                    NiMaterialResource::SOURCE_ATTRIBUTE, 0, 0);
}

NiMaterialResource* NiFragmentMaterial::AddGlobalUniform(NiMaterialNode* pkNode, const char* pcName, uint32_t uiType,
                                                         uint32_t uiCount) {
  return AddUniform(pkNode, AttributeTypeToTypeName(uiType), pcName, pcName, uiCount, NiMaterialResource::SOURCE_GLOBAL,
                    0, 0);
}

// Libraries are searched in the order they were added, so an earlier one hides a fragment of the
// same name in a later one. The result is a clone, which keeps changes made in a program's graph
// out of the library.
NiMaterialFragmentNode* NiFragmentMaterial::FindFragment(const NiFixedString& kName) const {
  for (const auto& spLibrary : m_kLibraries) {
    if (NiMaterialFragmentNode* pkNode = spLibrary->GetFragmentNode(kName, true)) return pkNode;
  }
  return nullptr;
}
