#pragma once
// A trigger's script functions run with the trigger's script class: the
// world's services call them through what this installs.
class QdActor;

void InstallTriggerScriptCall();
// The yes to a held trigger's question: the actor lets the trigger's action
// run, and the trigger it stands in runs it at once when it is the world's
// and switched on.
void ConfirmHeldTrigger(QdActor& kActor);
