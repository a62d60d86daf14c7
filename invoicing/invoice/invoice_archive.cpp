/*
 * Handles the number and the archive files of an issued invoice without any window. An invoice is
 * written as text lines in a fixed order and read back by line number, so the writer and the
 * reader must change together. Archive names come from the number padded to a fixed width, and the
 * delete question takes such a name apart again. The saved state of an archive file can be taken
 * before it is overwritten and put back later.
 */
#include "invoicing/invoice/invoice_archive.h"

#include "platform/io/codepage.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace invoicing {

namespace {

const QLatin1Char kNula('0');

// The width is a minimum: shorter numbers get leading zeros, longer ones are not cut.
QString cislo_text(qint64 n, int sirka = 0)
{
    return QString::number(n).rightJustified(sirka, kNula);
}

QString datum(const QDate &d)
{
    return d.isValid() ? QStringLiteral("%1.%2.%3").arg(d.day()).arg(d.month()).arg(d.year()) : QString();
}

} // namespace

// Padding to 12 digits puts the year at a fixed place. With structure 2, "100124" becomes
// "000000100124": the first ten digits give 1001 + 1 and the last two stay, so the result is
// "100224". Leading zeros are lost on the way.
QString zvysime_cislo_faktury(const QString &cislo, int struktura)
{
    const QString plne = cislo.trimmed().rightJustified(12, kNula);
    switch (StrukturaCisla(struktura)) {
    case StrukturaCisla::NaKonciRR:
        return cislo_text(plne.left(10).toLongLong() + 1) + plne.mid(10, 2);
    case StrukturaCisla::NaKonciRRRR:
        return cislo_text(plne.left(8).toLongLong() + 1) + plne.mid(8, 4);
    default:
        return cislo_text(cislo.trimmed().toLongLong() + 1);
    }
}

// Going through a number drops leading zeros, so "0012024" and "12024" give the same name. Text
// that is no number becomes 0.
QString cislo_archivu(const QString &cislo)
{
    return QString::number(cislo.trimmed().toLongLong()).rightJustified(12, QLatin1Char(' '));
}

QString jmeno_v_archivu(const QString &cislo)
{
    return QStringLiteral("FA") + cislo_archivu(cislo);
}

QString dotaz_archivu(const QString &cislo)
{
    return QStringLiteral("Faktura č. ") + cislo + QStringLiteral(" již v archivu existuje. Přepsat?");
}

QString dotaz_datoveho_archivu(const QString &cislo)
{
    return QStringLiteral("Faktura č. ") + cislo + QStringLiteral(" již v datovém archivu existuje.\n\nPřepsat?\n");
}

QByteArray zapis_fakturu_do_textoveho_souboru(const ZadaniFaktury &z)
{
    QStringList r;
    // The order of these values is the file format: the reader finds each by its line number, and
    // one added in the middle would shift all that follow. The kind 1 to 6 is stored as 0 to 5.
    r << QString::number(z.druh - 1) << (z.inverzni ? QStringLiteral("ANO") : QStringLiteral("NE")) << z.cislo
      << z.odberatel << z.adresa[0] << z.adresa[1] << z.adresa[2] << z.obec << z.psc << z.ico << z.dic
      << datum(z.datum_plneni) << datum(z.vystaveno) << datum(z.splatno) << z.kod_statu << z.kod_banky
      << z.cislo_uctu << z.banka_slovy << z.ks << z.mena << z.zpusob_uhrady;
    for (const QString &s : z.prijemce_zbozi)
        r << s;
    r << z.splatnost_dni;
    for (const QString &s : z.texty_paty)
        r << s;
    for (const RadekZalohy &radek : z.zalohy)
        for (const QString &s : radek.bunky)
            r << s;
    for (int n = 1; n <= kRadkuPolozek; ++n)
        for (int s = 1; s <= 9; ++s)
            if (const QString &t = z.polozky[size_t(n - 1)].sloupec(s); !t.trimmed().isEmpty())
                r << cislo_text(n, 2) + cislo_text(s, 2) + t;
    QByteArray out;
    for (const QString &s : r)
        out += io::toCp1250(s) + "\r\n";
    return out;
}

