#pragma once
// Where the chat's typed lines reach parts of the client that come after
// it: the emoticon manager's emotions, the memory transport card, the PvP
// client's duel request, the party, the guild, the house chat room and the
// person-to-person conversations, the expedition's teams, and the emporia
// board's mercenary notice and results. Those parts set the
// hooks through ChatSeams::Get(); a hook left empty finds nothing and does
// nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/text/GUID.h"

class SChatLog;

namespace Kt {
class Stream;
}

struct ChatSeams {
  // Plays the emotion a slash or at-sign line names; whether one was found.
  std::function<bool(const std::wstring& line)> emotionCommand;
  // Plays an emotion whose keyword the text holds; whether one was found.
  std::function<bool(const std::wstring& text)> emotionKeyword;
  // The memory transport card memorises the player's place.
  std::function<void()> memorizePlace;
  std::function<void(const Kt::GUID& guid)> requestDuel;
  // Whether the player is in a party, the player's guild (null without
  // one), and the colour the house chat rooms' own lines are sent in.
  std::function<bool()> isInParty;
  // Whether a member of the player's party has the name.
  std::function<bool(const std::wstring& name)> isPartyMemberName;
  std::function<Kt::GUID()> guildGuid;
  std::function<uint32_t()> houseChatRoom;
  // A received line of the house chat rooms, its texts already escaped.
  std::function<void(const SChatLog& line)> houseChatLine;
  // A person-to-person line from the partner, or the player's own echo of
  // a line sent to him.
  std::function<void(const Kt::GUID& partner, const std::wstring& name, uint8_t windowKind, const std::wstring& text,
                     int32_t colour, bool echo)>
      personalLine;

  // The team (1 to 4) of a member of the player's expedition and whether it
  // leads it; false outside an expedition or for anyone else.
  std::function<bool(const Kt::GUID& member, int32_t& team, bool& leader)> expeditionTeam;

  // The emporia board reads the rest of a mercenary notice (71024); false
  // when it does not read whole.
  std::function<bool(Kt::Stream& notice)> mercenaryNotice;
  // The emporia results name the battle's two guilds and its time (in
  // 100-nanosecond ticks): the player's guild keeps the time, the emporia's
  // waiting timers go off and the time-left notice follows.
  std::function<void(int64_t battleTime, const std::wstring& first, const std::wstring& second)> emporiaResult;

  static ChatSeams& Get();

  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};
