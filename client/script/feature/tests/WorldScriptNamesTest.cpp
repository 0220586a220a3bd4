// The world's script classes as the client registers them: every method
// name of "World" (its own, camera and scene groups), of the unit, list,
// world-action, wide-string and zone-drawer classes, and their globals.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "client/features/login/lwWorldSelection.h"
#include "client/script/QdScriptState.h"
#include "client/script/feature/ScriptFeatures.h"
#include "client/script/feature/lwWorldFeatureMethods.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/script/world/lwWorld.h"
#include "client/script/world/lwZoneDrawing.h"
#include "client/uiscript/UIScriptLibrary.h"

namespace {

// Installs the libraries before the base SetUp, then adds the feature and log-in methods to the
// state itself, holding the state's lock for both calls. The tests then compare the names found in
// the state with the lists below.
class WorldScriptNamesTest : public ScriptFixture {
 protected:
  void SetUp() override {
    InstallUIScriptLibrary();
    InstallWorldScriptLibrary();
    InstallWorldScriptClass();
    InstallScriptFeatures();
    ScriptFixture::SetUp();
    // The program registers the class before the features and the log-in
    // road add theirs; the hub's order here depends on the tests run before.
    QdScriptState::Lock guard(QdScriptState::Instance());
    RegisterWorldFeatureMethods(guard.GetState());
    RegisterWorldSelectionMethods(guard.GetState());
  }
};

// The names one set holds and the other lacks, for a readable failure.
std::string Missing(const std::set<std::string>& from, const std::set<std::string>& in) {
  // Works in one direction only: {"A", "B"} against {"B"} gives "A ", while {"B"} against {"A",
  // "B"} gives an empty string. Two sets are therefore equal only if both calls, with the
  // arguments swapped, come back empty. The names come out sorted, since the source is a std::set.
  std::string missing;
  for (const std::string& name : from) {
    if (in.count(name) == 0) missing += name + " ";
  }
  return missing;
}

// Merges the groups into one set of std::string, so names are later compared by their text and not
// by the address of a literal. A name that occurs twice collapses into one entry, which the size
// check in the World test relies on.
std::set<std::string> NameSet(std::initializer_list<std::vector<const char*>> groups) {
  std::set<std::string> names;
  for (const std::vector<const char*>& group : groups) names.insert(group.begin(), group.end());
  return names;
}

// These strings are compared letter by letter with the names bound in the state, so an entry may
// change only together with its registration. This group holds 78 names; the order within the list
// has no effect on the test.
const std::vector<const char*> kWorldOwnMethods = {
    "IsNil", "GetID", "GetMapNo", "SetMapNo", "GetAttr", "SetAttr", "IsHaveWorldAttr", "GetDynamicAttr",
    "GetDifficultyLevel", "SetDifficultyLevel", "GetAccumTime", "GetServerElapsedTime", "GetUpdateSpeed",
    "SetUpdateSpeed", "SetSlowMotion", "SetUpdateWorld", "SetActivaingWorldMap", "AddDrawActorFilter",
    "ClearDrawActorFilter", "SaveHideActorType", "SaveHideActorClassNo", "ClearSaveHideActor", "AddActor",
    "AddDropBox", "RemoveObject", "RemoveActor", "RemoveActorOnNextUpdate", "RemoveAllObject",
    "RemoveAllObjectExceptMe", "RemoveAllMonster", "RemoveAllGradeMonster", "FreezeObject", "UnfreezeObject",
    "FindObject", "FindActor", "PickActor", "GetOldMouseOverObject", "ThrowRay", "FindActorFloorPos",
    "FindSpawnLoc", "FindTriggerLoc", "CheckPlayerInRange", "GetTriggerByID", "GetTriggerByIndex",
    "GetMissionTrigIDOnThisMap", "GetRope", "GetHome", "CreateHome", "ReleaseHome", "ResetShineStone", "AddPuppet",
    "GetWorldActionMan", "ReserveTransitActionToActors", "SetPlayer", "ClearReservedPilot", "SetSelectStage",
    "GetBossGUID", "SetBossGUID", "SetMonsterTarget", "GetMonsterTarget_MonGUID", "GetMonsterTarget_TargetGUID",
    "OnBossDie", "CheckEventScriptOnEnter", "GetEventScriptIDOnEnter", "MapMoveCompleteFade",
    "IsMapMoveCompleteFade", "RaisePortalUpdate", "InitSmallAreaInfo", "InitDmgNum", "IsExistMiniMapData",
    "GetCurProgress", "SetCurProgress", "GetMapThumbnailImgName", "GetMapThumbnailImgSize", "Recv_PT_M_C_ADD_UNIT",
    "Recv_PT_M_C_NFY_MAPLOADED", "Recv_AddReadyCharacter", "Recv_PT_M_C_NFY_AREA_DATA"};

// The camera group, 35 names. It is kept apart for reading only, because the test merges it with
// the other two and cannot tell which group a bound name came from.
const std::vector<const char*> kWorldCameraMethods = {
    "SetCamera", "SetMainCamera", "SetMainCameraStatus", "SetCameraMode", "SetCameraModeInPlayer",
    "SetCameraModeByName", "SetCameraModeByActorInObjectName", "SetCameraModeMovie", "SetCameraModeMovie2",
    "RemoveCameraAM", "SetCameraMovieTranslate", "GetCameraMove_ID", "GetCameraModeEvent", "SetCameraPose",
    "GetCameraPosByName", "ResetCamera", "RefreshCamera", "SaveCameraPos", "RestoreCameraPos", "ResetCameraPos",
    "GetCameraZoom", "SetCameraZoom", "SetCameraZoomMax", "SetCameraFixed", "SetBoxCameraDistance", "SetFreeCamFOV",
    "SetFreeCamMoveSpeed", "SetFreeCamMoveAccelSpeed", "SetFreeCamRotateSpeed", "UseCameraAdjust",
    "SetCameraAdjustInfo", "RecoverCameraAdjustInfo", "SetCameraAdjustCameraInfo", "RemoveCameraWall",
    "RecoverCameraWall"};

// The scene group, 65 names, covering nodes, animation, particles, fog, level of detail, the focus
// filter and physics display.
const std::vector<const char*> kWorldSceneMethods = {
    "HideNode", "SetNodeSUO", "ChangeShader", "ReloadTexture", "EnableMipMap", "EnableAlphaBlending",
    "ResizeBonesPerPartition", "CountSameTexture", "DetachObjectByName", "GetObjectPosByName",
    "GetObjectWorldPosByName", "RecursiveDetachGlowMapByGndAttr", "SetStartAnimation", "SetStartAnimationByName",
    "SetStopAnimation", "SetStopAnimationByName", "RestartAnimation", "GetAnimationTime", "SetAniCycleType_Loop",
    "SetAniCycleType_Reverse", "SetAniCycleType_Clamp", "SetAniType_AppTime", "SetAniType_AppInit",
    "AttachParticle", "AttachParticleSWithRotate", "DetachParticle", "DetachAllParticle", "HideParticle",
    "ChangeParticleGeneration", "AddParticle", "AttachSound", "DetachSound", "TurnOnLight", "TurnOnSpotLight",
    "UseFog", "SetFogColor", "SetFogAlpha", "SetFogStart", "SetFogEnd", "UseFogAdjust", "UseLODAdjust",
    "SetWorldLODData", "SetWorldLODLevel", "SetActiveLowPolygon", "SetOptimizationLevel", "SetShowWorldInfo",
    "SetShowActorInfo", "SetDrawMode", "RestoreDrawMode", "SetBGColor", "SetShowWorldFocusFilter",
    "SetShowWorldFocusFilterColorAlpha", "SetShowWorldFocusFilterTexAlpha", "SetShowWorldFocusFilterColorSwitch",
    "SetShowWorldFocusFilterTexSwitch", "ResetWorldFocusFilter", "GetWorldFocusFilterAlpha",
    "IsEndShowWorldFocusFilter", "SetPhysXDebug", "SetDoFixedStep", "SetMaxIter", "SetShowPhysXStat",
    "SetActivePhysXGroup", "SetBoneLODLevel", "ToLadder"};

TEST_F(WorldScriptNamesTest, TheWorldClassHasEveryMethodOfItsThreeGroupsAndNoOther) {
  const std::set<std::string> expected = NameSet({kWorldOwnMethods, kWorldCameraMethods, kWorldSceneMethods});
  // 78 + 35 + 65 = 178. The size is taken after merging, so one repeated name would give 177 and
  // one added name 179; the number has to move with the lists. The ASSERT stops the test here,
  // before a wrong list is compared with the class.
  ASSERT_EQ(expected.size(), 178u) << "a name of the lists stands twice";
  const std::set<std::string> bound = Methods("World");
  // The two directions fail separately: the first names methods that the class lacks, the second
  // names methods that were bound without being listed here.
  EXPECT_EQ(Missing(expected, bound), "") << "not bound";
  EXPECT_EQ(Missing(bound, expected), "") << "bound but not of the class";
  for (const char* global : {"ToWorld", "GetServerElapsedTime32", "SetServerDateTimeToWnd"}) {
    // In Lua, type() of an undefined global is 'nil' and not an error, so a missing name fails its
    // own check and the loop goes on to the next one.
    EXPECT_TRUE(Is(std::string("type(") + global + ") == 'function'")) << global;
  }
}

TEST_F(WorldScriptNamesTest, TheSmallerClassesHaveTheirMethodsAndGlobals) {
  // One row for each class: its full method set, compared in both directions, and the global
  // functions that go with it. An empty globals list just skips the inner loop.
  struct Case {
    const char* className;
    std::set<std::string> methods;
    std::vector<const char*> globals;
  };
  // A method added to one of these classes must be added to its row as well, or the "has more"
  // check fails. The globals are checked only for being there, so an extra global goes unnoticed.
  const std::vector<Case> cases = {
      {"Unit",
       {"IsNil", "GetObject", "GetGuid", "GetPartyGuid", "GetGuildGuid", "GetSelectedPet", "GetCaller", "SetCaller",
        "GetUnitType", "GetState", "SetState", "IsDead", "GetAbil", "GetFrontDirection", "FindEffect", "GetEffect",
        "IsEffect", "DeleteEffect"},
       {}},
      {"UNIT_PTR_ARRAY", {"IsNil", "GetObject", "AddUnit", "GetUnit"}, {"NewUNIT_PTR_ARRAY", "DeleteUNIT_PTR_ARRAY"}},
      {"WorldActionMan", {"IsNil", "CreateNewWorldActionObject"}, {}},
      {"WorldActionObject",
       {"IsNil", "Enter", "OnPacketReceive", "GetCurrentStage", "NextStage", "GetDuration", "GetElapsedTime",
        "SetParamInt", "SetParamFloat", "SetParamString", "SetParamGUID", "SetParamStringPair", "GetParamInt",
        "GetParamFloat", "GetParamString", "GetParamGUID", "GetParamStringPair"},
       {}},
      {"WideString",
       {"Set", "Add", "IsEqual", "Generate", "GetStr", "Length", "IsNil", "EraseCRLF", "FilterString", "ReplaceInt",
        "ReplaceStr"},
       {"GetAppendTextW"}},
      {"ZoneDrawer", {"SetZoneDraw", "SetWholeDraw"}, {"GetZoneDrawer"}},
  };
  for (const Case& each : cases) {
    const std::set<std::string> bound = Methods(each.className);
    EXPECT_EQ(Missing(each.methods, bound), "") << each.className << " lacks";
    EXPECT_EQ(Missing(bound, each.methods), "") << each.className << " has more";
    // The class itself must be a table under its own name in the state's globals, apart from the
    // methods it holds.
    EXPECT_TRUE(Is(std::string("type(") + each.className + ") == 'table'")) << each.className;
    for (const char* global : each.globals) {
      EXPECT_TRUE(Is(std::string("type(") + global + ") == 'function'")) << global;
    }
  }
  // These functions belong to no class row above, so they are checked by name alone.
  for (const char* global : {"InitUIData_AS", "Call_AS", "Update_AS", "ModifyStat_AS", "SendModifyAddStatus_AS",
                             "UseInitStatusItem_AS", "UseInitAllStatusItem_AS", "GetAddtionlaStatus_AS",
                             "IsModifiedStatusInUI_AS"}) {
    EXPECT_TRUE(Is(std::string("type(") + global + ") == 'function'")) << global;
  }
}

}  // namespace
