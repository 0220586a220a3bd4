#pragma once
// The player's party as the minimap marks it. The party library fills it
// as it installs (that library builds on this one, not the other way
// round); unfilled, the party has no members.
#include <functional>
#include <string>
#include <vector>

#include "rules/party/tagPartyMember.h"

struct MiniMapPartySource {
  // Copies, in the party's order.
  std::function<std::vector<tagPartyMember>()> members;

  static MiniMapPartySource& Get();
  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
  static std::vector<tagPartyMember> Members();
};
