#pragma once
// Joins the job-skill windows to the client: their script functions.
void InstallJobSkill();
