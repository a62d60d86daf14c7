/*
 * Holds the rules and the database work for fixed items, apart from any window. An item is checked
 * as text by kontrola_fixni and turned into typed values, with nulls for blanks, by uloz_fixni;
 * both drop the bank data of columns that have none. The bulk operations first check the column,
 * then change all rows in one transaction and report progress after each row. Bank connections can
 * also travel as fixed-width archive rows, and employee names are looked up one at a time or as a
 * map.
 */
#include "payroll/fixed/fixed_items.h"

#include "payroll/registers/register_writes.h"

namespace payroll {

namespace {
// Cuts as well as pads, so the next field starts at its fixed place: "123" at width 6 gets three
// blanks.
QString pevne(const QString &t, int sirka)
{
    return t.left(sirka).leftJustified(sirka, QLatin1Char(' '));
}

// A blank field stays blank; anything else is read as the number it holds.
QString cisloZArchivu(const QString &t)
{
    const QString s = t.trimmed();
    if (s.isEmpty())
        return {};
    bool ok = false;
    // Leading zeros are lost on the way, "0308" comes back as "308", and text that is no number
    // comes back blank.
    const int n = s.toInt(&ok);
    return ok ? QString::number(n) : QString();
}

QVariant cisloNeboNull(const QString &t)
{
    const QString s = t.trimmed();
    // Blank means not given and is stored as a null of integer type, not as 0. Other text that is
    // no whole number throws.
    if (s.isEmpty())
        return QVariant(QMetaType(QMetaType::Int));
    bool ok = false;
    const int n = s.toInt(&ok);
    if (!ok)
        throw db::Error(QStringLiteral("Není platné celé číslo"));
    return n;
}

QVariant textNeboNull(const QString &t)
{
    const QString s = t.trimmed();
    return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s);
}

// For compulsory fields: unlike in cisloNeboNull, blank text is an error here too.
int celeCislo(const QString &t)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    if (!ok)
        throw db::Error(QStringLiteral("Není platné celé číslo"));
    return n;
}

// Walks the items of one column in one transaction; `zmen` writes one row.
io::Result<int> projdiSloupec(db::Database &mzdy, int sloupec, const QString &prikaz, const PoRadku &poRadku)
{
    try {
        db::Transaction t(mzdy);
        // The keys are all read before the first write, so the walk does not depend on rows that
        // the command is changing or deleting.
        const std::vector<db::Record> radky =
            mzdy.select(QStringLiteral("SELECT Pocitadlo FROM Fixni WHERE Sloupec = :S ORDER BY Pocitadlo"),
                        {{QStringLiteral("S"), sloupec}});
        // One query serves all rows with a new key bound each time, so the command passed in must
        // have the parameter :P.
        db::Query q = mzdy.query(prikaz);
        int pocet = 0;
        for (const db::Record &r : radky) {
            q.bind(QStringLiteral("P"), r.value(QStringLiteral("Pocitadlo")));
            q.exec();
            pocet = qint16(pocet + 1);
            // Called before the commit. An exception from it ends in the catch below like a
            // database error, and the commit is not reached.
            if (poRadku)
                poRadku(pocet);
        }
        t.commit();
        return pocet;
    } catch (const std::exception &) {
        return io::Result<int>::failure(chybaUlozeni());
    }
}
} // namespace

ModulyFixnich ModulyFixnich::z(const VetaRidiciMzdy &rid)
{
    // The values are taken by position, so their order must follow the order of the struct's
    // fields.
    return {rid.modul(6), rid.modul(7), rid.modul(12), rid.modul(13), rid.modul(16)};
}

bool Interval_souhlasi(const ModulyFixnich &m, int sloupec)
{
    // z13 is 0 when not defined. Without that test, column 0, which unreadable text turns into,
    // would match it.
    return m.jeDavka(sloupec) || m.jeSrazka(sloupec) || (m.z13 != 0 && sloupec == m.z13);
}

// Names just the defined parts: d5a 10, d5b 14, s10a 0 and z13 40 give "Sloupec musí být v
// intervalu 10 - 14 nebo 40."
QString zpravaIntervalu(const ModulyFixnich &m)
{
    QStringList casti;
    if (m.d5a != 0)
        casti << QStringLiteral("%1 - %2").arg(m.d5a).arg(m.d5b);
    if (m.s10a != 0)
        casti << QStringLiteral("%1 - %2").arg(m.s10a).arg(m.s10b);
    if (m.z13 != 0)
        casti << QString::number(m.z13);
    return QStringLiteral("Sloupec musí být v intervalu ") + casti.join(QStringLiteral(" nebo ")) + QLatin1Char('.');
}

