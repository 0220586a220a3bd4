#pragma once
// The process-wide count of disconnection notices with code 12 since the
// last realm list; with the "UseLoginFailExit" switch on, the third ends
// the client. The realm-list handler resets it.
#include <cstdint>

void ResetLoginFailCount();
// Counts one more failure and answers the count.
uint32_t AddLoginFailCount();
