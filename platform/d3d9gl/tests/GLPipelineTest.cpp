// Transforms, lights, fog, texture stages and the life of a device drawing
// with the GL backend, against values worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/d3d9/IDirect3DIndexBuffer9.h"
#include "platform/d3d9/IDirect3DVertexBuffer9.h"
#include "platform/d3d9/IDirect3DVertexDeclaration9.h"
#include "platform/d3d9/IDirect3DVertexShader9.h"
#include "platform/d3d9/tests/D3D9PngCheck.h"
#include "platform/d3d9gl/tests/GLTestDevice.h"
#include "testing/TempDir.h"

namespace gltest {
namespace {

// Draws small shapes through a Direct3D 9 device and compares single pixels with expected colours.
// Each test sets device state, draws inside a scene closed by End, and only then reads pixels
// back. Colours are 0xAARRGGBB, so Channel takes a shift of 16 for red, 8 for green and 0 for
// blue. Tests that draw a second time without clearing call BeginScene directly instead of Begin,
// so what the first pass left can still be checked. Textures, buffers and shaders are unbound
// before they are released.
constexpr uint32_t kPipeBlue = 0xFF0000FF, kPipeRed = 0xFFFF0000, kPipeGreen = 0xFF00FF00, kPipeWhite = 0xFFFFFFFF;

// Matrices work on row vectors: a translation goes in row 3 (m[3][2] moves z), and column 3 makes
// w (m[2][3] = 1 adds z to it).
D3DMATRIX PipeIdentity() { return D3DMATRIX{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}}; }

// A vertex in model space with a normal.
struct LitVertex {
  // Order and packing must match D3DFVF_XYZ | D3DFVF_NORMAL: position, then normal, 24 bytes in
  // all. The struct's size is also the stride given to the draw.
  float x, y, z, nx, ny, nz;
};

// A square from -fHalf to fHalf at depth fZ facing the viewer (normal -z),
// clockwise on screen, as a fan.
void LitSquare(float fHalf, float fZ, LitVertex* pkOut) {
  // pkOut needs room for four vertices. From the top left corner round to the bottom left, the fan
  // makes triangles 0, 1, 2 and 0, 2, 3.
  pkOut[0] = {-fHalf, fHalf, fZ, 0, 0, -1};
  pkOut[1] = {fHalf, fHalf, fZ, 0, 0, -1};
  pkOut[2] = {fHalf, -fHalf, fZ, 0, 0, -1};
  pkOut[3] = {-fHalf, -fHalf, fZ, 0, 0, -1};
}

class GLPipelineTest : public GLDeviceTest {
 protected:
  // Needs a scene already begun. A failed ASSERT here leaves only this helper; the calling test
  // goes on to its own checks.
  void DrawLitSquare(float fHalf, float fZ) {
    LitVertex akSquare[4];
    LitSquare(fHalf, fZ, akSquare);
    ASSERT_EQ(m_pkDevice->SetFVF(D3DFVF_XYZ | D3DFVF_NORMAL), D3D_OK);
    ASSERT_EQ(m_pkDevice->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, akSquare, sizeof(LitVertex)), D3D_OK);
  }
};

