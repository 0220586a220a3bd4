/*
 * Runs a Direct3D 9 device for the engine: it creates the device, sets the camera, binds and
 * clears render targets, copies surfaces and recovers from device loss. Create leads to
 * Initialize, which steps down device types until one works and then builds the managers that
 * share the device. A frame passes through BeginFrame, EndFrame and DisplayFrame in that order;
 * on-screen targets used in between are queued and presented at the end. Recreate drops
 * default-pool resources, resets the device and makes them again. The Direct3D object and system
 * description are process-wide, behind one lock.
 */
#include "engine/render/NiDX9Renderer.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "engine/render/NiD3DDefaultShader.h"
#include "engine/render/NiDX9ErrorShader.h"
#include "engine/render/NiDX9FragmentShaderServices.h"
#include "engine/render/NiD3DPass.h"
#include "engine/render/NiGeometryBufferData.h"
#include "engine/render/NiDX9AdditionalDepthStencilBufferData.h"
#include "engine/render/NiD3DUtility.h"
#include "engine/render/NiDX9GeometryGroupManager.h"
#include "engine/render/NiGeometryGroup.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiColorA.h"
#include "engine/render/NiDX9ImplicitBufferData.h"
#include "engine/render/NiDX9ImplicitDepthStencilBufferData.h"
#include "engine/render/NiDX9IndexBufferManager.h"
#include "engine/render/NiDX9LightTracker.h"
#include "engine/render/NiDX9StateCache.h"
#include "engine/render/NiDX9SwapChainBufferData.h"
#include "engine/render/NiDX9SwapChainDepthStencilBufferData.h"
#include "engine/render/NiDX9SystemDesc.h"
#include "engine/render/NiDX9VertexBufferManager.h"
#include "engine/render/NiDX9DepthStencilBufferData.h"
#include "engine/render/NiDX9Direct3DTexture.h"
#include "engine/render/NiDX9Direct3DTextureData.h"
#include "engine/render/NiDX9DynamicTextureData.h"
#include "engine/render/NiDX9PersistentSrcTextureRendererData.h"
#include "engine/render/NiDX9RenderedCubeMapData.h"
#include "engine/render/NiDX9RenderedTextureData.h"
#include "engine/render/NiDX9VertexDeclaration.h"
#include "engine/render/NiDX9SourceCubeMapData.h"
#include "engine/render/NiDX9SourceTextureData.h"
#include "engine/scene/NiDepthStencilBuffer.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiLight.h"
#include "engine/scene/NiMaterial.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiDynamicTexture.h"
#include "engine/scene/NiRenderedCubeMap.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiRenderedTexture.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/scene/NiSkinPartition.h"
#include "engine/scene/NiViewFrustum.h"
#include "engine/scene/NiViewport.h"
#include "engine/system/NiMemcpy.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiTransform.h"
#include "platform/d3d9/D3D9Format.h"
#include "platform/d3d9/IDirect3D9.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DSurface9.h"

NiImplementTypeRecord(NiDX9Renderer, NiRenderer);

// Shared by the whole process and set through SetTextureReloadSetting.
uint32_t NiDX9Renderer::ms_uiMipmapSkipLevel = 0;
// Text of the last failure, written by Fail and cut to 255 characters.
char NiDX9Renderer::ms_acLastError[256] = {};

namespace {

// Frame-buffer codes 1 to 17 in order; index 0 is unknown.
constexpr D3DFORMAT kFrameBufferFormats[NiDX9Renderer::FBFMT_COUNT] = {
    D3DFMT_UNKNOWN,  D3DFMT_R8G8B8,        D3DFMT_A8R8G8B8, D3DFMT_X8R8G8B8, D3DFMT_R5G6B5,   D3DFMT_X1R5G5B5,
    D3DFMT_A1R5G5B5, D3DFMT_A4R4G4B4,      D3DFMT_R3G3B2,   D3DFMT_A8,       D3DFMT_A8R3G3B2, D3DFMT_X4R4G4B4,
    D3DFMT_R16F,     D3DFMT_G16R16F,       D3DFMT_A16B16G16R16F, D3DFMT_R32F, D3DFMT_G32R32F, D3DFMT_A32B32G32R32F};

}  // namespace

// A code past the table gives D3DFMT_UNKNOWN instead of reading beyond it; code 4, for example,
// gives D3DFMT_R5G6B5.
D3DFORMAT NiDX9Renderer::GetD3DFormat(uint32_t uiFrameBufferFormat) {
  return uiFrameBufferFormat < FBFMT_COUNT ? kFrameBufferFormats[uiFrameBufferFormat] : D3DFMT_UNKNOWN;
}

// Reverse of GetD3DFormat by linear search. The search starts at 1, so D3DFMT_UNKNOWN ends as
// FBFMT_UNKNOWN like a format outside the table.
uint32_t NiDX9Renderer::GetFrameBufferFormat(D3DFORMAT eFormat) {
  for (uint32_t uiCode = 1; uiCode < FBFMT_COUNT; ++uiCode) {
    if (kFrameBufferFormats[uiCode] == eFormat) return uiCode;
  }
  return FBFMT_UNKNOWN;
}

// The format of the screen mode that goes with a back buffer: alpha bits become unused bits, since
// a display mode has none. Code 2 (A8R8G8B8) thus gives X8R8G8B8. Codes without a mode here, such
// as the floating-point ones from 12 up, give D3DFMT_UNKNOWN.
D3DFORMAT NiDX9Renderer::DisplayFormatOf(uint32_t uiFrameBufferFormat) {
  switch (uiFrameBufferFormat) {
    case 1:
      return D3DFMT_R8G8B8;
    case 2:
    case 3:
      return D3DFMT_X8R8G8B8;
    case 4:
      return D3DFMT_R5G6B5;
    case 5:
    case 6:
      return D3DFMT_X1R5G5B5;
    case 7:
    case 11:
      return D3DFMT_X4R4G4B4;
    case 8:
      return D3DFMT_R3G3B2;
    default:
      return D3DFMT_UNKNOWN;
  }
}

uint32_t NiDX9Renderer::GetD3DFormatBits(D3DFORMAT eFormat) { return D3D9FormatBits(eFormat); }

// Turns a device type code into arguments for device creation. Codes 0 to 3 are hardware devices,
// from pure hardware vertex processing down to software; 4 to 6 are reference devices.
// CreateDevice relies on this order when it counts the code up after a failure. A code past the
// table returns false and leaves both outputs as they were.
bool NiDX9Renderer::SelectDeviceType(uint32_t uiCode, uint32_t& uiDeviceType, uint32_t& uiBehaviourFlags) {
  struct Choice {
    uint32_t uiDeviceType, uiProcessing;
  };
  static constexpr Choice kChoices[] = {
      {D3DDEVTYPE_HAL, D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_PUREDEVICE},
      {D3DDEVTYPE_HAL, D3DCREATE_HARDWARE_VERTEXPROCESSING},
      {D3DDEVTYPE_HAL, D3DCREATE_MIXED_VERTEXPROCESSING},
      {D3DDEVTYPE_HAL, D3DCREATE_SOFTWARE_VERTEXPROCESSING},
      {D3DDEVTYPE_REF, D3DCREATE_SOFTWARE_VERTEXPROCESSING},
      {D3DDEVTYPE_REF, D3DCREATE_HARDWARE_VERTEXPROCESSING},
      {D3DDEVTYPE_REF, D3DCREATE_MIXED_VERTEXPROCESSING},
  };
  if (uiCode >= sizeof(kChoices) / sizeof(kChoices[0])) return false;
  uiDeviceType = kChoices[uiCode].uiDeviceType;
  // The mask clears the old vertex processing and pure-device bits, so the FPU and multithreading
  // flags survive a step to another code.
  uiBehaviourFlags = (uiBehaviourFlags & ~0xF0u) | kChoices[uiCode].uiProcessing;
  return true;
}

namespace {

// Guards the Direct3D object, the system description and device creation.
std::recursive_mutex g_kCreationLock;
// One reference, held from CreateDirect3D to ShutdownDirect3D.
IDirect3D9* g_pkD3D = nullptr;
// Direct3D's creation function, known once the library is loaded.
IDirect3D9* (*g_pfnDirect3DCreate9)(uint32_t) = nullptr;
// Built on the first request and kept until ShutdownDirect3D; renderers point at the adapter
// description they got from it.
std::unique_ptr<NiDX9SystemDesc> g_spSystemDesc;
// Display formats whose modes the system description lists.
const std::vector<D3DFORMAT> kDisplayFormats = {D3DFMT_A8R8G8B8, D3DFMT_X8R8G8B8, D3DFMT_A1R5G5B5, D3DFMT_X1R5G5B5,
                                                D3DFMT_R5G6B5};

float Dot(const NiPoint3& kA, const NiPoint3& kB) { return kA.x * kB.x + kA.y * kB.y + kA.z * kB.z; }

// Clamps first, so that values outside 0 to 1 cannot spill into the neighbouring colour bytes,
// then cuts the fraction: 0.5 gives 127.5 and so 127.
uint32_t ColorByte(float fValue) { return static_cast<uint32_t>(std::clamp(fValue, 0.0f, 1.0f) * 255.0f); }

}  // namespace

// Stores the short text as the last error and logs the longer one. Both go through "%s", so a
// percent sign in them is printed and not read as a format.
void NiDX9Renderer::Fail(const char* pcLastError, const char* pcReport, bool bError) {
  std::snprintf(ms_acLastError, sizeof(ms_acLastError), "%s", pcLastError);
  if (bError) {
    ReportError("%s", pcReport);
  } else {
    ReportWarning("%s", pcReport);
  }
}

// Direct3D is linked into the program here: its creation function is
// always there to be found, and there is no library handle to keep.
bool NiDX9Renderer::LoadDirect3DLibrary() {
  std::lock_guard<std::recursive_mutex> kLock(g_kCreationLock);
  if (!g_pfnDirect3DCreate9) g_pfnDirect3DCreate9 = &Direct3DCreate9;
  return g_pfnDirect3DCreate9 != nullptr;
}

// Returns 0 when the Direct3D object exists, made now or earlier, and -1 on failure. The pointer
// stays null after a failure, so the next call tries again.
int32_t NiDX9Renderer::CreateDirect3D() {
  std::lock_guard<std::recursive_mutex> kLock(g_kCreationLock);
  if (g_pkD3D) return 0;
  if (!g_pfnDirect3DCreate9) LoadDirect3DLibrary();
  g_pkD3D = g_pfnDirect3DCreate9 ? g_pfnDirect3DCreate9(D3D_SDK_VERSION) : nullptr;
  ReportMessage(g_pkD3D ? "Create D3D9 instance...SUCCESSFUL\n" : "Create D3D9 instance...FAILED\n");
  return g_pkD3D ? 0 : -1;
}

// Creates Direct3D on demand, so it can be called before there is a renderer. Null means that
// Direct3D could not be created.
const NiDX9SystemDesc* NiDX9Renderer::GetSystemDescription() {
  std::lock_guard<std::recursive_mutex> kLock(g_kCreationLock);
  if (CreateDirect3D() != 0) return nullptr;
  if (!g_spSystemDesc) g_spSystemDesc = std::make_unique<NiDX9SystemDesc>(g_pkD3D, kDisplayFormats);
  return g_spSystemDesc.get();
}

// The adapter description a renderer points at goes with the system description, so renderers have
// to be destroyed before this is called.
void NiDX9Renderer::ShutdownDirect3D() {
  std::lock_guard<std::recursive_mutex> kLock(g_kCreationLock);
  g_spSystemDesc.reset();
  if (g_pkD3D) g_pkD3D->Release();
  g_pkD3D = nullptr;
  // Makes the next CreateDirect3D look the function up again.
  g_pfnDirect3DCreate9 = nullptr;
}

// Returns a renderer that is ready to draw, or null with the reason left by Fail. The result is a
// plain pointer on which no reference has been taken here.
NiDX9Renderer* NiDX9Renderer::Create(const CreationParameters& kParams) {
  if (CreateDirect3D() == -1) {
    Fail("Creation failed: Could not initialize DirectX9", "NiDX9Renderer::Create> Invalid device ID specified - FAILING\n",
         true);
    return nullptr;
  }
  auto* pkRenderer = new NiDX9Renderer;
  // Initialize calls GetSystemDescription, which takes the same lock again on this thread; that
  // works because the mutex is recursive.
  std::lock_guard<std::recursive_mutex> kLock(g_kCreationLock);
  if (pkRenderer->Initialize(kParams)) return pkRenderer;
  // A half-built renderer goes with its last reference.
  NiPointer<NiDX9Renderer> spFailed = pkRenderer;
  return nullptr;
}

