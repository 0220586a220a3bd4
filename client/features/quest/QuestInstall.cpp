#include "client/features/quest/QuestInstall.h"

#include "client/app/QdClientWorldServices.h"
#include "client/features/quest/QdEventScriptSystem.h"

void InstallQuest() {
  QdIEventScriptSystem::Set(&QdEventScriptSystem::Instance());
  QdClientWorldServices::InstallFrameStep(QdWorldServices::EFrameStep::EventScripts, [](float fTime, float fFrameTime) {
    QdEventScriptSystem::Instance().Update(fTime, fFrameTime);
  });
}
