// The effect shader library made from folders of effect files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/NiD3DUtility.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "engine/shaderlib/NiD3DXEffectFile.h"
#include "engine/shaderlib/NiD3DXEffectFileCache.h"
#include "engine/shaderlib/NiD3DXEffectShaderLib.h"
#include "engine/system/NiDebugOutput.h"
#include "platform/d3d9/D3D9Machine.h"
#include "testing/TempDir.h"

namespace {

// Each test loads the same small folder through a real renderer and looks at which files end up in
// the library, what is reported on the way and who keeps the files alive. The fallback setting,
// cache, collector and device are shared by the whole process, so TearDown puts them back.
class NiD3DXEffectShaderLibTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_spRenderer = rendertest::CreateRenderer(16, 16);
    ASSERT_NE(m_spRenderer, nullptr);
    const char* text = "float Scale = 1.0;\ntechnique T { pass { } }\n";
    // Each file stands for one case: a.fx and b.FXL load, notes.txt has the wrong extension,
    // sub/c.fx is found only with recursion, and bad.fx is found but does not compile.
    vtest::WriteFile(m_kDir / "a.fx", text);
    vtest::WriteFile(m_kDir / "b.FXL", text);
    vtest::WriteFile(m_kDir / "notes.txt", text);
    vtest::WriteFile(m_kDir / "sub/c.fx", text);
    vtest::WriteFile(m_kDir / "bad.fx", "float = ;");
    // Ends in a slash because file names are appended to it directly.
    m_kFolder = m_kDir.Path() + "/";
  }
  // Effects go before the renderer and the renderer before Direct3D, so that nothing outlives what
  // it was made with. The fallback setting is switched back on for the test that turns it off.
  void TearDown() override {
    NiD3DXEffectFileCollector::DestroyInstance();
    NiD3DXEffectFileCache::ShutdownEffects();
    NiD3DXEffectFileCache::SetUseD3DXFallbacks(true);
    m_spRenderer = nullptr;
    NiDX9Renderer::ShutdownDirect3D();
    D3D9Machine::Get().Reset();
  }
  // Returns null if no library was made. The plain pointer is put into an NiPointer by callers
  // that keep the library.
  NiShaderLibrary* Load(const std::vector<const char*>& folders, bool recurse, NiRenderer* renderer) {
    NiShaderLibrary* library = nullptr;
    NiD3DXEffectShaderLib::LoadShaderLibrary(renderer, static_cast<int>(folders.size()), folders.data(), recurse,
                                             &library);
    return library;
  }

  NiPointer<NiDX9Renderer> m_spRenderer;
  vtest::TempDir m_kDir;
  std::string m_kFolder;
};

TEST_F(NiD3DXEffectShaderLibTest, LoadsTheEffectFilesOfItsFolders) {
  NiPointer<NiShaderLibrary> library = Load({m_kFolder.c_str()}, false, m_spRenderer);
  ASSERT_NE(library, nullptr);
  // The conversion is called by name to get the plain pointer that static_cast needs.
  auto* effects = static_cast<NiD3DXEffectShaderLib*>(library.operator NiShaderLibrary*());
  EXPECT_STREQ(effects->GetName(), "NiD3DXEffectShaderLib");
  // a.fx and b.FXL: bad.fx fails, notes.txt is passed over, and sub is not entered.
  EXPECT_EQ(effects->GetFileCount(), 2u);
  NiD3DXEffectFile* first = effects->FindFile(m_kFolder + "a.fx");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsParsed());
  EXPECT_NE(effects->FindFile(m_kFolder + "b.FXL"), nullptr);
  // The same file again comes from the cache and is refused.
  EXPECT_TRUE(NiD3DXEffectFileCollector::GetInstance()->LoadD3DXEffectFiles(*effects, m_kFolder.c_str(), false));
  EXPECT_EQ(effects->GetFileCount(), 2u);
  // A file the library already has is refused, and so is null; neither changes the library.
  EXPECT_FALSE(effects->AddEffectFile(first));
  EXPECT_FALSE(effects->AddEffectFile(nullptr));
}

