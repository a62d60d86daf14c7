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
} // namespace

QVariantMap UcetniZaznam::hodnoty() const
{
    return {
        {QStringLiteral("Mesic_zuctovani"), Mesic_zuctovani},
        {QStringLiteral("Rok_zuctovani"), Rok_zuctovani},
        {QStringLiteral("Davka"), Davka},
        {QStringLiteral("Datum_Zuctovani"), datum(Datum_Zuctovani)},
        {QStringLiteral("Doklad"), Doklad},
        {QStringLiteral("Su"), Su},
        {QStringLiteral("Au"), Au},
        {QStringLiteral("St"), St},
        {QStringLiteral("Vykon"), Vykon},
        {QStringLiteral("Kcs_MD"), Kcs_MD},
        {QStringLiteral("Kcs_Dal"), Kcs_Dal},
        {QStringLiteral("Text"), Text},
        {QStringLiteral("Cfa"), Cfa},
        {QStringLiteral("Kalk_jed"), Kalk_jed},
        {QStringLiteral("Nj1"), Nj1},
        {QStringLiteral("Nj2"), Nj2},
        {QStringLiteral("Puvod"), Puvod},
        {QStringLiteral("Datum_Zapisu"), cas(Datum_Zapisu)},
        {QStringLiteral("Datum_vystaveni"), datum(Datum_vystaveni)},
        {QStringLiteral("Datum_splatnosti"), datum(Datum_splatnosti)},
        {QStringLiteral("Dod_odb"), Dod_odb},
        {QStringLiteral("A1"), A1},
        {QStringLiteral("A2"), A2},
        {QStringLiteral("A3"), A3},
        {QStringLiteral("A4"), A4},
        {QStringLiteral("Kcs"), Kcs},
        {QStringLiteral("Datum_Zdanitelneho_plneni"), datum(Datum_Zdanitelneho_plneni)},
        {QStringLiteral("DPH22_kod"), DPH22_kod},
        {QStringLiteral("DPH22_Kcs"), DPH22_Kcs},
        {QStringLiteral("DPH22_zaklad"), DPH22_zaklad},
        {QStringLiteral("DPH5_kod"), DPH5_kod},
        {QStringLiteral("DPH5_Kcs"), DPH5_Kcs},
        {QStringLiteral("DPH5_zaklad"), DPH5_zaklad},
        {QStringLiteral("DPH_Doklad"), DPH_Doklad},
        {QStringLiteral("Dic"), Dic},
        {QStringLiteral("Banka"), Banka},
        {QStringLiteral("DPH10_kod"), DPH10_kod},
        {QStringLiteral("DPH10_kcs"), DPH10_kcs},
        {QStringLiteral("DPH10_zaklad"), DPH10_zaklad},
        {QStringLiteral("KH_SEKCE"), KH_SEKCE},
        {QStringLiteral("DATUM_PD"), datum(DATUM_PD)},
        {QStringLiteral("KH_PREDMET"), KH_PREDMET},
        {QStringLiteral("KH_REZIM"), KH_REZIM},
        {QStringLiteral("KH_POMER"), KH_POMER},
        {QStringLiteral("KH_44ZDPH"), KH_44ZDPH},
        {QStringLiteral("Kontrola"), Kontrola},
    };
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
    static const QStringList pole = [] {
        QStringList p;
        for (const db::FieldDef &f : uctovanoDef().fields)
            if (f.name != QLatin1String("Pocitadlo"))
                p << f.name;
        return p;
    }();
    static const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(tabulkaUctovano(), pole.join(QLatin1Char(',')),
                                        QStringList(pole.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    const QVariantMap h = z.hodnoty();
    db::Query q = ucet.query(sql);
    for (int i = 0; i < pole.size(); ++i)
        q.bind(i + 1, h.value(pole[i]));
    q.exec();
    return q.lastInsertId();
}

} // namespace ledger
