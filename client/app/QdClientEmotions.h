#pragma once
// The local player's emotions and balloons asked for from chat and scripts:
// the chat's slash and at-sign commands, emotion keywords in chat text and
// the script's emotion by number all end in one request.
#include <cstdint>
#include <string>

#include "engine/system/NiPoint3.h"

class QdActor;

class QdClientEmotions {
 public:
  // Fills the chat's emotion hooks.
  static void Install();
  // "/keyword" asks for the emotion, "@keyword" for the balloon; whether
  // the line named one.
  static bool PlayCommand(const std::wstring& kLine);
  // Asks for the emotion whose keyword the chat text holds, when the player
  // may use it; whether it was asked for.
  static bool PlayKeyword(const std::wstring& kText);
  // Whether the player may use the emotion now, and where the actor stands.
  static bool CanPlay(int32_t iID, NiPoint3& kActorPos);
  // Asks for the emotion when the actor may start it now; for the balloon
  // in any state.
  static void RequestEmotion(int32_t iID);
  static void RequestBalloon(int32_t iID);
  // The request of the item of a kind (1 emotion, 2 balloon) from where the
  // actor stands; nothing without the actor or while it takes no action.
  static void SendEmotiRequest(const QdActor* pkActor, uint8_t byKind, int32_t iID);
};
