#pragma once
// A one-shot sound at the local player's actor, heard from 80 to 180.
#include <string>

// False, nothing played, without the player's pilot or actor.
bool PlaySoundAtPlayerActor(const std::string& kId);
