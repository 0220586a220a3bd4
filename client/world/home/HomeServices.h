#pragma once
// What the house interior asks of its neighbours: the window layer (closing
// a window by name, a message box of a text-table number, a window sound),
// the item infos an
// item carries (the stored bytes of one kind) and the house unit's exterior
// record (the item number at an exterior position). Set by the program; a
// hook left empty does nothing and finds nothing (0).
#include <cstdint>
#include <functional>
#include <vector>

class QdBase_Item;
class QdMyHome;

struct HomeServices {
  std::function<void(const char* window)> closeWindow;
  std::function<void(int32_t textNo)> textTableBox;
  std::function<void(const char* sound)> playUiSound;
  std::function<bool(const QdBase_Item& item, int16_t kind, std::vector<uint8_t>& bytes)> itemInfoBytes;
  std::function<int32_t(const QdMyHome& house, int32_t position)> exteriorItemNo;

  static HomeServices& Get();
};
