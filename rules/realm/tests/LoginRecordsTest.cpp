#include <gtest/gtest.h>

#include <tinyxml.h>

#include <string>

#include "base/text/Stream.h"
#include "rules/realm/SClientTryLogin.h"
#include "rules/realm/SWorldEnvStatus.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"
#include "testing/ServiceRegionScope.h"

namespace {

TEST(LoginRecordsTest, MinimalLoginRecordOfItsByteForm) {
  const vtest::Bytes bytes = vtest::Fixture("rules/realm/tests/data/try_login.hex");
  ASSERT_EQ(bytes.size(), SClientTryLogin::MinSize());
  SClientTryLogin login;
  Kt::Stream stream = StreamOf(bytes);
  login.ReadFromPacket(stream);
  EXPECT_EQ(login.kArea.nArea, 3);
  EXPECT_EQ(login.kArea.nCTCode, 0x0102);
  EXPECT_EQ(login.GetVersion1(), L"1.0");
  EXPECT_EQ(login.nRealmNo, 2);
  EXPECT_EQ(login.nChannelNo, 5);
  EXPECT_EQ(login.i64PatchNo, 7);

  Kt::Stream written;
  login.WriteToPacket(written);
  EXPECT_EQ(written.Data(), bytes);
  EXPECT_EQ(login.ToString(),
            L"SClientTryLogin[ID:,SConnectionArea[A:3,CT:258],Ver1:1.0,Ver2:,R:2,C:5,PatchVer:7]");
}

TEST(LoginRecordsTest, ReadVersionsAreTerminatedAndShortRecordsKeepFields) {
  vtest::Bytes bytes = vtest::Fixture("rules/realm/tests/data/try_login.hex");
  // Version 1 filled to its last character with 'x'.
  for (size_t i = 12; i < 42; i += 2) bytes[i] = 'x';
  SClientTryLogin login;
  login.nChannelNo = 9;
  Kt::Stream stream = StreamOf(vtest::Bytes(bytes.begin(), bytes.begin() + 74));
  login.ReadFromPacket(stream);
  EXPECT_EQ(login.GetVersion1(), std::wstring(14, L'x'));
  EXPECT_EQ(login.nRealmNo, 2);
  EXPECT_EQ(login.nChannelNo, 9);
}

TEST(LoginRecordsTest, PasswordIsWipedAndNeverInTheText) {
  SClientTryLogin login;
  login.SetID(L"user");
  login.SetPassword(L"secret");
  EXPECT_EQ(login.ToString().find(L"secret"), std::wstring::npos);
  SClientTryLogin copy(login);
  EXPECT_EQ(copy.GetPassword(), L"secret");
  login.WipePassword();
  EXPECT_TRUE(login.GetPassword().empty());
  copy.Clear();
  EXPECT_TRUE(copy.GetPassword().empty());
}

TEST(LoginRecordsTest, NormalizeByRegion) {
  struct Case {
    std::string region;
    std::wstring id;
    std::wstring password;
    std::wstring outId;
    std::wstring outPassword;
  };
  const Case cases[] = {
      {"KOREA", L"a b c", L"pw", L"ABC", L"pw"},
      {"JAPAN", L"A B c", L"pw", L"abc", L"pw"},
      {"KOREA", std::wstring(20, L'a'), std::wstring(20, L'p'), std::wstring(20, L'A'), std::wstring(20, L'p')},
      {"KOREA", std::wstring(21, L'a'), L"pw", L"TOO_LONG", L"pw"},
      {"KOREA", L"id", std::wstring(21, L'p'), L"ID", L"too_long"},
      {"VIETNAM", std::wstring(50, L'a'), std::wstring(64, L'p'), std::wstring(50, L'A'), std::wstring(64, L'p')},
      {"VIETNAM", std::wstring(51, L'a'), std::wstring(65, L'p'), L"TOO_LONG", L"too_long"},
  };
  for (const Case& c : cases) {
    vtest::ServiceRegionScope region(c.region);
    SClientTryLogin login;
    login.SetID(c.id);
    login.SetPassword(c.password);
    login.Normalize();  // refuses nothing: over-long values are replaced
    EXPECT_EQ(login.GetID(), c.outId) << c.region << " " << c.id.size();
    EXPECT_EQ(login.GetPassword(), c.outPassword);
  }
}

TEST(LoginRecordsTest, VersionsAreCutTo14Characters) {
  SClientTryLogin login;
  login.SetVersion(L"12345678901234567890", nullptr);
  EXPECT_EQ(login.GetVersion1(), L"12345678901234");
  EXPECT_EQ(login.GetVersion2(), L"");
  SClientTryLogin copy;
  copy = login;
  EXPECT_EQ(copy.GetVersion1(), L"12345678901234");
}

TEST(LoginRecordsTest, WorldEnvStatusFromXml) {
  struct Case {
    const char* xml;
    bool result;
    int32_t type;
    int64_t duration;
  };
  const Case cases[] = {
      {"<WORLD_ENV_STATUS DURATION_SEC='600'>SAKURA</WORLD_ENV_STATUS>", true, 2, 600},
      {"<WORLD_ENV_STATUS DURATION_SEC='0'>SNOW</WORLD_ENV_STATUS>", false, 1, 0},
      {"<WORLD_ENV_STATUS DURATION_SEC='600'>snow</WORLD_ENV_STATUS>", false, 0, 0},
      {"<WORLD_ENV_STATUS>SNOW</WORLD_ENV_STATUS>", false, 0, 0},
      {"<WORLD_ENV DURATION_SEC='600'>SNOW</WORLD_ENV>", false, 0, 0},
      {"<WORLD_ENV_STATUS DURATION_SEC='x'>ETC4</WORLD_ENV_STATUS>", false, 6, 0},
  };
  for (const Case& c : cases) {
    TiXmlDocument doc;
    doc.Parse(c.xml);
    SWorldEnvStatus status;
    EXPECT_EQ(status.ParseXml(doc.RootElement()), c.result) << c.xml;
    const int32_t type = status.iType;
    const int64_t duration = status.i64Duration;
    EXPECT_EQ(type, c.type) << c.xml;
    EXPECT_EQ(duration, c.duration) << c.xml;
  }
  EXPECT_FALSE(SWorldEnvStatus().ParseXml(nullptr));
}

TEST(LoginRecordsTest, WorldEnvStatusActiveUntilItsEnd) {
  SWorldEnvStatus status;
  status.Set(1, 1000, 500);
  EXPECT_TRUE(status.IsActive(999));  // the start is not looked at
  EXPECT_TRUE(status.IsActive(1000));
  EXPECT_TRUE(status.IsActive(1500));
  EXPECT_FALSE(status.IsActive(1501));
  // Starts and times from the wire far apart: the span is exact.
  struct Case {
    int64_t start;
    int64_t duration;
    int64_t time;
    bool active;
  };
  const Case far[] = {
      {INT64_MIN, 500, INT64_MAX, false},
      {INT64_MIN, INT64_MAX, INT64_MAX, false},
      {INT64_MIN, INT64_MAX, -1, true},
      {-10, INT64_MAX, INT64_MAX, false},
      {-10, INT64_MAX, INT64_MAX - 10, true},
      {0, -1, 0, false},
  };
  for (const Case& c : far) {
    SWorldEnvStatus wide;
    wide.Set(1, c.start, c.duration);
    EXPECT_EQ(wide.IsActive(c.time), c.active) << c.start << " " << c.time;
  }

  Kt::Stream stream;
  status.WriteToPacket(stream);
  EXPECT_EQ(stream.Size(), 20u);
  SWorldEnvStatus read;
  EXPECT_TRUE(read.ReadFromPacket(stream));
  const int64_t start = read.i64Start;
  EXPECT_EQ(start, 1000);
  Kt::Stream shortStream = StreamOf(vtest::Bytes(19, 0));
  EXPECT_FALSE(read.ReadFromPacket(shortStream));
}

}  // namespace
