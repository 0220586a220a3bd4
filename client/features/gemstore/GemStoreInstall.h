#pragma once
// Joins the gem store to the client: its list and trade answers and the
// window scripts' calls.
void InstallGemStore();
