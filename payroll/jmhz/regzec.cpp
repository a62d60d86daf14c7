/*
 * Stores employee registration submissions and turns one of them into a REGZEC XML document. The
 * submission lives in regzec and its employees in pod_zam; sestavRegzec reads both. The action and
 * the employment relationship give a category, which selects duty codes from the table loaded by
 * NactiPovinnosti, and a code decides whether an attribute is written, left out or reported. The
 * code "PP" depends on other data and must be resolved before the attribute is written. Findings
 * collect in one list without stopping the build; GenerujXml adds the schema's complaint and saves
 * the result.
 */
#include "payroll/jmhz/regzec.h"

#include "framework/base/globals.h"
#include "framework/schema/schema_check.h"
#include "payroll/jmhz/xml_tree.h"
#include "platform/io/clock.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QtDebug>

#ifndef ZORVAT_PRODUCT_NAME
#define ZORVAT_PRODUCT_NAME "Zorvat"
#endif
#ifndef ZORVAT_RELEASE
#define ZORVAT_RELEASE "0"
#endif

namespace payroll::jmhz {

// Walks the line once with two states: inside quotes (uvozovky) a semicolon is plain text, and
// zacatek marks that the field has no character yet. For example a;"b;""c"""; gives three fields:
// a, then b;"c", then an empty one. An empty line gives one empty field, so the result has a
// front() in every case.
QStringList poleCsv(const QString &radek)
{
    QStringList pole;
    QString akt;
    bool uvozovky = false, zacatek = true;
    for (qsizetype i = 0; i < radek.size(); ++i) {
        const QChar c = radek[i];
        if (uvozovky) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < radek.size() && radek[i + 1] == QLatin1Char('"')) {
                    akt += c;
                    ++i;
                } else {
                    uvozovky = false;
                }
            } else {
                akt += c;
            }
        } else if (c == QLatin1Char(';')) {
            pole << akt;
            akt.clear();
            zacatek = true;
            // Skips the reset of zacatek at the end of the loop, so that a quote right after the
            // semicolon can still open a quoted field.
            continue;
        } else if (c == QLatin1Char('"') && zacatek) {
            uvozovky = true;
        } else {
            akt += c;
        }
        zacatek = false;
    }
    pole << akt;
    return pole;
}

QString souborPovinnosti(const QString &dirSablony)
{
    return QDir(dirSablony).filePath(QStringLiteral("mz_jmhz_povinnosti_atributu.csv"));
}

// The header row names the categories, the first column the attribute. The header x;A1-OST;A1-10
// with the row 10053;P;N stores 10053_A1-OST = P and 10053_A1-10 = N. Lines are split before
// fields, so a quoted field cannot span two lines; a repeated key keeps the last code.
Povinnosti NactiPovinnostiZTextu(const QString &text)
{
    Povinnosti p;
    const QStringList radky = QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    if (radky.isEmpty())
        return p;
    QStringList kategorie = poleCsv(radky.front());
    for (QString &k : kategorie)
        k = k.trimmed().toUpper();
    for (qsizetype r = 1; r < radky.size(); ++r) {
        if (radky[r].trimmed().isEmpty())
            continue;
        const QStringList pole = poleCsv(radky[r]);
        const QString atribut = pole.front().trimmed();
        // Cells beyond the header are ignored, and blank codes are not stored, so ZjistiPovinnost
        // answers "/" for them.
        for (qsizetype i = 1; i < pole.size() && i < kategorie.size(); ++i) {
            const QString kod = pole[i].trimmed().toUpper();
            if (!kod.isEmpty() && !kategorie[i].isEmpty())
                p.insert(atribut + QLatin1Char('_') + kategorie[i], kod);
        }
    }
    return p;
}

io::Result<Povinnosti> NactiPovinnosti(const QString &soubor)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "cannot read" << soubor << f.errorString();
        return io::Result<Povinnosti>::failure(
            QStringLiteral("Nelze načíst soubor povinností atributů %1: %2").arg(QDir::toNativeSeparators(soubor), f.errorString()));
    }
    QString text = QString::fromUtf8(f.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return NactiPovinnostiZTextu(text);
}

