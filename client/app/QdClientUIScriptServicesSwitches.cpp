// The developer switch for scripted test packets, the sound manager's
// volumes, the player's macro-check flag and emotion check.
#include "client/app/QdClientEmotions.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/features/sound/QdSoundMan.h"
#include "rules/player/QdPlayer.h"

bool QdClientUIScriptServices::TestPacketsAllowed() { return ClientSwitches().bAllowTestPackets; }

// Hands the packet to the network object's queue; nothing is interpreted at this point.
void QdClientUIScriptServices::AddReceivedPacket(const Kt::Stream& kPacket) { g_kNetwork.QueuePacket(kPacket); }

void QdClientUIScriptServices::SetBgmVolume(float fVolume) { QdSoundMan::Instance().SetBgmVolume(fVolume); }

void QdClientUIScriptServices::SetEffectVolume(float fVolume) { QdSoundMan::Instance().SetEffectVolume(fVolume); }

// Returns false and changes nothing when there is no player unit or when the unit is not a
// QdPlayer, because the cast yields null in both cases.
bool QdClientUIScriptServices::SetPlayerMacroCheckFlag(uint8_t byFlag) {
  QdPlayer* pkPlayer = dynamic_cast<QdPlayer*>(PlayerUnit());
  if (pkPlayer == nullptr) return false;
  pkPlayer->GetMacroCheck().SetAsking(byFlag);
  return true;
}

bool QdClientUIScriptServices::PlayerMacroCheckFlag(uint8_t& byFlag) {
  QdPlayer* pkPlayer = dynamic_cast<QdPlayer*>(PlayerUnit());
  if (pkPlayer == nullptr) return false;
  // Only 0 or 1 comes out, so a script that set the flag to 3 cannot read 3 back. On a false
  // return byFlag keeps its old value.
  byFlag = pkPlayer->GetMacroCheck().IsAsking() ? 1 : 0;
  return true;
}

// The position is a non-const reference passed straight on, so CanPlay is able to change the
// caller's point.
bool QdClientUIScriptServices::CanPlayEmotion(int32_t iEmotion, NiPoint3& kActorPos) {
  return QdClientEmotions::CanPlay(iEmotion, kActorPos);
}
