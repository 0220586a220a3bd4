/*
 * Talks to an Emporia administrator NPC for the local player and turns the server's answers into
 * dialogs. A script call sends the talk request; its answer may bring a data record, which goes to
 * the UI data registry and is the shared state for later queries and requests. Build, destruct and
 * entry requests change nothing locally: the record changes when the server's result arrives in
 * ProcessPacket. Queries made before a talk has delivered data therefore answer false or empty.
 * Building costs come from elsewhere, the Emporia definition combined with the guild's own
 * information. The Lua functions at the end check script numbers and forward to the single
 * instance.
 */
#include "client/features/pvp/QdEmporiaAdmin.h"

#include <cmath>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/Saturate.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/enhance/common/QdUIDataMgr.h"
#include "client/features/pvp/EmporiaDefinition.h"
#include "client/features/trade/Calculator.h"
#include "client/features/trade/tagCalculatorInfo.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"
#include "client/world/objects/ClientServices.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr uint16_t PT_C_M_REQ_EMPORIA_ADMINISTRATOR = 30813;
constexpr uint16_t PT_M_C_ANS_EMPORIA_ADMINISTRATOR = 30815;
constexpr uint16_t PT_C_M_REQ_EMPORIA_ADMINISTRATION = 30804;
constexpr uint16_t PT_M_C_ANS_EMPORIA_ADMINISTRATION = 30806;
// The kind byte follows the NPC in an administration request and tells the server how to read the
// body.
constexpr uint8_t kEntryKind = 0;
constexpr uint8_t kFunctionKind = 1;
// The administrator answers only a player closer than this.
constexpr float kTalkDistance = 200.0f - 40.0f;
constexpr int64_t kMinuteTicks = 600000000;
const char* const kSpeaker = "c_William";

// Start, expiry and remaining time are all measured on this one clock; mixing in another would
// shift the displayed time.
int64_t GameNow() { return Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(1); }

// A live NPC whose actor stands near the local player's.
bool IsNearEmporiaNpc(const Kt::GUID& kNpc) {
  const QdPilotMan& kPilots = QdPilotMan::Get();
  QdPilot* pkPilot = kPilots.FindPilot(kNpc);
  const CUnit* pkUnit = pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
  // The unit check comes before the actors are fetched, so pkPilot is known to be non-null when
  // its world object is read.
  if (pkUnit == nullptr || !pkUnit->IsUnitType(UT_NPC)) return false;
  const auto* pkNpc = dynamic_cast<const QdActor*>(pkPilot->GetWorldObject());
  const auto* pkPlayer = dynamic_cast<const QdActor*>(kPilots.GetPlayerActor());
  if (pkNpc == nullptr || pkPlayer == nullptr) return false;
  const NiPoint3 kFrom = pkPlayer->GetPos();
  const NiPoint3 kTo = pkNpc->GetPos();
  const float fX = kFrom.x - kTo.x;
  const float fY = kFrom.y - kTo.y;
  const float fZ = kFrom.z - kTo.z;
  // The distance counts height too, and the limit itself is outside: exactly 160 units away fails.
  return std::sqrt(fX * fX + fY * fY + fZ * fZ) < kTalkDistance;
}

// Days, hours and minutes of the minutes through text 60506.
std::wstring RemainTimeText(int64_t i64Minutes) {
  // For example, 1501 minutes are 25 hours, shown as 1 day, 1 hour and 1 minute.
  const int64_t i64Hours = i64Minutes / 60;
  return FormatTTW(60506, 260, i64Hours / 24, i64Hours % 24, i64Minutes % 60);
}

int64_t ExtendFunction(SEmporiaFunctionInfo& kInfo, int64_t i64Weeks) {
  // Both times at zero mean a function without a term yet, so its term begins now. Otherwise the
  // weeks are added to the stored expiry, not to the present time, so paying early loses nothing.
  if (kInfo.i64Start == 0 && kInfo.i64Expiry == 0) {
    kInfo.i64Start = GameNow();
    kInfo.i64Expiry = kInfo.i64Start;
  }
  // The expiry comes from the server: held to the range, never wrapped.
  kInfo.i64Expiry = Kt::SaturatingAdd(kInfo.i64Expiry, i64Weeks * QdEmporiaFunction::kWeekTicks);
  return kInfo.i64Expiry;
}

