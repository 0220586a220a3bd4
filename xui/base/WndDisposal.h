#pragma once
// Windows are freed only where no window code is under way. A window deleted
// while an event script runs, or while a walk over windows is under way, is
// taken down at once as a deleted window is (its children go, it closes,
// focus, hover and capture leave it, the script layer lets go of it), so
// that scripts see it gone; its memory waits for the next safe point, the
// start or end of a manager pass, since the window whose script ran and the
// walk that reached it are still on the stack.
#include <cstddef>

namespace XUI {

class CXUI_Wnd;

class WndDisposal {
 public:
  // While one lives, windows deleted are kept until it and every other one
  // have ended and a safe point comes.
  class Busy {
   public:
    Busy();
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
  };

  // A manager pass: frees what is kept when it starts and when it ends.
  class SafePoint {
   public:
    SafePoint() { FreeKept(); }
    ~SafePoint() { FreeKept(); }
    SafePoint(const SafePoint&) = delete;
    SafePoint& operator=(const SafePoint&) = delete;
  };

  // Takes the window down and deletes it, now when nothing is busy, else
  // at the next safe point.
  static void Dispose(CXUI_Wnd* window);
  // The safe point: frees the windows kept, when nothing is busy.
  static void FreeKept();
  static bool IsBusy();
  static size_t KeptCount();
};

}  // namespace XUI
