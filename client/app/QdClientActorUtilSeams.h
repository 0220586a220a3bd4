#pragma once
// The actor utilities' hooks into the program: colour shadows are the
// particle manager's effects, and a shadow that does not hang goes to the
// deletion worker. The job-skill tools, the help system's guide and the
// achievement table have no program side yet and stay empty.
void InstallActorUtilSeams();
