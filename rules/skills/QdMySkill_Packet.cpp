/*
 * Moves a unit's skills between memory, packets and save buffers. The low byte of the packet's
 * flags picks the parts: 2 carries groups 3 and 5, while 1 and 33 carry the skill sets after
 * either all groups with the level caps or, with bit 0x1000, group 5 alone. The parts have no tags
 * of their own, so WriteToPacket and ReadFromPacket must keep the same order and conditions. The
 * save methods fill the caller's buffer and answer the bytes used.
 */
#include <cstring>
#include <map>

#include "base/text/Stream.h"
#include "rules/skills/QdMySkill.h"
#include "rules/units/RuleLog.h"

namespace {

constexpr uint16_t kGroup5Only = 0x1000;
constexpr uint8_t kEmptySet = 1;
constexpr uint8_t kFullSet = 2;
constexpr int32_t kExtendRecordSize = 5;
// Divide types saved when the caller names none.
const std::set<uint8_t> kDefaultSavedTypes = {1, 6, 7};

bool IsFullRecord(uint8_t kind) { return kind == 1 || kind == 33; }

// Sets up to the first one the stream cannot supply.
CONT_USER_SKILLSET ReadSkillSets(Kt::Stream& stream) {
  CONT_USER_SKILLSET sets;
  uint32_t count = 0;
  if (!stream.Pop(count)) return sets;
  for (uint32_t i = 0; i < count; ++i) {
    uint8_t kind = 0;
    SSkillSet set;
    if (!stream.Pop(kind)) break;
    // Mark 1 is followed by the set number alone; any other mark is read as a full record.
    if (kind == kEmptySet ? !stream.Pop(set.bySetNo) : !stream.Pop(set)) break;
    // When a set number comes twice, emplace keeps the first set.
    sets.emplace(set.bySetNo, set);
  }
  return sets;
}

}  // namespace

void QdMySkill::WriteSkillSetMap(const CONT_USER_SKILLSET& sets, Kt::Stream& stream) {
  stream.Push(static_cast<uint32_t>(sets.size()));
  for (const auto& [setNo, set] : sets) {
    if (set.IsEmpty()) {
      stream.Push(kEmptySet);
      stream.Push(setNo);
    } else {
      stream.Push(kFullSet);
      stream.Push(set);
    }
  }
}

void QdMySkill::WriteGroup(int group, Kt::Stream& stream) const {
  // Groups count from 1 but the array from 0: group 5 is m_kGroup[4].
  const CONT_LEARNED& learned = m_kGroup[group - 1];
  stream.Push(static_cast<uint32_t>(learned.size()));
  for (const SLearnedSkill& record : learned) stream.Push(record);
}

// A count the stream cannot hold leaves the group empty; the next part is
// read from where the stream stands.
void QdMySkill::ReadGroup(int group, Kt::Stream& stream) {
  CONT_LEARNED& learned = m_kGroup[group - 1];
  learned.clear();
  uint32_t count = 0;
  if (!stream.PopCount(count, sizeof(SLearnedSkill)) || count == 0) return;
  learned.resize(count);
  stream.Pop(learned.data(), count * sizeof(SLearnedSkill));
}

void QdMySkill::WriteToPacket(uint16_t flags, Kt::Stream& stream) const {
  stream.Push(flags);
  const uint8_t kind = static_cast<uint8_t>(flags & 0xff);
  if (kind == 2) {
    WriteGroup(3, stream);
    WriteGroup(5, stream);
    return;
  }
  if (!IsFullRecord(kind)) return;
  // Flags 0x1021 have kind 33 and this bit, so group 5 and the skill sets go out without the level
  // caps.
  if ((flags & kGroup5Only) != 0) {
    WriteGroup(5, stream);
  } else {
    for (int group = 1; group <= kGroupCount; ++group) WriteGroup(group, stream);
    stream.Push(static_cast<uint32_t>(m_kExtendLevel.size()));
    for (const auto& [lineKey, level] : m_kExtendLevel) {
      stream.Push(lineKey);
      stream.Push(level);
    }
  }
  WriteSkillSetMap(m_kSkillSet, stream);
}

