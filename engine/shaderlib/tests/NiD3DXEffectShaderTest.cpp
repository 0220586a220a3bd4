// The effect shader: passes through the effect, vertex declarations from
// the passes' inputs, texture-transform rows per pass, stale textures
// unbound, device loss forwarded and effects made again after a device
// change.
#include <gtest/gtest.h>

#include "engine/render/NiDX9VertexDeclaration.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiTextureTransform.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/shaderlib/NiD3DXEffectStateRouter.h"
#include "engine/shaderlib/NiD3DXEffectTechniqueSet.h"
#include "engine/shaderlib/tests/EffectRendererTest.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DTexture9.h"
#include "platform/d3dx/D3DXShaderTypes.h"
#include "platform/d3dx/ID3DXEffect.h"
#include "testing/TempDir.h"

namespace {

// Draws one geometry through the techniques of a small effect and reads the outcome back from the
// effect, the state cache or the message log. The fixture supplies the geometry and a property
// state whose dark map carries a texture transform; the tests load the same effect text and pick a
// shader by technique name. Where Draw is not used, the pipeline calls run in the order
// PreProcessPipeline, FirstPass, SetupShaderPrograms, PostRender, NextPass. The parameters belong
// to the effect, so shaders of one file share their values, and a later draw overwrites what an
// earlier one set.
const char* const kShaderEffect =
    "float4x4 DarkT : TexTransformDark;\n"
    "texture Base <string NTM = \"base\";>;\n"
    "float4 VS(float4 p : POSITION, float3 n : NORMAL, float2 uv : TEXCOORD0, out float4 o : TEXCOORD1)"
    " : POSITION { o = p; return mul(p, DarkT); }\n"
    "float4 VS2(float4 p : POSITION, float4 c : COLOR0) : POSITION { return p * c; }\n"
    "technique Layered { pass { VertexShader = compile vs_2_0 VS(); Texture[0] = <Base>; }\n"
    "                    pass { VertexShader = compile vs_2_0 VS2(); TextureTransformFlags[0] = <DarkT>; } }\n"
    "technique FixedLast { pass { VertexShader = compile vs_2_0 VS(); }\n"
    "                      pass { TextureTransformFlags[0] = <DarkT>; } }\n"
    "technique Nothing { }\n";

}  // namespace

class NiD3DXEffectShaderTest : public EffectRendererTest {
 protected:
  // A geometry whose dark map is moved.
  void SetUp() override {
    EffectRendererTest::SetUp();
    m_spBox = new NiTriShape;
    m_spBox->SetName("Box");
    m_spState = new NiPropertyState;
    NiPointer<NiTexturingProperty> texturing = new NiTexturingProperty;
    auto* dark = new NiTexturingProperty::Map();
    // The transform goes to the map, the map to the property and the property to m_spState.
    // m_pkTransform is a plain pointer that holds no reference, so use it only while m_spState is
    // alive.
    m_pkTransform = new NiTextureTransform;
    m_pkTransform->SetTranslate(NiPoint2(0.25f, 0.5f));
    dark->SetTextureTransform(m_pkTransform);
    texturing->SetMapAt(NiTexturingProperty::DARK_INDEX, dark);
    m_spState->SetProperty(texturing);
  }
  void TearDown() override {
    // The scene objects go before the base fixture takes down what it set up.
    m_spBox = nullptr;
    m_spState = nullptr;
    EffectRendererTest::TearDown();
  }
  // Reads what the effect holds at the moment of the call, so after a multi-pass draw it shows the
  // matrix left by the last pass that set it. The file must have a parameter named DarkT, since
  // the result of the search is used directly.
  D3DXMATRIX DarkOf(NiD3DXEffectFile& file) {
    D3DXMATRIX matrix{};
    file.GetEffect()->GetMatrix(FindParameter(file, "DarkT")->GetHandle(), &matrix);
    return matrix;
  }

  NiPointer<NiTriShape> m_spBox;
  NiPointer<NiPropertyState> m_spState;
  NiTextureTransform* m_pkTransform = nullptr;
};

