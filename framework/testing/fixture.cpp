/*
 * Builds a temporary program tree with company data and points HOME into it for the object's
 * lifetime. The constructor makes the folders, copies the templates from the source tree, writes
 * the data, output and backup paths to the ini file and then adds the company. The path getters
 * all derive from the one temporary folder. HOME belongs to the whole process, so trees that
 * overlap must end in reverse order of creation.
 */
#include "framework/testing/fixture.h"

#include "framework/base/company_context.h"
#include "framework/base/globals.h"
#include "framework/ui/program.h"
#include "platform/io/inifile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

namespace zt {

namespace {
void copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    // Only files are listed, so an empty subfolder is not recreated. With from "a" and to "b",
    // "a/x/y.txt" lands in "b/x/y.txt", whose folder is made just before the copy.
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = to + QLatin1Char('/') + QDir(from).relativeFilePath(src);
        QDir().mkpath(QFileInfo(dst).path());
        QFile::copy(src, dst);
    }
}
} // namespace

const QStringList &CompanyTree::programFolders()
{
    static const QStringList f{QStringLiteral("Zorvat"), QStringLiteral("Ucet"), QStringLiteral("Wagix8"),
                               QStringLiteral("Faktury"), QStringLiteral("Zasoby"), QStringLiteral("Zvirata"),
                               QStringLiteral("Inv_maj"), QStringLiteral("Spolecne"), QStringLiteral("Firma")};
    return f;
}

// The old HOME is read in the initializer list, before the body replaces it; the destructor needs
// that value.
CompanyTree::CompanyTree(const QString &company)
    : m_company(company), m_oldHome(qgetenv("HOME"))
{
    QDir().mkpath(home());
    qputenv("HOME", home().toUtf8());
    for (const QString &p : programFolders())
        QDir().mkpath(programRoot() + QLatin1Char('/') + p);
    copyTree(sourcePath(QStringLiteral("templates/Sablony")), templates());
    copyTree(sourcePath(QStringLiteral("templates/_napoveda")), programRoot() + QStringLiteral("/_napoveda"));
    QDir().mkpath(dataRoot());
    QDir().mkpath(outputs());
    io::IniFile ini(zorvatIni());
    ini.writeString(QStringLiteral("data"), QStringLiteral("root"), dataRoot());
    ini.writeString(QStringLiteral("system"), QStringLiteral("dir_vystupy"), outputs());
    ini.writeString(QStringLiteral("Backup"), QStringLiteral("root"), backups());
    // An empty name gives a tree without any company folder, as for a fresh installation.
    if (!company.isEmpty())
        addCompany(company);
}

CompanyTree::~CompanyTree()
{
    qputenv("HOME", m_oldHome);
}

QString CompanyTree::home() const { return m_dir.path() + QStringLiteral("/home"); }
QString CompanyTree::programRoot() const { return m_dir.path() + QStringLiteral("/root"); }
QString CompanyTree::dataRoot() const { return home() + QStringLiteral("/ZorvatData"); }
QString CompanyTree::outputs() const { return home() + QStringLiteral("/DiradeDuzazav"); }
QString CompanyTree::backups() const { return home() + QStringLiteral("/ZorvatZalohy"); }
QString CompanyTree::companyDir() const { return dataRoot() + QLatin1Char('/') + m_company; }
QString CompanyTree::agenda(const QString &folder) const { return companyDir() + QLatin1Char('/') + folder; }
QString CompanyTree::zorvatIni() const { return programRoot() + QStringLiteral("/Zorvat.ini"); }
QString CompanyTree::templates() const { return programRoot() + QStringLiteral("/Sablony"); }

void CompanyTree::startAs(const QString &programFolder) const
{
    framework::NastavGlobal(programRoot() + QLatin1Char('/') + programFolder);
}

// The tree's own company stays as it was: companyDir() and agenda() keep pointing at the one given
// to the constructor, so use the returned path for the new folder.
QString CompanyTree::addCompany(const QString &name) const
{
    const QString dir = dataRoot() + QLatin1Char('/') + name;
    for (const QString &a : framework::agendoveSlozky())
        QDir().mkpath(dir + QLatin1Char('/') + a);
    return dir;
}

QString sourceDir()
{
    // Read on each call; a variable that is unset or empty falls back to the folder compiled in.
    const QByteArray env = qgetenv("ZORVAT_SOURCE_DIR");
    return env.isEmpty() ? QStringLiteral(ZORVAT_SOURCE_DIR_DEFAULT) : QString::fromUtf8(env);
}

QString sourcePath(const QString &relative)
{
    return sourceDir() + QLatin1Char('/') + relative;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads the same as an empty one; check that it exists where the
    // difference matters.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace zt
