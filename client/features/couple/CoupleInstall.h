#pragma once
// Joins the couple manager to the client: the couple answers and the
// sweetheart notices, the couple states waiting for actors (arrival,
// loading, moves), the names' couple marks, the partner's name for the
// scripts, the script functions and the disconnect's reset.
void InstallCouple();
