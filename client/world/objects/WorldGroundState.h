#pragma once
// The loaded world's ground-state value as the server last sent it (bit 0:
// the ground's battle runs). A new current world starts at 0.
#include <cstdint>

uint32_t GetWorldGroundState();
void SetWorldGroundState(uint32_t uiState);
