#pragma once
// The player's guild and friend list as the minimap asks them, to decide
// whose houses it may mark as visible. The community library fills it as it
// installs (that library builds on this one); unfilled, nobody is a guild
// member or a friend.
#include <functional>
#include <string>
#include <vector>

#include "base/text/GUID.h"

struct MiniMapCommunitySource {
  // The character belongs to the player's guild (false without a guild).
  std::function<bool(const Kt::GUID&)> isGuildMember;
  // The character is on the player's friend list.
  std::function<bool(const Kt::GUID&)> isFriend;

  static MiniMapCommunitySource& Get();
  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
  static bool IsGuildMember(const Kt::GUID& kCharacter);
  static bool IsFriend(const Kt::GUID& kCharacter);
};
