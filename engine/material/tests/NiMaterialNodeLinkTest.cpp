/*
 * Checks how a link owns its two nodes and two resources, and in which order it lets them go. The
 * test classes push their tag into one shared list when destroyed, so the list records the release
 * order. The second test compares live object counts instead, for a link with four null ends.
 */
#include "engine/material/NiMaterialNodeLink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_kLinkTestReleases;

class LinkTestResource : public NiMaterialResource {
 public:
  explicit LinkTestResource(const char* pcTag) : m_pcTag(pcTag) {}
  ~LinkTestResource() override { g_kLinkTestReleases.push_back(m_pcTag); }
  const char* m_pcTag;
};

class LinkTestNode : public NiMaterialNode {
 public:
  explicit LinkTestNode(const char* pcTag) : m_pcTag(pcTag) {}
  ~LinkTestNode() override { g_kLinkTestReleases.push_back(m_pcTag); }
  const char* m_pcTag;
};

TEST(MaterialNodeLinkTest, LastReferencesGoInputNodeFirstOutputResourceLast) {
  // The list outlives a test, so it has to be emptied before the releases that count.
  g_kLinkTestReleases.clear();
  // No smart pointer here takes these four objects, so the link's references are their last.
  NiMaterialNodeLink* pkLink = new NiMaterialNodeLink(new LinkTestResource("output resource"),
                                                      new LinkTestNode("output node"),
                                                      new LinkTestResource("input resource"), new LinkTestNode("input node"));
  NiMaterialNodeLinkPtr spLink = pkLink;
  EXPECT_STREQ(static_cast<LinkTestResource*>(pkLink->GetOutputResource())->m_pcTag, "output resource");
  EXPECT_STREQ(static_cast<LinkTestNode*>(pkLink->GetInputNode())->m_pcTag, "input node");
  EXPECT_FALSE(pkLink->GetVariable().Exists());
  pkLink->SetVariable("Pos_CallOut0");
  pkLink->SetVariable("Pos_CallOut0");
  EXPECT_STREQ(pkLink->GetVariable(), "Pos_CallOut0");
  // This drops the last reference to the link, so pkLink must not be used from here on.
  spLink = nullptr;
  const std::vector<std::string> kExpected = {"input node", "output node", "input resource", "output resource"};
  EXPECT_EQ(g_kLinkTestReleases, kExpected);
}

TEST(MaterialNodeLinkTest, EmptyLinkHoldsNothing) {
  uint32_t uiLive = NiRefObject::GetLiveObjectCount();
  NiMaterialNodeLinkPtr spLink = new NiMaterialNodeLink(nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(spLink->GetOutputNode(), nullptr);
  EXPECT_EQ(spLink->GetInputResource(), nullptr);
  spLink = nullptr;
  EXPECT_EQ(NiRefObject::GetLiveObjectCount(), uiLive);
}

}  // namespace
