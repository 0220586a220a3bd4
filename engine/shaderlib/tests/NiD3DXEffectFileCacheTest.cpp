// Effect files compiled with the library's settings and kept by name.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/NiD3DShaderProgramFactory.h"
#include "engine/shaderlib/NiD3DXEffectFile.h"
#include "engine/shaderlib/NiD3DXEffectFileCache.h"
#include "engine/shaderlib/tests/NsfTestSupport.h"
#include "platform/d3d9/tests/D3D9TestDevice.h"
#include "platform/d3dx/ID3DXEffect.h"
#include "platform/d3dx/ID3DXEffectCompiler.h"
#include "testing/TempDir.h"

namespace {

// Unused is named by no pass.
const char* const kUnusedParameterText =
    "float Scale = 2.0;\nfloat Unused = 1.0;\n"
    "float4 VS(float4 p : POSITION) : POSITION { return p * Scale; }\n"
    "technique T { pass { VertexShader = compile vs_2_0 VS(); } }\n";

// Each macro guards one parameter, so finding Fallback or Dx9 in the compiled effect tells whether
// that macro was defined.
const char* const kCacheEffectText =
    "#ifdef DEDUDURU_USE_D3DX_FALLBACKS\nfloat Fallback = 1.0;\n#endif\n"
    "#ifdef _DX9\nfloat Dx9 = 1.0;\n#endif\n"
    "technique T { pass { } }\n";

// Runs each test on a device from the base class, with a temporary folder of effect files and a
// recorder for reports. The cache's settings are static and outlive a test, so set-up and
// tear-down both put them back.
class NiD3DXEffectFileCacheTest : public D3D9DeviceTest {
 protected:
  void SetUp() override {
    D3D9DeviceTest::SetUp();
    m_pkRecorder = new NsfReportRecorder();
    NiD3DXEffectFileCache::SetUseD3DXFallbacks(true);
    vtest::WriteFile(m_kDir / "glow.fx", kCacheEffectText);
    vtest::WriteFile(m_kDir / "old.fxl", kCacheEffectText);
    // The declaration lacks a name, so this file reaches the compiler and fails there.
    vtest::WriteFile(m_kDir / "broken.fx", "float = ;");
  }
  void TearDown() override {
    // The cached effects are let go before the base class tears its part down, since effects
    // created on a device hold on to it.
    NiD3DXEffectFileCache::ShutdownEffects();
    NiD3DXEffectFileCache::SetUseD3DXFallbacks(true);
    NiD3DXEffectFileCache::SetEffectCompileFlags(0);
    NiD3DShaderProgramFactory::SetUniversalShaderCreationFlags(0);
    NiShaderFactory::Destroy();
    D3D9DeviceTest::TearDown();
  }
  NiD3DXEffectFileCache& Cache() { return *NiD3DXEffectFileCache::GetInstance(); }
  // Asks the effect itself, so the file must still have one; after a compile without a device
  // GetEffect can be null.
  static bool HasParameter(NiD3DXEffectFile* file, const char* name) {
    return file->GetEffect()->GetParameterByName(nullptr, name) != nullptr;
  }

