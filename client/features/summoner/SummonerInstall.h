#pragma once

// The summoner menu joins the program: the world's owner call and the
// window scripts' calls through its port, the pilots' keys through the
// actor services.
void InstallSummoner();
