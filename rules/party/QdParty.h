#pragma once
// A party of at most four characters with one master, its option record and
// member records, and the contents it does together. The centre server's
// party adds the set of characters waiting to join; the map server's party
// keeps the sum of the members' levels per location. Every operation holds
// the party's re-entrant lock, except the plain reads of the GUIDs and the
// expedition flag.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/memory/CCriticalSection.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "rules/party/QdPartyContents.h"
#include "rules/party/SPartyOption.h"
#include "rules/party/tagPartyMember.h"

class QdParty {
 public:
  using CONT_MEMBER = std::map<Kt::GUID, tagPartyMember>;

  static constexpr size_t kMaxMembers = 4;

  // Result codes of the add and remove operations.
  enum EResult : int32_t {
    PR_DONE = 1,
    PR_MASTER_CHANGED = 3,
    PR_EMPTY = 4,
    PR_WAITER_LEFT = 5,
    PR_ALREADY_WAITING = 10,
    PR_FULL = 13,
    PR_ALREADY_MEMBER = 19,
    PR_NOT_WAITING = 21,
    PR_WAITER_IS_MEMBER = 24,
    PR_NOT_MEMBER = 25,
  };
  // Member state bits.
  static constexpr uint8_t kStateClass = 0x01;
  static constexpr uint8_t kStateLevel = 0x02;
  static constexpr uint8_t kStateHP = 0x04;
  static constexpr uint8_t kStateMP = 0x08;
  static constexpr uint8_t kStatePos = 0x10;
  // The bits that bring the position with them.
  static constexpr uint8_t kStateWithPos = 0x16;

  QdParty() { QdParty::Clear(); }
  QdParty(const QdParty&) = delete;
  QdParty& operator=(const QdParty&) = delete;
  virtual ~QdParty();

  virtual void Init(const Kt::GUID& guid, const std::wstring& name, const SPartyOption& option);
  virtual void Clear();
  virtual bool SetMemberLocation(const Kt::GUID& charGuid, const SPartyLocation& location);
  // The state fields the mask (already read by the caller) announces; the
  // change bits; 0 with nothing read for a character that is no member.
  virtual uint8_t UpdateMemberState(const Kt::GUID& charGuid, uint8_t mask, Kt::Stream& stream);
  virtual int32_t AddMember(const tagPartyMember& member, bool mayBecomeMaster);
  virtual int32_t RemoveMember(const Kt::GUID& charGuid, const Kt::GUID& successor);

  const Kt::GUID& GetGuid() const { return m_kGuid; }
  const Kt::GUID& GetMasterGuid() const { return m_kMaster; }
  bool IsMaster(const Kt::GUID& guid) const { return m_kMaster == guid; }
  void SetExpeditionParty(bool on) { m_byInExpedition = on ? 1 : 0; }
  bool IsExpeditionParty() const { return m_byInExpedition != 0; }
  uint8_t GetExtraFlag() const { return m_byExtraFlag; }

  std::wstring GetName() const;
  SPartyOption GetOption() const;
  void SetOption(const SPartyOption& option);
  bool IsMember(const Kt::GUID& charGuid) const;
  size_t GetMemberCount() const;
  // The option's maximum when it is 1 to 4, else 4.
  int32_t GetMaxMember() const;
  bool GetMember(const Kt::GUID& charGuid, tagPartyMember& out) const;
  bool GetMemberLocation(const Kt::GUID& charGuid, SPartyLocation& out) const;
  bool GetMasterMember(tagPartyMember& out) const;
  // Points into the party: valid until the member leaves, used under the
  // party's lock.
  bool FindMember(const Kt::GUID& charGuid, tagPartyMember*& out);
  void GetMemberGuids(std::vector<Kt::GUID>& out, const Kt::GUID& except) const;
  // Member GUIDs when byMemberGuid, else character GUIDs, of the members on
  // the channel.
  void GetChannelMembers(std::vector<Kt::GUID>& out, bool byMemberGuid, int16_t channel,
                         const Kt::GUID& except) const;
  // The first member on the master's ground other than the one left out.
  bool GetMemberOnMasterGround(const Kt::GUID& except, Kt::GUID& out) const;
  int32_t CheckAction1() const;
  int32_t CheckAction2() const;
  bool WriteMemberState(const Kt::GUID& charGuid, uint8_t mask, Kt::Stream& stream) const;
  int32_t ChangeMemberCounter(const Kt::GUID& charGuid, bool up);
  int32_t GetMemberCounter(const Kt::GUID& charGuid) const;
  bool SetMemberCounter(const tagPartyMember& member);
  bool SetMemberHomeAddr(const Kt::GUID& charGuid, const SHomeAddr& address);
  // Takes ownership when it answers true.
  bool SetContents(QdPartyContents* contents);
  bool DelContents();
  bool HasContents() const;
  // The named member, or a random one when the GUID is null or no member.
  bool ChangeMaster(const Kt::GUID& guid);
  bool GetRand(tagPartyMember*& out);

