#pragma once
// What one draw of a shader needs besides the geometry: its ordered texture
// stages within the device's texture limits, a render-state group and the
// software-vertex-processing choice, and a vertex and a pixel program with
// their constant maps. Without programs a pass draws with the fixed-function
// pipeline.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/NiD3DPixelShader.h"
#include "engine/render/NiD3DRenderStateGroup.h"
#include "engine/render/NiD3DShaderConstantMap.h"
#include "engine/render/NiD3DTextureStage.h"
#include "engine/render/NiD3DVertexShader.h"
#include "engine/scene/NiRefObject.h"
#include "engine/system/NiPointer.h"

class NiGeometry;
class NiGeometryBufferData;
class NiSkinPartition;

class NiD3DPass : public NiRefObject {
 public:
  // Passes made with new are deleted when their last reference goes. Those
  // of the process-wide pool go back to it instead, emptied: the first
  // block holds 8 passes and each new block twice the one before. The pass
  // comes unreferenced, like one from new.
  static NiD3DPass* CreateNewPass();
  bool IsPooled() const { return m_bPooled; }
  // Frees the pool's blocks once every pooled pass is back (the renderer
  // library does it at shut-down); false, and nothing freed, before.
  static bool ReleasePool();
  // For tests: passes the pool holds, and those waiting in it.
  static size_t GetPoolCapacity();
  static size_t GetPoolFreeCount();

  // Blend stages, simultaneous textures and texture units of the device,
  // given by the renderer when it reads the capabilities.
  static void SetTextureLimits(uint32_t uiStages, uint32_t uiTextures, uint32_t uiUnits);
  static uint32_t GetMaxStages() { return ms_uiMaxStages; }
  static uint32_t GetMaxTextures() { return ms_uiMaxTextures; }
  static uint32_t GetMaxUnits() { return ms_uiMaxUnits; }

  // 1 (nothing stored) for an index past the texture units, else 0. A stage
  // takes the index; null at the top index shortens the pass.
  uint32_t SetStage(uint32_t uiIndex, NiD3DTextureStage* pkStage);
  NiD3DTextureStage* GetStage(uint32_t uiIndex) const;
  // Whether that many more stages, of which that many with textures, fit.
  bool CanAddStages(uint32_t uiStages, uint32_t uiTextures) const;
  void ReleaseStages();
  uint32_t GetStageCount() const { return m_uiStageCount; }
  uint32_t GetStagesSet() const { return m_uiStagesSet; }
  uint32_t GetStagesWithTextures() const { return m_uiStagesWithTextures; }

  // Made on first use.
  NiD3DRenderStateGroup& GetRenderStateGroup();
  NiD3DRenderStateGroup* FindRenderStateGroup() const { return m_spRenderStates.get(); }
  void SetSoftwareVertexProcessing(bool bSoftware) { m_bSoftwareVertexProcessing = bSoftware; }
  bool GetSoftwareVertexProcessing() const { return m_bSoftwareVertexProcessing; }

  // Through the shader environment's renderer: the pass's render states,
  // then its stages in order up to the first empty slot; the units after
  // them are switched off. The answer of the last stage.
  uint32_t SetupRenderingPass();
  // Programs and their constant maps; the pass's maps set their constants
  // for the draw. Each program kind missing: that pipeline stage is fixed
  // function (the vertex format or declaration of the buffer data given,
  // else the partition's, else the geometry's).
  uint32_t SetupShaderPrograms(const NiD3DShaderConstantMap::DrawContext& kContext,
                               NiGeometryBufferData* pkBuffers);
  NiD3DVertexShader* GetVertexShader() const { return m_spVertexShader; }
  void SetVertexShader(NiD3DVertexShader* pkProgram) { m_spVertexShader = pkProgram; }
  NiD3DPixelShader* GetPixelShader() const { return m_spPixelShader; }
  void SetPixelShader(NiD3DPixelShader* pkProgram) { m_spPixelShader = pkProgram; }
  NiD3DShaderConstantMap* GetVertexConstantMap() const { return m_spVertexConstantMap; }
  void SetVertexConstantMap(NiD3DShaderConstantMap* pkMap) { m_spVertexConstantMap = pkMap; }
  NiD3DShaderConstantMap* GetPixelConstantMap() const { return m_spPixelConstantMap; }
  void SetPixelConstantMap(NiD3DShaderConstantMap* pkMap) { m_spPixelConstantMap = pkMap; }
  // The program files the pass names, loaded by shaders that load programs
  // by name; empty texts mean none.
  struct ProgramFile {
    std::string kFileName;
    std::string kEntryPoint;
    std::string kTarget;
    void Clear() {
      kFileName.clear();
      kEntryPoint.clear();
      kTarget.clear();
    }
  };
  ProgramFile& GetVertexProgramFile() { return m_kVertexProgramFile; }
  const ProgramFile& GetVertexProgramFile() const { return m_kVertexProgramFile; }
  ProgramFile& GetPixelProgramFile() { return m_kPixelProgramFile; }
  const ProgramFile& GetPixelProgramFile() const { return m_kPixelProgramFile; }
  // Puts back the saved states of the render-state group.
  void PostProcessRenderingPass();

 protected:
  void DeleteSelf() override;

 private:
  // Back to what a new pass holds: stages, render-state group, constant
  // maps, programs, program texts and the software choice dropped.
  void Clear();

  std::vector<NiPointer<NiD3DTextureStage>> m_kStages;
  uint32_t m_uiStageCount = 0;
  uint32_t m_uiStagesSet = 0;
  uint32_t m_uiStagesWithTextures = 0;
  std::unique_ptr<NiD3DRenderStateGroup> m_spRenderStates;
  bool m_bSoftwareVertexProcessing = false;
  NiPointer<NiD3DShaderConstantMap> m_spPixelConstantMap;
  NiPointer<NiD3DPixelShader> m_spPixelShader;
  NiPointer<NiD3DShaderConstantMap> m_spVertexConstantMap;
  NiPointer<NiD3DVertexShader> m_spVertexShader;
  ProgramFile m_kVertexProgramFile;
  ProgramFile m_kPixelProgramFile;
  bool m_bPooled = false;
  bool m_bInPool = false;

  static uint32_t ms_uiMaxStages;
  static uint32_t ms_uiMaxTextures;
  static uint32_t ms_uiMaxUnits;
};
