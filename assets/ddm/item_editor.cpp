/*
 * Builds an edit dialog from a table of fields and keeps its total and save button in step with
 * what is typed. The constructor makes one box per field, files it under its name and attaches the
 * input filter its kind asks for. Typing in the pieces or the price runs the check, which reads
 * both boxes back through the same accessors derived dialogs use. Values set from code do not
 * trigger it, so it has to be called once the boxes are filled.
 */
#include "assets/ddm/item_editor.h"

#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/tkledit.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace assets {

// The table must contain both "Kusy" and "Cena": their boxes are connected below, and the total
// label is created only along with "Cena".
EditorPolozky::EditorPolozky(QWidget *parent, const std::vector<PoleEditoru> &pole, const QString &chybiMnozstvi,
                             bool cervene)
    : QDialog(parent)
{
    auto *f = new QFormLayout;
    for (const PoleEditoru &p : pole) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(QLatin1String(p.jmeno));
        e->setMaxLength(p.delka);
        if (p.druh == 'c')
            framework::filtrujCelaCisla(e, p.delka);
        else if (p.druh == 'd')
            framework::filtrujDesetinna(e, 2, p.delka);
        else if (p.druh == 'u')
            connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
                // setText moves the cursor to the end, so its place is saved and put back. It does
                // not emit textEdited, so this handler is not entered again.
                if (t != t.toUpper()) {
                    const int kurzor = e->cursorPosition();
                    e->setText(t.toUpper());
                    e->setCursorPosition(kurzor);
                }
            });
        m_pole.insert(QLatin1String(p.jmeno), e);
        f->addRow(QString::fromUtf8(p.popis), e);
        if (QLatin1String(p.jmeno) == QLatin1String("Cena")) {
            lbCelkem = new QLabel(this);
            lbCelkem->setObjectName(QStringLiteral("Celkem"));
            f->addRow(QStringLiteral("Celkem Kč"), lbCelkem);
        }
    }
    for (const char *p : {"Kusy", "Cena"})
        connect(m_pole.value(QLatin1String(p)), &QLineEdit::textEdited, this, &EditorPolozky::kontrola);
    lbMnozstvi = new QLabel(chybiMnozstvi, this);
    lbMnozstvi->setObjectName(QStringLiteral("lbMnozstvi"));
    if (cervene)
        lbMnozstvi->setStyleSheet(QStringLiteral("color: red"));
    btUlozit = new QPushButton(QStringLiteral("Uložit"), this);
    btUlozit->setObjectName(QStringLiteral("btUlozit"));
    // Without this, Enter in a box could press the button and close the dialog.
    btUlozit->setAutoDefault(false);
    auto *zpet = new QPushButton(QStringLiteral("Zpět"), this);
    zpet->setObjectName(QStringLiteral("btZpet"));
    zpet->setAutoDefault(false);
    connect(btUlozit, &QPushButton::clicked, this, &QDialog::accept);
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(lbMnozstvi, 1);
    tlacitka->addWidget(btUlozit);
    tlacitka->addWidget(zpet);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(f);
    layout->addLayout(tlacitka);
}

// The name must come from the field table; another one yields null, which the accessors here
// dereference.
framework::TklEdit *EditorPolozky::box(const char *pole) const { return m_pole.value(QLatin1String(pole)); }

// Empty or unreadable text gives 0, which the check treats as no pieces.
int EditorPolozky::cislo(const char *pole) const { return box(pole)->text().trimmed().toInt(); }

QString EditorPolozky::text(const char *pole) const { return box(pole)->text(); }

double EditorPolozky::cena() const
{
    const QString t = box("Cena")->text().trimmed();
    return t.isEmpty() ? 0.0 : framework::na_realne_cislo(t);
}

void EditorPolozky::nastavCislo(const char *pole, double x, bool prazdnaNula)
{
    box(pole)->setText(prazdnaNula && x == 0 ? QString() : framework::desetinny_text(x));
}

void EditorPolozky::nastavText(const char *pole, const QString &t) { box(pole)->setText(t); }

// The total is pieces times price: 3 at 12.5 gives 37.5. Zero pieces disable saving and show the
// message; a zero price does neither.
void EditorPolozky::kontrola()
{
    const int kusy = cislo("Kusy");
    lbCelkem->setText(framework::desetinny_text(cena() * kusy));
    btUlozit->setEnabled(kusy != 0);
    lbMnozstvi->setVisible(kusy == 0);
}

} // namespace assets
