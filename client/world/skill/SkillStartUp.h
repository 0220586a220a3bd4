#pragma once
// What the client's start-up does for skills: actions find the key skill
// numbers and learned levels through the skill tree and hand their shown
// searches to the caster areas. The scripts' "GetSkillOption" and
// "SetSkillOption" are global functions of the script runtime, which reads
// the command-key option as a switch.

void StartUpSkills();
