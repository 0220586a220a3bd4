// Script files from the script pack: whatever keeps an entry from loading
// (no entry, an empty one, one whose bytes cannot be read) is a failed
// load in the error channel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/files/QdDataPackManager.h"
#include "base/files/tests/PackFixture.h"
#include "client/script/tests/ScriptFixture.h"
#include "engine/system/NiLogger.h"

namespace {

// One index record of a pack with 64-bit checksums: the key, content size,
// checksum, data offset, stored size, encoded and compressed flags.
void PutScriptPackRecord(vtest::Bytes& index, std::u16string_view key, uint32_t contentSize, uint32_t offset,
                         uint32_t storedSize) {
  vtest::PutU32(index, static_cast<uint32_t>(key.size()));
  vtest::PutUtf16(index, key);
  vtest::PutU32(index, contentSize);
  vtest::PutU64(index, 0);
  vtest::PutU32(index, offset);
  vtest::PutU32(index, storedSize);
  index.push_back(0);
  index.push_back(0);
}

// A merged pack (one folder ".\"): "ran.lua" holds "ran = 1" at offset 0;
// "empty.lua" has content size 0; "hollow.lua" has content size 3 but no
// stored bytes, so it is there but cannot be read.
vtest::Bytes ScriptPackBytes() {
  vtest::Bytes index;
  vtest::PutU32(index, 1);
  vtest::PutU32(index, 2);
  vtest::PutUtf16(index, u".\\");
  index.push_back(1);
  vtest::PutU32(index, 3);
  PutScriptPackRecord(index, u"ran.lua", 7, 0, 7);
  PutScriptPackRecord(index, u"empty.lua", 0, 7, 0);
  PutScriptPackRecord(index, u"hollow.lua", 3, 7, 0);
  return pack_fixture::Pack(index, vtest::TextBytes("ran = 1"));
}

class ScriptPackTest : public ScriptFixture {
 protected:
  void Adjust(QdScriptSettings& settings) override {
    settings.usePack = true;
    settings.packPath = (folder_ / "script.dat").string();
    const vtest::Bytes pack = ScriptPackBytes();
    std::ofstream(settings.packPath, std::ios::binary).write(reinterpret_cast<const char*>(pack.data()),
                                                             static_cast<std::streamsize>(pack.size()));
  }
  void TearDown() override {
    ScriptFixture::TearDown();
    Kt::QdDataPackManager::CloseAllPacks();
  }

  // What RunFile wrote on the pack channel (8).
  std::string PackChannelOf(const char* name) {
    const std::string path = (folder_ / "pack_channel.txt").string();
    const int previous = NiLogger::GetOutputToLogFile(8);
    const int file = NiLogger::OpenLogFile(path.c_str(), NiLogger::OPEN_OVERWRITE, true, false);
    EXPECT_GE(file, 0);
    NiLogger::SetOutputToLogFile(8, file);
    EXPECT_EQ(QdScripting::RunFile(name), std::string(name) == "ran.lua") << name;
    NiLogger::SetOutputToLogFile(8, previous);
    NiLogger::CloseLogFile(file);
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  const pack_fixture::Switches switches_{false, true};
};

TEST_F(ScriptPackTest, EveryEntryThatDoesNotLoadIsAFailedLoad) {
  struct Case {
    const char* name;
    const char* logged;
  } cases[] = {
      {"ran.lua", ""},
      {"missing.lua", "[QdScripting] DoFile(missing.lua) LoadFromPack Failed\n"},
      {"empty.lua", "[QdScripting] DoFile(empty.lua) LoadFromPack Failed\n"},
      {"hollow.lua", "[QdScripting] DoFile(hollow.lua) LoadFromPack Failed\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(PackChannelOf(c.name), c.logged) << c.name;
  EXPECT_TRUE(Is("ran == 1"));
}

}  // namespace
