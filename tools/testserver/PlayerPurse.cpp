#include "tools/testserver/PlayerPurse.h"

#include <utility>

#include "tools/testserver/RoadPackets.h"

namespace testserver {

std::string Copper(int64_t money) { return std::to_string(money) + " copper"; }

void PlayerPurse::Register(WorldPacketTable& table) {
  table.AddLeave([this](const Kt::GUID& session) { m_kMoney.erase(session); });
}

int64_t PlayerPurse::Of(const Kt::GUID& session) const {
  const auto found = m_kMoney.find(session);
  return found != m_kMoney.end() ? found->second : 0;
}

bool PlayerPurse::Change(WorldStep& step, int64_t amount) {
  int64_t money = Of(step.key.SessionGuid);
  if (__builtin_add_overflow(money, amount, &money) || money < 0) return false;
  m_kMoney[step.key.SessionGuid] = money;
  Kt::Stream told(kAbilityChanges64);
  told.Push(step.character.guid);
  told.Push(uint8_t{1});
  told.Push(kMoneyAbil);
  told.Push(money);
  step.Send(std::move(told));
  return true;
}

}  // namespace testserver
