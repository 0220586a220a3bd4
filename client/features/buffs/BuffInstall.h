#pragma once
// Joins the buff list to the program: the status effects of the local
// player, the character's entry, the end-time notice and the scripts.
void InstallBuffs();
