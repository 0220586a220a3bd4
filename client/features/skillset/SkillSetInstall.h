#pragma once
// Joins the skill set window to the client: its script functions.
void InstallSkillSet();
