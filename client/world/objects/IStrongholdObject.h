#pragma once
// A stronghold of the map (world objects of kind 25): the names of the
// strongholds it is linked to.
#include <cstdint>
#include <string>
#include <vector>

class IStrongholdObject {
 public:
  static constexpr int32_t kObjectKind = 25;
  virtual ~IStrongholdObject() = default;
  virtual const std::vector<std::string>& GetLinkedNames() const = 0;
};
