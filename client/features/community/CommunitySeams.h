#pragma once
// Where the community windows reach parts of the client built on them: the
// person-to-person chat windows. Those parts set the hooks through
// CommunitySeams::Get(); a hook left empty does nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/text/GUID.h"

struct CommunitySeams {
  // Opens a conversation of the kind with the player, when the chat's name
  // list holds his name.
  std::function<void(const Kt::GUID& partner, uint8_t kind)> openPrivateChat;

  static CommunitySeams& Get();

  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};