QStringList Napln_listbox_na_form12(const ModulyFixnich &m, const SeznamyMezd &sloupce)
{
    // Column numbers take two digits, so 7 starts its row with "07-".
    const auto radek = [&](int s) { return QStringLiteral("%1-").arg(s, 2, 10, QLatin1Char('0')) + sloupce.sloupec_slovy(s); };
    const QString cara(40, QLatin1Char('-'));
    QStringList l;
    bool davky = false;
    // davky turns true only when a row is really added, so a range with its end below its start
    // brings no separator line.
    if (m.d5a != 0)
        for (int s = m.d5a; s <= m.d5b; ++s, davky = true)
            l << QStringLiteral("Dávka: ") + radek(s);
    if (davky)
        l << cara;
    if (m.s10a != 0)
        for (int s = m.s10a; s <= m.s10b; ++s)
            l << QStringLiteral("Srážka: ") + radek(s);
    if (m.s10a != 0 && m.z13 != 0)
        l << cara;
    if (m.z13 != 0)
        l << radek(m.z13);
    return l;
}

bool povolenMinus(const QString &nazevSloupce)
{
    // Three dashes in a column's name mark it as one that takes negative amounts, so renaming a
    // column can change what its amounts may be.
    return nazevSloupce.contains(QStringLiteral("---"));
}

bool platnaCastka(const QString &text, bool minus)
{
    // The sign counts towards the six characters: "999999" and "-12345" pass, "-123456" does not.
    if (text.isEmpty() || text.size() > 6)
        return false;
    const int zacatek = (minus && text.startsWith(QLatin1Char('-'))) ? 1 : 0;
    // A minus alone is no amount.
    if (zacatek == text.size())
        return false;
    // isDigit also accepts digits of other scripts, so the code is limited to ASCII as well.
    for (int i = zacatek; i < text.size(); ++i)
        if (!text[i].isDigit() || text[i].unicode() > 127)
            return false;
    return true;
}

QString radekArchivu(const BankovniSpojeni &b)
{
    // The widths 22, 6, 12, 6 and 12 make 58 characters and put the fields at 0, 22, 28, 40 and
    // 46, where zArchivu reads them. A change here has to be made there too.
    return pevne(b.ucet, 22) + pevne(b.kod, 6) + pevne(b.variabilni, 12) + pevne(b.konstantni, 6)
           + pevne(b.specificky, 12);
}

BankovniSpojeni zArchivu(const QString &radek)
{
    // Padding brings a row that lost its trailing blanks back to full length. After the account,
    // each field is read two characters short of its width, because the last two are the gap to
    // the next one.
    const QString r = radek.leftJustified(58, QLatin1Char(' '));
    // The whole 22 characters: a shorter cut would send the money to another account.
    return {r.mid(0, 22).trimmed(), cisloZArchivu(r.mid(22, 4)), r.mid(28, 10).trimmed(), cisloZArchivu(r.mid(40, 4)),
            r.mid(46, 10).trimmed()};
}

QString chybaBankyForm12()
{
    return QStringLiteral("Chybně zadané bankovní spojení (podrobnosti v Nápovědě).");
}

QString chybaBankyForm13()
{
    return QStringLiteral("Chybně zadané bankovní spojení.");
}

// Returns the first error found, with the field to correct; an empty result means the item may be
// stored. The order matters: the amount and the bank data are judged by the column, so the column
// is checked before them.
ChybaFixni kontrola_fixni(const ModulyFixnich &m, const ZadaniFixni &z, bool sCislem, const QString &chybaBanky,
                          const SeznamyMezd &sloupce)
{
    if (sCislem && z.cislo.trimmed().isEmpty())
        return {QStringLiteral("Nezadali jste číslo pracovníka."), PoleFixni::Cislo};
    if (z.sloupec.trimmed().isEmpty())
        return {QStringLiteral("Nezadali jste sloupec."), PoleFixni::Sloupec};
    const int sloupec = z.sloupec.trimmed().toInt();
    if (!Interval_souhlasi(m, sloupec))
        return {zpravaIntervalu(m), PoleFixni::Sloupec};
    if (z.kcs.trimmed().isEmpty())
        return {QStringLiteral("Nezadali jste koruny."), PoleFixni::Kcs};
    // The edit filters keys; a pasted or stored text is checked here all the same.
    if (!platnaCastka(z.kcs.trimmed(), povolenMinus(sloupce.sloupec_slovy(sloupec))))
        return {QStringLiteral("Částka může obsahovat pouze číslice."), PoleFixni::Kcs};
    // Bank text left over in a column without a bank connection is replaced by blanks, so it
    // cannot block the saving.
    const BankovniSpojeni b = maBankovniSpojeni(m, sloupec) ? z.banka : BankovniSpojeni{};
    if (!Kombinace_uctu_dobra(b.ucet, b.kod, b.variabilni, b.konstantni, b.specificky))
        return {chybaBanky, PoleFixni::Ucet};
    return {};
}

