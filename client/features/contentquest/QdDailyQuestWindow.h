#pragma once
// The daily quest window "FRM_ONEDAY_QUEST" an NPC's script opens: the
// NPC's daily quests in list order with the player's states, the selected
// quest's panel, and accepting or reporting the selection.
#include <cstdint>

#include "client/script/lwGUID.h"
#include "client/uiscript/lwUIWnd.h"

class QdDailyQuestWindow {
 public:
  static constexpr uint16_t PT_C_M_REQ_DAILY_QUEST_REPORT = 15123;

  static void CallDailyQuestUI(lwGUID kNpc, int32_t iTitleTextNo);
  static void SelectDailyQuest(lwUIWnd kItem);
  static void SendDailyQuestPacket();
  // No title remembered, as at start.
  static void Reset() { s_iTitleTextNo = 0; }

 private:
  // The title of the last call, for refreshing after a selection.
  static int32_t s_iTitleTextNo;
};
