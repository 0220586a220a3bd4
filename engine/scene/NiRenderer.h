#pragma once
// The engine's abstract renderer: one per process, created by the device
// renderer, which implements the drawing operations. The base holds what does
// not depend on the device: the current-renderer pointer, the default
// materials, the safe zone and the conversions between normalized screen
// coordinates and pixels, the diagnostic reports and the camera hand-over.
#include <cstdint>

#include "engine/scene/NiAccumulator.h"
#include "engine/scene/NiMaterial.h"
#include "engine/scene/NiObject.h"
#include "engine/scene/NiRendererLock.h"
#include "engine/scene/NiTexture.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRect.h"

class Ni2DBuffer;
class NiCamera;
class NiDepthStencilBuffer;
class NiDynamicEffect;
class NiDynamicTexture;
class NiEffectState;
class NiGeometry;
class NiGeometryData;
class NiLines;
class NiPalette;
class NiParticles;
class NiPixelFormatDesc;
class NiPoint3;
class NiProperty;
class NiPropertyState;
class NiRenderedCubeMap;
class NiRenderedTexture;
class NiRenderTargetGroup;
class NiScreenElements;
class NiScreenTexture;
class NiSkinInstance;
class NiSkinPartition;
class NiSourceCubeMap;
class NiSourceTexture;
class NiTriShape;
class NiTriStrips;
class NiViewFrustum;
class NiViewport;

class NiRenderer : public NiObject {
  NiDeclareTypeRecord

 public:
  // Set by the device renderer; camera data are handed over only inside a
  // frame. An ended frame waits to be shown before the next one begins.
  enum FrameState : uint32_t {
    FRAMESTATE_OUTSIDE_FRAME = 0,
    FRAMESTATE_INSIDE_FRAME = 1,
    FRAMESTATE_INSIDE_OFFSCREEN_FRAME = 2,
    FRAMESTATE_WAITING_FOR_DISPLAY = 3
  };
  enum Corner : uint32_t { CORNER_TOP_LEFT = 0, CORNER_TOP_RIGHT = 1, CORNER_BOTTOM_LEFT = 2, CORNER_BOTTOM_RIGHT = 3 };
  // Capability bits of GetFlags.
  static constexpr uint32_t CAPS_HARDWARESKINNING = 0x2;
  static constexpr uint32_t CAPS_NONPOW2_CONDITIONAL_TEXT = 0x4;
  static constexpr uint32_t CAPS_NONPOW2_TEXT = 0x8;

  // Makes the initial default material; installed by the material system.
  using DefaultMaterialFactory = NiMaterial* (*)();

  // This renderer becomes the current one.
  NiRenderer();
  ~NiRenderer() override;

  static NiRenderer* GetRenderer() { return ms_pkRenderer; }
  // Forgets the current renderer (at the core library's shut-down).
  static void ClearRenderer() { ms_pkRenderer = nullptr; }
  static void SetDefaultMaterialFactory(DefaultMaterialFactory pfnFactory) {
    ms_pfnDefaultMaterialFactory = pfnFactory;
  }

  // Each sends "NiRenderer ERROR: " (WARNING, MESSAGE) and the text, ended by
  // one line feed and cut to 1024 bytes, to the debugger and the engine's
  // message callback.
  static int ReportError(const char* pcFormat, ...) __attribute__((format(printf, 1, 2)));
  static int ReportWarning(const char* pcFormat, ...) __attribute__((format(printf, 1, 2)));
  static int ReportMessage(const char* pcFormat, ...) __attribute__((format(printf, 1, 2)));

  // Let destroyed objects have the current renderer drop the data it keeps
  // for them; nothing (or 0) without a renderer.
  static bool ReleaseGeometryData(NiGeometryData* pkData);
  static void ReleaseMaterial(NiProperty* pkMaterial);
  static void ReleaseEffect(NiDynamicEffect* pkEffect);
  static void ReleaseScreenTexture(NiScreenTexture* pkScreenTexture);
  static void ReleaseSkinPartition(NiSkinPartition* pkPartition);
  static bool ReleaseSkinInstance(NiSkinInstance* pkSkin);

