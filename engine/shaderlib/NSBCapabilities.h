#pragma once
// What the device offers when an implementation is chosen: for pixel
// shader, vertex shader and user versions the highest supported, the lowest
// accepted and the current value, the platform bits and whether software
// vertex processing is available.
#include <cstdint>

class NiDX9Renderer;

struct NSBCapabilities {
  struct Range {
    uint32_t highest = 0;
    uint32_t lowest = 0;
    uint32_t current = 0;
  };

  Range pixel;
  Range vertex;
  Range user;
  uint32_t platforms = 0;
  bool softwareVertexProcessing = false;

  // The renderer's shader versions, platform and software vertex
  // processing, normalised.
  static NSBCapabilities FromRenderer(const NiDX9Renderer& renderer);
  // A current value above the highest is lowered to it.
  void Normalize();
};