TEST_F(GLPipelineTest, WorldScaleAndViewportPlaceTheSquare) {
  WhiteMaterial();
  m_pkDevice->SetRenderState(D3DRS_AMBIENT, 0xFFFFFFFF);
  // Lit alpha is the diffuse material's.
  D3DMATERIAL9 kMaterial = {};
  kMaterial.Diffuse = {0.0f, 0.0f, 0.0f, 1.0f};
  // White global ambient times this green gives the lit colour, and with alpha 1 from the diffuse
  // the pixel is exactly kPipeGreen.
  kMaterial.Ambient = {0.0f, 1.0f, 0.0f, 1.0f};
  m_pkDevice->SetMaterial(&kMaterial);
  Begin(kPipeBlue);
  D3DMATRIX kWorld = PipeIdentity();
  // Corners at -1 and 1 move to -0.5 and 0.5, and 32 + 32x puts the edges at 16 and 48. The checks
  // below sit on both sides of these edges to catch a shift of one pixel.
  kWorld.m[0][0] = kWorld.m[1][1] = 0.5f;
  m_pkDevice->SetTransform(D3DTS_WORLD, &kWorld);
  DrawLitSquare(1.0f, 0.5f);
  End();
  // The square covers the middle half: 16..47.
  EXPECT_EQ(Pixel(16, 16), kPipeGreen);
  EXPECT_EQ(Pixel(47, 47), kPipeGreen);
  EXPECT_EQ(Pixel(15, 32), kPipeBlue);
  EXPECT_EQ(Pixel(48, 32), kPipeBlue);

  // The right half as the viewport: the whole square fills it.
  ASSERT_EQ(m_pkDevice->BeginScene(), D3D_OK);
  const D3DVIEWPORT9 kRight = {32, 0, 32, 64, 0.0f, 1.0f};
  m_pkDevice->SetViewport(&kRight);
  // Clear without rectangles covers only the viewport, so it must follow SetViewport. The other
  // way round it would wipe the left half too, and pixel 31 would turn blue.
  m_pkDevice->Clear(0, nullptr, D3DCLEAR_TARGET, kPipeBlue, 1.0f, 0);
  const D3DMATRIX kIdentity = PipeIdentity();
  // With the half scale still in place the square would cover only 40..55 across, and the corner
  // checks at 32 and 63 would fail.
  m_pkDevice->SetTransform(D3DTS_WORLD, &kIdentity);
  m_pkDevice->SetTransform(D3DTS_PROJECTION, &kIdentity);
  DrawLitSquare(1.0f, 0.5f);
  End();
  EXPECT_EQ(Pixel(32, 0), kPipeGreen);
  EXPECT_EQ(Pixel(63, 63), kPipeGreen);
  EXPECT_EQ(Pixel(31, 32), kPipeGreen);  // left of the viewport: kept from before
  EXPECT_EQ(Pixel(10, 32), kPipeBlue);
}

TEST_F(GLPipelineTest, CullingDropsCounterClockwiseFaces) {
  WhiteMaterial();
  m_pkDevice->SetRenderState(D3DRS_AMBIENT, 0xFFFFFFFF);
  D3DMATERIAL9 kMaterial = {};
  kMaterial.Diffuse = {0.0f, 0.0f, 0.0f, 1.0f};
  kMaterial.Ambient = {1.0f, 0.0f, 0.0f, 1.0f};
  m_pkDevice->SetMaterial(&kMaterial);
  LitVertex akSquare[4];
  LitSquare(1.0f, 0.5f, akSquare);
  std::swap(akSquare[1], akSquare[3]);  // counter-clockwise on screen
  Begin(kPipeBlue);
  m_pkDevice->SetFVF(D3DFVF_XYZ | D3DFVF_NORMAL);
  // No cull mode has been set in this test, so this draw relies on the Direct3D default, which
  // drops counter-clockwise faces.
  m_pkDevice->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, akSquare, sizeof(LitVertex));
  End();
  EXPECT_EQ(Pixel(32, 32), kPipeBlue);
  ASSERT_EQ(m_pkDevice->BeginScene(), D3D_OK);
  m_pkDevice->SetRenderState(D3DRS_CULLMODE, 1);  // none
  // The same vertices and vertex format as before; only the cull mode differs, so the change from
  // blue to red can come from nothing else.
  m_pkDevice->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, akSquare, sizeof(LitVertex));
  End();
  EXPECT_EQ(Pixel(32, 32), kPipeRed);
}

TEST_F(GLPipelineTest, DirectionalLightFollowsTheCosine) {
  WhiteMaterial();
  D3DLIGHT9 kLight = {};
  kLight.Type = 3;
  kLight.Diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
  // Travelling at 53.13 degrees to the square's normal: N.L = 0.6.
  kLight.Direction = {0.8f, 0.0f, 0.6f};
  ASSERT_EQ(m_pkDevice->SetLight(0, &kLight), D3D_OK);
  m_pkDevice->LightEnable(0, 1);
  Begin(0);
  DrawLitSquare(1.0f, 0.5f);
  End();
  const uint32_t uiPixel = Pixel(32, 32);
  // 0.6 x 255 = 153. Direction is the way the light travels, so N.L is taken against its reverse:
  // (0, 0, -1) . (-0.8, 0, -0.6) = 0.6.
  EXPECT_NEAR(Channel(uiPixel, 16), 153, 1);
  EXPECT_NEAR(Channel(uiPixel, 8), 153, 1);
  EXPECT_NEAR(Channel(uiPixel, 0), 153, 1);
  EXPECT_EQ(uiPixel >> 24, 0xFFu);
  // Light from behind leaves the square black.
  kLight.Direction = {0.0f, 0.0f, -1.0f};
  // The device has to be given the changed light again, while light 0 stays enabled. N.L is now -1
  // and is clamped to 0; alpha comes from the material and stays whole.
  m_pkDevice->SetLight(0, &kLight);
  ASSERT_EQ(m_pkDevice->BeginScene(), D3D_OK);
  DrawLitSquare(1.0f, 0.5f);
  End();
  EXPECT_EQ(Pixel(32, 32), 0xFF000000u);
}

