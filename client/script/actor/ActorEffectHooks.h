#pragma once
// The actor's trail, weapon-sound and sound hooks over the client's effect
// parts: the trail manager, the weapon-sound table and the effect sound.

// Fills those ActorServices hooks.
void InstallActorEffectHooks();
