/*
 * Passes the hard-core times on to HardCoreFrames, cast to signed ticks; a boss time of 0 closes
 * the boss frame.
 */
#include "client/features/dungeon_events/HardCorePartyPort.h"

#include "client/features/dungeon_events/HardCoreFrames.h"

void HardCorePartyPort::HardCoreBossStart(const Kt::GUID& guid, uint64_t value) {
  HardCoreFrames::ShowHardCoreDungeonBossTime(guid, static_cast<int64_t>(value));
}

void HardCorePartyPort::HardCoreTime(uint64_t value) {
  HardCoreFrames::ShowHardCoreDungeonTime(static_cast<int64_t>(value));
}
