#include "framework/forms/agenda_window.h"

#include "framework/base/globals.h"
#include "framework/base/key_filters.h"
#include "framework/forms/background_picture.h"
#include "framework/forms/tag.h"
#include "framework/store/value_store.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/program.h"
#include "framework/ui/window_registry.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace framework {

namespace {
class FiltrKlaves : public QObject {
public:
    FiltrKlaves(QLineEdit *pole, std::function<void(QChar &, const QString &)> filtr)
        : QObject(pole), m_filtr(std::move(filtr))
    {
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->text().isEmpty() || k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        QChar key = k->text().at(0);
        auto *pole = static_cast<QLineEdit *>(o);
        // A selected text is replaced by the key, so it does not count against the limit.
        const QChar napsany = key;
        m_filtr(key, pole->hasSelectedText() ? QString() : pole->text());
        if (key.isNull())
            return true;
        // A filter may turn the key into another character (a comma into a point).
        if (key != napsany) {
            pole->insert(QString(key));
            return true;
        }
        return false;
    }

private:
    std::function<void(QChar &, const QString &)> m_filtr;
};

class FiltrPoklepu : public QObject {
public:
    FiltrPoklepu(QObject *parent, std::function<void()> poklepani) : QObject(parent), m_poklepani(std::move(poklepani)) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::MouseButtonDblClick)
            return false;
        m_poklepani();
        return true;
    }

private:
    std::function<void()> m_poklepani;
};
} // namespace

VolbaFirmy::VolbaFirmy(QWidget *panel, QBoxLayout *bar, const QString &tlacitko)
    : popisek(new QLabel(textBezFirmy(), panel))
    , seznam(new QComboBox(panel))
    , zmenit(new QPushButton(QStringLiteral("Změnit"), panel))
{
    popisek->setObjectName(QStringLiteral("lbFirma"));
    popisek->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    seznam->setObjectName(QStringLiteral("ComboBox1"));
    seznam->setMaxVisibleItems(30);
    seznam->hide();
    zmenit->setObjectName(tlacitko);
    bar->addWidget(popisek, 1);
    bar->addWidget(seznam, 1);
    bar->addWidget(zmenit);
}

void VolbaFirmy::nabidni(const QStringList &firmy, const QString &vybrana)
{
    seznam->clear();
    // With nothing to choose the list could never be left.
    zmenit->setVisible(firmy.isEmpty());
    seznam->addItems(firmy);
    seznam->setCurrentIndex(int(firmy.indexOf(vybrana)));
    popisek->hide();
    seznam->show();
    seznam->setFocus();
    if (seznam->window()->isVisible() && !firmy.isEmpty())
        seznam->showPopup();
}

void VolbaFirmy::zavri()
{
    seznam->hide();
    popisek->show();
    zmenit->show();
}

PrubehAktualizace prubehSCekanim()
{
    return {[](const QString &text) { cekej(text); }, [] { necekej(); }};
}

QFrame *panelOkna(QWidget *parent, const QString &name)
{
    auto *p = new QFrame(parent);
    p->setObjectName(name);
    p->setFrameShape(QFrame::Panel);
    p->setAutoFillBackground(true);
    return p;
}

QAction *akceOkna(QWidget *okno, const QString &caption, const QString &name, bool firma, QBoxLayout *sloupec,
                  std::function<void(QAction *)> spust)
{
    auto *action = new QAction(caption, okno);
    action->setObjectName(name);
    setTag(action, firma ? 1 : 0);
    okno->addAction(action);
    if (spust)
        QObject::connect(action, &QAction::triggered, okno,
                         [action, spust = std::move(spust)] { guarded([&] { spust(action); }); });
    if (sloupec)
        tlacitkoAkce(action, sloupec);
    return action;
}

QString firmaPriStartu(const QString &exeDir, const QString &klic)
{
    NastavGlobal(exeDir);
    return cti_ini_text(zorvatIni(), QStringLiteral("Firma"), klic, {});
}

