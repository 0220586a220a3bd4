#pragma once
// Joins the definition hub to start-up: the table loader's definition step
// rebuilds the hub, and the rules that read definitions or tables through
// seams of their own get them - the unit kinds, the class ability reads of
// the combat rates, the item definitions' check and resource tables, the
// plus-level rates, and the name numbers of items and effects. Call once
// before the tables load.
void InstallDefinitionHub();
