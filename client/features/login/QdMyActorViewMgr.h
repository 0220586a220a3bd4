#pragma once
// Previews of characters and pets inside windows ("PetActor",
// "CHAROTHERINFO", "STYLEINFO" or any name a script chooses): each name has
// the UI model "QdMyActorView" + name, which holds one figure copied from a
// live actor, framed by an orthographic camera. A name is registered while
// its view holds a figure. The equipment previews act on "my actor", the
// figure of one view. Main thread only; every operation on an unknown view,
// model or actor answers false or does nothing.
#include <cstdint>
#include <set>
#include <string>

#include "base/text/GUID.h"
#include "client/features/login/IActorViewScene.h"

struct lua_State;

class QdMyActorViewMgr {
 public:
  static QdMyActorViewMgr& Instance();

  void SetScene(IActorViewScene* pkScene) { m_pkScene = pkScene; }
  IActorViewScene* Scene() const { return m_pkScene; }

  bool InitView(XUI::CXUI_Wnd* pkWnd, const std::string& kName, bool bFlag);
  bool UpdateActorView(const std::string& kName, const Kt::GUID& kActor);
  bool UpdateMyActorView(const std::string& kName);
  bool UpdatePetView(const std::string& kName, const Kt::GUID& kPet);
  bool DeleteActor(const std::string& kName);
  bool Rotate(const std::string& kName, float fAngle);
  void UpdateOrthoZoom(const std::string& kName, float fZoom, int32_t iX, int32_t iY);
  void UpdateOrthoZoomMinMax(const std::string& kName, float fMinimum, float fMaximum);
  void Draw(XUI::CXUI_Wnd* pkWnd, const std::string& kName);
  void AddToDrawList(XUI::CXUI_Wnd* pkWnd, const std::string& kName);
  bool IsRegistered(const std::string& kName) const { return m_kNames.count(kName) != 0; }
  bool SetMyActor(const std::string& kName);
  bool SetActorEquip(const std::string& kName, const Kt::GUID& kSource);
  bool PreviewEquip(int32_t iItemNo, int32_t iMode);
  bool PreviewItemColor(int32_t iKind, int32_t iItemNo);
  bool ResetMyActor();
  void PlayActorAction(const std::string& kName, const std::string& kAction);
  bool CopyPetAppearance(const std::string& kName, const Kt::GUID& kPet);
  void SyncPetColour(const std::string& kName);

  // The script functions of the previews.
  static void RegisterScripts(lua_State* L);

  static std::string ModelName(const std::string& kName) { return "QdMyActorView" + kName; }

 private:
  bool PutFigure(const std::string& kName, const Kt::GUID& kSource, bool bPet);

  IActorViewScene* m_pkScene = nullptr;
  std::set<std::string> m_kNames;
  std::string m_kMyActor;  // the model of my actor; empty when none
};
