#pragma once
// The damage numbers' data on disk beside a bin/ folder the test runs from:
// number templates of nine planes "Plane01" to "Plane09", the text
// templates ("Plane", or nodes "name" and "up" of one quad each) and every
// glyph texture, 4 x 4 texels of 0x80. The working folder goes back after.
#include <string>

#include "client/world/display/QdDamageNumMan.h"
#include "testing/TempDir.h"

class NiTexture;

class DamageNumFiles {
 public:
  DamageNumFiles();
  ~DamageNumFiles();
  DamageNumFiles(const DamageNumFiles&) = delete;
  DamageNumFiles& operator=(const DamageNumFiles&) = delete;

  static std::string Texels() { return std::string(64, '\x80'); }
  // The base texture the named plane of a number draws with, or null.
  static NiTexture* TextureOf(const QdDamageNumMan::DamageNumNode& node, const char* plane);

 private:
  vtest::TempDir m_kDir;
  std::string m_kPrevious;
};
