/*
 * Sends the upload session's requests under the inherited m_key. File events come through
 * FetchFileEvents, as for downloads, but the control codes 1, 2 and 3 travel in the upload
 * session's own request type, so the two Control sets are not interchangeable.
 */
#include "messenger/session/CZRFUSFileUploadSession.h"

#include "messenger/caller/ZRCall.h"
#include "messenger/requests/ZRSessionRequests.h"
#include "messenger/session/ZRFileSessionEvents.h"

uint32_t CZRFUSFileUploadSession::SendFile(const char16_t* path) {
  return CallZRRequest<CZRFUSSendFileFunc>(m_key, path);
}

uint32_t CZRFUSFileUploadSession::GetFileEvent(std::vector<CZRFileEvent>& events) {
  return FetchFileEvents(m_key, events);
}

uint32_t CZRFUSFileUploadSession::Control1(uint32_t value) {
  return CallZRRequest<CZRFUSControlFunc>(m_key, 1u, value);
}

uint32_t CZRFUSFileUploadSession::Control2(uint32_t value) {
  return CallZRRequest<CZRFUSControlFunc>(m_key, 2u, value);
}

uint32_t CZRFUSFileUploadSession::Control3(uint32_t value) {
  return CallZRRequest<CZRFUSControlFunc>(m_key, 3u, value);
}
