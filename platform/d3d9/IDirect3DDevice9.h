#pragma once
// The device: keeps every state and resource the renderer gives it, checks
// each call as Direct3D 9 would (and some misuse Direct3D 9 lets pass with
// undefined results), and hands what passes to its backend. Device loss and
// reset follow Direct3D 9: lost, then not reset, then a reset that is
// refused while default-pool resources or extra swap chains live. A device
// made with D3DCREATE_MULTITHREADED takes its calls one at a time, whatever
// thread makes them, its resources' creation and last release included.
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "platform/d3d9/D3D9DeviceState.h"
#include "platform/d3d9/D3D9Object.h"
#include "platform/d3d9/D3D9ShaderCode.h"
#include "platform/d3d9/D3D9Types.h"

class D3D9Backend;
class D3D9Buffer;
class IDirect3DBaseTexture9;
class IDirect3DCubeTexture9;
class IDirect3DVolumeTexture9;
class IDirect3DIndexBuffer9;
class IDirect3DPixelShader9;
class IDirect3DQuery9;
class IDirect3DResource9;
class IDirect3DSurface9;
class IDirect3DSwapChain9;
class IDirect3DTexture9;
class IDirect3DVertexBuffer9;
class IDirect3DVertexDeclaration9;
class IDirect3DVertexShader9;

class IDirect3DDevice9 : public D3D9Object {
 public:
  // Null when the back buffer or depth surface cannot be held.
  static IDirect3DDevice9* Create(const D3DCAPS9& kCaps, uint32_t uiBehaviour, const D3DPRESENT_PARAMETERS& kParams);

  // Life cycle.
  HRESULT TestCooperativeLevel();
  HRESULT Reset(D3DPRESENT_PARAMETERS* pkParams);
  HRESULT BeginScene();
  HRESULT EndScene();
  HRESULT Present(const RECT* pkSource, const RECT* pkDest, HWND hOverride, const void* pkDirty);
  HRESULT Clear(uint32_t uiCount, const D3DRECT* pkRects, uint32_t uiFlags, D3DCOLOR uiColour, float fZ,
                uint32_t uiStencil);
  HRESULT GetDeviceCaps(D3DCAPS9* pkCaps) const;
  HRESULT SetSoftwareVertexProcessing(int32_t bSoftware);

  // Targets and copies.
  HRESULT GetBackBuffer(uint32_t uiSwapChain, uint32_t uiIndex, uint32_t uiType, IDirect3DSurface9** ppkSurface);
  HRESULT GetRenderTarget(uint32_t uiIndex, IDirect3DSurface9** ppkSurface);
  HRESULT SetRenderTarget(uint32_t uiIndex, IDirect3DSurface9* pkSurface);
  HRESULT GetDepthStencilSurface(IDirect3DSurface9** ppkSurface);
  HRESULT SetDepthStencilSurface(IDirect3DSurface9* pkSurface);
  HRESULT CreateDepthStencilSurface(uint32_t uiWidth, uint32_t uiHeight, D3DFORMAT eFormat, uint32_t uiMultiSample,
                                    uint32_t uiQuality, int32_t bDiscard, IDirect3DSurface9** ppkSurface,
                                    void* pvShared);
  // A colour surface to draw into, multisampled when asked; a multisampled
  // surface is never lockable.
  // Occlusion queries only; a null ppkQuery asks whether they are supported.
  HRESULT CreateQuery(uint32_t uiType, IDirect3DQuery9** ppkQuery);
  HRESULT CreateRenderTarget(uint32_t uiWidth, uint32_t uiHeight, D3DFORMAT eFormat, uint32_t uiMultiSample,
                             uint32_t uiQuality, int32_t bLockable, IDirect3DSurface9** ppkSurface, void* pvShared);
  HRESULT CreateAdditionalSwapChain(D3DPRESENT_PARAMETERS* pkParams, IDirect3DSwapChain9** ppkChain);
  HRESULT StretchRect(IDirect3DSurface9* pkSource, const RECT* pkSourceRect, IDirect3DSurface9* pkDest,
                      const RECT* pkDestRect, uint32_t uiFilter);
  HRESULT UpdateTexture(IDirect3DBaseTexture9* pkSource, IDirect3DBaseTexture9* pkDest);

