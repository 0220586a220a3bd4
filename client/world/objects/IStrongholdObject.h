#pragma once
// A stronghold of the map (world objects of kind 25): the names of the
// strongholds it is linked to, and the owner state the PvP game gives it
// (0 none, 1 red, 2 blue).
#include <cstdint>
#include <string>
#include <vector>

class IStrongholdObject {
 public:
  static constexpr int32_t kObjectKind = 25;
  virtual ~IStrongholdObject() = default;
  virtual const std::vector<std::string>& GetLinkedNames() const = 0;
  virtual int32_t GetStateValue() const = 0;
  virtual void SetStateValue(int32_t state) = 0;
};
