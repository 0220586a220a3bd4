// The per-character skill options and their file "SkillOption.Dat".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "client/world/actions/tests/ActionTestWorld.h"
#include "client/world/skill/QdSkillOptionCommandKey.h"
#include "client/world/skill/QdSkillOptionMan.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

class SkillOptionTest : public ::testing::Test {
 protected:
  SkillOptionTest() {
    // Only the two known owners have folders. Anyone else gets an empty path, which stands for a
    // character without a folder.
    QdSkillOptionMan::UserDataFolder() = [this](const Kt::GUID& owner) {
      return owner == owners[0] || owner == owners[1] ? folder.Path() + "/" + (owner == owners[0] ? "a/" : "b/")
                                                       : std::string();
    };
    std::filesystem::create_directories(folder.Path() + "/a");
    std::filesystem::create_directories(folder.Path() + "/b");
    man().Create();
  }
  ~SkillOptionTest() override {
    // The manager is a single instance that outlives the fixture, so its options are released
    // here, and the folder hook, which captures the fixture, is emptied next.
    man().Release();
    QdSkillOptionMan::UserDataFolder() = nullptr;
  }

  static QdSkillOptionMan& man() { return QdSkillOptionMan::Instance(); }
  std::string FileOf(int owner) const { return folder.Path() + (owner == 0 ? "/a/" : "/b/") + "SkillOption.Dat"; }
  void WriteFile(int owner, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(FileOf(owner), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<uint8_t> ReadFile(int owner) const {
    std::ifstream in(FileOf(owner), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Gives -1 when the skill has no such option, which keeps a missing option apart from a stored
  // key of 0.
  static int32_t CommandKey(uint32_t skillNo) {
    const auto* option =
        NiDynamicCast<QdSkillOptionCommandKey>(man().FindOption(skillNo, QdSkillOptionCommandKey::TYPE));
    return option != nullptr ? option->GetCommandKey() : -1;
  }

  vtest::TempDir folder;
  const Kt::GUID owners[2] = {Kt::GUID("00000000-0000-0000-0000-0000000000A1"),
                              Kt::GUID("00000000-0000-0000-0000-0000000000B2")};
};

// Version 0, one skill (1001) with one option: the command key (type 1), 0.
const char* const kOneOption = "00 00 01 00 E9 03 00 00 01 00 01 00 00 00 00";

TEST_F(SkillOptionTest, AFileIsReadAndSavedBackByteForByte) {
  WriteFile(0, vtest::HexBytes(kOneOption));
  EXPECT_TRUE(man().Load(owners[0]));
  EXPECT_EQ(CommandKey(1001), 0);
  // With the file gone, the bytes compared below can only come from Save.
  std::filesystem::remove(FileOf(0));
  EXPECT_TRUE(man().Save(owners[0]));
  EXPECT_EQ(ReadFile(0), vtest::HexBytes(kOneOption));
  // No temporary file may be left beside the saved one.
  EXPECT_FALSE(std::filesystem::exists(FileOf(0) + ".tmp"));
}

TEST_F(SkillOptionTest, OnlyWholeOptionsAreKept) {
  const std::vector<uint8_t> whole = vtest::HexBytes(kOneOption);
  // The lengths cut the 15 bytes inside the header, after the skill number, inside the option's
  // type and just before its one-byte key. Loading still reports success each time but keeps no
  // option.
  for (size_t length : {size_t{3}, size_t{8}, size_t{12}, size_t{14}}) {
    WriteFile(0, std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
    EXPECT_TRUE(man().Load(owners[0])) << length;
    EXPECT_EQ(CommandKey(1001), -1) << length;
  }
  // An unknown type ends the reading: its data cannot be measured.
  WriteFile(0, vtest::HexBytes("00 00 02 00  E9 03 00 00 02 00  01 00 00 00 05  07 00 00 00 09"
                               "EA 03 00 00 01 00  01 00 00 00 03"));
  EXPECT_TRUE(man().Load(owners[0]));
  EXPECT_EQ(CommandKey(1001), 5);
  EXPECT_EQ(CommandKey(1002), -1);
}

TEST_F(SkillOptionTest, ACharacterWithoutAFileHasNoOptionsOfThePreviousOne) {
  WriteFile(0, vtest::HexBytes(kOneOption));
  EXPECT_TRUE(man().Load(owners[0]));
  // The second owner has a folder but no file. Load reports false, yet it has already dropped the
  // first owner's options.
  EXPECT_FALSE(man().Load(owners[1]));
  EXPECT_EQ(CommandKey(1001), -1);
  // No folder: nothing read or written.
  const Kt::GUID stranger("00000000-0000-0000-0000-0000000000C3");
  EXPECT_FALSE(man().Save(stranger));
}

TEST_F(SkillOptionTest, EmptySkillBlocksAddNothingAndAreNotWrittenAgain) {
  // Skill 1001 announces no options, so it leaves no trace in memory, and the saved skill count
  // falls from 2 to 1.
  WriteFile(0, vtest::HexBytes("00 00 02 00  E9 03 00 00 00 00  EA 03 00 00 01 00 01 00 00 00 04"));
  EXPECT_TRUE(man().Load(owners[0]));
  EXPECT_EQ(man().FindOption(1001, 1), nullptr);
  EXPECT_TRUE(man().Save(owners[0]));
  EXPECT_EQ(ReadFile(0), vtest::HexBytes("00 00 01 00  EA 03 00 00 01 00 01 00 00 00 04"));
}

TEST_F(SkillOptionTest, UnsetSkillsReadOneAndEachChangeIsSaved) {
  FakePilotRegistry registry;
  FakeActionPilot pilot;
  // The static calls take the character from the registered player, so the options end up in the
  // second owner's file.
  pilot.guid = owners[1];
  registry.player = &pilot;
  // Asking is not a pure read: it stores the default of 1, and the file below therefore holds
  // skill 2001 (D1 07) although only 2002 was set.
  EXPECT_EQ(QdSkillOptionMan::GetSkillOption(2001), 1);
  QdSkillOptionMan::SetSkillOption(2002, 3);
  EXPECT_EQ(QdSkillOptionMan::GetSkillOption(2002), 3);
  EXPECT_EQ(ReadFile(1), vtest::HexBytes("00 00 02 00  D1 07 00 00 01 00 01 00 00 00 01"
                                         "D2 07 00 00 01 00 01 00 00 00 03"));
}

}  // namespace
