#pragma once
// Joins the special grounds to the client: the super ground document read
// at start-up, the super ground's state on entering a map, its notices and
// its script functions; the Ixtorvak document's reader and the Ixtorvak
// window's script functions.
void InstallGrounds();
