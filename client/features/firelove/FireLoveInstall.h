#pragma once
// Registers the fire-love window's script functions with every script state.
void InstallFireLove();
