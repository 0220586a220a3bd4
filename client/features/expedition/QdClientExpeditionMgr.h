#pragma once
// The client's one expedition manager: the local player's expedition (GUID,
// name, master, option and members in teams), what the server reported of
// expeditions seen around the player, the finder and invitation lists, the
// recent invitations and join requests, and the members without the
// dungeon's key item. It takes the expedition packets offered through the
// dispatcher's fallback chain. Every read hands out copies: nothing
// outlives the expedition lock.
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/memory/CCriticalSection.h"
#include "base/memory/TObjectPool.h"
#include "base/text/GUID.h"
#include "client/features/expedition/SExpeditionInfo.h"
#include "client/features/expedition/SExpeditionListEntry.h"
#include "client/features/expedition/SExpeditionRequest.h"
#include "client/features/expedition/SExpeditionUserEntry.h"
#include "client/net/IPacketFallback.h"
#include "rules/party/ExpeditionRecords.h"

class QdClientExpeditionMgr : public IPacketFallback {
 public:
  static constexpr size_t kMemberLimit = 100;
  static constexpr int32_t kMembersPerTeam = 4;
  static constexpr uint16_t PT_C_N_REQ_EXPEDITION_INFO = 15623;

  static QdClientExpeditionMgr& Instance();

  QdClientExpeditionMgr();
  ~QdClientExpeditionMgr() override;
  QdClientExpeditionMgr(const QdClientExpeditionMgr&) = delete;
  QdClientExpeditionMgr& operator=(const QdClientExpeditionMgr&) = delete;

  // Ends my expedition; the finder and user lists, the information cache
  // and the NPC values stay.
  void Clear();
  // Keeps the NPC and takes its row of the NPC table; false, with the
  // other values left, without a row.
  bool SetNpcGuid(const Kt::GUID& kNpcGuid);
  // Forgets the expedition NPC's row (its GUID stays).
  void ResetNpcInfo();
  // A member whose name is listed already keeps its record; the master
  // goes first.
  void AddMember(const tagExpeditionMember& kMember);
  void RemoveMember(const Kt::GUID& kCharGuid, std::wstring* pkName);
  bool FindMember(const Kt::GUID& kCharGuid, tagExpeditionMember& kOut) const;
  bool IsMember(const Kt::GUID& kCharGuid) const;
  bool IsMemberName(const std::wstring& kName) const;
  bool IsMaster(const Kt::GUID& kCharGuid) const;
  int32_t GetMemberCount() const;
  int32_t GetTeamOfMember(const Kt::GUID& kCharGuid) const;
  int32_t GetMaxTeamNumber() const;
  int32_t GetTeamMemberCount(int32_t iTeam) const;
  // The level of the master's unit in view; 0 when the master is not seen.
  int32_t GetMasterLevel() const;
  std::vector<tagExpeditionMember> GetContMember() const;
  std::vector<Kt::GUID> GetNoKeyItemMember() const;
  std::map<Kt::GUID, SExpeditionUserEntry> GetUserList() const;
  void ClearNoKeyItemMember();

  void StoreExpeditionInfo(const SExpeditionInfo& kInfo);
  void RefreshMyExpeditionInfo();
  bool GetExpeditionInfo(const Kt::GUID& kExpeditionGuid, SExpeditionInfo& kOut) const;
  // Remembers the character as one showing the expedition when it is known.
  bool GetExpeditionInfoForMember(const Kt::GUID& kExpeditionGuid, const Kt::GUID& kCharGuid, SExpeditionInfo& kOut);
  // Asks the server for the expedition once per waiting character.
  void RequestExpeditionInfo(const Kt::GUID& kExpeditionGuid, const Kt::GUID& kCharGuid);
  void RemoveInfoMember(const Kt::GUID& kExpeditionGuid, const Kt::GUID& kCharGuid);

  void AddSentInvite(const SExpeditionRequest& kRequest);
  void AddSentInviteByGuid(const Kt::GUID& kCharGuid);
  void AddSentJoin(const Kt::GUID& kExpeditionGuid);
  // False while a request is younger than the seconds; older ones go.
  bool CheckSentInvite(const Kt::GUID& kCharGuid, float fSeconds);
  bool CheckSentJoin(const Kt::GUID& kExpeditionGuid, float fSeconds);
  Kt::GUID FindInviteChar(const Kt::GUID& kExpeditionGuid) const;
  void RefreshActorName(const Kt::GUID& kCharGuid);