NiDX9Renderer::NiDX9Renderer() {
  SetSafeZone(0.01f, 0.99f, 0.01f, 0.99f);
  // Identity until SetDeviceCameraData fills them at the end of Initialize.
  m_kView = m_kInverseView = m_kProjection = D3DMATRIX{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
}

// Takes things down against their dependencies: textures, then shaders, then the managers, then
// the device they use. It also runs for a renderer whose Initialize stopped halfway, so the device
// and the materials are tested for null.
NiDX9Renderer::~NiDX9Renderer() {
  // Textures go while the renderer can still drop their data.
  m_spRamp = nullptr;
  m_kPrecache.clear();
  NiDX9TextureData::ReleaseAllTextureData();
  m_kPendingPresents.clear();
  m_kWindowGroups.clear();
  // Materials outlive the renderer; their shaders and programs go while
  // device objects can still be released, so a later renderer makes its own.
  NiMaterial::UnloadShadersForAllMaterials();
  if (GetDefaultMaterial()) GetDefaultMaterial()->UnloadShaders();
  if (GetInitialDefaultMaterial()) GetInitialDefaultMaterial()->UnloadShaders();
  ReleaseDefaultShaderMaterial();
  PurgeAllD3DShaders();
  // Services that belong to another renderer by now are left in place.
  if (NiFragmentShaderServices::GetCurrent() == m_spFragmentServices.get()) NiFragmentShaderServices::SetCurrent(nullptr);
  m_spDefaultShader = nullptr;
  m_spErrorShader = nullptr;
  if (NiD3DShaderInterface::GetSystemRenderer() == this) NiD3DShaderInterface::ShutdownShaderSystem();
  m_spTextureBinder = nullptr;
  // The light tracker holds a reference to the state cache and therefore goes before it.
  m_spLights.reset();
  m_spGroups.reset();
  m_spIndexBuffers.reset();
  m_spVertexBuffers.reset();
  m_spStateCache.reset();
  m_spDefaultGroup = nullptr;
  NiDX92DBufferData::ForgetBindings();
  if (NiD3DUtility::GetCurrentRenderer() == this) NiD3DUtility::SetCurrentRenderer(nullptr);
  // The renderer's own reference, given up after the managers above, which release their objects
  // while the device is still held.
  if (m_pkDevice) m_pkDevice->Release();
  NiPersistentSrcTextureRendererData::ResetStreamingFunctions();
}

// Null before an adapter is set, and also when the adapter has no available device of the type in
// use.
const NiDX9DeviceDesc* NiDX9Renderer::DeviceDescription() const {
  if (!m_pkAdapterDesc) return nullptr;
  const NiDX9DeviceDesc* pkDesc =
      m_uiDeviceType == D3DDEVTYPE_HAL ? m_pkAdapterDesc->GetHALDevice() : m_pkAdapterDesc->GetRefDevice();
  return pkDesc && pkDesc->IsAvailable() ? pkDesc : nullptr;
}

// The steps build on one another: device type, adapter, device, caps, default render targets,
// format tables, managers, shaders. The first failure returns false, and Create then drops the
// renderer, whose destructor clears what was already made.
bool NiDX9Renderer::Initialize(const CreationParameters& kParams) {
  m_kCreation = kParams;
  const NiDX9SystemDesc* pkSystem = GetSystemDescription();
  m_uiAdapter = kParams.uiAdapter;
  m_hDeviceWindow = kParams.hDeviceWindow;
  m_hFocusWindow = kParams.hFocusWindow;
  static const char* const kInvalidType = "Creation failed: Invalid 3D device type";
  static const char* const kInvalidTypeReport = "NiDX9Renderer::Initialize> Invalid device ID specified - FAILING\n";
  if (!SelectDeviceType(kParams.uiDeviceTypeCode, m_uiDeviceType, m_uiBehaviourFlags)) {
    Fail(kInvalidType, kInvalidTypeReport, true);
    return false;
  }
  if (kParams.uiFlags & USE_FPU_PRESERVE) m_uiBehaviourFlags |= D3DCREATE_FPU_PRESERVE;
  if (kParams.uiFlags & USE_MULTITHREADED) m_uiBehaviourFlags |= D3DCREATE_MULTITHREADED;
  m_pkAdapterDesc = pkSystem ? pkSystem->GetAdapter(m_uiAdapter) : nullptr;
  if (!m_pkAdapterDesc) {
    Fail("Creation failed: Invalid Adapter", "NiDX9Renderer::Initialize> Invalid Adapter specified - FAILING\n",
         true);
    return false;
  }
  // Tested before a device is attempted, so that an adapter without this device type ends with a
  // clear message.
  if (!DeviceDescription()) {
    Fail(kInvalidType, kInvalidTypeReport, true);
    return false;
  }
  // Filled by CreateDevice, where Direct3D may still correct it; the steps below work with the
  // values that were really used.
  D3DPRESENT_PARAMETERS kPresent = {};
  if (!CreateDevice(kPresent)) return false;
  if (!ProcessDeviceCaps()) return false;
  // Read after CreateDevice, which may have stepped down to another processing mode. Mixed
  // processing sets both flags, because the hardware bit is absent there too.
  m_bSoftwareVertexProcessing = !(m_uiBehaviourFlags & D3DCREATE_HARDWARE_VERTEXPROCESSING);
  m_bMixedVertexProcessing = (m_uiBehaviourFlags & D3DCREATE_MIXED_VERTEXPROCESSING) != 0;
  if (!CreateDefaultGroup(kPresent)) return false;
  // Derived from the back buffer that was made: A8R8G8B8 is code 2 and gives X8R8G8B8.
  // InitializeTextureDefaults passes this value to its format checks, so it has to be set first.
  m_eDisplayFormat = DisplayFormatOf(GetFrameBufferFormat(kPresent.BackBufferFormat));
  if (!InitializeTextureDefaults()) {
    ReportError("NiDX9Renderer::Initialize> Could not initialize texture defaults - FAILING\n");
    return false;
  }
  // Uses the caps and processing flags found above, and makes the state cache that
  // SetDeviceCameraData asks about swapped sides below.
  CreateCompanions(kPresent);
  NiDX9PersistentSrcTextureRendererData::RegisterStreamingFunctions();
  NiD3DShaderInterface::SetupShaderSystem(this);
  m_spDefaultShader = new NiD3DDefaultShader;
  m_spDefaultShader->Initialize();
  InitializeMaterials();
  m_spErrorShader = new NiDX9ErrorShader;
  m_spErrorShader->Initialize();
  // A starting camera at the origin that looks along x and covers the whole target, so view,
  // projection and viewport are set before a scene brings its own camera.
  SetDeviceCameraData(NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0), NiPoint3(0, 0, 1),
                      NiViewFrustum(-1.0f, 1.0f, 1.0f, -1.0f, 0.1f, 1.0f, false), NiViewport(0.0f, 1.0f, 1.0f, 0.0f));
  return true;
}

// Tries the requested device type code and, after a failure, the codes that follow it. A request
// for code 1 tries 1, 2 and 3; counting up to 4 would leave the hardware types, so the search ends
// there with an error. A request for code 4 is not followed by another code.
bool NiDX9Renderer::CreateDevice(D3DPRESENT_PARAMETERS& kPresent) {
  uint32_t uiCode = m_kCreation.uiDeviceTypeCode;
  for (;;) {
    ReportMessage("NiDX9Renderer::Initialize> Attempting to create rendering device\n");
    bool bCreated = false;
    if (!DeviceDescription()) {
      Fail("Creation failed: Requested device not valid", "NiDX9Renderer::Initialize> No device of specified type \n",
           false);
    } else if (!BuildPresentParameters(m_hDeviceWindow, m_kCreation, kPresent)) {
      // Every code left in this loop has the same device type: the
      // parameters would fail again, and the reason would be lost.
      return false;
    } else {
      // When Direct3D refuses a back buffer count it writes one it can serve into the structure. A
      // count that changed along with a failure is therefore worth a second attempt with the same
      // structure.
      const uint32_t uiCount = kPresent.BackBufferCount;
      HRESULT hr =
          g_pkD3D->CreateDevice(m_uiAdapter, m_uiDeviceType, m_hFocusWindow, m_uiBehaviourFlags, &kPresent, &m_pkDevice);
      if (FAILED(hr) && kPresent.BackBufferCount != uiCount) {
        ReportWarning(
            "NiDX9Renderer::Initialize> Specified number of backbuffers was invalid - trying fewer backbuffers\n");
        hr = g_pkD3D->CreateDevice(m_uiAdapter, m_uiDeviceType, m_hFocusWindow, m_uiBehaviourFlags, &kPresent,
                                   &m_pkDevice);
      }
      bCreated = SUCCEEDED(hr);
    }
    if (bCreated) break;
    // A reference request stops here; a hardware one never falls back to it.
    if (uiCode == 4) {
      Fail("Creation failed: Could not create reference device",
           "NiDX9Renderer::Initialize> Could not create requested reference device - FAILING\n", true);
      return false;
    }
    ++uiCode;
    if (uiCode == 4) {
      Fail("Creation failed: Can't create REF device",
           "NiDX9Renderer::Initialize> Could not create hardware device of any type - FAILING\n", true);
      return false;
    }
    ReportWarning("NiDX9Renderer::Initialize> Could not create device of desired type - trying next-lower device type\n");
    // Rewrites the member flags in place, and the next pass of the loop creates the device with
    // them.
    if (!SelectDeviceType(uiCode, m_uiDeviceType, m_uiBehaviourFlags)) {
      Fail("Creation failed: Invalid 3D device type",
           "NiDX9Renderer::Initialize> Invalid device ID specified - FAILING\n", true);
      return false;
    }
  }
  if (!m_pkDevice) {
    Fail("Creation failed: Could not create hardware device",
         "NiDX9Renderer::Initialize> Could not create device of any type - FAILING\n", true);
    return false;
  }
  return true;
}