TEST_F(GLPipelineTest, PointLightIsLitAtTheVerticesWithItsAttenuation) {
  WhiteMaterial();
  D3DLIGHT9 kLight = {};
  kLight.Type = 1;
  kLight.Diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
  // One unit in front of the square's centre, so the offset to each corner has the length 1 on
  // every axis and the distance is sqrt(3).
  kLight.Position = {0.0f, 0.0f, -0.5f};
  kLight.Range = 100.0f;
  kLight.Attenuation0 = 1.0f;
  ASSERT_EQ(m_pkDevice->SetLight(0, &kLight), D3D_OK);
  m_pkDevice->LightEnable(0, 1);
  Begin(0);
  DrawLitSquare(1.0f, 0.5f);
  End();
  // Each corner sees the light along (1, 1, 1)/sqrt(3) from its normal:
  // 255/sqrt(3) = 147.2, the same at every vertex and so everywhere.
  EXPECT_NEAR(Channel(Pixel(0, 0), 16), 147, 1);
  // The centre directly faces the light, so lighting worked out per pixel would give 255 here. 147
  // shows that the corner colours are interpolated.
  EXPECT_NEAR(Channel(Pixel(32, 32), 8), 147, 1);
  // Quadratic attenuation over the distance sqrt(3): a third of it.
  kLight.Attenuation0 = 0.0f;
  // The factor is 1 / (0 + 0 x d + 1 x d x d) = 1/3 at each corner, so 147.2 falls to 49.07.
  kLight.Attenuation2 = 1.0f;
  m_pkDevice->SetLight(0, &kLight);
  ASSERT_EQ(m_pkDevice->BeginScene(), D3D_OK);
  DrawLitSquare(1.0f, 0.5f);
  End();
  EXPECT_NEAR(Channel(Pixel(32, 32), 0), 49, 1);
}

TEST_F(GLPipelineTest, LinearFogHalfwayMixesEvenly) {
  m_pkDevice->SetRenderState(D3DRS_LIGHTING, 0);
  m_pkDevice->SetRenderState(D3DRS_FOGENABLE, 1);
  m_pkDevice->SetRenderState(34, 0xFF000000);  // fog colour
  m_pkDevice->SetRenderState(140, 3);          // vertex fog, linear
  const float fStart = 0.0f, fEnd = 10.0f;
  uint32_t uiStart, uiEnd;
  // Render states are 32-bit integers, and the fog distances travel as the raw bits of a float. A
  // plain conversion of 10.0f would pass the integer 10, which read as a float is almost zero.
  std::memcpy(&uiStart, &fStart, 4);
  std::memcpy(&uiEnd, &fEnd, 4);
  m_pkDevice->SetRenderState(36, uiStart);
  m_pkDevice->SetRenderState(37, uiEnd);
  // Depth 5 of 0..10 in view space, drawn at z/10.
  D3DMATRIX kProjection = PipeIdentity();
  // Brings z = 5 to 0.5, inside the 0..1 clip range, and leaves w at 1. Fog must still use the
  // view depth: (10 - 5) / 10 = 0.5, where the projected 0.5 would give 0.95.
  kProjection.m[2][2] = 0.1f;
  m_pkDevice->SetTransform(D3DTS_PROJECTION, &kProjection);
  Begin(kPipeBlue);
  DrawLitSquare(1.0f, 5.0f);  // no colour: white
  End();
  const uint32_t uiPixel = Pixel(32, 32);
  EXPECT_NEAR(Channel(uiPixel, 16), 128, 1);
  // Blue matches red because white is mixed with the black fog colour. Mixed with the blue already
  // on the target, this channel would stay at 255.
  EXPECT_NEAR(Channel(uiPixel, 0), 128, 1);
}

