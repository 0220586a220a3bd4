#pragma once
// Keys pressed and the mouse moved on the client's display through XTest:
// taps, walks, the print-screen key's pictures and the left button's drags. The X11 headers' macros (None, Success, ...)
// stay in the files that include this one.
#include <cstddef>
#include <initializer_list>
#include <string>

#include "testing/ChildProcess.h"

// Last: the X11 headers' macros would break the others.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace demodata {

// Reads the client's output for the time, and on until the client has
// presented at least the frames since the call, so that on a loaded machine
// a wait lasts frames, not only time: two by default (what a key or click
// does shows in the frame after the one that reads it), kWholeFrames before
// a picture (a window fading in shows whole after five). The presents are
// counted from the damage they do to the client's window. Without a shown
// window, or the display's damage extension, it reads for the time alone;
// the frames are waited for at most half a minute more, scaled by
// WaitScale.
constexpr int kWholeFrames = 5;
void ReadForFrames(Display* x, vtest::ChildProcess& client, std::string& output, int ms, int frames = 2);

// Presses and lets go a key on the display (with Shift for a shifted one).
void TapKey(Display* x, KeySym key);
// The same while a modifier key is held (Alt and F4).
void TapKeyWith(Display* x, KeySym modifier, KeySym key);

// Enter opens the chat bar, the keys type the line (a fifth of a second
// each) and Enter sends it.
void TypeChatLine(Display* x, vtest::ChildProcess& client, std::string& output, std::initializer_list<KeySym> keys);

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
// Drags with the left button from one place of the window to another, with
// frames between the steps. The client's mouse reports a move only from its
// second place on (its first sets where it starts), so the pointer comes to
// the first place in two moves, as a hand's would in many.
void DragPointer(Display* x, vtest::ChildProcess& client, std::string& output, int fromColumn, int fromRow,
                 int toColumn, int toRow);
// Brings the pointer to the place of the client's window: the client's
// mouse reports a move only from its second place on, so the pointer comes
// there in two moves, the frames after each read.
void PointAt(Display* x, vtest::ChildProcess& client, std::string& output, int column, int row);
// Clicks the left button at the place of the client's window: the client's
// mouse reports a move only from its second place on, so the pointer comes
// there in two moves, the frames after each read.
void ClickAt(Display* x, vtest::ChildProcess& client, std::string& output, int column, int row);
// The same with the press and the release sent together, as a quick tap or
// a scripted click makes them: both reach the client before its next frame.
// The frames after the click are read, as a hand would take them before
// its next key.
void QuickClickAt(Display* x, vtest::ChildProcess& client, std::string& output, int column, int row);
// The quick click with the keys typed straight behind it, all sent at once
// as a script or a fast typist makes them: they reach the client before its
// next frame.
void QuickClickAndType(Display* x, vtest::ChildProcess& client, std::string& output, int column, int row,
                       std::initializer_list<KeySym> keys);
// The same with the right button.
void RightClickAt(Display* x, vtest::ChildProcess& client, std::string& output, int column, int row);
// Taps the keys one after another, the frames after each read.
void TypeKeys(Display* x, vtest::ChildProcess& client, std::string& output, std::initializer_list<KeySym> keys);

// Holds the key down for the time, reading the output, then lets it go.
void HoldKey(Display* x, vtest::ChildProcess& client, std::string& output, KeySym key, int ms);

// Holds the key down in steps of a quarter second until the player's
// reported place passes the mark along the key's axis; false when it never
// does within the steps.
bool WalkUntil(Display* x, vtest::ChildProcess& client, std::string& output, KeySym key, bool alongX, float mark,
               bool below);

// Where a walk stands: the place and how far off it along each axis the
// walk may end.
struct StandPlace {
  float x;
  float y;
  float within = 15.0f;
};
// The slime's side at its own row: on (-100, 200) it stands 48 units left
// of the place, so anywhere within the walk's reach of the place the
// slime's bite of 75 and the strike of 80 reach across (66 at the farthest
// corner), and the fighter, beside it rather than before it, hides none of
// it from the camera behind him.
constexpr StandPlace kSlimesSide{-52.0f, 195.0f};
// Inside the herbs' gathering spot, 100 across around (0, 400).
constexpr StandPlace kInTheHerbs{0.0f, 400.0f, 30.0f};
// Walks from where the player stands to the place, first along x, then
// along y; false when a leg never ended within its reach.
bool WalkTo(Display* x, vtest::ChildProcess& client, std::string& output, StandPlace place);

// The attack key, a blow each three seconds at most ten times, until the
// client writes the line; false when it never does.
bool StrikeUntil(Display* x, vtest::ChildProcess& client, std::string& output, const std::string& line);

}  // namespace demodata
