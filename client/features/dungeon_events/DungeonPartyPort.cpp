/*
 * Forwards four calls of the party's port to the hard-core dungeon frames and the letter alarm;
 * calls not overridden keep PartyPort's behaviour.
 */
#include "client/features/dungeon_events/DungeonPartyPort.h"

#include "client/features/dungeon_events/HardCoreFrames.h"
#include "client/features/trade/LetterAlarm.h"

void DungeonPartyPort::HardCoreBossStart(const Kt::GUID& guid, uint64_t value) {
  // The frames take a signed time.
  HardCoreFrames::ShowHardCoreDungeonBossTime(guid, static_cast<int64_t>(value));
}

bool DungeonPartyPort::HardCoreTime(int64_t end) { return HardCoreFrames::ShowHardCoreDungeonTime(end); }

void DungeonPartyPort::RefreshLetterIcon() { LetterAlarm::ShowLetterAlarm(); }

void DungeonPartyPort::RefreshLetterAlarm() { LetterAlarm::UpdateLetterAlarm(); }
