#pragma once
// Joins the item mixers to the client: their script functions and the
// item-use code's hand-off of a recipe.
void InstallItemMixing();