// One colour operation for stage 0. Argument 2 selects the texture and 0 the diffuse colour;
// adding 0x10 complements the argument and 0x20 copies its alpha to the colour channels. Only red
// is checked, so the inputs differ in red and alpha.
struct StageCase {
  const char* pcName;
  uint32_t uiOp, uiArg1, uiArg2;
  uint32_t uiTexel, uiDiffuse;
  uint32_t uiRed;  // expected red channel
};

// Further rows worked out: add is 64 + 128 = 192 (0xC0), complement is 255 - 64 = 191 (0xBF), and
// alphareplicate turns alpha 0x80 into red although the texel's own red is 0.
const StageCase kStageCases[] = {
    {"selectarg1", 2, 2, 0, 0xFF400000, 0xFF800000, 0x40},
    {"selectarg2", 3, 2, 0, 0xFF400000, 0xFF800000, 0x80},
    {"modulate", 4, 2, 0, 0xFF800000, 0xFF800000, 0x40},    // 128 x 128 / 255 = 64.25
    {"modulate2x", 5, 2, 0, 0xFF400000, 0xFF800000, 0x40},  // 64 x 128 x 2 / 255 = 64.25
    {"modulate4x", 6, 2, 0, 0xFF200000, 0xFF800000, 0x40},  // 32 x 128 x 4 / 255 = 64.25
    {"add", 7, 2, 0, 0xFF400000, 0xFF800000, 0xC0},
    {"addsigned", 8, 2, 0, 0xFFC00000, 0xFF800000, 0xC0},           // 192 + 128 - 128 (0.5 is 127.5)
    {"blenddiffusealpha", 12, 2, 0, 0xFF000000, 0x40FF0000, 0xBF},  // 0 x 0.25 + 255 x 0.75
    {"blendtexturealpha", 13, 2, 0, 0xC0FF0000, 0xFF000000, 0xC0},
    {"complement", 2, 0x12, 0, 0xFF400000, 0xFF800000, 0xBF},
    {"alphareplicate", 2, 0x22, 0, 0x80000000, 0xFF000000, 0x80},
};

TEST_F(GLPipelineTest, TextureStageOperations) {
  for (const StageCase& kCase : kStageCases) {
    SCOPED_TRACE(kCase.pcName);
    // A single texel gives the same sample everywhere, so texture coordinates and filtering cannot
    // affect the result.
    IDirect3DTexture9* pkTexture = MakeTexture(1, 1, &kCase.uiTexel);
    ASSERT_NE(pkTexture, nullptr);
    m_pkDevice->SetTexture(0, pkTexture);
    // States 1, 2 and 3 are the colour operation and its two arguments. All three are set for each
    // case, so nothing carries over from the row before.
    m_pkDevice->SetTextureStageState(0, 1, kCase.uiOp);
    m_pkDevice->SetTextureStageState(0, 2, kCase.uiArg1);
    m_pkDevice->SetTextureStageState(0, 3, kCase.uiArg2);
    Begin(0);
    ScreenQuad(0, 0, 64, 64, kCase.uiDiffuse);
    End();
    m_pkDevice->SetTexture(0, nullptr);
    pkTexture->Release();
    // The margin of 1 allows for rounding, as in 64.25. No row expects 0, so a case that left the
    // cleared target untouched would fail here.
    EXPECT_NEAR(Channel(Pixel(32, 32), 16), static_cast<int>(kCase.uiRed), 1);
  }
  EXPECT_EQ(m_pkGL->DrawsRefused(), 0u);
}

