/*
 * Checks how values and integers are read from ini files, with the default and the cut to a buffer
 * length that the Windows profile functions have. Each test writes a small ini file, then asks for
 * keys by section and name. What sets the cases apart is whether a key is missing, empty or
 * malformed.
 */
#include <gtest/gtest.h>

#include "base/files/ProfileString.h"
#include "testing/TempDir.h"

namespace {

using vtest::Wide;

TEST(ProfileString, ReadsValuesAsTheProfileFunctionsDo) {
  vtest::TempDir dir;
  vtest::WriteFile(dir / "Config.ini",
                   "\xEF\xBB\xBF; a comment line = ignored\r\n"
                   "[Other]\r\n"
                   "PACK_FOLDER=wrong\r\n"
                   "  [ pack_option ]  \r\n"
                   "ENCRYPT_EXTENTION = .LUA;.XML;  \r\n"
                   ";PACK_FOLDER=commented\n"
                   "pack_folder=\"XML; SCRIPT;\"\n"
                   "EMPTY=\n"
                   "[PACK_OPTION]\n"
                   "NONE_PACK_FOLDER=second section of the name\n"
                   "[Last]\n"
                   "NoLineEnd=x");
  // The file was written as Config.ini; the path is matched without regard to case.
  const std::wstring path = Wide(dir / "config.INI");
  struct Case {
    const wchar_t* section;
    const wchar_t* key;
    const wchar_t* value;
  };
  // Names match in any case and blanks around them are dropped, as are quotes around a value. An
  // empty value is returned as it is, not as the default. When a section name comes twice the
  // first one counts, so NONE_PACK_FOLDER is not found.
  const Case cases[] = {
      {L"PACK_OPTION", L"ENCRYPT_EXTENTION", L".LUA;.XML;"},
      {L"Pack_Option", L"PACK_FOLDER", L"XML; SCRIPT;"},
      {L"PACK_OPTION", L"EMPTY", L""},
      {L"PACK_OPTION", L"NONE_PACK_FOLDER", L"default"},
      {L"PACK_OPTION", L"MISSING", L"default"},
      {L"Missing", L"PACK_FOLDER", L"default"},
      {L"Last", L"NOLINEEND", L"x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Kt::ReadProfileString(path, c.section, c.key, L"default", 260), c.value) << c.section << c.key;
  }
  EXPECT_EQ(Kt::ReadProfileString(Wide(dir / "missing.ini"), L"A", L"B", L"default", 260), L"default");
}

TEST(ProfileString, CutsToTheBufferInUtf16Units) {
  vtest::TempDir dir;
  vtest::WriteFile(dir / "a.ini", "[s]\nk=ab\xF0\x9F\x98\x80z\n");  // U+1F600 takes two units
  const std::wstring path = Wide(dir / "a.ini");
  // The length includes the terminating zero. With 3 there is room for "ab"; with 4 one unit is
  // left, too few for the pair, so the character is dropped whole; with 5 it fits. The default is
  // cut in the same way.
  EXPECT_EQ(Kt::ReadProfileString(path, L"s", L"k", L"", 3), L"ab");
  EXPECT_EQ(Kt::ReadProfileString(path, L"s", L"k", L"", 4), L"ab");
  EXPECT_EQ(Kt::ReadProfileString(path, L"s", L"k", L"", 5), std::wstring(L"ab") + wchar_t(0x1F600));
  EXPECT_EQ(Kt::ReadProfileString(path, L"s", L"missing", L"defaultvalue", 4), L"def");
}

}  // namespace

namespace {

TEST(ProfileString, ReadsIntegersAsTheProfileFunctionDoes) {
  vtest::TempDir dir;
  vtest::WriteFile(dir / "n.ini", "[s]\nplain=42\nsigned= -7\ntail=12abc\nword=abc\nempty=\nbig=70000\n");
  const std::wstring path = Wide(dir / "n.ini");
  struct Case {
    const wchar_t* key;
    int32_t value;
  };
  // Digits are read up to the first other character, so "12abc" gives 12 and "abc" gives 0. The
  // default stands in for a missing key and, unlike with strings, for an empty value.
  const Case cases[] = {{L"plain", 42}, {L"signed", -7}, {L"tail", 12}, {L"word", 0},
                        {L"empty", 5},  {L"big", 70000}, {L"missing", 5}};
  for (const Case& c : cases) EXPECT_EQ(Kt::ReadProfileInt(path, L"s", c.key, 5), c.value) << c.key;
  EXPECT_EQ(Kt::ReadProfileInt(Wide(dir / "none.ini"), L"s", L"plain", 9), 9);
}

}  // namespace
