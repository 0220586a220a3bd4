// What the program leaves neutral after its own installation, its start-up
// pieces that install and a world frame: every hook table, port, receiver,
// start-up, frame and shut-down slot, frame step, service answer and script
// placeholder nobody filled, each listed in data/neutral-seams.txt with the
// feature subsystem that will fill it.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/util/NeutralEntries.h"
#include "client/actor/ActorNameServices.h"
#include "client/actor/ActorServices.h"
#include "client/actor/ActorUtilSeams.h"
#include "client/actor/NpcServices.h"
#include "client/actor/PilotSeams.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdClientOverlayServices.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/app/QdClientUIServices.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/QdFrameRegistry.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/features/chat/ChatSeams.h"
#include "client/features/community/CommunitySeams.h"
#include "client/features/community/GuildSeams.h"
#include "client/features/quest/QuestSeams.h"
#include "client/join/ClientJoin.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/script/lwBase.h"
#include "client/script/skill/SkillServices.h"
#include "client/script/world/HomeTownServices.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIScriptPlaceholders.h"
#include "client/world/BuildingSeams.h"
#include "client/world/QdWorld.h"
#include "client/world/WorldSeams.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/SkillFuncSeams.h"
#include "client/world/camera/CameraSeams.h"
#include "client/world/home/HomeServices.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/projectile/ProjectileSeams.h"
#include "client/world/render/QdRenderServices.h"
#include "client/world/skill/SkillAreaSeams.h"
#include "rules/tables/TableDataSeams.h"
#include "client/join/tests/UISceneShutDown.h"

