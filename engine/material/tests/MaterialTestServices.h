/*
 * Takes the renderer's place for fragment materials by turning their calls into records a test can
 * compare. Constructing the services object makes it the current one, and the shaders it creates
 * carry a copy of their descriptor for later lookup. Passes must be appended before blending,
 * programs, constants or samplers are set, since those calls index the shader's pass list
 * directly. Constant maps belong to a pass and answer with the result code chosen on the services
 * object.
 */
#pragma once
// The renderer side of generated shaders for material tests: shaders that
// hold their descriptor and record passes, blending, programs, declaration
// entries, constant-map entries and bound samplers.
#include <string>
#include <vector>

#include "engine/material/NiFragmentShaderServices.h"
#include "engine/material/NiMaterialKey.h"
#include "engine/scene/NiShader.h"

class MaterialTestConstantMap : public NiMaterialConstantMap {
 public:
  uint32_t AddPredefinedEntry(const char* pcMapping, uint32_t uiExtra, const char* pcVariable) override {
    // Tests compare whole strings, so the order and spacing of the parts matter. World with extra
    // 1966080 and variable g_World becomes "predefined World 1966080 g_World".
    return Record("predefined " + std::string(pcMapping) + " " + std::to_string(uiExtra) + " " + pcVariable);
  }
  uint32_t AddObjectEntry(const char* pcMapping, const char* pcVariable, uint32_t uiIndex, uint32_t uiType) override {
    return Record("object " + std::string(pcMapping) + " " + pcVariable + " " + std::to_string(uiIndex) + " " +
                  std::to_string(uiType));
  }
  uint32_t AddAttributeEntry(const char* pcName, uint32_t uiType, uint32_t uiExtra, uint32_t uiSize) override {
    return Record("attribute " + std::string(pcName) + " " + std::to_string(uiType) + " " + std::to_string(uiExtra) +
                  " " + std::to_string(uiSize));
  }
  uint32_t AddGlobalEntry(const char* pcName, uint32_t uiType, uint32_t uiExtra, uint32_t uiSize) override {
    return Record("global " + std::string(pcName) + " " + std::to_string(uiType) + " " + std::to_string(uiExtra) + " " +
                  std::to_string(uiSize));
  }

  std::vector<std::string> m_kEntries;
  uint32_t m_uiResult = 0;

 private:
  // The entry is kept whatever result is returned, so a refused constant still shows in the list.
  uint32_t Record(const std::string& kEntry) {
    m_kEntries.push_back(kEntry);
    return m_uiResult;
  }
};

class MaterialTestShader : public NiShader {
 public:
  struct Pass {
    std::string kBlending;
    // Indexed by program type: 0 holds the vertex program and 1 the pixel program. These plain
    // pointers do not keep the programs alive; someone else must own them.
    NiMaterialProgram* apkPrograms[2] = {nullptr, nullptr};
    MaterialTestConstantMap akMaps[2];
    std::vector<std::string> kSamplers;
  };

  explicit MaterialTestShader(const NiMaterialKey& kDescriptor) : m_kDescriptor(kDescriptor) {}
  bool SetUsesRenderState(bool bUses) override {
    m_bUsesRenderState = bUses;
    return true;
  }

  NiMaterialKey m_kDescriptor;
  bool m_bUsesRenderState = false;
  std::vector<Pass> m_kPasses;
  std::vector<std::string> m_kDeclaration;
};

class MaterialTestServices : public NiFragmentShaderServices {
 public:
  // Registration lasts as long as this object, so it must outlive the work of any material that
  // asks for the current services.
  MaterialTestServices() { SetCurrent(this); }
  ~MaterialTestServices() override { SetCurrent(nullptr); }

