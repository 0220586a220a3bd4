/*
 * Passes the dispatcher's community messages on to the guild manager, the petition manager, the
 * people search list and the bag expansion guide. It keeps no state, so the order of calls matters
 * only to those receivers. The guild methods make the same calls as CommunityChatPort's, so a
 * change to one usually belongs in both.
 */
#include "client/features/community/CommunityPort.h"

#include "client/features/community/PeopleSearchList.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/SGuildApplicant.h"
#include "client/uiscript/QdPetitionMgr.h"
#include "client/uiscript/UIBagExpansion.h"

void CommunityPort::RefreshGuildInventory(uint8_t inventoryType) {
  UIBagExpansion::ShowGuildInvExtendGuide(inventoryType);
}

void CommunityPort::FillPeopleSearch(const std::vector<SPeopleSearchInfo>& people) {
  PeopleSearchList::SearchPeopleUpdate(people);
}

void CommunityPort::OnPetitionResult(int32_t value) { QdPetitionMgr::Instance().OnPetitionResult(value); }

void CommunityPort::OnPetitionCount(int32_t used) { QdPetitionMgr::Instance().OnPetitionCount(used); }

void CommunityPort::OnPetitionError() { QdPetitionMgr::Instance().OnPetitionError(); }

void CommunityPort::RecvEntranceApplyResult(uint8_t accepted) {
  // The byte comes as a number: 0 is a refusal, any other value an acceptance.
  QdClientGuildMgr::Instance().Recv_EntranceApplyResult(accepted != 0);
}

void CommunityPort::ClearEntranceApplication() { QdClientGuildMgr::Instance().ClearEntranceApplication(); }

void CommunityPort::SetEntranceApplication(uint8_t state, const Kt::GUID& guild, int64_t fee) {
  QdClientGuildMgr::Instance().SetEntranceApplication(state, guild, fee);
}

bool CommunityPort::RecvApplicant(Kt::Stream& packet) {
  SGuildApplicant applicant;
  // False tells the caller that the packet could not be read; the manager has not been touched
  // then.
  if (!applicant.ReadFromPacket(packet)) return false;
  QdClientGuildMgr::Instance().AddApplicant(applicant);
  return true;
}

void CommunityPort::RecvApplicantRemoved(const Kt::GUID& applicant) {
  QdClientGuildMgr::Instance().RemoveApplicant(applicant);
}

QdInventory* CommunityPort::GetGuildInventory() { return QdClientGuildMgr::Instance().GuildInventoryToChange(); }
