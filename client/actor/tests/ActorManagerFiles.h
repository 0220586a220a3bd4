#pragma once
// An animated model on disk for the actor-manager tests: "model.nif" (Root >
// Bone0) and "actor.kfm" naming sequences 0 to 9, and a sequence source
// that builds a two-second clip for any sequence the tool names and counts
// what it built.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "client/actor/IControllerSequenceSource.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/NiKFMTool.h"
#include "engine/animation/NiTransformInterpolator.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "testing/TempDir.h"

class ActorManagerFiles {
 public:
  ActorManagerFiles() {
    NiPointer<NiNode> model = new NiNode;
    model->SetName("Root");
    auto* bone = new NiNode;
    bone->SetName("Bone0");
    model->AttachChild(bone);
    NiNIFStream stream;
    stream.InsertObject(model);
    EXPECT_TRUE(stream.Save(m_kFolder.operator/("model.nif").c_str()));
    NiPointer<NiKFMTool> tool = new NiKFMTool;
    tool->SetModelPath(NiFixedString("model.nif"));
    tool->SetModelRoot(NiFixedString(modelRoot.c_str()));
    for (uint32_t id = 0; id < 10; ++id) tool->AddSequence(id, NiFixedString("absent.kf"), 0);
    EXPECT_EQ(tool->SaveFile(KFMPath().c_str()), NiKFMTool::KFM_SUCCESS);
  }

  std::string KFMPath() const { return m_kFolder / "actor.kfm"; }

  std::string modelRoot = "Root";

 private:
  vtest::TempDir m_kFolder;
};

// Builds a clip on "Bone0" for every sequence its tool names.
class CountingSequenceSource : public IControllerSequenceSource {
 public:
  CountingSequenceSource() : m_pkPrevious(GetCurrent()) { SetCurrent(this); }
  ~CountingSequenceSource() override { SetCurrent(m_pkPrevious); }
  CountingSequenceSource(const CountingSequenceSource&) = delete;
  CountingSequenceSource& operator=(const CountingSequenceSource&) = delete;

  NiPointer<NiControllerSequence> GetSequence(NiKFMTool& tool, uint32_t id) override {
    if (tool.GetSequence(id) == nullptr) return nullptr;
    ++loads[id];
    const std::string name = "clip" + std::to_string(id);
    NiPointer<NiControllerSequence> sequence = new NiControllerSequence(NiFixedString(name.c_str()), 1, 1);
    NiControllerSequence::TargetTag tag;
    tag.m_kObjectName = NiFixedString("Bone0");
    tag.m_kControllerType = NiFixedString("NiTransformController");
    sequence->AddInterpolator(new NiTransformInterpolator(NiQuatTransform::Identity()), tag);
    sequence->SetKeyRange(0.0f, 2.0f);
    return sequence;
  }

  std::map<uint32_t, int> loads;

 private:
  IControllerSequenceSource* m_pkPrevious;
};
