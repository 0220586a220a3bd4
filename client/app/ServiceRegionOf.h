#pragma once
// The running client's service-region number.
#include <cstdint>

int32_t CurrentServiceRegion();
