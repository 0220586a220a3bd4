/*
 * Checks view requests from Lua scripts and C++ callers and passes them on to the scene given to
 * SetScene. Two records decide what goes through: the set of registered names and the model of my
 * actor. InitView has to create a model first, then PutFigure fills it and registers the name, and
 * DeleteActor frees the name for another figure. Names are registered only through a non-null
 * scene, so the methods that test registration use the scene pointer without a check of its own;
 * it must stay set while names remain.
 */
#include "client/features/login/QdMyActorViewMgr.h"

#include "base/memory/TSingleton.h"
#include "base/util/NeutralRegistry.h"
#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"

namespace {

// Starting limits for each new figure; UpdateOrthoZoomMinMax can replace them once the view is
// registered.
constexpr float kViewZoomMinimum = 0.2f;
constexpr float kViewZoomMaximum = 1.0f;
constexpr float kViewFitFactor = 2.0f;
constexpr float kDefaultPetScale = 0.8f;

float CharacterSizeOffset(int32_t iClassCode) {
  if (iClassCode == 51) return -6.0f;
  if (iClassCode == 52) return -1.0f;
  return 0.0f;
}

QdMyActorViewMgr& Views() { return QdMyActorViewMgr::Instance(); }

// The name is tested in each script function because building a std::string from a null pointer is
// undefined behaviour. A null name ends in false or in no action.
bool ScriptInitMyActorView(XUI::CXUI_Wnd* pkWnd, const char* pcName, bool bFlag) {
  return pcName && Views().InitView(pkWnd, pcName, bFlag);
}
bool ScriptUpdateMyActorView(const char* pcName) { return pcName && Views().UpdateMyActorView(pcName); }
bool ScriptDeleteMyActor(const char* pcName) { return pcName && Views().DeleteActor(pcName); }
void ScriptUpdateOtherActorView(const char* pcName, lwGUID kActor) {
  if (pcName) Views().UpdateActorView(pcName, kActor.GetGUID());
}
bool ScriptRotateMyActorView(const char* pcName, float fAngle) { return pcName && Views().Rotate(pcName, fAngle); }
void ScriptUpdateOrthoZoom(const char* pcName, float fZoom, int32_t iX, int32_t iY) {
  if (pcName) Views().UpdateOrthoZoom(pcName, fZoom, iX, iY);
}
void ScriptUpdateOrthoZoomMinMax(const char* pcName, float fMinimum, float fMaximum) {
  if (pcName) Views().UpdateOrthoZoomMinMax(pcName, fMinimum, fMaximum);
}
void ScriptDrawMyActorView(XUI::CXUI_Wnd* pkWnd, const char* pcName) {
  if (pcName) Views().Draw(pkWnd, pcName);
}
void ScriptAddToDrawListMyActorView(XUI::CXUI_Wnd* pkWnd, const char* pcName) {
  if (pcName) Views().AddToDrawList(pkWnd, pcName);
}

}  // namespace

QdMyActorViewMgr& QdMyActorViewMgr::Instance() { return Kt::TSingleton<QdMyActorViewMgr>::Instance(); }

NEUTRAL_HOOK(QdMyActorViewMgr, SetScene, [] { return QdMyActorViewMgr::Instance().Scene() != nullptr; });

bool QdMyActorViewMgr::InitView(XUI::CXUI_Wnd* pkWnd, const std::string& kName, bool bFlag) {
  if (!pkWnd || !m_pkScene || IsRegistered(kName)) return false;
  return m_pkScene->CreateModel(ModelName(kName), pkWnd, bFlag);
}

// Refuses a name that already holds a figure, so changing the figure takes DeleteActor first. The
// source must exist and be of the kind asked for: a pet GUID given to UpdateActorView fails here.
// InitView must have made the model. These tests come before AddCopy, so a refused request leaves
// the view unchanged.
bool QdMyActorViewMgr::PutFigure(const std::string& kName, const Kt::GUID& kSource, bool bPet) {
  if (!m_pkScene || IsRegistered(kName)) return false;
  SActorViewSource kActor;
  const std::string kModel = ModelName(kName);
  if (!m_pkScene->FindActor(kSource, kActor) || kActor.bPet != bPet || !m_pkScene->HasModel(kModel)) return false;
  if (!m_pkScene->AddCopy(kModel, kSource, bPet)) return false;
  m_pkScene->SetZoomLimits(kModel, kViewZoomMinimum, kViewZoomMaximum);
  m_pkScene->SetZoom(kModel, 1.0f, 0, 0);
  SActorViewFit kFit;
  if (bPet) {
    // A scale of exactly 0 counts as not set: 0 becomes 0.8, while 1.5 stays 1.5.
    kFit.fVertical = kActor.fPetScale == 0.0f ? kDefaultPetScale : kActor.fPetScale;
    kFit.fSizeOffset = kActor.fPetSizeOffset;
  } else {
    kFit.fSizeOffset = CharacterSizeOffset(kActor.iClassCode);
  }
  m_pkScene->Fit(kModel, kFit, bPet, kViewFitFactor);
  // Registration comes last, so a failed copy leaves the name free for another try. The insert
  // succeeds because the name was found absent at the top.
  return m_kNames.insert(kName).second;
}

