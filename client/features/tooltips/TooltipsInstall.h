#pragma once
// Joins the tooltip forms to the program: their script functions.
void InstallTooltips();
