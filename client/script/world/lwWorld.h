#pragma once
// Script class "World": the scripts' hold on a loaded map, made by ToWorld
// from a scene handle and by the map entry that calls the map's ready
// script. A value keeps its world as a borrowed pointer: once that world is
// gone the value answers as one without a world (every method then does
// nothing or gives its neutral result). The map-entry flags are the ones of
// the last map-entry notice handled through this value.
#include <cstdint>
#include <string>

#include "client/script/LuaValue.h"
#include "client/script/lwGUID.h"
#include "client/script/lwPacket.h"
#include "client/script/lwPoint2.h"
#include "client/script/lwPoint3.h"
#include "client/script/lwQuaternion.h"
#include "client/script/lwWString.h"
#include "client/script/values/lwActor.h"
#include "client/script/values/lwDropBox.h"
#include "client/script/values/lwPuppet.h"
#include "client/script/world/lwHome.h"
#include "client/script/world/lwWorldActionMan.h"

struct lua_State;
class lwUIWnd;
class QdIScene;
class QdWorld;
namespace Kt {
class Stream;
}

class lwWorld {
 public:
  lwWorld() = default;
  explicit lwWorld(QdWorld* pkWorld, uint32_t dwEntryFlags = 0);

  // The globals ToWorld, GetServerElapsedTime32 and SetServerDateTimeToWnd
  // and the class.
  static void RegisterWrapper(lua_State* L);
  static lwWorld ToWorld(lua_tinker::Handle<QdIScene> kScene);
  // Server time in milliseconds that never repeats: the frame's (or the
  // clock's) time when later than the last one handed out, else one more.
  static uint32_t GetServerElapsedTime32(bool bFrameTime);
  // The world update takes the frame's server time once; a clock
  // synchronisation starts the sequence again from its time.
  static void SetFrameServerTime(uint32_t dwTime);
  static void SetLastServerTime32(uint32_t dwTime);

  // The world, null when there is none or it is gone.
  QdWorld* World() const;
  uint32_t GetEntryFlags() const { return m_dwEntryFlags; }

  bool IsNil() const { return World() == nullptr; }
  std::string GetID() const;
  int32_t GetMapNo() const;
  void SetMapNo(int32_t iMapNo);
  int32_t GetAttr() const;
  void SetAttr(int32_t iAttr);
  bool IsHaveWorldAttr(int32_t iMask) const;
  int32_t GetDynamicAttr() const;
  float GetAccumTime() const;
  float GetUpdateSpeed() const;
  void SetUpdateSpeed(float fSpeed);
  void SetSlowMotion(int32_t iIgnored, float fStart, float fEnd, float fDuration);
  void SetUpdateWorld(bool bUpdate);
  void AddDrawActorFilter(lwGUID kGuid);
  void ClearDrawActorFilter();
  void SaveHideActorType(int32_t iType, bool bAdd);
  void SaveHideActorClassNo(int32_t iClassNo, bool bAdd);
  void ClearSaveHideActor();
  void RemoveObject(lwGUID kGuid);
  void RemoveActorOnNextUpdate(lwGUID kGuid);
  void RemoveAllObject(bool bKeepMapObjects);
  void RemoveAllObjectExceptMe();
  void RemoveAllMonster();
  void RemoveAllGradeMonster(int32_t iGrade);
  void FreezeObject(lwGUID kGuid);
  void UnfreezeObject(lwGUID kGuid);
  lwPoint3 FindSpawnLoc(const char* pcName) const;
  lwPoint3 FindTriggerLoc(const char* pcName) const;
  void ReserveTransitActionToActors(const char* pcAction, int32_t iUnitType);
  bool SetPlayer(lwGUID kGuid);
  void ClearReservedPilot();
  // True when every player of the world that has a pilot stands within the
  // range of the position; false without players.
  bool CheckPlayerInRange(lwPoint3 kPosition, float fRange) const;
  // The party break-in script after such an entry, else the entry script.
  int32_t GetEventScriptIDOnEnter() const;
  // The map's boss-death script, when it names one.
  void OnBossDie();

