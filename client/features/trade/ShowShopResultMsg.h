#pragma once
// True for result 0; any other result shows its message box and is false.
#include <cstdint>

bool ShowShopResultMsg(uint8_t byResult);
