/*
 * Looks after the posting prescriptions in the table Predpis: saves, deletes and copies rows,
 * compares them with what the categories require and shapes them for print. Movement -1 stands for
 * the monthly depreciation and gets its own wording wherever a movement is put into words. The
 * completeness check matches both sides through one text key made of category and movement. Saving
 * and deleting turn a database error into a returned failure, while the other functions let it
 * reach the caller.
 */
#include "livestock/posting/prescription.h"

#include "livestock/data/tables.h"

namespace livestock::predpis {

namespace {

const char *const kSloupce[] = {"Kategorie", "Pohyb", "U1", "U2", "U3", "U4", "U5", "U6", "U7", "U8"};

// An empty box, or a 0 copied over, stays empty in the table.
QVariant cisloNeboNic(const QString &text)
{
    // Text that is not a whole number gives null as well, whereas a typed 0 is stored as 0.
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? QVariant(n) : QVariant();
}

QVariant nulaJakoNic(const QVariant &v)
{
    // A source value of 0 or null arrives in the copy as null, anything else as an integer.
    return v.isNull() || v.toInt() == 0 ? QVariant() : QVariant(v.toInt());
}

QString misto(int x, int sirka)
{
    // Numbers from 0 up are filled with zeros, so 5 at width 3 reads 005. A negative number keeps
    // its sign and gets three spaces in front only when it is shorter than the width: -1 gets them
    // at width 3 but not at width 2.
    if (x >= 0)
        return QStringLiteral("%1").arg(x, sirka, 10, QLatin1Char('0'));
    const QString s = QString::number(x);
    return s.size() < sirka ? QStringLiteral("   ") + s : s;
}

QString klic(int kategorie, int pohyb)
{
    // Three digits of category, then two characters of movement: 101 and 5 give "10105", 101 and
    // -1 give "101-1". radekKontroly cuts the key after the third character, so it relies on
    // categories of at most three digits.
    return QStringLiteral("%1").arg(kategorie, 3, 10, QLatin1Char('0'))
           + (pohyb == -1 ? QStringLiteral("-1") : QStringLiteral("%1").arg(pohyb, 2, 10, QLatin1Char('0')));
}

QString radekKontroly(const QString &k)
{
    const QString pohyb = k.mid(3);
    return QStringLiteral("   kategorie ") + k.left(3)
           + (pohyb == QLatin1String("-1") ? QStringLiteral(", měsíční odpis") : QStringLiteral(", pohyb ") + pohyb);
}

} // namespace

QString hodnota_slovy(int jaka_hodnota)
{
    // Four characters leave "POŘ." whole and take the full stop off "ZŮST.".
    return jaka_hodnota_tisk(jaka_hodnota).left(4);
}

QString nat_jed(bool nj)
{
    // The leading space makes both words three characters long.
    return nj ? QStringLiteral("ANO") : QStringLiteral(" NE");
}

QString jaka_hodnota_tisk(int jaka_hodnota)
{
    switch (jaka_hodnota) {
    case 1: return QStringLiteral("POŘ.");
    case 2: return QStringLiteral("ZŮST.");
    default: return {};
    }
}

QString Zobrazit_ucet(int su, int au, int st, int vykon)
{
    // SU is printed even when it is 0, as 000, while the other parts have their own form for zero:
    // 124, 0, 5, 0 gives "124 / ... - 05" and three spaces, with nothing for the performance.
    return misto(su, 3) + QStringLiteral(" / ") + (au != 0 ? misto(au, 3) + QStringLiteral(" - ") : QStringLiteral("... - "))
           + (st != 0 ? misto(st, 2) + QStringLiteral("   ") : QStringLiteral("...   "))
           + (vykon != 0 ? misto(vykon, 3) : QString());
}

// A counter of 0 means a new row; any other value updates the row with that counter. The result is
// the counter of the saved row, so the caller learns the number of a new one.
io::Result<qint64> uloz(db::Database &zvirata, qint64 pocitadlo, const ZadaniPredpisu &z)
{
    QVariantMap h;
    h.insert(QStringLiteral("Kategorie"), cisloNeboNic(z.Kategorie));
    h.insert(QStringLiteral("Pohyb"), cisloNeboNic(z.Pohyb));
    for (int i = 0; i < 8; ++i)
        h.insert(QStringLiteral("U%1").arg(i + 1), cisloNeboNic(z.U[size_t(i)]));
    h.insert(QStringLiteral("Jaka_hodnota"), z.Jaka_hodnota);
    h.insert(QStringLiteral("NJ"), z.NJ);
    // Taken before Pocitadlo_radku joins the map, so the counter is used only in the WHERE clause
    // and does not appear among the columns being set.
    QStringList pole = h.keys();
    try {
        db::Transaction t(zvirata);
        if (pocitadlo == 0) {
            QStringList parametry;
            // The placeholders are named after the columns and built from the same list, which
            // keeps both halves of the INSERT in step.
            for (const QString &p : pole)
                parametry << QLatin1Char(':') + p;
            db::Query q(zvirata, QStringLiteral("INSERT INTO Predpis (%1) VALUES (%2)")
                                     .arg(pole.join(QLatin1Char(',')), parametry.join(QLatin1Char(','))));
            q.bindAll(h);
            q.exec();
            pocitadlo = q.lastInsertId();
        } else {
            QStringList sety;
            for (const QString &p : pole)
                sety << p + QStringLiteral(" = :") + p;
            h.insert(QStringLiteral("Pocitadlo_radku"), pocitadlo);
            zvirata.exec(QStringLiteral("UPDATE Predpis SET %1 WHERE Pocitadlo = :Pocitadlo_radku").arg(sety.join(QStringLiteral(", "))),
                         h);
        }
        // Reached only if the statement did not throw; the counter of a new row has been read by
        // then.
        t.commit();
    } catch (const db::Error &e) {
        return io::Result<qint64>::failure(e.message());
    }
    return pocitadlo;
}

io::Status smaz(db::Database &zvirata, qint64 pocitadlo)
{
    try {
        zvirata.exec(QStringLiteral("DELETE FROM Predpis WHERE Pocitadlo = :p"), {{QStringLiteral("p"), pocitadlo}});
    } catch (const db::Error &e) {
        return io::Status::failure(e.message());
    }
    return {};
}

QString nazev_pohybu(const Ciselniky &c, const QString &kategorie, const QString &pohyb)
{
    bool ok = false;
    const int p = pohyb.trimmed().toInt(&ok);
    // The depreciation is worded here with the category text as given; text that is not a number
    // is looked up as movement 0.
    if (ok && p == -1)
        return QStringLiteral("odpis kategorie ") + kategorie.trimmed();
    return c.pohyb_slovy(ok ? p : 0);
}

// Copies the prescription rows of category zdroj to category cil, either all movements or just the
// one given. An empty box or an empty selection ends the call before anything is written, with
// v.fokus naming the box to return to.
VysledekKopie hromadne_pridej(db::Database &zvirata, const QString &cil, const QString &zdroj, const QString &pohyb)
{
    VysledekKopie v;
    if (cil.trimmed().isEmpty()) {
        v.zprava = QStringLiteral("Nezadali jste číslo přidávané kategorie.");
        v.fokus = VysledekKopie::Pole::Cil;
        return v;
    }
    if (zdroj.trimmed().isEmpty()) {
        v.zprava = QStringLiteral("Nezadali jste číslo kategorie, odkud brát účty.");
        v.fokus = VysledekKopie::Pole::Zdroj;
        return v;
    }
    const int kCil = cil.trimmed().toInt(), kZdroj = zdroj.trimmed().toInt();
    const bool sPohybem = !pohyb.trimmed().isEmpty();
    QString sql = QStringLiteral("SELECT * FROM Predpis WHERE Kategorie = :k");
    QVariantMap parametry{{QStringLiteral("k"), kZdroj}};
    if (sPohybem) {
        sql += QStringLiteral(" AND Pohyb = :p");
        parametry.insert(QStringLiteral("p"), pohyb.trimmed().toInt());
    }
    // Read whole first: the copies may land in the very category being read.
    std::vector<db::Record> radky;
    {
        db::Query q(zvirata, sql + QStringLiteral(" ORDER BY Kategorie, Pohyb, Pocitadlo"));
        q.bindAll(parametry);
        while (q.next())
            radky.push_back(q.record());
    }
    if (radky.empty()) {
        v.zprava = sPohybem ? QStringLiteral("Pro kategorii %1, pohyb %2 není ve stávajícím souboru žádný účetní předpis.")
                                  .arg(zdroj.trimmed(), pohyb.trimmed())
                            : QStringLiteral("Pro kategorii %1 není ve stávajícím souboru žádný účetní předpis.").arg(zdroj.trimmed());
        v.fokus = VysledekKopie::Pole::Cil;
        return v;
    }
    {
        // All copies share one transaction, so an exception on a later row leaves before the
        // commit and before the success message is set.
        db::Transaction t(zvirata);
        db::Query vloz(zvirata, QStringLiteral("INSERT INTO Predpis (Kategorie, Pohyb, U1, U2, U3, U4, U5, U6, U7, U8, "
                                               "Jaka_hodnota, NJ) VALUES (:Kategorie, :Pohyb, :U1, :U2, :U3, :U4, :U5, "
                                               ":U6, :U7, :U8, :Jaka_hodnota, :NJ)"));
        for (const db::Record &r : radky) {
            // Only the category is replaced and zero accounts become null; the movement,
            // Jaka_hodnota and NJ are carried over. Rows the target category already has are
            // neither looked up nor changed.
            vloz.bind(QStringLiteral(":Kategorie"), kCil);
            vloz.bind(QStringLiteral(":Pohyb"), r.value(QStringLiteral("Pohyb")));
            for (int i = 1; i <= 8; ++i)
                vloz.bind(QStringLiteral(":U%1").arg(i), nulaJakoNic(r.value(QStringLiteral("U%1").arg(i))));
            vloz.bind(QStringLiteral(":Jaka_hodnota"), r.value(QStringLiteral("Jaka_hodnota")));
            vloz.bind(QStringLiteral(":NJ"), r.value(QStringLiteral("NJ")));
            vloz.exec();
            ++v.pridano;
        }
        t.commit();
    }
    v.zprava = QStringLiteral("Soubor dle Vašich požadavků byl rozšířen.\n\nPočet přidaných vět do souboru: %1.").arg(v.pridano);
    return v;
}

std::vector<int> povolene_pohyby(const QString &text)
{
    std::vector<int> pohyby;
    // Each entry takes two characters and one separator, hence the step of 3. The added comma and
    // space end the list: "01,02" becomes "01,02, ", positions 0 and 3 give 1 and 2, and the space
    // at position 6 stops the loop. An empty text yields no movements, because a lone comma does
    // not convert.
    const QString s = text + QStringLiteral(", ");
    for (qsizetype i = 0; i < s.size() && s.at(i) != QLatin1Char(' '); i += 3) {
        bool ok = false;
        const int p = s.mid(i, 2).trimmed().toInt(&ok);
        if (ok)
            pohyby.push_back(p);
    }
    return pohyby;
}

Uplnost kontrola_uplnosti(db::Database &zvirata)
{
    struct Radek {
        QString klic;
        bool pozadovano = false, nalezeno = false;
    };
    std::vector<Radek> prace;
    for (const Kategorie &k : kategorie().select(zvirata, QStringLiteral("SELECT * FROM Kateg ORDER BY Cislo, Pocitadlo"))) {
        // Group headings, whose numbers are divisible by 100, require no movements; the
        // depreciation test that follows applies to them too.
        if (k.Cislo % 100 != 0)
            for (int p : povolene_pohyby(k.povolene_pohyby))
                prace.push_back({klic(k.Cislo, p), true, false});
        if (k.Jaka_evidence == 3)
            prace.push_back({klic(k.Cislo, -1), true, false});
    }
    db::Query q(zvirata, QStringLiteral("SELECT Kategorie, Pohyb FROM Predpis ORDER BY Kategorie, Pohyb, Pocitadlo"));
    while (q.next()) {
        const QString k = klic(int(q.integer(0)), int(q.integer(1)));
        // The search also covers entries added by the branch below, so two equal prescription rows
        // that nothing requires give one line and not two.
        const auto it = std::find_if(prace.begin(), prace.end(), [&](const Radek &r) { return r.klic == k; });
        if (it != prace.end())
            it->nalezeno = true;
        else
            prace.push_back({k, false, true});
    }
    Uplnost u;
    // If category 101 allows "05,12" and the table holds 101 with movements 5 and 7, then movement
    // 12 goes to chybi, 07 goes to zbytecne, and 05, being both required and found, is not listed.
    for (const Radek &r : prace) {
        if (r.pozadovano && !r.nalezeno)
            u.chybi << radekKontroly(r.klic);
        else if (r.nalezeno && !r.pozadovano)
            u.zbytecne << radekKontroly(r.klic);
    }
    return u;
}

QStringList radky_seznamu(const QStringList &seznam)
{
    if (!seznam.isEmpty())
        return seznam;
    // An empty list becomes two blank lines and an indented note that there are no errors, so the
    // print has something to show.
    return {QString(), QString(), QString(13, QLatin1Char(' ')) + QStringLiteral("BEZ  CHYBY")};
}

std::vector<RadekTisku> radky_tisku(db::Database &zvirata, const Ciselniky &c, bool poPohybu)
{
    std::vector<RadekTisku> radky;
    // Both orders end with the counter, so rows with the same category and movement come out in a
    // fixed order.
    const QString poradi = poPohybu ? QStringLiteral("Pohyb, Kategorie, Pocitadlo") : QStringLiteral("Kategorie, Pohyb, Pocitadlo");
    for (const PredpisZvirat &p : predpisy().select(zvirata, QStringLiteral("SELECT * FROM Predpis ORDER BY ") + poradi)) {
        RadekTisku r;
        r.Kategorie = p.Kategorie;
        r.Pohyb = p.Pohyb;
        r.md = Zobrazit_ucet(p.U1, p.U2, p.U3, p.U4);
        r.dal = Zobrazit_ucet(p.U5, p.U6, p.U7, p.U8);
        r.nj = p.NJ ? QStringLiteral("ANO") : QStringLiteral("NE");
        r.hodnota = jaka_hodnota_tisk(p.Jaka_hodnota);
        const QString kategorie = c.kategorie_slovy(p.Kategorie).trimmed();
        // The depreciation is movement -1 in the prescription, but 0 in the posting's work table;
        // the two tests must not be interchanged.
        r.poznamka = p.Pohyb == -1 ? kategorie + QStringLiteral("  -  měsíční odpis")
                                   : kategorie + QStringLiteral("  -  ") + c.pohyb_slovy(p.Pohyb).trimmed();
        radky.push_back(std::move(r));
    }
    return radky;
}

} // namespace livestock::predpis
