#pragma once
// What the house interior asks of its neighbours: the window layer (closing
// or opening a window by name, whether a window is open, a script function called
// without arguments, a message box of a text-table number, a window sound),
// the item infos an item carries (the stored bytes of one kind), the
// world's minimap camera and lights, and the name boards' drawing. Set by the program; a hook left empty
// does nothing and finds nothing (0, null, false).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class NiCamera;
class NiDX9Renderer;
class NiNode;
class QdBase_Item;

struct HomeServices {
  std::function<void(const char* window)> closeWindow;
  std::function<void(const char* window)> callWindow;
  std::function<bool(const char* window)> isWindowActive;
  std::function<void(const char* function)> callScript;
  std::function<void(int32_t textNo)> textTableBox;
  std::function<void(const char* sound)> playUiSound;
  std::function<bool(const QdBase_Item& item, int16_t kind, std::vector<uint8_t>& bytes)> itemInfoBytes;

  std::function<NiCamera*()> minimapCamera;
  // Hangs the world's lights on a subtree of the interior.
  std::function<void(NiNode& root)> attachLights;
  // Renders the board name texts set since the last scene draw.
  std::function<void(NiDX9Renderer* renderer)> drawTextBoards;

  static HomeServices& Get();

  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};
