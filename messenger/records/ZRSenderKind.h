#pragma once
// Chat messages mark notices and system messages by their sender text;
// channel messages by a kind (1 notice, 2 system message, 0 otherwise).
#include <cstdint>

// 2 for "_SYSTEM_", 1 for "_NOTICE_" or "_OPEN_" (whole, case as written),
// otherwise 0.
uint32_t ZRKindOfSender(const char16_t* sender);
// "_NOTICE_" for kind 1, "_SYSTEM_" for kind 2, otherwise the sender.
const char16_t* ZRSenderOfKind(uint32_t kind, const char16_t* sender);
