/*
 * Checks reads straight from the file and reads after LoadWhole, at and past the end, on closed
 * streams and from several threads. The fixture writes 5000 patterned bytes to Data/Pack.dat
 * before each test and keeps the same bytes in m_bytes to compare with. Read takes its own offset
 * and returns the number of bytes it got, so a short count is a result and not an error.
 */
#include "base/files/IFStream.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "testing/TempDir.h"

namespace {

using vtest::Wide;

// Byte i of the test file is i * 7 + (i >> 8), so every offset has its own pattern.
std::string PatternBytes(size_t size) {
  std::string bytes(size, '\0');
  // i * 7 alone repeats every 256 bytes; adding i >> 8 tells the stretches apart, so that offsets
  // 0 and 256 hold 0 and 1.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + (i >> 8));
  return bytes;
}

class IFStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_bytes = PatternBytes(5000);
    vtest::WriteFile(m_dir / "Data/Pack.dat", m_bytes);
  }

  vtest::TempDir m_dir;
  std::string m_bytes;
};

TEST_F(IFStreamTest, ReadsAtOffsetsFromFileAndFromCache) {
  // Windows-style path in another case reaches the file.
  Kt::IFStream stream(Wide(m_dir / "DATA\\pack.DAT"));
  ASSERT_TRUE(stream.IsOpen());
  for (bool cached : {false, true}) {
    if (cached) {
      ASSERT_TRUE(stream.LoadWhole());
    }
    struct Case {
      uint32_t offset, count, expected;
    };
    // Reads are clipped at 5000: 100 bytes from 4990 give 10, and an offset at or past the end
    // gives 0.
    const Case cases[] = {{0, 16, 16}, {1234, 100, 100}, {4990, 100, 10}, {5000, 100, 0}, {9000, 1, 0}};
    for (const Case& c : cases) {
      std::vector<char> out(c.count);
      // substr throws when its start lies past the end, so the comparison below replaces offset
      // 9000 by 0; the expected count of 0 makes the string empty anyway.
      EXPECT_EQ(stream.Read(c.offset, out.data(), c.count), c.expected) << c.offset << " cached " << cached;
      EXPECT_EQ(std::string(out.data(), c.expected), m_bytes.substr(c.offset < 5000 ? c.offset : 0, c.expected));
    }
  }
  // Offsets from 2 GiB on cannot be reached.
  char byte;
  stream.Close();
  ASSERT_TRUE(stream.Open(Wide(m_dir / "Data/Pack.dat")));
  EXPECT_EQ(stream.Read(0x80000000u, &byte, 1), 0u);
}

TEST_F(IFStreamTest, ClosedStreamsReadNothing) {
  Kt::IFStream stream;
  char byte;
  EXPECT_FALSE(stream.IsOpen());
  EXPECT_EQ(stream.Read(0, &byte, 1), 0u);
  EXPECT_FALSE(stream.LoadWhole());

  ASSERT_TRUE(stream.Open(Wide(m_dir / "Data/Pack.dat")));
  ASSERT_TRUE(stream.LoadWhole());
  stream.Close();
  EXPECT_EQ(stream.Read(0, &byte, 1), 0u);

  // A failed open leaves the earlier file closed.
  ASSERT_TRUE(stream.Open(Wide(m_dir / "Data/Pack.dat")));
  EXPECT_FALSE(stream.Open(Wide(m_dir / "Data/missing.dat")));
  EXPECT_FALSE(stream.IsOpen());
  EXPECT_EQ(stream.Read(0, &byte, 1), 0u);
}

// An empty file is not a failed load: LoadWhole returns true and reads then give 0 bytes.
TEST_F(IFStreamTest, EmptyFileLoadsWhole) {
  vtest::WriteFile(m_dir / "empty.dat", "");
  Kt::IFStream stream(Wide(m_dir / "empty.dat"));
  ASSERT_TRUE(stream.LoadWhole());
  char byte;
  EXPECT_EQ(stream.Read(0, &byte, 1), 0u);
}

// Readers on several threads share one stream; each read names its offset,
// so no reader moves another's position.
TEST_F(IFStreamTest, ThreadsReadConcurrentlyWithoutDisturbingEachOther) {
  Kt::IFStream stream(Wide(m_dir / "Data/Pack.dat"));
  ASSERT_TRUE(stream.IsOpen());
  // One counter per thread, so no two readers write the same element; the totals are looked at
  // only after the joins.
  std::vector<int> mismatches(4, 0);
  std::vector<std::thread> readers;
  for (int t = 0; t < 4; ++t) {
    readers.emplace_back([&, t] {
      char out[37];
      for (uint32_t i = 0; i < 500; ++i) {
        // The offset is at most 4899, and 4899 + 37 = 4936 stays under 5000, so every read should
        // come back full.
        const uint32_t offset = (i * 131 + t * 977) % 4900;
        if (stream.Read(offset, out, sizeof(out)) != sizeof(out) ||
            std::string(out, sizeof(out)) != m_bytes.substr(offset, sizeof(out))) {
          ++mismatches[t];
        }
      }
    });
  }
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

}  // namespace
