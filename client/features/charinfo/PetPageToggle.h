#pragma once
// The key and HUD toggle of the own character window's pet page.

namespace charinfo {

// Shows the pet page, opening the character window when it is not open;
// closes the window when it already shows the page.
void CallPetUI();

}  // namespace charinfo
