#pragma once
// A compiled effect made on a device (or, without one, making its shaders
// on their own): the base effect with the passes that run it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/d3dx/ID3DXBaseEffect.h"

class IDirect3DDevice9;
class IDirect3DPixelShader9;
class IDirect3DVertexShader9;
class ID3DXEffectStateManager;

class ID3DXEffect : public ID3DXBaseEffect {
 public:
  // The device makes the shaders; without one they are made on their own.
  ID3DXEffect(std::unique_ptr<D3DXEffectSource> source, IDirect3DDevice9* device, uint32_t flags);
  ~ID3DXEffect() override;
  ID3DXEffect(const ID3DXEffect&) = delete;
  ID3DXEffect& operator=(const ID3DXEffect&) = delete;

  ID3DXEffect* AsEffect() override { return this; }

  // Whether a pass of the technique names the parameter in a state or in a
  // function it compiles.
  bool IsParameterUsed(D3DXHANDLE parameter, D3DXHANDLE technique) const;

  // Passes. With a state manager installed every state, texture, shader
  // and constant goes to it; otherwise to the device, when there is one.
  // Shader constants: the parameters a compiled function names, in their
  // order, from register 0, one register per row and element.
  HRESULT SetStateManager(ID3DXEffectStateManager* manager);
  HRESULT GetStateManager(ID3DXEffectStateManager** manager) const;
  HRESULT SetTechnique(D3DXHANDLE technique);
  D3DXHANDLE GetCurrentTechnique() const { return m_pkTechnique; }
  HRESULT Begin(uint32_t* passes, uint32_t flags);
  HRESULT BeginPass(uint32_t pass);
  // Sends the constants of the running pass again.
  HRESULT CommitChanges();
  HRESULT EndPass();
  HRESULT End();

  // Whether the device runs every pass's shaders (its shader versions);
  // without a device every technique validates.
  HRESULT ValidateTechnique(D3DXHANDLE technique) const;

  // Device loss: resources of the effect are dropped and made again.
  HRESULT OnLostDevice();
  HRESULT OnResetDevice();
  bool IsLost() const { return m_bLost; }

 private:
  HRESULT ApplyState(const D3DXEffectItem& pass, const D3DXEffectItem::State& state);
  HRESULT StateValue(const D3DXEffectItem::State& state, uint32_t& value) const;
  HRESULT SendConstants(const std::string& function, bool vertex);
  // The states of the samplers the pass's pixel function reads, on the
  // stages of their sampler registers.
  HRESULT ApplySamplerStates(const D3DXEffectItem& pass);
  IDirect3DVertexShader9* VertexShaderOf(const D3DXEffectItem& pass);
  IDirect3DPixelShader9* PixelShaderOf(const D3DXEffectItem& pass);
  const D3DXEffectItem* ReferencedParameter(const std::string& value) const;

  IDirect3DDevice9* m_pkDevice = nullptr;
  ID3DXEffectStateManager* m_pkManager = nullptr;
  const D3DXEffectItem* m_pkTechnique = nullptr;
  bool m_bBegun = false;
  const D3DXEffectItem* m_pkPass = nullptr;
  std::map<const D3DXEffectItem*, IDirect3DVertexShader9*> m_kVertexShaders;
  std::map<const D3DXEffectItem*, IDirect3DPixelShader9*> m_kPixelShaders;
  bool m_bLost = false;
};

// Compiles effect text (preprocessed with the macros, includes read next to
// `name`) with the compile flags. On failure the effect is null and `errors`
// holds the messages.
HRESULT D3DXCreateEffect(IDirect3DDevice9* device, const std::string& text, const std::string& name, const D3DXMACRO* macros,
                         D3DXPreprocessor::IncludeReader reader, ID3DXEffect** effect, std::string* errors,
                         uint32_t flags = 0);
// The same for a file; D3DERR_NOTFOUND when it cannot be read.
HRESULT D3DXCreateEffectFromFile(IDirect3DDevice9* device, const std::string& path, const D3DXMACRO* macros, ID3DXEffect** effect,
                                 std::string* errors, uint32_t flags = 0);