// Turns creation parameters into a present structure that the adapter accepts. Antialiasing, back
// buffer count, interval and refresh rate are adjusted when they cannot be met; a missing colour
// format, depth format or full-screen mode is a failure. A failed mode search leaves kOut already
// overwritten, so a caller passing live parameters needs a copy.
bool NiDX9Renderer::BuildPresentParameters(HWND hWindow, const CreationParameters& kParams,
                                           D3DPRESENT_PARAMETERS& kOut) const {
  const NiDX9DeviceDesc* pkDevice = DeviceDescription();
  if (!pkDevice) return false;
  const bool bWindowed = !(kParams.uiFlags & USE_FULLSCREEN);
  const uint32_t uiBits = (kParams.uiFlags & USE_16BITBUFFERS) ? 16 : 32;
  uint32_t uiCode = kParams.uiFrameBufferFormat;
  // No format was asked for, so the device looks for one with the wanted 16 or 32 bits.
  if (uiCode == FBFMT_UNKNOWN) {
    uiCode = pkDevice->FindDisplayFormat(bWindowed, uiBits);
    if (uiCode == FBFMT_UNKNOWN) {
      Fail("Creation failed: Could not find desired framebuffer format",
           "NiDX9Renderer::Initialize> No matching framebuffer format available\n", false);
      return false;
    }
  }
  const D3DFORMAT eBackBuffer = GetD3DFormat(uiCode);
  D3DFORMAT eDepth = kParams.eDepthStencilFormat;
  // With a stencil buffer the search asks for 24 depth and 8 stencil bits, even beside a 16-bit
  // colour buffer. Without one it asks for 16 or 32 depth bits and no stencil.
  if (eDepth == D3DFMT_UNKNOWN) {
    const bool bStencil = (kParams.uiFlags & USE_STENCIL) != 0;
    eDepth = pkDevice->GetDepthStencilFormat(DisplayFormatOf(uiCode), eBackBuffer, bStencil ? 24 : uiBits,
                                             bStencil ? 8 : 0);
    if (eDepth == D3DFMT_UNKNOWN) {
      Fail("Creation failed: Could not find desired depth/stencil format",
           "NiDX9Renderer::Initialize> No matching depth/stencil format available\n", false);
      return false;
    }
  }

  // Cleared first, so that fields not set below, such as the sample type without antialiasing, are
  // 0.
  kOut = D3DPRESENT_PARAMETERS{};
  kOut.BackBufferWidth = kParams.uiWidth;
  kOut.BackBufferHeight = kParams.uiHeight;
  kOut.BackBufferFormat = eBackBuffer;
  const uint32_t uiMultisample = kParams.uiMultisample;
  // The top bit selects the form with quality levels: 0x80000002 means nonmaskable sampling at
  // quality 2. Values from 2 to 16 are the sample type itself; 0 and 1 leave antialiasing off.
  if (uiMultisample & 0x80000000) {
    kOut.MultiSampleType = D3DMULTISAMPLE_NONMASKABLE;
    kOut.MultiSampleQuality = uiMultisample & 0x7FFFFFFF;
  } else if (uiMultisample >= 2 && uiMultisample <= 16) {
    kOut.MultiSampleType = uiMultisample;
  }
  kOut.EnableAutoDepthStencil = (kParams.uiFlags & USE_MANUALDEPTHSTENCIL) ? 0 : 1;
  kOut.AutoDepthStencilFormat = eDepth;
  kOut.BackBufferCount = kParams.uiBackBufferCount;
  kOut.Windowed = bWindowed ? 1 : 0;
  // Direct3D 9 accepts a multisampled back buffer with the discard effect alone, so the wish for
  // flip or copy counts just for the values 0 and 1.
  if (uiMultisample != 0 && uiMultisample != 1) {
    kOut.SwapEffect = D3DSWAPEFFECT_DISCARD;
  } else {
    kOut.SwapEffect = kParams.uiSwapEffect == 2   ? D3DSWAPEFFECT_FLIP
                      : kParams.uiSwapEffect == 3 ? D3DSWAPEFFECT_COPY
                                                  : D3DSWAPEFFECT_DISCARD;
  }
  // Only an unsampled back buffer can be read back (screenshots).
  kOut.Flags = uiMultisample == 1 ? D3DPRESENTFLAG_LOCKABLE_BACKBUFFER : 0;
  kOut.hDeviceWindow = hWindow;
  kOut.FullScreen_RefreshRateInHz = kParams.uiRefreshRate;
  static constexpr uint32_t kIntervals[] = {D3DPRESENT_INTERVAL_IMMEDIATE, 1, 2, 4, 8};
  // The request is an index into the table: 0 gives immediate, 3 gives the flag 4 and 4 gives the
  // flag 8. A value of 5 or more gives 0, the default interval.
  kOut.PresentationInterval = kParams.uiPresentationInterval < 5 ? kIntervals[kParams.uiPresentationInterval] : 0;

  // Receives the number of quality levels. Valid qualities run from 0 to one less than that, so
  // quality 4 with 3 levels is lowered to 2.
  uint32_t uiLevels = 0;
  if (FAILED(g_pkD3D->CheckDeviceMultiSampleType(m_uiAdapter, m_uiDeviceType, eBackBuffer, kOut.Windowed,
                                                 kOut.MultiSampleType, &uiLevels))) {
    ReportWarning("NiDX9Renderer::Initialize> Could not support requested antialiasing mode - disabling\n");
    kOut.MultiSampleType = D3DMULTISAMPLE_NONE;
    kOut.MultiSampleQuality = 0;
  } else if (kOut.MultiSampleQuality >= uiLevels) {
    kOut.MultiSampleQuality = uiLevels > 0 ? uiLevels - 1 : 0;
  }
  // Brought into the range of one to three back buffers that Direct3D 9 takes: 0 becomes 1 and 5
  // becomes 3.
  kOut.BackBufferCount = std::clamp(kOut.BackBufferCount, 1u, 3u);

  // A windowed device must have refresh rate 0 and cannot wait for two or more refreshes, so the
  // longer intervals become immediate. No display mode has to be matched, which is why the rest is
  // skipped.
  if (bWindowed) {
    kOut.FullScreen_RefreshRateInHz = 0;
    if (kOut.PresentationInterval != 0 && kOut.PresentationInterval != D3DPRESENT_INTERVAL_IMMEDIATE &&
        kOut.PresentationInterval != D3DPRESENT_INTERVAL_ONE)
      kOut.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
    return true;
  }
  // Handed to FindMode by reference, which may answer with another rate; the comparison further
  // down notices the difference.
  uint32_t uiRate = kOut.FullScreen_RefreshRateInHz;
  if (!m_pkAdapterDesc->FindMode(DisplayFormatOf(uiCode), kOut.BackBufferWidth, kOut.BackBufferHeight, uiRate)) {
    char acText[256];
    std::snprintf(acText, sizeof(acText), "Creation failed: Could not match desired fullscreen mode(%d,%d,%d,%d)",
                  static_cast<int>(DisplayFormatOf(uiCode)), static_cast<int>(kOut.BackBufferWidth),
                  static_cast<int>(kOut.BackBufferHeight), static_cast<int>(kOut.FullScreen_RefreshRateInHz));
    Fail(acText, "NiDX9Renderer::Initialize> Could not find matching fullscreen display mode\n", false);
    return false;
  }
  if (uiRate != kOut.FullScreen_RefreshRateInHz) {
    ReportWarning("NiDX9Renderer::Initialize> Could not match requested fullscreen refresh rate - using closest\n");
    kOut.FullScreen_RefreshRateInHz = uiRate;
  }
  // The caps list the supported intervals as bits, and the wanted one must be among them. The
  // default interval 0 passes because it has no bit that could be missing.
  const uint32_t uiListed = pkDevice->GetCaps().PresentationIntervals;
  if ((uiListed & kOut.PresentationInterval) != kOut.PresentationInterval)
    kOut.PresentationInterval = D3DPRESENT_INTERVAL_ONE;
  return true;
}

// Reads the limits of the new device and derives the flags that the later steps use. It fails when
// the caps cannot be read or when a single pass cannot blend two textures.
bool NiDX9Renderer::ProcessDeviceCaps() {
  if (FAILED(m_pkDevice->GetDeviceCaps(&m_kCaps))) {
    Fail("Creation failed: Could not query device caps", "NiDX9Renderer::Initialize> Could not query device caps - FAILING\n",
         true);
    return false;
  }
  if (m_kCaps.MaxTextureBlendStages < 2 || m_kCaps.MaxSimultaneousTextures < 2) {
    Fail("Creation failed: Device does not support single-pass multi-texture",
         "NiDX9Renderer::Initialize> Device does not support single-pass multi-texture - FAILING\n", true);
    return false;
  }
  const uint32_t uiTextureCaps = m_kCaps.TextureCaps;
  // Three cases: textures of free size, free size under conditions, and powers of two alone, which
  // leaves the flags at 0.
  m_uiCapabilityFlags = !(uiTextureCaps & D3DPTEXTURECAPS_POW2)                  ? CAPS_NONPOW2_TEXT
                        : (uiTextureCaps & D3DPTEXTURECAPS_NONPOW2CONDITIONAL) ? CAPS_NONPOW2_CONDITIONAL_TEXT
                                                                               : 0;
  const bool bSoftware = !(m_uiBehaviourFlags & D3DCREATE_HARDWARE_VERTEXPROCESSING);
  const bool bMixed = (m_uiBehaviourFlags & D3DCREATE_MIXED_VERTEXPROCESSING) != 0;
  m_uiMaxVertexBlendMatrices = m_kCaps.MaxVertexBlendMatrices;
  // Pure software processing counts as four matrices whatever the caps say. More than three then
  // set the hardware skinning flag, which makes CreateCompanions turn skin partitions on.
  if (bSoftware && !bMixed) m_uiMaxVertexBlendMatrices = 4;
  if (m_uiMaxVertexBlendMatrices > 3) m_uiCapabilityFlags |= CAPS_HARDWARESKINNING;

  m_uiMaxStreams = m_kCaps.MaxStreams;
  m_uiPixelShaderVersion = m_kCaps.PixelShaderVersion;
  m_uiVertexShaderVersion = m_kCaps.VertexShaderVersion;
  // Shader model 3 only as a pair.
  if (m_uiPixelShaderVersion < D3DPS_VERSION(3, 0) && m_uiVertexShaderVersion >= D3DVS_VERSION(3, 0))
    m_uiVertexShaderVersion = D3DVS_VERSION(2, 0);
  // Pixel shaders 3.0 with vertex shaders 2.0, for example, end as 2.0 and 2.0. If the test above
  // lowered the vertex version, the pixel version was below 3.0 and this one does not apply.
  if (m_uiPixelShaderVersion >= D3DPS_VERSION(3, 0) && m_uiVertexShaderVersion < D3DVS_VERSION(3, 0))
    m_uiPixelShaderVersion = D3DPS_VERSION(2, 0);

  m_bDynamicTextures = (m_kCaps.Caps2 & D3DCAPS2_DYNAMICTEXTURES) != 0;
  m_bMipmappedCubeMaps = (uiTextureCaps & D3DPTEXTURECAPS_MIPCUBEMAP) != 0;
  // A device that reports 0 is still counted with its one main target.
  m_uiSimultaneousTargets = std::max(1u, m_kCaps.NumSimultaneousRTs);
  m_bIndependentBitDepths = (m_kCaps.PrimitiveMiscCaps & D3DPMISCCAPS_INDEPENDENTWRITEMASKS) != 0;
  m_bPostPixelShaderBlending = (m_kCaps.PrimitiveMiscCaps & D3DPMISCCAPS_POSTBLENDSRGBCONVERT) != 0;

  const uint32_t auiVersions[10] = {m_uiPixelShaderVersion, 0xFFFF0000, m_uiPixelShaderVersion,
                                    m_uiVertexShaderVersion, 0xFFFE0000, m_uiVertexShaderVersion,
                                    0xFFFE0000, 0xFFFE0000, 0xFFFE0000, 2};
  std::copy(auiVersions, auiVersions + 10, m_auiShaderVersions);
  m_uiTextureStages = m_kCaps.MaxTextureBlendStages;
  // Below pixel shader 2.0 the samplers are tied to the texture stages; from 2.0 on there are 16.
  m_uiSamplers = m_uiPixelShaderVersion < D3DPS_VERSION(2, 0) ? m_uiTextureStages : 16;
  NiD3DPass::SetTextureLimits(m_uiTextureStages, m_kCaps.MaxSimultaneousTextures, m_uiSamplers);
  m_uiProjectedTextureFlags = (uiTextureCaps & D3DPTEXTURECAPS_PROJECTED) ? 0x103 : 2;
  return true;
}

// Wraps the device's own back buffer, and its automatic depth buffer if it has one, in the group
// that is used when no other is bound.
bool NiDX9Renderer::CreateDefaultGroup(const D3DPRESENT_PARAMETERS& kPresent) {
  NiDX92DBufferData::ForgetBindings();
  Ni2DBuffer* pkBack = nullptr;
  m_pkBackBufferData = NiDX9ImplicitBufferData::Create(m_pkDevice, kPresent, pkBack);
  if (!m_pkBackBufferData) return false;
  // Put into a smart pointer at once, so that the buffer is let go if a later step returns early.
  NiPointer<Ni2DBuffer> spBack = pkBack;
  Ni2DBuffer* pkDepth = nullptr;
  // Without an automatic depth buffer pkDepth stays null, and the group goes without one.
  if (kPresent.EnableAutoDepthStencil) NiDX9ImplicitDepthStencilBufferData::Create(m_pkDevice, pkDepth);
  NiPointer<Ni2DBuffer> spDepth = pkDepth;
  m_spDefaultGroup = NiRenderTargetGroup::Create(1, this);
  if (!m_spDefaultGroup) return false;
  m_spDefaultGroup->AttachBuffer(spBack, 0);
  if (spDepth) m_spDefaultGroup->AttachDepthStencilBuffer(spDepth);
  // Listed like the extra windows, so that the loops in Recreate shut down and rebuild the main
  // buffers too.
  m_kWindowGroups[m_hDeviceWindow] = m_spDefaultGroup;
  return true;
}

// Builds the managers that work on the new device. The state cache comes first among them because
// the light tracker is given a reference to it.
void NiDX9Renderer::CreateCompanions(const D3DPRESENT_PARAMETERS& kPresent) {
  NiDX9StateCache::DeviceSetup kSetup;
  kSetup.pkDevice = m_pkDevice;
  kSetup.kCaps = m_kCaps;
  kSetup.bHasDepthBuffer = kPresent.EnableAutoDepthStencil != 0;
  kSetup.bSoftwareVertexProcessing = m_bSoftwareVertexProcessing;
  kSetup.bMixedVertexProcessing = m_bMixedVertexProcessing;
  kSetup.uiPixelShaderVersion = m_uiPixelShaderVersion;
  m_spStateCache = std::make_unique<NiDX9StateCache>(kSetup);
  m_spStateCache->ResetToDefaults();
  m_spVertexBuffers = std::make_unique<NiDX9VertexBufferManager>(m_pkDevice, m_uiTextureStages);
  m_spIndexBuffers = std::make_unique<NiDX9IndexBufferManager>(m_pkDevice);
  m_spGroups = std::make_unique<NiDX9GeometryGroupManager>(m_pkDevice);
  // Follows the flag that ProcessDeviceCaps sets for more than three blend matrices.
  m_spGroups->SetUseSkinPartitions((m_uiCapabilityFlags & CAPS_HARDWARESKINNING) != 0);
  m_spGroups->CreateGroup(NiGeometryGroupManager::PRIVATE_GROUP);
  m_spGroups->CreateGroup(NiGeometryGroupManager::RING_GROUP);
  m_spLights = std::make_unique<NiDX9LightTracker>(m_pkDevice, *m_spStateCache);
  m_spTextureBinder = new NiDX9TextureBinder(this);
}

// Packs alpha, red, green and blue from the top byte down, the layout that the device's Clear
// takes. Opaque (1, 0.5, 0) becomes 0xFFFF7F00.
void NiDX9Renderer::SetBackgroundColor(const NiColorA& kColor) {
  m_uiBackground = ColorByte(kColor.a) << 24 | ColorByte(kColor.r) << 16 | ColorByte(kColor.g) << 8 |
                   ColorByte(kColor.b);
}

void NiDX9Renderer::SetBackgroundColor(const NiColor& kColor) {
  SetBackgroundColor(NiColorA(kColor.r, kColor.g, kColor.b, 1.0f));
}

// Unpacks with a factor of about 1/255. The fraction cut on the way in does not come back: 0.5 was
// stored as 127 and returns as about 0.498.
void NiDX9Renderer::GetBackgroundColor(NiColorA& kColor) const {
  constexpr float kScale = 0.003921569f;
  kColor = NiColorA(((m_uiBackground >> 16) & 0xFF) * kScale, ((m_uiBackground >> 8) & 0xFF) * kScale,
                    (m_uiBackground & 0xFF) * kScale, (m_uiBackground >> 24) * kScale);
}

