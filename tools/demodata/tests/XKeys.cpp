#include "tools/demodata/tests/XKeys.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <regex>
#include <vector>

#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/RoadRun.h"

// Last: the X11 headers' macros would break the others.
#include <X11/extensions/Xdamage.h>

namespace demodata {

namespace fs = std::filesystem;

namespace {

// The player's position as the client's log tells each action request it
// sends ("PT_C_M_REQ_ACTION(...) ... ActionPos:X,Y,Z").
bool LastRequestPlace(const std::string& output, float& x, float& y) {
  const std::regex place("PT_C_M_REQ_ACTION\\([0-9]+\\) ActionNo : [0-9]+ [^\\n]*ActionPos:(-?[0-9.]+),(-?[0-9.]+),");
  bool found = false;
  for (auto at = std::sregex_iterator(output.begin(), output.end(), place); at != std::sregex_iterator(); ++at) {
    x = std::stof((*at)[1]);
    y = std::stof((*at)[2]);
    found = true;
  }
  return found;
}

// The client's window (the one window shown on the display) and its place
// on the screen; 0 without one.
Window ShownWindow(Display* x, int& originX, int& originY) {
  const Window root = DefaultRootWindow(x);
  Window top = 0, parent = 0, *children = nullptr, shown = 0;
  unsigned int count = 0;
  if (XQueryTree(x, root, &top, &parent, &children, &count) == 0) return 0;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    Window child = 0;
    if (XGetWindowAttributes(x, children[i], &attributes) != 0 && attributes.map_state == IsViewable) {
      XTranslateCoordinates(x, children[i], root, 0, 0, &originX, &originY, &child);
      shown = children[i];
    }
  }
  XFree(children);
  return shown;
}

// The presents of the window's frames counted from the damage they do to
// it. The damage reports only its first rectangle until it is taken away,
// so each report is at least one present, never one that did not happen.
class PresentCount {
 public:
  PresentCount(Display* x, Window window) : m_pkX(x) {
    int error = 0;
    if (XDamageQueryExtension(x, &m_iEventBase, &error) == 0) return;
    m_uiDamage = XDamageCreate(x, window, XDamageReportNonEmpty);
    XFlush(x);
  }
  ~PresentCount() {
    if (m_uiDamage == 0) return;
    XDamageDestroy(m_pkX, m_uiDamage);
    XFlush(m_pkX);
  }
  PresentCount(const PresentCount&) = delete;
  PresentCount& operator=(const PresentCount&) = delete;

  bool Counts() const { return m_uiDamage != 0; }

  // Reads the events come in so far; returns the presents since the start.
  int Read() {
    bool damaged = false;
    while (XPending(m_pkX) > 0) {
      XEvent event;
      XNextEvent(m_pkX, &event);
      if (event.type != m_iEventBase + XDamageNotify) continue;
      if (reinterpret_cast<const XDamageNotifyEvent&>(event).damage != m_uiDamage) continue;
      ++m_iPresents;
      damaged = true;
    }
    // Taking the damage away makes the next present report again.
    if (damaged) {
      XDamageSubtract(m_pkX, m_uiDamage, 0, 0);
      XFlush(m_pkX);
    }
    return m_iPresents;
  }

 private:
  Display* m_pkX;
  int m_iEventBase = 0;
  Damage m_uiDamage = 0;
  int m_iPresents = 0;
};

// Presses or lets go the key without waiting for the display. A capital or
// a symbol on the key's shifted level is typed with Shift held, as a hand
// types it.
void FakeKey(Display* x, KeySym key, bool down) {
  const KeyCode code = XKeysymToKeycode(x, key);
  const bool shifted = XkbKeycodeToKeysym(x, code, 0, 0) != key && XkbKeycodeToKeysym(x, code, 0, 1) == key;
  const KeyCode shift = XKeysymToKeycode(x, XK_Shift_L);
  if (shifted && down) XTestFakeKeyEvent(x, shift, True, CurrentTime);
  XTestFakeKeyEvent(x, code, down ? True : False, CurrentTime);
  if (shifted && !down) XTestFakeKeyEvent(x, shift, False, CurrentTime);
}

}  // namespace

