#pragma once
// The journal checks of the tab "Účetnictví": address refill (TForm12), accounts and
// performances without turnover (TForm17, TForm18), addresses without movement (TForm48).
#include "framework/base/company_context.h"
#include "service/journaltools/journal_checks.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace service {

class TForm12 : public QDialog {
    Q_OBJECT
public:
    TForm12(const framework::Firma &firma, QWidget *parent = nullptr);
    void Button1Click(); // "Start"

protected:
    void showEvent(QShowEvent *event) override;

private:
    framework::Firma m_firma;
    QLineEdit *m_dodOdb;
};

// Two lists side by side and a count label; TForm17 and TForm18 differ in their check.
class SeznamyBezObratu : public QDialog {
    Q_OBJECT
public:
    void Button1Click(); // "Start"

protected:
    using Kontrola = std::function<io::Result<BezObratu>(db::Database &)>;
    SeznamyBezObratu(const framework::Firma &firma, const QString &name, const QString &caption,
                     const QString &levyTitulek, Kontrola kontrola, std::function<QString(const BezObratu &)> pocet,
                     QWidget *parent);
    void showEvent(QShowEvent *event) override;

private:
    void vyprazdni();

    framework::Firma m_firma;
    Kontrola m_kontrola;
    std::function<QString(const BezObratu &)> m_pocet;
    QListWidget *m_vlevo;
    QListWidget *m_vpravo;
    QLabel *m_pocetLabel;
};

class TForm17 : public SeznamyBezObratu {
    Q_OBJECT
public:
    TForm17(const framework::Firma &firma, QWidget *parent = nullptr);
};

class TForm18 : public SeznamyBezObratu {
    Q_OBJECT
public:
    TForm18(const framework::Firma &firma, QWidget *parent = nullptr);
};

class TForm48 : public QDialog {
    Q_OBJECT
public:
    TForm48(const framework::Firma &firma, QWidget *parent = nullptr);
    void Button1Click(); // "Start"

protected:
    void showEvent(QShowEvent *event) override;

private:
    framework::Firma m_firma;
    QListWidget *m_seznam;
    QLabel *m_pocetLabel;
};

} // namespace service
