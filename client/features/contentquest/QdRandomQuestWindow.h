#pragma once
// The random and tactics random quest lists in "FRM_RANDOM_QUEST", the
// buttons that announce a quest to run, and the requests to build a list
// and to accept or report its quests. The player goes through a list in
// order: the quest at the cleared count is the current one, later ones
// stay hidden.
#include <cstdint>

#include "client/uiscript/lwUIWnd.h"

class QdRandomQuestWindow {
 public:
  static constexpr uint16_t PT_C_M_REQ_BUILD_RANDOM_QUEST = 15124;
  static constexpr uint16_t PT_C_M_REQ_ACCEPT_RANDOM_QUEST = 15125;
  static constexpr uint16_t PT_C_M_REQ_REPORT_RANDOM_QUEST = 15126;
  static constexpr uint16_t PT_C_M_REQ_BUILD_TACTICS_RANDOM_QUEST = 15127;

  static void CallRandomQuestUI(bool bSelectCurrent);
  static void CallRandomTacticsQuestUI(bool bSelectCurrent);
  static void CallRandomQuestBtn(bool bFlash);
  static void CallRandomTacticsQuestBtn(bool bFlash);
  static void SendReqBuildRandomQuest();
  static void SendReqBuildTacticsRandomQuest();
  static void SendReqRandomQuestFunc(lwUIWnd kWindow);
  static void SelectRandomQuest(lwUIWnd kItem);

 private:
  static void CallButton(const wchar_t* pwcButton, bool bCanRun, int32_t iType, bool bFlash);
  static void ShowRandomQuestWindow(int32_t iType, bool bSelectCurrent);
  static void SendBuildRequest(bool bBuilt, int32_t iType, uint16_t usPacket);
};
