#pragma once
// Template reports: bands and items described in an XML file (.fr3 in the templates folder)
// whose texts name the data sets and variables the calling form hands over.
//
// <report title="Střediska" orientation="portrait" left="10" right="10" top="10" bottom="10">
//   <pageheader height="12"><text left="0" top="0" width="100" height="5" bold="1">Rok: [roro]</text></pageheader>
//   <group condition="Strediska.Sk" newpage="0">
//     <header height="6"><text ...>[Strediska.Sk]</text></header>
//     <footer height="6"><text ... mask="#,##0.00">[SUM(Strediska.Kcs)]</text></footer>
//   </group>
//   <detail dataset="Strediska" height="5"><text ...>[Strediska.Nazev]</text></detail>
//   <pagefooter height="6"><text ...>Strana [Page] z [TotalPages]</text></pagefooter>
// </report>
//
// Text tokens: [Dataset.Field], [SUM(Dataset.Field)], [COUNT], [Page], [TotalPages], [GroupPage],
// [Date], [Time], [Line], otherwise a variable by name; the visible="[name]" of a band, a text or a
// picture and a group's newpage="[name]" ask the variable; "[[" prints "[". A variable's value is
// printed as it is, never read as a template.
// A text with rich="1" prints the marks <b>, <i>, <u> and <br> of its filled-in text (variables'
// values included, so a typed note can be bold) as styles; the page model keeps the plain text.
#include "platform/io/result.h"
#include "platform/report/datasource.h"
#include "platform/report/pagemodel.h"

#include <QHash>
#include <QObject>
#include <QVariant>

#include <functional>
#include <memory>

namespace report {

class Report;

class TemplateReport : public QObject {
    Q_OBJECT
public:
    explicit TemplateReport(QObject *parent = nullptr);
    ~TemplateReport() override;

    // The rows are read at once; the source may go afterwards.
    void setDataSet(const QString &name, DataSource &source);
    void setDataSet(const QString &name, RowSet rows);
    void setVariable(const QString &name, const QVariant &value);
    // Asked for every variable the template names that was not set by setVariable.
    void setVariableProvider(std::function<QVariant(const QString &)> provider);
    // Sets the text of the template's text object of that name before layout; a name the template
    // lacks is skipped.
    void setObjectText(const QString &name, const QString &text);
    // The months the pages cover, for the names of their files (as Report::setPeriod).
    void setPeriod(int year, int monthFrom, int monthTo);
    QString period() const { return m_period; }

    io::Status loadFromFile(const QString &path);
    io::Status loadFromText(const QString &text);
    const QString &text() const { return m_text; }
    const QString &fileName() const { return m_file; }

    // Lays the loaded template out over the data sets.
    io::Result<Document> prepare() const;
    // The banded report the template describes, for callers that preview through the shared window.
    io::Result<std::unique_ptr<Report>> build() const;

private:
    QVariant variable(const QString &name) const;
    QString m_text, m_file, m_period;
    QHash<QString, RowSet> m_dataSets; // lower-case names
    QHash<QString, QVariant> m_variables;
    QHash<QString, QString> m_objectTexts; // lower-case names
    std::function<QVariant(const QString &)> m_provider;
};

} // namespace report
