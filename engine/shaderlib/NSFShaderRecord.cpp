/*
 * Owns one binary shader and forwards load and save calls to it. Both loads install a new shader
 * before reading, so after a false result the earlier shader is already gone. The path load does
 * so even for a null path.
 */
#include "engine/shaderlib/NSFShaderRecord.h"

NSBShader* NSFShaderRecord::GetShader() {
  if (!m_spShader) m_spShader = new NSBShader();
  return m_spShader;
}

bool NSFShaderRecord::LoadFromFile(const char* path) {
  NSBShaderPtr shader = new NSBShader();
  m_spShader = shader;
  return path && shader->Load(path);
}

bool NSFShaderRecord::LoadFromStream(NiBinaryStream& stream, uint32_t size) {
  NSBShaderPtr shader = new NSBShader();
  m_spShader = shader;
  return shader->LoadBinary(stream, size);
}

bool NSFShaderRecord::SaveToFile(const char* path) { return m_spShader && path && m_spShader->Save(path, false); }

bool NSFShaderRecord::SaveToStream(NiBinaryStream& stream) { return m_spShader && m_spShader->SaveBinary(stream, false); }
