/*
 * Edits the parameter of one row and lets it be accepted only while testuj_radek finds no error in
 * it. napln loads the row before the dialog runs; after that each change of the text goes through
 * Edit1Change, which updates the status line and the "Uložit" button. The dialog stores nothing
 * itself: its caller reads parametr after acceptance and writes it to the table.
 */
#include "ledger/legacy_statements/parameter_dialog_form.h"

#include "framework/forms/look.h"
#include "ledger/legacy_statements/form_parts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger::legacy {

TForm58::TForm58(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm58"));
    setWindowTitle(QStringLiteral("Oprava kódu pro sestavení rozvahy"));
    lbVykaz = pojmenuj(new QLabel(this), "lbVykaz");
    lbRadek = pojmenuj(new QLabel(this), "lbRadek");
    lbOznaceni = pojmenuj(new QLabel(this), "lbOznaceni");
    lbText = pojmenuj(new QLabel(this), "lbText");
    Edit1 = pojmenuj(new QLineEdit(this), "Edit1");
    Edit1->setMaxLength(50);
    lbStav = pojmenuj(new QLabel(QStringLiteral("bez chyby"), this), "lbStav");
    Button1 = pojmenuj(new QPushButton(QStringLiteral("Uložit"), this), "Button1");
    Button2 = pojmenuj(new QPushButton(QStringLiteral("Zpět"), this), "Button2");
    // Keeps Enter in the edit field from pressing a button, so saving takes a deliberate click.
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);
    Button2->setShortcut(QKeySequence(Qt::Key_Escape));

    auto *mrizka = new QGridLayout;
    mrizka->addWidget(lbVykaz, 0, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("řádek:"), this), 1, 0);
    mrizka->addWidget(lbRadek, 1, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("označení:"), this), 2, 0);
    mrizka->addWidget(lbOznaceni, 2, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("t e x t :"), this), 3, 0);
    mrizka->addWidget(lbText, 3, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("kód k opravě:"), this), 4, 0);
    mrizka->addWidget(Edit1, 4, 1);
    mrizka->addWidget(lbStav, 5, 1);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(Button1);
    tlacitka->addWidget(Button2);
    auto *hlavni = new QVBoxLayout(this);
    hlavni->addLayout(mrizka);
    hlavni->addLayout(tlacitka);
    resize(560, 220);
    framework::vzhled(this);

    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm58::napln(Tabulka tabulka, const RadekParametru &radek)
{
    // Table and row are set before the text, because setText can run Edit1Change at once and that
    // reads both.
    m_tabulka = tabulka;
    m_radek = radek;
    const QString v = radek.jaky_vykaz;
    // The heading uses another case of the statement's name, so "ROZVAHA" gives "ROZVAHY". A name
    // matching none of the three leaves the heading empty.
    lbVykaz->setText(v.contains(QStringLiteral("ROZVAHA"))      ? QStringLiteral("ROZVAHY")
                     : v.contains(QStringLiteral("VÝSLEDOVKA")) ? QStringLiteral("VÝSLEDOVKY")
                     : v.contains(QStringLiteral("PŘÍLOHA"))    ? QStringLiteral("PŘÍLOHY")
                                                                : QString());
    lbRadek->setText(QString::number(radek.Radek));
    lbOznaceni->setText(radek.Oznaceni);
    lbText->setText(radek.Text);
    Edit1->setText(radek.Parametr);
    // setText sends no signal when the text equals the one already there. The dialog is reused, so
    // two rows with the same parameter would otherwise keep the verdict made for the earlier row.
    Edit1Change();
    Edit1->setFocus();
}

// Returns the text as typed, without trimming. After acceptance through "Uložit" it has passed
// testuj_radek, since the button is enabled only then.
QString TForm58::parametr() const
{
    return Edit1->text();
}

void TForm58::Edit1Change()
{
    // The result is 0 for a correct text and otherwise the position of the error: 7 shows "chyba
    // na posici 7" and disables "Uložit" until the text is corrected.
    const int pozice = testuj_radek(m_tabulka, m_radek.jaky_vykaz, m_radek.Radek, Edit1->text());
    lbStav->setText(pozice == 0 ? QStringLiteral("bez chyby") : QStringLiteral("chyba na posici ") + QString::number(pozice));
    Button1->setEnabled(pozice == 0);
}

} // namespace ledger::legacy