// The category is upper-cased to match the stored keys. A missing pair gives "/", which makes
// NastavAtribut write nothing and report nothing.
QString ZjistiPovinnost(const Povinnosti &p, const QString &atribut, const QString &kategorie)
{
    return p.value(atribut + QLatin1Char('_') + kategorie.toUpper(), QStringLiteral("/"));
}

// Actions 5 to 8 have one category whatever the relationship, for example A5. Actions 1 to 4 add a
// suffix: with action 1, rel 10 gives A1-10, rel 12 or M gives A1-SPEC, rel 3 with detail 2 gives
// A1-SPEC, and rel 3 with a blank detail, taken as 1, gives A1-OST. Other actions give an empty
// category.
QString KategorieZamestnance(int akce, const QString &rel, const QString &relDetail)
{
    const QString a = QStringLiteral("A") + QString::number(akce);
    if (akce >= 5 && akce <= 8)
        return a;
    if (akce < 1 || akce > 4)
        return {};
    const QString r = rel.trimmed().toUpper();
    bool ok = false;
    int detail = relDetail.trimmed().toInt(&ok);
    if (!ok)
        detail = 1;
    if (r == QStringLiteral("10"))
        return a + QStringLiteral("-10");
    static const QStringList zvlastni{QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14"),
                                      QStringLiteral("M")};
    if (zvlastni.contains(r))
        return a + QStringLiteral("-SPEC");
    if (r.size() == 1 && r[0] >= QLatin1Char('1') && r[0] <= QLatin1Char('9') && detail == 2)
        return a + QStringLiteral("-SPEC");
    return a + QStringLiteral("-OST");
}

QString PravidloObcanCZ(const QString &text)
{
    return text.trimmed().toUpper() == QStringLiteral("CZ") ? QStringLiteral("P") : QStringLiteral("N");
}

// SK gives P, while CZ and a blank text give "/". Because it is "/" and not the N of
// PravidloObcanCZ, a value that is stored anyway stays out of the document.
QString PravidloCizinec(const QString &text)
{
    const QString t = text.trimmed();
    return !t.isEmpty() && t.toUpper() != QStringLiteral("CZ") ? QStringLiteral("P") : QStringLiteral("/");
}

QString PravidloNeprazdne(const QString &text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("N") : QStringLiteral("P");
}

// Replaces just the conditional code PP; a definite code from the table wins over the computed
// rule.
QString PravidloNeboNahrada(const QString &kod, const QString &nahrada)
{
    return kod == QStringLiteral("PP") ? nahrada : kod;
}

QString jmennyProstor(const QString &host, const QString &cesta)
{
    QString h = host.trimmed();
    while (h.endsWith(QLatin1Char('/')))
        h.chop(1);
    return h + cesta;
}

QString hostSchemat()
{
    return framework::cti_ini_text(framework::zorvatIni(), QStringLiteral("Mzdy"), QStringLiteral("HostSchemataCssz"),
                                   QStringLiteral("http://schemas.cssz.cz"));
}

QString produktProgramu() { return QStringLiteral(ZORVAT_PRODUCT_NAME); }
QString verzeProgramu() { return QStringLiteral(ZORVAT_RELEASE); }

// The tests are independent: an empty action with the date 31.3.2026 gives two messages. An unset
// date is invalid and fails the second test.
QStringList kontrolaPodani(const QString &akce, const QDate &platno)
{
    QStringList chyby;
    if (akce.trimmed().isEmpty())
        chyby << QStringLiteral("Akce musí být vybrána.");
    if (!platno.isValid() || platno < QDate(2026, 4, 1))
        chyby << QStringLiteral("Platno od musí být >= 1.4.2026.");
    return chyby;
}

int pridejPodani(db::Database &mzdy, int akce, const QDate &platno)
{
    db::Query q = mzdy.query(QStringLiteral("INSERT INTO regzec (akce, platno, oznaceno) VALUES (:akce, :platno, :oznaceno)"));
    q.bind(QStringLiteral("akce"), akce).bind(QStringLiteral("platno"), platno).bind(QStringLiteral("oznaceno"), false);
    q.exec();
    return int(q.lastInsertId());
}

void upravPodani(db::Database &mzdy, int id, int akce, const QDate &platno)
{
    mzdy.exec(QStringLiteral("UPDATE regzec SET akce = :akce, platno = :platno WHERE pocitadlo = :p"),
              {{QStringLiteral("akce"), akce}, {QStringLiteral("platno"), platno}, {QStringLiteral("p"), id}});
}

