/*
 * Keeps the key bindings and the equipment-hide flags as ordinary option values and carries them
 * to and from the input system, the player's hide ability and the server's key-set record. A
 * binding goes from the current map to the confirmed map in ApplyKeySet, and from there into the
 * keyboard manager and the bound-key map in ApplyKeys. An incoming record is laid over the
 * defaults before it is confirmed, while an outgoing one is built from the current map. Hide flags
 * exist both as one bit mask and as one ETC option per bit, with a single table translating
 * between the two.
 */
#include <tinyxml.h>

#include <cstdlib>
#include <cstring>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdIEquipHideTarget.h"
#include "client/app/QdInputSystem.h"
#include "client/app/QdLocalManager.h"
#include "client/app/QdOption.h"
#include "client/app/SKeySetRecord.h"
#include "client/script/InterfaceText.h"
#include "client/script/TextOrTTW.h"
#include "engine/system/NiLogger.h"

namespace {

constexpr int kKeySetErrorChannel = 8;
// Key codes above this one are handed to the keyboard with the value 0 instead of their binding,
// so code 144 keeps its unique key and code 145 does not.
constexpr int32_t kHighestBoundKeyCode = 144;
// The record stores a unique key as its distance from this base to fit one byte: 1005 travels as
// 5.
constexpr int32_t kUniqueKeyBase = 1000;
constexpr int32_t kEquipHideAbility = 50201;
constexpr int32_t kHelmetPosition = 20;
constexpr int32_t kLastHidePosition = 30;
// This bit reads the other way round from the rest of the table: set means the helmet is shown,
// while the other bits mean a part is hidden.
constexpr uint32_t kDisplayHelmetBit = 0x1;

// One flag with its option name and the equipment position it hides. A position of -1 means the
// row has none in that container, so the lookups must be given positions of 0 or more.
struct EquipHideRow {
  uint32_t uiBit;
  const char* pcOption;
  int32_t iCashPosition;
  int32_t iNormalPosition;
};

// A position appears at most once in each column, which lets the lookups stop at the first match.
// Bits 8 to 18 hide cash items and bits 19 to 25 normal ones. A flag bit without a row here has no
// option and is lost when the mask is rebuilt.
constexpr EquipHideRow kEquipHideRows[] = {
    {kDisplayHelmetBit, "DISPLAY_HELMET", -1, -1},
    {1u << 8, "OPTION_CASH_EQUIP_HIDE_GLASS", 5, -1},
    {1u << 9, "OPTION_CASH_EQUIP_HIDE_HELMET", 20, -1},
    {1u << 10, "OPTION_CASH_EQUIP_HIDE_SHOULDER", 3, -1},
    {1u << 11, "OPTION_CASH_EQUIP_HIDE_CLOAK", 4, -1},
    {1u << 12, "OPTION_CASH_EQUIP_HIDE_SHIRTS", 21, -1},
    {1u << 13, "OPTION_CASH_EQUIP_HIDE_GLOVE", 24, -1},
    {1u << 14, "OPTION_CASH_EQUIP_HIDE_WEAPON", 6, -1},
    {1u << 15, "OPTION_CASH_EQUIP_HIDE_ARM", 25, -1},
    {1u << 16, "OPTION_CASH_EQUIP_HIDE_BOOTS", 23, -1},
    {1u << 17, "OPTION_CASH_EQUIP_HIDE_PANTS", 22, -1},
    {1u << 18, "OPTION_CASH_EQUIP_HIDE_BALLOON", 13, -1},
    {1u << 19, "OPTION_EQUIP_HIDE_HELMET", -1, 20},
    {1u << 20, "OPTION_EQUIP_HIDE_SHOULDER", -1, 3},
    {1u << 21, "OPTION_EQUIP_HIDE_CLOAK", -1, 4},
    {1u << 22, "OPTION_EQUIP_HIDE_SHIRTS", -1, 21},
    {1u << 23, "OPTION_EQUIP_HIDE_GLOVE", -1, 24},
    {1u << 24, "OPTION_EQUIP_HIDE_PANTS", -1, 22},
    {1u << 25, "OPTION_EQUIP_HIDE_BOOTS", -1, 23},
};

// A key shorter than the prefix simply compares unequal, so no length check is needed.
bool IsKeySetOption(const std::string& kKey) { return kKey.compare(0, 7, "KEYSET/") == 0; }

// Call it only after IsKeySetOption has accepted the key, since substr throws on a text shorter
// than the prefix. "KEYSET/65" gives "65".
std::string KeySetName(const std::string& kKey) { return kKey.substr(7); }

// Null when there is no local manager or its input system is of another type; callers then leave
// the pad keys out.
QdInputSystem* ClientInputSystem() {
  QdLocalManager* pkLocal = QdLocalManager::GetSelf();
  return pkLocal ? NiDynamicCast<QdInputSystem>(pkLocal->GetInputSystem()) : nullptr;
}

// The record's byte of a binding: 255 for none or one the byte cannot carry.
uint8_t KeySetByte(int32_t iCode, const QdOption::Value* pkValue) {
  if (!pkValue) return SKeySetRecord::NO_ENTRY;
  const int32_t iValue = pkValue->iValue;
  if (iValue == 0) return 0;
  if (iValue < kUniqueKeyBase) return SKeySetRecord::NO_ENTRY;
  // 1254 still fits as 254, but 1255 would become 255 and read back as no entry, so it is logged
  // and left out.
  if (iValue - kUniqueKeyBase >= SKeySetRecord::NO_ENTRY) {
    NiLogger(kKeySetErrorChannel, "[QdOption] key %d bound to %d cannot be carried in the key-set record\n", iCode,
             iValue);
    return SKeySetRecord::NO_ENTRY;
  }
  return static_cast<uint8_t>(iValue - kUniqueKeyBase);
}

}  // namespace

