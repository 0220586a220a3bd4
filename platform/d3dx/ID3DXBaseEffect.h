#pragma once
// What every compiled effect answers, with or without a device: its
// parameters with their values, annotations, and techniques of passes.
// Handles are valid for the effect that gave them; any other handle fails
// the call with D3DERR_INVALIDCALL.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/d3dx/D3DXEffectSource.h"
#include "platform/d3dx/D3DXPreprocessor.h"

class ID3DXEffect;

class ID3DXBaseEffect {
 public:
  ID3DXBaseEffect(std::unique_ptr<D3DXEffectSource> source, uint32_t flags);
  virtual ~ID3DXBaseEffect() = default;
  ID3DXBaseEffect(const ID3DXBaseEffect&) = delete;
  ID3DXBaseEffect& operator=(const ID3DXBaseEffect&) = delete;

  uint32_t AddRef() { return ++m_uiReferences; }
  uint32_t Release();
  // The effect interface of this object: null for an effect compiler.
  virtual ID3DXEffect* AsEffect() { return nullptr; }
  // The compile flags it was made with; the stand-in compiles the same
  // whatever they are.
  uint32_t GetCompileFlags() const { return m_uiFlags; }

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

  // Preprocesses text with the macros (includes read next to `name`) and
  // reads it; false with the messages in `errors`.
  static bool CompileSource(const std::string& text, const std::string& name, const D3DXMACRO* macros,
                            D3DXPreprocessor::IncludeReader reader, std::unique_ptr<D3DXEffectSource>& source,
                            std::string* errors);

 protected:
  D3DXEffectItem* Find(D3DXHANDLE handle) const;
  D3DXEffectItem* FindParameter(D3DXHANDLE handle) const;
  D3DXEffectItem* FindTechnique(D3DXHANDLE handle) const;
  D3DXEffectItem* FindPass(D3DXHANDLE handle) const;
  D3DXEffectItem* FindNumeric(D3DXHANDLE handle, D3DXPARAMETER_TYPE type) const;
  HRESULT GetRows(D3DXHANDLE parameter, D3DXMATRIX* value, bool transpose) const;
  HRESULT SetRows(D3DXHANDLE parameter, const D3DXMATRIX* values, uint32_t count, bool transpose);

  std::unique_ptr<D3DXEffectSource> m_pkSource;

 private:
  uint32_t m_uiReferences = 1;
  uint32_t m_uiFlags;
};
