/*
 * Sends text lines to the default printer, or to a replacement function if setTiskRadku() has
 * installed one; hook() holds that function for the whole process.
 */
#include "ledger/check/plain_text_print.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace ledger {

namespace {
TiskRadku &hook()
{
    static TiskRadku h;
    return h;
}

io::Status naTiskarnu(const QStringList &radky)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return io::Status::failure(QStringLiteral("Není nainstalována žádná tiskárna."));
    QPrinter printer(info);
    QPainter p;
    if (!p.begin(&printer))
        return io::Status::failure(QStringLiteral("Tiskárnu %1 nelze otevřít.").arg(info.printerName()));
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    p.setFont(font);
    const int vyska = p.fontMetrics().lineSpacing();
    const int dole = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    // y is the text baseline, so the first line starts one line height down. With a line height of
    // 100 and a page height of 1000, ten lines fall at 100 to 1000; the eleventh would be at 1100
    // and goes to 100 on a new page.
    int y = vyska;
    for (const QString &radek : radky) {
        if (y > dole) {
            printer.newPage();
            y = vyska;
        }
        p.drawText(0, y, radek);
        y += vyska;
    }
    p.end(); // ends the job
    return {};
}
} // namespace

io::Status tiskni_radky(const QStringList &radky)
{
    return hook() ? hook()(radky) : naTiskarnu(radky);
}

TiskRadku setTiskRadku(TiskRadku tisk)
{
    TiskRadku old = std::move(hook());
    hook() = std::move(tisk);
    return old;
}

} // namespace ledger