TEST_F(GLPipelineTest, SecondStageAddsToTheFirst) {
  const uint32_t uiDark = 0xFF200000, uiMid = 0xFF400000;
  IDirect3DTexture9* pkFirst = MakeTexture(1, 1, &uiDark);
  IDirect3DTexture9* pkSecond = MakeTexture(1, 1, &uiMid);
  m_pkDevice->SetTexture(0, pkFirst);
  m_pkDevice->SetTexture(1, pkSecond);
  m_pkDevice->SetTextureStageState(1, 1, 7);   // add
  // By default a stage reads the coordinate set of its own number, so stage 1 would look for a
  // second set.
  m_pkDevice->SetTextureStageState(1, 11, 0);  // the first set of coordinates
  Begin(0);
  ScreenQuad(0, 0, 64, 64, kPipeWhite);
  End();
  m_pkDevice->SetTexture(0, nullptr);
  m_pkDevice->SetTexture(1, nullptr);
  pkFirst->Release();
  pkSecond->Release();
  // Stage 0 modulates 0x20 with white and keeps 0x20; stage 1 adds its texel: 0x20 + 0x40 = 0x60.
  EXPECT_EQ(Channel(Pixel(32, 32), 16), 0x60);
}

TEST_F(GLPipelineTest, UnsupportedStatesAreRefusedNotDrawn) {
  Begin(kPipeBlue);
  m_pkDevice->SetTextureStageState(0, 1, 24);  // dot product
  ScreenQuad(0, 0, 64, 64, kPipeRed);
  // Back to modulate, so that the next draw can be refused only because of the clip plane.
  m_pkDevice->SetTextureStageState(0, 1, 4);
  m_pkDevice->SetRenderState(152, 1);  // a clip plane
  ScreenQuad(0, 0, 64, 64, kPipeRed);
  m_pkDevice->SetRenderState(152, 0);
  // Just a version and an end token: the draw below is skipped because a vertex shader is bound,
  // whatever the shader does.
  const uint32_t auiShader[] = {D3DVS_VERSION(2, 0), D3DSIO_END};
  IDirect3DVertexShader9* pkShader = nullptr;
  ASSERT_EQ(m_pkDevice->CreateVertexShader(auiShader, &pkShader), D3D_OK);
  m_pkDevice->SetVertexShader(pkShader);
  ScreenQuad(0, 0, 64, 64, kPipeRed);
  m_pkDevice->SetVertexShader(nullptr);
  pkShader->Release();
  End();
  // Unsupported fixed-function states and shader draws go to separate counters: two refusals, then
  // one skip. The blue pixel confirms that none of the three red quads reached the target.
  EXPECT_EQ(m_pkGL->DrawsRefused(), 2u);
  EXPECT_EQ(m_pkGL->ShaderDrawsSkipped(), 1u);
  EXPECT_EQ(m_pkGL->DrawsDone(), 0u);
  EXPECT_EQ(Pixel(32, 32), kPipeBlue);
}