  // Device operations.
  virtual uint32_t GetFlags() const = 0;
  virtual bool CheckRenderTargetGroup(NiRenderTargetGroup* pkGroup) = 0;
  virtual bool IsDepthBufferCompatible(Ni2DBuffer* pkBuffer, NiDepthStencilBuffer* pkDepthBuffer) = 0;
  virtual NiRenderTargetGroup* GetDefaultRenderTargetGroup() = 0;
  virtual NiDepthStencilBuffer* GetDefaultDepthStencilBuffer() = 0;
  virtual Ni2DBuffer* GetDefaultBackBuffer() = 0;
  virtual const NiPixelFormatDesc* FindClosestDepthStencilFormat(const NiPixelFormatDesc* pkColorFormat, uint32_t uiDepthBits,
                                                             uint32_t uiStencilBits) = 0;
  // 32 depth and 8 stencil bits.
  virtual const NiPixelFormatDesc* FindClosestDepthStencilFormat(const NiPixelFormatDesc* pkColorFormat);
  virtual uint32_t GetMaxBuffersPerRenderTargetGroup() const = 0;
  // The setting that source-texture reloads replace for their duration.
  virtual bool SetTextureReloadSetting(uint32_t uiSetting) = 0;
  virtual uint32_t GetTextureReloadSetting() const = 0;
  virtual bool PrecacheGeometry(NiGeometry* pkGeometry, uint32_t uiOptionA, uint32_t uiOptionB);
  // The device's vertex shader version (0xFFFE0300 is 3.0); 0 without one.
  virtual uint32_t GetVertexShaderVersion() const { return 0; }
  virtual bool PurgeGeometryData(NiGeometryData* pkData) = 0;
  // A material property.
  virtual void PurgeMaterial(NiProperty* pkMaterial) = 0;
  virtual void PurgeEffect(NiDynamicEffect* pkEffect) = 0;
  virtual void PurgeScreenTexture(NiScreenTexture* pkScreenTexture) = 0;
  virtual void PurgeSkinPartition(NiSkinPartition* pkPartition) = 0;
  virtual bool PurgeSkinInstance(NiSkinInstance* pkSkin) = 0;
  // Copies the source rectangle (the whole buffer for null) to the
  // destination at the given pixel, without conversion.
  virtual bool FastCopy(Ni2DBuffer* pkSource, Ni2DBuffer* pkDestination, const NiRect* pkSourceRect,
                        uint32_t uiDestinationX, uint32_t uiDestinationY) = 0;
  // Copies the source rectangle into the destination rectangle (whole
  // buffers for null), converting and filtering as needed.
  virtual bool Copy(Ni2DBuffer* pkSource, Ni2DBuffer* pkDestination, const NiRect* pkSourceRect,
                    const NiRect* pkDestinationRect, uint32_t uiFilter) = 0;
  virtual NiMaterial* GetSecondMaterial() const { return m_spSecondMaterial; }
  // Null changes nothing.
  virtual void SetSecondMaterial(NiMaterial* pkMaterial);
  virtual bool CreateSourceTextureData(NiSourceTexture* pkTexture) = 0;
  virtual bool CreateRenderedTextureData(NiRenderedTexture* pkTexture, uint32_t uiFlags) = 0;
  // Device data for the six faces; a renderer without cube maps makes none.
  virtual bool CreateSourceCubeMapRendererData(NiSourceCubeMap*) { return false; }
  virtual bool CreateRenderedCubeMapRendererData(NiRenderedCubeMap*) { return false; }
  // Device data a dynamic texture is written through; none by default.
  virtual bool CreateDynamicTextureRendererData(NiDynamicTexture*) { return false; }
  // Told of every palette made with entries or loaded; nothing by default.
  virtual void CreatePaletteRendererData(NiPalette*) {}
  // Device data of the format and multisample preference for the buffer.
  virtual bool CreateDepthStencilRendererData(NiDepthStencilBuffer* pkBuffer, const NiPixelFormatDesc& kFormat,
                                              uint32_t uiMSAAPref) = 0;
  // The pixels of a dynamic texture's data for writing, with the bytes per
  // row in iPitch (0 on failure); null when the data is missing, not
  // dynamic or locked already.
  virtual void* LockDynamicTexture(NiTexture::RendererData* pkData, int32_t& iPitch) = 0;
  // False when the data is missing, not dynamic or not locked.
  virtual bool UnLockDynamicTexture(NiTexture::RendererData* pkData) = 0;
  virtual bool ConfigureMaterialSystem(NiMaterial* pkMaterial, bool bOption0, bool bOption1, bool bOption2,
                                       bool bOption3, const char* pcDirectory) = 0;
  // With the material system's process-wide settings.
  virtual bool ConfigureMaterialSystem(NiMaterial* pkMaterial);
  // Run on the outermost take and release of the renderer lock.
  virtual void OnRendererLocked() {}
  virtual void OnRendererUnlocked() {}
  virtual bool LostDeviceRestore() = 0;
  virtual bool SetDeviceCameraData(const NiPoint3& kWorldLoc, const NiPoint3& kWorldDir, const NiPoint3& kWorldUp,
                                   const NiPoint3& kWorldRight, const NiViewFrustum& kFrustum,
                                   const NiViewport& kPort) = 0;
  // A batch: the shapes added between the begin and the end are drawn at the
  // end with the batch's states by one shader. Begun only inside a frame with
  // a group in use and no batch open; ended only so inside an open one. The
  // renderer lock is held from the begin to the end.
  void BeginBatch(NiPropertyState* pkState, NiEffectState* pkEffects);
  void AddShapeToBatch(NiTriShape* pkShape);
  void AddStripsToBatch(NiTriStrips* pkStrips);
  void EndBatch();
  bool IsBatching() const { return m_bBatching; }
  // The device's batch steps, unchecked. Without a device batch the
  // begin only makes the two states current.
  virtual void Do_BeginBatch(NiPropertyState* pkState, NiEffectState* pkEffects);
  virtual void Do_BatchRenderShape(NiTriShape*) {}
  virtual void Do_BatchRenderStrips(NiTriStrips*) {}
  virtual void Do_EndBatch() {}
  // Make the geometry's states current and draw it.
  virtual bool RenderTriShape(NiTriShape* pkShape);
  virtual bool RenderTriStrips(NiTriStrips* pkStrips);
  // Draw with the current states.
  virtual bool DrawTriShape(NiTriShape* pkShape) = 0;
  virtual bool DrawTriStrips(NiTriStrips* pkStrips) = 0;
  virtual void Do_RenderPoints(NiParticles* pkPoints) = 0;
  virtual void Do_RenderLines(NiLines* pkLines) = 0;
  // Draws the screen texture's rectangles, rebuilding its drawing data when
  // its change flags ask for it and clearing them.
  virtual void RenderScreenTexture(NiScreenTexture* pkScreenTexture) = 0;