// The pod_zam rows go first and commit() comes last, so a failure in between leaves no employee
// rows pointing to a deleted submission.
void smazPodani(db::Database &mzdy, int id)
{
    db::Transaction t(mzdy);
    mzdy.exec(QStringLiteral("DELETE FROM pod_zam WHERE podani = :podani"), {{QStringLiteral("podani"), id}});
    mzdy.exec(QStringLiteral("DELETE FROM regzec WHERE pocitadlo = :p"), {{QStringLiteral("p"), id}});
    t.commit();
}

void zmenStavPodani(db::Database &mzdy, int id)
{
    const auto r = mzdy.select(QStringLiteral("SELECT oznaceno FROM regzec WHERE pocitadlo = :p"), {{QStringLiteral("p"), id}});
    if (r.empty())
        return;
    mzdy.exec(QStringLiteral("UPDATE regzec SET oznaceno = :o WHERE pocitadlo = :p"),
              {{QStringLiteral("o"), !r.front().value(0).toBool()}, {QStringLiteral("p"), id}});
}

// The lookup also finds rows inserted earlier in the same call. With 7 already in the submission,
// the list 5, 7, 5 adds one row and returns 1.
int pridejZamestnance(db::Database &mzdy, int podani, const QList<int> &cisla)
{
    db::Transaction t(mzdy);
    int nove = 0;
    for (int cislo : cisla) {
        const QVariantMap p{{QStringLiteral("podani"), podani}, {QStringLiteral("cislo"), cislo}};
        if (!mzdy.select(QStringLiteral("SELECT 1 FROM pod_zam WHERE podani = :podani AND cislo = :cislo"), p).empty())
            continue;
        mzdy.exec(QStringLiteral("INSERT INTO pod_zam (podani, cislo) VALUES (:podani, :cislo)"), p);
        ++nove;
    }
    t.commit();
    return nove;
}

void ulozGenerovani(db::Database &mzdy, int id, const QByteArray &xml, const QDateTime &kdy)
{
    mzdy.exec(QStringLiteral("UPDATE regzec SET vygenerovano = :vygenerovano, SouborXml = :SouborXml WHERE pocitadlo = :pocitadlo"),
              {{QStringLiteral("vygenerovano"), kdy}, {QStringLiteral("SouborXml"), xml}, {QStringLiteral("pocitadlo"), id}});
}

// Day and month are not padded: action 1 valid from 1.4.2026 gives REGZEC_A1_1.4.2026.xml.
// Submissions with the same action and date share a name.
QString nazevSouboruRegzec(const QString &dirVystupy, int akce, const QDate &platno)
{
    return dirVystupy + QStringLiteral("/REGZEC_A") + QString::number(akce) + QLatin1Char('_') +
           platno.toString(QStringLiteral("d.M.yyyy")) + QStringLiteral(".xml");
}

QString souborRegzecTemp(const QString &dirMzdy)
{
    return QDir(dirMzdy).filePath(QStringLiteral("REGZEC_TEMP.XML"));
}

namespace {

// One employee's element: the values, the duties of the category and the findings.
class Pracovnik {
public:
    // h, z and chyby are kept by reference and must outlive this object. chyby is the caller's
    // list, so the findings of successive employees collect in one place.
    Pracovnik(HodnotyAtributu &h, const ZdrojRegzec &z, int cislo, const QString &kategorie, QStringList &chyby)
        : m_h(h), m_z(z), m_cislo(cislo), m_kategorie(kategorie), m_chyby(chyby)
    {
    }

    QString v(int atribut) { return m_h.HodnotaAtributu(m_cislo, QString::number(atribut)); }
    QString duty(int atribut) const { return ZjistiPovinnost(*m_z.povinnosti, QString::number(atribut), m_kategorie); }

