/*
 * Runs the option functions that scripts call against an in-memory store, and checks both the
 * answers given to Lua and the calls that reach the store. The fixture hands the fake store to the
 * script side through script_.options, so a test prepares entries, runs Lua and then looks at the
 * sets or the recorded calls. Plain sets change the working set, system sets change the applied
 * set as well, and the global flags follow when UpdateEtcConfig runs. Recorded calls pile up
 * during a test, so the lists are cleared before a step whose calls are compared on their own.
 */
#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "base/text/ServiceRegion.h"
#include "client/script/EtcConfigFlags.h"
#include "client/uiscript/UIConfigGlobals.h"
#include "client/uiscript/UIOptionAccess.h"
#include "client/uiscript/tests/UIScriptFixture.h"

namespace {

using uiscripttest::UIScriptTest;

// Working, applied and default sets as maps of "GROUP/KEY"; whole-set
// operations are recorded.
class FakeOptions : public UIOptionAccess {
 public:
  // A fresh entry is 0 with an empty text, which is also the answer for a key that is missing from
  // a set.
  struct Entry {
    int32_t value = 0;
    std::string text;
  };
  using Set = std::map<std::string, Entry>;

  int32_t GetValue(const std::string &group, const std::string &key) override {
    return Find(working, group, key).value;
  }
  std::string GetText(const std::string &group, const std::string &key) override {
    return Find(working, group, key).text;
  }
  int32_t GetDefaultValue(const std::string &group, const std::string &key) override {
    return Find(defaults, group, key).value;
  }
  std::string GetDefaultText(const std::string &group, const std::string &key) override {
    return Find(defaults, group, key).text;
  }
  void SetValue(const std::string &group, const std::string &key, int32_t value, const char *text) override {
    Put(working, group, key, value, text);
  }
  // Writes both sets, so a read of the working set sees the new value without an apply.
  void SetSysValue(const std::string &group, const std::string &key, int32_t value, const char *text) override {
    Put(applied, group, key, value, text);
    Put(working, group, key, value, text);
  }
  // As the program's store: the flags refresh after every apply.
  void ApplyConfig() override {
    calls.push_back("ApplyConfig");
    // The whole set is copied, so applied entries that the working set lacks disappear. The copy
    // is made before the flags refresh.
    applied = working;
    UpdateEtcConfig();
  }
  bool ApplyKeySet() override {
    calls.push_back("ApplyKeySet");
    return keyMapRebuilt;
  }
  // Cancel and default calls are just recorded; the three sets keep their contents.
  void CancelConfig() override { calls.push_back("CancelConfig"); }
  void CancelKeySet() override { calls.push_back("CancelKeySet"); }
  void DefaultConfig() override { calls.push_back("DefaultConfig"); }
  void DefaultKeySet() override { calls.push_back("DefaultKeySet"); }
  bool Save(bool send) override {
    // The argument is folded into the recorded name, so one list shows both the order of the calls
    // and what was passed.
    calls.push_back(send ? "Save send" : "Save");
    return writable;
  }
  // Action 7 is bound to key code 30; other actions answer 0.
  int32_t GetBoundKey(int32_t action) override { return action == 7 ? 30 : 0; }
  // Reads the working set, so a key that was never written counts as a hidden helmet.
  bool IsDisplayHelmet() override { return GetValue("ETC", "DISPLAY_HELMET") != 0; }
  void SetDisplayHelmet(bool show) override { calls.push_back(show ? "SetDisplayHelmet 1" : "SetDisplayHelmet 0"); }

  Set working, applied, defaults;
  std::vector<std::string> calls;
  // The answers of ApplyKeySet and Save. A test turns them to false to see the failure arrive in
  // Lua.
  bool keyMapRebuilt = true;
  bool writable = true;

