#pragma once
// Joins the login road and the selection stage to the running client: the
// dispatcher's ports for the road, the realm lists, the selection answers
// and the stage's extra character slots, the login
// window's notice of a failed connect (run on the main thread), the
// messenger's start-up and log-in in its service region, the character's
// intro movie before its entry, the tutorial question of a new character,
// the entering character's level kept and its class's camera, and the
// script classes and functions ("ChannelWnd", "SelectStage", the login
// and preview functions), registered in every script state opened afterwards;
// the preload of the default equipment at start-up and, at shut-down, the
// release of the selection stage and the wiping of the account's password.
// Called once by the client's start-up, before the script state opens.
void InstallLoginRoad();
