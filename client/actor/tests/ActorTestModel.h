#pragma once
// A test actor read from a definition of the test model ("actor.kfm", with
// more WORLDOBJECT children), and named nodes hung on a model.
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <string>

#include "base/files/XmlText.h"
#include "client/actor/QdActor.h"
#include "engine/scene/NiNode.h"

// The model's root; null when the definition was refused.
inline NiNode* ReadTestModel(QdActor& actor, const std::string& children) {
  TiXmlDocument document;
  EXPECT_TRUE(Kt::ParseXmlText("<ACTOR><WORLDOBJECT><KFMPATH>actor.kfm</KFMPATH>" + children + "</WORLDOBJECT></ACTOR>",
                               document));
  EXPECT_TRUE(actor.ParseXml(document.RootElement(), nullptr));
  return NiDynamicCast<NiNode>(actor.GetNIFRoot());
}

inline NiNode* AddNamedChild(NiNode* parent, const char* name) {
  auto* node = new NiNode;
  node->SetName(name);
  parent->AttachChild(node);
  return node;
}
