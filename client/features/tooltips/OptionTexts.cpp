/*
 * Formats one ability value in the way its type calls for, and builds the item texts that rest on
 * it. MakeOptionValueText screens the value, turns the sign of two types and lets AppendOptionForm
 * pick a rate, a sentence, a filled template or a plain number. Its result tells callers such as
 * MakeExtraAbilText whether the text speaks for itself or still needs a label and sign. The
 * use-limit flags and sign colours at the end work independently of this.
 */
#include "client/features/tooltips/OptionTexts.h"

#include <algorithm>
#include <iterator>

#include "base/text/vstring.h"
#include "client/features/tooltips/AbilityTexts.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/items/CItemDef.h"

namespace {

// Value types shown as a rate: the value / 100 with one decimal and "%".
constexpr uint16_t kRateTypes[] = {
    252,  253,  3073, 3074, 3914, 7002, 7012, 7022, 7032, 7042, 7052, 7062, 7072, 7082, 7092, 7102, 7112,
    7122, 7132, 7142, 7151, 7162, 7172, 7182, 7192, 7202, 7212, 7222, 7232, 7262, 7272, 7282, 7292, 7302,
    7312, 7322, 7332, 7342, 7351, 7352, 7361, 7362, 7372, 7382, 7392, 7402, 7412, 7422, 7431, 7432, 7442,
    7452, 7462, 7472, 7481, 7482, 7492, 7502, 7821, 9001, 9011, 9021, 9031,
};

// A two-way sentence: the positive text for a value above 0, else the
// negative one (0: none, the line stays a plain value) with the negated
// value; "$VALUE$" takes value / divisor.
struct Sentence {
  uint16_t type;
  int32_t positive;
  int32_t negative;
  int64_t divisor;
};
constexpr Sentence kSentences[] = {
    {4500, 799648, 799649, 1000}, {4501, 799650, 799651, 1}, {4502, 799653, 799652, 100},
    {4503, 799654, 0, 1},         {4504, 799655, 799656, 100}, {4510, 799688, 799689, 1000},
    {4511, 799690, 799691, 1},    {4512, 799693, 799692, 100}, {4513, 799694, 0, 1},
    {4514, 799695, 799696, 100},
};

// MakeExtraAbilText leaves these types out even if IsOptionAbilType accepts them.
constexpr uint16_t kNotExtra[] = {7091, 7101, 7181, 7221, 7231, 7331, 7341};

template <class T, size_t N>
bool Contains(const T (&list)[N], uint16_t type) {
  return std::find(std::begin(list), std::end(list), type) != std::end(list);
}

std::wstring Fixed(const wchar_t* format, double value) { return crt::Format(format, value); }

// "%.2f" without trailing zeros, nor a point left at the end.
std::wstring Trimmed(float value) {
  // The format always writes a point, so stripping zeros stops there at the latest: 1.50 becomes
  // 1.5, and 100.00 becomes 100 without losing the zeros of the whole number.
  std::wstring text = Fixed(L"%.2f", value);
  while (!text.empty() && text.back() == L'0') text.pop_back();
  if (!text.empty() && text.back() == L'.') text.pop_back();
  return text;
}

// A value of 250 is written as 2.5; unlike Trimmed, the decimal stays even when it is 0.
std::wstring Hundredths(int64_t value) { return Fixed(L"%.1f", static_cast<float>(value) / 100.0f); }

std::wstring Replaced(std::wstring text, const wchar_t* placeholder, const std::wstring& value) {
  Kt::vstring replaced(text);
  replaced.Replace(placeholder, value);
  return replaced.str();
}

const Sentence* FindSentence(uint16_t type) {
  for (const Sentence& sentence : kSentences) {
    if (sentence.type == type) return &sentence;
  }
  return nullptr;
}

bool IsTemplateType(uint16_t type) {
  switch (type) {
    case 7631:
    case 7661:
    case 8001:
    case 8011:
    case 10101:
    case 10103:
    case 10105:
    case 10107:
      return true;
    default:
      return false;
  }
}

// The "{VALUE}" of a template type; none for 8001 and 8011.
std::wstring TemplateValue(const CItemDef* def, uint16_t type) {
  // Without a definition each lookup counts as 0, so the template still gets a number.
  auto abil = [def](uint16_t of) { return def != nullptr ? def->GetAbil(of) : 0; };
  switch (type) {
    case 7631:
      return std::to_wstring(abil(7641));
    case 7661:
      return std::to_wstring(abil(7671));
    case 10101:
    case 10103:
    case 10105:
      // The value sits in the ability right after the type: 10101 reads 10102, 10103 reads 10104
      // and 10105 reads 10106.
      return Hundredths(abil(static_cast<uint16_t>(type + 1))) + L"%";
    case 10107:
      return std::to_wstring(abil(10108));
    default:
      return std::wstring();
  }
}

// MakeOptionValueText maps these to E_FAIL, S_FALSE and S_OK in turn; S_FALSE means that only a
// value was appended.
enum class Form { kFailed, kAppended, kSentence };

// Out holds the caller's text and text 1548; a sentence replaces all of it.
Form AppendOptionForm(const CItemDef* def, uint16_t type, int64_t value, std::wstring& out) {
  // The branches are tried from top to bottom and the first that knows the type wins; a type known
  // to none ends as a plain whole number.
  if (type == 7152) return Form::kFailed;
  if (Contains(kRateTypes, type) || IsElementRateType(type)) {
    out += Hundredths(value) + L"%";
    return Form::kAppended;
  }
  if (type == 3931 || type == 3933 || type == 4060 || type == 4061 || type == 11001) {
    // The value is in hundredths here: 150 gives 1.5%.
    out += Trimmed(static_cast<float>(value) * 0.01f) + L"%";
    return Form::kAppended;
  }
  if (type == 3930 || type == 3934) {
    // These two types count in thousandths, and 3934 is shown with its sign turned: 1500 reads
    // 1.5% for 3930 but -1.5% for 3934.
    const int64_t shown = type == 3934 ? -value : value;
    out += Trimmed(static_cast<float>(shown) * 0.001f) + L"%";
    return Form::kAppended;
  }
  if (const Sentence* sentence = FindSentence(type)) {
    if (value <= 0 && sentence->negative == 0) return Form::kAppended;
    const bool positive = value > 0;
    // Whole-number division drops the fraction: 2500 for type 4500 shows 2. The negative sentence
    // gets the amount without a minus, so -250 for type 4502 picks text 799652 and shows 2.
    const int64_t shown = positive ? value / sentence->divisor : -(value / sentence->divisor);
    out = Replaced(TTW(positive ? sentence->positive : sentence->negative), L"$VALUE$", std::to_wstring(shown));
    return Form::kSentence;
  }
  if (IsTemplateType(type)) {
    if (!AppendAbilLabel(type, out)) return Form::kFailed;
    // For these types the ability's label is itself the template. It was appended to out, and the
    // placeholders are filled there, so the text in front of it is kept.
    out = Replaced(out, L"{PER}", Hundredths(value));
    if (type != 8001 && type != 8011) out = Replaced(out, L"{VALUE}", TemplateValue(def, type));
    return Form::kSentence;
  }
  if (type >= 13001 && type <= 13010) {
    // The bonus of each of these types lies ten numbers higher, 13001 with 13011 up to 13010 with
    // 13020. Whether it is 0 decides which second text is joined on.
    const int32_t bonus = def != nullptr ? def->GetAbil(static_cast<uint16_t>(type + 10)) : 0;
    out = TTW(790800) + TTW(bonus != 0 ? 790802 : 790803);
    out = Replaced(out, L"#PER#", Hundredths(value));
    out = Replaced(out, L"#PER1#", Fixed(L"%.1f", 0.0));
    out = Replaced(out, L"#VALUE#", std::to_wstring(bonus));
    return Form::kSentence;
  }
  out += std::to_wstring(value);
  return Form::kAppended;
}

}  // namespace

