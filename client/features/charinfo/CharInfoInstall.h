#pragma once
// Registers the character window's script functions with every script
// state and gives the window bindings its fill and panel refresh.
void InstallCharInfo();
