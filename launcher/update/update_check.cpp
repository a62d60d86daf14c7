#include "launcher/update/update_check.h"

#include "platform/io/codepage.h"
#include "platform/net/httpclient.h"
#include "platform/net/signature.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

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
    const QString text = io::fromCp1250(*novinky).trimmed();
    if (!text.isEmpty())
        k.novinky = text;
    return k;
}

io::Result<QString> stahniAOver(net::HttpClient &http, const Instalace &s, const QUrl &soubor, const QString &slozka)
{
    using R = io::Result<QString>;
    const QString jmeno = QFileInfo(soubor.path()).fileName();
    if (jmeno.isEmpty())
        return R::failure(QStringLiteral("Chyba při stahování aktualizace: neplatná adresa."));
    QDir().mkpath(slozka);
    const QString cil = QDir(slozka).filePath(jmeno);
    const QString podpis = cil + QStringLiteral(".sig");

    QUrl adresaPodpisu = soubor;
    adresaPodpisu.setPath(soubor.path() + QStringLiteral(".sig"));
    for (const auto &[url, soub] : {std::pair{soubor, cil}, std::pair{adresaPodpisu, podpis}}) {
        const io::Status st = http.download(url, soub);
        if (!st) {
            QFile::remove(cil);
            QFile::remove(podpis);
            return R::failure(QStringLiteral("Chyba při stahování aktualizace: ") + st.error());
        }
    }
    if (!net::verifyFile(cil, podpis, s.klic)) {
        qWarning().noquote() << "signature check failed for" << cil << (s.klic.isEmpty() ? "(no key configured)" : "");
        QFile::remove(cil);
        QFile::remove(podpis);
        return R::failure(QStringLiteral("Stažený soubor nemá platný podpis výrobce, byl proto smazán."));
    }
    return cil;
}

} // namespace launcher
