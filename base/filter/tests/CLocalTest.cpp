/*
 * Checks what CLocal reads from its settings, plain or encoded, and what reading them does to the
 * whole process. InitWith() writes the INI text into a temporary folder and runs Init on it; the
 * tests then look at the stored codes, the C runtime locale and the text service region. A false
 * result does not mean that nothing was stored: the language, region and service type can still be
 * read afterwards. Locale and region are process-wide, so the fixture resets both after each test.
 */
#include "base/filter/CLocal.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "base/files/EncodedFile.h"
#include "base/text/ServiceRegion.h"
#include "base/text/TextConvert.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

using LOCAL_MGR::CLocal;

// Init changes the process locale and the text service region: each test
// gets them back as they were.
class CLocalTest : public testing::Test {
 protected:
  // Called with a null name, setlocale only reports the current locale; the copy outlives the
  // later calls that may overwrite its buffer.
  CLocalTest() : m_locale(std::setlocale(LC_ALL, nullptr)) {}
  ~CLocalTest() override {
    std::setlocale(LC_ALL, m_locale.c_str());
    Kt::SetTextServiceRegion(0);
  }

  // Writes INI text (lines ending in CR LF) and reads it with Init.
  bool InitWith(CLocal& local, const std::string& ini) {
    vtest::WriteFile(m_dir / "settings.ini", ini);
    return local.Init(UNI(m_dir / "settings.ini"), L"kor");
  }

  vtest::TempDir m_dir;

 private:
  std::string m_locale;
};

std::string NumericLocale() { return std::setlocale(LC_NUMERIC, nullptr); }

TEST_F(CLocalTest, ReadsSectionOfSettingsFile) {
  CLocal local;
  // The second argument is the language for settings that name none; the file's own "kor" wins
  // over "jpn" here.
  ASSERT_TRUE(local.Init(UNI(vtest::RepoPath("base/filter/tests/data/local_info.ini")), L"jpn"));
  EXPECT_EQ(local.GetLanguage(), "kor");
  EXPECT_TRUE(local.IsServiceRegionName(L"VIETNAM"));
  EXPECT_FALSE(local.IsServiceRegionName(L"CHINA"));
  EXPECT_EQ(Kt::TextServiceRegion(), Kt::kServiceRegionVietnam);
  // The service type is a set of bits: 6 is 2 + 4, so types 2 and 4 are on and type 1 is off.
  EXPECT_EQ(local.ServiceType(), 6);
  EXPECT_TRUE(local.IsServiceType(2));
  EXPECT_TRUE(local.IsServiceType(4));
  EXPECT_FALSE(local.IsServiceType(1));
  EXPECT_TRUE(local.IsValid());
  EXPECT_EQ(NumericLocale(), "C");
  EXPECT_EQ(std::localeconv()->decimal_point, std::string("."));
}

TEST_F(CLocalTest, MissingFileOrKeysGiveDefaults) {
  CLocal local;
  EXPECT_FALSE(local.Init(UNI(m_dir / "missing.ini"), L"kor"));
  EXPECT_EQ(local.GetLanguage(), "kor");
  EXPECT_EQ(local.ServiceType(), 0);
  EXPECT_FALSE(local.IsValid());
  // An unknown name has nation code 0, which equals the region left unset by the missing file, so
  // the comparison holds.
  EXPECT_TRUE(local.IsServiceRegionName(L"nowhere"));  // region 0

  // Keys outside the section do not count.
  EXPECT_FALSE(InitWith(local, "NATION_CODE=KOREA\r\n[LOCAL_INFO]\r\nSERVICE_REGION=KOREA\r\n[X]\r\nSERVICE_TYPE=3\r\n"));
  EXPECT_EQ(local.GetLanguage(), "kor");
  EXPECT_TRUE(local.IsServiceRegionName(L"korea"));
  EXPECT_EQ(local.ServiceType(), 0);
}