// Builds text such as "Name (HAL-PURE HWVP)". The pointer belongs to a member that the next call
// rewrites, so a caller has to copy text it wants to keep. If the adapter cannot be asked, the
// text is empty.
const char* NiDX9Renderer::GetDriverDescription() {
  m_kDriverDescription.clear();
  D3DADAPTER_IDENTIFIER9 kIdentifier;
  if (!g_pkD3D || FAILED(g_pkD3D->GetAdapterIdentifier(m_uiAdapter, 0, &kIdentifier)))
    return m_kDriverDescription.c_str();
  std::string kFlags;
  if (m_uiBehaviourFlags & D3DCREATE_PUREDEVICE) kFlags += "PURE";
  if (m_uiBehaviourFlags & D3DCREATE_MULTITHREADED) kFlags += " MT";
  if (m_uiBehaviourFlags & D3DCREATE_HARDWARE_VERTEXPROCESSING) kFlags += " HWVP";
  if (m_uiBehaviourFlags & D3DCREATE_MIXED_VERTEXPROCESSING) kFlags += " MIXVP";
  if (m_uiBehaviourFlags & D3DCREATE_SOFTWARE_VERTEXPROCESSING) kFlags += " SWVP";
  const char* pcType = m_uiDeviceType == 1 ? "HAL" : m_uiDeviceType == 2 ? "REF" : m_uiDeviceType == 3 ? "SW" : "???";
  // Guarantees an end for the string made below, even if the whole array was filled.
  kIdentifier.Description[sizeof(kIdentifier.Description) - 1] = '\0';
  m_kDriverDescription = std::string(kIdentifier.Description) + " (" + pcType + "-" + kFlags.substr(0, 31) + ")";
  // Limits the whole text to 511 characters; the flag list was already cut to 31.
  m_kDriverDescription.resize(std::min<size_t>(m_kDriverDescription.size(), 511));
  return m_kDriverDescription.c_str();
}

NiDepthStencilBuffer* NiDX9Renderer::GetDefaultDepthStencilBuffer() {
  return m_spDefaultGroup ? static_cast<NiDepthStencilBuffer*>(m_spDefaultGroup->GetDepthStencilBuffer()) : nullptr;
}

Ni2DBuffer* NiDX9Renderer::GetDefaultBackBuffer() {
  return m_spDefaultGroup ? m_spDefaultGroup->GetBuffer(0) : nullptr;
}

// Finds a depth format that goes with a colour format on the current display. The description is
// made once for a Direct3D format and stays owned by the renderer, so callers must not delete it.
const NiPixelFormatDesc* NiDX9Renderer::FindClosestDepthStencilFormat(const NiPixelFormatDesc* pkColorFormat,
                                                                      uint32_t uiDepthBits, uint32_t uiStencilBits) {
  const NiDX9DeviceDesc* pkDevice = DeviceDescription();
  const Ni2DBuffer* pkBack = GetDefaultBackBuffer();
  if (!pkDevice || !pkColorFormat || !pkBack || !pkBack->GetRendererData() ||
      !pkBack->GetRendererData()->GetPixelFormat())
    return nullptr;
  // The back buffer's format tells the display mode, which is why its renderer data had to exist
  // above.
  const D3DFORMAT eBack = pkBack->GetRendererData()->GetPixelFormat()->GetRendererFormat();
  const D3DFORMAT eDepth = pkDevice->GetDepthStencilFormat(DisplayFormatOf(GetFrameBufferFormat(eBack)),
                                                           NiDX92DBufferData::GetD3DFormat(*pkColorFormat),
                                                           uiDepthBits, uiStencilBits);
  if (eDepth == D3DFMT_UNKNOWN) return nullptr;
  // The entry is created empty by the first request for this format and filled then; later
  // requests get the same object.
  std::unique_ptr<NiPixelFormatDesc>& spFormat = m_kDepthFormats[eDepth];
  if (!spFormat) spFormat = NiDX92DBufferData::CreatePixelFormat(eDepth);
  return spFormat.get();
}

// Stores the number and nothing more; textures already made are not touched by this call.
bool NiDX9Renderer::SetTextureReloadSetting(uint32_t uiSetting) {
  ms_uiMipmapSkipLevel = uiSetting;
  return true;
}

// Takes the geometry out of the precache queue as well as out of its group. The result comes from
// the group manager, and is false when there is none.
bool NiDX9Renderer::PurgeGeometryData(NiGeometryData* pkData) {
  if (!pkData) return false;
  ForgetPrecache([pkData](const PrecacheEntry& kEntry) { return kEntry.spData == pkData; });
  return m_spGroups && m_spGroups->RemoveObjectFromGroup(pkData);
}

// Properties of other types are passed over, which keeps the cast to a material property valid.
void NiDX9Renderer::PurgeMaterial(NiProperty* pkMaterial) {
  if (pkMaterial && m_spStateCache && pkMaterial->GetPropertyType() == NiProperty::MATERIAL)
    m_spStateCache->ForgetMaterial(*static_cast<NiMaterialProperty*>(pkMaterial));
}

// Types up to MAX_LIGHT_TYPE are treated as lights, which is what makes the cast valid; other
// effects are passed over.
void NiDX9Renderer::PurgeEffect(NiDynamicEffect* pkEffect) {
  if (pkEffect && m_spLights && pkEffect->GetEffectType() <= NiDynamicEffect::MAX_LIGHT_TYPE)
    m_spLights->RemoveLight(*static_cast<NiLight*>(pkEffect));
}

void NiDX9Renderer::PurgeScreenTexture(NiScreenTexture* pkScreenTexture) {
  if (pkScreenTexture && m_spGroups) m_spGroups->RemoveObjectFromGroup(pkScreenTexture);
}

void NiDX9Renderer::PurgeSkinPartition(NiSkinPartition* pkPartition) {
  if (!pkPartition) return;
  // A queued entry belongs to this object if its buffers point at one of the partitions in its
  // array. The test compares addresses, so it has to run while that array still exists.
  ForgetPrecache([pkPartition](const PrecacheEntry& kEntry) {
    for (uint32_t i = 0; i < pkPartition->GetPartitionCount(); ++i) {
      if (kEntry.pkBuffers->GetPartition() == &pkPartition->GetPartitions()[i]) return true;
    }
    return false;
  });
  if (m_spGroups) m_spGroups->RemovePartitions(*pkPartition);
}

// Sets view, projection and viewport from a camera and keeps copies for later calls. Directions
// are world vectors, and the viewport is in fractions of the target. False means that there is no
// device.
bool NiDX9Renderer::SetDeviceCameraData(const NiPoint3& kWorldLoc, const NiPoint3& kWorldDir,
                                        const NiPoint3& kWorldUp, const NiPoint3& kWorldRight,
                                        const NiViewFrustum& kFrustum, const NiViewport& kPort) {
  if (!m_pkDevice) return false;
  const NiPoint3& r = kWorldRight;
  const NiPoint3& u = kWorldUp;
  const NiPoint3& d = kWorldDir;
  // Points are row vectors here, so the camera's axes form the columns and the last row moves the
  // camera to the origin. A camera at (10, 0, 0) that looks along x sees the point (15, 0, 0) at
  // depth 15 - 10 = 5.
  m_kView = D3DMATRIX{{{r.x, u.x, d.x, 0.0f},
                       {r.y, u.y, d.y, 0.0f},
                       {r.z, u.z, d.z, 0.0f},
                       {-Dot(r, kWorldLoc), -Dot(u, kWorldLoc), -Dot(d, kWorldLoc), 1.0f}}};
  // Swapping rows and columns inverts the rotation just for perpendicular axes of length 1, so the
  // caller must pass such vectors.
  m_kInverseView = D3DMATRIX{{{r.x, r.y, r.z, 0.0f},
                              {u.x, u.y, u.z, 0.0f},
                              {d.x, d.y, d.z, 0.0f},
                              {kWorldLoc.x, kWorldLoc.y, kWorldLoc.z, 1.0f}}};
  m_pkDevice->SetTransform(D3DTS_VIEW, &m_kView);
  m_afCameraRight[0] = r.x;
  m_afCameraRight[1] = r.y;
  m_afCameraRight[2] = r.z;
  m_afCameraUp[0] = u.x;
  m_afCameraUp[1] = u.y;
  m_afCameraUp[2] = u.z;
  // Model space equals world space until SetModelTransform replaces these copies.
  std::copy(m_afCameraRight, m_afCameraRight + 3, m_afModelRight);
  std::copy(m_afCameraUp, m_afCameraUp + 3, m_afModelUp);
  m_fNear = kFrustum.m_fNear;
  m_fFarMinusNear = kFrustum.m_fFar - kFrustum.m_fNear;

  const float l = kFrustum.m_fLeft, rt = kFrustum.m_fRight, t = kFrustum.m_fTop, b = kFrustum.m_fBottom;
  const float n = kFrustum.m_fNear, f = kFrustum.m_fFar;
  // A degenerate frustum leaves the projection as it was.
  if (rt != l && t != b && f != n) {
    float fScaleX = 2.0f / (rt - l);
    float fOffsetX = (l + rt) / (rt - l);
    // Swapped sides mirror the picture: scale and offset both have the opposite sign of the normal
    // case.
    if (m_spStateCache && m_spStateCache->GetLeftRightSwap()) {
      fScaleX = -fScaleX;
    } else {
      fOffsetX = -fOffsetX;
    }
    const float fScaleY = 2.0f / (t - b);
    const float fOffsetY = -(t + b) / (t - b);
    m_kProjection = D3DMATRIX{};
    m_kProjection.m[0][0] = fScaleX;
    m_kProjection.m[1][1] = fScaleY;
    // Without perspective w stays 1, so the offsets go into the translation row. View depth n maps
    // to 0 and f to 1.
    if (kFrustum.GetOrthographic()) {
      m_kProjection.m[2][2] = 1.0f / (f - n);
      m_kProjection.m[3][0] = fOffsetX;
      m_kProjection.m[3][1] = fOffsetY;
      m_kProjection.m[3][2] = -n / (f - n);
      m_kProjection.m[3][3] = 1.0f;
    } else {
      // With perspective w becomes the view depth. The offsets are therefore multiplied by z, and
      // the frustum's sides act as slopes: an x / z equal to the right side lands on 1 when sides
      // are not swapped. With n = 1 and f = 2, depth 1 gives 0 and depth 2 gives (4 - 2) / 2 = 1.
      m_kProjection.m[2][0] = fOffsetX;
      m_kProjection.m[2][1] = fOffsetY;
      m_kProjection.m[2][2] = f / (f - n);
      m_kProjection.m[2][3] = 1.0f;
      m_kProjection.m[3][2] = -f * n / (f - n);
    }
    m_pkDevice->SetTransform(D3DTS_PROJECTION, &m_kProjection);
  }

  // Reached with a degenerate frustum too, so the viewport follows the camera even when the
  // projection does not.
  ApplyViewport(kPort);
  return true;
}

// The port is in fractions with y upwards, while Direct3D counts pixels downwards. On a target of
// 800 by 600, left 0.5, right 1, top 1 and bottom 0.5 give X 400, Y 0, width 400 and height 300.
// The size is that of the bound group, or of the default group when none is bound.
void NiDX9Renderer::ApplyViewport(const NiViewport& kPort) {
  const NiRenderTargetGroup* pkGroup = m_pkCurrentGroup ? m_pkCurrentGroup : static_cast<NiRenderTargetGroup*>(m_spDefaultGroup);
  const float fWidth = pkGroup ? static_cast<float>(pkGroup->GetWidth(0)) : 0.0f;
  const float fHeight = pkGroup ? static_cast<float>(pkGroup->GetHeight(0)) : 0.0f;
  // Raised to 0 before the cast, because converting a float of -1 or less to an unsigned type is
  // undefined.
  m_kViewport.X = static_cast<uint32_t>(std::max(0.0f, kPort.m_fLeft * fWidth));
  m_kViewport.Y = static_cast<uint32_t>(std::max(0.0f, (1.0f - kPort.m_fTop) * fHeight));
  m_kViewport.Width = static_cast<uint32_t>(std::max(0.0f, (kPort.m_fRight - kPort.m_fLeft) * fWidth));
  m_kViewport.Height = static_cast<uint32_t>(std::max(0.0f, (kPort.m_fTop - kPort.m_fBottom) * fHeight));
  m_kViewport.MinZ = 0.0f;
  m_kViewport.MaxZ = 1.0f;
  m_pkDevice->SetViewport(&m_kViewport);
}

