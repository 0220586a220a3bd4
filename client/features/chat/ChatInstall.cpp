#include "client/features/chat/ChatInstall.h"

#include "client/app/QdFrameRegistry.h"
#include "client/features/chat/ChatReport.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/net/ports/DispatchPorts.h"

void InstallChat() {
  // Made now: its construction empties the filters the chat scripts set up.
  QdChatMgrClient::Instance();
  static ChatReport kReport;
  Ports().report = &kReport;
  QdFrameRegistry::Instance().Add(QdFrameRegistry::CHAT,
                                  [](float, float) { QdChatMgrClient::Instance().FlushPendingLines(); });
}
