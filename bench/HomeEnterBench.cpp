// Entering a house: the interior built from a house unit whose furniture bag
// holds 100 placed pieces, against the same build from an empty house, in
// the same run. Then an arrange frame: the held piece following the mouse
// onto the floor cell under it, against the same frame with no piece held.
#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "base/memory/TSingleton.h"
#include "bench/BenchEngine.h"
#include "bench/BenchRatio.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/QdWorld.h"
#include "client/world/home/HomeServices.h"
#include "client/world/home/QdHome.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/tests/RendererFixture.h"
#include "client/world/tests/FurnitureFixture.h"
#include "client/world/tests/WorldFixture.h"
#include "engine/scene/NiNIFStream.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdMyHome.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int32_t kWallTile = 70000540, kFloorTile = 70000550, kTable = 81001;
constexpr uint16_t kAbilFurnitureType = 5040;
constexpr uint8_t kFurnitureBag = 8;
constexpr int32_t kPieces = 100;
constexpr int32_t kRowLength = 10;
// Pieces stand 16 units apart, centred in the 200 x 200 room.
constexpr float kSpacing = 16.0f;
constexpr float kFirstCell = -72.0f;

// A mesh of one square facing up, centred on the origin at height z.
NiPointer<NiNode> UpSquare(float fHalf, float fZ) {
  NiPointer<NiNode> spMesh = new NiNode;
  spMesh->AttachChild(UpQuad(fHalf, fZ));
  return spMesh;
}

// The placement record: kind, position, quarter turns, no host.
Bytes PlacementAt(float fX, float fY) {
  Bytes kRecord(33, 0);
  kRecord[0] = 0x03;
  std::memcpy(kRecord.data() + 2, &fX, 4);
  std::memcpy(kRecord.data() + 6, &fY, 4);
  return kRecord;
}

// A world with the two tiles and a table piece defined, and two houses of
// the local player: an empty one and one of 100 placed tables.
class HouseWorld {
 public:
  HouseWorld() {
    char acFolder[] = "/tmp/home-bench-XXXXXX";
    if (mkdtemp(acFolder) == nullptr) return;
    m_kFolder = acFolder;
    TiXmlDocument kDocument;
    kDocument.Parse("<WORLD ID='w_home'/>");
    world = std::make_unique<QdWorld>();
    world->ParseXml(kDocument.RootElement());
    world->SetSceneRoots(new NiNode, nullptr, nullptr, nullptr);
    world->SetAttr(0x80);
    if (!DefineItems()) return;
    m_kServices.myPlayer = Kt::GUID::Create();
    HomeServices::Get().itemInfoBytes = [this](const QdBase_Item& kItem, int16_t iKind, Bytes& kOut) {
      const auto found = m_kRecords.find(kItem.Guid());
      if (iKind != 3 || found == m_kRecords.end()) return false;
      kOut = found->second;
      return true;
    };
    home = world->CreateHome();
    QdMyHome* pkEmpty = NewHouse();
    QdMyHome* pkFull = NewHouse();
    if (pkEmpty == nullptr || pkFull == nullptr || !FillHouse(*pkFull)) return;
    empty = pkEmpty;
    full = pkFull;
  }
  ~HouseWorld() {
    HomeServices::Get() = HomeServices();
    if (world != nullptr) world->ReleaseHome();
    world.reset();
    QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
    for (const Kt::GUID& kGuid : m_kHouses) kPilots.RemovePilot(kGuid);
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Clear();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    QdNifMan::Instance().DeleteAll();
    if (!m_kFolder.empty()) std::filesystem::remove_all(m_kFolder);
  }
  HouseWorld(const HouseWorld&) = delete;
  HouseWorld& operator=(const HouseWorld&) = delete;

  // Builds the interior of the house; the number of pieces on its floor.
  size_t Enter(QdMyHome* pkHouse) {
    home->SetMyHome(pkHouse);
    if (!home->BuildFromMyHome()) return 0;
    QdWall* pkFloor = home->GetWall(QdWall::TYPE_FLOOR);
    return pkFloor != nullptr ? pkFloor->GetFurnitureList().size() : 0;
  }

