/*
 * Keeps the bank parameters of a payroll folder in one fixed-length binary record and the bank key
 * parts in a JSON store outside that folder. Saving the record first moves any key parts it still
 * holds into the store, then writes it with those fields blank. The store is one object keyed by
 * folder path, so a change reads it whole, alters one entry and writes the rest back. Failures
 * come back as io::Result or io::Status with a text for the user.
 */
#include "payroll/bankorders/bank_control.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace payroll {

namespace V = veta_ridici_banka;

namespace {

// Capacities in characters. A stored field takes one byte more, hence the + 1 in the steps below:
// four accounts of 21 bytes fill 0 to 83, and the bank codes start at 84.
constexpr int Ucet = 20, Kod = 4, Symbol = 10;

// The record keeps the levy rows by column: four accounts together, then four bank codes and so
// on, so the row number steps inside its column's block. The variable symbol of row 3 is at 104 +
// 2 * 11 = 126, with capacity 10.
int poziceOdvodu(SloupecOdvodu s, int radek, int *delka)
{
    switch (s) {
    case SloupecOdvodu::Ucet: *delka = Ucet; return V::odvod_ucet + (radek - 1) * (Ucet + 1);
    case SloupecOdvodu::KodBanky: *delka = Kod; return V::odvod_kod_banky + (radek - 1) * (Kod + 1);
    case SloupecOdvodu::Variabilni: *delka = Symbol; return V::odvod_variabilni + (radek - 1) * (Symbol + 1);
    case SloupecOdvodu::Konstantni: *delka = Kod; return V::odvod_konstantni + (radek - 1) * (Kod + 1);
    case SloupecOdvodu::Specificky: *delka = Symbol; return V::odvod_specificky + (radek - 1) * (Symbol + 1);
    }
    return 0;
}

// Gives one key for a folder however its path was written, since the canonical path resolves links
// and relative parts. That path is empty for a folder that does not exist; the cleaned absolute
// path then serves instead.
QString klicSlozky(const QString &dirMzdy)
{
    const QFileInfo fi(dirMzdy);
    const QString c = fi.canonicalFilePath();
    return QDir::cleanPath(c.isEmpty() ? fi.absoluteFilePath() : c);
}

io::Result<QJsonObject> ctiUloziste(const QString &soubor)
{
    QFile f(soubor);
    // No store yet reads as an empty object, so the first save can start from it. A file that
    // exists but cannot be opened is an error, which keeps the savers from replacing it.
    if (!f.exists())
        return QJsonObject{};
    if (!f.open(QIODevice::ReadOnly))
        return io::Result<QJsonObject>::failure(QStringLiteral("Soubor %1 nelze přečíst.").arg(soubor));
    const QJsonDocument d = QJsonDocument::fromJson(f.readAll());
    return d.isObject() ? d.object() : QJsonObject{};
}

} // namespace

VetaRidiciBanka::VetaRidiciBanka() : m_rec(V::velikost)
{
    m_rec.setU8(V::typ_banky, 1);
}

VetaRidiciBanka VetaRidiciBanka::zBajtu(const QByteArray &bajty)
{
    VetaRidiciBanka v;
    v.m_rec.setBytes(bajty);
    return v;
}

QString VetaRidiciBanka::text(PoleBanky pole) const
{
    return m_rec.shortString(pole.offset, pole.delka);
}

void VetaRidiciBanka::setText(PoleBanky pole, const QString &text)
{
    m_rec.setShortString(pole.offset, pole.delka, text);
}

RadekOdvodu VetaRidiciBanka::odvod(int radek) const
{
    // Q_ASSERT is compiled out of release builds, so callers must keep the range themselves: row 5
    // of the accounts would be read at 84, the first bank code.
    Q_ASSERT(radek >= 1 && radek <= 4);
    const auto pole = [&](SloupecOdvodu s) {
        int delka = 0;
        const int off = poziceOdvodu(s, radek, &delka);
        return m_rec.shortString(off, delka);
    };
    return {pole(SloupecOdvodu::Ucet), pole(SloupecOdvodu::KodBanky), pole(SloupecOdvodu::Variabilni),
            pole(SloupecOdvodu::Konstantni), pole(SloupecOdvodu::Specificky)};
}