 private:
  // Returns a copy and looks up with find, because the index operator would add a missing key to
  // the set just by reading it.
  static Entry Find(const Set &set, const std::string &group, const std::string &key) {
    const auto found = set.find(group + "/" + key);
    return found != set.end() ? found->second : Entry();
  }
  // Creates the entry when it is missing. A null text keeps the old one: putting 4 with null over
  // {0, "kept"} gives {4, "kept"}. An empty text is not null and does overwrite.
  static void Put(Set &set, const std::string &group, const std::string &key, int32_t value, const char *text) {
    Entry &entry = set[group + "/" + key];
    entry.value = value;
    if (text != nullptr) entry.text = text;
  }
};

class ConfigGlobalsTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    // The script side holds a plain pointer to options_, so the member has to outlive the scripts
    // that a test runs.
    script_.options = &options_;
  }
  void TearDown() override {
    // The region is shared by the whole process, so it goes back to 0 for the tests that follow.
    Kt::SetTextServiceRegion(0);
    UIScriptTest::TearDown();
  }

  FakeOptions options_;
};

// The calls lack a usable group or key: it is nil, left out or a table. Getters answer 0 or an
// empty string, and getters and setters alike log the name of the function that refused.
TEST_F(ConfigGlobalsTest, MissingKeysAreRefusedWithTheCallerNamed) {
  options_.working["ETC/X"] = {5, "five"};
  const struct {
    const char *call;
    const char *expression;
    const char *caller;
  } cases[] = {
      {"Config_GetValue('ETC', nil)", "Config_GetValue('ETC', nil) == 0", "lwConfig_GetValue"},
      {"Config_GetText(nil, 'X')", "Config_GetText(nil, 'X') == ''", "lwConfig_GetText"},
      {"Config_GetDefaultValue()", "Config_GetDefaultValue() == 0", "lwConfig_GetDefaultValue"},
      {"Config_GetDefaultText('ETC')", "Config_GetDefaultText('ETC') == ''", "lwConfig_GetDefaultText"},
      {"Config_SetValue(nil, 'X', 9)", "Config_GetValue('ETC', 'X') == 5", "lwConfig_SetValue"},
      {"Config_SetText('ETC', nil, 'a')", "Config_GetText('ETC', 'X') == 'five'", "lwConfig_SetText"},
      {"SysConfig_SetValue(nil, nil, 1)", "Config_GetValue('ETC', 'X') == 5", "lwSysConfig_SetValue"},
      {"SysConfig_SetText({}, 'X', 'b')", "Config_GetText('ETC', 'X') == 'five'", "lwSysConfig_SetText"},
  };
  for (const auto &c : cases) {
    // Drops what the case before has logged, so that its message can't satisfy the searches below.
    TakeLog();
    EXPECT_TRUE(Is(c.expression)) << c.call;
    RunScript(c.call);
    const std::string log = TakeLog();
    EXPECT_NE(log.find("Head key or Key is NULL"), std::string::npos) << c.call;
    EXPECT_NE(log.find(std::string("[ASSERT](") + c.caller + "-"), std::string::npos) << c.call;
  }
  // Nothing else in this test writes the applied set, so a system set that got through would show
  // up here.
  EXPECT_EQ(options_.applied.size(), 0u);
}

TEST_F(ConfigGlobalsTest, ValuesAndTextsOfTheWorkingAppliedAndDefaultSets) {
  options_.working["ETC/T"] = {0, "kept"};
  options_.working["ETC/N"] = {5, ""};
  options_.defaults["GAME/D"] = {3, "three"};
  // Setting a value passes no text, and setting a text passes 0 as the value. ETC/T therefore goes
  // from {0, "kept"} to {4, "kept"}, and ETC/N from {5, ""} to {0, "new"}.
  RunScript(
      "Config_SetValue('ETC', 'T', 4) Config_SetText('ETC', 'N', 'new') "
      "SysConfig_SetValue('SOUND', 'A', 7)");
  EXPECT_TRUE(
      Is("Config_GetValue('ETC', 'T') == 4 and Config_GetText('ETC', "
         "'T') == 'kept'"));
  EXPECT_TRUE(
      Is("Config_GetValue('ETC', 'N') == 0 and Config_GetText('ETC', "
         "'N') == 'new'"));
  EXPECT_TRUE(
      Is("Config_GetDefaultValue('GAME', 'D') == 3 and "
         "Config_GetDefaultText('GAME', 'D') == 'three'"));
  EXPECT_TRUE(Is("Config_GetValue('NO', 'NE') == 0 and Config_GetText('NO', 'NE') == ''"));
  EXPECT_EQ(options_.applied["SOUND/A"].value, 7);
  // Uses count, since indexing the map would create the very entry whose absence is checked.
  EXPECT_EQ(options_.applied.count("ETC/T"), 0u) << "the working set alone";
  RunScript("SysConfig_SetText('G', 'K', 'both')");
  EXPECT_EQ(options_.applied["G/K"].text, "both");
  EXPECT_TRUE(Is("Config_GetText('G', 'K') == 'both'"));
}

