/*
 * Fetches file events for whichever file session the key names; the key alone tells upload from
 * download.
 */
#include "messenger/session/ZRFileSessionEvents.h"

#include "messenger/caller/ZRCall.h"
#include "messenger/records/CZRFileEvent.h"
#include "messenger/requests/ZRSessionRequests.h"

uint32_t FetchFileEvents(uint32_t key, std::vector<CZRFileEvent>& events) {
  CZRFUDSGetFileEventFunc request(key);
  const uint32_t result = SendZRRequest(request);
  return CopyReply(result, request.m_events, events);
}
