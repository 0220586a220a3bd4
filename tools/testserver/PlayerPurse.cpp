/*
 * Keeps the totals in a map by character GUID; Change is the one writer, and it stores a total
 * before telling it to the client.
 */
#include "tools/testserver/PlayerPurse.h"

#include <utility>

#include "tools/testserver/RoadPackets.h"

namespace testserver {

std::string Copper(int64_t money) { return std::to_string(money) + " copper"; }

int64_t PlayerPurse::OfCharacter(const Kt::GUID& character) const {
  const auto found = m_kMoney.find(character);
  return found != m_kMoney.end() ? found->second : 0;
}

bool PlayerPurse::Change(WorldStep& step, int64_t amount) {
  int64_t money = OfCharacter(step.character.guid);
  // The sum lands in the local copy, so a refusal leaves the map alone: 100 with -150 gives -50,
  // refused.
  if (__builtin_add_overflow(money, amount, &money) || money < 0) return false;
  m_kMoney[step.character.guid] = money;
  Kt::Stream told(kAbilityChanges64);
  told.Push(step.character.guid);
  told.Push(uint8_t{1});
  told.Push(kMoneyAbil);
  told.Push(money);
  step.Send(std::move(told));
  return true;
}

}  // namespace testserver