TEST_F(ConfigGlobalsTest, FlagsFollowTheOptionsOnlyWhenApplied) {
  // The flags are globals and may hold anything when the test starts, so zeros are written for all
  // eight keys and pushed through before the real steps.
  for (const char *key : {"SHOW_NAME_PC", "SHOW_NAME_NPC", "AUTOITEM_MONEY", "AUTOITEM_EQUIP", "AUTOITEM_CONSUME",
                          "AUTOITEM_ETC", "BATTLEOP_DISPLAY_HPBAR", "DISPLAY_PET_MPBAR"}) {
    options_.working[std::string("ETC/") + key] = {0, ""};
  }
  UpdateEtcConfig();
  bool *const flags[] = {&g_bShowNamePC,      &g_bShowNameNPC, &g_bAutoItemMoney,      &g_bAutoItemEquip,
                         &g_bAutoItemConsume, &g_bAutoItemEtc, &g_bDisplayBattleHPBar, &g_bDisplayPetMPBar};
  for (bool *flag : flags) EXPECT_FALSE(*flag);
  // The value 2 shows that a flag doesn't need exactly 1 to be set. SysConfig_SetValue reaches the
  // applied set at once, yet even its flag stays off until the apply.
  RunScript(
      "for _, k in ipairs({'SHOW_NAME_PC', 'SHOW_NAME_NPC', "
      "'AUTOITEM_MONEY', 'AUTOITEM_EQUIP', "
      "'AUTOITEM_CONSUME', 'AUTOITEM_ETC', 'BATTLEOP_DISPLAY_HPBAR', "
      "'DISPLAY_PET_MPBAR'}) do "
      "Config_SetValue('ETC', k, 2) end SysConfig_SetValue('ETC', "
      "'SHOW_NAME_PC', 1)");
  for (bool *flag : flags) EXPECT_FALSE(*flag) << "not before the configuration is applied";
  script_.calls.clear();
  options_.calls.clear();
  RunScript("Config_ApplyConfig()");
  for (bool *flag : flags) EXPECT_TRUE(*flag);
  // The store is applied before the helmet is updated. The helmet key was never written, so it
  // reads as 0.
  EXPECT_EQ(options_.calls, (std::vector<std::string>{"ApplyConfig", "SetDisplayHelmet 0"}));
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"PopSavedQuestInfoAll", "ApplyDisplayConfig"}));
  options_.calls.clear();
  RunScript("Config_ApplyGraphics()");
  EXPECT_TRUE(options_.calls.empty());
}

TEST_F(ConfigGlobalsTest, WholeSetOperationsAndTheirAnswers) {
  // Applying the key set and saving hand the store's answer on to Lua; cancel and default answer
  // false although they have done their work.
  EXPECT_TRUE(Is("Config_ApplyKeySet() == true"));
  options_.keyMapRebuilt = false;
  EXPECT_TRUE(Is("Config_ApplyKeySet() == false"));
  EXPECT_TRUE(Is("Config_CancelConfig() == false and Config_CancelKeySet() == false"));
  EXPECT_TRUE(Is("Config_DefaultConfig() == false and Config_DefaultKeySet() == false"));
  EXPECT_TRUE(Is("Config_Save(true) == true"));
  options_.writable = false;
  EXPECT_TRUE(Is("Config_Save(false) == false"));
  EXPECT_EQ(options_.calls, (std::vector<std::string>{"ApplyKeySet", "ApplyKeySet", "CancelConfig", "CancelKeySet",
                                                      "DefaultConfig", "DefaultKeySet", "Save send", "Save"}));
}

