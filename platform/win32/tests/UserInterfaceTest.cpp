#include <gtest/gtest.h>

#include "platform/win32/GameWindow.h"
#include "platform/win32/MessageBox.h"

namespace {

TEST(MessageBoxTest, BoxesAreRecordedAndAnswered) {
  win32::MessageBox::ClearShown();
  EXPECT_EQ(win32::MessageBox::Show(L"text", L"caption", win32::MB_OK), win32::IDOK);
  win32::MessageBox::SetAnswer(7);
  EXPECT_EQ(win32::MessageBox::Show(L"second", L"", 4), 7);
  // The answer stays set until changed, so it is put back for later tests.
  win32::MessageBox::SetAnswer(win32::IDOK);
  ASSERT_EQ(win32::MessageBox::Shown().size(), 2u);
  EXPECT_EQ(win32::MessageBox::Shown()[0].text, L"text");
  EXPECT_EQ(win32::MessageBox::Shown()[0].caption, L"caption");
  EXPECT_EQ(win32::MessageBox::Shown()[1].style, 4u);
  win32::MessageBox::ClearShown();
  EXPECT_TRUE(win32::MessageBox::Shown().empty());
}

TEST(GameWindowTest, CursorAndRectanglesComeFromTheWindowState) {
  win32::GameWindow::SetWindowRect({100, 50, 900, 650});
  win32::GameWindow::SetCursorPos({130, 70});
  // The client area is the window's size moved to the origin: 900 - 100 = 800 by 650 - 50 = 600.
  // The cursor is shifted likewise, 130 - 100 = 30.
  const win32::RECT client = win32::GameWindow::ClientRect();
  EXPECT_EQ(client.right, 800);
  EXPECT_EQ(client.bottom, 600);
  const win32::POINT inside = win32::GameWindow::ScreenToClient(win32::GameWindow::CursorPos());
  EXPECT_EQ(inside.x, 30);
  EXPECT_EQ(inside.y, 20);
  win32::GameWindow::SetWindowRect({0, 0, 1024, 768});
}

}  // namespace
