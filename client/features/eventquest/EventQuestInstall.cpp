/*
 * Hooks the event quest feature into the client by adding its script registration and a reset
 * entry that clears the event quests.
 */
#include "client/features/eventquest/EventQuestInstall.h"

#include "client/app/QdResetRegistry.h"
#include "client/features/eventquest/EventQuestScripts.h"
#include "client/features/eventquest/QdEventQuestMan.h"
#include "client/script/ScriptRegistrations.h"

void InstallEventQuest() {
  AddScriptRegistration(&RegistEventQuestScript);
  QdResetRegistry::Instance().Add(QdResetRegistry::EVENT_QUEST_WINDOWS, [] { QdEventQuestMan::Instance().ClearEventQuest(); });
}