// Works on a copy of the confirmed map so that the lock is not held during the keyboard calls. An
// entry that fails is logged and passed over, and the remaining ones are still applied.
bool QdOption::ApplyKeys() {
  const int32_t iNone = GetValue("KEYSET", "0");
  QdLocalManager* pkLocal = QdLocalManager::GetSelf();
  OptionMap kConfirmed;
  {
    const MapLock kLock(m_kMapLock);
    kConfirmed = m_kConfirmed;
  }
  for (const auto& kEntry : kConfirmed) {
    // Whatever value option "0" of the group holds counts as unbound, and entries with that value
    // are not sent to the keyboard.
    if (!IsKeySetOption(kEntry.first) || kEntry.second.iValue == iNone) continue;
    const std::string kName = KeySetName(kEntry.first);
    const int32_t iCode = std::atoi(kName.c_str());
    const int32_t iValue = iCode > kHighestBoundKeyCode ? 0 : kEntry.second.iValue;
    if (!pkLocal || !pkLocal->ActionKeyboard_Set(kName.c_str(), static_cast<uint32_t>(iValue))) {
      NiLogger(kKeySetErrorChannel, "KeyBoard setting failed");
      continue;
    }
    // The map is ordered by text, so "KEYSET/10" comes before "KEYSET/9". If both codes carry
    // 1005, code 10 gets the binding and code 9 is logged as a duplicate.
    if (!BindKey(iValue, iCode)) NiLogger(kKeySetErrorChannel, "Insert Failed, maybe duplicated key");
  }
  return true;
}

// The old bindings must be cleared before ApplyKeys, because BindKey keeps the first binding of a
// unique key and would refuse its new code.
bool QdOption::ApplyKeySet() {
  {
    const MapLock kLock(m_kMapLock);
    for (const auto& kEntry : m_kCurrent) {
      if (IsKeySetOption(kEntry.first)) m_kConfirmed[kEntry.first] = kEntry.second;
    }
  }
  ClearBoundKeys();
  return ApplyKeys();
}

// Overwrites only the bindings the confirmed map knows; one that exists in the current map alone
// stays.
void QdOption::CancelKeySet() {
  const MapLock kLock(m_kMapLock);
  for (const auto& kEntry : m_kConfirmed) {
    if (IsKeySetOption(kEntry.first)) m_kCurrent[kEntry.first] = kEntry.second;
  }
}

