#pragma once
// The client's side of asking for an emotion or a balloon: the local checks
// and the request 19011. Nothing plays until the server's notice names it.
#include <cstdint>

#include "base/text/Stream.h"
#include "engine/system/NiPoint3.h"

class IActionActor;
class QdPlayer;

// Whether the actor may start the emotion now: not riding, down, blown up
// or in the air, and its action may be entered. An emotion without a full
// entry is not checked at all.
bool CheckCanDoEmotion(IActionActor* pkActor, int32_t iID);
// Whether the player may use the emotion from chat text or a script: it has
// a row of the emotion table and, unless its sub type is 0, the unlock flag
// numbered by the emotion is set.
bool IsEmotionUnlocked(const QdPlayer& kPlayer, int32_t iID);
// The request for an item of a kind (1 emotion, 2 balloon) from the actor's
// position, 25 below it.
Kt::Stream MakeEmotiRequest(uint8_t byKind, int32_t iID, const NiPoint3& kActorPos);
