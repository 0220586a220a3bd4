/*
 * Turns the answers given in message boxes into calls on the guild and friend managers, and reads
 * the guild values those boxes need. It stores nothing itself.
 */
#include "client/features/community/GuildChatPort.h"

#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/QdFriendMgr.h"
#include "client/net/DispatchOutput.h"

// The :: reaches the free function; the bare name would be this method again.
void GuildChatPort::ShowMsgBoxLogTT(int32_t textNo) { ::ShowMsgBoxLogTT(textNo); }

void GuildChatPort::AnswerGuildRequest(const Kt::GUID& owner, bool accept) {
  QdClientGuildMgr::Instance().ReqAnswerInvite(owner, accept);
}

void GuildChatPort::SendGuildCommand32(int32_t value) { QdClientGuildMgr::Instance().SendBuyGuildSkill(value); }

void GuildChatPort::SendGuildCommand33(const Kt::GUID& owner) { QdClientGuildMgr::Instance().SendChangeOwner(owner); }

int32_t GuildChatPort::GuildMark() { return QdClientGuildMgr::Instance().GetMarkNo(); }

int32_t GuildChatPort::GuildLevel() {
  const QdClientGuildMgr& guild = QdClientGuildMgr::Instance();
  // Without a guild the level is 0, so callers need no guild test of their own.
  return guild.HaveGuild() ? guild.GetGuildLevel() : 0;
}

Kt::GUID GuildChatPort::GuildGuid() { return QdClientGuildMgr::Instance().GetGuildGuid(); }

// The amount is the fee kept with the player's application, the one ClearPendingRequest removes.
int64_t GuildChatPort::PendingRequestAmount() { return QdClientGuildMgr::Instance().GetEntranceApplication().fee; }

void GuildChatPort::ClearPendingRequest() { QdClientGuildMgr::Instance().ClearEntranceApplication(); }

void GuildChatPort::RefreshView(int32_t view) { QdClientGuildMgr::Instance().UpdateEntranceBoard(view); }

bool GuildChatPort::SendFriendCommand(int32_t command, const Kt::GUID& friendGuid) {
  SFriendItem item;
  // The command is sent with the friend's whole item, so a GUID not in the friend list sends
  // nothing and returns false.
  if (!QdFriendMgr::Instance().FindFriend(friendGuid, item)) return false;
  return QdFriendMgr::Instance().SendFriend_Command(static_cast<uint8_t>(command), item);
}
