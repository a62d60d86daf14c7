/*
 * Collects the data of a new company and has its folder created. A text change in any field runs
 * the input check again, which fills the red message box and enables saving only while there are
 * no messages. Saving repeats the check, lets zalozFirmu build the folder, reports and closes the
 * dialog. FormShow empties the fields and reloads the data root, so a dialog shown again starts
 * afresh.
 */
#include "service/company/new_company_form.h"

#include "framework/base/globals.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace service {

namespace {
// Auto-default is off so that Enter in a field presses neither button; the actions have Ctrl+S and
// Escape instead.
QPushButton *tlacitko(QAction *action, QWidget *parent, const QString &name)
{
    QPushButton *b = framework::tlacitkoAkce(action, parent, name);
    b->setAutoDefault(false);
    return b;
}
} // namespace

TForm2::TForm2(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Založit novou firmu"));

    m_adr1 = edit(QStringLiteral("scAdr1"), 30);
    m_adr2 = edit(QStringLiteral("scAdr2"), 30);
    m_adr3 = edit(QStringLiteral("scAdr3"), 30);
    m_ico = edit(QStringLiteral("scIco"), 8);
    // The pattern also matches an empty text, so the box can be cleared. Together with the length
    // limit it allows up to eight digits; a shorter number passes, as the input check only asks
    // that it is not empty.
    m_ico->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_ico));
    m_dic = edit(QStringLiteral("scDic"), 14);
    // 32767 is QLineEdit's own default limit, so the path is not cut the way the typed fields are.
    m_dataRoot = edit(QStringLiteral("scDataRoot"), 32767);
    m_dataRoot->setEnabled(false);
    // The root path read from its start: the box grows with it, a longer one shows its start
    // and the whole of it in the tip.
    connect(m_dataRoot, &QLineEdit::textChanged, m_dataRoot, [e = m_dataRoot](const QString &text) {
        // The 16 pixels leave room around the text: a path 200 pixels wide asks for 216, while one
        // of 700 is held at 640 so that it cannot stretch the dialog further.
        e->setMinimumWidth(std::min(e->fontMetrics().horizontalAdvance(text) + 16, 640));
        e->setCursorPosition(0);
        e->setToolTip(text);
    });
    m_firma = edit(QStringLiteral("scFirma"), 20);

    m_chyby = new QPlainTextEdit(this);
    m_chyby->setObjectName(QStringLiteral("scChyby"));
    m_chyby->setReadOnly(true);
    m_chyby->setStyleSheet(QStringLiteral("QPlainTextEdit { color: red; }"));

    m_storno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);
    m_ulozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"), Qt::CTRL | Qt::Key_S);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Název 1"), m_adr1);
    form->addRow(QStringLiteral("Název 2"), m_adr2);
    form->addRow(QStringLiteral("Obec a PSČ"), m_adr3);
    form->addRow(QStringLiteral("IČO"), m_ico);
    form->addRow(QStringLiteral("DIČ"), m_dic);
    form->addRow(QStringLiteral("Kořenová složka"), m_dataRoot);
    form->addRow(QStringLiteral("Složka"), m_firma);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(tlacitko(m_storno, this, QStringLiteral("btStorno")));
    tlacitka->addWidget(tlacitko(m_ulozit, this, QStringLiteral("btUlozit")));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_chyby);
    layout->addLayout(tlacitka);

    // textEdited comes only from the user's editing, so the setText below does not call this
    // handler again. It does emit textChanged, and so the check runs on the upper-case text.
    connect(m_dic, &QLineEdit::textEdited, this, [this](const QString &text) {
        const QString upper = text.toUpper();
        if (upper != text) {
            // setText moves the cursor to the end. Typing z after the C of "C123" gives "Cz123"
            // with the cursor at 2; without restoring it the next character would land behind the
            // 3.
            const int pos = m_dic->cursorPosition();
            m_dic->setText(upper);
            m_dic->setCursorPosition(pos);
        }
    });
    for (QLineEdit *e : {m_adr1, m_adr2, m_adr3, m_ico, m_dic, m_dataRoot, m_firma})
        connect(e, &QLineEdit::textChanged, this, [this] { scAdr1Change(); });
    connect(m_storno, &QAction::triggered, this, [this] { acStornoExecute(); });
    connect(m_ulozit, &QAction::triggered, this, [this] { acUlozitExecute(); });
}

framework::TklEdit *TForm2::edit(const QString &name, int maxLength)
{
    auto *e = new framework::TklEdit(this);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    return e;
}

void TForm2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TForm2::FormShow()
{
    framework::vzhled(this);
    for (QLineEdit *e : {m_adr1, m_adr2, m_adr3, m_ico, m_dic, m_firma})
        e->clear();
    // Made at start-up; made again should it have gone meanwhile (the check still reports a failure).
    framework::zalozDataRoot();
    m_dataRoot->setText(framework::globals().DirDataRoot);
    m_adr1->setFocus();
    // Fields that were already empty and an unchanged root emit no textChanged, so the check is
    // called directly to bring the messages and the save action up to date.
    kontrola_zadani();
}

void TForm2::scAdr1Change()
{
    kontrola_zadani();
}

NovaFirma TForm2::zadani() const
{
    // The order must follow the members of NovaFirma: all are QString, so a swapped pair would
    // still compile. Texts are passed as typed; the check and zalozFirmu trim the folder name
    // themselves.
    return NovaFirma{m_adr1->text(), m_adr2->text(), m_adr3->text(), m_ico->text(), m_dic->text(), m_firma->text()};
}

bool TForm2::kontrola_zadani()
{
    // The qualifier is needed because the member of the same name hides the free function here.
    // The root is taken from the globals; the disabled box only displays it.
    const QStringList chyby = service::kontrola_zadani(zadani(), framework::globals().DirDataRoot);
    m_chyby->setPlainText(chyby.join(QLatin1Char('\n')));
    m_chyby->setVisible(!chyby.isEmpty());
    // Puts the first message in view when the list is longer than the box.
    m_chyby->moveCursor(QTextCursor::Start);
    // Disabling the action and not just a button turns off its Ctrl+S shortcut too.
    m_ulozit->setEnabled(chyby.isEmpty());
    return chyby.isEmpty();
}

void TForm2::acUlozitExecute()
{
    framework::guarded([&] {
        // The check runs again: the data root may have changed since the last keystroke.
        if (!kontrola_zadani())
            return;
        {
            // Making the folders and tables takes seconds: the busy cursor until they stand.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            // Restores the cursor at the end of the block, also when zalozFirmu throws, and before
            // the message box opens.
            const auto zpet = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
            zalozFirmu(zadani(), framework::globals().DirDataRoot);
        }
        ui::information(QStringLiteral("Hotovo."));
        accept();
    });
}

void TForm2::acStornoExecute()
{
    reject();
}

} // namespace service
