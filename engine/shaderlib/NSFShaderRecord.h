#pragma once
// One shader of a text shader file, with the binary form's file and stream
// load and save.
#include <cstdint>

#include "engine/shaderlib/NSBShader.h"

class NiBinaryStream;

class NSFShaderRecord {
 public:
  // Made empty on first request.
  NSBShader* GetShader();

  // Each replaces the held shader by a new one read from the binary form;
  // false when the file cannot be read or the shader does not load.
  bool LoadFromFile(const char* path);
  bool LoadFromStream(NiBinaryStream& stream, uint32_t size);
  // The held shader in binary form, little-endian; false without a shader.
  bool SaveToFile(const char* path);
  bool SaveToStream(NiBinaryStream& stream);

 private:
  NSBShaderPtr m_spShader;
};