// Global because the message callback is a plain function with no place for a context.
std::string g_kEffectLibraryMessages;
void RecordEffectLibraryMessage(const char* pcText) { g_kEffectLibraryMessages += pcText; }

// Progress texts go to the shader trace, which is silent unless switched on;
// the library's release is always told.
TEST_F(NiD3DXEffectShaderLibTest, ProgressReachesTheCallbackOnlyWhileTracing) {
  g_kEffectLibraryMessages.clear();
  NiSetMessageCallback(&RecordEffectLibraryMessage);
  NiPointer<NiShaderLibrary> quiet = Load({m_kFolder.c_str()}, false, m_spRenderer);
  ASSERT_NE(quiet, nullptr);
  EXPECT_EQ(g_kEffectLibraryMessages.find("Attempting to load"), std::string::npos) << g_kEffectLibraryMessages;
  // Drops the last reference, so the library is released here, while the callback is still
  // installed and tracing is still off.
  quiet = nullptr;
  EXPECT_NE(g_kEffectLibraryMessages.find("Releasing D3DXEffect Shaders!\n"), std::string::npos);

  // Starts afresh, so that the texts found below come from the traced load.
  g_kEffectLibraryMessages.clear();
  NiD3DUtility::SetTraceEnabled(true);
  NiPointer<NiShaderLibrary> traced = Load({m_kFolder.c_str()}, false, m_spRenderer);
  // Tracing and the callback are switched off before the first assertion, so a failure cannot
  // leave them on for later tests.
  NiD3DUtility::SetTraceEnabled(false);
  NiSetMessageCallback(nullptr);
  ASSERT_NE(traced, nullptr);
  const std::string kPath = m_kFolder + "a.fx";
  EXPECT_NE(g_kEffectLibraryMessages.find("        Found .FX File " + kPath + "\n"), std::string::npos)
      << g_kEffectLibraryMessages;
  EXPECT_NE(g_kEffectLibraryMessages.find("Attempting to load " + kPath + "\n"), std::string::npos);
  EXPECT_NE(g_kEffectLibraryMessages.find("Failed to load " + m_kFolder + "bad.fx\n"), std::string::npos);
}

// The callback below reads the lock through this pointer, so it must be set before the callback is
// installed.
NiRenderer* g_pkLockedRenderer = nullptr;
std::vector<std::string> g_kLockedLines;
// Each progress line with the depth of the renderer's lock when written.
void RecordLockDepth(const char* pcText) {
  // A line reads like "1 Attempting to load ...", with the lock count first and the message after
  // the space.
  g_kLockedLines.push_back(std::to_string(g_pkLockedRenderer->GetRendererLock().GetLockCount()) + " " + pcText);
}

// The found files compile under one hold of the renderer's lock; the scan
// before them and the library after run without it.
TEST_F(NiD3DXEffectShaderLibTest, FoundFilesLoadUnderTheRenderersLock) {
  g_pkLockedRenderer = m_spRenderer;
  g_kLockedLines.clear();
  NiSetMessageCallback(&RecordLockDepth);
  NiD3DUtility::SetTraceEnabled(true);
  NiPointer<NiShaderLibrary> library = Load({m_kFolder.c_str()}, false, m_spRenderer);
  NiD3DUtility::SetTraceEnabled(false);
  NiSetMessageCallback(nullptr);
  ASSERT_NE(library, nullptr);
  uint32_t loads = 0;
  for (const std::string& line : g_kLockedLines) {
    // rfind with position 0 matches only at the start of the line, so this checks the count and
    // not a 0 somewhere in the path.
    if (line.find("Found") != std::string::npos) EXPECT_EQ(line.rfind("0 ", 0), 0u) << line;
    // "load " matches both the attempt and the failure, and "Loaded " matches the success, so each
    // file adds two lines.
    if (line.find("load ") != std::string::npos || line.find("Loaded ") != std::string::npos) {
      EXPECT_EQ(line.rfind("1 ", 0), 0u) << line;
      ++loads;
    }
  }
  // a.fx, b.FXL and bad.fx: attempted, then loaded or failed.
  EXPECT_EQ(loads, 6u);
  // The hold on the lock has ended by the time the load returns.
  EXPECT_EQ(m_spRenderer->GetRendererLock().GetLockCount(), 0u);
}

