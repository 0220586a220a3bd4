// The effect library hands out the shaders of its files by name and
// implementation and describes them.
#include <gtest/gtest.h>

#include "engine/scene/NiShaderLibraryDescription.h"
#include "engine/shaderlib/NiD3DXEffectShaderLib.h"
#include "engine/shaderlib/tests/EffectRendererTest.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "testing/TempDir.h"

namespace {

// Three techniques make two shaders: both Glow techniques share one shadername and differ in
// implementation, while Plain has no annotations and goes by its technique name. Glow 1 compiles
// for vs_2_0 and the others for vs_1_1, which gives the version range the description test
// expects.
const char* const kLibraryEffect =
    "float Strength <float uimin = 0; float uimax = 1;> = 0.5;\n"
    "float4 VS(float4 p : POSITION) : POSITION { return p * Strength; }\n"
    "technique GlowHigh <string shadername = \"Glow\"; int implementation = 1;>\n"
    "  { pass { VertexShader = compile vs_2_0 VS(); } }\n"
    "technique GlowLow <string shadername = \"Glow\"; int implementation = 0;>\n"
    "  { pass { VertexShader = compile vs_1_1 VS(); } }\n"
    "technique Plain { pass { VertexShader = compile vs_1_1 VS(); } }\n";

}  // namespace

class NiD3DXEffectLibraryTest : public EffectRendererTest {
 protected:
  // The library reference goes first and the collector second, so neither is left when the base
  // fixture takes down what they were loaded with.
  void TearDown() override {
    m_spLibrary = nullptr;
    NiD3DXEffectFileCollector::DestroyInstance();
    EffectRendererTest::TearDown();
  }
  // Writes the effect into the temporary folder and loads that folder without recursion. The
  // returned pointer is plain: m_spLibrary holds the reference, so the result is good only until
  // that member is cleared. A load that yields no library returns null, which callers assert on
  // first.
  NiD3DXEffectShaderLib* Load() {
    vtest::WriteFile(m_kDir / "glow.fx", kLibraryEffect);
    const std::string folder = m_kDir.Path() + "/";
    const char* folders[] = {folder.c_str()};
    NiShaderLibrary* library = nullptr;
    NiD3DXEffectShaderLib::LoadShaderLibrary(m_spRenderer, 1, folders, false, &library);
    m_spLibrary = library;
    return static_cast<NiD3DXEffectShaderLib*>(library);
  }

  vtest::TempDir m_kDir;
  NiPointer<NiShaderLibrary> m_spLibrary;
};

TEST_F(NiD3DXEffectLibraryTest, ShadersByNameAndImplementation) {
  NiD3DXEffectShaderLib* library = Load();
  ASSERT_NE(library, nullptr);
  NiShader* high = library->GetShader(m_spRenderer, "Glow", 1);
  ASSERT_NE(high, nullptr);
  EXPECT_EQ(high->GetImplementation(), 1u);
  EXPECT_STREQ(high->GetName(), "Glow");
  // Asking again for the same name and implementation gives the same object, not a second shader.
  EXPECT_EQ(library->GetShader(m_spRenderer, "Glow", 1), high);
  EXPECT_EQ(library->GetShader(m_spRenderer, "Missing", 0), nullptr);

  // One release is enough although the shader was asked for twice, so the second release finds
  // nothing. Implementation 7 never existed, and a null shader is refused as well.
  EXPECT_TRUE(library->ReleaseShader("Glow", 1));
  EXPECT_FALSE(library->ReleaseShader("Glow", 1));
  EXPECT_FALSE(library->ReleaseShader("Glow", 7));
  EXPECT_FALSE(library->ReleaseShader(static_cast<NiShader*>(nullptr)));

  // The default choice reports no implementation of its own, and is still
  // released through the technique that made it.
  NiShader* fallback = library->GetShader(m_spRenderer, "Plain", 5);
  // Plain has no implementation 5, yet the request is answered with a default instead of null,
  // unlike the unknown name above.
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->GetImplementation(), 0xFFFFFFFFu);
  EXPECT_TRUE(library->ReleaseShader(fallback));
}

TEST_F(NiD3DXEffectLibraryTest, TheDescriptionListsEveryShaderOfItsFiles) {
  NiD3DXEffectShaderLib* library = Load();
  ASSERT_NE(library, nullptr);
  NiShaderLibraryDescription* desc = library->GetShaderLibraryDesc();
  ASSERT_NE(desc, nullptr);
  // Shaders are counted by name, so the two Glow techniques are one entry with two
  // implementations.
  EXPECT_EQ(desc->GetShaderCount(), 2u);
  NiShaderDescription* glow = desc->FindShaderDescription("Glow");
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(glow->GetImplementationCount(), 2u);
  EXPECT_NE(glow->FindAttribute("Strength"), nullptr);
  EXPECT_NE(desc->FindShaderDescription("Plain"), nullptr);
  // Direct3D version words hold the major and minor version in their low two bytes: 0xFFFE0101 is
  // vs_1_1 from GlowLow and Plain, 0xFFFE0200 is vs_2_0 from GlowHigh.
  EXPECT_EQ(desc->GetMinVertexShaderVersion(), 0xFFFE0101u);
  EXPECT_EQ(desc->GetMaxVertexShaderVersion(), 0xFFFE0200u);
  EXPECT_TRUE(desc->SupportsDX9());
}

TEST_F(NiD3DXEffectLibraryTest, ShutDownLetsGoOfTheDeviceAndTheRenderer) {
  IDirect3DDevice9* device = m_spRenderer->GetD3DDevice();
  device->AddRef();
  // Release returns the count that remains, so an AddRef and Release pair reads the device's
  // reference count without changing it. It is read before Load, so references taken by loading
  // must be gone again by the second reading.
  const uint32_t withCache = device->Release();
  ASSERT_NE(Load(), nullptr);
  // Dropped before the shutdown, so that no library still holds effect files when the cache goes.
  m_spLibrary = nullptr;

  NiD3DXEffectLibraryShutdown();
  EXPECT_EQ(NiD3DXEffectFileCache::GetInstance(false), nullptr);
  EXPECT_EQ(NiD3DXEffectFileCache::GetEffectRenderer(), nullptr);
  EXPECT_EQ(NiD3DXEffectFileCache::GetTemporaryDevice(), nullptr);
  device->AddRef();
  // Exactly one reference fewer than before.
  EXPECT_EQ(device->Release(), withCache - 1);
  // Starts the effect library again, so that the fixture's TearDown does not run in the shut-down
  // state.
  NiD3DXEffectLibraryInit();
}