// Sets a camera for drawing in screen space, where x and y run from 0 to 1 over the viewport with
// y downwards. It replaces the matrices of SetDeviceCameraData, so a scene camera has to be set
// again afterwards. A null port means the whole target.
bool NiDX9Renderer::Do_SetScreenSpaceCameraData(const NiViewport* pkPort) {
  if (!m_pkDevice || m_bDeviceLost) return false;
  // Moves the middle of the screen to the origin, turns y over and adds 1 to the depth: (0, 0, 0)
  // becomes (-0.5, 0.5, 1).
  m_kView = D3DMATRIX{{{1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, 1, 0}, {-0.5f, 0.5f, 1, 1}}};
  // Takes these shifts back and turns y over again: (-0.5, 0.5, 1) becomes (0, 0, 0).
  m_kInverseView = D3DMATRIX{{{1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, 1, 0}, {0.5f, 0.5f, -1, 1}}};
  m_pkDevice->SetTransform(D3DTS_VIEW, &m_kView);
  const float afRight[3] = {1.0f, 0.0f, 0.0f}, afUp[3] = {0.0f, -1.0f, 0.0f};
  std::copy(afRight, afRight + 3, m_afCameraRight);
  std::copy(afUp, afUp + 3, m_afCameraUp);
  std::copy(afRight, afRight + 3, m_afModelRight);
  std::copy(afUp, afUp + 3, m_afModelUp);
  // A depth range from 1 to 10000. The depth scale and offset below turn view depth 1, which is
  // screen depth 0, into 0.
  m_fNear = 1.0f;
  m_fFarMinusNear = 9999.0f;
  const NiRenderTargetGroup* pkGroup = m_pkCurrentGroup ? m_pkCurrentGroup : static_cast<NiRenderTargetGroup*>(m_spDefaultGroup);
  const uint32_t uiWidth = pkGroup ? pkGroup->GetWidth(0) : 0;
  const uint32_t uiHeight = pkGroup ? pkGroup->GetHeight(0) : 0;
  m_kProjection = D3DMATRIX{};
  m_kProjection.m[0][0] = 2.0f;
  m_kProjection.m[1][1] = 2.0f;
  m_kProjection.m[2][2] = 0.0001f;
  m_kProjection.m[3][2] = -0.0001f;
  // Half a pixel in clip space, which is 2 units wide: -0.00125 for a width of 800. Direct3D 9 has
  // its pixel centres at whole coordinates, and the shift lines texels up with pixels. A target of
  // size 0 gets no shift, which avoids dividing by zero.
  m_kProjection.m[3][0] = uiWidth ? -1.0f / uiWidth : 0.0f;
  m_kProjection.m[3][1] = uiHeight ? 1.0f / uiHeight : 0.0f;
  m_kProjection.m[3][3] = 1.0f;
  m_pkDevice->SetTransform(D3DTS_PROJECTION, &m_kProjection);
  ApplyViewport(pkPort ? *pkPort : NiViewport(0.0f, 1.0f, 1.0f, 0.0f));
  return true;
}

// Direct3D multiplies row vectors, the engine's rotation column vectors, so the rotation is
// written transposed. The uniform scale is multiplied into its nine entries, and the translation
// fills the last row.
D3DMATRIX NiDX9Renderer::WorldMatrix(const NiTransform& kTransform) {
  const NiMatrix3& kR = kTransform.m_Rotate;
  const float s = kTransform.m_fScale;
  const NiPoint3& t = kTransform.m_Translate;
  return D3DMATRIX{{{kR.GetEntry(0, 0) * s, kR.GetEntry(1, 0) * s, kR.GetEntry(2, 0) * s, 0.0f},
                    {kR.GetEntry(0, 1) * s, kR.GetEntry(1, 1) * s, kR.GetEntry(2, 1) * s, 0.0f},
                    {kR.GetEntry(0, 2) * s, kR.GetEntry(1, 2) * s, kR.GetEntry(2, 2) * s, 0.0f},
                    {t.x, t.y, t.z, 1.0f}}};
}

// Keeps the world matrix and brings the camera's right and up vectors into model space. With bPush
// false the device's own world transform stays as it was. It reads the camera vectors, so the
// camera has to be set before the model.
void NiDX9Renderer::SetModelTransform(const NiTransform& kTransform, bool bPush) {
  const NiMatrix3& kR = kTransform.m_Rotate;
  const float s = kTransform.m_fScale;
  m_kWorld = WorldMatrix(kTransform);
  if (bPush && m_pkDevice) m_pkDevice->SetTransform(D3DTS_WORLD, &m_kWorld);
  // Row vectors times the scaled rotation: the world vectors in model space.
  for (uint32_t c = 0; c < 3; ++c) {
    m_afModelRight[c] = 0.0f;
    m_afModelUp[c] = 0.0f;
    for (uint32_t r = 0; r < 3; ++r) {
      // A scale of 2 without rotation turns the camera's right vector (1, 0, 0) into (2, 0, 0):
      // the result carries the scale and is not normalised.
      m_afModelRight[c] += m_afCameraRight[r] * kR.GetEntry(r, c) * s;
      m_afModelUp[c] += m_afCameraUp[r] * kR.GetEntry(r, c) * s;
    }
  }
}

bool NiDX9Renderer::CreateDepthStencilRendererData(NiDepthStencilBuffer* pkBuffer, const NiPixelFormatDesc& kFormat,
                                                   uint32_t) {
  return pkBuffer && NiDX9AdditionalDepthStencilBufferData::Create(*this, *pkBuffer, kFormat) != nullptr;
}

// Asks whether the format can serve as a depth surface beside the current display format. Without
// a Direct3D object the answer is an error code.
HRESULT NiDX9Renderer::CheckDepthFormat(D3DFORMAT eFormat) const {
  if (!g_pkD3D) return D3DERR_INVALIDCALL;
  return g_pkD3D->CheckDeviceFormat(m_uiAdapter, m_uiDeviceType, m_eDisplayFormat, D3DUSAGE_DEPTHSTENCIL,
                                    D3DRTYPE_SURFACE, eFormat);
}

// Blending is asked for as a usage of a texture in this format.
bool NiDX9Renderer::IsFormatBlendable(D3DFORMAT eFormat) const {
  return SUCCEEDED(CheckTextureFormat(D3DUSAGE_QUERY_POSTPIXELSHADER_BLENDING, eFormat));
}

// The texture counterpart of CheckDepthFormat, with the usage chosen by the caller.
HRESULT NiDX9Renderer::CheckTextureFormat(uint32_t uiUsage, D3DFORMAT eFormat) const {
  if (!g_pkD3D) return D3DERR_INVALIDCALL;
  return g_pkD3D->CheckDeviceFormat(m_uiAdapter, m_uiDeviceType, m_eDisplayFormat, uiUsage, D3DRTYPE_TEXTURE, eFormat);
}

// ---- Frames ----

bool NiDX9Renderer::BeginFrame() {
  // The frame state goes from outside to inside to waiting for display and back. A call out of
  // turn is refused before the device is touched.
  if (m_eFrameState != FRAMESTATE_OUTSIDE_FRAME) return false;
  // A lost device, or one that could not be reset, skips the frame.
  if (!LostDeviceRestore()) {
    // The frame still counts as open, so that EndFrame and DisplayFrame find the state they expect
    // and skip their device calls.
    m_bDeviceLost = true;
    m_eFrameState = FRAMESTATE_INSIDE_FRAME;
    return true;
  }
  // Comes after the device has been found usable and before the scene is opened.
  PerformPrecache();
  {
    const ScopedLock kLock(*this);
    m_spLights->BeginFrame();
  }
  // A refused scene leaves the state outside the frame, so the next BeginFrame can try again.
  if (FAILED(m_pkDevice->BeginScene())) return false;
  m_kPendingPresents.clear();
  m_eFrameState = FRAMESTATE_INSIDE_FRAME;
  return true;
}

bool NiDX9Renderer::EndFrame() {
  if (m_eFrameState != FRAMESTATE_INSIDE_FRAME) return false;
  if (!m_bDeviceLost) {
    // A frame whose end failed is left all the same: kept open, it would
    // refuse every later frame's begin and nothing would be drawn again.
    if (FAILED(m_pkDevice->EndScene())) {
      m_eFrameState = FRAMESTATE_OUTSIDE_FRAME;
      return false;
    }
    m_spVertexBuffers->NextFrame();
  }
  // Set for a lost device as well, so that DisplayFrame can close the frame.
  m_eFrameState = FRAMESTATE_WAITING_FOR_DISPLAY;
  return true;
}

// Presents the queued on-screen targets in the order they were queued. With a lost device nothing
// is shown, but the state returns to outside and the frame is counted all the same.
bool NiDX9Renderer::DisplayFrame() {
  if (m_eFrameState != FRAMESTATE_WAITING_FOR_DISPLAY) return false;
  if (!m_bDeviceLost) {
    for (const NiPointer<NiDX92DBufferData>& spData : m_kPendingPresents) spData->DisplayFrame();
    m_kPendingPresents.clear();
  }
  m_eFrameState = FRAMESTATE_OUTSIDE_FRAME;
  ++m_uiFrameCount;
  return true;
}

// Binds the default group in place of one that failed, and still returns false so that the caller
// learns of it. A failure of the default group itself is not tried again, which ends the recursion
// through BindGroup.
bool NiDX9Renderer::FallBack(NiRenderTargetGroup* pkGroup, uint32_t uiClearMode, const char* pcReason) {
  if (pkGroup != m_spDefaultGroup) BindGroup(m_spDefaultGroup, uiClearMode);
  ReportWarning("NiDX9Renderer::BeginUsingRenderTargetGroup> Failed - %s", pcReason);
  return false;
}

// With a lost device this reports success without binding anything, so drawing code can run on
// through a skipped frame.
bool NiDX9Renderer::Do_BeginUsingRenderTargetGroup(NiRenderTargetGroup* pkGroup, uint32_t uiClearMode) {
  if (m_bDeviceLost) return true;
  return BindGroup(pkGroup, uiClearMode);
}

// Puts the buffers of a group on the device, remembers the group and clears it as asked. A step
// that fails goes to FallBack, so the default group may be bound after a false result.
bool NiDX9Renderer::BindGroup(NiRenderTargetGroup* pkGroup, uint32_t uiClearMode) {
  // Unbinds targets 1 and up first: a group of one buffer that follows a group of three would
  // otherwise leave two old targets bound.
  for (uint32_t i = 1; i < NiDX92DBufferData::MAX_TARGETS; ++i) NiDX92DBufferData::ClearRenderTarget(m_pkDevice, i);
  for (uint32_t i = 0; i < pkGroup->GetBufferCount(); ++i) {
    auto* pkData = dynamic_cast<NiDX92DBufferData*>(pkGroup->GetBufferRendererData(i));
    if (pkData && !pkData->SetRenderTarget(m_pkDevice, i))
      return FallBack(pkGroup, uiClearMode, "Setting an output target failed. Resetting to default target.");
  }
  // A group without depth data has the previous depth surface unbound, as that surface need not
  // fit the new target.
  auto* pkDepth = dynamic_cast<NiDX9DepthStencilBufferData*>(pkGroup->GetDepthStencilRendererData());
  if (pkDepth) {
    if (!pkDepth->SetDepthTarget(m_pkDevice))
      return FallBack(pkGroup, uiClearMode, "Setting the depth/stencil buffer failed. Resetting to default target.");
  } else if (!NiDX92DBufferData::ClearDepthStencilTarget(m_pkDevice)) {
    return FallBack(pkGroup, uiClearMode,
                    "Setting the depth/stencil buffer to NULL failed. Resetting to default target.");
  }
  // Set before the clear, which takes the size and the depth buffer from the current group.
  m_pkCurrentGroup = pkGroup;
  auto* pkFirst = dynamic_cast<NiDX92DBufferData*>(pkGroup->GetBufferRendererData(0));
  // Judged by the first buffer. DestroyWindowedFramebuffer uses it to refuse removing the window
  // being drawn to.
  m_pkCurrentOnscreenGroup = pkFirst && pkFirst->CanDisplayFrame() ? pkGroup : nullptr;
  ClearBuffer(nullptr, uiClearMode);
  return true;
}

bool NiDX9Renderer::Do_EndUsingRenderTargetGroup() {
  if (m_bDeviceLost) return true;
  if (m_pkCurrentGroup) {
    for (uint32_t i = 0; i < m_pkCurrentGroup->GetBufferCount(); ++i) {
      auto* pkData = dynamic_cast<NiDX92DBufferData*>(m_pkCurrentGroup->GetBufferRendererData(i));
      if (!pkData || !pkData->CanDisplayFrame()) continue;
      // A target used several times in a frame is presented once. The queue holds references, so
      // the data stays alive until DisplayFrame even if its group goes.
      const bool bQueued = std::any_of(m_kPendingPresents.begin(), m_kPendingPresents.end(),
                                       [&](const NiPointer<NiDX92DBufferData>& spQueued) { return spQueued == pkData; });
      if (!bQueued) m_kPendingPresents.push_back(pkData);
    }
  }
  m_pkCurrentGroup = nullptr;
  m_pkCurrentOnscreenGroup = nullptr;
  return true;
}