  Kt::GUID GetExpeditionGuid() const;
  Kt::GUID GetMasterGuid() const;
  std::wstring GetName() const;
  SExpeditionOption GetOption() const;
  void SetOption(const SExpeditionOption& kOption);
  int32_t GetMaxMember() const;
  Kt::GUID GetNpcGuid() const;
  // The chosen NPC's map, and the registration window's title, description
  // and picture.
  int32_t GetNpcMapNo() const;
  int32_t GetTitleTextNo() const;
  int32_t GetInfoTextNo() const;
  std::wstring GetImagePath() const;
  // The finder list's page shown, from 1.
  void SetListPage(int32_t iPage);
  int32_t GetListPage() const;
  // The finder list: eight rows a page, one to eight pages.
  int32_t GetListPageCount() const;
  // Draws the page (from 1) into "SFRM_PARTY_PART_FIND"; a page outside
  // the count or a closed window changes nothing.
  void ShowListPage(int32_t iPage);
  // The member's hit points on its team's bar when that bar is open.
  void RefreshMemberHPBar(const Kt::GUID& kCharGuid);

  bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket) override;

 private:
  tagExpeditionMember* FindMemberNoLock(const Kt::GUID& kCharGuid) const;
  tagExpeditionMember* FindMemberByNameNoLock(const std::wstring& kName) const;
  static bool CheckSent(std::list<SExpeditionRequest>& kSent, float fSeconds,
                        bool (*pfnMatches)(const SExpeditionRequest&, const Kt::GUID&), const Kt::GUID& kKey);

  bool ReadMyExpedition(Kt::Stream& kPacket, uint16_t usType);
  void RecvMyExpedition(Kt::Stream& kPacket);
  void RecvJoinRequest(Kt::Stream& kPacket, bool bInvitation);
  void RecvJoinAnswer(Kt::Stream& kPacket);
  void RecvMemberJoined(Kt::Stream& kPacket);
  void RecvMemberGone(Kt::Stream& kPacket, bool bKicked);
  void RecvEnded(int32_t iTextNo);
  void RecvLeaveAnswer(Kt::Stream& kPacket);
  void RecvMasterChange(Kt::Stream& kPacket);
  void RecvFinderList(Kt::Stream& kPacket);
  void RecvInfo(Kt::Stream& kPacket);
  void RecvInviteAnswer(Kt::Stream& kPacket);
  void RecvOptionChange(Kt::Stream& kPacket);
  void RecvTeamChange(Kt::Stream& kPacket);
  void RecvFullTeam(Kt::Stream& kPacket);
  void RecvUserList(Kt::Stream& kPacket);
  void RecvUnitExpedition(Kt::Stream& kPacket);
  void RecvMemberState(Kt::Stream& kPacket);
  void RecvBossTimer(Kt::Stream& kPacket);
  void RecvMemberValues(Kt::Stream& kPacket);
  void RecvNoKeyItem(Kt::Stream& kPacket);
  void RecvEntryResult(Kt::Stream& kPacket);
  // The local player's party ends with the expedition; false without a
  // player unit.
  bool EndMyParty();

  SExpeditionOption m_kOption;
  Kt::GUID m_kExpeditionGuid;
  Kt::GUID m_kMasterGuid;
  std::wstring m_kName;
  int32_t m_iListPage = 1;
  Kt::GUID m_kNpcGuid;
  int32_t m_iNpcMapNo = 0;
  int32_t m_aiNpcValues[3] = {};  // copied with the row; nothing reads them
  int32_t m_iMaxMember = 0;
  int32_t m_iTitleTextNo = 0;
  std::wstring m_kImagePath;
  int32_t m_iInfoTextNo = 0;
  mutable Kt::CCriticalSection m_kLock;
  std::vector<tagExpeditionMember*> m_kContMember;
  Kt::TObjectPool<tagExpeditionMember> m_kMemberPool;
  std::map<Kt::GUID, std::set<Kt::GUID>> m_kInfoWaiter;
  std::map<Kt::GUID, SExpeditionInfo> m_kContInfo;
  std::map<Kt::GUID, SExpeditionUserEntry> m_kUserList;
  std::vector<SExpeditionListEntry> m_kExpeditionList;
  std::list<SExpeditionRequest> m_kSentInvite;
  std::list<SExpeditionRequest> m_kSentJoin;
  std::vector<Kt::GUID> m_kNoKeyItemMember;
};

// The local player's unit carries an expedition GUID.
bool IsInExpedition();
void SetPlayerExpeditionGuid(const Kt::GUID& kCharGuid, const Kt::GUID& kExpeditionGuid);
