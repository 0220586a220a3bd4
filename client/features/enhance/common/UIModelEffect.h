#pragma once
// The progress of an item window's request shown as a node of a UI model
// view: shown and animated from its start with a sound at the player, held
// for a time, then hidden. Each window keeps its own step and start time.
#include <string>

class UIModelView;

class UIModelEffect {
 public:
  // Hold times of the windows' steps.
  static constexpr float SHORT_HOLD = 0.53f;
  static constexpr float LONG_HOLD = 0.667f;

  // The registered view of the name; null when there is none, and then the
  // window's frame does nothing at all.
  static UIModelView* FindView(const std::string& kView);
  // Shows and starts the node, turns the view's update on and plays the
  // sound once at the player's actor; the start time (the application's
  // accumulated seconds) is returned for the window to keep.
  static float Start(UIModelView& kView, const std::string& kNode, const std::string& kSound);
  // False while less than the hold has passed since the start; otherwise
  // the node is hidden, the update turned off, and true.
  static bool End(UIModelView& kView, const std::string& kNode, float fStart, float fHold);
};
