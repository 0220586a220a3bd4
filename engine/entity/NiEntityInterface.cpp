/*
 * Answers with a shared name that EntityLibraryStartup sets and EntityLibraryShutdown clears.
 */
#include "engine/entity/NiEntityInterface.h"

#include "engine/entity/NiEntityNames.h"

NiFixedString NiEntityInterface::GetInterfaceKind() { return NiEntityNames::ENTITY_INTERFACE; }
