/*
 * Hands four script registration functions to the script setup and connects the quest code's
 * dialog notices to RouteContentQuestDialog.
 */
#include "client/features/contentquest/ContentQuestInstall.h"

#include "client/features/contentquest/ContentQuestDialog.h"
#include "client/features/contentquest/ContentQuestScripts.h"
#include "client/features/quest/QuestSeams.h"
#include "client/script/ScriptRegistrations.h"

void InstallContentQuest() {
  AddScriptRegistration(&RegistDailyQuestScript);
  AddScriptRegistration(&RegistRandomQuestScript);
  AddScriptRegistration(&RegistTacticsRandomQuestScript);
  AddScriptRegistration(&RegistWantedQuestScript);
  // This pointer holds one function, so the assignment replaces any earlier one.
  QuestSeams::Get().dailyQuestDialog = &RouteContentQuestDialog;
}
