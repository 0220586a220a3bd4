// The hard-core dungeon vote and its data forms.
#include "rules/party/QdHardCoreDungeon.h"

#include "base/memory/TSingleton.h"
#include "rules/party/QdParty.h"
#include "rules/time/QdGameClock.h"

namespace {

constexpr uint16_t kInvenFlags = 1;
constexpr uint64_t kGuidBytes = 16;
// The minimum sizes are handed to PopCount as the least one element can take. They must not exceed
// what the writer emits for an element with empty containers, or valid packets are refused.
constexpr uint64_t kVoteEntryBytes = kGuidBytes + SHardCoreVote::kWireSize;
constexpr uint64_t kIntPairBytes = 8;
// The fewest bytes of one element of each data container.
constexpr uint64_t kMemberDataMin = kGuidBytes + 4 + 4 + 4;
constexpr uint64_t kSubDataMin = kGuidBytes + 4;
// In order: key, value-map count, three integers, a byte, a word, two integers and the block
// length, 47 bytes when the map and block are empty. A field added to WriteSubRecord belongs here
// too.
constexpr uint64_t kSubRecordMin = kGuidBytes + 4 + 3 * 4 + 1 + 2 + 2 * 4 + 4;
constexpr uint64_t kEntryMin = 8 + kGuidBytes + 1 + 4;

void WriteBlock(Kt::Stream& stream, const Kt::Stream& block) {
  // The prefix is the block's remaining size, and ReadBlock takes exactly that many bytes back.
  stream.Push(static_cast<uint32_t>(block.RemainSize()));
  stream.Push(block);
}

// Into a fresh stream read from its start.
bool ReadBlock(Kt::Stream& stream, Kt::Stream& block) {
  uint32_t length = 0;
  // The length is read as a count of one-byte elements, so it passes the stream's count check
  // before Resize uses it.
  if (!stream.PopCount(length, 1)) return false;
  Kt::Stream read;
  read.Resize(length);
  if (length != 0 && !stream.Pop(read.Data().data(), length)) return false;
  read.PosAdjust();
  // The caller's block is assigned only after a full read, so a failure leaves it as it was.
  block = read;
  return true;
}

void WriteIntMap(Kt::Stream& stream, const std::map<int32_t, int32_t>& values) {
  stream.Push(static_cast<uint32_t>(values.size()));
  for (const auto& [key, value] : values) {
    stream.Push(key);
    stream.Push(value);
  }
}

bool ReadIntMap(Kt::Stream& stream, std::map<int32_t, int32_t>& values) {
  uint32_t count = 0;
  if (!stream.PopCount(count, kIntPairBytes)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    int32_t key = 0, value = 0;
    if (!stream.Pop(key) || !stream.Pop(value)) return false;
    // The map is not cleared first and emplace keeps the first value of a repeated key, so callers
    // pass a fresh record.
    values.emplace(key, value);
  }
  return true;
}

void WriteSubRecord(Kt::Stream& stream, const SHardCoreSubData& record) {
  WriteIntMap(stream, record.kValues);
  stream.Push(record.iValue1);
  stream.Push(record.iValue2);
  stream.Push(record.iValue3);
  stream.Push(record.byValue);
  stream.Push(record.wValue);
  stream.Push(record.iValue4);
  stream.Push(record.iValue5);
  WriteBlock(stream, record.Data);
}

bool ReadSubRecord(Kt::Stream& stream, SHardCoreSubData& record) {
  // The chain runs left to right and stops at the first failure, so its order must match
  // WriteSubRecord field for field.
  return ReadIntMap(stream, record.kValues) && stream.Pop(record.iValue1) && stream.Pop(record.iValue2) &&
         stream.Pop(record.iValue3) && stream.Pop(record.byValue) && stream.Pop(record.wValue) &&
         stream.Pop(record.iValue4) && stream.Pop(record.iValue5) && ReadBlock(stream, record.Data);
}

}  // namespace

QdPartyContents_HardCoreDungeon::~QdPartyContents_HardCoreDungeon() {
  // The listener is told in the destructor body, while the state and votes it receives still
  // exist.
  if (m_pkListener) {
    m_pkListener->OnEnd(m_byState, m_kVotes);
    m_pkListener.reset();
  }
}

void QdPartyContents_HardCoreDungeon::Attach(QdParty& party) {
  const Kt::GUID master = party.GetMasterGuid();
  // The master goes in with answer 1 and the others with 0, so the others are still to be asked.
  // BeginVote later puts the 1 back to 0.
  AddVoter(master);
  std::vector<Kt::GUID> others;
  party.GetMemberGuids(others, master);
  for (const Kt::GUID& guid : others) InsertVoter(guid, 0);
}

