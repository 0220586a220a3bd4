// The binary shader library loading the binary files of its folders.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/NiD3DUtility.h"
#include "engine/shaderlib/NSBShaderLib.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

// The glow example with its name replaced (same length).
std::string NsbLibShaderBytes(const std::string& fourLetterName) {
  vtest::Bytes bytes = vtest::Fixture("engine/shaderlib/tests/data/glow.hex");
  std::string text(bytes.begin(), bytes.end());
  // The name follows the magic, the version and the endian byte.
  text.replace(13, 4, fourLetterName);
  return text;
}

// The extension matches in any case, but .nsb.bak does not count, and a broken file does not stop
// the others in its folder. The sub folder is skipped because the last argument of Create is
// false.
TEST(NSBShaderLib, LoadsEveryBinaryFileOfItsFolders) {
  vtest::TempDir first;
  vtest::TempDir second;
  vtest::TempDir empty;
  vtest::WriteFile(first / "Glow.NSB", NsbLibShaderBytes("Glow"));
  vtest::WriteFile(first / "rock.nsb", NsbLibShaderBytes("Rock"));
  vtest::WriteFile(first / "sub/Deep.Nsb", NsbLibShaderBytes("Deep"));
  vtest::WriteFile(first / "Old.nsb.bak", NsbLibShaderBytes("Oldy"));
  vtest::WriteFile(first / "Broken.nsb", "nsb");
  // Differs from the first folder's Glow.NSB only in case, so it is taken as the same file and the
  // name Wolg inside it never appears.
  vtest::WriteFile(second / "Glow.nsb", NsbLibShaderBytes("Wolg"));
  vtest::WriteFile(second / "Twin.nsb", NsbLibShaderBytes("Rock"));
  const char* folders[] = {first.Path().c_str(), second.Path().c_str(), empty.Path().c_str()};

  NSBShaderLibPtr library = NSBShaderLib::Create(3, folders, false);
  ASSERT_NE(library, nullptr);
  EXPECT_STREQ(library->GetName(), "NSBShaderLib");
  EXPECT_EQ(library->GetShaderCount(), 2u);
  EXPECT_NE(library->GetNSBShader("Glow"), nullptr);
  EXPECT_NE(library->GetNSBShader("Rock"), nullptr);
  // Shader names are matched by exact case, unlike file names.
  EXPECT_EQ(library->GetNSBShader("glow"), nullptr);
  // The second folder's Glow file is taken as loaded; its shader named
  // Rock is refused as a duplicate.
  EXPECT_EQ(library->GetNSBShader("Wolg"), nullptr);
  EXPECT_EQ(library->GetNSBShader("Deep"), nullptr);

  // The same folder again, now with its sub folders, which brings in Deep. The shaders already
  // held do not make the call fail.
  EXPECT_TRUE(library->LoadNSBShaders(first.Path().c_str(), true));
  EXPECT_NE(library->GetNSBShader("Deep"), nullptr);
  // A folder with nothing to load counts as success, whereas one whose only file is broken is
  // reported as failed in the next test.
  EXPECT_TRUE(library->LoadNSBShaders(empty.Path().c_str(), true));
  EXPECT_FALSE(library->InsertNSBShader(nullptr));
}

// Global because the log callback is a plain function and cannot carry a test's own state.
std::string g_kNsbShaderMessages;
void RecordNsbShaderMessage(const char* pcText) { g_kNsbShaderMessages += pcText; }

// Its notices go to the shader debug output, which speaks only when enabled.
TEST(NSBShaderLib, NoticesGoToTheShaderDebugOutput) {
  vtest::TempDir broken;
  vtest::TempDir twins;
  vtest::WriteFile(broken / "Bad.nsb", "not a shader");
  vtest::WriteFile(twins / "Rock.nsb", NsbLibShaderBytes("Rock"));
  vtest::WriteFile(twins / "Twin.nsb", NsbLibShaderBytes("Rock"));
  const char* folders[] = {broken.Path().c_str(), twins.Path().c_str()};
  g_kNsbShaderMessages.clear();
  NiD3DUtility::SetLogCallback(&RecordNsbShaderMessage);
  // The callback is already set, so silence here shows that the enabled switch alone decides. The
  // second run loads the same folders with it on.
  NSBShaderLibPtr quiet = NSBShaderLib::Create(2, folders, false);
  EXPECT_TRUE(g_kNsbShaderMessages.empty()) << g_kNsbShaderMessages;
  NiD3DUtility::SetLogEnabled(true);
  NSBShaderLibPtr told = NSBShaderLib::Create(2, folders, false);
  // The switch and the callback are shared by the whole process, so both are put back for later
  // tests.
  NiD3DUtility::SetLogEnabled(false);
  NiD3DUtility::SetLogCallback(nullptr);
  ASSERT_NE(told, nullptr);
  EXPECT_NE(g_kNsbShaderMessages.find("LoadNSBShaders failed on " + broken.Path() + "\n"), std::string::npos)
      << g_kNsbShaderMessages;
  EXPECT_NE(g_kNsbShaderMessages.find("Shader Rock already in list??\n"), std::string::npos);
}

TEST(NSBShaderLib, FoldersWithoutShadersGiveNoLibrary) {
  vtest::TempDir empty;
  vtest::TempDir broken;
  vtest::WriteFile(broken / "Bad.nsb", "not a shader");
  const char* folders[] = {empty.Path().c_str(), broken.Path().c_str()};
  // A library is made only if at least one shader was loaded; an empty and a broken folder
  // together give null.
  EXPECT_EQ(NSBShaderLib::Create(2, folders, true), nullptr);
  // With a count of zero the folder array may be null.
  NSBShaderLibPtr library = NSBShaderLib::Create(0, nullptr, true);
  EXPECT_EQ(library, nullptr);
}

}  // namespace
