#pragma once
// A renderer, a material, a shader, a light and a skin instance for the tests
// of the drawing interfaces. The renderer draws nothing: it records what it
// was asked to do.
#include <string>
#include <vector>

#include "engine/scene/Ni2DBuffer.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiLight.h"
#include "engine/scene/NiMaterial.h"
#include "engine/scene/NiPalette.h"
#include "engine/scene/NiRenderedCubeMap.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiShader.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiShaderLibrary.h"
#include "engine/scene/NiSourceCubeMap.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiVisibleArray.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiViewFrustum.h"
#include "engine/scene/NiViewport.h"
#include "engine/system/NiBound.h"

namespace scenetest {

// One call the test renderer received: the operation, its object and the
// states current at the time.
struct DrawCall {
  std::string m_kOperation;
  const NiObject* m_pkObject;
  const NiPropertyState* m_pkProperties;
  const NiEffectState* m_pkEffects;
};

class TestRenderer : public NiRenderer {
 public:
  // A back buffer of the given size in the default group.
  explicit TestRenderer(uint32_t uiWidth = 1024, uint32_t uiHeight = 768);

  // Lets camera data through, as inside a frame.
  void BeginFrame() {
    m_eFrameState = FRAMESTATE_INSIDE_FRAME;
    m_bRenderTargetGroupActive = true;
  }
  // Inside a frame with no group in use, or outside a frame.
  void SetFrameState(FrameState eState) { m_eFrameState = eState; }

  uint32_t GetFlags() const override { return m_uiFlags; }
  bool CheckRenderTargetGroup(NiRenderTargetGroup*) override { return true; }
  bool IsDepthBufferCompatible(Ni2DBuffer*, NiDepthStencilBuffer*) override { return true; }
  NiRenderTargetGroup* GetDefaultRenderTargetGroup() override { return m_spGroup; }
  NiDepthStencilBuffer* GetDefaultDepthStencilBuffer() override { return nullptr; }
  Ni2DBuffer* GetDefaultBackBuffer() override { return m_spBackBuffer; }
  const NiPixelFormatDesc* FindClosestDepthStencilFormat(const NiPixelFormatDesc*, uint32_t uiDepth,
                                                     uint32_t uiStencil) override {
    m_uiAskedDepthBits = uiDepth;
    m_uiAskedStencilBits = uiStencil;
    return nullptr;
  }
  using NiRenderer::FindClosestDepthStencilFormat;
  uint32_t GetMaxBuffersPerRenderTargetGroup() const override { return 4; }
  bool SetTextureReloadSetting(uint32_t uiSetting) override {
    m_uiReloadSetting = uiSetting;
    return true;
  }
  uint32_t GetTextureReloadSetting() const override { return m_uiReloadSetting; }
  bool PurgeGeometryData(NiGeometryData* pkData) override { return Record("PurgeGeometryData", pkData); }
  void PurgeMaterial(NiProperty* pkMaterial) override { Record("PurgeMaterial", pkMaterial); }
  void PurgeEffect(NiDynamicEffect* pkEffect) override;
  void PurgeScreenTexture(NiScreenTexture* pkScreenTexture) override;
  void PurgeSkinPartition(NiSkinPartition* pkPartition) override;
  bool PurgeSkinInstance(NiSkinInstance* pkSkin) override { return Record("PurgeSkinInstance", pkSkin); }
  bool FastCopy(Ni2DBuffer* pkSource, Ni2DBuffer*, const NiRect*, uint32_t, uint32_t) override {
    return Record("FastCopy", pkSource);
  }
  bool Copy(Ni2DBuffer* pkSource, Ni2DBuffer*, const NiRect*, const NiRect*, uint32_t) override {
    return Record("Copy", pkSource);
  }
  bool CreateSourceTextureData(NiSourceTexture*) override { return false; }
  void CreatePaletteRendererData(NiPalette* pkPalette) override { Record("CreatePaletteRendererData", pkPalette); }
  bool CreateRenderedTextureData(NiRenderedTexture*, uint32_t) override { return false; }
  void* LockDynamicTexture(NiTexture::RendererData*, int32_t& iPitch) override {
    iPitch = 0;
    return nullptr;
  }
  bool UnLockDynamicTexture(NiTexture::RendererData*) override { return false; }
  void OnRendererLocked() override { ++m_iLockHooks; }
  void OnRendererUnlocked() override { --m_iLockHooks; }
  bool CreateDepthStencilRendererData(NiDepthStencilBuffer*, const NiPixelFormatDesc&, uint32_t) override {
    return false;
  }
  bool ConfigureMaterialSystem(NiMaterial*, bool bOption0, bool bOption1, bool bOption2, bool bOption3,
                               const char* pcDirectory) override {
    m_kConfigured = {bOption0, bOption1, bOption2, bOption3};
    m_kConfiguredDirectory = pcDirectory ? pcDirectory : "(null)";
    return true;
  }
  using NiRenderer::ConfigureMaterialSystem;
  bool LostDeviceRestore() override { return true; }
  bool SetDeviceCameraData(const NiPoint3& kWorldLoc, const NiPoint3& kWorldDir, const NiPoint3&, const NiPoint3&,
                           const NiViewFrustum& kFrustum, const NiViewport&) override {
    m_kCameraLocation = kWorldLoc;
    m_kCameraDirection = kWorldDir;
    m_kCameraFrustum = kFrustum;
    ++m_iCameraHandOvers;
    return true;
  }
  bool Do_BeginUsingRenderTargetGroup(NiRenderTargetGroup* pkGroup, uint32_t) override {
    Record("Do_BeginUsingRenderTargetGroup", pkGroup);
    return !m_bBindFails;
  }
  bool Do_EndUsingRenderTargetGroup() override { return Record("Do_EndUsingRenderTargetGroup", nullptr); }
  bool DrawTriShape(NiTriShape* pkShape) override;
  bool DrawTriStrips(NiTriStrips* pkStrips) override;
  void Do_RenderPoints(NiParticles* pkPoints) override;
  void Do_RenderLines(NiLines* pkLines) override;
  void RenderScreenTexture(NiScreenTexture* pkScreenTexture) override;

