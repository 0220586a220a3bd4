#pragma once
// Joins the legend item making help to the program: the document's row in
// the XML factory and the help windows' script functions.
void InstallLegendHelp();
