/*
 * Builds an effect from text or a file and owns what it runs with: a reference to the device, the
 * installed state manager and the shaders cached per pass. The file form reads the text and passes
 * it to the text form, which compiles it and hands back an object holding one reference. Parameter
 * use is answered by searching for the name in pass states, function bodies and sampler states.
 */
#include "platform/d3dx/ID3DXEffect.h"

#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DPixelShader9.h"
#include "platform/d3d9/IDirect3DVertexShader9.h"
#include "platform/d3dx/D3DXFile.h"
#include "platform/d3dx/ID3DXEffectStateManager.h"

ID3DXEffect::ID3DXEffect(std::unique_ptr<D3DXEffectSource> source, IDirect3DDevice9* device, uint32_t flags)
    : ID3DXBaseEffect(std::move(source), flags), m_pkDevice(device) {
  if (m_pkDevice) m_pkDevice->AddRef();
  // The first technique is current from the start, so Begin works without a SetTechnique call.
  if (!m_pkTechnique && !m_pkSource->techniques.empty()) m_pkTechnique = m_pkSource->techniques[0].get();
}

ID3DXEffect::~ID3DXEffect() {
  // Passing null releases the installed manager, if there is one.
  SetStateManager(nullptr);
  for (auto& shader : m_kVertexShaders) shader.second->Release();
  for (auto& shader : m_kPixelShaders) shader.second->Release();
  if (m_pkDevice) m_pkDevice->Release();
}

bool ID3DXEffect::IsParameterUsed(D3DXHANDLE parameter, D3DXHANDLE technique) const {
  const D3DXEffectItem* item = FindParameter(parameter);
  const D3DXEffectItem* owner = FindTechnique(technique);
  if (!item || !owner) return false;
  for (const auto& pass : owner->passes) {
    for (const D3DXEffectItem::State& state : pass->states) {
      if (D3DXNamesWord(state.value, item->name)) return true;
    }
    for (const std::string* name : {&pass->vertexFunction, &pass->pixelFunction}) {
      if (D3DXNamesWord(m_pkSource->BodyWithCalls(*name), item->name)) return true;
      // A texture named by the sampler_state of a sampler the function reads.
      for (const D3DXShaderConstant& constant : m_pkSource->Constants(*name)) {
        // A function that reads only sampler S still uses texture Tex when a state of S names Tex.
        if (constant.set != D3DXRS_SAMPLER) continue;
        for (const D3DXEffectItem::State& state : ReferencedParameter(constant.name)->states) {
          if (D3DXNamesWord(state.value, item->name)) return true;
        }
      }
    }
  }
  return false;
}

HRESULT ID3DXEffect::OnLostDevice() {
  m_bLost = true;
  return D3D_OK;
}

HRESULT ID3DXEffect::OnResetDevice() {
  m_bLost = false;
  return D3D_OK;
}

HRESULT D3DXCreateEffect(IDirect3DDevice9* device, const std::string& text, const std::string& name, const D3DXMACRO* macros,
                         D3DXPreprocessor::IncludeReader reader, ID3DXEffect** effect, std::string* errors, uint32_t flags) {
  if (!effect) return D3DERR_INVALIDCALL;
  *effect = nullptr;
  std::unique_ptr<D3DXEffectSource> source;
  // The out pointer is already null, so a failed compile cannot leave an old effect in it.
  if (!ID3DXBaseEffect::CompileSource(text, name, macros, reader, source, errors)) return E_FAIL;
  *effect = new ID3DXEffect(std::move(source), device, flags);
  return D3D_OK;
}

HRESULT D3DXCreateEffectFromFile(IDirect3DDevice9* device, const std::string& path, const D3DXMACRO* macros, ID3DXEffect** effect,
                                 std::string* errors, uint32_t flags) {
  std::string text;
  if (!D3DXReadFile(path, text)) {
    // The text form is not reached on this path, so the out pointer is cleared here.
    if (effect) *effect = nullptr;
    if (errors) *errors = path + ": error: cannot open file\n";
    return D3DERR_NOTFOUND;
  }
  return D3DXCreateEffect(device, text, path, macros, nullptr, effect, errors, flags);
}
