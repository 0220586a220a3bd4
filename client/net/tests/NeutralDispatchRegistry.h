/*
 * Stands in for the dispatcher's view of the game world in tests. Lookups that return a pointer
 * give null, questions answer false, and actions have empty bodies. The class keeps no state, so
 * its answers do not depend on the order of calls or on the arguments. A test derives from it and
 * replaces the single methods it cares about.
 */
#pragma once
// A registry that answers every question neutrally: no player, no pilots,
// no world. A test overrides what it needs.
#include <string>

#include "client/net/ports/IDispatchRegistry.h"

class NeutralDispatchRegistry : public IDispatchRegistry {
 public:
  CUnit* GetPlayerUnit() override { return nullptr; }
  // False comes without touching the out-parameter, here and in the two name lookups below, so a
  // caller's variable keeps what it held.
  bool GetPlayerPilotGuid(Kt::GUID&) override { return false; }
  bool FindPilotName(const Kt::GUID&, std::wstring&) override { return false; }
  void LockPlayerInput(const SEventParam&) override {}
  void UnlockPlayerInput(const SEventParam&) override {}
  bool GetJobSkillGuideName(int32_t, std::wstring&) override { return false; }
  IDispatchPilot* FindPilot(const Kt::GUID&) override { return nullptr; }
  IDispatchActor* FindActor(const Kt::GUID&) override { return nullptr; }
  IDispatchPilot* GetPlayerPilot() override { return nullptr; }
  IDispatchActor* GetPlayerActor() override { return nullptr; }
  bool IsMyPlayer(const Kt::GUID&) override { return false; }
  bool IsReservedPilot(const Kt::GUID&) override { return false; }
  // The packet is neither copied nor read, so its read position stays where the caller left it.
  bool BufferReservedPilotPacket(const Kt::GUID&, const Kt::Stream&, int32_t) override { return false; }
  bool BufferReservedPilotPacketNotUnitTypeRemove(const Kt::GUID&, uint32_t, const Kt::Stream&, const char*,
                                                  int32_t) override {
    return false;
  }
  void RemoveReservePilotUnit(const Kt::GUID&, const char*, int32_t) override {}
  void SetPremiumInfo(IDispatchPlayer&) override {}
  bool HasWorld() override { return false; }
  bool IsGroundAttr(uint32_t) override { return false; }
  IDispatchWorld* GetWorld() override { return nullptr; }
};
