#pragma once
// The combo advisor's hooks of the actions and of the skill scripts: the
// hints follow the actions the local player enters and the combo's state.
void InstallComboAdvisorHooks();
