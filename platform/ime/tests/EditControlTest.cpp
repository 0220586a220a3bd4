#include <gtest/gtest.h>

#include "platform/ime/EditControl.h"
#include "platform/ime/ImeApi.h"
#include "platform/ime/InputSystem.h"
#include "platform/win32/User32.h"

namespace {

using namespace ime;

TEST(EditControlTest, PostedKeysBecomeCharactersWithinTheLimit) {
  EditControl edit(WS_CHILD);
  edit.SetLimit(4);
  for (const uint32_t key : {0x41u, 0x42u, 0x31u, VK_SPACE, 0x43u}) edit.Post(WM_KEYDOWN, key, 0);
  EXPECT_EQ(edit.Text(), L"");
  edit.Pump();
  EXPECT_EQ(edit.Text(), L"ab1 ");
  edit.Send(WM_KEYDOWN, VK_HOME, 0);
  edit.Send(WM_CHAR, L'\b', 0);
  edit.Send(WM_KEYDOWN, VK_DELETE, 0);
  EXPECT_EQ(edit.Text(), L"b1 ");
  edit.SetSelection(1, 3);
  edit.Send(WM_CHAR, L'x', 0);
  EXPECT_EQ(edit.Text(), L"bx");
  uint32_t start = 0;
  uint32_t end = 0;
  edit.GetSelection(start, end);
  EXPECT_EQ(start, 2u);
  EXPECT_EQ(end, 2u);
}

// A posted key types what the keys held when the loop took it make of it:
// Shift gives capitals and the digits' symbols, Control types nothing.
TEST(EditControlTest, PostedKeysTypeWhatTheHeldKeysMakeOfThem) {
  EditControl edit(WS_CHILD);
  uint8_t keys[256] = {};
  const auto pumpWith = [&edit, &keys](uint32_t held, uint32_t key) {
    keys[held] = 0x80;
    win32::SetKeyboardState(keys);
    edit.Post(WM_KEYDOWN, key, 0);
    edit.Pump();
    keys[held] = 0;
  };
  pumpWith(0xA0, '3');
  pumpWith(0x10, 'H');
  pumpWith(0xA1, 0xBF);
  pumpWith(0x11, 'V');
  pumpWith(0, 'I');
  win32::SetKeyboardState(keys);
  EXPECT_EQ(edit.Text(), L"#H?i");
}

// A key's character is the one the held keys made of it when the loop
// handed it over, though Shift went up before the pump.
TEST(EditControlTest, AKeyKeepsTheShiftHeldAsItWasPosted) {
  EditControl edit(WS_CHILD);
  uint8_t keys[256] = {};
  keys[0x10] = 0x80;
  win32::SetKeyboardState(keys);
  edit.Post(WM_KEYDOWN, 'Z', 0);
  keys[0x10] = 0;
  win32::SetKeyboardState(keys);
  edit.Post(WM_KEYDOWN, 'Q', 0);
  edit.Pump();
  EXPECT_EQ(edit.Text(), L"Zq");
}

TEST(EditControlTest, NumbersAndMultiLineEnter) {
  EditControl digits(WS_CHILD | ES_NUMBER);
  digits.Send(WM_CHAR, L'a', 0);
  digits.Send(WM_CHAR, L'7', 0);
  EXPECT_EQ(digits.Text(), L"7");
  EditControl multi(WS_CHILD | ES_MULTILINE | ES_WANTRETURN);
  multi.Send(WM_CHAR, L'a', 0);
  multi.Post(WM_KEYDOWN, VK_RETURN, 0);
  multi.Pump();
  EXPECT_EQ(multi.Text(), L"a\r\n");
  EditControl single(WS_CHILD);
  single.Send(WM_CHAR, L'\r', 0);
  EXPECT_EQ(single.Text(), L"");
}

TEST(InputSystemTest, ResultStringsAndCandidateListLayout) {
  InputSystem& system = InputSystem::Instance();
  system.Reset();
  EditControl edit(WS_CHILD);
  InputContext* context = system.ImmGetContext(edit.Handle());
  ASSERT_NE(context, nullptr);
  context->result = L"\u4E2D\u6587";
  edit.Post(WM_IME_COMPOSITION, 0, GCS_RESULTSTR);
  edit.Pump();
  EXPECT_EQ(edit.Text(), L"\u4E2D\u6587");

  context->candidates = {L"a", L"bc"};
  context->candidateSelection = 1;
  const std::vector<uint8_t> bytes = context->CandidateListBytes();
  const std::vector<uint8_t> expected = {
      42, 0, 0, 0,  1, 0, 0, 0,  2, 0, 0, 0,  1, 0, 0, 0,  0, 0, 0, 0,  9, 0, 0, 0,  // header
      32, 0, 0, 0,  36, 0, 0, 0,                                                     // offsets
      'a', 0, 0, 0,  'b', 0, 'c', 0, 0, 0};
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(system.ImmGetCandidateListW(context, 0, nullptr, 0), 42u);

  system.SetNoContext(true);
  EXPECT_EQ(system.ImmGetContext(edit.Handle()), nullptr);
  system.Reset();
}

}  // namespace
