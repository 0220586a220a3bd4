/*
 * Builds and patches scene files in memory and passes them to and from a stream. NodeFile lays out
 * one small graph for a chosen version: it builds the two object blocks, then writes the header
 * tables that the version has, the blocks and the top-level links. The version comparisons there
 * and in the block helpers must agree, or the tables describe other bytes than those that follow.
 */
#include "NifBytes.h"

#include <cstring>

#include <gtest/gtest.h>

#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMemory.h"

namespace nifbytes {

void PutText(vtest::Bytes& kOut, const std::string& kText) { kOut.insert(kOut.end(), kText.begin(), kText.end()); }

void PutSized(vtest::Bytes& kOut, const std::string& kText) {
  vtest::PutU32(kOut, static_cast<uint32_t>(kText.size()));
  PutText(kOut, kText);
}

void PutF32(vtest::Bytes& kOut, float fValue) {
  uint32_t uiBits;
  std::memcpy(&uiBits, &fValue, 4);
  vtest::PutU32(kOut, uiBits);
}

void SetU32(vtest::Bytes& kBytes, size_t stOffset, uint32_t uiValue) {
  // Least significant byte first on any host: 300 (0x12C) becomes 2C 01 00 00. The four bytes must
  // already exist, as the index is not checked.
  for (int i = 0; i < 4; ++i) kBytes[stOffset + i] = static_cast<uint8_t>(uiValue >> (8 * i));
}

vtest::Bytes StreamFixture(const std::string& kName) { return vtest::Fixture("engine/stream/tests/data/" + kName); }

bool LoadBytes(NiNIFStream& kStream, const vtest::Bytes& kBytes) {
  return kStream.Load(kBytes.data(), static_cast<uint32_t>(kBytes.size()));
}

vtest::Bytes SaveToBytes(NiNIFStream& kStream) {
  char* pcBuffer = nullptr;
  uint32_t uiSize = 0;
  // EXPECT, because ASSERT cannot be used in a function that returns a value.
  EXPECT_TRUE(kStream.Save(pcBuffer, uiSize));
  vtest::Bytes kBytes(pcBuffer, pcBuffer + uiSize);
  NiMemFree(pcBuffer);
  return kBytes;
}

namespace {

bool GroupIDInObject(uint32_t uiVersion) { return uiVersion >= V5_0_0_6 && uiVersion <= V10_1_0_113; }

vtest::Bytes NodeBlock(uint32_t uiVersion) {
  vtest::Bytes kOut;
  // Group ids count from 1; the 0 that PropertyBlock writes names no group.
  if (GroupIDInObject(uiVersion)) vtest::PutU32(kOut, 1);
  if (uiVersion >= V20_1_0_1) {
    vtest::PutU32(kOut, 0);
  } else {
    PutSized(kOut, "Root");
  }
  for (float f : {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 2.0f, 3.0f, 2.0f}) PutF32(kOut, f);
  // One property, link id 1 (the second object of the file), then no children.
  vtest::PutU32(kOut, 1);
  vtest::PutU32(kOut, 1);
  vtest::PutU32(kOut, 0);
  return kOut;
}

vtest::Bytes PropertyBlock(uint32_t uiVersion) {
  vtest::Bytes kOut;
  if (GroupIDInObject(uiVersion)) vtest::PutU32(kOut, 0);
  vtest::PutU16(kOut, 3);
  return kOut;
}

}  // namespace

vtest::Bytes NodeFile(uint32_t uiVersion) {
  vtest::Bytes kOut;
  PutText(kOut, "Some Engine File Format, Version x\n");
  vtest::PutU32(kOut, uiVersion);
  if (uiVersion >= V20_0_0_3) kOut.push_back(1);
  if (uiVersion >= V10_0_1_8) vtest::PutU32(kOut, 0);
  vtest::PutU32(kOut, 2);
  // Built early because their sizes go into a table ahead of them.
  vtest::Bytes kNode = NodeBlock(uiVersion);
  vtest::Bytes kProperty = PropertyBlock(uiVersion);
  if (uiVersion >= V5_0_0_1) {
    vtest::PutU16(kOut, 2);
    PutSized(kOut, "TestNode");
    PutSized(kOut, "TestProperty");
    vtest::PutU16(kOut, 0);
    vtest::PutU16(kOut, 1);
  }
  if (uiVersion >= V20_2_0_5) {
    vtest::PutU32(kOut, static_cast<uint32_t>(kNode.size()));
    vtest::PutU32(kOut, static_cast<uint32_t>(kProperty.size()));
  }
  if (uiVersion >= V20_1_0_1) {
    vtest::PutU32(kOut, 1);
    vtest::PutU32(kOut, 4);
    PutSized(kOut, "Root");
  }
  if (uiVersion >= V5_0_0_6) {
    vtest::PutU32(kOut, 1);
    vtest::PutU32(kOut, 16);
  }
  // Without a class table, each object's class name stands right before its block.
  if (uiVersion < V5_0_0_1) PutSized(kOut, "TestNode");
  kOut.insert(kOut.end(), kNode.begin(), kNode.end());
  if (uiVersion < V5_0_0_1) PutSized(kOut, "TestProperty");
  kOut.insert(kOut.end(), kProperty.begin(), kProperty.end());
  vtest::PutU32(kOut, 1);
  vtest::PutU32(kOut, 0);
  return kOut;
}

}  // namespace nifbytes
