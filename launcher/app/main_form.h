#pragma once
// Main window of the launcher: a button per agenda program, backups, update check and news.
#include <QDateTime>
#include <QLabel>
#include <QMainWindow>
#include <QUrl>

#include <memory>

class QAction;
class QPlainTextEdit;

namespace net {
class HttpClient;
}

namespace launcher {

class TForm158;
enum class StavVerze;

// The version panel at the bottom; clickable only while it shows the hand cursor.
class TPanelVerze : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

class TFHlavni : public QMainWindow {
    Q_OBJECT
public:
    // exeDir: the launcher's folder (empty: where the executable lies).
    explicit TFHlavni(const QString &exeDir = {}, QWidget *parent = nullptr);
    ~TFHlavni() override;

    int ReleaseProgramu = 0;
    QDateTime posledni_zalohovani;
    QUrl soubor_ke_stazeni;

    // Starts one agenda program and returns when it has ended; the window is hidden meanwhile.
    void spust_a_cekej(const QString &program);
    void nastav_zalohovani();
    void zjisti_novou_verzi();
    void pnVerzeClick();
    void stahni_vzdalenou_pomoc();
    void acNapovedaExecute();

    StavVerze stavVerze() const { return m_stav; }
    TForm158 *dialogZalohovani();

    // Agenda programs: action name, caption, path relative to the launcher's folder.
    struct Modul {
        const char *akce;
        const char *popis;
        const char *program;
    };
    static const std::vector<Modul> &moduly();

signals:
    // The user chose to install a downloaded release: the program ends.
    void ukoncit();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void zobrazeni();
    void nastavStav(StavVerze stav, int nova = 0);
    void vratDopredu();
    QAction *akce(const QString &name, const QString &caption);

    QPlainTextEdit *m_scInfo;
    TPanelVerze *m_pnVerze;
    QAction *m_acZalohovat = nullptr;
    TForm158 *m_zalohovani = nullptr;
    std::unique_ptr<net::HttpClient> m_http;
    StavVerze m_stav;
    bool m_zobrazeno = false;
};

} // namespace launcher
