#pragma once
// One pass of an implementation: its states, its vertex and pixel programs
// with their constant maps, and its texture stages.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/shaderlib/NSBConstantMap.h"
#include "engine/shaderlib/NSBStageDesc.h"
#include "engine/shaderlib/NSBStateGroup.h"
#include "engine/shaderlib/NSBUserDefinedDataSet.h"

class NSBStream;
class NiD3DPass;
class NiDX9Renderer;
class NiShaderDescription;

class NSBPassDesc {
 public:
  // Program file names are kept per platform in this order.
  enum Platform { PLATFORM_DX9 = 0, PLATFORM_XENON = 1, PLATFORM_PS3 = 2, PLATFORM_COUNT = 3 };
  // Pixel and vertex program data.
  struct Program {
    std::string files[PLATFORM_COUNT];
    std::string entryPoint;
    std::string target;
    NSBConstantMapPtr constants;
  };

  const std::string& GetName() const { return m_kName; }
  void SetName(const std::string& name) { m_kName = name; }
  NSBUserDefinedDataSet* GetUserDefinedDataSet() const { return m_spUserDefinedDataSet; }
  void SetUserDefinedDataSet(NSBUserDefinedDataSet* set) { m_spUserDefinedDataSet = set; }
  NSBStateGroup* GetRenderStateGroup() const { return m_pkRenderStateGroup.get(); }
  NSBStateGroup* ObtainStateGroup();
  Program& GetPixelProgram() { return m_kPixel; }
  const Program& GetPixelProgram() const { return m_kPixel; }
  Program& GetVertexProgram() { return m_kVertex; }
  const Program& GetVertexProgram() const { return m_kVertex; }
  NSBConstantMap* ObtainPixelConstantMap();
  NSBConstantMap* ObtainVertexConstantMap();
  bool GetSoftwareVertexProcessing() const { return m_bSoftwareVP; }
  void SetSoftwareVertexProcessing(bool software) { m_bSoftwareVP = software; }

  // With `create`, the slots up to the index are filled with fresh stages
  // numbered by their slot.
  NSBStageDesc* GetStage(uint32_t index, bool create);
  // Used slots, empty ones included.
  uint32_t GetStageCount() const { return static_cast<uint32_t>(m_kStages.size()); }

  // States, constant maps, DX9 program names and stages into the
  // renderer's pass; false when a stage cannot be set up or there are more
  // stages than the device has units.
  bool SetupShaderPass(NiD3DPass& pass, NiDX9Renderer* renderer, NiShaderDescription* desc) const;

  bool LoadBinary(NSBStream& stream);
  bool SaveBinary(NSBStream& stream) const;

 private:
  static bool LoadFileNames(NSBStream& stream, Program& program);
  static bool SaveFileNames(NSBStream& stream, const Program& program);
  bool LoadStages(NSBStream& stream);
  bool SaveStages(NSBStream& stream) const;

  std::string m_kName;
  NSBUserDefinedDataSetPtr m_spUserDefinedDataSet;
  std::unique_ptr<NSBStateGroup> m_pkRenderStateGroup;
  Program m_kPixel;
  Program m_kVertex;
  bool m_bSoftwareVP = false;
  std::vector<std::unique_ptr<NSBStageDesc>> m_kStages;
};
