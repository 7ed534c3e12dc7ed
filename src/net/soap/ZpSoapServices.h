#pragma once
#include <QString>

// Registers the four bindings with the namespaces of the settings.
namespace ZpSoapServices {
// serviceNs: the CurrencyConvertor namespace, ending in "/" (StockQuote uses the same URI,
// USZip the same without its final "/"); congressNs: the CongressMembers namespace.
void RegisterAll(const QString& serviceNs, const QString& congressNs);
}  // namespace ZpSoapServices
