/*
 * Builds a file name from a report's title, period and time, and separately finds a path not yet
 * taken. The time goes only to the minute, so two names can be equal; the numbering in volnaCesta
 * then tells them apart.
 */
#include "framework/preview/pdf_names.h"

#include <QDir>
#include <QFileInfo>

namespace framework {

namespace {

// Letters without their marks, digits and '-'; anything else one '_'.
QString slovo(const QString &text)
{
    QString out;
    // Decomposition splits an accented letter into its base and a mark, and the mark is dropped:
    // "Obratová předvaha" gives "Obratova_predvaha". Text of signs alone ends up empty, which
    // nazevPdf relies on for its fallbacks.
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if ((c.isLetterOrNumber() && c.unicode() < 128) || c == u'-')
            out += c;
        else if (!out.endsWith(u'_'))
            out += u'_';
    }
    while (out.startsWith(u'_'))
        out.remove(0, 1);
    while (out.endsWith(u'_'))
        out.chop(1);
    return out;
}

} // namespace

QString nazevPdf(const QString &titulek, const QString &obdobi, const QDateTime &kdy, const QString &nahradni)
{
    QString co = slovo(titulek);
    if (co.isEmpty())
        co = slovo(nahradni);
    if (co.isEmpty())
        co = QStringLiteral("sestava");
    co[0] = co[0].toUpper();
    QStringList casti{co};
    if (const QString o = slovo(obdobi); !o.isEmpty())
        casti << o;
    casti << kdy.toString(QStringLiteral("yyyyMMdd-HHmm"));
    return casti.join(u'_') + QStringLiteral(".pdf");
}

QString volnaCesta(const QString &slozka, const QString &soubor)
{
    const QDir dir(slozka);
    const QFileInfo fi(soubor);
    const QString zaklad = fi.completeBaseName(), pripona = fi.suffix();
    QString cesta = dir.filePath(soubor);
    // Only the last extension is split off: a taken "a.b.pdf" is tried next as "a.b_2.pdf".
    for (int n = 2; QFileInfo::exists(cesta); ++n)
        cesta = dir.filePath(QStringLiteral("%1_%2").arg(zaklad).arg(n)
                             + (pripona.isEmpty() ? QString() : QLatin1Char('.') + pripona));
    return cesta;
}

} // namespace framework
