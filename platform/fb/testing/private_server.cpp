/*
 * Runs a throwaway Firebird server for as long as one PrivateServer object lives. The constructor
 * does all the work: prepare() fills the temporary root, makes the security database with isql-fb,
 * then calls start() until a database can be created with the new password. Each step reports by
 * text, where empty means success, and the final text lands in m_error. The port in m_settings is
 * set only once start() has seen it accept a connection, so settings() is of use only while
 * error() is empty.
 */
#include "platform/fb/testing/private_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fb::testing {

namespace {

// The order of the list is the preference; an empty result means none exists, which prepare()
// reports as missing packages.
QString firstExisting(const QStringList &candidates)
{
    for (const QString &c : candidates)
        if (QFileInfo::exists(c))
            return c;
    return {};
}

QString fbLibDir()
{
    return firstExisting({QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0"),
                          QStringLiteral("/usr/lib/aarch64-linux-gnu/firebird/3.0"),
                          QStringLiteral("/usr/lib/firebird/3.0")});
}

// Binding to port 0 lets the kernel choose, and getsockname() reads the choice back. The socket is
// closed before returning, so the number is a candidate and not a reservation. 0 means failure.
int freePort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0
        && ::getsockname(s, reinterpret_cast<sockaddr *>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

// Shows only that something listens on the loopback port, not whose server it is; prepare()
// settles that with its probe database.
bool accepts(int port)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(quint16(port));
    const bool ok = ::connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

// Opening with WriteOnly truncates, so start() can rewrite firebird.conf on each attempt.
bool write(const QString &path, const QByteArray &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

// With FIREBIRD set, the server and the embedded isql read their configuration and messages from
// that folder. The security database must be named here too: the default is the system's.
bool writeConf(const QString &root, int port)
{
    // The first arg() fills %1 with the port; the second fills both places of %2 with the root.
    return write(root + QStringLiteral("/firebird.conf"),
                 QStringLiteral("RemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\n"
                                "ServerMode = Super\nTempDirectories = %2/tmp\nUdfAccess = None\n"
                                "SecurityDatabase = %2/security3.fdb\n")
                     .arg(port)
                     .arg(root)
                     .toUtf8());
}

} // namespace

// A failure does not throw, so callers must look at error() before using the server.
PrivateServer::PrivateServer(const QStringList &aliases)
{
    m_error = prepare(aliases);
}

// Runs before the members are destroyed, so the server gets its chance to end by itself before
// m_root removes the folder beneath it.
PrivateServer::~PrivateServer()
{
    stop();
}

QString PrivateServer::file(const QString &name) const
{
    return m_root.filePath(QStringLiteral("data/") + name);
}

QString PrivateServer::prepare(const QStringList &aliases)
{
    if (!m_root.isValid())
        return QStringLiteral("no temporary folder");
    const QString root = m_root.path();
    const QString lib = fbLibDir();
    const QString serverBin = firstExisting({QStringLiteral("/usr/sbin/firebird")});
    const QString isql = firstExisting({QStringLiteral("/usr/bin/isql-fb")});
    if (lib.isEmpty() || serverBin.isEmpty() || isql.isEmpty())
        return QStringLiteral("firebird3.0-server and firebird3.0-utils are not installed");

    QDir(root).mkpath(QStringLiteral("data"));
    QDir(root).mkpath(QStringLiteral("lock"));
    QDir(root).mkpath(QStringLiteral("tmp"));
    // The alias "demo" becomes the line "demo = <root>/data/demo.fdb".
    QString aliasy = QStringLiteral("security.db = %1/security3.fdb\n{\n\tRemoteAccess = false\n}\n").arg(root);
    for (const QString &a : aliases)
        aliasy += QStringLiteral("%1 = %2\n").arg(a, file(a + QStringLiteral(".fdb")));
    // isql needs a configuration naming the security database before any port is chosen. 3050 only
    // fills the line here; start() writes the file again with the real port.
    if (!writeConf(root, 3050) || !write(root + QStringLiteral("/databases.conf"), aliasy.toUtf8())
        || !QFile::copy(lib + QStringLiteral("/firebird.msg"), root + QStringLiteral("/firebird.msg"))
        || !QFile::copy(lib + QStringLiteral("/plugins.conf"), root + QStringLiteral("/plugins.conf")))
        return QStringLiteral("cannot prepare the server folder");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD"), root);
    env.insert(QStringLiteral("FIREBIRD_LOCK"), root + QStringLiteral("/lock"));
    env.insert(QStringLiteral("FIREBIRD_TMP"), root + QStringLiteral("/tmp"));
    // Firebird clients take a default login from these two variables, so values inherited from the
    // caller's environment must not reach isql.
    env.remove(QStringLiteral("ISC_USER"));
    env.remove(QStringLiteral("ISC_PASSWORD"));

    // A new security database, made and given its administrator directly (embedded): nothing of
    // the system's server is read or changed.
    QString password;
    // Base 36 yields only digits and lower-case letters, at most 7 per number and 28 in all, so
    // the password fits between quotes in the script below without escaping.
    for (int i = 0; i < 4; ++i)
        password += QString::number(QRandomGenerator::system()->generate(), 36);
    QProcess setup;
    setup.setProcessChannelMode(QProcess::MergedChannels);
    setup.setProcessEnvironment(env);
    setup.setWorkingDirectory(root);
    setup.start(isql, {QStringLiteral("-q")});
    if (!setup.waitForStarted(10000))
        return QStringLiteral("isql-fb does not start");
    setup.write(QStringLiteral("create database '%1/security3.fdb' user SYSDBA;\n"
                               "create or alter user SYSDBA password '%2' using plugin Srp;\ncommit;\nquit;\n")
                    .arg(root, password)
                    .toUtf8());
    // End of input, so isql cannot sit waiting for further statements.
    setup.closeWriteChannel();
    if (!setup.waitForFinished(30000) || setup.exitCode() != 0)
        return QStringLiteral("cannot set the administrator password: ") + QString::fromUtf8(setup.readAll());

    m_settings.host = QStringLiteral("127.0.0.1");
    m_settings.user = QStringLiteral("SYSDBA");
    m_settings.password = password;
    // The free port is only free when asked: a server of a test running beside may take it before
    // ours listens, and would then answer in its place. The server is ours when our password
    // creates a database through it; otherwise it goes and another port is tried.
    QString why;
    // The probe's name changes with each attempt because create() fails on an existing file, and
    // an earlier attempt may have left one.
    for (int pokus = 0; pokus < 5; ++pokus) {
        why = start(serverBin, env, root);
        if (why.isEmpty()) {
            try {
                Database::create(m_settings, file(QStringLiteral("probe%1.fdb").arg(pokus)));
                return {};
            } catch (const Error &e) {
                why = QStringLiteral("the server on port %1 does not take our login: %2")
                          .arg(m_settings.port)
                          .arg(e.message());
            }
        }
        // m_server must be at rest before start() can use it again.
        stop();
    }
    return why;
}

// Makes one attempt on a new port. The configuration has to be written before the process starts,
// since that is where the server learns its port. After a failure the process may still be
// running; prepare() calls stop() for that.
QString PrivateServer::start(const QString &serverBin, const QProcessEnvironment &env, const QString &root)
{
    const int port = freePort();
    if (port == 0)
        return QStringLiteral("no free port");
    if (!writeConf(root, port))
        return QStringLiteral("cannot prepare the server folder");
    m_server.setProcessEnvironment(env);
    m_server.setWorkingDirectory(root);
    // A test that crashes takes its server with it.
    m_server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.start(serverBin, {});
    if (!m_server.waitForStarted(10000))
        return QStringLiteral("the server does not start");
    // At most 200 pauses of 50 ms, about 10 seconds; a server that exits early ends the wait at
    // once with its own output as the reason.
    for (int i = 0; i < 200 && !accepts(port); ++i) {
        if (m_server.state() == QProcess::NotRunning)
            return QStringLiteral("the server stopped: ") + QString::fromUtf8(m_server.readAll());
        QThread::msleep(50);
    }
    // The loop also ends when its tries run out, so one last probe tells the two outcomes apart.
    if (!accepts(port))
        return QStringLiteral("the server does not listen on port %1").arg(port);
    m_settings.port = port;
    return {};
}

// Does nothing when no process runs, so it may be called after any failed start and again from the
// destructor. Asks with SIGTERM first and kills after 10 seconds.
void PrivateServer::stop()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(10000)) {
            m_server.kill();
            m_server.waitForFinished(5000);
        }
    }
}

} // namespace fb::testing
