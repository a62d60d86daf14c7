/*
 * Sends and fetches single files over FTP and tests a login, with libcurl loaded at run time. Each
 * public call gets a fresh handle from nova, which checks the address and sets the login and the
 * timeouts. The call then adds its own options and hands the handle to proved, which runs the
 * transfer and logs a failure. The table of libcurl functions is shared by the whole process and
 * filled once.
 */
#include "platform/net/ftp.h"

#include <QByteArray>
#include <QFile>
#include <QUrl>
#include <QtGlobal>

#include <curl/curl.h>

#include <dlfcn.h>

#include <cctype>

#include <memory>
#include <mutex>

namespace net {

namespace {

// The library is loaded on the first transfer: linked, it and the libraries it brings in would
// cost the program milliseconds at every start, for a transfer that few runs make.
struct CurlApi {
    CURLcode (*global_init)(long) = nullptr;
    CURL *(*easy_init)() = nullptr;
    CURLcode (*easy_setopt)(CURL *, CURLoption, ...) = nullptr;
    CURLcode (*easy_perform)(CURL *) = nullptr;
    void (*easy_cleanup)(CURL *) = nullptr;
    const char *(*easy_strerror)(CURLcode) = nullptr;
};

// Returns the function table, or null when the library or one of its functions cannot be had. The
// static is initialised once even if several threads call, so a failed load is not tried again in
// this process. A non-null easy_init is the mark of success.
const CurlApi *curl()
{
    static const CurlApi api = [] {
        CurlApi a;
        // The library is not closed after a successful load, because the pointers in the table
        // must stay valid until the program ends.
        void *lib = dlopen(ZORVAT_LIBCURL, RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            qWarning("ftp: %s", dlerror());
            return a;
        }
        a.global_init = reinterpret_cast<decltype(a.global_init)>(dlsym(lib, "curl_global_init"));
        a.easy_setopt = reinterpret_cast<decltype(a.easy_setopt)>(dlsym(lib, "curl_easy_setopt"));
        a.easy_perform = reinterpret_cast<decltype(a.easy_perform)>(dlsym(lib, "curl_easy_perform"));
        a.easy_cleanup = reinterpret_cast<decltype(a.easy_cleanup)>(dlsym(lib, "curl_easy_cleanup"));
        a.easy_strerror = reinterpret_cast<decltype(a.easy_strerror)>(dlsym(lib, "curl_easy_strerror"));
        a.easy_init = reinterpret_cast<decltype(a.easy_init)>(dlsym(lib, "curl_easy_init"));
        if (!a.global_init || !a.easy_setopt || !a.easy_perform || !a.easy_cleanup || !a.easy_strerror || !a.easy_init) {
            qWarning("ftp: %s lacks a function this client calls", ZORVAT_LIBCURL);
            // Makes a partly filled table look the same to callers as a library that did not load.
            a.easy_init = nullptr;
        }
        return a;
    }();
    return api.easy_init ? &api : nullptr;
}

// Tests the ASCII form of a host: at most 253 characters, in labels of 1 to 63 letters, digits and
// hyphens, with no hyphen at either end of a label. "a..b" fails on the empty label between the
// dots, and a trailing dot fails the same way. An IPv4 address passes, its numbers being labels
// too.
bool jeNazevHostitele(const QByteArray &ace)
{
    if (ace.isEmpty() || ace.size() > 253)
        return false;
    for (const QByteArray &cast : ace.split('.')) {
        if (cast.isEmpty() || cast.size() > 63 || cast.startsWith('-') || cast.endsWith('-'))
            return false;
        // The cast to uchar is needed because isalnum is undefined for negative values other than
        // EOF, which a plain char can hold.
        for (const char c : cast)
            if (!(std::isalnum(uchar(c)) || c == '-'))
                return false;
    }
    return true;
}

// unique_ptr calls this only for a non-null handle, and such a handle exists only if curl() gave a
// table, so the result is used unchecked.
struct Uklid {
    void operator()(CURL *c) const { curl()->easy_cleanup(c); }
};
using Curl = std::unique_ptr<CURL, Uklid>;

// Builds a handle with the options that login, upload and download share. It comes back empty when
// the library is missing, no handle can be made or the address is refused, so callers must test
// it.
Curl nova(const FtpSpojeni &s, const QString &nazev)
{
    const CurlApi *api = curl();
    if (!api)
        return {};
    static std::once_flag jednou;
    // The global setup has to come before the first handle, and call_once keeps two threads from
    // running it together.
    std::call_once(jednou, [api] { api->global_init(CURL_GLOBAL_DEFAULT); });
    Curl c(api->easy_init());
    if (!c)
        return c;
    const io::Result<FtpAdresa> adresa = ftpAdresa(s.hostitel, s.port);
    if (!adresa) {
        qWarning("ftp: %s", qPrintable(adresa.error()));
        return {};
    }
    // The name as one path segment of the login folder; never a path of its own.
    const QByteArray url = QByteArrayLiteral("ftp://") + adresa->hostitel + ':' + QByteArray::number(adresa->port) + '/'
                           + QUrl::toPercentEncoding(nazev);
    // libcurl copies string options, so the temporary byte arrays below may end with their
    // statements.
    curl()->easy_setopt(c.get(), CURLOPT_URL, url.constData());
    curl()->easy_setopt(c.get(), CURLOPT_PROTOCOLS_STR, "ftp");
    curl()->easy_setopt(c.get(), CURLOPT_USERNAME, s.uzivatel.toUtf8().constData());
    curl()->easy_setopt(c.get(), CURLOPT_PASSWORD, s.heslo.toUtf8().constData());
    curl()->easy_setopt(c.get(), CURLOPT_FTP_USE_EPSV, 1L);
    curl()->easy_setopt(c.get(), CURLOPT_TRANSFERTEXT, 0L);
    curl()->easy_setopt(c.get(), CURLOPT_CONNECTTIMEOUT, long(s.limitSpojeniS));
    curl()->easy_setopt(c.get(), CURLOPT_FTP_RESPONSE_TIMEOUT, long(s.limitSpojeniS));
    // Keeps libcurl from using signals for its timeouts, which could disturb other threads of the
    // program.
    curl()->easy_setopt(c.get(), CURLOPT_NOSIGNAL, 1L);
    return c;
}

// Passes on the byte counts of the direction in use; the second half of the pair is true for an
// upload. Returning 0 lets the transfer go on.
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

// Gives libcurl up to size * n bytes. A 0 at the end of the file means that the upload is
// complete, so a read error has to become the abort code instead.
size_t ctiSoubor(char *buf, size_t size, size_t n, void *data)
{
    const qint64 r = static_cast<QFile *>(data)->read(buf, qint64(size * n));
    return r < 0 ? CURL_READFUNC_ABORT : size_t(r);
}

// libcurl fails the transfer when fewer bytes are reported than it offered, so an error, reported
// as 0, and a short write both stop it.
size_t zapisSoubor(char *buf, size_t size, size_t n, void *data)
{
    const qint64 w = static_cast<QFile *>(data)->write(buf, qint64(size * n));
    return w < 0 ? 0 : size_t(w);
}

bool proved(CURL *c, const char *co, const FtpPrubeh &prubeh, bool nahoru)
{
    std::pair<const FtpPrubeh *, bool> data{&prubeh, nahoru};
    // libcurl makes no progress calls unless NOPROGRESS is cleared, so that is done only when
    // someone listens.
    if (prubeh) {
        curl()->easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &hlasPrubeh);
        curl()->easy_setopt(c, CURLOPT_XFERINFODATA, &data);
        curl()->easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    }
    const CURLcode rc = curl()->easy_perform(c);
    if (rc != CURLE_OK) {
        qWarning("ftp %s: %s", co, curl()->easy_strerror(rc));
        return false;
    }
    return true;
}

} // namespace

