#pragma once
// The client's status-effect manager: it shows effects on actors and keeps
// the notices for units still being built until their pilots exist.
#include <cstdint>

class IDispatchPilot;
struct SEffectNotify;

namespace Kt {
class GUID;
}

class IStatusEffectPort {
 public:
  virtual ~IStatusEffectPort() = default;

  virtual void ApplyEffectNotify(const SEffectNotify& notify) = 0;
  virtual void KeepReservedEffect(const SEffectNotify& notify) = 0;
  virtual void RemoveEffectNotify(IDispatchPilot& pilot, int32_t effectNo) = 0;
  virtual void KeepReservedEffectRemoval(const Kt::GUID& guid, int32_t effectNo) = 0;
  virtual void RemoveAllStatusEffect(IDispatchPilot& pilot) = 0;
  virtual void DropReservedEffects(const Kt::GUID& guid) = 0;
  virtual void RemoveStatusEffect(IDispatchPilot& pilot, int32_t effectNo) = 0;
  virtual void OnEffectEnded(IDispatchPilot& pilot, int32_t effectNo) = 0;
};