int64_t RemainMinutes(const SEmporiaFunctionInfo& kInfo) {
  // The division drops the started minute: 900000000 ticks left give 1 minute, and anything under
  // 600000000 gives 0.
  return Kt::SaturatingSub(kInfo.i64Expiry, GameNow()) / kMinuteTicks;
}

std::wstring FunctionName(uint16_t usFunction) { return TTW(QdEmporiaFunction::kFunctionTextBase + usFunction); }

// Writes the NPC, the kind and then the raw body, in that order. Destruct and build requests share
// the function kind and differ in body length alone: 2 bytes name a function to destruct, 4 bytes
// name a function and its weeks.
void SendAdminPacket(const Kt::GUID& kNpc, uint8_t byKind, const void* pData, size_t uiBytes) {
  Kt::Stream kPacket(PT_C_M_REQ_EMPORIA_ADMINISTRATION);
  kPacket.Push(kNpc);
  kPacket.Push(byKind);
  kPacket.Push(pData, uiBytes);
  client::SendPacket(kPacket);
}

// The text of the full-screen NPC dialog.
void ShowEmporiaAdminText(const std::wstring& kText) {
  // The controls are nested, so each is looked up in its parent. If the dialog is not active or a
  // level is absent, the text is dropped silently.
  XUI::CXUI_Wnd* pkDialog = XUI::CXUI_Manager::Instance().FindActive(L"FRM_QUEST_FULLSCREEN");
  XUI::CXUI_Wnd* pkMain = pkDialog != nullptr ? pkDialog->GetControl(L"FRM_MAIN") : nullptr;
  XUI::CXUI_Wnd* pkBg = pkMain != nullptr ? pkMain->GetControl(L"FRM_TEXT_BG") : nullptr;
  XUI::CXUI_Wnd* pkText = pkBg != nullptr ? pkBg->GetControl(L"FRM_TEXT") : nullptr;
  if (pkText != nullptr) pkText->VSetText(kText);
}

// Scripts pass 32-bit numbers while functions are 16-bit. Without this check a cast would wrap,
// and 65537 would act on function 1.
bool IsFunctionNumber(int32_t iFunction) { return iFunction >= 0 && iFunction <= UINT16_MAX; }

bool IsGuildOwningEmporia() { return QdClientGuildMgr::Instance().GetEmporiaInfo().state == 1; }

}  // namespace

QdEmporiaAdmin& QdEmporiaAdmin::Instance() {
  static QdEmporiaAdmin kInstance;
  return kInstance;
}

// The result says whether the packet type belongs here, not whether the packet was usable: a short
// one, or one from a distant NPC, still gives true.
bool QdEmporiaAdmin::ProcessPacket(uint16_t usType, Kt::Stream& kPacket) {
  if (usType == PT_M_C_ANS_EMPORIA_ADMINISTRATOR) {
    OnTalk(kPacket);
    return true;
  }
  if (usType == PT_M_C_ANS_EMPORIA_ADMINISTRATION) {
    OnResult(kPacket);
    return true;
  }
  return false;
}

// A talk without data keeps what the last one left.
void QdEmporiaAdmin::OnTalk(Kt::Stream& kPacket) {
  Kt::GUID kNpc;
  uint8_t byData = 0;
  // The fields are popped in wire order before the distance test, which needs the NPC. On failure
  // neither the data nor the dialog is touched.
  if (!kPacket.Pop(kNpc) || !kPacket.Pop(byData) || !IsNearEmporiaNpc(kNpc)) return;
  if (byData == 1) {
    // A short record keeps what was read, the rest at its defaults.
    // The registry takes it and deletes the last talk's.
    auto* pkData = new QdUIData_EmporiaAdmin;
    static_cast<void>(pkData->ReadFromPacket(kPacket));
    QdUIDataMgr::Instance().Add(pkData);
  }
  CallScript("CallNpcFunctionUI", 201, lwGUID(kNpc), kSpeaker, 509374);
}

void QdEmporiaAdmin::OnResult(Kt::Stream& kPacket) {
  Kt::GUID kNpc;
  uint32_t uiResult = 0;
  if (!kPacket.Pop(kNpc) || !kPacket.Pop(uiResult) || !IsNearEmporiaNpc(kNpc)) return;
  switch (uiResult) {
    case 1:
      OnFunctionResult(kNpc, kPacket);
      break;
    case 2:
    case 3:
    case 4:
      // Results 2, 3 and 4 show texts 60509, 60510 and 60511.
      CallScript("CommonMsgBoxByTextTable", static_cast<int32_t>(60507 + uiResult), 1);
      break;
    default:
      break;
  }
}

