#include "client/features/dispatch/DispatchInstall.h"

#include "client/features/dispatch/DispatchRegistry.h"
#include "client/net/ports/DispatchPorts.h"

void InstallDispatchPorts() {
  static DispatchRegistry kRegistry;
  Ports().registry = &kRegistry;
}
