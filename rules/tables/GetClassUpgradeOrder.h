#pragma once
#include <cstddef>

// Walks the class upgrade chain from a class down to its base class (step
// 0), at most 10 steps, and gives the number of upgrades walked. steps, when
// given, receives each class of the chain at the index of its step; a step
// at stepCount or beyond is not stored.
int GetClassUpgradeOrder(int classNo, int* steps = nullptr, size_t stepCount = 0);
