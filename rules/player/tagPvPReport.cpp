/*
 * Reads, writes and compares the PvP counters, which travel as raw memory in one fixed block.
 */
#include "rules/player/tagPvPReport.h"

#include <algorithm>
#include <cstring>

#include "base/text/Stream.h"

int32_t tagPvPReport::GetCount(int index, bool exercise) const {
  if (index < 0 || index > 2) return 0;
  // The exercise counters follow the normal ones, so index 2 with the flag reads counter 5.
  return aiCounters[exercise ? index + 3 : index];
}

void tagPvPReport::WriteToPacket(Kt::Stream& stream) const {
  // Four leading bytes plus 44 of counters make the 48 the reader expects.
  stream.Push(uint32_t{0});
  stream.Push(aiCounters, sizeof(aiCounters));
}

bool tagPvPReport::ReadFromPacket(Kt::Stream& stream) {
  uint8_t block[kWireSize];
  if (!stream.Pop(block, sizeof(block))) return false;
  std::memcpy(aiCounters, block + 4, sizeof(aiCounters));
  return true;
}

bool tagPvPReport::operator==(const tagPvPReport& other) const {
  return std::equal(std::begin(aiCounters), std::end(aiCounters), std::begin(other.aiCounters));
}