TEST_F(CLocalTest, NationTable) {
  struct Case {
    std::wstring name;
    int32_t code;
  };
  // Names match whatever their case but otherwise exactly: a space for the underscore, a trailing
  // blank or a number in digits gives 0, the code for no nation.
  const Case cases[] = {
      {L"KOREA", 1},        {L"korea", 1},      {L"Taiwan", 3},       {L"VIETNAM", 16},
      {L"NEW_ZEALAND", 17}, {L"NEW ZEALAND", 0}, {L"MEXICO", 22},      {L"ENGLAND", 24},
      {L"RUSSIA", 25},      {L"DEVELOP", 63},    {L"", 0},             {L"KOREA ", 0},
      {L"23", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CLocal::NationCode(c.name), c.code) << UNI(MB(c.name));
}

TEST_F(CLocalTest, LanguageSetsTheRuntimeLocale) {
  struct Case {
    std::string language;
    bool accepted;
  };
  const Case cases[] = {{"kor", true}, {"Korean", true}, {"C", true}, {"klingon", false}, {"../kor", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // Each round starts from "C", so a refused name can be seen to have left the locale alone.
    std::setlocale(LC_ALL, "C");
    CLocal local;
    // Nation and region are valid in each case, which leaves the language alone to decide the
    // result.
    EXPECT_EQ(InitWith(local, "[LOCAL_INFO]\r\nLANGUAGE=" + c.language + "\r\nNATION_CODE=KOREA\r\nSERVICE_REGION=KOREA\r\n"),
              c.accepted);
    // The codes are stored either way; a refused name leaves the locale.
    EXPECT_EQ(local.GetLanguage(), c.language);
    EXPECT_TRUE(local.IsServiceRegionName(L"KOREA"));
    if (!c.accepted) {
      EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    }
  }
}

TEST_F(CLocalTest, LongLanguageIsCut) {
  CLocal local;
  // The 300 letters are cut to 259. Init would fail here whatever the language, as no nation or
  // region is given.
  EXPECT_FALSE(InitWith(local, "[LOCAL_INFO]\r\nLANGUAGE=" + std::string(300, 'k') + "\r\n"));
  EXPECT_EQ(local.GetLanguage(), std::string(259, 'k'));
}

TEST_F(CLocalTest, NumericLocaleOnlyForOneCharacter) {
  for (const std::string value : {"", "CC", "C"}) {
    SCOPED_TRACE(value);
    std::setlocale(LC_ALL, "C");
    CLocal local;
    ASSERT_TRUE(InitWith(local, "[LOCAL_INFO]\r\nLANGUAGE=C.UTF-8\r\nNATION_CODE=JAPAN\r\nSERVICE_REGION=JAPAN\r\n"
                                "LC_NUMERIC=" + value + "\r\n"));
    // Only a value of exactly one character sets the numeric category apart. For "" and "CC" it
    // keeps the locale that LANGUAGE gave the other categories, read here through LC_CTYPE.
    EXPECT_EQ(NumericLocale(), value == "C" ? "C" : std::setlocale(LC_CTYPE, nullptr));
  }
}

TEST_F(CLocalTest, EncodedSettingsFile) {
  // The INI text the lookup reads keeps the blanks after a value.
  const std::string ini = "[LOCAL_INFO]\r\nLANGUAGE=kor\r\nNATION_CODE=CHINA\r\nSERVICE_REGION=TAIWAN\r\n"
                          "SERVICE_TYPE=5\r\n";
  // The length is passed separately, so the encoded text is exactly the INI bytes without a
  // terminating zero.
  ASSERT_TRUE(Kt::WriteEncodedFile(UNI(m_dir / "local.dat"), reinterpret_cast<const uint8_t*>(ini.data()), ini.size()));
  CLocal local;
  ASSERT_TRUE(local.InitFromEncodedFile(UNI(m_dir / "local.dat"), L"jpn"));
  EXPECT_EQ(local.GetLanguage(), "kor");
  EXPECT_TRUE(local.IsServiceRegionName(L"taiwan"));
  EXPECT_EQ(local.ServiceType(), 5);
  // 3 is the code of TAIWAN, the service region; the nation, CHINA, does not affect it.
  EXPECT_EQ(Kt::TextServiceRegion(), 3);

  // A file that cannot be read is an empty text: the defaults.
  vtest::WriteFile(m_dir / "plain.dat", ini);
  // The same object is loaded again, so this also shows that a failed load clears the type 5 and
  // region 3 of the load before.
  EXPECT_FALSE(local.InitFromEncodedFile(UNI(m_dir / "plain.dat"), L"jpn"));
  EXPECT_EQ(local.GetLanguage(), "jpn");
  EXPECT_EQ(local.ServiceType(), 0);
  EXPECT_EQ(Kt::TextServiceRegion(), 0);
}

TEST_F(CLocalTest, TrailingBlanks) {
  // The profile reader drops them from a plain file; the lookup of an
  // encoded file keeps them, and "KOREA " is no nation.
  const std::string ini = "[LOCAL_INFO]\r\nNATION_CODE=KOREA \r\nSERVICE_REGION=KOREA\t\r\n";
  CLocal plain;
  EXPECT_TRUE(InitWith(plain, ini));
  ASSERT_TRUE(Kt::WriteEncodedFile(UNI(m_dir / "local.dat"), reinterpret_cast<const uint8_t*>(ini.data()), ini.size()));
  CLocal encoded;
  EXPECT_FALSE(encoded.InitFromEncodedFile(UNI(m_dir / "local.dat"), L"kor"));
}

}  // namespace
