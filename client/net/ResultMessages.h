#pragma once
// The messages of result codes shared by several cases.
#include <cstdint>

// An item operation's result: true for 0 (nothing shown); any other code
// shows its message box (codes without a row the general one, 790413), and
// four codes also write the text to the chat log. False then.
bool ShowItemResultMessage(int32_t code);

// Only 0x80004024 shows anything: warning 791519.
void ShowResultWarning(int32_t code);
