#pragma once
// The handle types of the Win32 window interface. They are global, as in the
// Windows headers, so that the window code, the Direct3D 9 stand-in and the
// input-method stand-in speak of one window type.
struct HWND__;
struct HINSTANCE__;
struct HMONITOR__;
using HWND = HWND__*;
using HINSTANCE = HINSTANCE__*;
using HMONITOR = HMONITOR__*;
