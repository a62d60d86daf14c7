#pragma once
// The print centre over FIRMA24's Him (the search's fixture), every preview laid out into `tisky`
// and every box recorded.
#include "assets/prints/print_centre_form.h"
#include "assets/search/tests/search_fixture.h"
#include "framework/testing/boxes.h"
#include "platform/io/clock.h"
#include "platform/report/report.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pt78 {

class Tisky : public testing::Test {
protected:
    QTemporaryDir tmp;
    QString firma = st::slozka(tmp.path() + QStringLiteral("/data"), QStringLiteral("FIRMA24"));
    db::Database invMaj{firma + QStringLiteral("/Inv_maj")};
    assets::StavMajetku stav;
    std::vector<report::Document> tisky;
    report::Report::PreviewHandler puvodni;
    zt::Boxes boxy;
    std::unique_ptr<assets::TForm7> okno;

    void SetUp() override
    {
        io::Clock::setFixed(QDateTime(QDate(2024, 12, 18), QTime(9, 30)));
        stav.firma.nazev = QStringLiteral("FIRMA24");
        stav.firma.rok = 2024;
        stav.firma.udaje = {QStringLiteral("ZD Podhůří a.s."), QStringLiteral("Polní 3"), QStringLiteral("Podhůří"),
                            QStringLiteral("87654321"), {}};
        stav.firma.hlavicka = QStringLiteral("ZD Podhůří a.s.  |  2024  |  FIRMA24");
        stav.dir_inv_maj = firma + QStringLiteral("/Inv_maj");
        stav.rid_him = assets::RidHim::vychozi();
        puvodni = report::Report::setPreviewHandler([this](report::Report &r) { tisky.push_back(r.layout()); });
        okno = std::make_unique<assets::TForm7>();
        okno->nastavStav(stav);
    }
    void TearDown() override
    {
        okno.reset();
        report::Report::setPreviewHandler(puvodni);
        io::Clock::reset();
    }

    // An asset of centre `stredisko` priced `cena` since 2020, 1 % a month.
    void zapis(const QString &inv, double cena, int stredisko, int ucetni = 2)
    {
        assets::Majetek m = st::majetek(inv, 2024, cena, 0, 1, 2020);
        m.Stredisko = stredisko;
        m.Ucetni_skupina = ucetni;
        assets::zapisMajetek(invMaj, m);
    }

    bool zbyvaPracovniTabulka() const
    {
        for (const QString &t : invMaj.tables())
            if (t.startsWith(QLatin1Char('U'), Qt::CaseInsensitive) || t.startsWith(QLatin1Char('I'), Qt::CaseInsensitive))
                return true;
        return false;
    }
};

// The non-empty texts of every page, trimmed, in the order they were placed.
inline QStringList texty(const report::Document &d)
{
    QStringList out;
    for (int p = 0; p < d.pageCount(); ++p)
        for (const QString &t : d.texts(p))
            if (!t.trimmed().isEmpty())
                out << t.trimmed();
    return out;
}

// Whether the texts hold the run of texts one right after another.
inline bool obsahujeRadu(const QStringList &t, const QStringList &rada)
{
    for (int i = 0; i + rada.size() <= t.size(); ++i)
        if (t.mid(i, rada.size()) == rada)
            return true;
    return false;
}

} // namespace pt78
