/*
 * Turns a unit's effects into a byte blob and back. Saving walks the effects and writes a version
 * number, then one record for each effect whose save mode is not 0, until the buffer is full.
 * Loading reads the version and hands the rest to the reader of that format. Both readers pass
 * what they accept through AddSaved to AddEffect, so a loaded effect meets those already present
 * under the usual family rules. Fields carry no tags, so writer and reader must agree on their
 * order and width.
 */
#include <algorithm>
#include <cstring>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/HexText.h"
#include "base/text/PackedTime.h"
#include "base/text/Stream.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/QdUnitEffectMgr.h"
#include "rules/tables/TableLog.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/RuleLog.h"

namespace {

constexpr int16_t kSaveVersion = 2;
constexpr int kMaxLoaded = 100;
constexpr int32_t kLoadError = static_cast<int32_t>(0x800043F4);
constexpr uint32_t kVersion1Unit = 2000;
constexpr uint32_t kVersion2Unit = 5000;

bool HasEffectDef(int32_t effectNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().GetDef(effectNo) != nullptr;
}

std::wstring ErrorText(int32_t error, int loaded) {
  return L"LoadEffect failed Error=" + Kt::FormatHRESULT(error) + L", LoadedEffectCount=" + std::to_wstring(loaded);
}

Kt::Stream StreamOver(const uint8_t* data, int32_t length) {
  Kt::Stream stream;
  if (data != nullptr && length > 0) stream.Push(data, static_cast<size_t>(length));
  return stream;
}

}  // namespace

int32_t QdUnitEffectMgr::SaveToDB(uint8_t* buffer, int32_t size) {
  Kt::Stream out;
  out.Push(kSaveVersion);
  int32_t saved = 0;
  SIterator it;
  FirstEffect(it);
  while (CEffect* effect = NextEffect(it)) {
    const int32_t kind = effect->GetSaveMode();
    if (kind == 0) continue;
    Kt::Stream record;
    record.Push(static_cast<uint8_t>(kind));
    record.Push(effect->GetType());
    record.Push(effect->GetEffectNo());
    // Kind 1 stores the time already run in whole units of 5000 and loses the remainder: 12345 is
    // written as 2 and comes back as 10000. Otherwise the moment of expiry is stored.
    if (kind == 1) {
      // Kept in 16 bits, as the servers keep it.
      const uint32_t units = static_cast<uint32_t>(effect->GetElapsedTime()) / kVersion2Unit;
      record.Push(static_cast<uint16_t>(units));
    } else {
      record.Push(Kt::PackedTime(effect->GetExpireTime()));
    }
    if (effect->GetType() == CItemEffect::kItemEffectType) record.Push(WrittenItemNo(effect, "QdUnitEffectMgr::SaveToDB", true));
    // The record is built apart and joined only when it fits whole, so none is cut in half. The
    // first one that does not fit ends the walk; later, shorter ones are not tried.
    if (size < static_cast<int64_t>(out.WrPos()) + record.WrPos()) {
      tablelog::Post(tablelog::kInfoLog, 5, "QdUnitEffectMgr::SaveToDB", __LINE__,
                     L"Buffer size is too small SavePacketSize=" + std::to_wstring(out.WrPos()) +
                         L", BufferSize=" + std::to_wstring(size));
      break;
    }
    out.Push(record);
    ++saved;
  }
  if (buffer != nullptr && size > 0) {
    // The version number was not checked against the size, so the smaller length is copied.
    // Without a buffer the count is still returned.
    std::memcpy(buffer, out.Data().data(), std::min<size_t>(static_cast<size_t>(size), out.WrPos()));
  }
  return saved;
}

void QdUnitEffectMgr::AddSaved(uint8_t type, int32_t effectNo, const int32_t* itemNo, int32_t elapsed,
                               const Kt::TimeStamp& expire) {
  SEffectCreateInfo info;
  info.iType = type;
  info.iEffectNo = effectNo;
  if (itemNo != nullptr) info.kActArg.Set(SActArg::kItemNo, *itemNo);
  info.iElapsedTime = elapsed;
  info.kExpireTime = expire;
  uint8_t result = 0;
  // A refusal is not passed on: both the result byte and the returned effect are dropped.
  AddEffect(info, result);
}

