#include "platform/win32/FileMapping.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/win32/SystemInfo.h"
#include "testing/TempDir.h"

namespace win32 {
namespace {

using vtest::Wide;

std::string Bytes(const MappedView& view, size_t offset, size_t count) {
  return std::string(reinterpret_cast<const char*>(view.Data()) + offset, count);
}

TEST(SystemInfoTest, UsesTheWindowsGranularity) {
  const SystemInfo info = GetSystemInfo();
  EXPECT_EQ(info.allocationGranularity, 65536u);
  EXPECT_EQ(info.allocationGranularity % info.pageSize, 0u);
  EXPECT_GE(info.processorCount, 1u);
}

TEST(FileMappingTest, GrowsPastTheFirstViewAndKeepsEarlierBytes) {
  vtest::TempDir dir;
  File file;
  ASSERT_EQ(file.Open(Wide(dir / "grow.log"), FileAccess::ReadWrite, FileCreation::CreateAlways), 0);
  FileMapping mapping;
  ASSERT_EQ(mapping.Create(file, MapAccess::ReadWrite, 0x8000), 0);
  EXPECT_EQ(file.Size(), 0x8000);
  MappedView first = mapping.MapView(0, 0);
  ASSERT_TRUE(first.IsMapped());
  ASSERT_EQ(first.Size(), 0x8000u);
  std::memcpy(first.Data() + 0x10, "first", 5);

  ASSERT_EQ(mapping.Create(file, MapAccess::ReadWrite, 0x18000), 0);
  EXPECT_EQ(file.Size(), 0x18000);
  std::memcpy(first.Data() + 0x20, "old", 3);  // a view outlives the mapping it came from
  MappedView tail = mapping.MapView(0x10000, 0x8000);
  ASSERT_TRUE(tail.IsMapped());
  std::memcpy(tail.Data() + 5, "second", 6);

  const MappedView whole = mapping.MapView(0, 0);
  ASSERT_EQ(whole.Size(), 0x18000u);
  EXPECT_EQ(Bytes(whole, 0x10, 5), "first");
  EXPECT_EQ(Bytes(whole, 0x20, 3), "old");
  EXPECT_EQ(Bytes(whole, 0x10005, 6), "second");
  EXPECT_EQ(Bytes(whole, 0x17FFF, 1), std::string(1, '\0'));

  first.Unmap();
  tail.Unmap();
  mapping.Close();
  file.Close();
  const std::string onDisk = vtest::ReadFile(dir / "grow.log");
  ASSERT_EQ(onDisk.size(), 0x18000u);
  EXPECT_EQ(onDisk.substr(0x10, 5), "first");
  EXPECT_EQ(onDisk.substr(0x10005, 6), "second");
}

TEST(FileMappingTest, RefusesViewsOutsideTheMappingOrOffTheGranularity) {
  vtest::TempDir dir;
  File file;
  ASSERT_EQ(file.Open(Wide(dir / "m.bin"), FileAccess::ReadWrite, FileCreation::CreateAlways), 0);
  FileMapping mapping;
  EXPECT_FALSE(mapping.MapView(0, 1).IsMapped());  // not created yet
  ASSERT_EQ(mapping.Create(file, MapAccess::ReadWrite, 0x20000), 0);
  file.Close();  // the mapping keeps the file
  EXPECT_TRUE(mapping.MapView(0x10000, 0x10000).IsMapped());
  EXPECT_FALSE(mapping.MapView(0x10001, 0x100).IsMapped());
  EXPECT_FALSE(mapping.MapView(0x1000, 0x100).IsMapped());
  EXPECT_FALSE(mapping.MapView(0x10000, 0x10001).IsMapped());
  EXPECT_FALSE(mapping.MapView(0x20000, 0).IsMapped());
  mapping.Close();
  EXPECT_FALSE(mapping.MapView(0, 1).IsMapped());
}

TEST(FileMappingTest, ReadOnlyMappingsNeitherWriteNorGrow) {
  vtest::TempDir dir;
  vtest::WriteFile(dir / "pack.dat", "packed bytes");
  vtest::WriteFile(dir / "empty.dat", "");
  File file;
  FileMapping mapping;
  EXPECT_EQ(mapping.Create(file, MapAccess::ReadOnly, 0), EBADF);
  ASSERT_EQ(file.Open(Wide(dir / "PACK.DAT"), FileAccess::Read, FileCreation::OpenExisting), 0);
  EXPECT_EQ(mapping.Create(file, MapAccess::ReadWrite, 0), EACCES);
  EXPECT_EQ(mapping.Create(file, MapAccess::ReadOnly, 0x10000), EACCES);
  ASSERT_EQ(mapping.Create(file, MapAccess::ReadOnly, 0), 0);
  EXPECT_EQ(mapping.Size(), 12u);
  const MappedView view = mapping.MapView(0, 0);
  ASSERT_TRUE(view.IsMapped());
  EXPECT_EQ(Bytes(view, 0, 12), "packed bytes");

  ASSERT_EQ(file.Open(Wide(dir / "empty.dat"), FileAccess::Read, FileCreation::OpenExisting), 0);
  EXPECT_EQ(mapping.Create(file, MapAccess::ReadOnly, 0), EINVAL);
  EXPECT_FALSE(mapping.IsOpen());
}

}  // namespace
}  // namespace win32
