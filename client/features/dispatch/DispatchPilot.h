#pragma once
// A registered pilot as the packet cases see it. The registry port keeps one
// per GUID and binds it again to the pilot it finds on every look-up, so a
// case never holds a pilot the registry has let go.
#include <string>

#include "base/text/GUID.h"
#include "client/features/dispatch/DispatchActor.h"
#include "client/features/dispatch/DispatchDropBox.h"
#include "client/features/dispatch/DispatchMyHome.h"
#include "client/features/dispatch/DispatchPet.h"
#include "client/features/dispatch/DispatchPlayer.h"
#include "client/net/ports/IDispatchPilot.h"

class QdPilot;

class DispatchPilot : public IDispatchPilot {
 public:
  // Binds the pilot and its world object as it stands now.
  void Bind(QdPilot* pilot);
  QdPilot* Pilot() const { return m_pkPilot; }

  const Kt::GUID& GetGuid() override { return m_kGuid; }
  CUnit* GetUnit() override;
  IDispatchActor* GetActor() override;
  IDispatchDropBox* GetDropBox() override;
  IDispatchPlayer* GetPlayer() override;
  IDispatchPet* GetPet() override;
  IDispatchMyHome* GetMyHome() override;

  int32_t GetAbil(uint16_t type) override;
  void SetAbil(uint16_t type, int32_t value) override;
  int64_t GetAbil64(uint16_t type) override;
  void SetAbil64(uint16_t type, int64_t value) override;

  std::wstring GetName() override;
  void SetName(const std::wstring& name) override;

 private:
  QdPilot* m_pkPilot = nullptr;
  Kt::GUID m_kGuid;
  DispatchActor m_kActor;
  DispatchDropBox m_kDropBox;
  DispatchPet m_kPet;
  DispatchPlayer m_kPlayer;
  DispatchMyHome m_kHome;
};
