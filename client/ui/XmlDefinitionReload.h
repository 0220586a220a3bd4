#pragma once
// Reading definitions anew for the interface's reload key: the cached
// document is dropped and the object of its id made again, which reads the
// file into the program-wide object the factory hands out.
void ReloadXmlDefinition(const char* pcID);
// The same for every id of the type, in id order.
void ReloadXmlDefinitionsOfType(const char* pcType);
