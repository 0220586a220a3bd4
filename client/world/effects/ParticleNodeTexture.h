#pragma once
// A texture put into an effect: the first shader map of the child geometry
// (by index) of a named node inside it.
#include <cstdint>
#include <string>

class NiAVObject;

// Loads the texture (once, through the texture cache) and makes it the
// first shader map of the child's texturing, made when absent; the effect
// then takes the change. False when the node, the texture or the child's
// texturing is missing.
bool ChangeParticleNodeTexture(NiAVObject& kParticle, const char* pcNode, int32_t iChild,
                               const std::string& kTexturePath);
