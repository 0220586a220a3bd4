// Text shader folders become binary shader files; the folder scan shared by
// the shader libraries.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/shaderlib/NSFFileCollector.h"
#include "engine/shaderlib/NSFShaderRecord.h"
#include "engine/shaderlib/ShaderDirectoryScan.h"
#include "engine/shaderlib/tests/NsfTestSupport.h"
#include "engine/system/NiLogger.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

// Runs the step that turns text shader files into binary ones on temporary folders and looks at
// which files appear and what they hold. RunShaderParser scans a folder, with or without its
// subfolders, parses each matching file and returns how many shaders it stored. The tests also
// load and save a single NSFShaderRecord and call ShaderDirectoryScan directly to fix its
// matching, order and path style. The last test redirects the logger to a file and counts the
// messages, putting the old routing back before it closes the log.
const char* const kNsfTwoShaders =
    "NSFShader First { Implementation I { Pass { RenderStates { ZEnable = ZB_TRUE } } } }\n"
    "NSFShader Second { }\n";

bool NsfFileExists(const std::string& path) { return std::filesystem::exists(path); }

class NsfCollectorTest : public ::testing::Test {
 protected:
  NsfCollectorTest() { m_pkRecorder = new NsfReportRecorder(); }
  // Runs after each test, so what one test leaves in the shader factory does not carry over to the
  // next.
  ~NsfCollectorTest() override { NiShaderFactory::Destroy(); }

  vtest::TempDir m_kDir;
  NsfReportRecorder* m_pkRecorder;
};

TEST_F(NsfCollectorTest, WritesTheBinaryFormOfTheGlowShader) {
  vtest::Bytes text = vtest::Fixture("engine/shaderlib/tests/data/glow.nsf");
  vtest::WriteFile(m_kDir / "glow.nsf", std::string(text.begin(), text.end()));
  EXPECT_EQ(RunShaderParser(m_kDir.Path().c_str(), false), 1u);
  // The output is named after the shader inside the text, not after the source: glow.nsf gives
  // Glow.NSB, in the same folder.
  std::string written = vtest::ReadFile(m_kDir / "Glow.NSB");
  vtest::Bytes expected = vtest::Fixture("engine/shaderlib/tests/data/glow-text.hex");
  // A byte-for-byte comparison, so a change to the layout of the binary form needs a new fixture.
  EXPECT_EQ(vtest::Bytes(written.begin(), written.end()), expected);

  NSBShaderPtr shader = new NSBShader();
  ASSERT_TRUE(shader->Load((m_kDir / "Glow.NSB").c_str()));
  EXPECT_EQ(shader->GetName(), "Glow");
  // Pixel shader versions carry 0xFFFF in the upper half, then major and minor in one byte each:
  // 0x0200 is 2.0.
  EXPECT_EQ(shader->GetMaxPixelShaderVersion(), 0xFFFF0200u);
}

TEST_F(NsfCollectorTest, ARecordLoadsAndSavesItsShaderInBinaryForm) {
  NSFShaderRecord empty;
  // A record that was neither loaded nor asked for its shader refuses to save.
  EXPECT_FALSE(empty.SaveToFile((m_kDir / "none.nsb").c_str()));
  NSFShaderRecord record;
  ASSERT_NE(record.GetShader(), nullptr);
  // Repeated calls return the same shader, so a caller can fill it in through one call and save it
  // through the record.
  EXPECT_EQ(record.GetShader(), record.GetShader());
  vtest::Bytes glow = vtest::Fixture("engine/shaderlib/tests/data/glow.hex");
  vtest::WriteFile(m_kDir / "glow.nsb", std::string(glow.begin(), glow.end()));
  ASSERT_TRUE(record.LoadFromFile((m_kDir / "glow.nsb").c_str()));
  EXPECT_EQ(record.GetShader()->GetName(), "Glow");
  ASSERT_TRUE(record.SaveToFile((m_kDir / "again.nsb").c_str()));
  std::string again = vtest::ReadFile(m_kDir / "again.nsb");
  EXPECT_EQ(vtest::Bytes(again.begin(), again.end()), glow);
  EXPECT_FALSE(record.LoadFromFile((m_kDir / "missing.nsb").c_str()));
  // A failed load does not keep the earlier shader: the name Glow is gone. Callers that need the
  // old shader must hold on to it themselves.
  EXPECT_EQ(record.GetShader()->GetName(), "");
}

TEST_F(NsfCollectorTest, StoresEveryShaderOfEveryFileThatParses) {
  vtest::WriteFile(m_kDir / "two.NSF", kNsfTwoShaders);
  // The misspelled keyword makes this file fail, which must neither create a file for it nor stop
  // the others from being stored.
  vtest::WriteFile(m_kDir / "broken.nsf", "NSFShader Broken { Implementaton I { } }");
  vtest::WriteFile(m_kDir / "sub/deep.Nsf", "NSFShader Deep { }");
  vtest::WriteFile(m_kDir / "notes.nsf.old", "NSFShader Old { }");

  // The count is of shaders, not files: two.NSF alone gives First and Second. The extension
  // matches in either case, and notes.nsf.old is left out because its last extension is .old.
  EXPECT_EQ(RunShaderParser(m_kDir.Path().c_str(), false), 2u);
  EXPECT_TRUE(NsfFileExists(m_kDir / "First.NSB"));
  EXPECT_TRUE(NsfFileExists(m_kDir / "Second.NSB"));
  EXPECT_FALSE(NsfFileExists(m_kDir / "Broken.NSB"));
  EXPECT_FALSE(NsfFileExists(m_kDir / "Old.NSB"));
  EXPECT_FALSE(NsfFileExists(m_kDir / "sub/Deep.NSB"));

  // With subfolders the total is First, Second and Deep, written again even though the first two
  // already exist. Deep.NSB lands beside its source in sub, and the closing slash on the folder
  // does no harm.
  EXPECT_EQ(RunShaderParser((m_kDir.Path() + "/").c_str(), true), 3u);
  EXPECT_TRUE(NsfFileExists(m_kDir / "sub/Deep.NSB"));
  // A missing folder and an empty name both count as nothing stored rather than as an error.
  EXPECT_EQ(RunShaderParser((m_kDir / "missing").c_str(), true), 0u);
  EXPECT_EQ(RunShaderParser("", true), 0u);
}