TEST_F(ConfigGlobalsTest, VolumesComeFromTheOptionsWhenAskedAndStayWithinOne) {
  options_.working["SOUND/BGM_VOLUME"] = {30, ""};
  options_.working["SOUND/EFFECT_VOLUME"] = {250, ""};
  // With true the stored percentage is used and the argument ignored: 30 becomes 0.3. With false
  // the argument is used and held between 0 and 1, so -2 gives 0. A nil flag counts as false and a
  // nil volume as 0.
  RunScript(
      "SetBGMVolume(0.5, true) SetBGMVolume(0.5, false) SetBGMVolume(-2, "
      "false) SetBGMVolume(nil, nil)");
  EXPECT_THAT(script_.bgmVolumes, testing::ElementsAre(testing::FloatEq(0.3f), 0.5f, 0.0f, 0.0f));
  // Both calls hit the upper bound: the stored 250 would be 2.5 and the argument 7 is larger
  // still, and each is cut to 1.
  EXPECT_TRUE(Is("SetEffectVolume(0.2, true) == 0 and SetEffectVolume(7, false) == 0"));
  EXPECT_EQ(script_.effectVolumes, (std::vector<float>{1.0f, 1.0f}));
}

TEST_F(ConfigGlobalsTest, KeysLevelRankAndRegion) {
  // A key's name is the text numbered 420000 plus its code, so code 30 reads 420030 and code -5
  // reads 419995.
  texts_.SetText(420030, L"Key A");
  texts_.SetText(419995, L"Below");
  EXPECT_TRUE(Is("UKeyToKey(7) == 30 and UKeyToKey(8) == 0 and UKeyToKey(nil) == 0"));
  EXPECT_TRUE(Is("GetKeynoToName(30) == 'Key A'"));
  EXPECT_TRUE(Is("GetKeynoToName(-5) == 'Below'")) << "a negative code reads the text below 420000";
  EXPECT_TRUE(
      Is("GetKeynoToName(0) == '' and GetKeynoToName(2147483647) == '' "
         "and GetKeynoToName(nil) == ''"));
  // 2147063647 + 420000 = 2147483647 is the largest sum that fits in 32 bits. One code higher
  // would overflow, and the answer is an empty string instead.
  texts_.SetText(INT32_MAX, L"Last Key");
  EXPECT_TRUE(Is("GetKeynoToName(2147063647) == 'Last Key' and GetKeynoToName(2147063648) == ''"));
  EXPECT_TRUE(Is("UseLevelRank() == false"));
  options_.working["ETC/LEVEL_RANK"] = {1, ""};
  EXPECT_TRUE(Is("UseLevelRank() == true"));
  Kt::SetTextServiceRegion(16);
  EXPECT_TRUE(Is("GetLocale() == 16"));
}

TEST_F(ConfigGlobalsTest, WithoutAnOptionsStoreEverythingAnswersNeutrally) {
  // Without a store, reads give 0, an empty text or false, and writes are dropped. A volume asked
  // from the options becomes 0; it doesn't fall back to the argument 1.
  script_.options = nullptr;
  EXPECT_TRUE(
      Is("Config_GetValue('A', 'B') == 0 and Config_GetText('A', 'B') == '' and "
         "Config_ApplyKeySet() == false and Config_Save(true) == false and "
         "UKeyToKey(1) == 0"));
  RunScript(
      "Config_SetValue('A', 'B', 1) Config_ApplyConfig() "
      "UpdateEtcConfig() SetBGMVolume(1, true)");
  EXPECT_EQ(script_.bgmVolumes, (std::vector<float>{0.0f}));
}

}  // namespace
