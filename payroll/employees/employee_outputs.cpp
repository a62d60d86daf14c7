#include "payroll/employees/employee_outputs.h"

#include "framework/base/globals.h"
#include "framework/forms/csv_export.h"
#include "framework/preview/report_groups_window.h"
#include "framework/preview/template_reports.h"
#include "payroll/app/company_opening.h"
#include "payroll/employees/ispv.h"
#include "payroll/employees/list_form.h"
#include "platform/report/dbsource.h"
#include "platform/report/template.h"
#include "platform/ui/datagrid.h"

#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace payroll {

namespace {

// The mark column has no data of its own: its field stays empty in the file.
class BezZnacky : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &i, int role) const override
    {
        if (i.column() == 0 && role != Qt::DisplayRole)
            return {};
        return QIdentityProxyModel::data(i, role);
    }
};

QString mzdyZdroje(const ZdrojVystupu &z) { return z.mzdy; }

void seznamDoSestavy(report::TemplateReport &r, const ZdrojVystupu &z, const QString &jmeno)
{
    db::Database mzdy(mzdyZdroje(z));
    const DotazPracovniku d = z.dotaz();
    db::Query q = mzdy.query(d.sql);
    q.bindAll(d.params);
    report::QuerySource zdroj(q);
    r.setDataSet(jmeno, zdroj);
    r.setVariable(QStringLiteral("roro"), z.rok);
    r.setVariable(QStringLiteral("firma"), z.popisFirmy);
}

QPushButton *tlacitko(QWidget *rodic, const char *jmeno, const QString &text)
{
    auto *b = new QPushButton(text, rodic);
    b->setObjectName(QString::fromLatin1(jmeno));
    return b;
}

} // namespace

std::vector<int> cisla_pracovniku(db::Database &mzdy)
{
    std::vector<int> c;
    for (const db::Record &r : mzdy.select(QStringLiteral("SELECT cislo FROM os_karty ORDER BY cislo")))
        c.push_back(r.value(0).toInt());
    return c;
}

VystupPracovniku::VystupPracovniku(const char *jmeno, const QString &titulek, QWidget *parent) : QDialog(parent)
{
    setObjectName(QString::fromLatin1(jmeno));
    setWindowTitle(titulek);
    btNahled = tlacitko(this, "btNahled", QStringLiteral("Náhled"));
    connect(btNahled, &QPushButton::clicked, this, [this] { nahled(); });
}

TForm183::TForm183(QWidget *parent) : VystupPracovniku("Form183", QStringLiteral("Jmenný seznam pracovníků"), parent)
{
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Jmenný seznam pracovníků"), this));
    l->addWidget(btNahled);
    l->addStretch();
}

void TForm183::nahled()
{
    report::TemplateReport r;
    seznamDoSestavy(r, m_z, QStringLiteral("Form183"));
    framework::ZobrazSablonu(r, QStringLiteral("mz_jmenny_seznam_pracovniku"));
}

TForm184::TForm184(QWidget *parent) : VystupPracovniku("Form184", QStringLiteral("Podpisová listina"), parent)
{
    edNadpis = new QLineEdit(this);
    edNadpis->setObjectName(QStringLiteral("edNadpis"));
    edText = new QLineEdit(this);
    edText->setObjectName(QStringLiteral("edText"));
    auto *l = new QFormLayout(this);
    l->addRow(QStringLiteral("Nadpis"), edNadpis);
    l->addRow(QStringLiteral("Uvozující text"), edText);
    l->addRow(btNahled);
}

void TForm184::nahled()
{
    report::TemplateReport r;
    seznamDoSestavy(r, m_z, QStringLiteral("Form184"));
    r.setVariable(QStringLiteral("nadpis"), edNadpis->text().isEmpty() ? QStringLiteral("Podpisová listina") : edNadpis->text());
    r.setVariable(QStringLiteral("text"), edText->text());
    framework::ZobrazSablonu(r, QStringLiteral("mz_podpisova_listina"));
}