void ReadForFrames(Display* x, vtest::ChildProcess& client, std::string& output, int ms, int frames) {
  const auto start = std::chrono::steady_clock::now();
  const auto end = start + std::chrono::milliseconds(ms);
  const auto limit = end + std::chrono::seconds(30) * WaitScale();
  int originX = 0, originY = 0;
  const Window window = ShownWindow(x, originX, originY);
  if (window == 0) {
    ReadFor(client, output, ms);
    return;
  }
  PresentCount presents(x, window);
  if (!presents.Counts()) {
    ReadFor(client, output, ms);
    return;
  }
  std::string line;
  while (true) {
    const int counted = presents.Read();
    const auto now = std::chrono::steady_clock::now();
    if (now >= limit || (now >= end && counted >= frames)) break;
    if (client.ReadLine(line, 20)) output += line + "\n";
  }
}

void TapKey(Display* x, KeySym key) {
  FakeKey(x, key, true);
  XSync(x, False);
  FakeKey(x, key, false);
  XSync(x, False);
}

void TapKeyWith(Display* x, KeySym modifier, KeySym key) {
  FakeKey(x, modifier, true);
  XSync(x, False);
  TapKey(x, key);
  FakeKey(x, modifier, false);
  XSync(x, False);
}

void TypeChatLine(Display* x, vtest::ChildProcess& client, std::string& output, std::initializer_list<KeySym> keys) {
  TapKey(x, XK_Return);
  ReadForFrames(x, client, output, 1000);
  TypeKeys(x, client, output, keys);
  TapKey(x, XK_Return);
}

void MovePointer(Display* x, int column, int row) {
  // The client centres its window on the screen: the place is the window's
  // origin on the screen plus the place in the window.
  int originX = 0, originY = 0;
  ShownWindow(x, originX, originY);
  XTestFakeMotionEvent(x, -1, originX + column, originY + row, CurrentTime);
  XSync(x, False);
}

void PointAt(Display* x, vtest::ChildProcess& client, std::string& output, int column, int row) {
  MovePointer(x, column - 4, row - 4);
  ReadForFrames(x, client, output, 300);
  MovePointer(x, column, row);
  ReadForFrames(x, client, output, 500);
}

void ClickAt(Display* x, vtest::ChildProcess& client, std::string& output, int column, int row) {
  PointAt(x, client, output, column, row);
  LeftButton(x, true);
  ReadForFrames(x, client, output, 300);
  LeftButton(x, false);
}

void QuickClickAt(Display* x, vtest::ChildProcess& client, std::string& output, int column, int row) {
  PointAt(x, client, output, column, row);
  XTestFakeButtonEvent(x, Button1, True, CurrentTime);
  XTestFakeButtonEvent(x, Button1, False, CurrentTime);
  XSync(x, False);
  ReadForFrames(x, client, output, 300);
}

void QuickClickAndType(Display* x, vtest::ChildProcess& client, std::string& output, int column, int row,
                       std::initializer_list<KeySym> keys) {
  PointAt(x, client, output, column, row);
  XTestFakeButtonEvent(x, Button1, True, CurrentTime);
  XTestFakeButtonEvent(x, Button1, False, CurrentTime);
  for (KeySym key : keys) {
    FakeKey(x, key, true);
    FakeKey(x, key, false);
  }
  XSync(x, False);
  ReadForFrames(x, client, output, 300);
}

void RightClickAt(Display* x, vtest::ChildProcess& client, std::string& output, int column, int row) {
  PointAt(x, client, output, column, row);
  XTestFakeButtonEvent(x, Button3, True, CurrentTime);
  XSync(x, False);
  ReadForFrames(x, client, output, 300);
  XTestFakeButtonEvent(x, Button3, False, CurrentTime);
  XSync(x, False);
}

void LeftButton(Display* x, bool down) {
  XTestFakeButtonEvent(x, Button1, down ? True : False, CurrentTime);
  XSync(x, False);
}

void TypeKeys(Display* x, vtest::ChildProcess& client, std::string& output, std::initializer_list<KeySym> keys) {
  for (KeySym key : keys) {
    TapKey(x, key);
    ReadForFrames(x, client, output, 200);
  }
}

