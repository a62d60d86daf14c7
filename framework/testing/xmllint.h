#pragma once
// xmllint, the independent reader the schema tests check written files with. A test that cannot
// run it fails with the reason: a check that did not run is no pass.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace zt {

struct Xmllint {
    bool spusten = false; // ran to its end
    int kod = -1;
    QByteArray vystup, chyby;
    QString duvod;        // why it did not run
    bool ok() const { return spusten && kod == 0; }
};

inline Xmllint xmllint(const QStringList &argumenty, const QByteArray &vstup = {})
{
    Xmllint r;
    QProcess p;
    p.start(QStringLiteral("xmllint"), argumenty);
    if (!p.waitForStarted(30000)) {
        r.duvod = QStringLiteral("xmllint could not be started (%1); it comes with libxml2-utils").arg(p.errorString());
        return r;
    }
    if (!vstup.isEmpty())
        p.write(vstup);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        r.duvod = QStringLiteral("xmllint did not finish within 60 s");
        return r;
    }
    r.vystup = p.readAllStandardOutput();
    r.chyby = p.readAllStandardError();
    if (p.exitStatus() != QProcess::NormalExit) {
        r.duvod = QStringLiteral("xmllint crashed");
        return r;
    }
    r.spusten = true;
    r.kod = p.exitCode();
    return r;
}

// Success only when xmllint ran and accepted; else its words or why it did not run.
inline ::testing::AssertionResult xmllintPrijal(const QStringList &argumenty, const QByteArray &vstup = {})
{
    const Xmllint r = xmllint(argumenty, vstup);
    if (r.ok())
        return ::testing::AssertionSuccess();
    if (!r.spusten)
        return ::testing::AssertionFailure() << r.duvod.toStdString();
    return ::testing::AssertionFailure() << "xmllint " << argumenty.join(QLatin1Char(' ')).toStdString() << " (exit "
                                         << r.kod << "):\n"
                                         << r.chyby.toStdString();
}

// PATH emptied for the scope, as on a machine without the validator.
class BezPath {
public:
    BezPath() : m_path(qgetenv("PATH")) { qputenv("PATH", ""); }
    ~BezPath() { qputenv("PATH", m_path); }
    BezPath(const BezPath &) = delete;
    BezPath &operator=(const BezPath &) = delete;

private:
    QByteArray m_path;
};

} // namespace zt
