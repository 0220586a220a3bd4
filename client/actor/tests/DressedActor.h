#pragma once
// Actors of the equipment tests wear parts on a real model: the model of
// ActorManagerFiles ("Root" > "Bone0") with the dummy "dummy" added under
// its root, where the stand-in models of those tests hang.
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <string>

#include "base/files/XmlText.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorManager.h"
#include "client/actor/tests/ActorManagerFiles.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "engine/scene/NiNode.h"

class ActorDresser {
 public:
  ActorDresser() : m_kSavedLoader(worldobject::Seams().loadActorManager) {
    worldobject::Seams().loadActorManager = [this](const std::string&) {
      return NiPointer<NiActorManager>(QdActorManager::Create(files.KFMPath().c_str(), false, true));
    };
  }
  ~ActorDresser() { worldobject::Seams().loadActorManager = m_kSavedLoader; }
  ActorDresser(const ActorDresser&) = delete;
  ActorDresser& operator=(const ActorDresser&) = delete;

  // The actor's model root, carrying "dummy".
  NiNode* Dress(QdActor& actor) {
    TiXmlDocument document;
    EXPECT_TRUE(Kt::ParseXmlText("<ACTOR><WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH></WORLDOBJECT></ACTOR>", document));
    EXPECT_TRUE(actor.ParseXml(document.RootElement(), nullptr));
    auto* root = NiDynamicCast<NiNode>(actor.GetMainNIFRoot());
    if (root != nullptr && root->FindByName("dummy") == nullptr) {
      auto* dummy = new NiNode;
      dummy->SetName("dummy");
      root->AttachChild(dummy);
    }
    return root;
  }

  ActorManagerFiles files;
  CountingSequenceSource source;

 private:
  decltype(WorldObjectSeams::loadActorManager) m_kSavedLoader;
};
