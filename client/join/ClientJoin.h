#pragma once
// The program's installation: the application's parts, then the features
// that stand above it, each filling its hooks, ports and slots.
void JoinClientParts();