io::Result<FtpAdresa> ftpAdresa(const QString &pole, int port)
{
    const QString text = pole.trimmed();
    const auto odmitnuto = [&] {
        return io::Result<FtpAdresa>::failure(
            QStringLiteral("Hostitel FTP serveru „%1“ není platný: zadejte jen název nebo adresu serveru, případně za "
                           "dvojtečkou číslo portu (např. ftp.firma.cz nebo 192.168.1.10:2121).")
                .arg(text));
    };
    FtpAdresa a;
    a.port = port;
    QString hostitel = text;
    // A port after the host: the last colon, past the brackets of an IPv6 address.
    const qsizetype dvojtecka = text.lastIndexOf(QLatin1Char(':'));
    const bool ipv6 = text.startsWith(QLatin1Char('['));
    if (dvojtecka >= 0 && (!ipv6 || dvojtecka > text.indexOf(QLatin1Char(']')))) {
        const QString cislo = text.mid(dvojtecka + 1);
        bool ok = false;
        const int p = cislo.toInt(&ok);
        // toInt takes a sign, so "+21" would pass the range test; signs are therefore refused
        // separately. An empty number, as in "server:", fails the conversion.
        if (!ok || p < 1 || p > 65535 || cislo.startsWith(QLatin1Char('+')) || cislo.startsWith(QLatin1Char('-')))
            return odmitnuto();
        a.port = p;
        hostitel = text.left(dvojtecka);
    }
    if (ipv6) {
        // The shortest host accepted has two characters between the brackets, as in "[::]".
        if (!hostitel.endsWith(QLatin1Char(']')) || hostitel.size() < 4)
            return odmitnuto();
        for (const QChar c : QStringView(hostitel).mid(1, hostitel.size() - 2))
            if (!(c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'))
                  || c == QLatin1Char(':') || c == QLatin1Char('.')))
                return odmitnuto();
        a.hostitel = hostitel.toLatin1();
        return a;
    }
    // toAce gives an empty array for a name it cannot convert, and the check below refuses that as
    // well.
    a.hostitel = QUrl::toAce(hostitel);
    if (!jeNazevHostitele(a.hostitel))
        return odmitnuto();
    return a;
}

