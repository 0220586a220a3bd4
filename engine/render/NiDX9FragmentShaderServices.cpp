/*
 * Lets material code build a fragment shader through the general NiShader type, by casting to the
 * Direct3D 9 class and forwarding to its operations. A shader of another class makes a call fail
 * or do nothing. The order matters: CreateShader, then the declaration before its entries, and a
 * pass before its blending, programs, constant maps and samplers. Constant maps are reached
 * through one adapter object, m_kConstantMap, which is pointed at a different map on each request.
 */
#include "engine/render/NiDX9FragmentShaderServices.h"

#include <vector>

#include "engine/material/NiFragmentMaterial.h"
#include "engine/material/NiFragmentShaderInstanceDescriptor.h"
#include "engine/render/NiConstantMapEntry.h"
#include "engine/render/NiD3DShaderDeclaration.h"
#include "engine/render/NiDX9FragmentShader.h"
#include "engine/render/NiDX9Renderer.h"

void NiDX9FragmentShaderServices::CreateProgramCaches(NiFragmentMaterial* pkMaterial) {
  m_pkRenderer->ConfigureMaterialSystem(pkMaterial);
}

NiShader* NiDX9FragmentShaderServices::CreateShader(const NiMaterialKey& kDescriptor) {
  NiDX9FragmentShader* pkShader = new NiDX9FragmentShader(kDescriptor);
  // The renderer must be set before the shader is configured, because its declaration and constant
  // maps are made with it.
  pkShader->SetD3DRenderer(m_pkRenderer);
  return pkShader;
}

const NiMaterialKey* NiDX9FragmentShaderServices::GetShaderDescriptor(const NiShader* pkShader) const {
  return NiFragmentShaderInstanceDescriptor::DescriptorOf(pkShader);
}

bool NiDX9FragmentShaderServices::CreateDeclaration(NiShader* pkShader, uint32_t uiMaxEntries, uint32_t uiStreams) {
  NiDX9FragmentShader* pkFragment = Fragment(pkShader);
  // The new declaration becomes the shader's own, and only its existence is reported;
  // SetDeclarationEntry fetches it again from the shader.
  return pkFragment && pkFragment->CreateShaderDeclaration(uiMaxEntries, uiStreams);
}

void NiDX9FragmentShaderServices::SetDeclarationEntry(NiShader* pkShader, uint32_t uiRegister, uint32_t uiStream,
                                                      uint32_t uiAttribute, uint32_t uiParameterType,
                                                      uint32_t /*uiUsageIndex*/) {
  // The parameter types are numbered as the Direct3D declaration types, and
  // the input fixes the usage index.
  NiDX9FragmentShader* pkFragment = Fragment(pkShader);
  NiD3DShaderDeclaration* pkDeclaration = pkFragment ? pkFragment->GetDeclaration() : nullptr;
  // Without a declaration the entry is dropped silently, so CreateDeclaration has to succeed
  // first.
  if (pkDeclaration) {
    // The register number serves as both of the first two arguments, so an entry's place follows
    // from its register and not from the order of calls.
    pkDeclaration->SetEntryByInput(uiRegister, uiRegister, static_cast<int32_t>(uiAttribute), uiParameterType,
                                   uiStream);
  }
}

int32_t NiDX9FragmentShaderServices::AppendPass(NiShader* pkShader) {
  NiDX9FragmentShader* pkFragment = Fragment(pkShader);
  uint32_t uiPass = 0;
  // Pass indices start at 0, so failure needs -1: the third pass appended returns 2.
  return pkFragment && pkFragment->AppendRenderPass(uiPass) ? static_cast<int32_t>(uiPass) : -1;
}

bool NiDX9FragmentShaderServices::SetPassBlending(NiShader* pkShader, uint32_t uiPass, bool bEnable, bool bKeepSource,
                                                  uint32_t uiSource, bool bKeepDestination, uint32_t uiDestination) {
  NiDX9FragmentShader* pkFragment = Fragment(pkShader);
  return pkFragment &&
         pkFragment->SetAlphaOverride(uiPass, bEnable, bKeepSource, uiSource, bKeepDestination, uiDestination);
}

