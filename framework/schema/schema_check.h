#pragma once
// Every XML file the suite hands to an authority is checked before it is called saved: against the
// authority's schema delivered with the program (Sablony/schemata), or, where none is published,
// for being well-formed with no control character in a value.
#include "platform/io/result.h"

#include <QByteArray>
#include <QString>

namespace framework {

// Sablony/schemata of the program root.
QString slozkaSchemat();
// The folder used when no program root is set (the tests' copy of the delivered one).
void nastavVychoziSlozkuSchemat(const QString &slozka);

// `schema` is a path under the schema folder ("cssz/onz2022/ONZ2022_20230616.xsd"); empty: no
// official schema. A refusal names the element (or attribute) and its value, in Czech.
io::Status over_xml(const QByteArray &xml, const QString &schema);

// Checks, then writes the bytes to a temporary file renamed over `cesta`; a refused or unwritable
// file leaves nothing at `cesta`: an earlier file of the name is moved aside to `cesta.predchozi`.
io::Status zapis_overene_xml(const QString &cesta, const QByteArray &xml, const QString &schema);

// A file refused before it is saved, by its writer's own checks or by the schema: the refusal says
// the file was not saved and moves an earlier file of the name aside, so that nobody sends the old
// one for the new. Every refusal of a filing goes through here, in the same words.
io::Status odmitni_soubor(const QString &cesta, const QString &duvod);

} // namespace framework
