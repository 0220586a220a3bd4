#pragma once
// An animated model for the script tests' world objects: while it lives,
// a world-object definition naming "actor.kfm" loads the model of
// ActorManagerFiles ("Root" > "Bone0", sequences 0 to 9), and slots read
// as action slots.
#include <memory>
#include <string>

#include <tinyxml.h>

#include "client/actor/QdActorManager.h"
#include "client/actor/tests/ActorManagerFiles.h"
#include "client/world/actions/QdActionSlot.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "engine/animation/NiActorManager.h"

class ScriptModelFiles {
 public:
  ScriptModelFiles() : m_kSaved(worldobject::Seams()) {
    worldobject::Seams().loadActorManager = [this](const std::string&) {
      return NiPointer<NiActorManager>(QdActorManager::Create(files.KFMPath().c_str(), false, true));
    };
    worldobject::Seams().readActionSlot = [](const TiXmlNode* node, NiActorManager*) {
      auto slot = std::make_shared<QdActionSlot>();
      return slot->ParseXml(node->ToElement()) ? slot : nullptr;
    };
  }
  ~ScriptModelFiles() { worldobject::Seams() = m_kSaved; }
  ScriptModelFiles(const ScriptModelFiles&) = delete;
  ScriptModelFiles& operator=(const ScriptModelFiles&) = delete;

  ActorManagerFiles files;
  CountingSequenceSource source;

 private:
  WorldObjectSeams m_kSaved;
};
