/*
 * Finds textures, models and fonts for effects by putting the asset folder in front of the name.
 * Textures and models come from QdNifMan, while fonts are kept in a map here, one for each path.
 * An empty or null name gives null.
 */
#include "client/world/effects/QdFxAssetManager.h"

#include <algorithm>

#include "client/world/render/QdNifMan.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiSourceTexture.h"

const char* const QdFxAssetManager::ASSET_FOLDER = "../Data/5_Effect/";

namespace {

char FoldFxPathChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsEmptyFxName(const char* pcName) { return !pcName || !*pcName; }

}  // namespace

bool QdFxAssetManager::PathLess::operator()(const std::string& kA, const std::string& kB) const {
  return std::lexicographical_compare(kA.begin(), kA.end(), kB.begin(), kB.end(), [](char a, char b) {
    // Compared as unsigned, so bytes above 127 sort after ASCII whether or not char is signed.
    // "Fire.fnt" and "fire.fnt" are equal, but a slash and a backslash differ.
    return static_cast<unsigned char>(FoldFxPathChar(a)) < static_cast<unsigned char>(FoldFxPathChar(b));
  });
}

void QdFxAssetManager::LoadTexture(NiPointer<NiTexture>& spOut, const char* pcName) {
  spOut = nullptr;
  if (IsEmptyFxName(pcName)) return;
  NiPointer<NiSourceTexture> spTexture = QdNifMan::Instance().GetTexture(std::string(ASSET_FOLDER) + pcName);
  spOut = static_cast<NiSourceTexture*>(spTexture);
}

NiFont* QdFxAssetManager::LoadFont(const char* pcName) {
  if (IsEmptyFxName(pcName)) return nullptr;
  const std::string kPath = std::string(ASSET_FOLDER) + pcName;
  const auto kFound = m_kFonts.find(kPath);
  if (kFound != m_kFonts.end()) return kFound->second;
  NiPointer<NiFont> spFont = NiFont::Create(NiRenderer::GetRenderer(), kPath.c_str());
  // The map keeps a reference, so the bare pointer returned stays valid while the entry exists. A
  // null result is kept too, and the path is not tried again.
  m_kFonts.emplace(kPath, spFont);
  return spFont;
}

NiObject* QdFxAssetManager::LoadObject(const char*) { return nullptr; }

void QdFxAssetManager::LoadNif(NiPointer<NiNode>& spOut, const char* pcName) {
  spOut = IsEmptyFxName(pcName) ? nullptr : QdNifMan::Instance().GetNif(std::string(ASSET_FOLDER) + pcName);
}

void QdFxAssetManager::Hold(NiObject* pkObject) {
  // Adds a reference so the object outlives its other users; holding it twice adds two.
  if (pkObject) m_kHeld.emplace_back(pkObject);
}
