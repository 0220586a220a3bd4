#pragma once
// The engine's Direct3D 9 renderer: creates the device from the application
// frame's creation parameters with every fallback (device type, back-buffer
// count, formats, antialiasing, display mode, refresh rate, presentation
// interval), reads the device capabilities and owns the companion objects
// (state cache, buffer managers, geometry groups, light tracker) and the
// default render-target group.
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiSkinPartition.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/render/NiDX9TextureBinder.h"
#include "engine/scene/NiSourceTexture.h"
#include "platform/d3d9/D3D9Types.h"

class IDirect3D9;
class IDirect3DBaseTexture9;
class IDirect3DVertexBuffer9;
class NiBound;
class NiColor;
class NiColorA;
class IDirect3DDevice9;
class NiDX92DBufferData;
class NiDX9AdapterDesc;
class NiDX9DeviceDesc;
class NiDX9FragmentShaderServices;
class NiDX9GeometryGroupManager;
class NiDX9ImplicitBufferData;
class NiDX9IndexBufferManager;
class NiDX9LightTracker;
class NiDX9StateCache;
class NiDX9SystemDesc;
class NiDX9VertexDeclaration;
class NiDX9VertexBufferManager;
class NiD3DPixelShader;
class NiD3DShader;
class NiD3DShaderDeclaration;
class NiD3DShaderInterface;
class NiD3DVertexShader;
class NiGeometryBufferData;
class NiGeometryGroup;
class NiObjectNET;
class NiPropertyState;
struct NiDX9VertexRegion;
class NiTransform;

class NiDX9Renderer : public NiRenderer {
  NiDeclareTypeRecord

 public:
  // Frame-buffer format codes 1 to 17 of the creation parameters.
  static constexpr uint32_t FBFMT_UNKNOWN = 0;
  static constexpr uint32_t FBFMT_COUNT = 18;

  // Creation flags.
  static constexpr uint32_t USE_MANUALDEPTHSTENCIL = 0x01;
  static constexpr uint32_t USE_FULLSCREEN = 0x04;
  static constexpr uint32_t USE_STENCIL = 0x08;
  static constexpr uint32_t USE_16BITBUFFERS = 0x10;
  static constexpr uint32_t USE_MULTITHREADED = 0x20;
  static constexpr uint32_t USE_FPU_PRESERVE = 0x40;

  // The fourteen creation parameters, in order.
  struct CreationParameters {
    uint32_t uiWidth = 0;
    uint32_t uiHeight = 0;
    uint32_t uiFlags = 0;
    HWND hDeviceWindow = nullptr;
    HWND hFocusWindow = nullptr;
    uint32_t uiAdapter = 0;
    uint32_t uiDeviceTypeCode = 0;
    uint32_t uiFrameBufferFormat = 0;
    D3DFORMAT eDepthStencilFormat = 0;
    uint32_t uiPresentationInterval = 0;
    uint32_t uiSwapEffect = 0;
    uint32_t uiMultisample = 0;
    uint32_t uiBackBufferCount = 1;
    uint32_t uiRefreshRate = 0;
  };

  // A new renderer (unreferenced, as from new), or null with the reason in
  // GetLastErrorString.
  static NiDX9Renderer* Create(const CreationParameters& kParams);
  const CreationParameters& GetCreationParameters() const { return m_kCreation; }
  // The text of the last creation failure (at most 255 characters).
  static const char* GetLastErrorString() { return ms_acLastError; }

  // True once Direct3D's creation function is known (found now or before).
  static bool LoadDirect3DLibrary();
  // 0 when the Direct3D object exists (made now or before), -1 on failure;
  // the library is loaded first when its creation function is not known.
  static int32_t CreateDirect3D();
  // Made on first request; null without Direct3D.
  static const NiDX9SystemDesc* GetSystemDescription();
  // Releases the Direct3D object and the system description and forgets
  // the creation function.
  static void ShutdownDirect3D();

  // The Direct3D format of a frame-buffer code; 0 for other codes.
  static D3DFORMAT GetD3DFormat(uint32_t uiFrameBufferFormat);
  // The frame-buffer code of a Direct3D format; 0 for other formats.
  static uint32_t GetFrameBufferFormat(D3DFORMAT eFormat);
  // The display-mode format that shows a frame-buffer code; 0 when none.
  static D3DFORMAT DisplayFormatOf(uint32_t uiFrameBufferFormat);
  // Bits per pixel of a Direct3D format number below 118, else 0.
  static uint32_t GetD3DFormatBits(D3DFORMAT eFormat);
  // Device type and vertex-processing bits (0xF0 of the behaviour flags) of
  // a device type code 0 to 6; false, leaving both alone, for other codes.
  static bool SelectDeviceType(uint32_t uiCode, uint32_t& uiDeviceType, uint32_t& uiBehaviourFlags);

  ~NiDX9Renderer() override;

