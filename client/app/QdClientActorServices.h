#pragma once
// What pilots and actors ask of the application: whether the keyboard holds
// a key, whether an edit control takes the keys, the server's clock, and
// what the loaded world and the skill targeting keep for them.
void InstallClientActorServices();

struct ActorServices;
// The actors' status effects, through the program's status-effect world
// (made current here).
void InstallStatusEffectActorServices(ActorServices& kServices);
// The local input's key sequences and the custom summoner window.
void InstallInputActorServices(ActorServices& kServices);
// A unit's death and its costume display flags.
void InstallPlayerActorServices(ActorServices& kServices);
// Balloons over actors, through each actor's own talk balloon.
void InstallBalloonActorServices(ActorServices& kServices);
// A spoken line: the chat log and a balloon over the actor; the interface
// texts of the actors' messages.
void InstallSayActorServices(ActorServices& kServices);
// Map objects: a breakable object's place in its stack; actors' circle
// shadows.
void InstallMapObjectActorServices(ActorServices& kServices);
// What NPCs open through the program (their text dialogs).
void InstallNpcServices();
// What the name plates read of the game tables.
void InstallActorNameServices();
// The held trigger's question: the player's expedition and the yes/no box;
// the scripts' trigger rules.
void InstallTriggerActorServices(ActorServices& kServices);
