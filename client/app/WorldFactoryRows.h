#pragma once
// The XML loader's rows of the world: a map's WORLD document makes a new
// world, a TRIGGER element a new trigger the world keeps when it binds it,
// an ACTOR element a new actor of the kind the caller names.
class QdXmlObjectFactory;

void InstallWorldFactoryRows(QdXmlObjectFactory& kFactory);
