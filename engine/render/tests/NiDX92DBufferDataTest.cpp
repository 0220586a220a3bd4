/*
 * Checks how Direct3D 9 formats map to engine pixel formats and back, and how buffer data wraps
 * the surfaces that a device creates for itself. Create returns the data object and hands out its
 * Ni2DBuffer through the last argument; the test keeps that buffer in the fixture while it uses
 * the data. The buffers are then bound, shut down around a device reset, rebuilt and asked for
 * their type records. Remembered target bindings are static, so the fixture forgets them before
 * and after each test.
 */
#include "engine/render/NiDX92DBufferData.h"

#include "engine/render/NiDX9DepthStencilBufferData.h"
#include "engine/render/NiDX9ImplicitBufferData.h"
#include "engine/render/NiDX9ImplicitDepthStencilBufferData.h"
#include "engine/render/NiDX9SwapChainBufferData.h"
#include "engine/system/NiPointer.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "platform/d3d9/tests/D3D9TestDevice.h"

namespace {

TEST(DX9PixelFormatTest, DirectFormatsBecomePredefinedRecords) {
  // Formats without a layout of their own are expected as opaque records of the same width, such
  // as D24FS8 as 32 opaque bits. An unlisted value such as 999 becomes the FMT_DEVICE_OTHER
  // record.
  struct Case {
    D3DFORMAT eFormat;
    const NiPixelFormatDesc* pkRecord;
  } const akCases[] = {
      {D3DFMT_X8R8G8B8, &NiPixelFormatDesc::FMT_X8R8G8B8},
      {D3DFMT_D16_LOCKABLE, &NiPixelFormatDesc::FMT_D16},
      {D3DFMT_D24FS8, &NiPixelFormatDesc::FMT_OPAQUE32},
      {D3DFMT_D32F_LOCKABLE, &NiPixelFormatDesc::FMT_OPAQUE32},
      {D3DFMT_A16B16G16R16, &NiPixelFormatDesc::FMT_A16B16G16R16F},
      {D3DFMT_Q16W16V16U16, &NiPixelFormatDesc::FMT_OPAQUE64},
      {D3DFMT_A16B16G16R16F, &NiPixelFormatDesc::FMT_A16B16G16R16F},
      {D3DFMT_CxV8U8, &NiPixelFormatDesc::FMT_OPAQUE16},
      {D3DFMT_DXT3, &NiPixelFormatDesc::FMT_DXT3},
      {999, &NiPixelFormatDesc::FMT_DEVICE_OTHER},
  };
  for (const Case& kCase : akCases) {
    const auto spFormat = NiDX92DBufferData::CreatePixelFormat(kCase.eFormat);
    EXPECT_EQ(spFormat->GetKind(), kCase.pkRecord->GetKind()) << kCase.eFormat;
    EXPECT_EQ(spFormat->GetBitsPerPixel(), kCase.pkRecord->GetBitsPerPixel()) << kCase.eFormat;
    // The exact Direct3D code is kept beside the layout. That is how D16_LOCKABLE, which is
    // compared with the plain D16 record, still converts back to D16_LOCKABLE and not to D16.
    EXPECT_EQ(spFormat->GetRendererFormat(), kCase.eFormat);
    EXPECT_EQ(spFormat->GetRendererExtra(), 0u);
    EXPECT_EQ(NiDX92DBufferData::GetD3DFormat(*spFormat), kCase.eFormat);
  }
  // The float depth formats are opaque words: no depth channel.
  EXPECT_EQ(NiDX92DBufferData::CreatePixelFormat(D3DFMT_D24FS8)->GetChannelBits(NiPixelFormatDesc::CHAN_DEPTH), 0u);
}

TEST(DX9PixelFormatTest, PixelFormatsWithoutRendererCodeAreMatchedByLayout) {
  struct Case {
    const NiPixelFormatDesc* pkRecord;
    D3DFORMAT eFormat;
  } const akCases[] = {
      {&NiPixelFormatDesc::FMT_R5G6B5, D3DFMT_R5G6B5},     {&NiPixelFormatDesc::FMT_X1R5G5B5, D3DFMT_X1R5G5B5},
      {&NiPixelFormatDesc::FMT_A8R8G8B8, D3DFMT_A8R8G8B8}, {&NiPixelFormatDesc::FMT_A1R5G5B5, D3DFMT_A1R5G5B5},
      {&NiPixelFormatDesc::FMT_R8G8B8, D3DFMT_R8G8B8},     {&NiPixelFormatDesc::FMT_DXT5, D3DFMT_DXT5},
      {&NiPixelFormatDesc::FMT_D24S8, D3DFMT_D24S8},       {&NiPixelFormatDesc::FMT_D24X8, D3DFMT_D24X8},
      {&NiPixelFormatDesc::FMT_D15S1, D3DFMT_D15S1},       {&NiPixelFormatDesc::FMT_D16, D3DFMT_D16},
      {&NiPixelFormatDesc::FMT_V8U8, D3DFMT_V8U8},         {&NiPixelFormatDesc::FMT_R32F, D3DFMT_R32F},
  };
  for (const Case& kCase : akCases) {
    // Works on a copy because the predefined records are shared and must keep their renderer
    // codes.
    NiPixelFormatDesc kFormat = *kCase.pkRecord;
    // With the code removed, GetD3DFormat can go only by the layout, so near relatives such as
    // D24S8 and D24X8 must still be told apart.
    kFormat.SetRendererFormat(NiPixelFormatDesc::ANY_RENDERER_FORMAT);
    EXPECT_EQ(NiDX92DBufferData::GetD3DFormat(kFormat), kCase.eFormat) << kCase.eFormat;
  }
}

class BufferDataTest : public D3D9DeviceTest {
 protected:
  void SetUp() override {
    D3D9DeviceTest::SetUp();
    // Binding skips the device call when the target is remembered as bound. A binding remembered
    // from an earlier test's device would make a needed call look redundant on this one.
    NiDX92DBufferData::ForgetBindings();
  }
  void TearDown() override {
    // The buffers wrap surfaces of the device, so they are released before the base class takes
    // the device down.
    m_spBack = nullptr;
    m_spDepth = nullptr;
    NiDX92DBufferData::ForgetBindings();
    D3D9DeviceTest::TearDown();
  }
  // Held by the fixture so that TearDown releases them even when an ASSERT ends the test early.
  NiPointer<Ni2DBuffer> m_spBack;
  NiPointer<Ni2DBuffer> m_spDepth;
};

TEST_F(BufferDataTest, ImplicitBuffersWrapTheDeviceSurfaces) {
  Ni2DBuffer* pkBack = nullptr;
  NiDX9ImplicitBufferData* pkData = NiDX9ImplicitBufferData::Create(m_pkDevice, m_kParams, pkBack);
  ASSERT_NE(pkData, nullptr);
  m_spBack = pkBack;
  EXPECT_EQ(pkBack->GetWidth(), 64u);
  EXPECT_EQ(pkData->GetPixelFormat()->GetRendererFormat(), D3DFMT_X8R8G8B8);
  EXPECT_TRUE(pkData->CanDisplayFrame());

  Ni2DBuffer* pkDepth = nullptr;
  auto* pkDepthData = NiDX9ImplicitDepthStencilBufferData::Create(m_pkDevice, pkDepth);
  ASSERT_NE(pkDepthData, nullptr);
  m_spDepth = pkDepth;
  EXPECT_TRUE(pkDepthData->HasValidDepthBuffer());
  EXPECT_TRUE(pkDepthData->HasValidStencilBuffer());

  // Binding what is bound costs no device call.
  Log().Forget();
  // Forget dropped the calls made while creating the buffers, so the count below covers these
  // three binds, which together cost a single call.
  EXPECT_TRUE(pkData->SetRenderTarget(m_pkDevice, 0));
  EXPECT_TRUE(pkData->SetRenderTarget(m_pkDevice, 0));
  EXPECT_TRUE(pkDepthData->SetDepthTarget(m_pkDevice));
  EXPECT_EQ(Log().Calls().size(), 1u);
  // Direct3D 9 has at most four render targets, 0 to 3, so 4 is out of range.
  EXPECT_FALSE(pkData->SetRenderTarget(m_pkDevice, 4));

  // Released before a reset, rebuilt after it at the new size.
  pkData->Shutdown();
  // Direct3D 9 refuses to reset a device while its implicit surfaces are still referenced, so both
  // must let go first.
  pkDepthData->Shutdown();
  D3DPRESENT_PARAMETERS kParams = DefaultParameters();
  kParams.BackBufferWidth = 128;
  // D16 has no stencil bits, which is why the stencil check turns from true to false after the
  // rebuild.
  kParams.AutoDepthStencilFormat = D3DFMT_D16;
  ASSERT_EQ(m_pkDevice->Reset(&kParams), D3D_OK);
  ASSERT_TRUE(pkData->Recreate(m_pkDevice));
  ASSERT_TRUE(pkDepthData->Recreate(m_pkDevice));
  // The same Ni2DBuffer object now reports the new width, so whoever holds it need not fetch
  // another one.
  EXPECT_EQ(pkBack->GetWidth(), 128u);
  EXPECT_FALSE(pkDepthData->HasValidStencilBuffer());
  EXPECT_TRUE(pkData->DisplayFrame());
}

TEST_F(BufferDataTest, BufferDataRecordsNameTheirKinds) {
  Ni2DBuffer* pkBack = nullptr;
  NiDX9ImplicitBufferData* pkData = NiDX9ImplicitBufferData::Create(m_pkDevice, m_kParams, pkBack);
  ASSERT_NE(pkData, nullptr);
  m_spBack = pkBack;
  Ni2DBuffer* pkDepth = nullptr;
  auto* pkDepthData = NiDX9ImplicitDepthStencilBufferData::Create(m_pkDevice, pkDepth);
  ASSERT_NE(pkDepthData, nullptr);
  m_spDepth = pkDepth;

  EXPECT_STREQ(pkData->GetTypeRecord()->GetName(), "NiDX9ImplicitBufferData");
  // Presented buffers share the on-screen record between theirs and the base.
  EXPECT_EQ(pkData->GetTypeRecord()->GetBase(), &NiDX9OnscreenBufferData::ms_kTypeRecord);
  // Checked on the static record, so no swap chain has to be created.
  EXPECT_EQ(NiDX9SwapChainBufferData::ms_kTypeRecord.GetBase(), &NiDX9OnscreenBufferData::ms_kTypeRecord);
  EXPECT_STREQ(NiDX9OnscreenBufferData::ms_kTypeRecord.GetName(), "NiDX9OnscreenBufferData");
  EXPECT_EQ(NiDX9OnscreenBufferData::ms_kTypeRecord.GetBase(), &NiDX92DBufferData::ms_kTypeRecord);
  // Depth data branches off beside the on-screen buffers; the two share only NiDX92DBufferData as
  // a base.
  EXPECT_FALSE(NiIsKindOf(&NiDX9OnscreenBufferData::ms_kTypeRecord, pkDepthData));
  EXPECT_TRUE(NiIsKindOf(&NiDX92DBufferData::ms_kTypeRecord, pkData));
  EXPECT_FALSE(NiIsKindOf(&NiDX9DepthStencilBufferData::ms_kTypeRecord, pkData));
  EXPECT_STREQ(pkDepthData->GetTypeRecord()->GetName(), "NiDX9ImplicitDepthStencilBufferData");
  EXPECT_TRUE(NiIsKindOf(&NiDX9DepthStencilBufferData::ms_kTypeRecord, pkDepthData));
  EXPECT_TRUE(NiIsKindOf(&NiDX92DBufferData::ms_kTypeRecord, pkDepthData));
  // NiIsKindOf also accepts derived classes, as above, while NiIsExactClass wants the object's own
  // record.
  EXPECT_FALSE(NiIsExactClass(&NiDX9DepthStencilBufferData::ms_kTypeRecord, pkDepthData));
  // The chain ends here: a null base marks the root of this hierarchy.
  EXPECT_EQ(NiDX92DBufferData::ms_kTypeRecord.GetBase(), nullptr);
}

TEST_F(BufferDataTest, ExtraTargetsAreUnboundButTargetZeroStays) {
  Ni2DBuffer* pkBack = nullptr;
  ASSERT_NE(NiDX9ImplicitBufferData::Create(m_pkDevice, m_kParams, pkBack), nullptr);
  m_spBack = pkBack;
  Log().Forget();
  // Direct3D 9 does not allow target 0 to be set to null, so this request makes no device call.
  // Target 2 has nothing bound to it, so clearing it makes none either.
  NiDX92DBufferData::ClearRenderTarget(m_pkDevice, 0);
  NiDX92DBufferData::ClearRenderTarget(m_pkDevice, 2);
  EXPECT_TRUE(Log().Calls().empty());
  EXPECT_TRUE(NiDX92DBufferData::ClearDepthStencilTarget(m_pkDevice));
}

}  // namespace
