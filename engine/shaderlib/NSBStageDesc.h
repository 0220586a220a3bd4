#pragma once
// One texture stage of a pass: where its texture comes from, its stage and
// sampler states and its texture transformation.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/shaderlib/NSBStateGroup.h"

class NSBStream;
class NiD3DTextureStage;

class NSBStageDesc {
 public:
  NSBStageDesc();

  const std::string& GetName() const { return m_kName; }
  void SetName(const std::string& name) { m_kName = name; }
  uint32_t GetStage() const { return m_uiStage; }
  void SetStage(uint32_t stage) { m_uiStage = stage; }
  uint32_t GetTextureFlags() const { return m_uiTextureFlags; }
  void SetTextureFlags(uint32_t flags) { m_uiTextureFlags = flags; }
  uint16_t GetObjTextureFlags() const { return m_usObjTextureFlags; }
  void SetObjTextureFlags(uint16_t flags) { m_usObjTextureFlags = flags; }
  bool GetUseTextureTransformation() const { return m_bTextureTransform; }
  void SetUseTextureTransformation(bool use) { m_bTextureTransform = use; }
  const float* GetTextureTransformation() const { return m_afTextureTransform; }
  void SetTextureTransformation(const float* matrix);
  uint32_t GetTextureTransformFlags() const { return m_uiTextureTransformFlags; }
  void SetTextureTransformFlags(uint32_t flags) { m_uiTextureTransformFlags = flags; }
  // The transform is the global constant named by GetGlobalName().
  bool UsesGlobalTransform() const;
  const std::string& GetGlobalName() const { return m_kGlobalName; }
  void SetGlobalName(const std::string& name) { m_kGlobalName = name; }

  // Number, texture source, object texture, states and transform into the
  // renderer's stage; false when a state group cannot be applied.
  bool SetupTextureStage(NiD3DTextureStage& stage) const;

  NSBStateGroup* GetStageStateGroup() const { return m_pkStageGroup.get(); }
  NSBStateGroup* GetSamplerStateGroup() const { return m_pkSamplerGroup.get(); }
  NSBStateGroup* ObtainStageStateGroup();
  NSBStateGroup* ObtainSamplerStateGroup();

  bool LoadBinary(NSBStream& stream);
  bool SaveBinary(NSBStream& stream) const;

 private:
  std::string m_kName;
  uint32_t m_uiStage = 0;
  uint32_t m_uiTextureFlags = 0;
  std::unique_ptr<NSBStateGroup> m_pkStageGroup;
  std::unique_ptr<NSBStateGroup> m_pkSamplerGroup;
  uint16_t m_usObjTextureFlags = 0;
  bool m_bTextureTransform = false;
  float m_afTextureTransform[16];
  uint32_t m_uiTextureTransformFlags = 0;
  std::string m_kGlobalName;
};
