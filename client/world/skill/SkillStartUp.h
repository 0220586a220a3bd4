#pragma once
// What the client's start-up does for skills: actions find the key skill
// numbers and learned levels through the skill tree.
void StartUpSkills();
