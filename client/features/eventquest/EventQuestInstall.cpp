#include "client/features/eventquest/EventQuestInstall.h"

#include "client/app/QdFrameRegistry.h"
#include "client/features/eventquest/EventQuestScripts.h"
#include "client/features/eventquest/QdEventQuestMan.h"
#include "client/script/ScriptRegistrations.h"

void InstallEventQuest() {
  AddScriptRegistration(&RegistEventQuestScript);
  QdFrameRegistry::Instance().Add(QdFrameRegistry::DISCONNECT_FLUSH,
                                  [](float, float) { QdEventQuestMan::Instance().Clear(); });
}
