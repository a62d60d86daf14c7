#pragma once
// The authority's schemas checked by xmllint, and canonical XML for golden comparisons.
#include <QByteArray>
#include <QString>

namespace jt {

// Empty when the document is valid against the schema (a path under tests/schemas), else xmllint's
// words or why it could not run.
QString chybySchematu(const QByteArray &xml, const QString &schema);
QByteArray kanonicky(const QByteArray &xml); // fails the test when xmllint cannot run
QByteArray golden(const QString &nazev); // payroll/jmhz/tests/golden/<nazev>

} // namespace jt
