#include "client/features/dispatch/DispatchInstall.h"

#include "client/features/dispatch/DispatchRegistry.h"
#include "client/features/dispatch/DispatchWorldEvents.h"
#include "client/net/ports/DispatchPorts.h"

void InstallDispatchPorts() {
  static DispatchRegistry kRegistry;
  static DispatchWorldEvents kWorldEvents;
  Ports().registry = &kRegistry;
  Ports().worldEvents = &kWorldEvents;
}