  // Objects, rays and the map's marks (lwWorldLookups.cpp).
  static void RegisterLookupMethods(lua_State* L);
  // The date (text 275) and time (text 276) of the game or the synchronised
  // clock as the window's text; nothing when both are left out.
  static void SetServerDateTimeToWnd(lwUIWnd kWnd, bool bGameTime, bool bNoTime, bool bNoDate);
  int32_t GetDifficultyLevel() const;
  void SetDifficultyLevel(int32_t iLevel);
  float GetServerElapsedTime() const;
  void SetActivaingWorldMap(bool bActive);
  bool AddActor(lwGUID kGuid, lwActor kActor, lwPoint3 kPosition, int32_t iKind);
  bool AddDropBox(lwGUID kGuid, lwDropBox kBox, lwPoint3 kPosition);
  lwActor FindActor(lwGUID kGuid) const;
  lwActor PickActor(int32_t iMode);
  lwGUID GetOldMouseOverObject() const;
  lwPoint3 ThrowRay(lwPoint3 kStart, lwPoint3 kDirection, float fDistance, int32_t iRayKind, int32_t iGroups);
  lwPoint3 FindActorFloorPos(lwPoint3 kPosition) const;
  // The one mission trigger's id, or the first's when all share a mission.
  std::string GetMissionTrigIDOnThisMap() const;
  void ResetShineStone();
  lwWorldActionMan GetWorldActionMan() const;
  lwGUID GetBossGUID() const;
  void SetBossGUID(lwGUID kGuid);
  void SetMonsterTarget(lwGUID kMonster, lwGUID kTarget);
  lwGUID GetMonsterTarget_MonGUID() const;
  lwGUID GetMonsterTarget_TargetGUID() const;
  // The map's entry-script limits (class, quests, level, once) on the local
  // player; true without a script or a player.
  bool CheckEventScriptOnEnter() const;
  void MapMoveCompleteFade();
  bool IsMapMoveCompleteFade() const;
  void RaisePortalUpdate(const char* pcObject, int32_t iMark, const char* pcGuildName);
  bool IsExistMiniMapData() const;

  // The house interior (lwWorldHome.cpp).
  static void RegisterHomeMethods(lua_State* L);
  lwHome GetHome() const;
  // The world's interior, made when it has none: "CreateHome" and
  // "ReleaseHome" alike, so a script never ends an interior it holds.
  lwHome CreateHome();

  // The progress map (lwWorldProgressMap.cpp).
  static void RegisterProgressMapMethods(lua_State* L);
  int32_t GetCurProgress() const;
  // Moves the progress map's group and tells the server the node.
  void SetCurProgress(int32_t iNode);
  // The progress map's picture with "_a" three characters before its
  // last ".tga".
  lwWString GetMapThumbnailImgName() const;
  lwPoint2 GetMapThumbnailImgSize() const;

  // The camera (lwWorldCamera.cpp).
  void SetCamera(const char* pcName);
  bool SetCameraModeInPlayer(int32_t iMode);
  int32_t GetCameraMove_ID() const;
  lwPoint3 GetCameraPosByName(const char* pcIgnored) const;
  void ResetCamera();
  void RefreshCamera();
  void SaveCameraPos();
  void RestoreCameraPos();
  void ResetCameraPos();
  float GetCameraZoom() const;
  void SetCameraZoom(float fZoom);

  // The map server's notices (their bodies read after the packet type).
  void Recv_PT_M_C_ADD_UNIT(lwPacket kPacket);
  void Recv_PT_M_C_NFY_MAPLOADED(lwPacket kPacket);
  void Recv_PT_M_C_NFY_AREA_DATA(lwPacket kPacket);

