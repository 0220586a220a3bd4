#include <gtest/gtest.h>

#include <string>

#include "platform/win32/Clipboard.h"
#include "platform/win32/MemoryDC.h"
#include "platform/win32/Registry.h"

TEST(DesktopServicesTest, RegistryKeysAreMissingUntilSetAndEnumerateInOrder) {
  const std::wstring path = L"Control Panel\\Test Mouse";
  win32::RegistryKey::DeleteKey(path);
  win32::RegistryKey missing;
  EXPECT_EQ(missing.Open(path), win32::ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(missing.IsOpen());

  win32::RegistryKey::SetValue(path, {L"DoubleClickSpeed", win32::REG_SZ, L"450", 0});
  win32::RegistryKey::SetValue(path, {L"MouseSensitivity", win32::REG_DWORD, L"", 14});
  win32::RegistryKey::SetValue(path, {L"doubleclickspeed", win32::REG_SZ, L"300", 0});  // replaces

  win32::RegistryKey key;
  ASSERT_EQ(key.Open(L"control panel\\test mouse"), win32::ERROR_SUCCESS);
  EXPECT_EQ(key.ValueCount(), 2u);
  win32::RegistryValue value;
  ASSERT_EQ(key.EnumValue(0, 16383, 260, value), win32::ERROR_SUCCESS);
  EXPECT_EQ(value.text, L"300");
  ASSERT_EQ(key.EnumValue(1, 16383, 260, value), win32::ERROR_SUCCESS);
  EXPECT_EQ(value.type, win32::REG_DWORD);
  EXPECT_EQ(value.number, 14u);
  EXPECT_EQ(key.EnumValue(2, 16383, 260, value), win32::ERROR_NO_MORE_ITEMS);
  // "300" and its terminator are 8 bytes.
  EXPECT_EQ(key.EnumValue(0, 16383, 7, value), win32::ERROR_MORE_DATA);
  win32::RegistryKey::DeleteKey(path);
}

TEST(DesktopServicesTest, ClipboardTextIsReadOnlyWhileOpen) {
  win32::Clipboard::SetText(L"print(1)");
  std::wstring text;
  EXPECT_FALSE(win32::Clipboard::GetText(text));
  ASSERT_TRUE(win32::Clipboard::Open());
  EXPECT_FALSE(win32::Clipboard::Open());  // held already
  ASSERT_TRUE(win32::Clipboard::GetText(text));
  EXPECT_EQ(text, L"print(1)");
  win32::Clipboard::Close();

  win32::Clipboard::SetAvailable(false);
  EXPECT_FALSE(win32::Clipboard::Open());
  win32::Clipboard::SetAvailable(true);
  win32::Clipboard::SetText(L"");
  ASSERT_TRUE(win32::Clipboard::Open());
  EXPECT_FALSE(win32::Clipboard::GetText(text));
  win32::Clipboard::Close();
}

TEST(DesktopServicesTest, MemoryDeviceContextKeepsThePixelsSet) {
  win32::MemoryDC dc(4, 2);
  EXPECT_EQ(dc.GetPixel(3, 1), 0u);
  EXPECT_EQ(dc.SetPixel(3, 1, win32::RGB(1, 2, 3)), 0x030201u);
  EXPECT_EQ(dc.GetPixel(3, 1), 0x030201u);
  EXPECT_EQ(dc.SetPixel(4, 0, 0), win32::CLR_INVALID);
  EXPECT_EQ(dc.SetPixel(0, -1, 0), win32::CLR_INVALID);
}