// Null until a talk has delivered data. The registry owns the record and deletes it when the next
// talk's replaces it, so callers fetch the pointer afresh each time and must not keep it.
QdUIData_EmporiaAdmin* QdEmporiaAdmin::Data() {
  QdUIData_EmporiaAdmin* pkData = nullptr;
  QdUIDataMgr::Instance().Get(QdUIData_Base::EMPORIA_ADMIN, pkData);
  return pkData;
}

void QdEmporiaAdmin::Clear() { QdUIDataMgr::Instance().Remove(QdUIData_Base::EMPORIA_ADMIN); }

// A function's new time, or the new entry state. The weeks come signed:
// a negative count shortens the time, as the server sent it.
void QdEmporiaAdmin::OnFunctionResult(const Kt::GUID& kNpc, Kt::Stream& kPacket) {
  uint8_t byDetail = 0;
  QdUIData_EmporiaAdmin* pkData = Data();
  if (!kPacket.Pop(byDetail) || pkData == nullptr) return;
  // Zero means the entry state changed and one state byte follows; any other value means a
  // function, followed by its number and weeks.
  if (byDetail == 0) {
    uint8_t byState = 0;
    if (!kPacket.Pop(byState)) return;
    pkData->byEntryOpen = byState;
    CallScript("CallNpcFunctionUI", 207, lwGUID(kNpc), kSpeaker,
               byState == QdUIData_EmporiaAdmin::kEntryOpen ? 60502 : 60501);
    return;
  }
  uint16_t usFunction = 0;
  int16_t sWeeks = 0;
  if (!kPacket.Pop(usFunction) || !kPacket.Pop(sWeeks)) return;
  SEmporiaFunctionInfo kInfo;
  // Must run before AddFunction, because afterwards a new function could not be told from an
  // extended one, and both the text and the dialog number depend on that.
  const bool bExisted = pkData->kFunctions.GetFunction(usFunction, kInfo);
  ExtendFunction(kInfo, sWeeks);
  // kInfo is a local record, so the new expiry has to be handed back to reach later queries.
  pkData->kFunctions.AddFunction(usFunction, kInfo);
  std::wstring kText = FunctionName(usFunction);
  // Text 60503 belongs to the new-function branch alone. A new function 2 gets 60504 and 60503, a
  // new function 3 gets 60505 and 60503, and an existing one gets just 60507.
  kText += bExisted ? TTW(60507) : TTW(usFunction < 3 ? 60504 : 60505) + TTW(60503);
  kText += L"\n" + RemainTimeText(RemainMinutes(kInfo));
  CallScript("CallNpcFunctionUI2", bExisted ? 206 : 203, lwGUID(kNpc), kSpeaker, lwWString(kText));
}

void QdEmporiaAdmin::SendTalk(const Kt::GUID& kNpc) const {
  Kt::Stream kPacket(PT_C_M_REQ_EMPORIA_ADMINISTRATOR);
  kPacket.Push(kNpc);
  client::SendPacket(kPacket);
}

void QdEmporiaAdmin::SendDestruct(uint16_t usFunction, const Kt::GUID& kNpc) const {
  // Nothing is sent for a function the held record does not list, nor when there is no record.
  if (IsFunctionCreated(usFunction)) SendAdminPacket(kNpc, kFunctionKind, &usFunction, sizeof(usFunction));
}

void QdEmporiaAdmin::SendEntryOpen(uint8_t byState, const Kt::GUID& kNpc) const {
  const QdUIData_EmporiaAdmin* pkData = Data();
  // Asking for the state already held sends nothing. The new state is not stored here;
  // OnFunctionResult takes it from the answer.
  if (pkData != nullptr && pkData->byEntryOpen != byState) SendAdminPacket(kNpc, kEntryKind, &byState, 1);
}

bool QdEmporiaAdmin::IsFunctionCreated(uint16_t usFunction) const {
  const QdUIData_EmporiaAdmin* pkData = Data();
  return pkData != nullptr && pkData->kFunctions.IsHaveFunction(usFunction);
}