  void WriteToPacket(Kt::Stream& stream) const;
  // Empties the members, then reads the count, the member records and the
  // fields after them; a field that does not read stays as it was and the
  // reading goes on. False when a field did not read.
  virtual bool ReadFromPacket(Kt::Stream& stream);
  void WriteMembersToPacket(Kt::Stream& stream) const;

 protected:
  Kt::CCriticalSection& Lock() const { return m_kLock; }
  const CONT_MEMBER& Members() const { return m_kMembers; }
  const QdPartyContents* Contents() const { return m_pkContents.get(); }

 private:
  Kt::GUID m_kGuid;
  std::wstring m_kName;
  Kt::GUID m_kMaster;
  SPartyOption m_kOption;
  uint8_t m_byInExpedition = 0;
  uint8_t m_byExtraFlag = 0;
  mutable Kt::CCriticalSection m_kLock;
  CONT_MEMBER m_kMembers;
  std::unique_ptr<QdPartyContents> m_pkContents;
};

// The centre server's party: a character joins only from the waiting set
// unless the add is forced.
class QdGlobalParty : public QdParty {
 public:
  QdGlobalParty() = default;
  void Clear() override;
  int32_t AddMember(const tagPartyMember& member, bool forced) override;
  int32_t RemoveMember(const Kt::GUID& charGuid, const Kt::GUID& successor) override;

  int32_t AddWaiter(const Kt::GUID& charGuid);
  bool IsWaiter(const Kt::GUID& charGuid) const;
  bool RemoveWaiter(const Kt::GUID& charGuid);
  void GetWaiterGuids(std::vector<Kt::GUID>& out) const;
  bool IsSoleMember() const;

 private:
  std::set<Kt::GUID> m_kWaiters;
};

// The map server's party: the sum of the members' levels per location,
// rebuilt after every change that can move it.
class QdLocalParty : public QdParty {
 public:
  QdLocalParty() = default;
  bool SetMemberLocation(const Kt::GUID& charGuid, const SPartyLocation& location) override;
  uint8_t UpdateMemberState(const Kt::GUID& charGuid, uint8_t mask, Kt::Stream& stream) override;
  int32_t AddMember(const tagPartyMember& member, bool mayBecomeMaster) override;
  int32_t RemoveMember(const Kt::GUID& charGuid, const Kt::GUID& successor) override;
  bool ReadFromPacket(Kt::Stream& stream) override;

  void UpdateLevelSum();
  bool GetLevelSum(const SPartyLocation& location, int32_t& out) const;
  // Appends without emptying; whether the vector holds any GUID afterwards.
  bool GetMemberGuidsAt(const SPartyLocation& location, std::vector<Kt::GUID>& out, const Kt::GUID& except) const;

 private:
  Kt::GUID m_kUnusedGuid;
  std::map<SPartyLocation, int32_t> m_kLevelSums;
};

class QdPlayer;
// Takes from a player in a party the effects that the class definitions of
// classes 1 to 58 name under ability 3101 (classes without one are skipped)
// and, unless kept, the party GUID.
void ClearPartyState(QdPlayer* player, bool keepParty);
