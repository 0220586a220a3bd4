/*
 * Connects the party manager to the rest of the client by filling the hooks, ports and sources
 * through which other features ask about the party. The small functions and classes ahead of
 * InstallParty are adapters that turn the manager's data into the form each asker expects. They
 * hold no party data themselves and fetch the manager anew on each call, so answers follow its
 * present state. InstallParty only stores functions and objects and does not touch the manager
 * itself, which keeps its creation for later.
 */
#include "client/features/party/PartyInstall.h"

#include "client/actor/ActorNameServices.h"
#include "client/actor/ActorServices.h"
#include "client/app/QdClientOverlayServices.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/QdResetRegistry.h"
#include "client/features/chat/ChatSeams.h"
#include "client/features/community/IPartyWindowSource.h"
#include "client/features/maps/MiniMapPartySource.h"
#include "client/features/party/PartyChecks.h"
#include "client/features/party/PartyColorShadow.h"
#include "client/features/party/PartyPort.h"
#include "client/features/party/PartyScriptGlobals.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/features/quest/QuestSeams.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/ScriptRegistrations.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/render/QdRenderMan.h"

namespace {

// Known parties answer at once; an unknown one is asked of the server and
// the member's name line follows its answer.
bool PartyRecordOf(const Kt::GUID& kParty, const Kt::GUID& kMember, ActorNameServices::SGroupRecord& kOut) {
  // On a miss kOut is left as it was and false is returned at once. The caller gets no record from
  // this call, only a request on its way.
  QdClientPartyMgr& kMgr = QdClientPartyMgr::Instance();
  SPartyInfo kInfo;
  if (!kMgr.GetPartyInfoForMember(kParty, kMember, kInfo)) {
    kMgr.RequestOtherPartyInfo(kParty, kMember);
    return false;
  }
  kOut.kMaster = kInfo.kMasterGuid;
  // A party without a name of its own is shown under the default name made from its GUID, so the
  // name line is not left blank.
  kOut.kName = kInfo.kName.empty() ? kMgr.GetDefaultPartyName(kParty) : kInfo.kName;
  kOut.iCount = kInfo.byMemberCount;
  kOut.iMax = kInfo.kOption.MaxMember;
  kOut.uiOption = kInfo.kOption.GetPublicTitle();
  return true;
}

// The manager is made on its first packet, once the text table is there
// for its default names.
class PartyFallback : public IPacketFallback {
 public:
  bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket) override {
    // The manager's own result goes back to the fallback chain, so a packet it does not handle is
    // not claimed here.
    return QdClientPartyMgr::Instance().ProcessPacket(usType, kPacket);
  }
};

bool IsMyPartyMember(const Kt::GUID& kUnit) { return PartyChecks::IsInPartyMemberGuid(kUnit); }

bool PartyMasterOf(Kt::GUID& kMaster) {
  // Outside a party kMaster stays untouched, so a caller may read it only after true.
  if (!PartyChecks::IsInParty()) return false;
  kMaster = QdClientPartyMgr::Instance().GetMasterGuid();
  return true;
}

int32_t PartyMemberCountOf() {
  // Outside a party the count is 0 whatever the manager holds.
  return PartyChecks::IsInParty() ? static_cast<int32_t>(QdClientPartyMgr::Instance().GetMemberCount()) : 0;
}

// A balloon's party is one the finder listed; joining it goes through its
// master.
bool ListedPartyOf(const Kt::GUID& kParty, SListedGroup& kOut) {
  PartyFinder::SPartyListInfo kEntry;
  // A party that the finder's list does not hold gives false and leaves kOut unchanged.
  if (!QdClientPartyMgr::Instance().FindListedParty(kParty, kEntry)) return false;
  kOut.members = kEntry.byMemberCount;
  kOut.maxMembers = kEntry.byMaxMember;
  kOut.option = kEntry.dwValue1;
  return true;
}

