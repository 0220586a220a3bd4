#pragma once
// One scene-file reader and writer per format name.
#include "engine/entity/NiRegistry.h"

class NiEntityStreaming;

class NiStreamingFactory : public NiRegistry<NiStreamingFactory, NiEntityStreaming> {
 public:
  NiEntityStreaming* FindStreamingFormat(const char* formatName) const { return FindInstance(formatName); }
};
