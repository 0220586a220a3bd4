#pragma once
// What the skill scripts ask of the program beyond the actor's own
// operations: effects placed with a rotation or in the world, the camera
// switched to a camera object of the actor's scene, and a skill's hand
// turned as its caster's root node.
void InstallClientSkillServices();
