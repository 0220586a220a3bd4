#pragma once
// Message numbers, flags and key codes of the Win32 edit control and input
// method calls, with the values the calling code expects.
#include <cstdint>

#include "platform/win32/WindowHandle.h"

namespace ime {

using HWND = ::HWND;

constexpr uint32_t WM_INPUTLANGCHANGEREQUEST = 0x0050;
constexpr uint32_t WM_INPUTLANGCHANGE = 0x0051;
constexpr uint32_t WM_KEYDOWN = 0x0100;
constexpr uint32_t WM_KEYUP = 0x0101;
constexpr uint32_t WM_CHAR = 0x0102;
constexpr uint32_t WM_IME_STARTCOMPOSITION = 0x010D;
constexpr uint32_t WM_IME_ENDCOMPOSITION = 0x010E;
constexpr uint32_t WM_IME_COMPOSITION = 0x010F;
constexpr uint32_t WM_COMMAND = 0x0111;
constexpr uint32_t WM_IME_SETCONTEXT = 0x0281;
constexpr uint32_t WM_IME_NOTIFY = 0x0282;
constexpr uint32_t WM_IME_CONTROL = 0x0283;
constexpr uint32_t WM_IME_COMPOSITIONFULL = 0x0284;
constexpr uint32_t WM_IME_SELECT = 0x0285;
constexpr uint32_t WM_IME_CHAR = 0x0286;
constexpr uint32_t WM_IME_REQUEST = 0x0288;
constexpr uint32_t WM_IME_KEYDOWN = 0x0290;
constexpr uint32_t WM_IME_KEYUP = 0x0291;

constexpr uint32_t GCS_COMPREADSTR = 0x0001;
constexpr uint32_t GCS_COMPSTR = 0x0008;
constexpr uint32_t GCS_CURSORPOS = 0x0080;
constexpr uint32_t GCS_DELTASTART = 0x0100;
constexpr uint32_t GCS_RESULTSTR = 0x0800;
// ImmNotifyIME: the composition string's action and its completion or
// cancellation.
constexpr uint32_t NI_COMPOSITIONSTR = 0x0015;
constexpr uint32_t CPS_COMPLETE = 0x0001;
constexpr uint32_t CPS_CANCEL = 0x0004;

constexpr uint32_t IMN_CHANGECANDIDATE = 0x0003;
constexpr uint32_t IMN_CLOSECANDIDATE = 0x0004;
constexpr uint32_t IMN_OPENCANDIDATE = 0x0005;
constexpr uint32_t IMN_SETCONVERSIONMODE = 0x0006;
constexpr uint32_t IMN_SETCOMPOSITIONWINDOW = 0x000B;

constexpr uint32_t IME_CMODE_NATIVE = 0x0001;
constexpr uint32_t IME_CMODE_FULLSHAPE = 0x0008;
constexpr uint32_t IME_CMODE_SYMBOL = 0x0400;
constexpr uint32_t IME_SMODE_AUTOMATIC = 0x0004;

constexpr uint32_t WS_CHILD = 0x40000000;
constexpr uint32_t ES_MULTILINE = 0x0004;
constexpr uint32_t ES_WANTRETURN = 0x1000;
constexpr uint32_t ES_NUMBER = 0x2000;

constexpr uint32_t VK_BACK = 0x08;
constexpr uint32_t VK_TAB = 0x09;
constexpr uint32_t VK_RETURN = 0x0D;
constexpr uint32_t VK_CONTROL = 0x11;
constexpr uint32_t VK_ESCAPE = 0x1B;
constexpr uint32_t VK_SPACE = 0x20;
constexpr uint32_t VK_END = 0x23;
constexpr uint32_t VK_HOME = 0x24;
constexpr uint32_t VK_LEFT = 0x25;
constexpr uint32_t VK_UP = 0x26;
constexpr uint32_t VK_RIGHT = 0x27;
constexpr uint32_t VK_DOWN = 0x28;
constexpr uint32_t VK_INSERT = 0x2D;
constexpr uint32_t VK_DELETE = 0x2E;
constexpr uint32_t VK_PROCESSKEY = 0xE5;

}  // namespace ime
