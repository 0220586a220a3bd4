/*
 * Checks how an IDirect3D9 object creates devices and answers questions about adapters, formats
 * and caps, all of it drawn from the one simulated machine behind D3D9Machine::Get(). The fixture
 * puts that machine back to its defaults, makes the Direct3D object and fills in windowed 640x480
 * parameters; a test then bends the parameters or the machine and looks at the result of Create.
 * The machine is shared between tests, so a fault, refusal or caps change lasts until the next
 * Reset. The last test needs no fixture, as it builds caps directly from shader versions.
 */
#include "platform/d3d9/D3D9Caps.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/IDirect3D9.h"
#include "platform/d3d9/IDirect3DDevice9.h"

#include <gtest/gtest.h>

namespace {

class Direct3DTest : public ::testing::Test {
 protected:
  // The machine is reset before Direct3DCreate9, or a fault armed earlier could fail the fixture's
  // own creation.
  void SetUp() override {
    D3D9Machine::Get().Reset();
    m_pkD3D = Direct3DCreate9(D3D_SDK_VERSION);
    ASSERT_NE(m_pkD3D, nullptr);
    m_kParams.BackBufferWidth = 640;
    m_kParams.BackBufferHeight = 480;
    m_kParams.BackBufferFormat = D3DFMT_X8R8G8B8;
    m_kParams.BackBufferCount = 1;
    m_kParams.SwapEffect = D3DSWAPEFFECT_DISCARD;
    m_kParams.Windowed = 1;
  }
  void TearDown() override {
    m_pkD3D->Release();
    D3D9Machine::Get().Reset();
  }
  // Tries one creation and keeps only its result: a device that was made is released at once, so a
  // test may call this many times. m_kParams goes in by address, and creation may write to it.
  HRESULT Create(uint32_t uiType, uint32_t uiBehaviour) {
    IDirect3DDevice9* pkDevice = nullptr;
    const HRESULT hr = m_pkD3D->CreateDevice(0, uiType, nullptr, uiBehaviour, &m_kParams, &pkDevice);
    if (pkDevice) pkDevice->Release();
    return hr;
  }

