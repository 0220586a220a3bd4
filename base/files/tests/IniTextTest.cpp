#include "base/files/IniText.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

namespace {

// Windows line ends throughout.
const std::wstring kIni =
    L"Name=outside\r\n"
    L"[Main]\r\n"
    L"Name = x \r\n"
    L"LongName=long\r\n"
    L"FullName=full\r\n"
    L"  Indented\t= 12 ; a comment\r\n"
    L"Path=a;b\r\n"
    L"NoValue\r\n"
    L"Empty=\r\n"
    L"[Main2]\r\n"
    L"Only2=two\r\n"
    L"[Other]\r\n"
    L"Count=-7\r\n"
    L"Late=found";

TEST(IniTextTest, ReadIniTextCases) {
  struct Case {
    std::wstring section, key, value;
    int32_t number;
  };
  const Case cases[] = {
      // Case-blind section and key; leading blanks dropped, trailing kept.
      {L"main", L"name", L"x ", 0},
      {L"MAIN", L"NAME", L"x ", 0},
      // The key is found as text wherever it first stands after the header
      // line: inside a longer name too.
      {L"Main", L"ame", L"x ", 0},
      {L"Main", L"Long", L"long", 0},
      {L"Main", L"LongName", L"long", 0},
      {L"Main", L"FullName", L"full", 0},
      // A comment runs from its ";" to the line feed, so its line loses the
      // carriage return: the value goes on to the next "\r\n".
      {L"Main", L"Indented", L"12 \nPath=a\nNoValue", 12},
      {L"Main", L"Path", L"a\nNoValue", 0},
      // A key without "=" takes the value after the next "=", on a later line.
      {L"Main", L"NoValue", L"", 0},
      {L"Main", L"Empty", L"", 0},
      // Keys of later sections are found too; keys before the header are not.
      {L"Main", L"Only2", L"two", 0},
      {L"Main", L"Count", L"-7", -7},
      {L"Main2", L"Only2", L"two", 0},
      {L"Main2", L"Name", L"default", 0},
      {L"Other", L"Count", L"-7", -7},
      // A value on the last line needs its line end.
      {L"Other", L"Late", L"default", 0},
      {L"Missing", L"Name", L"default", 0},
      {L"ain", L"Name", L"default", 0},
  };
  for (const Case& c : cases) {
    Kt::vstring out = L"stale";
    const int32_t number = Kt::ReadIniText(c.section, c.key, out, Kt::vstring(L"default"), kIni);
    EXPECT_EQ(out.str(), c.value) << c.section << "/" << c.key;
    EXPECT_EQ(number, c.number) << c.section << "/" << c.key;
  }
}

TEST(IniTextTest, LineEndsAndDefaults) {
  Kt::vstring out;
  // Lines end with "\r\n" only.
  EXPECT_EQ(Kt::ReadIniText(L"A", L"n", out, Kt::vstring(L"5"), L"[A]\nn=1\nm=2\n"), 5);
  EXPECT_EQ(Kt::ReadIniText(L"A", L"m", out, Kt::vstring(L"5"), L"[A]\r\nn=1\r\nm=2\r\n"), 2);
  EXPECT_EQ(Kt::ReadIniText(L"A", L"n", out, Kt::vstring(L"5"), L"[A]\r\nn=1"), 5);
  // No line break after the header: nothing is found.
  EXPECT_EQ(Kt::ReadIniText(L"A", L"n", out, Kt::vstring(L"5"), L"[A] n=1\r\n"), 5);
  // The default is read as a number as well.
  EXPECT_EQ(Kt::ReadIniText(L"A", L"x", out, Kt::vstring(L" 42abc"), L"[A]\r\n"), 42);
  EXPECT_EQ(out.str(), L" 42abc");
  EXPECT_EQ(Kt::ReadIniText(L"A", L"n", out, Kt::vstring(L"5"), L""), 5);
  // A comment takes the carriage return of its line with it: the header's
  // line then ends only at the next "\r\n".
  EXPECT_EQ(Kt::ReadIniText(L"A", L"n", out, Kt::vstring(L"5"), L"[A] ;c\r\nn=3\r\n"), 5);
  EXPECT_EQ(Kt::ReadIniText(L"A", L"n", out, Kt::vstring(L"5"), L"[A] ;c\r\nx=1\r\nn=3\r\n"), 3);
}

TEST(IniTextTest, TextHelpers) {
  std::wstring text = L"\t\r\n  value \n";
  Kt::TrimLeft(text);
  EXPECT_EQ(text, L"value \n");

  std::wstring out = L"stale";
  Kt::StripIniComments(L"a=1 ;one\r\n;whole line\nb=2;two", out);
  EXPECT_EQ(out, L"a=1 \n\nb=2");

  struct Case {
    std::wstring text;
    int separators;
    std::list<std::wstring> tokens;
  };
  const Case cases[] = {
      {L"XML;SCRIPT", 1, {L"XML"}},
      {L"xml;;script;", 3, {L"XML", L"SCRIPT"}},
      {L"", 0, {}},
      {L";", 1, {}},
  };
  for (const Case& c : cases) {
    std::list<std::wstring> tokens = {L"KEPT"};
    EXPECT_EQ(Kt::SplitList(c.text, tokens), c.separators) << c.text;
    std::list<std::wstring> expected = c.tokens;
    expected.push_front(L"KEPT");
    EXPECT_EQ(tokens, expected) << c.text;
  }
}

}  // namespace
