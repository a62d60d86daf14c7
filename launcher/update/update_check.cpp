/*
 * Asks a server for its newest release number, compares it with the given one and can fetch the
 * newer installer. zjistiNovouVerzi does the asking and returns a KontrolaVerze, whose
 * soubor_ke_stazeni a caller can hand to stahniAOver. That function downloads installer and
 * signature under temporary names, verifies the pair and lets doCile settle the final name.
 * Nothing is remembered between calls; textStavu turns a state into the panel's Czech text.
 */
#include "launcher/update/update_check.h"

#include "platform/io/codepage.h"
#include "platform/net/httpclient.h"
#include "platform/net/signature.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QtDebug>

#include <tuple>

namespace launcher {

QString textStavu(StavVerze stav, int nova)
{
    switch (stav) {
    case StavVerze::Zjistuji: return QStringLiteral("Zjišťuji dostupnost nové verze...");
    case StavVerze::Nova: return QStringLiteral("Ke stažení je nová verze %1.").arg(nova);
    case StavVerze::Aktualni: return QStringLiteral("Váš program je aktuální.");
    case StavVerze::BezPripojeni: return QStringLiteral("Není připojení k Internetu.");
    case StavVerze::Skryto: return {};
    case StavVerze::Stahuji: return QStringLiteral("Stahuji aktualizaci, čekejte prosím...");
    case StavVerze::StazeniSelhalo: return QStringLiteral("Stažení selhalo. Zkuste to znovu.");
    case StavVerze::Odlozeno: return QStringLiteral("Instalace odložena. (Klikněte pro instalaci)");
    }
    return {};
}

KontrolaVerze zjistiNovouVerzi(net::HttpClient &http, const Instalace &s, int release)
{
    KontrolaVerze k;
    if (s.server.trimmed().isEmpty()) {
        k.stav = StavVerze::Skryto;
        return k;
    }
    const auto verze = http.get(s.adresa(s.cestaVerze));
    if (!verze) {
        k.stav = StavVerze::BezPripojeni;
        return k;
    }
    // The whole trimmed reply has to be an integer, so a page of text served instead ends as
    // Skryto, not as release 0. With release 412, the reply "413" gives Nova and a file name
    // ending in "413.exe"; "412" or "411" gives Aktualni.
    bool cislo = false;
    const int n = QString::fromLatin1(verze->trimmed()).toInt(&cislo);
    if (!cislo) {
        k.stav = StavVerze::Skryto;
    } else if (n > release) {
        k.stav = StavVerze::Nova;
        k.nova = n;
        k.soubor_ke_stazeni = s.adresa(s.predponaInstalace + QString::number(n) + QStringLiteral(".exe"));
    } else {
        k.stav = StavVerze::Aktualni;
    }

    const auto novinky = http.get(s.adresa(s.cestaNovinky));
    if (!novinky) {
        // A failed news request withdraws an offer made above, too.
        k.stav = StavVerze::BezPripojeni;
        k.nova = 0;
        k.soubor_ke_stazeni.clear();
        return k;
    }
    // The news are Windows-1250 bytes. Blank news leave k.novinky unset, which tells the caller to
    // keep the memo's present text.
    const QString text = io::fromCp1250(*novinky).trimmed();
    if (!text.isEmpty())
        k.novinky = text;
    return k;
}

namespace {

// A name of our own in the downloads folder, free at the moment.
QString docasneJmeno(const QString &slozka, const QString &jmeno)
{
    QString cesta;
    // The random number becomes eight hex digits padded with zeros: 0x1a2b with "setup.exe" gives
    // ".setup.exe.00001a2b.part".
    do
        cesta = QDir(slozka).filePath(QStringLiteral(".%1.%2.part").arg(jmeno).arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
    while (QFileInfo::exists(cesta));
    return cesta;
}

// Comparing sizes first spares reading files that cannot match. A file that will not open counts
// as different, so doCile moves on to another name.
bool stejnyObsah(const QString &a, const QString &b)
{
    QFile fa(a), fb(b);
    if (fa.size() != fb.size() || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    while (!fa.atEnd())
        if (fa.read(1 << 20) != fb.read(1 << 20))
            return false;
    return true;
}

// The verified file takes its name; a different file of that name (the user's own) stays, and the
// download takes the next free "name (n).ext".
io::Result<QString> doCile(const QString &docasny, const QString &cil)
{
    const QFileInfo fi(cil);
    QString jmeno = cil;
    // Stops at a free name or at a file with the same bytes, whose path is returned after the
    // temporary copy is dropped. If "setup.exe" and "setup (2).exe" hold other content, the result
    // is "setup (3).exe".
    for (int n = 2; QFileInfo::exists(jmeno); ++n) {
        if (stejnyObsah(docasny, jmeno)) {
            QFile::remove(docasny);
            return jmeno;
        }
        jmeno = fi.dir().filePath(QStringLiteral("%1 (%2)").arg(fi.completeBaseName()).arg(n)
                                  + (fi.suffix().isEmpty() ? QString() : QLatin1Char('.') + fi.suffix()));
    }
    // QFile::rename refuses to overwrite, so a name taken since the check above leads to this
    // failure and the existing file stays.
    if (!QFile::rename(docasny, jmeno)) {
        qWarning().noquote() << "cannot move the download to" << jmeno;
        return io::Result<QString>::failure(QStringLiteral("Chyba při stahování aktualizace: Stažený soubor nelze uložit."));
    }
    return jmeno;
}

} // namespace

io::Result<QString> stahniAOver(net::HttpClient &http, const Instalace &s, const QUrl &soubor, const QString &slozka)
{
    using R = io::Result<QString>;
    // A path ending in a slash yields no file name and is refused before anything is created.
    const QString jmeno = QFileInfo(soubor.path()).fileName();
    if (jmeno.isEmpty())
        return R::failure(QStringLiteral("Chyba při stahování aktualizace: neplatná adresa."));
    QDir().mkpath(slozka);
    // Both files arrive under names of our own and only these are ever removed here: a file of
    // the installer's name in the downloads folder may be the user's.
    const QString instalator = docasneJmeno(slozka, jmeno);
    const QString podpis = docasneJmeno(slozka, jmeno + QStringLiteral(".sig"));
    // Runs on every return from here on. After a successful doCile the installer no longer has its
    // temporary name, so that removal finds nothing.
    const auto uklid = qScopeGuard([&] {
        QFile::remove(instalator);
        QFile::remove(podpis);
    });

    // The suffix goes on the path, not on the end of the whole address, so a query part stays
    // behind it.
    QUrl adresaPodpisu = soubor;
    adresaPodpisu.setPath(soubor.path() + QStringLiteral(".sig"));
    for (const auto &[url, soub, limit] : {std::tuple{soubor, instalator, s.limitStazeni},
                                           std::tuple{adresaPodpisu, podpis, qint64(64 * 1024)}}) {
        const io::Status st = http.download(url, soub, limit);
        if (!st)
            return R::failure(QStringLiteral("Chyba při stahování aktualizace: ") + st.error());
    }
    if (!net::verifyFile(instalator, podpis, s.klic)) {
        // RemoveUserInfo keeps a user name or password in the address out of the log.
        qWarning().noquote() << "signature check failed for" << soubor.toString(QUrl::RemoveUserInfo)
                             << (s.klic.isEmpty() ? "(no key configured)" : "");
        return R::failure(QStringLiteral("Stažený soubor nemá platný podpis výrobce, byl proto smazán."));
    }
    return doCile(instalator, QDir(slozka).filePath(jmeno));
}

} // namespace launcher
