#pragma once
// Entity scenes (GSA) read out of the data packs when the packs are in use
// ("UsePack" and "UseExtraPack" both on); otherwise exactly the engine's disk
// reader. Registered under the format name "PACK_GSA", which the world asks
// for when it loads a map scene.
#include "engine/entity/NiEntityStreamingAscii.h"

class NiStreamingFactory;

class QdNiEntityStreamingAscii : public NiEntityStreamingAscii {
 public:
  bool Load(const char* pcFileName) override;

  // The class-wide format name "PACK_GSA" and its description, and the
  // static names of the room, portal, plane and box components.
  static void InitStatics();
  static void ShutdownStatics();
  // Registers a creator, a destroyer and one instance under "PACK_GSA".
  static void RegisterEntityStreaming(NiStreamingFactory* pkFactory);
  // Destroys the instance registered above.
  static void UnregisterEntityStreaming(NiStreamingFactory* pkFactory);
};