bool QdEmporiaAdmin::IsEntryOpen() const {
  const QdUIData_EmporiaAdmin* pkData = Data();
  return pkData != nullptr && pkData->byEntryOpen == QdUIData_EmporiaAdmin::kEntryOpen;
}

bool QdEmporiaAdmin::IsGuildOwner() const {
  const QdUIData_EmporiaAdmin* pkData = Data();
  // Two sources must agree: the guild manager says the guild holds an Emporia, and the talk's
  // record carries the owner flag.
  return IsGuildOwningEmporia() && pkData != nullptr && pkData->byOwner != 0;
}

bool QdEmporiaAdmin::GradeBuildCost(int32_t iFunction, int64_t& i64Cost) const {
  // Cleared first so that callers ignoring the result, such as the maintenance payment, work with
  // 0 on failure.
  i64Cost = 0;
  const SGuildEmporiaInfo& kGuild = QdClientGuildMgr::Instance().GetEmporiaInfo();
  EmporiaDefinition kDefinition;
  int16_t sCost = 0;
  // The order matters: the range test guards the cast, and Find must fill kDefinition before a
  // cost is asked of it. The guild's joinValue serves as the grade.
  if (!IsFunctionNumber(iFunction) || !EmporiaDefinition::Find(kGuild.emporia, kDefinition) ||
      !kDefinition.FunctionCost(kGuild.joinValue, static_cast<uint16_t>(iFunction), sCost)) {
    return false;
  }
  i64Cost = sCost;
  return true;
}

// Only the first two grades are named, whatever the higher ones may build.
std::wstring QdEmporiaAdmin::BuildGradesText(int32_t iFunction) const {
  EmporiaDefinition kDefinition;
  if (!IsFunctionNumber(iFunction) ||
      !EmporiaDefinition::Find(QdClientGuildMgr::Instance().GetEmporiaInfo().emporia, kDefinition)) {
    return std::wstring();
  }
  std::wstring kText;
  for (const int32_t iGrade : {1, 2}) {
    int16_t sCost = 0;
    // A grade without a cost for this function is left out: both give "1/2", the second alone
    // gives "2", neither gives an empty text.
    if (!kDefinition.FunctionCost(iGrade, static_cast<uint16_t>(iFunction), sCost)) continue;
    if (!kText.empty()) kText += L"/";
    kText += std::to_wstring(iGrade);
  }
  return kText;
}

void QdEmporiaAdmin::SendEmporiaFunctionRequest(uint16_t usFunction, const Kt::GUID& kNpc, uint16_t usWeeks) const {
  const uint16_t ausBody[2] = {usFunction, usWeeks};
  SendAdminPacket(kNpc, kFunctionKind, ausBody, sizeof(ausBody));
}

std::wstring QdEmporiaAdmin::FunctionText(uint16_t usFunction) const {
  SEmporiaFunctionInfo kInfo;
  const QdUIData_EmporiaAdmin* pkData = Data();
  // An unknown function gives an empty text; for a known one the remaining time is computed anew
  // at each call.
  if (pkData == nullptr || !pkData->kFunctions.GetFunction(usFunction, kInfo)) return std::wstring();
  return FunctionName(usFunction) + TTW(60508) + TTW(60512) + RemainTimeText(RemainMinutes(kInfo));
}

