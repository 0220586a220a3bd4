#pragma once
// The actor utilities' hooks into the program: colour shadows are the
// particle manager's effects, and a shadow that does not hang goes to the
// deletion worker; a title item's achievement comes from the achievement
// table. The job-skill tools and the help system's guide have no program
// side yet and stay empty.
void InstallActorUtilSeams();