bool QdPartyContents_HardCoreDungeon::RemoveMember(const Kt::GUID& charGuid, bool wasMaster) {
  // Erasing the voter also removes an open answer, so a departure can be what makes IsAllVoted
  // true.
  m_kVotes.erase(charGuid);
  return wasMaster;
}

void QdPartyContents_HardCoreDungeon::AddVoter(const Kt::GUID& charGuid) { InsertVoter(charGuid, 1); }

Kt::HRESULT QdPartyContents_HardCoreDungeon::BeginVote() {
  if (m_byState != HS_IDLE) return Kt::E_FAIL;
  m_byState = HS_VOTING;
  for (auto& [guid, vote] : m_kVotes) {
    // Only agreement is reopened: answers 1, 2, 0 become 0, 2, 0. The voter with 2 keeps that
    // answer, and SetVote goes on refusing a change.
    if (vote.Answer == 1) vote.Answer = 0;
  }
  // ReadDataFromPacket adds to these containers without clearing them, so a new round has to empty
  // them here.
  m_kMemberData.clear();
  m_kSubData.clear();
  m_kEntries.clear();
  return Kt::S_OK;
}

Kt::HRESULT QdPartyContents_HardCoreDungeon::SetVote(const Kt::GUID& charGuid, uint8_t answer) {
  const auto found = m_kVotes.find(charGuid);
  if (found == m_kVotes.end()) return Kt::E_FAIL;
  // Zero means not yet answered. The first non-zero answer stands, and later ones are refused.
  if (found->second.Answer != 0) return Kt::E_ACCESSDENIED;
  found->second.Answer = answer;
  return Kt::S_OK;
}

Kt::HRESULT QdPartyContents_HardCoreDungeon::SetVoteGuid(const Kt::GUID& charGuid, const Kt::GUID& guid) {
  const auto found = m_kVotes.find(charGuid);
  if (found == m_kVotes.end()) return Kt::E_FAIL;
  if (found->second.Answer != 0) return Kt::E_ACCESSDENIED;
  found->second.Guid = guid;
  // Giving a GUID counts as agreeing: 1 is the answer whose GUID WriteDataToPacket sends.
  found->second.Answer = 1;
  return Kt::S_OK;
}

uint8_t QdPartyContents_HardCoreDungeon::GetVote(const Kt::GUID& charGuid) const {
  const auto found = m_kVotes.find(charGuid);
  return found != m_kVotes.end() ? found->second.Answer : kNotVoting;
}

// Any non-zero answer counts, a refusal as much as an agreement, and an empty vote list is
// complete. EndVote relies on this, so HS_VOTED does not mean that everyone agreed.
bool QdPartyContents_HardCoreDungeon::IsAllVoted() const {
  for (const auto& [guid, vote] : m_kVotes) {
    if (vote.Answer == 0) return false;
  }
  return true;
}

Kt::HRESULT QdPartyContents_HardCoreDungeon::EndVote() {
  if (m_byState != HS_VOTING || !IsAllVoted()) return Kt::E_FAIL;
  m_byState = HS_VOTED;
  return Kt::S_OK;
}

void QdPartyContents_HardCoreDungeon::WriteVoteToPacket(Kt::Stream& stream) const {
  stream.Push(m_byState);
  stream.Push(m_iParam);
  stream.Push(m_kGroundKey);
  stream.Push(static_cast<uint32_t>(m_kVotes.size()));
  for (const auto& [guid, vote] : m_kVotes) {
    stream.Push(guid);
    stream.Push(vote.Guid);
    stream.Push(vote.Answer);
  }
}

bool QdPartyContents_HardCoreDungeon::ReadVoteFromPacket(Kt::Stream& stream) {
  // The old votes go first, so a failed read leaves the list empty or partly filled, not as it
  // was.
  m_kVotes.clear();
  bool whole = stream.Pop(m_byState);
  // The Pop stands before whole so that it runs even after an earlier failure.
  whole = stream.Pop(m_iParam) && whole;
  whole = stream.Pop(m_kGroundKey) && whole;
  uint32_t count = 0;
  if (!stream.PopCount(count, kVoteEntryBytes)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    Kt::GUID charGuid;
    SHardCoreVote vote;
    if (!stream.Pop(charGuid) || !stream.Pop(vote.Guid) || !stream.Pop(vote.Answer)) return false;
    m_kVotes.emplace(charGuid, vote);
  }
  return whole;
}

