// Received packets as the network threads hand them to the remote input
// manager: handled at once when they are the reason, clock or time packets,
// else queued, then taken and handled by the main thread's frame turn.
#include "client/app/QdMainThreadTasks.h"
#include "client/app/QdRemoteManager.h"
#include "fuzz/FuzzPacket.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QdRemoteManager* pkManager = [] {
    QdMainThreadTasks::Instance().SetMainThread();
    auto* pkNew = new QdRemoteManager;
    pkNew->SetUseSyncTime(true);
    return pkNew;
  }();
  Kt::Stream kPacket = fuzz::PacketOf(data, size);
  pkManager->PreProcessPacket(kPacket);
  Kt::Stream kQueued = fuzz::PacketOf(data, size);
  pkManager->AddPacket(kQueued);
  pkManager->UpdateInput();
  QdMainThreadTasks::Instance().RunPending();
  return 0;
}