namespace {

QdEmporiaAdmin& Admin() { return QdEmporiaAdmin::Instance(); }

void LuaEmporiaTalkAdministrator(lwGUID kNpc) { Admin().SendTalk(kNpc.GetGUID()); }

bool LuaEmporiaAddonBuildingUseable(int32_t iFunction) {
  int64_t i64Cost = 0;
  // The cost is discarded; having one for the guild's grade is what makes the function usable.
  return Admin().GradeBuildCost(iFunction, i64Cost);
}

// The calculator asks the weeks; its confirmation sends them.
void OpenFunctionCalculator(int32_t iFunction, const Kt::GUID& kNpc, int64_t i64Cost) {
  tagCalculatorInfo kInfo;
  kInfo.iKind = QdEmporiaAdmin::kCalculatorKind;
  kInfo.i64Price = i64Cost;
  // The NPC and function number travel with the calculator, so its confirmation can address the
  // request without other state.
  kInfo.kFirstGuid = kNpc;
  kInfo.iExtra = iFunction;
  CallCalculator(kInfo);
}

std::wstring UnitCostText(int64_t i64Cost) { return FormatTTW(60518, 260, i64Cost); }

void LuaEmporiaAddonBuildingConstruct(int32_t iFunction, lwGUID kNpc) {
  int64_t i64Cost = 0;
  // This also rejects numbers out of range, so the text number below is built from a valid
  // function: function 3 uses text 60515. On failure no calculator opens.
  if (!Admin().GradeBuildCost(iFunction, i64Cost)) {
    ShowEmporiaAdminText(TTW(71998));
    return;
  }
  ShowEmporiaAdminText(TTW(60512 + iFunction) + L"\n" + UnitCostText(i64Cost));
  OpenFunctionCalculator(iFunction, kNpc.GetGUID(), i64Cost);
}

void LuaEmporiaAddonBuildingDestruct(int32_t iFunction, lwGUID kNpc) {
  if (IsFunctionNumber(iFunction)) Admin().SendDestruct(static_cast<uint16_t>(iFunction), kNpc.GetGUID());
}

void LuaEmporiaAddonBuildingMaintenancePayment(int32_t iFunction, lwGUID kNpc) {
  // The cast may wrap here, but the value is used only after the range test on the next line has
  // passed.
  const auto usFunction = static_cast<uint16_t>(iFunction);
  if (!IsFunctionNumber(iFunction) || !Admin().IsFunctionCreated(usFunction)) return;
  int64_t i64Cost = 0;
  // A missing cost does not stop the payment; the text and the calculator then show 0.
  Admin().GradeBuildCost(iFunction, i64Cost);
  ShowEmporiaAdminText(UnitCostText(i64Cost) + L"\n" + TTW(60512) + Admin().FunctionText(usFunction));
  OpenFunctionCalculator(iFunction, kNpc.GetGUID(), i64Cost);
}

bool LuaEmporiaAddonBuildingCreated(int32_t iFunction) {
  return IsFunctionNumber(iFunction) && Admin().IsFunctionCreated(static_cast<uint16_t>(iFunction));
}

bool LuaEmporiaEntryOpenState() { return Admin().IsEntryOpen(); }

void LuaEmporiaEntryOpenToOtherUser(int32_t iState, lwGUID kNpc) {
  Admin().SendEntryOpen(static_cast<uint8_t>(iState), kNpc.GetGUID());
}

void LuaBuyEmporiaTeleCard(int32_t, lwGUID kNpc) { CallScript("NPC_Shop", kNpc); }

bool LuaCheckExistGuildEmporia() { return IsGuildOwningEmporia(); }

bool LuaCheckEmporiaGuildOwner() { return Admin().IsGuildOwner(); }

lwWString LuaGetEmporiaBuildingGradeStr(int32_t iFunction) { return lwWString(Admin().BuildGradesText(iFunction)); }

}  // namespace

void RegisterEmporiaAdminScript(lua_State* L) {
  using lua_tinker::def;
  // The strings are the names scripts call. Renaming a C++ function is harmless to them, while
  // changing a string, or the order of a function's parameters, breaks the scripts using it.
  def(L, "EmporiaTalkAdministrator", &LuaEmporiaTalkAdministrator);
  def(L, "EmporiaAddonBuildingConstruct", &LuaEmporiaAddonBuildingConstruct);
  def(L, "EmporiaAddonBuildingDestruct", &LuaEmporiaAddonBuildingDestruct);
  def(L, "EmporiaAddonBuildingMaintenancePayment", &LuaEmporiaAddonBuildingMaintenancePayment);
  def(L, "EmporiaAddonBuildingCreated", &LuaEmporiaAddonBuildingCreated);
  def(L, "EmporiaAddonBuildingUseable", &LuaEmporiaAddonBuildingUseable);
  def(L, "EmporiaEntryOpenState", &LuaEmporiaEntryOpenState);
  def(L, "EmporiaEntryOpenToOtherUser", &LuaEmporiaEntryOpenToOtherUser);
  def(L, "BuyEmporiaTeleCard", &LuaBuyEmporiaTeleCard);
  def(L, "CheckExistGuildEmporia", &LuaCheckExistGuildEmporia);
  def(L, "CheckEmporiaGuildOwner", &LuaCheckEmporiaGuildOwner);
  def(L, "GetEmporiaBuildingGradeStr", &LuaGetEmporiaBuildingGradeStr);
}