// Clears the parts of the current group named by the flags. Without flags, without a bound group
// or with a lost device it does nothing.
void NiDX9Renderer::ClearBuffer(const float* pfRect, uint32_t uiFlags) {
  if (uiFlags == 0 || m_bDeviceLost || !m_pkCurrentGroup) return;
  const uint32_t uiWidth = m_pkCurrentGroup->GetWidth(0);
  const uint32_t uiHeight = m_pkCurrentGroup->GetHeight(0);
  D3DRECT kRect = {0, 0, static_cast<int32_t>(uiWidth), static_cast<int32_t>(uiHeight)};
  if (pfRect) {
    // The rectangle comes as left, right, top, bottom in fractions with y upwards. On 800 by 600,
    // {0, 0.5, 1, 0.5} covers the pixels from (0, 0) to (400, 300).
    kRect.left = static_cast<int32_t>(pfRect[0] * uiWidth);
    kRect.top = static_cast<int32_t>((1.0f - pfRect[2]) * uiHeight);
    kRect.right = static_cast<int32_t>(pfRect[1] * uiWidth);
    kRect.bottom = static_cast<int32_t>((1.0f - pfRect[3]) * uiHeight);
  }
  uint32_t uiD3DFlags = (uiFlags & CLEAR_BACKBUFFER) ? D3DCLEAR_TARGET : 0;
  // Direct3D refuses the whole clear when asked for a depth or stencil buffer that is not there,
  // so these bits are added after a check.
  if (auto* pkDepth = dynamic_cast<NiDX9DepthStencilBufferData*>(m_pkCurrentGroup->GetDepthStencilRendererData())) {
    if ((uiFlags & CLEAR_ZBUFFER) && pkDepth->HasValidDepthBuffer()) uiD3DFlags |= D3DCLEAR_ZBUFFER;
    if ((uiFlags & CLEAR_STENCIL) && pkDepth->HasValidStencilBuffer()) uiD3DFlags |= D3DCLEAR_STENCIL;
  }
  if (uiD3DFlags == 0) return;
  m_kViewport.Width = uiWidth;
  m_kViewport.Height = uiHeight;
  m_pkDevice->SetViewport(&m_kViewport);
  m_pkDevice->Clear(1, &kRect, uiD3DFlags, m_uiBackground, m_fDepthClear, m_uiStencilClear);
}

// Tells whether a depth buffer can be used with a colour buffer: at least as large, sampled alike,
// and of a format that Direct3D accepts beside the colour format. No depth buffer at all is
// accepted.
bool NiDX9Renderer::IsDepthBufferCompatible(Ni2DBuffer* pkBuffer, NiDepthStencilBuffer* pkDepthBuffer) {
  if (!pkBuffer) return false;
  if (!pkDepthBuffer) return true;
  if (pkDepthBuffer->GetWidth() < pkBuffer->GetWidth() || pkDepthBuffer->GetHeight() < pkBuffer->GetHeight())
    return false;
  auto* pkColor = dynamic_cast<NiDX92DBufferData*>(pkBuffer->GetRendererData());
  auto* pkDepth = dynamic_cast<NiDX92DBufferData*>(pkDepthBuffer->GetRendererData());
  // The comparison reads the surfaces, so both buffers need their renderer data made beforehand.
  if (!pkColor || !pkDepth || !pkColor->GetSurface() || !pkDepth->GetSurface()) return false;
  const D3DSURFACE_DESC& kColor = pkColor->GetSurface()->Desc();
  const D3DSURFACE_DESC& kDepth = pkDepth->GetSurface()->Desc();
  if (kColor.MultiSampleType != kDepth.MultiSampleType || kColor.MultiSampleQuality != kDepth.MultiSampleQuality)
    return false;
  return g_pkD3D && SUCCEEDED(g_pkD3D->CheckDepthStencilMatch(m_uiAdapter, m_uiDeviceType, m_eDisplayFormat,
                                                              kColor.Format, kDepth.Format));
}

// Checks a group against the device's limits without binding it: the number of targets, their
// sizes and formats, and the depth buffer beside each target.
bool NiDX9Renderer::CheckRenderTargetGroup(NiRenderTargetGroup* pkGroup) {
  if (!pkGroup || pkGroup->GetBufferCount() > m_uiSimultaneousTargets) return false;
  for (uint32_t i = 0; i < pkGroup->GetBufferCount(); ++i) {
    auto* pkData = dynamic_cast<NiDX92DBufferData*>(pkGroup->GetBufferRendererData(i));
    if (!pkData || !pkData->GetSurface()) return false;
    // Compares with the buffers before this one, whose type and surface have already been checked,
    // so the cast holds. A single target has none before it and may be multisampled.
    for (uint32_t j = 0; j < i; ++j) {
      const D3DSURFACE_DESC& kEarlier =
          static_cast<NiDX92DBufferData*>(pkGroup->GetBufferRendererData(j))->GetSurface()->Desc();
      const D3DSURFACE_DESC& kThis = pkData->GetSurface()->Desc();
      if (kEarlier.MultiSampleType != D3DMULTISAMPLE_NONE || kEarlier.Width != kThis.Width ||
          kEarlier.Height != kThis.Height)
        return false;
      // Without independent bit depths the pixels must have the same size: A8R8G8B8 goes with
      // R32F, but not with A16B16G16R16F.
      if (!m_bIndependentBitDepths && GetD3DFormatBits(kEarlier.Format) != GetD3DFormatBits(kThis.Format))
        return false;
    }
  }
  auto* pkDepthBuffer = static_cast<NiDepthStencilBuffer*>(pkGroup->GetDepthStencilBuffer());
  if (!pkDepthBuffer) return true;
  for (uint32_t i = 0; i < pkGroup->GetBufferCount(); ++i) {
    if (!IsDepthBufferCompatible(pkGroup->GetBuffer(i), pkDepthBuffer)) return false;
  }
  auto* pkDepth = dynamic_cast<NiDX9DepthStencilBufferData*>(pkDepthBuffer->GetRendererData());
  return !pkDepth || pkDepth->GetSurface();
}

namespace {

// The surfaces of two buffers, or the reason there are none.
const char* Surfaces(Ni2DBuffer* pkSource, Ni2DBuffer* pkDestination, IDirect3DSurface9*& rpkFrom,
                     IDirect3DSurface9*& rpkTo) {
  auto* pkFrom = pkSource ? dynamic_cast<NiDX92DBufferData*>(pkSource->GetRendererData()) : nullptr;
  auto* pkTo = pkDestination ? dynamic_cast<NiDX92DBufferData*>(pkDestination->GetRendererData()) : nullptr;
  // Missing renderer data and a missing surface get separate reasons, which end up in the caller's
  // warning.
  if (!pkFrom || !pkTo) return "No RendererData found";
  rpkFrom = pkFrom->GetSurface();
  rpkTo = pkTo->GetSurface();
  return rpkFrom && rpkTo ? nullptr : "NULL Surface found";
}

RECT ToRect(const NiRect& kRect) { return {kRect.m_iLeft, kRect.m_iTop, kRect.m_iRight, kRect.m_iBottom}; }

// Compares the pixel layout slot by slot. Renderer formats count when both sides name one; a side
// with ANY_RENDERER_FORMAT is matched by its description alone.
bool SameFormat(const NiPixelFormatDesc& kA, const NiPixelFormatDesc& kB) {
  if (kA.GetBitsPerPixel() != kB.GetBitsPerPixel() || kA.GetKind() != kB.GetKind() ||
      kA.GetFlags() != kB.GetFlags() || kA.GetLayout() != kB.GetLayout())
    return false;
  const uint32_t uiAny = NiPixelFormatDesc::ANY_RENDERER_FORMAT;
  if (kA.GetRendererFormat() != uiAny && kB.GetRendererFormat() != uiAny &&
      kA.GetRendererFormat() != kB.GetRendererFormat())
    return false;
  for (uint32_t i = 0; i < NiPixelFormatDesc::SLOT_COUNT; ++i) {
    if (kA.GetSlot(i) != kB.GetSlot(i)) return false;
  }
  return true;
}

}  // namespace

// Copies between two buffers with StretchRect, so the rectangles may differ in size. A lost device
// returns false without a warning, other failures are logged.
bool NiDX9Renderer::Copy(Ni2DBuffer* pkSource, Ni2DBuffer* pkDestination, const NiRect* pkSourceRect,
                         const NiRect* pkDestinationRect, uint32_t uiFilter) {
  if (m_bDeviceLost) return false;
  IDirect3DSurface9* pkFrom = nullptr;
  IDirect3DSurface9* pkTo = nullptr;
  if (const char* pcReason = Surfaces(pkSource, pkDestination, pkFrom, pkTo)) {
    ReportWarning("NiDX9Renderer::Copy> Failed - %s", pcReason);
    return false;
  }
  // The empty rectangles are placeholders: for a null argument StretchRect gets null and takes the
  // whole surface.
  const RECT kFrom = pkSourceRect ? ToRect(*pkSourceRect) : RECT{};
  const RECT kTo = pkDestinationRect ? ToRect(*pkDestinationRect) : RECT{};
  // 1 asks for point and 2 for linear filtering; other values pass no filter.
  const uint32_t uiD3DFilter = uiFilter == 1 ? D3DTEXF_POINT : uiFilter == 2 ? D3DTEXF_LINEAR : D3DTEXF_NONE;
  const HRESULT hr = m_pkDevice->StretchRect(pkFrom, pkSourceRect ? &kFrom : nullptr, pkTo,
                                             pkDestinationRect ? &kTo : nullptr, uiD3DFilter);
  if (FAILED(hr)) {
    ReportWarning("NiDX9Renderer::Copy> Failed StretchRect - %s", NiD3DUtility::GetD3DErrorName(hr));
    return false;
  }
  return true;
}

// Copies without scaling. The pixel formats must be the same, and the destination area gets the
// size of the source rectangle.
bool NiDX9Renderer::FastCopy(Ni2DBuffer* pkSource, Ni2DBuffer* pkDestination, const NiRect* pkSourceRect,
                             uint32_t uiX, uint32_t uiY) {
  if (m_bDeviceLost) return false;
  auto* pkFromData = pkSource ? dynamic_cast<NiDX92DBufferData*>(pkSource->GetRendererData()) : nullptr;
  auto* pkToData = pkDestination ? dynamic_cast<NiDX92DBufferData*>(pkDestination->GetRendererData()) : nullptr;
  if (!pkFromData || !pkToData) {
    ReportWarning("NiDX9Renderer::FastCopy> Failed - %s", "No RendererData found");
    return false;
  }
  if (!pkFromData->GetPixelFormat() || !pkToData->GetPixelFormat() ||
      !SameFormat(*pkFromData->GetPixelFormat(), *pkToData->GetPixelFormat())) {
    ReportWarning("NiDX9Renderer::FastCopy> Failed - %s", "Pixel formats do not match");
    return false;
  }
  IDirect3DSurface9* pkFrom = nullptr;
  IDirect3DSurface9* pkTo = nullptr;
  if (const char* pcReason = Surfaces(pkSource, pkDestination, pkFrom, pkTo)) {
    ReportWarning("NiDX9Renderer::FastCopy> Failed - %s", pcReason);
    return false;
  }
  RECT kFrom = {}, kTo = {};
  if (pkSourceRect) {
    kFrom = ToRect(*pkSourceRect);
    // The source (10, 10, 30, 20) copied to (5, 5) fills (5, 5, 25, 15).
    kTo = {static_cast<int32_t>(uiX), static_cast<int32_t>(uiY),
           static_cast<int32_t>(uiX) + kFrom.right - kFrom.left, static_cast<int32_t>(uiY) + kFrom.bottom - kFrom.top};
  }
  // Without a source rectangle both surfaces are used whole, and the position is not read.
  const HRESULT hr = m_pkDevice->StretchRect(pkFrom, pkSourceRect ? &kFrom : nullptr, pkTo,
                                             pkSourceRect ? &kTo : nullptr, D3DTEXF_NONE);
  if (FAILED(hr)) {
    ReportWarning("NiDX9Renderer::FastCopy> Failed StretchRect - %s", NiD3DUtility::GetD3DErrorName(hr));
    return false;
  }
  return true;
}

// Copies pixels of a target into a new object that the caller then owns. A null group means the
// default one and a null rectangle the whole buffer. A surface that cannot be locked gives null;
// for the back buffer the lockable flag of BuildPresentParameters decides that.
NiPixelData* NiDX9Renderer::TakeScreenShot(uint32_t uiIndex, const NiRect* pkRect, NiRenderTargetGroup* pkGroup) {
  if (m_bDeviceLost) return nullptr;
  if (!pkGroup) pkGroup = m_spDefaultGroup;
  if (!pkGroup || uiIndex >= pkGroup->GetBufferCount()) return nullptr;
  auto* pkData = dynamic_cast<NiDX92DBufferData*>(pkGroup->GetBufferRendererData(uiIndex));
  if (!pkData || !pkData->GetSurface() || !pkData->GetPixelFormat()) return nullptr;
  const NiPixelFormatDesc& kFormat = *pkData->GetPixelFormat();
  // Rows are copied whole pixels at a time: block formats cannot be read.
  if (kFormat.IsCompressed() || kFormat.GetBitsPerPixel() % 8 != 0) return nullptr;
  const int32_t iWidth = static_cast<int32_t>(pkGroup->GetWidth(uiIndex));
  const int32_t iHeight = static_cast<int32_t>(pkGroup->GetHeight(uiIndex));
  RECT kRect = {0, 0, iWidth, iHeight};
  if (pkRect) {
    // Cut to the buffer's edges. On a width of 800, left -10 and right 900 become 0 and 800. What
    // is then empty or lies outside returns null before the surface is locked.
    kRect = {std::max(pkRect->m_iLeft, 0), std::max(pkRect->m_iTop, 0), std::min(pkRect->m_iRight, iWidth),
             std::min(pkRect->m_iBottom, iHeight)};
    if (kRect.left >= iWidth || kRect.top >= iHeight || kRect.right <= kRect.left || kRect.bottom <= kRect.top)
      return nullptr;
  }
  D3DLOCKED_RECT kLocked;
  if (FAILED(pkData->GetSurface()->LockRect(&kLocked, &kRect, D3DLOCK_READONLY))) return nullptr;
  const uint32_t uiWidth = static_cast<uint32_t>(kRect.right - kRect.left);
  const uint32_t uiHeight = static_cast<uint32_t>(kRect.bottom - kRect.top);
  auto* pkPixels = new NiPixelData(uiWidth, uiHeight, kFormat);
  // The bytes of one row of wanted pixels, 400 for 100 pixels of 32 bits. The locked pitch may be
  // larger, so rows are copied one by one and the source advances by the pitch.
  const size_t uiRow = static_cast<size_t>(kFormat.GetBitsPerPixel() / 8) * uiWidth;
  const auto* pucFrom = static_cast<const uint8_t*>(kLocked.pBits);
  bool bCopied = pkPixels->GetPixels() != nullptr;
  for (uint32_t y = 0; y < uiHeight && bCopied; ++y)
    bCopied = NiMemcpy(pkPixels->GetPixels() + y * uiRow, uiRow, pucFrom + static_cast<size_t>(y) * kLocked.Pitch,
                       uiRow) == 0;
  // Reached after a failed copy as well, so the surface does not stay locked.
  pkData->GetSurface()->UnlockRect();
  if (bCopied) return pkPixels;
  delete pkPixels;
  return nullptr;
}

