#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>

#include "messenger/object/ZRText.h"
#include "messenger/records/CZRCharacter.h"
#include "messenger/requests/ZRStartupRequests.h"
#include "messenger/util/ZRClientUtil.h"
#include "platform/messenger/FakeMessenger.h"
#include "testing/TempDir.h"

namespace {

TEST(ClientUtilTest, KeyHalves) {
  EXPECT_EQ(MakeKey64(1, 0x80000000u), 0x0000000180000000ull);
  EXPECT_EQ(GetKeyHigh(0x0000000180000000ull), 1u);
  EXPECT_EQ(GetKeyLow(0x0000000180000000ull), 0x80000000u);
}

TEST(ClientUtilTest, JoinStopsWhenANameDoesNotFit) {
  std::vector<CZRCharacter> characters(2);
  characters[0].m_name[0] = u'x';
  characters[1].m_name[0] = u'y';
  char16_t buffer[8] = {};
  EXPECT_EQ(JoinCharacterNames(characters, buffer, 4), 1u);
  EXPECT_EQ(std::u16string(buffer), u"x;y");
  EXPECT_EQ(JoinCharacterNames(characters, buffer, 3), 0u);
  EXPECT_EQ(JoinCharacterNames({}, buffer, 8), 0u);
}

TEST(ClientUtilTest, SplitDropsEmptyPiecesAndBlanks) {
  std::vector<CZRCharacter> characters(3);
  ASSERT_EQ(SplitCharacterNames(u"a;; b ", characters, 7), 1u);
  ASSERT_EQ(characters.size(), 2u);
  EXPECT_EQ(std::u16string(characters[0].m_name), u"a");
  EXPECT_EQ(std::u16string(characters[1].m_name), u"b");
  EXPECT_EQ(characters[1].m_firstKey, 7u);
  EXPECT_EQ(SplitCharacterNames(u" ; ", characters, 7), 0u);
  EXPECT_TRUE(characters.empty());
}

bool IsFolder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

TEST(ClientUtilTest, DirectoryPathMakesTheFoldersBeforeTheFileName) {
  vtest::TempDir dir;
  const std::string path = dir.Path() + "\\a\\b\\file.txt";
  const std::u16string text = WideToZRText(std::wstring(path.begin(), path.end()));
  EXPECT_EQ(CreateDirectoryPath(text.c_str()), text.size());
  EXPECT_TRUE(IsFolder(dir / "a/b"));
  EXPECT_FALSE(IsFolder(dir / "a/b/file.txt"));

  const std::u16string tooLong = WideToZRText(std::wstring(path.begin(), path.end())) + std::u16string(300, u'x');
  EXPECT_EQ(CreateDirectoryPath((tooLong + u"\\c\\").c_str()), 0u);
  EXPECT_EQ(CreateDirectoryPath(nullptr), 0u);
}

TEST(ClientUtilTest, StartStopsAtARefusedLocale) {
  FakeMessenger& fake = FakeMessenger::Instance();
  fake.Reset();
  fake.SetAcceptLocale(false);
  EXPECT_EQ(StartZRClient(16810502, 7), 0u);
  EXPECT_TRUE(fake.GetCalls().empty());

  fake.Reset();
  fake.SetAcceptLocale(true);
  EXPECT_EQ(StartZRClient(16810502, 7), 1u);
  EXPECT_EQ(fake.GetLocale(), 1u);
  // The locale request, then initialise and register.
  const auto calls = fake.GetCalls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[1].code, CZRInitializeFunc::kCode);
  EXPECT_EQ(calls[2].code, CZRRegisterCallbackFunc::kCode);
  ASSERT_EQ(fake.State().GetRegistrations().size(), 1u);
  EXPECT_EQ(fake.State().GetRegistrations()[0], std::make_pair(7u, 1124u));
  fake.Reset();
}

}  // namespace
