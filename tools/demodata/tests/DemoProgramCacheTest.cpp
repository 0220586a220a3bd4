// Program caches without programs: the bytes of the file written out by
// hand from the cache format (magic, marker, version 6, platform, code id
// and profile, each text with its zero byte counted), and broken sources
// refused with their line.
#include <gtest/gtest.h>

#include <string>

#include "tools/demodata/DemoFaults.h"
#include "tools/demodata/DemoProgramCache.h"

namespace demodata {
namespace {

// Writes one text of the format as a 4-byte length, the characters and a closing zero. The length
// counts that zero, so "DX9" has length 4 and takes 4 + 3 + 1 = 8 bytes.
void AppendCacheText(Bytes& bytes, const std::string& text) {
  const uint32_t length = static_cast<uint32_t>(text.size() + 1);
  // Lowest byte first whatever the host's byte order: "ps_2_0" gives 7, 0, 0, 0.
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(length >> (8 * i)));
  bytes.insert(bytes.end(), text.begin(), text.end());
  bytes.push_back(0);
}

TEST(DemoProgramCacheTest, AnEmptyCacheIsItsHeader) {
  Bytes expected;
  const std::string magic = "NiGPUProgram Cache File";
  expected.insert(expected.end(), magic.begin(), magic.end());
  // The string's iterators stop before its terminator, so the magic's zero byte is added by hand.
  expected.push_back(0);
  expected.push_back(1);                                  // marker
  expected.insert(expected.end(), {6, 0, 0, 0});          // version
  AppendCacheText(expected, "DX9");
  AppendCacheText(expected, "hlsl");
  AppendCacheText(expected, "ps_2_0");
  // Checks the hand-made bytes first: 23 characters of magic and a zero, the marker, the version,
  // then texts of 4 + 4, 4 + 5 and 4 + 7 bytes, 57 in all.
  ASSERT_EQ(expected.size(), 24u + 1u + 4u + 8u + 9u + 11u);

  DemoFaults faults;
  Bytes made;
  ASSERT_TRUE(BuildDemoProgramCache("shader/Generated/Stone_ps_2_0_DX9.cache.programcache",
                                    "Shader/Generated/Stone_ps_2_0_DX9.cache",
                                    "# the pixel programs\ncache Stone pixel ps_2_0\n", made, faults))
      << (faults.Empty() ? "" : faults.All().front());
  // Compares length as well as content, so a single byte after the profile would fail. The
  // material's name appears in the target's file name but not in these bytes.
  EXPECT_EQ(made, expected);
}

TEST(DemoProgramCacheTest, BrokenSourcesAreRefusedWithTheirLine) {
  const struct {
    const char* target;
    const char* text;
    const char* fault;
  } cases[] = {
      {"Stone_vs_2_0_DX9.cache", "cache Stone vertex\n", "x:1: a program cache is \"cache MATERIAL vertex|pixel PROFILE\""},
      {"Stone_vs_2_0_DX9.cache", "cache Stone geometry vs_2_0\n",
       "x:1: a program cache is \"cache MATERIAL vertex|pixel PROFILE\""},
      {"Stone_vs_2_0_DX9.cache", "cache Stone vertex vs_2_0\ncache Stone pixel ps_2_0\n",
       "x:2: a program cache is one line"},
      {"Stone_vs_3_0_DX9.cache", "cache Stone vertex vs_2_0\n",
       "x:1: the cache names its file Stone_vs_2_0_DX9.cache"},
  };
  // Faults start empty for each case, so the first one found belongs to this source.
  for (const auto& c : cases) {
    DemoFaults faults;
    Bytes made;
    EXPECT_FALSE(BuildDemoProgramCache("x", std::string("Shader/Generated/") + c.target, c.text, made, faults))
        << c.text;
    // Must stop the test here, because front() on an empty list is undefined.
    ASSERT_FALSE(faults.Empty()) << c.text;
    EXPECT_EQ(faults.All().front(), c.fault);
  }
}

}  // namespace
}  // namespace demodata