TEST_F(NsfCollectorTest, AFolderWhoseOnlyFileFailsStoresNothing) {
  vtest::WriteFile(m_kDir / "bad.nsf", "NSFShader Bad { Pass }");
  EXPECT_EQ(RunShaderParser(m_kDir.Path().c_str(), true), 0u);
  EXPECT_FALSE(NsfFileExists(m_kDir / "Bad.NSB"));
}

TEST(ShaderDirectoryScan, FindsFilesOfOneExtensionInSortedOrder) {
  vtest::TempDir dir;
  for (const char* name : {"c.Nsb", "A.NSB", "b.nsb", "d.nsb.old", "e", "sub/f.nsb"}) vtest::WriteFile(dir / name, "x");
  std::vector<std::string> flat;
  // The extension is compared without regard to case, so c.Nsb, A.NSB and b.nsb match. d.nsb.old
  // and the name without extension do not, and sub/f.nsb needs the recursive scan below.
  EXPECT_EQ(ShaderDirectoryScan::ScanDirectory(dir.Path().c_str(), ".NSB", false, flat, ShaderDirectoryScan::LOG_BINARY),
            3u);
  ASSERT_EQ(flat.size(), 3u);
  EXPECT_NE(flat[0].find("\\A.NSB"), std::string::npos);
  EXPECT_NE(flat[2].find("\\c.Nsb"), std::string::npos);
  // The logged and stored paths use backslashes only.
  EXPECT_EQ(flat[0].find('/'), std::string::npos);

  std::vector<std::string> deep;
  EXPECT_EQ(ShaderDirectoryScan::ScanDirectory((dir.Path() + "/").c_str(), ".nsb", true, deep,
                                               ShaderDirectoryScan::LOG_TEXT),
            4u);
  EXPECT_NE(deep.back().find("\\sub\\f.nsb"), std::string::npos);

  // The effect library's scan takes the folder as given.
  std::vector<std::string> effects;
  EXPECT_EQ(ShaderDirectoryScan::ScanDirectory((dir.Path() + "/").c_str(), ".NSB", false, effects,
                                               ShaderDirectoryScan::LOG_EFFECT),
            3u);
  // The folder already ends in a slash and its separators are kept, unlike the backslash paths of
  // the two scans above.
  EXPECT_EQ(effects[0], dir.Path() + "/A.NSB");

  std::vector<std::string> none;
  // An empty extension matches no file, not even the one called e.
  EXPECT_EQ(ShaderDirectoryScan::ScanDirectory(dir.Path().c_str(), "", true, none, ShaderDirectoryScan::LOG_TEXT), 0u);
  EXPECT_FALSE(ShaderDirectoryScan::ProcessFile("", ".nsb", none, ShaderDirectoryScan::LOG_TEXT));
  EXPECT_FALSE(ShaderDirectoryScan::ProcessFile("noext", ".nsb", none, ShaderDirectoryScan::LOG_TEXT));
}

// A shader name met again writes its binary file again, without a word.
TEST_F(NsfCollectorTest, AShaderNameMetAgainOverwritesItsBinaryFileSilently) {
  vtest::WriteFile(m_kDir / "one.nsf", "NSFShader Twin { }\n");
  vtest::WriteFile(m_kDir / "two.nsf", "NSFShader Twin { }\n");
  vtest::TempDir logs;
  const int log = NiLogger::OpenLogFile((logs / "shaders.log").c_str(), NiLogger::OPEN_OVERWRITE, true, false);
  ASSERT_GE(log, 0);
  // The routing of output channel 0 is remembered and restored before the log is closed, so later
  // messages are not sent to a closed file.
  const int before = NiLogger::GetOutputToLogFile(0);
  NiLogger::SetOutputToLogFile(0, log);
  // Two stores are counted although just one file remains, because the second Twin replaces the
  // first.
  EXPECT_EQ(RunShaderParser(m_kDir.Path().c_str(), false), 2u);
  NiLogger::SetOutputToLogFile(0, before);
  NiLogger::CloseLogFile(log);
  EXPECT_TRUE(NsfFileExists(m_kDir / "Twin.NSB"));
  const std::string text = vtest::ReadFile(logs / "shaders.log");
  size_t stores = 0;
  // The search resumes one character past the last hit; starting at the hit itself would find it
  // for ever.
  for (size_t at = text.find("Storing binary version of shader Twin"); at != std::string::npos;
       at = text.find("Storing binary version of shader Twin", at + 1)) {
    ++stores;
  }
  EXPECT_EQ(stores, 2u) << text;
  EXPECT_EQ(text.find("Overwriting"), std::string::npos) << text;
}

}  // namespace