// A record without a good item number is still used, without it, and the
// list goes on; the error stays for the end.
int32_t QdUnitEffectMgr::LoadVersion1(Kt::Stream& stream, int& loaded) {
  int32_t error = 0;
  for (loaded = 1; loaded <= kMaxLoaded; ++loaded) {
    uint8_t type = 0;
    int32_t effectNo = 0;
    uint16_t elapsed = 0;
    if (!stream.Pop(type)) return kLoadError;
    if (type == 0) return error;
    if (!stream.Pop(effectNo) || !stream.Pop(elapsed)) return kLoadError;
    int32_t itemNo = 0;
    bool withItem = false;
    if (type == CItemEffect::kItemEffectType) {
      withItem = stream.Pop(itemNo) && itemNo > 0;
      if (!withItem) error = kLoadError;
    }
    // The whole record has been read by now, so skipping an unknown effect leaves the stream at
    // the next one.
    if (HasEffectDef(effectNo)) {
      AddSaved(type, effectNo, withItem ? &itemNo : nullptr, elapsed * static_cast<int32_t>(kVersion1Unit),
               Kt::TimeStamp());
    }
  }
  return error;
}

int32_t QdUnitEffectMgr::LoadVersion2(Kt::Stream& stream, int& loaded, bool& stopped) {
  Kt::TimeStamp now;
  Kt::TSingleton<QdGameClock>::Instance().GetLocalTime(now);
  // With the fraction cleared, an effect that expires within the current second is still loaded.
  now.fraction = 0;
  for (loaded = 1; loaded <= kMaxLoaded; ++loaded) {
    uint8_t kind = 0, type = 0;
    int32_t effectNo = 0;
    if (!stream.Pop(kind)) return kLoadError;
    if (kind == 0) return 0;
    if (kind != 1 && kind != 2) {
      rulelog::VerifyInfo(5, "QdUnitEffectMgr::LoadFromDB", __LINE__,
                          L"Unknown Effect Save Type =" + std::to_wstring(kind));
      stopped = true;
      return 0;
    }
    uint16_t elapsed = 0;
    Kt::PackedTime packed;
    // A failed field inside a record does not stop the reader: the next
    // kind byte does.
    stream.Pop(type);
    stream.Pop(effectNo);
    if (kind == 1) {
      stream.Pop(elapsed);
    } else {
      stream.Pop(packed);
    }
    int32_t itemNo = 0;
    // The number is popped for item effects alone; in other records those bytes already belong to
    // the next record.
    const bool withItem = type == CItemEffect::kItemEffectType && stream.Pop(itemNo);
    if (!HasEffectDef(effectNo)) continue;
    // An unset packed time, as in a kind 1 record, becomes a null expiry and so passes the test
    // below.
    const Kt::TimeStamp expire = packed == Kt::PackedTime() ? Kt::TimeStamp() : Kt::TimeStamp(packed);
    if (!expire.IsNull() && expire < now) continue;
    AddSaved(type, effectNo, withItem ? &itemNo : nullptr, elapsed * static_cast<int32_t>(kVersion2Unit), expire);
  }
  return 0;
}

void QdUnitEffectMgr::LoadFromDB(const uint8_t* data, int32_t length) {
  Kt::Stream stream = StreamOver(data, length);
  int16_t version = 0;
  if (!stream.Pop(version) || version == 0) return;
  if (version == 1) {
    int loaded = 0;
    const int32_t error = LoadVersion1(stream, loaded);
    if (error != 0) tablelog::Post(tablelog::kInfoLog, 5, "QdUnitEffectMgr::LoadFromDB", __LINE__, ErrorText(error, loaded));
  } else if (version == 2) {
    bool stopped = false;
    int loaded = 0;
    const int32_t error = LoadVersion2(stream, loaded, stopped);
    // An unknown kind was logged where it was met and comes back with error 0.
    if (error != 0 && !stopped) rulelog::VerifyInfo(5, "QdUnitEffectMgr::LoadFromDB", __LINE__, ErrorText(error, loaded));
  } else {
    tablelog::Post(tablelog::kInfoLog, 5, "QdUnitEffectMgr::LoadFromDB", __LINE__,
                   L"Cannot load Effect, Unknown Effect Save Version =" + std::to_wstring(version));
  }
}
