/*
 * Shows the files of the invoice archive and lets the user preview or delete them. The caller runs
 * otevri() first, which sets both folder paths and fills the list; the other methods build file
 * names from those paths and the selected row. A preview loads the saved page document and hands
 * it to the shared preview window. Deleting asks first, then removes the page file, re-reads the
 * folder and removes the text copy of the same name.
 */
#include "invoicing/invoice/archive_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/preview/preview_window.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "invoicing/invoice/invoice_archive.h"
#include "platform/io/paths.h"
#include "platform/report/pagemodel.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace invoicing {

TFTestQRPreview::TFTestQRPreview(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FTestQRPreview"));
    setWindowTitle(QStringLiteral("Archiv faktur"));
    FileListBox1 = new QListWidget(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    btNahled = new QPushButton(QStringLiteral("Náhled"), this);
    btNahled->setObjectName(QStringLiteral("btNahled"));
    btNahled->setDefault(true);
    btSmazat = new QPushButton(QStringLiteral("Smazat"), this);
    btSmazat->setObjectName(QStringLiteral("btSmazat"));
    // In a dialog a push button is auto-default and would take over Enter when focused; turning
    // that off keeps Enter from deleting.
    btSmazat->setAutoDefault(false);
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(btNahled);
    tlacitka->addWidget(btSmazat);
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *l = new QVBoxLayout(this);
    l->addWidget(FileListBox1, 1);
    l->addLayout(tlacitka);
    resize(420, 480);

    connect(btNahled, &QPushButton::clicked, this, [this] { framework::guarded([this] { btNahledClick(); }); });
    connect(FileListBox1, &QListWidget::itemDoubleClicked, this,
            [this] { framework::guarded([this] { btNahledClick(); }); });
    connect(btSmazat, &QPushButton::clicked, this, [this] { framework::guarded([this] { btSmazatClick(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

bool TFTestQRPreview::otevri(const QString &dirFaktury)
{
    m_archiv = io::resolvePath(io::joinPath(dirFaktury, QStringLiteral("archiv")));
    m_archivD = io::resolvePath(io::joinPath(dirFaktury, QStringLiteral("archiv_d")));
    if (!QFileInfo(m_archiv).isDir()) {
        ui::information(QStringLiteral("Archiv není vytvořen."));
        return false;
    }
    obnov();
    // Names are sorted, and invoice numbers are padded with spaces to one width, so among "FA"
    // files the last row has the highest number. An empty list gives row -1, which selects
    // nothing.
    FileListBox1->setCurrentRow(FileListBox1->count() - 1);
    FileListBox1->setFocus();
    return true;
}

void TFTestQRPreview::obnov()
{
    // Clearing destroys the items and drops the selection, so callers choose a row again and keep
    // no item pointer across this call.
    FileListBox1->clear();
    FileListBox1->addItems(QDir(m_archiv).entryList(QDir::Files, QDir::Name));
}

void TFTestQRPreview::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::vzhled(this);
    setWindowTitle(QStringLiteral("Archiv faktur"));
    stavTlacitek();
}

void TFTestQRPreview::stavTlacitek()
{
    const bool je = FileListBox1->count() > 0;
    btNahled->setEnabled(je);
    btSmazat->setEnabled(je);
}

void TFTestQRPreview::btNahledClick()
{
    const QListWidgetItem *i = FileListBox1->currentItem();
    if (!i)
        return;
    const QString soubor = io::joinPath(m_archiv, i->text());
    // The list is a snapshot, and the file may have gone since it was read; then no preview opens.
    if (QFile::exists(soubor)) {
        io::Result<report::Document> doc = report::Document::load(soubor);
        if (!doc) {
            ui::error(doc.error());
            return;
        }
        if (framework::TFUsrPrev *nahled = framework::FUsrPrev())
            nahled->ukaz(std::move(*doc), QStringLiteral("Archiv"));
    }
    FileListBox1->setFocus();
}

void TFTestQRPreview::btSmazatClick()
{
    const QListWidgetItem *i = FileListBox1->currentItem();
    if (!i)
        return;
    // The name is copied because obnov() below destroys the item, while the name is still needed
    // for the text copy.
    const QString jmeno = i->text();
    if (!framework::dotaz(dotaz_smazani(jmeno)))
        return;
    if (!QFile::remove(io::joinPath(m_archiv, jmeno)))
        ui::error(QStringLiteral("Soubor s fakturou nešel smazat"));
    obnov();
    if (FileListBox1->count() > 0) {
        FileListBox1->setCurrentRow(FileListBox1->count() - 1);
        FileListBox1->setFocus();
    }
    // Deleting the last file leaves the list empty, and both buttons must then go grey.
    stavTlacitek();
    const QString text = io::resolvePath(io::joinPath(m_archivD, jmeno + QStringLiteral(".txt")));
    // A page file need not have a text copy, so a missing one is no error.
    if (QFile::exists(text))
        QFile::remove(text);
}

} // namespace invoicing