void JoinListedParty(const Kt::GUID& kParty) {
  QdClientPartyMgr& kMgr = QdClientPartyMgr::Instance();
  PartyFinder::SPartyListInfo kEntry;
  // The entry is looked up again at the moment of joining, because the list may have changed since
  // the balloon was drawn. If the party is gone from it, nothing is requested.
  if (kMgr.FindListedParty(kParty, kEntry)) kMgr.JoinPartyFromList(kEntry.kMasterGuid);
}

// The community's party windows draw the manager's party.
class PartyWindowSource : public IPartyWindowSource {
 public:
  // Each getter reads the manager when called, so a window that draws twice may get different
  // values, and lists arrive as the window's own copies.
  Kt::GUID PartyGuid() const override { return QdClientPartyMgr::Instance().GetPartyGuid(); }
  Kt::GUID MasterGuid() const override { return QdClientPartyMgr::Instance().GetMasterGuid(); }
  std::wstring PartyName() const override { return QdClientPartyMgr::Instance().GetPartyName(); }
  std::vector<tagPartyMember> Members() const override { return QdClientPartyMgr::Instance().GetMemberList(); }
  SPartyOption Option() const override { return QdClientPartyMgr::Instance().GetOption(); }
  bool IsInExpedition() const override { return QdClientPartyMgr::IsInExpedition(); }
  std::vector<std::pair<int32_t, int32_t>> ContinentAreas(int32_t iContinent) const override {
    return QdClientPartyMgr::Instance().GetContinentAreas(iContinent);
  }
};

}  // namespace

void InstallParty() {
  AddScriptRegistration(&RegisterPartyScripts);
  // The world and its name are ignored: whichever world is added, the whole party is refreshed.
  QdRenderMan::GetInstance().SetWorldAddedHook(
      "party", [](const std::string&, QdRenderWorld&) { QdClientPartyMgr::Instance().Refresh(); });
  // The false is the notify flag that PartyPort::ClearParty also passes on, so a reset empties the
  // party without notifying.
  QdResetRegistry::Instance().Add(QdResetRegistry::PARTY, [] { QdClientPartyMgr::Instance().Clear(false); });
  // This object, the port and the window source are installed by address and used after this
  // function has returned. They are static for that reason; as plain locals they would leave
  // dangling pointers behind.
  static PartyFallback kFallback;
  QdPacketDispatcher::Instance().Fallbacks().Install(EFallbackSlot::Party, &kFallback);
  static PartyPort kPort;
  Ports().party = &kPort;
  static PartyWindowSource kWindowSource;
  IPartyWindowSource::Install(&kWindowSource);
  MiniMapPartySource::Get().members = [] { return QdClientPartyMgr::Instance().GetMemberList(); };
  // Actions and name lines share one membership test, so they cannot disagree on who belongs to
  // the party.
  ActionSeams::Get().isPartyMember = &IsMyPartyMember;
  ActorNameServices::Get().isMyPartyMember = &IsMyPartyMember;
  ActorNameServices::Get().partyRecord = &PartyRecordOf;
  ActorServices::Get().partyGuid = [] { return QdClientPartyMgr::Instance().GetPartyGuid(); };
  ActorServices::Get().markPartyMember = &AddPartyColorShadow;
  ChatSeams::Get().isInParty = &PartyChecks::IsInParty;
  ChatSeams::Get().isPartyMemberName = [](const std::wstring& kName) {
    return QdClientPartyMgr::Instance().IsMemberName(kName);
  };
  QdClientWorldServices::InstallPartyMasterQuery(&PartyMasterOf);
  QdClientWorldServices::InstallPartyMemberLeftMap([](const Kt::GUID& kParty, const Kt::GUID& kMember) {
    QdClientPartyMgr::Instance().RemoveOtherPartyMember(kParty, kMember);
  });
  // Interface scripts and quests get the same counter, including its 0 outside a party.
  QdClientUIScriptServices::InstallPartyMemberCounter(&PartyMemberCountOf);
  QuestSeams::Get().partyMemberCount = &PartyMemberCountOf;
  // Listing and joining are installed as a pair, since both find the party in the finder's list by
  // the same GUID.
  QdClientOverlayServices::InstallPartyListing(&ListedPartyOf, &JoinListedParty);
}
