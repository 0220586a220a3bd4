#include "client/features/party/PartyPort.h"

#include "client/features/party/QdClientPartyMgr.h"

bool PartyPort::FindMemberName(const Kt::GUID& member, std::wstring& name) {
  tagPartyMember kMember;
  if (!QdClientPartyMgr::Instance().FindMember(member, kMember)) return false;
  name = kMember.Name;
  return true;
}

void PartyPort::ClearParty(bool notify) { QdClientPartyMgr::Instance().Clear(notify); }

// The hard-core dungeon's frames and the letter alarm have no windows of
// their own yet: their notices change nothing.
void PartyPort::HardCoreBossStart(const Kt::GUID&, uint64_t) {}
void PartyPort::HardCoreTime(uint64_t) {}
void PartyPort::RefreshLetterIcon() {}
void PartyPort::RefreshLetterAlarm() {}
void PartyPort::SetCoupleStatus(const Kt::GUID&, uint8_t) {}
void PartyPort::ApplyCoupleStatus(const Kt::GUID&) {}
