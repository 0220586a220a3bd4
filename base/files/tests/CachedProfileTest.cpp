/*
 * Checks through the load counter that CachedProfile rereads a file only after a change, and that
 * defaults apply once the file is gone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "base/files/CachedProfile.h"
#include "testing/TempDir.h"

namespace {

TEST(CachedProfileTest, TheFileIsReadAgainOnlyWhenItChanged) {
  vtest::TempDir kDir;
  const std::string kPath = kDir / "settings.ini";
  vtest::WriteFile(kPath, "[DEBUG]\nShowMessageBox=0\n");
  Kt::CachedProfile& kProfile = Kt::CachedProfile::Instance();
  // The instance is shared, so loads are counted relative to this start.
  const uint32_t uiLoads = kProfile.Loads();
  EXPECT_EQ(kProfile.ReadInt(vtest::Wide(kPath), L"debug", L"showmessagebox", 1), 0);
  EXPECT_EQ(kProfile.ReadInt(vtest::Wide(kPath), L"DEBUG", L"ShowMessageBox", 1), 0);
  EXPECT_EQ(kProfile.Loads(), uiLoads + 1);
  vtest::WriteFile(kPath, "[DEBUG]\nShowMessageBox=1\n");
  // Both contents have equal length, and two quick writes might share a timestamp.
  std::filesystem::last_write_time(kPath, std::filesystem::last_write_time(kPath) + std::chrono::seconds(1));
  EXPECT_EQ(kProfile.ReadInt(vtest::Wide(kPath), L"DEBUG", L"ShowMessageBox", 7), 1);
  EXPECT_EQ(kProfile.Loads(), uiLoads + 2);
  std::filesystem::remove(kPath);
  EXPECT_EQ(kProfile.ReadInt(vtest::Wide(kPath), L"DEBUG", L"ShowMessageBox", 7), 7);
  // Size 4 includes the terminator, leaving three characters.
  EXPECT_EQ(kProfile.ReadString(vtest::Wide(kPath), L"DEBUG", L"Missing", L"default", 4), L"def");
}

}  // namespace