TEST_F(NiD3DXEffectShaderTest, PassesRunThroughTheEffectAndTextureRowsFollowThePass) {
  NiD3DXEffectFile* file = Compile(kShaderEffect);
  ASSERT_NE(file, nullptr);
  NiD3DXEffectShader* layered = ShaderOf(*file, "Layered");
  ASSERT_NE(layered, nullptr);
  EXPECT_TRUE(layered->IsInitialized());
  EXPECT_TRUE(layered->IsVertexShaderInEveryPass());
  EXPECT_FALSE(layered->IsPixelShaderInAnyPass());
  const float row = m_pkTransform->GetMatrix().GetEntry(0, 2);
  // A zero translation would make the row checks below pass whichever row received it.
  ASSERT_NE(row, 0.0f);
  Draw(*layered, m_spBox, m_spState);
  // Both passes of Layered have a vertex program, so the x translation, entry (0, 2) of the
  // engine's matrix, lands in the fourth row and the third stays zero.
  EXPECT_EQ(DarkOf(*file).m[3][0], row);
  EXPECT_EQ(DarkOf(*file).m[2][0], 0.0f);
  // No base map on the geometry: that parameter alone is reported.
  EXPECT_TRUE(SawMessage("Parameter Base failed"));
  EXPECT_FALSE(SawMessage("Parameter DarkT"));

  // The last pass has no vertex program: the translation moves up a row.
  NiD3DXEffectShader* fixedLast = ShaderOf(*file, "FixedLast");
  ASSERT_NE(fixedLast, nullptr);
  Draw(*fixedLast, m_spBox, m_spState);
  // Pass 0 of FixedLast does have a vertex program and reads DarkT too, so the matrix must be set
  // again for pass 1. The zero in the fourth row shows that nothing of the earlier layout is left.
  EXPECT_EQ(DarkOf(*file).m[2][0], row);
  EXPECT_EQ(DarkOf(*file).m[3][0], 0.0f);

  // No passes: nothing to draw, and the effect is ended (the next Begin works).
  NiD3DXEffectShader* nothing = ShaderOf(*file, "Nothing");
  ASSERT_NE(nothing, nullptr);
  const NiTransform world;
  const NiBound bound;
  nothing->PreProcessPipeline(m_spBox, nullptr, nullptr, m_spState, nullptr, world, bound);
  // FirstPass returns the number of passes still to run: 2 for Layered, 0 here. A zero leaves no
  // later call to close the effect, so FirstPass has to end it itself, and the repeated call would
  // log a failure if it did not.
  EXPECT_EQ(nothing->FirstPass(), 0u);
  EXPECT_EQ(nothing->FirstPass(), 0u);
  EXPECT_FALSE(SawMessage("Begin failed"));
}

TEST_F(NiD3DXEffectShaderTest, TheDeclarationHoldsEachVertexInputOnce) {
  NiD3DXEffectFile* file = Compile(kShaderEffect);
  ASSERT_NE(file, nullptr);
  NiD3DXEffectShader* layered = ShaderOf(*file, "Layered");
  ASSERT_NE(layered, nullptr);
  auto* declaration = dynamic_cast<NiDX9VertexDeclaration*>(layered->GetDeclaration());
  ASSERT_NE(declaration, nullptr);
  ASSERT_NE(declaration->VertexDeclaration(), nullptr);
  // Position, normal and texture set 0 of the first pass, the colour of the
  // second; the second pass's position is not repeated and outputs are no
  // inputs.
  std::vector<uint32_t> usages;
  for (const D3DVERTEXELEMENT9& element : declaration->GetElements()) {
    // Stream 0xFF marks the closing element of a Direct3D 9 declaration, which is no vertex input.
    if (element.Stream != 0xFF) usages.push_back(element.Usage);
  }
  // Comparing whole vectors fixes the order as well: passes in turn, and within a pass the order
  // of the program's arguments.
  EXPECT_EQ(usages, (std::vector<uint32_t>{D3DDECLUSAGE_POSITION, D3DDECLUSAGE_NORMAL, D3DDECLUSAGE_TEXCOORD,
                                           D3DDECLUSAGE_COLOR}));
}