// Changes the current map only. The defaults reach the keyboard when ApplyKeySet runs, and
// CancelKeySet can still undo them.
void QdOption::DefaultKeySet() {
  const MapLock kLock(m_kMapLock);
  for (const auto& kEntry : m_kDefaultMap) {
    if (IsKeySetOption(kEntry.first)) m_kCurrent[kEntry.first] = kEntry.second;
  }
}

bool QdOption::GetKeyName(int32_t iKeyCode, std::string& kName) const {
  auto kIt = m_kKeyNames.find(iKeyCode);
  if (kIt == m_kKeyNames.end()) return false;
  kName = kIt->second;
  return true;
}

// The name is emptied first, so a failed lookup never leaves the previous text in it.
bool QdOption::GetBoundKeyName(int32_t iUniqueKey, std::wstring& kName) const {
  kName.clear();
  const int32_t iCode = GetBoundKey(iUniqueKey);
  std::string kKey;
  if (iCode == 0 || !GetKeyName(iCode, kKey)) return false;
  kName = UNI(kKey);
  return true;
}

// On false both outputs keep what the caller had in them.
bool QdOption::GetKeyMapInfo(int32_t iUniqueKey, std::wstring& kText, int32_t& iIcon) const {
  auto kIt = m_kKeyMap.find(iUniqueKey);
  if (kIt == m_kKeyMap.end()) return false;
  kText = kIt->second.kText;
  iIcon = kIt->second.iIcon;
  return true;
}

void QdOption::ReadKeyMap(const TiXmlElement* pkElement) {
  if (!pkElement) return;
  // A missing attribute is read as "0", since atoi must not get a null pointer; the checks below
  // then reject the element.
  const int32_t iUniqueKey = std::atoi(pkElement->Attribute("UKEY") ? pkElement->Attribute("UKEY") : "0");
  const int32_t iIcon = std::atoi(pkElement->Attribute("ICONNO") ? pkElement->Attribute("ICONNO") : "0");
  const char* pcTextNumber = pkElement->Attribute("TTW");
  const char* pcText = pkElement->GetText();
  KeyMapEntry kEntry;
  _TextOrTTW(pcTextNumber, pcText, kEntry.kText);
  kEntry.iIcon = iIcon;
  if (iUniqueKey == 0) {
    NiLogger(kKeySetErrorChannel, "Unique Key is NULL or invalid");
  } else if (iIcon == 0) {
    NiLogger(kKeySetErrorChannel, "Icon Resource is null or invalid");
  } else if (m_kKeyMap.count(iUniqueKey) != 0) {
    NiLogger(kKeySetErrorChannel, "Duplicate keyset table Unique Key");
  } else {
    // The first element of a unique key wins; later ones are logged and dropped.
    m_kKeyMap.emplace(iUniqueKey, kEntry);
  }
}