  // Present parameters for a window from creation parameters; false (with
  // the last-error text) when no format or mode fits.
  bool BuildPresentParameters(HWND hWindow, const CreationParameters& kParams, D3DPRESENT_PARAMETERS& kOut) const;

  IDirect3DDevice9* GetD3DDevice() const { return m_pkDevice; }
  const D3DCAPS9& GetDeviceCaps() const { return m_kCaps; }
  uint32_t GetDeviceType() const { return m_uiDeviceType; }
  uint32_t GetBehaviourFlags() const { return m_uiBehaviourFlags; }
  D3DFORMAT GetDisplayFormat() const { return m_eDisplayFormat; }
  bool IsSoftwareVertexProcessing() const { return m_bSoftwareVertexProcessing; }
  bool IsMixedVertexProcessing() const { return m_bMixedVertexProcessing; }
  uint32_t GetPixelShaderVersion() const { return m_uiPixelShaderVersion; }
  uint32_t GetVertexShaderVersion() const override { return m_uiVertexShaderVersion; }
  uint32_t GetMaxVertexBlendMatrices() const { return m_uiMaxVertexBlendMatrices; }
  uint32_t GetMaxStreams() const { return m_uiMaxStreams; }
  bool SupportsDynamicTextures() const { return m_bDynamicTextures; }
  bool SupportsMipmappedCubeMaps() const { return m_bMipmappedCubeMaps; }
  bool GetIndependentBufferBitDepths() const { return m_bIndependentBitDepths; }
  bool GetMRTPostPixelShaderBlending() const { return m_bPostPixelShaderBlending; }
  uint32_t GetProjectedTextureFlags() const { return m_uiProjectedTextureFlags; }
  // Blend stages, simultaneous textures and samplers the texture stages use.
  uint32_t GetTextureStageCount() const { return m_uiTextureStages; }
  uint32_t GetSamplerCount() const { return m_uiSamplers; }
  // Pixel version, 0xFFFF0000, pixel version, vertex version, 0xFFFE0000,
  // vertex version, 0xFFFE0000 three times, 2.
  const uint32_t* GetShaderVersionBlock() const { return m_auiShaderVersions; }

  NiDX9StateCache* GetRenderState() const { return m_spStateCache.get(); }
  NiDX9VertexBufferManager* GetVBManager() const { return m_spVertexBuffers.get(); }
  NiDX9IndexBufferManager* GetIBManager() const { return m_spIndexBuffers.get(); }
  NiDX9GeometryGroupManager* GetGeometryGroupManager() const { return m_spGroups.get(); }
  NiDX9LightTracker* GetLightTracker() const { return m_spLights.get(); }
  NiDX9TextureBinder* GetTextureBinder() const { return m_spTextureBinder; }

  // Clear values.
  void SetBackgroundColor(const NiColorA& kColor);
  void SetBackgroundColor(const NiColor& kColor);
  void GetBackgroundColor(NiColorA& kColor) const;
  uint32_t GetBackgroundColorValue() const { return m_uiBackground; }
  void SetDepthClear(float fDepth) { m_fDepthClear = fDepth; }
  float GetDepthClear() const { return m_fDepthClear; }
  void SetStencilClear(uint32_t uiStencil) { m_uiStencilClear = uiStencil; }
  uint32_t GetStencilClear() const { return m_uiStencilClear; }
  // "<adapter> (<type>-<behaviour>)".
  const char* GetDriverDescription();

  // Texture format table: 4 rows (0, 1 textures; 2, 3 cube textures) of 22
  // slots of formats the device accepts, null where it does not.
  static constexpr uint32_t TEXTURE_FORMAT_ROWS = 4;
  static constexpr uint32_t TEXTURE_FORMAT_SLOTS = 22;
  static constexpr uint32_t NO_TEXTURE_FORMAT = TEXTURE_FORMAT_SLOTS;
  static constexpr uint32_t TEXTURE_ROW = 0, TARGET_ROW = 1, CUBE_ROW = 2, TARGET_CUBE_ROW = 3;
  const NiPixelFormatDesc* GetTextureFormat(uint32_t uiRow, uint32_t uiSlot) const;
  // The row's TEXTURE_FORMAT_SLOTS entries.
  void GetTextureFormatRow(uint32_t uiRow, const NiPixelFormatDesc** ppkTable) const;
  // The plain-texture format the preferences choose; null when none fits.
  const NiPixelFormatDesc* FindClosestPixelFormat(const NiTexture::FormatPrefs& kPrefs) const;
  // The first of slots 1, 0, 2, 4, 3, 5 a row has; null when none.
  const NiPixelFormatDesc* GetDefaultTextureFormat(uint32_t uiRow) const { return m_apkDefaultFormats[uiRow]; }
  // A 4x4 image of 0xFF bytes in the row's default format.
  NiPixelData* GetDefaultTextureData(uint32_t uiRow) const { return m_aspDefaultImages[uiRow]; }
  // Row 0's default slot; NO_TEXTURE_FORMAT when none.
  uint32_t GetDefaultTextureSlot() const { return m_uiDefaultSlot; }
  // A 2x1 texture, black then white, in row 0's default format.
  NiSourceTexture* GetBlackWhiteRamp() const { return m_spRamp; }

