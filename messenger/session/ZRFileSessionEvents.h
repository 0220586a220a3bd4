#pragma once
// The file events of an upload or download session, which both kinds of
// file session ask for with the same request.
#include <cstdint>
#include <vector>

class CZRFileEvent;

// The reply's events replace the caller's: 1, or 0 with them untouched.
uint32_t FetchFileEvents(uint32_t key, std::vector<CZRFileEvent>& events);
