/*
 * Receives the state calls that D3DX effects make and passes them on, most to the renderer's state
 * cache and transforms, materials, lights and textures straight to the device. One instance is
 * shared by the effects and lives by their references. When the renderer goes, ForgetRenderer
 * detaches it: its cache and device pointers become null, and the setters that need them answer
 * D3DERR_INVALIDCALL. An effect still holding a detached instance can therefore call it until its
 * last Release deletes it.
 */
#include "engine/shaderlib/NiD3DXEffectStateRouter.h"

#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9StateCache.h"
#include "platform/d3d9/IDirect3DDevice9.h"

namespace {
// Texture stage state types and transform flag values with the numbers Direct3D 9 gives them;
// SetVertexShader below uses them.
constexpr uint32_t TEXCOORDINDEX = 11;
constexpr uint32_t TEXTURETRANSFORMFLAGS = 24;
constexpr uint32_t TTFF_DISABLE = 0;
constexpr uint32_t TTFF_PROJECTED = 256;
}  // namespace

NiD3DXEffectStateRouter* NiD3DXEffectStateRouter::ms_pkInstance = nullptr;

NiD3DXEffectStateRouter* NiD3DXEffectStateRouter::GetInstance(NiDX9Renderer* renderer) {
  // An existing instance is returned whatever renderer is passed, even null. Moving to another
  // renderer therefore takes a ForgetRenderer call first.
  if (ms_pkInstance) return ms_pkInstance;
  if (!renderer || !renderer->GetRenderState() || !renderer->GetD3DDevice()) return nullptr;
  ms_pkInstance = new NiD3DXEffectStateRouter(renderer->GetRenderState(), renderer->GetD3DDevice());
  return ms_pkInstance;
}

void NiD3DXEffectStateRouter::ForgetRenderer() {
  NiD3DXEffectStateRouter* instance = ms_pkInstance;
  if (!instance) return;
  // Unhooked before anything else, so that a GetInstance call from here on builds a new router
  // while the old one may live on in effects.
  ms_pkInstance = nullptr;
  // With no references no Release will ever come to delete it, so it is deleted here and the
  // destructor gives the device back.
  if (instance->m_uiReferences == 0) {
    delete instance;
    return;
  }
  instance->m_pkDevice->Release();
  // Null tells the destructor that the device reference is already returned; without this it would
  // be released twice.
  instance->m_pkDevice = nullptr;
  instance->m_pkCache = nullptr;
}

NiD3DXEffectStateRouter::NiD3DXEffectStateRouter(NiDX9StateCache* cache, IDirect3DDevice9* device)
    : m_pkCache(cache), m_pkDevice(device) {
  // The router keeps its own device reference, given back once, either in ForgetRenderer or in the
  // destructor. The state cache is held as a plain pointer without a count.
  m_pkDevice->AddRef();
}

NiD3DXEffectStateRouter::~NiD3DXEffectStateRouter() {
  if (m_pkDevice) m_pkDevice->Release();
  // A detached router may die after a new one has taken its place, so the static is cleared only
  // when it still points to this object.
  if (ms_pkInstance == this) ms_pkInstance = nullptr;
}

