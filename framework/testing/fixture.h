#pragma once
// A program root and a data root with one company-year folder, in a temporary HOME.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace zt {

class CompanyTree {
public:
    // Builds HOME, the program root (every program folder, Sablony, _napoveda, Zorvat.ini)
    // and the data root holding `company` with its six agenda folders.
    explicit CompanyTree(const QString &company = QStringLiteral("FIRMA24"));
    ~CompanyTree();
    CompanyTree(const CompanyTree &) = delete;
    CompanyTree &operator=(const CompanyTree &) = delete;

    QString home() const;
    QString programRoot() const;
    QString dataRoot() const;
    QString outputs() const;
    QString backups() const;
    QString company() const { return m_company; }
    QString companyDir() const;
    QString agenda(const QString &folder) const; // e.g. "Ucet"
    QString zorvatIni() const;
    QString templates() const;

    // Runs the start-up routine as the program in `programFolder` ("Ucet", "Firma"...).
    void startAs(const QString &programFolder) const;
    // Another company-year folder with its agenda folders.
    QString addCompany(const QString &name) const;

    static const QStringList &programFolders();

private:
    QTemporaryDir m_dir;
    QString m_company;
    QByteArray m_oldHome;
};

// The repository's source folder (templates, golden files).
QString sourceDir();
// A file under a test's data folder in the source tree.
QString sourcePath(const QString &relative);
QByteArray readFile(const QString &path);

} // namespace zt