  // Renderer operations built so far.
  // Geometry through its own shader, else the current default material's,
  // else the error shader; false when nothing could be drawn.
  bool DrawTriShape(NiTriShape* pkShape) override;
  bool DrawTriStrips(NiTriStrips* pkStrips) override;
  // Packs the data's vertices and indices into its buffer data (which its
  // geometry group made), every stream through the declaration when it has
  // streams, else in the fixed layout; a packed static data again only
  // when forced (or when its skin is skinned on the processor).
  bool PackGeometry(NiGeometryData* pkData, NiSkinInstance* pkSkin, NiD3DShaderDeclaration* pkDeclaration,
                    bool bForce);
  // The shader's passes around the draw calls of the buffer data, with the
  // current property and effect states.
  void DrawPrimitive(NiGeometry* pkGeometry, NiGeometryData* pkData, NiSkinInstance* pkSkin,
                     const NiTransform& kWorld, const NiBound& kWorldBound, NiGeometryBufferData* pkBuffers);
  NiD3DShader* GetDefaultShader() const;
  // What geometry without a usable shader is drawn with.
  NiD3DShader* GetErrorShader() const;
  // The material that always gives the default shader; lines and points
  // are drawn through it, and it is the default material of devices
  // without shader model 2.0.
  NiMaterial* GetDefaultShaderMaterial() const { return m_spDefaultShaderMaterial; }
  void UseDefaultShaderMaterial() { SetDefaultMaterial(m_spDefaultShaderMaterial); }
  // Each active point draws as a quad facing the camera, its size from the
  // radius times the size, turned by its rotation angle when it has one.
  void Do_RenderPoints(NiParticles* pkPoints) override;
  // Lines draw as a line list of their connected vertices (pairs without
  // connection flags) with position, colour and the first texture set.
  void Do_RenderLines(NiLines* pkLines) override;
  // Screen textures draw unlit, alpha-blended, without depth, through the
  // default shader; their vertices are rebuilt for the change flags.
  void RenderScreenTexture(NiScreenTexture* pkScreenTexture) override;
  // Four pre-transformed vertices per rectangle (positions wrapped into the
  // current target), two triangles each.
  void PackScreenTexture(NiScreenTexture& kScreenTexture, uint32_t uiChangeFlags);
  // Precaching: geometry is queued now and packed at the start of the next
  // frame, each vertex buffer locked once. Volatile data (and data skinned
  // on the processor) answers true without being queued.
  bool PrecacheGeometry(NiGeometry* pkGeometry, uint32_t uiOptionA, uint32_t uiOptionB) override;
  void PerformPrecache();
  uint32_t GetPrecacheQueueSize() const;
  // The renderer lock, then the precache lock; released in reverse.
  void LockPrecache();
  void UnlockPrecache();
  // Batches: geometry added between the begin and the end is drawn by one
  // shader (the first geometry's) with the batch's states, pass by pass.
  // The entries take no lock: the renderer's public batch holds the
  // renderer lock from the begin to the end, as objects let go on other
  // threads release their records under it.
  void Do_BeginBatch(NiPropertyState* pkState, NiEffectState* pkEffects) override;
  void Do_BatchRenderShape(NiTriShape* pkShape) override;
  void Do_BatchRenderStrips(NiTriStrips* pkStrips) override;
  void Do_EndBatch() override;
  void EmptyBatch() { m_kBatch.clear(); }
  uint32_t GetBatchSize() const { return static_cast<uint32_t>(m_kBatch.size()); }
  // Whether the device skins the geometry: its partitions have buffers
  // already, the device blends enough matrices (bit 0x2 of the flags), or
  // the shader (the geometry's, found as for drawing when none is given)
  // skins in a vertex program the device runs, or with mixed vertex
  // processing its declaration is processed in software.
  bool IsHardwareSkinned(NiGeometry* pkGeometry, NiD3DShaderInterface* pkShader = nullptr);
  // Packs one partition (the buffer data's) of the geometry data.
  bool PackSkinPartition(NiGeometryBufferData& kBuffers, NiGeometryData* pkData, NiSkinInstance* pkSkin,
                         NiD3DShaderDeclaration* pkDeclaration, bool bForce);
  // Each pass draws every partition; a partition with more bones than the
  // device blends is skipped (with a warning) by the default shader.
  void DrawSkinnedPrimitive(NiGeometry* pkGeometry, NiGeometryData* pkData, NiSkinInstance* pkSkin);
  // A render-target texture whose level 0 is the texture's colour buffer.
  bool CreateRenderedTextureData(NiRenderedTexture* pkTexture, uint32_t uiFlags) override;
  // Rendered textures are made again after a device reset. A texture is
  // forgotten while it is destroyed, so the list holds plain textures.
  void RememberRenderedTexture(NiTexture* pkTexture) { m_kRenderedTextures.insert(pkTexture); }
  void ForgetRenderedTexture(NiTexture* pkTexture) { m_kRenderedTextures.erase(pkTexture); }
  // A render-target cube texture whose faces are the six face buffers;
  // made again after a device reset like rendered textures.
  bool CreateRenderedCubeMapRendererData(NiRenderedCubeMap* pkCubeMap) override;
  void RememberRenderedCubeMap(NiTexture* pkTexture) { m_kRenderedCubeMaps.insert(pkTexture); }
  void ForgetRenderedCubeMap(NiTexture* pkTexture) { m_kRenderedCubeMaps.erase(pkTexture); }
  // Dynamic texture data (true at once when the texture has it); made
  // again, empty, after a device reset.
  bool CreateDynamicTextureRendererData(NiDynamicTexture* pkTexture) override;
  void RememberDynamicTexture(NiTexture* pkTexture) { m_kDynamicTextures.insert(pkTexture); }
  void ForgetDynamicTexture(NiTexture* pkTexture) { m_kDynamicTextures.erase(pkTexture); }
  void* LockDynamicTexture(NiTexture::RendererData* pkData, int32_t& iPitch) override;
  bool UnLockDynamicTexture(NiTexture::RendererData* pkData) override;
  // A texture around the Direct3D texture (a reference is added); null for
  // null or a texture that cannot be described.
  NiPointer<NiTexture> CreateNiTextureFromD3DTexture(IDirect3DBaseTexture9* pkD3DTexture);
  // Gives a texture made around a Direct3D texture new data around
  // another; false for null arguments, another kind of texture or a
  // texture that cannot be described (the old data then stays).
  bool RecreateDirect3DTexture(NiTexture* pkTexture, IDirect3DBaseTexture9* pkD3DTexture);
  // The texture's renderer data goes (rendered data first leaves its
  // buffer); true.
  bool PurgeTextureRendererData(NiTexture* pkTexture);
  // Every texture's renderer data goes; true.
  bool PurgeAllTextures(bool bPurgeLocked);
  // Makes the texture's renderer data now (source textures); whether it can
  // be drawn.
  bool PrecacheTexture(NiTexture* pkTexture);
  // Cube texture data; false when the device has no cube-map format or the
  // cube texture cannot be made.
  bool CreateSourceCubeMapRendererData(NiSourceCubeMap* pkCubeMap) override;
  // Source-texture data (an error image when the texture cannot be made).
  bool CreateSourceTextureData(NiSourceTexture* pkTexture) override;
  uint32_t GetFlags() const override { return m_uiCapabilityFlags; }
  NiRenderTargetGroup* GetDefaultRenderTargetGroup() override { return m_spDefaultGroup; }
  NiDepthStencilBuffer* GetDefaultDepthStencilBuffer() override;
  Ni2DBuffer* GetDefaultBackBuffer() override;
  const NiPixelFormatDesc* FindClosestDepthStencilFormat(const NiPixelFormatDesc* pkColorFormat,
                                                         uint32_t uiDepthBits, uint32_t uiStencilBits) override;
  using NiRenderer::FindClosestDepthStencilFormat;
  uint32_t GetMaxBuffersPerRenderTargetGroup() const override { return m_uiSimultaneousTargets; }
  bool SetTextureReloadSetting(uint32_t uiSetting) override;
  uint32_t GetTextureReloadSetting() const override { return ms_uiMipmapSkipLevel; }
  bool PurgeGeometryData(NiGeometryData* pkData) override;
  void PurgeMaterial(NiProperty* pkMaterial) override;
  void PurgeEffect(NiDynamicEffect* pkEffect) override;
  void PurgeScreenTexture(NiScreenTexture* pkScreenTexture) override;
  void PurgeSkinPartition(NiSkinPartition* pkPartition) override;
  bool PurgeSkinInstance(NiSkinInstance* pkSkin) override;
  bool SetDeviceCameraData(const NiPoint3& kWorldLoc, const NiPoint3& kWorldDir, const NiPoint3& kWorldUp,
                           const NiPoint3& kWorldRight, const NiViewFrustum& kFrustum,
                           const NiViewport& kPort) override;

