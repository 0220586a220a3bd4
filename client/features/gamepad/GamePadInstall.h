#pragma once
// Joins the gamepad set-up window's script class and its global
// "GetGamePadUI" to the scripts.
void InstallGamePad();