  // Choosing and tuning the camera modes (lwWorldCameraModes.cpp).
  bool SetMainCamera(const char* pcName);
  bool SetMainCameraStatus(const char* pcName);
  bool SetCameraMode(int32_t iMode, lwActor kActor);
  bool SetCameraModeByName(const char* pcObject, const char* pcCamera);
  bool SetCameraModeByActorInObjectName(lwActor kActor, const char* pcObject, bool bRestart, int32_t iIgnored,
                                        bool bFollow);
  bool SetCameraModeMovie(int32_t iMode, int32_t iMovieNo, const char* pcMovie);
  bool SetCameraModeMovie2(lwActor kActor, int32_t iMode, int32_t iMovieNo, const char* pcMovie);
  void RemoveCameraAM();
  void SetCameraMovieTranslate(lwPoint3 kPosition);
  bool SetCameraPose(lwPoint3 kPosition, lwQuaternion kRotation);
  void SetCameraZoomMax(float fZoom);
  bool SetCameraFixed(bool bFixed);
  void SetBoxCameraDistance(float fDistance);
  void SetFreeCamFOV(float fDegrees);
  void SetFreeCamMoveSpeed(float fSpeed);
  void SetFreeCamMoveAccelSpeed(float fAcceleration);
  void SetFreeCamRotateSpeed(float fSpeed);
  void UseCameraAdjust(bool bUse);
  // The map's adjust record with float 0 = -b, 1 = a, 3 = c, 6 = d, 7 = e,
  // given to a follow camera; the stored record is left as it is.
  void SetCameraAdjustInfo(float fA, float fB, float fC, float fD, float fE);
  void RecoverCameraAdjustInfo();
  void SetCameraAdjustCameraInfo(lwPoint3 kCamera, lwPoint3 kTarget);
  bool RemoveCameraWall(const char* pcName);
  bool RecoverCameraWall(const char* pcName);
  static void RegisterCameraModeMethods(lua_State* L);

  // Scene objects, animations, particles, sounds, fog and the focus filter
  // (lwWorldScene.cpp). A nil name means the whole scene where a row allows.
  static void RegisterSceneMethods(lua_State* L);
  void HideNode(const char* pcName, bool bHide);
  bool DetachObjectByName(const char* pcName);
  lwPoint3 GetObjectPosByName(const char* pcName) const;
  lwPoint3 GetObjectWorldPosByName(const char* pcName) const;
  void SetStartAnimation(float fTime);
  void SetStartAnimationByName(const char* pcName, float fTime);
  void SetStopAnimation();
  void SetStopAnimationByName(const char* pcName);
  void RestartAnimation(const char* pcName);
  // The latest end less the earliest begin (never above 0) of the object's
  // own controllers.
  float GetAnimationTime(const char* pcName) const;
  void SetAniCycleType_Loop(const char* pcName);
  void SetAniCycleType_Reverse(const char* pcName);
  void SetAniCycleType_Clamp(const char* pcName);
  void SetAniType_AppTime(const char* pcName);
  void SetAniType_AppInit(const char* pcName);
  int32_t AttachParticle(const char* pcParticle, lwPoint3 kPosition, float fScale);
  // Not published: the skill scripts' utilities place a particle turned by
  // the rotation, made at the scale (1 for none); false when none is made
  // or the world takes it in no slot.
  bool AttachParticleWithRotation(const char* pcParticle, lwPoint3 kPosition, lwQuaternion kRotation, float fScale,
                                  float fParticleScale);
  int32_t AttachParticleSWithRotate(const char* pcParticle, lwPoint3 kPosition, float fNodeScale, lwPoint3 kAngles,
                                    float fParticleScale);
  void DetachParticle(int32_t iSlot);
  void DetachAllParticle();
  void HideParticle(bool bHide);
  bool ChangeParticleGeneration(const char* pcName, bool bGenerate);
  bool AttachSound(const char* pcSound, lwPoint3 kPosition, int32_t iVolume, int32_t iMinDistance,
                   int32_t iMaxDistance);
  void DetachSound(const char* pcSound);
  void UseFog(bool bOn, bool bAdjust);
  void SetFogColor(int32_t iRed, int32_t iGreen, int32_t iBlue);
  void SetFogAlpha(float fAlpha);
  void SetFogStart(float fStart);
  void SetFogEnd(float fEnd);
  void UseFogAdjust(bool bUse);
  void UseLODAdjust(bool bUse);
  void SetOptimizationLevel(int32_t iLevel);
  void SetDrawMode(int32_t iMode);
  void RestoreDrawMode();
  void SetBGColor(int32_t iRed, int32_t iGreen, int32_t iBlue);
  void SetShowWorldFocusFilter(bool bOn, const char* pcTexture, float fTime);
  void SetShowWorldFocusFilterColorAlpha(int32_t iColor, float fStart, float fEnd, float fTime, bool bA, bool bB);
  void SetShowWorldFocusFilterTexAlpha(const char* pcTexture, float fStart, float fEnd, float fTime, bool bA, bool bB);
  void SetShowWorldFocusFilterColorSwitch(int32_t iFrom, int32_t iTo, int32_t iAlphaA, int32_t iAlphaB,
                                          int32_t iDuration, float fPeriod);
  void SetShowWorldFocusFilterTexSwitch(const char* pcFrom, const char* pcTo, int32_t iAlphaA, int32_t iAlphaB,
                                        int32_t iDuration, float fPeriod);
  void ResetWorldFocusFilter();
  float GetWorldFocusFilterAlpha() const;
  bool IsEndShowWorldFocusFilter() const;

