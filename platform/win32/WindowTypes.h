/*
 * Supplies the vocabulary that the window functions, the window core and the backends share:
 * message records, packed-parameter helpers and the numbers for messages, styles, commands and
 * keys. A message carries its details in two integers, wParam and lParam; the helpers pack two
 * 16-bit halves into the second and take them out again. Several groups reuse the same values, so
 * a number has meaning only together with the field or call it belongs to.
 */
#pragma once
// Records and numbers of the Win32 window interface, with the values the
// calling code relies on.
#include <cstdint>
#include <string>

#include "platform/win32/Rect.h"
#include "platform/win32/WindowHandle.h"

namespace win32 {

using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using WNDPROC = LRESULT (*)(HWND, uint32_t, WPARAM, LPARAM);
using DLGPROC = intptr_t (*)(HWND, uint32_t, WPARAM, LPARAM);

struct MSG {
  HWND hwnd = nullptr;
  uint32_t message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  uint32_t time = 0;
  POINT pt;
};

// The names are owned strings, so a copy of the record, such as the one the window core stores,
// does not depend on the caller's text. The record therefore does not have the memory layout of
// the Windows structure.
struct WNDCLASSEXW {
  uint32_t style = 0;
  WNDPROC lpfnWndProc = nullptr;
  HINSTANCE hInstance = nullptr;
  uint32_t hIcon = 0;
  uint32_t hCursor = 0;
  uint32_t hbrBackground = 0;
  std::wstring lpszMenuName;
  std::wstring lpszClassName;
};

// rcWork is the part of rcMonitor left free by bars of the desktop, so it can be smaller.
struct MONITORINFO {
  RECT rcMonitor;
  RECT rcWork;
  uint32_t dwFlags = 0;
};

// Parts of a packed parameter.
constexpr uint16_t LOWORD(uintptr_t value) { return static_cast<uint16_t>(value & 0xFFFF); }
// Takes bits 16 to 31; the upper half of a 64-bit value is ignored.
constexpr uint16_t HIWORD(uintptr_t value) { return static_cast<uint16_t>((value >> 16) & 0xFFFF); }
// Both halves are masked so that the sign bits of a negative low value do not spill into the high
// one. For -5 and 20 the result is 0x0014FFFB. Values outside 16 bits lose their upper part.
constexpr LPARAM MAKELPARAM(int32_t low, int32_t high) {
  return static_cast<LPARAM>((static_cast<uint32_t>(low) & 0xFFFF) | ((static_cast<uint32_t>(high) & 0xFFFF) << 16));
}
// The cast to a signed 16-bit value restores negative coordinates, as on a screen left of the main
// one: 0xFFFB reads as -5, where LOWORD alone gives 65531.
constexpr int32_t GET_X_LPARAM(LPARAM value) { return static_cast<int16_t>(LOWORD(static_cast<uintptr_t>(value))); }
constexpr int32_t GET_Y_LPARAM(LPARAM value) { return static_cast<int16_t>(HIWORD(static_cast<uintptr_t>(value))); }

// Messages.
constexpr uint32_t WM_NULL = 0x0000;
constexpr uint32_t WM_CREATE = 0x0001;
constexpr uint32_t WM_DESTROY = 0x0002;
constexpr uint32_t WM_MOVE = 0x0003;
// The first parameter is one of the SIZE_ kinds, the second packs the client width and height.
constexpr uint32_t WM_SIZE = 0x0005;
constexpr uint32_t WM_ACTIVATE = 0x0006;
constexpr uint32_t WM_SETFOCUS = 0x0007;
constexpr uint32_t WM_KILLFOCUS = 0x0008;
constexpr uint32_t WM_SETTEXT = 0x000C;
constexpr uint32_t WM_GETTEXT = 0x000D;
constexpr uint32_t WM_GETTEXTLENGTH = 0x000E;
constexpr uint32_t WM_PAINT = 0x000F;
constexpr uint32_t WM_CLOSE = 0x0010;
// Ends a message loop: GetMessageW returns false for it.
constexpr uint32_t WM_QUIT = 0x0012;
constexpr uint32_t WM_ERASEBKGND = 0x0014;
constexpr uint32_t WM_SETCURSOR = 0x0020;
constexpr uint32_t WM_DRAWITEM = 0x002B;
constexpr uint32_t WM_SETFONT = 0x0030;
constexpr uint32_t WM_GETFONT = 0x0031;
constexpr uint32_t WM_MEASUREITEM = 0x002C;
constexpr uint32_t WM_WINDOWPOSCHANGING = 0x0046;
constexpr uint32_t WM_NCHITTEST = 0x0084;
constexpr uint32_t WM_NCACTIVATE = 0x0086;
constexpr uint32_t WM_KEYDOWN = 0x0100;
constexpr uint32_t WM_KEYUP = 0x0101;
constexpr uint32_t WM_CHAR = 0x0102;
// Key messages arrive in the SYS form while Alt is held, and for F10. Code that follows key state
// has to handle both forms, as NoteKeyMessage does.
constexpr uint32_t WM_SYSKEYDOWN = 0x0104;
constexpr uint32_t WM_SYSKEYUP = 0x0105;
constexpr uint32_t WM_SYSCHAR = 0x0106;
constexpr uint32_t WM_INITDIALOG = 0x0110;
constexpr uint32_t WM_COMMAND = 0x0111;
constexpr uint32_t WM_SYSCOMMAND = 0x0112;
constexpr uint32_t WM_CTLCOLOREDIT = 0x0133;
constexpr uint32_t WM_CTLCOLORLISTBOX = 0x0134;
constexpr uint32_t WM_CTLCOLORSTATIC = 0x0138;
constexpr uint32_t WM_MOUSEMOVE = 0x0200;
constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr uint32_t WM_LBUTTONUP = 0x0202;
constexpr uint32_t WM_LBUTTONDBLCLK = 0x0203;
constexpr uint32_t WM_RBUTTONDOWN = 0x0204;
constexpr uint32_t WM_RBUTTONUP = 0x0205;
constexpr uint32_t WM_RBUTTONDBLCLK = 0x0206;
constexpr uint32_t WM_MBUTTONDOWN = 0x0207;
constexpr uint32_t WM_MBUTTONUP = 0x0208;
constexpr uint32_t WM_MBUTTONDBLCLK = 0x0209;
// As in Windows, its position is in screen coordinates, while the button and move messages above
// use client coordinates. The wheel distance is the signed high word of the first parameter.
constexpr uint32_t WM_MOUSEWHEEL = 0x020A;
constexpr uint32_t WM_EXITSIZEMOVE = 0x0232;
constexpr uint32_t WM_IME_SETCONTEXT = 0x0281;
constexpr uint32_t WM_IME_NOTIFY = 0x0282;
// Private messages of a window class start here; the system messages above all lie below it.
constexpr uint32_t WM_USER = 0x0400;

// Window styles.
constexpr uint32_t WS_OVERLAPPED = 0x00000000;
// This is the top bit, so a style read through the signed GetWindowLongW comes out negative for a
// popup. Test it with a mask, not by comparing sizes.
constexpr uint32_t WS_POPUP = 0x80000000;
constexpr uint32_t WS_CHILD = 0x40000000;
constexpr uint32_t WS_MINIMIZE = 0x20000000;
constexpr uint32_t WS_VISIBLE = 0x10000000;
constexpr uint32_t WS_CLIPSIBLINGS = 0x04000000;
constexpr uint32_t WS_CLIPCHILDREN = 0x02000000;
// Equals WS_BORDER and WS_DLGFRAME together. A test for a caption must find both bits, since a
// window with just a border also gives a nonzero result under this mask.
constexpr uint32_t WS_CAPTION = 0x00C00000;
constexpr uint32_t WS_BORDER = 0x00800000;
constexpr uint32_t WS_DLGFRAME = 0x00400000;
constexpr uint32_t WS_VSCROLL = 0x00200000;
constexpr uint32_t WS_SYSMENU = 0x00080000;
constexpr uint32_t WS_THICKFRAME = 0x00040000;
constexpr uint32_t WS_MINIMIZEBOX = 0x00020000;
constexpr uint32_t WS_TABSTOP = 0x00010000;
// The same bit as WS_MINIMIZEBOX: a group start on a control, a minimize box on a window with a
// caption.
constexpr uint32_t WS_GROUP = 0x00020000;
constexpr uint32_t WS_EX_TOPMOST = 0x00000008;
// Belongs to the extended style; in the ordinary style the same bit is WS_SYSMENU.
constexpr uint32_t WS_EX_LAYERED = 0x00080000;

// Control styles: buttons, list boxes, edits.
constexpr uint32_t BS_AUTORADIOBUTTON = 0x0009;
// Button kinds are numbers, not separate bits: 0x000B & 0x0009 is 0x0009, so a mask test for a
// radio button would also accept an owner-drawn one. Compare the whole low four bits.
constexpr uint32_t BS_OWNERDRAW = 0x000B;
constexpr uint32_t LBS_NOTIFY = 0x0001;
constexpr uint32_t LBS_OWNERDRAWVARIABLE = 0x0020;
constexpr uint32_t LBS_HASSTRINGS = 0x0040;
constexpr uint32_t LBS_NOINTEGRALHEIGHT = 0x0100;
constexpr uint32_t LBS_NOSEL = 0x4000;
constexpr uint32_t ES_AUTOHSCROLL = 0x0080;

// List box and edit messages.
constexpr uint32_t EM_LIMITTEXT = 0x00C5;
constexpr uint32_t LB_ADDSTRING = 0x0180;
constexpr uint32_t LB_DELETESTRING = 0x0182;
constexpr uint32_t LB_RESETCONTENT = 0x0184;
constexpr uint32_t LB_GETCOUNT = 0x018B;
constexpr uint32_t LB_GETTOPINDEX = 0x018E;
constexpr uint32_t LB_SETTOPINDEX = 0x0197;
constexpr uint32_t LB_GETITEMDATA = 0x0199;
constexpr uint32_t LB_SETCARETINDEX = 0x019E;
constexpr uint32_t LB_GETCARETINDEX = 0x019F;
constexpr uint32_t LB_GETITEMHEIGHT = 0x01A1;
// Indexes and counts start at 0 and cannot be mistaken for it, but an item's own data may be -1 as
// well.
constexpr LRESULT LB_ERR = -1;

// Owner-drawn controls: what WM_MEASUREITEM and WM_DRAWITEM carry.
constexpr uint32_t ODT_LISTBOX = 2;
constexpr uint32_t ODT_BUTTON = 4;
constexpr uint32_t ODA_DRAWENTIRE = 1;
constexpr uint32_t ODS_SELECTED = 1;
// The control's parent receives this record and answers by filling in itemHeight. With
// LBS_OWNERDRAWVARIABLE each item is measured, so itemID tells which one is meant.
struct MEASUREITEMSTRUCT {
  uint32_t CtlType = 0;
  uint32_t CtlID = 0;
  uint32_t itemID = 0;
  uint32_t itemWidth = 0;
  uint32_t itemHeight = 0;
  uintptr_t itemData = 0;
};

// WM_WINDOWPOSCHANGING: the place about to be taken, which the window may
// change.
struct WINDOWPOS {
  HWND hwnd = nullptr;
  HWND hwndInsertAfter = nullptr;
  int32_t x = 0;
  int32_t y = 0;
  int32_t cx = 0;
  int32_t cy = 0;
  // SWP_ bits. Under SWP_NOMOVE the x and y values do not count, under SWP_NOSIZE cx and cy do
  // not.
  uint32_t flags = 0;
};

// Hit-test codes of WM_NCHITTEST.
constexpr LRESULT HTNOWHERE = 0;
constexpr LRESULT HTCLIENT = 1;
constexpr LRESULT HTCAPTION = 2;
// The edge and corner codes run without a gap from 10 to 17, so a range test covers the whole
// sizing frame.
constexpr LRESULT HTLEFT = 10;
constexpr LRESULT HTRIGHT = 11;
constexpr LRESULT HTTOP = 12;
constexpr LRESULT HTTOPLEFT = 13;
constexpr LRESULT HTTOPRIGHT = 14;
constexpr LRESULT HTBOTTOM = 15;
constexpr LRESULT HTBOTTOMLEFT = 16;
constexpr LRESULT HTBOTTOMRIGHT = 17;

// Standard cursors (LoadCursorW); cursor handles are their numbers.
constexpr uintptr_t IDC_ARROW = 32512;
constexpr uintptr_t IDC_SIZEWE = 32644;
constexpr uintptr_t IDC_SIZENS = 32645;

// Layered windows.
constexpr uint32_t LWA_COLORKEY = 0x1;
constexpr uint32_t LWA_ALPHA = 0x2;

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_RESTORE = 9;
constexpr int SW_SHOWDEFAULT = 10;

// System metrics.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;
// The same number under a second name; a switch cannot have a case for both.
constexpr int SM_CXFIXEDFRAME = SM_CXDLGFRAME;
constexpr int SM_CYFIXEDFRAME = SM_CYDLGFRAME;

// WM_SIZE kinds, WM_ACTIVATE states, WM_SYSCOMMAND commands.
constexpr uint32_t SIZE_RESTORED = 0;
constexpr uint32_t SIZE_MINIMIZED = 1;
constexpr uint32_t WA_INACTIVE = 0;
constexpr uint32_t WA_ACTIVE = 1;
constexpr uint32_t WA_CLICKACTIVE = 2;
// In WM_SYSCOMMAND the system uses the low four bits of the first parameter itself, so mask it
// with 0xFFF0 before comparing with these.
constexpr uint32_t SC_MINIMIZE = 0xF020;
constexpr uint32_t SC_CLOSE = 0xF060;
constexpr uint32_t SC_KEYMENU = 0xF100;

// GetWindowLongW / SetWindowLongW, SetWindowPos.
constexpr int GWLP_WNDPROC = -4;
constexpr int GWLP_USERDATA = -21;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
// GetClassLongPtrW / SetClassLongPtrW.
constexpr int GCLP_HBRBACKGROUND = -10;
// The NO flags switch parts of the call off, so 0 moves, sizes and restacks the window. SWP_NOMOVE
// with SWP_NOSIZE, 0x0003, leaves the place alone.
constexpr uint32_t SWP_NOSIZE = 0x0001;
constexpr uint32_t SWP_NOMOVE = 0x0002;
constexpr uint32_t SWP_NOZORDER = 0x0004;
constexpr uint32_t SWP_FRAMECHANGED = 0x0020;
constexpr uint32_t SWP_SHOWWINDOW = 0x0040;
// These are functions because a constant expression cannot cast an integer to a pointer. Both are
// markers for the insert-after argument, not windows to look up.
inline HWND HWND_TOP() { return nullptr; }
inline HWND HWND_NOTOPMOST() { return reinterpret_cast<HWND>(static_cast<intptr_t>(-2)); }

// Bits of a key message's second parameter.
constexpr uint32_t KF_EXTENDED_BIT = 1u << 24;
constexpr uint32_t KF_ALTDOWN_BIT = 1u << 29;
constexpr uint32_t KF_REPEAT_BIT = 1u << 30;
// LPARAM can be 64 bits wide, where this bit does not by itself make the value negative. Test the
// bit, not the sign.
constexpr uint32_t KF_UP_BIT = 1u << 31;

// Virtual keys the window code names.
constexpr uint32_t VK_LBUTTON = 0x01;
constexpr uint32_t VK_BACK = 0x08;
constexpr uint32_t VK_TAB = 0x09;
constexpr uint32_t VK_RETURN = 0x0D;
constexpr uint32_t VK_SHIFT = 0x10;
constexpr uint32_t VK_CONTROL = 0x11;
constexpr uint32_t VK_MENU = 0x12;
constexpr uint32_t VK_PAUSE = 0x13;
constexpr uint32_t VK_CAPITAL = 0x14;
constexpr uint32_t VK_ESCAPE = 0x1B;
constexpr uint32_t VK_SPACE = 0x20;
constexpr uint32_t VK_END = 0x23;
constexpr uint32_t VK_SNAPSHOT = 0x2C;
constexpr uint32_t VK_MULTIPLY = 0x6A;
constexpr uint32_t VK_F4 = 0x73;
constexpr uint32_t VK_F10 = 0x79;
// The left and right keys have entries of their own in the key tables; NoteKeyMessage derives the
// down bit of VK_SHIFT, VK_CONTROL and VK_MENU from them.
constexpr uint32_t VK_LSHIFT = 0xA0;
constexpr uint32_t VK_RSHIFT = 0xA1;
constexpr uint32_t VK_LCONTROL = 0xA2;
constexpr uint32_t VK_RCONTROL = 0xA3;
constexpr uint32_t VK_LMENU = 0xA4;
constexpr uint32_t VK_RMENU = 0xA5;

// PeekMessageW.
constexpr uint32_t PM_NOREMOVE = 0;
constexpr uint32_t PM_REMOVE = 1;

// SystemParametersInfoW: the sticky-keys record and its flags.
struct STICKYKEYS {
  // Two 4-byte fields make the 8 bytes that SystemParametersInfoW expects, so a fresh record
  // already has the right size.
  uint32_t cbSize = sizeof(uint32_t) * 2;
  uint32_t dwFlags = 0;
};
constexpr uint32_t SPI_GETSTICKYKEYS = 0x003A;
constexpr uint32_t SPI_SETSTICKYKEYS = 0x003B;
// The one flag that means switched on. Added to SKF_DEFAULT it gives 0x01FF.
constexpr uint32_t SKF_STICKYKEYSON = 0x0001;
constexpr uint32_t SKF_AVAILABLE = 0x0002;
constexpr uint32_t SKF_HOTKEYACTIVE = 0x0004;
// What a fresh system reports: available, hot key on with its confirmation,
// sound, indicator and feedback, not switched on.
constexpr uint32_t SKF_DEFAULT = 0x01FE;

}  // namespace win32
