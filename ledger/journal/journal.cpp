#include "ledger/journal/journal.h"

#include "ledger/journal/tabledefs.h"

namespace ledger {

using namespace defs;

QString tabulkaUctovano()
{
    return QStringLiteral("Uctovano");
}

db::TableDef uctovanoDef()
{
    db::TableDef t;
    t.name = tabulkaUctovano();
    t.fields = {
        autoinc("Pocitadlo"),
        smallint("Mesic_zuctovani"),
        smallint("Rok_zuctovani"),
        smallint("Davka"),
        date("Datum_Zuctovani"),
        integer("Doklad"),
        smallint("Su"),
        smallint("Au"),
        smallint("St"),
        smallint("Vykon"),
        amount("Kcs_MD"),
        amount("Kcs_Dal"),
        alpha("Text", 30),
        amount("Cfa"),
        integer("Kalk_jed"),
        amount("Nj1"),
        amount("Nj2"),
        alpha("Puvod", 21),
        timestamp("Datum_Zapisu"),
        date("Datum_vystaveni"),
        date("Datum_splatnosti"),
        integer("Dod_odb"),
        alpha("A1", 30),
        alpha("A2", 30),
        alpha("A3", 30),
        alpha("A4", 30),
        amount("Kcs"),
        date("Datum_Zdanitelneho_plneni"),
        smallint("DPH22_kod"),
        amount("DPH22_Kcs"),
        amount("DPH22_zaklad"),
        smallint("DPH5_kod"),
        amount("DPH5_Kcs"),
        amount("DPH5_zaklad"),
        alpha("DPH_Doklad", 60),
        alpha("Dic", 15),
        alpha("Banka", 25),
        smallint("DPH10_kod"),
        amount("DPH10_kcs"),
        amount("DPH10_zaklad"),
        alpha("KH_SEKCE", 4),
        date("DATUM_PD"),
        smallint("KH_PREDMET"),
        smallint("KH_REZIM"),
        logical("KH_POMER"),
        logical("KH_44ZDPH"),
        smallint("Kontrola"),
    };
    t.indexes = {
        index1(),
        ci("By_Tr1", "Rok_zuctovani;Mesic_Zuctovani;Davka;Pocitadlo"),
        ci("By_Tr2", "Rok_zuctovani;Mesic_Zuctovani;Datum_Zuctovani;Pocitadlo"),
        ci("By_Tr3", "Rok_zuctovani;Mesic_Zuctovani;Doklad;Pocitadlo"),
        ci("By_Tr4", "Su;Au;St;Rok_zuctovani;Mesic_Zuctovani;Doklad;Pocitadlo"),
        ci("By_Tr5", "Rok_zuctovani;Mesic_Zuctovani;Su;Au;St;Vykon;Pocitadlo"),
        ci("By_Tr6", "Su;Au;St;Vykon;Pocitadlo"),
        ci("By_Tr7", "Rok_zuctovani;Mesic_Zuctovani;Su;Au;Kcs;Pocitadlo"),
        ci("By_Tr8", "Su;Au;Kcs;Pocitadlo"),
        ci("By_Tr9", "Rok_zuctovani;Mesic_Zuctovani;Kcs;Pocitadlo"),
        ci("By_Tr10", "Kcs;Pocitadlo"),
    };
    return t;
}

bool zaloz_ucetni_pripady(db::Database &ucet)
{
    if (ucet.tableExists(tabulkaUctovano()))
        return false;
    ucet.createTable(uctovanoDef());
    return true;
}

namespace {
QVariant datum(const QDate &d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)); }
QVariant cas(const QDateTime &d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDateTime)); }

// Every field but Pocitadlo, in the table's order: names for the map, positions for the insert.
struct Pole {
    const char *jmeno;
    QVariant (*hodnota)(const UcetniZaznam &);
};

