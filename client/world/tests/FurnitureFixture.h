#pragma once
// Furniture items for the house tests: item definitions with their
// furniture type, resource rows naming their XML files, the XML texts the
// client services hand out, and one small mesh file in a folder of its own.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/world/home/QdFurniture.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "client/world/render/QdNifMan.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriShape.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdMyHome.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "testing/TempDir.h"

class FurnitureItems {
 public:
  struct Item {
    int32_t iItemNo;
    std::vector<std::pair<int32_t, int32_t>> kAbils;  // 5040 (type) and others
    int16_t sTypeMask = 0;                             // the row's item type bits
  };

  FurnitureItems() {
    NiPointer<NiNode> spMesh = new NiNode;
    spMesh->SetName("chair_mesh");
    NiPointer<NiNode> spDeco = new NiNode;
    spDeco->SetName("Deco_Dummy1");
    spMesh->AttachChild(spDeco);
    vtest::WriteFile(MeshPath(), "");
    NiNIFStream kStream;
    kStream.InsertObject(spMesh);
    EXPECT_TRUE(kStream.Save(MeshPath().c_str()));
  }
  ~FurnitureItems() {
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Clear();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    QdNifMan::Instance().DeleteAll();
  }
  FurnitureItems(const FurnitureItems&) = delete;
  FurnitureItems& operator=(const FurnitureItems&) = delete;

  std::string MeshPath() const { return m_kDir / "chair.nif"; }
  // A mesh file of the scene, in the items' folder.
  std::string WriteMesh(const std::string& kName, NiNode* pkScene) const {
    NiNIFStream kStream;
    kStream.InsertObject(pkScene);
    return WriteMeshStream(kName, kStream);
  }
  // A mesh file of the stream's objects, in the items' folder.
  std::string WriteMeshStream(const std::string& kName, NiNIFStream& kStream) const {
    EXPECT_TRUE(kStream.Save((m_kDir / kName).c_str()));
    return m_kDir / kName;
  }
  // A FURNITURE file on the mesh.
  std::string PlainXml(const char* pcName) const {
    return std::string("<FURNITURE NAME='") + pcName + "'><MESH>" + MeshPath() + "</MESH></FURNITURE>";
  }

  // Each item's resource number is its item number; its file "f<item>.xml"
  // holds the text given, or a plain piece.
  void Define(std::initializer_list<Item> kItems, std::vector<std::pair<int32_t, std::string>> kTexts = {}) {
    CItemDefMgr::CONT_ROW kRows;
    CItemDefMgr::CONT_ABIL_ROW kAbils;
    DefTables kTables;
    for (const Item& kItem : kItems) {
      tagTblDefItem kRow;
      kRow.m0[0] = kItem.iItemNo;
      kRow.m0[2] = kItem.iItemNo;
      kRow.abilRows[0] = kItem.iItemNo;
      kRow.m12 = kItem.sTypeMask;
      kRows[tagTBL_KEY<int>(kItem.iItemNo)] = kRow;
      tagTblDefItemAbil kAbil = AbilRowOf<tagTblDefItemAbil>(kItem.iItemNo, {});
      int32_t i = 0;
      for (const auto& [iType, iValue] : kItem.kAbils) {
        kAbil.abilType[i] = iType;
        kAbil.abilValue[i] = iValue;
        ++i;
      }
      kAbils[tagTBL_KEY<int>(kItem.iItemNo)] = kAbil;
      tagTblDefRes kRes;
      kRes.resNo = kItem.iItemNo;
      kRes.xmlPath = L"f" + std::to_wstring(kItem.iItemNo) + L".xml";
      tabletest::At<28>(kTables)[tagTBL_KEY<int>(kItem.iItemNo)] = kRes;
      recorder.files["f" + std::to_string(kItem.iItemNo) + ".xml"] = PlainXml(("piece" + std::to_string(kItem.iItemNo)).c_str());
    }
    for (auto& [iItemNo, kText] : kTexts) recorder.files["f" + std::to_string(iItemNo) + ".xml"] = kText;
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(kRows, kAbils);
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
  }

  ClientServicesRecorder recorder;

 private:
  vtest::TempDir m_kDir;
};

// A square of two triangles facing up, centred on the origin at height z.
inline NiPointer<NiTriShape> UpQuad(float fHalf, float fZ) {
  auto* pkVertices = new NiPoint3[4]{NiPoint3(-fHalf, -fHalf, fZ), NiPoint3(fHalf, -fHalf, fZ),
                                     NiPoint3(fHalf, fHalf, fZ), NiPoint3(-fHalf, fHalf, fZ)};
  return new NiTriShape(4, pkVertices, nullptr, nullptr, nullptr, 0, 0, 2, new uint16_t[6]{0, 1, 3, 1, 2, 3});
}

// A camera looking straight down from 300 units above the point; the
// mouse's pixel (0, 0) aims at it.
inline NiPointer<NiCamera> HomeCameraAbove(float fX, float fY) {
  NiPointer<NiCamera> spCamera = new NiCamera;
  spCamera->SetViewFrustum(NiViewFrustum(0.0f, 64.0f, 0.0f, 0.0f, 1.0f, 1000.0f, true));
  spCamera->SetRotate(NiMatrix3(NiPoint3(0.0f, 0.0f, -1.0f), NiPoint3(0.0f, 1.0f, 0.0f), NiPoint3(1.0f, 0.0f, 0.0f)));
  spCamera->SetTranslate(NiPoint3(fX, fY, 300.0f));
  spCamera->Update(0.0f);
  return spCamera;
}

// An item of the unit's bag, under a new GUID.
inline Kt::GUID PutInBag(CUnit& kUnit, uint8_t byBag, int32_t iItemNo, uint8_t bySlot) {
  QdBaseItemContainer* pkBag = nullptr;
  EXPECT_EQ(kUnit.GetInven()->GetContainer(byBag, pkBag), 0);
  QdBase_Item kItem;
  kItem.SetItemNo(iItemNo);
  kItem.SetCount(1);
  kItem.Guid(Kt::GUID::Create());
  if (pkBag != nullptr) {
    EXPECT_EQ(pkBag->AddItemDirect(kItem, SItemPos(byBag, bySlot)), 0);
  }
  return kItem.Guid();
}

// An item of the house's furniture bag, under a new GUID.
inline Kt::GUID PutInHouse(QdMyHome& kUnit, int32_t iItemNo, uint8_t bySlot) { return PutInBag(kUnit, 8, iItemNo, bySlot); }
