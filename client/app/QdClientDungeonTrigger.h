#pragma once
// A portal trigger of the loaded world as the dungeon entry window reads
// it: its parameters, the map its action leads to, and what its first
// access rule asks of the local player, in the window's groups. The map
// row's level and party values and its description are left at 0: the map
// table does not say which of its fields hold them.
#include <cstdint>
#include <string>

#include "client/uiscript/DefinitionTexts.h"

class QdTrigger;

class QdClientDungeonTrigger : public UIDungeonTrigger {
 public:
  explicit QdClientDungeonTrigger(const QdTrigger& kTrigger) : m_kTrigger(kTrigger) {}

  std::string Param(const std::string& kName) const override;
  int32_t MapNo() const override;
  std::wstring ID() const override;
  // False without the actor's unit, a row of the map or the first rule.
  bool EntryConditions(IActionActor* pkActor, UIDungeonEntry& kEntry) const override;

 private:
  const QdTrigger& m_kTrigger;
};