TForm179::TForm179(QWidget *parent) : VystupPracovniku("Form179", QStringLiteral("Karta pracovníka"), parent)
{
    cbVse = new QCheckBox(QStringLiteral("Všechny záznamy"), this);
    cbVse->setObjectName(QStringLiteral("cbVse"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(cbVse);
    l->addWidget(btNahled);
    l->addStretch();
}

void TForm179::nahled()
{
    report::TemplateReport r;
    if (cbVse->isChecked()) {
        seznamDoSestavy(r, m_z, QStringLiteral("karty_pracovniku"));
    } else {
        db::Database mzdy(m_z.mzdy);
        const db::Record a = m_z.aktualni();
        db::Query q = mzdy.query(QStringLiteral("SELECT * FROM OS_KARTY WHERE CISLO = :c"));
        q.bind(QStringLiteral("c"), a.count() ? a.value(QStringLiteral("Cislo")).toInt() : -1);
        report::QuerySource zdroj(q);
        r.setDataSet(QStringLiteral("karty_pracovniku"), zdroj);
        r.setVariable(QStringLiteral("roro"), m_z.rok);
        r.setVariable(QStringLiteral("firma"), m_z.popisFirmy);
    }
    framework::ZobrazSablonu(r, QStringLiteral("mz_karta_pracovnika"));
}

TForm180::TForm180(QWidget *parent) : VystupPracovniku("Form180", QStringLiteral("Potvrzení o zaměstnání"), parent)
{
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Potvrzení o zaměstnání"), this));
    l->addWidget(btNahled);
    l->addStretch();
}

void TForm180::nahled()
{
    report::TemplateReport r;
    db::Database mzdy(m_z.mzdy);
    const db::Record a = m_z.aktualni();
    db::Query q = mzdy.query(QStringLiteral("SELECT * FROM OS_KARTY WHERE CISLO = :c"));
    q.bind(QStringLiteral("c"), a.count() ? a.value(QStringLiteral("Cislo")).toInt() : -1);
    report::QuerySource zdroj(q);
    r.setDataSet(QStringLiteral("karty_pracovniku"), zdroj);
    r.setVariable(QStringLiteral("roro"), m_z.rok);
    r.setVariable(QStringLiteral("firma"), m_z.popisFirmy);
    framework::ZobrazSablonu(r, QStringLiteral("mz_potvrzeni_01"));
}

TForm181::TForm181(QWidget *parent) : VystupPracovniku("Form181", QStringLiteral("Pracovníci - Export"), parent)
{
    btNahled->setText(QStringLiteral("Export"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Export seznamu pracovníků do souboru CSV"), this));
    l->addWidget(btNahled);
    l->addStretch();
}

bool TForm181::exportuj(const QString &soubor, bool dialog)
{
    const QAbstractItemModel *m = m_z.mrizka ? m_z.mrizka() : nullptr;
    if (!m)
        return false;
    BezZnacky proxy;
    proxy.setSourceModel(const_cast<QAbstractItemModel *>(m));
    return framework::export_csv(proxy, soubor, QLatin1Char(';'),
                                 QStringLiteral("Export seznamu pracovníků proběhl v pořádku."), dialog,
                                 QLatin1Char('"'), this);
}

void TForm181::nahled()
{
    exportuj(QDir(framework::globals().DirVystupy).filePath(QStringLiteral("Seznam pracovníků.csv")), true);
}

Tfmz001::Tfmz001(QWidget *parent) : VystupPracovniku("fmz001", QStringLiteral("Přehled volných čísel"), parent)
{
    btNahled->setText(QStringLiteral("Zjisti"));
    mmCisla = new QPlainTextEdit(this);
    mmCisla->setObjectName(QStringLiteral("mmCisla"));
    mmCisla->setReadOnly(true);
    lbCelkem = new QLabel(this);
    lbCelkem->setObjectName(QStringLiteral("lbCelkem"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(mmCisla);
    l->addWidget(lbCelkem);
    l->addWidget(btNahled);
}

void Tfmz001::nahled()
{
    setWindowTitle(m_z.popisFirmy.isEmpty() ? QStringLiteral("Přehled volných čísel") : m_z.popisFirmy);
    if (m_z.mzdy.isEmpty())
        return;
    db::Database mzdy(m_z.mzdy);
    const VolnaCisla v = volna_cisla(cisla_pracovniku(mzdy));
    mmCisla->setPlainText(v.radky.join(QLatin1Char('\n')));
    lbCelkem->setText(celkem_volnych(v.pocet));
}

void Tfmz001::showEvent(QShowEvent *e)
{
    VystupPracovniku::showEvent(e);
    nahled();
}

void pripravVystupyPracovniku(TForm6 *seznam, const StavMezd &stav)
{
    static QPointer<TForm183> f183;
    static QPointer<TForm184> f184;
    static QPointer<TForm179> f179;
    static QPointer<TForm180> f180;
    static QPointer<TForm181> f181;
    static QPointer<Tfmz001> f001;
    const auto jednou = [](auto &f) {
        using T = std::remove_pointer_t<decltype(f.data())>;
        if (!f) {
            f = new T();
            framework::registerPrintForm(f);
        }
    };
    jednou(f183);
    jednou(f184);
    jednou(f179);
    jednou(f180);
    jednou(f181);
    jednou(f001);

    ZdrojVystupu z;
    z.mzdy = stav.dir_mzdy();
    z.rok = stav.firma.rok;
    z.popisFirmy = stav.firma.hlavicka;
    QPointer<TForm6> s(seznam);
    z.dotaz = [s] { return s ? s->dotaz() : DotazPracovniku{}; };
    z.aktualni = [s] { return s ? s->aktualni() : db::Record(); };
    z.mrizka = [s]() -> const QAbstractItemModel * { return s ? s->DBGrid1->model() : nullptr; };
    for (VystupPracovniku *f : std::initializer_list<VystupPracovniku *>{f183, f184, f179, f180, f181, f001})
        f->nastav(z);
}

} // namespace payroll