  // Resources.
  HRESULT CreateTexture(uint32_t uiWidth, uint32_t uiHeight, uint32_t uiLevels, uint32_t uiUsage, D3DFORMAT eFormat,
                        uint32_t uiPool, IDirect3DTexture9** ppkTexture, void* pvShared);
  HRESULT CreateCubeTexture(uint32_t uiEdge, uint32_t uiLevels, uint32_t uiUsage, D3DFORMAT eFormat, uint32_t uiPool,
                            IDirect3DCubeTexture9** ppkTexture, void* pvShared);
  // Needs the volume-map caps (more than one level: the mip-volume caps);
  // never a render target or depth volume.
  HRESULT CreateVolumeTexture(uint32_t uiWidth, uint32_t uiHeight, uint32_t uiDepth, uint32_t uiLevels,
                              uint32_t uiUsage, D3DFORMAT eFormat, uint32_t uiPool,
                              IDirect3DVolumeTexture9** ppkTexture, void* pvShared);
  HRESULT CreateVertexBuffer(uint32_t uiLength, uint32_t uiUsage, uint32_t uiFVF, uint32_t uiPool,
                             IDirect3DVertexBuffer9** ppkBuffer, void* pvShared);
  HRESULT CreateIndexBuffer(uint32_t uiLength, uint32_t uiUsage, D3DFORMAT eFormat, uint32_t uiPool,
                            IDirect3DIndexBuffer9** ppkBuffer, void* pvShared);
  HRESULT CreateVertexDeclaration(const D3DVERTEXELEMENT9* pkElements, IDirect3DVertexDeclaration9** ppkDeclaration);
  // uiTokenLimit: the tokens the caller's buffer holds, when it knows.
  HRESULT CreateVertexShader(const uint32_t* puiCode, IDirect3DVertexShader9** ppkShader,
                             uint32_t uiTokenLimit = D3D9_MAX_SHADER_TOKENS);
  HRESULT CreatePixelShader(const uint32_t* puiCode, IDirect3DPixelShader9** ppkShader,
                            uint32_t uiTokenLimit = D3D9_MAX_SHADER_TOKENS);

  // States.
  HRESULT SetRenderState(uint32_t uiState, uint32_t uiValue);
  HRESULT GetRenderState(uint32_t uiState, uint32_t* puiValue) const;
  HRESULT SetTextureStageState(uint32_t uiStage, uint32_t uiType, uint32_t uiValue);
  HRESULT SetSamplerState(uint32_t uiSampler, uint32_t uiType, uint32_t uiValue);
  HRESULT SetTexture(uint32_t uiStage, IDirect3DBaseTexture9* pkTexture);
  HRESULT SetTransform(uint32_t uiType, const D3DMATRIX* pkMatrix);
  HRESULT GetTransform(uint32_t uiType, D3DMATRIX* pkMatrix) const;
  HRESULT SetMaterial(const D3DMATERIAL9* pkMaterial);
  HRESULT SetLight(uint32_t uiIndex, const D3DLIGHT9* pkLight);
  HRESULT LightEnable(uint32_t uiIndex, int32_t bEnable);
  HRESULT SetViewport(const D3DVIEWPORT9* pkViewport);
  HRESULT GetViewport(D3DVIEWPORT9* pkViewport) const;
  HRESULT SetScissorRect(const RECT* pkRect);
  HRESULT SetFVF(uint32_t uiFVF);
  HRESULT SetVertexDeclaration(IDirect3DVertexDeclaration9* pkDeclaration);
  HRESULT SetVertexShader(IDirect3DVertexShader9* pkShader);
  HRESULT SetPixelShader(IDirect3DPixelShader9* pkShader);
  HRESULT SetVertexShaderConstantF(uint32_t uiStart, const float* pfData, uint32_t uiCount);
  HRESULT SetVertexShaderConstantI(uint32_t uiStart, const int32_t* piData, uint32_t uiCount);
  HRESULT SetVertexShaderConstantB(uint32_t uiStart, const int32_t* pbData, uint32_t uiCount);
  HRESULT SetPixelShaderConstantF(uint32_t uiStart, const float* pfData, uint32_t uiCount);
  HRESULT SetPixelShaderConstantI(uint32_t uiStart, const int32_t* piData, uint32_t uiCount);
  HRESULT SetPixelShaderConstantB(uint32_t uiStart, const int32_t* pbData, uint32_t uiCount);
  HRESULT SetStreamSource(uint32_t uiStream, IDirect3DVertexBuffer9* pkBuffer, uint32_t uiOffset, uint32_t uiStride);
  HRESULT SetIndices(IDirect3DIndexBuffer9* pkBuffer);

  // Drawing.
  HRESULT DrawPrimitive(uint32_t uiType, uint32_t uiStartVertex, uint32_t uiCount);
  HRESULT DrawIndexedPrimitive(uint32_t uiType, int32_t iBaseVertex, uint32_t uiMinIndex, uint32_t uiNumVertices,
                               uint32_t uiStartIndex, uint32_t uiCount);
  HRESULT DrawPrimitiveUP(uint32_t uiType, uint32_t uiCount, const void* pvVertices, uint32_t uiStride);

