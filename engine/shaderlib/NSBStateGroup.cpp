#include "engine/shaderlib/NSBStateGroup.h"

#include "engine/shaderlib/NSBStream.h"

namespace {
// Three numbers and a name length.
constexpr uint32_t MIN_ENTRY_BYTES = 16;
}  // namespace

bool NSBStateGroup::LoadBinary(NSBStream& stream) {
  uint32_t count = 0;
  if (!stream.ReadCount(count, MIN_ENTRY_BYTES)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    Entry entry;
    if (!stream.ReadU32(entry.flags) || !stream.ReadU32(entry.state) || !stream.ReadU32(entry.value) ||
        !stream.ReadString(entry.attribute)) {
      return false;
    }
    m_kEntries.push_back(entry);
  }
  return true;
}

bool NSBStateGroup::SaveBinary(NSBStream& stream) const {
  if (!stream.WriteU32(GetStateCount())) return false;
  for (const Entry& entry : m_kEntries) {
    if (!stream.WriteU32(entry.flags) || !stream.WriteU32(entry.state) || !stream.WriteU32(entry.value) ||
        !stream.WriteString(entry.attribute)) {
      return false;
    }
  }
  return true;
}