io::Status cti_data_z_textoveho_souboru(const QByteArray &obsah, ZadaniFaktury &z)
{
    QStringList r = io::fromCp1250(obsah).split(QLatin1Char('\n'));
    for (QString &s : r)
        if (s.endsWith(QLatin1Char('\r')))
            s.chop(1);
    // The line end after the last value leaves one empty piece behind the split; it is no line of
    // the file.
    if (!r.isEmpty() && r.last().isEmpty())
        r.removeLast();
    const auto chyba = [](int radek) {
        return io::Status::failure(QStringLiteral("Soubor faktury nelze přečíst: chybný řádek %1.").arg(radek));
    };
    // Blank cells are absent from the copy, so without this the old contents of `z` would show
    // through in them.
    z.polozky = Polozky{};
    // Counts lines from 1, as the error message does. A line past the end reads as empty, so a
    // short copy leaves text fields blank.
    const auto radek = [&r](int n) { return n <= r.size() ? r[n - 1] : QString(); };
    if (r.isEmpty() || r[0].isEmpty() || !r[0][0].isDigit() || r[0][0].digitValue() > 5)
        return chyba(1);
    z.druh = r[0][0].digitValue() + 1;
    z.inverzni = radek(2) == QLatin1String("ANO");
    z.cislo = radek(3);
    z.odberatel = radek(4);
    for (int i = 0; i < 3; ++i)
        z.adresa[size_t(i)] = radek(5 + i);
    z.obec = radek(8);
    z.psc = radek(9);
    z.ico = radek(10);
    z.dic = radek(11);
    QDate *data[3] = {&z.datum_plneni, &z.vystaveno, &z.splatno};
    for (int i = 0; i < 3; ++i) {
        const QDate d = QDate::fromString(radek(12 + i), QStringLiteral("d.M.yyyy"));
        if (!d.isValid())
            return chyba(12 + i);
        *data[i] = d;
    }
    z.kod_statu = radek(15);
    z.kod_banky = radek(16);
    z.cislo_uctu = radek(17);
    z.banka_slovy = radek(18);
    z.ks = radek(19);
    z.mena = radek(20);
    z.zpusob_uhrady = radek(21);
    for (int i = 0; i < 4; ++i)
        z.prijemce_zbozi[size_t(i)] = radek(22 + i);
    z.splatnost_dni = radek(26);
    for (int i = 0; i < 5; ++i)
        z.texty_paty[size_t(i)] = radek(27 + i);
    for (int i = 0; i < kRadkuZaloh * kSloupcuZaloh; ++i)
        z.zalohy[size_t(i / kSloupcuZaloh)].bunky[size_t(i % kSloupcuZaloh)] = radek(32 + i);
    for (int n = 47; n <= r.size(); ++n) {
        const QString &t = r[n - 1];
        // Four characters are the cell's place, so a shorter line has no text to store. A longer
        // one with a place outside the table is an error.
        if (t.size() < 5)
            continue;
        bool okR = false, okS = false;
        const int rr = t.left(2).toInt(&okR);
        const int ss = t.mid(2, 2).toInt(&okS);
        if (!okR || !okS || rr < 1 || rr > kRadkuPolozek || ss < 1 || ss > kSloupcuPolozek)
            return chyba(n);
        z.polozky[size_t(rr - 1)].sloupec(ss) = t.mid(4);
    }
    return {};
}

// For an invoice the last 12 characters are the padded number. For a run, "25-03-07 14-05" is cut
// by position into 07.03.2025, 14 hod. and 05 min.
QString dotaz_smazani(const QString &jmeno)
{
    if (jmeno.startsWith(QLatin1String("FA")))
        return QStringLiteral("Opravdu chcete vymazat v archivu fakturu číslo ") + jmeno.right(12).trimmed()
               + QStringLiteral(" ?");
    return QStringLiteral("Opravdu chcete vymazat v archivu fakturaci ze dne ") + jmeno.mid(6, 2) + QLatin1Char('.')
           + jmeno.mid(3, 2) + QStringLiteral(".20") + jmeno.mid(0, 2) + QStringLiteral(", ") + jmeno.mid(9, 2)
           + QStringLiteral(" hod.") + jmeno.mid(12, 2) + QStringLiteral(" min.") + QStringLiteral(" ?");
}

QString Vytvor_IBAN(const QString &kod_statu, const QString &kod_banky, const QString &ucet)
{
    QString t = ucet;
    while (t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    if (t.isEmpty() || kod_statu.trimmed().isEmpty())
        return {};
    // A hyphen always parts the prefix from the number: dropping one before the last three
    // digits would print another account.
    if (const qsizetype p = t.indexOf(QLatin1Char('-')); p >= 0)
        t = t.left(p) + t.mid(p + 1).rightJustified(10, kNula);
    // Account "19-123" is by now "190000000123", and padding gives "0000190000000123", printed as
    // 0000 1900 0000 0123.
    t = t.rightJustified(16, kNula);
    // The country code and check digits come together from `kod_statu`, as its first four
    // characters; nothing is calculated here.
    const QString zeme = (kod_statu + QStringLiteral("    ")).left(4);
    const QString banka = cislo_text(kod_banky.trimmed().toLongLong(), 4);
    return zeme + QLatin1Char(' ') + banka + QLatin1Char(' ') + t.mid(0, 4) + QLatin1Char(' ') + t.mid(4, 4)
           + QLatin1Char(' ') + t.mid(8, 4) + QLatin1Char(' ') + t.mid(12, 4);
}

// `byl` is what tells an existing empty file from none at all, since `obsah` is empty in both
// cases.
PuvodniArchiv zapamatuj_archiv(const QString &soubor)
{
    PuvodniArchiv p;
    p.soubor = soubor;
    QFile f(soubor);
    if (f.open(QIODevice::ReadOnly)) {
        p.byl = true;
        p.obsah = f.readAll();
    }
    return p;
}

// If there was no file before, the new one is removed, and one already gone counts as success.
io::Status vrat_archiv(const PuvodniArchiv &p)
{
    const QString chyba = QStringLiteral("Archiv faktury nelze vrátit do původního stavu.");
    if (!p.byl)
        return !QFile::exists(p.soubor) || QFile::remove(p.soubor) ? io::Status{} : io::Status::failure(chyba);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the present file whole.
    QSaveFile f(p.soubor);
    if (!f.open(QIODevice::WriteOnly) || f.write(p.obsah) < 0 || !f.commit())
        return io::Status::failure(chyba);
    return {};
}

} // namespace invoicing