bool TakeScreenShot(Display* x, vtest::ChildProcess& client, std::string& output, const std::string& folder,
                    size_t count) {
  TapKey(x, XK_Print);
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kProcessWaitMs);
  uintmax_t size = 0;
  while (true) {
    if (std::chrono::steady_clock::now() >= end) return false;
    ReadFor(client, output, 500);
    const std::vector<std::string> shots = ScreenShots(folder);
    if (shots.size() < count) continue;
    std::error_code failure;
    const uintmax_t now = fs::file_size(shots.back(), failure);
    if (!failure && now != 0 && now == size) break;
    size = now;
  }
  ReadForFrames(x, client, output, 1000);
  return true;
}

void HoldKey(Display* x, vtest::ChildProcess& client, std::string& output, KeySym key, int ms) {
  const KeyCode code = XKeysymToKeycode(x, key);
  XTestFakeKeyEvent(x, code, True, CurrentTime);
  XSync(x, False);
  ReadFor(client, output, ms);
  XTestFakeKeyEvent(x, code, False, CurrentTime);
  XSync(x, False);
}

bool WalkUntil(Display* x, vtest::ChildProcess& client, std::string& output, KeySym key, bool alongX, float mark,
               bool below) {
  for (int step = 0; step < 40; ++step) {
    HoldKey(x, client, output, key, 250);
    ReadForFrames(x, client, output, 1000);
    float px = 0, py = 0;
    if (!LastRequestPlace(output, px, py)) continue;
    const float along = alongX ? px : py;
    if (below ? along < mark : along > mark) return true;
  }
  return false;
}

namespace {

// The player's run, units a second: the class's base movement speed.
constexpr float kRunSpeed = 150.0f;

// Walks along one axis until the last reported place lies within the
// reach of the mark. A run lasts from the frame that reads the press to
// the frame that reads the release, on a starved client a frame or two
// past the hold: each step holds for the time of half the way left, at
// least the shortest hold that moved the player, and a step past the mark
// walks back.
bool WalkWithin(Display* x, vtest::ChildProcess& client, std::string& output, bool alongX, float mark,
                float within) {
  int shortest = 60;
  bool placed = false;
  float before = 0.0f;
  for (int step = 0; step < 60; ++step) {
    float px = 0, py = 0;
    if (!LastRequestPlace(output, px, py)) {
      ReadForFrames(x, client, output, 500);
      continue;
    }
    const float along = alongX ? px : py;
    const float gap = mark - along;
    if (std::abs(gap) <= within) return true;
    // Press and release read in one frame run nowhere: hold longer.
    if (placed && along == before) shortest = std::min(shortest + 60, 250);
    placed = true;
    before = along;
    const int hold = std::clamp(int(std::abs(gap) / kRunSpeed * 500.0f), shortest, 250);
    const KeySym key = alongX ? (gap < 0 ? XK_Left : XK_Right) : (gap < 0 ? XK_Down : XK_Up);
    HoldKey(x, client, output, key, hold);
    ReadForFrames(x, client, output, 1000);
  }
  return false;
}

}  // namespace

bool WalkTo(Display* x, vtest::ChildProcess& client, std::string& output, StandPlace place) {
  return WalkWithin(x, client, output, true, place.x, place.within) &&
         WalkWithin(x, client, output, false, place.y, place.within);
}

bool StrikeUntil(Display* x, vtest::ChildProcess& client, std::string& output, const std::string& line) {
  for (int blow = 0; blow < 10; ++blow) {
    TapKey(x, XK_x);
    if (ReadUntilRetry(client, output, line, 3000)) return true;
  }
  return false;
}

void DragPointer(Display* x, vtest::ChildProcess& client, std::string& output, int fromColumn, int fromRow,
                 int toColumn, int toRow) {
  PointAt(x, client, output, fromColumn, fromRow);
  LeftButton(x, true);
  ReadForFrames(x, client, output, 500);
  MovePointer(x, toColumn, toRow);
  ReadForFrames(x, client, output, 500);
  LeftButton(x, false);
}

}  // namespace demodata
