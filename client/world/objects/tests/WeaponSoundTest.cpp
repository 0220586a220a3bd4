/*
 * Checks how weapon sounds are read from XML and looked up by kind, weapon number and action. The
 * fixture serves the XML from the recorder's in-memory files, and the manager parses it in Init
 * before each test. Lookups go through one helper, and an empty string means that no entry
 * matched.
 */
#include "client/world/objects/QdWeaponSoundManager.h"

#include <gtest/gtest.h>

#include "client/world/objects/tests/ClientServicesRecorder.h"

namespace {

std::string WeaponSound(const QdWeaponSoundManager& manager, int32_t kind, int32_t type, const char* action) {
  QdWeaponSoundManager::SRequest request;
  request.iKind = kind;
  request.iWeaponType = type;
  request.pcActionName = action;
  // No entry uses 999, so a sound that is found must have been matched through iWeaponType.
  request.iWeaponNo = 999;
  return manager.GetSoundID(request);
}

class WeaponSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The file has to be in place before Init reads it. The entries include a repeated key and an
    // unknown element on purpose.
    recorder.files["weapon_sound.xml"] =
        "<WEAPON_SOUND>"
        "<HIT ACTION='a_slash'>plain</HIT>"
        "<HIT TYPE='-1' WEAPON_NO='5' ACTION='a_slash'>by_number</HIT>"
        "<HIT TYPE='2'>type_two</HIT>"
        "<HIT TYPE='3' ACTION='a_cut'>first</HIT>"
        "<HIT TYPE='3' ACTION='a_cut'>second</HIT>"
        "<GUARD TYPE='3' ACTION='a_cut'>guarded</GUARD>"
        "<OTHER TYPE='4'>skipped</OTHER>"
        "</WEAPON_SOUND>";
    ASSERT_TRUE(manager.Init());
  }

  ClientServicesRecorder recorder;
  QdWeaponSoundManager manager;
};

// The number in an entry's key is TYPE, or WEAPON_NO when TYPE is -1, so "by_number" is found
// under 5. A null and an empty action are the same key, but a named action does not fall back to
// an entry without one: type 2 with "a_slash" finds nothing. Of two equal keys the first entry
// stays.
TEST_F(WeaponSoundTest, KeysOfNumberAndAction) {
  struct Case {
    int32_t kind, type;
    const char* action;
    const char* sound;
  };
  const Case cases[] = {
      {1, 0, "a_slash", "plain"},   // neither TYPE nor WEAPON_NO: 0
      {1, 5, "a_slash", "by_number"},
      {1, 2, nullptr, "type_two"},
      {1, 2, "", "type_two"},
      {1, 2, "a_slash", ""},
      {1, 3, "a_cut", "first"},
      {2, 3, "a_cut", "guarded"},
      {2, 2, nullptr, ""},
      {3, 3, "a_cut", ""},
      {1, 4, nullptr, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WeaponSound(manager, c.kind, c.type, c.action), c.sound) << c.kind << " " << c.type;
  }
}

TEST_F(WeaponSoundTest, ReloadAndAFileThatCannotBeRead) {
  recorder.files["weapon_sound.xml"] = "<W><GUARD TYPE='1'>new</GUARD></W>";
  ASSERT_TRUE(manager.Reload());
  // A reload replaces the whole table, so the old entries are gone.
  EXPECT_EQ(WeaponSound(manager, 1, 3, "a_cut"), "");
  EXPECT_EQ(WeaponSound(manager, 2, 1, nullptr), "new");

  recorder.files.clear();
  EXPECT_FALSE(manager.ParseXml("missing.xml"));
  // A failed parse leaves the loaded entries as they were.
  EXPECT_EQ(WeaponSound(manager, 2, 1, nullptr), "new");
  EXPECT_TRUE(
      ClientServicesRecorder::Has(recorder.errors, "QdWeaponSoundManager::ParseXml: Parse Failed [missing.xml]"));
}

}  // namespace
