#pragma once
// One fire-love message: the two names, the value its item gives the window
// and the local time at which it arrived.
#include <cstdint>
#include <string>

#include "base/text/SYSTEMTIME.h"

struct SFireLoveSMS {
  std::wstring kFirstName;
  std::wstring kSecondName;
  int32_t iValue = 0;
  win32::SYSTEMTIME kReceived{};
};