StavOkna otevriFirmuOkna(QWidget *okno, const std::function<OtevreniFirmy()> &otevri)
{
    StavOkna stav = StavOkna::Neotevreno;
    guarded([&] {
        const OtevreniFirmy o = otevri();
        stav = o.stav;
        if (stav == StavOkna::Konec)
            ukonciProgram(okno, o.zprava);
        else if (!o.zprava.isEmpty())
            ui::error(o.zprava);
    });
    return stav;
}

QString prevezmiVolbu(const VolbaFirmy &volba, const QString &klic)
{
    const QString firma = volba.seznam->currentText();
    if (!firma.isEmpty())
        zapis_ini_text(zorvatIni(), QStringLiteral("Firma"), klic, firma);
    return firma;
}

void dokonciVolbu(QWidget *okno, VolbaFirmy &volba, const Firma &firma)
{
    okno->update();
    volba.zavri();
    if (firma.otevrena())
        notifyCompanyChanged(firma);
}

void pozadiFirmy(QLabel *obrazek, const Firma &firma)
{
    Hodnoty hodnoty(firma.ucet());
    nacti_pozadi(obrazek, hodnoty);
}

void zmenPozadiFirmy(QLabel *obrazek, const Firma &firma)
{
    if (!firma.otevrena())
        return;
    guarded([&] {
        Hodnoty hodnoty(firma.ucet());
        vyber_pozadi(obrazek, hodnoty);
    });
}

void ukonciProgram(QWidget *okno, const QString &zprava)
{
    if (!zprava.isEmpty())
        ui::error(zprava);
    QTimer::singleShot(0, okno, &QWidget::close);
}

void poklepNaPozadi(QLabel *obrazek, std::function<void()> poklepani)
{
    obrazek->installEventFilter(new FiltrPoklepu(obrazek, std::move(poklepani)));
}

const QString &textBezFirmy()
{
    static const QString s = QStringLiteral("Vyber firmu --->");
    return s;
}

QPushButton *tlacitkoAkce(QAction *action, QBoxLayout *sloupec)
{
    auto *b = new QPushButton(action->text(), sloupec->parentWidget());
    b->setObjectName(QStringLiteral("bt") + action->objectName().mid(2));
    QObject::connect(b, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, b, [action, b] {
        b->setVisible(action->isVisible());
        b->setEnabled(action->isEnabled());
    });
    sloupec->addWidget(b);
    return b;
}

bool smiBezetAkce(const QAction *action, bool firmaOtevrena)
{
    if (tag(action) != 1 || firmaOtevrena)
        return true;
    ui::information(QStringLiteral("Nejdříve vyberte firmu."));
    return false;
}

bool otevriRegistrovane(const QString &name, QWidget *parent, const Firma &firma)
{
    const OtevriOkno open = registeredWindow(name);
    if (!open) {
        ui::information(QStringLiteral("Tato funkce zatím není k dispozici."));
        return false;
    }
    open(parent, firma);
    return true;
}

void filtrujCelaCisla(QLineEdit *pole, int cislic)
{
    filtrujKlavesy(pole, [cislic](QChar &key, const QString &text) { filtr_cislo(key, text, 2, cislic); });
}

void filtrujDesetinna(QLineEdit *pole, int desetin, int delka, bool minus)
{
    filtrujKlavesy(pole, [desetin, delka, minus](QChar &key, const QString &text) {
        // A point (the keypad's separator) stands for the decimal comma.
        if (key == u'.')
            key = u',';
        filtr_desetinne(key, text, minus ? 1 : 2, desetin, delka);
    });
}

void filtrujKlavesy(QLineEdit *pole, std::function<void(QChar &key, const QString &text)> filtr)
{
    pole->installEventFilter(new FiltrKlaves(pole, std::move(filtr)));
}

} // namespace framework
