#pragma once
// The party manager's lock, always taken after the script state's: the
// party's packets refresh its windows, whose scripts run under the script
// state's lock, and those scripts ask the party for its members under the
// party's. One order for both, so that neither waits on the other.
#include "base/memory/CAutoLock.h"
#include "client/script/QdScriptState.h"

class PartyLock {
 public:
  explicit PartyLock(Kt::CCriticalSection& kParty) : m_kScript(QdScriptState::Instance()), m_kParty(kParty) {}

  PartyLock(const PartyLock&) = delete;
  PartyLock& operator=(const PartyLock&) = delete;

 private:
  QdScriptState::Lock m_kScript;
  Kt::CAutoLock m_kParty;
};