void VetaRidiciBanka::setOdvod(int radek, const RadekOdvodu &r)
{
    Q_ASSERT(radek >= 1 && radek <= 4);
    const auto pole = [&](SloupecOdvodu s, const QString &t) {
        int delka = 0;
        const int off = poziceOdvodu(s, radek, &delka);
        m_rec.setShortString(off, delka, t);
    };
    pole(SloupecOdvodu::Ucet, r.ucet);
    pole(SloupecOdvodu::KodBanky, r.kodBanky);
    pole(SloupecOdvodu::Variabilni, r.variabilni);
    pole(SloupecOdvodu::Konstantni, r.konstantni);
    pole(SloupecOdvodu::Specificky, r.specificky);
}

int VetaRidiciBanka::typBanky() const
{
    return m_rec.u8(V::typ_banky);
}

void VetaRidiciBanka::setTypBanky(int typ)
{
    m_rec.setU8(V::typ_banky, quint8(typ));
}

KliceBanky VetaRidiciBanka::klice() const
{
    return {text(pole_banky::csob_klic_pevny), text(pole_banky::csob_klic_denni), text(pole_banky::wv_kod_pevny),
            text(pole_banky::wv_kod_tajny)};
}

void VetaRidiciBanka::setKlice(const KliceBanky &klice)
{
    setText(pole_banky::csob_klic_pevny, klice.csobPevny);
    setText(pole_banky::csob_klic_denni, klice.csobDenni);
    setText(pole_banky::wv_kod_pevny, klice.wvPevny);
    setText(pole_banky::wv_kod_tajny, klice.wvTajny);
}

// Returns the name as it stands in the folder, so a save replaces the file that was read instead
// of adding a lower-case one beside it. Without a match it gives the name for a new file.
QString souborRidiciBanky(const QString &dirMzdy)
{
    const QDir d(dirMzdy);
    // A file copied from another system may carry capitals.
    for (const QString &jmeno : d.entryList(QDir::Files))
        if (jmeno.compare(QLatin1String("rid_bank.idx"), Qt::CaseInsensitive) == 0)
            return d.filePath(jmeno);
    return d.filePath(QStringLiteral("rid_bank.idx"));
}

io::Result<VetaRidiciBanka> cti_ridici_soubor_pro_banku(const QString &dirMzdy)
{
    const QString soubor = souborRidiciBanky(dirMzdy);
    VetaRidiciBanka veta;
    if (!QFileInfo::exists(soubor))
        return veta;
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        return io::Result<VetaRidiciBanka>::failure(QStringLiteral("Soubor %1 nelze přečíst.").arg(soubor));
    // At most one record is read: a longer file is accepted and its tail ignored, a shorter one is
    // reported as damaged.
    const QByteArray b = f.read(V::velikost);
    if (b.size() != V::velikost)
        return io::Result<VetaRidiciBanka>::failure(QStringLiteral("Soubor %1 je poškozen.").arg(soubor));
    return VetaRidiciBanka::zBajtu(b);
}

io::Status zapis_ridici_soubor_pro_banku(const QString &dirMzdy, const VetaRidiciBanka &veta,
                                         const QString &souborKlicu)
{
    // The store comes first because the write below blanks the key fields: if the store cannot be
    // read or written, the function returns with the record file untouched and the keys still in
    // it.
    if (const KliceBanky ve = veta.klice(); ve != KliceBanky{}) {
        const auto ulozene = cti_klice_banky(souborKlicu, dirMzdy);
        if (!ulozene)
            return io::Status::failure(ulozene.error());
        // Merged part by part, so a record holding only one key part does not wipe the other three
        // from the store.
        if (const io::Status s = uloz_klice_banky(souborKlicu, dirMzdy, klice_k_zobrazeni(ulozene.value(), veta)); !s)
            return s;
    }
    VetaRidiciBanka zapis = veta;
    zapis.setKlice({});
    QSaveFile f(souborRidiciBanky(dirMzdy));
    // Evaluated from left to right: commit is reached only when all 888 bytes were taken, and
    // until it succeeds the old file stays in place.
    if (!f.open(QIODevice::WriteOnly) || f.write(zapis.zaznam().bytes()) != V::velikost || !f.commit())
        return io::Status::failure(QStringLiteral("Soubor %1 nelze zapsat.").arg(souborRidiciBanky(dirMzdy)));
    return {};
}

QString souborKlicuBanky()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Zorvat/bankovni_klice.json"));
}

