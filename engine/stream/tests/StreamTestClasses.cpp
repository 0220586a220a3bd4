/*
 * Loads, links, registers, saves and compares a small object graph. Loading takes two passes:
 * LoadFromStream reads plain values and queues the link ids, and LinkFromStream later turns those
 * ids into pointers. Saving also takes two: RegisterForSave walks the graph and announces objects
 * and names, then SaveToStream writes each block. Field and list order must agree across all four
 * methods. TestSkippable adds no data and uses TestProperty's methods.
 */
#include "StreamTestClasses.h"

NiImplementTypeRecord(TestProperty, NiObject);
NiImplementTypeRecord(TestNode, NiObject);
NiImplementTypeRecord(TestSkippable, TestProperty);

void TestProperty::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  kStream.ReadValue(m_usFlags);
}

void TestProperty::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  kStream.WriteValue(m_usFlags);
}

bool TestProperty::IsEqual(const NiObject* pkOther) const {
  // The base comparison must come first, since the cast relies on it to turn away objects of
  // another class.
  return NiObject::IsEqual(pkOther) && static_cast<const TestProperty*>(pkOther)->m_usFlags == m_usFlags;
}

TestNode::~TestNode() {
  // The group is released only if an array was taken from it, so a node that was never loaded
  // leaves its group alone.
  if (m_pvGroupArray) m_pkGroup->ReleaseArray();
}

void TestNode::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  // The group has to be set before loading. The 4 bytes match what GetBlockAllocationSize reports
  // once the array is held.
  if (m_pkGroup) m_pvGroupArray = m_pkGroup->TakeArray(4);
  kStream.LoadFixedString(m_kName);
  kStream.ReadValues(m_afTransform, 13);
  // Properties first, then children; LinkFromStream takes the two lists back in this order.
  kStream.ReadMultipleLinkIDs();
  kStream.ReadMultipleLinkIDs();
}

void TestNode::LinkFromStream(NiNIFStream& kStream) {
  NiObject::LinkFromStream(kStream);
  for (uint32_t i = kStream.GetNumberOfLinkIDs(); i > 0; --i) {
    m_kProperties.emplace_back(kStream.ResolveLinkIDAs<TestProperty>());
  }
  for (uint32_t i = kStream.GetNumberOfLinkIDs(); i > 0; --i) {
    m_kChildren.emplace_back(kStream.ResolveLinkIDAs<TestNode>());
  }
}

bool TestNode::RegisterForSave(NiNIFStream& kStream) {
  // When the base declines, the walk stops here and neither the name nor the links are visited.
  if (!NiObject::RegisterForSave(kStream)) return false;
  kStream.RegisterFixedString(m_kName);
  for (TestProperty* pkProperty : m_kProperties) {
    if (pkProperty) pkProperty->RegisterForSave(kStream);
  }
  for (TestNode* pkChild : m_kChildren) {
    if (pkChild) pkChild->RegisterForSave(kStream);
  }
  return true;
}

void TestNode::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  kStream.SaveFixedString(m_kName);
  kStream.WriteValues(m_afTransform, 13);
  kStream.WriteValue(static_cast<uint32_t>(m_kProperties.size()));
  // Null entries, skipped when registering, still get a link id here, so the ids written match the
  // count before them.
  for (TestProperty* pkProperty : m_kProperties) kStream.SaveLinkID(pkProperty);
  kStream.WriteValue(static_cast<uint32_t>(m_kChildren.size()));
  for (TestNode* pkChild : m_kChildren) kStream.SaveLinkID(pkChild);
}

namespace {

// Compares by position and content, not by address; null matches only null. Children recurse
// through IsEqual, so a cycle of nodes would not end.
template <class T>
bool SameObjects(const std::vector<NiPointer<T>>& kA, const std::vector<NiPointer<T>>& kB) {
  if (kA.size() != kB.size()) return false;
  for (size_t i = 0; i < kA.size(); ++i) {
    if ((kA[i] == nullptr) != (kB[i] == nullptr)) return false;
    if (kA[i] && !kA[i]->IsEqual(kB[i])) return false;
  }
  return true;
}

}  // namespace

bool TestNode::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  auto* pkNode = static_cast<const TestNode*>(pkOther);
  if (pkNode->m_kName != m_kName) return false;
  for (int i = 0; i < 13; ++i) {
    if (pkNode->m_afTransform[i] != m_afTransform[i]) return false;
  }
  return SameObjects(m_kProperties, pkNode->m_kProperties) && SameObjects(m_kChildren, pkNode->m_kChildren);
}

void RegisterTestLoaders() {
  NiNIFStream::RegisterLoader("TestNode", &TestNode::CreateObject);
  NiNIFStream::RegisterLoader("TestProperty", &TestProperty::CreateObject);
  NiNIFStream::RegisterLoader("TestSkippable", &TestSkippable::CreateObject);
}

void UnregisterTestLoaders() {
  NiNIFStream::UnregisterLoader("TestNode");
  NiNIFStream::UnregisterLoader("TestProperty");
  NiNIFStream::UnregisterLoader("TestSkippable");
}