HRESULT NiD3DXEffectStateRouter::QueryInterface(D3DXInterfaceId id, void** object) {
  if (!object) return E_INVALIDARG;
  if (id == D3DXInterfaceId::IUNKNOWN || id == D3DXInterfaceId::ID3DXEFFECTSTATEMANAGER) {
    *object = this;
    // As COM requires, the pointer handed out carries a reference that the caller must release.
    AddRef();
    return D3D_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

uint32_t NiD3DXEffectStateRouter::AddRef() { return ++m_uiReferences; }

uint32_t NiD3DXEffectStateRouter::Release() {
  // The count left is kept in a local because the object, and its member with it, may be gone by
  // the return.
  uint32_t left = --m_uiReferences;
  if (left == 0) delete this;
  return left;
}

HRESULT NiD3DXEffectStateRouter::SetTransform(uint32_t state, const D3DMATRIX* matrix) {
  return m_pkDevice ? m_pkDevice->SetTransform(state, matrix) : D3DERR_INVALIDCALL;
}

HRESULT NiD3DXEffectStateRouter::SetMaterial(const D3DMATERIAL9* material) {
  // The material goes to the device past the cache, so the cache's record of the last one is
  // dropped; otherwise it could take a later material for already set.
  if (m_pkCache) m_pkCache->GetMaterialState().Forget();
  return m_pkDevice ? m_pkDevice->SetMaterial(material) : D3DERR_INVALIDCALL;
}

HRESULT NiD3DXEffectStateRouter::SetLight(uint32_t index, const D3DLIGHT9* light) {
  return m_pkDevice ? m_pkDevice->SetLight(index, light) : D3DERR_INVALIDCALL;
}

HRESULT NiD3DXEffectStateRouter::LightEnable(uint32_t index, int32_t enable) {
  return m_pkDevice ? m_pkDevice->LightEnable(index, enable) : D3DERR_INVALIDCALL;
}

HRESULT NiD3DXEffectStateRouter::SetRenderState(uint32_t state, uint32_t value) {
  if (!m_pkCache) return D3DERR_INVALIDCALL;
  // State numbers past the known range are dropped but reported as success, so the effect sees no
  // error from them.
  if (state >= D3DRS_COUNT) return D3D_OK;
  m_pkCache->SetRenderState(state, value);
  return D3D_OK;
}

HRESULT NiD3DXEffectStateRouter::SetTexture(uint32_t stage, IDirect3DBaseTexture9* texture) {
  // The stage comes from an effect file; one out of range sets nothing.
  if (stage >= TEXTURE_STAGES || !m_pkDevice) return D3DERR_INVALIDCALL;
  // Compares against the last texture set through this router, not against what the device holds;
  // the cache has no record of textures to ask.
  if (m_apkTextures[stage] != texture) {
    m_apkTextures[stage] = texture;
    m_pkDevice->SetTexture(stage, texture);
  }
  // Raised even when the texture was unchanged or null. After a clear, stages 0, 2 and 1 leave 2.
  // The cast to signed matters: compared as unsigned, the cleared value -1 would be larger than
  // every stage.
  if (static_cast<int32_t>(stage) > m_iHighestStage) m_iHighestStage = static_cast<int32_t>(stage);
  return D3D_OK;
}

HRESULT NiD3DXEffectStateRouter::SetTextureStageState(uint32_t stage, uint32_t type, uint32_t value) {
  if (!m_pkCache) return D3DERR_INVALIDCALL;
  m_pkCache->SetTextureStageState(stage, type, value);
  return D3D_OK;
}

HRESULT NiD3DXEffectStateRouter::SetSamplerState(uint32_t sampler, uint32_t type, uint32_t value) {
  if (!m_pkCache) return D3DERR_INVALIDCALL;
  m_pkCache->SetSamplerState(sampler, type, value);
  return D3D_OK;
}

// The device stand-in has no patch mode; nothing is set.
HRESULT NiD3DXEffectStateRouter::SetNPatchMode(float) { return D3D_OK; }

HRESULT NiD3DXEffectStateRouter::SetFVF(uint32_t fvf) {
  if (!m_pkCache) return D3DERR_INVALIDCALL;
  // Zero means no FVF code, so it leaves the cache's current setting alone and still succeeds.
  if (fvf != 0) m_pkCache->SetFVF(fvf);
  return D3D_OK;
}

// A vertex shader makes the fixed stages pass their coordinates through.
HRESULT NiD3DXEffectStateRouter::SetVertexShader(IDirect3DVertexShader9* shader) {
  if (!m_pkCache) return D3DERR_INVALIDCALL;
  m_pkCache->SetVertexShader(shader);
  // Setting null goes back to fixed vertex processing, and the stage states stay as they are.
  if (!shader) return D3D_OK;
  for (uint32_t stage = 0; stage < m_pkCache->GetStageCount(); ++stage) {
    m_pkCache->SetTextureStageState(stage, TEXCOORDINDEX, stage);
    uint32_t flags = m_pkCache->GetTextureStageState(stage, TEXTURETRANSFORMFLAGS);
    // Only exactly 0 or 256 is kept. A stage with 258, projected plus a count of two, is set to 0,
    // while stage 3 gets coordinate index 3 in either case.
    if (flags != TTFF_DISABLE && flags != TTFF_PROJECTED) {
      m_pkCache->SetTextureStageState(stage, TEXTURETRANSFORMFLAGS, TTFF_DISABLE);
    }
  }
  return D3D_OK;
}

HRESULT NiD3DXEffectStateRouter::SetPixelShader(IDirect3DPixelShader9* shader) {
  if (!m_pkCache) return D3DERR_INVALIDCALL;
  m_pkCache->SetPixelShader(shader);
  return D3D_OK;
}

HRESULT NiD3DXEffectStateRouter::SetVertexShaderConstantF(uint32_t start, const float* data, uint32_t count) {
  // The six constant setters differ only in the register bank they name. A missing cache and a
  // write the constant cache turns down both come back as D3DERR_INVALIDCALL.
  bool stored =
      m_pkCache && m_pkCache->GetConstantCache().SetFloats(NiDX9ConstantCache::VERTEX_FLOAT, start, data, count);
  return stored ? D3D_OK : D3DERR_INVALIDCALL;
}

HRESULT NiD3DXEffectStateRouter::SetVertexShaderConstantI(uint32_t start, const int32_t* data, uint32_t count) {
  bool stored =
      m_pkCache && m_pkCache->GetConstantCache().SetInts(NiDX9ConstantCache::VERTEX_INT, start, data, count);
  return stored ? D3D_OK : D3DERR_INVALIDCALL;
}

HRESULT NiD3DXEffectStateRouter::SetVertexShaderConstantB(uint32_t start, const int32_t* data, uint32_t count) {
  // Direct3D booleans are 32-bit integers, so they take the integer path into a bank of their own.
  bool stored =
      m_pkCache && m_pkCache->GetConstantCache().SetInts(NiDX9ConstantCache::VERTEX_BOOL, start, data, count);
  return stored ? D3D_OK : D3DERR_INVALIDCALL;
}

HRESULT NiD3DXEffectStateRouter::SetPixelShaderConstantF(uint32_t start, const float* data, uint32_t count) {
  bool stored =
      m_pkCache && m_pkCache->GetConstantCache().SetFloats(NiDX9ConstantCache::PIXEL_FLOAT, start, data, count);
  return stored ? D3D_OK : D3DERR_INVALIDCALL;
}

HRESULT NiD3DXEffectStateRouter::SetPixelShaderConstantI(uint32_t start, const int32_t* data, uint32_t count) {
  bool stored =
      m_pkCache && m_pkCache->GetConstantCache().SetInts(NiDX9ConstantCache::PIXEL_INT, start, data, count);
  return stored ? D3D_OK : D3DERR_INVALIDCALL;
}

HRESULT NiD3DXEffectStateRouter::SetPixelShaderConstantB(uint32_t start, const int32_t* data, uint32_t count) {
  bool stored =
      m_pkCache && m_pkCache->GetConstantCache().SetInts(NiDX9ConstantCache::PIXEL_BOOL, start, data, count);
  return stored ? D3D_OK : D3DERR_INVALIDCALL;
}
