#include "base/text/InOrderRead.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "testing/Fixture.h"

namespace {

Kt::Stream InOrderStream(const char* hex) {
  const vtest::Bytes bytes = vtest::HexBytes(hex);
  Kt::Stream stream;
  if (!bytes.empty()) stream.Push(bytes.data(), bytes.size());
  return stream;
}

// A body of a 16-bit value, a list of 16-bit values (32-bit count) and a
// 32-bit value; the defaults are 7, empty and 9.
struct InOrderBody {
  uint16_t first = 7;
  std::vector<uint16_t> list;
  uint32_t last = 9;
};

bool ReadInOrderBody(Kt::Stream& stream, InOrderBody& body) {
  Kt::InOrderRead read(stream);
  read.Pop(body.first);
  read.Then([&body](Kt::Stream& s) {
    uint32_t count = 0;
    if (!s.PopCount(count, sizeof(uint16_t))) return false;
    for (uint32_t i = 0; i < count; ++i) {
      uint16_t value = 0;
      if (!s.Pop(value)) return false;
      body.list.push_back(value);
    }
    return true;
  });
  read.Pop(body.last);
  return read.Whole();
}

TEST(InOrderRead, ACutBodyKeepsTheFieldsReadAndLeavesTheRestAtTheirDefaults) {
  const struct {
    const char* hex;
    bool whole;
    uint16_t first;
    std::vector<uint16_t> list;
    uint32_t last;
  } cases[] = {
      {"01 00 02 00 00 00 0A 00 0B 00 05 00 00 00", true, 1, {10, 11}, 5},
      {"", false, 7, {}, 9},
      {"01", false, 7, {}, 9},
      {"01 00 01 00 00 00 0A 00 05 00", false, 1, {10}, 9},
      // A count the body cannot hold: the bytes behind it are not taken for
      // the last value.
      {"01 00 09 00 00 00 05 00 00 00", false, 1, {}, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hex);
    Kt::Stream stream = InOrderStream(c.hex);
    InOrderBody body;
    EXPECT_EQ(ReadInOrderBody(stream, body), c.whole);
    EXPECT_EQ(body.first, c.first);
    EXPECT_EQ(body.list, c.list);
    EXPECT_EQ(body.last, c.last);
    EXPECT_EQ(stream.RemainSize(), 0u);
  }
}

// A record reader still runs after the cut, on the spent stream, so a
// reader that starts its record afresh leaves it at its defaults.
TEST(InOrderRead, AReaderAfterTheCutSeesNoBytes) {
  Kt::Stream stream = InOrderStream("01 02 03 04 05");
  Kt::InOrderRead read(stream);
  uint32_t value = 0;
  EXPECT_TRUE(read.Pop(value));
  uint16_t cut = 0;
  EXPECT_FALSE(read.Pop(cut));
  uint32_t seen = 99;
  EXPECT_FALSE(read.Then([&seen](Kt::Stream& s) {
    seen = s.RemainSize();
    return true;
  }));
  EXPECT_EQ(seen, 0u);
  EXPECT_EQ(value, 0x04030201u);
  EXPECT_FALSE(read.Whole());
}

}  // namespace