// ---- Device loss and reset ----

void NiDX9Renderer::AddLostDeviceNotificationFunc(LostDeviceNotifyFunc pfnFunc, uint32_t uiData) {
  // A pair added twice is called twice; the functions run in the order they were added.
  m_kLostNotifications.emplace_back(pfnFunc, uiData);
}

void NiDX9Renderer::RegisterResetCallback(ResetNotifyFunc pfnFunc, uint32_t uiData) {
  m_kResetNotifications.emplace_back(pfnFunc, uiData);
}

// Function and data must both match. If the pair was registered several times, its entries go
// together, and the result tells whether there was one.
bool NiDX9Renderer::UnregisterResetCallback(ResetNotifyFunc pfnFunc, uint32_t uiData) {
  const auto kEntry = std::make_pair(pfnFunc, uiData);
  const auto kKept = std::remove(m_kResetNotifications.begin(), m_kResetNotifications.end(), kEntry);
  const bool bFound = kKept != m_kResetNotifications.end();
  m_kResetNotifications.erase(kKept, m_kResetNotifications.end());
  return bFound;
}

// True means that the device can draw now, because it was never lost or because the reset worked.
// BeginFrame calls this before it opens a scene.
bool NiDX9Renderer::LostDeviceRestore() {
  if (!m_pkDevice) return false;
  const HRESULT hr = m_pkDevice->TestCooperativeLevel();
  if (hr == D3D_OK) return true;
  // The device has come back but needs a reset before it can be used.
  if (hr == D3DERR_DEVICENOTRESET) return Recreate();
  // Any other answer means the device cannot draw: lost.
  if (m_bDeviceLost) return false;
  m_bDeviceLost = true;
  for (const auto& kEntry : m_kLostNotifications) {
    // A function that returns false keeps the ones after it from being called; the device counts
    // as lost either way.
    if (kEntry.first && !kEntry.first(kEntry.second)) {
      ReportError("NiDX9Renderer::LostDeviceRestore> Lost device notification function failed\n");
      break;
    }
  }
  return false;
}

// Resets the device with the stored present parameters. Direct3D 9 refuses a reset while
// default-pool resources exist, so the first half lets go of them and the second half makes them
// again. The order in between matters: what the device owns comes back before the textures, and
// the textures before the shaders and the callbacks.
bool NiDX9Renderer::Recreate() {
  if (!m_pkDevice || !m_pkBackBufferData) return false;
  {
    const ScopedLock kLock(*this);
    m_spLights->DisableAll();
  }
  m_spIndexBuffers->ReleaseDefaultPool();
  for (uint32_t i = 1; i < NiDX92DBufferData::MAX_TARGETS; ++i) NiDX92DBufferData::ClearRenderTarget(m_pkDevice, i);
  // The queue refers to buffers whose surfaces are about to go.
  m_kPendingPresents.clear();
  for (const auto& kEntry : m_kWindowGroups) {
    NiRenderTargetGroup& kGroup = *kEntry.second;
    if (auto* pkData = dynamic_cast<NiDX92DBufferData*>(kGroup.GetBufferRendererData(0))) {
      // The data objects stay in their groups and are shut down in place, because their Recreate
      // is called on the same objects after the reset.
      if (pkData->CanDisplayFrame()) pkData->Shutdown();
    }
    if (auto* pkDepth = dynamic_cast<NiDX9DepthStencilBufferData*>(kGroup.GetDepthStencilRendererData()))
      pkDepth->Shutdown();
  }
  // Rendered and dynamic textures live in the default pool: dropped now,
  // made again after the reset.
  const std::vector<NiTexture*> kRendered(m_kRenderedTextures.begin(), m_kRenderedTextures.end());
  // Copies, since the destructors of the rendered data take their textures off the renderer's
  // lists, which would disturb a loop over them. The same copies tell what to make again
  // afterwards.
  const std::vector<NiTexture*> kCubes(m_kRenderedCubeMaps.begin(), m_kRenderedCubeMaps.end());
  const std::vector<NiTexture*> kDynamic(m_kDynamicTextures.begin(), m_kDynamicTextures.end());
  for (const std::vector<NiTexture*>* pkList : {&kRendered, &kCubes, &kDynamic}) {
    for (NiTexture* pkTexture : *pkList) PurgeTextureRendererData(pkTexture);
  }
  NiDX9AdditionalDepthStencilBufferData::ShutdownAllAdditional();
  for (NiD3DShaderInterface* pkShader : m_kShaders) pkShader->HandleLostDevice();
  if (NiGeometryGroup* pkRing = m_spGroups->CreateGroup(NiGeometryGroupManager::RING_GROUP)) pkRing->Purge();
  for (const auto& kEntry : m_kResetNotifications) {
    // Callbacks get true before the reset and false after it. One that returns false ends the
    // recreation, here before the device has been reset.
    if (kEntry.first && !kEntry.first(true, kEntry.second)) {
      ReportError("NiDX9Renderer::Recreate> Reset notification function failed before device reset - FAILING\n");
      return false;
    }
  }
  // A reference to the stored parameters, which the other Recreate overloads change beforehand.
  D3DPRESENT_PARAMETERS& kParams = m_pkBackBufferData->GetPresentParameters();
  if (FAILED(m_pkDevice->Reset(&kParams))) return false;
  ++m_uiResetCount;
  // From here on drawing calls reach the device again.
  m_bDeviceLost = false;
  for (const auto& kEntry : m_kWindowGroups) {
    NiRenderTargetGroup& kGroup = *kEntry.second;
    auto* pkData = dynamic_cast<NiDX92DBufferData*>(kGroup.GetBufferRendererData(0));
    // Back buffers and swap chains have new surfaces after a reset, so the records take them up
    // before something is bound.
    if (pkData && pkData->CanDisplayFrame() && !pkData->Recreate(m_pkDevice)) return false;
    auto* pkDepth = dynamic_cast<NiDX9DepthStencilBufferData*>(kGroup.GetDepthStencilRendererData());
    if (pkDepth && !pkDepth->Recreate(m_pkDevice)) return false;
  }
  // Rebuilds the format tables, so format pointers handed out earlier are no longer valid. The
  // textures below choose their formats from the new tables.
  if (!InitializeTextureDefaults()) {
    ReportError("NiDX9Renderer::Recreate> Could not initialize texture defaults - FAILING\n");
    return false;
  }
  // The creating functions return at once for a texture that still has its data, which is another
  // reason to purge before the reset.
  for (NiTexture* pkTexture : kRendered) CreateRenderedTextureData(static_cast<NiRenderedTexture*>(pkTexture), 0);
  for (NiTexture* pkTexture : kCubes) CreateRenderedCubeMapRendererData(static_cast<NiRenderedCubeMap*>(pkTexture));
  for (NiTexture* pkTexture : kDynamic) CreateDynamicTextureRendererData(static_cast<NiDynamicTexture*>(pkTexture));
  NiDX9AdditionalDepthStencilBufferData::RecreateAllAdditional(m_pkDevice);
  for (NiD3DShaderInterface* pkShader : m_kShaders) pkShader->HandleResetDevice();
  {
    const ScopedLock kLock(*this);
    // A reset returns the device's states to their defaults, so the cache and the light tracker
    // have to start over to agree with it.
    m_spStateCache->ResetToDefaults();
    m_spLights->Reset();
  }
  for (const auto& kEntry : m_kResetNotifications) {
    if (kEntry.first && !kEntry.first(false, kEntry.second)) {
      ReportError("NiDX9Renderer::Recreate> Reset notification function failed after device reset - FAILING\n");
      return false;
    }
  }
  return true;
}

// Tries the parameters now stored and, if that fails, the previous ones. RECREATESTATUS_RESTORED
// thus means a working device that does not have what was asked for.
NiDX9Renderer::RecreateStatus NiDX9Renderer::RecreateFrom(const D3DPRESENT_PARAMETERS& kPrevious) {
  if (Recreate()) return RECREATESTATUS_OK;
  ReportWarning(
      "NiDX9Renderer::Recreate> Could not reset device to desired parameters - trying to recover original values\n");
  m_pkBackBufferData->GetPresentParameters() = kPrevious;
  if (Recreate()) return RECREATESTATUS_RESTORED;
  ReportError("NiDX9Renderer::Recreate> Could not recover original presentation parameters\n");
  return RECREATESTATUS_FAILED;
}

// Changes the size in the stored parameters, where Recreate reads it, and hands over a copy of the
// old ones for the way back.
NiDX9Renderer::RecreateStatus NiDX9Renderer::Recreate(uint32_t uiWidth, uint32_t uiHeight) {
  if (!m_pkBackBufferData) return RECREATESTATUS_FAILED;
  D3DPRESENT_PARAMETERS& kParams = m_pkBackBufferData->GetPresentParameters();
  const D3DPRESENT_PARAMETERS kPrevious = kParams;
  kParams.BackBufferWidth = uiWidth;
  kParams.BackBufferHeight = uiHeight;
  return RecreateFrom(kPrevious);
}

// Like the overload for a new size, but with all present parameters built anew. Parameters that
// cannot be built fail without a reset.
NiDX9Renderer::RecreateStatus NiDX9Renderer::Recreate(const CreationParameters& kNew) {
  if (!m_pkBackBufferData) return RECREATESTATUS_FAILED;
  D3DPRESENT_PARAMETERS& kParams = m_pkBackBufferData->GetPresentParameters();
  const D3DPRESENT_PARAMETERS kPrevious = kParams;
  m_hDeviceWindow = kNew.hDeviceWindow;
  if (!BuildPresentParameters(m_hDeviceWindow, kNew, kParams)) {
    // The stored parameters were passed as the output and may already be overwritten.
    kParams = kPrevious;
    return RECREATESTATUS_FAILED;
  }
  return RecreateFrom(kPrevious);
}

// ---- Texture defaults ----

bool NiDX9Renderer::CreateSourceCubeMapRendererData(NiSourceCubeMap* pkCubeMap) {
  NiRendererLock& kLock = GetTextureLock();
  // The same lock as in CreateSourceTextureData, so that two threads do not make source textures
  // at once.
  kLock.Lock();
  const bool bMade = NiDX9SourceCubeMapData::Create(pkCubeMap, this) != nullptr;
  kLock.Unlock();
  return bMade;
}

// Dropping the renderer data is what releases the device texture; the engine texture stays and can
// be given new data. A null texture counts as success.
bool NiDX9Renderer::PurgeTextureRendererData(NiTexture* pkTexture) {
  if (pkTexture) pkTexture->SetRendererData(nullptr);
  return true;
}

// Drops the data of textures made through this renderer code, while the engine textures themselves
// remain.
bool NiDX9Renderer::PurgeAllTextures(bool) {
  NiDX9TextureData::ReleaseAllTextureData();
  return true;
}

// Prepares the texture as for drawing, without binding it. The three flags are required by
// PrepareTexture and not used here; the result comes from the ready check.
bool NiDX9Renderer::PrecacheTexture(NiTexture* pkTexture) {
  bool bCreated = false, bMipmapped = false, bNonPow2 = false;
  m_spTextureBinder->PrepareTexture(pkTexture, bCreated, bMipmapped, bNonPow2);
  return m_spTextureBinder->IsTextureReady(pkTexture);
}

// A texture that already has data is left alone, so new data needs a purge first. A null texture
// fails inside Create.
bool NiDX9Renderer::CreateRenderedTextureData(NiRenderedTexture* pkTexture, uint32_t) {
  if (pkTexture && pkTexture->GetRendererData()) return true;
  return NiDX9RenderedTextureData::Create(pkTexture, this) != nullptr;
}

// Follows the same rule as CreateRenderedTextureData: existing data is kept and counts as success.
bool NiDX9Renderer::CreateRenderedCubeMapRendererData(NiRenderedCubeMap* pkCubeMap) {
  if (pkCubeMap && pkCubeMap->GetRendererData()) return true;
  return NiDX9RenderedCubeMapData::Create(pkCubeMap, this) != nullptr;
}

