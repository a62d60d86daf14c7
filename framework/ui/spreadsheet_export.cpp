/*
 * Writes a table model into a new .xlsx file and opens it. The export picks an unused name in the
 * outputs folder, writes the captions and then the rows cell by cell, and stops at the first
 * error. Each value goes through hodnota, which reads it from the model, and zapis, which chooses
 * the cell type. Closing the workbook writes the file and frees the library's memory, so it
 * happens on failure as well. A failed export removes its file and returns a Czech message.
 */
#include "framework/ui/spreadsheet_export.h"

#include "framework/base/files.h"
#include "framework/base/globals.h"
#include "framework/ui/shell.h"
#include "platform/io/clock.h"
#include "platform/io/paths.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QtDebug>

#include <xlsxwriter.h>

#include <cmath>

namespace framework {

namespace {

// The most characters a spreadsheet cell can hold. The library refuses a longer string, and that
// error would end the whole export, so zapis cuts the text first.
constexpr int maxTextBunky = 32767;

// A bool is not counted as a number, so it ends up as the text true or false.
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

// The cell formats of dates, made once per workbook.
struct Formaty {
    lxw_format *datum = nullptr, *cas = nullptr;
};

lxw_datetime datumCas(const QDate &d, const QTime &t = QTime(0, 0))
{
    // The library takes seconds as a fraction: 9 s and 250 ms become 9.25.
    return lxw_datetime{d.year(), uint8_t(d.month()), uint8_t(d.day()), uint8_t(t.hour()), uint8_t(t.minute()),
                        double(t.second()) + t.msec() / 1000.0};
}

lxw_error zapis(lxw_worksheet *list, const Formaty &f, int radek, int sloupec, const QVariant &v)
{
    // The cell is left out of the sheet, which counts as success.
    if (!v.isValid() || v.isNull())
        return LXW_NO_ERROR;
    const auto r = lxw_row_t(radek);
    const auto s = lxw_col_t(sloupec);
    // NaN and infinity have no numeric form in a cell, so they fall through to the text at the
    // end.
    if (jeCislo(v) && std::isfinite(v.toDouble()))
        return worksheet_write_number(list, r, s, v.toDouble(), nullptr);
    // A spreadsheet's calendar starts in 1900; an earlier date stays text.
    if (v.metaType().id() == QMetaType::QDate && v.toDate().year() >= 1900) {
        lxw_datetime d = datumCas(v.toDate());
        return worksheet_write_datetime(list, r, s, &d, f.datum);
    }
    if (v.metaType().id() == QMetaType::QDateTime && v.toDateTime().date().year() >= 1900) {
        const QDateTime t = v.toDateTime();
        lxw_datetime d = datumCas(t.date(), t.time());
        return worksheet_write_datetime(list, r, s, &d, f.cas);
    }
    QString text = v.toString();
    // Reached only by dates that the calendar above refused: 31 December 1899 is written as the
    // text 31.12.1899.
    if (v.metaType().id() == QMetaType::QDate)
        text = v.toDate().toString(QStringLiteral("d.M.yyyy"));
    else if (v.metaType().id() == QMetaType::QDateTime)
        text = v.toDateTime().toString(QStringLiteral("d.M.yyyy h:mm:ss"));
    const QByteArray utf8 = text.left(maxTextBunky).toUtf8();
    return worksheet_write_string(list, r, s, utf8.constData(), nullptr);
}

// The value the model holds (a grid shows its numbers formatted); its text when it gives no other.
QVariant hodnota(const QAbstractItemModel &model, const QModelIndex &i)
{
    const QVariant v = model.data(i, Qt::EditRole);
    return v.isValid() ? v : model.data(i, Qt::DisplayRole);
}

} // namespace

io::Result<QString> export_do_excelu(const QAbstractItemModel &model, const QStringList &titulky, QLabel *stitek)
{
    const QString slozka = globals().DirVystupy;
    const QString nazev = QStringLiteral("Export_%1.xlsx").arg(io::Clock::now().toString(QStringLiteral("yyyyMMdd_HHmmss")));
    const QString soubor = unikatni_nazev(io::joinPath(slozka, nazev));
    const QString nelze = QStringLiteral("Export do tabulky se nepodařil, soubor %1 nelze zapsat.").arg(QDir::toNativeSeparators(soubor));
    // mkpath also succeeds when the folder already exists, so it fails only if the folder cannot
    // be made, for instance because a file has that name.
    if (slozka.isEmpty() || !QDir().mkpath(slozka))
        return io::Result<QString>::failure(nelze);

    lxw_workbook *sesit = workbook_new(QFile::encodeName(soubor).constData());
    lxw_worksheet *list = sesit ? workbook_add_worksheet(sesit, "List1") : nullptr;
    if (!list) {
        // The workbook may exist although its sheet does not; closing it is what frees it.
        if (sesit)
            workbook_close(sesit);
        QFile::remove(soubor);
        return io::Result<QString>::failure(nelze);
    }

    Formaty f;
    // Formats belong to the workbook and are freed with it, so they must not be used after
    // workbook_close.
    f.datum = workbook_add_format(sesit);
    format_set_num_format(f.datum, "d.m.yyyy");
    f.cas = workbook_add_format(sesit);
    format_set_num_format(f.cas, "d.m.yyyy h:mm:ss");

    lxw_error chyba = LXW_NO_ERROR;
    const int sloupcu = model.columnCount();
    for (int s = 0; s < sloupcu && chyba == LXW_NO_ERROR; ++s) {
        // A caption list shorter than the model is allowed: with two captions for three columns,
        // the third comes from the model's header.
        const QString titulek = s < titulky.size() ? titulky.at(s) : model.headerData(s, Qt::Horizontal).toString();
        chyba = zapis(list, f, 0, s, titulek);
    }
    const int radku = model.rowCount();
    for (int r = 0; r < radku && chyba == LXW_NO_ERROR; ++r) {
        if (stitek) {
            stitek->setText(QString::number(r + 1));
            // Lets the label repaint, as the loop otherwise keeps the event loop from running.
            QCoreApplication::processEvents();
        }
        // Row 0 of the sheet holds the captions, so model row 0 goes to sheet row 1, which the
        // user sees as row 2.
        for (int s = 0; s < sloupcu && chyba == LXW_NO_ERROR; ++s)
            chyba = zapis(list, f, r + 1, s, hodnota(model, model.index(r, s)));
    }
    if (stitek)
        stitek->clear();

    // Called whatever chyba holds. Writing to the disk happens here, so a full disk or a locked
    // folder shows up only in this result.
    const lxw_error zavreni = workbook_close(sesit);
    if (chyba != LXW_NO_ERROR || zavreni != LXW_NO_ERROR) {
        // The error of the first failed cell is preferred in the log, since it came before the
        // closing.
        qWarning().noquote() << "xlsx export failed:" << lxw_strerror(chyba != LXW_NO_ERROR ? chyba : zavreni);
        QFile::remove(soubor);
        return io::Result<QString>::failure(nelze);
    }
    otevri_dokument(soubor);
    return soubor;
}

} // namespace framework
