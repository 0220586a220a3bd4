#pragma once
// One asset handler per asset type name.
#include "engine/entity/NiRegistry.h"

class NiAssetHandler;

class NiAssetHandlerFactory : public NiRegistry<NiAssetHandlerFactory, NiAssetHandler> {};
