/*
 * Checks run-time type records, which link each class to its base and so let code ask for an
 * object's kind or cast it down. Two separate trees are built: one under NiObject with a
 * three-level chain and a sibling branch, and one under a root of its own. The tests read names
 * and base links, then run kind tests, exact class tests and casts over those trees, including
 * null objects.
 */
#include "engine/scene/NiTypeRecord.h"

#include <gtest/gtest.h>

#include "engine/scene/NiObject.h"

namespace {

// A small chain below the root, and a sibling branch.
class ShapeKind : public NiObject {
  NiDeclareTypeRecord
};
class PolygonKind : public ShapeKind {
  NiDeclareTypeRecord
};
class TriangleKind : public PolygonKind {
  NiDeclareTypeRecord
};
class Light : public NiObject {
  NiDeclareTypeRecord
};

// The second argument must name the direct C++ base. Kind tests follow these links, so a skipped
// or wrong base would make them disagree with the real inheritance.
NiImplementTypeRecord(ShapeKind, NiObject);
NiImplementTypeRecord(PolygonKind, ShapeKind);
NiImplementTypeRecord(TriangleKind, PolygonKind);
NiImplementTypeRecord(Light, NiObject);

// A root of its own, outside the engine object tree.
class Device {
 public:
  virtual ~Device() = default;
  static const NiTypeRecord ms_kTypeRecord;
  // Virtual, so that a call through a Device pointer reaches the record of the actual class, as
  // the Keyboard cast below requires.
  virtual const NiTypeRecord* GetTypeRecord() const { return &ms_kTypeRecord; }
};
class Keyboard : public Device {
  NiDeclareTypeRecord
};
NiImplementRootTypeRecord(Device);
NiImplementTypeRecord(Keyboard, Device);

TEST(NiTypeRecord, NamesAndBases) {
  EXPECT_STREQ(TriangleKind::ms_kTypeRecord.GetName(), "TriangleKind");
  EXPECT_EQ(TriangleKind::ms_kTypeRecord.GetBase(), &PolygonKind::ms_kTypeRecord);
  EXPECT_EQ(NiObject::ms_kTypeRecord.GetBase(), nullptr);
  EXPECT_STREQ(NiObject::ms_kTypeRecord.GetName(), "NiObject");
  TriangleKind kTriangle;
  EXPECT_EQ(kTriangle.GetTypeRecord(), &TriangleKind::ms_kTypeRecord);
  EXPECT_EQ(kTriangle.GetStreamType(), &TriangleKind::ms_kTypeRecord);
}

TEST(NiTypeRecord, KindTests) {
  TriangleKind kTriangle;
  PolygonKind kPolygon;
  Light kLight;
  // Each row pairs an object with a record and both expected answers. The kind test climbs from
  // the object's own record to the root: a triangle is a PolygonKind but not exactly one, while a
  // polygon is no TriangleKind because the search never goes down. A null object is of no kind,
  // not even the root's.
  const struct {
    const NiObject* pkObject;
    const NiTypeRecord* pkRecord;
    bool bKind;
    bool bExact;
  } akCases[] = {
      {&kTriangle, &NiObject::ms_kTypeRecord, true, false}, {&kTriangle, &ShapeKind::ms_kTypeRecord, true, false},
      {&kTriangle, &PolygonKind::ms_kTypeRecord, true, false},  {&kTriangle, &TriangleKind::ms_kTypeRecord, true, true},
      {&kPolygon, &TriangleKind::ms_kTypeRecord, false, false}, {&kPolygon, &PolygonKind::ms_kTypeRecord, true, true},
      {&kLight, &ShapeKind::ms_kTypeRecord, false, false},      {&kLight, &NiObject::ms_kTypeRecord, true, false},
      {nullptr, &NiObject::ms_kTypeRecord, false, false},
  };
  for (const auto& kCase : akCases) {
    EXPECT_EQ(NiIsKindOf(kCase.pkRecord, kCase.pkObject), kCase.bKind) << kCase.pkRecord->GetName();
    EXPECT_EQ(NiIsExactClass(kCase.pkRecord, kCase.pkObject), kCase.bExact) << kCase.pkRecord->GetName();
  }
}

TEST(NiTypeRecord, RecordsCompareByAddressNotName) {
  // Same name and same base as the real PolygonKind record, but another address, so a triangle
  // doesn't match it. Each class therefore needs exactly one record.
  static const NiTypeRecord s_kImpostor("PolygonKind", &ShapeKind::ms_kTypeRecord);
  TriangleKind kTriangle;
  EXPECT_FALSE(NiIsKindOf(&s_kImpostor, static_cast<NiObject*>(&kTriangle)));
}

TEST(NiTypeRecord, DynamicCast) {
  TriangleKind kTriangle;
  Light kLight;
  NiObject* pkTriangle = &kTriangle;
  NiObject* pkLight = &kLight;
  EXPECT_EQ(NiDynamicCast<PolygonKind>(pkTriangle), &kTriangle);
  // A failed cast gives null, as does a null input, so callers have to test the result.
  EXPECT_EQ(NiDynamicCast<PolygonKind>(pkLight), nullptr);
  EXPECT_EQ(NiDynamicCast<Light>(static_cast<NiObject*>(nullptr)), nullptr);

  // Casting needs only type records, not NiObject as a base.
  Keyboard kKeyboard;
  Device* pkDevice = &kKeyboard;
  EXPECT_EQ(NiDynamicCast<Keyboard>(pkDevice), &kKeyboard);
  EXPECT_TRUE(NiIsKindOf(&Device::ms_kTypeRecord, pkDevice));
}

}  // namespace
