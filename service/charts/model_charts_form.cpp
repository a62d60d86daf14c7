/*
 * Drives the dialog that rebuilds the model charts in the templates database. The start button
 * opens that database, asks for consent when either chart is already there, and hands the work to
 * zalozVzoroveOsnovy. The dialog is accepted only after the build has returned; a refused question
 * leaves it open and skips the build, and Escape rejects it.
 */
#include "service/charts/model_charts_form.h"

#include "framework/base/globals.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "platform/ui/modal.h"
#include "service/charts/model_charts.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace service {

TForm3::TForm3(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Založení vzorové účetní osnovy"));

    m_start = new QPushButton(QStringLiteral("Start"), this);
    m_start->setObjectName(QStringLiteral("Button1"));
    m_zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *zpet = framework::tlacitkoAkce(m_zpet, this, QStringLiteral("btZpet"));

    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(m_start);
    tlacitka->addStretch();
    tlacitka->addWidget(zpet);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Vzorové účetní osnovy pro podnikatele a pro příspěvkové organizace."), this));
    layout->addLayout(tlacitka);

    connect(m_start, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(m_zpet, &QAction::triggered, this, [this] { acZpetExecute(); });
}

void TForm3::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TForm3::FormShow()
{
    framework::vzhled(this);
}

void TForm3::Button1Click()
{
    framework::guarded([&] {
        // Lets pending events, such as the repaint of the pressed button, be handled before the
        // build occupies this thread.
        QCoreApplication::processEvents();
        db::Database sablony(framework::globals().DirSablony);
        // The && stops at the first false, so without an existing chart no question appears and
        // the build starts at once.
        if (vzoroveOsnovyExistuji(sablony)
            && !framework::dotaz(QStringLiteral("Vzorové účetní osnovy již existují. Chcete je nahradit?")))
            return;
        // A db::Error thrown here skips the two lines below, so a failed build is not reported as
        // done.
        zalozVzoroveOsnovy(sablony);
        ui::information(QStringLiteral("Hotovo."));
        accept();
    });
}

void TForm3::acZpetExecute()
{
    reject();
}

} // namespace service