  // The states the next draw uses.
  NiPropertyState* GetPropertyState() const { return m_pkCurrentProperties; }
  void SetPropertyState(NiPropertyState* pkState) { m_pkCurrentProperties = pkState; }
  NiEffectState* GetEffectState() const { return m_pkCurrentEffects; }
  void SetEffectState(NiEffectState* pkEffects) { m_pkCurrentEffects = pkEffects; }

  // The accumulator that sorts and draws culled geometry, when the device
  // renderer installs one.
  NiAccumulator* GetSorter() const { return m_spAccumulator; }
  void SetSorter(NiAccumulator* pkAccumulator) { m_spAccumulator = pkAccumulator; }

  // Null selects the initial default material.
  void SetDefaultMaterial(NiMaterial* pkMaterial);
  NiMaterial* GetDefaultMaterial() const { return m_spCurrentDefaultMaterial; }
  NiMaterial* GetInitialDefaultMaterial() const { return m_spInitialDefaultMaterial; }

  // Fractions of the back buffer's width (left, right) and height (top,
  // bottom) that are safe to draw into.
  void SetSafeZone(float fLeft, float fRight, float fTop, float fBottom);
  // Moves a pixel into the safe zone of the back buffer.
  void ClampToSafeZone(int32_t& iX, int32_t& iY);
  // The top-left pixel of a rectangle of the given size placed at the
  // normalized point from the given corner, kept inside the right and bottom
  // edges (of the safe zone when asked).
  void NormalizedToPixels(float fX, float fY, uint32_t uiWidth, uint32_t uiHeight, int32_t& iLeft, int32_t& iTop,
                          Corner eCorner, bool bSafeZone);
  // A new screen element of one textured quad (texture coordinates 0 to 1)
  // covering the rectangle that NormalizedToPixels places.
  NiScreenElements* CreateScreenQuad(float fX, float fY, uint32_t uiWidth, uint32_t uiHeight, Corner eCorner,
                                     bool bSafeZone);
  // u across, v up the buffer 0 of the group (the default group for null);
  // false for a buffer without width or height.
  bool PixelsToTextureCoordinates(uint32_t uiX, uint32_t uiY, float& fU, float& fV,
                                  NiRenderTargetGroup* pkGroup = nullptr);

