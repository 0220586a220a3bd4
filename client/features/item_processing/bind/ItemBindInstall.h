#pragma once
// Joins the binding and unbinding to the client: their script functions,
// their results, the item use that opens their windows and the icon drop
// that fills them.
void InstallItemBind();
