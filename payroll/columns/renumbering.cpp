/*
 * Adds or removes one payslip column and shifts every stored reference to the columns behind it.
 * Both public operations go through uprav: vstup parses the typed text, a bounds function refuses
 * or computes the new module bounds, and proved checks those bounds and writes. The bounds are
 * worked out on a copy, so nothing is stored until all checks have passed. proved then changes the
 * tables, the control record and the ini file in that order and commits last, since the two files
 * don't belong to the database transaction and must be restored by hand.
 */
#include "payroll/columns/renumbering.h"

#include "payroll/columns/column_model.h"
#include "payroll/tables/month_tables.h"
#include "platform/db/db.h"
#include "platform/io/inifile.h"
#include "platform/io/paths.h"

#include <QFile>
#include <QSaveFile>

#include <optional>

namespace payroll::sloupce {

namespace {
const QString sekceLegislativa = QStringLiteral("Legislativa2009");
const char *const klicNahrad[] = {"NahradaNemocSloupec", "NahradaKarantenaSloupec", "NahradaOCRSloupec",
                                   "NahradaPPMSloupec"};

// Empty text and text that is no number both give 0, which the callers treat as not entered.
int cislo(const QString &text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? 0 : t.toInt();
}

// Steps 1-2 of both operations; true when the input passed.
bool vstup(VysledekUpravy &v, const QString &modulText, const QString &sloupecText, int &m, int &s)
{
    // An empty module field becomes 0 and is refused here as out of range, so it needs no message
    // of its own.
    m = cislo(modulText);
    if (!jeModul(m)) {
        v.zprava = QStringLiteral("Modul musí být v intervalu 1 až 14");
        v.fokus = Fokus::Modul;
        return false;
    }
    s = cislo(sloupecText);
    if (s == 0) {
        v.zprava = QStringLiteral("Nezadali jste sloupec.");
        v.fokus = Fokus::Sloupec;
        return false;
    }
    // Set before the bounds are examined, so it can be true for an operation that is refused
    // later; provedeno is the sign of success.
    v.proslaVstupem = true;
    return true;
}

// New value of a reference to a column: on adding every non-zero one from s on moves up; on
// removing s itself becomes 0 and the later ones move down.
int posun(int hodnota, int s, bool pridat)
{
    // Zero means no column and must stay zero. With s = 5, adding turns 4, 5, 7 into 4, 6, 8, and
    // removing turns them into 4, 0, 6.
    if (hodnota == 0)
        return 0;
    if (pridat)
        return hodnota >= s ? hodnota + 1 : hodnota;
    if (hodnota == s)
        return 0;
    return hodnota > s ? hodnota - 1 : hodnota;
}

// Pads the month to two digits for the messages, 3 to "03".
QString mm(int mesic) { return QStringLiteral("%1").arg(mesic, 2, 10, QLatin1Char('0')); }

// A file's bytes before the run, to put back on failure; nullopt when it did not exist.
std::optional<QByteArray> obsah(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

void vrat(const QString &path, const std::optional<QByteArray> &puvodni)
{
    // A file that did not exist before the run is deleted, so a newly created one doesn't survive
    // a failure.
    if (!puvodni) {
        QFile::remove(path);
        return;
    }
    // QSaveFile replaces the target only on commit, so a write that breaks off leaves the file
    // that is there.
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(*puvodni);
        f.commit();
    }
}

void posunSloupce(db::Database &d, const QString &tabulka, int s, bool pridat)
{
    // Two steps keep a unique index on the column from clashing on the way.
    if (pridat)
        d.exec(QStringLiteral("UPDATE %1 SET Sloupec = Sloupec + 1 WHERE Sloupec >= :s").arg(tabulka),
               {{QStringLiteral("s"), s}});
    else
        d.exec(QStringLiteral("UPDATE %1 SET Sloupec = Sloupec - 1 WHERE Sloupec > :s").arg(tabulka),
               {{QStringLiteral("s"), s}});
}

// Runs inside the caller's transaction and doesn't commit. The result lines go to radky, which the
// caller shows only after everything has succeeded.
void prepisTabulky(db::Database &d, int m, int s, bool pridat, const Meze &nove, QStringList &radky,
                   const KrokUpravy &krok)
{
    auto hotovo = [&](const QString &tabulka, const QString &radek) {
        if (!radek.isEmpty())
            radky << radek;
        if (krok)
            krok(tabulka);
    };
    // The removed row must go before the shift, because the row at s + 1 is about to take number
    // s. Adding works the other way round: the shift frees s, then the new row is inserted there.
    if (!pridat)
        d.exec(QStringLiteral("DELETE FROM Ridici WHERE Modul = :m AND Sloupec = :s"),
               {{QStringLiteral("m"), m}, {QStringLiteral("s"), s}});
    posunSloupce(d, QStringLiteral("Ridici"), s, pridat);
    if (pridat)
        d.exec(QStringLiteral("INSERT INTO Ridici (Modul, Sloupec, text) VALUES (:m, :s, :t)"),
               {{QStringLiteral("m"), m}, {QStringLiteral("s"), s}, {QStringLiteral("t"), QStringLiteral("přidaný sloupec")}});
    hotovo(QStringLiteral("Ridici"), QStringLiteral("Řídící soubory byly opraveny."));

    // Zero marks a card without such a column and is left alone. On removal no card can hold s
    // itself, as neprazdny would have refused, so >= moves only the later ones.
    if (d.tableExists(QStringLiteral("Os_karty")))
        d.exec(QStringLiteral("UPDATE Os_karty SET Cely_plat_sporit = Cely_plat_sporit %1 1 "
                              "WHERE Cely_plat_sporit <> 0 AND Cely_plat_sporit >= :s")
                   .arg(pridat ? QLatin1Char('+') : QLatin1Char('-')),
               {{QStringLiteral("s"), s}});
    hotovo(QStringLiteral("Os_karty"), QStringLiteral("Osobní karty byly opraveny."));

    // No rows are deleted here on removal: neprazdny has already made sure that no monthly table
    // holds column s. The same goes for Fixni and the payslip tables below.
    for (int mesic = 1; mesic <= 12; ++mesic)
        if (d.tableExists(hrube(mesic))) {
            posunSloupce(d, hrube(mesic), s, pridat);
            hotovo(hrube(mesic), QStringLiteral("Soubor \"HRUBE%1.DB\" byl opraven.").arg(mm(mesic)));
        }
    if (d.tableExists(QStringLiteral("Fixni"))) {
        posunSloupce(d, QStringLiteral("Fixni"), s, pridat);
        hotovo(QStringLiteral("Fixni"), QStringLiteral("Fixní položky byly opravené."));
    }
    // Taken from the new bounds, because the key computed below must match the columns after the
    // shift.
    const int modul6 = prvniSloupec(nove, 6);
    for (int mesic = 1; mesic <= 12; ++mesic)
        if (d.tableExists(listina(mesic))) {
            posunSloupce(d, listina(mesic), s, pridat);
            // Mod_sl is derived from Sloupec, so it is rebuilt after the shift. Module 3 with
            // column 5 gives 305; rows with Modul 104 get 500 plus the first column of module 6,
            // for example 508 when that is 8.
            d.exec(QStringLiteral("UPDATE %1 SET Mod_sl = CASE WHEN Modul = 104 THEN 500 + :m6 "
                                  "ELSE Modul * 100 + Sloupec END")
                       .arg(listina(mesic)),
                   {{QStringLiteral("m6"), modul6}});
            hotovo(listina(mesic), QStringLiteral("Výplatní listina %1 byla opravena.").arg(mm(mesic)));
        }
    for (const QString &predpis : {QStringLiteral("Uctuj_hr"), QStringLiteral("Uctuj_ci")}) {
        if (!d.tableExists(predpis))
            continue;
        // Posting rules don't block a removal, unlike the tables neprazdny looks at; the rules for
        // the removed column are deleted with it.
        if (!pridat)
            d.exec(QStringLiteral("DELETE FROM %1 WHERE Sloupec = :s").arg(predpis), {{QStringLiteral("s"), s}});
        posunSloupce(d, predpis, s, pridat);
        QString radek;
        // A removal reports both tables with one line, given at Uctuj_ci; the empty line for
        // Uctuj_hr still lets krok see that step.
        if (!pridat)
            radek = predpis == QStringLiteral("Uctuj_ci") ? QStringLiteral("Účetní předpis byl opraven.") : QString();
        else
            radek = predpis == QStringLiteral("Uctuj_hr") ? QStringLiteral("Účetní předpis \"hrubé\" byl opraven.")
                                                          : QStringLiteral("Účetní předpis \"čisté\" byl opraven.");
        hotovo(predpis, radek);
    }
}

// Reasons why column s may not be removed.
QStringList neprazdny(db::Database &d, const VetaRidiciMzdy &rid, int s)
{
    // Reasons are gathered rather than stopping at the first, so the user sees everything that
    // blocks the removal at once.
    QStringList out;
    for (int i = 0; i < 2; ++i)
        if (rid.pfPodnik(i) == s)
            out << QStringLiteral("Sloupec %1 slouží pro penzijní fond.").arg(s);
    const QVariantMap p{{QStringLiteral("s"), s}};
    if (d.tableExists(QStringLiteral("Os_karty")))
        for (const db::Record &r :
             d.select(QStringLiteral("SELECT Cislo FROM Os_karty WHERE Cely_plat_sporit = :s ORDER BY Cislo"), p))
            out << QStringLiteral("Sloupec %1 nelze vypustit - spoří v něm pracovník %2.")
                       .arg(s)
                       .arg(r.value(0).toInt());
    // A table that doesn't exist counts as holding no values; asking it directly would fail.
    auto ma = [&](const QString &t) {
        return d.tableExists(t)
            && d.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Sloupec = :s").arg(t), p).toInt() > 0;
    };
    for (int mesic = 1; mesic <= 12; ++mesic)
        if (ma(hrube(mesic)))
            out << QStringLiteral("Sloupec %1 má hodnoty v hrubých mzdách %2.").arg(s).arg(mm(mesic));
    for (int mesic = 1; mesic <= 12; ++mesic)
        if (ma(listina(mesic)))
            out << QStringLiteral("Sloupec %1 má hodnoty ve výplatní listině %2.").arg(s).arg(mm(mesic));
    if (ma(QStringLiteral("Fixni")))
        out << QStringLiteral("Sloupec %1 má hodnoty ve fixních položkách.").arg(s);
    return out;
}

// Moves the bounds behind odPozice by one. Zero bounds belong to modules that aren't set up and
// stay zero, otherwise a module would come into being at column 1 or -1.
void posunMeze(Meze &m, int odPozice, bool pridat)
{
    for (int p = odPozice + 1; p <= 18; ++p)
        if (mez(m, p) != 0)
            mez(m, p) += pridat ? 1 : -1;
}

// Checks the new bounds and, when they hold, changes every store.
void proved(VysledekUpravy &v, const QString &dirMzdy, const VetaRidiciMzdy &rid, const NejdeDoPojisteni &nejde,
            int m, int s, bool pridat, const Meze &nove, const KrokUpravy &krok)
{
    // Adding pushes the last bounds up, so the limit is tested on the whole new set and not just
    // on s.
    for (int b : nove)
        if (b > MaxSloupec) {
            v.radky << chybaRozsahu;
            return;
        }
    // Catches what the bounds functions don't see, such as a new module placed at a column that
    // doesn't join its neighbours.
    const QStringList navaznost = kontrola_navaznosti(nove);
    if (!navaznost.isEmpty()) {
        v.radky << navaznost;
        return;
    }
    const QString cestaRid = souborRidiciMzdy(dirMzdy);
    const QString cestaIni = io::resolvePath(io::joinPath(dirMzdy, QStringLiteral("Nastaveni.ini")));
    // Both files are read before anything is written; these bytes are the only way back, as a
    // rollback doesn't reach them.
    const std::optional<QByteArray> puvodniRid = obsah(cestaRid);
    const std::optional<QByteArray> puvodniIni = obsah(cestaIni);
    bool zapsanRid = false;
    QStringList radky;
    try {
        db::Database d(dirMzdy);
        db::Transaction t(d);
        prepisTabulky(d, m, s, pridat, nove, radky, krok);

        // The new bounds and the shifted references go into the record in one write, so the file
        // isn't left with one but not the other.
        io::Result<VetaRidiciMzdy> zapsano = zmen_ridici_soubor_mzdy(dirMzdy, rid, [&](VetaRidiciMzdy &veta) {
            nastavMeze(veta, nove);
            precisluj_odkazy(veta, s, pridat);
        });
        if (!zapsano)
            throw db::Error(zapsano.error());
        // Set only after a successful write, so the handler puts the record back only when it was
        // really changed.
        zapsanRid = true;
        if (krok)
            krok(QStringLiteral("rid_mzdy.idx"));

        // Worked on as a copy; the caller gets the new lists through v only after the commit.
        NejdeDoPojisteni nove_nejde = nejde;
        for (auto &seznam : nove_nejde)
            for (int &sl : seznam)
                sl = posun(sl, s, pridat);
        zapis_nejde_do_pojisteni(dirMzdy, nove_nejde);
        io::IniFile ini(cestaIni);
        for (const char *k : klicNahrad) {
            const QString klic = QString::fromLatin1(k);
            // The default decides what happens to a missing key. On adding, -1 is below s and the
            // key is skipped; on removing, 0 stays 0 and is written.
            const int hodnota = ini.readInteger(sekceLegislativa, klic, pridat ? -1 : 0);
            if (pridat && hodnota < s)
                continue;
            const io::Status st = ini.writeInteger(sekceLegislativa, klic, posun(hodnota, s, pridat));
            if (!st)
                throw db::Error(st.error());
        }
        if (krok)
            krok(QStringLiteral("Nastaveni.ini"));
        // Last on purpose: a failure in either file still leaves the tables unchanged. The result
        // is handed over only after this.
        t.commit();
        v.rid = zapsano.value();
        v.nejde = nove_nejde;
    } catch (const std::exception &e) {
        // The old bytes go back through the same function that wrote the new ones, replacing the
        // whole record.
        if (zapsanRid && puvodniRid) {
            const QByteArray bajty = *puvodniRid;
            (void)zmen_ridici_soubor_mzdy(dirMzdy, rid, [&](VetaRidiciMzdy &veta) { veta.zaznam().setBytes(bajty); });
        }
        // Done even when the ini file wasn't reached yet; it then gets the same content again.
        vrat(cestaIni, puvodniIni);
        // krok may throw any std::exception, so the text comes from message() for a database error
        // and from what() otherwise.
        const auto *chyba = dynamic_cast<const db::Error *>(&e);
        v.radky << (chyba ? chyba->message() : QString::fromUtf8(e.what()));
        return;
    }
    v.radky << radky << QStringLiteral("Parametry byly opraveny.");
    v.provedeno = true;
}
} // namespace

// Changes the record in memory only; proved calls it from within the record's write. Fields differ
// in width and in what a removed column means, hence the separate groups.
void precisluj_odkazy(VetaRidiciMzdy &v, int s, bool pridat)
{
    namespace P = veta_ridici_mzdy;
    io::BinRecord &r = v.zaznam();
    // One unbroken run of signed bytes, each treated as a column number. A field of another kind
    // placed between these two offsets would be shifted as well.
    for (int off = P::staly_plat_sl; off < P::os_oh_sl + VetaRidiciMzdy::PocetOsOh; ++off)
        r.setU8(off, quint8(qint8(posun(qint8(r.u8(off)), s, pridat))));
    for (int off : {P::sledovany_sloupec, P::sledovany_sloupec + 2, P::sledovany_sloupec + 4})
        r.setI16(off, qint16(posun(r.i16(off), s, pridat)));
    for (int off : {P::prescasy, P::nocni_prace}) { // the column, then the value holding the hours
        const int novy = posun(r.i16(off), s, pridat);
        // When the column itself is removed, its companion value is cleared too, so it doesn't
        // stay behind without a column.
        if (novy == 0 && r.i16(off) != 0)
            r.setI16(off + 2, 0);
        r.setI16(off, qint16(novy));
    }
    for (int off : {P::PF_podnik, P::PF_podnik + 2}) { // both pension-fund columns are kept out of a removal
        // posun isn't used here because it would turn a match into 0; the removal check has
        // already refused a pension-fund column.
        const int h = r.i16(off);
        if (h != 0 && (pridat ? h >= s : h > s))
            r.setI16(off, qint16(pridat ? h + 1 : h - 1));
    }
}

namespace {
// Steps 3-6 of adding: the refusals, or the new bounds.
bool mezePriPridani(VysledekUpravy &v, int m, int s, Meze &nove)
{
    const Modul &md = modul(m);
    const int f = mez(nove, md.od), l = mez(nove, md.do_);
    if (f != 0 || l != 0) {
        // The new column may go before any existing one or directly after the last. For a module
        // with columns 1 to 2, s may be 1, 2 or 3.
        if (s < f || s > l + 1 || s > 255) {
            v.radky << QStringLiteral("Pro modul %1 lze přidávat sloupec v intervalu %2 až %3.")
                           .arg(m)
                           .arg(f)
                           .arg(f == l ? l : l + 1);
            return false;
        }
        if (!md.rozsah) {
            v.radky << QStringLiteral("Modul %1 již existuje a nelze ho rozšiřovat.").arg(m);
            return false;
        }
        mez(nove, md.do_) += 1;
    } else {
        // A module not set up yet starts with this single column; whether it fits between its
        // neighbours is decided later by kontrola_navaznosti.
        mez(nove, md.od) = s;
        mez(nove, md.do_) = s;
    }
    // Every set bound behind this module moves up. When module 1 grows from 1 to 2 into 1 to 3, a
    // following module at 3 moves to 4.
    posunMeze(nove, md.do_, true);
    return true;
}

// Steps 2-6 of removing.
bool mezePriVypusteni(VysledekUpravy &v, const QString &dirMzdy, const VetaRidiciMzdy &rid, int m, int s,
                      const QString &sloupecText, Meze &nove)
{
    const Modul &md = modul(m);
    const int f = mez(nove, md.od), l = mez(nove, md.do_);
    if (f == 0 && l == 0) {
        v.radky << QStringLiteral("Modul %1 není zadaný - nelze ho proto vypustit.").arg(m);
        return false;
    }
    if (s < f || s > l) {
        v.radky << QStringLiteral("Modul %1 neobsahuje sloupec %2 - nelze ho proto vypustit.")
                       .arg(m)
                       .arg(sloupecText.trimmed());
        return false;
    }
    // Removing the only column removes the module, which is allowed just for those marked
    // lzeZrusit. Tested before the database is opened.
    if (f == l && !md.lzeZrusit) {
        v.radky << QStringLiteral("Modul %1 je povinný a po vypuštění sloupce %2 by se zrušil - nelze.").arg(m).arg(s);
        return false;
    }
    // A database that can't be read becomes a reason for refusal, so a column whose use couldn't
    // be checked isn't removed.
    try {
        db::Database d(dirMzdy);
        v.radky << neprazdny(d, rid, s);
    } catch (const db::Error &e) {
        v.radky << e.message();
    }
    if (!v.radky.isEmpty())
        return false;
    // The last column gone means both bounds 0, the mark of a module that isn't set up; otherwise
    // the range gets shorter at its upper end.
    if (f == l) {
        mez(nove, md.od) = 0;
        mez(nove, md.do_) = 0;
    } else {
        mez(nove, md.do_) -= 1;
    }
    posunMeze(nove, md.do_, false);
    return true;
}

VysledekUpravy uprav(bool pridat, const QString &dirMzdy, const VetaRidiciMzdy &rid, const NejdeDoPojisteni &nejde,
                     const QString &modulText, const QString &sloupecText, const KrokUpravy &krok)
{
    VysledekUpravy v;
    int m = 0, s = 0;
    if (!vstup(v, modulText, sloupecText, m, s))
        return v;
    // meze gives the bounds in their present state; the functions below change only this local
    // set.
    Meze nove = meze(rid);
    const bool lze = pridat ? mezePriPridani(v, m, s, nove) : mezePriVypusteni(v, dirMzdy, rid, m, s, sloupecText, nove);
    if (lze)
        proved(v, dirMzdy, rid, nejde, m, s, pridat, nove, krok);
    return v;
}
} // namespace

VysledekUpravy pridej_sloupec(const QString &dirMzdy, const VetaRidiciMzdy &rid, const NejdeDoPojisteni &nejde,
                              const QString &modulText, const QString &sloupecText, const KrokUpravy &krok)
{
    return uprav(true, dirMzdy, rid, nejde, modulText, sloupecText, krok);
}

VysledekUpravy vypust_sloupec(const QString &dirMzdy, const VetaRidiciMzdy &rid, const NejdeDoPojisteni &nejde,
                              const QString &modulText, const QString &sloupecText, const KrokUpravy &krok)
{
    return uprav(false, dirMzdy, rid, nejde, modulText, sloupecText, krok);
}

// Order and duplicates are kept. Blanks are removed before splitting, even between digits, so "1
// 2,3" gives 12 and 3.
QList<int> cti_vyber(const QString &text)
{
    QList<int> out;
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    if (t.isEmpty())
        return out;
    // Empty parts are skipped, so "3,,5," reads as 3 and 5.
    for (const QString &cast : t.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = cast.toInt(&ok);
        if (ok)
            out << n;
    }
    return out;
}

QString zapis_vyber(const QList<int> &sloupce)
{
    QStringList t;
    for (int s : sloupce)
        t << QString::number(s);
    return t.join(QLatin1Char(','));
}

} // namespace payroll::sloupce