io::Result<qint64> uloz_fixni(db::Database &mzdy, qint64 pocitadlo, const ZadaniFixni &z, const ModulyFixnich &m,
                              const PredPotvrzenim &predPotvrzenim)
{
    // The values are built inside the callback, so a number that cannot be read throws from within
    // zapisRadek.
    return zapisRadek(mzdy, QStringLiteral("Fixni"), pocitadlo, [&] {
        const int sloupec = celeCislo(z.sloupec);
        // The same rule as in kontrola_fixni: a column without a bank connection gets nulls in all
        // five bank fields, even if the input holds text.
        const BankovniSpojeni b = maBankovniSpojeni(m, sloupec) ? z.banka : BankovniSpojeni{};
        return QVariantMap{{QStringLiteral("Cislo_pracovnika"), celeCislo(z.cislo)},
                           {QStringLiteral("Sloupec"), sloupec},
                           {QStringLiteral("Kcs"), celeCislo(z.kcs)},
                           {QStringLiteral("Ucet"), textNeboNull(b.ucet)},
                           {QStringLiteral("Kod_banky"), cisloNeboNull(b.kod)},
                           {QStringLiteral("Variabilni"), textNeboNull(b.variabilni)},
                           {QStringLiteral("Konstantni"), cisloNeboNull(b.konstantni)},
                           {QStringLiteral("Specificky"), textNeboNull(b.specificky)}};
    }, predPotvrzenim);
}

io::Status smaz_fixni(db::Database &mzdy, qint64 pocitadlo)
{
    return smazRadek(mzdy, QStringLiteral("Fixni"), pocitadlo, {});
}

// Narrower than Interval_souhlasi: the single column z13 is accepted for one item but not for bulk
// work unless it also lies in one of the ranges.
QString kontrola_hromadneho_sloupce(const ModulyFixnich &m, int sloupec)
{
    if (m.jeDavka(sloupec) || m.jeSrazka(sloupec))
        return {};
    return QStringLiteral("Sloupec %1 neodpovídá intervalu dávek ani srážek.").arg(sloupec);
}

io::Result<int> hromadne_pridej(db::Database &mzdy, const ModulyFixnich &m, int sloupec, const QString &od,
                                const QString &do_, const PoRadku &poRadku)
{
    if (const QString c = kontrola_hromadneho_sloupce(m, sloupec); !c.isEmpty())
        return io::Result<int>::failure(c);
    // Both bounds are inclusive and a blank one is open: from "100" to blank covers 100 to 999999.
    // Bounds in reverse order find no card, and the result is a success with 0 rows.
    const qint64 zacatek = od.trimmed().isEmpty() ? 1 : od.trimmed().toLongLong();
    const qint64 konec = do_.trimmed().isEmpty() ? 999999 : do_.trimmed().toLongLong();
    try {
        db::Transaction t(mzdy);
        const std::vector<db::Record> karty =
            mzdy.select(QStringLiteral("SELECT Cislo FROM Os_karty WHERE Cislo >= :O AND Cislo <= :D ORDER BY Cislo"),
                        {{QStringLiteral("O"), zacatek}, {QStringLiteral("D"), konec}});
        // The amount is left out, which is why zpravaPridani speaks of items without crowns.
        db::Query q = mzdy.query(QStringLiteral("INSERT INTO Fixni (Cislo_pracovnika, Sloupec) VALUES (:C, :S)"));
        int pocet = 0;
        for (const db::Record &k : karty) {
            q.bind(QStringLiteral("C"), k.value(QStringLiteral("Cislo")));
            q.bind(QStringLiteral("S"), sloupec);
            q.exec();
            pocet = qint16(pocet + 1);
            if (poRadku)
                poRadku(pocet);
        }
        // Nothing is committed until the last card is done, so an error halfway does not leave
        // some employees with the item and others without.
        t.commit();
        return pocet;
    } catch (const std::exception &) {
        return io::Result<int>::failure(chybaUlozeni());
    }
}

