#include <gtest/gtest.h>

#include "platform/win32/DialogHost.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"
#include "testing/Fixture.h"

namespace win32 {
namespace {

vtest::Bytes SmallDialog() { return vtest::Fixture("platform/win32/tests/data/small-dialog.hex"); }

// Fills the list at the start and ends with the chosen item's value on OK.
intptr_t ListDialogProc(HWND dialog, uint32_t message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    for (const wchar_t* name : {L"first", L"second", L"third"}) {
      const LRESULT index = SendDlgItemMessageW(dialog, 1001, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
      SendDlgItemMessageW(dialog, 1001, CB_SETITEMDATA, static_cast<WPARAM>(index), 10 * (index + 1));
    }
    SendDlgItemMessageW(dialog, 1001, CB_SETCURSEL, 0, 0);
    return 1;
  }
  if (message == WM_COMMAND && LOWORD(wParam) == 1) {
    const LRESULT current = SendDlgItemMessageW(dialog, 1001, CB_GETCURSEL, 0, 0);
    EndDialog(dialog, SendDlgItemMessageW(dialog, 1001, CB_GETITEMDATA, static_cast<WPARAM>(current), 0));
    return 1;
  }
  return 0;
}

class DialogHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowManager::Get().Reset();
    DialogHost::ClearShown();
  }
  void TearDown() override {
    DialogHost::SetChoices(nullptr);
    WindowManager::Get().Reset();
  }
};

TEST_F(DialogHostTest, TemplateFieldsAreReadFromTheirPlaces) {
  const vtest::Bytes bytes = SmallDialog();
  DialogTemplate layout;
  ASSERT_TRUE(ParseDialogTemplate(bytes.data(), bytes.size(), layout));
  EXPECT_EQ(layout.style, 0x90C80BC4u);
  EXPECT_EQ(layout.cx, 200);
  EXPECT_EQ(layout.cy, 160);
  EXPECT_EQ(layout.title, u"Hi");
  EXPECT_EQ(layout.pointSize, 8);
  EXPECT_EQ(layout.font, u"Arial");
  ASSERT_EQ(layout.items.size(), 2u);
  EXPECT_EQ(layout.items[0].id, 1001);
  EXPECT_EQ(DialogClassName(layout.items[0].className), L"COMBOBOX");
  EXPECT_EQ(layout.items[0].x, 55);
  EXPECT_EQ(layout.items[1].title.text, u"OK");
  EXPECT_EQ(layout.items[1].y, 135);
}

TEST_F(DialogHostTest, CutTemplatesAreRefused) {
  const vtest::Bytes bytes = SmallDialog();
  for (size_t size : {size_t{0}, size_t{17}, size_t{43}, bytes.size() - 1}) {
    DialogTemplate layout;
    EXPECT_FALSE(ParseDialogTemplate(bytes.data(), size, layout)) << size;
  }
  EXPECT_EQ(DialogBoxIndirectParamW(nullptr, bytes.data(), 60, nullptr, ListDialogProc, 0), -1);
}

TEST_F(DialogHostTest, WithoutChoicesTheDialogIsAnsweredWithOk) {
  const vtest::Bytes bytes = SmallDialog();
  EXPECT_EQ(DialogBoxIndirectParamW(nullptr, bytes.data(), bytes.size(), nullptr, ListDialogProc, 0), 10);
  ASSERT_EQ(DialogHost::Shown().size(), 1u);
  EXPECT_EQ(DialogHost::Shown()[0].title, u"Hi");
}

TEST_F(DialogHostTest, TheSameDialogShownAgainRightAfterIsCancelled) {
  const vtest::Bytes bytes = SmallDialog();
  EXPECT_EQ(DialogBoxIndirectParamW(nullptr, bytes.data(), bytes.size(), nullptr, ListDialogProc, 0), 10);
  EXPECT_EQ(DialogBoxIndirectParamW(nullptr, bytes.data(), bytes.size(), nullptr, ListDialogProc, 0), -1);
  EXPECT_EQ(DialogBoxIndirectParamW(nullptr, bytes.data(), bytes.size(), nullptr, ListDialogProc, 0), 10);
}

TEST_F(DialogHostTest, PresetChoicesPickAnItemAsAUserWould) {
  const vtest::Bytes bytes = SmallDialog();
  HWND shown = nullptr;
  DialogHost::SetChoices([&shown](HWND dialog) {
    shown = dialog;
    DialogHost::Choose(dialog, 1001, 2);
  });
  EXPECT_EQ(DialogBoxIndirectParamW(nullptr, bytes.data(), bytes.size(), nullptr, ListDialogProc, 0), 30);
  EXPECT_FALSE(IsWindow(shown));
}

}  // namespace
}  // namespace win32