  vtest::TempDir m_kDir;
  NsfReportRecorder* m_pkRecorder = nullptr;
};

TEST_F(NiD3DXEffectFileCacheTest, CompilesWithTheMacrosAndKeepsFilesByName) {
  NiD3DXEffectFileCache::SetTemporaryDevice(m_pkDevice);
  std::string path = m_kDir / "glow.fx";
  // The smart pointer matters: it keeps the file alive once Remove has dropped the cache's entry.
  NiD3DXEffectFilePtr file = Cache().GetEffectFile(path);
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(file->IsLinked());
  EXPECT_TRUE(file->IsParsed());
  EXPECT_TRUE(HasParameter(file, "Dx9"));
  EXPECT_TRUE(HasParameter(file, "Fallback"));
  // The same pointer comes back, so a second request for a name does not build a second file.
  EXPECT_EQ(Cache().GetEffectFile(path), file);
  // The key is the cache's own copy of the name.
  file->SetName("renamed");
  EXPECT_EQ(Cache().Find(path), file);
  // Taken out of the cache, the file lives on while held.
  Cache().Remove(path);
  EXPECT_EQ(Cache().Find(path), nullptr);
  EXPECT_TRUE(file->IsLinked());

  NiD3DXEffectFileCache::SetUseD3DXFallbacks(false);
  // A null Name ends a D3DX macro list. Without the fallback macro only entry 0 is left, so the
  // end moves to index 1.
  EXPECT_EQ(Cache().GetMacros()[1].Name, nullptr);
  NiD3DXEffectFile* plain = Cache().GetEffectFile(path);
  ASSERT_NE(plain, nullptr);
  // The old file is still held, so its address cannot be reused and the inequality is meaningful.
  EXPECT_NE(plain, file);
  EXPECT_FALSE(HasParameter(plain, "Fallback"));
  // The text is the same as in glow.fx, so the refusal comes from the file's name, not from its
  // contents.
  EXPECT_EQ(Cache().GetEffectFile(m_kDir / "old.fxl"), nullptr);
  EXPECT_TRUE(NsfReportRecorder::Saw("Invalid D3D Effect file " + (m_kDir / "old.fxl")));
}

TEST_F(NiD3DXEffectFileCacheTest, FindsFilesInTheEffectFolderAndReportsFailures) {
  // No effect folder is set yet, so the search fails with two reports: one for the missing folder,
  // one for the file.
  EXPECT_EQ(Cache().GetEffectFile("shaders\\glow.fx"), nullptr);
  EXPECT_TRUE(NsfReportRecorder::Saw("Invalid or no D3D Effect directory\n"));
  EXPECT_TRUE(NsfReportRecorder::Saw("Failed to find D3D Effect file shaders\\glow.fx\n"));

  // The folder works with or without a closing slash, and joining must not double it. The file
  // lies directly in the folder, so the "shaders" part of the requested name does not have to
  // exist there.
  for (const std::string& folder : {m_kDir.Path(), m_kDir.Path() + "/"}) {
    NiD3DXEffectFileCache::SetEffectFolder(folder);
    std::string resolved;
    ASSERT_TRUE(Cache().ResolveEffectPath("shaders\\glow.fx", resolved)) << folder;
    EXPECT_EQ(resolved.find("//"), std::string::npos);
  }
  // Compiled without a device: parsed, not linked, the effect let go.
  NiD3DXEffectFile* file = Cache().GetEffectFile("shaders\\glow.fx");
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(file->IsParsed());
  EXPECT_FALSE(file->IsLinked());
  EXPECT_EQ(file->GetEffect(), nullptr);
  // What was read from it stays: its technique, without a handle.
  ASSERT_NE(file->GetTechniqueSet("T"), nullptr);
  EXPECT_EQ(file->GetTechniqueSet("T")->GetTechnique(0)->GetTechniqueHandle(), nullptr);

  // Emptying the record makes sure that the next match comes from the broken file.
  NsfReportRecorder::Reports().clear();
  EXPECT_EQ(Cache().GetEffectFile(m_kDir / "broken.fx"), nullptr);
  EXPECT_TRUE(NsfReportRecorder::Saw("Failed to compile D3D Effect using Temp Device:\n " + (m_kDir / "broken.fx") +
                                     "(1): error"));
  EXPECT_EQ(Cache().GetEffectFile(""), nullptr);
  // Creating a cached effect from memory needs a device, unlike the file request above, which
  // compiled and parsed without one.
  EXPECT_EQ(Cache().CreateEffectFromMemory("memory.fx", kCacheEffectText), nullptr);
  EXPECT_TRUE(NsfReportRecorder::Saw("No D3D device exists for creating D3D Effects\n"));
}

TEST_F(NiD3DXEffectFileCacheTest, EachDeviceEventReachesEveryEffectOnce) {
  NiD3DXEffectFileCache::SetTemporaryDevice(m_pkDevice);
  NiD3DXEffectFile* file = Cache().CreateEffectFromMemory("memory.fx", kCacheEffectText);
  ASSERT_NE(file, nullptr);
  // The name is already cached, so the existing file is returned and the new text, which would not
  // compile, is ignored.
  EXPECT_EQ(Cache().CreateEffectFromMemory("memory.fx", "not even read"), file);
  // The numbers identify device events. Lost 7 and reset 8 are each acted on once, a second 7 is
  // dropped, and the new number 9 makes the effect lost again.
  Cache().HandleLostDevice(7);
  EXPECT_TRUE(file->GetD3DXEffect()->IsLost());
  Cache().HandleResetDevice(8);
  EXPECT_FALSE(file->GetD3DXEffect()->IsLost());
  // The same lost event forwarded by another shader changes nothing.
  Cache().HandleLostDevice(7);
  EXPECT_FALSE(file->GetD3DXEffect()->IsLost());
  Cache().HandleLostDevice(9);
  EXPECT_TRUE(file->GetD3DXEffect()->IsLost());

  // A new device lets every cached effect go.
  NiD3DXEffectFileCache::SetTemporaryDevice(nullptr);
  // Only the effect goes: the file object is still there to be asked.
  EXPECT_EQ(file->GetEffect(), nullptr);
}

// Every compile, from a file or from memory, with a device or without,
// takes the renderer's universal flags, the effect compile flags and
// backwards compatibility (0x1000).
TEST_F(NiD3DXEffectFileCacheTest, EveryCompileTakesTheRendererAndEffectFlags) {
  struct FlagCase {
    uint32_t universal;
    uint32_t effect;
    uint32_t expected;
  };
  const std::string path = m_kDir / "glow.fx";
  // The expected value is a bitwise OR with 0x1000: 0x4 and 0x8 give 0x100C. The last case has the
  // same bit in both settings and still gives 0x1000, which adding would not.
  for (FlagCase c : {FlagCase{0, 0, 0x1000}, FlagCase{0x1, 0, 0x1001}, FlagCase{0, 0x800, 0x1800},
                     FlagCase{0x4, 0x8, 0x100C}, FlagCase{0x1000, 0x1000, 0x1000}}) {
    NiD3DShaderProgramFactory::SetUniversalShaderCreationFlags(c.universal);
    NiD3DXEffectFileCache::SetEffectCompileFlags(c.effect);
    for (IDirect3DDevice9* device : {static_cast<IDirect3DDevice9*>(nullptr), m_pkDevice}) {
      NiD3DXEffectFileCache::SetTemporaryDevice(device);
      // The load hands back a raw pointer, so it goes straight into a smart pointer that owns the
      // file for this round. The flags change while the path stays the same, so each load has to
      // compile afresh.
      NiD3DXEffectFilePtr fromFile;
      NiD3DXEffectFile* file = nullptr;
      ASSERT_TRUE(Cache().LoadEffectFromFile(path, file));
      fromFile = file;
      ASSERT_NE(fromFile->GetEffect(), nullptr);
      EXPECT_EQ(fromFile->GetEffect()->GetCompileFlags(), c.expected) << c.universal << " " << c.effect;
      NiD3DXEffectFilePtr fromMemory;
      file = nullptr;
      ASSERT_TRUE(Cache().CompileFromMemory("memory.fx", kCacheEffectText, file));
      fromMemory = file;
      EXPECT_EQ(fromMemory->GetEffect()->GetCompileFlags(), c.expected) << c.universal << " " << c.effect;
      // Both rounds have an effect to read the flags from, but only the one with a device is
      // linked.
      EXPECT_EQ(fromMemory->IsLinked(), device != nullptr);
    }
    NiD3DXEffectFileCache::SetTemporaryDevice(nullptr);
  }
}

// Without a device the effect is a compiler, which cannot tell which
// parameters a technique uses: all are kept. On a device the effect drops
// the parameters no pass names.
TEST_F(NiD3DXEffectFileCacheTest, WithoutADeviceACompilerKeepsEveryParameter) {
  vtest::WriteFile(m_kDir / "unused.fx", kUnusedParameterText);
  const std::string path = m_kDir / "unused.fx";
  // Searches the records the file parsed, which is where a parameter dropped by the effect would
  // be missing.
  auto hasParameter = [](const NiD3DXEffectFile& file, const char* name) {
    for (const auto& parameter : file.GetParameters()) {
      if (std::string(parameter->GetName()) == name) return true;
    }
    return false;
  };

  NiD3DXEffectFile* file = nullptr;
  ASSERT_TRUE(Cache().LoadEffectFromFile(path, file));
  NiD3DXEffectFilePtr compiled = file;
  ASSERT_NE(compiled->GetEffect(), nullptr);
  // The object behind GetEffect is a compiler here, so it cannot be viewed as an effect, and
  // GetD3DXEffect gives null for the same reason.
  EXPECT_EQ(compiled->GetEffect()->AsEffect(), nullptr);
  EXPECT_EQ(compiled->GetD3DXEffect(), nullptr);
  EXPECT_FALSE(compiled->IsLinked());
  EXPECT_TRUE(hasParameter(*compiled, "Scale"));
  EXPECT_TRUE(hasParameter(*compiled, "Unused"));
  // Linking needs a real effect, so it reports failure and the parsed parameters remain usable.
  EXPECT_FALSE(compiled->LinkHandles());

  file = nullptr;
  ASSERT_TRUE(Cache().CompileFromMemory("memory.fx", kUnusedParameterText, file));
  NiD3DXEffectFilePtr fromMemory = file;
  EXPECT_EQ(fromMemory->GetD3DXEffect(), nullptr);
  EXPECT_TRUE(hasParameter(*fromMemory, "Unused"));

  // The same file is now loaded on a device. The pass compiles VS, which reads Scale, so Scale
  // stays; nothing reads Unused, so it is gone from the parsed records too.
  NiD3DXEffectFileCache::SetTemporaryDevice(m_pkDevice);
  file = nullptr;
  ASSERT_TRUE(Cache().LoadEffectFromFile(path, file));
  NiD3DXEffectFilePtr onDevice = file;
  ASSERT_NE(onDevice->GetD3DXEffect(), nullptr);
  EXPECT_TRUE(onDevice->IsLinked());
  EXPECT_TRUE(hasParameter(*onDevice, "Scale"));
  EXPECT_FALSE(hasParameter(*onDevice, "Unused"));
}

}  // namespace
