#pragma once
// Drives company_writer, the second program of the swap tests.
#include <QProcess>
#include <QRegularExpression>
#include <QString>

class Pisar {
public:
    explicit Pisar(const QString &slozka)
    {
        m_proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_proc.start(QStringLiteral(ZORVAT_COMPANY_WRITER), {slozka});
    }
    ~Pisar()
    {
        if (m_proc.state() != QProcess::NotRunning) {
            m_proc.kill();
            m_proc.waitForFinished(10000);
        }
    }
    // Its open waits (the folder is held) or it was refused: false when neither came.
    bool ceka() { return radekDo([](const QString &r) { return r == QLatin1String("cekam") || r.startsWith(QLatin1String("chyba")); }); }
    // At least `kolik` documents written, or refused.
    bool zapsal(int kolik)
    {
        return m_zapsano >= kolik || !m_chyba.isEmpty() || radekDo([&](const QString &r) { return m_zapsano >= kolik || r.startsWith(QLatin1String("chyba")); });
    }
    // Stops it: the documents it reported saved; the refusal, if any, in chyba().
    int skonci()
    {
        m_proc.closeWriteChannel();
        radekDo([](const QString &r) { return r == QLatin1String("konec"); });
        m_proc.waitForFinished(30000);
        return m_zapsano;
    }
    // Stops writing with the folder still open: the documents written.
    int zastav()
    {
        m_proc.write("stuj\n");
        radekDo([](const QString &r) { return r == QLatin1String("stojim") || r.startsWith(QLatin1String("chyba")); });
        return m_zapsano;
    }
    // Killed as a crash kills it: its log stays beside the file.
    void zabij()
    {
        m_proc.kill();
        m_proc.waitForFinished(10000);
    }
    const QString &chyba() const { return m_chyba; }

private:
    template <typename F>
    bool radekDo(F hotovo)
    {
        for (;;) {
            while (!m_proc.canReadLine())
                if (!m_proc.waitForReadyRead(60000))
                    return false;
            const QString r = QString::fromUtf8(m_proc.readLine()).trimmed();
            if (r.startsWith(QLatin1String("zapsano ")))
                m_zapsano = r.mid(8).toInt();
            if (r.startsWith(QLatin1String("chyba ")))
                m_chyba = r.mid(6);
            if (hotovo(r))
                return true;
        }
    }

    QProcess m_proc;
    int m_zapsano = 0;
    QString m_chyba;
};
