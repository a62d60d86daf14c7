#include "inventory/movement_print/movement_print_tables.h"

#include "inventory/data/prescription.h"
#include "platform/db/definitions.h"

#include <cmath>

namespace inventory::tisk_pohybu {

namespace {

QString predpona(Varianta v)
{
    switch (v) {
    case Varianta::Polozkovy: return QStringLiteral("PP");
    case Varianta::Sumarni: return QStringLiteral("PS");
    case Varianta::HromadnaVydejka: return QStringLiteral("HV");
    default: return QStringLiteral("PU");
    }
}

// Binds one movement's row into the insert by position, in the order of poleTabulky.
void navaz(db::Query &q, Varianta v, const Pohyb &p, const Zadani &z)
{
    const bool sumarni = v == Varianta::Sumarni;
    int i = 0;
    q.bindInteger(++i, p.ucetni_obdobi);
    q.bindInteger(++i, p.pohyb);
    q.bindDate(++i, p.datum);
    q.bindInteger(++i, p.sklad);
    q.bindInteger(++i, p.mat_sk);
    q.bindText(++i, p.Nomenklatura);
    q.bindText(++i, sumarni && z.zadanaCast ? z.meze[Nazev][0] : p.Nazev);
    q.bindText(++i, sumarni ? QString() : p.MJ);
    q.bindInteger(++i, p.doklad);
    q.bindNumber(++i, p.mnozstvi);
    if (!sumarni)
        q.bindNumber(++i, p.cena);
    q.bindNumber(++i, p.celkem_Kc);
    q.bindInteger(++i, p.Stredisko);
    q.bindInteger(++i, p.Vykon);
    if (!sumarni)
        q.bindText(++i, p.Text);
    for (qint32 ind : {p.ind_1, p.ind_2, p.ind_3, p.ind_4})
        q.bindInteger(++i, ind);
    q.bindNumber(++i, p.dod_list);
    q.bindInteger(++i, p.odberatel);
    q.bindNull(++i); // odb_misto stays empty
    if (!sumarni)
        q.bindText(++i, p.polozka_ucetnictvi == 0 ? QStringLiteral("U") : QString());
    for (const QString &k : z.soucty)
        q.bindText(++i, hodnota_pro_soucet(k, p, z));
}

QString vlozeni(const QString &tabulka, const std::vector<db::FieldDef> &pole)
{
    QStringList nazvy, parametry;
    for (const db::FieldDef &f : pole) {
        if (f.type == db::FieldType::AutoInc)
            continue;
        nazvy << f.name;
        parametry << QStringLiteral("?%1").arg(parametry.size() + 1);
    }
    return QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
        .arg(tabulka, nazvy.join(QLatin1Char(',')), parametry.join(QLatin1Char(',')));
}

io::Result<Naplneni> naplnPohyby(db::Database &zasoby, Varianta v, const Zadani &z, const RidZas &rid, const Krok &krok)
{
    Naplneni n;
    const std::vector<db::FieldDef> pole = poleTabulky(v);
    // By_Tr1 is built once the rows are in: one sort instead of an index kept up row by row.
    n.tabulka = std::make_unique<db::WorkTable>(zasoby, predpona(v), pole, std::vector<db::IndexDef>{db::index1()});
    const Meze meze = nastav_meze(z);
    const int celkem = int(zasoby.rowCount(tabulkaPohyby()));
    db::Transaction t(zasoby);
    db::Query vloz = zasoby.query(vlozeni(n.tabulka->name(), pole));
    db::Query cti = zasoby.query(QStringLiteral("SELECT ucetni_obdobi, pohyb, datum, sklad, mat_sk, Nomenklatura, Nazev, MJ, "
                                                "doklad, mnozstvi, cena, celkem_Kc, Stredisko, Vykon, Text, ind_1, ind_2, "
                                                "ind_3, ind_4, dod_list, odberatel, polozka_ucetnictvi FROM Pohyby "
                                                "ORDER BY Pocitadlo"));
    const db::Reader<Pohyb> ctenar(pohyby(), cti);
    int cislo = 0;
    while (cti.next()) {
        if (krok && !krok(++cislo, celkem)) {
            n.preruseno = true;
            break;
        }
        const Pohyb p = ctenar.read();
        if (!chci_tu_vetu(p, meze))
            continue;
        if (v == Varianta::HromadnaVydejka && !rid.je_vydej(p.pohyb))
            continue;
        navaz(vloz, v, p, z);
        vloz.exec();
        ++n.radku;
    }
    if (!n.preruseno)
        zasoby.addIndex(n.tabulka->name(), By_Tr1(z));
    t.commit();
    return n;
}

io::Result<Naplneni> naplnUcetni(db::Database &zasoby, const Zadani &z, const RidZas &rid, const Krok &krok)
{
    Naplneni n;
    n.tabulka = std::make_unique<db::WorkTable>(zasoby, predpona(Varianta::Ucetni), poleTabulky(Varianta::Ucetni),
                                                std::vector<db::IndexDef>{db::index1(), db::index("By_ucet", "ucet;Pocitadlo")});
    const Meze meze = nastav_meze(z);
    const QStringList ucty = nacti_ucty(zasoby);
    const int celkem = int(zasoby.rowCount(tabulkaPohyby()));
    db::Transaction t(zasoby);
    db::Query vloz = zasoby.query(QStringLiteral("INSERT INTO %1(ucet, Prijem, Vydej) VALUES(?1, ?2, ?3)").arg(n.tabulka->name()));
    const auto zapis_vetu_ucetni = [&](const QString &ucet, double prijem, double vydej) {
        if (std::fabs(prijem) < 0.001 && std::fabs(vydej) < 0.001)
            return;
        vloz.bindText(1, ucet).bindNumber(2, prijem).bindNumber(3, vydej);
        vloz.exec();
        ++n.radku;
    };
    // The order of By_tr10: material group, kind, nomenclature, counter.
    db::Query cti = zasoby.query(QStringLiteral("SELECT ucetni_obdobi, pohyb, mat_sk, celkem_Kc FROM Pohyby "
                                                "ORDER BY mat_sk, pohyb, Nomenklatura COLLATE CZECH_CI, Pocitadlo"));
    const QString zadny = QStringLiteral("xxxxxx");
    QString bezici = zadny;
    double prijem = 0, vydej = 0;
    int cislo = 0;
    while (cti.next()) {
        if (krok && !krok(++cislo, celkem)) {
            n.preruseno = true;
            break;
        }
        const int mesic = int(cti.integer(0));
        if (mesic < meze.od[Mesic] || mesic > meze.do_[Mesic])
            continue;
        const QString ucet = jaky_je_to_ucet(ucty, int(cti.integer(2)));
        if (bezici != zadny && bezici != ucet) {
            zapis_vetu_ucetni(bezici, prijem, vydej);
            prijem = vydej = 0;
        }
        (rid.je_prijem(int(cti.integer(1))) ? prijem : vydej) += cti.number(3);
        bezici = ucet;
    }
    if (!n.preruseno && bezici != zadny)
        zapis_vetu_ucetni(bezici, prijem, vydej);
    t.commit();
    return n;
}

} // namespace

std::vector<db::FieldDef> poleTabulky(Varianta v)
{
    using namespace db;
    if (v == Varianta::Ucetni)
        return {autoinc("Pocitadlo"), alpha("ucet", 7), amount("Prijem"), amount("Vydej")};
    const bool sumarni = v == Varianta::Sumarni;
    std::vector<FieldDef> p{autoinc("Pocitadlo"), smallint("ucetni_obdobi"), smallint("pohyb"), date("datum"),
                            smallint("sklad"), smallint("mat_sk"), alpha("Nomenklatura", 15), alpha("Nazev", 30),
                            alpha("MJ", 8), integer("doklad"), amount("mnozstvi")};
    if (!sumarni)
        p.push_back(amount("cena"));
    p.insert(p.end(), {amount("celkem_Kc"), smallint("Stredisko"), smallint("Vykon")});
    if (!sumarni)
        p.push_back(alpha("Text", 30));
    p.insert(p.end(), {integer("ind_1"), integer("ind_2"), integer("ind_3"), integer("ind_4"), amount("dod_list"),
                       integer("odberatel"), smallint("odb_misto")});
    if (!sumarni)
        p.push_back(alpha("uctovano", 1));
    p.insert(p.end(), {alpha("Udaj_pro_soucet_1", 30), alpha("Udaj_pro_soucet_2", 30), alpha("Udaj_pro_soucet_3", 30)});
    return p;
}

db::IndexDef By_Tr1(const Zadani &z)
{
    QStringList pole;
    for (const QString &k : z.trideni) {
        const QString f = pole_trideni(polozka(k));
        // "1" and "01" pass the check and name one field; listing it once orders the same.
        if (!f.isEmpty() && !pole.contains(f))
            pole << f;
    }
    pole << QStringLiteral("Pocitadlo");
    return db::index(QStringLiteral("By_Tr1"), pole);
}

io::Result<Naplneni> napln(db::Database &zasoby, Varianta v, const Zadani &z, const RidZas &rid, const Krok &krok)
{
    try {
        return v == Varianta::Ucetni ? naplnUcetni(zasoby, z, rid, krok) : naplnPohyby(zasoby, v, z, rid, krok);
    } catch (const db::Error &e) {
        return io::Result<Naplneni>::failure(e.message());
    }
}

QStringList nacti_ucty(db::Database &zasoby)
{
    QStringList ucty;
    if (!zasoby.tableExists(QStringLiteral("Pred_zas")))
        return ucty;
    for (const UcetniPredpis &p : nacti_predpisy(zasoby)) {
        if (p.druh_poh != 0)
            continue;
        const std::optional<UcetPredpisu> u = majetkovy_ucet(p.predpis);
        const QString ucet = u && u->jednotka == 0
                                 ? QStringLiteral("%1/%2").arg(u->su, 3, 10, QLatin1Char('0')).arg(u->au, 3, 10, QLatin1Char('0'))
                                 : p.predpis;
        ucty << QStringLiteral("%1").arg(p.mat_sk, 2, 10, QLatin1Char('0')) + ucet;
    }
    return ucty;
}

QString jaky_je_to_ucet(const QStringList &ucty, int skupina)
{
    const QString s = QStringLiteral("%1").arg(skupina, 2, 10, QLatin1Char('0'));
    for (const QString &u : ucty)
        if (u.startsWith(s))
            return u.mid(2);
    return QStringLiteral("??" "?/??" "?"); // written apart: "??/" would read as a trigraph
}

} // namespace inventory::tisk_pohybu
