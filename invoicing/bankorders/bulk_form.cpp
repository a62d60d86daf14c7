/*
 * Runs the modal dialog in which the user types limits for marking many payments at once. ukaz
 * shows it and returns oprava, which becomes true only when Button2Click finds no error in the
 * texts; the caller then fetches them with zadani. The payments themselves are not touched here,
 * the marking is left to the caller. Nothing empties the boxes on closing, so a dialog kept by its
 * caller opens again with the previous limits until Button3Click clears them.
 */
#include "invoicing/bankorders/bulk_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace invoicing {

TForm29::TForm29(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm29"));
    setWindowTitle(QStringLiteral("Hromadné označení"));
    const auto pole = [this](const char *jmeno, int delka) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(QString::fromLatin1(jmeno));
        e->setMaxLength(delka);
        return e;
    };
    edPorOd = pole("edPorOd", 6);
    edPorDo = pole("edPorDo", 6);
    edSplOd = pole("edSplOd", 6);
    edSplDo = pole("edSplDo", 6);
    edZbOd = pole("edZbOd", 15);
    edZbDo = pole("edZbDo", 15);
    edDodOd = pole("edDodOd", 6);
    edDodDo = pole("edDodDo", 6);
    edUhradit = pole("edUhradit", 6);
    // Dates are typed as six digits, such as 310125 for 31 January 2025, so they share the
    // whole-number filter with the sequence and supplier numbers. edUhradit is left out and has
    // only its length limit.
    for (QLineEdit *e : {edPorOd, edPorDo, edSplOd, edSplDo, edDodOd, edDodDo})
        framework::filtrujCelaCisla(e, 6);
    framework::filtrujDesetinna(edZbOd, 2, 15, true);
    framework::filtrujDesetinna(edZbDo, 2, 15, true);
    auto *b2 = new QPushButton(QStringLiteral("Označit položky"), this);
    b2->setObjectName(QStringLiteral("Button2"));
    b2->setAutoDefault(false);
    auto *b3 = new QPushButton(QStringLiteral("Vše"), this);
    b3->setObjectName(QStringLiteral("Button3"));
    b3->setAutoDefault(false);
    QAction *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    auto *l = new QGridLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Od"), this), 0, 1);
    l->addWidget(new QLabel(QStringLiteral("Do"), this), 0, 2);
    const std::pair<QString, std::pair<QLineEdit *, QLineEdit *>> radky[] = {
        {QStringLiteral("Pořadové číslo"), {edPorOd, edPorDo}},
        {QStringLiteral("Datum splatnosti"), {edSplOd, edSplDo}},
        {QStringLiteral("Zbývá k úhradě"), {edZbOd, edZbDo}},
        {QStringLiteral("Číslo dodavatele"), {edDodOd, edDodDo}}};
    // r runs on past the loop: the four ranges take rows 1 to 4, edUhradit row 5, the date hint
    // row 6 and the buttons row 7.
    int r = 1;
    for (const auto &[text, boxy] : radky) {
        l->addWidget(new QLabel(text, this), r, 0);
        l->addWidget(boxy.first, r, 1);
        l->addWidget(boxy.second, r, 2);
        ++r;
    }
    l->addWidget(new QLabel(QStringLiteral("Uhradit"), this), r, 0);
    l->addWidget(edUhradit, r++, 1);
    l->addWidget(new QLabel(QStringLiteral("Datumy zadávejte ve tvaru DDMMRR"), this), r++, 0, 1, 3);
    l->addWidget(b2, r, 0);
    l->addWidget(b3, r, 1);
    l->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")), r, 2);

    connect(b2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(b3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(acZpet, &QAction::triggered, this, [this] { acZpetExecute(); });
}

bool TForm29::ukaz()
{
    // Reset before showing, so closing the window by its frame counts as cancelled even after an
    // earlier accepted run.
    oprava = false;
    framework::vzhled(this);
    edPorOd->setFocus();
    ui::execDialog(*this);
    return oprava;
}

HromadneOznaceni TForm29::zadani() const
{
    // Filled by position: swapping two texts here would still compile and would silently swap two
    // limits.
    return {edPorOd->text(), edPorDo->text(), edSplOd->text(), edSplDo->text(), edZbOd->text(),
            edZbDo->text(),  edDodOd->text(), edDodDo->text(), edUhradit->text()};
}

void TForm29::Button2Click()
{
    // The raw texts are checked. An error keeps the dialog open, and its pole number picks the box
    // to correct: 0 and 1 the due dates, 2 the amount. Other numbers only show the message.
    if (const std::optional<ChybaOznaceni> chyba = je_neco_zadane(zadani())) {
        ui::error(chyba->text);
        if (chyba->pole == 0)
            edSplOd->setFocus();
        else if (chyba->pole == 1)
            edSplDo->setFocus();
        else if (chyba->pole == 2)
            edUhradit->setFocus();
        return;
    }
    oprava = true;
    accept();
}

void TForm29::Button3Click()
{
    for (QLineEdit *e : {edPorOd, edPorDo, edSplOd, edSplDo, edZbOd, edZbDo, edDodOd, edDodDo, edUhradit})
        e->clear();
}

void TForm29::acZpetExecute()
{
    oprava = false;
    reject();
}

} // namespace invoicing
