#pragma once
// A binary shader description: a named shader with its attribute lists,
// vertex packing definitions and implementations, and its file form.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/NiRefObject.h"
#include "engine/shaderlib/NSBAttributeList.h"
#include "engine/shaderlib/NSBImplementation.h"
#include "engine/shaderlib/NSBObjectList.h"
#include "engine/shaderlib/NSBPackingDef.h"
#include "engine/shaderlib/NSBUserDefinedDataSet.h"
#include "engine/system/NiPointer.h"

class NiBinaryShader;
class NiBinaryStream;
class NiDX9Renderer;
class NiShaderDescription;
class NSBStream;
struct NSBCapabilities;

class NSBShader : public NiRefObject {
 public:
  NSBShader();
  ~NSBShader() override;
  const std::string& GetName() const { return m_kName; }
  void SetName(const std::string& name) { m_kName = name; }
  const std::string& GetDescription() const { return m_kDescription; }
  void SetDescription(const std::string& description) { m_kDescription = description; }
  NSBUserDefinedDataSet* GetUserDefinedDataSet() const { return m_spUserDefinedDataSet; }
  void SetUserDefinedDataSet(NSBUserDefinedDataSet* set) { m_spUserDefinedDataSet = set; }
  NSBAttributeList& GetGlobalAttributeList() { return m_kGlobalAttributes; }
  const NSBAttributeList& GetGlobalAttributeList() const { return m_kGlobalAttributes; }
  NSBAttributeList& GetAttributeList() { return m_kAttributes; }
  const NSBAttributeList& GetAttributeList() const { return m_kAttributes; }
  NSBObjectList& GetObjectList() { return m_kObjects; }

  NSBPackingDef* FindPackingDef(const std::string& name, bool create);
  uint32_t GetPackingDefCount() const { return static_cast<uint32_t>(m_kPackingDefs.size()); }
  NSBImplementation* FindImplementation(const std::string& name, bool create, uint32_t index);
  // Null outside the array.
  NSBImplementation* GetImplementation(uint32_t index) const;
  uint32_t GetImplementationCount() const;

  // 0 invalid, 1 valid, 2 exact match for the device. An implementation
  // without requirements gets a default set; one the device runs only with
  // software vertex processing is marked so.
  static uint32_t CheckImplementation(NSBImplementation* implementation, const NSBCapabilities& caps);
  // The first valid implementation, in index order, within the device's
  // current versions; null (with a report) when none.
  NSBImplementation* PickImplementation(const NSBCapabilities& caps);

  // A binary shader of the implementation asked for (-1: none) when the
  // device can run it, else of the best choice; null when none fits or the
  // shader cannot be set up, given its declaration or initialised.
  NiPointer<NiBinaryShader> GetD3DShader(NiDX9Renderer* renderer, int32_t requested);
  // Makes the shader of an implementation's class name; null lets a plain
  // binary shader be made.
  using CreateShaderFunction = NiBinaryShader* (*)(const char* className);
  static void SetCreateShaderFunction(CreateShaderFunction function);
  static NiBinaryShader* DefaultCreateNiBinaryShader(const char* className);

  // The engine's description of the shader, its attributes and its
  // implementations; built on the first call and kept.
  NiShaderDescription* BuildShaderDesc();

  // Lowest and highest versions over all implementations' requirements.
  uint32_t GetMinPixelShaderVersion() const { return m_uiMinPS; }
  uint32_t GetMaxPixelShaderVersion() const { return m_uiMaxPS; }
  uint32_t GetMinVertexShaderVersion() const { return m_uiMinVS; }
  uint32_t GetMaxVertexShaderVersion() const { return m_uiMaxVS; }
  uint32_t GetMinUserVersion() const { return m_uiMinUser; }
  uint32_t GetMaxUserVersion() const { return m_uiMaxUser; }
  uint32_t GetPlatformFlags() const { return m_uiPlatforms; }
  // Takes the requirements' versions and platforms into the summary.
  void WidenSummary(const NSBRequirementSet& requirements);

  bool Load(const char* path);
  bool Save(const char* path, bool swap);
  // `size` is the number of bytes the stream holds.
  bool LoadBinary(NiBinaryStream& stream, uint32_t size);
  bool SaveBinary(NiBinaryStream& stream, bool swap);

 private:
  static bool ReadHeader(NiBinaryStream& stream, uint32_t size, uint32_t& version);
  bool LoadBody(NSBStream& stream);
  bool SaveBody(NSBStream& stream) const;
  bool LoadPackingDefs(NSBStream& stream);
  bool LoadImplementations(NSBStream& stream);
  // Registers (or releases) the global matrices the implementation's stage
  // transforms name; false when one is not a global attribute.
  bool RegisterGlobalTransforms(const NSBImplementation& implementation, bool release);
  bool CreateDeclaration(NiBinaryShader& shader, const NSBImplementation& implementation, NiDX9Renderer* renderer);
  static CreateShaderFunction ms_pfnCreateShader;

  std::string m_kName;
  std::string m_kDescription;
  uint32_t m_uiMinPS = 0xFFFFFFFF;
  uint32_t m_uiMaxPS = 0;
  uint32_t m_uiMinVS = 0xFFFFFFFF;
  uint32_t m_uiMaxVS = 0;
  uint32_t m_uiMinUser = 0xFFFFFFFF;
  uint32_t m_uiMaxUser = 0;
  uint32_t m_uiPlatforms = 0;
  NSBUserDefinedDataSetPtr m_spUserDefinedDataSet;
  NSBAttributeList m_kGlobalAttributes;
  NSBAttributeList m_kAttributes;
  NSBObjectList m_kObjects;
  // In the order first entered; a later one of the same name takes its place.
  std::vector<std::unique_ptr<NSBPackingDef>> m_kPackingDefs;
  std::vector<std::unique_ptr<NSBImplementation>> m_kImplementations;
  NiPointer<NiShaderDescription> m_spShaderDesc;
};

using NSBShaderPtr = NiPointer<NSBShader>;
