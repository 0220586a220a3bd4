#pragma once
// What actors and world objects ask of the renderer: a model texture from
// the texture cache, and every geometry of a subtree choosing its shader
// again after a light or alpha change.
void InstallClientRenderHooks();