  // Device loss and reset. Notification functions answer false to stop
  // the walk (and the reset); the lost ones run once per loss.
  using LostDeviceNotifyFunc = bool (*)(uint32_t uiData);
  using ResetNotifyFunc = bool (*)(bool bBeforeReset, uint32_t uiData);
  enum RecreateStatus : uint32_t { RECREATESTATUS_FAILED = 0, RECREATESTATUS_RESTORED = 1, RECREATESTATUS_OK = 2 };
  void AddLostDeviceNotificationFunc(LostDeviceNotifyFunc pfnFunc, uint32_t uiData);
  void RegisterResetCallback(ResetNotifyFunc pfnFunc, uint32_t uiData);
  // Several holders may share one function, told apart by their data; false
  // when that pair is not registered.
  bool UnregisterResetCallback(ResetNotifyFunc pfnFunc, uint32_t uiData);
  // True when the device can draw now (resetting it when it asks for that).
  bool LostDeviceRestore() override;
  // Releases the device's default-pool objects, resets with the default
  // back buffer's parameters and rebuilds them.
  bool Recreate();
  // The same with a new back-buffer size, or new creation parameters; the
  // previous parameters come back when the new ones fail.
  RecreateStatus Recreate(uint32_t uiWidth, uint32_t uiHeight);
  RecreateStatus Recreate(const CreationParameters& kParams);
  uint32_t GetResetCount() const { return m_uiResetCount; }
  // Direct3D shaders told of device loss and reset. Purging runs the
  // shader's loss step, detaches it from the renderer and unlists it;
  // releasing (from the shader's destructor) only detaches and unlists.
  // A program dropping its device shader: unbound first when it is the
  // current one.
  void PurgeVertexShader(NiD3DVertexShader* pkProgram);
  void PurgePixelShader(NiD3DPixelShader* pkProgram);
  void RegisterD3DShader(NiD3DShaderInterface* pkShader);
  void PurgeD3DShader(NiD3DShaderInterface* pkShader);
  void PurgeAllD3DShaders();
  void ReleaseD3DShader(NiD3DShaderInterface* pkShader);
  bool IsD3DShaderRegistered(const NiD3DShaderInterface* pkShader) const;
  bool IsDeviceLost() const { return m_bDeviceLost; }

