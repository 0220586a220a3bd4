#pragma once
// The character window's tests: the player and another character known to
// a pilot registry, the options in memory, a text table whose texts name
// their numbers, and the layouts of both windows.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "client/script/QdTextLookup.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIOptionAccess.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "rules/units/QdControlUnit.h"

namespace XUI {
class CXUI_Wnd;
}

namespace charinfotest {

class Character : public QdControlUnit {
 public:
  EUnitType UnitType() const override { return unitType; }
  bool ChangeClassLevel(const tagTypeValue&) override { return false; }
  bool SetLevelLimit(int16_t) override { return false; }
  const Kt::GUID& GetGuildGuid() const override { return guild; }

  EUnitType unitType = UT_PLAYER;
  Kt::GUID guild;
};

class Registry : public actiontest::PlayerRegistry {
 public:
  IActionPilot* FindPilot(const Kt::GUID& guid) const override;
  bool IsMyPlayer(const Kt::GUID& guid) const override;

  std::map<Kt::GUID, actiontest::PlayerPilot*> pilots;
  Kt::GUID player;
};

class Options : public UIOptionAccess {
 public:
  int32_t GetValue(const std::string& group, const std::string& key) override { return values[group + "/" + key]; }
  std::string GetText(const std::string&, const std::string&) override { return ""; }
  int32_t GetDefaultValue(const std::string& group, const std::string& key) override {
    return defaults[group + "/" + key];
  }
  std::string GetDefaultText(const std::string&, const std::string&) override { return ""; }
  void SetValue(const std::string& group, const std::string& key, int32_t value, const char*) override {
    values[group + "/" + key] = value;
  }
  void SetSysValue(const std::string&, const std::string&, int32_t, const char*) override {}
  void ApplyConfig() override { calls.push_back("apply"); }
  bool ApplyKeySet() override { return false; }
  void CancelConfig() override {}
  void CancelKeySet() override {}
  void DefaultConfig() override {}
  void DefaultKeySet() override {}
  bool Save(bool send) override {
    calls.push_back(send ? "save sent" : "save");
    return true;
  }
  int32_t GetBoundKey(int32_t) override { return 0; }
  bool IsDisplayHelmet() override { return false; }
  void SetDisplayHelmet(bool) override {}

  std::map<std::string, int32_t> values;
  std::map<std::string, int32_t> defaults;
  std::vector<std::string> calls;
};

class Services : public QdUIScriptServices {
 public:
  UIOptionAccess* Options() override { return &options; }
  void AddWarnData(const std::wstring& text, int32_t, int32_t) override { warnings.push_back(text); }
  int32_t GroundAttr() override { return groundAttr; }
  bool WorldTime(float& seconds) override {
    seconds = 0.0f;
    return hasWorld;
  }
  CUnit* PlayerUnit() override { return playerUnit; }

  charinfotest::Options options;
  // The pet page's scripts find the player here; none unless a test sets it.
  CUnit* playerUnit = nullptr;
  std::vector<std::wstring> warnings;
  int32_t groundAttr = 0;
  bool hasWorld = true;
};

class CharInfoTest : public ::testing::Test {
 public:
  static XUI::CXUI_Wnd* Control(XUI::CXUI_Wnd* parent, const std::wstring& path);

 protected:
  void SetUp() override;
  void TearDown() override;

  // A fresh copy of the layout's window, active under a name of its own;
  // the own window keeps its name when asked to.
  XUI::CXUI_Wnd* Open(const wchar_t* id, bool keepName = false);
  static std::wstring Text(XUI::CXUI_Wnd* parent, const std::wstring& path);
  static int32_t IntData(XUI::CXUI_Wnd* window);

  QdTextLookup texts;
  Services services;
  Registry registry;
  Character player;
  Character other;
  actiontest::PlayerPilot playerPilot;
  actiontest::PlayerPilot otherPilot;
};

}  // namespace charinfotest
