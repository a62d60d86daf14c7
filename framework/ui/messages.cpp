/*
 * Shows messages, questions and a wait text to the user, keeping one message window and one wait
 * window that are made on first use and then reused. Callers go through the free functions, which
 * fetch the window from a guarded static pointer, fill it and show it. Neither window blocks its
 * caller, while the questions wait for an answer from ui::showBox and turn it into a bool. The
 * message window hides itself by timer; the wait window stays until necekej hides it or it is
 * closed.
 */
#include "framework/ui/messages.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace framework {

namespace {
// Returned by reference so that hlaska can store the new window in it. The QPointer turns null
// when the window is destroyed, so a dead window is never reused.
QPointer<TFHlaska> &hlaskaWindow()
{
    static QPointer<TFHlaska> w;
    return w;
}

QPointer<Tsplashscreen> &splashWindow()
{
    static QPointer<Tsplashscreen> w;
    return w;
}

QLabel *fillingPanel(QDialog *owner, const QString &name)
{
    auto *panel = new QLabel(owner);
    panel->setObjectName(name);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameShape(QFrame::Panel);
    // Without this the label would not paint the background colour that ukaz puts into its
    // palette.
    panel->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    return panel;
}
} // namespace

TFHlaska::TFHlaska(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
{
    setObjectName(QStringLiteral("FHlaska"));
    setModal(false);
    resize(482, 71);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(16);
    setFont(f);
    m_panel = fillingPanel(this, QStringLiteral("pnHlaska"));
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    // The timer repeats, so Timer1Timer has to stop it; the interval set here is replaced by any
    // ukaz with a positive duration.
    m_timer->setSingleShot(false);
    m_timer->setInterval(10000);
    connect(m_timer, &QTimer::timeout, this, &TFHlaska::Timer1Timer);
}

void TFHlaska::ukaz(const QString &text, int seconds, const QColor &background, const QColor &foreground)
{
    QPalette pal = m_panel->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, foreground);
    m_panel->setPalette(pal);
    m_panel->setText(text);
    // Ends the countdown of the previous message, which would otherwise hide the new text too
    // early. With 3 seconds the timer then runs 3000 ms; with zero or less the window stays.
    m_timer->stop();
    if (seconds > 0) {
        m_timer->setInterval(seconds * 1000);
        m_timer->start();
    }
    // Only a hidden window is centred over the active one, so a new text does not move a window
    // already on screen.
    if (!isVisible()) {
        if (QWidget *main = QApplication::activeWindow(); main && main != this)
            move(main->geometry().center() - rect().center());
    }
    show();
}

QString TFHlaska::text() const
{
    return m_panel->text();
}

void TFHlaska::Timer1Timer()
{
    m_timer->stop();
    hide();
}

Tsplashscreen::Tsplashscreen(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Tool)
{
    setObjectName(QStringLiteral("splash"));
    setModal(false);
    // Closed, it goes; the pointer to it clears itself and the next wait makes a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(365, 60);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(13);
    setFont(f);
    m_panel = fillingPanel(this, QStringLiteral("pnSplash"));
}

void Tsplashscreen::setText(const QString &text)
{
    m_panel->setText(text);
}

QString Tsplashscreen::text() const
{
    return m_panel->text();
}

void hlaska(const QString &aHlaska, int aTrvaniSekund, const QColor &aBarvaPozadi, const QColor &aBarvaPismo)
{
    if (!hlaskaWindow())
        hlaskaWindow() = new TFHlaska();
    hlaskaWindow()->ukaz(aHlaska, aTrvaniSekund, aBarvaPozadi, aBarvaPismo);
}

bool dotaz(const QString &text, const QString &caption)
{
    return dotaz(nullptr, text, caption);
}

bool dotaz(QWidget *parent, const QString &text, const QString &caption)
{
    // Only an explicit Yes counts as consent; whatever else the box returns gives false.
    const auto answer = ui::showBox({ui::BoxKind::Question, caption.isEmpty() ? QStringLiteral(" ") : caption, text,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No, parent});
    return answer == QMessageBox::Yes;
}

bool DotazUlozitZmeny(bool &zmeneno, bool &pridavani, bool chyby, const std::function<void()> &uloz)
{
    if (!zmeneno)
        return true;
    // Dropping clears both flags, so the next call returns at once without a question.
    const auto zahod = [&] {
        zmeneno = false;
        pridavani = false;
        return true;
    };
    if (chyby) {
        const auto a = ui::showBox({ui::BoxKind::Question, QStringLiteral("Chybné údaje"),
                                    QStringLiteral("Máte rozpracovaný záznam s chybami. Pokračovat v editaci?"),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes});
        if (a == QMessageBox::Yes)
            return false;
        return a == QMessageBox::No ? zahod() : true;
    }
    const auto a = ui::showBox({ui::BoxKind::Question, QStringLiteral("Údaje v pořádku"),
                                QStringLiteral("Záznam jste změnili. Chcete tyto změny uložit?"),
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes});
    switch (a) {
    case QMessageBox::Cancel: return false;
    // The flags are not touched after saving; clearing them is left to uloz. If uloz throws, the
    // exception reaches the caller and no true is returned.
    case QMessageBox::Yes: uloz(); return true;
    case QMessageBox::No: return zahod();
    default: return true;
    }
}

void cekej(const QString &aZprava)
{
    if (!splashWindow()) {
        // The position is set only for a new window, so a reused one stays where it was.
        splashWindow() = new Tsplashscreen();
        if (QScreen *screen = QGuiApplication::primaryScreen())
            splashWindow()->move(screen->geometry().center() - splashWindow()->rect().center());
    }
    splashWindow()->setText(aZprava);
    splashWindow()->show();
    // Lets the window paint before the caller starts work that blocks the event loop. Other
    // pending events are handled here too, so slots may run inside this call.
    QCoreApplication::processEvents();
}

void necekej()
{
    // Hiding is not closing, so WA_DeleteOnClose does not apply and the next cekej finds the same
    // window.
    if (splashWindow())
        splashWindow()->hide();
}

TFHlaska *FHlaska()
{
    return hlaskaWindow();
}

Tsplashscreen *splash()
{
    return splashWindow();
}

} // namespace framework