// Starts from the defaults so that a key the record leaves out has its default binding and not the
// one from before the packet.
void QdOption::ReadKeySetPacket(Kt::Stream& kPacket) {
  DefaultKeySet();
  SKeySetRecord kRecord;
  const bool bRead = kRecord.Read(kPacket);
  const uint16_t usVersion = bRead ? kRecord.usVersion : 0;
  if (usVersion == SKeySetRecord::VERSION_OLD || usVersion == SKeySetRecord::VERSION_CURRENT) {
    // The count comes from the packet and is checked before it is used as the bound for the entry
    // array.
    if (usVersion == SKeySetRecord::VERSION_OLD && kRecord.usOldCount > SKeySetRecord::OLD_MAX_ENTRIES) {
      DefaultKeySet();
    } else if (usVersion == SKeySetRecord::VERSION_OLD) {
      for (uint16_t i = 0; i < kRecord.usOldCount; ++i) {
        const SKeySetRecord::OldEntry& kEntry = kRecord.akOldEntries[i];
        // Old entries carry the full unique key, so no base is added here, unlike the byte form
        // below.
        SetValue("KEYSET", std::to_string(kEntry.byKeyCode), kEntry.usUniqueKey, "");
      }
    } else {
      for (int32_t iCode = 0; iCode < SKeySetRecord::KEY_CODES; ++iCode) {
        const uint8_t byKey = kRecord.abyKeys[static_cast<size_t>(iCode)];
        // Byte 5 becomes 1005; the no-entry byte leaves the default binding in place.
        if (byKey != SKeySetRecord::NO_ENTRY) SetValue("KEYSET", std::to_string(iCode), byKey + kUniqueKeyBase, nullptr);
      }
      if (QdInputSystem* pkSystem = ClientInputSystem()) {
        for (int32_t i = 0; i < SKeySetRecord::PAD_KEYS; ++i)
          pkSystem->SetPadKey(i, kRecord.abyPadKeys[static_cast<size_t>(i * 2)] + kUniqueKeyBase,
                              kRecord.abyPadKeys[static_cast<size_t>(i * 2 + 1)]);
      }
    }
    // Confirms and rebuilds only after the whole record is in the current map, so the keyboard is
    // set once with the final bindings.
    ApplyKeySet();
    SetEquipHideFlags(kRecord.uiEquipHideFlags);
  } else {
    // An unknown version, or a record shorter than its size.
    DefaultKeySet();
    ApplyKeySet();
  }
  m_bHPBarSaved = GetValue("ETC", "BATTLEOP_DISPLAY_HPBAR") != 0;
}

void QdOption::WriteKeySetRecord(Kt::Stream& kPacket) const {
  SKeySetRecord kRecord;
  {
    // Held across the whole loop so that the bindings in the record all come from one state of the
    // map.
    const MapLock kLock(m_kMapLock);
    for (int32_t iCode = 0; iCode < SKeySetRecord::KEY_CODES; ++iCode) {
      const Value* pkBinding = Find(m_kCurrent, "KEYSET", std::to_string(iCode));
      kRecord.abyKeys[static_cast<size_t>(iCode)] = KeySetByte(iCode, pkBinding);
    }
  }
  if (QdInputSystem* pkSystem = ClientInputSystem()) {
    for (int32_t i = 0; i < SKeySetRecord::PAD_KEYS; ++i) {
      const QdInputSystem::PadKey& kPad = pkSystem->GetPadKey(i);
      // Each pad key takes two bytes, the action key less the base and then its setup value, in
      // the order ReadKeySetPacket takes them.
      kRecord.abyPadKeys[static_cast<size_t>(i * 2)] = static_cast<uint8_t>(kPad.iActionKey - kUniqueKeyBase);
      kRecord.abyPadKeys[static_cast<size_t>(i * 2 + 1)] = static_cast<uint8_t>(kPad.iSetupValue);
    }
  }
  kRecord.uiEquipHideFlags = GetEquipHideFlags();
  kRecord.Write(kPacket);
}

// --- Equipment-hide flags --------------------------------------------------------

uint32_t QdOption::GetEquipHideFlags() const {
  uint32_t uiFlags = 0;
  for (const EquipHideRow& kRow : kEquipHideRows) {
    if (GetValue("ETC", kRow.pcOption) != 0) uiFlags |= kRow.uiBit;
  }
  return uiFlags;
}

void QdOption::WriteEquipHideOptions(uint32_t uiFlags) {
  // Writes every row, so a cleared bit resets its option to 0 and another non-zero value becomes
  // 1.
  for (const EquipHideRow& kRow : kEquipHideRows) SetValue("ETC", kRow.pcOption, (uiFlags & kRow.uiBit) ? 1 : 0, nullptr);
}

void QdOption::SetEquipHideFlags(uint32_t uiFlags) {
  WriteEquipHideOptions(uiFlags);
  // The ability receives the mask as given, including bits that have no option.
  if (ClientHooks().setPlayerAbility) ClientHooks().setPlayerAbility(kEquipHideAbility, uiFlags);
}

void QdOption::SetDisplayHelmet(bool bShow) {
  const uint32_t uiFlags = GetEquipHideFlags();
  WriteEquipHideOptions(bShow ? (uiFlags | kDisplayHelmetBit) : (uiFlags & ~kDisplayHelmetBit));
}

