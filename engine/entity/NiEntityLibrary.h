#pragma once
// Start-up and shutdown of the entity library: its shared names, its three
// registries and the registrations of its own classes. Every unit that uses
// the library holds a static EntityLibraryRegistrar, which hands the pair to
// the engine's static-data manager once.
void EntityLibraryStartup();
void EntityLibraryShutdown();

class EntityLibraryRegistrar {
 public:
  EntityLibraryRegistrar();
};

static EntityLibraryRegistrar s_kEntityLibraryRegistrar;
