#pragma once
// "Konsolidace firem": the consolidation of companies and the exchange of company folders over
// FTP, with their settings in Plus/Zorvat.ini. Created once and kept for the program's run.
#include "platform/net/ftp.h"
#include "service/consolidation/settings.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QTabWidget;

namespace service {

class TFKonsolidace : public QDialog {
    Q_OBJECT
public:
    // Empty paths: the installation's own (program root, data root, the user's key file).
    explicit TFKonsolidace(QWidget *parent = nullptr, const QString &souborNastaveni = {}, const QString &dataRoot = {},
                           const QString &souborKlice = {});

    void FormShow();
    void FormClose();
    void acKonsolidovatExecute();
    void acOdeslatExecute();
    void acPrihratExecute();
    void scOdeslatDataChange();

    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    NastaveniKonsolidace collect() const;
    void load(const NastaveniKonsolidace &n);
    void zablokuj(bool ano);
    void prubehBajtu(qint64 hotovo, qint64 celkem);
    net::FtpSpojeni spojeni() const;

    QString m_souborNastaveni;
    QString m_dataRoot;
    QString m_souborKlice;
    bool m_bezi = false;

    QTabWidget *m_pages;
    QLineEdit *m_odeslatData;
    QCheckBox *m_cbUc, *m_cbMz, *m_cbFa, *m_cbMa, *m_cbZa, *m_cbZv;
    QPlainTextEdit *m_prihratZip, *m_prihratData;
    QLabel *m_lbPrihrat;
    QLineEdit *m_sumar;
    QPlainTextEdit *m_firmy;
    QLineEdit *m_adr1, *m_adr2, *m_adr3, *m_ico, *m_dic;
    QLabel *m_lbPostup;
    QLineEdit *m_docasna, *m_hostitel, *m_uzivatel, *m_heslo;
    QProgressBar *m_pb;
    QList<QAction *> m_akce;
};

} // namespace service
