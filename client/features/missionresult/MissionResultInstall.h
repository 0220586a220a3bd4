#pragma once
// Joins the result screens to the program: the world they use, the
// dispatcher's port, readers and chain slot, their creation when the
// interface is built, their drawing over the world and their release at
// shut-down.
void InstallMissionResult();