bool QdMyActorViewMgr::UpdateActorView(const std::string& kName, const Kt::GUID& kActor) {
  return PutFigure(kName, kActor, false);
}

bool QdMyActorViewMgr::UpdateMyActorView(const std::string& kName) {
  if (!m_pkScene) return false;
  const Kt::GUID kPlayer = m_pkScene->PlayerActor();
  return !kPlayer.IsNull() && UpdateActorView(kName, kPlayer);
}

bool QdMyActorViewMgr::UpdatePetView(const std::string& kName, const Kt::GUID& kPet) { return PutFigure(kName, kPet, true); }

// The name is released, and my actor forgotten if it was this view, even when the model is already
// gone; the answer is then false although the name can be used again. Without that reset the
// equipment previews would go on naming a removed figure.
bool QdMyActorViewMgr::DeleteActor(const std::string& kName) {
  if (!IsRegistered(kName)) return false;
  const std::string kModel = ModelName(kName);
  // The name set does not record the kind of figure, so it is worked out from the scene: no
  // character copy means a pet. This must be asked before the copy is removed.
  const bool bPet = !m_pkScene->HasCopy(kModel, false);
  m_kNames.erase(kName);
  if (m_kMyActor == kModel) m_kMyActor.clear();
  if (!m_pkScene->HasModel(kModel)) return false;
  m_pkScene->RemoveCopy(kModel, bPet);
  return true;
}

// The scene wants the kind of figure along with the model, so the character copy is looked for
// first and the pet copy second.
bool QdMyActorViewMgr::Rotate(const std::string& kName, float fAngle) {
  if (!IsRegistered(kName)) return false;
  const std::string kModel = ModelName(kName);
  if (m_pkScene->HasCopy(kModel, false)) {
    m_pkScene->Rotate(kModel, false, fAngle);
  } else if (m_pkScene->HasCopy(kModel, true)) {
    m_pkScene->Rotate(kModel, true, fAngle);
  } else {
    return false;
  }
  return true;
}

void QdMyActorViewMgr::UpdateOrthoZoom(const std::string& kName, float fZoom, int32_t iX, int32_t iY) {
  if (IsRegistered(kName) && m_pkScene->HasModel(ModelName(kName))) m_pkScene->SetZoom(ModelName(kName), fZoom, iX, iY);
}

void QdMyActorViewMgr::UpdateOrthoZoomMinMax(const std::string& kName, float fMinimum, float fMaximum) {
  if (IsRegistered(kName) && m_pkScene->HasModel(ModelName(kName))) {
    m_pkScene->SetZoomLimits(ModelName(kName), fMinimum, fMaximum);
  }
}

void QdMyActorViewMgr::Draw(XUI::CXUI_Wnd* pkWnd, const std::string& kName) {
  if (pkWnd && IsRegistered(kName) && m_pkScene->HasModel(ModelName(kName))) m_pkScene->Draw(ModelName(kName), pkWnd);
}

void QdMyActorViewMgr::AddToDrawList(XUI::CXUI_Wnd*, const std::string& kName) {
  if (IsRegistered(kName)) m_pkScene->AddToDrawList(ModelName(kName));
}

// Accepts only a view with a character copy, not a pet. The model name is stored rather than the
// view name, because the previews hand it to the scene unchanged.
bool QdMyActorViewMgr::SetMyActor(const std::string& kName) {
  if (!IsRegistered(kName) || !m_pkScene->HasCopy(ModelName(kName), false)) return false;
  m_kMyActor = ModelName(kName);
  return true;
}

bool QdMyActorViewMgr::SetActorEquip(const std::string& kName, const Kt::GUID& kSource) {
  return IsRegistered(kName) && m_pkScene->HasCopy(ModelName(kName), false) &&
         m_pkScene->CopyEquipment(ModelName(kName), kSource);
}

