#pragma once
// The script value of the skill target areas: no state, every value stands
// for the client's two skill target managers.
class lwSkillTargetMan {};
