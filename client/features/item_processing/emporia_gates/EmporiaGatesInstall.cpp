/*
 * Binds TriggerObjectInfo packets to the gate owner list; the world is fetched on each packet, not
 * once at install time.
 */
#include "client/features/item_processing/emporia_gates/EmporiaGatesInstall.h"

#include "client/features/item_processing/emporia_gates/EmporiaGateOwners.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/world/QdWorld.h"

void InstallEmporiaGates() {
  Ports().Install(EPacketReceiver::TriggerObjectInfo, [](uint16_t, Kt::Stream& kPacket) {
    EmporiaGateOwners::RecvEmporiaGateOwnerList(QdWorld::GetWorld(), kPacket);
  });
}
