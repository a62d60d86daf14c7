#pragma once
// The employee registration (REGZEC): the submissions of the payroll folder, the duty table of
// each category, and the document of one submission with the list of what its data lack.
#include "payroll/jmhz/attributes.h"
#include "payroll/jmhz/employer_settings.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace payroll::jmhz {

// One CSV line split at ";" only; a field may be enclosed in double quotes ("" inside is one).
QStringList poleCsv(const QString &radek);

// Key: attribute number, "_", upper-cased category; value: the duty code.
using Povinnosti = QHash<QString, QString>;
QString souborPovinnosti(const QString &dirSablony); // mz_jmhz_povinnosti_atributu.csv
io::Result<Povinnosti> NactiPovinnosti(const QString &soubor);
Povinnosti NactiPovinnostiZTextu(const QString &text);
QString ZjistiPovinnost(const Povinnosti &p, const QString &atribut, const QString &kategorie);
QString KategorieZamestnance(int akce, const QString &rel, const QString &relDetail);

QString PravidloObcanCZ(const QString &text);
QString PravidloCizinec(const QString &text);
QString PravidloNeprazdne(const QString &text);
QString PravidloNeboNahrada(const QString &kod, const QString &nahrada);

// The authority's namespace of a schema path ("/REGZEC/2025") on the configured host.
QString jmennyProstor(const QString &host, const QString &cesta);
QString hostSchemat(); // the setting, "http://schemas.cssz.cz" when unset

// Submission checks in the dialog's order; empty when it may be saved.
QStringList kontrolaPodani(const QString &akce, const QDate &platno);
// Returns the inserted row's own id.
int pridejPodani(db::Database &mzdy, int akce, const QDate &platno);
void upravPodani(db::Database &mzdy, int id, int akce, const QDate &platno);
void smazPodani(db::Database &mzdy, int id); // its employees with it, in one transaction
void zmenStavPodani(db::Database &mzdy, int id);
int pridejZamestnance(db::Database &mzdy, int podani, const QList<int> &cisla); // returns how many were new
void ulozGenerovani(db::Database &mzdy, int id, const QByteArray &xml, const QDateTime &kdy);
QString nazevSouboruRegzec(const QString &dirVystupy, int akce, const QDate &platno);

struct ZdrojRegzec {
    db::Database *mzdy = nullptr;
    const RegistrAtributu *registr = nullptr;
    const Povinnosti *povinnosti = nullptr;
    NastaveniZamestnavatele zamestnavatel;
    QString nazevFirmy;
    QString jmennyProstor; // of the REGZEC schema
    QString produkt;       // VENDOR productName
    QString verze;         // VENDOR productVersion
    QDate dnes;            // empty: the clock's
    std::function<void(int hotovo, int celkem)> prubeh;
};
QString produktProgramu();
QString verzeProgramu();

struct VysledekRegzec {
    QByteArray xml;
    QStringList chyby;
};

// The REGZEC schema under the delivered schema folder.
inline const QString kSchemaRegzec = QStringLiteral("jmhz/regzec-1.4.0.4/REGZEC25.xsd");

// Builds the document of one submission; missing data never stop it, each is one line of `chyby`.
VysledekRegzec sestavRegzec(const ZdrojRegzec &z, int podani);
// The same, saved as REGZEC_TEMP.XML in the payroll folder; what the schema refuses is one more
// line of `chyby`, and the file may not be saved under its name (TValidaceXml checks it again).
io::Result<VysledekRegzec> GenerujXml(const ZdrojRegzec &z, int podani, const QString &dirMzdy);
QString souborRegzecTemp(const QString &dirMzdy);

} // namespace payroll::jmhz