  // Frames. Clear flags: 0x1 colour, 0x2 stencil, 0x4 depth. Each step acts
  // only in its state (begin outside a frame, end inside one, display after
  // the end) and answers false, changing nothing, in another. While the
  // device is lost every step in its state answers true at once.
  static constexpr uint32_t CLEAR_BACKBUFFER = 0x1;
  static constexpr uint32_t CLEAR_STENCIL = 0x2;
  static constexpr uint32_t CLEAR_ZBUFFER = 0x4;
  bool BeginFrame();
  bool EndFrame();
  // Presents every on-screen buffer queued by the frame's group uses.
  bool DisplayFrame();
  // pfRect: left, right, top, bottom in 0..1 of the current group (top = 1
  // at the top edge); null clears all of it.
  void ClearBuffer(const float* pfRect, uint32_t uiFlags);
  NiRenderTargetGroup* GetCurrentRenderTargetGroup() const { return m_pkCurrentGroup; }
  // The group a caller began, or null: after a refused begin the device has
  // the default group bound while no group is in use.
  NiRenderTargetGroup* GetRenderTargetGroupInUse() const {
    return IsRenderTargetGroupActive() ? m_pkCurrentGroup : nullptr;
  }
  bool CheckRenderTargetGroup(NiRenderTargetGroup* pkGroup) override;
  bool IsDepthBufferCompatible(Ni2DBuffer* pkBuffer, NiDepthStencilBuffer* pkDepthBuffer) override;
  bool FastCopy(Ni2DBuffer* pkSource, Ni2DBuffer* pkDestination, const NiRect* pkSourceRect, uint32_t uiX,
                uint32_t uiY) override;
  bool Copy(Ni2DBuffer* pkSource, Ni2DBuffer* pkDestination, const NiRect* pkSourceRect,
            const NiRect* pkDestinationRect, uint32_t uiFilter) override;
  // The pixels of a buffer of the group (the default group for null) inside
  // the rectangle (all of it for null), clamped to the buffer; null when the
  // buffer cannot be read back.
  NiPixelData* TakeScreenShot(uint32_t uiIndex, const NiRect* pkRect, NiRenderTargetGroup* pkGroup);

  // Extra windows: each gets a group around a swap chain of its own (size
  // from the window; the width and height of the parameters are ignored).
  bool CreateWindowedFramebuffer(const CreationParameters& kParams);
  // Refused (with an error) while the window's group is the current
  // on-screen group.
  void DestroyWindowedFramebuffer(HWND hWindow);
  NiRenderTargetGroup* GetWindowedFramebuffer(HWND hWindow) const;

  // Makes a vertex and a pixel program cache for a shader-generating
  // material; false for any other material.
  bool ConfigureMaterialSystem(NiMaterial* pkMaterial, bool bOption0, bool bOption1, bool bOption2, bool bOption3,
                               const char* pcDirectory) override;
  using NiRenderer::ConfigureMaterialSystem;