  std::unique_ptr<QdWorld> world;
  QdHome* home = nullptr;
  QdMyHome* empty = nullptr;
  QdMyHome* full = nullptr;

 private:
  // Each item's resource row names "f<item>.xml", a FURNITURE text on its mesh.
  bool DefineItems() {
    const std::pair<int32_t, int32_t> kItems[] = {{kWallTile, 3}, {kFloorTile, 5}, {kTable, 1}};
    const std::string kMeshes[] = {WriteMesh("wall.nif", new NiNode), WriteMesh("floor.nif", UpSquare(20.0f, 0.0f)),
                                   WriteMesh("table.nif", UpSquare(4.0f, 5.0f))};
    CItemDefMgr::CONT_ROW kRows;
    CItemDefMgr::CONT_ABIL_ROW kAbils;
    DefTables kTables;
    for (size_t i = 0; i < std::size(kItems); ++i) {
      const auto [iItemNo, iType] = kItems[i];
      tagTblDefItem kRow;
      kRow.m0[0] = iItemNo;
      kRow.m0[2] = iItemNo;
      kRow.abilRows[0] = iItemNo;
      kRows[tagTBL_KEY<int>(iItemNo)] = kRow;
      kAbils[tagTBL_KEY<int>(iItemNo)] = AbilRowOf<tagTblDefItemAbil>(iItemNo, {{kAbilFurnitureType, iType}});
      tagTblDefRes kRes;
      kRes.resNo = iItemNo;
      kRes.xmlPath = L"f" + std::to_wstring(iItemNo) + L".xml";
      tabletest::At<28>(kTables)[tagTBL_KEY<int>(iItemNo)] = kRes;
      m_kClientServices.files["f" + std::to_string(iItemNo) + ".xml"] =
          "<FURNITURE NAME='piece'><MESH>" + kMeshes[i] + "</MESH></FURNITURE>";
    }
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(kRows, kAbils);
    return tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables);
  }
  std::string WriteMesh(const std::string& kName, NiNode* pkScene) const {
    NiPointer<NiNode> spScene = pkScene;
    NiNIFStream kStream;
    kStream.InsertObject(spScene);
    const std::string kPath = m_kFolder + "/" + kName;
    return kStream.Save(kPath.c_str()) ? kPath : std::string();
  }
  // A house of the local player, known to the pilot registry.
  QdMyHome* NewHouse() {
    const Kt::GUID kGuid = Kt::GUID::Create();
    auto* pkHouse = dynamic_cast<QdMyHome*>(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_MYHOME, kGuid));
    if (pkHouse == nullptr) return nullptr;
    pkHouse->SetOwnerGuid(m_kServices.myPlayer);
    auto* pkPilot = new QdPilot;
    pkPilot->SetUnit(pkHouse);
    g_iUseAddUnitThread = 1;
    const bool bInserted = Kt::TSingleton<QdPilotMan>::Instance().InsertPilot(kGuid, pkPilot);
    g_iUseAddUnitThread = 0;
    if (!bInserted) return nullptr;
    m_kHouses.push_back(kGuid);
    return pkHouse;
  }
  // A table in each of the first 100 slots of the furniture bag, each with
  // its own cell of a 10 x 10 grid.
  bool FillHouse(QdMyHome& kHouse) {
    QdBaseItemContainer* pkBag = nullptr;
    if (kHouse.GetInven()->GetContainer(kFurnitureBag, pkBag) != 0 || pkBag == nullptr) return false;
    for (int32_t i = 0; i < kPieces; ++i) {
      QdBase_Item kItem;
      kItem.SetItemNo(kTable);
      kItem.SetCount(1);
      kItem.Guid(Kt::GUID::Create());
      if (pkBag->AddItemDirect(kItem, SItemPos(kFurnitureBag, static_cast<uint8_t>(i))) != 0) return false;
      m_kRecords[kItem.Guid()] = PlacementAt(kFirstCell + kSpacing * static_cast<float>(i % kRowLength),
                                             kFirstCell + kSpacing * static_cast<float>(i / kRowLength));
    }
    return true;
  }

  ClientServicesRecorder m_kClientServices;
  RecordingWorldServices m_kServices;
  std::string m_kFolder;
  std::vector<Kt::GUID> m_kHouses;
  std::map<Kt::GUID, Bytes> m_kRecords;
};

