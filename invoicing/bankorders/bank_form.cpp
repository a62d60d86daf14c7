#include "invoicing/bankorders/bank_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace invoicing {

namespace {
BankovniFormular &registrovany()
{
    static BankovniFormular f;
    return f;
}
} // namespace

void registrujBankovniFormular(BankovniFormular formular)
{
    registrovany() = std::move(formular);
}

BankovniFormular bankovniFormular()
{
    if (registrovany())
        return registrovany();
    return [](QWidget *parent, const std::vector<PolozkaPrikazu> &platby, RidKni &rid, int rok) {
        TForm25 okno(parent);
        return okno.otevri(platby, rid, rok);
    };
}

QStringList strankyBanky()
{
    return {QStringLiteral("Tisk"),   QStringLiteral("KB"),       QStringLiteral("ČSOB"),      QStringLiteral("Česká spořitelna"),
            QStringLiteral("Moneta"), QStringLiteral("Sberbank"), QStringLiteral("Reifeisen"), QStringLiteral("WaldViertler")};
}

TForm25::TForm25(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm25"));
    setWindowTitle(QStringLiteral("Bankovní příkazy"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    for (const QString &s : strankyBanky())
        PageControl1->addTab(new QWidget(PageControl1), s);
    auto *datum = new framework::TklEdit(this);
    datum->setObjectName(QStringLiteral("edDatumSplatnosti"));
    datum->setMaxLength(4);
    framework::filtrujCelaCisla(datum, 4);
    edDatumSplatnosti = datum;
    QAction *acTisk = framework::pridejAkci(this, QStringLiteral("acTisk"), QStringLiteral("Tisk"));
    QAction *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    auto *l = new QVBoxLayout(this);
    l->addWidget(PageControl1, 1);
    l->addWidget(new QLabel(QStringLiteral("Datum splatnosti (DDMM)"), this));
    l->addWidget(edDatumSplatnosti);
    l->addWidget(framework::tlacitkoAkce(acTisk, this, QStringLiteral("btTisk")));
    l->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));

    connect(acTisk, &QAction::triggered, this, [this] { framework::guarded([this] { acTiskExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

VysledekBanky TForm25::otevri(const std::vector<PolozkaPrikazu> &, RidKni &rid, int rok)
{
    m_rok = rok;
    m_vysledek = {};
    const int strana = rid.typ_banky >= 1 && rid.typ_banky <= 8 ? rid.typ_banky : 1;
    PageControl1->setCurrentIndex(strana - 1);
    framework::vzhled(this);
    ui::execDialog(*this);
    return m_vysledek;
}

void TForm25::acTiskExecute()
{
    const std::optional<int> d = datum_ddmm(edDatumSplatnosti->text(), m_rok);
    if (!d) {
        ui::error(QStringLiteral("Zadané datum splatnosti neexistuje."));
        edDatumSplatnosti->setFocus();
        return;
    }
    // The print itself belongs to the bank form proper; the stand-in only says the order was made.
    m_vysledek = {datum_z_cisla(*d), QString()};
}

} // namespace invoicing
