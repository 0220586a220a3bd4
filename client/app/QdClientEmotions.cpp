/*
 * Turns chat commands, chat keywords and direct calls into emotion or balloon requests to the
 * server. The text is first matched to a number by the emotion manager, then the player's state is
 * checked, and SendEmotiRequest builds and sends the packet. How much is checked before that last
 * step differs by path, but its own test of actor and action lock holds for all of them.
 */
#include "client/app/QdClientEmotions.h"

#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/chat/ChatSeams.h"
#include "client/ui/EmotiRequests.h"
#include "client/ui/QdEmotiMgr.h"
#include "rules/player/QdPlayer.h"

namespace {

QdActor* EmotionPlayerActor() { return dynamic_cast<QdActor*>(QdPilotMan::Get().GetPlayerActor()); }

}  // namespace

void QdClientEmotions::Install() {
  ChatSeams& kSeams = ChatSeams::Get();
  kSeams.emotionCommand = &PlayCommand;
  kSeams.emotionKeyword = &PlayKeyword;
}

// True means that the line named an entry, not that a request went out: the request may still be
// dropped when the actor cannot act. A line with any other first character gives false.
bool QdClientEmotions::PlayCommand(const std::wstring& kLine) {
  if (kLine.empty()) return false;
  const QdEmotiMgr& kManager = QdEmotiMgr::Instance();
  int32_t iID = 0;
  if (kLine[0] == L'/') {
    if (!kManager.FindEmotionByText(kLine, iID, 1)) return false;
    RequestEmotion(iID);
    return true;
  }
  if (kLine[0] == L'@') {
    if (!kManager.FindBalloonByText(kLine, iID, 1)) return false;
    RequestBalloon(iID);
    return true;
  }
  return false;
}

bool QdClientEmotions::PlayKeyword(const std::wstring& kText) {
  int32_t iID = 0;
  NiPoint3 kPos;
  // The order matters, since iID is set by the search and CanPlay needs it. The position it
  // returns is not used here because SendEmotiRequest reads the actor's position itself.
  if (!QdEmotiMgr::Instance().FindEmotionByText(kText, iID, -1) || !CanPlay(iID, kPos)) return false;
  SendEmotiRequest(EmotionPlayerActor(), EMOTI_KIND_EMOTION, iID);
  return true;
}

bool QdClientEmotions::CanPlay(int32_t iID, NiPoint3& kActorPos) {
  const auto* pkPlayer = dynamic_cast<const QdPlayer*>(QdPilotMan::Get().GetPlayerUnit());
  QdActor* pkActor = EmotionPlayerActor();
  // The null tests come first because the later ones dereference both pointers; kActorPos is
  // written only when all of them pass.
  if (!pkPlayer || !pkActor || pkActor->IsActionLock() || !IsEmotionUnlocked(*pkPlayer, iID) ||
      !CheckCanDoEmotion(pkActor, iID)) {
    return false;
  }
  kActorPos = pkActor->GetPos(true);
  return true;
}

void QdClientEmotions::RequestEmotion(int32_t iID) {
  QdActor* pkActor = EmotionPlayerActor();
  if (CheckCanDoEmotion(pkActor, iID)) SendEmotiRequest(pkActor, EMOTI_KIND_EMOTION, iID);
}

void QdClientEmotions::RequestBalloon(int32_t iID) { SendEmotiRequest(EmotionPlayerActor(), EMOTI_KIND_BALLOON, iID); }

void QdClientEmotions::SendEmotiRequest(const QdActor* pkActor, uint8_t byKind, int32_t iID) {
  // Balloons get their only test of the actor here, as RequestBalloon checks nothing beforehand.
  if (!pkActor || pkActor->IsActionLock()) return;
  g_kNetwork.SendPacket(MakeEmotiRequest(byKind, iID, pkActor->GetPos(true)));
}
