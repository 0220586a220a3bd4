#pragma once
// Joins the event box and the gamble box to the client: their script
// classes, their results and the item use that offers a box.
void InstallDrawBoxes();
