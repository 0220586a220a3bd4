#pragma once
// What pilots and actors ask of the application: whether the keyboard holds
// a key, whether an edit control takes the keys, the server's clock and the
// loaded world's floor.
void InstallClientActorServices();
