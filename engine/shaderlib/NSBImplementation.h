#pragma once
// One implementation of a shader for a class of hardware: its requirements,
// states, constant maps and passes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/shaderlib/NSBConstantMap.h"
#include "engine/shaderlib/NSBPassDesc.h"
#include "engine/shaderlib/NSBRequirementSet.h"
#include "engine/shaderlib/NSBStateGroup.h"
#include "engine/shaderlib/NSBUserDefinedDataSet.h"

class NSBStream;
class NiBinaryShader;
class NiShaderDescription;

class NSBImplementation {
 public:
  NSBImplementation();
  ~NSBImplementation();

  const std::string& GetName() const { return m_kName; }
  void SetName(const std::string& name) { m_kName = name; }
  const std::string& GetDescription() const { return m_kDescription; }
  void SetDescription(const std::string& description) { m_kDescription = description; }
  const std::string& GetClassName() const { return m_kClassName; }
  void SetClassName(const std::string& name) { m_kClassName = name; }
  uint32_t GetIndex() const { return m_uiIndex; }
  void SetIndex(uint32_t index) { m_uiIndex = index; }
  const std::string& GetPackingDef() const { return m_kPackingDef; }
  void SetPackingDef(const std::string& name) { m_kPackingDef = name; }
  bool GetSoftwareVertexProcessing() const { return m_bSoftwareVP; }
  void SetSoftwareVertexProcessing(bool software) { m_bSoftwareVP = software; }

  NSBRequirementSet* GetRequirements() const { return m_pkRequirements.get(); }
  NSBRequirementSet* ObtainRequirements();
  NSBStateGroup* GetRenderStateGroup() const { return m_pkRenderStateGroup.get(); }
  NSBStateGroup* ObtainStateGroup();
  NSBConstantMap* GetPixelConstantMap() const { return m_spPixelConstantMap; }
  NSBConstantMap* ObtainPixelConstantMap();
  NSBConstantMap* GetVertexConstantMap() const { return m_spVertexConstantMap; }
  NSBConstantMap* ObtainVertexConstantMap();
  NSBUserDefinedDataSet* GetUserDefinedDataSet() const { return m_spUserDefinedDataSet; }
  void SetUserDefinedDataSet(NSBUserDefinedDataSet* set) { m_spUserDefinedDataSet = set; }

  // With `create`, an empty slot gets a fresh pass.
  NSBPassDesc* GetPass(uint32_t index, bool create);
  // Set slots only.
  uint32_t GetPassCount() const;
  uint32_t GetPassSlotCount() const { return static_cast<uint32_t>(m_kPasses.size()); }

  // Requirements, constant maps, states and one renderer pass per pass into
  // the shader; false (passes already made stay) when a pass fails or a
  // pass with a vertex program has no packing definition to build from.
  bool SetupNiBinaryShader(NiBinaryShader& shader, NiShaderDescription* desc);
  NiBinaryShader* GetLastShader() const { return m_spLastShader; }
  // Drops the last shader set up; false when there is none.
  bool ReleaseLastShader();

  bool LoadBinary(NSBStream& stream);
  bool SaveBinary(NSBStream& stream) const;

 private:
  bool LoadPasses(NSBStream& stream);
  bool SavePasses(NSBStream& stream) const;

  std::string m_kName;
  std::string m_kDescription;
  std::string m_kClassName;
  uint32_t m_uiIndex = 0xFFFFFFFF;
  std::unique_ptr<NSBRequirementSet> m_pkRequirements;
  NSBUserDefinedDataSetPtr m_spUserDefinedDataSet;
  std::string m_kPackingDef;
  std::unique_ptr<NSBStateGroup> m_pkRenderStateGroup;
  NSBConstantMapPtr m_spPixelConstantMap;
  NSBConstantMapPtr m_spVertexConstantMap;
  std::vector<std::unique_ptr<NSBPassDesc>> m_kPasses;
  bool m_bSoftwareVP = false;
  NiPointer<NiBinaryShader> m_spLastShader;
};