TEST_F(NiD3DXEffectShaderLibTest, FallbacksAndRecursionDecideWhatIsFound) {
  // Without fallbacks b.FXL is left out, while recursion adds sub/c.fx. The count is 2 again, but
  // for a.fx and c.fx.
  NiD3DXEffectFileCache::SetUseD3DXFallbacks(false);
  NiPointer<NiShaderLibrary> plain = Load({m_kFolder.c_str()}, true, m_spRenderer);
  ASSERT_NE(plain, nullptr);
  auto* effects = static_cast<NiD3DXEffectShaderLib*>(plain.operator NiShaderLibrary*());
  EXPECT_EQ(effects->GetFileCount(), 2u);
  // Names below the folder are joined with a backslash, so the key differs from the path the file
  // was written with.
  EXPECT_NE(effects->FindFile(m_kFolder + "sub\\c.fx"), nullptr);
  EXPECT_EQ(effects->FindFile(m_kFolder + "b.FXL"), nullptr);
}

TEST_F(NiD3DXEffectShaderLibTest, TwoLibrariesOnOneFolderShareItsFiles) {
  NiPointer<NiShaderLibrary> first = Load({m_kFolder.c_str()}, false, m_spRenderer);
  NiPointer<NiShaderLibrary> second = Load({m_kFolder.c_str()}, false, m_spRenderer);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Both lookups give the same object, so the second load took the file from the cache and did not
  // compile it again.
  NiD3DXEffectFile* shared =
      static_cast<NiD3DXEffectShaderLib*>(second.operator NiShaderLibrary*())->FindFile(m_kFolder + "a.fx");
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(static_cast<NiD3DXEffectShaderLib*>(first.operator NiShaderLibrary*())->FindFile(m_kFolder + "a.fx"),
            shared);
  // The file outlives the first library for the second, and the cache's
  // shut-down lets go of it once no library holds it.
  first = nullptr;
  // shared holds no reference of its own; it can be read here only because the second library
  // still has the file.
  EXPECT_TRUE(shared->IsParsed());
  EXPECT_EQ(NiD3DXEffectFileCache::GetInstance()->Find(m_kFolder + "a.fx"), shared);
  // No library is left after this, so shared must not be used again.
  second = nullptr;
  NiD3DXEffectFileCache::ShutdownEffects();
}

TEST_F(NiD3DXEffectShaderLibTest, NoRendererOrNoEffectsGiveNoLibrary) {
  // No renderer is passed and no default is set, so there is nothing to load with.
  EXPECT_EQ(Load({m_kFolder.c_str()}, false, nullptr), nullptr);
  // From here a null renderer means this default, so the next null result is due to the empty
  // folder alone.
  NiD3DXEffectShaderLib::SetDefaultRenderer(m_spRenderer);
  vtest::TempDir empty;
  std::string emptyFolder = empty.Path() + "/";
  EXPECT_EQ(Load({emptyFolder.c_str()}, true, nullptr), nullptr);
  // The same null renderer succeeds once the folder has effects in it.
  NiPointer<NiShaderLibrary> library = Load({m_kFolder.c_str()}, false, nullptr);
  EXPECT_NE(library, nullptr);
  // The default is static and would carry over to later tests, so it is cleared before TearDown
  // lets go of the renderer.
  NiD3DXEffectShaderLib::SetDefaultRenderer(nullptr);
}

}  // namespace
