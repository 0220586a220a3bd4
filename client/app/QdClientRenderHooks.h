#pragma once
// What actors and world objects ask of the renderer: a model texture from
// the texture cache; every geometry of a subtree choosing its shader again
// after a light or alpha change; an actor's place on the world camera's
// screen; culling and drawing an actor with its late-drawn particles, which
// the actor's overlay pass leaves out.
void InstallClientRenderHooks();
