#include "platform/net/ftp.h"

#include <QByteArray>
#include <QFile>
#include <QUrl>
#include <QtGlobal>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace net {

namespace {

using Curl = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

Curl nova(const FtpSpojeni &s, const QString &nazev)
{
    static std::once_flag jednou;
    std::call_once(jednou, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    Curl c(curl_easy_init(), &curl_easy_cleanup);
    if (!c)
        return c;
    // The name as one path segment of the login folder; never a path of its own.
    const QByteArray url = QByteArrayLiteral("ftp://") + QUrl::toAce(s.hostitel.trimmed()) + ':' + QByteArray::number(s.port)
                           + '/' + QUrl::toPercentEncoding(nazev);
    curl_easy_setopt(c.get(), CURLOPT_URL, url.constData());
    curl_easy_setopt(c.get(), CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c.get(), CURLOPT_USERNAME, s.uzivatel.toUtf8().constData());
    curl_easy_setopt(c.get(), CURLOPT_PASSWORD, s.heslo.toUtf8().constData());
    curl_easy_setopt(c.get(), CURLOPT_FTP_USE_EPSV, 1L);
    curl_easy_setopt(c.get(), CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(c.get(), CURLOPT_CONNECTTIMEOUT, long(s.limitSpojeniS));
    curl_easy_setopt(c.get(), CURLOPT_FTP_RESPONSE_TIMEOUT, long(s.limitSpojeniS));
    curl_easy_setopt(c.get(), CURLOPT_NOSIGNAL, 1L);
    return c;
}

int hlasPrubeh(void *data, curl_off_t dlCelkem, curl_off_t dlHotovo, curl_off_t ulCelkem, curl_off_t ulHotovo)
{
    const auto *p = static_cast<const std::pair<const FtpPrubeh *, bool> *>(data);
    if (*p->first) {
        if (p->second)
            (*p->first)(qint64(ulHotovo), qint64(ulCelkem));
        else
            (*p->first)(qint64(dlHotovo), qint64(dlCelkem));
    }
    return 0;
}

size_t ctiSoubor(char *buf, size_t size, size_t n, void *data)
{
    const qint64 r = static_cast<QFile *>(data)->read(buf, qint64(size * n));
    return r < 0 ? CURL_READFUNC_ABORT : size_t(r);
}

size_t zapisSoubor(char *buf, size_t size, size_t n, void *data)
{
    const qint64 w = static_cast<QFile *>(data)->write(buf, qint64(size * n));
    return w < 0 ? 0 : size_t(w);
}

bool proved(CURL *c, const char *co, const FtpPrubeh &prubeh, bool nahoru)
{
    std::pair<const FtpPrubeh *, bool> data{&prubeh, nahoru};
    if (prubeh) {
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &hlasPrubeh);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, &data);
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    }
    const CURLcode rc = curl_easy_perform(c);
    if (rc != CURLE_OK) {
        qWarning("ftp %s: %s", co, curl_easy_strerror(rc));
        return false;
    }
    return true;
}

} // namespace

bool ftpOverPrihlaseni(const FtpSpojeni &s)
{
    Curl c = nova(s, QString());
    if (!c)
        return false;
    // Logging in and listing nothing is enough to know the server takes us.
    curl_easy_setopt(c.get(), CURLOPT_NOBODY, 1L);
    return proved(c.get(), "login", {}, false);
}

bool ftpPosli(const FtpSpojeni &s, const QString &soubor, const QString &nazevNaServeru, const FtpPrubeh &prubeh)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning("ftp upload: cannot read %s", qPrintable(soubor));
        return false;
    }
    Curl c = nova(s, nazevNaServeru);
    if (!c)
        return false;
    curl_easy_setopt(c.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c.get(), CURLOPT_READFUNCTION, &ctiSoubor);
    curl_easy_setopt(c.get(), CURLOPT_READDATA, &f);
    curl_easy_setopt(c.get(), CURLOPT_INFILESIZE_LARGE, curl_off_t(f.size()));
    return proved(c.get(), "upload", prubeh, true);
}

bool ftpStahni(const FtpSpojeni &s, const QString &nazevNaServeru, const QString &soubor, const FtpPrubeh &prubeh)
{
    QFile f(soubor);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning("ftp download: cannot write %s", qPrintable(soubor));
        return false;
    }
    Curl c = nova(s, nazevNaServeru);
    if (!c)
        return false;
    curl_easy_setopt(c.get(), CURLOPT_WRITEFUNCTION, &zapisSoubor);
    curl_easy_setopt(c.get(), CURLOPT_WRITEDATA, &f);
    const bool ok = proved(c.get(), "download", prubeh, false);
    f.close();
    return ok && f.error() == QFileDevice::NoError;
}

} // namespace net
