#pragma once
// The pilot registry and the loaded world as the packet cases see them,
// over the program's pilot registry (whose reservations the pilot-registry
// helpers reach as the one program-wide registry). One pilot view is kept per GUID seen
// and bound again on each look-up; views of pilots the registry no longer
// has are dropped when a look-up misses or the views grow many.
#include <map>
#include <memory>

#include "base/text/GUID.h"
#include "client/features/dispatch/DispatchPilot.h"
#include "client/features/dispatch/DispatchWorld.h"
#include "client/net/ports/IDispatchRegistry.h"

class QdPilot;

class DispatchRegistry : public IDispatchRegistry {
 public:
  CUnit* GetPlayerUnit() override;
  bool GetPlayerPilotGuid(Kt::GUID& out) override;
  bool FindPilotName(const Kt::GUID& guid, std::wstring& name) override;
  void LockPlayerInput(const SEventParam& event) override;
  void UnlockPlayerInput(const SEventParam& event) override;
  // A guide is named after the book item of its save index.
  bool GetJobSkillGuideName(int32_t guideNo, std::wstring& name) override;

  IDispatchPilot* FindPilot(const Kt::GUID& guid) override;
  IDispatchActor* FindActor(const Kt::GUID& guid) override;
  IDispatchPilot* GetPlayerPilot() override;
  IDispatchActor* GetPlayerActor() override;
  bool IsMyPlayer(const Kt::GUID& guid) override;

  bool IsReservedPilot(const Kt::GUID& guid) override;
  bool BufferReservedPilotPacket(const Kt::GUID& guid, const Kt::Stream& packet, int32_t code) override;
  bool BufferReservedPilotPacketNotUnitTypeRemove(const Kt::GUID& guid, uint32_t unitType, const Kt::Stream& packet,
                                                  const char* caller, int32_t line) override;
  void RemoveReservePilotUnit(const Kt::GUID& guid, const char* caller, int32_t line) override;
  void SetPremiumInfo(IDispatchPlayer& player) override;

  bool HasWorld() override;
  bool IsGroundAttr(uint32_t mask) override;
  IDispatchWorld* GetWorld() override;

  // How many pilot views are kept before the unregistered ones are dropped.
  static constexpr size_t kViewsBeforePrune = 1024;
  size_t ViewCount() const { return m_kViews.size(); }

 private:
  IDispatchPilot* ViewOf(QdPilot* pilot, const Kt::GUID& guid);
  void PruneViews();

  std::map<Kt::GUID, std::unique_ptr<DispatchPilot>> m_kViews;
  DispatchWorld m_kWorld;
};
