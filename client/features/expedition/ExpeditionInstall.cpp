/*
 * Hooks the expedition into the chat, reset, packet, party, name line, overlay and box code by
 * handing each a function or object to call. The lookups in the anonymous namespace are such
 * functions: they read the one QdClientExpeditionMgr and return false when it has nothing to tell.
 * InstallExpedition only stores these hooks, so the lookups run later, when their holders call
 * them.
 */
#include "client/features/expedition/ExpeditionInstall.h"

#include "client/actor/ActorNameServices.h"
#include "client/app/QdClientOverlayServices.h"
#include "client/app/QdResetRegistry.h"
#include "client/features/chat/ChatSeams.h"
#include "client/features/expedition/ExpeditionRequests.h"
#include "client/features/expedition/ExpeditionScriptGlobals.h"
#include "client/features/expedition/QdClientExpeditionMgr.h"
#include "client/features/expedition/UIPartyPort.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/UIFeaturePorts.h"

namespace {

// Known expeditions answer at once; an unknown one is asked of the server
// and the member's name line follows its answer.
bool ExpeditionRecordOf(const Kt::GUID& kExpedition, const Kt::GUID& kMember,
                        ActorNameServices::SGroupRecord& kOut) {
  QdClientExpeditionMgr& kMgr = QdClientExpeditionMgr::Instance();
  SExpeditionInfo kInfo;
  if (!kMgr.GetExpeditionInfoForMember(kExpedition, kMember, kInfo)) {
    // The caller gets false now and kOut stays untouched; a later call can succeed once the
    // manager holds the answer.
    kMgr.RequestExpeditionInfo(kExpedition, kMember);
    return false;
  }
  kOut.kMaster = kInfo.kMasterGuid;
  kOut.kName = kInfo.kName;
  kOut.iCount = kInfo.byMemberCount;
  kOut.iMax = kInfo.byMaxMember;
  kOut.uiOption = kInfo.kOption.GetPublic();
  return true;
}

// Unlike ExpeditionRecordOf, a miss here asks the server for nothing.
bool ListedExpeditionOf(const Kt::GUID& kExpedition, SListedGroup& kOut) {
  SExpeditionInfo kInfo;
  if (!QdClientExpeditionMgr::Instance().GetExpeditionInfo(kExpedition, kInfo)) return false;
  kOut.members = kInfo.byMemberCount;
  kOut.maxMembers = kInfo.byMaxMember;
  kOut.option = kInfo.kOption.GetPublic();
  return true;
}

// The chat shows its members' lines in the register's tail.
bool ExpeditionTeamOf(const Kt::GUID& kMember, int32_t& iTeam, bool& bLeader) {
  const QdClientExpeditionMgr& kMgr = QdClientExpeditionMgr::Instance();
  // For a stranger, or outside an expedition, iTeam and bLeader keep the values the caller gave
  // them.
  if (!IsInExpedition() || !kMgr.IsMember(kMember)) return false;
  iTeam = kMgr.GetTeamOfMember(kMember);
  bLeader = kMgr.GetMasterGuid() == kMember;
  return true;
}

}  // namespace

void InstallExpedition() {
  ChatSeams::Get().expeditionTeam = &ExpeditionTeamOf;
  AddScriptRegistration(&RegisterExpeditionScripts);
  QdResetRegistry::Instance().Add(QdResetRegistry::EXPEDITION, [] { QdClientExpeditionMgr::Instance().Clear(); });
  QdPacketDispatcher::Instance().Fallbacks().Install(EFallbackSlot::Expedition, &QdClientExpeditionMgr::Instance());
  QdClientPartyMgr::SetExpeditionQuery(&IsInExpedition);
  ActorNameServices::Get().expeditionRecord = &ExpeditionRecordOf;
  // Join itself is handed over, so joining from the listing passes the same checks as any other
  // join.
  QdClientOverlayServices::InstallExpeditionListing(&ListedExpeditionOf, &ExpeditionRequests::Join);
  // Static, because the port table keeps the pointer after this function returns.
  static UIPartyPort kUIPort;
  FeaturePorts().party = &kUIPort;
}
