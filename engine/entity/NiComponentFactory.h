#pragma once
// Entity and component classes by class name; creators return the object with no reference counted.
#include "engine/entity/NiRegistry.h"

class NiPropertyInterface;

class NiComponentFactory : public NiRegistry<NiComponentFactory, NiPropertyInterface> {};
