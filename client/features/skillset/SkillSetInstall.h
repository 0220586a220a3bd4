#pragma once
// Joins the skill sets to the client: their script functions and the skill
// tree's script class, the icon layer's and the message boxes' ports and the
// step a played set hands to the player's actor.
void InstallSkillSet();
