#pragma once
// Each session's money, shared by the modules that pay it out or take it
// (the mailbox's letters, the walker's shop): the demo character enters
// with none, and nothing is kept when the session leaves. Each change is
// told to the client as the player's new money (12441, ability 513).
#include <cstdint>
#include <map>
#include <string>

#include "base/text/GUID.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

// An amount of money as the log writes it: "150 copper".
std::string Copper(int64_t money);

class PlayerPurse {
 public:
  static constexpr uint16_t kMoneyAbil = 513;

  void Register(WorldPacketTable& table);
  int64_t Of(const Kt::GUID& session) const;
  // Adds the amount (taken when negative) and tells the client; false, with
  // nothing changed, when the money would fall below none or past the
  // 64-bit range.
  bool Change(WorldStep& step, int64_t amount);

 private:
  std::map<Kt::GUID, int64_t> m_kMoney;  // by session GUID
};

}  // namespace testserver
