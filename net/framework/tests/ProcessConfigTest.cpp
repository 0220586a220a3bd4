// Process arguments, identity checks, the title, the configuration folder,
// the version query and the hooks shared code reaches the process through.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/log/InfoLogGroups.h"
#include "base/net/IServerProcess.h"
#include "net/framework/CProcessConfig.h"
#include "platform/win32/Console.h"
#include "platform/win32/Module.h"
#include "testing/LogCapture.h"

namespace {

// The program name first, as a process receives them.
bool ParseArgsAs(CProcessConfig& config, int16_t type, std::vector<std::wstring> arguments) {
  config.Locked_SetServerType(type);
  arguments.insert(arguments.begin(), L"server.exe");
  std::vector<const wchar_t*> pointers;
  for (const std::wstring& argument : arguments) pointers.push_back(argument.c_str());
  return config.ParseArg(static_cast<int>(pointers.size()), pointers.data());
}

TEST(ProcessArgTest, ArgumentsTable) {
  struct Case {
    std::vector<std::wstring> arguments;
    bool accepted;
    std::function<void(const CProcessConfig&)> check;
  };
  const Case cases[] = {
      {{L"x/SERVER_NO=5"}, true, [](const CProcessConfig& c) { EXPECT_EQ(c.GetServerNo(), 5); }},
      {{L"/SERVER_NO=70000"}, true, [](const CProcessConfig& c) { EXPECT_EQ(c.GetServerNo(), 4464); }},
      {{L"/SERVER_NO=1", L"/DEBUG=0"}, true, [](const CProcessConfig& c) { EXPECT_EQ(c.GetRunFlags(), 1); }},
      {{L"/SERVER_NO=1", L"/RUN_MODE=INI", L"/RUN_MODE=inb"}, true,
       [](const CProcessConfig& c) { EXPECT_EQ(c.GetRunFlags(), 2); }},
      {{L"/SERVER_NO=1", L"/server_no=7"}, true, [](const CProcessConfig& c) { EXPECT_EQ(c.GetServerNo(), 1); }},
      {{L"/SERVER_NO=1", L"/REALM=abc", L"/CHANNEL=-2", L"/LUADEBUG=-3"}, true,
       [](const CProcessConfig& c) {
         EXPECT_EQ(c.GetRealm(), 0);
         EXPECT_EQ(c.GetChannel(), -2);
         EXPECT_EQ(c.GetLuaDebug(), -3);
       }},
      {{L"/SERVER_NO=1", L"/CENTER_ADDR=10.1.2.3:9000", L"/MMC_ADDR=10.0.0.1", L"/IMM_ADDR=:5",
        L"/CONTENTS_ADDR=1.2.3.4:x"},
       true,
       [](const CProcessConfig& c) {
         EXPECT_EQ(c.GetCenterAddr().Text(), "10.1.2.3:9000");
         EXPECT_EQ(c.GetMMCAddr().Text(), "10.0.0.1:10");  // no colon: the host is read as the port too
         EXPECT_EQ(c.GetImmAddr().Text(), "0.0.0.0:5");
         EXPECT_EQ(c.GetContentsAddr().Text(), "1.2.3.4:0");
       }},
      {{L"/SERVER_NO5"}, false, nullptr},
      {{L"SERVER_NO=5"}, false, nullptr},
      {{L"/SERVER_NO=3", L"no slash", L"/REALM=4"}, false,
       [](const CProcessConfig& c) {
         EXPECT_EQ(c.GetServerNo(), 3);  // kept
         EXPECT_EQ(c.GetRealm(), 0);     // never reached
       }},
  };
  vtest::LogCapture log({Kt::kInfoLogId, Kt::kCautionLogId});
  for (const Case& c : cases) {
    CProcessConfig config;
    EXPECT_EQ(ParseArgsAs(config, CProcessConfig::kLogin, c.arguments), c.accepted) << c.arguments.front();
    if (c.check) c.check(config);
  }
  EXPECT_EQ(log.Count(L"CProcessConfig::ParseArg_Sub"), 0);

  CProcessConfig empty;
  EXPECT_FALSE(ParseArgsAs(empty, CProcessConfig::kLogin, {L"/SERVER_NO=1", L""}));
  EXPECT_TRUE(log.Saw(L"[CProcessConfig::ParseArg_Sub]-["));
  EXPECT_TRUE(log.Saw(L"] Wrong Argurment (Argument size == 0)"));
  EXPECT_FALSE(empty.ParseArg(0, nullptr));
}

TEST(ProcessArgTest, IdentityChecksByServerType) {
  struct Case {
    int16_t type;
    std::vector<std::wstring> arguments;
    const wchar_t* refusal;  // null: accepted
  };
  const Case cases[] = {
      {6, {}, L"Server No Zero"},
      {6, {L"/SERVER_NO=1"}, L"Incorrect Server Type[6]"},
      {2, {L"/SERVER_NO=1", L"/CENTER_ADDR=10.0.0.1:0"}, L"Incorrect CenterServerAddr[10.0.0.1:0]"},
      {4, {L"/SERVER_NO=1", L"/CENTER_ADDR=10.0.0.1:80"}, L"Incorrect Server RealmNo[0]"},
      {2, {L"/SERVER_NO=1", L"/CENTER_ADDR=10.0.0.1:80", L"/REALM=1"}, nullptr},
      {8, {L"/SERVER_NO=1", L"/REALM=2"}, nullptr},
      {1, {L"/SERVER_NO=1"}, L"Incorrect Server RealmNo[0]"},
      {9, {L"/SERVER_NO=1", L"/REALM=1", L"/CHANNEL=3"}, L"Incorrect Server ChannelNo[3]"},
      {9, {L"/SERVER_NO=1", L"/REALM=1"}, nullptr},
      {30, {L"/SERVER_NO=1"}, nullptr},
  };
  for (const Case& c : cases) {
    vtest::LogCapture log({Kt::kInfoLogId, Kt::kCautionLogId});
    CProcessConfig config;
    EXPECT_EQ(ParseArgsAs(config, c.type, c.arguments), c.refusal == nullptr) << c.type;
    if (c.refusal == nullptr) continue;
    EXPECT_TRUE(log.Saw(std::wstring(L"[CProcessConfig::CheckArg]-[")));
    EXPECT_TRUE(log.Saw(c.refusal)) << c.refusal;
    // Written to the info log and to the caution log.
    EXPECT_TRUE(log.SawTimes(c.refusal, 2)) << c.refusal;
    EXPECT_EQ(log.Count(L"RealmNo") + log.Count(L"CenterServerAddr") + log.Count(L"ChannelNo") +
                  log.Count(L"Server Type") + log.Count(L"No Zero"),
              2)
        << "one refusal only: " << c.refusal;
  }
}

TEST(ProcessTitleTest, TitleTexts) {
  struct Case {
    int16_t type, realm, channel, serverNo;
    const wchar_t* title;
  };
  const Case cases[] = {
      {2, 1, 0, 3, L"[MAP]  Realm-1 Channel-Public ServerNo-3"},
      {7, 0, 0, 1, L" ServerNo-1"},
      {1, 0, 0, 2, L"[CENTER]  Channel-Public ServerNo-2"},
      {4, 3, 5, 9, L"[SWITCH]  Realm-3 Channel-5 ServerNo-9"},
      {12, 0, 0, -1, L"[GMServer]  ServerNo--1"},
  };
  for (const Case& c : cases) {
    std::wstring title = L"old";
    CProcessConfig::MakeTitleText(title, c.type, c.realm, c.channel, c.serverNo);
    EXPECT_EQ(title, c.title);
  }
  CProcessConfig config;
  ASSERT_TRUE(ParseArgsAs(config, 2, {L"/SERVER_NO=3", L"/REALM=1", L"/CENTER_ADDR=10.0.0.1:1"}));
  config.Locked_SetConsoleTitle();
  EXPECT_EQ(win32::Console::Title(), L"[MAP]  Realm-1 Channel-Public ServerNo-3");
}

TEST(ProcessFilesTest, ConfigFolderBesideTheProgramsFolder) {
  std::wstring program;
  ASSERT_TRUE(win32::GetModuleFileName(program, CProcessConfig::kPathCapacity));
  const std::wstring folder = program.substr(0, program.rfind(L'\\'));
  CProcessConfig config;
  config.InitConfigPath();
  EXPECT_EQ(config.GetConfigPath(), folder.substr(0, folder.rfind(L'\\')) + L"\\Config\\");
}

TEST(ProcessFilesTest, VersionsFromTheProgramsRecord) {
  win32::RegisterProgramVersion({L"2.0.1.7", L"2.0"});
  CProcessConfig config;
  wchar_t file[16] = L"junk";
  wchar_t product[16] = L"junk";
  config.Locked_GetFileVersion(16, file, 16, product);
  EXPECT_EQ(std::wstring(file), L"2.0.1.7");
  EXPECT_EQ(std::wstring(product), L"2.0");
  wchar_t tight[7] = L"junk";
  config.Locked_GetFileVersion(7, tight, 0, nullptr);
  EXPECT_EQ(std::wstring(tight), L"");  // does not fit: left empty

  std::wstring own;
  ASSERT_TRUE(win32::GetModuleFileName(own, CProcessConfig::kPathCapacity));
  EXPECT_FALSE(CProcessConfig::GetFileVersion(own, 0, nullptr, 0, nullptr));
  EXPECT_TRUE(CProcessConfig::GetFileVersion(own, 0, nullptr, 16, product));
  EXPECT_FALSE(CProcessConfig::GetFileVersion(L"\\bin\\true", 16, file, 16, product));
}

TEST(ProcessHooksTest, SharedCodeSeesTheInstalledProcessOnly) {
  EXPECT_EQ(OwnServerIdentity(), SERVER_IDENTITY());
  {
    CProcessConfig config;
    ASSERT_TRUE(ParseArgsAs(config, 2, {L"/SERVER_NO=3", L"/REALM=1", L"/CHANNEL=4", L"/DEBUG=1",
                                        L"/CENTER_ADDR=10.0.0.1:1"}));
    EXPECT_EQ(OwnServerIdentity(), SERVER_IDENTITY());  // not installed
    config.InstallHooks();
    EXPECT_EQ(OwnServerIdentity(), (SERVER_IDENTITY{1, 4, 3, 2}));
    EXPECT_EQ(OwnRunFlags(), IServerProcess::kRunDebug);
    // No log server attached: nothing goes out.
    EXPECT_FALSE(SendToServerType(CProcessConfig::kLog, Kt::Stream(63005)));
    EXPECT_FALSE(SendToServer(SERVER_IDENTITY{1, 4, 1, 1}, Kt::Stream(72)));
    EXPECT_EQ(OwnNoticeSwitch(), 0u);
    config.SetNoticeSwitch(1);
    EXPECT_EQ(OwnNoticeSwitch(), 1u);
  }
  EXPECT_EQ(OwnNoticeSwitch(), 0u);
  EXPECT_EQ(IServerProcess::Installed(), nullptr);
}

}  // namespace