  // The world matrix of a model (sent to the device with bPush); the
  // model-space camera vectors follow.
  void SetModelTransform(const NiTransform& kTransform, bool bPush);
  // Rows: the rotation's columns times the scale, then the translation.
  static D3DMATRIX WorldMatrix(const NiTransform& kTransform);
  // The instance's bone matrices (bone world x skin-to-bone) as that many
  // 4-float registers per bone, once per frame; with the skin-to-world
  // flag a skin-to-world record is kept with them, the identity: the bones
  // carry each vertex into world space already. The geometry's world
  // transform, which the shaders pass, is left unused for that reason.
  void CalculateBoneMatrices(NiSkinInstance& kSkin, const NiTransform& kWorld, bool bTranspose,
                             uint32_t uiRegisters, bool bWithSkinToWorld);
  // The world matrix (not sent) and, for a partition of at most four
  // bones, its bones' matrices as world matrices 0-3. Bones whose matrix is
  // not in the instance's buffer are not sent.
  void SetSkinnedModelTransforms(const NiSkinInstance& kSkin, const NiSkinPartition::Partition& kPartition,
                                 const NiTransform& kWorld);
  const D3DMATRIX& GetWorldMatrix() const { return m_kWorld; }
  // Shaders set the world transform on every pass, not only the first.
  void SetWorldTransformEveryPass(bool bEveryPass) { m_bWorldEveryPass = bEveryPass; }
  bool GetWorldTransformEveryPass() const { return m_bWorldEveryPass; }
  const float* GetModelCameraRight() const { return m_afModelRight; }
  const float* GetModelCameraUp() const { return m_afModelUp; }
  // Made on request for a depth buffer of its own size.
  bool CreateDepthStencilRendererData(NiDepthStencilBuffer* pkBuffer, const NiPixelFormatDesc& kFormat,
                                      uint32_t uiMSAAPref) override;
  // D3D_OK when the device accepts the format as a depth-stencil surface.
  HRESULT CheckDepthFormat(D3DFORMAT eFormat) const;
  // Whether the device blends into targets of the format.
  bool IsFormatBlendable(D3DFORMAT eFormat) const;
  // Direct3D's answer for a texture of the format with the usage on this
  // adapter, device type and display format.
  HRESULT CheckTextureFormat(uint32_t uiUsage, D3DFORMAT eFormat) const;

  // Camera matrices set by SetDeviceCameraData (rows of four).
  const D3DMATRIX& GetViewMatrix() const { return m_kView; }
  const D3DMATRIX& GetInverseViewMatrix() const { return m_kInverseView; }
  const D3DMATRIX& GetProjectionMatrix() const { return m_kProjection; }
  const D3DVIEWPORT9& GetViewport() const { return m_kViewport; }
  float GetCameraNear() const { return m_fNear; }
  float GetCameraFarMinusNear() const { return m_fFarMinusNear; }

 private:
  NiDX9Renderer();
  bool Initialize(const CreationParameters& kParams);
  bool CreateDevice(D3DPRESENT_PARAMETERS& kPresent);
  bool ProcessDeviceCaps();
  bool CreateDefaultGroup(const D3DPRESENT_PARAMETERS& kPresent);
  // Serves generated materials and gives a shader-generating default
  // material its program caches when the device runs shader model 2.0;
  // below that the default shader material replaces it.
  void InitializeMaterials();
  // Detaches the default shader from its material (the material may outlive
  // the renderer in the registry's users).
  void ReleaseDefaultShaderMaterial();
  void CreateCompanions(const D3DPRESENT_PARAMETERS& kPresent);
  bool InitializeTextureDefaults();
  void BuildTextureFormatRow(uint32_t uiRow, uint32_t uiResourceType);
  const NiDX9DeviceDesc* DeviceDescription() const;
  static void Fail(const char* pcLastError, const char* pcReport, bool bError);
  // The viewport of a 0..1 rectangle (top = 1 at the top) of the current
  // group, or of the default group outside a group use.
  void ApplyViewport(const NiViewport& kPort);

  CreationParameters m_kCreation;
  IDirect3DDevice9* m_pkDevice = nullptr;
  D3DCAPS9 m_kCaps{};
  HWND m_hDeviceWindow = nullptr;
  HWND m_hFocusWindow = nullptr;
  std::string m_kDriverDescription;
  uint32_t m_uiAdapter = 0;
  uint32_t m_uiDeviceType = D3DDEVTYPE_HAL;
  uint32_t m_uiBehaviourFlags = 0;
  D3DFORMAT m_eDisplayFormat = D3DFMT_UNKNOWN;
  bool m_bSoftwareVertexProcessing = false;
  bool m_bMixedVertexProcessing = false;
  const NiDX9AdapterDesc* m_pkAdapterDesc = nullptr;
  uint32_t m_uiBackground = 0xFF808080;
  float m_fDepthClear = 1.0f;
  uint32_t m_uiStencilClear = 0;
  uint32_t m_uiCapabilityFlags = 0;
  uint32_t m_uiMaxVertexBlendMatrices = 0;
  uint32_t m_uiMaxStreams = 0;
  uint32_t m_uiPixelShaderVersion = 0;
  uint32_t m_uiVertexShaderVersion = 0;
  bool m_bMipmappedCubeMaps = false;
  bool m_bDynamicTextures = false;
  uint32_t m_uiSimultaneousTargets = 1;
  bool m_bIndependentBitDepths = false;
  bool m_bPostPixelShaderBlending = false;
  uint32_t m_uiProjectedTextureFlags = 2;
  uint32_t m_uiTextureStages = 0;
  uint32_t m_uiSamplers = 0;
  uint32_t m_auiShaderVersions[10] = {};
  D3DMATRIX m_kView{};
  D3DMATRIX m_kInverseView{};
  D3DMATRIX m_kProjection{};
  D3DVIEWPORT9 m_kViewport = {0, 0, 1, 1, 0.0f, 1.0f};
  float m_afCameraRight[3] = {1.0f, 0.0f, 0.0f};
  float m_afCameraUp[3] = {0.0f, 1.0f, 0.0f};
  float m_afModelRight[3] = {1.0f, 0.0f, 0.0f};
  float m_afModelUp[3] = {0.0f, 1.0f, 0.0f};
  D3DMATRIX m_kWorld{};
  bool m_bWorldEveryPass = false;
  float m_fNear = 0.1f;
  float m_fFarMinusNear = 100.0f;

