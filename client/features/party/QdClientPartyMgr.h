#pragma once
// The client's one party manager: the local player's party (GUID, name,
// master, options and member records), what the server reported of other
// parties seen around the player, the guard against repeating a join
// request, and the default party names. It takes the party packets offered
// through the dispatcher's fallback chain. Every read hands out copies:
// nothing outlives the party lock.
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/memory/CCriticalSection.h"
#include "base/memory/TObjectPool.h"
#include "base/text/GUID.h"
#include "base/text/SIndexGuid.h"
#include "client/features/party/SPartyInfo.h"
#include "client/features/party/SPartyListInfo.h"
#include "client/features/party/SPartyPeopleInfo.h"
#include "client/features/party/SPartyRecentRequest.h"
#include "client/net/IPacketFallback.h"
#include "client/uiscript/IUIPartyPort.h"
#include "rules/party/SPartyOption.h"
#include "rules/party/tagPartyMember.h"

namespace XUI {
class CXUI_Wnd;
}

class QdClientPartyMgr : public IPacketFallback {
 public:
  static constexpr size_t kMemberLimit = 100;
  static constexpr float kRequestGuardSeconds = 5.0f;
  static constexpr uint16_t PT_C_N_REQ_PARTY_INFO = 15029;

  static QdClientPartyMgr& Instance();

  QdClientPartyMgr();
  ~QdClientPartyMgr() override;
  QdClientPartyMgr(const QdClientPartyMgr&) = delete;
  QdClientPartyMgr& operator=(const QdClientPartyMgr&) = delete;

  // Ends my party. Both modes take the units' party GUIDs, the shadows and
  // the marks back; notifying also writes the chat line and refreshes the
  // windows, the silent mode drops the pending party questions.
  void Clear(bool bNotify);
  // A member whose name is listed already keeps its record; the shadow,
  // party GUID and chat registration still go to the reported character.
  void AddMember(const tagPartyMember& kMember);
  void UpdatePartyInfo(const SPartyInfo& kInfo);
  void RefreshMyPartyInfo();
  // The party windows refreshed under the party lock (a world joined).
  void Refresh();
  void ResetPendingPartyInfo();
  void ClearOtherPartyName();

  bool FindMember(const Kt::GUID& kCharGuid, tagPartyMember& kOut) const;
  bool FindMemberByName(const std::wstring& kName, tagPartyMember& kOut) const;
  std::vector<tagPartyMember> GetMemberList() const;
  size_t GetMemberCount() const;
  bool IsMember(const Kt::GUID& kCharGuid) const;
  bool IsMemberName(const std::wstring& kName) const;
  Kt::GUID GetMemberGuidAt(int32_t iIndex) const;
  bool GetMemberNameAt(int32_t iIndex, std::wstring& kOut) const;
  void SetMemberGround(const Kt::GUID& kCharGuid, const SIndexGuid& kGround);

  bool GetOtherPartyInfo(const Kt::GUID& kPartyGuid, SPartyInfo& kOut) const;
  // Remembers the character as one of the party's when the party is known.
  bool GetPartyInfoForMember(const Kt::GUID& kPartyGuid, const Kt::GUID& kCharGuid, SPartyInfo& kOut);
  std::wstring GetDefaultPartyName(const Kt::GUID& kGuid) const;
  bool IsDefaultPartyName(const std::wstring& kName) const;

  void AddRecentRequest(const SPartyRecentRequest& kRequest);
  // False while a request to the character is younger than five seconds.
  bool CheckRecentRequestByName(const std::wstring& kName);
  bool CheckRecentRequestByGuid(const Kt::GUID& kCharGuid);

  std::wstring GetPartyName() const;
  Kt::GUID GetMasterGuid() const;
  Kt::GUID GetPartyGuid() const;
  SPartyOption GetOption() const;
  void SetOption(const SPartyOption& kOption);
  // The option edit in progress, sent by the change request.
  SPartyOption GetFindOption() const;
  void SetFindOption(const SPartyOption& kOption);
  void ClearPartyStateModify() { m_bPartyStateModify = 0; }
  // The last trip offered to a member's ground: its fare, tower group and
  // destination key, for the box's answer.
  void SetMoveTarget(const UIPaidDungeonEntry& kTarget) { m_kMoveTarget = kTarget; }
  UIPaidDungeonEntry GetMoveTarget() const { return m_kMoveTarget; }
  uint8_t GetPartyStateModify() const { return m_bPartyStateModify; }

  bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket) override;
  // A code of the result table as a chat line; nothing outside 0 to 42,
  // for a code without text or while in an expedition.
  void ShowPartyResultMsg(int32_t iCode);
  void RefreshPartyUI();
  void RemoveMemberByGuid(const Kt::GUID& kCharGuid, std::wstring* pkName);
  void RemoveOtherPartyMember(const Kt::GUID& kPartyGuid, const Kt::GUID& kCharGuid);
  // Asks the server once for a party not known yet; the character's name
  // line is refreshed when the answer comes.
  void RequestOtherPartyInfo(const Kt::GUID& kPartyGuid, const Kt::GUID& kCharGuid);
  void SetPlayerPartyGuid(const Kt::GUID& kCharGuid, const Kt::GUID& kPartyGuid);
  void RefreshActorName(const Kt::GUID& kCharGuid);
  void RemoveFarMemberMarkers();

  // The people-find list: nine to a page, at most nine pages, one for an
  // empty list.
  static constexpr int32_t kPeoplePerPage = 9;
  static int32_t PageCountOf(size_t uiEntries);
  int32_t GetPeopleFindPageCount() const;
  // Draws the page into "SFRM_PARTY_PEOPLE_FIND" in the sort method's
  // order; a page outside the count or a closed window changes nothing.
  void RefreshPeopleFindList(int32_t iPage);
  void SetPeopleFindSortMethod(int32_t iMethod) { m_iPeopleFindSortMethod = iMethod; }
  int32_t GetPeopleFindSortMethod() const { return m_iPeopleFindSortMethod; }
  int32_t GetPeopleFindPage() const { return m_iPeopleFindPage; }
  void SetPeopleFindPage(int32_t iPage) { m_iPeopleFindPage = iPage; }

  // The party finder list: the pages of one list key, nine parties to a
  // window page, at most nine pages.
  int32_t GetPartyListPageCount() const;
  // Draws the page of the parties of the area kind (0 for all) into
  // "SFRM_PARTY_PART_FIND" once the list is complete; a page outside the
  // count or a missing window draws nothing.
  void FillPartyList(int32_t iPage, int32_t iFilter);
  // Draws an incomplete list as if complete, opening the window first.
  void ShowPartyListPage(int32_t iPage, int32_t iFilter);
  // The finder's order: the player's ground first, then parties whose
  // master is within five levels, then the others, full parties last; a
  // party that takes nobody (state 3) leaves.
  static void OrderPartyList(std::vector<PartyFinder::SPartyListInfo>& kList);
  void ClearPartyList();
  bool FindListedParty(const Kt::GUID& kPartyGuid, PartyFinder::SPartyListInfo& kOut) const;
  // The channel of the listed party of the master; 0xFFFF when not listed.
  uint16_t GetPartyListEntryChannel(const Kt::GUID& kMasterGuid) const;
  // The join request through the master of a listed party.
  void JoinPartyFromList(const Kt::GUID& kMasterGuid);
  static int32_t GetPartyKindText(int32_t iKind);
  // The finder's tooltips of the party listed under the master: where it
  // is, and its members with its item rule and comment; false for a master
  // not listed (and, for the place, a ground without a name).
  bool GetPartyAreaToolTip(const Kt::GUID& kMasterGuid, std::wstring& kOut) const;
  bool GetPartyMemberToolTip(const Kt::GUID& kMasterGuid, std::wstring& kOut) const;
  // The party options' area choices of a continent: (number, area text)
  // pairs in their order, from the party-area table; none for a continent
  // past the first one the table lacks.
  using AreaChoices = std::vector<std::pair<int32_t, int32_t>>;
  AreaChoices GetContinentAreas(int32_t iContinent) const;
  // "GetPartyListAreaName": the continent's areas of the number are added to
  // the list window (each its text, with the text number as custom data);
  // then the list's first item is picked ("OnSelectParty_Area") with
  // bSelect, or else removed.
  void FillAreaList(bool bSelect, int32_t iArea, int32_t iContinent, XUI::CXUI_Wnd* pkWindow) const;
  static void FillAreaList(const AreaChoices& kAreas, bool bSelect, int32_t iArea, XUI::CXUI_Wnd* pkWindow);
  int32_t GetPartyListPage() const { return m_iPartyListPage; }
  void SetPartyListPage(int32_t iPage) { m_iPartyListPage = iPage; }
  int32_t GetPartyListSortMethod() const { return m_iPartyListSortMethod; }
  void SetPartyListSortMethod(int32_t iMethod) { m_iPartyListSortMethod = iMethod; }

  // Whether the local player is in an expedition: the expedition's part
  // installs it; none means never.
  static void SetExpeditionQuery(std::function<bool()> fnQuery);
  static bool IsInExpedition();
  // The dungeon vote window's slot of a member who left or was removed:
  // the dungeon windows install it; none means no window to clear.
  using VoteSlotClearer = void (*)(const Kt::GUID& kCharGuid);
  static void SetVoteSlotClearer(VoteSlotClearer pfnClear);
  static void ClearVoteSlot(const Kt::GUID& kCharGuid);

 private:
  tagPartyMember* FindMemberNoLock(const Kt::GUID& kCharGuid) const;
  tagPartyMember* FindMemberByNameNoLock(const std::wstring& kName) const;
  const tagPartyMember* MemberAt(int32_t iIndex) const;
  bool CheckRecentRequest(const std::function<bool(const SPartyRecentRequest&)>& fnMatches);

  void RecvJoinInvite(Kt::Stream& kPacket, bool bJoinRequest);
  void RecvJoinAnswer(Kt::Stream& kPacket);
  void RecvAddMember(Kt::Stream& kPacket);
  void RecvPartyJoined(Kt::Stream& kPacket);
  void RecvMemberLeft(Kt::Stream& kPacket);
  void RecvMemberMapMove(Kt::Stream& kPacket);
  void RecvDestroyParty(Kt::Stream& kPacket);
  void RecvChangeMaster(Kt::Stream& kPacket);
  void RecvMemberState(Kt::Stream& kPacket);
  void RecvChangeOption(Kt::Stream& kPacket);
  void RecvKickout(Kt::Stream& kPacket);
  void RecvResult(Kt::Stream& kPacket, int32_t iAbsent);
  void RecvPartyInfo(Kt::Stream& kPacket);
  void RecvUnitPartyGuid(Kt::Stream& kPacket);
  void RecvNeedItem(Kt::Stream& kPacket);
  void RecvMemberHome(Kt::Stream& kPacket);
  void RecvPrivateRegist(Kt::Stream& kPacket);
  void RecvPrivateUnregist();
  void RecvFinderJoin(Kt::Stream& kPacket);
  void RecvPeopleList(Kt::Stream& kPacket);
  void RecvMemberItems(Kt::Stream& kPacket);
  void ReceivePartyListPage(Kt::Stream& kPacket);
  const PartyFinder::SPartyListInfo* FindListedByMasterNoLock(const Kt::GUID& kMasterGuid) const;
  // A listed ground's name: its definition's name string, or the ground
  // number's without a definition.
  static bool ListedGroundName(int32_t iGroundNo, std::wstring& kOut);
  // At a list's end: the grounds the finder never lists leave it, and the
  // area kind of every entry is read from its ground's definition.
  void DropUnlistedGrounds();
  void MarkPartyListAreaKinds();
  std::vector<SPartyPeopleInfo> SortedPeople() const;
  void AfterMemberGone(const Kt::GUID& kCharGuid);

  std::wstring m_kPartyName;
  Kt::GUID m_kMasterGuid;
  Kt::GUID m_kPartyGuid;
  SPartyOption m_kOption;
  uint8_t m_bPrivateRegist = 0;
  uint8_t m_bPartyStateModify = 0;
  SPartyOption m_kFindOption;
  UIPaidDungeonEntry m_kMoveTarget;
  int32_t m_iPeopleFindPage = 0;
  int32_t m_iPeopleFindSortMethod = 1;
  mutable Kt::CCriticalSection m_kLock;
  std::list<tagPartyMember*> m_kContMember;
  Kt::TObjectPool<tagPartyMember> m_kMemberPool;
  std::map<Kt::GUID, std::vector<Kt::GUID>> m_kPendingPartyInfo;
  std::map<Kt::GUID, SPartyInfo> m_kOtherPartyInfo;
  std::vector<std::wstring> m_kDefaultPartyName;
  std::list<SPartyRecentRequest> m_kRecentRequest;
  std::map<Kt::GUID, SPartyPeopleInfo> m_kPeopleList;
  Kt::GUID m_kPartyListKey;
  int16_t m_sPartyListRecvPage = 0;
  int16_t m_sPartyListPageCount = 0;
  int32_t m_iPartyListPage = 0;
  int32_t m_iPartyListSortMethod = 2;
  std::map<Kt::GUID, PartyFinder::SPartyListInfo> m_kPartyList;
};