void QdPartyContents_HardCoreDungeon::WriteDataToPacket(Kt::Stream& stream) const {
  const size_t countAt = stream.WrPos();
  stream.Push(static_cast<uint32_t>(m_kVotes.size()));
  uint32_t agreed = 0;
  for (const auto& [guid, vote] : m_kVotes) {
    if (vote.Answer != 1) continue;
    stream.Push(guid);
    stream.Push(vote.Guid);
    ++agreed;
  }
  // The count was written before the agreeing votes were known. With answers 1, 2, 1, 1 it first
  // says 4, three pairs follow, and it is then overwritten in place with 3.
  if (agreed != m_kVotes.size()) stream.ModifyData(countAt, &agreed, sizeof(agreed));

  stream.Push(static_cast<uint32_t>(m_kMemberData.size()));
  for (const auto& [guid, data] : m_kMemberData) {
    stream.Push(guid);
    // Reader and writer must pass the same flags, since the inventory's fields sit unframed in the
    // middle of the record.
    data.kInven.WriteToPacket(stream, kInvenFlags);
    WriteIntMap(stream, data.kValues);
    stream.Push(data.Value);
    WriteBlock(stream, data.Data);
  }
  stream.Push(static_cast<uint32_t>(m_kSubData.size()));
  for (const auto& [guid, records] : m_kSubData) {
    stream.Push(guid);
    stream.Push(static_cast<uint32_t>(records.size()));
    for (const auto& [key, record] : records) {
      stream.Push(key);
      WriteSubRecord(stream, record);
    }
  }
  stream.Push(static_cast<uint32_t>(m_kEntries.size()));
  for (const SHardCoreEntry& entry : m_kEntries) {
    stream.Push(entry.i64Value);
    stream.Push(entry.Guid);
    stream.Push(entry.byFlag);
    WriteBlock(stream, entry.Data);
  }
}

bool QdPartyContents_HardCoreDungeon::ReadDataFromPacket(Kt::Stream& stream) {
  // A refused count reads nothing of its container and the next goes on; a
  // record cut short ends the read.
  bool whole = true;
  uint32_t count = 0;
  if (stream.PopCount(count, kMemberDataMin)) {
    for (uint32_t i = 0; i < count; ++i) {
      Kt::GUID guid;
      SHardCoreMemberData data;
      if (!stream.Pop(guid) || !data.kInven.ReadFromPacket(stream, kInvenFlags) ||
          !ReadIntMap(stream, data.kValues) || !stream.Pop(data.Value) || !ReadBlock(stream, data.Data)) {
        return false;
      }
      // An entry already held for the GUID wins over the one just read.
      m_kMemberData.try_emplace(guid, data);
    }
  } else {
    whole = false;
  }
  if (stream.PopCount(count, kSubDataMin)) {
    for (uint32_t i = 0; i < count; ++i) {
      Kt::GUID guid;
      uint32_t inner = 0;
      if (!stream.Pop(guid) || !stream.PopCount(inner, kSubRecordMin)) return false;
      std::map<Kt::GUID, SHardCoreSubData> records;
      for (uint32_t j = 0; j < inner; ++j) {
        Kt::GUID key;
        SHardCoreSubData record;
        if (!stream.Pop(key) || !ReadSubRecord(stream, record)) return false;
        records.emplace(key, record);
      }
      // The inner records are gathered locally and stored once complete, so a cut inside them
      // drops this GUID's whole set while earlier GUIDs stay.
      m_kSubData.emplace(guid, records);
    }
  } else {
    whole = false;
  }
  if (!stream.PopCount(count, kEntryMin)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    SHardCoreEntry entry;
    if (!stream.Pop(entry.i64Value) || !stream.Pop(entry.Guid) || !stream.Pop(entry.byFlag) ||
        !ReadBlock(stream, entry.Data)) {
      return false;
    }
    // Entries have no key to match on, so reading twice without BeginVote between appends them
    // again.
    m_kEntries.push_back(entry);
  }
  // False here means an earlier container's count was refused, although those after it were
  // loaded.
  return whole;
}

Kt::HRESULT QdHardCoreDungeonParty::Init(const Kt::GUID& dungeonGuid, const Kt::GUID& ownerGuid,
                                         const std::vector<Kt::GUID>& charGuids) {
  m_kDungeonGuid = dungeonGuid;
  m_kOwnerGuid = ownerGuid;
  // Everyone enters with answer 1 and the state goes straight to HS_VOTING. BeginVote is not used,
  // as it would turn those answers back to 0.
  for (const Kt::GUID& guid : charGuids) InsertVoter(guid, 1);
  InsertVoter(ownerGuid, 1);
  SetState(HS_VOTING);
  m_i64StartTime = Kt::TSingleton<QdGameClock>::Instance().GetLocalTime64(1);
  return Kt::S_OK;
}