bool QdMyActorViewMgr::PreviewEquip(int32_t iItemNo, int32_t iMode) {
  return !m_kMyActor.empty() && m_pkScene->PreviewEquip(m_kMyActor, iItemNo, iMode);
}

bool QdMyActorViewMgr::PreviewItemColor(int32_t iKind, int32_t iItemNo) {
  return !m_kMyActor.empty() && m_pkScene->PreviewItemColor(m_kMyActor, iKind, iItemNo);
}

// Puts the items back on and also drops the choice of my actor, so a further preview returns false
// until SetMyActor is called again.
bool QdMyActorViewMgr::ResetMyActor() {
  if (m_kMyActor.empty()) return false;
  m_pkScene->EquipAllItems(m_kMyActor);
  m_kMyActor.clear();
  return true;
}

void QdMyActorViewMgr::PlayActorAction(const std::string& kName, const std::string& kAction) {
  if (IsRegistered(kName) && m_pkScene->HasCopy(ModelName(kName), false)) m_pkScene->PlayAction(ModelName(kName), kAction);
}

bool QdMyActorViewMgr::CopyPetAppearance(const std::string& kName, const Kt::GUID& kPet) {
  return IsRegistered(kName) && m_pkScene->HasCopy(ModelName(kName), true) &&
         m_pkScene->CopyPetAppearance(ModelName(kName), kPet);
}

// The colour comes from the pet found for an empty player GUID, the same lookup
// ScriptUpdateMyActorPetView uses. If there is none, the figure keeps its colour.
void QdMyActorViewMgr::SyncPetColour(const std::string& kName) {
  if (!IsRegistered(kName) || !m_pkScene->HasCopy(ModelName(kName), true)) return;
  const Kt::GUID kPet = m_pkScene->PetOfPlayer(Kt::GUID());
  if (!kPet.IsNull()) m_pkScene->SyncPetColour(ModelName(kName), kPet);
}

namespace {

bool ScriptSetMyActorEquip(const char* pcName) {
  IActorViewScene* pkScene = Views().Scene();
  return pcName && pkScene && Views().SetActorEquip(pcName, pkScene->PlayerActor());
}

bool ScriptUpdateMyActorPetView(const char* pcName) {
  IActorViewScene* pkScene = Views().Scene();
  if (!pcName || !pkScene) return false;
  const Kt::GUID kPet = pkScene->PetOfPlayer(Kt::GUID());
  return !kPet.IsNull() && Views().UpdatePetView(pcName, kPet);
}

// A nil player is turned away before the lookup, because an empty GUID is what the my-actor
// functions pass to PetOfPlayer; it must not stand for another player here.
void ScriptUpdateOtherActorPetView(const char* pcName, lwGUID kPlayer) {
  IActorViewScene* pkScene = Views().Scene();
  if (!pcName || !pkScene || kPlayer.IsNil()) return;
  const Kt::GUID kPet = pkScene->PetOfPlayer(kPlayer.GetGUID());
  if (!kPet.IsNull()) Views().UpdatePetView(pcName, kPet);
}

}  // namespace

// Scripts call these functions by the quoted names, so a changed name or parameter list has to be
// changed in the scripts too.
void QdMyActorViewMgr::RegisterScripts(lua_State* L) {
  lua_tinker::def(L, "InitMyActorView", &ScriptInitMyActorView);
  lua_tinker::def(L, "UpdateMyActorView", &ScriptUpdateMyActorView);
  lua_tinker::def(L, "DeleteMyActor", &ScriptDeleteMyActor);
  lua_tinker::def(L, "UpdateOtherActorView", &ScriptUpdateOtherActorView);
  lua_tinker::def(L, "RotateMyActorView", &ScriptRotateMyActorView);
  lua_tinker::def(L, "UpdateOrthoZoom", &ScriptUpdateOrthoZoom);
  lua_tinker::def(L, "UpdateOrthoZoomMinMax", &ScriptUpdateOrthoZoomMinMax);
  lua_tinker::def(L, "SetMyActorEquip", &ScriptSetMyActorEquip);
  lua_tinker::def(L, "DrawMyActorView", &ScriptDrawMyActorView);
  lua_tinker::def(L, "AddToDrawListMyActorView", &ScriptAddToDrawListMyActorView);
  lua_tinker::def(L, "UpdateMyActorPetView", &ScriptUpdateMyActorPetView);
  lua_tinker::def(L, "UpdateOtherActorPetView", &ScriptUpdateOtherActorPetView);
}
