#pragma once
// Joins the jewel box to the client: its script class, its result and the
// item use that opens its window.
void InstallJewelBox();
