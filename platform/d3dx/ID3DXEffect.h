#pragma once
// A compiled effect: its parameters with their values, annotations, and
// techniques of passes. Handles are valid for the effect that gave them;
// any other handle fails the call with D3DERR_INVALIDCALL.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/d3dx/D3DXEffectSource.h"
#include "platform/d3dx/D3DXPreprocessor.h"

class IDirect3DDevice9;
class IDirect3DPixelShader9;
class IDirect3DVertexShader9;
class ID3DXEffectStateManager;

class ID3DXEffect {
 public:
  // The device makes the shaders; without one they are made on their own.
  ID3DXEffect(std::unique_ptr<D3DXEffectSource> source, IDirect3DDevice9* device);
  ~ID3DXEffect();
  ID3DXEffect(const ID3DXEffect&) = delete;
  ID3DXEffect& operator=(const ID3DXEffect&) = delete;

  uint32_t AddRef() { return ++m_uiReferences; }
  uint32_t Release();

  HRESULT GetDesc(D3DXEFFECT_DESC* desc) const;
  // Top-level parameters when `parent` is null; elements of an array
  // otherwise are not supported (null).
  D3DXHANDLE GetParameter(D3DXHANDLE parent, uint32_t index) const;
  D3DXHANDLE GetParameterByName(D3DXHANDLE parent, const char* name) const;
  D3DXHANDLE GetParameterBySemantic(D3DXHANDLE parent, const char* semantic) const;
  HRESULT GetParameterDesc(D3DXHANDLE parameter, D3DXPARAMETER_DESC* desc) const;
  D3DXHANDLE GetAnnotation(D3DXHANDLE object, uint32_t index) const;
  D3DXHANDLE GetAnnotationByName(D3DXHANDLE object, const char* name) const;
  D3DXHANDLE GetTechnique(uint32_t index) const;
  D3DXHANDLE GetTechniqueByName(const char* name) const;
  HRESULT GetTechniqueDesc(D3DXHANDLE technique, D3DXTECHNIQUE_DESC* desc) const;
  D3DXHANDLE GetPass(D3DXHANDLE technique, uint32_t index) const;
  HRESULT GetPassDesc(D3DXHANDLE pass, D3DXPASS_DESC* desc) const;
  // Whether a pass of the technique names the parameter in a state or in a
  // function it compiles.
  bool IsParameterUsed(D3DXHANDLE parameter, D3DXHANDLE technique) const;

  // Values. Reads of another type than the parameter's fail; short
  // parameters give zeros for the rest.
  HRESULT GetBool(D3DXHANDLE parameter, bool* value) const;
  HRESULT GetInt(D3DXHANDLE parameter, int32_t* value) const;
  HRESULT GetFloat(D3DXHANDLE parameter, float* value) const;
  HRESULT GetVector(D3DXHANDLE parameter, D3DXVECTOR4* value) const;
  HRESULT GetMatrix(D3DXHANDLE parameter, D3DXMATRIX* value) const;
  HRESULT GetMatrixTranspose(D3DXHANDLE parameter, D3DXMATRIX* value) const;
  HRESULT GetFloatArray(D3DXHANDLE parameter, float* values, uint32_t count) const;
  HRESULT GetVectorArray(D3DXHANDLE parameter, D3DXVECTOR4* values, uint32_t count) const;
  HRESULT GetString(D3DXHANDLE parameter, const char** value) const;
  HRESULT GetTexture(D3DXHANDLE parameter, void** texture) const;

  HRESULT SetBool(D3DXHANDLE parameter, bool value);
  HRESULT SetInt(D3DXHANDLE parameter, int32_t value);
  HRESULT SetFloat(D3DXHANDLE parameter, float value);
  HRESULT SetVector(D3DXHANDLE parameter, const D3DXVECTOR4* value);
  HRESULT SetMatrix(D3DXHANDLE parameter, const D3DXMATRIX* value);
  HRESULT SetMatrixTranspose(D3DXHANDLE parameter, const D3DXMATRIX* value);
  // Element i of an array parameter takes matrix i, transposed; more
  // matrices than elements fail.
  HRESULT SetMatrixTransposeArray(D3DXHANDLE parameter, const D3DXMATRIX* values, uint32_t count);
  // Element i takes as many components of vector i as it has.
  HRESULT SetVectorArray(D3DXHANDLE parameter, const D3DXVECTOR4* values, uint32_t count);
  HRESULT SetFloatArray(D3DXHANDLE parameter, const float* values, uint32_t count);
  HRESULT SetTexture(D3DXHANDLE parameter, void* texture);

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
  D3DXEffectItem* Find(D3DXHANDLE handle) const;
  D3DXEffectItem* FindParameter(D3DXHANDLE handle) const;
  D3DXEffectItem* FindTechnique(D3DXHANDLE handle) const;
  D3DXEffectItem* FindPass(D3DXHANDLE handle) const;
  D3DXEffectItem* FindNumeric(D3DXHANDLE handle, D3DXPARAMETER_TYPE type) const;
  HRESULT GetRows(D3DXHANDLE parameter, D3DXMATRIX* value, bool transpose) const;
  HRESULT SetRows(D3DXHANDLE parameter, const D3DXMATRIX* values, uint32_t count, bool transpose);
  HRESULT ApplyState(const D3DXEffectItem& pass, const D3DXEffectItem::State& state);
  HRESULT StateValue(const D3DXEffectItem::State& state, uint32_t& value) const;
  HRESULT SendConstants(const std::string& function, bool vertex);
  // The states of the samplers the pass's pixel function reads, on the
  // stages of their sampler registers.
  HRESULT ApplySamplerStates(const D3DXEffectItem& pass);
  IDirect3DVertexShader9* VertexShaderOf(const D3DXEffectItem& pass);
  IDirect3DPixelShader9* PixelShaderOf(const D3DXEffectItem& pass);
  const D3DXEffectItem* ReferencedParameter(const std::string& value) const;

  std::unique_ptr<D3DXEffectSource> m_pkSource;
  IDirect3DDevice9* m_pkDevice = nullptr;
  ID3DXEffectStateManager* m_pkManager = nullptr;
  const D3DXEffectItem* m_pkTechnique = nullptr;
  bool m_bBegun = false;
  const D3DXEffectItem* m_pkPass = nullptr;
  std::map<const D3DXEffectItem*, IDirect3DVertexShader9*> m_kVertexShaders;
  std::map<const D3DXEffectItem*, IDirect3DPixelShader9*> m_kPixelShaders;
  uint32_t m_uiReferences = 1;
  bool m_bLost = false;
};

// Compiles effect text (preprocessed with the macros, includes read next to
// `name`). On failure the effect is null and `errors` holds the messages.
HRESULT D3DXCreateEffect(IDirect3DDevice9* device, const std::string& text, const std::string& name, const D3DXMACRO* macros,
                         D3DXPreprocessor::IncludeReader reader, ID3DXEffect** effect, std::string* errors);
// The same for a file; D3DERR_NOTFOUND when it cannot be read.
HRESULT D3DXCreateEffectFromFile(IDirect3DDevice9* device, const std::string& path, const D3DXMACRO* macros, ID3DXEffect** effect,
                                 std::string* errors);