// The renderer's first frame: a textured shape from vertex and index buffers
// through a declaration, under world, view and projection transforms.
TEST_F(GLPipelineTest, TexturedIndexedShapeFromBuffers) {
  struct ShapeVertex {
    float x, y, z, u, v;
  };
  const ShapeVertex akVertices[4] = {{-1, 1, 0, 0, 0}, {1, 1, 0, 1, 0}, {1, -1, 0, 1, 1}, {-1, -1, 0, 0, 1}};
  const uint16_t ausIndices[6] = {0, 1, 2, 0, 2, 3};
  IDirect3DVertexBuffer9* pkVertices = nullptr;
  IDirect3DIndexBuffer9* pkIndices = nullptr;
  ASSERT_EQ(m_pkDevice->CreateVertexBuffer(sizeof(akVertices), 0, 0, D3DPOOL_MANAGED, &pkVertices, nullptr), D3D_OK);
  ASSERT_EQ(m_pkDevice->CreateIndexBuffer(sizeof(ausIndices), 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, &pkIndices, nullptr),
            D3D_OK);
  void* pvData = nullptr;
  // The pointer is valid only until Unlock, so the data is copied in between; pvData is then
  // reused for the index buffer.
  pkVertices->Lock(0, 0, &pvData, 0);
  std::memcpy(pvData, akVertices, sizeof(akVertices));
  pkVertices->Unlock();
  pkIndices->Lock(0, 0, &pvData, 0);
  std::memcpy(pvData, ausIndices, sizeof(ausIndices));
  pkIndices->Unlock();
  // The texture coordinates (usage 5) start at byte 12, after the three position floats. These
  // offsets must follow ShapeVertex, whose size is the stream's stride.
  const D3DVERTEXELEMENT9 akElements[] = {
      {0, 0, D3DDECLTYPE_FLOAT3, 0, 0, 0}, {0, 12, D3DDECLTYPE_FLOAT2, 0, 5, 0}, D3DDECL_END};
  IDirect3DVertexDeclaration9* pkDeclaration = nullptr;
  ASSERT_EQ(m_pkDevice->CreateVertexDeclaration(akElements, &pkDeclaration), D3D_OK);
  const uint32_t auiTexels[4] = {kPipeRed, kPipeGreen, kPipeBlue, kPipeWhite};
  IDirect3DTexture9* pkTexture = MakeTexture(2, 2, auiTexels);

  m_pkDevice->SetRenderState(D3DRS_LIGHTING, 0);
  // The shape sits 2 units before the camera, half as large on screen.
  D3DMATRIX kWorld = PipeIdentity(), kView = PipeIdentity(), kProjection = PipeIdentity();
  // World and view each move the shape by 1, giving z = 2. With w = z, x = 1 lands at 0.5, and
  // depth is 0.5 x 2 / 2 = 0.5.
  kWorld.m[3][2] = 1.0f;
  kView.m[3][2] = 1.0f;
  kProjection.m[2][3] = 1.0f;  // w = z
  kProjection.m[3][3] = 0.0f;
  kProjection.m[2][2] = 0.5f;
  m_pkDevice->SetTransform(D3DTS_WORLD, &kWorld);
  m_pkDevice->SetTransform(D3DTS_VIEW, &kView);
  m_pkDevice->SetTransform(D3DTS_PROJECTION, &kProjection);
  m_pkDevice->SetVertexDeclaration(pkDeclaration);
  m_pkDevice->SetStreamSource(0, pkVertices, 0, sizeof(ShapeVertex));
  m_pkDevice->SetIndices(pkIndices);
  m_pkDevice->SetTexture(0, pkTexture);
  Begin(0xFF000000);
  ASSERT_EQ(m_pkDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 0, 2), D3D_OK);
  End();
  m_pkDevice->SetTexture(0, nullptr);
  m_pkDevice->SetStreamSource(0, nullptr, 0, 0);
  m_pkDevice->SetIndices(nullptr);
  m_pkDevice->SetVertexDeclaration(nullptr);
  pkTexture->Release();
  pkDeclaration->Release();
  pkIndices->Release();
  pkVertices->Release();
  // x/z from -0.5 to 0.5: pixels 16..47, quadrants of 16 pixels.
  EXPECT_EQ(Pixel(20, 20), kPipeRed);
  EXPECT_EQ(Pixel(43, 20), kPipeGreen);
  EXPECT_EQ(Pixel(20, 43), kPipeBlue);
  EXPECT_EQ(Pixel(43, 43), kPipeWhite);
  // If the world or view move were lost, w would be 1 and the shape would fill the screen,
  // covering this pixel and the next.
  EXPECT_EQ(Pixel(10, 32), 0xFF000000u);
  EXPECT_EQ(Pixel(50, 32), 0xFF000000u);
}

TEST_F(GLPipelineTest, DrawsAgainAfterAReset) {
  Begin(kPipeBlue);
  ScreenQuad(0, 0, 64, 64, kPipeRed);
  End();
  m_pkDevice->LoseDevice(1);
  EXPECT_EQ(m_pkDevice->TestCooperativeLevel(), D3DERR_DEVICELOST);
  // A copy of the device's own parameters, so Reset asks for the same back buffer as before.
  D3DPRESENT_PARAMETERS kParams = m_pkDevice->PresentParameters();
  ASSERT_EQ(m_pkDevice->Reset(&kParams), D3D_OK);
  Begin(kPipeBlue);
  // Only the left half is drawn, so the blue on the right shows that clearing works again as well
  // and that the red from before the loss is gone.
  ScreenQuad(0, 0, 32, 64, kPipeGreen);
  End();
  EXPECT_EQ(Pixel(16, 16), kPipeGreen);
  EXPECT_EQ(Pixel(48, 16), kPipeBlue);
}

