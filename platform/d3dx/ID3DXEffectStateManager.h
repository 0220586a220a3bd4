/*
 * Declares the abstract receiver an effect drives while it applies a pass, so that the sequence of
 * settings can be watched or refused outside the device. An implementation holds all the state;
 * the interface keeps none. Each setter answers with an HRESULT, and in the pass tests a manager
 * that refuses one constant write makes BeginPass fail. Lifetime runs through AddRef and Release:
 * the effect takes a reference when a manager is installed and gives it back when null replaces it
 * or the effect goes.
 */
#pragma once
// What an effect calls, in place of the device, for every state, texture,
// shader and constant its passes set, once installed on the effect.
#include <cstdint>

#include "platform/d3d9/D3D9Types.h"

class IDirect3DBaseTexture9;
class IDirect3DPixelShader9;
class IDirect3DVertexShader9;
struct D3DLIGHT9;
struct D3DMATERIAL9;
struct D3DMATRIX;

enum class D3DXInterfaceId { IUNKNOWN, ID3DXEFFECTSTATEMANAGER, OTHER };

class ID3DXEffectStateManager {
 public:
  virtual ~ID3DXEffectStateManager() = default;
  virtual HRESULT QueryInterface(D3DXInterfaceId id, void** object) = 0;
  virtual uint32_t AddRef() = 0;
  virtual uint32_t Release() = 0;
  virtual HRESULT SetTransform(uint32_t state, const D3DMATRIX* matrix) = 0;
  virtual HRESULT SetMaterial(const D3DMATERIAL9* material) = 0;
  virtual HRESULT SetLight(uint32_t index, const D3DLIGHT9* light) = 0;
  virtual HRESULT LightEnable(uint32_t index, int32_t enable) = 0;
  virtual HRESULT SetRenderState(uint32_t state, uint32_t value) = 0;
  virtual HRESULT SetTexture(uint32_t stage, IDirect3DBaseTexture9* texture) = 0;
  virtual HRESULT SetTextureStageState(uint32_t stage, uint32_t type, uint32_t value) = 0;
  virtual HRESULT SetSamplerState(uint32_t sampler, uint32_t type, uint32_t value) = 0;
  virtual HRESULT SetNPatchMode(float segments) = 0;
  virtual HRESULT SetFVF(uint32_t fvf) = 0;
  virtual HRESULT SetVertexShader(IDirect3DVertexShader9* shader) = 0;
  // Start and count are in registers of four floats, so a float4x4 written at 0 has a count of 4
  // and data points at sixteen floats.
  virtual HRESULT SetVertexShaderConstantF(uint32_t start, const float* data, uint32_t count) = 0;
  virtual HRESULT SetVertexShaderConstantI(uint32_t start, const int32_t* data, uint32_t count) = 0;
  virtual HRESULT SetVertexShaderConstantB(uint32_t start, const int32_t* data, uint32_t count) = 0;
  virtual HRESULT SetPixelShader(IDirect3DPixelShader9* shader) = 0;
  virtual HRESULT SetPixelShaderConstantF(uint32_t start, const float* data, uint32_t count) = 0;
  virtual HRESULT SetPixelShaderConstantI(uint32_t start, const int32_t* data, uint32_t count) = 0;
  virtual HRESULT SetPixelShaderConstantB(uint32_t start, const int32_t* data, uint32_t count) = 0;
};