  bool Do_BeginUsingRenderTargetGroup(NiRenderTargetGroup* pkGroup, uint32_t uiClearMode) override;
  bool Do_EndUsingRenderTargetGroup() override;
  // The screen-space camera: coordinates 0..1 of the current group (the
  // whole of it without a viewport), with the half-pixel offset.
  bool Do_SetScreenSpaceCameraData(const NiViewport* pkPort) override;
  bool BindGroup(NiRenderTargetGroup* pkGroup, uint32_t uiClearMode);
  bool RenderShape(NiGeometry* pkGeometry);
  void AddToBatch(NiGeometry* pkGeometry);
  // FindShader with the batch's states in the geometry for the choice.
  NiD3DShaderInterface* FindBatchShader(NiGeometry& kGeometry);
  // The group a geometry data joins: the ring group for volatile data and
  // data skinned on the processor, the private group otherwise.
  NiGeometryGroup* GroupFor(const NiGeometryData& kData, bool bSkinnedOnProcessor) const;
  // Every stream of the declaration packed; kDefault() when it is not one
  // of ours with streams. The region of stream 0, null on failure.
  template <typename DefaultPacking>
  NiDX9VertexRegion* PackDeclared(NiD3DShaderDeclaration* pkDeclaration, NiGeometryBufferData& kBuffers,
                                  NiGeometryData& kData, NiSkinInstance* pkSkin,
                                  NiSkinPartition::Partition* pkPartition, uint32_t uiRepack,
                                  DefaultPacking kDefault);
  // The geometry's own Direct3D shader, else the one the material gives it;
  // null when neither gives one.
  static NiD3DShaderInterface* FindShader(NiGeometry& kGeometry, NiMaterial* pkMaterial);
  // FindShader, else (with an error naming the caller) the error shader;
  // the default shader without a geometry.
  NiD3DShaderInterface* ChooseShader(NiGeometry* pkGeometry, NiMaterial* pkMaterial, const char* pcCaller);
  static const char* NameOf(const NiObjectNET& kObject);
  // The pass protocol of DrawPrimitive with a chosen shader.
  void RunPasses(NiD3DShaderInterface& kShader, NiGeometry* pkGeometry, NiSkinInstance* pkSkin,
                 const NiTransform& kWorld, const NiBound& kWorldBound, NiGeometryBufferData* pkBuffers);
  // Index buffer and sections of the buffer data (rebuilt when the indices
  // changed or there is none yet).
  struct IndexList {
    const uint16_t* pusIndices = nullptr;
    uint32_t uiCount = 0;
    // Strip lengths; none for a list of triangles.
    const uint16_t* pusSections = nullptr;
    uint32_t uiSections = 0;
    uint32_t uiTriangles = 0;
    uint32_t uiType = D3DPT_TRIANGLELIST;
    // Of volatile data: checked against the indices last written.
    bool bVolatile = false;
  };
  bool FillIndices(NiGeometryBufferData& kBuffers, const IndexList& kList, uint32_t uiRepack);
  bool FillGeometryIndices(NiGeometryBufferData& kBuffers, const NiGeometryData& kData, uint32_t uiRepack);
  bool FillPartitionIndices(NiGeometryBufferData& kBuffers, const NiSkinPartition::Partition& kPartition,
                            uint32_t uiRepack, bool bVolatile);
  static uint32_t RepackFlags(const NiGeometryData& kData, bool bPacked, bool bForce);
  static void SetBaseVertex(NiGeometryBufferData& kBuffers, const NiDX9VertexRegion& kRegion, uint32_t uiVertices);
  // The per-object steps of one pass: transforms, buffers, programs, the
  // draw calls and the post-render step, with the current states.
  void DrawObject(NiD3DShaderInterface& kShader, NiGeometry* pkGeometry, NiSkinInstance* pkSkin,
                  const NiSkinPartition* pkPartitions, NiGeometryBufferData* pkBuffers, const NiTransform& kWorld,
                  const NiBound& kWorldBound);
  // The draw calls of one buffer data (strips shorter than 3 are skipped).
  void DrawBuffers(const NiGeometryBufferData& kBuffers);
  bool FallBack(NiRenderTargetGroup* pkGroup, uint32_t uiClearMode, const char* pcReason);
  // Resets with the present parameters now held; status after a fall-back.
  RecreateStatus RecreateFrom(const D3DPRESENT_PARAMETERS& kPrevious);

