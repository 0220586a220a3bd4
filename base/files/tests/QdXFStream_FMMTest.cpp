#include "base/files/QdXFStream_FMM.h"

#include <gtest/gtest.h>

#include <string>

#include "base/util/HResult.h"
#include "testing/TempDir.h"

namespace {

using vtest::Wide;

uint64_t FileSize(const std::string& path) { return vtest::ReadFile(path).size(); }

TEST(QdXFStream_FMMTest, GrowsInWholeSteps) {
  vtest::TempDir dir;
  Kt::QdXFStream_FMM stream(0x8000);
  ASSERT_EQ(stream.Open(Wide(dir / "a.log"), 0), 0);
  EXPECT_TRUE(stream.IsOpen());
  EXPECT_EQ(stream.Size(), 0x8000u);
  EXPECT_EQ(FileSize(dir / "a.log"), 0x8000u);

  // One write of a step and a byte, from 0: the mapped size plus the length
  // rounded up to two steps.
  const std::string big(0x8001, 'x');
  ASSERT_TRUE(stream.Write(big.data(), 0x8001));
  EXPECT_EQ(stream.Size(), 0x18000u);
  EXPECT_EQ(stream.WritePos(), 0x8001u);

  // Small writes fill the rest before the next step is added.
  const std::string line(0x1000, 'y');
  while (stream.WritePos() + 0x1000 <= 0x20000) {
    ASSERT_TRUE(stream.Write(line.data(), 0x1000));
    EXPECT_EQ(stream.Size(), stream.WritePos() <= 0x18000 ? 0x18000u : 0x20000u) << stream.WritePos();
  }
  stream.Close();
  EXPECT_FALSE(stream.IsOpen());
  EXPECT_EQ(FileSize(dir / "a.log"), 0x20000u);
}

TEST(QdXFStream_FMMTest, ReadsBackAcrossGranularityBoundaries) {
  vtest::TempDir dir;
  Kt::QdXFStream_FMM stream(0x8000);
  ASSERT_EQ(stream.Open(Wide(dir / "b.log"), 0x20000), 0);
  // 0xFFFD is not a multiple of the 64 KiB granularity; the bytes straddle it.
  ASSERT_TRUE(stream.SetWritePos(0xFFFD));
  ASSERT_TRUE(stream.Write("boundary", 8));
  ASSERT_TRUE(stream.SetReadPos(0xFFFD));
  char out[8];
  ASSERT_TRUE(stream.Read(out, 8));
  EXPECT_EQ(std::string(out, 8), "boundary");
  EXPECT_EQ(stream.ReadPos(), 0x10005u);
  EXPECT_EQ(stream.ReadSpace(), 0x20000u - 0x10005u);
  stream.Close();
  EXPECT_EQ(vtest::ReadFile(dir / "b.log").substr(0xFFFD, 8), "boundary");
}

TEST(QdXFStream_FMMTest, PositionsStayWithinTheSize) {
  vtest::TempDir dir;
  Kt::QdXFStream_FMM stream(0x1000);
  ASSERT_EQ(stream.Open(Wide(dir / "c.log"), 0), 0);
  ASSERT_TRUE(stream.SetReadPos(0x10));
  EXPECT_FALSE(stream.SetReadPos(0x1001));
  EXPECT_EQ(stream.ReadPos(), 0x10u);
  EXPECT_TRUE(stream.SetWritePos(0x1000));
  EXPECT_FALSE(stream.SetWritePos(0x1001));
  EXPECT_EQ(stream.WritePos(), 0x1000u);
}

TEST(QdXFStream_FMMTest, RefusesWhatItCannotDo) {
  vtest::TempDir dir;
  Kt::QdXFStream_FMM noStep(0);
  EXPECT_EQ(noStep.Open(Wide(dir / "d.log"), 0), Kt::E_FAIL);
  // Without a step the file cannot grow past its first size.
  ASSERT_EQ(noStep.Open(Wide(dir / "d.log"), 16), 0);
  EXPECT_TRUE(noStep.Write("0123456789abcdef", 16));
  EXPECT_FALSE(noStep.Write("x", 1));
  EXPECT_EQ(noStep.WritePos(), 16u);

  Kt::QdXFStream_FMM stream(0x1000);
  EXPECT_NE(stream.Open(Wide(dir / "missing/e.log"), 0), 0);
  EXPECT_FALSE(stream.IsOpen());
  EXPECT_FALSE(stream.Write("x", 1));
  char byte;
  EXPECT_FALSE(stream.Read(&byte, 1));
  ASSERT_EQ(stream.Open(Wide(dir / "e.log"), 0), 0);
  EXPECT_FALSE(stream.Write("x", 0));
}

TEST(QdXFStream_FMMTest, OpenEmptiesButOpenToAppendCarriesOn) {
  vtest::TempDir dir;
  Kt::QdXFStream_FMM stream(0x1000);
  ASSERT_EQ(stream.Open(Wide(dir / "f.log"), 0), 0);
  ASSERT_TRUE(stream.Write("first\n", 7));  // with the terminating zero
  stream.Close();

  ASSERT_EQ(stream.OpenToAppend(Wide(dir / "F.LOG"), 0), 0);
  EXPECT_EQ(stream.WritePos(), 6u);
  ASSERT_TRUE(stream.Write("second\n", 8));
  stream.Close();
  const std::string kept = vtest::ReadFile(dir / "f.log");
  EXPECT_EQ(kept.size(), 0x1000u);
  EXPECT_EQ(kept.substr(0, 14), std::string("first\nsecond\n\0", 14));

  // A file larger than the asked size is mapped whole.
  vtest::WriteFile(dir / "g.log", std::string(0x1800, 'z') + std::string(0x800, '\0'));
  ASSERT_EQ(stream.OpenToAppend(Wide(dir / "g.log"), 0), 0);
  EXPECT_EQ(stream.Size(), 0x2000u);
  EXPECT_EQ(stream.WritePos(), 0x1800u);
  // A missing file is created.
  ASSERT_EQ(stream.OpenToAppend(Wide(dir / "h.log"), 0), 0);
  EXPECT_EQ(stream.WritePos(), 0u);

  ASSERT_EQ(stream.Open(Wide(dir / "f.log"), 0), 0);
  stream.Close();
  EXPECT_EQ(vtest::ReadFile(dir / "f.log"), std::string(0x1000, '\0'));
}

}  // namespace
