#pragma once
// Register windows over the company of UcetTest, with dialogs answered by the test.
#include "firmafixture.h"
#include "platform/report/render.h"
#include "platform/report/template.h"
#include "platform/ui/modal.h"

#include <QProcess>
#include <QTemporaryDir>

#include <functional>

// Runs every modal dialog through the function instead of exec() while it lives.
struct ZadaniDialogu {
    explicit ZadaniDialogu(std::function<int(QDialog &)> f) { m_old = ui::setDialogRunner(std::move(f)); }
    ~ZadaniDialogu() { ui::setDialogRunner(m_old); }
    ui::DialogRunner m_old;
};

class OknaTest : public FirmaTest {
protected:
    template <class T = QWidget>
    static T *dite(QWidget &w, const char *name)
    {
        return w.findChild<T *>(QString::fromLatin1(name));
    }

    // The text pdftotext reads from the document written as PDF.
    static QString textPdf(const report::Document &doc)
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("tisk.pdf"));
        EXPECT_TRUE(report::writePdf(doc, pdf).ok());
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(20000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The template of the templates folder laid out over the data the function hands it.
    static report::Document sablona(const char *jmeno, const std::function<void(report::TemplateReport &)> &data)
    {
        report::TemplateReport r;
        data(r);
        const QString soubor = QStringLiteral("templates/Sablony/%1.fr3").arg(QLatin1String(jmeno));
        if (const io::Status s = r.loadFromFile(zt::sourcePath(soubor)); !s)
            ADD_FAILURE() << s.error().toStdString();
        const io::Result<report::Document> doc = r.prepare();
        if (!doc)
            ADD_FAILURE() << doc.error().toStdString();
        return doc ? doc.value() : report::Document{};
    }
};