Kt::HRESULT MakeOptionValueText(const QdBase_Item&, const CItemDef* def, uint16_t type, int32_t value,
                                std::wstring& out) {
  // Both checks come before anything is written, so these failures leave out unchanged.
  if (value == 0 || UIScriptServices().PlayerUnit() == nullptr) return Kt::E_FAIL;
  // Wide enough that negating the lowest value stays defined.
  const int64_t shown = type == 7012 || type == 7032 ? -int64_t(value) : int64_t(value);
  out += TTW(1548);
  const Form form = AppendOptionForm(def, type, shown, out);
  if (form == Form::kFailed) return Kt::E_FAIL;
  // Added after values and sentences alike, as the counterpart to text 1548 in front.
  out += TTW(1554);
  return form == Form::kSentence ? Kt::S_OK : Kt::S_FALSE;
}

void MakeExtraAbilText(const QdBase_Item& item, const CItemDef* def, std::wstring& out) {
  if (def == nullptr) return;
  // Lines are gathered apart from out, so whatever the caller already has there is not touched
  // until the end.
  std::wstring list;
  SAbilIterator it;
  def->FirstAbil(&it);
  while (def->NextAbil(&it)) {
    const uint16_t type = it.wType;
    if (Contains(kNotExtra, type) || !IsOptionAbilType(type)) continue;
    // The iterator supplies only the type; the amount is asked for again with the item, so that
    // the item itself can bear on it.
    const int32_t value = def->GetItemAbil(static_cast<int32_t>(type), item);
    std::wstring line;
    const Kt::HRESULT result = MakeOptionValueText(item, def, type, value, line);
    if (result == Kt::E_FAIL) continue;
    // Only a bare value needs a label and a sign; a sentence goes in as it is, after the colon.
    if (result == Kt::S_FALSE && !line.empty()) {
      std::wstring prefix = TTW(1548);
      // The sign is added just where the number lacks it. A turned type at -300 was formatted as
      // 3.0% and gets the minus back, and other types get a plus above 0; their negative values
      // already carry a minus.
      const bool turned = type == 7012 || type == 7032;
      if (turned && value < 0) prefix += L" -";
      if (!turned && value > 0) prefix += L" +";
      if (!AppendAbilLabel(type, list)) continue;
      line = prefix + line;
    }
    list += L":" + line + L"\n";
  }
  out += list;
}

