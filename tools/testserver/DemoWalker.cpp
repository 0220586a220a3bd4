/*
 * Reads the walker's XML file in one pass over the root's children, turning SHOP into the shop and
 * the other elements into steps in file order. Each element's attribute names are checked before
 * its values, and the first fault ends the read with false and its text in error. Everything is
 * gathered in a local DemoWalker that is assigned to the caller's only at the very end, so a
 * broken file leaves the caller's walker unchanged.
 */
#include "tools/testserver/DemoWalker.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdint>

#include "base/text/TextConvert.h"
#include "tools/testserver/ServerXml.h"

namespace testserver {

namespace {

constexpr int64_t kFewestStepMs = 100;  // the server's timer looks ten times a second
constexpr int64_t kMaxWalkMs = 60000;
constexpr int64_t kWalkLeft = 1;
constexpr int64_t kWalkRight = 2;
// A greeting, not a text: the demo keeps its lines short.
constexpr size_t kMostSaidUnits = 100;

bool ReadLine(const ServerXmlElement& element, WalkerStep& step, std::string& error) {
  std::string text;
  if (!element.OnlyAttributes({"TEXT"}, error) || !element.Text("TEXT", text, error)) return false;
  step.kind = WalkerStepKind::Say;
  step.text = UTF8ToUNI(text);
  // Counted after the conversion, so a two-byte UTF-8 letter weighs one, not two.
  if (step.text.size() > kMostSaidUnits) {
    error = element.Fault("TEXT is longer than " + std::to_string(kMostSaidUnits) + " characters");
    return false;
  }
  return true;
}

bool ReadStep(const ServerXmlElement& element, const std::string& name, WalkerStep& step, std::string& error) {
  if (name == "SAY") return ReadLine(element, step, error);
  int64_t ms = 0, facing = 0;
  // LoadDemoWalker lets only WALK, STOP and SAY through, so what is not WALK here is STOP.
  step.kind = name == "WALK" ? WalkerStepKind::Walk : WalkerStepKind::Stop;
  if (step.kind == WalkerStepKind::Walk) {
    if (!element.OnlyAttributes({"FACING", "MS"}, error) ||
        !element.Number("FACING", kWalkLeft, kWalkRight, facing, error)) {
      return false;
    }
  } else if (!element.OnlyAttributes({"MS"}, error)) {
    return false;
  }
  if (!element.Number("MS", kFewestStepMs, kMaxWalkMs, ms, error)) return false;
  // The ranges checked above make both casts lossless; a stop keeps facing 0.
  step.facing = static_cast<uint8_t>(facing);
  step.ms = static_cast<uint32_t>(ms);
  return true;
}

// The client's shop titles: 15 characters.
constexpr size_t kMostTitleUnits = 15;
constexpr int64_t kMostArticleCount = 999;
constexpr int64_t kMostPrice = 1000000;

bool ReadShop(const ServerXmlElement& element, WalkerShop& shop, std::string& error) {
  std::string title;
  int64_t item = 0, count = 0, price = 0;
  if (!element.OnlyAttributes({"TITLE", "ITEM", "COUNT", "PRICE"}, error) || !element.Text("TITLE", title, error) ||
      !element.Number("ITEM", 1, INT32_MAX, item, error) || !element.Number("COUNT", 1, kMostArticleCount, count, error) ||
      !element.Number("PRICE", 1, kMostPrice, price, error)) {
    return false;
  }
  shop.title = UTF8ToUNI(title);
  // The limit is in 16-bit units. Where wchar_t is wider, a character above 0xFFFF is one element
  // but takes two units: 14 letters and one such character make 15 + 1 = 16 and are refused.
  const auto astral = std::count_if(shop.title.begin(), shop.title.end(), [](wchar_t c) { return c > 0xFFFF; });
  if (shop.title.size() + static_cast<size_t>(astral) > kMostTitleUnits) {
    error = element.Fault("TITLE is longer than " + std::to_string(kMostTitleUnits) + " characters");
    return false;
  }
  shop.itemNo = static_cast<int32_t>(item);
  shop.count = static_cast<uint16_t>(count);
  shop.price = price;
  return true;
}

}  // namespace

bool LoadDemoWalker(const std::string& path, DemoWalker& walker, std::string& error) {
  TiXmlDocument document;
  if (!LoadServerXml(path, document, error)) return false;
  const TiXmlElement* root = document.RootElement();
  // A document without a root gives null, so that is tested before Value is read.
  if (root == nullptr || std::string(root->Value()) != "WALKER") {
    error = path + ": the root element is not WALKER";
    return false;
  }
  const ServerXmlElement element(path, *root);
  DemoWalker read;
  if (!element.OnlyAttributes({"ACCOUNT", "X", "Y", "Z"}, error) || !element.Text("ACCOUNT", read.account, error) ||
      !element.Place(read.place, error)) {
    return false;
  }
  for (const TiXmlElement* node = root->FirstChildElement(); node != nullptr; node = node->NextSiblingElement()) {
    const ServerXmlElement stepElement(path, *node);
    const std::string name = node->Value();
    if (name == "SHOP") {
      if (read.shop) {
        error = stepElement.Fault("a second SHOP in WALKER");
        return false;
      }
      // The shop is made before it is read, so the test above finds it at a second SHOP.
      if (!ReadShop(stepElement, read.shop.emplace(), error)) return false;
      continue;
    }
    if (name != "WALK" && name != "STOP" && name != "SAY") {
      error = stepElement.Fault("unknown element " + name + " in WALKER");
      return false;
    }
    WalkerStep step;
    if (!ReadStep(stepElement, name, step, error)) return false;
    read.steps.push_back(step);
  }
  // Lines take no time, so a loop of nothing else would never wait. none_of is also true for an
  // empty list, which refuses a WALKER without steps.
  if (std::none_of(read.steps.begin(), read.steps.end(),
                   [](const WalkerStep& step) { return step.kind != WalkerStepKind::Say; })) {
    error = element.Fault("the walker has no WALK or STOP");
    return false;
  }
  walker = read;
  return true;
}

}  // namespace testserver
