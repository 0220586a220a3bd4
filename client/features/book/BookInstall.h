#pragma once
// Joins the book to the client: its preview settings read in the start-up
// step of the tables and again on the interface's reload key, its script
// functions, and the ranking answer filling its rank page.
void InstallBook();
