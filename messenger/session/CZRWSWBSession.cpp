/*
 * Sends whiteboard data under the inherited m_key and asks for the associated session's key, where
 * a failed call and a reply of 0 look alike.
 */
#include "messenger/session/CZRWSWBSession.h"

#include "messenger/caller/ZRCall.h"
#include "messenger/requests/ZRSessionRequests.h"

uint32_t CZRWSWBSession::GetAssocSerialKey() {
  CZRWSGetAssocSerialKeyFunc request(m_key);
  return SendZRRequest(request) != 0 ? request.m_assocKey : 0;
}

uint32_t CZRWSWBSession::SendWBMessage(uint32_t value, const uint8_t* data, uint32_t length) {
  return CallZRRequest<CZRWSSendWBMessageFunc>(m_key, value, data, length);
}