TEST_F(GLPipelineTest, RenderTargetTextureFeedsALaterDraw) {
  IDirect3DTexture9* pkTarget = nullptr;
  ASSERT_EQ(
      m_pkDevice->CreateTexture(16, 16, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &pkTarget, nullptr),
      D3D_OK);
  IDirect3DSurface9* pkSurface = nullptr;
  IDirect3DSurface9* pkBack = nullptr;
  pkTarget->GetSurfaceLevel(0, &pkSurface);
  // GetRenderTarget adds a reference, which is why pkBack is released below along with the surface
  // from GetSurfaceLevel.
  m_pkDevice->GetRenderTarget(0, &pkBack);
  m_pkDevice->SetDepthStencilSurface(nullptr);
  ASSERT_EQ(m_pkDevice->BeginScene(), D3D_OK);
  m_pkDevice->SetRenderTarget(0, pkSurface);
  ScreenQuad(0, 0, 16, 16, kPipeGreen);
  // The texture must stop being the render target before it is sampled. Each SetRenderTarget also
  // resets the viewport to the whole new target, so both quads fill theirs.
  m_pkDevice->SetRenderTarget(0, pkBack);
  m_pkDevice->SetTexture(0, pkTarget);
  ScreenQuad(0, 0, 64, 64, kPipeWhite);
  End();
  m_pkDevice->SetTexture(0, nullptr);
  pkBack->Release();
  pkSurface->Release();
  pkTarget->Release();
  EXPECT_EQ(Pixel(32, 32), kPipeGreen);
}

TEST_F(GLPipelineTest, StencilMasksTheSecondDraw) {
  Begin(kPipeBlue);
  m_pkDevice->SetRenderState(52, 1);  // stencil on
  m_pkDevice->SetRenderState(56, 8);  // always
  m_pkDevice->SetRenderState(57, 1);
  m_pkDevice->SetRenderState(55, 3);   // replace on pass
  m_pkDevice->SetRenderState(168, 0);  // no colour
  // Writes 1 into the stencil of the left half only. With colour writes off, the target stays blue
  // until the next draw.
  ScreenQuad(0, 0, 32, 64, kPipeWhite);
  m_pkDevice->SetRenderState(168, 0xF);
  m_pkDevice->SetRenderState(56, 3);  // equal
  // Operation 1 keeps the stencil as it is. The reference is still 1, so the full-screen red quad
  // passes only where the first quad was drawn.
  m_pkDevice->SetRenderState(55, 1);
  ScreenQuad(0, 0, 64, 64, kPipeRed);
  End();
  EXPECT_EQ(Pixel(16, 32), kPipeRed);
  EXPECT_EQ(Pixel(48, 32), kPipeBlue);
}

// The frame is saved as a PNG that shows what was drawn; with
// VAELORN_FRAME_DIR=<folder> it is kept there for a person to look at.
TEST_F(GLPipelineTest, SavesTheFrameAsDrawn) {
  vtest::TempDir kDir;
  const char* pcFolder = std::getenv("VAELORN_FRAME_DIR");
  // Must be set before the scene is drawn, since the frame is written to this folder while the
  // test runs.
  D3D9Machine::Get().m_kFrameFolder = pcFolder ? std::string(pcFolder) : kDir.Path();
  const uint32_t auiTexels[4] = {kPipeRed, kPipeGreen, kPipeBlue, kPipeWhite};
  IDirect3DTexture9* pkTexture = MakeTexture(2, 2, auiTexels);
  Begin(0xFF202020);
  m_pkDevice->SetTexture(0, pkTexture);
  ScreenQuad(8, 8, 56, 56, kPipeWhite);
  End();
  m_pkDevice->SetTexture(0, nullptr);
  pkTexture->Release();
  if (pcFolder) std::printf("frame drawn by %s\n", m_pkGL->DriverVersion().c_str());
  EXPECT_EQ(Pixel(16, 16), kPipeRed);
  // An EXPECT lets the test carry on after a failure, so the folder below is still cleared.
  EXPECT_TRUE(D3D9PngShowsSurface(D3D9Machine::Get().m_kFrameFolder + "/frame-00000.png",
                                  *m_pkDevice->BackBufferRaw()));
  // The machine object outlives this test while kDir does not, so a folder left set would affect
  // later tests.
  D3D9Machine::Get().m_kFrameFolder.clear();
}

}  // namespace
}  // namespace gltest