io::Result<KliceBanky> cti_klice_banky(const QString &soubor, const QString &dirMzdy)
{
    const auto ulozene = ctiUloziste(soubor);
    if (!ulozene)
        return io::Result<KliceBanky>::failure(ulozene.error());
    // A folder without an entry gives four empty texts, so a caller cannot tell it from an entry
    // saved blank.
    const QJsonObject o = ulozene->value(klicSlozky(dirMzdy)).toObject();
    return KliceBanky{o.value(QLatin1String("csob_klic_pevny")).toString(),
                      o.value(QLatin1String("csob_klic_denni")).toString(),
                      o.value(QLatin1String("wv_kod_pevny")).toString(), o.value(QLatin1String("wv_kod_tajny")).toString()};
}

io::Status uloz_klice_banky(const QString &soubor, const QString &dirMzdy, const KliceBanky &klice)
{
    auto ulozene = ctiUloziste(soubor);
    if (!ulozene)
        return io::Status::failure(ulozene.error());
    QJsonObject vse = ulozene.value();
    // Replaces the folder's whole entry, blanks included; the other folders' entries stay as they
    // were read.
    vse.insert(klicSlozky(dirMzdy), QJsonObject{{QStringLiteral("csob_klic_pevny"), klice.csobPevny},
                                                {QStringLiteral("csob_klic_denni"), klice.csobDenni},
                                                {QStringLiteral("wv_kod_pevny"), klice.wvPevny},
                                                {QStringLiteral("wv_kod_tajny"), klice.wvTajny}});
    const auto chyba = [&] { return io::Status::failure(QStringLiteral("Soubor %1 nelze zapsat.").arg(soubor)); };
    if (!QDir().mkpath(QFileInfo(soubor).absolutePath()))
        return chyba();
    QSaveFile f(soubor);
    if (!f.open(QIODevice::WriteOnly))
        return chyba();
    // Owner-only before the first byte is written.
    if (!f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return chyba();
    f.write(QJsonDocument(vse).toJson(QJsonDocument::Compact));
    // The result of write needs no check of its own: QSaveFile remembers a write error, and commit
    // then fails without replacing the old store.
    if (!f.commit())
        return chyba();
    if (!QFile::setPermissions(soubor, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return chyba();
    return {};
}

io::Status zrus_klice_banky(const QString &soubor, const QString &dirMzdy)
{
    auto ulozene = ctiUloziste(soubor);
    if (!ulozene)
        return io::Status::failure(ulozene.error());
    QJsonObject vse = ulozene.value();
    if (!vse.contains(klicSlozky(dirMzdy)))
        return {};
    vse.remove(klicSlozky(dirMzdy));
    const auto chyba = [&] { return io::Status::failure(QStringLiteral("Soubor %1 nelze zapsat.").arg(soubor)); };
    if (vse.isEmpty())
        return QFile::remove(soubor) ? io::Status{} : chyba();
    QSaveFile f(soubor);
    if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return chyba();
    f.write(QJsonDocument(vse).toJson(QJsonDocument::Compact));
    return f.commit() ? io::Status{} : chyba();
}

// Copies the keys and leaves the source entry alone. An empty source ends the transfer with
// success before the target is looked at, so no blank entry is created for the new folder.
io::Status prenes_klice_banky(const QString &soubor, const QString &zDirMzdy, const QString &doDirMzdy)
{
    const auto zdroj = cti_klice_banky(soubor, zDirMzdy);
    if (!zdroj)
        return io::Status::failure(zdroj.error());
    if (zdroj.value() == KliceBanky{})
        return {};
    const auto cil = cti_klice_banky(soubor, doDirMzdy);
    if (!cil)
        return io::Status::failure(cil.error());
    if (cil.value() != KliceBanky{})
        return {};
    return uloz_klice_banky(soubor, doDirMzdy, zdroj.value());
}

KliceBanky klice_k_zobrazeni(const KliceBanky &zUloziste, const VetaRidiciBanka &veta)
{
    const KliceBanky ve = veta.klice();
    // An empty part in the record does not clear the stored one: with only csobDenni filled in the
    // record, the result takes that part from it and the other three from the store.
    const auto vyber = [](const QString &soubor, const QString &ulozeny) { return soubor.isEmpty() ? ulozeny : soubor; };
    return {vyber(ve.csobPevny, zUloziste.csobPevny), vyber(ve.csobDenni, zUloziste.csobDenni),
            vyber(ve.wvPevny, zUloziste.wvPevny), vyber(ve.wvTajny, zUloziste.wvTajny)};
}

} // namespace payroll