const Pole kPole[] = {
    {"Mesic_zuctovani", [](const UcetniZaznam &z) { return QVariant(z.Mesic_zuctovani); }},
    {"Rok_zuctovani", [](const UcetniZaznam &z) { return QVariant(z.Rok_zuctovani); }},
    {"Davka", [](const UcetniZaznam &z) { return QVariant(z.Davka); }},
    {"Datum_Zuctovani", [](const UcetniZaznam &z) { return datum(z.Datum_Zuctovani); }},
    {"Doklad", [](const UcetniZaznam &z) { return QVariant(z.Doklad); }},
    {"Su", [](const UcetniZaznam &z) { return QVariant(z.Su); }},
    {"Au", [](const UcetniZaznam &z) { return QVariant(z.Au); }},
    {"St", [](const UcetniZaznam &z) { return QVariant(z.St); }},
    {"Vykon", [](const UcetniZaznam &z) { return QVariant(z.Vykon); }},
    {"Kcs_MD", [](const UcetniZaznam &z) { return QVariant(z.Kcs_MD); }},
    {"Kcs_Dal", [](const UcetniZaznam &z) { return QVariant(z.Kcs_Dal); }},
    {"Text", [](const UcetniZaznam &z) { return QVariant(z.Text); }},
    {"Cfa", [](const UcetniZaznam &z) { return QVariant(z.Cfa); }},
    {"Kalk_jed", [](const UcetniZaznam &z) { return QVariant(z.Kalk_jed); }},
    {"Nj1", [](const UcetniZaznam &z) { return QVariant(z.Nj1); }},
    {"Nj2", [](const UcetniZaznam &z) { return QVariant(z.Nj2); }},
    {"Puvod", [](const UcetniZaznam &z) { return QVariant(z.Puvod); }},
    {"Datum_Zapisu", [](const UcetniZaznam &z) { return cas(z.Datum_Zapisu); }},
    {"Datum_vystaveni", [](const UcetniZaznam &z) { return datum(z.Datum_vystaveni); }},
    {"Datum_splatnosti", [](const UcetniZaznam &z) { return datum(z.Datum_splatnosti); }},
    {"Dod_odb", [](const UcetniZaznam &z) { return QVariant(z.Dod_odb); }},
    {"A1", [](const UcetniZaznam &z) { return QVariant(z.A1); }},
    {"A2", [](const UcetniZaznam &z) { return QVariant(z.A2); }},
    {"A3", [](const UcetniZaznam &z) { return QVariant(z.A3); }},
    {"A4", [](const UcetniZaznam &z) { return QVariant(z.A4); }},
    {"Kcs", [](const UcetniZaznam &z) { return QVariant(z.Kcs); }},
    {"Datum_Zdanitelneho_plneni", [](const UcetniZaznam &z) { return datum(z.Datum_Zdanitelneho_plneni); }},
    {"DPH22_kod", [](const UcetniZaznam &z) { return QVariant(z.DPH22_kod); }},
    {"DPH22_Kcs", [](const UcetniZaznam &z) { return QVariant(z.DPH22_Kcs); }},
    {"DPH22_zaklad", [](const UcetniZaznam &z) { return QVariant(z.DPH22_zaklad); }},
    {"DPH5_kod", [](const UcetniZaznam &z) { return QVariant(z.DPH5_kod); }},
    {"DPH5_Kcs", [](const UcetniZaznam &z) { return QVariant(z.DPH5_Kcs); }},
    {"DPH5_zaklad", [](const UcetniZaznam &z) { return QVariant(z.DPH5_zaklad); }},
    {"DPH_Doklad", [](const UcetniZaznam &z) { return QVariant(z.DPH_Doklad); }},
    {"Dic", [](const UcetniZaznam &z) { return QVariant(z.Dic); }},
    {"Banka", [](const UcetniZaznam &z) { return QVariant(z.Banka); }},
    {"DPH10_kod", [](const UcetniZaznam &z) { return QVariant(z.DPH10_kod); }},
    {"DPH10_kcs", [](const UcetniZaznam &z) { return QVariant(z.DPH10_kcs); }},
    {"DPH10_zaklad", [](const UcetniZaznam &z) { return QVariant(z.DPH10_zaklad); }},
    {"KH_SEKCE", [](const UcetniZaznam &z) { return QVariant(z.KH_SEKCE); }},
    {"DATUM_PD", [](const UcetniZaznam &z) { return datum(z.DATUM_PD); }},
    {"KH_PREDMET", [](const UcetniZaznam &z) { return QVariant(z.KH_PREDMET); }},
    {"KH_REZIM", [](const UcetniZaznam &z) { return QVariant(z.KH_REZIM); }},
    {"KH_POMER", [](const UcetniZaznam &z) { return QVariant(z.KH_POMER); }},
    {"KH_44ZDPH", [](const UcetniZaznam &z) { return QVariant(z.KH_44ZDPH); }},
    {"Kontrola", [](const UcetniZaznam &z) { return QVariant(z.Kontrola); }},
};

} // namespace

QVariantMap UcetniZaznam::hodnoty() const
{
    QVariantMap h;
    for (const Pole &p : kPole)
        h.insert(QString::fromLatin1(p.jmeno), p.hodnota(*this));
    return h;
}

