#pragma once
// A Firebird server of the test's own: a temporary root folder with its configuration, its own
// security database with a random administrator password, listening on a free loopback port.
// The system's server and its settings are not touched.
#include "platform/fb/firebird.h"

#include <QProcess>
#include <QTemporaryDir>

namespace fb::testing {

class PrivateServer {
public:
    // Each alias names the file data/<alias>.fdb of the server's folder, as a user would type it.
    explicit PrivateServer(const QStringList &aliases = {});
    ~PrivateServer();

    // Empty when the server runs; otherwise why it could not start.
    const QString &error() const { return m_error; }
    const Settings &settings() const { return m_settings; }
    // A database file path inside the server's folder.
    QString file(const QString &name) const;

private:
    QString prepare(const QStringList &aliases);
    QString start(const QString &serverBin, const QProcessEnvironment &env, const QString &root);
    void stop();

    QTemporaryDir m_root;
    QProcess m_server;
    Settings m_settings;
    QString m_error;
};

} // namespace fb::testing
