#pragma once
// A material whose shaders run generated vertex and pixel programs. It keeps
// the shaders it built by descriptor, never retries a descriptor that
// failed, and repairs failing passes through an ordered list of fallbacks.
// What a descriptor holds and how programs are drawn is the derived
// material's.
#include <cstdint>
#include <vector>

#include "engine/material/NiFragmentLibrary.h"
#include "engine/material/NiMaterialKey.h"
#include "engine/material/NiMaterialProgramCache.h"
#include "engine/scene/NiMaterial.h"

class NiMaterialConstantMap;

class NiFragmentMaterial : public NiMaterial {
 public:
  static const NiTypeRecord ms_kTypeRecord;
  const NiTypeRecord* GetTypeRecord() const override { return &ms_kTypeRecord; }

  static constexpr uint32_t PROGRAM_VERTEX = 0;
  static constexpr uint32_t PROGRAM_PIXEL = 1;
  static constexpr uint32_t TABLE_BUCKETS = 37;

  // Build failure codes, combined as bits.
  enum Failure : uint32_t {
    RC_SUCCESS = 0,
    RC_PIXEL_PROGRAM = 1,
    RC_VERTEX_PROGRAM = 2,
    RC_BAD_DESCRIPTOR = 4,
    RC_PROGRAM_REFUSED = 8,
    RC_CONSTANT_MAP = 16,
  };

  // Index offsets of per-object constants of one object type in one pass.
  struct ObjectOffsetEntry {
    uint32_t uiProgramType = 2;
    uint32_t uiObjectType = 0;
    uint32_t uiOffset = 0;
  };

  struct PassDescription {
    NiProgramKey kVertexDescriptor;
    NiProgramKey kPixelDescriptor;
    bool bAppliesPropertyState = false;
    bool bBlendOverride = false;
    bool bBlendEnabled = false;
    bool bStartsGroup = false;
    std::vector<ObjectOffsetEntry> kObjectOffsets;
    bool bKeepSourceFactor = false;
    bool bKeepDestinationFactor = false;
    // Alpha property blend codes: 0 one, 6 source alpha, 7 inverse source alpha.
    uint32_t uiSourceFactor = 6;
    uint32_t uiDestinationFactor = 7;

    // Flags and factors back to a fresh pass; the object offsets stay.
    void ResetFlags();
  };

  // Rewrites the passes after pass uiFailedPass failed with the code; true
  // when it changed them. The state starts at 0 for each fallback.
  using Fallback = bool (*)(const NiMaterialKey& kDescriptor, uint32_t uiFailure, uint32_t uiFailedPass,
                            PassDescription* pkPasses, uint32_t uiMaxPasses, uint32_t& uiPassCount, uint32_t& uiState);

  // With bCreateCaches, the renderer (when there is one) makes this
  // material's program caches.
  NiFragmentMaterial(NiFragmentLibrary* pkLibrary, const NiFixedString& kName, uint16_t usVertexVersion,
                     uint16_t usPixelVersion, bool bCreateCaches);
  ~NiFragmentMaterial() override;

  bool IsShaderCurrent(NiShader* pkShader, const NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                       const NiPropertyState* pkState, const NiEffectState* pkEffects,
                       uint32_t uiMaterialExtraData) override;
  NiShader* GetCurrentShader(const NiGeometry* pkGeometry, const NiSkinInstance* pkSkin, const NiPropertyState* pkState,
                             const NiEffectState* pkEffects, uint32_t uiMaterialExtraData) override;
  // Releases every built shader and clears both program caches.
  void UnloadShaders() override;
  void SetProgramDirectory(const char* pcPath);

  virtual bool PrepareShaderForDescriptor(const NiMaterialKey& kDescriptor);
  virtual bool PrepareShaderForGeometry(const NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                        const NiPropertyState* pkState, const NiEffectState* pkEffects);
  // A different cache releases every shader built with the old one.
  virtual void SetProgramCache(NiMaterialProgramCache* pkCache, uint32_t uiProgramType);
  virtual NiMaterialProgramCache* GetProgramCache(uint32_t uiProgramType) const;
  virtual void LoadProgramCaches();
  virtual void AddDefaultFallbacks() {}
  virtual uint32_t ComputeDescriptorHash(const NiMaterialKey& kDescriptor) const;
  virtual uint32_t ComputeTableBucket(const NiMaterialKey& kDescriptor) const;
  virtual uint32_t TypeNameToAttributeType(const char* pcName) const;
  // Null for a code without a type name.
  virtual const char* AttributeTypeToTypeName(uint32_t uiType) const;

  // Version << 16 of the program type, plus the versions of all libraries.
  uint32_t GetProgramVersion(uint32_t uiProgramType) const;
  void AddLibrary(NiFragmentLibrary* pkLibrary) { m_kLibraries.push_back(pkLibrary); }

  void AddFallback(Fallback pfnFallback);
  bool RemoveFallback(Fallback pfnFallback);
  bool RemoveFallbackAt(uint32_t uiIndex);
  int32_t FindFallback(Fallback pfnFallback) const;
  uint32_t GetFallbackCount() const { return static_cast<uint32_t>(m_kFallbacks.size()); }

  void RemoveShader(NiShader* pkShader);
  uint32_t GetMaxPasses() const { return m_uiMaxPasses; }
  void SetMaxPasses(uint32_t uiMaxPasses) { m_uiMaxPasses = uiMaxPasses; }

