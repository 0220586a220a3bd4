#pragma once
// Each character's money, shared by the modules that pay it out or take it
// (the mailbox's letters, the walker's shop, the trades): a character
// enters the map with none the first time, and keeps what it has while the
// server runs: a session's requests reach the purse of the character it
// plays, and its own record at the map entry carries the money. Each
// change is told to the client as the player's new money (12441, ability
// 513).
#include <cstdint>
#include <map>
#include <string>

#include "base/text/GUID.h"
#include "tools/testserver/MapPlayers.h"
#include "tools/testserver/WorldStep.h"

namespace testserver {

// An amount of money as the log writes it: "150 copper".
std::string Copper(int64_t money);

class PlayerPurse {
 public:
  static constexpr uint16_t kMoneyAbil = 513;

  explicit PlayerPurse(const MapPlayers& players) : m_kPlayers(players) {}

  // The money of the character the session plays.
  int64_t Of(const Kt::GUID& session) const { return OfCharacter(m_kPlayers.HolderOf(session)); }
  int64_t OfCharacter(const Kt::GUID& character) const;
  // Adds the amount (taken when negative) and tells the client; false, with
  // nothing changed, when the money would fall below none or past the
  // 64-bit range.
  bool Change(WorldStep& step, int64_t amount);

 private:
  const MapPlayers& m_kPlayers;
  std::map<Kt::GUID, int64_t> m_kMoney;  // by character GUID
};

}  // namespace testserver