// The 0 for an unknown position makes the callers' set and clear leave the mask unchanged.
uint32_t QdOption::CashHideBit(int32_t iPosition) {
  for (const EquipHideRow& kRow : kEquipHideRows) {
    if (kRow.iCashPosition == iPosition) return kRow.uiBit;
  }
  return 0;
}

uint32_t QdOption::NormalHideBit(int32_t iPosition) {
  for (const EquipHideRow& kRow : kEquipHideRows) {
    if (kRow.iNormalPosition == iPosition) return kRow.uiBit;
  }
  return 0;
}

// The order matters: the flags go into the current map, ApplyConfig confirms them, and Save writes
// the confirmed map. Hiding position 20 sets bit 9, 0x200.
void QdOption::SetCashItemEquipHide(int32_t iPosition, bool bHide) {
  uint32_t uiFlags = GetEquipHideFlags();
  const uint32_t uiBit = CashHideBit(iPosition);
  uiFlags = bHide ? uiFlags | uiBit : uiFlags & ~uiBit;
  SetEquipHideFlags(uiFlags);
  ApplyConfig();
  Save(true);
}

void QdOption::SetItemEquipHide(int32_t iPosition, bool bHide) {
  constexpr int32_t kBootsPosition = 23;
  constexpr int32_t kBootsWarningText = 791253;
  // A refusal returns before any flag changes; without the hook nothing is refused.
  if (iPosition == kBootsPosition && ClientHooks().bootsHideRefused && ClientHooks().bootsHideRefused()) {
    if (ClientHooks().showWarning) ClientHooks().showWarning(kBootsWarningText);
    return;
  }
  uint32_t uiFlags = GetEquipHideFlags();
  const uint32_t uiBit = NormalHideBit(iPosition);
  uiFlags = bHide ? uiFlags | uiBit : uiFlags & ~uiBit;
  SetEquipHideFlags(uiFlags);
  ApplyConfig();
  Save(true);
}

// Compares the two masks and touches only positions whose bits differ. The face refresh is done
// for any actor, the parts only for players.
void QdOption::ApplyEquipHideChange(QdIEquipHideTarget* pkActor, uint32_t uiOld, uint32_t uiNew) {
  if (!pkActor) return;
  if ((uiOld ^ uiNew) & kDisplayHelmetBit) pkActor->RefreshFaceHide((uiNew & kDisplayHelmetBit) == 0);
  for (int32_t iPosition = 0; iPosition <= kLastHidePosition; ++iPosition) {
    const uint32_t uiBits = CashHideBit(iPosition) | NormalHideBit(iPosition);
    if (uiBits == 0 || ((uiOld ^ uiNew) & uiBits) == 0 || !pkActor->IsPlayer()) continue;
    struct Worn {
      int32_t iContainer;
      uint32_t uiBit;
    };
    // Both containers are handled even if one bit changed. At position 6 only the cash item has a
    // bit, so setting it hides the cash weapon and equips a worn normal one again.
    const Worn akWorn[] = {{QdIEquipHideTarget::NORMAL_EQUIPMENT, NormalHideBit(iPosition)},
                           {QdIEquipHideTarget::CASH_EQUIPMENT, CashHideBit(iPosition)}};
    for (const Worn& kWorn : akWorn) {
      if (!pkActor->HasItem(kWorn.iContainer, iPosition)) continue;
      if (kWorn.uiBit != 0 && (uiNew & kWorn.uiBit)) {
        pkActor->HidePart(kWorn.iContainer, iPosition);
      } else {
        pkActor->EquipAgain(kWorn.iContainer, iPosition);
      }
    }
    if (pkActor->IsLocalPlayer()) pkActor->RefreshCharacterView();
    // Runs after the helmet parts were hidden or put back, and goes by the flags the actor holds,
    // not by uiNew.
    if (iPosition == kHelmetPosition && (pkActor->HideFlags() & kDisplayHelmetBit)) pkActor->RefreshFaceHide(false);
  }
}
