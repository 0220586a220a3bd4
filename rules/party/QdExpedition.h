#pragma once
// An expedition: up to four team parties and a standby list (team 5) under
// one master, with a member list that keeps every member's name, level,
// class, gauges, active flag and team. The team parties live in the owner's
// party registry; the expedition keeps their GUIDs. Instances exist for the
// centre server's and the map server's party kinds. The lock order is the
// expedition's own lock, then a party's.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/memory/CCriticalSection.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "rules/party/ExpeditionRecords.h"
#include "rules/party/QdParty.h"

template <class T>
class QdExpedition {
 public:
  using CONT_PARTY = std::map<Kt::GUID, T*>;
  using CONT_MEMBER = std::map<Kt::GUID, tagExpeditionMember>;

  static constexpr int32_t kMaxMembers = 8;
  static constexpr size_t kFullTeam = 4;

  enum EResult : int32_t {
    ER_DONE = 1,
    ER_NOT_FOUND = 9,
    ER_REQUEST_PENDING = 10,
    ER_ALREADY_IN = 11,
    ER_FULL = 13,
    ER_ALREADY_MEMBER = 24,
    ER_STANDBY_NOT_EMPTY = 39,
  };

  QdExpedition() = default;
  QdExpedition(const QdExpedition&) = delete;
  QdExpedition& operator=(const QdExpedition&) = delete;
  virtual ~QdExpedition() = default;

  virtual void Init(const Kt::GUID& guid, const std::wstring& name, const SExpeditionOption& option);
  virtual void Clear();
  virtual int32_t AddToParty(const tagPartyMember& member, T* party);
  virtual int32_t Join(const SExpeditionUser& user, T*& party, int32_t& team);
  virtual int32_t ReservedCheck(int32_t, int32_t) { return ER_DONE; }
  virtual bool AddParty(T* party);
  virtual bool ReservedTest(int32_t) { return false; }
  virtual int32_t GetTeamCount() const;
  virtual int32_t GetMemberCount() const;
  virtual bool IsMaster(const Kt::GUID& guid) const { return m_kMaster == guid; }
  virtual bool IsMember(const Kt::GUID& charGuid) const;
  // Answers false, the master unchanged, when there is no one to make master.
  virtual bool ChangeMaster(const Kt::GUID& guid);
  virtual void GetTeamGuids(std::vector<Kt::GUID>& out) const;
  virtual bool IsStandby(const Kt::GUID& charGuid) const;
  virtual bool AddStandby(const tagPartyMember& member);
  virtual void GetStandbyList(std::vector<tagPartyMember>& out) const;
  virtual bool RemoveStandby(const Kt::GUID& charGuid);
  virtual void WriteToPacket(Kt::Stream& stream) const;
  virtual bool ReadFromPacket(Kt::Stream& stream);
  virtual void WriteToPacket_Client(Kt::Stream& stream) const;
  virtual bool ReadFromPacket_Client(Kt::Stream& stream);
  virtual bool AddMember(const tagPartyMember& member, tagExpeditionMember& out, uint16_t team, bool active);
  virtual bool AddMember(const SExpeditionUser& user, tagExpeditionMember& out, uint16_t team, bool active);
  virtual bool RemoveMember(const Kt::GUID& charGuid);
  virtual void GetMemberGuids(std::vector<Kt::GUID>& out, const Kt::GUID& except) const;
  virtual bool GetExpeditionMember(const Kt::GUID& charGuid, tagExpeditionMember& out) const;
  virtual bool GetMemberInfo(const Kt::GUID& charGuid, tagPartyMember& out) const;
  virtual bool ClearMembers();

  // A random entry of the member list, as its team or standby record; false
  // when the expedition is empty or the pick is in no team and not waiting.
  bool GetRand(tagPartyMember& out) const;
  T* FindParty(const Kt::GUID& partyGuid) const;
  // The owner's registry; the owner keeps it alive while set.
  void SetPartyRegistry(const CONT_PARTY* registry) { m_pkPartyRegistry = registry; }

