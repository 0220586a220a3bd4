#pragma once
// The dispatcher's effect notices handed to the status-effect manager; the
// dispatcher's pilots are found again among the status effects' pilots by
// GUID.
#include "client/net/ports/IStatusEffectPort.h"

struct SStatusEffectAddInfo;

class StatusEffectPort : public IStatusEffectPort {
 public:
  void ApplyEffectNotify(const SEffectNotify& notify) override;
  void KeepReservedEffect(const SEffectNotify& notify) override;
  void RemoveEffectNotify(IDispatchPilot& pilot, int32_t effectNo) override;
  void KeepReservedEffectRemoval(const Kt::GUID& guid, int32_t effectNo) override;
  void RemoveAllStatusEffect(IDispatchPilot& pilot) override;
  void DropReservedEffects(const Kt::GUID& guid) override;
  void RemoveStatusEffect(IDispatchPilot& pilot, int32_t effectNo) override;
  void OnEffectEnded(IDispatchPilot& pilot, int32_t effectNo) override;

  static SStatusEffectAddInfo InfoOf(const SEffectNotify& notify);
};