    // Lets the duty code decide about one attribute. "/" and "Z" write nothing, even for a filled
    // value; "N" writes a filled value and passes over a blank one; "P" writes a filled value and
    // turns a blank one into a finding, leaving the attribute out.
    void NastavAtribut(Uzel &e, const QString &nazev, const QString &hodnota, int atribut, const QString &kod)
    {
        if (kod == QStringLiteral("/") || kod == QStringLiteral("Z"))
            return;
        const bool prazdna = hodnota.trimmed().isEmpty();
        if (kod == QStringLiteral("N") && prazdna)
            return;
        if (kod == QStringLiteral("P") && prazdna) {
            // The last three texts go in through one arg() call, which replaces its markers in a
            // single pass, so a percent sign inside an attribute's name is not taken for a marker.
            m_chyby << QStringLiteral("Pracovník č. %1 - chybí údaj \"%2\", označení v XML: <%3>.%4.")
                           .arg(m_cislo)
                           .arg(m_h.registr().NazevAtributu(QString::number(atribut)), e.jmeno, nazev);
            return;
        }
        // Callers resolve PP with PravidloNeboNahrada or a condition of their own. podleDuty
        // passes the table's code unchanged, so a PP on an attribute written that way ends here as
        // a finding.
        if (kod == QStringLiteral("PP")) {
            m_chyby << QStringLiteral("*** Zaměstnanec č. %1: Pravidlo \"PP\" u atributu \"%2\" nebylo před voláním vyhodnoceno!")
                           .arg(m_cislo)
                           .arg(nazev);
            return;
        }
        e.nastav(nazev, hodnota);
    }
    // By the element's own duty.
    void podleDuty(Uzel &e, const QString &nazev, int atribut)
    {
        NastavAtribut(e, nazev, v(atribut), atribut, duty(atribut));
    }

private:
    HodnotyAtributu &m_h;
    const ZdrojRegzec &m_z;
    int m_cislo;
    QString m_kategorie;
    QStringList &m_chyby;
};

// Text that is not a whole number gives 0, which matches none of the kinds 1, 2 and 4 tested for
// unemplcomp.
int celeNeboNula(const QString &t)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Fills one employee element. A group element is added first and filled afterwards;
// OdeberPrazdnyUzel() on its parent comes last, once it is settled whether the group received
// anything.
void sestavPracovnika(Uzel &employee, Pracovnik &p, const ZdrojRegzec &z, int sqnr, int akce, const QDate &platno,
                      const QString &kategorie, const QDate &dnes)
{
    const QString cz = p.v(10067);
    const bool cizinec = PravidloCizinec(cz) == QStringLiteral("P");
    employee.nastav(QStringLiteral("sqnr"), QString::number(sqnr));
    employee.nastav(QStringLiteral("dep"), z.zamestnavatel.a004);
    employee.nastav(QStringLiteral("act"), QString::number(akce));
    employee.nastav(QStringLiteral("dat"), dnes.toString(Qt::ISODate));
    p.NastavAtribut(employee, QStringLiteral("fro"), platno.toString(Qt::ISODate), 10009, p.duty(10009));

    Uzel &client = employee.pridej(QStringLiteral("client"));
    // With PP in the table the number is required for CZ and optional otherwise, so a foreigner
    // without one causes no finding.
    p.NastavAtribut(client, QStringLiteral("bno"), p.v(10057), 10057, PravidloNeboNahrada(p.duty(10057), PravidloObcanCZ(cz)));
    p.podleDuty(client, QStringLiteral("ikmpsv"), 10051);

    const auto skupina = [&](Uzel &rodic, const char *jmeno, std::initializer_list<std::pair<const char *, int>> atributy) {
        Uzel &e = rodic.pridej(QLatin1String(jmeno));
        for (const auto &[n, a] : atributy)
            p.podleDuty(e, QLatin1String(n), a);
        rodic.OdeberPrazdnyUzel();
    };
    skupina(client, "name", {{"sur", 10053}, {"fir", 10054}, {"tit", 10055}});
    skupina(client, "birth", {{"dat", 10056}, {"cit", 10066}, {"stat", 10065}, {"nam", 10063}});
    skupina(client, "stat", {{"mal", 10059}, {"cnt", 10067}});

    {
        // Two passes are needed, because one filled part makes the other PP parts required. With
        // just the city filled and PP throughout, the four remaining parts are reported; with five
        // blanks nothing is. The literal 5 in the loop must follow the size of casti.
        const std::pair<const char *, int> casti[] = {{"str", 10077}, {"num", 10078}, {"pnu", 10082}, {"cit", 10080}, {"cnt", 10083}};
        QStringList hodnoty;
        bool neco = false;
        for (const auto &c : casti) {
            hodnoty << p.v(c.second);
            neco = neco || !hodnoty.back().trimmed().isEmpty();
        }
        Uzel &adr = client.pridej(QStringLiteral("adr"));
        for (int i = 0; i < 5; ++i)
            p.NastavAtribut(adr, QLatin1String(casti[i].first), hodnoty[i], casti[i].second,
                            PravidloNeboNahrada(p.duty(casti[i].second), neco ? QStringLiteral("P") : QStringLiteral("N")));
        client.OdeberPrazdnyUzel();
    }
    {
        const QString stat = p.v(10083).trimmed();
        // Driven by the country of the address and not by citizenship: SK makes the PP parts
        // required, CZ or a blank makes them optional.
        const QString pravidlo = !stat.isEmpty() && stat.toUpper() != QStringLiteral("CZ") ? QStringLiteral("P") : QStringLiteral("N");
        Uzel &fdr = client.pridej(QStringLiteral("fdr"));
        for (const auto &[n, a] : {std::pair{"str", 10513}, std::pair{"num", 10514}, std::pair{"cit", 10516}, std::pair{"pnu", 10517}})
            p.NastavAtribut(fdr, QLatin1String(n), p.v(a), a, PravidloNeboNahrada(p.duty(a), pravidlo));
        client.OdeberPrazdnyUzel();
    }
    {
        static const QStringList sCZ{QStringLiteral("A1-OST"), QStringLiteral("A1-SPEC"), QStringLiteral("A3-OST"),
                                     QStringLiteral("A3-SPEC")};
        // The defaults must be set before the rule for statchang looks at st. For A1-OST with both
        // values blank, stat becomes CZ, a PP duty of statchang turns into P and the missing date
        // is reported. For A3-OST the date becomes 2026-01-01, so there is no finding.
        QString st = p.v(10068).trimmed();
        if (st.isEmpty() && sCZ.contains(kategorie))
            st = QStringLiteral("CZ");
        QString zmena = DatumNaIso(p.v(10459).trimmed());
        if (zmena.isEmpty() && (kategorie == QStringLiteral("A3-OST") || kategorie == QStringLiteral("A3-SPEC")))
            zmena = QStringLiteral("2026-01-01");
        Uzel &t = client.pridej(QStringLiteral("taxidrezid"));
        p.NastavAtribut(t, QStringLiteral("stat"), st, 10068, p.duty(10068));
        p.NastavAtribut(t, QStringLiteral("statchang"), zmena, 10459,
                        PravidloNeboNahrada(p.duty(10459), st.isEmpty() ? QStringLiteral("N") : QStringLiteral("P")));
        client.OdeberPrazdnyUzel();
    }
    {
        Uzel &proof = client.pridej(QStringLiteral("proofid"));
        // The duty table is not asked here. For a foreign citizen the four values are required;
        // for CZ or a blank citizenship the code is "/", so stored values stay out.
        for (const auto &[n, a] : {std::pair{"type", 10069}, std::pair{"num", 10070}, std::pair{"foreigninst", 10071},
                                   std::pair{"stat", 10072}})
            p.NastavAtribut(proof, QLatin1String(n), p.v(a), a, PravidloCizinec(cz));
        client.OdeberPrazdnyUzel();
    }

    Uzel &comp = employee.pridej(QStringLiteral("comp"));
    // Set without a duty code, so a blank employer number or firm name adds no finding here.
    comp.nastav(QStringLiteral("vs"), z.zamestnavatel.a221);
    comp.nastav(QStringLiteral("nam"), z.nazevFirmy);

    Uzel &job = employee.pridej(QStringLiteral("job"));
    for (const auto &[n, a] : {std::pair{"oid", 10228}, std::pair{"rel", 10239}, std::pair{"relDetail", 10502},
                               std::pair{"contractfro", 10227}, std::pair{"workmode", 10255}, std::pair{"cont", 10407},
                               std::pair{"contractplace", 10527}, std::pair{"cit", 10528}, std::pair{"municode", 10529},
                               std::pair{"fro", 10223}, std::pair{"sme", 10243}, std::pair{"relat", 10249}})
        p.podleDuty(job, QLatin1String(n), a);
    p.NastavAtribut(job, QStringLiteral("preplace"), p.v(10526), 10526, PravidloCizinec(cz));
    {
        Uzel &prof = job.pridej(QStringLiteral("prof"));
        p.podleDuty(prof, QStringLiteral("clas"), 10234);
        p.NastavAtribut(prof, QStringLiteral("edu"), p.v(10248), 10248, PravidloNeboNahrada(p.duty(10248), PravidloCizinec(cz)));
        job.OdeberPrazdnyUzel();
    }
    skupina(job, "position", {{"name", 10235}, {"lead", 10238}});
    employee.OdeberPrazdnyUzel();

    {
        // Both are read first because each decides the other's PP rule. With typ filled and tak
        // blank, typ gets N and is written, while tak gets P and is reported; with both blank
        // there is no finding.
        const QString typ = p.v(10113), tak = p.v(10114);
        Uzel &pens = employee.pridej(QStringLiteral("pens"));
        p.NastavAtribut(pens, QStringLiteral("typ"), typ, 10113, PravidloNeboNahrada(p.duty(10113), PravidloNeprazdne(tak)));
        p.NastavAtribut(pens, QStringLiteral("tak"), tak, 10114, PravidloNeboNahrada(p.duty(10114), PravidloNeprazdne(typ)));
        p.podleDuty(pens, QStringLiteral("early"), 10115);
        p.podleDuty(pens, QStringLiteral("reducedAge"), 10504);
        employee.OdeberPrazdnyUzel();
    }
    skupina(employee, "insh", {{"cnr", 10102}});
    {
        Uzel &u = employee.pridej(QStringLiteral("unemplcomp"));
        QString pravidlo = QStringLiteral("N");
        if (p.duty(10534) == QStringLiteral("PP")) {
            const int druh = celeNeboNula(p.v(10106));
            const QString konec = p.v(10224), opravneniDo = p.v(10110);
            if ((druh == 1 || druh == 2 || druh == 4) && !konec.trimmed().isEmpty() && !opravneniDo.trimmed().isEmpty() &&
                QString::compare(konec, opravneniDo, Qt::CaseSensitive) < 0)
                pravidlo = QStringLiteral("P");
        }
        p.NastavAtribut(u, QStringLiteral("earlyterm"), p.v(10534), 10534, PravidloNeboNahrada(p.duty(10534), pravidlo));
        employee.OdeberPrazdnyUzel();
    }
    skupina(employee, "fact", {{"highedu", 10091}});
    {
        // For a foreigner a blank or unknown text counts as N, so the required freeacc is never
        // reported as missing and fa can drive the permit rule below.
        QString fa;
        if (cizinec) {
            const QString t = p.v(10414).trimmed().toUpper();
            fa = (t == QStringLiteral("1") || t == QStringLiteral("TRUE") || t == QStringLiteral("A")) ? QStringLiteral("A")
                                                                                                     : QStringLiteral("N");
        }
        Uzel &n = employee.pridej(QStringLiteral("nocitizen"));
        p.NastavAtribut(n, QStringLiteral("freeacc"), fa, 10414, PravidloCizinec(cz));
        const QString perm = p.v(10105).trimmed();
        p.NastavAtribut(n, QStringLiteral("perm"), perm, 10105,
                        PravidloNeboNahrada(p.duty(10105), cizinec && !perm.isEmpty() ? QStringLiteral("P") : QStringLiteral("N")));
        // The duty of 10106 governs the five attributes 10106 to 10110; the table's codes for the
        // other four are not used. With PP, a foreigner whose 10414 is 0 has fa = N and needs all
        // five, while 10414 = 1 makes them optional.
        QString pt = p.duty(10106);
        if (pt == QStringLiteral("PP"))
            pt = cizinec && fa == QStringLiteral("N") ? QStringLiteral("P") : QStringLiteral("N");
        for (const auto &[jm, a] : {std::pair{"permtype", 10106}, std::pair{"issue", 10107}, std::pair{"permid", 10108}})
            p.NastavAtribut(n, QLatin1String(jm), p.v(a), a, pt);
        p.NastavAtribut(n, QStringLiteral("permfro"), DatumNaIso(p.v(10109)), 10109, pt);
        p.NastavAtribut(n, QStringLiteral("permto"), DatumNaIso(p.v(10110)), 10110, pt);
        employee.OdeberPrazdnyUzel();
    }
    employee.pridej(QStringLiteral("forinreg")).nastav(QStringLiteral("juris"), QStringLiteral("N"));
}

} // namespace

