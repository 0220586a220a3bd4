#pragma once
// Joins the anti-macro check to the client: the dispatcher's start and end
// packets of the check reach the pass-code window's handler.
void InstallMacroCheck();
