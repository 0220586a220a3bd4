#pragma once
// Joins the seal process to the client: its script globals, its results,
// the item use that opens its window and the frame that sends a held
// request.
void InstallSeal();