  const Kt::GUID& GetGuid() const { return m_kGuid; }
  void SetGuid(const Kt::GUID& guid) { m_kGuid = guid; }
  const std::wstring& GetName() const { return m_kName; }
  void SetName(const std::wstring& name) { m_kName = name; }
  const Kt::GUID& GetMasterGuid() const { return m_kMaster; }
  const SExpeditionOption& GetOption() const { return m_kOption; }
  int32_t GetMaxMember() const { return m_iMaxMember; }
  int32_t GetMaxTeam() const { return m_iMaxTeam; }

 protected:
  Kt::CCriticalSection& Lock() const { return m_kLock; }
  void LogEmpty(bool changeMaster, int line) const;

  Kt::GUID m_kGuid;
  std::wstring m_kName;
  Kt::GUID m_kMaster;
  SExpeditionOption m_kOption;
  int32_t m_iMaxMember = 0;
  int32_t m_iMaxTeam = 0;
  Kt::GUID m_kNpcGuid;
  mutable Kt::CCriticalSection m_kLock;
  std::vector<Kt::GUID> m_kTeams;
  std::vector<tagPartyMember> m_kStandby;
  CONT_MEMBER m_kMembers;
  const CONT_PARTY* m_pkPartyRegistry = nullptr;
};

extern template class QdExpedition<QdGlobalParty>;
extern template class QdExpedition<QdLocalParty>;

// The centre server's expedition: join requests that expire after 60
// seconds, joining a chosen team, and the expedition list entry.
class QdGlobalExpedition : public QdExpedition<QdGlobalParty> {
 public:
  using CONT_JOIN_REQUEST = std::map<Kt::GUID, uint32_t>;
  static constexpr uint32_t kRequestMs = 60000;

  int32_t Join(const SExpeditionUser& user, QdGlobalParty*& party, int32_t& team) override;
  int32_t ReservedCheck(int32_t a, int32_t b) override;
  virtual int32_t AddJoinRequest(const Kt::GUID& charGuid);
  virtual int32_t RemoveJoinRequest(const Kt::GUID& charGuid);

  // Teams 1 to 4 that exist; 9 for any other number.
  int32_t JoinTeam(const tagPartyMember& member, int32_t team, QdGlobalParty*& party);
  bool HasJoinRequest(const Kt::GUID& charGuid) const { return m_kJoinRequests.count(charGuid) != 0; }
  bool CanJoinTeam(int32_t team) const;
  bool UpdateMember(const tagExpeditionMember& member);
  void GetJoinRequests(CONT_JOIN_REQUEST& out) const;
  void WriteSummary(Kt::Stream& stream) const;
  // Drops the requests whose expiry lies before the tick, across the wrap.
  void ExpireJoinRequests(uint32_t now);

 private:
  CONT_JOIN_REQUEST m_kJoinRequests;
};

// The map server's copy of an expedition.
class QdLocalExpedition : public QdExpedition<QdLocalParty> {
 public:
  void Init(const Kt::GUID& guid, const std::wstring& name, const SExpeditionOption& option) override;
  void Clear() override;
  int32_t ReservedCheck(int32_t a, int32_t b) override;
  virtual int32_t JoinParty(const SExpeditionUser& user, QdLocalParty* party);

  int32_t CheckStandbyEmpty() const;
  const Kt::GUID& GetNpcGuid() const { return m_kNpcGuid; }
  bool GetMemberGuidsAt(const SPartyLocation& location, std::vector<Kt::GUID>& out, const Kt::GUID& except) const;
  bool RemoveParty(const QdLocalParty* party);
  bool SetMemberInactive(const Kt::GUID& charGuid);
  // 1 for a character the member list lacks.
  uint16_t GetMemberTeam(const Kt::GUID& charGuid) const;
  void WriteSummary(Kt::Stream& stream) const;
};
