#pragma once
// Joins the item conversion to the client: its script class, its result and
// the icon drop that gives it a material.
void InstallConvert();
