/*
 * Sends a chat message under the inherited m_key, which SetKey must have set first.
 */
#include "messenger/session/CZRCSChatSession.h"

#include "messenger/caller/ZRCall.h"
#include "messenger/requests/ZRSessionRequests.h"

uint32_t CZRCSChatSession::SendChatMessage(const CZRChatMessage& message) {
  return CallZRRequest<CZRCSSendChatMessageFunc>(m_key, message);
}
