#pragma once
// A megaphone notice of the fire-love kind: its message and second name are
// the two names, its item's ability 208 the window's value.
#include <cstdint>
#include <string>

// Opens the fire-love window when it is not open and queues the message;
// false when the window cannot be made.
bool ShowFireLoveMegaphone(const std::wstring& kMessage, const std::wstring& kSecondName, int32_t iItemNo);
