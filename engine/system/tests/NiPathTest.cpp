/*
 * Tests the text handling of Windows paths: unifying separators, resolving dots, recognising
 * roots, converting between absolute and relative, and splitting into parts. Most cases are tables
 * of input and expected text. Several functions edit their argument in place, so those loops copy
 * each literal into a writable buffer first. Failure is reported by a zero length or false, and
 * what happens to the output buffer then differs between the functions.
 */
#include "engine/system/NiPath.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/system/PathParts.h"

namespace {

// Runs of separators shrink to one backslash, except for a leading pair, which marks a server name
// and stays double. The result tells whether the text changed, so an already unified path answers
// false.
TEST(NiPath, UnifySeparators) {
  struct Case {
    const char* in;
    const char* out;
    bool changed;
  };
  const Case cases[] = {
      {"a//b", "a\\b", true},          {"\\\\server\\share", "\\\\server\\share", false},
      {"//server/x", "\\\\server\\x", true}, {"a\\b", "a\\b", false},
      {"a\\\\\\b\\", "a\\b\\", true},  {"", "", false},
  };
  for (const Case& c : cases) {
    char path[64];
    std::strcpy(path, c.in);
    EXPECT_EQ(NiPath::UnifySeparators(path), c.changed) << c.in;
    EXPECT_STREQ(path, c.out) << c.in;
  }
}

// A ".." removes the folder before it, but one with no folder left to remove is kept: "a\..\..\b"
// loses "a" to the first ".." and ends as "..\b". A leading ".\" also stays, while later "." parts
// vanish, and a name such as ".hidden" is not taken for a dot part.
TEST(NiPath, Standardize) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"c:\\a\\.\\b\\..\\c", "c:\\a\\c"},
      {"c:/a/b/../../d", "c:\\d"},
      {"..\\..\\a\\b\\..\\c", "..\\..\\a\\c"},
      {"a\\..\\..\\b", "..\\b"},
      {".\\a\\.\\b\\", ".\\a\\b\\"},
      {"c:\\", "c:\\"},
      {"\\\\srv\\share\\x\\..\\y", "\\\\srv\\share\\y"},
      {"..\\.hidden\\f", "..\\.hidden\\f"},
  };
  for (const Case& c : cases) {
    char path[64];
    std::strcpy(path, c.in);
    NiPath::Standardize(path);
    EXPECT_STREQ(path, c.out) << c.in;
  }
}

TEST(NiPath, RootsAndKinds) {
  EXPECT_TRUE(NiPath::IsRelative("a"));
  EXPECT_TRUE(NiPath::IsRelative("data\\x"));
  EXPECT_FALSE(NiPath::IsRelative("\\x"));
  EXPECT_FALSE(NiPath::IsRelative("/x"));
  // A drive letter alone makes a path non-relative, even without a backslash after it.
  EXPECT_FALSE(NiPath::IsRelative("c:x"));
  // For a server path the root ends after the server name, so the share counts as part of the
  // rest.
  EXPECT_STREQ(NiPath::SkipRoot("\\\\srv\\share\\x"), "share\\x");
  EXPECT_STREQ(NiPath::SkipRoot("\\a"), "a");
  EXPECT_STREQ(NiPath::SkipRoot("c:\\a"), "a");
  EXPECT_STREQ(NiPath::SkipRoot("c:a"), "a");
  EXPECT_STREQ(NiPath::SkipRoot("a\\b"), "a\\b");
  EXPECT_TRUE(NiPath::IsStandardAbsolute("c:\\a\\b"));
  EXPECT_FALSE(NiPath::IsStandardAbsolute("c:/a"));
  EXPECT_FALSE(NiPath::IsStandardAbsolute("c:\\a\\..\\b"));
  EXPECT_FALSE(NiPath::IsStandardAbsolute("a\\b"));
}

// What follows the root is checked: standard when unifying a copy of it
// changes nothing.
TEST(NiPath, StandardAbsoluteChecksWhatFollowsTheRoot) {
  struct Case {
    std::string path;
    bool standard;
  };
  const Case cases[] = {
      {"\\\\srv\\share\\a", true},                // server root
      {"\\\\srv", false},                          // a server root without its closing backslash
      {"\\a\\b", true},                            // one leading backslash
      {"c:a\\b", true},                              // a drive without its backslash
      {"c:\\\\a", true},                            // the drive's backslash is the root's
      {"c:\\a\\\\b", false},                       // doubled further on
      {"/a\\b", false},                              // a forward slash
      {"c:\\a..b", false},                           // ".." anywhere after the root
      {"x", false},                                  // too short
      {"a\\b", false},                              // relative
      {"c:\\" + std::string(259, 'a'), true},
      {"c:\\" + std::string(260, 'a'), false},       // the rest is too long
      {"\\\\srv\\" + std::string(259, 'a'), true},  // the root does not count
  };
  // The limit applies to the text after the root: 259 characters pass and 260 fail, whether the
  // root is the three characters of "c:\" or the six of "\\srv\".
  for (const Case& c : cases) EXPECT_EQ(NiPath::IsStandardAbsolute(c.path.c_str()), c.standard) << c.path;
}

