// The player's graphics options on a loaded map: the view distance's fog,
// the texture filtering and the world quality of the map's textures.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>

#include "client/script/LuaRun.h"
#include "client/script/QdScriptState.h"
#include "client/world/tests/WorldFixture.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTexturingProperty.h"

namespace {

class WorldGraphicOptions : public WorldFixture {
 protected:
  void LoadWithFog(const std::string& kFog) {
    Load("<WORLD ID='w_test'><NIFPATH>" + WriteMapScene() + "</NIFPATH>" + kFog + "</WORLD>");
  }
  void ExpectFog(float fDensity, float fStart, float fEnd, const char* pcWhen) {
    NiFogProperty* pkFog = world->GetFogProperty();
    ASSERT_NE(pkFog, nullptr) << pcWhen;
    EXPECT_FLOAT_EQ(pkFog->GetFogDensity(), fDensity) << pcWhen;
    EXPECT_FLOAT_EQ(pkFog->GetFogStart(), fStart) << pcWhen;
    EXPECT_FLOAT_EQ(pkFog->GetFogEnd(), fEnd) << pcWhen;
  }
};

// A short view distance takes the script's low fog; the full one puts the
// map's own back, the defaults standing for what the map left out.
TEST_F(WorldGraphicOptions, TheViewDistanceSwitchesBetweenTheLowFogAndTheMapsFog) {
  ASSERT_EQ(QdScriptState::Instance().Open(), 0);
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_tinker::RunScriptString(kGuard.GetState(),
                                "function GetLowFogDensity() return 0.75 end function GetLowFogStart() return 200 end "
                                "function GetLowFogEnd() return 1500 end");
  }
  services.options["VIEW_DISTANCE"] = 0;
  LoadWithFog("<FOG DENSITY='0.25' START='100'/>");
  ExpectFog(0.75f, 200.0f, 1500.0f, "loaded with the short view");

  services.options["VIEW_DISTANCE"] = 1;
  world->ApplyViewDistanceOption();
  ExpectFog(0.25f, 100.0f, 40000.0f, "the full view");

  services.options["VIEW_DISTANCE"] = 0;
  world->ApplyGraphicOption(QdRenderWorld::VIEW_DISTANCE);
  ExpectFog(0.75f, 200.0f, 1500.0f, "short again, through the render manager's entry");

  // A low fog value the scripts do not give keeps the map's.
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_tinker::RunScriptString(kGuard.GetState(), "GetLowFogEnd = nil");
  }
  world->ApplyViewDistanceOption();
  ExpectFog(0.75f, 200.0f, 40000.0f, "no low fog end");
  world.reset();
  QdScriptState::Instance().Close();
}

// The options reach the texturing properties at any depth below the static
// and selective roots, and only there.
TEST_F(WorldGraphicOptions, FilteringAndQualityReachTheTexturesBelowTheRoots) {
  Load("<WORLD ID='w_test'/>");
  NiPointer<NiNode> spRoot = new NiNode;
  auto* pkStatic = new NiNode;
  auto* pkSelective = new NiNode;
  auto* pkInner = new NiNode;
  auto* pkOther = new NiNode;
  spRoot->AttachChild(pkStatic);
  spRoot->AttachChild(pkSelective);
  spRoot->AttachChild(pkOther);
  pkStatic->AttachChild(pkInner);
  auto Texturing = [](NiAVObject* pkObject) {
    auto* pkTexturing = new NiTexturingProperty;
    pkTexturing->SetBaseFilterMode(NiTexturingProperty::FILTER_BILERP);
    pkObject->AttachProperty(pkTexturing);
    return pkTexturing;
  };
  NiTexturingProperty* pkDeep = Texturing(pkInner);
  NiTexturingProperty* pkSelectiveOwn = Texturing(pkSelective);
  NiTexturingProperty* pkOutside = Texturing(pkOther);
  world->SetSceneRoots(spRoot, pkStatic, pkSelective, nullptr);

  struct SCase {
    int32_t iOption;
    NiTexturingProperty::FilterMode eFilter;
    uint8_t byQuality;
  } kCases[] = {{1, NiTexturingProperty::FILTER_TRILERP, 1}, {0, NiTexturingProperty::FILTER_NEAREST, 0}};
  for (const SCase& kCase : kCases) {
    services.options["TEXTURE_FILTERING"] = kCase.iOption;
    services.options["WORLD_QUALITY"] = kCase.iOption;
    world->ApplyTextureFilteringOption();
    world->ApplyWorldQualityOption();
    for (NiTexturingProperty* pkTexturing : {pkDeep, pkSelectiveOwn}) {
      EXPECT_EQ(pkTexturing->GetBaseMap()->GetFilterMode(), kCase.eFilter) << kCase.iOption;
      EXPECT_EQ(pkTexturing->GetWorldQuality(), kCase.byQuality) << kCase.iOption;
    }
    EXPECT_EQ(pkOutside->GetBaseMap()->GetFilterMode(), NiTexturingProperty::FILTER_BILERP) << kCase.iOption;
    EXPECT_EQ(pkOutside->GetWorldQuality(), 0) << kCase.iOption;
  }
}

}  // namespace
