#pragma once
// The XML loader's rows of the interface texts, text dialogs, stitched
// images and map icons.
class QdXmlObjectFactory;

void InstallWidgetDataRows(QdXmlObjectFactory& kFactory);