TEST(NiPath, ConvertToAbsolute) {
  char out[64];
  // The base is taken as a folder even without a closing backslash: "c:\a\c" joined with
  // "..\b\f.nif" drops "c" and gives "c:\a\b\f.nif". The result is its length, 12, without the
  // terminator.
  EXPECT_EQ(NiPath::ConvertToAbsolute(out, sizeof(out), "..\\b\\f.nif", "c:\\a\\c"), 12u);
  EXPECT_STREQ(out, "c:\\a\\b\\f.nif");
  // "c:\a\x" needs six characters and a terminator, so five bytes are too few. This form then
  // empties the output.
  EXPECT_EQ(NiPath::ConvertToAbsolute(out, 5, "x", "c:\\a\\"), 0u);
  EXPECT_STREQ(out, "");

  char inPlace[16] = "b\\.\\f";
  EXPECT_EQ(NiPath::ConvertToAbsolute(inPlace, sizeof(inPlace), "c:\\a"), 8u);
  EXPECT_STREQ(inPlace, "c:\\a\\b\\f");
  char small[8] = "f";
  // The in-place form keeps the caller's relative path when the result does not fit, unlike the
  // form with a separate output.
  EXPECT_EQ(NiPath::ConvertToAbsolute(small, sizeof(small), "c:\\long\\folder"), 0u);
  EXPECT_STREQ(small, "f");

  char current[512];
  ASSERT_TRUE(NiPath::GetCurrentDirectory(current, sizeof(current)));
  char relative[512];
  // A null base stands for the current directory, which is why the expected text is built from
  // GetCurrentDirectory.
  ASSERT_NE(NiPath::ConvertToAbsolute(relative, sizeof(relative), "x", nullptr), 0u);
  EXPECT_EQ(std::string(relative), std::string(current) + "\\x");
}

// Folders shared with the base are matched without regard to case. After ".\" comes one "..\" for
// each base folder left over: from "c:\a\b\c" to "c:\x\f" nothing but the drive is shared, so
// three are needed. Different drives have no relative form and give 0.
TEST(NiPath, ConvertToRelative) {
  struct Case {
    const char* path;
    const char* base;
    const char* out;
  };
  const Case cases[] = {
      {"c:\\a\\b\\f.nif", "c:\\a\\c", ".\\..\\b\\f.nif"},
      {"C:\\A\\b\\f.nif", "c:\\a\\", ".\\b\\f.nif"},
      {"c:\\x\\f", "c:\\a\\b\\c", ".\\..\\..\\..\\x\\f"},
      {"d:\\a\\f", "c:\\a", nullptr},
  };
  for (const Case& c : cases) {
    char out[64] = "unchanged";
    size_t length = NiPath::ConvertToRelative(out, sizeof(out), c.path, c.base);
    if (c.out == nullptr) {
      EXPECT_EQ(length, 0u) << c.path;
    } else {
      EXPECT_STREQ(out, c.out) << c.path;
      EXPECT_EQ(length, std::strlen(c.out));
    }
  }
  char out[64];
  // An input of 300 characters is refused with 0. The temporary string lives until the end of the
  // full expression, so its c_str() stays valid during the call.
  EXPECT_EQ(NiPath::ConvertToRelative(out, sizeof(out), std::string(300, 'a').c_str(), "c:\\"), 0u);
}

TEST(NiPath, ExecutableDirectoryEndsWithASeparator) {
  char folder[512];
  ASSERT_TRUE(NiPath::GetExecutableDirectory(folder, sizeof(folder)));
  EXPECT_EQ(folder[std::strlen(folder) - 1], '\\');
  EXPECT_FALSE(NiPath::GetExecutableDirectory(folder, 2));
}

// The name is an array, not a pointer to a literal, because it is changed in place. Replacement is
// one for one, so the length stays the same.
TEST(NiPath, ReplacesCharactersNotAllowedInNames) {
  char name[] = "a\"b*c/d:e<f>g?h\\i|j";
  NiPath::ReplaceInvalidFilenameCharacters(name, '_');
  EXPECT_STREQ(name, "a_b_c_d_e_f_g_h_i_j");
}

TEST(PathParts, SplitsAndJoins) {
  // The pieces keep their punctuation: the drive its colon, the folder both outer backslashes, the
  // extension its dot.
  PathParts parts("c:\\data\\world\\map.nif");
  EXPECT_STREQ(parts.m_acDrive, "c:");
  EXPECT_STREQ(parts.m_acDir, "\\data\\world\\");
  EXPECT_STREQ(parts.m_acFname, "map");
  EXPECT_STREQ(parts.m_acExt, ".nif");
  // The fields are open to change between splitting and joining. A sub-folder goes between folder
  // and name, and joining supplies the backslash after it.
  std::strcpy(parts.m_acSubDir, "low");
  char out[64];
  ASSERT_TRUE(parts.GetFullPath(out, sizeof(out)));
  EXPECT_STREQ(out, "c:\\data\\world\\low\\map.nif");
  // An extension given without a dot gets one when joined.
  std::strcpy(parts.m_acExt, "kf");
  ASSERT_TRUE(parts.GetFullPath(out, sizeof(out)));
  EXPECT_STREQ(out, "c:\\data\\world\\low\\map.kf");
  EXPECT_FALSE(parts.GetFullPath(out, 10));
  EXPECT_FALSE(parts.GetFullPath(nullptr, 64));

  PathParts bare("name");
  EXPECT_STREQ(bare.m_acDir, "");
  EXPECT_STREQ(bare.m_acFname, "name");
  EXPECT_STREQ(bare.m_acExt, "");
}

}  // namespace
