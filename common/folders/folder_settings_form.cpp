/*
 * Lets the user type or pick the two folders and saves them only after they pass the check. ukaz
 * loads the current folders and runs the dialog; the save action collects the inputs, shows any
 * errors, writes the settings and only then accepts. A refused check or a failed write leaves the
 * dialog open with the text as typed. The folder picker is a replaceable function, so the dialog
 * can run without the system's own window.
 */
#include "common/folders/folder_settings_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/validation_window.h"
#include "framework/ui/guard.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace common {

namespace {

// The layout is created without a parent; the form's addRow takes it over. The stretch of 1 gives
// the spare width to the input.
QHBoxLayout *sHledanim(QLineEdit *edit, QPushButton *hledej)
{
    auto *radek = new QHBoxLayout;
    radek->addWidget(edit, 1);
    radek->addWidget(hledej);
    return radek;
}

} // namespace

TfrmNastaveniSlozek::TfrmNastaveniSlozek(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmNastaveniSlozek"));
    setWindowTitle(QStringLiteral("Nastavení složek"));
    EdDirDataRoot = new QLineEdit(this);
    EdDirDataRoot->setObjectName(QStringLiteral("EdDirDataRoot"));
    EdDirVystupy = new QLineEdit(this);
    EdDirVystupy->setObjectName(QStringLiteral("EdDirVystupy"));
    auto *hledejData = new QPushButton(QStringLiteral("..."), this);
    hledejData->setObjectName(QStringLiteral("btDirDataRoot"));
    auto *hledejVystupy = new QPushButton(QStringLiteral("..."), this);
    hledejVystupy->setObjectName(QStringLiteral("btDirVystupy"));
    // Buttons in a QDialog are auto-default, so Enter in an input could otherwise open a folder
    // picker.
    for (QPushButton *b : {hledejData, hledejVystupy})
        b->setAutoDefault(false);

    acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"),
                                     QKeySequence(Qt::CTRL | Qt::Key_S));
    acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"),
                                     QKeySequence(Qt::Key_Escape));
    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("Data root"), sHledanim(EdDirDataRoot, hledejData));
    formular->addRow(QStringLiteral("Výstupy"), sHledanim(EdDirVystupy, hledejVystupy));
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(acUlozit, this, QStringLiteral("btUlozit")));
    tlacitka->addWidget(framework::tlacitkoAkce(acStorno, this, QStringLiteral("btStorno")));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(formular);
    layout->addLayout(tlacitka);
    resize(560, height());

    // The slots run inside framework::guarded, while Storno goes straight to QDialog::reject
    // because it does no work of its own.
    connect(acUlozit, &QAction::triggered, this, [this] { framework::guarded([this] { acUlozitExecute(); }); });
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
    connect(hledejData, &QPushButton::clicked, this, [this] { framework::guarded([this] { btDirDataRootClick(); }); });
    connect(hledejVystupy, &QPushButton::clicked, this, [this] { framework::guarded([this] { btDirVystupyClick(); }); });
    // The default picker; it returns an empty string when the user cancels, which is what the two
    // click methods test for.
    m_vyber = [](QWidget *rodic, const QString &titulek, const QString &start) {
        return QFileDialog::getExistingDirectory(rodic, titulek, start);
    };
}

bool TfrmNastaveniSlozek::ukaz()
{
    // Loaded at each showing, so text left from an earlier cancelled run does not come back.
    load(aktualniSlozky());
    framework::vzhled1(this);
    EdDirDataRoot->setFocus();
    return ui::execDialog(*this) == QDialog::Accepted;
}

void TfrmNastaveniSlozek::load(const NastaveniSlozek &s)
{
    EdDirDataRoot->setText(s.dataRoot);
    EdDirVystupy->setText(s.vystupy);
}

NastaveniSlozek TfrmNastaveniSlozek::collect() const
{
    return {EdDirDataRoot->text(), EdDirVystupy->text()};
}

void TfrmNastaveniSlozek::acUlozitExecute()
{
    // Collected once, so the values that were checked are the values that get saved.
    const NastaveniSlozek s = collect();
    // The folder errors go in as the second list, the first being empty; a false answer ends the
    // save.
    if (!framework::TfrmValidaceDat::ZobrazVysledek({}, kontrolaSlozek(s)))
        return;
    if (const io::Status st = ulozSlozky(s); !st) {
        ui::error(st.error());
        return;
    }
    // The one accept in this class, so true from ukaz means that both folders were written.
    accept();
}

void TfrmNastaveniSlozek::btDirDataRootClick()
{
    // The picker starts from the text now in the input, even if it has not been saved.
    const QString vybrana = m_vyber(this, QStringLiteral("Vyberte kořenovou složku s daty Zorvatu"), EdDirDataRoot->text());
    if (!vybrana.isEmpty())
        EdDirDataRoot->setText(vybrana);
}

void TfrmNastaveniSlozek::btDirVystupyClick()
{
    const QString vybrana = m_vyber(this, QStringLiteral("Vyberte složku pro výstupy"), EdDirVystupy->text());
    if (!vybrana.isEmpty())
        EdDirVystupy->setText(vybrana);
}

} // namespace common