TEST_F(NiD3DXEffectShaderTest, TexturesAboveTheHighestStageOfThePassAreUnbound) {
  NiD3DXEffectFile* file = Compile(kShaderEffect);
  ASSERT_NE(file, nullptr);
  NiD3DXEffectShader* layered = ShaderOf(*file, "Layered");
  ASSERT_NE(layered, nullptr);
  NiDX9StateCache* cache = m_spRenderer->GetRenderState();
  IDirect3DTexture9* stale = nullptr;
  // Creating the texture hands the test one reference, which it gives back at the end.
  ASSERT_EQ(m_spRenderer->GetD3DDevice()->CreateTexture(1, 1, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &stale, nullptr),
            D3D_OK);
  // Bound through the cache and not on the device, so that the cache knows stage 3 is in use. The
  // first pass of Layered sets Texture[0] and nothing higher, which leaves stage 3 above its
  // highest stage.
  cache->SetTexture(3, stale);
  ASSERT_EQ(cache->GetTexture(3), stale);
  const NiTransform world;
  const NiBound bound;
  layered->PreProcessPipeline(m_spBox, nullptr, nullptr, m_spState, nullptr, world, bound);
  ASSERT_EQ(layered->FirstPass(), 2u);
  layered->SetupShaderPrograms(m_spBox, nullptr, nullptr, nullptr, m_spState, nullptr, world, bound);
  // The stage is already empty once the programs are set up, before anything is drawn with the
  // pass.
  EXPECT_EQ(cache->GetTexture(3), nullptr);
  layered->PostRender(m_spBox, nullptr, nullptr, nullptr, m_spState, nullptr, world, bound);
  // NextPass counts the passes left: 2 from FirstPass, then 1, then 0. PostRender comes first, as
  // it does after the draw of a pass.
  EXPECT_EQ(layered->NextPass(), 1u);
  EXPECT_EQ(layered->NextPass(), 0u);
  EXPECT_FALSE(SawMessage("BeginPass failed"));
  stale->Release();
}

TEST_F(NiD3DXEffectShaderTest, DeviceEventsAndANewDeviceRemakeTheEffect) {
  vtest::TempDir folder;
  vtest::WriteFile(folder / "layers.fx", kShaderEffect);
  NiD3DXEffectFile* file = NiD3DXEffectFileCache::GetInstance()->GetEffectFile(folder / "layers.fx");
  ASSERT_NE(file, nullptr);
  // The file comes straight from the cache here, so the test adds it to the fixture's list by
  // hand.
  m_kFiles.emplace_back(file);
  NiD3DXEffectShader* layered = ShaderOf(*file, "Layered");
  NiD3DXEffectShader* fixedLast = ShaderOf(*file, "FixedLast");
  ASSERT_NE(layered, nullptr);
  ASSERT_NE(fixedLast, nullptr);
  layered->HandleLostDevice();
  EXPECT_TRUE(file->GetD3DXEffect()->IsLost());
  // The second shader forwards the same event: it does not reach the effect again.
  file->GetD3DXEffect()->OnResetDevice();
  // The effect was reset directly, without telling the file, which therefore still counts the loss
  // as delivered. A second forwarding would mark the effect lost again, so IsLost staying false
  // proves that the event was dropped.
  fixedLast->HandleLostDevice();
  EXPECT_FALSE(file->GetD3DXEffect()->IsLost());
  // Put into the lost state by hand, so that the shader's reset has something to undo.
  file->GetD3DXEffect()->OnLostDevice();
  layered->HandleResetDevice();
  EXPECT_FALSE(file->GetD3DXEffect()->IsLost());

  // Another device drops every effect; the next draw compiles it again.
  NiD3DXEffectFileCache::SetEffectRenderer(nullptr);
  // The file and shader objects survive; what they drop is the effect, the declaration and the
  // initialized mark. That is why the same pointers can be used for the redraw.
  EXPECT_EQ(file->GetEffect(), nullptr);
  EXPECT_EQ(layered->GetEffect(), nullptr);
  EXPECT_EQ(layered->GetDeclaration(), nullptr);
  EXPECT_FALSE(layered->IsInitialized());
  Draw(*layered, m_spBox, m_spState);
  EXPECT_NE(file->GetEffect(), nullptr);
  EXPECT_TRUE(file->IsLinked());
  // File and shader must agree on the new effect; a shader left with the old pointer or handle
  // would refer to an effect that is gone.
  EXPECT_EQ(layered->GetEffect(), file->GetEffect());
  EXPECT_NE(layered->GetTechniqueHandle(), nullptr);
  EXPECT_NE(layered->GetDeclaration(), nullptr);
  EXPECT_FALSE(SawMessage("Effect failed to load"));
  // The new effect's states go through the renderer's caches again.
  ID3DXEffectStateManager* manager = nullptr;
  ASSERT_EQ(file->GetD3DXEffect()->GetStateManager(&manager), D3D_OK);
  // GetInstance(nullptr) returns the existing router or null and creates none. Two nulls would
  // compare equal, hence the separate null check that follows.
  EXPECT_EQ(manager, NiD3DXEffectStateRouter::GetInstance(nullptr));
  ASSERT_NE(manager, nullptr);
  // GetStateManager returned the manager with a reference added.
  manager->Release();
}