  // The names of the drawn objects, in drawing order.
  std::vector<std::string> DrawnNames() const;

  std::vector<DrawCall> m_kCalls;
  uint32_t m_uiFlags = 0;
  uint32_t m_uiReloadSetting = 0;
  uint32_t m_uiAskedDepthBits = 0;
  uint32_t m_uiAskedStencilBits = 0;
  std::vector<bool> m_kConfigured;
  std::string m_kConfiguredDirectory;
  NiPoint3 m_kCameraLocation;
  NiPoint3 m_kCameraDirection;
  NiViewFrustum m_kCameraFrustum;
  int m_iCameraHandOvers = 0;
  // Up while the renderer lock is held, by its hooks.
  int m_iLockHooks = 0;
  // The device refuses to bind a group.
  bool m_bBindFails = false;
  NiPointer<Ni2DBuffer> m_spBackBuffer;
  NiPointer<NiRenderTargetGroup> m_spGroup;

 private:
  bool Record(const char* pcOperation, const NiObject* pkObject);
};

// A shader that counts its set-ups.
// Makes the device data of both kinds of cube map, or refuses to, and keeps
// the cube maps it was asked for.
class CubeMapRenderer : public TestRenderer {
 public:
  bool CreateSourceCubeMapRendererData(NiSourceCubeMap* pkCubeMap) override { return Ask(pkCubeMap); }
  bool CreateRenderedCubeMapRendererData(NiRenderedCubeMap* pkCubeMap) override { return Ask(pkCubeMap); }

  bool m_bAccept = true;
  std::vector<const NiTexture*> m_kAsked;

