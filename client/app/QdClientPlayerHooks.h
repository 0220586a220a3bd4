#pragma once
// What the application frame and the options ask about the local player:
// the live inventory, the pilot's equipment-hide ability, whether the boots
// may be hidden, the options' warning lines and the saved screenshots' line
// in the chat log.
#include <cstdint>

class QdInventory;

void InstallClientPlayerHooks();

// The local player's live inventory; null without a local player.
QdInventory* LocalPlayerInventory();
// An interface text on the warning line.
void ShowWarningText(int32_t iTextNumber);
