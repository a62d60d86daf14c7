/*
 * Keeps the choice of what to pay in the column Kolik_zaplatime of a work table and later writes
 * the chosen amounts into the books. Single rows, all rows or the rows within the bulk limits are
 * set there, and Spocitej_vybrane_polozky() reads the column back for the list and the sum. For
 * the bulk marking je_neco_zadane() has to accept the input before rozsahy() converts it, because
 * rozsahy() reports no errors. zapis_platby() then loads each book row into memory, lets
 * zapis_platbu() place the payment in a slot and writes the row back.
 */
#include "invoicing/bankorders/payment_choice.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "invoicing/data/bank_names.h"

#include <algorithm>
#include <map>
#include <cmath>

namespace invoicing {

namespace {

bool cislice(const QString &t)
{
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

std::optional<double> castka(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || !framework::platne_cislo(t))
        return std::nullopt;
    return framework::na_realne_cislo(t);
}

bool volne(const Platba &p)
{
    return p.datum.trimmed().isEmpty() && std::fabs(p.kcs) < 0.001;
}

} // namespace

bool vybrana(double kolik)
{
    return std::fabs(kolik) > 0.001;
}

io::Result<double> castka_k_vyberu(const QString &uhraditPouze, double zbyva)
{
    if (uhraditPouze.trimmed().isEmpty())
        return zbyva;
    const std::optional<double> k = castka(uhraditPouze);
    // The tolerance lets a full payment through despite rounding in the doubles: with 100.00 left,
    // 100.00 passes and 100.01 is refused.
    if (!k || *k > zbyva + 0.001)
        return io::Result<double>::failure(QStringLiteral("Chybné zadání: u faktury zbývá uhradit jen ") +
                                           framework::cislo_carka(0, 2, zbyva) + QStringLiteral(" Kč."));
    return *k;
}

void nastav_kolik(db::Database &faktury, const QString &pracovni, qint64 pocitadlo, double kolik)
{
    faktury.exec(QStringLiteral("UPDATE %1 SET Kolik_zaplatime = :k WHERE Pocitadlo = :p").arg(pracovni),
                 {{QStringLiteral("k"), kolik}, {QStringLiteral("p"), pocitadlo}});
}

void vyber_vse(db::Database &faktury, const QString &pracovni)
{
    faktury.exec(QStringLiteral("UPDATE %1 SET Kolik_zaplatime = Zbyva").arg(pracovni));
}

void zrus_vse(db::Database &faktury, const QString &pracovni)
{
    faktury.exec(QStringLiteral("UPDATE %1 SET Kolik_zaplatime = NULL").arg(pracovni));
}

QString radek_vyberu(double cfa, double kolik)
{
    return QString::number(cfa, 'f', 0).rightJustified(12) + framework::cislo_carka(0, 2, kolik).rightJustified(15);
}

Vybrane Spocitej_vybrane_polozky(db::Database &faktury, const QString &pracovni)
{
    Vybrane v;
    db::Query q = faktury.query(QStringLiteral("SELECT Cfa, Kolik_zaplatime FROM %1 ORDER BY Pocitadlo").arg(pracovni));
    while (q.next()) {
        const double k = q.number(1);
        if (!vybrana(k))
            continue;
        v.radky << radek_vyberu(q.number(0), k);
        ++v.pocet;
        v.suma += k;
    }
    // The numbers are padded with spaces, which sort before digits, so text order puts invoice 99
    // ahead of 100.
    v.radky.sort();
    return v;
}

std::optional<ChybaOznaceni> je_neco_zadane(const HromadneOznaceni &h)
{
    const QString vse[] = {h.porOd, h.porDo, h.splOd, h.splDo, h.zbOd, h.zbDo, h.dodOd, h.dodDo, h.uhradit};
    if (std::all_of(std::begin(vse), std::end(vse), [](const QString &t) { return t.trimmed().isEmpty(); }))
        return ChybaOznaceni{QStringLiteral("Nezadali jste žádné omezení."), -1};
    const QString spl[] = {h.splOd.trimmed(), h.splDo.trimmed()};
    // Length and digits are tested along with the date itself: 311224 has the right shape, while
    // 31.12.24 and 3112024 are refused. The index goes out as pole, so 0 and 1 must stay the two
    // due-date boxes.
    for (int i = 0; i < 2; ++i)
        if (!spl[i].isEmpty() && !(cislice(spl[i]) && spl[i].size() == 6 && framework::platne_datum_ddmmrr(spl[i])))
            return ChybaOznaceni{QStringLiteral("Datum splatnosti nemá správnou strukturu."), i};
    if (!h.uhradit.trimmed().isEmpty() && !castka(h.uhradit))
        return ChybaOznaceni{QStringLiteral("Částka v poli \"Uhradit\" není platné číslo."), 2};
    if (castka(h.uhradit).value_or(0) < 0)
        return ChybaOznaceni{QStringLiteral("Částka v poli \"Uhradit\" nesmí být záporná."), 2};
    return std::nullopt;
}

// A pair of boxes left empty gives no limit, and one filled box leaves the other end open: porOd 5
// alone gives 5 to 999999. Only the supplier range is set in every case.
Rozsahy rozsahy(const HromadneOznaceni &h)
{
    Rozsahy r;
    const auto cele = [](const QString &t, int vychozi) { return t.trimmed().isEmpty() ? vychozi : t.trimmed().toInt(); };
    if (!h.porOd.trimmed().isEmpty() || !h.porDo.trimmed().isEmpty())
        r.poradi = std::pair{cele(h.porOd, 1), cele(h.porDo, 999999)};
    if (!h.splOd.trimmed().isEmpty() || !h.splDo.trimmed().isEmpty())
        r.splatnost = std::pair{h.splOd.trimmed().isEmpty() ? 1 : datum_ddmmrr_na_cislo(h.splOd.trimmed()),
                                h.splDo.trimmed().isEmpty() ? 99999999 : datum_ddmmrr_na_cislo(h.splDo.trimmed())};
    if (!h.zbOd.trimmed().isEmpty() || !h.zbDo.trimmed().isEmpty())
        r.zbyva = std::pair{castka(h.zbOd).value_or(0.0),
                            h.zbDo.trimmed().isEmpty() ? 999999999999.0 : castka(h.zbDo).value_or(0.0)};
    r.dodavatel = {cele(h.dodOd, 0), cele(h.dodDo, 999999)};
    r.uhradit = castka(h.uhradit);
    return r;
}

bool Polozku_oznacit(const Rozsahy &r, const PolozkaPrikazu &p, int rok)
{
    // A range of sequence numbers also ties the row to the year rok; without one, rows of other
    // years may qualify.
    if (r.poradi && (p.Rok != rok || p.Por_cislo < r.poradi->first || p.Por_cislo > r.poradi->second))
        return false;
    if (r.splatnost) {
        const QDate d = p.Datum_splatnosti;
        // 5 March 2024 becomes 20240305, so whole numbers compare as dates do. A row without a
        // valid date gets 0 and fails the range, whose open lower end is 1.
        const int s = d.isValid() ? d.year() * 10000 + d.month() * 100 + d.day() : 0;
        if (s < r.splatnost->first || s > r.splatnost->second)
            return false;
    }
    if (r.zbyva && (p.Zbyva < r.zbyva->first - 0.001 || p.Zbyva > r.zbyva->second + 0.001))
        return false;
    return p.Dodavatel >= r.dodavatel.first && p.Dodavatel <= r.dodavatel.second;
}

int Proved_hromadne_oznaceni_polozek(db::Database &faktury, const QString &pracovni, const HromadneOznaceni &h, int rok)
{
    const Rozsahy r = rozsahy(h);
    int n = 0;
    db::Transaction t(faktury);
    for (const PolozkaPrikazu &p : nacti_polozky(faktury, pracovni)) {
        // Rows that do not qualify keep the amount they had, so a marking adds to earlier choices
        // instead of replacing them.
        if (!Polozku_oznacit(r, p, rok))
            continue;
        // Uhradit is a ceiling for each row: with 200 typed, a row with 500 left pays 200 and one
        // with 150 left pays its 150.
        const bool castecne = r.uhradit && framework::porovnej_cisla(p.Zbyva, *r.uhradit) == 1;
        nastav_kolik(faktury, pracovni, p.Pocitadlo, castecne ? *r.uhradit : p.Zbyva);
        ++n;
    }
    t.commit();
    return n;
}

bool platba_je_shodna(const QString &datum, double nova, double stara, int drivejsi)
{
    if (datum.trimmed().isEmpty())
        return false;
    return datum_platby(datum) == drivejsi && std::fabs(nova - stara) < 0.001;
}

void Uvolni_misto_pro_platbu_5(ZaznamKnihy &z)
{
    auto &p = z.platby;
    // Merging keeps the total paid: 100 in slot 1 and 50 in slot 2 become 150 in slot 1.
    p[0].kcs += p[1].kcs;
    p[0].datum = p[1].datum;
    // Padded or cut to exactly 30 characters, so the three replaced from index 27 on exist even
    // when the text is short.
    QString zaCo = z.Za_co.leftJustified(30, QLatin1Char(' '), true);
    zaCo.replace(27, 3, QStringLiteral("***"));
    z.Za_co = zaCo;
    p[1] = p[2];
    p[2] = p[3];
    p[3] = p[4];
    p[4] = Platba{};
}

void zapis_platbu(ZaznamKnihy &z, const QString &datum, double kcs, int drivejsi)
{
    // Clearing comes before the search below, so that the place of the replaced payment can be
    // used again. A drivejsi of 0 or less means there is nothing to replace.
    if (drivejsi > 0)
        for (Platba &p : z.platby)
            if (platba_je_shodna(p.datum, kcs, p.kcs, drivejsi))
                p = Platba{};
    // Looks at the first four slots only; the end of that search is slot 5 itself, which is taken
    // as it is when free and otherwise emptied by merging the first two.
    auto volny = std::find_if(z.platby.begin(), z.platby.begin() + 4, volne);
    if (volny == z.platby.begin() + 4) {
        if (!volne(z.platby[4]))
            Uvolni_misto_pro_platbu_5(z);
        volny = z.platby.begin() + 4;
    }
    *volny = Platba{datum, kcs};
    z.Zbyva = zbyva(z);
}

QString hlaskaNelzeZapsat(int kniha, double cfa, double kcs)
{
    return QStringLiteral("CHYBA: nelze zapsat platbu v KNIZE č. %1, FA č. %2, %3 Kč.")
        .arg(kniha)
        .arg(framework::desetinny_text(cfa), framework::desetinny_text(kcs));
}

VysledekZapisu zapis_platby(db::Database &faktury, const QString &pracovni, const QString &index, const QString &datum,
                            int drivejsi, const PredPlatbou &hook)
{
    VysledekZapisu v;
    QString set;
    for (int i = 1; i <= kPocetPlateb; ++i)
        set += QStringLiteral("Zapl%1_datum = ?, Zapl%1_Kcs = ?, ").arg(i);
    const std::vector<PolozkaPrikazu> polozky = nacti_polozky(faktury, pracovni, index, true);
    db::Transaction t(faktury);
    // Statements of each book, prepared once for all its rows.
    struct Kniha {
        db::Query cti;
        db::Query pis;
    };
    // An empty entry records that the book's table does not exist, so the check runs once per book
    // and each of its rows goes to the error list.
    std::map<int, std::optional<Kniha>> knihy;
    int krok = 0;
    for (const PolozkaPrikazu &p : polozky) {
        if (hook)
            hook(krok);
        ++krok;
        auto it = knihy.find(p.Pck);
        if (it == knihy.end()) {
            std::optional<Kniha> k;
            const QString tabulka = tabulkaKnihy(p.Pck);
            if (faktury.tableExists(tabulka))
                k.emplace(Kniha{faktury.query(QStringLiteral("SELECT * FROM %1 WHERE Pocitadlo = ?").arg(tabulka)),
                                faktury.query(QStringLiteral("UPDATE %1 SET %2Zbyva = ?, Za_co = ? WHERE Pocitadlo = ?")
                                                  .arg(tabulka, set))});
            it = knihy.emplace(p.Pck, std::move(k)).first;
        }
        std::optional<ZaznamKnihy> z;
        if (it->second) {
            db::Query &cti = it->second->cti;
            cti.bindInteger(1, p.Pocitadlo_puvodni);
            if (cti.next())
                z = precti(cti.record());
            cti.reset();
        }
        if (!z) {
            // A missing row does not end the run: the others are still recorded and committed, and
            // zapsano plus the number of chyby equals the rows handled.
            v.chyby << hlaskaNelzeZapsat(p.Pck, p.Cfa, p.Kolik_zaplatime);
            continue;
        }
        zapis_platbu(*z, datum, p.Kolik_zaplatime, drivejsi);
        db::Query &pis = it->second->pis;
        int n = 0;
        for (const Platba &pl : z->platby) {
            if (pl.datum.isEmpty())
                pis.bindNull(++n);
            else
                pis.bindText(++n, pl.datum);
            pis.bindNumber(++n, pl.kcs);
        }
        // The binding order must follow the UPDATE text. n carries on from the slots: five of them
        // use parameters 1 to 10, leaving 11, 12 and 13 for these.
        pis.bindNumber(++n, z->Zbyva);
        pis.bindText(++n, z->Za_co);
        pis.bindInteger(++n, z->Pocitadlo);
        pis.exec();
        ++v.zapsano;
    }
    t.commit();
    return v;
}

QString uprav_WaldWiertler(const QString &ulozene, const QDate &dnes)
{
    const QString ddmm = dnes.toString(QStringLiteral("ddMM"));
    // The first four characters give way to day and month: on 12 April a stored 0503X1 becomes
    // 1204X1.
    return ulozene.size() <= 4 ? ddmm : ddmm + ulozene.mid(4);
}

QString hlaskaNezaznamenano(const QString &soubor)
{
    if (soubor.isEmpty())
        return QStringLiteral("Příkaz byl vytištěn, platby však nebyly zaznamenány – příkaz neodesílejte.");
    return QStringLiteral("Soubor %1 byl vytvořen, platby však nebyly zaznamenány – soubor neodesílejte.").arg(soubor);
}

} // namespace invoicing
