/*
 * Carries the couple and emporia answers of the window scripts to their senders, through one port
 * object that Install puts in the feature ports.
 */
#include "client/join/ProgramCommunityPort.h"

#include "client/features/couple/CoupleRequests.h"
#include "client/features/couple/QdClientCoupleMgr.h"
#include "client/features/pvp/EmporiaGuildScripts.h"
#include "client/uiscript/UIFeaturePorts.h"

namespace {

// The boxes answer with 1 or 0.
uint8_t Flag(int32_t value) { return value != 0 ? 1 : 0; }

}  // namespace

void ProgramCommunityPort::Install() {
  // A function static outlives the call, so the stored pointer stays valid, and a repeated Install
  // stores the same address.
  static ProgramCommunityPort s_kPort;
  FeaturePorts().community = &s_kPort;
}

// Both numbers shrink to 0 or 1, so a kind of 2 is sent as 1.
void ProgramCommunityPort::SendAnsCouple(const Kt::GUID& owner, int32_t answer, int32_t kind) {
  QdClientCoupleMgr::Send_AnsCouple(owner, Flag(answer), Flag(kind));
}

void ProgramCommunityPort::SendBreakCouple() { CoupleRequests::Send_BreakCouple(); }

void ProgramCommunityPort::SendWarpCouple() { CoupleRequests::Send_WarpCouple(); }

void ProgramCommunityPort::SendAnsSweetHeartQuest(const Kt::GUID& owner, int32_t answer, int32_t value) {
  CoupleRequests::Send_AnsSweetHeartQuest(owner, Flag(answer), value);
}

void ProgramCommunityPort::SendAnsCoupleQuest24(const Kt::GUID& owner, int32_t answer, int32_t value) {
  CoupleRequests::Send_AnsCoupleCmd24(owner, Flag(answer), value);
}

// The leading :: picks the global function; without it the method would call itself without end.
void ProgramCommunityPort::EmporiaGiveUp() { ::EmporiaGiveUp(); }
