/*
 * Adapts a NiD3DGPUProgramCache to the interface of generated materials by forwarding calls to it.
 * Programs, failed names and the cache file stay with that cache; the list of targets is the one
 * thing copied here.
 */
#pragma once
// A Direct3D GPU program cache as generated materials see it.
#include "engine/material/NiMaterialProgramCache.h"
#include "engine/render/NiD3DGPUProgramCache.h"

class NiD3DMaterialProgramCache : public NiMaterialProgramCache {
 public:
  explicit NiD3DMaterialProgramCache(NiD3DGPUProgramCache* pkCache);

  NiFixedString GetPlatform() const override { return m_spCache->GetPlatform(); }
  NiFixedString GetShaderLanguage() const override { return m_spCache->GetCodeId(); }
  // Returns the copy made in the constructor, because the cache keeps its profiles in a different
  // container type.
  const NiTArray<NiFixedString>& GetValidTargets() const override { return m_kTargets; }
  NiFixedString GetSemanticText(const NiFixedString& kSemantic) const override {
    return NiD3DGPUProgramCache::GetSemanticName(kSemantic);
  }
  uint32_t GetSemanticOrder(const NiFixedString& kSemantic) const override {
    return NiD3DGPUProgramCache::GetSemanticIndex(kSemantic);
  }

  // The uniform array is handed over as it is, so the cache appends straight to the caller's
  // array.
  NiMaterialProgram* FindCachedProgram(const char* pcName, NiMaterialUniformArray& kUniforms, bool& bFailed) override {
    return m_spCache->FindCachedProgram(pcName, kUniforms, bFailed);
  }
  NiMaterialProgram* GenerateProgram(const char* pcName, const char* pcText,
                                     NiMaterialUniformArray& kUniforms) override {
    return m_spCache->GenerateProgram(pcName, pcText, kUniforms);
  }
  void AddFailedProgram(const char* pcName) override { m_spCache->AddFailedProgram(pcName); }
  bool Load() override { return m_spCache->Load(); }
  bool Clear() override { return m_spCache->Clear(); }
  bool SetWorkingDirectory(const char* pcPath) override { return m_spCache->SetWorkingDirectory(pcPath); }

  NiD3DGPUProgramCache* GetCache() const { return m_spCache; }

 private:
  // Counted reference: the cache lives at least as long as this adapter.
  NiD3DGPUProgramCachePtr m_spCache;
  NiTObjectArray<NiFixedString> m_kTargets{0, 4};
};
