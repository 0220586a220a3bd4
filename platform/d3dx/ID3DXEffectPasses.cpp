// Running the passes of an effect: states, textures, shaders and constants
// through the state manager or the device.
#include <cstring>
#include <vector>

#include "platform/d3d9/IDirect3DBaseTexture9.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DPixelShader9.h"
#include "platform/d3d9/IDirect3DVertexShader9.h"
#include "platform/d3dx/D3DXEffectSource.h"
#include "platform/d3dx/D3DXEffectStates.h"
#include "platform/d3dx/ID3DXEffect.h"
#include "platform/d3dx/ID3DXEffectStateManager.h"

namespace {

// "<Name>" or "(Name)" or a bare name: the name.
std::string Unwrapped(const std::string& value) {
  // The size test keeps front() and back() off an empty string. One layer is removed at most:
  // "((A))" becomes "(A)", and "<A)" stays as it is because the brackets must match.
  if (value.size() >= 2 && ((value.front() == '<' && value.back() == '>') || (value.front() == '(' && value.back() == ')'))) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// The four-wide registers of a float or integer parameter: a row-major
// matrix by its rows, a column-major one by its columns (its value held
// row by row), anything else by its elements.
std::vector<uint32_t> RegisterWords(const D3DXEffectItem& item, uint32_t count) {
  // Lanes that no component fills stay zero, so a three-component vector leaves 0 in its fourth
  // lane.
  std::vector<uint32_t> words(static_cast<size_t>(count) * 4, 0);
  const uint32_t elementWords = item.ElementWords();
  // How many registers one array element takes: a row-major matrix of 3 rows and 4 columns takes
  // 3, a column-major one of the same shape takes 4.
  const uint32_t perElement = item.parameterClass == D3DXPC_MATRIX_ROWS      ? item.rows
                              : item.parameterClass == D3DXPC_MATRIX_COLUMNS ? item.columns
                                                                             : 1;
  for (uint32_t reg = 0; reg < count; ++reg) {
    const size_t element = static_cast<size_t>(reg / perElement) * elementWords;
    const uint32_t line = reg % perElement;
    for (uint32_t lane = 0; lane < 4; ++lane) {
      size_t at = element + lane;
      if (item.parameterClass == D3DXPC_MATRIX_ROWS) {
        if (lane >= item.columns) continue;
        at = element + static_cast<size_t>(line) * item.columns + lane;
      } else if (item.parameterClass == D3DXPC_MATRIX_COLUMNS) {
        if (lane >= item.rows) continue;
        at = element + static_cast<size_t>(lane) * item.columns + line;
      } else if (lane >= elementWords) {
        continue;
      }
      // The registers may reach past the stored value; those lanes keep their zeros.
      if (at < item.words.size()) words[static_cast<size_t>(reg) * 4 + lane] = item.words[at];
    }
  }
  return words;
}

}  // namespace

HRESULT ID3DXEffect::SetStateManager(ID3DXEffectStateManager* manager) {
  // The new manager gains its reference before the old one is released, so installing the same
  // manager again cannot destroy it in between.
  if (manager) manager->AddRef();
  if (m_pkManager) m_pkManager->Release();
  m_pkManager = manager;
  return D3D_OK;
}

HRESULT ID3DXEffect::GetStateManager(ID3DXEffectStateManager** manager) const {
  if (!manager) return D3DERR_INVALIDCALL;
  *manager = m_pkManager;
  // The caller receives a reference of its own to release. With no manager installed the call
  // still succeeds and gives null.
  if (m_pkManager) m_pkManager->AddRef();
  return D3D_OK;
}

HRESULT ID3DXEffect::SetTechnique(D3DXHANDLE technique) {
  const D3DXEffectItem* item = FindTechnique(technique);
  // The technique is fixed between Begin and End, because BeginPass takes its passes from the
  // current one.
  if (!item || m_bBegun) return D3DERR_INVALIDCALL;
  m_pkTechnique = item;
  return D3D_OK;
}

HRESULT ID3DXEffect::ValidateTechnique(D3DXHANDLE technique) const {
  const D3DXEffectItem* item = FindTechnique(technique);
  if (!item) return D3DERR_INVALIDCALL;
  if (!m_pkDevice) return D3D_OK;
  D3DCAPS9 caps{};
  m_pkDevice->GetDeviceCaps(&caps);
  for (const auto& pass : item->passes) {
    // The first word of shader code is its version, with the major number above the minor, so a
    // plain comparison works: 0xFFFE0300 (3.0) exceeds a device limit of 0xFFFE0200 (2.0). A pass
    // without a shader of this kind asks nothing of the device.
    if (!pass->vertexShader.empty() && pass->vertexShader[0] > caps.VertexShaderVersion) return E_FAIL;
    if (!pass->pixelShader.empty() && pass->pixelShader[0] > caps.PixelShaderVersion) return E_FAIL;
  }
  return D3D_OK;
}

HRESULT ID3DXEffect::Begin(uint32_t* passes, uint32_t) {
  // Begin does not nest: a second call fails until End has cleared the flag.
  if (!m_pkTechnique || m_bBegun) return D3DERR_INVALIDCALL;
  m_bBegun = true;
  if (passes) *passes = static_cast<uint32_t>(m_pkTechnique->passes.size());
  return D3D_OK;
}

HRESULT ID3DXEffect::End() {
  // A running pass must be ended first, so the order is Begin, then BeginPass and EndPass for each
  // pass, then End.
  if (!m_bBegun || m_pkPass) return D3DERR_INVALIDCALL;
  m_bBegun = false;
  return D3D_OK;
}

HRESULT ID3DXEffect::EndPass() {
  if (!m_pkPass) return D3DERR_INVALIDCALL;
  // This only forgets the pass; the states it set are not put back.
  m_pkPass = nullptr;
  return D3D_OK;
}

HRESULT ID3DXEffect::BeginPass(uint32_t index) {
  // One pass runs at a time, and only inside Begin and End, which also guarantees that a technique
  // is set.
  if (!m_bBegun || m_pkPass || index >= m_pkTechnique->passes.size()) return D3DERR_INVALIDCALL;
  const D3DXEffectItem& pass = *m_pkTechnique->passes[index];
  for (const D3DXEffectItem::State& state : pass.states) {
    HRESULT result = ApplyState(pass, state);
    // A failure here leaves no pass running, but the states already sent remain in force.
    if (FAILED(result)) return result;
  }
  HRESULT result = ApplySamplerStates(pass);
  if (FAILED(result)) return result;
  // The pass must be recorded before CommitChanges, which fails without a running pass.
  m_pkPass = &pass;
  return CommitChanges();
}

HRESULT ID3DXEffect::ApplySamplerStates(const D3DXEffectItem& pass) {
  for (const D3DXShaderConstant& constant : m_pkSource->Constants(pass.pixelFunction)) {
    if (constant.set != D3DXRS_SAMPLER) continue;
    const D3DXEffectItem* sampler = ReferencedParameter(constant.name);
    // The state is copied because its index is replaced by the sampler's register: a sampler in
    // register 2 sends its states to stage 2, while the stored state keeps its own index.
    for (D3DXEffectItem::State state : sampler->states) {
      state.index = constant.index;
      HRESULT result = ApplyState(pass, state);
      if (FAILED(result)) return result;
    }
  }
  return D3D_OK;
}

HRESULT ID3DXEffect::CommitChanges() {
  if (!m_pkPass) return D3DERR_INVALIDCALL;
  // Parameter values are read at this moment, so a value changed after BeginPass reaches the
  // shaders only through another CommitChanges. Textures and states are not sent again.
  HRESULT result = SendConstants(m_pkPass->vertexFunction, true);
  if (FAILED(result)) return result;
  return SendConstants(m_pkPass->pixelFunction, false);
}

const D3DXEffectItem* ID3DXEffect::ReferencedParameter(const std::string& value) const {
  // "<Tex>", "(Tex)" and "Tex" all find the parameter Tex. The match is exact in case, and null
  // tells the caller that the text is no parameter.
  std::string name = Unwrapped(value);
  for (const auto& parameter : m_pkSource->parameters) {
    if (parameter->name == name) return parameter.get();
  }
  return nullptr;
}

HRESULT ID3DXEffect::StateValue(const D3DXEffectItem::State& state, uint32_t& value) const {
  D3DXStateInfo info;
  // The result needs no check, since ApplyState has already looked up this name.
  D3DXLookUpState(state.name, info);
  // A parameter takes precedence over a literal of the same spelling; text that names none is read
  // as a value of the state.
  if (const D3DXEffectItem* parameter = ReferencedParameter(state.value)) {
    if (parameter->words.empty()) return D3DERR_INVALIDCALL;
    // Only the first word is used, as raw bits: a float parameter is not converted to an integer.
    value = parameter->words[0];
    return D3D_OK;
  }
  return D3DXStateValue(info, state.value, value) ? D3D_OK : D3DERR_INVALIDCALL;
}

IDirect3DVertexShader9* ID3DXEffect::VertexShaderOf(const D3DXEffectItem& pass) {
  if (pass.vertexShader.empty()) return nullptr;
  // The reference is the cache slot for this pass, so creation writes straight into it. The map
  // keeps the shader's reference until the destructor releases it; callers must not release the
  // result.
  IDirect3DVertexShader9*& shader = m_kVertexShaders[&pass];
  if (!shader && m_pkDevice) m_pkDevice->CreateVertexShader(pass.vertexShader.data(), &shader);
  // Without a device the shader is built from its code, so that a state manager still receives
  // one.
  if (!shader && !m_pkDevice) shader = new IDirect3DVertexShader9(pass.vertexShader);
  return shader;
}

IDirect3DPixelShader9* ID3DXEffect::PixelShaderOf(const D3DXEffectItem& pass) {
  if (pass.pixelShader.empty()) return nullptr;
  // Cached per pass under the same ownership as the vertex shaders.
  IDirect3DPixelShader9*& shader = m_kPixelShaders[&pass];
  if (!shader && m_pkDevice) m_pkDevice->CreatePixelShader(pass.pixelShader.data(), &shader);
  if (!shader && !m_pkDevice) shader = new IDirect3DPixelShader9(pass.pixelShader);
  return shader;
}

HRESULT ID3DXEffect::ApplyState(const D3DXEffectItem& pass, const D3DXEffectItem::State& state) {
  D3DXStateInfo info;
  // The name is checked before the target, so an unknown state fails even when there is nowhere to
  // send it.
  if (!D3DXLookUpState(state.name, info)) return D3DERR_INVALIDCALL;
  if (!m_pkManager && !m_pkDevice) return D3D_OK;
  switch (info.kind) {
    case D3DXStateInfo::VERTEX_SHADER: {
      // The shader comes from the pass's compiled code; the text of the state is not consulted.
      IDirect3DVertexShader9* shader = VertexShaderOf(pass);
      return m_pkManager ? m_pkManager->SetVertexShader(shader) : m_pkDevice->SetVertexShader(shader);
    }
    case D3DXStateInfo::PIXEL_SHADER: {
      IDirect3DPixelShader9* shader = PixelShaderOf(pass);
      return m_pkManager ? m_pkManager->SetPixelShader(shader) : m_pkDevice->SetPixelShader(shader);
    }
    case D3DXStateInfo::TEXTURE: {
      const D3DXEffectItem* parameter = ReferencedParameter(state.value);
      // Text that names no parameter gives a null texture for the stage. The cast from void* holds
      // only if the pointer was stored as an IDirect3DBaseTexture9.
      auto* texture = parameter ? static_cast<IDirect3DBaseTexture9*>(parameter->texture) : nullptr;
      return m_pkManager ? m_pkManager->SetTexture(state.index, texture) : m_pkDevice->SetTexture(state.index, texture);
    }
    default: break;
  }
  uint32_t value = 0;
  HRESULT result = StateValue(state, value);
  if (FAILED(result)) return result;
  if (info.kind == D3DXStateInfo::RENDER) {
    return m_pkManager ? m_pkManager->SetRenderState(info.state, value) : m_pkDevice->SetRenderState(info.state, value);
  }
  if (info.kind == D3DXStateInfo::TEXTURE_STAGE) {
    return m_pkManager ? m_pkManager->SetTextureStageState(state.index, info.state, value)
                       : m_pkDevice->SetTextureStageState(state.index, info.state, value);
  }
  // The other kinds have returned by now, so what remains is a sampler state.
  return m_pkManager ? m_pkManager->SetSamplerState(state.index, info.state, value)
                     : m_pkDevice->SetSamplerState(state.index, info.state, value);
}

HRESULT ID3DXEffect::SendConstants(const std::string& name, bool vertex) {
  // A pass that lacks this function, or an effect with no target, has nothing to send and
  // succeeds.
  if (!m_pkSource->FindFunction(name) || (!m_pkManager && !m_pkDevice)) return D3D_OK;
  for (const D3DXShaderConstant& constant : m_pkSource->Constants(name)) {
    // Samplers carry no constant data; ApplySamplerStates handles them when the pass begins.
    if (constant.set == D3DXRS_SAMPLER) continue;
    const D3DXEffectItem& item = *ReferencedParameter(constant.name);
    const uint32_t count = constant.count;
    HRESULT result;
    if (constant.set == D3DXRS_BOOL) {
      // A boolean register holds one value instead of four lanes, so the words go out unpadded:
      // three booleans fill three registers.
      std::vector<int32_t> data(item.words.begin(), item.words.end());
      result = vertex ? (m_pkManager ? m_pkManager->SetVertexShaderConstantB(constant.index, data.data(), count)
                                     : m_pkDevice->SetVertexShaderConstantB(constant.index, data.data(), count))
                      : (m_pkManager ? m_pkManager->SetPixelShaderConstantB(constant.index, data.data(), count)
                                     : m_pkDevice->SetPixelShaderConstantB(constant.index, data.data(), count));
    } else {
      const std::vector<uint32_t> words = RegisterWords(item, count);
      if (constant.set == D3DXRS_INT4) {
        const auto* data = reinterpret_cast<const int32_t*>(words.data());
        result = vertex ? (m_pkManager ? m_pkManager->SetVertexShaderConstantI(constant.index, data, count)
                                       : m_pkDevice->SetVertexShaderConstantI(constant.index, data, count))
                        : (m_pkManager ? m_pkManager->SetPixelShaderConstantI(constant.index, data, count)
                                       : m_pkDevice->SetPixelShaderConstantI(constant.index, data, count));
      } else {
        // The words already hold float bits, so they are reinterpreted, not converted: 0x3F800000
        // arrives as 1.0.
        const auto* data = reinterpret_cast<const float*>(words.data());
        result = vertex ? (m_pkManager ? m_pkManager->SetVertexShaderConstantF(constant.index, data, count)
                                       : m_pkDevice->SetVertexShaderConstantF(constant.index, data, count))
                        : (m_pkManager ? m_pkManager->SetPixelShaderConstantF(constant.index, data, count)
                                       : m_pkDevice->SetPixelShaderConstantF(constant.index, data, count));
      }
    }
    if (FAILED(result)) return result;
  }
  return D3D_OK;
}
