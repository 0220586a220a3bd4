// An object made from its XML definition by id: from the document the loader
// keeps in its cache, against the same object made after the document was
// let go, so that the file is read and parsed again. The definition is a
// table of 500 rows (about 40 KB), the object reads every row.
#include <benchmark/benchmark.h>
#include <tinyxml.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "client/app/QdIXmlObject.h"
#include "client/app/QdXmlLoader.h"
#include "client/app/QdXmlObjectFactory.h"

namespace {

// Counts the attributes of its rows.
class RowTable : public QdIXmlObject {
 public:
  bool ParseXml(const TiXmlNode* pkNode, void*, bool) override {
    const TiXmlElement* pkTable = pkNode ? pkNode->ToElement() : nullptr;
    if (!pkTable) return false;
    for (const TiXmlElement* pkRow = pkTable->FirstChildElement(); pkRow; pkRow = pkRow->NextSiblingElement()) {
      for (const TiXmlAttribute* pkAttr = pkRow->FirstAttribute(); pkAttr; pkAttr = pkAttr->Next()) ++m_iValues;
    }
    return true;
  }
  int m_iValues = 0;
};

// A run folder in a temporary place with "../XML/path.xml" and the table;
// the working folder is its "bin".
class XmlRunFolder {
 public:
  XmlRunFolder() {
    m_kRoot = std::filesystem::temp_directory_path() / ("vaelorn-xml-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_kRoot / "bin");
    std::filesystem::create_directories(m_kRoot / "XML");
    std::ofstream(m_kRoot / "XML" / "path.xml") << "<PATH><ROW_TABLE ID=\"ROWS\">rows.xml</ROW_TABLE></PATH>\n";
    std::ofstream kRows(m_kRoot / "XML" / "rows.xml");
    kRows << "<ROW_TABLE>\n";
    for (int i = 0; i < 500; ++i)
      kRows << "  <ROW ID=\"" << i << "\" NAME=\"row name " << i << "\" VALUE=\"" << i * 7
            << "\" TEXT=\"a text of the row\"/>\n";
    kRows << "</ROW_TABLE>\n";
    kRows.close();
    m_kPrevious = std::filesystem::current_path();
    std::filesystem::current_path(m_kRoot / "bin");
    QdXmlObjectFactory::Instance().Register("ROW_TABLE", [] { return static_cast<QdIXmlObject*>(new RowTable); },
                                            false);
  }
  ~XmlRunFolder() {
    QdXmlLoader::Destroy();
    std::filesystem::current_path(m_kPrevious);
    std::error_code kError;
    std::filesystem::remove_all(m_kRoot, kError);
  }

 private:
  std::filesystem::path m_kRoot;
  std::filesystem::path m_kPrevious;
};

XmlRunFolder& Folder() {
  static XmlRunFolder kFolder;
  return kFolder;
}

void MakeRows(benchmark::State& state, bool bReleaseFirst) {
  Folder();
  QdXmlLoader* pkLoader = QdXmlLoader::Get();
  if (!pkLoader) {
    state.SkipWithError("the loader did not start");
    return;
  }
  for (auto _ : state) {
    if (bReleaseFirst) pkLoader->ReleaseXmlDocumentInCacheByID("ROWS");
    QdIXmlObject* pkObject = pkLoader->CreateObject("ROWS");
    auto* pkRows = static_cast<RowTable*>(pkObject);
    if (!pkRows || pkRows->m_iValues != 2000) {
      state.SkipWithError("the table was not read");
      delete pkObject;
      return;
    }
    benchmark::DoNotOptimize(pkRows->m_iValues);
    delete pkObject;
  }
}

void BM_CreateObjectFromCache(benchmark::State& state) { MakeRows(state, false); }
BENCHMARK(BM_CreateObjectFromCache);

void BM_CreateObjectAfterParse(benchmark::State& state) { MakeRows(state, true); }
BENCHMARK(BM_CreateObjectAfterParse);

}  // namespace
