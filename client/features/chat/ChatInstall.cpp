#include "client/features/chat/ChatInstall.h"

#include "client/app/QdFrameRegistry.h"
#include "client/app/QdXmlObjectFactory.h"
#include "client/features/chat/ChatReport.h"
#include "client/features/chat/QdCilentFilterString.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/net/ports/DispatchPorts.h"

void InstallChat() {
  // Made now: its construction empties the filters the chat scripts set up.
  QdChatMgrClient::Instance();
  static ChatReport kReport;
  Ports().report = &kReport;
  QdXmlObjectFactory::Instance().Register(
      "CHAT_COMMAND", [] { return static_cast<QdIXmlObject*>(&QdChatMgrClient::Instance()); }, true);
  for (const char* pcDocument : {"BAD_WORD", "GOOD_WORD", "BLOCK_NICK_NAME", "IGNORE_WORD"}) {
    QdXmlObjectFactory::Instance().Register(
        pcDocument, [] { return static_cast<QdIXmlObject*>(&QdCilentFilterString::Instance()); }, true);
  }
  QdFrameRegistry::Instance().Add(QdFrameRegistry::CHAT,
                                  [](float, float) { QdChatMgrClient::Instance().FlushPendingLines(); });
}
