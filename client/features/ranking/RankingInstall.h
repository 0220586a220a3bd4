#pragma once
// Joins the ranking to the client: the libcurl backend of the Internet
// handles, the address format checked at start-up, the ranking window's
// script functions, and the lists saved at shut-down.
void InstallRanking();