 private:
  bool Ask(const NiTexture* pkCubeMap) {
    m_kAsked.push_back(pkCubeMap);
    return m_bAccept;
  }
};

class TestShader : public NiShader {
 public:
  explicit TestShader(const char* pcName, uint32_t uiImplementation = 0) {
    SetName(pcName);
    SetImplementation(uiImplementation);
  }
  bool SetupGeometry(NiGeometry*) override {
    ++m_iSetups;
    return true;
  }
  int m_iSetups = 0;
};

// A material that hands out its shader and counts how often it was asked.
class TestMaterial : public NiMaterial {
 public:
  explicit TestMaterial(const char* pcName, NiShader* pkShader = nullptr) : NiMaterial(pcName), m_spShader(pkShader) {}

  bool IsShaderCurrent(NiShader* pkShader, const NiGeometry*, const NiSkinInstance*, const NiPropertyState*,
                       const NiEffectState*, uint32_t) override {
    ++m_iCurrentQueries;
    return m_bStillCurrent && pkShader == m_spShader;
  }
  NiShader* GetCurrentShader(const NiGeometry*, const NiSkinInstance*, const NiPropertyState*, const NiEffectState*,
                             uint32_t uiExtra) override {
    ++m_iShaderRequests;
    m_uiLastExtra = uiExtra;
    return m_spShader;
  }
  void UnloadShaders() override {}

  NiPointer<NiShader> m_spShader;
  bool m_bStillCurrent = true;
  int m_iCurrentQueries = 0;
  int m_iShaderRequests = 0;
  uint32_t m_uiLastExtra = 0;
};

// A light of any kind.
class TestLight : public NiLight {
 public:
  explicit TestLight(EffectType eType = POINT_LIGHT) : NiLight(eType) {}
  NiObject* CreateClone(NiCloneContext& kContext) override {
    auto* pkClone = new TestLight(static_cast<EffectType>(GetEffectType()));
    CopyMembers(pkClone, kContext);
    return pkClone;
  }
};

// A skin whose bound is given.
class TestSkin : public NiSkinInstance {
 public:
  void ComputeSkinBound(NiBound& kBound) const override { kBound = m_kBound; }
  NiObject* CreateClone(NiCloneContext& kContext) override {
    auto* pkClone = new TestSkin;
    RegisterClone(pkClone, kContext);
    pkClone->m_kBound = m_kBound;
    pkClone->SetSkinPartition(GetSkinPartition());
    return pkClone;
  }
  NiBound m_kBound;
};

// A shader factory that becomes the singleton and finds the shaders it was
// given.
class TestShaderFactory : public NiShaderFactory {
 public:
  TestShaderFactory() { ms_pkShaderFactory = this; }

  NiShader* RetrieveShader(const NiFixedString& kName, uint32_t uiImplementation, bool) override {
    ++m_iFinds;
    for (NiShader* pkShader : m_kShaders) {
      if (pkShader->GetName() == kName && pkShader->GetImplementation() == uiImplementation) return pkShader;
    }
    return nullptr;
  }
  bool IsDefaultImplementation(NiShader* pkShader) override { return pkShader == m_pkAcceptable; }
  void InsertLibrary(NiShaderLibrary* pkLibrary) override { m_kLibraries.push_back(pkLibrary); }

  std::vector<NiPointer<NiShader>> m_kShaders;
  std::vector<NiPointer<NiShaderLibrary>> m_kLibraries;
  NiShader* m_pkAcceptable = nullptr;
  int m_iFinds = 0;
};

// A triangle shape whose model bound is a sphere of the given radius around
// its local origin.
NiPointer<NiTriShape> Ball(const char* pcName, const NiPoint3& kAt, float fRadius);

// A camera at the origin looking along x with a 90 degree view, near 1 and
// far 100.
NiPointer<NiCamera> WideCamera();

// The names of the collected geometry, in order.
std::vector<std::string> Names(const NiVisibleArray& kArray);

// A bound of the given centre and radius.
inline NiBound Sphere(const NiPoint3& kCenter, float fRadius) {
  NiBound kBound;
  kBound.m_kCenter = kCenter;
  kBound.m_fRadius = fRadius;
  return kBound;
}

}  // namespace scenetest
