#include "client/features/party/PartyPort.h"

#include "client/features/couple/QdCoupleEffectQueue.h"
#include "client/features/party/QdClientPartyMgr.h"

bool PartyPort::FindMemberName(const Kt::GUID& member, std::wstring& name) {
  tagPartyMember kMember;
  if (!QdClientPartyMgr::Instance().FindMember(member, kMember)) return false;
  name = kMember.Name;
  return true;
}

void PartyPort::ClearParty(bool notify) { QdClientPartyMgr::Instance().Clear(notify); }

// The hard-core dungeon's frames and the letter alarm are the dungeon
// windows' port's, which takes this one's place; without it they show nowhere.
void PartyPort::HardCoreBossStart(const Kt::GUID&, uint64_t) {}
bool PartyPort::HardCoreTime(int64_t) { return false; }
void PartyPort::RefreshLetterIcon() {}
void PartyPort::RefreshLetterAlarm() {}
void PartyPort::SetCoupleStatus(const Kt::GUID& unit, uint8_t state) {
  QdCoupleEffectQueue::Instance().Push(unit, state);
}
void PartyPort::ApplyCoupleStatus(const Kt::GUID& unit) { QdCoupleEffectQueue::Instance().Process(unit); }
