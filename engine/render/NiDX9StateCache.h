#pragma once
// The only path for render, texture-stage and sampler states, shaders,
// declarations and vertex formats: it shadows each so that a value reaches
// the device only when it changes, saves and restores them around a pass,
// and turns rendering properties into device states. It owns the constant
// register cache.
#include <cstdint>
#include <memory>

#include "engine/render/NiDX9ConstantCache.h"
#include "engine/render/NiDX9MaterialState.h"
#include "platform/d3d9/D3D9Types.h"

class IDirect3DBaseTexture9;
class IDirect3DDevice9;
class IDirect3DPixelShader9;
class IDirect3DVertexDeclaration9;
class IDirect3DVertexShader9;
class NiAlphaProperty;
class NiDitherProperty;
class NiDX9Renderer;
class NiFogProperty;
class NiGeometry;
class NiMaterialProperty;
class NiPropertyState;
class NiShadeProperty;
class NiSpecularProperty;
class NiStencilProperty;
class NiWireframeProperty;
class NiZBufferProperty;

class NiDX9StateCache {
 public:
  static constexpr uint32_t UNKNOWN_VALUE = 0x7FFFFFFF;
  static constexpr uint32_t MAX_STAGES = 16;
  static constexpr uint32_t STAGE_STATES = 33;
  static constexpr uint32_t SAMPLER_STATES = 14;

  // What the cache needs of the renderer's device setup.
  struct DeviceSetup {
    IDirect3DDevice9* pkDevice = nullptr;
    D3DCAPS9 kCaps{};
    bool bHasDepthBuffer = true;
    // Software vertex processing, and whether the device may switch it.
    bool bSoftwareVertexProcessing = false;
    bool bMixedVertexProcessing = false;
    // After the renderer paired the shader models.
    uint32_t uiPixelShaderVersion = 0;
  };

  explicit NiDX9StateCache(const DeviceSetup& kSetup);
  ~NiDX9StateCache();
  NiDX9StateCache(const NiDX9StateCache&) = delete;
  NiDX9StateCache& operator=(const NiDX9StateCache&) = delete;

  NiDX9ConstantCache& GetConstantCache() { return *m_spConstants; }
  bool CanUseTableFog() const { return (m_uiFlags & FLAG_TABLE_FOG) != 0; }
  bool CanUseBorderAddressing() const { return (m_uiFlags & FLAG_BORDER) != 0; }
  uint32_t GetStageCount() const { return m_uiStages; }
  uint32_t GetSamplerCount() const { return m_uiSamplers; }

  // Sends the documented defaults and then the engine's own, recording them
  // as current and saved.
  void ResetToDefaults();
  void ApplyRenderStateDefaults();
  void ApplyStageDefaults();

  void SetRenderState(uint32_t uiState, uint32_t uiValue);
  uint32_t GetRenderState(uint32_t uiState) const { return m_akRenderStates[uiState].uiCurrent; }
  void SetTextureStageState(uint32_t uiStage, uint32_t uiType, uint32_t uiValue);
  uint32_t GetTextureStageState(uint32_t uiStage, uint32_t uiType) const;
  void SetSamplerState(uint32_t uiSampler, uint32_t uiType, uint32_t uiValue);
  uint32_t GetSamplerState(uint32_t uiSampler, uint32_t uiType) const;
  // Save copies a current value to its saved one; restore sends every saved
  // value that differs from the current one.
  void SaveRenderState(uint32_t uiState);
  void RestoreRenderStates();
  void SaveTextureStageState(uint32_t uiStage, uint32_t uiType);
  void SaveSamplerState(uint32_t uiSampler, uint32_t uiType);
  // One state back to its saved value (when one was saved).
  void RestoreTextureStageState(uint32_t uiStage, uint32_t uiType);
  void RestoreSamplerState(uint32_t uiSampler, uint32_t uiType);
  void RestoreStageStates();

  // The texture of a unit (0-15), bound only when it changes; not referenced.
  void SetTexture(uint32_t uiUnit, IDirect3DBaseTexture9* pkTexture);
  IDirect3DBaseTexture9* GetTexture(uint32_t uiUnit) const;
  // Every unit showing the texture gets none (the texture is going away).
  void UnbindTexture(IDirect3DBaseTexture9* pkTexture);

  void SetVertexShader(IDirect3DVertexShader9* pkShader);
  void SetPixelShader(IDirect3DPixelShader9* pkShader);
  // A vertex format and a declaration replace each other on the device.
  void SetFVF(uint32_t uiFVF);
  void SetVertexDeclaration(IDirect3DVertexDeclaration9* pkDeclaration);
  IDirect3DVertexShader9* GetVertexShader() const { return m_pkVertexShader; }
  IDirect3DPixelShader9* GetPixelShader() const { return m_pkPixelShader; }
  void SaveShaders();
  void RestoreShaders();
  // The device's shaders, format and declaration are no longer known.
  void ForgetShaders();

  // Only on a mixed-processing device and when it changes; clears the
  // vertex shader.
  void SelectSoftwareVertexProcessing(bool bSoftware);
  bool IsSoftwareVertexProcessing() const { return m_bSoftwareVertexProcessing; }