  // The four options the renderer hands to each new program cache.
  static bool GetAutoWriteCache() { return ms_bAutoWriteCache; }
  static void SetAutoWriteCache(bool bValue) { ms_bAutoWriteCache = bValue; }
  static bool GetWriteProgramText() { return ms_bWriteProgramText; }
  static void SetWriteProgramText(bool bValue) { ms_bWriteProgramText = bValue; }
  static bool GetLoadCacheOnCreation() { return ms_bLoadCacheOnCreation; }
  static void SetLoadCacheOnCreation(bool bValue) { ms_bLoadCacheOnCreation = bValue; }
  static bool GetLockCache() { return ms_bLockCache; }
  static void SetLockCache(bool bValue) { ms_bLockCache = bValue; }

 protected:
  virtual bool ComputeDescriptor(const NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                 const NiPropertyState* pkState, const NiEffectState* pkEffects,
                                 NiMaterialKey& kDescriptor) = 0;
  // The pass loop: the shader table, the failure table, then a new build.
  virtual NiShader* GetShaderForDescriptor(const NiMaterialKey& kDescriptor);
  virtual uint32_t BuildPassPrograms(const NiProgramKey& kVertexDescriptor, const NiProgramKey& kPixelDescriptor,
                                     const std::vector<ObjectOffsetEntry>& kOffsets, NiShader* pkShader,
                                     uint32_t uiPass);
  virtual NiMaterialProgram* BuildPixelProgram(const NiProgramKey& kDescriptor, NiMaterialUniformArray& kUniforms) = 0;
  virtual NiMaterialProgram* BuildVertexProgram(const NiProgramKey& kDescriptor, NiMaterialUniformArray& kUniforms) = 0;
  virtual uint32_t GeneratePassDescriptions(const NiMaterialKey& kDescriptor, PassDescription* pkPasses,
                                            uint32_t uiMaxPasses, uint32_t& uiPassCount) = 0;
  virtual bool AddConstantMapEntry(NiShader* pkShader, NiMaterialConstantMap* pkMap, NiMaterialResource* pkUniform,
                                   const NiProgramKey& kVertexDescriptor, const NiProgramKey& kPixelDescriptor,
                                   const std::vector<ObjectOffsetEntry>& kOffsets, uint32_t uiPass,
                                   uint32_t uiProgramType);
  virtual NiShader* CreateShader(const NiMaterialKey& kDescriptor) = 0;
  virtual bool SetupShaderDeclaration(NiShader* pkShader, const NiMaterialKey& kDescriptor) = 0;

  // "UVSet" and the index.
  virtual NiFixedString GetTexCoordName(uint32_t uiIndex) const;
  // Outputs of the program's uniform producer node.
  virtual NiMaterialResource* AddSamplerUniform(NiMaterialNode* pkNode, const char* pcName, uint32_t uiSamplerKind,
                                                uint32_t uiIndex);
  virtual NiMaterialResource* AddPredefinedUniform(NiMaterialNode* pkNode, uint32_t uiMappingId,
                                                   uint32_t uiRegisterCount, uint32_t uiCount, uint32_t uiIndex);
  virtual NiMaterialResource* AddObjectUniform(NiMaterialNode* pkNode, uint32_t uiMappingId, uint32_t uiObjectType,
                                               uint32_t uiIndex, const char* pcPrefix, uint32_t uiCount);
  virtual NiMaterialResource* AddAttributeUniform(NiMaterialNode* pkNode, const char* pcName, uint32_t uiType,
                                                  uint32_t uiCount);
  virtual NiMaterialResource* AddGlobalUniform(NiMaterialNode* pkNode, const char* pcName, uint32_t uiType,
                                               uint32_t uiCount);
  // A copy of the first library fragment of that name; null when none has it.
  virtual NiMaterialFragmentNode* FindFragment(const NiFixedString& kName) const;

  // The uniform's variable: "g_" and the name, and the index when asked.
  NiMaterialResource* AddPredefinedUniformNamed(NiMaterialNode* pkNode, uint32_t uiMappingId, uint32_t uiRegisterCount,
                                                uint32_t uiCount, uint32_t uiIndex, bool bAppendIndex);

 private:
  // Outcome of giving the passes to a new shader.
  enum class PassesOutcome { BUILT, PASS_FAILED, REFUSED };

  NiShader* FindBuiltShader(const NiMaterialKey& kDescriptor) const;
  bool HasFailed(const NiMaterialKey& kDescriptor) const;
  NiPointer<NiShader> BuildShader(const NiMaterialKey& kDescriptor);
  Fallback NextFallback(size_t& stCursor) const;
  PassesOutcome BuildShaderPasses(NiShader* pkShader, std::vector<PassDescription>& kPasses, uint32_t uiPassCount,
                                  uint32_t& uiFailure, uint32_t& uiFailedPass);
  void ReleaseBuiltShaders();
  static NiMaterialResource* AddUniform(NiMaterialNode* pkNode, const char* pcType, const char* pcSemantic,
                                        const char* pcVariable, uint32_t uiCount, uint32_t uiSource,
                                        uint32_t uiObjectType, uint32_t uiExtra);

  std::vector<NiPointer<NiFragmentLibrary>> m_kLibraries;
  NiMaterialProgramCachePtr m_aspCaches[2];
  std::vector<NiPointer<NiShader>> m_akShaders[TABLE_BUCKETS];
  std::vector<NiMaterialKey> m_akFailures[TABLE_BUCKETS];
  // Removed entries stay empty; the list shrinks only from its end.
  std::vector<Fallback> m_kFallbacks;
  uint32_t m_uiMaxPasses = 10;
  uint16_t m_usVertexVersion;
  uint16_t m_usPixelVersion;

  static bool ms_bAutoWriteCache;
  static bool ms_bWriteProgramText;
  static bool ms_bLoadCacheOnCreation;
  static bool ms_bLockCache;
};

using NiFragmentMaterialPtr = NiPointer<NiFragmentMaterial>;