// A value that is not a number fails both comparisons and gets the text for 0.
const std::wstring& GetSignColorText(float value) {
  if (value > 0.0f) return TTW(1548);
  if (value < 0.0f) return TTW(89999);
  return TTW(1554);
}

void MakeLimitFlagsList(uint32_t flags, std::wstring& out) {
  constexpr std::pair<uint32_t, int32_t> kFlags[] = {
      {0x2, 2503},    {0x4, 2504},    {0x8, 2505},    {0x10, 2506},   {0x20, 2507},
      {0x40, 2508},   {0x80, 2509},   {0x100, 2510},  {0x200, 2511},  {0x400, 2512},
      {0x800, 2513},  {0x1000, 2514}, {0x2000, 2515}, {0x4000, 2920}, {0x8000, 2516},
  };
  // Bit 0x1 is handled outside the table because it comes first and takes no separator.
  if ((flags & 0x1) != 0) out += TTW(2502);
  for (const auto& [flag, text] : kFlags) {
    if ((flags & flag) == 0) continue;
    // The test looks at out itself, so text already in it would put a slash before the first name.
    // AppendLimitFlagsText therefore passes an empty string.
    if (!out.empty()) out += L"/";
    out += TTW(text);
    // Flag 0x2 stands for two names: flags 0x6 give texts 2503, 401073 and 2504, with slashes
    // between them.
    if (flag == 0x2) out += L"/" + TTW(401073);
  }
}

void AppendLimitFlagsText(std::wstring& out, const CItemDef* def) {
  if (def == nullptr || def->GetAbil(5009) == 0) return;
  std::wstring list;
  MakeLimitFlagsList(static_cast<uint32_t>(def->GetAbil(5009)), list);
  out += L"\n" + TTW(40013) + TTW(2501) + TTW(40011) + L"\n" + list + L"\n" + TTW(40011);
}

bool MakeOptionLineText(const CItemDef* def, const QdBase_Item& item, uint16_t type, int32_t value,
                        int32_t labelTextNo, std::wstring& out) {
  // The name goes into its own string first, so that a type without one leaves out untouched.
  std::wstring name;
  if (!AppendAbilLabel(type, name)) return false;
  out += TTW(labelTextNo) + name + L":   ";
  MakeOptionValueText(item, def, type, value, out);
  return true;
}
