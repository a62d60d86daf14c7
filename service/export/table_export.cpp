#include "service/export/table_export.h"

#include "platform/io/clock.h"
#include "platform/io/paths.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QUuid>

#include <cmath>
#include <stdexcept>

namespace service::exportdat {

namespace {

const QDate kPrazdneDatum(1899, 12, 30);

// "ucet\uctovano.db" → {folder path, table name}
std::pair<QString, QString> rozloz(const QString &slozka, const QString &cesta)
{
    QString c = cesta;
    c.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo fi(c);
    return {io::resolvePath(io::joinPath(slozka, fi.path())), fi.completeBaseName()};
}

// A version-4 uuid as upper-case text. Its random bits come from the seeded generator: the
// processor's random instruction that QUuid::createUuid asks each time is slow for a row apiece.
QString novyUuid()
{
    quint32 slova[4];
    QRandomGenerator::global()->fillRange(slova);
    QByteArray bajty(reinterpret_cast<const char *>(slova), sizeof slova);
    bajty[6] = char((bajty[6] & 0x0f) | 0x40);
    bajty[8] = char((bajty[8] & 0x3f) | 0x80);
    return QUuid::fromRfc4122(bajty).toString(QUuid::WithoutBraces).toUpper();
}

QString plnaCesta(const QString &slozka, const QString &cesta)
{
    return io::joinPath(slozka, QString(cesta).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

} // namespace

// ---------------------------------------------------------------- Zdroj

bool Zdroj::existuje(const QString &slozka, const QString &cesta)
{
    const auto [folder, table] = rozloz(slozka, cesta);
    if (!db::Database::existsIn(folder))
        return false;
    return db::Database(folder).tableExists(table);
}

void Zdroj::over(const QString &slozka, const QString &cesta)
{
    if (!existuje(slozka, cesta))
        throw std::runtime_error(QStringLiteral("Nenalezena tabulka %1").arg(plnaCesta(slozka, cesta)).toStdString());
}

Zdroj::Zdroj(const QString &slozka, const QString &cesta)
{
    const auto [folder, table] = rozloz(slozka, cesta);
    if (!db::Database::existsIn(folder))
        throw std::runtime_error(QStringLiteral("Nenalezena tabulka %1").arg(plnaCesta(slozka, cesta)).toStdString());
    m_db = std::make_unique<db::Database>(folder);
    if (!m_db->tableExists(table))
        throw std::runtime_error(QStringLiteral("Nenalezena tabulka %1").arg(plnaCesta(slozka, cesta)).toStdString());
    // The name is one of the export's own constants, never typed text.
    m_dotaz = std::make_unique<db::Query>(*m_db, QStringLiteral("select * from %1 order by rowid").arg(db::Database::tableName(table)));
}

bool Zdroj::next() { return m_dotaz->next(); }

int Zdroj::sloupec(const QString &pole) const
{
    const auto it = m_sloupce.constFind(pole);
    if (it != m_sloupce.constEnd())
        return *it;
    const int c = m_dotaz->column(pole);
    if (c < 0)
        throw std::runtime_error(QStringLiteral("Zdrojová tabulka nemá pole %1.").arg(pole).toStdString());
    m_sloupce.insert(pole, c);
    return c;
}

QVariant Zdroj::hodnota(const QString &pole) const { return m_dotaz->value(sloupec(pole)); }
qint64 Zdroj::cele(const QString &pole) const { return m_dotaz->integer(sloupec(pole)); }
double Zdroj::cislo(const QString &pole) const { return m_dotaz->number(sloupec(pole)); }
QString Zdroj::text(const QString &pole) const { return m_dotaz->text(sloupec(pole)); }
bool Zdroj::logicka(const QString &pole) const { return m_dotaz->integer(sloupec(pole)) != 0; }
QDate Zdroj::datum(const QString &pole) const { return m_dotaz->date(sloupec(pole)); }
std::pair<QDate, QTime> Zdroj::cas(const QString &pole) const
{
    // Stored as "yyyy-mm-dd hh:mm:ss"; read without building a local date-time per row.
    const QString t = m_dotaz->text(sloupec(pole));
    return {QDate::fromString(t.left(10), Qt::ISODate), QTime::fromString(t.mid(11, 8), Qt::ISODate)};
}

// ---------------------------------------------------------------- binding rules

double zaokrouhliSude(double cislo, int desetin)
{
    if (!std::isfinite(cislo))
        return cislo;
    const double mocnina = std::pow(10.0, desetin);
    const double primo = cislo * mocnina;
    // Below 1e9 the 15 digits move the value by less than 1e-6, which decides the rounding only
    // near a half: elsewhere the value rounds as it is.
    if (std::fabs(primo) < 1e9 && std::fabs(primo - std::floor(primo) - 0.5) > 1e-5)
        return std::nearbyint(primo) / mocnina;
    // Read the scaled value by its 15 significant digits, so 1.005 is the half-way 100.5.
    const double posunute = QString::number(primo, 'g', 15).toDouble();
    return std::nearbyint(posunute) / mocnina; // the default rounding mode: ties to even
}

void datumNeboNull(fb::Parameters &st, const QString &nazev, const QDate &d)
{
    if (!d.isValid() || d <= kPrazdneDatum)
        st.setNull(nazev);
    else
        st.setDate(nazev, d);
}

void datum(fb::Parameters &st, const QString &nazev, const QDate &d)
{
    st.setDate(nazev, d.isValid() ? d : kPrazdneDatum);
}

void stejnaCela(const Zdroj &z, fb::Parameters &st, std::initializer_list<const char *> sloupce)
{
    for (const char *c : sloupce)
        st.setInt(QLatin1String(c), qint32(z.cele(QLatin1String(c))));
}

void stejnaMala(const Zdroj &z, fb::Parameters &st, std::initializer_list<const char *> sloupce)
{
    for (const char *c : sloupce)
        st.setSmallInt(QLatin1String(c), qint16(z.cele(QLatin1String(c))));
}

void stejneTexty(const Zdroj &z, fb::Parameters &st, std::initializer_list<const char *> sloupce)
{
    for (const char *c : sloupce)
        st.setText(QLatin1String(c), z.text(QLatin1String(c)));
}

void stejnaCisla(const Zdroj &z, fb::Parameters &st, std::initializer_list<const char *> sloupce)
{
    for (const char *c : sloupce)
        st.setDouble(QLatin1String(c), z.cislo(QLatin1String(c)));
}

QString prikazVlozeni(const QString &cil, const QStringList &radkySloupcu, bool sMasterem)
{
    QStringList radky;
    radky << QStringLiteral("insert into %1 (").arg(cil);
    radky << (sMasterem ? QStringLiteral("uuid, uuid_master, zapsano, opraveno,") : QStringLiteral("uuid, zapsano, opraveno,"));
    radky << radkySloupcu;
    radky << QStringLiteral(") values (");
    // The row's uuid is made here rather than by the server's gen_uuid, which reads the system's
    // random device anew for every row and would bound the whole export.
    radky << (sMasterem ? QStringLiteral(":uuid, :uuid_master, :zapsano, :opraveno,") : QStringLiteral(":uuid, :zapsano, :opraveno,"));
    for (const QString &r : radkySloupcu) {
        QStringList nazvy;
        for (const QString &n : r.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString jmeno = n.trimmed();
            if (!jmeno.isEmpty())
                nazvy << QLatin1Char(':') + jmeno;
        }
        radky << nazvy.join(QStringLiteral(", ")) + (r.trimmed().endsWith(QLatin1Char(',')) ? QStringLiteral(",") : QString());
    }
    radky << QStringLiteral(")");
    return radky.join(QLatin1Char('\n'));
}

// ---------------------------------------------------------------- Beh

Beh::Beh(fb::Database &db, QString slozka, int rok, Hlaseni hlaseni)
    : m_db(db), m_slozka(std::move(slozka)), m_rok(rok), m_hlaseni(std::move(hlaseni))
{
}

void Beh::postup(const QString &text) const
{
    if (m_hlaseni.tabulka)
        m_hlaseni.tabulka(text);
}

void Beh::predRadkem(const QString &cil, int radek) const
{
    if (radek % 10 == 0 && m_hlaseni.zpravy)
        m_hlaseni.zpravy();
    if (m_hlaseni.predVlozenim)
        m_hlaseni.predVlozenim(cil, radek);
}

void Beh::kopiruj(const Tabulka &t, const QString &cesta, fb::BatchInsert &vloz, const Vazba &vazba)
{
    Zdroj zdroj(m_slozka, cesta);
    int radek = 0;
    while (zdroj.next()) {
        predRadkem(t.cil, ++radek);
        io::Clock::parts(m_tedDatum, m_tedCas);
        vloz.setText(QStringLiteral("uuid"), novyUuid());
        vloz.setTimestamp(QStringLiteral("zapsano"), m_tedDatum, m_tedCas);
        vloz.setTimestamp(QStringLiteral("opraveno"), m_tedDatum, m_tedCas);
        vazba(zdroj, vloz);
        vloz.add();
    }
}

void Beh::exportujTabulku(const Tabulka &t, const Vazba &vazba)
{
    postup(t.postup);
    if (t.predVyprazdnenim)
        t.predVyprazdnenim();
    // Look for the source first: a missing one leaves the target as it was.
    Zdroj::over(m_slozka, t.zdroj);
    fb::Transaction tr(m_db);
    fb::Statement(m_db, tr, QStringLiteral("delete from ") + t.cil).execute();
    // Rows go to the server a block at a time; the table still commits whole or not at all.
    fb::BatchInsert vloz(m_db, tr, prikazVlozeni(t.cil, t.radkySloupcu, t.sMasterem));
    kopiruj(t, t.zdroj, vloz, vazba);
    vloz.flush();
    tr.commit();
}

void Beh::exportujMesice(const Tabulka &t, const QString &postupMesice,
                         const std::function<void(const Zdroj &, fb::Parameters &, int)> &vazba)
{
    postup(t.postup);
    fb::Transaction tr(m_db);
    fb::Statement(m_db, tr, QStringLiteral("delete from ") + t.cil).execute();
    fb::BatchInsert vloz(m_db, tr, prikazVlozeni(t.cil, t.radkySloupcu, t.sMasterem));
    for (int mesic = 1; mesic <= 12; ++mesic) {
        const QString dvemista = QStringLiteral("%1").arg(mesic, 2, 10, QLatin1Char('0'));
        const QString cesta = t.zdroj + dvemista + QStringLiteral(".db");
        if (!Zdroj::existuje(m_slozka, cesta))
            continue;
        postup(postupMesice + dvemista);
        kopiruj(t, cesta, vloz, [&](const Zdroj &z, fb::Parameters &st) { vazba(z, st, mesic); });
    }
    vloz.flush();
    tr.commit();
}

void Beh::uloz_do_hodnot(fb::Transaction &tr, const QString &nazev, const QString &hodnota)
{
    fb::Statement st(m_db, tr,
                     QStringLiteral("update or insert into hodnoty (uuid, zapsano, opraveno, nazev, hodnota) values "
                                    "(:uuid, current_timestamp, :opraveno, :nazev, :hodnota) matching (nazev)"));
    // As for table rows, the uuid is made here: the server's gen_uuid is slow per row.
    st.setText(QStringLiteral("uuid"), novyUuid());
    st.setTimestamp(QStringLiteral("opraveno"), io::Clock::now());
    st.setText(QStringLiteral("nazev"), nazev.toLower());
    st.setText(QStringLiteral("hodnota"), hodnota);
    st.execute();
}

} // namespace service::exportdat
