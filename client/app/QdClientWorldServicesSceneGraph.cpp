/*
 * Creates the multithreaded scene graph updater, sized by the number of processors, or returns
 * null when its switch is off.
 */
#include "client/app/QdClientSwitches.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/QdMultiThreadSceneGraphUpdater.h"
#include "engine/system/NiSystemDescription.h"

QdMultiThreadSceneGraphUpdater* QdClientWorldServices::CreateSceneGraphUpdater() {
  if (!ClientSwitches().bUseMTSGU) return nullptr;
  const NiSystemDescription* pkSystem = NiSystemDescription::Get();
  // Without a system description one processor is assumed. The caller receives a raw new object
  // and has to release it.
  return new QdMultiThreadSceneGraphUpdater(pkSystem != nullptr ? pkSystem->GetProcessorCount() : 1, true);
}
