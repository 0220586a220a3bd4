#pragma once
// The scene-file loaders of the physics classes, registered and removed in
// one order by the physics library's start-up and shutdown.
void RegisterPhysXLoaders();
void UnregisterPhysXLoaders();
