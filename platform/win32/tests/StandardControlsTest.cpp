/*
 * Drives the built-in list box, edit and button classes, window attributes and recorded text
 * drawing through the Win32-style calls a program would make. Each test starts from a reset
 * WindowManager and one layered pop-up parent, whose procedure answers the measuring of list items
 * and limits where the parent can be moved. Child controls are created under that parent, sent
 * messages directly, and then judged by return values and stored text. The window manager, the
 * recorded texts, the subclass log and the saved procedure outlive a single test, so SetUp clears
 * the first three and subclassing tests assign the last.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/win32/Gdi.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"

namespace win32 {
namespace {

// Item heights the parent answers owner-drawn lists with: the item data.
LRESULT MeasuringParentProc(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
  // The item data is the lParam given to LB_ADDSTRING, so a test picks an item's height by the
  // value it adds: adding 30 makes an item 30 pixels high. Returning 1 reports the message as
  // handled.
  if (message == WM_MEASUREITEM) {
    auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    measure->itemHeight = static_cast<uint32_t>(measure->itemData);
    return 1;
  }
  // This message comes before the move takes effect, so changing the structure changes the final
  // position: x 250 becomes 100, while 100 or less stays. The message still goes on to the default
  // handling.
  if (message == WM_WINDOWPOSCHANGING) {
    auto* place = reinterpret_cast<WINDOWPOS*>(lParam);
    if (place->x > 100) place->x = 100;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// The log is a function-local static because a window procedure is a plain function and cannot
// reach the fixture. It keeps its contents between tests until SetUp clears it.
std::vector<uint32_t>& Subclassed() {
  static std::vector<uint32_t> seen;
  return seen;
}

// The procedure SubclassProc forwards to. A test must store SetWindowLongPtrW's result here before
// it sends the window a message, or the call would go to null or to a procedure left from an
// earlier test.
WNDPROC g_pfnPrevious = nullptr;

// Records the message before filtering, so a swallowed 'x' still shows up in the log although the
// control never receives it.
LRESULT SubclassProc(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
  Subclassed().push_back(message);
  if (message == WM_CHAR && wParam == L'x') return 0;
  return CallWindowProcW(g_pfnPrevious, window, message, wParam, lParam);
}

class StandardControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowManager::Get().Reset();
    GdiTexts().clear();
    Subclassed().clear();
    WNDCLASSEXW windowClass;
    windowClass.lpszClassName = L"Parent";
    windowClass.lpfnWndProc = MeasuringParentProc;
    RegisterClassExW(windowClass);
    // Later tests rely on these values: the layered style lets the parent take a colour key, and
    // the width of 300 gives the right edge expected after a move.
    parent_ = CreateWindowExW(WS_EX_LAYERED, L"Parent", L"", WS_POPUP, 0, 0, 300, 300, nullptr, 0, nullptr, nullptr);
  }
  void TearDown() override { WindowManager::Get().Reset(); }

  // The variable owner-draw style makes the list ask for a height per item, and
  // LBS_NOINTEGRALHEIGHT keeps the list exactly as high as requested instead of rounding it to
  // whole items.
  HWND MakeList(int32_t height) {
    return CreateWindowExW(0, L"listbox", L"", WS_CHILD | LBS_OWNERDRAWVARIABLE | LBS_NOINTEGRALHEIGHT, 0, 0, 100,
                           height, parent_, 7, nullptr, nullptr);
  }

  HWND parent_ = nullptr;
};

TEST_F(StandardControlsTest, AnOwnerDrawnListAsksItsParentForEachItemsHeightAndKeepsItsData) {
  HWND list = MakeList(50);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(SendMessageW(list, LB_ADDSTRING, 0, 20), 0);
  EXPECT_EQ(SendMessageW(list, LB_ADDSTRING, 0, 30), 1);
  EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 2);
  EXPECT_EQ(SendMessageW(list, LB_GETITEMHEIGHT, 1, 0), 30);
  EXPECT_EQ(SendMessageW(list, LB_GETITEMDATA, 0, 0), 20);
  // LB_DELETESTRING returns the number of items left, here 1. The item holding 30 then moves down
  // to index 0, and index 5 is out of range.
  EXPECT_EQ(SendMessageW(list, LB_DELETESTRING, 0, 0), 1);
  EXPECT_EQ(SendMessageW(list, LB_GETITEMDATA, 0, 0), 30);
  EXPECT_EQ(SendMessageW(list, LB_DELETESTRING, 5, 0), LB_ERR);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 0);
}

TEST_F(StandardControlsTest, TheCaretScrollsItsItemIntoViewAsTheLastThatShowsWhole) {
  HWND list = MakeList(50);
  for (LPARAM height : {20, 20, 20, 30}) SendMessageW(list, LB_ADDSTRING, 0, height);
  // Items 2 (20) and 3 (30) fill the 50 pixels; item 1 would not fit.
  EXPECT_EQ(SendMessageW(list, LB_SETCARETINDEX, 3, 0), 0);
  EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 2);
  // Item 0 lies above the current top item 2, so the list scrolls up until it is the first one
  // shown.
  SendMessageW(list, LB_SETCARETINDEX, 0, 0);
  EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 0);
  // Four items have indexes 0 to 3. Index 4 is refused and the caret stays on item 0.
  EXPECT_EQ(SendMessageW(list, LB_SETCARETINDEX, 4, 0), LB_ERR);
  EXPECT_EQ(SendMessageW(list, LB_GETCARETINDEX, 0, 0), 0);
}

TEST_F(StandardControlsTest, AnEditTakesTypedCharactersUpToItsLimit) {
  HWND edit = CreateWindowExW(0, L"edit", L"", WS_CHILD, 0, 0, 10, 10, parent_, 5, nullptr, nullptr);
  SendMessageW(edit, EM_LIMITTEXT, 3, 0);
  // The limit of 3 drops the 'd'.
  for (wchar_t c : std::wstring(L"abcd")) SendMessageW(edit, WM_CHAR, c, 0);
  EXPECT_EQ(GetWindowTextW(edit), L"abc");
  // Backspace removes the 'c'; the carriage return adds nothing to a single-line edit.
  SendMessageW(edit, WM_CHAR, 0x08, 0);
  SendMessageW(edit, WM_CHAR, L'\r', 0);
  EXPECT_EQ(GetWindowTextW(edit), L"ab");
}

TEST_F(StandardControlsTest, ButtonsAndEditsKeepTheFontTheyAreGiven) {
  HFONT font = CreateFontW(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Shell Dlg");
  for (const wchar_t* control : {L"button", L"edit"}) {
    HWND window = CreateWindowExW(0, control, L"", WS_CHILD, 0, 0, 10, 10, parent_, 5, nullptr, nullptr);
    EXPECT_EQ(SendMessageW(window, WM_GETFONT, 0, 0), 0) << "the system's font until one is given";
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), 1);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), font);
  }
  // WM_SETFONT hands over no ownership, so the font is deleted here, once both controls are done
  // with it.
  DeleteObject(font);
}

TEST_F(StandardControlsTest, AClassBackgroundChangedThroughOneWindowHoldsForTheWholeClass) {
  HWND first = CreateWindowExW(0, L"button", L"", WS_CHILD, 0, 0, 10, 10, parent_, 1, nullptr, nullptr);
  // Class names are compared ignoring case, so this window shares its class with the first one.
  HWND second = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD, 0, 0, 10, 10, parent_, 2, nullptr, nullptr);
  HWND edit = CreateWindowExW(0, L"edit", L"", WS_CHILD, 0, 0, 10, 10, parent_, 3, nullptr, nullptr);
  // The call returns the value it replaces: 0 at first, then NULL_BRUSH when WHITE_BRUSH is set
  // below.
  EXPECT_EQ(SetClassLongPtrW(first, GCLP_HBRBACKGROUND, NULL_BRUSH), 0u);
  EXPECT_EQ(GetClassLongPtrW(second, GCLP_HBRBACKGROUND), static_cast<uintptr_t>(NULL_BRUSH));
  EXPECT_EQ(GetClassLongPtrW(edit, GCLP_HBRBACKGROUND), 0u) << "another class keeps its own";
  EXPECT_EQ(SetClassLongPtrW(first, GCLP_HBRBACKGROUND, WHITE_BRUSH), static_cast<uintptr_t>(NULL_BRUSH));
  EXPECT_EQ(SetClassLongPtrW(nullptr, GCLP_HBRBACKGROUND, NULL_BRUSH), 0u);
  EXPECT_EQ(GetClassLongPtrW(first, 0), 0u) << "other indexes are not kept";
}

TEST_F(StandardControlsTest, ASubclassSeesMessagesFirstAndPassesTheRestOn) {
  HWND edit = CreateWindowExW(0, L"edit", L"", WS_CHILD, 0, 0, 10, 10, parent_, 5, nullptr, nullptr);
  g_pfnPrevious =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<intptr_t>(&SubclassProc)));
  ASSERT_NE(g_pfnPrevious, nullptr);
  SendMessageW(edit, WM_CHAR, L'x', 0);
  SendMessageW(edit, WM_CHAR, L'y', 0);
  EXPECT_EQ(GetWindowTextW(edit), L"y");
  // The exact list also shows that reading the text above sent no message through the subclass.
  EXPECT_EQ(Subclassed(), (std::vector<uint32_t>{WM_CHAR, WM_CHAR}));
}

// Each window keeps its own value; subclassing leaves it alone.
TEST_F(StandardControlsTest, EachWindowKeepsTheValueItsOwnerGaveIt) {
  HWND first = CreateWindowExW(0, L"edit", L"", WS_CHILD, 0, 0, 10, 10, parent_, 5, nullptr, nullptr);
  HWND second = CreateWindowExW(0, L"edit", L"", WS_CHILD, 0, 0, 10, 10, parent_, 6, nullptr, nullptr);
  EXPECT_EQ(GetWindowLongPtrW(first, GWLP_USERDATA), 0);
  // Each set returns the former value, so the first window goes from 0 to 0x1234 and then to
  // 0x9ABC, with the subclass installed in between.
  EXPECT_EQ(SetWindowLongPtrW(first, GWLP_USERDATA, 0x1234), 0);
  EXPECT_EQ(SetWindowLongPtrW(second, GWLP_USERDATA, 0x5678), 0);
  g_pfnPrevious =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(first, GWLP_WNDPROC, reinterpret_cast<intptr_t>(&SubclassProc)));
  EXPECT_EQ(SetWindowLongPtrW(first, GWLP_USERDATA, 0x9ABC), 0x1234);
  EXPECT_EQ(GetWindowLongPtrW(first, GWLP_USERDATA), 0x9ABC);
  EXPECT_EQ(GetWindowLongPtrW(second, GWLP_USERDATA), 0x5678);
  EXPECT_EQ(GetWindowLongPtrW(nullptr, GWLP_USERDATA), 0);
}

TEST_F(StandardControlsTest, AWindowMayChangeThePlaceItIsMovedTo) {
  // SWP_NOSIZE makes the zero width and height ignored. The parent's procedure cuts x from 250 to
  // 100, so the right edge is 100 + 300 = 400.
  SetWindowPos(parent_, nullptr, 250, 40, 0, 0, SWP_NOSIZE);
  RECT rect;
  GetWindowRect(parent_, &rect);
  EXPECT_EQ(rect.left, 100);
  EXPECT_EQ(rect.top, 40);
  EXPECT_EQ(rect.right, 400);
}

TEST_F(StandardControlsTest, OnlyLayeredWindowsKeepAColourKeyAndAlpha) {
  EXPECT_TRUE(SetLayeredWindowAttributes(parent_, 0x00FF00FF, 255, LWA_COLORKEY | LWA_ALPHA));
  uint32_t key = 0;
  uint8_t alpha = 0;
  uint32_t flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(parent_, &key, &alpha, &flags));
  EXPECT_EQ(key, 0x00FF00FFu);
  EXPECT_EQ(alpha, 255);
  EXPECT_EQ(flags, LWA_COLORKEY | LWA_ALPHA);
  // Created without WS_EX_LAYERED, so setting its attributes must fail.
  HWND child = CreateWindowExW(0, L"button", L"", WS_CHILD, 0, 0, 10, 10, parent_, 1, nullptr, nullptr);
  EXPECT_FALSE(SetLayeredWindowAttributes(child, 0, 255, LWA_ALPHA));
}

TEST_F(StandardControlsTest, TextIsRecordedWithTheContextsFontAndColours) {
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT font = CreateFontW(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Shell Dlg");
  HFONT previous = SelectObject(dc, font);
  // A new context has no font selected, so null comes back. That same null is selected again
  // further down, so the font is no longer in use when it is deleted.
  EXPECT_EQ(previous, nullptr);
  SetTextColor(dc, 0x7D7D7D);
  EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
  const RECT box{0, 3, 40, 20};
  // The result is the height of the box, 20 - 3 = 17, not the font height of 12.
  EXPECT_EQ(DrawTextW(dc, L"OK", &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE), 17);
  ASSERT_EQ(GdiTexts().size(), 1u);
  const GdiText& text = GdiTexts()[0];
  EXPECT_EQ(text.kText, L"OK");
  EXPECT_EQ(text.kRect, box);
  EXPECT_EQ(text.uiColour, 0x7D7D7Du);
  EXPECT_EQ(text.iBackMode, TRANSPARENT);
  EXPECT_EQ(text.kFace, L"MS Shell Dlg");
  EXPECT_EQ(text.iFontHeight, 12);
  SelectObject(dc, previous);
  DeleteObject(font);
  DeleteDC(dc);
  // Stock objects are shared, so deleting one is refused.
  EXPECT_FALSE(DeleteObject(GetStockObject(WHITE_BRUSH)));
  EXPECT_EQ(GetStockObject(BLACK_BRUSH)->colour, 0u);
}

}  // namespace
}  // namespace win32
