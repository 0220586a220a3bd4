#pragma once
// The coloured shadow under a party member's character, put on when the
// member joins or its character finishes loading, taken off when it leaves.
#include "base/text/GUID.h"

constexpr int32_t kPartyShadowSlot = 9191;

void AddPartyColorShadow(const Kt::GUID& kCharGuid);
void RemovePartyColorShadow(const Kt::GUID& kCharGuid);
