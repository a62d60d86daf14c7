#pragma once
// "ExportDat": the company-year folder and the Firebird database file, the tables to export, and
// the run. The folder and file are remembered in nastaveni.ini, the administrator password in
// the installation's secret store.
#include <QDialog>
#include <QMap>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;

namespace service {

class TExportDat : public QDialog {
    Q_OBJECT
public:
    explicit TExportDat(QWidget *parent = nullptr);

    void FormShow();
    void FormClose();
    void scSlozkaChange();
    void acExportExecute();
    void acZalozDatabaziExecute();
    void acZpetExecute();

    int rok() const { return m_rok; }
    bool bezi() const { return m_bezi; }

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;

private:
    QString nastaveniIni() const;
    QString instalaceIni() const;
    QString slozkaDat() const;
    bool ulozZadaneHeslo();

    QLineEdit *m_fbSoubor;
    QLineEdit *m_slozka;
    QLineEdit *m_heslo;
    QLabel *m_rokLabel;
    QLabel *m_tabulka;
    QAction *m_export;
    QAction *m_zaloz;
    QMap<QString, QCheckBox *> m_boxy;
    int m_rok = 0;
    bool m_bezi = false;
};

} // namespace service
