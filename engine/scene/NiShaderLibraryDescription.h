#pragma once
// What a shader library offers: its requirements and its shader
// descriptions, found by exact name.
#include <cstdint>

#include "engine/scene/NiShaderDescription.h"

class NiShaderLibraryDescription : public NiShaderRequirementDesc {
 public:
  // False for null; fills the first empty slot, else appends.
  bool AddShaderDescription(NiShaderDescription* pkDesc);
  // Puts the slot's entry out (the slot can be reused).
  void RemoveShaderDescription(uint32_t uiIndex);
  uint16_t GetShaderCount() const { return m_kShaders.GetEffectiveSize(); }
  NiShaderDescription* GetShaderDescription(uint32_t uiIndex) const;
  const char* GetShaderName(uint32_t uiIndex) const;
  NiShaderDescription* FindShaderDescription(const char* pcName) const;

 private:
  NiTObjectArray<NiPointer<NiShaderDescription>> m_kShaders{0, 1};
};
