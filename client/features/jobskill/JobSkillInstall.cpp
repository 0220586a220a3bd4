/*
 * Hooks the job-skill feature into the client's shared registries in one call: four script
 * registration functions, two packet receivers, the unlock callbacks and the crafting port.
 */
#include "client/features/jobskill/JobSkillInstall.h"

#include "client/app/QdClientUIScriptServices.h"
#include "client/features/jobskill/JobSkillCraftingPort.h"
#include "client/features/jobskill/JobSkillCreateCycle.h"
#include "client/features/jobskill/JobSkillHistory.h"
#include "client/features/jobskill/JobSkillItemScripts.h"
#include "client/features/jobskill/JobSkillLearn.h"
#include "client/features/jobskill/JobSkillLearnScripts.h"
#include "client/features/jobskill/JobSkillViewScripts.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/ScriptRegistrations.h"

void InstallJobSkill() {
  AddScriptRegistration(&RegisterJobSkillItemScript);
  AddScriptRegistration(&RegisterJobSkillViewScript);
  AddScriptRegistration(&RegisterJobSkillLearnScript);
  AddScriptRegistration(&RegisterJobSkillNfyScript);
  // The lambda fits the handler to the receiver's signature: the packet type is dropped, as the
  // handler takes the stream alone.
  Ports().Install(EPacketReceiver::JobSkillWindowUpdate, [](uint16_t, Kt::Stream& kPacket) { OnRecvCreateHistory(kPacket); });
  // Passes two function pointers: one lists a skill's unlocks, the other queues and shows those
  // reached.
  QdClientUIScriptServices::InstallJobSkillUnlocks(&JobSkillUnlocks, &ShowJobSkillUnlockNotice);
  Ports().Install(EPacketReceiver::JobSkillItemResult, [](uint16_t, Kt::Stream& kPacket) { OnRecvCreateResult(kPacket); });
  JobSkillCraftingPort::Install();
}