  NiPointer<NiRenderTargetGroup> m_spDefaultGroup;
  // Window to its group; the device window maps to the default group.
  std::map<HWND, NiPointer<NiRenderTargetGroup>> m_kWindowGroups;
  NiRenderTargetGroup* m_pkCurrentGroup = nullptr;
  NiRenderTargetGroup* m_pkCurrentOnscreenGroup = nullptr;
  // On-screen buffers to present, each once.
  std::vector<NiPointer<NiDX92DBufferData>> m_kPendingPresents;
  bool m_bDeviceLost = false;
  uint32_t m_uiResetCount = 0;
  std::vector<std::pair<LostDeviceNotifyFunc, uint32_t>> m_kLostNotifications;
  std::vector<std::pair<ResetNotifyFunc, uint32_t>> m_kResetNotifications;
  NiDX9ImplicitBufferData* m_pkBackBufferData = nullptr;
  std::unique_ptr<NiDX9StateCache> m_spStateCache;
  std::unique_ptr<NiDX9VertexBufferManager> m_spVertexBuffers;
  std::unique_ptr<NiDX9IndexBufferManager> m_spIndexBuffers;
  std::unique_ptr<NiDX9GeometryGroupManager> m_spGroups;
  std::unique_ptr<NiDX9LightTracker> m_spLights;
  NiPointer<NiDX9TextureBinder> m_spTextureBinder;
  NiPointer<NiD3DShader> m_spDefaultShader;
  NiPointer<NiD3DShader> m_spErrorShader;
  NiPointer<NiMaterial> m_spDefaultShaderMaterial;
  std::unique_ptr<NiDX9FragmentShaderServices> m_spFragmentServices;
  // Newest first; not referenced.
  std::vector<NiD3DShaderInterface*> m_kShaders;
  struct BatchNode {
    NiGeometry* pkGeometry;
    NiGeometryBufferData* pkBuffers;
    bool bPartition;
  };
  std::vector<BatchNode> m_kBatch;
  NiPropertyState* m_pkBatchState = nullptr;
  NiEffectState* m_pkBatchEffects = nullptr;
  NiD3DShaderInterface* m_pkBatchShader = nullptr;
  NiPointer<NiPropertyState> m_spScreenTextureState;
  std::set<NiTexture*> m_kRenderedTextures;
  std::set<NiTexture*> m_kRenderedCubeMaps;
  std::set<NiTexture*> m_kDynamicTextures;
  struct PrecacheEntry {
    NiPointer<NiGeometryData> spData;
    NiGeometryBufferData* pkBuffers;
    uint32_t uiOptionA, uiOptionB;
    NiPointer<NiSkinInstance> spSkin;
    uint32_t uiStream;
    NiPointer<NiDX9VertexDeclaration> spDeclaration;
  };
  // Keyed by the vertex buffer that holds the entry's stream.
  std::map<IDirect3DVertexBuffer9*, std::vector<PrecacheEntry>> m_kPrecache;
  // Drops the queued entries the test picks (their buffers are going).
  template <typename Test>
  void ForgetPrecache(Test kTest) {
    LockPrecache();
    for (auto& kKey : m_kPrecache) {
      std::vector<PrecacheEntry>& kEntries = kKey.second;
      kEntries.erase(std::remove_if(kEntries.begin(), kEntries.end(), kTest), kEntries.end());
    }
    UnlockPrecache();
  }
  // Gives the buffer data its vertex layout and region for the queue.
  // Streams, strides and regions of the buffer data: those of the
  // declaration when it has streams, else one stream in the fixed layout.
  bool PrepareForPrecache(NiGeometryBufferData& kBuffers, const NiGeometryData& kData,
                          NiDX9VertexDeclaration* pkDeclaration);
  std::vector<uint16_t> m_kScreenIndices;
  std::map<D3DFORMAT, std::unique_ptr<NiPixelFormatDesc>> m_kDepthFormats;
  std::unique_ptr<NiPixelFormatDesc> m_aaspTextureFormats[TEXTURE_FORMAT_ROWS][TEXTURE_FORMAT_SLOTS];
  const NiPixelFormatDesc* m_apkDefaultFormats[TEXTURE_FORMAT_ROWS] = {};
  NiPointer<NiPixelData> m_aspDefaultImages[TEXTURE_FORMAT_ROWS];
  uint32_t m_uiDefaultSlot = NO_TEXTURE_FORMAT;
  NiPointer<NiSourceTexture> m_spRamp;

  static uint32_t ms_uiMipmapSkipLevel;
  static char ms_acLastError[256];
};
