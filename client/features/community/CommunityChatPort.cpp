/*
 * Hands the chat side's guild messages to the one guild manager and keeps no state of its own. The
 * accepted byte becomes a bool here, any nonzero value counting as yes.
 */
#include "client/features/community/CommunityChatPort.h"

#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/SGuildApplicant.h"

void CommunityChatPort::RecvEntranceApplyResult(uint8_t accepted) {
  QdClientGuildMgr::Instance().Recv_EntranceApplyResult(accepted != 0);
}

void CommunityChatPort::ClearEntranceApplication() { QdClientGuildMgr::Instance().ClearEntranceApplication(); }

void CommunityChatPort::SetEntranceApplication(uint8_t state, const Kt::GUID& guild, int64_t fee) {
  QdClientGuildMgr::Instance().SetEntranceApplication(state, guild, fee);
}

bool CommunityChatPort::RecvApplicant(Kt::Stream& packet) {
  SGuildApplicant applicant;
  // The applicant is read in full before the manager sees it, so a failed read leaves the list
  // alone.
  if (!applicant.ReadFromPacket(packet)) return false;
  QdClientGuildMgr::Instance().AddApplicant(applicant);
  return true;
}

void CommunityChatPort::RecvApplicantRemoved(const Kt::GUID& applicant) {
  QdClientGuildMgr::Instance().RemoveApplicant(applicant);
}

QdInventory* CommunityChatPort::GetGuildInventory() { return QdClientGuildMgr::Instance().GuildInventoryToChange(); }