namespace {
struct Ctenar {
    const db::Record &r;
    QVariant v(const char *n) const
    {
        const int i = r.indexOf(QString::fromLatin1(n));
        return i < 0 ? QVariant() : r.value(i);
    }
    int i(const char *n) const { return v(n).toInt(); }
    qint64 l(const char *n) const { return v(n).toLongLong(); }
    double d(const char *n) const { return v(n).toDouble(); }
    QString s(const char *n) const { return v(n).toString(); }
    QDate dt(const char *n) const { return v(n).toDate(); }
    QDateTime ts(const char *n) const { return v(n).toDateTime(); }
    bool b(const char *n) const { return v(n).toBool(); }
};
} // namespace

UcetniZaznam UcetniZaznam::zeZaznamu(const db::Record &rec)
{
    const Ctenar c{rec};
    UcetniZaznam z;
    z.Pocitadlo = c.l("Pocitadlo");
    z.Mesic_zuctovani = c.i("Mesic_zuctovani");
    z.Rok_zuctovani = c.i("Rok_zuctovani");
    z.Davka = c.i("Davka");
    z.Datum_Zuctovani = c.dt("Datum_Zuctovani");
    z.Doklad = qint32(c.i("Doklad"));
    z.Su = c.i("Su");
    z.Au = c.i("Au");
    z.St = c.i("St");
    z.Vykon = c.i("Vykon");
    z.Kcs_MD = c.d("Kcs_MD");
    z.Kcs_Dal = c.d("Kcs_Dal");
    z.Text = c.s("Text");
    z.Cfa = c.d("Cfa");
    z.Kalk_jed = qint32(c.i("Kalk_jed"));
    z.Nj1 = c.d("Nj1");
    z.Nj2 = c.d("Nj2");
    z.Puvod = c.s("Puvod");
    z.Datum_Zapisu = c.ts("Datum_Zapisu");
    z.Datum_vystaveni = c.dt("Datum_vystaveni");
    z.Datum_splatnosti = c.dt("Datum_splatnosti");
    z.Dod_odb = qint32(c.i("Dod_odb"));
    z.A1 = c.s("A1");
    z.A2 = c.s("A2");
    z.A3 = c.s("A3");
    z.A4 = c.s("A4");
    z.Kcs = c.d("Kcs");
    z.Datum_Zdanitelneho_plneni = c.dt("Datum_Zdanitelneho_plneni");
    z.DPH22_kod = c.i("DPH22_kod");
    z.DPH22_Kcs = c.d("DPH22_Kcs");
    z.DPH22_zaklad = c.d("DPH22_zaklad");
    z.DPH5_kod = c.i("DPH5_kod");
    z.DPH5_Kcs = c.d("DPH5_Kcs");
    z.DPH5_zaklad = c.d("DPH5_zaklad");
    z.DPH_Doklad = c.s("DPH_Doklad");
    z.Dic = c.s("Dic");
    z.Banka = c.s("Banka");
    z.DPH10_kod = c.i("DPH10_kod");
    z.DPH10_kcs = c.d("DPH10_kcs");
    z.DPH10_zaklad = c.d("DPH10_zaklad");
    z.KH_SEKCE = c.s("KH_SEKCE");
    z.DATUM_PD = c.dt("DATUM_PD");
    z.KH_PREDMET = c.i("KH_PREDMET");
    z.KH_REZIM = c.i("KH_REZIM");
    z.KH_POMER = c.b("KH_POMER");
    z.KH_44ZDPH = c.b("KH_44ZDPH");
    z.Kontrola = c.i("Kontrola");
    return z;
}

void UcetniZaznam::doKurzoru(db::Cursor &c) const
{
    const QVariantMap h = hodnoty();
    for (auto it = h.cbegin(); it != h.cend(); ++it)
        c.setValue(it.key(), it.value());
}

qint64 pripoj(db::Database &ucet, const UcetniZaznam &z)
{
    // Parameters named after the fields, so the table layer cuts texts and checks ranges by the field types.
    static const QString sql = [] {
        QStringList pole, parametry;
        for (const Pole &p : kPole) {
            pole << QString::fromLatin1(p.jmeno);
            parametry << QLatin1Char(':') + QString::fromLatin1(p.jmeno);
        }
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(tabulkaUctovano(), pole.join(QLatin1Char(',')), parametry.join(QLatin1Char(',')));
    }();
    db::Query q = ucet.query(sql);
    int i = 0;
    for (const Pole &p : kPole)
        q.bind(++i, p.hodnota(z));
    q.exec();
    return q.lastInsertId();
}

} // namespace ledger