bool NiDX9Renderer::CreateDynamicTextureRendererData(NiDynamicTexture* pkTexture) {
  if (!pkTexture) return false;
  auto* pkData = dynamic_cast<NiDX9TextureData*>(pkTexture->GetRendererData());
  // Existing data is kept if it is of the dynamic kind; with data of another kind, or none, new
  // data is made.
  if (pkData && (pkData->GetKind() & NiDX9TextureData::KIND_DYNAMIC)) return true;
  return NiDX9DynamicTextureData::Create(pkTexture, this) != nullptr;
}

// Null with a pitch of 0 means that the data is not dynamic texture data; a failed lock is
// reported by the data's own Lock. A successful lock needs a matching UnLockDynamicTexture.
void* NiDX9Renderer::LockDynamicTexture(NiTexture::RendererData* pkData, int32_t& iPitch) {
  iPitch = 0;
  auto* pkDynamic = dynamic_cast<NiDX9DynamicTextureData*>(pkData);
  return pkDynamic ? pkDynamic->Lock(iPitch) : nullptr;
}

bool NiDX9Renderer::UnLockDynamicTexture(NiTexture::RendererData* pkData) {
  auto* pkDynamic = dynamic_cast<NiDX9DynamicTextureData*>(pkData);
  return pkDynamic && pkDynamic->UnLock();
}

// Wraps a Direct3D texture made elsewhere in an engine texture. The smart pointer lets the new
// engine texture go again if its data cannot be made.
NiPointer<NiTexture> NiDX9Renderer::CreateNiTextureFromD3DTexture(IDirect3DBaseTexture9* pkD3DTexture) {
  if (!pkD3DTexture) return nullptr;
  NiPointer<NiDX9Direct3DTexture> spTexture = NiDX9Direct3DTexture::Create(this);
  if (!NiDX9Direct3DTextureData::Create(spTexture, this, pkD3DTexture)) return nullptr;
  return NiPointer<NiTexture>(static_cast<NiDX9Direct3DTexture*>(spTexture));
}

// Puts another Direct3D texture behind an existing engine texture. It works for textures of type
// NiDX9Direct3DTexture; others, and null arguments, return false.
bool NiDX9Renderer::RecreateDirect3DTexture(NiTexture* pkTexture, IDirect3DBaseTexture9* pkD3DTexture) {
  auto* pkDirect = NiDynamicCast<NiDX9Direct3DTexture>(pkTexture);
  return pkDirect && pkD3DTexture && NiDX9Direct3DTextureData::Create(pkDirect, this, pkD3DTexture);
}

// Loading threads make source textures while the drawing thread binds them.
bool NiDX9Renderer::CreateSourceTextureData(NiSourceTexture* pkTexture) {
  if (!pkTexture) return false;
  NiRendererLock& kLock = GetTextureLock();
  kLock.Lock();
  // The result of Create is not passed on: true says that a texture was given, and callers look at
  // its renderer data to see whether it was made.
  NiDX9SourceTextureData::Create(pkTexture, this);
  kLock.Unlock();
  return true;
}

// Chooses from the row of plain textures, by the same search that the rendered textures use for
// their target rows.
const NiPixelFormatDesc* NiDX9Renderer::FindClosestPixelFormat(const NiTexture::FormatPrefs& kPrefs) const {
  return NiDX9TextureData::FindTargetFormat(*this, TEXTURE_ROW, kPrefs);
}

// The caller's table must have room for TEXTURE_FORMAT_SLOTS pointers. Slots the device does not
// support are filled with null.
void NiDX9Renderer::GetTextureFormatRow(uint32_t uiRow, const NiPixelFormatDesc** ppkTable) const {
  for (uint32_t uiSlot = 0; uiSlot < TEXTURE_FORMAT_SLOTS; ++uiSlot) ppkTable[uiSlot] = GetTextureFormat(uiRow, uiSlot);
}

// Null for an index out of range as well as for an unsupported format. The object belongs to the
// renderer and lasts until the tables are rebuilt, which a device reset does.
const NiPixelFormatDesc* NiDX9Renderer::GetTextureFormat(uint32_t uiRow, uint32_t uiSlot) const {
  return uiRow < TEXTURE_FORMAT_ROWS && uiSlot < TEXTURE_FORMAT_SLOTS ? m_aaspTextureFormats[uiRow][uiSlot].get()
                                                                      : nullptr;
}

void NiDX9Renderer::BuildTextureFormatRow(uint32_t uiRow, uint32_t uiResourceType) {
  // Slots 6 and 7 (palettes) stay empty.
  static const NiPixelFormatDesc* const kSlots[TEXTURE_FORMAT_SLOTS] = {
      &NiPixelFormatDesc::FMT_X1R5G5B5,  &NiPixelFormatDesc::FMT_R5G6B5,   &NiPixelFormatDesc::FMT_X8R8G8B8,
      &NiPixelFormatDesc::FMT_A1R5G5B5,  &NiPixelFormatDesc::FMT_A4R4G4B4, &NiPixelFormatDesc::FMT_A8R8G8B8,
      nullptr,                           nullptr,                          &NiPixelFormatDesc::FMT_DXT1,
      &NiPixelFormatDesc::FMT_DXT3,      &NiPixelFormatDesc::FMT_DXT5,     &NiPixelFormatDesc::FMT_V8U8,
      &NiPixelFormatDesc::FMT_L6V5U5,    &NiPixelFormatDesc::FMT_X8L8V8U8, &NiPixelFormatDesc::FMT_V8,
      &NiPixelFormatDesc::FMT_A8,        &NiPixelFormatDesc::FMT_R16F,     &NiPixelFormatDesc::FMT_G16R16F,
      &NiPixelFormatDesc::FMT_A16B16G16R16F, &NiPixelFormatDesc::FMT_R32F, &NiPixelFormatDesc::FMT_G32R32F,
      &NiPixelFormatDesc::FMT_A32B32G32R32F};
  for (uint32_t uiSlot = 0; uiSlot < TEXTURE_FORMAT_SLOTS; ++uiSlot) {
    std::unique_ptr<NiPixelFormatDesc>& rspFormat = m_aaspTextureFormats[uiRow][uiSlot];
    // Emptied first, so that a format no longer supported after a reset does not stay in the
    // table.
    rspFormat.reset();
    if (!kSlots[uiSlot]) continue;
    // A copy, since the shared format constants must not take on this device's slot and format
    // numbers.
    auto spCopy = std::make_unique<NiPixelFormatDesc>(*kSlots[uiSlot]);
    spCopy->SetRendererExtra(uiSlot);
    spCopy->SetRendererFormat(NiDX92DBufferData::GetD3DFormat(*spCopy));
    // Every row asks the device with usage 0: the render-target rows list
    // the same formats as the plain rows of their resource type.
    if (g_pkD3D->CheckDeviceFormat(m_uiAdapter, m_uiDeviceType, m_eDisplayFormat, 0, uiResourceType,
                                   spCopy->GetRendererFormat()) == D3D_OK)
      rspFormat = std::move(spCopy);
  }
}

// Builds the format tables, then a default format, a plain white image and the ramp texture from
// them. It runs in Initialize and again after a device reset, and replaces what an earlier run
// left.
bool NiDX9Renderer::InitializeTextureDefaults() {
  // Rows 0 and 1 are checked for flat textures, the later rows for cube textures.
  for (uint32_t uiRow = 0; uiRow < TEXTURE_FORMAT_ROWS; ++uiRow)
    BuildTextureFormatRow(uiRow, uiRow < 2 ? D3DRTYPE_TEXTURE : D3DRTYPE_CUBETEXTURE);
  // Slots in order of preference: R5G6B5 first, then X1R5G5B5, X8R8G8B8, A4R4G4B4, A1R5G5B5 and
  // A8R8G8B8. The first one the device supports is used; a row without one keeps null entries.
  static constexpr uint32_t kDefaultOrder[] = {1, 0, 2, 4, 3, 5};
  m_uiDefaultSlot = NO_TEXTURE_FORMAT;
  for (uint32_t uiRow = 0; uiRow < TEXTURE_FORMAT_ROWS; ++uiRow) {
    m_apkDefaultFormats[uiRow] = nullptr;
    m_aspDefaultImages[uiRow] = nullptr;
    for (uint32_t uiSlot : kDefaultOrder) {
      const NiPixelFormatDesc* pkFormat = m_aaspTextureFormats[uiRow][uiSlot].get();
      if (!pkFormat) continue;
      m_apkDefaultFormats[uiRow] = pkFormat;
      // The default slot is that of row 0; it stays NO_TEXTURE_FORMAT if that row has none of the
      // six.
      if (uiRow == 0) m_uiDefaultSlot = uiSlot;
      auto* pkImage = new NiPixelData(4, 4, *pkFormat);
      // Bits divided by 8 give bytes: 4 * 4 * 16 / 8 = 32 for a 16-bit format. Bytes of 0xFF make
      // the image white and, where there is alpha, opaque.
      std::memset(pkImage->GetPixels(), 0xFF, 4 * 4 * pkFormat->GetBitsPerPixel() / 8);
      m_aspDefaultImages[uiRow] = pkImage;
      break;
    }
  }
  if (m_apkDefaultFormats[0]) NiTexture::SetErrorPixelFormat(*m_apkDefaultFormats[0]);
  // Black then white in row 0's format; the texture itself needs the device
  // texture code.
  m_spRamp = nullptr;
  if (const NiPixelFormatDesc* pkFormat = m_apkDefaultFormats[0]) {
    auto* pkRamp = new NiPixelData(2, 1, *pkFormat);
    // One pixel in bytes: the first pixel is filled with zeros and the second, uiBytes further on,
    // with ones.
    const uint32_t uiBytes = pkFormat->GetBitsPerPixel() / 8;
    std::memset(pkRamp->GetPixels(), 0x00, uiBytes);
    std::memset(pkRamp->GetPixels() + uiBytes, 0xFF, uiBytes);
    NiTexture::FormatPrefs kPrefs;
    kPrefs.m_ePixelLayout = 6;
    kPrefs.m_eAlphaFmt = 0;
    kPrefs.m_eMipMapped = 0;
    m_spRamp = NiSourceTexture::Create(pkRamp, kPrefs);
  }
  return true;
}

// ---- Extra windows ----

bool NiDX9Renderer::CreateWindowedFramebuffer(const CreationParameters& kParams) {
  if (!kParams.hDeviceWindow || m_kWindowGroups.count(kParams.hDeviceWindow)) return true;
  CreationParameters kWindow = kParams;
  // With size 0 Direct3D takes the back buffer's size from the window.
  kWindow.uiWidth = 0;
  kWindow.uiHeight = 0;
  D3DPRESENT_PARAMETERS kPresent;
  if (!BuildPresentParameters(kParams.hDeviceWindow, kWindow, kPresent)) return false;
  Ni2DBuffer* pkBack = nullptr;
  NiDX9SwapChainBufferData* pkChain = NiDX9SwapChainBufferData::Create(m_pkDevice, kPresent, pkBack);
  if (!pkChain) return false;
  // Held from here on, so the back buffer goes again if the group cannot be made.
  NiPointer<Ni2DBuffer> spBack = pkBack;
  NiPointer<NiRenderTargetGroup> spGroup = NiRenderTargetGroup::Create(1, this);
  if (!spGroup) return false;
  spGroup->AttachBuffer(spBack, 0);
  // Entered in the list that Recreate walks, so the chain is shut down and rebuilt with the main
  // buffers at a device reset.
  m_kWindowGroups[kParams.hDeviceWindow] = spGroup;
  Ni2DBuffer* pkDepth = nullptr;
  // The window keeps its group without a depth buffer if none can be made, and the call still
  // succeeds.
  if (NiDX9SwapChainDepthStencilBufferData::Create(m_pkDevice, *pkChain, pkDepth)) {
    NiPointer<Ni2DBuffer> spDepth = pkDepth;
    spGroup->AttachDepthStencilBuffer(spDepth);
  }
  return true;
}

void NiDX9Renderer::DestroyWindowedFramebuffer(HWND hWindow) {
  auto kIt = m_kWindowGroups.find(hWindow);
  if (kIt == m_kWindowGroups.end()) return;
  // The bound group is held by a plain pointer, which would be left dangling if the window's group
  // went now. End the use of the group before destroying its window.
  if (kIt->second == m_pkCurrentOnscreenGroup) {
    ReportError("NiDX9Renderer::DestroyWindowedFramebuffer - destroying swap chain that is a current render target\n");
    return;
  }
  // Lets go of the list's reference; a present still queued keeps its buffer data through a
  // reference of its own.
  m_kWindowGroups.erase(kIt);
}

// Null for a window without a group. The pointer carries no reference and lasts as long as the
// window stays in the list, unless the caller takes one.
NiRenderTargetGroup* NiDX9Renderer::GetWindowedFramebuffer(HWND hWindow) const {
  auto kIt = m_kWindowGroups.find(hWindow);
  return kIt == m_kWindowGroups.end() ? nullptr : static_cast<NiRenderTargetGroup*>(kIt->second);
}
