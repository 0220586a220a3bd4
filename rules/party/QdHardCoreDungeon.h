#pragma once
// The hard-core dungeon as a party's contents: the members' vote on
// entering, and per character the data that goes with the run. While it is
// attached the party takes no waiting character (36), no new member (37)
// and neither further request (38). Runs under the lock of the party that
// calls it.
#include <cstdint>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/SIndexGuid.h"
#include "base/text/Stream.h"
#include "base/util/HResult.h"
#include "rules/items/QdInventory.h"
#include "rules/party/QdPartyContents.h"

// A voter's answer: 0 not answered, 1 agreed, any other another answer;
// with the GUID given with it. 17 raw bytes on the wire.
struct SHardCoreVote {
  static constexpr uint32_t kWireSize = 17;

  SHardCoreVote() = default;
  explicit SHardCoreVote(uint8_t answer) : Answer(answer) {}

  Kt::GUID Guid;
  uint8_t Answer = 0;
};

struct SHardCoreMemberData {
  QdInventory kInven;
  std::map<int32_t, int32_t> kValues;
  int32_t Value = -1;
  Kt::Stream Data;
};

struct SHardCoreSubData {
  std::map<int32_t, int32_t> kValues;
  int32_t iValue1 = 0;
  int32_t iValue2 = 0;
  int32_t iValue3 = 0;
  uint8_t byValue = 0;
  uint16_t wValue = 0;
  int32_t iValue4 = 0;
  int32_t iValue5 = 0;
  Kt::Stream Data;
};

struct SHardCoreEntry {
  int64_t i64Value = 0;
  Kt::GUID Guid;
  uint8_t byFlag = 0;
  Kt::Stream Data;
};

// Told once, at the end of the contents, its state and the votes.
class IHardCoreListener {
 public:
  virtual ~IHardCoreListener() = default;
  virtual void OnEnd(int32_t state, const std::map<Kt::GUID, SHardCoreVote>& votes) = 0;
};

class QdPartyContents_HardCoreDungeon : public QdPartyContents {
 public:
  using CONT_VOTE = std::map<Kt::GUID, SHardCoreVote>;
  using CONT_MEMBER_DATA = std::map<Kt::GUID, SHardCoreMemberData>;
  using CONT_SUB_DATA = std::map<Kt::GUID, std::map<Kt::GUID, SHardCoreSubData>>;
  using CONT_ENTRY = std::list<SHardCoreEntry>;

  enum EState : uint8_t { HS_IDLE = 0, HS_VOTING = 1, HS_VOTED = 2 };
  static constexpr int32_t kNoInvite = 36;
  static constexpr int32_t kNoJoin = 37;
  static constexpr int32_t kNoAction = 38;
  static constexpr uint8_t kNotVoting = 7;

  QdPartyContents_HardCoreDungeon() = default;
  ~QdPartyContents_HardCoreDungeon() override;

  void Attach(QdParty& party) override;
  int32_t CheckInvite() const override { return kNoInvite; }
  int32_t CheckJoin() const override { return kNoJoin; }
  int32_t CheckAction1() const override { return kNoAction; }
  int32_t CheckAction2() const override { return kNoAction; }
  // Whether the master left.
  bool RemoveMember(const Kt::GUID& charGuid, bool wasMaster) override;

  void AddVoter(const Kt::GUID& charGuid);
  Kt::HRESULT BeginVote();
  Kt::HRESULT SetVote(const Kt::GUID& charGuid, uint8_t answer);
  Kt::HRESULT SetVoteGuid(const Kt::GUID& charGuid, const Kt::GUID& guid);
  uint8_t GetVote(const Kt::GUID& charGuid) const;
  bool IsAllVoted() const;
  Kt::HRESULT EndVote();

  void WriteVoteToPacket(Kt::Stream& stream) const;
  bool ReadVoteFromPacket(Kt::Stream& stream);
  void WriteDataToPacket(Kt::Stream& stream) const;
  // Adds to the data held: a character already present keeps its record.
  bool ReadDataFromPacket(Kt::Stream& stream);

  uint8_t GetState() const { return m_byState; }
  int32_t GetParam() const { return m_iParam; }
  void SetParam(int32_t param) { m_iParam = param; }
  const SIndexGuid& GetGroundKey() const { return m_kGroundKey; }
  void SetGroundKey(const SIndexGuid& key) { m_kGroundKey = key; }
  const CONT_VOTE& GetVotes() const { return m_kVotes; }
  // Hands each member's vote to the functor, in member order; a vote it
  // answers false for is erased.
  template <typename Functor>
  void ForEachVote(Functor&& functor) {
    for (auto it = m_kVotes.begin(); it != m_kVotes.end();) {
      it = functor(it->first, it->second) ? std::next(it) : m_kVotes.erase(it);
    }
  }
  CONT_MEMBER_DATA& GetMemberData() { return m_kMemberData; }
  CONT_SUB_DATA& GetSubData() { return m_kSubData; }
  CONT_ENTRY& GetEntries() { return m_kEntries; }
  // Takes ownership.
  void SetListener(IHardCoreListener* listener) { m_pkListener.reset(listener); }

 protected:
  void SetState(uint8_t state) { m_byState = state; }
  // Inserts with the answer unless the character votes already.
  void InsertVoter(const Kt::GUID& charGuid, uint8_t answer) { m_kVotes.emplace(charGuid, SHardCoreVote(answer)); }

 private:
  uint8_t m_byState = HS_IDLE;
  int32_t m_iParam = 0;
  SIndexGuid m_kGroundKey;
  CONT_VOTE m_kVotes;
  CONT_MEMBER_DATA m_kMemberData;
  CONT_SUB_DATA m_kSubData;
  CONT_ENTRY m_kEntries;
  std::unique_ptr<IHardCoreListener> m_pkListener;
};

// The hard-core dungeon contents once the run is set up.
class QdHardCoreDungeonParty : public QdPartyContents_HardCoreDungeon {
 public:
  // The listed characters and the owner vote, agreed; the vote runs from the
  // game clock's present local time.
  Kt::HRESULT Init(const Kt::GUID& dungeonGuid, const Kt::GUID& ownerGuid, const std::vector<Kt::GUID>& charGuids);

  const Kt::GUID& GetDungeonGuid() const { return m_kDungeonGuid; }
  const Kt::GUID& GetOwnerGuid() const { return m_kOwnerGuid; }
  uint64_t GetStartTime() const { return m_i64StartTime; }

 private:
  Kt::GUID m_kDungeonGuid;
  Kt::GUID m_kOwnerGuid;
  uint64_t m_i64StartTime = 0;
};