namespace {

// Every entry left neutral, as "Table.entry".
std::vector<std::string> NeutralSeams() {
  std::vector<std::string> kNames;
  using neutral::AddNamed;
  AddNamed(kNames, "ClientHooks", ClientHooks().NeutralEntries());
  AddNamed(kNames, "Ports", Ports().NeutralEntries());
  AddNamed(kNames, "ChatSeams", ChatSeams::Get().NeutralEntries());
  AddNamed(kNames, "QuestSeams", QuestSeams::Get().NeutralEntries());
  AddNamed(kNames, "CommunitySeams", CommunitySeams::Get().NeutralEntries());
  AddNamed(kNames, "GuildSeams", GuildSeams::Get().NeutralEntries());
  AddNamed(kNames, "StartUpSlots", QdStartUpRegistry::Instance().NeutralSlots());
  AddNamed(kNames, "FrameSlots", QdFrameRegistry::Instance().NeutralSlots());
  AddNamed(kNames, "ShutDownSlots", QdShutDownRegistry::Instance().NeutralSlots());
  AddNamed(kNames, "WorldFrameSteps", QdClientWorldServices::NeutralFrameSteps());
  AddNamed(kNames, "WorldServices", QdClientWorldServices::NeutralEntries());
  AddNamed(kNames, "UIScriptServices", QdClientUIScriptServices::NeutralEntries());
  AddNamed(kNames, "OverlayServices", QdClientOverlayServices::NeutralEntries());
  AddNamed(kNames, "UIServices", QdClientUIServices::NeutralEntries());
  AddNamed(kNames, "ActorServices", ActorServices::Get().NeutralEntries());
  AddNamed(kNames, "ActorNameServices", ActorNameServices::Get().NeutralEntries());
  AddNamed(kNames, "ActorUtilSeams", ActorUtilSeams::Get().NeutralEntries());
  AddNamed(kNames, "NpcServices", NpcServices::Get().NeutralEntries());
  AddNamed(kNames, "PilotSeams", Kt::TSingleton<PilotSeams>::Instance().NeutralEntries());
  AddNamed(kNames, "SkillServices", SkillServices::Get().NeutralEntries());
  AddNamed(kNames, "HomeTownServices", HomeTownServices::Get().NeutralEntries());
  AddNamed(kNames, "BuildingSeams", BuildingSeams::Get().NeutralEntries());
  AddNamed(kNames, "WorldSeams", WorldSeams::Get().NeutralEntries());
  AddNamed(kNames, "ActionSeams", ActionSeams::Get().NeutralEntries());
  AddNamed(kNames, "SkillFuncSeams", SkillFuncSeams::Get().NeutralEntries());
  AddNamed(kNames, "CameraSeams", CameraSeams::Get().NeutralEntries());
  AddNamed(kNames, "HomeServices", HomeServices::Get().NeutralEntries());
  AddNamed(kNames, "ClientServices", Kt::TSingleton<ClientServices>::Instance().NeutralEntries());
  AddNamed(kNames, "WorldObjectSeams", worldobject::Seams().NeutralEntries());
  AddNamed(kNames, "ProjectileSeams", ProjectileSeams::Get().NeutralEntries());
  AddNamed(kNames, "RenderServices", QdRenderServices::Get().NeutralEntries());
  AddNamed(kNames, "SkillAreaSeams", SkillAreaSeams::Get().NeutralEntries());
  AddNamed(kNames, "TableDataSeams", Kt::TSingleton<TableDataSeams>::Instance().NeutralEntries());
  AddNamed(kNames, "ScriptGlobals", lwBase::NeutralGlobals());
  AddNamed(kNames, "UIFeaturePorts", FeaturePorts().NeutralEntries());
  // The placeholders a later registration replaced in the script state are filled.
  QdScriptState::Lock kScripts(QdScriptState::Instance());
  AddNamed(kNames, "UIScriptPlaceholders", StandingPlaceholders(kScripts.GetState()));
  return kNames;
}

// The committed list: entry name to its line; '#' starts a comment.
std::map<std::string, std::string> ListedSeams() {
  std::map<std::string, std::string> kListed;
  std::ifstream kFile(NEUTRAL_SEAMS_FILE);
  std::string kLine;
  while (std::getline(kFile, kLine)) {
    std::istringstream kWords(kLine.substr(0, kLine.find('#')));
    std::string kName;
    if (kWords >> kName) kListed[kName] = kLine;
  }
  return kListed;
}

TEST(NeutralSeamsTest, WhatTheProgramLeavesNeutralIsListedWithItsOwner) {
  JoinClientParts();
  // The start-up pieces that install: the tables' seams come with the
  // definition tables' slot (the tables themselves are not there), the
  // overlays over actors with the UI scene's, the script globals with the
  // script state.
  QdStartUpRegistry::Instance().Run(QdStartUpRegistry::DEFINITION_TABLES, "NeutralSeamsTest");
  QdStartUpRegistry::Instance().Run(QdStartUpRegistry::UI_SCENE, "NeutralSeamsTest");
  ASSERT_TRUE(QdScripting::Init());
  {
    auto spWorld = std::make_unique<QdWorld>();
    spWorld->Update(0.0f, 0.1f);
    spWorld->Update(0.0f, 0.1f);
  }
  const std::vector<std::string> kNeutral = NeutralSeams();
  const std::map<std::string, std::string> kListed = ListedSeams();
  const std::set<std::string> kNow(kNeutral.begin(), kNeutral.end());
  std::string kAdd;
  std::string kRemove;
  for (const std::string& kName : kNow) {
    if (kListed.count(kName) == 0) kAdd += kName + " <subsystem>\n";
  }
  for (const auto& [kName, kLine] : kListed) {
    if (kNow.count(kName) == 0) kRemove += kLine + "\n";
  }
  std::cout << kNow.size() << " entries stay neutral\n";
  EXPECT_TRUE(kAdd.empty()) << "New neutral entries; add these lines to " << NEUTRAL_SEAMS_FILE << ":\n" << kAdd;
  EXPECT_TRUE(kRemove.empty()) << "Filled entries; remove these lines from " << NEUTRAL_SEAMS_FILE << ":\n"
                               << kRemove;
  QdScripting::Terminate();
  RunUISceneShutDown();
}

}  // namespace