  // The renderer lock, running the hooks on the outermost take and release.
  // Taken before the precache lock when both are needed.
  void LockRenderer();
  void UnlockRenderer();
  // Holds the renderer lock for its scope.
  class ScopedLock {
   public:
    explicit ScopedLock(NiRenderer& kRenderer) : m_kRenderer(kRenderer) { m_kRenderer.LockRenderer(); }
    ~ScopedLock() { m_kRenderer.UnlockRenderer(); }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

   private:
    NiRenderer& m_kRenderer;
  };
  NiRendererLock& GetRendererLock() { return m_kRendererLock; }
  NiRendererLock& GetPrecacheLock() { return m_kPrecacheLock; }
  // Guards the creation of texture renderer data.
  NiRendererLock& GetTextureLock() { return m_kTextureLock; }

  // Hands the camera to the device while a frame is drawn.
  void SetCameraData(const NiCamera& kCamera);
  // The fixed screen-space camera over the viewport's share of the current
  // target (null: all of it). Like the camera hand-over, nothing happens
  // outside a frame or without a group in use: false then.
  bool SetScreenSpaceCameraData(const NiViewport* pkPort);
  FrameState GetFrameState() const { return m_eFrameState; }
  bool IsInsideFrame() const;
  // Frames shown since the renderer was made.
  uint32_t GetFrameCount() const { return m_uiFrameCount; }

  // Makes the group the target of the draws that follow and clears what the
  // flags name (1 colour, 2 stencil, 4 depth). Refused outside a frame, while
  // a group is in use and for a null group (with a warning). The renderer
  // lock is not held for the group: objects die under the script, party and
  // target locks that the frame's draws take, and their renderer records go
  // under the renderer lock, so a group-long take would order those locks
  // both ways. Draw loops that call nothing but the renderer hold it instead.
  bool BeginUsingRenderTargetGroup(NiRenderTargetGroup* pkGroup, uint32_t uiClearMode);
  bool BeginUsingDefaultRenderTargetGroup(uint32_t uiClearMode);
  // Refused outside a frame and without a group in use.
  bool EndUsingRenderTargetGroup();
  bool IsRenderTargetGroupActive() const { return m_bRenderTargetGroupActive; }

  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  // A device renderer that cannot serve the initial default material puts
  // its own in its place.
  void SetInitialDefaultMaterial(NiMaterial* pkMaterial) { m_spInitialDefaultMaterial = pkMaterial; }

  // The device's part of beginning and ending a group; the checks and the
  // mark are the base's.
  virtual bool Do_BeginUsingRenderTargetGroup(NiRenderTargetGroup* pkGroup, uint32_t uiClearMode) = 0;
  virtual bool Do_EndUsingRenderTargetGroup() = 0;
  // The device's screen-space view and projection; renderers without one
  // draw no screen elements.
  virtual bool Do_SetScreenSpaceCameraData(const NiViewport*) { return false; }

  FrameState m_eFrameState = FRAMESTATE_OUTSIDE_FRAME;
  uint32_t m_uiFrameCount = 0;
  // A group is in use: camera data may be handed over.
  bool m_bRenderTargetGroupActive = false;
  bool m_bBatching = false;

 private:
  // The back buffer's size, zeros without one.
  void GetBackBufferSize(uint32_t& uiWidth, uint32_t& uiHeight);

  NiPointer<NiAccumulator> m_spAccumulator;
  NiPropertyState* m_pkCurrentProperties = nullptr;
  NiEffectState* m_pkCurrentEffects = nullptr;
  NiPointer<NiMaterial> m_spInitialDefaultMaterial;
  NiPointer<NiMaterial> m_spCurrentDefaultMaterial;
  NiPointer<NiMaterial> m_spSecondMaterial;
  float m_fSafeZoneLeft = 0.0f;
  float m_fSafeZoneRight = 0.0f;
  float m_fSafeZoneTop = 0.0f;
  float m_fSafeZoneBottom = 0.0f;
  NiRendererLock m_kRendererLock;
  NiRendererLock m_kPrecacheLock;
  NiRendererLock m_kTextureLock;

  static NiRenderer* ms_pkRenderer;
  static DefaultMaterialFactory ms_pfnDefaultMaterialFactory;
};
