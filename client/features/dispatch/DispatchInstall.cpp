#include "client/features/dispatch/DispatchInstall.h"

#include "client/features/dispatch/DispatchPetDefs.h"
#include "client/features/dispatch/DispatchRegistry.h"
#include "client/features/dispatch/DispatchSkillTree.h"
#include "client/features/dispatch/DispatchWindows.h"
#include "client/features/dispatch/DispatchWorldEvents.h"
#include "client/net/ports/DispatchPorts.h"

void InstallDispatchPorts() {
  static DispatchRegistry kRegistry;
  static DispatchWorldEvents kWorldEvents;
  static DispatchSkillTree kSkillTree;
  static DispatchPetDefs kPetDefs;
  static DispatchWindows kWindows;
  Ports().registry = &kRegistry;
  Ports().worldEvents = &kWorldEvents;
  Ports().skillTree = &kSkillTree;
  Ports().petDefs = &kPetDefs;
  Ports().windows = &kWindows;
}