bool NiDX9FragmentShaderServices::SetPassProgram(NiShader* pkShader, uint32_t uiPass, NiMaterialProgram* pkProgram,
                                                 uint32_t uiProgramType) {
  NiDX9FragmentShader* pkFragment = Fragment(pkShader);
  // Starts as the wanted type and is overwritten with the type the program's class shows. A pixel
  // program offered as a vertex program therefore ends in false, but the comparison comes after
  // the program has been set.
  uint32_t uiSetType = uiProgramType;
  return pkFragment && pkFragment->SetGPUProgram(uiPass, pkProgram, uiSetType) && uiSetType == uiProgramType;
}

NiMaterialConstantMap* NiDX9FragmentShaderServices::GetPassConstantMap(NiShader* pkShader, uint32_t uiPass,
                                                                       uint32_t uiProgramType) {
  NiDX9FragmentShader* pkFragment = Fragment(pkShader);
  // The one adapter is retargeted here, so a pointer returned earlier now writes to the new map.
  // Finish adding entries for one pass and program type before asking for the next. A failed
  // request clears the target and returns null.
  m_kConstantMap.m_spMap = pkFragment ? pkFragment->CreateShaderConstantMap(uiPass, uiProgramType) : nullptr;
  return m_kConstantMap.m_spMap ? &m_kConstantMap : nullptr;
}

bool NiDX9FragmentShaderServices::BindSampler(NiShader* pkShader, uint32_t uiPass, const char* pcMapName,
                                              uint32_t uiIndex) {
  NiDX9FragmentShader* pkFragment = Fragment(pkShader);
  uint32_t uiSampler = 0;
  // The sampler index is not passed back, so callers must bind samplers in the order in which the
  // pixel program numbers them.
  return pkFragment && pkFragment->AppendTextureSampler(uiPass, uiSampler, pcMapName, uiIndex);
}

NiDX9FragmentShader* NiDX9FragmentShaderServices::Fragment(NiShader* pkShader) {
  // Gives null for a null shader as well as for one of another class, so the callers need just one
  // test.
  return dynamic_cast<NiDX9FragmentShader*>(pkShader);
}

uint32_t NiDX9FragmentShaderServices::ConstantMap::AddPredefinedEntry(const char* pcMapping, uint32_t uiExtra,
                                                                      const char* pcVariable) {
  // m_spMap is used without a test, here and in the three methods below, so entries may be added
  // only through a non-null result of GetPassConstantMap. No register is fixed; the entry goes by
  // the variable's name.
  return m_spMap->RegisterPredefined(pcMapping, uiExtra, NiConstantMapEntry::NO_REGISTER, pcVariable);
}

uint32_t NiDX9FragmentShaderServices::ConstantMap::AddObjectEntry(const char* pcMapping, const char* pcVariable,
                                                                  uint32_t uiObjectIndex, uint32_t uiObjectType) {
  // Index and type say which scene object supplies the value, and the mapping says what is taken
  // from it.
  return m_spMap->RegisterObject(pcMapping, NiConstantMapEntry::NO_REGISTER, pcVariable, uiObjectIndex, uiObjectType);
}

uint32_t NiDX9FragmentShaderServices::ConstantMap::AddAttributeEntry(const char* pcName, uint32_t uiAttributeType,
                                                                     uint32_t uiExtra, uint32_t uiDataSize) {
  // The name is given twice, as the attribute to look up and as the program variable, so the two
  // must be spelled alike. No default data is supplied, unlike for a global.
  return m_spMap->RegisterAttribute(pcName, uiAttributeType, uiExtra, NiConstantMapEntry::NO_REGISTER, 0, pcName,
                                    uiDataSize, uiDataSize, nullptr, false);
}

uint32_t NiDX9FragmentShaderServices::ConstantMap::AddGlobalEntry(const char* pcName, uint32_t uiAttributeType,
                                                                  uint32_t uiExtra, uint32_t uiDataSize) {
  // A global of that name keeps its value; a new one starts at zero.
  std::vector<char> kZero(uiDataSize, 0);
  // The buffer is as long as the value, so the start value covers all of it: a global of four
  // floats takes 16 zero bytes, which read as four times 0.0.
  return m_spMap->RegisterGlobal(pcName, uiAttributeType, uiExtra, NiConstantMapEntry::NO_REGISTER, 0, pcName,
                                 uiDataSize, uiDataSize, kZero.data(), true);
}
