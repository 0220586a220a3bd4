#pragma once
// Where the guild manager reaches parts of the client that come after it:
// the notice list and the emporia status board. Those parts set the hooks
// through GuildSeams::Get(); a hook left empty does nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/text/GUID.h"

struct GuildSeams {
  // Posts a notice for the GUID: its text, kind, title and value.
  std::function<void(const Kt::GUID& guid, const std::wstring& text, uint8_t kind, const std::wstring& title,
                     int32_t value)>
      addNotice;
  // Removes both notices of the GUID.
  std::function<void(const Kt::GUID& guid)> removeNotices;
  // The emporia status board shows the guild's emporia state.
  std::function<void(uint8_t state)> refreshEmporiaBoard;
  // The board's withdraw button follows the guild's emporia relation.
  std::function<void(uint8_t relation)> setThrowButton;

  static GuildSeams& Get();

  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};