  // Shade, alpha, z-buffer, dither, specular, stencil, material and fog, in
  // that order; a missing property leaves its states alone.
  void ApplyProperties(const NiPropertyState& kState, const NiGeometry* pkGeometry);
  void ApplyAlpha(const NiAlphaProperty& kAlpha, const NiGeometry* pkGeometry);
  void ApplyDither(const NiDitherProperty& kDither);
  void ApplyFog(const NiFogProperty& kFog);
  void ApplyShade(const NiShadeProperty& kShade);
  void ApplySpecular(const NiSpecularProperty& kSpecular);
  void ApplyStencil(const NiStencilProperty& kStencil);
  void ApplyWireframe(const NiWireframeProperty& kWireframe);
  void ApplyZBuffer(const NiZBufferProperty& kZBuffer);
  void ApplyMaterial(const NiMaterialProperty& kMaterial);
  // For a destroyed material property.
  void ForgetMaterial(const NiMaterialProperty& kMaterial) { m_kMaterials.ReleaseMaterial(kMaterial); }
  NiDX9MaterialState& GetMaterialState() { return m_kMaterials; }
  // Normals are normalised unless the scale is within 0.99..1.01 and no
  // force flag is set.
  void UpdateNormalization(float fWorldScale);
  void SetForceNormalization(bool bFirst, bool bSecond);
  // A mirrored projection (left and right swapped).
  void SetLeftRightSwap(bool bSwap) { m_bLeftRightSwap = bSwap; }
  bool GetLeftRightSwap() const { return m_bLeftRightSwap; }
  // The fog value at the far plane; at or below 0 it becomes 0.00001.
  void SetMaxFogValue(float fValue);
  float GetMaxFogValue() const { return m_fMaxFogValue; }
  // 1 / value - 1, kept with the value.
  float GetMaxFogFactor() const { return m_fMaxFogFactor; }
  // Winding flips culling (a mirrored camera).
  void SetInvertedWinding(bool bInverted) { m_bInvertedWinding = bInverted; }
  // D3DRS_VERTEXBLEND for vertices blended by that many bones.
  static uint32_t VertexBlendFor(uint32_t uiBonesPerVertex);
  // The Direct3D blend factor of an alpha property's blend function.
  static uint32_t BlendFactor(uint32_t uiFunction, uint32_t uiFallback);
  // Sampler state of an index 0-12 (i + 1); 0xFFFFFFFF beyond.
  static uint32_t SamplerStateFromIndex(uint32_t uiIndex);

  void AttachDevice(IDirect3DDevice9* pkDevice);
  // Holds the renderer's device instead (none for a null renderer).
  void AttachRenderer(const NiDX9Renderer* pkRenderer);

 private:
  static constexpr uint32_t FLAG_TABLE_FOG = 0x1;
  static constexpr uint32_t FLAG_DEPTH_BUFFER = 0x2;
  static constexpr uint32_t FLAG_BORDER = 0x4;

  struct Pair {
    uint32_t uiCurrent = UNKNOWN_VALUE;
    uint32_t uiSaved = UNKNOWN_VALUE;
  };

  void SendDefault(Pair& kPair, uint32_t uiValue);

  uint32_t m_uiFlags = 0;
  uint32_t m_uiFogColour = 0xFF000000;
  float m_afFogColour[3] = {0.0f, 0.0f, 0.0f};
  bool m_bInvertedWinding = false;
  bool m_bLeftRightSwap = false;
  float m_fMaxFogValue = 1.0f;
  float m_fMaxFogFactor = 0.0f;
  Pair m_akRenderStates[D3DRS_COUNT];
  Pair m_akStageStates[MAX_STAGES][STAGE_STATES];
  Pair m_akSamplerStates[MAX_STAGES][SAMPLER_STATES];
  IDirect3DBaseTexture9* m_apkTextures[MAX_STAGES] = {};
  IDirect3DVertexShader9* m_pkVertexShader = nullptr;
  IDirect3DVertexShader9* m_pkSavedVertexShader = nullptr;
  IDirect3DPixelShader9* m_pkPixelShader = nullptr;
  IDirect3DPixelShader9* m_pkSavedPixelShader = nullptr;
  std::unique_ptr<NiDX9ConstantCache> m_spConstants;
  NiDX9MaterialState m_kMaterials;
  bool m_abForceNormalize[2] = {false, false};
  bool m_bSoftwareVertexProcessing = false;
  bool m_bMixedVertexProcessing = false;
  bool m_bDeclarationCurrent = false;
  uint32_t m_uiFVF = 0;
  uint32_t m_uiSavedFVF = 0;
  IDirect3DVertexDeclaration9* m_pkDeclaration = nullptr;
  IDirect3DVertexDeclaration9* m_pkSavedDeclaration = nullptr;
  // False after ForgetShaders until the next set of each reaches the device.
  bool m_bVertexShaderKnown = false;
  bool m_bPixelShaderKnown = false;
  bool m_bLayoutKnown = false;
  D3DCAPS9 m_kCaps;
  IDirect3DDevice9* m_pkDevice = nullptr;
  uint32_t m_uiStages;
  uint32_t m_uiSamplers;
  uint32_t m_uiDepthDefault;
};
