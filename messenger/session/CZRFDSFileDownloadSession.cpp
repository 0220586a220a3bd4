/*
 * Sends the download session's requests under the inherited m_key and copies replies out to the
 * caller. The three Control calls share one request type and differ only in the code 1, 2 or 3
 * placed before the value.
 */
#include "messenger/session/CZRFDSFileDownloadSession.h"

#include "messenger/caller/ZRCall.h"
#include "messenger/requests/ZRSessionRequests.h"
#include "messenger/session/ZRFileSessionEvents.h"

// The capacity counts char16_t units, not bytes; a caller whose array is shorter than the default
// 260 must pass its real size.
uint32_t CZRFDSFileDownloadSession::GetDownloadDir(char16_t* directory, size_t capacity) {
  CZRFDSGetDownloadDirFunc request(m_key);
  const uint32_t result = SendZRRequest(request);
  return CopyReplyText(result, request.m_directory, directory, capacity);
}

uint32_t CZRFDSFileDownloadSession::SetDownloadDir(const char16_t* directory) {
  return CallZRRequest<CZRFDSSetDownloadDirFunc>(m_key, directory);
}

uint32_t CZRFDSFileDownloadSession::GetFileEvent(std::vector<CZRFileEvent>& events) {
  return FetchFileEvents(m_key, events);
}

uint32_t CZRFDSFileDownloadSession::Control1(uint32_t value) {
  return CallZRRequest<CZRFDSControlFunc>(m_key, 1u, value);
}

uint32_t CZRFDSFileDownloadSession::Control2(uint32_t value) {
  return CallZRRequest<CZRFDSControlFunc>(m_key, 2u, value);
}

uint32_t CZRFDSFileDownloadSession::Control3(uint32_t value) {
  return CallZRRequest<CZRFDSControlFunc>(m_key, 3u, value);
}
