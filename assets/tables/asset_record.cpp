#include "assets/tables/asset_record.h"

#include "assets/tables/tables.h"

namespace assets {

namespace {

struct Pole {
    const char *nazev;
    Udaj Majetek::*clen;
};

constexpr Pole kCisla[] = {
    {"Vstupni_cena_ucetni_11", &Majetek::Vstupni_cena_ucetni_11}, {"Opravky_ucetni_11", &Majetek::Opravky_ucetni_11},
    {"Mesic_zarazeni", &Majetek::Mesic_zarazeni}, {"Rok_zarazeni", &Majetek::Rok_zarazeni},
    {"Kod_zarazeni", &Majetek::Kod_zarazeni}, {"Mesic_vyrazeni", &Majetek::Mesic_vyrazeni},
    {"Kod_vyrazeni", &Majetek::Kod_vyrazeni}, {"maj_ucet_su", &Majetek::maj_ucet_su},
    {"maj_ucet_au", &Majetek::maj_ucet_au}, {"zbytkova_hodnota", &Majetek::zbytkova_hodnota},
    {"Ucetni_skupina", &Majetek::Ucetni_skupina}, {"Odpisova_skupina", &Majetek::Odpisova_skupina},
    {"Stredisko", &Majetek::Stredisko}, {"Vykon", &Majetek::Vykon}, {"Ucetni_procento", &Majetek::Ucetni_procento},
    {"Mistnost", &Majetek::Mistnost}, {"Stroj", &Majetek::Stroj},
    {"Vstupni_cena_danova_11", &Majetek::Vstupni_cena_danova_11}, {"Povyseni", &Majetek::Povyseni},
    {"Opravky_danove_11", &Majetek::Opravky_danove_11}, {"Danova_skupina", &Majetek::Danova_skupina},
    {"Danove_procento", &Majetek::Danove_procento}, {"Ktery_rok", &Majetek::Ktery_rok},
    {"Rocni_danovy_odpis", &Majetek::Rocni_danovy_odpis},
    {"Rok_zvyseni_vstupni_ceny", &Majetek::Rok_zvyseni_vstupni_ceny},
};

struct TextPole {
    const char *nazev;
    QString Majetek::*clen;
};

constexpr TextPole kTexty[] = {{"Inv_cislo", &Majetek::Inv_cislo}, {"Nazev", &Majetek::Nazev},
                               {"Skp", &Majetek::Skp}, {"CZ_C", &Majetek::CZ_C}};

// "vst3" → 3 for the prefix "vst"; 0 for another name.
int mesicPole(const QString &pole, QLatin1String prefix)
{
    if (!pole.startsWith(prefix, Qt::CaseInsensitive))
        return 0;
    bool ok = false;
    const int m = pole.mid(prefix.size()).toInt(&ok);
    return ok && m >= 1 && m <= 12 ? m : 0;
}

QVariant naVariant(const Udaj &u) { return u ? QVariant(*u) : QVariant(); }

} // namespace

Udaj *Majetek::udaj(const QString &pole)
{
    return const_cast<Udaj *>(std::as_const(*this).udaj(pole));
}

const Udaj *Majetek::udaj(const QString &pole) const
{
    for (const Pole &p : kCisla)
        if (pole.compare(QLatin1String(p.nazev), Qt::CaseInsensitive) == 0)
            return &(this->*p.clen);
    if (const int m = mesicPole(pole, QLatin1String("vst")))
        return &vst[size_t(m)];
    if (const int m = mesicPole(pole, QLatin1String("odpis")))
        return &odpis[size_t(m)];
    return nullptr;
}

QString *Majetek::text(const QString &pole)
{
    for (const TextPole &p : kTexty)
        if (pole.compare(QLatin1String(p.nazev), Qt::CaseInsensitive) == 0)
            return &(this->*p.clen);
    if (const int m = mesicPole(pole, QLatin1String("radek")))
        return &radek[size_t(m)];
    return nullptr;
}

Majetek majetekZeZaznamu(const db::Record &r)
{
    Majetek m;
    for (int i = 0; i < r.count(); ++i) {
        const QString &pole = r.names().at(i);
        const QVariant v = r.value(i);
        if (pole.compare(QLatin1String("Pocitadlo"), Qt::CaseInsensitive) == 0)
            m.Pocitadlo = v.toLongLong();
        else if (Udaj *u = m.udaj(pole))
            *u = v.isNull() ? Udaj() : Udaj(v.toDouble());
        else if (QString *t = m.text(pole))
            *t = v.toString();
    }
    return m;
}

db::Record zaznamMajetku(const Majetek &m)
{
    QStringList names;
    QVariantList values;
    for (const db::FieldDef &f : tabulky::him().fields) {
        if (f.type == db::FieldType::AutoInc)
            continue;
        names << f.name;
        if (const Udaj *u = m.udaj(f.name))
            values << naVariant(*u);
        else if (QString *t = const_cast<Majetek &>(m).text(f.name))
            values << (t->isEmpty() ? QVariant() : QVariant(*t));
        else
            values << QVariant();
    }
    return db::Record(names, values);
}

namespace {

// The statements of zapisMajetek, made once: the same texts find the layer's prepared statements.
struct PrikazyZapisu {
    QString vloz, oprav;
    int sloupcu = 0;
    PrikazyZapisu()
    {
        QStringList sloupce, parametry, prirazeni;
        for (const db::FieldDef &f : tabulky::him().fields) {
            if (f.type == db::FieldType::AutoInc)
                continue;
            ++sloupcu;
            sloupce << f.name;
            parametry << QStringLiteral("?%1").arg(sloupcu);
            prirazeni << QStringLiteral("%1=?%2").arg(f.name).arg(sloupcu);
        }
        vloz = QStringLiteral("INSERT INTO Him(%1) VALUES(%2)")
                   .arg(sloupce.join(QLatin1Char(',')), parametry.join(QLatin1Char(',')));
        oprav = QStringLiteral("UPDATE Him SET %1 WHERE Pocitadlo=?%2").arg(prirazeni.join(QLatin1Char(','))).arg(sloupcu + 1);
    }
};

} // namespace

void zapisMajetek(db::Database &invMaj, Majetek &m)
{
    static const PrikazyZapisu prikazy;
    const db::Record r = zaznamMajetku(m);
    db::Transaction t(invMaj);
    db::Query q(invMaj, m.Pocitadlo == 0 ? prikazy.vloz : prikazy.oprav);
    for (int i = 0; i < r.count(); ++i)
        q.bind(i + 1, r.value(i));
    if (m.Pocitadlo != 0)
        q.bindInteger(r.count() + 1, m.Pocitadlo);
    q.exec();
    if (m.Pocitadlo == 0)
        m.Pocitadlo = q.lastInsertId();
    else if (q.changes() == 0)
        throw db::Error(QStringLiteral("Položka majetku %1 již v evidenci není.").arg(m.Inv_cislo));
    t.commit();
}

} // namespace assets
