#pragma once
// Joins the job-skill windows to the client: their script functions and
// the crafting history notice and the creation's result.
void InstallJobSkill();