bool ftpOverPrihlaseni(const FtpSpojeni &s)
{
    // With an empty name the address ends at the login folder, so no file is asked for.
    Curl c = nova(s, QString());
    if (!c)
        return false;
    // Logging in and listing nothing is enough to know the server takes us.
    curl()->easy_setopt(c.get(), CURLOPT_NOBODY, 1L);
    return proved(c.get(), "login", {}, false);
}

bool ftpPosli(const FtpSpojeni &s, const QString &soubor, const QString &nazevNaServeru, const FtpPrubeh &prubeh)
{
    // Opened before the handle is made, so an unreadable file fails without reaching the server.
    // It is also declared before the handle and so outlives it, as the read callback uses it.
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning("ftp upload: cannot read %s", qPrintable(soubor));
        return false;
    }
    Curl c = nova(s, nazevNaServeru);
    if (!c)
        return false;
    curl()->easy_setopt(c.get(), CURLOPT_UPLOAD, 1L);
    curl()->easy_setopt(c.get(), CURLOPT_READFUNCTION, &ctiSoubor);
    curl()->easy_setopt(c.get(), CURLOPT_READDATA, &f);
    curl()->easy_setopt(c.get(), CURLOPT_INFILESIZE_LARGE, curl_off_t(f.size()));
    return proved(c.get(), "upload", prubeh, true);
}

bool ftpStahni(const FtpSpojeni &s, const QString &nazevNaServeru, const QString &soubor, const FtpPrubeh &prubeh)
{
    QFile f(soubor);
    // The target is emptied before the connection is tried, so after a failure an empty or partial
    // file can remain.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning("ftp download: cannot write %s", qPrintable(soubor));
        return false;
    }
    Curl c = nova(s, nazevNaServeru);
    if (!c)
        return false;
    curl()->easy_setopt(c.get(), CURLOPT_WRITEFUNCTION, &zapisSoubor);
    curl()->easy_setopt(c.get(), CURLOPT_WRITEDATA, &f);
    const bool ok = proved(c.get(), "download", prubeh, false);
    // Closing flushes what is still buffered, so a full disk may show only now; the error is
    // therefore read after it.
    f.close();
    return ok && f.error() == QFileDevice::NoError;
}

} // namespace net
