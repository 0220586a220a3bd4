#pragma once
// A window library with the chat windows (ChatOut with two filter lists,
// SysChatOut, notice forms), a text table, the player's options and a
// millisecond clock, fresh for each test.
#include <map>
#include <string>
#include <vector>

#include "base/util/ClockService.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/script/QdTextLookup.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIOptionAccess.h"
#include "xui/tests/XuiFixture.h"

namespace chattest {

class FakeOptions : public UIOptionAccess {
 public:
  int32_t GetValue(const std::string& group, const std::string& key) override { return values[group + "/" + key]; }
  std::string GetText(const std::string&, const std::string&) override { return ""; }
  int32_t GetDefaultValue(const std::string&, const std::string&) override { return 0; }
  std::string GetDefaultText(const std::string&, const std::string&) override { return ""; }
  void SetValue(const std::string&, const std::string&, int32_t, const char*) override {}
  void SetSysValue(const std::string&, const std::string&, int32_t, const char*) override {}
  void ApplyConfig() override {}
  bool ApplyKeySet() override { return false; }
  void CancelConfig() override {}
  void CancelKeySet() override {}
  void DefaultConfig() override {}
  void DefaultKeySet() override {}
  bool Save(bool) override { return false; }
  int32_t GetBoundKey(int32_t) override { return 0; }
  bool IsDisplayHelmet() override { return false; }
  void SetDisplayHelmet(bool) override {}

  std::map<std::string, int32_t> values;
};

class OptionServices : public QdUIScriptServices {
 public:
  UIOptionAccess* Options() override { return &options; }
  FakeOptions options;
};

class ChatTest : public xuitest::XuiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  XUI::CXUI_Wnd* Open(const wchar_t* id);
  // The texts of a list of an output window, oldest first.
  std::vector<std::wstring> ListTexts(const wchar_t* window, const wchar_t* list);

  QdTextLookup texts;
  OptionServices services;
  Kt::ManualClock clock;
};

}  // namespace chattest
