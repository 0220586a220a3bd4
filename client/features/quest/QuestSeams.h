#pragma once
// Where the quest features reach parts of the client that come after them:
// the guild manager's names. Those parts set the hooks through
// QuestSeams::Get(); a hook left empty answers an empty name.
#include <functional>
#include <string>
#include <vector>

struct QuestSeams {
  // The name last given to the guild creation check, and the player's guild.
  std::function<std::wstring()> pendingGuildName;
  std::function<std::wstring()> guildName;

  static QuestSeams& Get();

  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};
