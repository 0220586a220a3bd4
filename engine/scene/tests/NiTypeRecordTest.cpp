#include "engine/scene/NiTypeRecord.h"

#include <gtest/gtest.h>

#include "engine/scene/NiObject.h"

namespace {

// A small chain below the root, and a sibling branch.
class Shape : public NiObject {
  NiDeclareTypeRecord
};
class Polygon : public Shape {
  NiDeclareTypeRecord
};
class Triangle : public Polygon {
  NiDeclareTypeRecord
};
class Light : public NiObject {
  NiDeclareTypeRecord
};

NiImplementTypeRecord(Shape, NiObject);
NiImplementTypeRecord(Polygon, Shape);
NiImplementTypeRecord(Triangle, Polygon);
NiImplementTypeRecord(Light, NiObject);

// A root of its own, outside the engine object tree.
class Device {
 public:
  virtual ~Device() = default;
  static const NiTypeRecord ms_kTypeRecord;
  virtual const NiTypeRecord* GetTypeRecord() const { return &ms_kTypeRecord; }
};
class Keyboard : public Device {
  NiDeclareTypeRecord
};
NiImplementRootTypeRecord(Device);
NiImplementTypeRecord(Keyboard, Device);

TEST(NiTypeRecord, NamesAndBases) {
  EXPECT_STREQ(Triangle::ms_kTypeRecord.GetName(), "Triangle");
  EXPECT_EQ(Triangle::ms_kTypeRecord.GetBase(), &Polygon::ms_kTypeRecord);
  EXPECT_EQ(NiObject::ms_kTypeRecord.GetBase(), nullptr);
  EXPECT_STREQ(NiObject::ms_kTypeRecord.GetName(), "NiObject");
  Triangle kTriangle;
  EXPECT_EQ(kTriangle.GetTypeRecord(), &Triangle::ms_kTypeRecord);
  EXPECT_EQ(kTriangle.GetStreamType(), &Triangle::ms_kTypeRecord);
}

TEST(NiTypeRecord, KindTests) {
  Triangle kTriangle;
  Polygon kPolygon;
  Light kLight;
  const struct {
    const NiObject* pkObject;
    const NiTypeRecord* pkRecord;
    bool bKind;
    bool bExact;
  } akCases[] = {
      {&kTriangle, &NiObject::ms_kTypeRecord, true, false}, {&kTriangle, &Shape::ms_kTypeRecord, true, false},
      {&kTriangle, &Polygon::ms_kTypeRecord, true, false},  {&kTriangle, &Triangle::ms_kTypeRecord, true, true},
      {&kPolygon, &Triangle::ms_kTypeRecord, false, false}, {&kPolygon, &Polygon::ms_kTypeRecord, true, true},
      {&kLight, &Shape::ms_kTypeRecord, false, false},      {&kLight, &NiObject::ms_kTypeRecord, true, false},
      {nullptr, &NiObject::ms_kTypeRecord, false, false},
  };
  for (const auto& kCase : akCases) {
    EXPECT_EQ(NiIsKindOf(kCase.pkRecord, kCase.pkObject), kCase.bKind) << kCase.pkRecord->GetName();
    EXPECT_EQ(NiIsExactClass(kCase.pkRecord, kCase.pkObject), kCase.bExact) << kCase.pkRecord->GetName();
  }
}

TEST(NiTypeRecord, RecordsCompareByAddressNotName) {
  static const NiTypeRecord s_kImpostor("Polygon", &Shape::ms_kTypeRecord);
  Triangle kTriangle;
  EXPECT_FALSE(NiIsKindOf(&s_kImpostor, static_cast<NiObject*>(&kTriangle)));
}

TEST(NiTypeRecord, DynamicCast) {
  Triangle kTriangle;
  Light kLight;
  NiObject* pkTriangle = &kTriangle;
  NiObject* pkLight = &kLight;
  EXPECT_EQ(NiDynamicCast<Polygon>(pkTriangle), &kTriangle);
  EXPECT_EQ(NiDynamicCast<Polygon>(pkLight), nullptr);
  EXPECT_EQ(NiDynamicCast<Light>(static_cast<NiObject*>(nullptr)), nullptr);

  Keyboard kKeyboard;
  Device* pkDevice = &kKeyboard;
  EXPECT_EQ(NiDynamicCast<Keyboard>(pkDevice), &kKeyboard);
  EXPECT_TRUE(NiIsKindOf(&Device::ms_kTypeRecord, pkDevice));
}

}  // namespace
