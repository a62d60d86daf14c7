#pragma once
// What the exchange tests share: the test FTP server, a table's rows, a folder's files, a zip
// written from entries and read back.
#include "framework/testing/fixture.h"
#include "platform/db/db.h"
#include "platform/net/ftp.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <zip.h>

#include <map>

namespace exchange_testing {

// pyftpdlib on 127.0.0.1, one folder, one user; stopped with the test.
class FtpServer {
public:
    FtpServer()
    {
        m_proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The system interpreter: the Debian package installs the server module for it.
        m_proc.start(QStringLiteral("/usr/bin/python3"), {zt::sourcePath(QStringLiteral("service/consolidation/tests/ftp_server.py")),
                                                 m_dir.path(), QStringLiteral("pobocka"), QStringLiteral("Heslo 1")});
        if (m_proc.waitForReadyRead(15000))
            m_port = m_proc.readLine().trimmed().toInt();
    }
    ~FtpServer()
    {
        m_proc.kill();
        m_proc.waitForFinished(5000);
    }
    net::FtpSpojeni spojeni(const QString &heslo = QStringLiteral("Heslo 1")) const
    {
        return {QStringLiteral("127.0.0.1"), QStringLiteral("pobocka"), heslo, m_port, 10};
    }
    QString slozka() const { return m_dir.path(); }
    int port() const { return m_port; }

private:
    QTemporaryDir m_dir;
    QProcess m_proc;
    int m_port = 0;
};

inline QString vypis(const QString &slozka, const QString &tabulka)
{
    db::Database d(slozka);
    QStringList radky;
    for (const db::Record &r : d.select(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(tabulka))) {
        QStringList hodnoty;
        for (const QVariant &v : r.values())
            hodnoty << v.toString();
        radky << hodnoty.join(QLatin1Char('|'));
    }
    return radky.join(QLatin1Char('\n'));
}

// Every file of a folder tree, hidden ones included, with its size and a hash of its bytes.
inline QStringList otisk(const QString &slozka)
{
    QStringList v;
    QDirIterator it(slozka, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString s = it.next();
        const QByteArray b = zt::readFile(s);
        v << QStringLiteral("%1 %2 %3").arg(QDir(slozka).relativeFilePath(s)).arg(b.size())
                 .arg(QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha1).toHex()));
    }
    v.sort();
    return v;
}

inline void zapisZip(const QString &zip, const std::map<QByteArray, QByteArray> &vstupy)
{
    int err = 0;
    zip_t *z = zip_open(QFile::encodeName(zip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_TRUE(z);
    for (const auto &[nazev, obsah] : vstupy)
        zip_file_add(z, nazev.constData(), zip_source_buffer(z, obsah.constData(), zip_uint64_t(obsah.size()), 0), 0);
    ASSERT_EQ(zip_close(z), 0);
}

// Every entry of a zip by name.
inline std::map<QByteArray, QByteArray> vstupyZipu(const QString &zip)
{
    std::map<QByteArray, QByteArray> v;
    int err = 0;
    zip_t *z = zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY, &err);
    if (!z)
        return v;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_file_t *f = zip_fopen_index(z, zip_uint64_t(i), 0);
        if (!f || zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0)
            continue;
        QByteArray b(qsizetype(st.size), Qt::Uninitialized);
        if (zip_fread(f, b.data(), st.size) == zip_int64_t(st.size))
            v[QByteArray(st.name)] = b;
        zip_fclose(f);
    }
    zip_discard(z);
    return v;
}

} // namespace exchange_testing
