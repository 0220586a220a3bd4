#pragma once
// What the constellation manager asks of the loaded world: whether there is
// one, its map number, mode and ground attributes, and the current ground's
// number, which the dungeon window's lookups use in place of the map.
#include <cstdint>

class IConstellationWorld {
 public:
  virtual ~IConstellationWorld() = default;
  virtual bool HasWorld() const = 0;
  // 0 without a world.
  virtual int32_t GetMapNo() const = 0;
  // The map's ground attributes share a bit with the mask; false without a
  // world.
  virtual bool IsGroundAttr(uint32_t mask) const = 0;
  virtual int32_t GetNowGroundNo() const = 0;
  // The strategy defence: the map's mission level is 8; false without a
  // world.
  virtual bool IsWorldModeEight() const = 0;
};
