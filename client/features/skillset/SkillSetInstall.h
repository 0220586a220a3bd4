#pragma once
// Joins the skill sets to the client: their script functions, the icon
// layer's port and the step a played set hands to the player's actor.
void InstallSkillSet();
