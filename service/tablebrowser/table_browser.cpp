#include "service/tablebrowser/table_browser.h"

#include "platform/io/inifile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

namespace service {

namespace {
constexpr int Iterace = 100000;
constexpr int DelkaKlice = 32;

QString dopln(const QString &text, int delka)
{
    return text.leftJustified(delka, QLatin1Char(' '));
}

QByteArray klic(const QString &heslo, const QByteArray &sul, int iterace)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, heslo.toUtf8(), sul, iterace, DelkaKlice);
}
} // namespace

QStringList nacti_slozky(const QString &dir)
{
    QStringList s;
    for (const QString &n : QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        s << n.toUpper();
    std::sort(s.begin(), s.end());
    return s;
}

QStringList nacti_tabulky(const QString &dir)
{
    if (!db::Database::existsIn(dir))
        return {};
    QStringList t = db::Database(dir).tables();
    std::sort(t.begin(), t.end(), [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return t;
}

QString prikazTabulky(const QString &tabulka)
{
    QString q = tabulka;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QStringLiteral("SELECT * FROM \"%1\"").arg(q);
}

bool jeVysledek(const QString &text)
{
    return text.startsWith(QLatin1String("select"), Qt::CaseInsensitive);
}

QString tabulkaPrikazu(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^select\\s+\\*\\s+from\\s+(?:\"((?:[^\"]|\"\")+)\"|(\\w+))\\s*;?\\s*$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return {};
    return m.captured(1).isEmpty() ? m.captured(2) : m.captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\""));
}

void overUpravy(const db::Query &q, bool upravy)
{
    if (!upravy && !q.isReadOnly())
        throw db::Error(QStringLiteral("Příkaz mění data: nejdříve povolte Možnost úprav."));
}

QString tridaPole(db::FieldType typ)
{
    switch (typ) {
    case db::FieldType::Alpha: return QStringLiteral("TStringField");
    case db::FieldType::Short: return QStringLiteral("TSmallintField");
    case db::FieldType::Long: return QStringLiteral("TIntegerField");
    case db::FieldType::AutoInc: return QStringLiteral("TAutoIncField");
    case db::FieldType::Number: return QStringLiteral("TFloatField");
    case db::FieldType::Money: return QStringLiteral("TCurrencyField");
    case db::FieldType::Date: return QStringLiteral("TDateField");
    case db::FieldType::Time: return QStringLiteral("TTimeField");
    case db::FieldType::Timestamp: return QStringLiteral("TDateTimeField");
    case db::FieldType::Logical: return QStringLiteral("TBooleanField");
    case db::FieldType::Memo: return QStringLiteral("TMemoField");
    case db::FieldType::Blob: return QStringLiteral("TBlobField");
    }
    return {};
}

QString struktura(const db::TableDef &def, const QString &modul)
{
    const QChar tab(QLatin1Char('\t'));
    QStringList radky{QStringLiteral("Zorvat 7 (%1) - %2.DB").arg(modul, def.name).toUpper(), QString(),
                      dopln(QStringLiteral("Name"), 25) + tab + dopln(QStringLiteral("Type"), 15) + tab
                          + dopln(QStringLiteral("Size"), 5) + tab + dopln(QStringLiteral("Prec"), 5),
                      QString(61, QLatin1Char('-'))};
    for (const db::FieldDef &f : def.fields) {
        const int velikost = f.type == db::FieldType::Alpha ? f.size : 0;
        radky << dopln(f.name, 25) + tab + dopln(tridaPole(f.type), 15) + tab + dopln(QString::number(velikost), 5) + tab
                     + dopln(QStringLiteral("0"), 5);
    }
    return radky.join(QLatin1Char('\n'));
}

QString souborHesla(const QString &dirAplikace)
{
    return QDir(dirAplikace).filePath(QStringLiteral("Instalace.ini"));
}

bool hesloNastaveno(const QString &iniFile)
{
    return !io::IniFile(iniFile).readString(QStringLiteral("Tabulky"), QStringLiteral("heslo")).isEmpty();
}

bool overHeslo(const QString &iniFile, const QString &heslo)
{
    // pbkdf2-sha256$iterations$salt$key, salt and key in base 64
    const QStringList casti =
        io::IniFile(iniFile).readString(QStringLiteral("Tabulky"), QStringLiteral("heslo")).split(QLatin1Char('$'));
    if (casti.size() != 4 || casti[0] != QLatin1String("pbkdf2-sha256") || heslo.isEmpty())
        return false;
    bool ok = false;
    const int iterace = casti[1].toInt(&ok);
    if (!ok || iterace <= 0)
        return false;
    const QByteArray ulozeny = QByteArray::fromBase64(casti[3].toLatin1());
    const QByteArray zadany = klic(heslo, QByteArray::fromBase64(casti[2].toLatin1()), iterace);
    if (ulozeny.size() != zadany.size())
        return false;
    unsigned char rozdil = 0;
    for (qsizetype i = 0; i < zadany.size(); ++i)
        rozdil |= static_cast<unsigned char>(ulozeny[i] ^ zadany[i]);
    return rozdil == 0;
}

void ulozHeslo(const QString &iniFile, const QString &heslo)
{
    if (heslo.isEmpty()) { // no password: editing cannot be unlocked
        io::IniFile(iniFile).writeString(QStringLiteral("Tabulky"), QStringLiteral("heslo"), QString());
        return;
    }
    QByteArray sul(16, Qt::Uninitialized);
    for (char &c : sul)
        c = char(QRandomGenerator::system()->bounded(256));
    const QString zaznam = QStringLiteral("pbkdf2-sha256$%1$%2$%3")
                               .arg(Iterace)
                               .arg(QString::fromLatin1(sul.toBase64()), QString::fromLatin1(klic(heslo, sul, Iterace).toBase64()));
    io::IniFile(iniFile).writeString(QStringLiteral("Tabulky"), QStringLiteral("heslo"), zaznam);
}

} // namespace service