bool QdMySkill::ReadFromPacket(Kt::Stream& stream) {
  uint16_t flags = 0;
  if (!stream.Pop(flags)) return false;
  const uint8_t kind = static_cast<uint8_t>(flags & 0xff);
  if (kind == 2) {
    ReadGroup(3, stream);
    ReadGroup(5, stream);
    return true;
  }
  if (!IsFullRecord(kind)) return true;
  // This short form replaces only group 5 and the skill sets; the other groups and the level caps
  // stay as they are.
  if ((flags & kGroup5Only) != 0) {
    ReadGroup(5, stream);
  } else {
    Clear();
    for (int group = 1; group <= kGroupCount; ++group) ReadGroup(group, stream);
    uint32_t count = 0;
    // A count that does not fit is taken as 0, and the skill sets are still read next.
    if (!stream.PopCount(count, kExtendRecordSize)) count = 0;
    for (uint32_t i = 0; i < count; ++i) {
      int32_t lineKey = 0;
      uint8_t level = 0;
      stream.Pop(lineKey);
      stream.Pop(level);
      m_kExtendLevel.emplace(lineKey, level);
    }
  }
  m_kSkillSet = ReadSkillSets(stream);
  return true;
}

int32_t QdMySkill::Save(int32_t size, void* buffer, const std::set<uint8_t>& divideTypes) const {
  if (buffer == nullptr || size < 0) return 0;
  // Zeroing first leaves a zero after the last number while room remains.
  std::memset(buffer, 0, static_cast<size_t>(size));
  const std::set<uint8_t>& saved = divideTypes.empty() ? kDefaultSavedTypes : divideTypes;
  int32_t written = 0;
  // Indexes 0 to 3 are groups 1 to 4; group 5 is not saved, whatever divide types are asked for.
  for (int group = 0; group < 4; ++group) {
    for (const SLearnedSkill& record : m_kGroup[group]) {
      if (saved.count(record.DivideType) == 0) continue;
      // A 10-byte buffer takes two numbers; the third would end at 12, so 8 is returned.
      if (written + 4 > size) {
        rulelog::VerifyInfo(1, "QdMySkill::Save", 390, L"Overflow Save Buff");
        return written;
      }
      std::memcpy(static_cast<uint8_t*>(buffer) + written, &record.SkillNo, sizeof(record.SkillNo));
      written += 4;
    }
  }
  return written;
}

int32_t QdMySkill::SaveExtendLevel(int32_t size, void* buffer) const {
  if (buffer == nullptr || size < 0) return 0;
  std::memset(buffer, 0, static_cast<size_t>(size));
  uint8_t* bytes = static_cast<uint8_t*>(buffer);
  int32_t written = 0;
  for (const auto& [lineKey, level] : m_kExtendLevel) {
    // Only whole records are written: 12 bytes hold two of them, and 10 is returned.
    if (written + kExtendRecordSize > size) break;
    std::memcpy(bytes + written, &lineKey, sizeof(lineKey));
    bytes[written + 4] = level;
    written += kExtendRecordSize;
  }
  return written;
}

void QdMySkill::LoadExtendLevel(int32_t length, const void* buffer) {
  if (buffer == nullptr) return;
  const uint8_t* bytes = static_cast<const uint8_t*>(buffer);
  // Stops before a partial record: a length of 12 reads offsets 0 and 5.
  for (int32_t offset = 0; offset + kExtendRecordSize <= length; offset += kExtendRecordSize) {
    int32_t lineKey;
    std::memcpy(&lineKey, bytes + offset, sizeof(lineKey));
    // A key of 0, as in the zeroed tail of a save buffer, is skipped. A loaded cap overwrites the
    // one held for its line, and lines not in the buffer keep theirs.
    if (lineKey > 0) m_kExtendLevel[lineKey] = bytes[offset + 4];
  }
}
