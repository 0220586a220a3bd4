#pragma once
// What the application frame and the options ask about the local player:
// the live inventory, the pilot's equipment-hide ability, whether the boots
// may be hidden, the options' warning lines and the saved screenshots' line
// in the chat log.
void InstallClientPlayerHooks();