  void CreateProgramCaches(NiFragmentMaterial*) override { ++m_uiCacheRequests; }
  NiShader* CreateShader(const NiMaterialKey& kDescriptor) override {
    ++m_uiShadersCreated;
    return new MaterialTestShader(kDescriptor);
  }
  const NiMaterialKey* GetShaderDescriptor(const NiShader* pkShader) const override {
    // The cast yields null both for a null shader and for a shader of another class, and either
    // way no descriptor is returned.
    const MaterialTestShader* pkTest = dynamic_cast<const MaterialTestShader*>(pkShader);
    return pkTest ? &pkTest->m_kDescriptor : nullptr;
  }
  bool CanTakePrograms(NiShader*) override { return true; }
  bool CreateDeclaration(NiShader*, uint32_t uiMaxEntries, uint32_t uiStreams) override {
    // The latest call overwrites both counts, unlike the entries below, which collect on the
    // shader.
    m_uiDeclarationEntries = uiMaxEntries;
    m_uiDeclarationStreams = uiStreams;
    return true;
  }
  void SetDeclarationEntry(NiShader* pkShader, uint32_t uiRegister, uint32_t uiStream, uint32_t uiAttribute,
                           uint32_t uiParameterType, uint32_t uiUsageIndex) override {
    // The parts read register, stream, attribute, parameter type and usage index, joined by
    // colons.
    Test(pkShader)->m_kDeclaration.push_back(std::to_string(uiRegister) + ":" + std::to_string(uiStream) + ":" +
                                             std::to_string(uiAttribute) + ":" + std::to_string(uiParameterType) + ":" +
                                             std::to_string(uiUsageIndex));
  }
  int32_t AppendPass(NiShader* pkShader) override {
    Test(pkShader)->m_kPasses.emplace_back();
    // The index of the pass just added, so the first one is 0.
    return static_cast<int32_t>(Test(pkShader)->m_kPasses.size() - 1);
  }
  bool SetPassBlending(NiShader* pkShader, uint32_t uiPass, bool bEnable, bool bKeepSource, uint32_t uiSource,
                       bool bKeepDestination, uint32_t uiDestination) override {
    // A bool is written as 0 or 1 and nothing separates the parts: enabled, source kept, source 5,
    // destination not kept, destination 6 gives "11506".
    Test(pkShader)->m_kPasses[uiPass].kBlending = std::to_string(bEnable) + std::to_string(bKeepSource) +
                                                  std::to_string(uiSource) + std::to_string(bKeepDestination) +
                                                  std::to_string(uiDestination);
    return true;
  }
  bool SetPassProgram(NiShader* pkShader, uint32_t uiPass, NiMaterialProgram* pkProgram, uint32_t uiType) override {
    // The pass must already exist and uiType must be 0 or 1, as neither index is checked.
    Test(pkShader)->m_kPasses[uiPass].apkPrograms[uiType] = pkProgram;
    return true;
  }
  NiMaterialConstantMap* GetPassConstantMap(NiShader* pkShader, uint32_t uiPass, uint32_t uiType) override {
    // This points into the shader's vector of passes. Appending another pass may move them, so the
    // pointer must not be used after that.
    m_pkLastMap = &Test(pkShader)->m_kPasses[uiPass].akMaps[uiType];
    // Copied at each request, so a change to m_uiMapResult takes effect the next time a map is
    // fetched.
    m_pkLastMap->m_uiResult = m_uiMapResult;
    return m_pkLastMap;
  }
  bool BindSampler(NiShader* pkShader, uint32_t uiPass, const char* pcMapName, uint32_t uiIndex) override {
    // The map name and its instance are joined, so Decal with instance 1 reads "Decal1".
    Test(pkShader)->m_kPasses[uiPass].kSamplers.push_back(std::string(pcMapName) + std::to_string(uiIndex));
    return true;
  }

  uint32_t m_uiCacheRequests = 0;
  uint32_t m_uiShadersCreated = 0;
  uint32_t m_uiDeclarationEntries = 0;
  uint32_t m_uiDeclarationStreams = 0;
  uint32_t m_uiMapResult = 0;
  MaterialTestConstantMap* m_pkLastMap = nullptr;

 private:
  // The cast is unchecked, so the shader must be one that CreateShader of this class made.
  static MaterialTestShader* Test(NiShader* pkShader) { return static_cast<MaterialTestShader*>(pkShader); }
};
