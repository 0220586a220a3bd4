#pragma once
// The UI scene's icon sheets come from the definitions: a resource number's
// row of the resource table gives the sheet's texture and cells, an item's
// definition the resource number its icon shows.
class QdUIScene;

void InstallIconLookups(QdUIScene& kScene);
