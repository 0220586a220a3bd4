#pragma once
// One benefit kind of a premium service. Kinds without per-player data are
// shared between a definition and every player holding it; kinds with it
// are cloned for each player.
#include <cstdint>
#include <memory>

namespace Kt {
class Stream;
}
class CUnit;

class SPremiumServiceType {
 public:
  SPremiumServiceType() = default;
  SPremiumServiceType(const SPremiumServiceType&) = default;
  SPremiumServiceType& operator=(const SPremiumServiceType&) = default;
  virtual ~SPremiumServiceType() = default;

  // One (value type, value) pair of a type row; a type the kind does not
  // store is ignored.
  virtual void SetValue(int32_t /*valueType*/, int32_t /*value*/) {}
  virtual bool IsCustomData() const { return false; }
  // A new kind with the same fields; empty for the base.
  virtual std::shared_ptr<SPremiumServiceType> Clone() const { return nullptr; }
  // The kind's per-player data; size is the length of its data in the record.
  virtual int32_t ReadFromPacket(Kt::Stream& /*stream*/, uint32_t /*size*/) { return 0; }
  virtual int32_t WriteToPacket(Kt::Stream& /*stream*/) const { return 0; }
  // Brings the per-player data in line with the owning unit.
  virtual int32_t CheckOwner(CUnit* /*owner*/) { return 0; }

  bool HasPlayerData() const { return IsCustomData(); }
  int32_t Apply(CUnit* owner) { return CheckOwner(owner); }

  int32_t Type = 0;
  uint16_t Param = 0;
};

using SPremiumServiceTypePtr = std::shared_ptr<SPremiumServiceType>;
