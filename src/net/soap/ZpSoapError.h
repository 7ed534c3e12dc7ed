#pragma once
#include <QString>
#include <stdexcept>

// A failed service call: no connection, a time-out, an HTTP error, a SOAP fault, a missing
// port in the description document, or an answer that cannot be read.
class ZpSoapError : public std::runtime_error {
 public:
  explicit ZpSoapError(const QString& what) : std::runtime_error(what.toStdString()) {}
  QString message() const { return QString::fromStdString(what()); }
};
