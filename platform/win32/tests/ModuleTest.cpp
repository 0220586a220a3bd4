#include <gtest/gtest.h>

#include <string>

#include "platform/win32/Console.h"
#include "platform/win32/Module.h"
#include "testing/TempDir.h"

namespace win32 {
namespace {

TEST(ModuleTest, OwnPathInWindowsFormWithinTheCapacity) {
  std::wstring path;
  ASSERT_TRUE(GetModuleFileName(path, 4096));
  EXPECT_EQ(path.front(), L'\\');
  EXPECT_EQ(path.find(L'/'), std::wstring::npos);
  EXPECT_NE(path.find(L"\\vaelorn_win32_tests"), std::wstring::npos);
  std::wstring shorter = L"kept?";
  EXPECT_FALSE(GetModuleFileName(shorter, path.size()));
  EXPECT_TRUE(shorter.empty());
  EXPECT_TRUE(GetModuleFileName(shorter, path.size() + 1));
}

// DirectInput and the window classes refuse a null instance: the program's
// is never null, and the same for the whole process.
TEST(ModuleTest, TheProgramHasOneInstanceHandle) {
  const HINSTANCE instance = GetProgramInstance();
  EXPECT_NE(instance, nullptr);
  EXPECT_EQ(GetProgramInstance(), instance);
}

TEST(ModuleTest, OnlyTheRunningProgramHasItsRegisteredVersionBlock) {
  std::wstring own;
  ASSERT_TRUE(GetModuleFileName(own, 4096));
  RegisterProgramVersion({L"1.2.3.4", L"5.6"});
  VersionBlock block;
  EXPECT_FALSE(block.Load(L"\\usr\\bin\\env"));
  uint16_t language = 0, codePage = 0;
  EXPECT_FALSE(block.QueryTranslation(language, codePage));
  ASSERT_TRUE(block.Load(own));
  ASSERT_TRUE(block.QueryTranslation(language, codePage));
  EXPECT_EQ(language, 0x0409);
  EXPECT_EQ(codePage, 0x04b0);
  std::wstring value;
  EXPECT_TRUE(block.QueryString(L"\\StringFileInfo\\040904b0\\FileVersion", value));
  EXPECT_EQ(value, L"1.2.3.4");
  EXPECT_TRUE(block.QueryString(L"\\StringFileInfo\\040904b0\\ProductVersion", value));
  EXPECT_EQ(value, L"5.6");
  EXPECT_FALSE(block.QueryString(L"\\StringFileInfo\\041204b0\\FileVersion", value));
  EXPECT_FALSE(block.QueryString(L"\\StringFileInfo\\040904b0\\Comments", value));
}

TEST(ConsoleTest, KeepsTheTitleAndWritesNoEscapeToAFile) {
  vtest::TempDir dir;
  ASSERT_TRUE(Console::SendToFile(dir / "console.txt"));
  Console::SetTitle(L"[MAP]  Realm-1");
  Console::SendToStandardOutput();
  EXPECT_EQ(Console::Title(), L"[MAP]  Realm-1");
  EXPECT_EQ(vtest::ReadFile(dir / "console.txt"), "");
}

}  // namespace
}  // namespace win32
