/*
 * Holds the client's couple record and search candidates and puts the couple marks on the
 * characters. Whether somebody is in a couple is stored on the player units as a partner GUID,
 * which BreakCouple clears on both sides and PlayCoupleMakeEffect sets on one. Access to players,
 * names, effects and the skill tree goes through World(), which can be replaced by SetWorld. The
 * two Send methods only build a command packet and change no state.
 */
#include "client/features/couple/QdClientCoupleMgr.h"

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/couple/ICoupleWorld.h"
#include "client/features/couple/ProgramCoupleWorld.h"
#include "rules/player/QdPlayer.h"

namespace {

constexpr uint8_t kAnswerCommand = 5;
constexpr uint8_t kInfoCommand = 7;
// The couple skill's group in the skill set.
constexpr int32_t kCoupleSkillGroup = 4;

// Returned by reference so that SetWorld can assign through it; the local static is ready at its
// first use, whatever the order of static initialisation.
ICoupleWorld*& InstalledWorld() {
  static ICoupleWorld* s_pkWorld = nullptr;
  return s_pkWorld;
}

}  // namespace

const SCoupleEffect QdClientCoupleMgr::kMakeEffect{"ef_couple_heart_begin_01", 8384, "Couple_Make", false};
const SCoupleEffect QdClientCoupleMgr::kWarpEffect{"ef_couple_heart_warp_01", 8385, "Couple_Warf", true};

QdClientCoupleMgr& QdClientCoupleMgr::Instance() {
  static QdClientCoupleMgr s_kInstance;
  return s_kInstance;
}

void QdClientCoupleMgr::SetWorld(ICoupleWorld* pkWorld) { InstalledWorld() = pkWorld; }

ICoupleWorld& QdClientCoupleMgr::World() {
  static ProgramCoupleWorld s_kProgram;
  // The installed world is not owned: it must live until SetWorld replaces it or puts null back.
  ICoupleWorld* pkWorld = InstalledWorld();
  return pkWorld != nullptr ? *pkWorld : s_kProgram;
}

bool QdClientCoupleMgr::IamHaveCouple() const {
  const QdPlayer* pkPlayer = World().GetPlayerUnit();
  return pkPlayer != nullptr && pkPlayer->GetCoupleGuid().IsNotNull();
}

bool QdClientCoupleMgr::IsSweetHeart() const {
  return World().GetPlayerUnit() != nullptr && m_kInfo.byKind == SCoupleInfo::kSweetHearts;
}

void QdClientCoupleMgr::Clear() {
  m_kInfo.Clear();
  m_kCandidates.clear();
  m_iCandidatePage = 0;
}

bool QdClientCoupleMgr::IsMe(const Kt::GUID& kGuid) const {
  Kt::GUID kMe;
  // Without a local player the answer is false, and kMe is not compared.
  return World().GetPlayerPilotGuid(kMe) && kMe == kGuid;
}

void QdClientCoupleMgr::BreakCouple(const Kt::GUID& kPlayer) {
  ICoupleWorld& kWorld = World();
  const bool bMe = IsMe(kPlayer);
  Kt::GUID kPartner;
  if (QdPlayer* pkPlayer = kWorld.FindPlayerActor(kPlayer)) {
    // The partner must be read before the GUID is cleared, or the step for the other side below
    // would find nobody.
    kPartner = pkPlayer->GetCoupleGuid();
    pkPlayer->SetCoupleGuid(Kt::GUID());
    kWorld.RedrawName(kPlayer);
    if (bMe) {
      pkPlayer->GetMySkill().EraseSkill(kCoupleSkillGroup, nullptr);
      kWorld.RebuildSkillTree(*pkPlayer);
    }
  }
  if (kPartner.IsNotNull()) {
    if (QdPlayer* pkPartner = kWorld.FindPlayerActor(kPartner)) {
      pkPartner->SetCoupleGuid(Kt::GUID());
      kWorld.RedrawName(kPartner);
    }
  }
  // The own record is cleared even when the player has no actor in the world.
  if (bMe) m_kInfo.Clear();
}

void QdClientCoupleMgr::PlayCoupleMakeEffect(const Kt::GUID& kPlayer, const Kt::GUID& kPartner) {
  ICoupleWorld& kWorld = World();
  QdPlayer* pkPlayer = kWorld.HasWorld() ? kWorld.FindPlayerActor(kPlayer) : nullptr;
  if (pkPlayer == nullptr) return;
  // Marks one direction only, so MadeCouple calls this twice with the GUIDs swapped.
  pkPlayer->SetCoupleGuid(kPartner);
  kWorld.RedrawName(kPlayer);
  kWorld.PlayEffect(kPlayer, kMakeEffect);
}

void QdClientCoupleMgr::LearnCoupleSkill(int32_t iSkillNo) {
  QdPlayer* pkPlayer = World().GetPlayerUnit();
  if (pkPlayer == nullptr) return;
  pkPlayer->GetMySkill().AddSkill(iSkillNo, 0);
  World().RebuildSkillTree(*pkPlayer);
}

bool QdClientCoupleMgr::Send_AnsCouple(const Kt::GUID& kRequester, uint8_t byAccept, uint8_t byKind) {
  Kt::Stream kPacket(PT_C_M_REQ_COUPLE_COMMAND, kAnswerCommand);
  // Requester, accept and kind are pushed in the order in which the packet carries them.
  kPacket.Push(kRequester);
  kPacket.Push(byAccept);
  kPacket.Push(byKind);
  return g_kNetwork.SendPacket(kPacket);
}

bool QdClientCoupleMgr::Send_ReqCoupleInfo() {
  return g_kNetwork.SendPacket(Kt::Stream(PT_C_M_REQ_COUPLE_COMMAND, kInfoCommand));
}