// The pointers mzdy, registr and povinnosti in z must be set. If the submission's row is missing,
// action 0 and an invalid date are used, which gives an empty category, and a document is still
// built.
VysledekRegzec sestavRegzec(const ZdrojRegzec &z, int podani)
{
    VysledekRegzec v;
    db::Database &mzdy = *z.mzdy;
    // A date given in z overrides the clock, so the dat attribute can be held fixed.
    const QDate dnes = z.dnes.isValid() ? z.dnes : io::Clock::today();
    const auto hlavicka = mzdy.select(QStringLiteral("SELECT akce, platno FROM regzec WHERE pocitadlo = :p"),
                                      {{QStringLiteral("p"), podani}});
    const int akce = hlavicka.empty() ? 0 : hlavicka.front().value(0).toInt();
    const QDate platno = hlavicka.empty() ? QDate() : hlavicka.front().value(1).toDate();
    const auto zamestnanci = mzdy.select(QStringLiteral("SELECT cislo FROM pod_zam WHERE podani = :podani ORDER BY pocitadlo"),
                                         {{QStringLiteral("podani"), podani}});

    Uzel regzec(QStringLiteral("REGZEC"));
    regzec.nastav(QStringLiteral("version"), QStringLiteral("1.2"));
    regzec.nastav(QStringLiteral("partialAccept"), QStringLiteral("N"));
    Uzel &vendor = regzec.pridej(QStringLiteral("VENDOR"));
    vendor.nastav(QStringLiteral("productName"), z.produkt);
    vendor.nastav(QStringLiteral("productVersion"), z.verze);
    regzec.pridej(QStringLiteral("SENDER")).nastav(QStringLiteral("EmailNotifikace"), z.zamestnavatel.a137);
    Uzel &employees = regzec.pridej(QStringLiteral("employees"));

    // One instance serves the whole loop, because the findings it gathers while values are read
    // are taken from it after the last employee.
    HodnotyAtributu hodnoty(mzdy, *z.registr);
    int sqnr = 0;
    for (const db::Record &r : zamestnanci) {
        const int cislo = r.value(0).toInt();
        const QString kategorie = KategorieZamestnance(akce, hodnoty.HodnotaAtributu(cislo, QStringLiteral("10239")),
                                                       hodnoty.HodnotaAtributu(cislo, QStringLiteral("10502")));
        Pracovnik p(hodnoty, z, cislo, kategorie, v.chyby);
        sestavPracovnika(employees.pridej(QStringLiteral("employee")), p, z, ++sqnr, akce, platno, kategorie, dnes);
        // Called when an employee is finished: three employees give (1,3), (2,3) and (3,3), an
        // empty submission gives no call.
        if (z.prubeh)
            z.prubeh(sqnr, int(zamestnanci.size()));
    }
    v.chyby << hodnoty.nalezy();
    v.xml = zapisXml(regzec, z.jmennyProstor);
    return v;
}

// Missing data and a schema refusal become lines of chyby in a successful result, and the file is
// still written. A file that cannot be written gives a failure, and then the document is not
// returned.
io::Result<VysledekRegzec> GenerujXml(const ZdrojRegzec &z, int podani, const QString &dirMzdy)
{
    VysledekRegzec v = sestavRegzec(z, podani);
    if (io::Status st = framework::over_xml(v.xml, kSchemaRegzec); !st)
        v.chyby << st.error();
    // QSaveFile writes aside and replaces the target at commit(), so a failed or short write
    // leaves an earlier REGZEC_TEMP.XML in place. The conditions below run left to right, and
    // commit() is reached only after the full length was written.
    QSaveFile f(souborRegzecTemp(dirMzdy));
    if (!f.open(QIODevice::WriteOnly) || f.write(v.xml) != v.xml.size() || !f.commit()) {
        qWarning().noquote() << "cannot write" << f.fileName() << f.errorString();
        return io::Result<VysledekRegzec>::failure(
            QStringLiteral("Soubor %1 nelze zapsat: %2").arg(QDir::toNativeSeparators(f.fileName()), f.errorString()));
    }
    return v;
}

} // namespace payroll::jmhz