  // For tests and backends.
  D3D9Backend& Backend() { return *m_spBackend; }
  void SetBackend(std::unique_ptr<D3D9Backend> spBackend);
  const D3D9DeviceState& State() const { return m_kState; }
  const D3DPRESENT_PARAMETERS& PresentParameters() const { return m_kParams; }
  IDirect3DSurface9* BackBufferRaw() const { return m_pkBackBuffer; }
  // The device is lost: TestCooperativeLevel answers DEVICELOST uiLostAnswers
  // times, then DEVICENOTRESET until a reset succeeds.
  void LoseDevice(uint32_t uiLostAnswers);
  // Answers TestCooperativeLevel gives first, in order, whatever the state.
  void ScriptCooperativeLevel(std::initializer_list<HRESULT> kAnswers);
  // Answers the next occlusion-query reads take, in order, across queries.
  struct QueryAnswer {
    HRESULT hr;
    uint32_t uiPixels;
  };
  void ScriptQueryAnswers(std::initializer_list<QueryAnswer> kAnswers);
  // DEVICELOST while the device is not operational, else the next scripted
  // answer, else S_OK with 0 pixels.
  HRESULT NextQueryAnswer(uint32_t& uiPixels);

  // For the device's own objects. The call lock is held for the call when
  // the device was made with D3DCREATE_MULTITHREADED, else it is empty.
  std::unique_lock<std::recursive_mutex> CallLock() const;
  void Track(IDirect3DResource9* pkResource);
  void Untrack(IDirect3DResource9* pkResource);
  // Shows the surface in the window.
  HRESULT PresentSurface(const IDirect3DSurface9& kSurface, HWND hWindow);

 private:
  enum class Condition { Operational, Lost, NotReset };

  IDirect3DDevice9(const D3DCAPS9& kCaps, uint32_t uiBehaviour);
  ~IDirect3DDevice9() override;

  // Back buffer and depth surface of the parameters; false when they cannot
  // be held.
  bool BuildSurfaces(const D3DPRESENT_PARAMETERS& kParams);
  void ReleaseSurfaces();
  void ResetState();
  void UnbindAll();
  bool ResetBlocked() const;
  bool IsOperational() const { return m_eCondition == Condition::Operational; }
  HRESULT CheckDraw(const D3D9DrawCall& kDraw, uint32_t uiVertexCount) const;
  HRESULT CheckStreams(uint32_t uiFirst, uint32_t uiLast) const;
  void MarkDrawn(uint32_t uiFirst, uint32_t uiLast);
  void MarkDrawn(D3D9Buffer& kBuffer, uint32_t uiBegin, uint32_t uiEnd);
  HRESULT IndexRange(const D3D9DrawCall& kDraw, uint32_t uiIndexCount, uint32_t& uiLowest, uint32_t& uiHighest) const;
  void SaveFrame(const IDirect3DSurface9& kSurface);
  bool CheckTextureRequest(uint32_t uiWidth, uint32_t uiHeight, uint32_t uiUsage, uint32_t uiPool,
                           D3DFORMAT eFormat, bool bCube) const;
  bool CheckVolumeRequest(uint32_t uiWidth, uint32_t uiHeight, uint32_t uiDepth, uint32_t uiLevels, uint32_t uiUsage,
                          uint32_t uiPool, D3DFORMAT eFormat) const;
  static HRESULT UpdateVolumeTexture(const IDirect3DBaseTexture9& kSource, IDirect3DBaseTexture9& kDest);
  template <typename T>
  void Rebind(T*& rpkSlot, T* pkObject);

  D3DCAPS9 m_kCaps;
  uint32_t m_uiBehaviour;
  D3DPRESENT_PARAMETERS m_kParams = {};
  D3D9DeviceState m_kState;
  IDirect3DSurface9* m_pkBackBuffer = nullptr;
  IDirect3DSurface9* m_pkAutoDepth = nullptr;
  mutable std::recursive_mutex m_kCallLock;
  std::set<IDirect3DResource9*> m_kResources;
  // The buffers drawn from since the last present, which forgets their
  // ranges: a present walks these, not every resource.
  std::vector<D3D9Buffer*> m_kDrawnBuffers;
  std::unique_ptr<D3D9Backend> m_spBackend;
  Condition m_eCondition = Condition::Operational;
  uint32_t m_uiLostAnswers = 0;
  std::deque<HRESULT> m_kScriptedAnswers;
  std::deque<QueryAnswer> m_kQueryAnswers;
  bool m_bInScene = false;
};
