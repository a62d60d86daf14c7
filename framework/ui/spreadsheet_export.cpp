#include "framework/ui/spreadsheet_export.h"

#include "framework/base/files.h"
#include "framework/base/globals.h"
#include "framework/ui/shell.h"
#include "platform/io/clock.h"
#include "platform/io/paths.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QtDebug>

#include <xlsxwriter.h>

namespace framework {

namespace {

constexpr int maxTextBunky = 32767;

bool jeCislo(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

QString text(const QVariant &v)
{
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("d.M.yyyy"));
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("d.M.yyyy h:mm:ss"));
    return v.toString();
}

lxw_error zapis(lxw_worksheet *list, int radek, int sloupec, const QVariant &v)
{
    if (v.isNull())
        return LXW_NO_ERROR;
    if (jeCislo(v))
        return worksheet_write_number(list, lxw_row_t(radek), lxw_col_t(sloupec), v.toDouble(), nullptr);
    const QByteArray utf8 = text(v).left(maxTextBunky).toUtf8();
    return worksheet_write_string(list, lxw_row_t(radek), lxw_col_t(sloupec), utf8.constData(), nullptr);
}

} // namespace

io::Result<QString> export_do_excelu(const QAbstractItemModel &model, const QStringList &titulky, QLabel *stitek)
{
    const QString slozka = globals().DirVystupy;
    const QString nazev = QStringLiteral("Export_%1.xlsx").arg(io::Clock::now().toString(QStringLiteral("yyyyMMdd_HHmmss")));
    const QString soubor = unikatni_nazev(io::joinPath(slozka, nazev));
    const QString nelze = QStringLiteral("Export do tabulky se nepodařil, soubor %1 nelze zapsat.").arg(QDir::toNativeSeparators(soubor));
    if (slozka.isEmpty() || !QDir().mkpath(slozka))
        return io::Result<QString>::failure(nelze);

    lxw_workbook *sesit = workbook_new(QFile::encodeName(soubor).constData());
    lxw_worksheet *list = sesit ? workbook_add_worksheet(sesit, "List1") : nullptr;
    if (!list) {
        if (sesit)
            workbook_close(sesit);
        QFile::remove(soubor);
        return io::Result<QString>::failure(nelze);
    }

    lxw_error chyba = LXW_NO_ERROR;
    const int sloupcu = model.columnCount();
    for (int s = 0; s < sloupcu && chyba == LXW_NO_ERROR; ++s) {
        const QString titulek = s < titulky.size() ? titulky.at(s) : model.headerData(s, Qt::Horizontal).toString();
        chyba = zapis(list, 0, s, titulek);
    }
    const int radku = model.rowCount();
    for (int r = 0; r < radku && chyba == LXW_NO_ERROR; ++r) {
        if (stitek) {
            stitek->setText(QString::number(r + 1));
            QCoreApplication::processEvents();
        }
        for (int s = 0; s < sloupcu && chyba == LXW_NO_ERROR; ++s)
            chyba = zapis(list, r + 1, s, model.data(model.index(r, s)));
    }
    if (stitek)
        stitek->clear();

    const lxw_error zavreni = workbook_close(sesit);
    if (chyba != LXW_NO_ERROR || zavreni != LXW_NO_ERROR) {
        qWarning().noquote() << "xlsx export failed:" << lxw_strerror(chyba != LXW_NO_ERROR ? chyba : zavreni);
        QFile::remove(soubor);
        return io::Result<QString>::failure(nelze);
    }
    otevri_dokument(soubor);
    return soubor;
}

} // namespace framework
