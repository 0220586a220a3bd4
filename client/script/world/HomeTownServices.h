#pragma once
// What the house-town script globals need of the housing client: its list
// of home towns and the town house a player stands for. Set by that client
// through Get(); a hook left empty finds nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QdIWorldObject;

struct HomeTownServices {
  std::function<int32_t()> homeTownCount;
  // The town number of the list's entry; 0 for an empty entry.
  std::function<int32_t(int32_t index)> homeTownNoAt;
  // The map a home town stands on; false when it stands on none.
  std::function<bool(int32_t town, int32_t& mapNo)> townMap;
  // The local player's house in the town: arrange mode on and its chosen
  // piece of furniture held for moving.
  std::function<void(QdIWorldObject& object)> moveChosenFurniture;
  // The local player's house in the town: its chosen piece removed.
  std::function<void(QdIWorldObject& object)> removeChosenFurniture;

  static HomeTownServices& Get();

  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};
