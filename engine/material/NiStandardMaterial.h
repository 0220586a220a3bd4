#pragma once
// The engine's generated material: it reduces a geometry to a standard
// material descriptor, derives one pass of vertex and pixel program
// descriptors from it and draws each program as a graph of standard
// fragments.
#include "engine/material/NiFragmentMaterial.h"
#include "engine/material/NiStandardMaterialDescriptor.h"
#include "engine/material/NiStandardPixelProgramDescriptor.h"
#include "engine/material/NiStandardVertexProgramDescriptor.h"

class NiStandardMaterial : public NiFragmentMaterial {
 public:
  static const NiTypeRecord ms_kTypeRecord;
  const NiTypeRecord* GetTypeRecord() const override { return &ms_kTypeRecord; }

  static constexpr uint16_t VERTEX_VERSION = 14;
  static constexpr uint16_t PIXEL_VERSION = 17;

  NiStandardMaterial(const NiFixedString& kName, NiFragmentLibrary* pkLibrary, uint16_t usVertexVersion,
                     uint16_t usPixelVersion, bool bCreateCaches);
  NiStandardMaterial(const NiFixedString& kName, NiFragmentLibrary* pkLibrary, bool bCreateCaches);
  NiStandardMaterial(NiFragmentLibrary* pkLibrary, bool bCreateCaches);

  // Options outside the descriptor: changing one keeps the built shaders.
  bool GetForcePerPixelLighting() const { return m_bForcePerPixelLighting; }
  void SetForcePerPixelLighting(bool bForce) { m_bForcePerPixelLighting = bForce; }
  bool GetSaturateShading() const { return m_bSaturateShading; }
  void SetSaturateShading(bool bSaturate) { m_bSaturateShading = bSaturate; }
  bool GetSaturateTextures() const { return m_bSaturateTextures; }
  void SetSaturateTextures(bool bSaturate) { m_bSaturateTextures = bSaturate; }

  // Gives each map its texture-coordinate output: maps without a transform
  // share one output per set (numbered by set), each transformed map gets
  // its own after them.
  static void AssignTexCoordOutputs(const uint32_t* puiSets, const bool* pbTransforms, uint32_t uiCount,
                                    NiStandardVertexProgramDescriptor& kVertex, NiStandardPixelProgramDescriptor& kPixel);

  bool ComputeDescriptor(const NiGeometry* pkGeometry, const NiSkinInstance* pkSkin, const NiPropertyState* pkState,
                         const NiEffectState* pkEffects, NiMaterialKey& kDescriptor) override;
  uint32_t GeneratePassDescriptions(const NiMaterialKey& kDescriptor, PassDescription* pkPasses, uint32_t uiMaxPasses,
                                    uint32_t& uiPassCount) override;
  bool SetupShaderDeclaration(NiShader* pkShader, const NiMaterialKey& kDescriptor) override;

 protected:
  NiShader* CreateShader(const NiMaterialKey& kDescriptor) override;
  NiMaterialProgram* BuildVertexProgram(const NiProgramKey& kDescriptor, NiMaterialUniformArray& kUniforms) override;
  NiMaterialProgram* BuildPixelProgram(const NiProgramKey& kDescriptor, NiMaterialUniformArray& kUniforms) override;
  // Appends a non-zero index to the variable.
  NiMaterialResource* AddPredefinedUniform(NiMaterialNode* pkNode, uint32_t uiMappingId, uint32_t uiRegisterCount,
                                           uint32_t uiCount, uint32_t uiIndex) override;

 private:
  void ComputeTexturing(const NiGeometry* pkGeometry, const NiSkinInstance* pkSkin, const NiPropertyState* pkState,
                        const NiEffectState* pkEffects, NiStandardMaterialDescriptor& kDescriptor) const;
  static void ComputeEffects(const NiEffectState* pkEffects, NiStandardMaterialDescriptor& kDescriptor);
  static void ComputeLighting(const NiStandardMaterialDescriptor& kMaterial, NiStandardVertexProgramDescriptor& kVertex,
                              NiStandardPixelProgramDescriptor& kPixel);
  static void CopyIntoPixel(const NiStandardMaterialDescriptor& kMaterial, NiStandardPixelProgramDescriptor& kPixel);

  bool m_bForcePerPixelLighting = false;
  bool m_bSaturateShading = false;
  bool m_bSaturateTextures = false;
};

using NiStandardMaterialPtr = NiPointer<NiStandardMaterial>;