io::Result<int> hromadne_vynuluj(db::Database &mzdy, const ModulyFixnich &m, int sloupec, const PoRadku &poRadku)
{
    if (const QString c = kontrola_hromadneho_sloupce(m, sloupec); !c.isEmpty())
        return io::Result<int>::failure(c);
    // The rows stay and keep their bank data; only the amount becomes 0.
    return projdiSloupec(mzdy, sloupec, QStringLiteral("UPDATE Fixni SET Kcs = 0 WHERE Pocitadlo = :P"), poRadku);
}

io::Result<int> hromadne_smaz(db::Database &mzdy, const ModulyFixnich &m, int sloupec, const PoRadku &poRadku)
{
    if (const QString c = kontrola_hromadneho_sloupce(m, sloupec); !c.isEmpty())
        return io::Result<int>::failure(c);
    return projdiSloupec(mzdy, sloupec, QStringLiteral("DELETE FROM Fixni WHERE Pocitadlo = :P"), poRadku);
}

QString zpravaVynulovani(int sloupec, int pocet)
{
    return QStringLiteral("Fixní položky ve sloupci %1 byly vynulovány.\n\nPočet vynulovaných vět: %2.").arg(sloupec).arg(pocet);
}

QString zpravaVypusteni(int sloupec, int pocet)
{
    return QStringLiteral("Fixní položky ve sloupci %1 byly vypuštěny ze souboru.\n\nPočet vypuštěných vět: %2.")
        .arg(sloupec)
        .arg(pocet);
}

QString zpravaPridani(int sloupec, int pocet)
{
    return QStringLiteral("Fixní položky (bez korun) pro sloupec %1 byly zapsány.\n\nPočet zapsaných vět: %2.")
        .arg(sloupec)
        .arg(pocet);
}

std::map<int, QString> jmena_pracovniku(db::Database &mzdy)
{
    std::map<int, QString> jmena;
    // Reads all cards at once, so that a grid needs no query per row. The text has the same form
    // as that of the single lookup: two blanks, surname, two blanks, first name.
    for (const db::Record &r : mzdy.select(QStringLiteral("SELECT Cislo, Prijmeni, Jmeno FROM Os_karty")))
        jmena.emplace(r.value(QStringLiteral("Cislo")).toInt(),
                      QStringLiteral("  ") + r.value(QStringLiteral("Prijmeni")).toString().trimmed() + QStringLiteral("  ")
                          + r.value(QStringLiteral("Jmeno")).toString().trimmed());
    return jmena;
}

QString jmenoPracovnika(const std::map<int, QString> &jmena, int cislo)
{
    const auto i = jmena.find(cislo);
    // This text must stay the same as in the database overload, because TForm12 compares the two
    // to recognise a missing card.
    return i != jmena.end() ? i->second : QStringLiteral("  pracovník není v souboru");
}

QString jmenoPracovnika(db::Database &mzdy, int cislo)
{
    const std::vector<db::Record> r = mzdy.select(
        QStringLiteral("SELECT Prijmeni, Jmeno FROM Os_karty WHERE Cislo = :C"), {{QStringLiteral("C"), cislo}});
    if (r.empty())
        return QStringLiteral("  pracovník není v souboru");
    return QStringLiteral("  ") + r.front().value(QStringLiteral("Prijmeni")).toString().trimmed() + QStringLiteral("  ")
           + r.front().value(QStringLiteral("Jmeno")).toString().trimmed();
}

QString kam_odeslat(const db::Record &p)
{
    QString ucet = p.value(QStringLiteral("Ucet")).toString().trimmed();
    // A null reads as 0, and 0 means no code: account 123 with code 800 gives "123/800", without a
    // code just "123".
    const int kod = p.value(QStringLiteral("Kod_banky")).toInt();
    if (kod != 0)
        ucet += QLatin1Char('/') + QString::number(kod);
    const int ks = p.value(QStringLiteral("Konstantni")).toInt();
    return QStringList{QStringLiteral("Účet: ") + ucet,
                       QStringLiteral("VS: ") + p.value(QStringLiteral("Variabilni")).toString().trimmed(),
                       QStringLiteral("KS: ") + (ks != 0 ? QString::number(ks) : QString()),
                       QStringLiteral("SS: ") + p.value(QStringLiteral("Specificky")).toString().trimmed()}
        .join(QLatin1Char('\n'));
}

QString dotazSumarizace()
{
    // One row per column in use. SUM skips null amounts, so items added in bulk count for nothing
    // until they get one.
    return QStringLiteral("SELECT Sloupec, SUM(Kcs) AS SQL_Kcs FROM FIXNI group by Sloupec order By Sloupec");
}

} // namespace payroll
