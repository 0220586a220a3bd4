#pragma once
// The engine shader a binary shader description produces: it loads the
// programs its passes name, binds each stage to the texture the drawn
// geometry supplies, makes blended or alpha-tested geometry transparent,
// keeps a time value on geometry whose constants read one, and sets up
// skinning according to its bone requirements.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/NiD3DShader.h"
#include "engine/shaderlib/NSBUserDefinedDataSet.h"

class NiD3DTextureStage;

class NiBinaryShader : public NiD3DShader {
 public:
  NiDeclareTypeRecord;

  NiBinaryShader();

  bool Initialize() override;
  // False for a null geometry.
  bool SetupGeometry(NiGeometry* pkGeometry) override;
  uint32_t UpdatePipeline(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin, NiGeometryBufferData* pkBuffers,
                          const NiPropertyState* pkState, const NiEffectState* pkEffects, const NiTransform& kWorld,
                          const NiBound& kWorldBound) override;
  uint32_t SetupTransformations(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                const NiSkinPartition* pkPartition, NiGeometryBufferData* pkBuffers,
                                const NiPropertyState* pkState, const NiEffectState* pkEffects,
                                const NiTransform& kWorld, const NiBound& kWorldBound) override;

  // The file a program name loads: its file name and extension, the default
  // extension when it has none; the directory is dropped.
  static std::string ProgramFileName(const std::string& kName, bool bVertex);
  // The name the program is known by: "name##entry" with an entry point.
  static std::string ProgramKey(const std::string& kName, const std::string& kEntryPoint);
  // The program file name alone, into a caller's buffer (cut to its size);
  // false only without a buffer to write to.
  static bool GetVertexProgramFileName(const char* pcName, char* pcBuffer, uint32_t uiSize);
  static bool GetPixelProgramFileName(const char* pcName, char* pcBuffer, uint32_t uiSize);
  // One program of a pass from the factory: true for a pass that names
  // none, false when the program cannot be made (the pass then keeps none).
  bool LoadVertexProgram(NiD3DPass& kPass);
  bool LoadPixelProgram(NiD3DPass& kPass);
  // Takes the texture of the drawn geometry's maps or effects the stage
  // names, with the sampler states that follow the map.
  void BindStage(NiD3DTextureStage& kStage, const NiPropertyState* pkState, const NiEffectState* pkEffects) const;

  uint32_t GetBonesPerPartition() const { return m_uiBonesPerPartition; }
  void SetBonesPerPartition(uint32_t uiBones) { m_uiBonesPerPartition = uiBones; }
  uint32_t GetBoneMatrixRegisters() const { return m_uiBoneMatrixRegisters; }
  void SetBoneMatrixRegisters(uint32_t uiRegisters) { m_uiBoneMatrixRegisters = uiRegisters; }
  // 1: bone matrices in world form.
  uint32_t GetBoneCalcMethod() const { return m_uiBoneCalcMethod; }
  void SetBoneCalcMethod(uint32_t uiMethod) { m_uiBoneCalcMethod = uiMethod; }
  uint32_t GetBinormalTangentMethod() const { return m_uiBinormalTangentMethod; }
  void SetBinormalTangentMethod(uint32_t uiMethod) { m_uiBinormalTangentMethod = uiMethod; }
  uint32_t GetBinormalTangentUVSource() const { return m_uiBinormalTangentUVSource; }
  void SetBinormalTangentUVSource(uint32_t uiSource) { m_uiBinormalTangentUVSource = uiSource; }

  NSBUserDefinedDataSet* GetShaderUserDefinedDataSet() const { return m_spShaderUserData; }
  void SetShaderUserDefinedDataSet(NSBUserDefinedDataSet* pkSet) { m_spShaderUserData = pkSet; }
  NSBUserDefinedDataSet* GetImplementationUserDefinedDataSet() const { return m_spImplementationUserData; }
  void SetImplementationUserDefinedDataSet(NSBUserDefinedDataSet* pkSet) { m_spImplementationUserData = pkSet; }
  // One slot per engine pass; null past the slots.
  NSBUserDefinedDataSet* GetPassUserDefinedDataSet(uint32_t uiPass) const;
  void SetPassUserDefinedDataSet(uint32_t uiPass, NSBUserDefinedDataSet* pkSet);
  void GrowPassUserDefinedDataSets(uint32_t uiPasses);

 private:
  bool UsesAlphaState(uint32_t uiState) const;
  bool UsesTimeConstants() const;
  static bool CopyProgramFileName(const char* pcName, bool bVertex, char* pcBuffer, uint32_t uiSize);

  uint32_t m_uiBonesPerPartition = 0;
  uint32_t m_uiBoneMatrixRegisters = 0;
  uint32_t m_uiBoneCalcMethod = 0;
  uint32_t m_uiBinormalTangentMethod = 0;
  uint32_t m_uiBinormalTangentUVSource = 0xFFFF;
  NSBUserDefinedDataSetPtr m_spShaderUserData;
  NSBUserDefinedDataSetPtr m_spImplementationUserData;
  std::vector<NSBUserDefinedDataSetPtr> m_kPassUserData;
};
