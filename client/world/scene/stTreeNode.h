#pragma once
// Regroups the children of a scene node under new group nodes whose
// bounding spheres are at most half as large as the node's, and so on down
// to a minimum sphere size, so culling and picking skip whole groups.
#include <functional>

class NiAVObject;
class NiNode;

class stTreeNode {
 public:
  // The smallest sphere worth grouping, asked again for every node.
  using MinRadius = std::function<float()>;

  explicit stTreeNode(MinRadius minRadius) : m_kMinRadius(std::move(minRadius)) {}

  void GroupBySphere(NiAVObject* pkNode, int iDepth);
  // The first group under the node whose sphere, merged with the child's,
  // stays within the limit; null when none does.
  static NiNode* FindGroup(NiNode* pkNode, NiAVObject* pkChild, float fLimit);

 private:
  MinRadius m_kMinRadius;
};
