#pragma once
// Another player's actor in the pilot registry, over a player unit (or a
// unit of the kind given) of the unit registry: the program's hooks find it
// by its GUID. Both go with it.
#include <atomic>
#include <cstdint>

#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "engine/system/NiPointer.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace apptest {

class RegisteredActor {
 public:
  explicit RegisteredActor(EUnitType eType = UT_PLAYER) : m_kGuid(Kt::GUID::Create()), m_spActor(new QdActor) {
    auto* pkPilot = new QdPilot;
    pkPilot->SetUnit(Units().CreateUnit(eType, m_kGuid));
    pkPilot->SetWorldObject(m_spActor);
    m_spActor->SetPilot(pkPilot);
    // The registry takes pilots this way only with the add-unit workers on.
    const int32_t iAddUnitThread = g_iUseAddUnitThread;
    g_iUseAddUnitThread = 1;
    m_bRegistered = QdPilotMan::Get().InsertPilot(m_kGuid, pkPilot);
    g_iUseAddUnitThread = iAddUnitThread;
    if (!m_bRegistered) delete pkPilot;
  }
  ~RegisteredActor() {
    m_spActor->SetPilot(nullptr);
    if (m_bRegistered) QdPilotMan::Get().RemovePilot(m_kGuid);
    Units().ReleaseFlush();
  }
  RegisteredActor(const RegisteredActor&) = delete;
  RegisteredActor& operator=(const RegisteredActor&) = delete;

  bool IsRegistered() const { return m_bRegistered; }
  const Kt::GUID& Guid() const { return m_kGuid; }
  QdActor& Actor() { return *m_spActor; }

 private:
  static QdTotalObjectMgr& Units() { return Kt::TSingleton<QdTotalObjectMgr>::Instance(); }

  Kt::GUID m_kGuid;
  NiPointer<QdActor> m_spActor;
  bool m_bRegistered = false;
};

}  // namespace apptest