// Made on first use, after the engine and the singletons it leans on, so
// that it goes before them.
HouseWorld* House() {
  bench::StartEngine();
  static vtest::ClientRenderer s_kRenderer(64, 64, false);
  static HouseWorld s_kHouse;
  return s_kRenderer.IsReady() && s_kHouse.empty != nullptr && s_kHouse.full != nullptr ? &s_kHouse : nullptr;
}

void BM_EnterEmptyHouse(benchmark::State& state) {
  HouseWorld* pkHouse = House();
  if (pkHouse == nullptr || pkHouse->Enter(pkHouse->empty) != 0) {
    state.SkipWithError("the empty house could not be entered");
    return;
  }
  bench::LoopTimer timer;
  for (auto _ : state) benchmark::DoNotOptimize(pkHouse->Enter(pkHouse->empty));
  bench::RecordBaseline("empty house", state, timer);
}

void BM_EnterHouseOf100Pieces(benchmark::State& state) {
  HouseWorld* pkHouse = House();
  if (pkHouse == nullptr || pkHouse->Enter(pkHouse->full) != kPieces) {
    state.SkipWithError("the house of 100 pieces could not be entered");
    return;
  }
  bench::LoopTimer timer;
  for (auto _ : state) benchmark::DoNotOptimize(pkHouse->Enter(pkHouse->full));
  bench::ReportRatio("empty house", state, timer);
}

// The house of 100 pieces in arrange mode, the mouse over a free floor cell;
// the first piece held when asked.
QdHome* ArrangingHome(bool bHolding) {
  HouseWorld* pkHouse = House();
  if (pkHouse == nullptr || pkHouse->Enter(pkHouse->full) != kPieces) return nullptr;
  QdHome* pkHome = pkHouse->home;
  pkHouse->world->GetCameraMan().SetCamera(HomeCameraAbove(-85.0f, -85.0f));
  pkHome->SetArrangeMode(true);
  if (!bHolding) return pkHome->IsArrangeMode() ? pkHome : nullptr;
  pkHome->SetMovingFurniture(pkHome->GetWall(QdWall::TYPE_FLOOR)->GetFurnitureList().front());
  return pkHome->StartMovingFurniture() && pkHome->FollowMouse() ? pkHome : nullptr;
}

void BM_ArrangeFrameWithoutHeldPiece(benchmark::State& state) {
  QdHome* pkHome = ArrangingHome(false);
  if (pkHome == nullptr) {
    state.SkipWithError("arrange mode could not be entered");
    return;
  }
  bench::LoopTimer timer;
  for (auto _ : state) benchmark::DoNotOptimize(pkHome->FollowMouse());
  bench::RecordBaseline("no held piece", state, timer);
}

void BM_ArrangeFrameFollowMouse(benchmark::State& state) {
  QdHome* pkHome = ArrangingHome(true);
  if (pkHome == nullptr) {
    state.SkipWithError("the piece could not be held over the floor");
    return;
  }
  bench::LoopTimer timer;
  for (auto _ : state) benchmark::DoNotOptimize(pkHome->FollowMouse());
  bench::ReportRatio("no held piece", state, timer);
}

BENCHMARK(BM_EnterEmptyHouse)->Repetitions(5);
BENCHMARK(BM_EnterHouseOf100Pieces)->Repetitions(5);
BENCHMARK(BM_ArrangeFrameWithoutHeldPiece)->Repetitions(5);
BENCHMARK(BM_ArrangeFrameFollowMouse)->Repetitions(5);

}  // namespace
