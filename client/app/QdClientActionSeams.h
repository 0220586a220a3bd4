#pragma once
// The actions' hooks into the program: the application's single mode and
// frame count, the XML loader's cache, the resource counters, the graphics
// options, the keys, the chat log and the camera's height adjustment. The
// party and the defence mode have no program side yet and stay empty.
void InstallActionSeams();