  // Shaders, textures, glow maps, lights, the level of detail and the ladder
  // (lwWorldSceneLooks.cpp). Names are of objects under the scene root.
  static void RegisterSceneLookMethods(lua_State* L);
  // The selective-update flags of the object's subtree, transforms as given.
  void SetNodeSUO(const char* pcName, int32_t iTransforms);
  // The skins under the object split again to at most the bones each.
  void ResizeBonesPerPartition(const char* pcName, int32_t iBones, int32_t iUnused);
  void ChangeShader(const char* pcName, const char* pcShader);
  void ReloadTexture(const char* pcName, int32_t iLevel);
  void EnableMipMap(const char* pcName, bool bEnable);
  void EnableAlphaBlending(const char* pcName, int32_t iEnable);
  // Writes the textures and geometry counted under the object to the
  // debugger output.
  void CountSameTexture(const char* pcName);
  void RecursiveDetachGlowMapByGndAttr();
  void TurnOnLight(bool bOn);
  void TurnOnSpotLight(bool bOn);
  void SetWorldLODData(float fHigh, float fMid, float fLow);
  // A ray from above the actor along its path normal meets the ladders.
  bool ToLadder(lwActor kActor) const;

  // The physics debugging aids (lwWorldPhysicsDebug.cpp): the debug drawing
  // (remembered for the client also without a world) and the stepping.
  static void RegisterPhysicsDebugMethods(lua_State* L);
  void SetPhysXDebug(bool bOn);
  void SetDoFixedStep(bool bFixed);
  void SetMaxIter(int32_t iMaxIter);

  // Debug lines, levels of detail, physics groups and the damage numbers
  // (lwWorldDetailAndDebug.cpp).
  static void RegisterDetailAndDebugMethods(lua_State* L);
  void SetShowWorldInfo(bool bShow);
  void SetShowActorInfo(bool bShow);
  // The program-wide level of detail; also without a world.
  void SetWorldLODLevel(int32_t iLevel);
  // The flag on every level-of-detail node; when on, the level as well.
  void SetActiveLowPolygon(bool bOn, int32_t iLevel);
  // Kind 0 every object, 1 players, 2 monsters, 3 the third actor kind:
  // those with more bone levels than the level take it.
  void SetBoneLODLevel(int32_t iLevel, int32_t iKind);
  // The actors of object kind 1, 2 or 4 set or clear one bit of their
  // physics group mask.
  void SetActivePhysXGroup(int32_t iKind, int32_t iGroup, bool bOn);
  // The damage numbers load their textures, templates and tuning again.
  void InitDmgNum();

  // Puppets and the small-area grid (lwWorldPuppetsAndAreas.cpp).
  static void RegisterPuppetAndAreaMethods(lua_State* L);
  // A puppet of the map's description at the point; nil for an id the
  // description lacks or that is no puppet.
  lwPuppet AddPuppet(lwGUID kGuid, const char* pcId, lwPoint3 kPosition, lwQuaternion kRotation);
  // The grid of a loaded map's small areas, drawn by the zone drawing.
  void InitSmallAreaInfo(lwPacket kPacket);

  // Publishes the camera methods on the class.
  static void RegisterCameraMethods(lua_State* L);

  // The same from native code. A unit list cut short (its count promises
  // more records than the bytes hold, or a record no unit is made for ends
  // it) is logged as such; the units read before the cut are placed.
  static void AddUnits(QdWorld& kWorld, Kt::Stream& kPacket);
  void ApplyMapLoaded(Kt::Stream& kPacket);

 private:
  uint32_t m_dwEntryFlags = 0;
  QdWorld* m_pkWorld = nullptr;
  uint32_t m_uiGeneration = 0;
};

// Adds the registration to the script hub.
void InstallWorldScriptClass();
