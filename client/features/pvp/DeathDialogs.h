#pragma once
// The death dialog that fits the ground the local player died on, and on
// his revival the closing of what it opened. The ground attribute is
// compared whole, never by single bits.

// Opened after the local player's death, unless his automatic revive went
// ahead; nothing without a loaded world.
void OpenDeathDialog();
// Closed on the local player's revival, after the plain death dialogs.
void CloseDeathDialogs();
