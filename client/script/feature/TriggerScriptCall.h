#pragma once
// A trigger's script functions run with the trigger's script class: the
// world's services call them through what this installs.
void InstallTriggerScriptCall();
