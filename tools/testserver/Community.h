#pragma once
// Friends, guild and trade on the demo map. A friend added by name (50006,
// command 2) who is a character of another demo account is told back as a
// new friend, offline (50007, command 1); a name of nobody, or the player's
// own, is refused with a log line. The guild requests for the player's own
// guild (50101: the member list, the guild's information, its applicants,
// its short record and its inventory's gold) are answered with the guild's answers (50102): the
// guild of the demo characters of that guild name, led by its first
// character; a request for another guild is refused. Nothing is kept.
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "tools/testserver/DemoAccounts.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class Community {
 public:
  static constexpr uint8_t kOffline = 7;

  explicit Community(const std::vector<DemoAccount>& accounts) : m_kAccounts(accounts) {}
  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnFriend(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnGuild(WorldStep& step, Kt::Stream& body);
  void AddFriend(WorldStep& step, const std::wstring& name) const;
  void AnswerGuild(WorldStep& step, uint8_t command) const;
  // The characters of the guild, its leader first.
  std::vector<const DemoCharacter*> GuildMembers(const Kt::GUID& guild) const;
  const DemoCharacter* FindCharacter(const std::wstring& name) const;

  const std::vector<DemoAccount>& m_kAccounts;
};

}  // namespace testserver
