#pragma once
// The dururiva ground's entry-window manager: the one program-wide object
// that the document "DURURIVA_GROUND_ENTER_SETTING" is read into, made on
// first use. What the document holds is described nowhere, so the manager
// keeps nothing of it.
#include "client/app/QdIXmlObject.h"

class ZiVovedeviVariviRozirAZEda : public QdIXmlObject {
 public:
  static ZiVovedeviVariviRozirAZEda& Instance();

  // True for the document's root element.
  bool ParseXml(const TiXmlNode* pkNode, void* pvArgument = nullptr, bool bUtf8 = false) override;
};
