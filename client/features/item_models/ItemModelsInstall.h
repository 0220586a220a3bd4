#pragma once
// Joins the item models to the client: the actors' model manager with its
// worker loads and its item and set extras, the set tables read at
// start-up, the cache emptied at shut-down, and the furniture's texture
// replacement.
void InstallItemModels();
