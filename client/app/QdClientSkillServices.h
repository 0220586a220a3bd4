#pragma once
// What the skill scripts ask of the program beyond the actor's own
// operations: effects placed with a rotation or in the world, and the
// camera switched to a camera object of the actor's scene.
void InstallClientSkillServices();
