#pragma once
// Keys pressed and the mouse moved on the client's display through XTest:
// taps, walks, the print-screen key's pictures and the left button's drags. The X11 headers' macros (None, Success, ...)
// stay in the files that include this one.
#include <cstddef>
#include <string>

#include "testing/ChildProcess.h"

// Last: the X11 headers' macros would break the others.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace demodata {

// Presses and lets go a key on the display.
void TapKey(Display* x, KeySym key);

// The print-screen key saves the frame: waits for the count of screenshots
// and for the last one to be written whole (its size stays), then for a
// second of frames, so that a key pressed next lands in a frame of its own.
bool TakeScreenShot(Display* x, vtest::ChildProcess& client, std::string& output, const std::string& folder,
                    size_t count);

// Moves the pointer to the place of the client's window (the one window
// shown on the display).
void MovePointer(Display* x, int column, int row);
// Presses or lets go the left button where the pointer is.
void LeftButton(Display* x, bool down);
// Moves the pointer to the place (from just before it: the client's mouse
// reports a move only from its second place on) and clicks there, reading
// the client's output between the steps.
void ClickAt(Display* x, vtest::ChildProcess& client, std::string& output, int column, int row);

// Holds the key down in steps of a quarter second until the player's
// reported place passes the mark along the key's axis; false when it never
// does within the steps.
bool WalkUntil(Display* x, vtest::ChildProcess& client, std::string& output, KeySym key, bool alongX, float mark,
               bool below);

}  // namespace demodata