  IDirect3D9* m_pkD3D = nullptr;
  D3DPRESENT_PARAMETERS m_kParams = {};
};

TEST_F(Direct3DTest, CreationNeedsTheSdkVersionAndCanBeFailed) {
  EXPECT_EQ(Direct3DCreate9(31), nullptr);
  // The version is the accepted one here, so the null can come only from the armed fault.
  D3D9Machine::Get().m_kFaults.Arm(D3D9Call::Direct3DCreate);
  EXPECT_EQ(Direct3DCreate9(D3D_SDK_VERSION), nullptr);
}

TEST_F(Direct3DTest, TooManyBackBuffersAreLoweredAndRefused) {
  m_kParams.BackBufferCount = 5;
  EXPECT_EQ(Create(D3DDEVTYPE_HAL, D3DCREATE_HARDWARE_VERTEXPROCESSING), D3DERR_INVALIDCALL);
  // The refused call has written the highest allowed count, 3, over the 5 asked for. Repeating the
  // call with the same parameters therefore succeeds.
  EXPECT_EQ(m_kParams.BackBufferCount, 3u);
  EXPECT_EQ(Create(D3DDEVTYPE_HAL, D3DCREATE_HARDWARE_VERTEXPROCESSING), D3D_OK);
}

TEST_F(Direct3DTest, RefusalsPerDeviceTypeAndVertexProcessing) {
  // A refusal names a device type together with its vertex processing, so the same type with mixed
  // processing is still made.
  D3D9Machine::Get().m_kDeviceRefusals.push_back({D3DDEVTYPE_HAL, D3DCREATE_HARDWARE_VERTEXPROCESSING});
  EXPECT_EQ(Create(D3DDEVTYPE_HAL, D3DCREATE_HARDWARE_VERTEXPROCESSING), D3DERR_NOTAVAILABLE);
  EXPECT_EQ(Create(D3DDEVTYPE_HAL, D3DCREATE_MIXED_VERTEXPROCESSING), D3D_OK);
  // A pure device needs hardware vertex processing.
  EXPECT_EQ(Create(D3DDEVTYPE_REF, D3DCREATE_SOFTWARE_VERTEXPROCESSING | D3DCREATE_PUREDEVICE), D3DERR_INVALIDCALL);
  // Reference caps with a zero DeviceType mean that the adapter has no reference device. The
  // answer is then NOTAVAILABLE, unlike the INVALIDCALL given above for a bad mix of flags.
  D3D9Machine::Get().m_kAdapters[0].kRefCaps.DeviceType = 0;
  EXPECT_EQ(Create(D3DDEVTYPE_REF, D3DCREATE_SOFTWARE_VERTEXPROCESSING), D3DERR_NOTAVAILABLE);
}

TEST_F(Direct3DTest, MultisampleRules) {
  uint32_t uiLevels = 0;
  EXPECT_EQ(m_pkD3D->CheckDeviceMultiSampleType(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, 1, 1, &uiLevels), D3D_OK);
  EXPECT_EQ(uiLevels, 4u);
  EXPECT_EQ(m_pkD3D->CheckDeviceMultiSampleType(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, 1, 3, &uiLevels),
            D3DERR_NOTAVAILABLE);
  m_kParams.MultiSampleType = D3DMULTISAMPLE_NONMASKABLE;
  // Four quality levels are numbered 0 to 3, so 4 is one past the end and 3 is the highest that
  // passes.
  m_kParams.MultiSampleQuality = 4;
  EXPECT_EQ(Create(D3DDEVTYPE_HAL, D3DCREATE_HARDWARE_VERTEXPROCESSING), D3DERR_INVALIDCALL);
  m_kParams.MultiSampleQuality = 3;
  // The quality is valid by now, so the flag alone causes the refusal: a multisampled back buffer
  // cannot be lockable. Clearing it lets the same parameters through.
  m_kParams.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;
  EXPECT_EQ(Create(D3DDEVTYPE_HAL, D3DCREATE_HARDWARE_VERTEXPROCESSING), D3DERR_INVALIDCALL);
  m_kParams.Flags = 0;
  EXPECT_EQ(Create(D3DDEVTYPE_HAL, D3DCREATE_HARDWARE_VERTEXPROCESSING), D3D_OK);
}

TEST_F(Direct3DTest, FullScreenNeedsAListedMode) {
  m_kParams.Windowed = 0;
  // Full screen, the refresh rate has to belong to a listed mode: 75 does, 100 does not. The size
  // and format stay those of the fixture.
  m_kParams.FullScreen_RefreshRateInHz = 75;
  EXPECT_EQ(Create(D3DDEVTYPE_HAL, D3DCREATE_HARDWARE_VERTEXPROCESSING), D3D_OK);
  m_kParams.FullScreen_RefreshRateInHz = 100;
  EXPECT_EQ(Create(D3DDEVTYPE_HAL, D3DCREATE_HARDWARE_VERTEXPROCESSING), D3DERR_INVALIDCALL);
}

TEST_F(Direct3DTest, QueriesAnswerFromTheMachine) {
  D3D9Machine& kMachine = D3D9Machine::Get();
  kMachine.m_kRefusedTextureFormats.insert(D3DFMT_DXT5);
  kMachine.m_kRefusedDepthMatches.insert({D3DFMT_R5G6B5, D3DFMT_D24S8});
  EXPECT_EQ(m_pkD3D->GetAdapterCount(), 1u);
  EXPECT_EQ(m_pkD3D->GetAdapterModeCount(0, D3DFMT_X8R8G8B8), 12u);
  D3DDISPLAYMODE kMode = {};
  ASSERT_EQ(m_pkD3D->EnumAdapterModes(0, D3DFMT_R5G6B5, 1, &kMode), D3D_OK);
  EXPECT_EQ(kMode.RefreshRate, 75u);
  // Mode indexes start at 0, so index 12 lies past a list of 12 modes.
  EXPECT_EQ(m_pkD3D->EnumAdapterModes(0, D3DFMT_R5G6B5, 12, &kMode), D3DERR_INVALIDCALL);
  EXPECT_EQ(m_pkD3D->CheckDeviceFormat(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, 0, D3DRTYPE_TEXTURE, D3DFMT_DXT5),
            D3DERR_NOTAVAILABLE);
  EXPECT_EQ(m_pkD3D->CheckDeviceFormat(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, 0, D3DRTYPE_TEXTURE, D3DFMT_DXT1), D3D_OK);
  EXPECT_EQ(m_pkD3D->CheckDeviceFormat(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, D3DUSAGE_DEPTHSTENCIL, D3DRTYPE_SURFACE,
                                       D3DFMT_D24S8),
            D3D_OK);
  // The refusal holds for the pair of formats. D24S8 by itself was accepted as a depth surface
  // just above.
  EXPECT_EQ(m_pkD3D->CheckDepthStencilMatch(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, D3DFMT_R5G6B5, D3DFMT_D24S8),
            D3DERR_NOTAVAILABLE);
  kMachine.m_kFaults.Arm(D3D9Call::GetDeviceCaps);
  D3DCAPS9 kCaps;
  // The fault is spent by this call, which is why the same query succeeds right after it.
  EXPECT_EQ(m_pkD3D->GetDeviceCaps(0, D3DDEVTYPE_HAL, &kCaps), E_FAIL);
  ASSERT_EQ(m_pkD3D->GetDeviceCaps(0, D3DDEVTYPE_HAL, &kCaps), D3D_OK);
  EXPECT_EQ(kCaps.PixelShaderVersion, D3DPS_VERSION(2, 0));
}

TEST(D3D9CapsTest, PresetsCarryTheShaderVersions) {
  const D3DCAPS9 kCaps = D3D9MakeCaps(D3DDEVTYPE_HAL, 0x300, 0x104);
  // The version passed in fills the low half, major in the high byte and minor in the low one:
  // 0x300 is 3.0 and gives 0xFFFE0300. Pixel shaders carry 0xFFFF in the upper half instead.
  EXPECT_EQ(kCaps.VertexShaderVersion, 0xFFFE0300u);
  EXPECT_EQ(kCaps.PixelShaderVersion, 0xFFFF0104u);
  EXPECT_EQ(kCaps.NumSimultaneousRTs, 1u);
  // No shader support is a plain 0, without the 0xFFFE prefix, so that comparisons against a
  // version come out lower.
  EXPECT_EQ(D3D9MakeCaps(D3DDEVTYPE_HAL, 0, 0).VertexShaderVersion, 0u);
}

}  // namespace
