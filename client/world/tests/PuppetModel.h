#pragma once
// A puppet's model for the tests: a root node and an actor manager holding
// empty sequences under the given ids.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "engine/animation/NiActorManager.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/NiKFMTool.h"
#include "engine/scene/NiNode.h"

inline NiPointer<NiActorManager> PuppetModel(std::initializer_list<uint32_t> kSequences) {
  NiPointer<NiNode> spRoot = new NiNode;
  spRoot->SetName("Root");
  NiPointer<NiKFMTool> spTool = new NiKFMTool;
  spTool->SetModelRoot(NiFixedString("Root"));
  NiPointer<NiActorManager> spManager = new NiActorManager(spTool, false);
  EXPECT_TRUE(spManager->ChangeNIFRoot(spRoot));
  for (uint32_t uiID : kSequences) {
    EXPECT_TRUE(spManager->ChangeSequence(uiID, new NiControllerSequence(NiFixedString("seq"), 1, 1)));
  }
  return spManager;
}
