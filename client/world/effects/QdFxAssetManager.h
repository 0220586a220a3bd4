#pragma once
// Answers the effects runtime's asset requests from the client's caches:
// names are relative to "../Data/5_Effect/". Fonts are kept here by path
// (in any letter case), also when one cannot be made, until the manager
// goes; objects the runtime hands over are held until the next update.
#include <map>
#include <string>
#include <vector>

#include "engine/fonts/NiFont.h"
#include "engine/scene/NiObject.h"
#include "platform/fxruntime/FxAssetManager.h"

class QdFxAssetManager : public FxAssetManager {
 public:
  static const char* const ASSET_FOLDER;

  void LoadTexture(NiPointer<NiTexture>& spOut, const char* pcName) override;
  NiFont* LoadFont(const char* pcName) override;
  // Nothing of that kind is served.
  NiObject* LoadObject(const char* pcName) override;
  void LoadNif(NiPointer<NiNode>& spOut, const char* pcName) override;
  void Hold(NiObject* pkObject) override;
  void ReleaseHeld() { m_kHeld.clear(); }

  size_t GetFontCount() const { return m_kFonts.size(); }
  size_t GetHeldCount() const { return m_kHeld.size(); }

 private:
  struct PathLess {
    bool operator()(const std::string& kA, const std::string& kB) const;
  };

  std::map<std::string, NiPointer<NiFont>, PathLess> m_kFonts;
  std::vector<NiPointer<NiObject>> m_kHeld;
};
