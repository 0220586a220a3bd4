#pragma once
// The one state manager of every effect: states, textures, shaders and
// shader constants that effects set go through the renderer's state cache,
// so that the cache stays true and unchanged values never reach the device.
#include <atomic>
#include <cstdint>

#include "platform/d3dx/ID3DXEffectStateManager.h"

class IDirect3DDevice9;
class NiDX9Renderer;
class NiDX9StateCache;

class NiD3DXEffectStateRouter : public ID3DXEffectStateManager {
 public:
  // The instance; the first call needs a renderer with a state cache and a
  // device. The instance starts without references: the effects that
  // receive it hold them.
  static NiD3DXEffectStateRouter* GetInstance(NiDX9Renderer* renderer);
  // The renderer goes: the instance lets go of its state cache and device
  // and is the instance no more, so that the next request makes one for the
  // renderer then at hand. Effects that still hold it set nothing through it.
  static void ForgetRenderer();

  // The highest texture stage set since the last clear; -1 for none.
  void ClearHighestStage() { m_iHighestStage = -1; }
  int32_t GetHighestStage() const { return m_iHighestStage; }

  HRESULT QueryInterface(D3DXInterfaceId id, void** object) override;
  uint32_t AddRef() override;
  uint32_t Release() override;
  HRESULT SetTransform(uint32_t state, const D3DMATRIX* matrix) override;
  HRESULT SetMaterial(const D3DMATERIAL9* material) override;
  HRESULT SetLight(uint32_t index, const D3DLIGHT9* light) override;
  HRESULT LightEnable(uint32_t index, int32_t enable) override;
  HRESULT SetRenderState(uint32_t state, uint32_t value) override;
  HRESULT SetTexture(uint32_t stage, IDirect3DBaseTexture9* texture) override;
  HRESULT SetTextureStageState(uint32_t stage, uint32_t type, uint32_t value) override;
  HRESULT SetSamplerState(uint32_t sampler, uint32_t type, uint32_t value) override;
  HRESULT SetNPatchMode(float segments) override;
  HRESULT SetFVF(uint32_t fvf) override;
  HRESULT SetVertexShader(IDirect3DVertexShader9* shader) override;
  HRESULT SetVertexShaderConstantF(uint32_t start, const float* data, uint32_t count) override;
  HRESULT SetVertexShaderConstantI(uint32_t start, const int32_t* data, uint32_t count) override;
  HRESULT SetVertexShaderConstantB(uint32_t start, const int32_t* data, uint32_t count) override;
  HRESULT SetPixelShader(IDirect3DPixelShader9* shader) override;
  HRESULT SetPixelShaderConstantF(uint32_t start, const float* data, uint32_t count) override;
  HRESULT SetPixelShaderConstantI(uint32_t start, const int32_t* data, uint32_t count) override;
  HRESULT SetPixelShaderConstantB(uint32_t start, const int32_t* data, uint32_t count) override;

 private:
  NiD3DXEffectStateRouter(NiDX9StateCache* cache, IDirect3DDevice9* device);
  ~NiD3DXEffectStateRouter() override;

  static NiD3DXEffectStateRouter* ms_pkInstance;
  // The state cache keeps no textures: the router remembers what it set.
  static constexpr uint32_t TEXTURE_STAGES = 16;

  int32_t m_iHighestStage = -1;
  std::atomic<uint32_t> m_uiReferences{0};
  NiDX9StateCache* m_pkCache;
  IDirect3DDevice9* m_pkDevice;
  IDirect3DBaseTexture9* m_apkTextures[TEXTURE_STAGES] = {};
};
