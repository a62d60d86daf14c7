/*
 * Runs the complete check of one parameter table in a dialog and shows the findings in six lists.
 * nastav has to supply the company and the table before the dialog is shown, because showing it
 * starts kontroluj at once. While the check works, it reports findings through a callback that
 * fills the lists live; the finished result then replaces their content and stays in m_vysledek,
 * from which Button2Click prints.
 */
#include "ledger/legacy_statements/full_check_form.h"

#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "ledger/legacy_statements/statement_print.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger::legacy {

TForm59::TForm59(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm59"));
    auto *nadpis = new QLabel(QStringLiteral("ÚPLNÁ  KONTROLA  ZADANÝCH  PARAMETRŮ"), this);
    auto *mrizka = new QGridLayout;
    QFont pevne(QStringLiteral("DejaVu Sans Mono"));
    for (int k = 0; k < 6; ++k) {
        auto *hlava = new QHBoxLayout;
        hlava->addWidget(new QLabel(VysledekKontroly::nadpisy()[size_t(k)], this));
        m_pracuji[size_t(k)] = new QLabel(QStringLiteral("Zde pracuji - nerušit."), this);
        m_pracuji[size_t(k)]->setObjectName(QStringLiteral("lbPracuji%1").arg(k + 1));
        m_pracuji[size_t(k)]->hide();
        hlava->addWidget(m_pracuji[size_t(k)]);
        hlava->addStretch();
        m_seznamy[size_t(k)] = new QListWidget(this);
        m_seznamy[size_t(k)]->setObjectName(QStringLiteral("ListBox%1").arg(k + 1));
        m_seznamy[size_t(k)]->setFont(pevne);
        auto *sloupec = new QVBoxLayout;
        sloupec->addLayout(hlava);
        sloupec->addWidget(m_seznamy[size_t(k)]);
        // Two lists to a row: k = 3 lands in row 1, column 1.
        mrizka->addLayout(sloupec, k / 2, k % 2);
    }
    Button2 = new QPushButton(QStringLiteral("Tisk rozdílů"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1 = new QPushButton(QStringLiteral("Zpět"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setShortcut(QKeySequence(Qt::Key_Escape));
    // Without auto-default, Enter in the dialog presses neither button.
    for (QPushButton *b : {Button1, Button2})
        b->setAutoDefault(false);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(Button2);
    tlacitka->addWidget(Button1);
    auto *hlavni = new QVBoxLayout(this);
    hlavni->addWidget(nadpis);
    hlavni->addLayout(mrizka, 1);
    hlavni->addLayout(tlacitka);
    resize(1000, 700);

    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button2Click(); }); });
}

void TForm59::nastav(const framework::Firma &firma, Tabulka tabulka)
{
    m_firma = firma;
    m_tabulka = tabulka;
}

void TForm59::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    setWindowTitle(m_firma.hlavicka);
    framework::vzhled(this);
    framework::guarded([this] { kontroluj(); });
}

void TForm59::kontroluj()
{
    for (QListWidget *s : m_seznamy)
        s->clear();
    // The callback below processes events during the check, so a visible print button could be
    // clicked while m_vysledek still holds the previous run.
    Button1->hide();
    Button2->hide();
    // Index of the check that reported last, -1 before the first finding. The "Zde pracuji" label
    // moves only when the index changes: findings of checks 0, 0, 3 show label 0 once, then hide
    // it and show label 3. A check without findings never shows its label.
    int bezi = -1;
    auto nalez = [&](int k, const QString &radek) {
        if (k != bezi) {
            if (bezi >= 0)
                m_pracuji[size_t(bezi)]->hide();
            m_pracuji[size_t(k)]->show();
            bezi = k;
        }
        m_seznamy[size_t(k)]->addItem(radek);
        // The check occupies the GUI thread, so the new line and label are painted only if events
        // are processed here.
        QApplication::processEvents();
    };
    db::Database ucet(m_firma.ucet());
    m_vysledek = uplnaKontrola(nactiRadky(ucet, m_tabulka), m_tabulka, nactiOsnovu(ucet), nalez);
    // The callback hears of findings only; refilling from the result also brings in the "BEZ
    // CHYBY" lines of the checks that found nothing. The label of the last reporting check is
    // hidden here too.
    for (size_t k = 0; k < m_seznamy.size(); ++k) {
        m_pracuji[k]->hide();
        m_seznamy[k]->clear();
        m_seznamy[k]->addItems(m_vysledek.seznamy[k]);
    }
    Button1->show();
    Button2->show();
}

void TForm59::Button2Click()
{
    tiskRadku(radkyRozdilu(m_vysledek), QStringLiteral("diference zadaných parametrů"))->preview();
    close();
}

} // namespace ledger::legacy
