/*
 * Edits one predefined text and its account key, the key as eight separate fields. load cuts a
 * stored key into the edits and ucty joins them again, so the caller handles only whole keys.
 * accept holds the dialog open while the text is too long, and the caller reads ucty and text
 * after it has closed as accepted.
 */
#include "ledger/registers/predefined_text_form.h"

#include "framework/forms/list_window.h"
#include "framework/forms/tkledit.h"
#include "ledger/journal/registers.h"
#include "platform/ui/modal.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ledger {

TForm131::TForm131(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form131"));
    setWindowTitle(QStringLiteral("Předsazovaný text"));
    // Same order as CastiUctu: index i must mean the same part here, in sirkaCasti and in the key.
    const char *const jmena[8] = {"scMdSu", "scMdAu", "scMdSt", "scMdVyk", "scDalSu", "scDalAu", "scDalSt", "scDalVyk"};
    for (int i = 0; i < 8; ++i) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(QString::fromLatin1(jmena[i]));
        // Keeps a typed key at 22 characters, since sloz_ucty does not shorten a part that is too
        // long.
        e->setMaxLength(sirkaCasti(i));
        casti[size_t(i)] = e;
    }
    scText = new framework::TklEdit(this);
    scText->setObjectName(QStringLiteral("scText"));
    scText->setMaxLength(40);

    auto *grid = new QGridLayout;
    const char *const hlavicky[4] = {"SU", "AU", "Stř", "Výkon"};
    for (int i = 0; i < 4; ++i)
        grid->addWidget(new QLabel(QString::fromUtf8(hlavicky[i]), this), 0, i + 1);
    grid->addWidget(new QLabel(QStringLiteral("MD"), this), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("DAL"), this), 2, 0);
    // Four edits to a row, after the headings: i = 6 (scDalSt) lands in row 2, column 3.
    for (int i = 0; i < 8; ++i)
        grid->addWidget(casti[size_t(i)], 1 + i / 4, 1 + i % 4);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Dosadit předsazovaný text"), this));
    layout->addWidget(new QLabel(QStringLiteral("po zadání kombinace hodnot"), this));
    layout->addLayout(grid);
    layout->addWidget(scText);
    layout->addLayout(framework::radekUlozitStorno(this, {QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::Key_F2),
                                               QKeySequence(Qt::CTRL | Qt::Key_Return)}));
}

void TForm131::load(const QString &ucty, const QString &text)
{
    // Parts appear as stored, with their leading "*".
    const CastiUctu c = ucty.isEmpty() ? CastiUctu{} : rozloz_ucty(ucty);
    for (int i = 0; i < 8; ++i)
        casti[size_t(i)]->setText(c[size_t(i)]);
    scText->setText(text);
    // The dialog is reused, so the focus is put back on the first part for each record.
    casti[0]->setFocus();
}

QString TForm131::ucty() const
{
    CastiUctu c;
    for (int i = 0; i < 8; ++i)
        c[size_t(i)] = casti[size_t(i)]->text();
    return sloz_ucty(c);
}

void TForm131::accept()
{
    // The limit comes from the table definition, so it follows the declared width of the field.
    const int delka = ledger::textyDef().field(QStringLiteral("Text"))->size;
    if (scText->text().size() > delka) {
        ui::warning(QStringLiteral("Text může mít nejvýše %1 znaků.").arg(delka));
        scText->setFocus();
        return;
    }
    QDialog::accept();
}

QString TForm131::text() const
{
    return scText->text();
}

} // namespace ledger
